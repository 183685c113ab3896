#pragma once

#include <QVariant>

// How a number read from outside (a stored column, a copy list, the
// catalogue) becomes a record value. No conversion is ever undefined.
namespace valuerule {

// An integer: a whole number within the signed 32-bit range reads as itself
// and a finite real within it by truncation toward zero (a text is trimmed
// first). NULL, a text that is no number, NaN, infinity and anything out of
// range read as fallback, the field's default.
int toInt(const QVariant &value, int fallback);

// A coordinate: a finite number (a text is trimmed first) keeps its
// fraction; anything else reads as fallback.
double toDouble(const QVariant &value, double fallback);

} // namespace valuerule
