/*
 * Works out where top-level windows open and moves them there. centre and centreOnScreen choose an
 * anchor and pass it to place, which settles the window's size and takes the position from
 * centredFrame; keepOnScreen uses the same arithmetic for a window already shown. Sizes include
 * the window frame, because QWidget::move positions the frame and not the contents.
 */
#include "items/windowplacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace windowplacement {

namespace {

QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

// What the window manager adds around the anchor (nothing before it is shown).
QMargins frameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Centres window on anchor's frame, or on the screen when anchor is null.
void place(QWidget *window, QWidget *anchor)
{
    // The size the window will be shown at.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    // An explicit resize sets WA_Resized and its size is kept; otherwise the window takes its
    // preferred size now, so that the centring uses the right numbers.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();

    QScreen *screen = anchor ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = anchor ? frameOf(anchor) : QMargins();
    const QSize outer = window->size().grownBy(frame);
    window->move(centredFrame(outer, anchor ? anchor->frameGeometry() : QRect(),
                              screen->availableGeometry()));
}

} // namespace

QPoint centredFrame(const QSize &frame, const QRect &anchor, const QRect &available)
{
    const QRect on = anchor.isEmpty() ? available : anchor;
    const QPoint centred(on.x() + (on.width() - frame.width()) / 2,
                         on.y() + (on.height() - frame.height()) / 2);
    // QRect::right() is the last column inside, hence the + 1. On an area 1920 wide from 0, a
    // frame of 400 on an anchor at 1700 of width 200 centres at 1600 and is moved back to 1520.
    // The outer max comes last, so a frame of 2000 starts at 0 and not at -80.
    const int x = std::max(available.left(), std::min(centred.x(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(centred.y(), available.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

void centre(QWidget *window, QWidget *parent)
{
    if (!window || !window->isWindow())
        return;
    QWidget *anchor = parent ? parent->window() : nullptr;
    if (!anchor || anchor == window || !anchor->isVisible())
        anchor = mainWindow();
    // The main window has no other window to sit on, so it falls back to the screen.
    if (anchor == window)
        anchor = nullptr;
    place(window, anchor);
}

int titleWidth(const QWidget *window)
{
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(window->windowTitle()) + 8 * metrics.height();
}

void centreOnScreen(QWidget *window)
{
    if (window && window->isWindow())
        place(window, nullptr);
}

void keepOnScreen(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible()
        || (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    // Given itself as anchor, the frame's centred position is where it already stands, so only the
    // clamping can move it.
    const QPoint at = centredFrame(frame.size(), frame, screen->availableGeometry());
    if (at != frame.topLeft())
        window->move(at);
}

QWidget *viewOf(const QGraphicsItem *item)
{
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene || scene->views().isEmpty())
        return nullptr;
    return scene->views().constFirst();
}

} // namespace windowplacement
