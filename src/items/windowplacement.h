#pragma once

// Where the program's windows and message boxes open: centred on the window
// they belong to (their parent's window, else the main window) and wholly on
// the screen's available area.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QGraphicsItem;
class QWidget;

namespace windowplacement {

// The top-left corner of a frame of size `frame` centred on `anchor` (on
// `available` when anchor is empty) and moved into `available`; a frame
// larger than `available` keeps its top-left corner on it.
QPoint centredFrame(const QSize &frame, const QRect &anchor, const QRect &available);

// Moves a top-level window, before it is shown or from its show event, so
// that it opens centred on parent's window, or on the main window when there
// is no parent (or it is hidden), clamped to that screen's available area.
// Its frame is taken to be as thick as the anchor's. A window that is no
// top-level window is left alone.
void centre(QWidget *window, QWidget *parent = nullptr);

// Moves a top-level window, before it is shown, to the middle of its
// screen's available area, clamped to it: the main window at start-up.
void centreOnScreen(QWidget *window);

// Moves a shown top-level window whose frame reaches past its screen's
// available area back onto it; a frame larger than the area keeps its
// top-left corner on it. A maximised or full-screen window is left alone.
void keepOnScreen(QWidget *window);

// The width a top-level window needs for its whole title: the title in the
// bold type of a title bar, beside the bar's icon and three buttons (each
// about twice a line high).
int titleWidth(const QWidget *window);

// The widget that shows an item's scene (its first view), to which the
// windows the item opens belong; nullptr when no view shows it.
QWidget *viewOf(const QGraphicsItem *item);

} // namespace windowplacement
