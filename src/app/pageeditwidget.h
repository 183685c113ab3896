#pragma once

#include "model/records.h"

#include <QGraphicsScene>
#include <QList>
#include <QListWidget>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QWidget>

class GraphicsScene;
class NodeUI;
class QGraphicsItem;
class QPushButton;

// One page: its row in the page list and its scene. Deleting it deletes both.
class PageList : public QObject
{
    Q_OBJECT
public:
    PageList() = default;
    ~PageList() override;

    void setScene(GraphicsScene *scene) { m_scene = scene; }
    GraphicsScene *getScene() const { return m_scene; }
    void setItem(QListWidgetItem *item) { m_item = item; }
    QListWidgetItem *getItem() const { return m_item; }

private:
    GraphicsScene *m_scene = nullptr;
    QListWidgetItem *m_item = nullptr;
};

// The page list: rows move by drag inside the list; N adds and Delete deletes a page.
class PageListWidget : public QListWidget
{
    Q_OBJECT
public:
    // A page name too long for the list is shown by its start: only that
    // much is laid out, however long the name.
    explicit PageListWidget(QWidget *parent = nullptr);

signals:
    void eRefreshBox();
    void ePageDelete();
    void ePageAdd();

protected:
    void mousePressEvent(QMouseEvent *event) override { QListWidget::mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { QListWidget::mouseReleaseEvent(event); }
    void keyPressEvent(QKeyEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// The page editor: owns the project's pages (at most ten added by the user),
// one scene per page, and relays the scenes' signals.
class PageEditWidget : public QWidget
{
    Q_OBJECT
public:
    PageEditWidget(QWidget *parent, Panel_S panel);
    ~PageEditWidget() override;

    void setPanel(Panel_S panel);
    // Deletes every page.
    void reset();
    // Appends one page with its scene; emits nothing.
    GraphicsScene *addPage(QString name);
    // Renumbers every scene's page dots by its row and marks the current page.
    void refreshPages();
    // The pages in row order, numbered row + 1, with copies of their controls' records.
    Page_S getAllPages() const;
    // After a save: each control takes over the image paths its record has in
    // saved, the project as it was saved (gathered by getAllPages).
    void adoptSavedImages(const Page_S &saved);

    int pageCount() const { return m_page_count; }
    PageListWidget *listWidget() const { return m_list_widget; }
    QPushButton *addButton() const { return m_add_button; }
    QPushButton *deleteButton() const { return m_delete_button; }
    // Scene of the page in the given row; nullptr outside the list.
    GraphicsScene *sceneAt(int row) const;
    QString textColor() const { return m_text_color; }
    QString background() const { return m_background; }

public slots:
    void sPageAdd();
    void sPageDelete();
    void sListItemClick(QListWidgetItem *item);
    void sChangeTextColor(QString color);
    void sShowCurrentPage();
    void sScenePasterItemCommand();
    void sRefreshBox();
    void sChangeBackground(QString path);
    void sChangePageName(QListWidgetItem *item);
    void sSetPasterFlag(bool flag);
    void sSetAllPages(Page_S *page_s);

signals:
    void eSceneToShow(GraphicsScene *scene);
    void eSetCurrentPageNum(int num);
    void eChange();
    void eSetAllPagesOk();
    void eChangeTextColor(QString color);
    void eSubPageToShow(QGraphicsScene *scene);
    void eScenePressUI(QGraphicsItem *item);
    void eSceneClearFocus();
    void eSceneCopyItem(QStringList list);
    void eScenePasterItemCommand(GraphicsScene *scene);
    void ePageNumFlag(bool flag);
    void epageAdd();
    void epageDelete();
    void eSetCataloguePageIcon(QString icon);
    void eClearCataloguePageIcon(QString icon);
    // Rows were reordered or one was deleted: the page now in row i was in
    // row previousRows[i] of the previousCount rows before.
    void ePagesRearranged(QList<int> previousRows, int previousCount);

protected:
    void mousePressEvent(QMouseEvent *event) override { QWidget::mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Every control, page by page in row order and in the order each page's
    // controls were added, with its page number (row + 1).
    QList<QPair<int, NodeUI *>> controlsInOrder() const;
    PageList *entryOf(const QListWidgetItem *item) const;
    PageList *entryOf(const QObject *scene) const;
    void deleteAllPages();
    QList<PageList *> pagesInRowOrder() const;
    // Reports how the rows moved since the last report, if they did.
    void reportRowOrder(int previousCount);

    Panel_S m_panel;
    PageListWidget *m_list_widget = nullptr;
    QPushButton *m_add_button = nullptr;
    QPushButton *m_delete_button = nullptr;
    QList<PageList *> m_pages_list;
    QList<PageList *> m_reportedRows;   // the pages in the row order last reported
    int m_page_count = 0;
    QString m_text_color;
    QString m_background;
    bool m_paste_flag = false;
};

