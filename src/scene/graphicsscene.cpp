/*
 * Builds one page of a panel as a graphics scene and carries out the editing done on it. Controls
 * enter by page load, paste or drop; all three go through addControl, which places, adds and
 * connects the item, and appendItem, which enters it in m_items_list. Mouse and drag moves only
 * record the cell under the position in the shared UiPointSetClass location; the later snap reads
 * that cell, so locating must come first. m_largeIconFlag and the list decide together whether a
 * further control is accepted. Selection state set by selectItem is what drawForeground paints and
 * what ePressFocusUI reports.
 */
#include "scene/graphicsscene.h"

#include "items/boxgroupitem.h"
#include "items/nodeui.h"
#include "items/placeholder.h"
#include "items/sceneheaderui.h"
#include "model/controldrag.h"
#include "model/controlkinds.h"
#include "model/imagecache.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "scene/itemfactory.h"
#include "scene/scenelog.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

namespace {

// Tells the page's controls from the header and page dots, which lie in the same scene and are
// also found by itemAt.
bool isControlItemType(int type)
{
    return isSlotItemType(type) || isFullPageItemType(type);
}

} // namespace

// Holds 1 after a full-page control was pressed or dropped, and 0 after another item was pressed;
// drawForeground then adds four more handles. Being static, it carries over from page to page.
int GraphicsScene::fullPageItemPressed = 0;
int GraphicsScene::currentItem_ListIndex = 0;

GraphicsScene::GraphicsScene(QObject *parent, Panel_S *panel)
    : QGraphicsScene(parent)
{
    // The panel is copied, so the caller's object need not outlive the scene; a null pointer
    // leaves the default Panel_S.
    if (panel)
        m_panel = *panel;
    const int width = m_panel.panel_size.width();
    const int height = m_panel.panel_size.height();
    setSceneRect(0, 0, width, height);

    PanelParameter *catalogue = PanelParameter::getInstance();
    m_Background_file_path = catalogue->getDefaultMainBg();
    // At this point m_picturesShown is still false, so only the path is kept and no picture is
    // read.
    setBackground(m_Background_file_path);

    const QRect panelRect(0, 0, width, height);
    m_headerName = new SceneHeaderNameUI(panelRect);
    m_headerName->setPos(catalogue->getHeaderNamePos());
    addItem(m_headerName);
    connect(this, &GraphicsScene::eChangeTextColor, m_headerName,
            &SceneHeaderNameUI::sChangeTextColor);

    m_headerTime = new SceneHeaderTimeUI(panelRect);
    m_headerTime->setPos(catalogue->getHeaderTimePos());
    addItem(m_headerTime);
    connect(this, &GraphicsScene::eChangeTextColor, m_headerTime,
            &SceneHeaderTimeUI::sChangeTextColor);
    connect(m_headerTime, &SceneHeaderTimeUI::eUpdate, this, &GraphicsScene::sUpdate);

    m_boxGroup = new BoxGroupItem(10, 2, m_panel);
    addItem(m_boxGroup);
    m_boxGroup->setPos(catalogue->getPageIndexPos());

    m_textColor = QStringLiteral("#ffffff");
}

GraphicsScene::~GraphicsScene()
{
    // The items outlive this part of the scene; they must not call back into it.
    const QList<QGraphicsItem *> all = items();
    // The base class destructor deletes the remaining items, and each would then emit destroyed.
    // The handler set up in appendItem would run on m_items_list after that list is gone, so the
    // connections are cut first.
    for (QGraphicsItem *item : all) {
        if (auto *object = dynamic_cast<QObject *>(item))
            disconnect(object, nullptr, this, nullptr);
    }
    // Deleting an item also takes it out of the scene, so the base class destructor does not
    // delete these three again.
    delete m_headerName;
    delete m_headerTime;
    delete m_boxGroup;
}

// ---------------------------------------------------------------- setters

QGraphicsItem *GraphicsScene::getCurrentItem() const
{
    if (!m_currentItem)
        return nullptr;
    if (m_currentGuard.isNull() && !dynamic_cast<QObject *>(m_currentItem)) {
        // Plain items (the page-index boxes) are checked against the scene's items.
        return items().contains(m_currentItem) ? m_currentItem : nullptr;
    }
    return m_currentGuard.isNull() ? nullptr : m_currentItem;
}

