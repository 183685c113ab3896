#pragma once

// A save's pictures take their names only after its database commit, so the
// commit is the one point at which a save takes effect. What is left to do
// then (each staged picture renamed over its target, stale pictures removed)
// is listed in the table "save_pending" of the same transaction; a save that
// is killed after its commit is finished from that list at the next open or
// save, and the table goes once the list is done.
//
// Paths in the list are relative to the project folder and name files of its
// image folders only ("images/switch/101.png" and its staging name beside
// it); an entry of any other form is ignored, so a crafted panel.db cannot
// reach outside the project.

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace project {

struct PendingFile
{
    QString staged;   // the staging file to rename; empty: remove target
    QString target;
};

// The table's name.
QString pendingTable();

// Inside the writer's transaction: the list of this save (absolute paths
// inside projectDir); an empty list leaves no table. False, with the reason,
// when it cannot be written.
bool writePendingFiles(QSqlDatabase db, const QString &projectDir, const QList<PendingFile> &files,
                       QString *error);

// Carries out files (absolute paths): renames each staged file that is still
// there over its target and removes the targets to remove. Names that could
// not be placed are appended to failed.
void applyPendingFiles(const QList<PendingFile> &files, QStringList *failed = nullptr);

// After applyPendingFiles(files): flushes the folders of files to the disk,
// then drops the table. False with the reason when either fails (the next
// open carries the list out again, which changes nothing then).
bool dropPendingFiles(QSqlDatabase db, const QString &projectDir, const QList<PendingFile> &files,
                      QString *error);

// Finishes what the committed database of projectDir lists, if anything:
// applyPendingFiles, then dropPendingFiles. False with the reason when the
// list cannot be read or dropped.
bool finishPendingFiles(QSqlDatabase db, const QString &projectDir, QString *error);

// Removes every staging file in the project folder and its image folders.
// Only for the holder of the project's lock, after finishPendingFiles.
void removeStrayStaging(const QString &projectDir);

} // namespace project
