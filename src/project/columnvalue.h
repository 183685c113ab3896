#pragma once

#include <QVariant>

// How a stored column value becomes a record value, for every table reader.
namespace project {

// An integer column: a whole number within the signed 32-bit range reads as
// itself and a finite real within it by truncation toward zero. NULL, a text
// that is no number, infinity and anything out of range read as fallback,
// the column's default.
int columnInt(const QVariant &value, int fallback);

// A coordinate column: a finite number (a text is trimmed first) keeps its
// fraction; anything else reads as fallback.
double columnDouble(const QVariant &value, double fallback);

} // namespace project