void GraphicsScene::setCurrentItem(QGraphicsItem *item)
{
    m_currentItem = item;
    // The guard turns null when the object is destroyed, which is how getCurrentItem notices that
    // the raw pointer is stale. Items that are not QObjects leave it null from the start.
    m_currentGuard = item ? dynamic_cast<QObject *>(item) : nullptr;
}

void GraphicsScene::setCurrentPage(bool current)
{
    // Pictures are read when the page first becomes current and stay loaded when it is left. The
    // selection is dropped in both directions.
    if (current)
        showPictures();
    m_currentPage = current;
    m_itemSelected = false;
    update();
}

// Keeps the path whatever happens to the picture. Before showPictures has run, or with an empty
// path, the result is an empty picture that does not count as missing; showPictures calls this
// again to do the real load.
void GraphicsScene::setBackground(const QString &path)
{
    m_Background_file_path = path;
    m_backgroundMissing = false;
    // Kept at the panel's size, shared with every page of the same background.
    const auto scaled = [this](const QString &picture) {
        return ImageCache::scaled(picture, m_panel.panel_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // A picture that cannot be read: the default background stands in, marked.
    const placeholder::Picture picture =
        path.isEmpty() || !m_picturesShown
            ? placeholder::Picture()
            : placeholder::load(path, PanelParameter::getInstance()->getDefaultMainBg(), scaled, m_panel.panel_size);
    m_backgroundMissing = picture.missing;
    m_background = placeholder::shown(picture);
    setBackgroundBrush(m_background.isNull() ? QBrush() : QBrush(m_background));
}

void GraphicsScene::showPictures()
{
    if (m_picturesShown)
        return;
    // Must be set before setBackground, which skips loading while the flag is false. createAndAdd
    // reads it too, so controls added later load their pictures at once.
    m_picturesShown = true;
    setBackground(m_Background_file_path);
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (auto *control = dynamic_cast<NodeUI *>(item))
            control->showPicture();
    }
}

void GraphicsScene::prefetchPictures() const
{
    if (m_picturesShown)
        return;
    // Collects the same pictures that showPictures will ask for: the background, then the image of
    // each control still waiting for one.
    QStringList paths{m_Background_file_path};
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (auto *control = dynamic_cast<NodeUI *>(item); control && control->picturePending())
            paths << control->getImage();
    }
    ImageCache::prefetch(paths);
}

void GraphicsScene::setPageNumber(int count, int current)
{
    m_boxGroup->setIndexCount(count, current);
    update(m_boxGroup->sceneBoundingRect());
}

int GraphicsScene::getPageCount() const
{
    return m_boxGroup->count();
}

int GraphicsScene::getPageIndex() const
{
    return m_boxGroup->current();
}

void GraphicsScene::setPageName(const QString &name)
{
    m_pageName = name;
    m_headerName->setText(name);
    update();
}

void GraphicsScene::setTextColor(const QString &colorName)
{
    // An invalid colour name is dropped here, so m_textColor stays usable for controls created
    // later and the header and controls keep their colour.
    if (!QColor::isValidColorName(colorName))
        return;
    m_textColor = colorName;
    emit eChangeTextColor(colorName);
}

void GraphicsScene::setPanel(Panel_S panel)
{
    // Only a different panel type replaces m_panel, and with it the page's background falls back
    // to the default. For the same type the present background is just loaded again.
    if (panel.panel_type != m_panel.panel_type) {
        m_panel = panel;
        m_Background_file_path = PanelParameter::getInstance()->getDefaultMainBg();
    }
    setBackground(m_Background_file_path);
}

void GraphicsScene::setPageItems(OnePage_S page)
{
    for (const ControlRecord &record : controlsOf(page)) {
        // A record whose type gives no item is skipped and the rest of the page still loads. The
        // record is set before checkPos, and the item joins the list last.
        NodeUI *item = addControl(controlItemType(record), controlPos(record));
        if (!item)
            continue;
        item->setRecord(record);
        item->checkPos();
        appendItem(item);
    }
}

