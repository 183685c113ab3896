#pragma once

#include "model/generalrecords.h"

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QObject>

class QMenu;

// One part of the scene-time bar: a coloured block from the part's start to
// its end, numbered from 1, with a menu to split it or combine it with a
// neighbour.
class MyItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // What a context-menu entry does; carried in the entry's data.
    enum MenuEntry { SplitEntry, CombineLeftEntry, CombineRightEntry };

    explicit MyItem(const TimeInfo &part);
    ~MyItem() override;

    void setPartNumber(int number);

    const TimeInfo &part() const { return m_part; }
    int partNumber() const { return m_partNumber; }
    QColor color() const { return m_color; }
    int itemWidth() const { return m_width; }
    int itemX() const { return m_x; }
    bool splitEnabled() const { return m_splitEnabled; }

    // Left edge and width in bar units (480 for the whole day), truncated.
    static int partX(const TimeInfo &part);
    static int partWidth(const TimeInfo &part);
    static QColor partColor(int number);

    // The context menu with the entries this part offers; the caller owns it.
    QMenu *createContextMenu() const;
    // Does what a menu entry asks.
    void runMenuEntry(int entry);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // The address of the split dialog's two parts, valid during the emission.
    void eTimeInfoPart(QList<TimeInfo> *);
    void eCombineLeft(TimeInfo);
    void eCombineRight(TimeInfo);

public slots:
    void sPartMenuEnable(bool state);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    void splitPart();

    TimeInfo m_part;
    bool m_splitEnabled = true;
    QColor m_color = Qt::red;
    int m_width = 0;
    int m_x = 0;
    int m_partNumber = 0;
};

// The scene-time bar: one MyItem per part of its own copy of the list.
// Splits and combinations change that copy and hand it to the owner, which
// sets it back with setTimeList.
class GraphicsSceneTime : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit GraphicsSceneTime(QObject *parent = nullptr);
    ~GraphicsSceneTime() override;

    void setTimeList(QList<TimeInfo> *list);
    const QList<TimeInfo> &timeList() const { return m_list; }
    // The items shown, in list order.
    QList<MyItem *> partItems() const { return m_items; }

    // Replaces the part that starts at `partStart` by the dialog's two parts
    // (the first dropped when it is empty) and emits ePartOverSendTimeList.
    void splitPart(QTime partStart, const QList<TimeInfo> &parts);

signals:
    void ePartOverSendTimeList(QList<TimeInfo> *);
    void eCombineUpdate(QList<TimeInfo> *);

public slots:
    void sPartTime(QList<TimeInfo> *list);
    void sCombineLeftItem(TimeInfo time_s);
    void sCombineRightItem(TimeInfo time_s);

private:
    QList<TimeInfo> m_list;
    QList<MyItem *> m_items;
};
