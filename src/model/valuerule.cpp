#include "model/valuerule.h"

#include <QString>

#include <cmath>
#include <limits>

namespace valuerule {

namespace {

constexpr double IntMin = double(std::numeric_limits<int>::min());
constexpr double IntMax = double(std::numeric_limits<int>::max());

// Truncates d when the result is an int; the comparison happens in double,
// before any conversion, so no value outside the range is ever converted.
bool truncated(double d, int *out)
{
    if (!std::isfinite(d))
        return false;
    const double t = std::trunc(d);
    if (t < IntMin || t > IntMax)
        return false;
    *out = int(t);
    return true;
}

bool fromLongLong(qlonglong n, int *out)
{
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    *out = int(n);
    return true;
}

} // namespace

int toInt(const QVariant &value, int fallback)
{
    if (value.isNull())
        return fallback;
    int result = fallback;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::LongLong: {
        const qlonglong n = value.toLongLong(&ok);
        return ok && fromLongLong(n, &result) ? result : fallback;
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong(&ok);
        return ok && n <= qulonglong(std::numeric_limits<int>::max()) ? int(n) : fallback;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return truncated(value.toDouble(), &result) ? result : fallback;
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    const qlonglong n = text.toLongLong(&ok, 10);
    if (ok)
        return fromLongLong(n, &result) ? result : fallback;
    const double d = text.toDouble(&ok);
    return ok && truncated(d, &result) ? result : fallback;
}

double toDouble(const QVariant &value, double fallback)
{
    if (value.isNull())
        return fallback;
    bool ok = false;
    const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                          : value.toDouble(&ok);
    return ok && std::isfinite(d) ? d : fallback;
}

} // namespace valuerule