void GraphicsScene::appendItem(NodeUI *item)
{
    m_items_list.append(item);
    // m_listIndex mirrors the item's place in m_items_list; the context menu hands it to
    // ShiftOut_ItemList, so each removal has to renumber the items behind the gap.
    item->m_listIndex = m_items_list.size() - 1;
    // An item destroyed behind the scene's back leaves the list too.
    connect(item, &QObject::destroyed, this, [this](QObject *object) {
        for (int i = 0; i < m_items_list.size(); ++i) {
            // When destroyed is emitted the derived part of the item has already been torn down,
            // so the addresses are compared and nothing is called on the object.
            if (static_cast<QObject *>(m_items_list.at(i)) != object)
                continue;
            m_items_list.removeAt(i);
            // Removing place 1 of four moves the former places 2 and 3 to 1 and 2, and their
            // m_listIndex is set to match.
            for (int j = i; j < m_items_list.size(); ++j)
                m_items_list.at(j)->m_listIndex = j;
            break;
        }
    });
}

// ---------------------------------------------------------------- creators

NodeUI *GraphicsScene::createAndAdd(int itemType, QPointF pos)
{
    NodeUI *item = createItem(itemType, m_panel);
    // An unknown type code ends here with nullptr, before anything is added or connected; callers
    // have to test for it.
    if (!item)
        return nullptr;
    item->setPos(pos);
    item->setTextColor(m_textColor);
    addItem(item);
    if (m_picturesShown)
        item->showPicture();
    // sCopyUI and the mouse handlers work on focusItem, so giving the new control the focus makes
    // it their target straight away.
    item->setFocus(Qt::OtherFocusReason);

    connect(item, &NodeUI::ePressUI, this, &GraphicsScene::sPressUI);
    connect(item, &NodeUI::eCopyUI, this, &GraphicsScene::sCopyUI);
    // Signals connected to signals: the scene passes these on unchanged, so a listener connects to
    // the page once and not to each control.
    connect(item, &NodeUI::eChange, this, &GraphicsScene::eChange);
    connect(this, &GraphicsScene::eChangeTextColor, item, &NodeUI::sChangeTextColor);
    connect(item, &NodeUI::eUpdate, this, &GraphicsScene::sUpdate);
    // A control's own page: shown, left again, and its selection relayed.
    connect(item, &NodeUI::eShowSubPage, this, &GraphicsScene::eShowSubPage);
    connect(item, &NodeUI::eShowCurrentPage, this, &GraphicsScene::eShowCurrentPage);
    connect(item, &NodeUI::eSubPagePressUI, this, &GraphicsScene::ePressFocusUI);
    connect(item, &NodeUI::eClearFocus, this, &GraphicsScene::eClearFocus);
    return item;
}

NodeUI *GraphicsScene::addControl(int itemType, QPointF pos)
{
    const ControlKindFacts *facts = controlKindFacts(itemType);
    // Kinds marked atCatalogueHome ignore the position passed in and take their palette control's
    // catalogue position, so callers read the item's pos() afterwards and don't rely on their own
    // point.
    if (facts && facts->atCatalogueHome)
        pos = PanelParameter::getInstance()->getControlPosByName(QString::fromLatin1(facts->paletteControl));
    return createAndAdd(itemType, pos);
}

// ---------------------------------------------------------------- layout slots

bool GraphicsScene::holdsFullPageControl() const
{
    for (NodeUI *item : m_items_list) {
        if (isFullPageItemType(item->type()))
            return true;
    }
    return false;
}

bool GraphicsScene::isFreeLayout() const
{
    return UiPointSetClass::getInstance()->isFreeLayout();
}

QPointF GraphicsScene::parseLayoutPoint(const QString &text)
{
    return UiPointSetClass::stringToPoint(text);
}

