#pragma once

// What saves that were killed left in the folders beside a project: a Save
// As to a new name or a copy to a disk killed before it wrote its marker
// leaves a folder without one, holding staging files of its gone writer.

#include <QString>

namespace project {

// In the folder parentFd (at parentPath), the folders that no marker names,
// that hold a lock file (a writer takes the lock as it makes its folder)
// and only the program's files (but except, the caller's own, and hidden
// folders, which are their project's own to clean): where no copy of the
// program holds such a folder's lock (its writer holds it while it saves
// there), the staging files its gone writer left go, but the staged
// pictures that the list of a committed database there names (all staged
// pictures where the database cannot be read). A folder that then holds
// only what a save killed before its commit writes (a database without a
// table, the program's version text and mark, no picture) goes as a whole;
// one holding anything else (another program's database, a file of the
// user's under the program's name) stays as it is.
void removeKilledSaves(int parentFd, const QString &parentPath, const QString &except);

// Whether the folder fd (at dir) holds under the program's names what no
// save writes there: a version or generation mark of other text, or a
// database of another program (no database file, or one with tables but
// none of a project's; one that cannot be read is not judged).
bool holdsOthersContent(int fd, const QString &dir);

} // namespace project
