#pragma once

#include "model/valuerule.h"

// How a stored column value becomes a record value, for every table reader:
// the value rule of model/valuerule.h.
namespace project {

// An integer column; fallback is the column's default.
inline int columnInt(const QVariant &value, int fallback) { return valuerule::toInt(value, fallback); }

// A coordinate column.
inline double columnDouble(const QVariant &value, double fallback) { return valuerule::toDouble(value, fallback); }

} // namespace project