// Looks up the slot of the cell last located. Layouts are entries of getLayoutPositions, each a
// comma-separated list of points. Returns false and leaves *point untouched when the layout number
// or the cell has no entry.
bool GraphicsScene::currentSlotPoint(QPointF *point) const
{
    UiPointSetClass *layout = UiPointSetClass::getInstance();
    const QStringList positions = PanelParameter::getInstance()->getLayoutPositions();
    const int which = layout->panelPara.whichLayout;
    if (which < 0 || which >= positions.size())
        return false;
    const QStringList slotTexts = positions.at(which).split(QLatin1Char(','));
    // Cells count from 1 and the list from 0: cell 3 reads entry 2, and cell 0 gives -1, which the
    // next check refuses.
    const int index = layout->location.currentCell - 1;
    // A cell number beyond this layout's slots has no position.
    if (index < 0 || index >= slotTexts.size())
        return false;
    *point = parseLayoutPoint(slotTexts.at(index));
    return true;
}

QPointF GraphicsScene::layoutSlotPoint(QPointF point)
{
    if (isFreeLayout())
        return point;
    // locateCell stores the cell in the shared location, and currentSlotPoint reads it from there.
    // This call therefore also changes the cell used by the next snap.
    UiPointSetClass::getInstance()->location.locateCell(point);
    QPointF slot;
    return currentSlotPoint(&slot) ? slot : point;
}

// Moves the item to the cell located earlier, not to one worked out from its own position, so a
// locateCell call must come before it. In a free layout, or without a slot, the item stays and its
// present position is returned.
QPointF GraphicsScene::snapToLayoutSlot(QGraphicsItem *item)
{
    if (!item)
        return QPointF();
    QPointF slot;
    if (!isFreeLayout() && currentSlotPoint(&slot))
        item->setPos(slot);
    return item->pos();
}

void GraphicsScene::selectItem(QGraphicsItem *item)
{
    if (!item)
        return;
    // The control selected is the one the property tree lists: its edits and
    // the arrow keys go to it.
    setCurrentItem(item);
    if (item->flags() & QGraphicsItem::ItemIsFocusable)
        item->setFocus(Qt::OtherFocusReason);
    m_itemSelected = true;
    const QPointF p = item->scenePos();
    const QRectF b = item->boundingRect();
    // The position is cut to whole pixels and the size rounded: an item at x 10.7 and 79.6 wide
    // gives left 10 and width 80. drawForeground places the handles from this rectangle.
    m_selectRect = QRect(int(p.x()), int(p.y()), qRound(b.width()), qRound(b.height()));
    redrawAll();
    emit ePressFocusUI(item);
}

void GraphicsScene::setItemsList(const QList<NodeUI *> &list)
{
    m_items_list = list;
    // repositionItem selects each slot control in turn, so the last one in the list ends up
    // selected; full-page controls are passed over.
    for (NodeUI *item : list)
        repositionItem(item, item->pos());
}

void GraphicsScene::repositionItem(NodeUI *item, QPointF point)
{
    if (!item || !isSlotItemType(item->type()))
        return;
    item->setRecordPos(point);
    selectItem(item);
}

// ---------------------------------------------------------------- slots

void GraphicsScene::sPressUI()
{
    if (auto *item = dynamic_cast<QGraphicsItem *>(sender()))
        selectItem(item);
}

void GraphicsScene::sCopyUI()
{
    QGraphicsItem *focus = focusItem();
    if (focus && isControlItemType(focus->type())) {
        if (auto *node = dynamic_cast<NodeUI *>(focus)) {
            // The list starts with the type code, followed by the control's own strings. pasteItem
            // relies on this order: it reads the first entry as the type and hands the rest back
            // to the new control.
            QStringList list;
            list << QString::number(focus->type());
            list << node->toStringList();
            emit eCopyUI(list);
        }
    }
    sUpdate();
}

void GraphicsScene::sPasterUI()
{
    emit ePasterItem();
}

void GraphicsScene::sSetColor(QString colorStr)
{
    setTextColor(colorStr);
}

void GraphicsScene::sChangePageName(QString str)
{
    setPageName(str);
}

// Ends the drag state and repaints the whole panel. m_moveFeedback is left alone on purpose of
// order: mouseReleaseEvent calls this first and still needs to know whether the item was moved.
void GraphicsScene::sUpdate()
{
    m_mousePressed = false;
    m_moveRect = QRect();
    setBackground(m_Background_file_path);
    update(QRectF(0, 0, m_panel.panel_size.width(), m_panel.panel_size.height()));
}

