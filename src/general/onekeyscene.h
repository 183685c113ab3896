#pragma once

// Preview of one panel page in the general settings: the page background
// stretched to the panel, the page furniture at the one-key positions, the
// page arrows on request, and the draggable one-key button.

#include "items/overlapmarks.h"
#include "model/records.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

class Former;
class Next;
class SceneHeaderNameUI;
class SceneHeaderSetUI;
class SceneHeaderTimeOnekeyUI;
class ScenePageBottomUI;

class OnekeyScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // Copies the panel size; the scene rectangle is left to the creator.
    OnekeyScene(QObject *parent, const Panel_S &panel);
    ~OnekeyScene() override;

    // Picture painted stretched over the panel; an empty path paints none,
    // one that cannot be read the default one-key background, marked.
    void setBackground(const QString &path);
    QString background() const { return m_background; }
    bool backgroundMissing() const { return m_backgroundMissing; }

    // With true, puts the previous and next arrows into the scene and relays
    // their presses as pageFormer() / pageNext(); later calls change nothing.
    void showPageArrows(bool show);
    bool arrowsShown() const { return m_arrowsShown; }
    // Highlight of an arrow: its picture drawn instead of a faint patch.
    void setFormerHovered(bool on);
    void setNextHovered(bool on);

    QSize panelSize() const { return m_panelSize; }
    SceneHeaderNameUI *pageNameItem() const { return m_name; }
    SceneHeaderTimeOnekeyUI *clockItem() const { return m_clock; }
    SceneHeaderSetUI *settingsItem() const { return m_settings; }
    ScenePageBottomUI *bottomItem() const { return m_bottom; }
    Former *formerArrow() const { return m_former; }
    Next *nextArrow() const { return m_next; }

signals:
    void pageFormer();
    void pageNext();

public slots:
    void sUpdate();
    // Text colour of the page name and the clock, a colour name such as "#ffffff".
    void sSetColor(QString color);
    void sSetPageName(QString str);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    SceneHeaderNameUI *m_name = nullptr;
    SceneHeaderTimeOnekeyUI *m_clock = nullptr;
    SceneHeaderSetUI *m_settings = nullptr;
    ScenePageBottomUI *m_bottom = nullptr;
    Next *m_next = nullptr;
    Former *m_former = nullptr;
    QSize m_panelSize;
    QString m_background;
    QPixmap m_backgroundPicture;
    bool m_backgroundMissing = false;
    bool m_arrowsShown = false;
};

// The one-key button of the preview: its icon with the focus and overlap
// marks of the page's controls (items/overlapmarks.h), dragged freely and
// brought back inside the panel when released.
class OnekeyItem : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    // With the panel's default one-key icon.
    explicit OnekeyItem(const Panel_S &panel);
    OnekeyItem(const QString &icon, const Panel_S &panel);

    // An icon that cannot be read shows the default one-key icon, marked.
    void setIcon(const QString &path);
    QString getIcon() const { return m_icon; }
    bool iconMissing() const { return m_iconMissing; }
    // Icon and position of the one-key record.
    void setParameter(const Onekey_S &onekey);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    // Top-left corner in scene coordinates: before each drag step, and the
    // final one after the release.
    void ePosition(QPointF pos);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    QString m_icon;
    bool m_iconMissing = false;
    int m_panelWidth = 0;
    int m_panelHeight = 0;
};
