#pragma once

// Range rules that the small control items apply to a record on
// construction, load and paste, and the arrow-key nudge.

#include "model/panelrecords.h"

#include <QPointF>
#include <Qt>

namespace itemrules {

constexpr int NudgeStep = 3;

// A dimmer's interval period in tenths of a second: editors offer
// DimmingIntervalMin..Max; a stored value outside 0..Max loads as 2.
constexpr int DimmingIntervalMin = 1;
constexpr int DimmingIntervalMax = 10;
// The highest scene number; a stored value above it loads as 0.
constexpr int SceneValueMax = 63;

// A panel size of 0 x 0 becomes 320 x 240.
inline void fixPanelSize(Panel_S &panel)
{
    if (panel.panel_size.width() == 0 && panel.panel_size.height() == 0)
        panel.panel_size = QSize(320, 240);
}

// A coordinate below 0 or beyond the panel becomes 0.
inline void fixPos(QPointF &pos, const Panel_S &panel)
{
    if (pos.x() < 0 || pos.x() > panel.panel_size.width())
        pos.setX(0);
    if (pos.y() < 0 || pos.y() > panel.panel_size.height())
        pos.setY(0);
}

// `value` when inside lo..hi, else `fallback`.
inline int inRange(int value, int lo, int hi, int fallback)
{
    return value < lo || value > hi ? fallback : value;
}

// An address that is empty becomes the empty (non-null) text.
inline void fixAddress(QString &addr)
{
    if (addr.isEmpty())
        addr = QStringLiteral("");
}

// The position moved by an arrow key; other keys leave it.
inline QPointF nudged(QPointF pos, int key)
{
    switch (key) {
    case Qt::Key_Left: pos.rx() -= NudgeStep; break;
    case Qt::Key_Right: pos.rx() += NudgeStep; break;
    case Qt::Key_Up: pos.ry() -= NudgeStep; break;
    case Qt::Key_Down: pos.ry() += NudgeStep; break;
    default: break;
    }
    return pos;
}

} // namespace itemrules
