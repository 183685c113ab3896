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

// One to nine ASCII digits after an optional '-', the form integers are
// stored in as text: read directly, as toLongLong would read them.
bool shortDecimal(QStringView text, int *out)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text = text.sliced(1);
    if (text.isEmpty() || text.size() > 9)
        return false;
    int n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + (c.unicode() - '0');
    }
    *out = negative ? -n : n;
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
    const QString stored = value.toString();
    if (shortDecimal(stored, &result))
        return result;
    const QString text = stored.trimmed();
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
    // Integers, as most stored coordinates are, convert without the general conversion.
    switch (value.typeId()) {
    case QMetaType::Int:
        return double(value.toInt());
    case QMetaType::LongLong:
        return double(value.toLongLong());
    default:
        break;
    }
    bool ok = false;
    const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                          : value.toDouble(&ok);
    return ok && std::isfinite(d) ? d : fallback;
}

} // namespace valuerule
