#pragma once

// File names as a FAT file system (the panel's, a removable disk's) tells
// them apart: without regard to case. Two names are one there when their
// keys are equal.

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace fatnames {

// The name with every character mapped to its simple upper case (what a FAT
// upcase table does) and then simply case-folded: names that either mapping
// makes equal (e.g. "BILD.png" and "Bild.png", "i" and dotless "ı") get
// the same key.
QString key(const QString &name);
// The first two of names that FAT takes for one, in the order given; none
// when all differ.
std::optional<std::pair<QString, QString>> firstClash(const QStringList &names);

} // namespace fatnames