void GraphicsScene::sClearFocus()
{
    // Drops the selection mark and tells the listeners. The current item and the scene's keyboard
    // focus are not changed here.
    m_itemSelected = false;
    m_selectRect = QRect();
    emit eClearFocus();
}

void GraphicsScene::ShiftOut_ItemList()
{
    const int n = m_items_list.size();
    const int k = currentItem_ListIndex;
    if (k >= 0 && k < n) {
        // Everything behind the leaving control moves up by one, so the indexes are lowered to
        // match. With k = 1 and n = 4, items 2 and 3 become 1 and 2. An index outside the list
        // changes nothing in it.
        for (int i = k + 1; i < n; ++i)
            m_items_list.at(i)->m_listIndex -= 1;
        m_items_list.removeAt(k);
    }
    setCurrentItem(nullptr);
}

void GraphicsScene::reportCatalogueIcon(int itemType, bool arrived)
{
    const ControlKindFacts *facts = controlKindFacts(itemType);
    const QString icon = facts ? QString::fromLatin1(facts->catalogueIcon) : QString();
    // Only kinds with a catalogue icon on an RS485 panel are reported; for the rest neither signal
    // is sent.
    if (icon.isEmpty() || !isRs485PanelType(m_panel.panel_type))
        return;
    if (arrived)
        emit eSetCurrentCataloguePageIcon(icon);
    else
        emit eClearCurrentCataloguePageIcon(icon);
}

void GraphicsScene::redrawAll()
{
    update();
}

void GraphicsScene::showPageRefusal()
{
    notifier().information(nullptr, tr("Warnning"),
                           tr("This page had another item.\nPlease create another page!"));
}

// ---------------------------------------------------------------- copy and paste

int GraphicsScene::copyListPositionIndex(int itemType)
{
    const ControlKindFacts *facts = controlKindFacts(itemType);
    return facts ? facts->copyListPosIndex : -1;
}

void GraphicsScene::pasteItem(QStringList list)
{
    // Only a control that arrives changes the project: a refused paste changes nothing.
    if (list.isEmpty())
        return;
    const QPointF d = layoutSlotPoint(m_pastePoint);

    bool ok = false;
    const int type = list.first().toInt(&ok, 10);
    // Text that is not a number gives -1, as does a type without a copy-list position, and both
    // are refused before an item is created.
    const int x = ok ? copyListPositionIndex(type) : -1;
    if (x < 0)
        return;
    QStringList body = list.mid(1);
    // x and the y after it must both exist: with x = 3 the body needs at least 5 entries, or the
    // writes to body[x + 1] below would run past the end.
    if (body.size() < x + 2) {
        qCDebug(lcScene) << "paste: copy list too short, discarded";
        return;
    }

    const bool fullPage = isFullPageItemType(type);
    // A full-page control needs an empty page, while a slot control only needs a page without a
    // full-page one.
    if (fullPage ? !m_items_list.isEmpty() : m_largeIconFlag) {
        showPageRefusal();
        return;
    }
    NodeUI *item = addControl(type, d);
    if (!item)
        return;
    // Read back from the item because addControl may have moved it to its catalogue position. The
    // copied coordinates are overwritten, so the control appears at the paste point and not on top
    // of its source.
    const QPointF at = item->pos();
    body[x] = QString::number(at.x(), 'g', 6);
    body[x + 1] = QString::number(at.y(), 'g', 6);
    if (!item->setFromStringList(body)) {
        qCDebug(lcScene) << "paste: copy list refused by the control, discarded";
        // The item has not joined m_items_list yet, so taking it out of the scene and deleting it
        // undoes the whole paste.
        removeItem(item);
        delete item;
        return;
    }
    item->adjustPos();

    emit eChange();
    selectItem(item);
    appendItem(item);
    if (fullPage) {
        m_largeIconFlag = true;
        reportCatalogueIcon(type, true);
    }
}

void GraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // The press that opened the menu gets no release here: end it now, or the
    // next hover and click would move a control as if dragged.
    m_mousePressed = false;
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    if (!item) {
        auto *menu = new QMenu;
        m_contextMenu = menu;
        auto *paste = new QAction(tr("Paste"), this);
        m_pasteAction = paste;
        menu->addAction(paste);
        // Kept for pasteItem, which runs later, when the receiver of ePasterItem sends the copy
        // list back.
        m_pastePoint = event->scenePos();
        connect(paste, &QAction::triggered, this, &GraphicsScene::sPasterUI);
        paste->setEnabled(m_pasteEnabled);
        notifier().execMenu(menu, event->screenPos());
        // addAction with an existing action does not take ownership, so the menu and the action
        // are deleted separately.
        delete menu;
        delete paste;
        return;
    }
    if (!isControlItemType(item->type()))
        return;
    auto *node = dynamic_cast<NodeUI *>(item);
    if (!node)
        return;
    // ShiftOut_ItemList works from this index and not from the node, so it has to be set before
    // the menu runs.
    currentItem_ListIndex = node->m_listIndex;

    auto *menu = new QMenu;
    m_contextMenu = menu;
    QAction *edit = menu->addAction(tr("Edit"));
    QAction *copy = menu->addAction(tr("Copy"));
    QAction *cut = menu->addAction(tr("Cut"));
    QAction *remove = menu->addAction(tr("Delete"));

    connect(edit, &QAction::triggered, node, &NodeUI::sEditWidShow);
    connect(copy, &QAction::triggered, node, &NodeUI::eCopyUI);
    connect(cut, &QAction::triggered, node, &NodeUI::sCut);
    // Slots run in the order they are connected: for Delete the selection is cleared first, then
    // the control acts, then the flag and icon follow, and the list is shifted last.
    connect(remove, &QAction::triggered, this, &GraphicsScene::sClearFocus);
    connect(remove, &QAction::triggered, node, &NodeUI::sDelete);
    if (isFullPageItemType(node->type())) {
        connect(cut, &QAction::triggered, this, &GraphicsScene::sClearLargeIconFlag);
        connect(remove, &QAction::triggered, this, &GraphicsScene::sClearLargeIconFlag);
        // The page's catalogue icon leaves with the control that gave it.
        const int type = node->type();
        for (QAction *leaving : {cut, remove})
            connect(leaving, &QAction::triggered, this, [this, type] { reportCatalogueIcon(type, false); });
    }
    connect(remove, &QAction::triggered, this, &GraphicsScene::ShiftOut_ItemList);
    connect(cut, &QAction::triggered, this, &GraphicsScene::ShiftOut_ItemList);

    // The chosen action may destroy the control while the menu is open; the guard is then null and
    // the update is skipped.
    QPointer<NodeUI> guard(node);
    notifier().execMenu(menu, QCursor::pos());
    if (guard)
        guard->sNeedUpdate();
    delete menu;
}

// ---------------------------------------------------------------- drag and drop

void GraphicsScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (controldrag::carries(event->mimeData())) {
        event->accept();
        redrawAll();
        m_moveFeedback = true;
        return;
    }
    event->ignore();
    QGraphicsScene::dragEnterEvent(event);
}

void GraphicsScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    m_moveRect = QRect();
    redrawAll();
    if (controldrag::carries(event->mimeData())) {
        event->accept();
        const QPointF p = event->scenePos();
        // Remembers the cell under the cursor; snapToLayoutSlot uses it when the control is
        // dropped. The base class is not called for palette controls, as it would offer the drag
        // to the items and could ignore it.
        UiPointSetClass::getInstance()->location.locateCell(QPointF(int(p.x()), int(p.y())));
        return;
    }
    event->ignore();
    QGraphicsScene::dragMoveEvent(event);
}

void GraphicsScene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    m_moveFeedback = false;
    redrawAll();
    QGraphicsScene::dragLeaveEvent(event);
}

void GraphicsScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!controldrag::carries(event->mimeData())) {
        event->ignore();
        QGraphicsScene::dropEvent(event);
        redrawAll();
        return;
    }
    emit eChange();
    m_moveFeedback = false;

    const controldrag::Payload payload = controldrag::payloadOf(*event->mimeData());
    QString category = payload.category;
    QString control = payload.control;
    // Backslashes become slashes so that the texts compare equal to the translated names in the
    // table.
    category.replace(QLatin1Char('\\'), QLatin1Char('/'));
    control.replace(QLatin1Char('\\'), QLatin1Char('/'));

    const QPixmap icon = ImageCache::pixmap(payload.iconPath);
    const QPointF cursor = event->scenePos();
    // Centres the icon on the cursor: a 64 by 48 icon dropped at (200, 100) gives (168, 76). An
    // icon that could not be read has size 0, and the cursor position is used as it is.
    const QPointF dropPoint(int(cursor.x() - icon.width() / 2), int(cursor.y() - icon.height() / 2));

    // Stays 0 unless one table row matches both category and control. The palette sends displayed
    // text, so the table's names are translated before comparing.
    int type = 0;
    for (const ControlKindFacts &kind : ControlKindFactsTable) {
        const QString categoryText = tr(kind.paletteCategory);
        const bool categoryMatches = kind.categoryContains ? category.contains(categoryText)
                                                           : category == categoryText;
        if (!categoryMatches)
            continue;
        if (isSlotItemType(kind.itemType))
            fullPageItemPressed = 0;
        if (control == tr(kind.paletteControl)) {
            type = kind.itemType;
            break;
        }
    }

    if (isSlotItemType(type)) {
        if (m_largeIconFlag) {
            showPageRefusal();
        } else if (NodeUI *item = addControl(type, dropPoint)) {
            setCurrentItem(item);
            item->setRecordPos(dropPoint);
            item->prepareDropped();
            item->adjustPos();
            // The position after the snap is written back to the record, so the stored position
            // and the one on screen agree.
            item->setRecordPos(snapToLayoutSlot(item));
            selectItem(item);
            appendItem(item);
        }
    } else if (isFullPageItemType(type)) {
        if (!m_items_list.isEmpty()) {
            showPageRefusal();
        } else {
            if (NodeUI *item = addControl(type, dropPoint)) {
                setCurrentItem(item);
                // From here on slot controls are refused on this page, until the flag is cleared
                // by cutting or deleting the control or by a later press.
                m_largeIconFlag = true;
                fullPageItemPressed = 1;
                item->setRecordPos(dropPoint);
                item->adjustPos();
                selectItem(item);
                appendItem(item);
                reportCatalogueIcon(type, true);
            }
        }
    }
    event->acceptProposedAction();
    redrawAll();
}

// ---------------------------------------------------------------- mouse

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_mousePressed = true;
    if (QGraphicsItem *item = itemAt(event->scenePos(), QTransform())) {
        m_itemSelected = true;
        setCurrentItem(item);
        if (isFullPageItemType(item->type())) {
            fullPageItemPressed = 1;
            m_largeIconFlag = true;
        } else {
            fullPageItemPressed = 0;
            // A press on the header or dots must not open a full-page control's page to others.
            m_largeIconFlag = holdsFullPageControl();
        }
        // Beside the controls (header, page dots) the selection ends as on
        // empty space: the property tree lists no control its edits would miss.
        if (!isControlItemType(item->type()))
            sClearFocus();
    } else {
        m_itemSelected = false;
        sClearFocus();
    }
    redrawAll();
    // The base class comes last, so a selection reported through sPressUI while the control
    // handles the press is made after the clearing above and remains.
    QGraphicsScene::mousePressEvent(event);
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_mousePressed) {
        QGraphicsItem *item = focusItem();
        if (!item)
            return;
        const QRectF b = item->boundingRect();
        const int w = int(b.width());
        const int h = int(b.height());
        const int x = int(item->pos().x());
        const int y = int(item->pos().y());
        // The highlight moves in steps of 3 pixels: x = 100 gives 33 * 3 = 99. QRect built from
        // two points includes both corners, hence the - 1 to keep the item's width and height.
        const int gx = (x / 3) * 3;
        const int gy = (y / 3) * 3;
        m_moveRect = QRect(QPoint(gx, gy), QPoint(gx + w - 1, gy + h - 1));
        m_moveFeedback = true;
        LoactionClass &location = UiPointSetClass::getInstance()->location;
        location.locateCell(QPointF(x, y));
        // Lets drawForeground show the grid for a slot control being moved; a full-page control
        // has no slot to aim at.
        location.slotTarget = !isFullPageItemType(item->type());
    }
    redrawAll();
    QGraphicsScene::mouseMoveEvent(event);
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    sUpdate();
    QGraphicsItem *item = focusItem();
    if (item) {
        setCurrentItem(item);
        // Only an item that was really moved is snapped, so a plain click leaves it in place. The
        // cell is the one located by the last mouse move.
        if (m_moveFeedback && !isFullPageItemType(item->type())
                && item->type() != QGraphicsPixmapItem::Type)
            snapToLayoutSlot(item);
    }
    m_moveFeedback = false;
    UiPointSetClass::getInstance()->location.slotTarget = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- drawing

