#ifndef COPYLIST_H
#define COPYLIST_H

// Reading and writing the copy list of a control item: integers as decimal
// text, the item's own position with six significant digits.

#include "model/knxcodes.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace copylist {

inline QString num(int value) { return QString::number(value); }
inline QString coord(double value) { return QString::number(value, 'g', 6); }

// Decimal integer; any other text gives 0.
inline int toInt(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// Decimal number; any other text gives 0.
inline double toCoord(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0.0;
}

// A list this item may read: at least `length` elements, and element 0 a
// panel type code of the item's protocol.
inline bool accepts(const QStringList &list, int length, bool rs485)
{
    if (list.size() < length || list.isEmpty())
        return false;
    bool ok = false;
    const int panelType = list.at(0).toInt(&ok, 10);
    return ok && isRs485PanelType(panelType) == rs485;
}

} // namespace copylist

#endif // COPYLIST_H
