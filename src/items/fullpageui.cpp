/*
 * Draws a full-page control's picture, marks its touch areas under the pointer and keeps the item
 * at its home position. Hover events only update m_paint_area and request a repaint; paint then
 * draws the marks and sets the tooltip from that state. Subclasses supply the areas, texts and
 * home position. Releasing the mouse writes the home position to both the item and its record.
 */
#include "items/fullpageui.h"

#include "items/itemslog.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>

FullPageUI::FullPageUI(Panel_S panel, const QString &objectName)
    : NodeUI(panel)
{
    setFlag(QGraphicsItem::ItemIsMovable);
    setAcceptDrops(true);
    setObjectName(objectName);
    deferPicture();
}

QRectF FullPageUI::boundingRect() const
{
    // Starts at the item's origin, so pointer positions and area rectangles can be compared
    // without conversion.
    const QSize size = pictureSize();
    return QRectF(0, 0, size.width(), size.height());
}

void FullPageUI::openSettings(DialogFactory::Kind kind, bool rs485)
{
    DialogFactory::Request request;
    request.kind = kind;
    request.item = this;
    request.receiver = this;
    request.rs485 = rs485;
    DialogFactory::open(request);
}

bool FullPageUI::isInArea(QPointF point, const QRect &area)
{
    // QRect::right() is the last column inside, hence the + 1. For corners x 10 and 20, x = 10 is
    // outside, 10.5 and 20.9 are inside, and 21 is outside.
    return area.left() < point.x() && point.x() < area.right() + 1
        && area.top() < point.y() && point.y() < area.bottom() + 1;
}

QString FullPageUI::hoverToolTip() const
{
    // Between areas current_flg is false, so the control's name appears there as well as near the
    // edge.
    if (!m_paint_area.inside_flg || !m_paint_area.current_flg)
        return idleToolTip();
    return areaToolTip(m_paint_area.show_id);
}

void FullPageUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
    painter->setRenderHint(QPainter::Antialiasing);

    if (m_paint_area.inside_flg) {
        const QColor outline(125, 0, 0, 30);
        painter->setPen(outline);
        painter->setBrush(QBrush(outline, Qt::Dense1Pattern));
        const QList<HoverArea> &areas = hoverAreas();
        auto draw = [this, painter](int id, const QRect &rect) {
            if (isRoundArea(id))
                painter->drawEllipse(rect);
            else
                painter->drawRect(rect);
        };
        for (const HoverArea &area : areas)
            draw(area.id, area.rect);
        // On a panel without areas current_flg can stay true while rect was never set, so the list
        // is tested too.
        if (m_paint_area.current_flg && !areas.isEmpty()) {
            painter->setPen(QColor(255, 255, 255, 125));
            painter->setBrush(QBrush(QColor(0, 0, 125, 125), Qt::Dense4Pattern));
            draw(m_paint_area.show_id, m_paint_area.rect);
        }
    }
    // Set on painting, so a hover change reaches the tooltip through the update() call that
    // follows it.
    setToolTip(hoverToolTip());
}

void FullPageUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcItems) << "press " << scenePos();
    emit ePressUI();
    NodeUI::mousePressEvent(event);
}

void FullPageUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcItems) << "release mouse";
    adjustPos();
    // Dragging is allowed, but its result is discarded: this position replaces the one left by
    // adjustPos.
    const QPointF home = homePos();
    setPos(home);
    setRecordPos(home);
    emit ePressUI();
    NodeUI::mouseReleaseEvent(event);
}

void FullPageUI::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const QPointF p = event->pos();
    PaintArea &state = m_paint_area;
    state.current_flg = true;
    const QList<HoverArea> &areas = hoverAreas();
    if (!areas.isEmpty()) {
        // The first match wins, so where areas overlap, their order in the list decides.
        auto hit = std::find_if(areas.cbegin(), areas.cend(),
                                [p](const HoverArea &a) { return isInArea(p, a.rect); });
        if (hit != areas.cend()) {
            state.show_id = hit->id;
            state.rect = hit->rect;
        } else {
            // rect keeps its old value, which is harmless because paint reads it only while
            // current_flg is true.
            state.current_flg = false;
            state.show_id = -1;
        }
    } else if (idleWithoutAreas()) {
        state.current_flg = false;
        state.show_id = -1;
    }
    const QRectF b = boundingRect();
    // Both limits count as inside: with a width of 100, x may run from 5 to 95.
    state.inside_flg = InnerMargin <= p.x() && p.x() <= b.width() - InnerMargin
        && InnerMargin <= p.y() && p.y() <= b.height() - InnerMargin;
    // Marks and tooltip follow the pointer at once.
    update();
}

void FullPageUI::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    qCDebug(lcItems) << "hover leave";
    // Clearing this flag alone hides the marks and restores the idle tooltip; the next hover move
    // recalculates the rest.
    m_paint_area.inside_flg = false;
    update();
    NodeUI::hoverLeaveEvent(event);
}