void GraphicsScene::drawBackground(QPainter *painter, const QRectF &)
{
    // The background is at the panel's size already: drawn as it is.
    if (!m_background.isNull())
        painter->drawPixmap(QPointF(0, 0), m_background);
    // The rectangle is valid only during a move; sUpdate and dragMoveEvent reset it to an empty
    // one, which is skipped here.
    if (m_moveRect.isValid()) {
        painter->fillRect(m_moveRect, QColor(120, 125, 255, 180));
    }
}

void GraphicsScene::drawForeground(QPainter *painter, const QRectF &)
{
    UiPointSetClass *layout = UiPointSetClass::getInstance();
    const bool freeLayout = layout->isFreeLayout();

    if (freeLayout && m_itemSelected && m_currentPage) {
        QBrush brush(QColor(0, 255, 0, 180), Qt::Dense4Pattern);
        // Panels up to 320 pixels wide get a dithered handle, wider ones a solid one.
        if (m_panel.panel_size.width() > 320)
            brush.setStyle(Qt::SolidPattern);
        const int l = m_selectRect.left();
        const int t = m_selectRect.top();
        const int r = m_selectRect.right();
        const int b = m_selectRect.bottom();
        // Handles are 6 pixels square and centred on the edge. With l = 10 and r = 109 the width
        // is 100, so mx = 10 + 50 - 3 = 57 and the handle covers 57 to 62.
        const int mx = l + (r - l + 1) / 2 - 3;
        const int my = t + (b - t + 1) / 2 - 3;
        auto handle = [&](int x1, int y1, int x2, int y2) {
            painter->fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), brush);
        };
        handle(l - 3, t - 3, l + 2, t + 2);
        handle(r - 2, t - 3, r + 3, t + 2);
        handle(l - 3, b - 2, l + 2, b + 3);
        handle(r - 2, b - 2, r + 3, b + 3);
        handle(mx, t - 3, mx + 5, t + 2);
        handle(mx, b - 2, mx + 5, b + 3);
        handle(l - 3, my, l + 2, my + 5);
        handle(r - 2, my, r + 3, my + 5);
        if (fullPageItemPressed == 1) {
            // Full-page controls get extra handles at a quarter and three quarters of the top and
            // bottom edges: for l = 10 and width 100 they start at 32 and 82.
            const int q1 = l + (r - l + 1) / 4 - 3;
            const int q3 = l + ((r - l + 1) / 4) * 3 - 3;
            handle(q1, t - 3, q1 + 5, t + 2);
            handle(q1, b - 2, q1 + 5, b + 3);
            handle(q3, t - 3, q3 + 5, t + 2);
            handle(q3, b - 2, q3 + 5, b + 3);
        }
    }

    // The grid appears only while a slot control is moved in a grid layout on a page without a
    // full-page control. The located cell is filled more faintly, showing where the release will
    // snap to.
    if (m_moveFeedback && layout->location.slotTarget && !m_largeIconFlag && !freeLayout) {
        const QList<QRectF> lines = layout->location.getLayoutLines();
        for (const QRectF &line : lines)
            painter->fillRect(line, QColor(255, 255, 255, 200));
        const QRectF cell = layout->location.currentCellRect();
        if (!cell.isNull())
            painter->fillRect(cell, QColor(255, 255, 255, 100));
    }
}
