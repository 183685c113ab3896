/*
 * Splits the row of page boxes into an item that draws one picture and a group that owns the items
 * and arranges them around its own origin. A new page count or current page comes in through
 * setIndexCount(), directly or by way of the slot.
 */
#pragma once

// The page-index dots near the bottom of a page: one box per page, the
// page's own box with its own picture.

#include "items/overlapmarks.h"
#include "model/records.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QList>
#include <QObject>
#include <QSize>

// Carries both numbers in one signal argument, so the row never sees a new count with an old
// current page. current counts from 0.
struct BoxIndex
{
    int count = 0;
    int current = 0;
};

class OneBoxItem : public overlapmarks::Tracked<QGraphicsPixmapItem>
{
public:
    explicit OneBoxItem(Panel_S panel);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setImage(const QString &path);
    QString image() const { return m_imagePath; }

private:
    QString m_imagePath;
    QPixmap m_picture;   // as decoded; painted into the box
    Panel_S m_panel;
    QSize m_boxSize;
};

class BoxGroupItem : public QObject, public overlapmarks::Tracked<QGraphicsItemGroup>
{
    Q_OBJECT
public:
    // Boxes made up front; a larger page count is refused.
    static constexpr int MaxBoxes = 10;

    BoxGroupItem(int count, int current, Panel_S panel);

    QRectF boundingRect() const override;
    void setIndexCount(int count, int current);
    void createBoxes();
    QList<OneBoxItem *> boxes() const { return m_boxes; }
    int count() const { return m_count; }
    int current() const { return m_current; }

public slots:
    void sSetIndexCount(BoxIndex index_t) { setIndexCount(index_t.count, index_t.current); }

private:
    // In page order, left to right; deleted by the group as its child items.
    QList<OneBoxItem *> m_boxes;
    QRectF m_boundingRect;
    int m_count = 0;
    int m_current = 0;
    Panel_S m_panel;
    QSize m_boxSize;
};
