/*
 * Ties mouse and key input on a control to its stored position, and reports each press, release
 * and key to the page scene through ePressUI.
 */
#include "items/controlui.h"

#include "items/itemrules.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

ControlUI::ControlUI(Panel_S panel, const QString &objectName)
    : NodeUI(panel)
{
    setFlag(QGraphicsItem::ItemIsMovable);
    setAcceptDrops(true);
    setObjectName(objectName);
}

void ControlUI::openSettings(DialogFactory::Kind kind, bool rs485)
{
    DialogFactory::Request request;
    request.kind = kind;
    request.item = this;
    request.receiver = this;
    request.rs485 = rs485;
    DialogFactory::open(request);
}

// Expects the edited record to be in place already, since the position is read from recordPos().
void ControlUI::showEdited(const QString &name, const QString &image)
{
    setName(name);
    setImage(image);
    setPos(recordPos());
    checkPos();
}

void ControlUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    emit ePressUI();
    NodeUI::mousePressEvent(event);
}

void ControlUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    adjustPos();
    emit ePressUI();
    NodeUI::mouseReleaseEvent(event);
}

void ControlUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    // Built at each entry, so the tooltip shows the record's present addresses.
    setToolTip(toolTipText());
    NodeUI::hoverEnterEvent(event);
}

void ControlUI::keyPressEvent(QKeyEvent *event)
{
    // Only a key that moves the control changes the project (Alt opening
    // the menu, or an arrow against the edge, moves nothing).
    const QPointF before = recordPos();
    setRecordPos(itemrules::nudged(before, event->key()));
    setPos(recordPos());
    adjustPos();
    emit ePressUI();
    // Compared after adjustPos(), so a nudge that it takes back counts as no change.
    if (recordPos() != before)
        emit eChange();
    NodeUI::keyPressEvent(event);
}
