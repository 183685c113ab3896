#pragma once

// What saves that were killed left in the folders beside a project: a Save
// As to a new name or a copy to a disk killed before it wrote its marker
// leaves a folder without one, holding staging files of its gone writer.
// The recovery of a project folder: it decides what becomes of what they
// left (the clean-up removeLeftovers() below), below the save and the
// replacement of a folder, which call it, and above the database and the
// picture list it finishes a save with.

#include "project/projectfolder.h"

#include <QSet>
#include <QString>

#include <optional>

namespace project {

class ProjectHold;

// In the folder parentFd (at parentPath), the folders that no marker names,
// that hold a lock file of the program's text (every field as the program
// writes it: a writer takes the lock as it makes its folder) and only the
// program's files, each holding what the program writes there (but hidden
// folders, which are their project's own to clean): where no program holds
// such a folder's lock (its writer holds it while it saves there), the
// staging files its gone writer left go, but the staged pictures that the
// list of a committed database there names (all staged pictures where the
// database cannot be read), and a committed project there gets its pictures
// and the marker its writer staged, else its own (completeKilledSave()).
// A folder that then holds only what a save
// killed before its commit writes (a database without a table, the
// program's version text and mark, no picture; or nothing but the lock)
// goes as a whole; one holding anything else (another program's database,
// a file of the user's under the program's name or a staging name) stays as
// it is, its lock file untouched (one that goes takes its writer's staged
// markers with it). A folder holding no lock file, only
// staging files of one (a copy killed as it made it), loses those whose
// writer is gone. Folders being taken apart (".X.removing-<pid>-<n>") are
// judged the same way (but that a database file holding no database is a
// damaged project's where a marker of the program's text names the project
// such a folder was) and go where they hold the program's files only and
// nobody holds their lock.
void removeKilledSaves(int parentFd, const QString &parentPath);

// Takes the folder name in parent apart: renamed to a name that says so,
// flushed, then removed. dir is the project folder it belongs to. held,
// where given, holds its lock: it lets go of it before the lock file goes
// (see removeTree).
bool takeApart(int parentFd, const QString &name, const QString &dir, ProjectHold *held = nullptr);

// The marker that the writer pid of a save into the project folder dir
// (in parentFd) staged before its commit, as the name of its staging file,
// which holds a marker's text, gives it: a marker naming dir. Empty where
// it staged none, or several.
QString markerStagedBy(int parentFd, const QString &dir, qint64 pid);

// A Save As to a file that was not there puts the stub of a marker
// (markerStub()) at that name before its commit, and after it the marker
// it staged beside it. Before it puts the stub there it records that it
// does so: a file of its own beside it, held under its lock while it saves
// (a staging file of its writer whose target is stubRecordTarget(marker)),
// that says which folder the save writes: the one it builds beside the
// project, or the project's folder itself. A stub is a save's only by that
// record, never by what the file holds: a file that stood at the name
// before the save has none. Where the project's folder itself held a
// committed project before the save (the open project's own folder,
// written in place), the record also holds the change counter of its
// database (changeCounterAt()) as it was right before the save's one write
// transaction, in which the save's commit is: a database that, its journal
// rolled back, holds that counter still never saw it commit. It holds the
// generation mark that save wrote there too: a folder whose database holds
// another counter is that save's committed only while it holds that mark
// (one put back by hand holds its own).
struct StubRecord
{
    enum Where { Beside, Own };
    Where where = Beside;
    std::optional<quint32> counter;     // Own only
    std::optional<qint64> generation;   // Own only, with the counter
};
QString stubRecordTarget(const QString &marker);
// The record's text ("beside", or "own" and, where there are, the counter
// and the generation, a line each: both or neither), and the record a file
// of such text holds.
QByteArray stubRecordText(const StubRecord &record);
std::optional<StubRecord> stubRecordOf(const QByteArray &bytes);

// What settleUnfinishedMarkers() did with a stub whose save it judged:
// took it away (FolderGone: the folder that save wrote was no longer
// there, so what it did cannot be told; FolderReplaced: the project's own
// folder it wrote holds another save of the project now, put there since),
// or left it, where that save built
// beside the project or wrote the project's folder that held one before,
// and what became of it cannot be told (the folder in use, its database
// not known): the stub then opens nothing of that save.
struct SettledStub
{
    enum What { Removed, FolderGone, FolderReplaced, Undecided };
    QString path;
    What what = Removed;
};

// In the folder parentFd (at parentPath), for each record of a stub whose
// writer is gone: where its save committed (the folder it recorded holds a
// committed project, and where the record holds a counter, its database
// another one), the marker it staged takes the name; where it never did,
// or that folder is gone, the stub goes (only while the name still holds
// it: a file put there since stays), then the staged marker, then the
// record. Where that cannot be told, all stay. heldDir: a folder whose
// lock the caller holds (empty for none). Gives the stubs removed, and
// those left undecided.
QList<SettledStub> settleUnfinishedMarkers(int parentFd, const QString &parentPath, const QString &heldDir = QString());

// Whether the staging file name of a marker in parentFd is of a writer
// that recorded putting a stub at its name: settleUnfinishedMarkers()
// judges it.
bool recordsAStub(int parentFd, const QString &name);

// Whether the lock file of the folder dir holds the program's text naming
// the process pid of this computer: a file beside dir that such a writer
// left empty (a marker's staging file, a stub's record) was made while it
// held dir's lock.
bool lockNamesWriter(const QString &dir, qint64 pid);

// Where the disk has no locks: whether the writer pid of a marker's
// staging file beside the folder dir is gone. It wrote it while dir's lock
// named it, so it is gone unless that lock still names it as a program
// that may run: of this computer since this boot, or of another computer.
bool markerWriterGone(const QString &dir, qint64 pid);

// A save into a folder of its own (dir, which hold holds: its lock taken,
// the folder open) was killed after its database committed, before its
// marker took its name: its list of pictures is finished and marker (the
// one it was saved as, a marker naming dir) written where no entry has that
// name, so that it opens by the marker as it was saved. False where either
// could not be done (the next open or save beside it tries again).
bool completeKilledSave(ProjectHold &hold, const QString &dir, const QString &marker);
// Writes marker, of a save killed before it did, where no entry has that
// name; its staging files that gone writers left (a marker or nothing)
// go. For the holder of the lock of the folder it names. False where it
// was there or could not be written.
bool writeKilledSavesMarker(const QString &marker);

// Removes what interrupted saves left beside the project folder held, in
// these steps (see each), but not the staged files in keep (paths below
// folder.path()) nor the files of a writer that still works (see
// safefile's removeLeftoversAt). For the holder of the lock of a complete
// project. Gives the hidden folders left that it names.
//  1. ProjectFolder::removeStagingFiles: in the folder and its image
//     folders;
//  2. settleUnfinishedMarkers: markers beside it that a Save As gave their
//     names before a commit it never made;
//  3. removeKilledSaves: in the folders beside it without a marker (a
//     committed one gets the marker its writer staged);
//  4. of the markers beside it, their staging files;
//  5. the hidden folders that saves replacing the project built beside it.
KeptBeside removeLeftovers(ProjectFolder &folder, const QSet<QString> &keep,
                           ProjectFolder::Beside beside = ProjectFolder::Beside::Project);
// Steps 2 to 4 alone, for the holder of the lock of a project whose
// database cannot be read (its own staging files and hidden folders are
// judged by what that database holds, and stay).
void removeLeftoversBeside(ProjectFolder &folder);

} // namespace project
