#pragma once

// What the full-page controls share: the panel's picture of the control's
// screen at the catalogue size, without a label, standing at the catalogue
// position (every release puts it back there); the touch areas of that
// picture, outlined while the pointer is well inside the item, the one under
// the pointer highlighted and described in the tooltip.

#include "items/dialogfactory.h"
#include "items/nodeui.h"

#include <QList>
#include <QRect>

// One touch area: its number and its rectangle between two corner points.
struct HoverArea
{
    int id = -1;
    QRect rect;
};

// Builds an area from its corner points (x1, y1) and (x2, y2), both inside.
inline HoverArea hoverArea(int id, int x1, int y1, int x2, int y2)
{
    return HoverArea{id, QRect(QPoint(x1, y1), QPoint(x2, y2))};
}

// The hover state: the pointer is at least 5 pixels inside the item, the last
// hover move found an area, that area's number (-1: none) and rectangle.
struct PaintArea
{
    bool inside_flg = false;
    bool current_flg = false;
    int show_id = -1;
    QRect rect;
};

class FullPageUI : public NodeUI
{
    Q_OBJECT
public:
    static constexpr int InnerMargin = 5;

    FullPageUI(Panel_S panel, const QString &objectName);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Where the catalogue puts the control; every release returns it there.
    virtual QPointF homePos() const = 0;

    // Left and top edges lie outside, up to one pixel past the right and
    // bottom corners inside.
    static bool isInArea(QPointF point, const QRect &area);

    const PaintArea &paintArea() const { return m_paint_area; }
    // The areas of this item's panel; empty when the panel has none.
    virtual const QList<HoverArea> &hoverAreas() const = 0;
    // The tooltip for the current hover state (set when the item paints).
    QString hoverToolTip() const;
    // The tooltip of area `id`; empty for a number without one.
    virtual QString areaToolTip(int id) const = 0;
    // The tooltip away from the areas: the control's name.
    virtual QString idleToolTip() const = 0;

protected:
    // Opens the control's settings dialog on this item.
    void openSettings(DialogFactory::Kind kind, bool rs485);

    // Whether a panel without areas shows the idle tooltip inside the item
    // (true) or the empty text of "no area" (false).
    virtual bool idleWithoutAreas() const { return false; }
    // Whether area `id` is outlined as the ellipse inside its rectangle.
    virtual bool isRoundArea(int id) const
    {
        Q_UNUSED(id);
        return false;
    }

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    PaintArea m_paint_area;
};
