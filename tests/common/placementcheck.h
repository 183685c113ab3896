#pragma once

// Whether a shown window opened where the program's windows open: centred on
// the window it belongs to as far as the screen's available area allows
// (header only; its users link panel_items).

#include "items/windowplacement.h"

#include <QScreen>
#include <QString>
#include <QWidget>

namespace placementcheck {

// Empty when `window` is placed so on `owner`'s window; else what is wrong.
inline QString misplaced(const QWidget *window, const QWidget *owner)
{
    const QRect frame = window->frameGeometry();
    const QRect anchor = owner->window()->frameGeometry();
    const QRect available = owner->window()->screen()->availableGeometry();
    const QPoint expected = windowplacement::centredFrame(frame.size(), anchor, available);
    if ((frame.topLeft() - expected).manhattanLength() <= 2 && available.contains(frame))
        return QString();
    return QStringLiteral("%1 at %2,%3 %4x%5; expected at %6,%7 (owner %8,%9 %10x%11)")
        .arg(QString::fromLatin1(window->metaObject()->className()))
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(expected.x()).arg(expected.y())
        .arg(anchor.x()).arg(anchor.y()).arg(anchor.width()).arg(anchor.height());
}

} // namespace placementcheck
