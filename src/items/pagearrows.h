/*
 * A shared base holds the hover state and the painting, and two small subclasses each add a
 * picture and a signal for their mouse press.
 */
#pragma once

// Previous / next page arrows of the preview pages: drawn only while the
// mouse is over them, a faint grey patch otherwise.

#include "items/overlapmarks.h"

#include <QGraphicsPixmapItem>
#include <QObject>

// QObject has to come first among the bases for moc. Tracked makes an arrow's moves and hiding
// refresh the marks of the scene, though paint() draws no mark on the arrow itself.
class PageArrowBase : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    PageArrowBase(QObject *parent, const QString &picture);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    // Sets the flag without asking for a repaint; it shows at the next paint().
    void setHovered(bool on) { m_hovered = on; }
    bool isHovered() const { return m_hovered; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    bool m_hovered = false;
    QString m_picture;
};

class Former : public PageArrowBase
{
    Q_OBJECT
public:
    explicit Former(QObject *parent = nullptr);

signals:
    void FormerPage();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

class Next : public PageArrowBase
{
    Q_OBJECT
public:
    explicit Next(QObject *parent = nullptr);

signals:
    void NextPage();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
