#pragma once

// The editing canvas of one page: the panel's screen with its background,
// header (page name and clock), page-index dots and the page's controls.
// Controls arrive by a palette drop, a paste or a page load, move with the
// mouse and snap to the slots of the page's grid layout.

#include "model/records.h"

#include <QGraphicsScene>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>

class BoxGroupItem;
class NodeUI;
class QAction;
class QMenu;
class SceneHeaderNameUI;
class SceneHeaderTimeUI;

class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    GraphicsScene(QObject *parent, Panel_S *panel);
    ~GraphicsScene() override;

    // Process-wide scene state shared by all pages.
    static int fullPageItemPressed;
    static int currentItem_ListIndex;

    void setSceneLayout(int layout) { m_layout = layout; }
    int getSceneLayout() const { return m_layout; }
    void setLargeIconFlag(bool flag) { m_largeIconFlag = flag; }
    bool getLargeIconFlag() const { return m_largeIconFlag; }
    // The item last pressed, released or selected (a drop, a paste, a bound
    // address, a settings save); nullptr once it is gone.
    QGraphicsItem *getCurrentItem() const;
    QString getBackground() const { return m_Background_file_path; }
    void setPasterFlag(bool flag) { m_pasteEnabled = flag; }
    bool getPasterFlag() const { return m_pasteEnabled; }
    void setCurrentPage(bool current);
    bool isCurrentPage() const { return m_currentPage; }
    // A background that cannot be read shows the default background, marked
    // (once the page is shown); the path is kept.
    void setBackground(const QString &path);
    bool backgroundMissing() const { return m_backgroundMissing; }
    // The page is shown or about to be: its background and whole-page
    // controls' pictures are read now (once); until then they wait, so that an
    // open reads only the pictures of the page it shows.
    void showPictures();
    bool picturesShown() const { return m_picturesShown; }
    // Starts reading those pictures on a worker thread, for a page about to
    // be shown while other work goes on (ImageCache::prefetch).
    void prefetchPictures() const;
    void setPageNumber(int count, int current);
    int getPageCount() const;
    int getPageIndex() const;
    void setPageName(const QString &name);
    QString getPageName() const { return m_pageName; }
    void setTextColor(const QString &colorName);
    QString getTextColor() const { return m_textColor; }
    void setPanel(Panel_S panel);
    Panel_S getPanel() const { return m_panel; }
    QList<NodeUI *> getItemsList() const { return m_items_list; }
    // Creates the page's stored controls, in type order.
    void setPageItems(OnePage_S page);

    // A new control of the type code, positioned (a whole-page control at its
    // default position), coloured, added, focused and connected; nullptr for
    // other codes.
    NodeUI *addControl(int itemType, QPointF pos);

    // Layout slots.
    static QPointF parseLayoutPoint(const QString &text);
    QPointF layoutSlotPoint(QPointF point);
    QPointF snapToLayoutSlot(QGraphicsItem *item);
    // Marks the item selected and makes it the current item, then tells the
    // property tree to list it (ePressFocusUI).
    void selectItem(QGraphicsItem *item);
    void setItemsList(const QList<NodeUI *> &list);
    void repositionItem(NodeUI *item, QPointF point);

    // Copy and paste.
    void pasteItem(QStringList list);
    // Index of the x element in a control's copy list body (y follows); -1 for other types.
    static int copyListPositionIndex(int itemType);

    // State shown by the drawing.
    bool isItemSelected() const { return m_itemSelected; }
    QRect getSelectRect() const { return m_selectRect; }
    QRect getMoveRect() const { return m_moveRect; }
    QPointF getPastePoint() const { return m_pastePoint; }
    SceneHeaderNameUI *headerName() const { return m_headerName; }
    SceneHeaderTimeUI *headerTime() const { return m_headerTime; }
    BoxGroupItem *boxGroup() const { return m_boxGroup; }

signals:
    // A control asks for one of its own pages (curtain buttons, music list) to be shown.
    void eShowSubPage(QGraphicsScene *page);
    void eCopyUI(QStringList list);
    void ePasterItem();
    void eChange();
    void eChangeTextColor(QString colorName);
    void eShowCurrentPage();
    void ePressFocusUI(QGraphicsItem *item);
    void eClearFocus();
    // RS485: a full-page control that gives the page its catalogue icon
    // arrived on the page (drop, paste) or left it (cut, delete).
    void eSetCurrentCataloguePageIcon(QString icon);
    void eClearCurrentCataloguePageIcon(QString icon);

public slots:
    void sPressUI();
    void sCopyUI();
    void sPasterUI();
    void sSetColor(QString colorStr);
    void sChangePageName(QString str);
    void sUpdate();
    void sClearFocus();
    void sClearLargeIconFlag() { m_largeIconFlag = false; }
    void sSetLargeIconFlag() { m_largeIconFlag = true; }
    void ShiftOut_ItemList();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void setCurrentItem(QGraphicsItem *item);
    void appendItem(NodeUI *item);
    void showPageRefusal();
    void reportCatalogueIcon(int itemType, bool arrived);
    bool isFreeLayout() const;
    bool holdsFullPageControl() const;
    // The position entry of the current cell of the current layout, if there is one.
    bool currentSlotPoint(QPointF *point) const;
    NodeUI *createAndAdd(int itemType, QPointF pos);
    void redrawAll();

    Panel_S m_panel;
    bool m_moveFeedback = false;
    QPointF m_pastePoint;
    QPointer<QMenu> m_contextMenu;
    QPointer<QAction> m_pasteAction;
    QString m_textColor = QStringLiteral("#ffffff");
    QString m_pageName;
    SceneHeaderNameUI *m_headerName = nullptr;
    SceneHeaderTimeUI *m_headerTime = nullptr;
    BoxGroupItem *m_boxGroup = nullptr;
    QString m_Background_file_path;
    QPixmap m_background;   // the page background, decoded once the page is shown
    bool m_backgroundMissing = false;   // m_background is the default standing in
    bool m_picturesShown = false;
    QRect m_moveRect;
    bool m_mousePressed = false;
    bool m_pasteEnabled = false;
    bool m_itemSelected = false;
    bool m_currentPage = false;
    QRect m_selectRect;
    QGraphicsItem *m_currentItem = nullptr;
    QPointer<QObject> m_currentGuard;   // set when the current item is an object
    QList<NodeUI *> m_items_list;
    int m_layout = 0;
    bool m_largeIconFlag = false;
};

