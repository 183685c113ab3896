#pragma once

// The background music's list page: a still picture of the panel's music
// list screen whose nine cells are outlined while the pointer is over it; a
// press on the back cell asks for the page again.

#include "items/fullpageui.h"
#include "items/overlapmarks.h"
#include "model/records.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QObject>

// Base of the items on the list page: a focusable picture with the focus
// mark under it and the overlap mark over it (items/overlapmarks.h).
class SceneBaseUi : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    explicit SceneBaseUi(Panel_S panel);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getImage() const { return m_image; }
    // Shows the picture of the file; one that cannot be read leaves the item empty.
    void setImage(const QString &path);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Looked up in the scene's overlap marks.
    bool overlapsOther() const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    Dimming_S m_parameter;   // only its panel is used
    QString m_name;
    QString m_image;
};

class AllItemsPage : public SceneBaseUi
{
    Q_OBJECT
public:
    static constexpr int BackCell = 8;

    explicit AllItemsPage(Panel_S panel);

    int type() const override { return BgMusicPageItemType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QRectF boundingRect() const override { return SceneBaseUi::boundingRect(); }

    // The cells of the panel's list picture (0..7 the lists, 8 back); empty
    // for a panel size without them.
    const QList<HoverArea> &cells() const;
    const PaintArea &paintArea() const { return paint_area; }

signals:
    void eShowCurrentPage();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    PaintArea paint_area;
};

class BgMusicSecondScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // Takes a copy of the record; only its panel is used.
    explicit BgMusicSecondScene(Background_Music *record);

    AllItemsPage *page() const { return m_page; }

signals:
    void eShowCurrentPage();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    AllItemsPage *m_page = nullptr;
    Background_Music m_parameter;
};
