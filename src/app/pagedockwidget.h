/*
 * Declares the dock that carries the page editor. Pages go in by emitting eSetAllPages and come
 * back out through getAllPages; other signals report what happens in the editor, so listeners can
 * connect to the dock alone.
 */
#pragma once

#include "app/mydockwidget.h"
#include "model/records.h"

#include <QGraphicsScene>
#include <QStringList>

class GraphicsScene;
class PageEditWidget;
class QGraphicsItem;

// Right dock "Edit window" holding the page editor and relaying its signals.
class PageDockWidget : public MyDockWidget
{
    Q_OBJECT
public:
    PageDockWidget(QWidget *parent, Panel_S panel);
    PageDockWidget(QWidget *parent, Panel_S *panel);

    void setPanel(Panel_S panel);
    void setPanel(const Panel_S *panel) { if (panel) setPanel(*panel); }
    Page_S getAllPages() const;
    void adoptSavedImages(const Page_S &saved);
    // False also empties the editor, it does not just hide it.
    void setDockEnabled(bool enabled);
    PageEditWidget *getPageEditWidget() const { return m_editor; }

signals:
    void eSceneToShow(GraphicsScene *scene);
    void eChange();
    void eSubPageToShow(QGraphicsScene *scene);
    void eSetPasterFlag(bool flag);
    // An input: emitting it replaces the editor's pages with a copy of these; null changes
    // nothing.
    void eSetAllPages(Page_S *page_s);
    void eSetAllPagesOk();
    void eChangeTextColor(QString color);
    void eScenePressUI(QGraphicsItem *item);
    void eSceneClearFocus();
    void eSceneCopyItem(QStringList list);
    void eScenePasterItemCommand(GraphicsScene *scene);
    void ePageNumFlag(bool flag);
    void eChangeBackground(QString path);
    void windowHidden(QString name);
    void ePageAdd();
    void ePageDelete();
    void eSetCurrentPageNum(int num);
    void eSetCataloguePageIcon(QString icon);
    void eClearCataloguePageIcon(QString icon);
    // Entry i is the former row of the page now in row i: dragging the first of three pages to the
    // end gives {1, 2, 0} and count 3.
    void ePagesRearranged(QList<int> previousRows, int previousCount);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void init();

    QWidget *m_widget = nullptr;
    PageEditWidget *m_editor = nullptr;
};

