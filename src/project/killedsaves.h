#pragma once

// What saves that were killed left in the folders beside a project: a Save
// As to a new name or a copy to a disk killed before it wrote its marker
// leaves a folder without one, holding staging files of its gone writer.

#include <QString>

namespace project {

// In the folder parentFd (at parentPath), the folders that have no marker
// beside them and hold only the program's files (but except, the caller's
// own, and hidden folders, which are their project's own to clean): where
// no copy of the program holds such a folder's lock (a writer takes it as
// it makes the folder, and holds it while it saves there), the staging
// files its gone writer left go, but the staged pictures that the list of
// a committed database there names (all staged pictures where the database
// cannot be read). A folder that then holds nothing saved (no database, or
// one without a committed project, and no picture) goes as a whole.
void removeKilledSaves(int parentFd, const QString &parentPath, const QString &except);

} // namespace project
