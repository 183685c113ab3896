#pragma once

// A save's pictures take their names only after its database commit, so the
// commit is the one point at which a save takes effect. What is left to do
// then (each staged picture renamed over its target, stale pictures removed)
// is listed in the table pendingTable() of the same transaction; a save that
// is killed after its commit is finished from that list at the next open or
// save. An entry whose rename or removal fails stays in the list, its staged
// file with it, and is tried again at the next open or save; the table goes
// once the list is done.
//
// Paths in the list are relative to the project folder and name files of its
// image folders only ("images/switch/101.png" and its staging name beside
// it, or a state picture "images/switch/s_101.png" to remove); an entry of
// any other form is ignored, and the list's work is done through
// ProjectFolder, so a crafted panel.db or a linked folder cannot reach
// outside the project.
//
// While a list is unfinished (a rename failed, or the project cannot be
// written), PendingReads gives the files that hold what the committed save
// put at its targets, so each control shows its own picture.

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace project {

class ProjectFolder;

struct PendingFile
{
    QString staged;   // the staging file to rename; empty: remove target
    QString target;
    qint64 row = 0;   // the entry's row in the list
};

// The table's name.
QString pendingTable();

// Inside the writer's transaction: the list of this save (absolute paths
// inside projectDir; each entry's row is set); an empty list leaves no
// table. False, with the reason, when it cannot be written.
bool writePendingFiles(QSqlDatabase db, const QString &projectDir, QList<PendingFile> &files, QString *error);

// What finishing a list left; every entry in it stays in the list.
struct PendingOutcome
{
    QList<PendingFile> remaining;   // not placed: staged file and entry kept
    // Entries not acted on: not of the writer's form (their text as stored),
    // or in no real image folder of the project.
    QList<PendingFile> refused;
    // The entries done could not be taken out of the list (for lack of
    // space: full): the list stays, and doing it again changes nothing.
    bool dropFailed = false;
    bool full = false;
    // Every entry acted on is done, whether or not the list could go.
    bool finished() const { return remaining.isEmpty(); }
};

// The list the committed database of projectDir holds (none without the
// table). Entries of another form than the writer's are left out of *files
// and given in outcome->refused. False with the reason when the list cannot
// be read.
bool readPendingFiles(QSqlDatabase db, const QString &projectDir, QList<PendingFile> *files,
                      PendingOutcome *outcome, QString *error);

// Carries out files through folder: renames each staged file that is there
// over its target and removes the targets to remove. An entry whose staged
// file is known to be gone was placed before; one whose staged file cannot
// be looked at, and one whose image folder is no real folder of the
// project, is not acted on and stays.
PendingOutcome applyPendingFiles(ProjectFolder &folder, const QList<PendingFile> &files);

// After applyPendingFiles(files): flushes the folders of the entries done
// to the disk, then takes them, and only them, out of the list (the table
// goes when none remain). False with the reason when either fails (the next
// open carries the list out again, which changes nothing for what was done);
// *full then tells whether the disk had no room for it.
bool dropPendingFiles(QSqlDatabase db, ProjectFolder &folder, const QList<PendingFile> &files,
                      const PendingOutcome &outcome, QString *error, bool *full = nullptr);

// Every entry of files that is not done: a staged file still there (or
// that cannot be looked at), a picture to remove still there. Looks only.
QList<PendingFile> notDonePendingFiles(ProjectFolder &folder, const QList<PendingFile> &files);

// Finishes what the committed database of folder lists, if anything:
// readPendingFiles, applyPendingFiles, then dropPendingFiles; what it left
// in *outcome when given (dropFailed and full where the done entries could
// not go). False with the reason when the list cannot be read or its done
// entries dropped.
bool finishPendingFiles(QSqlDatabase db, ProjectFolder &folder, PendingOutcome *outcome, QString *error);

// The staged files of files, as removeLeftovers() (killedsaves.h) keeps
// them, and their targets.
QSet<QString> stagedFiles(const QList<PendingFile> &files);
QStringList targetsOf(const QList<PendingFile> &files);

class PendingReads
{
public:
    PendingReads() = default;
    // The entries of a list that are not done (or not known to be).
    explicit PendingReads(const QList<PendingFile> &files);

    // The pictures of folder are read through it (ProjectFolder::readPath),
    // wherever it is now: for a save's sources, never for what a control names.
    void readThrough(ProjectFolder *folder) { m_folder = folder; }
    // The file that holds what the committed save put at path: its staged
    // file while that is there, none (empty) for a picture the save
    // removed; for any other path, and a staged file that has gone (it was
    // placed), the path as given (as readThrough()'s folder reads it). A
    // staged path gives its own target's.
    QString resolve(const QString &path) const;
    // The state picture ("s_" + name) of a picture that resolve() takes,
    // and that resolved.
    QString twinOf(const QString &picture) const;
    QString stateImageOf(const QString &picture) const { return resolve(twinOf(picture)); }

private:
    QString targetOf(const QString &path) const;

    QHash<QString, QString> m_byTarget;   // target -> staged (empty: removed)
    QHash<QString, QString> m_byStaged;   // staged -> target
    ProjectFolder *m_folder = nullptr;
};

} // namespace project
