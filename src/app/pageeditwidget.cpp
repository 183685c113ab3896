/*
 * Keeps a project's pages as pairs of a list row and a graphics scene, and turns them into a
 * Page_S and back. The list widget decides the page order, while m_pages_list holds the pairs in
 * the order they were made, so positions are looked up through the row. Adding, deleting, dragging
 * and loading change the pairs and then call refreshPages, which tells the scenes their number and
 * which one is current. A scene about to be deleted must first be replaced on screen, so
 * eSceneToShow precedes deletion.
 */
#include "app/pageeditwidget.h"

#include "items/labelfit.h"
#include "items/nodeui.h"
#include "model/controlkinds.h"
#include "model/panelparameter.h"
#include "model/savedimages.h"
#include "scene/graphicsscene.h"

#include <QDropEvent>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Limit for adding by hand. Loading takes a project's pages as they are and only disables the add
// button from ten pages on.
constexpr int MaxPages = 10;

// Shows at most as much of a name as a label measures; the style elides the
// rest to the row. The name itself, and what an edit starts from, stay whole.
class PageNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base fills option->text from the model, so it has to run first; cutting the option
        // afterwards changes what is painted, not the stored name.
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > LabelFit::MeasuredChars)
            option->text = option->text.left(LabelFit::MeasuredChars) + QChar(0x2026);
    }
};

} // namespace

PageListWidget::PageListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new PageNameDelegate(this));
}

// Deleting the item takes its row out of the list widget, and deleting the scene detaches it from
// its parent, so Qt does not free either of them a second time.
PageList::~PageList()
{
    delete m_scene;
    delete m_item;
}

void PageListWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_N)
        emit ePageAdd();
    else if (event->key() == Qt::Key_Delete)
        emit ePageDelete();
    // Handed on to the enclosing widgets so the main window's shortcuts still arrive.
    event->ignore();
}

void PageListWidget::dropEvent(QDropEvent *event)
{
    // The base class carries out the move first, so the slot behind eRefreshBox already reads the
    // new row order.
    QListWidget::dropEvent(event);
    emit eRefreshBox();
}

