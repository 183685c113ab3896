#pragma once

// The recovery of what killed saves left beside a project (a Save As to a
// new name or a copy killed before its marker leaves a folder without one,
// holding its gone writer's staging files): the clean-up removeLeftovers(),
// called by the save and the replacement of a folder above it.

#include "project/projectfolder.h"

#include <QSet>
#include <QString>

#include <optional>

namespace project {

class ProjectHold;

// In the folder parentFd (at parentPath), the folders no marker names (but
// hidden ones, their project's own to clean) holding a lock file of the
// program's text (its writer took the lock as it made the folder) and only
// the program's files, each holding what the program writes there: where
// nobody holds the lock, its gone writer's staging files go, but the staged
// pictures a committed database there lists (all, where it cannot be
// read), and a committed project gets its pictures and the marker its
// writer staged, else its own (completeKilledSave()). A folder then
// holding only what a save killed before its commit writes (folderIs():
// Leftovers, or Empty) goes whole, with its writer's
// staged markers; any other stays as it is, its lock file untouched. A
// folder holding only staging files of a lock file (a copy killed as it
// made it) loses those whose writer is gone. Folders being taken apart
// (".X.removing-<pid>-<n>") are judged the same way (a database file that
// is no database being a damaged project's where a marker of the
// program's text names X) and go where nobody holds their lock. Gives the
// markers it wrote.
QStringList removeKilledSaves(int parentFd, const QString &parentPath);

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
// (markerStub()) at that name before its commit, the marker it staged after
// it. First it records that it does so, in a staging file of its own
// beside it (its target stubRecordTarget(marker)) saying which folder the
// save writes: the one it builds beside the project, or the project's own.
// A stub is a save's only by that record, never by what it holds. Where the
// project's own folder held a committed project (written in place), the
// record also holds its database's change counter (changeCounterAt()) right
// before the save's one write transaction, which a database that, rolled
// back, still holds never saw commit, and the generation mark the save
// wrote: another counter is that save's commit only while that mark is
// there (a folder put back by hand holds its own).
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
// took it away (FolderGone: the folder that save wrote is gone, so what it
// did cannot be told; FolderReplaced: the project's own folder holds
// another save, put there since), or left it (Undecided: that save built
// beside the project, or wrote its folder that held one before, and what
// became of it cannot be told): the stub then opens nothing of it.
struct SettledStub
{
    enum What { Removed, FolderGone, FolderReplaced, Undecided };
    QString path;
    What what = Removed;
};

// In the folder parentFd (at parentPath), for each record of a stub whose
// writer is gone: where its save committed (the folder it recorded holds a
// committed project, its database another counter than recorded), the
// marker it staged takes the name; where it never did, or that folder is
// gone, the stub goes (only while the name holds it), then the staged
// marker, then the record; where that cannot be told, all stay. An empty
// record goes only where heldDir (a folder whose lock the caller holds) is
// its folder or that folder's lock names its writer. Gives the stubs
// removed, and those left undecided.
QList<SettledStub> settleUnfinishedMarkers(int parentFd, const QString &parentPath, const QString &heldDir = QString());

// A save into a folder of its own (dir, held by hold) was killed after its
// commit, before its marker took its name: its list of pictures is finished
// and marker (the one it was saved as) written where no entry has that name.
// False where the marker was not written; what is left undone the next
// open or save tries again.
bool completeKilledSave(ProjectHold &hold, const QString &dir, const QString &marker);
// Writes marker, of a save killed before it did, where no entry has that
// name, its gone writers' staging files (a marker or nothing) taken away.
// For the holder of the lock of the folder it names. False where it was
// there or could not be written.
bool writeKilledSavesMarker(const QString &marker);

// Removes what interrupted saves left in and beside the project folder held,
// in these steps, but the staged files in keep (paths below folder.path())
// and the files of a writer that still works. For the holder of the lock of
// a complete project. Gives the hidden folders left that it names.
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
// database cannot be read (what is in it and its hidden folders stay).
// Gives the markers it wrote.
QStringList removeLeftoversBeside(ProjectFolder &folder);

} // namespace project
