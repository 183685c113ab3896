#pragma once

// Reading and writing the copy list of a control item: integers as decimal
// text, the item's own position with six significant digits. Numbers are
// read by the value rule (model/valuerule.h): text that is no number, NaN or
// out of range reads as the field's default.

#include "model/knxcodes.h"
#include "model/panelrecords.h"
#include "model/valuerule.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace copylist {

inline QString num(int value) { return QString::number(value); }
inline QString coord(double value) { return QString::number(value, 'g', 6); }

// An integer field; fallback is the field's default.
inline int toInt(const QString &text, int fallback) { return valuerule::toInt(text, fallback); }

// A coordinate field.
inline double toCoord(const QString &text, double fallback) { return valuerule::toDouble(text, fallback); }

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

// A list this item may read on a page of `panel`: as above, and written for
// the same panel model (type, width and height in elements 0 to 2).
inline bool accepts(const QStringList &list, int length, const Panel_S &panel)
{
    return accepts(list, length, isRs485Panel(panel)) && toInt(list.at(0), -1) == panel.panel_type
           && toInt(list.at(1), -1) == panel.panel_size.width()
           && toInt(list.at(2), -1) == panel.panel_size.height();
}

// The seven elements every control list starts with: panel type, panel
// width and height, position, name, icon.
inline void writeHead(QStringList &l, const Panel_S &panel, const QPointF &pos, const QString &name,
                      const QString &image)
{
    l << num(panel.panel_type) << num(panel.panel_size.width()) << num(panel.panel_size.height())
      << coord(pos.x()) << coord(pos.y()) << name << image;
}

// Reads the head of a list `accepts` has let through.
inline void readHead(const QStringList &l, Panel_S &panel, QPointF &pos, QString &name, QString &image)
{
    panel.panel_type = toInt(l.at(0), panel.panel_type);
    panel.panel_size = QSize(toInt(l.at(1), panel.panel_size.width()), toInt(l.at(2), panel.panel_size.height()));
    pos = QPointF(toCoord(l.at(3), pos.x()), toCoord(l.at(4), pos.y()));
    name = l.at(5);
    image = l.at(6);
}

} // namespace copylist
