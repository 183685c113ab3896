#pragma once

// On a disk that does not tell upper from lower case (FAT, exFAT), "site"
// and "Site" name one folder, but the system treats the two spellings as
// two paths (a lock taken under one is not seen under the other). A
// project's folder is therefore always worked on under the spelling its
// disk stores.

#include <QString>
#include <QStringList>

namespace project {

// The entry of a folder, given its entries, that a path naming name
// reaches: name itself where it is one of them, else the one entry a disk
// that folds case takes for it; name where there is none or more than one.
QString storedName(const QString &name, const QStringList &entries);
// The names in the folder fd (which stays open), but "." and "..".
QStringList entryNames(int fd);

// The absolute path with each of its parts spelt as its folder stores it,
// where the disk reaches the part under another spelling; parts that do
// not exist, and every part on a disk that tells case apart, stay as
// given. Links are not followed.
QString storedSpelling(const QString &path);

} // namespace project