PageEditWidget::PageEditWidget(QWidget *parent, Panel_S panel)
    : QWidget(parent), m_panel(panel)
{
    m_list_widget = new PageListWidget(this);
    m_list_widget->setStyleSheet(QStringLiteral("QListWidget{margin:0;padding:0px}"));
    setStyleSheet(QStringLiteral(
        "QListWidget::item{height:25px}QListWidget{margin:0px;border:2px groove gray;"
        "border-radius:10px;padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, "
        "y1:0, x2:1, y2:0, stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));
    m_list_widget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list_widget->setDragEnabled(true);
    m_list_widget->viewport()->setAcceptDrops(true);
    m_list_widget->setDropIndicatorShown(true);
    m_list_widget->setDragDropMode(QAbstractItemView::InternalMove);

    m_add_button = new QPushButton(tr("add"), this);
    m_delete_button = new QPushButton(tr("delete"), this);
    auto *buttons = new QVBoxLayout;
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->addWidget(m_add_button);
    buttons->addWidget(m_delete_button);
    auto *grid = new QGridLayout(this);
    // A little room on the right, so the buttons' frames are not cut at the window edge.
    grid->setContentsMargins(0, 0, 6, 0);
    grid->addWidget(m_list_widget, 0, 0, 5, 1);
    grid->addLayout(buttons, 2, 1);

    connect(m_add_button, &QPushButton::clicked, this, &PageEditWidget::sPageAdd);
    connect(m_delete_button, &QPushButton::clicked, this, &PageEditWidget::sPageDelete);
    connect(m_list_widget, &QListWidget::itemClicked, this, &PageEditWidget::sListItemClick);
    connect(m_list_widget, &PageListWidget::eRefreshBox, this, &PageEditWidget::sRefreshBox);
    connect(m_list_widget, &PageListWidget::ePageAdd, this, &PageEditWidget::sPageAdd);
    connect(m_list_widget, &PageListWidget::ePageDelete, this, &PageEditWidget::sPageDelete);
    // itemChanged also fires for changes made in code and for data other than the text, which
    // sChangePageName filters out.
    connect(m_list_widget, &QListWidget::itemChanged, this, &PageEditWidget::sChangePageName);

    // Sets the starting colour, background and button states; with no pages yet it emits nothing.
    reset();
}

PageEditWidget::~PageEditWidget()
{
    // Rows and scenes go before the list widget and the editor they belong to.
    qDeleteAll(m_pages_list);
    m_pages_list.clear();
}

void PageEditWidget::setPanel(Panel_S panel)
{
    m_panel = panel;
    // Applies to pages added from now on; scenes that already exist keep their background.
    m_background = PanelParameter::getInstance()->getDefaultMainBg();
    update();
}

void PageEditWidget::deleteAllPages()
{
    // Both lists are emptied before anything is deleted, so a slot triggered during the deletion
    // finds no page in them rather than one half destroyed.
    const QList<PageList *> pages = m_pages_list;
    m_pages_list.clear();
    m_reportedRows.clear();
    qDeleteAll(pages);
}

// Walks the rows, since m_pages_list stays in creation order when the user drags a page.
QList<PageList *> PageEditWidget::pagesInRowOrder() const
{
    QList<PageList *> pages;
    for (int row = 0; row < m_list_widget->count(); ++row) {
        if (PageList *page = entryOf(m_list_widget->item(row)))
            pages.append(page);
    }
    return pages;
}

// Compares the rows with those last reported and emits for each present row the row it had before.
// With three pages, dragging the first to the end gives {1, 2, 0}; deleting the middle one gives
// {0, 2} with previousCount 3. An unchanged order and count emits nothing.
void PageEditWidget::reportRowOrder(int previousCount)
{
    const QList<PageList *> now = pagesInRowOrder();
    QList<int> previousRows;
    // A deletion at the end leaves the other rows where they were, so only the count shows that
    // something changed.
    bool moved = now.size() != previousCount;
    for (int row = 0; row < now.size(); ++row) {
        previousRows.append(int(m_reportedRows.indexOf(now.at(row))));
        moved = moved || previousRows.last() != row;
    }
    // Stored before the signal goes out, so the next comparison starts from the order reported
    // here.
    m_reportedRows = now;
    if (moved)
        emit ePagesRearranged(previousRows, previousCount);
}

// Returns to the state without pages. The paste flag is left alone, since it does not belong to
// the pages being removed.
void PageEditWidget::reset()
{
    const bool hadPages = !m_pages_list.isEmpty();
    m_page_count = 0;
    m_text_color = QStringLiteral("#ffffff");
    m_background = PanelParameter::getInstance()->getDefaultMainBg();
    m_add_button->setEnabled(true);
    m_delete_button->setEnabled(false);
    if (hadPages) {
        // Nobody may keep showing a scene that is about to go.
        emit eSceneClearFocus();
        emit eSceneToShow(nullptr);
    }
    deleteAllPages();
}

// A null item, as an empty list gives for its current item, matches no page and yields null.
PageList *PageEditWidget::entryOf(const QListWidgetItem *item) const
{
    for (PageList *page : m_pages_list) {
        if (page->getItem() == item)
            return page;
    }
    return nullptr;
}

// Takes a plain QObject so that the result of sender() can be looked up without a cast.
PageList *PageEditWidget::entryOf(const QObject *scene) const
{
    for (PageList *page : m_pages_list) {
        if (page->getScene() == scene)
            return page;
    }
    return nullptr;
}

GraphicsScene *PageEditWidget::sceneAt(int row) const
{
    // QListWidget::item gives null for a row out of range, -1 included, so the result is then null
    // too.
    const PageList *page = entryOf(m_list_widget->item(row));
    return page ? page->getScene() : nullptr;
}

// Appends a row and its scene and joins them in a PageList. It neither checks MaxPages nor numbers
// or shows the page; callers do that, ending with refreshPages once their pages are in place.
GraphicsScene *PageEditWidget::addPage(QString name)
{
    auto *item = new QListWidgetItem(name);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_list_widget->addItem(item);

    auto *scene = new GraphicsScene(this, &m_panel);
    // A new scene takes over the colour, background and paste flag remembered here, because the
    // earlier changes reached only the scenes existing at the time.
    scene->setTextColor(m_text_color);
    scene->setPageName(name);
    scene->setBackground(m_background);
    scene->setPasterFlag(m_paste_flag);

    connect(scene, &GraphicsScene::eShowSubPage, this, &PageEditWidget::eSubPageToShow);
    connect(scene, &GraphicsScene::ePressFocusUI, this, &PageEditWidget::eScenePressUI);
    connect(scene, &GraphicsScene::eClearFocus, this, &PageEditWidget::eSceneClearFocus);
    connect(scene, &GraphicsScene::eCopyUI, this, &PageEditWidget::eSceneCopyItem);
    connect(scene, &GraphicsScene::ePasterItem, this, &PageEditWidget::sScenePasterItemCommand);
    connect(scene, &GraphicsScene::eChange, this, &PageEditWidget::eChange);
    // One emission of eChangeTextColor reaches all scenes this way, so sChangeTextColor needs no
    // loop.
    connect(this, &PageEditWidget::eChangeTextColor, scene, &GraphicsScene::sSetColor);
    connect(scene, &GraphicsScene::eShowCurrentPage, this, &PageEditWidget::sShowCurrentPage);
    // The icon belongs to the page that asked for it, which need not be the
    // page clicked last (deletions, reorders and opening show other pages):
    // its row is reported first, so the icon lands in that page's entry.
    connect(scene, &GraphicsScene::eSetCurrentCataloguePageIcon, this,
            [this, scene](const QString &icon) {
                if (const PageList *page = entryOf(scene))
                    emit eSetCurrentPageNum(m_list_widget->row(page->getItem()));
                emit eSetCataloguePageIcon(icon);
            });
    connect(scene, &GraphicsScene::eClearCurrentCataloguePageIcon, this,
            [this, scene](const QString &icon) {
                if (const PageList *page = entryOf(scene))
                    emit eSetCurrentPageNum(m_list_widget->row(page->getItem()));
                emit eClearCataloguePageIcon(icon);
            });

    auto *page = new PageList;
    page->setItem(item);
    page->setScene(scene);
    m_pages_list.append(page);
    // The new page counts as already reported in the last row, so adding is not taken for a
    // rearrangement by the next drag or deletion.
    m_reportedRows.append(page);
    ++m_page_count;
    return scene;
}

void PageEditWidget::sPageAdd()
{
    emit eChange();
    if (m_page_count >= MaxPages)
        return;
    // Uses the count before the addition, so the first page gets number 0. Names can repeat: after
    // deleting "page 0" of three, the next page is "page 2" again. Pages are therefore told apart
    // by pointer, not by name.
    addPage(tr("page ") + QString::number(m_page_count));
    if (m_page_count >= MaxPages)
        m_add_button->setEnabled(false);
    m_delete_button->setEnabled(true);
    emit ePageNumFlag(true);
    // The change above came while the project had no page yet and did not count.
    if (m_page_count == 1)
        emit eChange();
    // Only the first page is selected and shown at once; later additions leave the current page on
    // screen.
    if (m_page_count == 1) {
        m_list_widget->setCurrentRow(0);
        emit eSceneToShow(sceneAt(0));
    }
    emit epageAdd();
    refreshPages();
}

// Deletes the current page in a fixed order: pick the neighbour, show it, delete the page, then
// report the new rows and count. With no current page it only refreshes.
void PageEditWidget::sPageDelete()
{
    QListWidgetItem *current = m_list_widget->currentItem();
    PageList *victim = entryOf(current);
    if (!victim) {
        refreshPages();
        return;
    }
    emit eChange();
    const int n = m_list_widget->count();
    // With three rows, deleting row 1 shows row 2, which then becomes row 1; deleting row 2 shows
    // row 1. Deleting the only page gives -1, so nothing is shown.
    const int p = m_list_widget->row(current);
    // The page that moves into the deleted one's place, else the new last page.
    const int nextRow = p < n - 1 ? p + 1 : p - 1;
    PageList *next = nextRow >= 0 ? entryOf(m_list_widget->item(nextRow)) : nullptr;

    // Show the next page (or nothing) before the deleted page's scene goes away.
    emit eSceneClearFocus();
    if (next)
        m_list_widget->setCurrentItem(next->getItem());
    emit eSceneToShow(next ? next->getScene() : nullptr);
    // Taken out of the list before deletion, so lookups made meanwhile cannot return it.
    m_pages_list.removeOne(victim);
    delete victim;
    // n was read before the deletion and is now one too many, so the rearrangement is reported
    // even if the last row went.
    reportRowOrder(n);

    --m_page_count;
    if (m_page_count < MaxPages)
        m_add_button->setEnabled(true);
    if (m_page_count < 1) {
        emit ePageNumFlag(false);
        m_delete_button->setEnabled(false);
    }
    emit epageDelete();
    refreshPages();
}

// Shows the clicked page and clears the current flag of the others. The row goes out as well, so
// that listeners know which page is meant.
void PageEditWidget::sListItemClick(QListWidgetItem *item)
{
    emit eSceneClearFocus();
    for (PageList *page : m_pages_list) {
        if (page->getItem() == item) {
            page->getScene()->setCurrentPage(true);
            emit eSceneToShow(page->getScene());
            emit eSetCurrentPageNum(m_list_widget->row(item));
        } else {
            page->getScene()->setCurrentPage(false);
        }
    }
}

void PageEditWidget::sShowCurrentPage()
{
    // Relies on sender(), so this must run as a slot of a scene's signal; called directly it would
    // match no page and leave none current.
    const QObject *from = sender();
    for (PageList *page : m_pages_list) {
        if (page->getScene() == from) {
            m_list_widget->setCurrentItem(page->getItem());
            page->getScene()->setCurrentPage(true);
            emit eSceneToShow(page->getScene());
        } else {
            page->getScene()->setCurrentPage(false);
        }
    }
}

// Gives the scenes the page count and their zero-based row, then marks the current one. Needed
// after each change of count or order, because scenes do not look up their own row.
void PageEditWidget::refreshPages()
{
    emit eSceneClearFocus();
    for (PageList *page : m_pages_list)
        page->getScene()->setPageNumber(m_page_count, m_list_widget->row(page->getItem()));
    // Without a current row this is -1, which equals no page's row, so no scene is marked.
    const int currentRow = m_list_widget->currentRow();
    for (PageList *page : m_pages_list)
        page->getScene()->setCurrentPage(m_list_widget->row(page->getItem()) == currentRow);
}

void PageEditWidget::sRefreshBox()
{
    // A drag keeps the number of pages, so the old count is the size of the last report and only a
    // changed order is passed on.
    reportRowOrder(int(m_reportedRows.size()));
    if (GraphicsScene *scene = sceneAt(m_list_widget->currentRow()))
        emit eSceneToShow(scene);
    refreshPages();
    emit eChange();
}

void PageEditWidget::sChangePageName(QListWidgetItem *item)
{
    PageList *page = entryOf(item);
    // Leaves when the text equals the scene's name, so a change of other item data does not mark
    // the project as changed.
    if (!page || page->getScene()->getPageName() == item->text())
        return;
    page->getScene()->setPageName(item->text());
    emit eChange();
}

void PageEditWidget::sChangeTextColor(QString color)
{
    m_text_color = color;
    emit eChangeTextColor(color);
}

void PageEditWidget::sChangeBackground(QString path)
{
    m_background = path;
    // Existing scenes are updated here, while m_background carries the path over to pages added
    // later.
    for (PageList *page : m_pages_list)
        page->getScene()->setBackground(path);
}

void PageEditWidget::sSetPasterFlag(bool flag)
{
    m_paste_flag = flag;
    for (PageList *page : m_pages_list)
        page->getScene()->setPasterFlag(flag);
}

void PageEditWidget::sScenePasterItemCommand()
{
    // sender() is the scene that asked for the paste; the receiver needs it to know which page to
    // paste into.
    emit eScenePasterItemCommand(qobject_cast<GraphicsScene *>(sender()));
}

void PageEditWidget::mouseReleaseEvent(QMouseEvent *event)
{
    refreshPages();
    QWidget::mouseReleaseEvent(event);
}

// Pairs each control with its one-based page number, page by page in row order. getAllPages and
// adoptSavedImages both use this walk, and matching saved pictures to controls depends on the two
// agreeing.
QList<QPair<int, NodeUI *>> PageEditWidget::controlsInOrder() const
{
    QList<QPair<int, NodeUI *>> controls;
    for (int row = 0; row < m_list_widget->count(); ++row) {
        const PageList *page = entryOf(m_list_widget->item(row));
        if (!page)
            continue;
        // Stacking order ascending: the order in which the controls were added.
        for (QGraphicsItem *item : page->getScene()->items(Qt::AscendingOrder)) {
            // Scenes can also hold items that are not controls; the cast gives null for those and
            // they are skipped.
            if (auto *control = dynamic_cast<NodeUI *>(item))
                controls.append({row + 1, control});
        }
    }
    return controls;
}

// Numbers pages by their present row, starting at 1, so after a drag or deletion the numbers are
// again without gaps.
Page_S PageEditWidget::getAllPages() const
{
    Page_S result;
    for (int row = 0; row < m_list_widget->count(); ++row) {
        QListWidgetItem *item = m_list_widget->item(row);
        if (const PageList *page = entryOf(item))
            result.page_l.append(PageName_S{row + 1, item->text(), page->getScene()->getSceneLayout()});
    }
    for (const auto &[pageNum, control] : controlsInOrder())
        addControl(result, pageNum, control->record());
    return result;
}

void PageEditWidget::adoptSavedImages(const Page_S &saved)
{
    // The controls in the order getAllPages gathers them.
    savedimages::Matcher matcher(getAllPages(), saved);
    for (const auto &[pageNum, control] : controlsInOrder()) {
        ControlRecord record = control->record();
        // The matcher is asked for each control in turn, so none may be skipped; only a record it
        // adopted something for is written back.
        if (matcher.adoptNext(record))
            control->setRecord(record);
    }
}

void PageEditWidget::sSetAllPages(Page_S *page_s)
{
    if (!page_s)
        return;
    // Copied before reset emits its signals, so nothing they set off can alter the pages being
    // loaded.
    const Page_S pages = *page_s;
    // Start empty, whatever the caller did before; the label colour and the
    // background the project brought along just before stay for its pages.
    const QString textColor = m_text_color;
    const QString background = m_background;
    reset();
    m_text_color = textColor;
    m_background = background;

    // The list's order decides the rows, and page_number only selects the controls. If the entries
    // are numbered 2 and 1, page 2 lands in the first row and getAllPages later numbers it 1.
    for (const PageName_S &name : pages.page_l) {
        const OnePage_S one = controlsOfPage(pages, name.page_number);
        GraphicsScene *scene = addPage(name.page_name);
        scene->setPageItems(one);
        scene->setSceneLayout(name.layout);
        if (hasFullPageControl(one))
            scene->setLargeIconFlag(true);
        if (m_page_count == 1)   // shown first: its pictures are read while the other pages are made
            scene->prefetchPictures();
    }

    if (m_page_count >= MaxPages)
        m_add_button->setEnabled(false);
    if (m_page_count > 0) {
        m_delete_button->setEnabled(true);
        emit ePageNumFlag(true);
        m_list_widget->setCurrentRow(0);
    }
    // Sent once all pages exist, and also for a project without pages; numbering and showing the
    // first page follow after it.
    emit eSetAllPagesOk();
    refreshPages();
    if (m_page_count > 0)
        emit eSceneToShow(sceneAt(0));
}
