#pragma once

// Shared set-up of the item tests: the shipped catalogue and images, panels,
// and synthetic mouse events delivered through a scene.

#include "cataloguefixture.h"
#include "testsupport.h"

#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace itemtest {

using testsupport::registerImages;

inline Panel_S panel(int type, int width, int height)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

inline Panel_S knx320() { return panel(0, 320, 240); }
inline Panel_S rs320() { return panel(50, 320, 240); }

// The shipped catalogue, loaded for the panel.
inline PanelParameter *usePanel(const Panel_S &p)
{
    return CatalogueFixture::loadShipped(p.panel_type, p.panel_size.width(),
                                         p.panel_size.height());
}

// One mouse event delivered to the scene at a scene point.
inline void sendMouse(QGraphicsScene *scene, QEvent::Type type, QPointF pos,
                      Qt::MouseButton button, QPointF downPos, QPointF lastPos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setPos(pos);
    event.setLastScenePos(lastPos);
    event.setLastPos(lastPos);
    event.setButtonDownScenePos(button, downPos);
    event.setButtonDownPos(button, downPos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                                : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(scene, &event);
}

inline void click(QGraphicsScene *scene, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, pos, button, pos, pos);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, button, pos, pos);
}

inline void doubleClick(QGraphicsScene *scene, QPointF pos)
{
    click(scene, pos);
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, pos, Qt::LeftButton, pos, pos);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton, pos, pos);
}

// Press at `from`, move to `to`, release there.
inline void drag(QGraphicsScene *scene, QPointF from, QPointF to)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from, from);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, from, from);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, from, to);
}

} // namespace itemtest
