#pragma once

// Set-up of the full-page item tests: pointer moves delivered through a
// scene (in item coordinates), and painting, which sets the tooltip.

#include "itemtestsupport.h"
#include "scenepicture.h"

#include "items/dialogfactory.h"
#include "items/fullpageui.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>

namespace fullpagetest {

// The pointer moves over the scene without a button, as hovering does.
inline void moveTo(QGraphicsScene *scene, QPointF scenePos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
    event.setScenePos(scenePos);
    event.setLastScenePos(scenePos);
    event.setButtons(Qt::NoButton);
    event.setButton(Qt::NoButton);
    QCoreApplication::sendEvent(scene, &event);
}

// Hovers at a point in the item's coordinates.
inline void hover(QGraphicsItem *item, QPointF itemPos)
{
    moveTo(item->scene(), item->mapToScene(itemPos));
}

// Moves the pointer off every item of the scene.
inline void leave(QGraphicsScene *scene)
{
    moveTo(scene, QPointF(-50, -50));
}

// The scene as it paints; painting sets the full-page items' tooltips.
using scenepicture::render;

// Whether the two pictures differ in the 3 x 3 pixels around the point
// (the marks are drawn in dotted patterns).
inline bool differsAround(const QImage &a, const QImage &b, QPoint p)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (a.pixel(p + QPoint(dx, dy)) != b.pixel(p + QPoint(dx, dy)))
                return true;
    return false;
}

// The tooltip after hovering at the point and painting.
inline QString toolTipAt(FullPageUI *item, QPointF itemPos)
{
    hover(item, itemPos);
    render(item->scene());
    return item->toolTip();
}

// A scene of the panel's size holding the item at its catalogue position.
struct Stage
{
    QGraphicsScene scene;
    explicit Stage(FullPageUI *item)
        : scene(QRectF(QPointF(0, 0), QSizeF(item->m_panel.panel_size)))
    {
        scene.addItem(item);
        item->setPos(item->homePos());
    }
};

// Records the requests that reach the dialog factory for one kind; opens
// a plain dialog, which the test closes.
struct DialogSpy
{
    DialogFactory::Kind kind;
    QList<DialogFactory::Request> requests;
    QList<QPointer<QDialog>> dialogs;
    explicit DialogSpy(DialogFactory::Kind k)
        : kind(k)
    {
        DialogFactory::setCreator(kind, [this](const DialogFactory::Request &r) {
            requests << r;
            auto *dialog = new QDialog;
            dialogs << dialog;
            return dialog;
        });
    }
    ~DialogSpy()
    {
        DialogFactory::setCreator(kind, {});
        for (const QPointer<QDialog> &d : dialogs)
            delete d.data();
    }
};

} // namespace fullpagetest
