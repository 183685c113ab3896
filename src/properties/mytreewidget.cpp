/*
 * Lists the properties of one control as a two-column tree of captions and values and reports the
 * user's edits. sViewUI() leads to rebuild(), which clears the tree, adds the rows for the
 * control's record, installs the delegate that edits them and fits the columns. An edit comes back
 * through ItemChanged(), which emits sChangeItem with the captions above the row. m_filling
 * silences that path while the code itself changes rows, and m_editDepth postpones a rebuild asked
 * for during a report. The panel type decides whether KNX or other rows are built.
 */
#include "properties/mytreewidget.h"

#include "items/nodeui.h"
#include "items/secondui.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/uipointsetclass.h"
#include "properties/acpagedelegate.h"
#include "properties/aircondictiondelegate.h"
#include "properties/airmeterdelegate.h"
#include "properties/bgmusicdelegate.h"
#include "properties/customdelegate.h"
#include "properties/hvaceditdelegate.h"
#include "properties/propertieslog.h"
#include "properties/propertytexts.h"
#include "properties/treedelegate.h"

#include <QColor>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QHelpEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The caption column's width before any caption asks for more.
constexpr int kCaptionColumnWidth = 180;
// Room kept for the values beside it: the longest option text (German
// music values); longer texts (names) may be cut.
constexpr int kValueColumnRoom = 210;

constexpr Qt::ItemFlags kEditableRow = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kReadOnlyRow = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// The check flag alone draws no box, since the name row is given no check state.
constexpr Qt::ItemFlags kEditableNameRow =
    Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// A value shown, not edited, as a dialog's disabled field shows it: grey,
// dark enough for the tree's ground (grey to white, from its style sheet).
const QColor kGreyedValue(128, 128, 128);

QString coordinate(double value)
{
    // Six significant digits: 123.4567 is shown as 123.457.
    return QString::number(value, 'g', 6);
}

QObject *objectOf(QGraphicsItem *item)
{
    // QGraphicsItem is no QObject, so this is a cast across to the other base class. A plain
    // graphics item gives null and cannot be watched for deletion.
    return item ? dynamic_cast<QObject *>(item) : nullptr;
}

// The caption of the row's parent, or "0" when there is none.
QString parentCaption(const QTreeWidgetItem *row)
{
    // Accepts a null row, so ItemChanged() can pass the parent of a top row without a check.
    return row && row->parent() ? row->parent()->text(0) : QStringLiteral("0");
}

const QLatin1String kTreeStyle(
    "QTreeWidget::item{height:25px}QTreeWidget{border:2px groove gray;border-radius:10px;"
    "padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
    "stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"
    "QPushButton{background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, "
    "stop:0.494318 rgba(214, 214, 214, 255), stop:0.5 rgba(236, 236, 236, 255));"
    "border: 1px solid rgb(124, 124, 124);border-radius:2px;}"
    "QPushButton:hover{background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, "
    "stop:0.494318 rgba(181, 225, 250, 255), stop:0.5 rgba(222, 242, 251, 255));"
    "border-radius:2px;border: 1px solid #3C80B1;}"
    "QPushButton:pressed{background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, "
    "stop:0.494318 rgba(134, 198, 233, 255), stop:0.5 rgba(206, 234, 248, 255));"
    "border-radius:2px;border: 1px solid #5F92B2;}");

const QLatin1String kHeaderStyle(
    "QHeaderView::section{border:0px groove gray;border-radius:5px;"
    "background-color:rgba(120, 120, 120, 255);height:18px;}");

} // namespace

ViewTree::ViewTree(QWidget *parent, Panel_S *panel)
    : MyTreeWidget(parent, panel)
{
    setColumnCount(2);
    setHeaderLabels(QStringList() << tr("properties") << tr("value"));
    setColumnWidth(0, kCaptionColumnWidth);
    // fitCaptionColumn() shares the width out: stretched, the value column
    // would keep the width it started with and the tree would scroll sideways.
    header()->setStretchLastSection(false);
    // The style sheets are set before the rows are measured, because they affect the sizes that
    // widestRowsOfEveryKind() finds.
    setStyleSheet(kTreeStyle);
    header()->setStyleSheet(kHeaderStyle);
    m_rowsWidth = widestRowsOfEveryKind();
    // Connected last, so the trial rows added for measuring cannot reach ItemChanged().
    connect(this, &QTreeWidget::itemChanged, this, &ViewTree::ItemChanged);
}

ViewTree::~ViewTree()
{
    // Rows go before the delegates; no edit is reported on the way.
    m_filling = true;
    // The base class deletes the remaining rows when this part of the object is already gone, so
    // its slot must no longer be connected.
    disconnect(this, &QTreeWidget::itemChanged, this, &ViewTree::ItemChanged);
}

// Takes a copy; null keeps the panel set before. Rows already listed keep their form until the
// next rebuild(), as update() only repaints.
void ViewTree::setPanel(Panel_S *panel)
{
    if (panel)
        m_panel = *panel;
    update();
}

QGraphicsItem *ViewTree::listedItem() const
{
    // m_itemIsObject tells the two meanings of a null guard apart: the item was a QObject and has
    // been deleted, so m_item must not be used, or it never had a guard.
    if (!m_item || (m_itemIsObject && m_itemGuard.isNull()))
        return nullptr;
    return m_item;
}

bool ViewTree::isKnx() const
{
    return isKnxPanelType(m_panel.panel_type);
}

QString ViewTree::lengthName(int code, bool full)
{
    return propertytexts::lengthName(code, full);
}

QString ViewTree::priorityName(int code)
{
    return propertytexts::priorityName(code);
}

QString ViewTree::airMeterSensorName(int code)
{
    return propertytexts::airMeterSensorName(code);
}

QString ViewTree::optionList(int code, const QString &key)
{
    return propertytexts::optionList(code, key);
}

// Checks the normalised text, which is why the parameter is a copy. A blank address is valid, as
// an address may be left unset, and a panel that is neither KNX nor RS485 accepts any text.
bool ViewTree::isValidAddress(QString text, int panelType)
{
    text = addressrules::storedForm(text);
    if (text.isEmpty()) {
        qCDebug(lcProperties) << "blank";
        return true;
    }
    switch (panelProtocol(panelType)) {
    case PanelProtocol::Knx:
        return addressrules::matchesKnxGroupAddress(text);
    case PanelProtocol::Rs485:
        return addressrules::isRs485Address(text);
    case PanelProtocol::Other:
        break;
    }
    return true;
}

// ---------------------------------------------------------------- rebuild

void ViewTree::sViewUI(QGraphicsItem *item)
{
    if (m_editDepth > 0) {
        // The control re-lists itself from inside the report of an edit: the
        // edited row and its editor are still in use, so rebuild afterwards.
        m_pendingItem = item;
        // The guard notices when the control is deleted before the queued rebuild runs. A further
        // request during the same edit overwrites these members, so the last one wins.
        m_pendingGuard = objectOf(item);
        m_pendingIsObject = m_pendingGuard;
        m_pendingValid = true;
        // One queued call is enough for several requests, as it reads the pending members only
        // when it runs.
        if (!m_rebuildQueued) {
            m_rebuildQueued = true;
            // The queued call runs from the event loop, after the report of the edit has returned.
            QMetaObject::invokeMethod(this, &ViewTree::rebuildPending, Qt::QueuedConnection);
        }
        return;
    }
    rebuild(item);
}

void ViewTree::rebuildPending()
{
    // Reset first, so that a request made during the rebuild can queue a new call.
    m_rebuildQueued = false;
    // A direct rebuild() has come in between and dropped the request; listing the older item now
    // would replace the newer one.
    if (!m_pendingValid)
        return;
    QGraphicsItem *item = m_pendingItem;
    // Deleted while waiting: rebuilding with null empties the tree instead of touching the old
    // pointer.
    if (m_pendingIsObject && m_pendingGuard.isNull())
        item = nullptr;
    rebuild(item);
}

// Removes the rows only and leaves m_item set. After a deletion listedItem() still returns null,
// because the guard has cleared.
void ViewTree::sClear()
{
    qCDebug(lcProperties) << "sClear!!!";
    m_filling = true;
    clear();
    m_filling = false;
}

// The view does not own its delegates; those passed in by rebuild() are children of the tree. The
// replaced one is released here, or they would pile up until the tree goes.
void ViewTree::installDelegate(QAbstractItemDelegate *delegate)
{
    QAbstractItemDelegate *previous = itemDelegateForColumn(1);
    setItemDelegateForColumn(1, delegate);
    // deleteLater() because a call into the old delegate or one of its editors may still be
    // running. The comparison keeps a delegate that is installed again from being deleted.
    if (previous && previous != delegate)
        previous->deleteLater();
}

// The order matters: rows are cleared first, then the new item and its guard are stored, then
// rows, delegate and widths follow. m_filling stays set to the end and is reset on both ways out;
// left set, it would swallow later edits.
void ViewTree::rebuild(QGraphicsItem *item)
{
    // This listing is newer than a waiting request, so the request is dropped.
    m_pendingValid = false;
    m_pendingItem = nullptr;
    m_filling = true;
    clear();
    m_item = item;
    m_itemGuard = objectOf(item);
    m_itemIsObject = m_itemGuard;
    // Without this, deleting a control listed earlier would clear the rows of the present one.
    disconnect(m_itemGone);
    if (m_itemGuard) {
        // A control deleted while listed leaves an empty tree.
        m_itemGone = connect(m_itemGuard, &QObject::destroyed, this, &ViewTree::sClear);
    }
    // Nothing to list: the tree stays empty, and delegate and column widths stay as they were.
    if (!item) {
        expandAll();
        m_filling = false;
        return;
    }

    const int type = item->type();
    if (auto *node = dynamic_cast<NodeUI *>(item)) {
        // A local copy, so the pointers taken from it below stay valid while the rows are built,
        // even if the control changes its own record.
        const ControlRecord record = node->record();
        // The room the control takes on the page, label included.
        const QSizeF extent = node->boundingRect().size();
        // Rows are built only when the record's type and the item's type() agree. A pair that does
        // not match falls through to the end and leaves the tree empty.
        if (const auto *r = std::get_if<Switch_S>(&record); r && type == SwitchItemType) {
            qCDebug(lcProperties) << "ViewTree SwitchUI";
            addSwitchRows(*r);
            installDelegate(new TreeDelegate(this, m_panel, extent));
        } else if (const auto *r = std::get_if<Dimming_S>(&record); r && type == DimmingItemType) {
            qCDebug(lcProperties) << "ViewTree DimmingUI";
            addDimmingRows(*r);
            installDelegate(new TreeDelegate(this, m_panel, extent));
        } else if (const auto *r = std::get_if<Curtain_S>(&record); r && type == CurtainItemType) {
            qCDebug(lcProperties) << "ViewTree CurtainUI";
            addCurtainRows(*r);
            installDelegate(new TreeDelegate(this, m_panel, extent));
        } else if (const auto *r = std::get_if<Scene_S>(&record); r && type == SceneItemType) {
            qCDebug(lcProperties) << "ViewTree SceneUI";
            addSceneRows(*r);
            installDelegate(new TreeDelegate(this, m_panel, extent));
        } else if (const auto *r = std::get_if<Customize_S>(&record); r && type == CustomItemType) {
            qCDebug(lcProperties) << "ViewTree CustomUI";
            addCustomRows(*r);
            installDelegate(new CustomDelegate(this, m_panel, *r, extent));
        } else if (const auto *r = std::get_if<AirMeter_S>(&record); r && type == AirMeterItemType) {
            qCDebug(lcProperties) << "ViewTree AirMeterUi";
            addAirMeterRows(*r);
            installDelegate(new AirMeterDelegate(this, m_panel));
        } else if (const auto *r = std::get_if<Rgb_knx>(&record); r && type == RgbItemType) {
            qCDebug(lcProperties) << "ViewTree RgbUI";
            addRgbRows(*r);
            installDelegate(new TreeDelegate(this, m_panel, extent));
        } else if (const auto *r = std::get_if<Thermostat_S>(&record);
                   r && type == ThermostatItemType) {
            qCDebug(lcProperties) << "ViewTree ThermostatUI";
            addThermostatRows(*r);
            installDelegate(new HvacEditDelegate(this));
        } else if (const auto *r = std::get_if<Aircondiction>(&record);
                   r && type == AirCondictionItemType) {
            qCDebug(lcProperties) << "ViewTree AirCondictionUI";
            addAirConditionerRows(*r);
            if (isKnx())
                installDelegate(new AcPageDelegate(this, m_panel));
            else
                installDelegate(new AircondictionDelegate(this, m_panel));
        } else if (const auto *r = std::get_if<Background_Music>(&record);
                   r && type == BgMusicItemType) {
            qCDebug(lcProperties) << "ViewTree BgMusicUI";
            addBgMusicRows(*r);
            installDelegate(new BgMusicDelegate(this, m_panel));
        }
    } else if (auto *button = dynamic_cast<SecondUI *>(item)) {
        // No delegate is installed here, so the earlier one stays. It is not asked for an editor,
        // as none of these rows is editable.
        if (type == CurtainOpenItemType || type == CurtainCloseItemType
            || type == CurtainStopItemType) {
            qCDebug(lcProperties) << "ViewTree curtain button" << type;
            addCurtainButtonRows(button->node());
        }
    }

    // Expanded before measuring, because the size hint of a column leaves out the rows of
    // collapsed branches.
    expandAll();
    measureRows();
    fitCaptionColumn();
    m_filling = false;
}

int ViewTree::captionMargin() const
{
    // The style sheet's measure of a row leaves no margin beside the text: one to spare.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

void ViewTree::measureRows()
{
    // The caption need has a lower bound and the value need an upper one. With a margin of 6, a
    // caption hint of 214 gives 220, while a value hint of 300 is held at 210.
    m_captionNeed = std::max(kCaptionColumnWidth, sizeHintForColumn(0) + captionMargin());
    m_valueNeed = std::min(kValueColumnRoom, sizeHintForColumn(1) + captionMargin());
}

void ViewTree::fitCaptionColumn()
{
    // The values fill the rest. Narrower than the rows need (the width
    // limit), the captions give way first, down to half the width.
    const int room = viewport()->width();
    // With needs of 220 and 210, a room of 500 gives the captions 220 and the values 280. A room
    // of 425 leaves max(215, 212) = 215 for the captions, and a room of 400 max(190, 200) = 200.
    int caption = m_captionNeed;
    if (room > 0 && caption + m_valueNeed > room)
        caption = std::min(caption, std::max(room - m_valueNeed, room / 2));
    // Without a width yet, the captions still get what they need and the value column waits for
    // the next resize.
    setColumnWidth(0, caption);
    if (room > 0)
        setColumnWidth(1, room - caption);
}

int ViewTree::widestRowsOfEveryKind()
{
    // The rows of every kind of control, on a KNX and on an RS485 panel, in
    // the interface language: the tree is as wide as the widest of them from
    // the start, so the control shown never changes its width (nor moves the
    // page beside the dock).
    const Panel_S panel = m_panel;
    // The air conditioner is measured a second time with this work mode, next to its default
    // record.
    Aircondiction acModeObjects;
    acModeObjects.mode.workmode = 2;
    const std::function<void()> kinds[] = {
        [this] { addSwitchRows(Switch_S()); },
        [this] { addDimmingRows(Dimming_S()); },
        [this] { addCurtainRows(Curtain_S()); },
        [this] { addSceneRows(Scene_S()); },
        [this] { addCustomRows(Customize_S()); },
        [this] { addAirMeterRows(AirMeter_S()); },
        [this] { addRgbRows(Rgb_knx()); },
        [this] { addThermostatRows(Thermostat_S()); },
        [this] { addAirConditionerRows(Aircondiction()); },
        [this, &acModeObjects] { addAirConditionerRows(acModeObjects); },
        [this] { addBgMusicRows(Background_Music()); },
        [this] { addCurtainButtonRows(CurtainNode_S()); },
    };
    // The trial rows are no edits, so their changes must not be reported.
    m_filling = true;
    int widest = 0;
    for (int type : {0, 50}) {   // a KNX and an RS485 panel type
        // The row builders ask isKnx(), which reads m_panel, so the type is set there for the
        // trial and the saved panel is put back below.
        m_panel.panel_type = type;
        for (const std::function<void()> &addRows : kinds) {
            clear();
            addRows();
            expandAll();
            measureRows();
            // Takes the widest single listing, not the widest caption plus the widest value of
            // different kinds: needs of 220 + 210 and 260 + 100 give 430, not 470.
            widest = std::max(widest, m_captionNeed + m_valueNeed);
        }
    }
    clear();
    // Back to the starting needs, as the last trial listing would otherwise decide the columns
    // until the first rebuild().
    m_captionNeed = kCaptionColumnWidth;
    m_valueNeed = 0;
    m_panel = panel;
    m_filling = false;
    return widest;
}

QSize ViewTree::minimumSizeHint() const
{
    const QMargins around = contentsMargins() + viewportMargins();
    // The scroll bar's width is counted even while it is hidden, so the rows still fit when it
    // appears.
    int width = m_rowsWidth + 2 * frameWidth() + around.left() + around.right()
        + verticalScrollBar()->sizeHint().width();
    // A limit of 0 or less means none. With a limit the tree may become narrower than its rows,
    // and fitCaptionColumn() then shortens the columns.
    if (m_widthLimit > 0)
        width = std::min(width, m_widthLimit);
    // The height comes from the base class; the width is the larger of its hint and the one worked
    // out here.
    return MyTreeWidget::minimumSizeHint().expandedTo(QSize(width, 0));
}

void ViewTree::setWidthLimit(int width)
{
    if (width == m_widthLimit)
        return;
    m_widthLimit = width;
    // Makes the layout ask for minimumSizeHint() again. The early return above spares it that work
    // when the limit stays the same.
    updateGeometry();
}

void ViewTree::resizeEvent(QResizeEvent *event)
{
    MyTreeWidget::resizeEvent(event);
    // Runs after the base class and divides the new viewport width. A scroll bar that appears or
    // goes also resizes the viewport and so leads here.
    fitCaptionColumn();
}

bool ViewTree::isCut(const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // A row may carry its own font; without one the tree's font is what it is drawn with.
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
    // Uses the same margin as the column widths, so a column fitted to its longest text does not
    // count as cut: with a margin of 6, a text of 205 pixels needs 211 and is cut in a cell of
    // 210.
    return metrics.horizontalAdvance(text) + captionMargin() > visualRect(index).width();
}

bool ViewTree::viewportEvent(QEvent *event)
{
    // Tool tip events arrive at the viewport with positions in its coordinates, which is what
    // indexAt() expects.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && isCut(index)) {
            // Passing the cell's rectangle makes the tip vanish when the mouse leaves the cell.
            QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(),
                               visualRect(index));
            return true;
        }
    }
    // A cell that is not cut, or no cell at all, is left to the usual handling.
    return MyTreeWidget::viewportEvent(event);
}

// ---------------------------------------------------------------- row builders

QTreeWidgetItem *ViewTree::addTopRow(const QString &caption)
{
    // The row keeps the default flags, which do not include editing. The tree owns it from
    // addTopLevelItem() on.
    auto *row = new QTreeWidgetItem(QStringList(caption));
    addTopLevelItem(row);
    return row;
}

QTreeWidgetItem *ViewTree::addGroupRow(QTreeWidgetItem *parent, const QString &caption)
{
    auto *row = new QTreeWidgetItem(QStringList(caption));
    row->setFlags(kReadOnlyRow);
    parent->addChild(row);
    return row;
}

QTreeWidgetItem *ViewTree::addChildRow(QTreeWidgetItem *parent, const QString &label,
                                       const QString &value, bool editable)
{
    auto *row = new QTreeWidgetItem(QStringList() << label << value);
    // Flags are set before the row joins the tree, so this raises no itemChanged signal.
    row->setFlags(editable ? kEditableRow : kReadOnlyRow);
    parent->addChild(row);
    return row;
}

QTreeWidgetItem *ViewTree::addAddressRow(QTreeWidgetItem *parent, const QString &label,
                                         const QString &addr, const QString &length)
{
    QTreeWidgetItem *row = addChildRow(parent, label, addr, true);
    // Listing an address also announces it through sUpadteGroupAddrList, so each listing of a
    // control reports its addresses again.
    collectGroupAddress(addr, length);
    return row;
}

QTreeWidgetItem *ViewTree::addChildRowReal(QTreeWidgetItem *parent, const QString &label,
                                           double value, const QString &unit)
{
    // The unit becomes part of the cell's text: 22.5 with the unit "s" reads "22.5s", so an editor
    // has to separate them again.
    return addChildRow(parent, label, QString::number(value, 'g', 6) + unit, true);
}

QTreeWidgetItem *ViewTree::addChildRowNumber(QTreeWidgetItem *parent, const QString &label,
                                             int value)
{
    return addChildRow(parent, label, QString::number(value), true);
}

void ViewTree::addAddrBlock(QTreeWidgetItem *parent, const KnxObjPair_S &pair, bool withValue)
{
    // Both blocks repeat the same captions below them, so only the parent's caption tells a
    // setting from a status. ItemChanged() passes it on for that reason.
    QTreeWidgetItem *setting = addChildRow(parent, tr("Setting"), QString(), true);
    QTreeWidgetItem *status = addChildRow(parent, tr("Status"), QString(), true);
    addObjectRows(setting, pair.set, withValue);
    addObjectRows(status, pair.status, withValue);
}

void ViewTree::addObjectRows(QTreeWidgetItem *parent, const KnxObj_S &obj, bool withValue)
{
    // Keep the order address, length, value: HvacEditDelegate takes the second row of the block as
    // the length that limits the value.
    addAddressRow(parent, tr("Addr."), obj.addr, objectLength(obj.length));
    addChildRow(parent, tr("Length"), lengthName(obj.length, false), true);
    if (withValue)
        addChildRowNumber(parent, tr("Value"), obj.value);
}

void ViewTree::collectGroupAddress(const QString &addr, const QString &length)
{
    // isValidAddress() accepts a blank address, so the empty one is sorted out separately.
    if (addr.isEmpty() || !isValidAddress(addr, m_panel.panel_type))
        return;
    // Only a KNX address carries a length; for other panels an empty text is sent.
    emit sUpadteGroupAddrList(addr, isKnx() ? length : QString(), QString());
}

QString ViewTree::objectLength(int code, bool full)
{
    // Guards the list lookup below: a code outside 0 to KnxLengthCodeCount - 1 gives an empty
    // text.
    if (code < 0 || code >= KnxLengthCodeCount)
        return QString();
    return full ? knxFullLengthTexts().at(code) : knxLengthText(code);
}

// The first rows of each control. With editable false the name and both coordinates are fixed;
// with true the coordinates also need the free layout.
void ViewTree::addHead(const QString &name, const QPointF &pos, bool editable)
{
    QTreeWidgetItem *nameRow = new QTreeWidgetItem(QStringList() << tr("name") << name);
    if (editable)
        nameRow->setFlags(kEditableNameRow);
    else   // greyed, as the settings dialogs show a name that cannot be typed
        nameRow->setForeground(1, kGreyedValue);
    addTopLevelItem(nameRow);
    QTreeWidgetItem *coordinates = addTopRow(tr("coordinates"));
    // A page in a grid layout keeps its controls in its slots: no position is typed there.
    const bool movable = editable && UiPointSetClass::getInstance()->isFreeLayout();
    // Children of a row of their own, so edits of x and y can be told apart by their captions
    // alone.
    addChildRow(coordinates, QStringLiteral("x"), coordinate(pos.x()), movable);
    addChildRow(coordinates, QStringLiteral("y"), coordinate(pos.y()), movable);
}

void ViewTree::addSwitchRows(const Switch_S &r)
{
    addHead(r.name, r.pos, true);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    if (isKnx()) {
        addChildRow(t, tr("length"), lengthName(r.knx.length, false), true);
        // Never applied nor stored: shown, not edited.
        addChildRow(t, tr("priority"), priorityName(r.knx.priority), false);
        // Both addresses share the one length of the switch record.
        addAddressRow(t, tr("swtich addr."), r.knx.addr, objectLength(r.knx.length));
        addAddressRow(t, tr("status addr."), r.knx.addr_read, objectLength(r.knx.length));
    } else {
        addAddressRow(t, tr("Address"), r.addr_485, QString());
        // Status 0 reads as close and any other number as open.
        addChildRow(t, tr("Status"), r.status == 0 ? tr("close") : tr("open"), true);
        addChildRow(t, tr("Data"), QString::number(r.data), true);
    }
}

void ViewTree::addDimmingRows(const Dimming_S &r)
{
    addHead(r.name, r.pos, true);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    if (isKnx()) {
        addChildRow(t, tr("priority"), priorityName(r.knx.priority), false);
        addAddressRow(t, tr("switch addr."), r.knx.switch_group, objectLength(r.knx.switch_length));
        // Of the three lengths only this one can be edited; the dimming and status lengths are
        // shown for information.
        addChildRow(t, tr("switch length"), lengthName(r.knx.switch_length, false), true);
        addAddressRow(t, tr("dimming addr."), r.knx.absolute_group, objectLength(r.knx.dimming_length));
        addChildRow(t, tr("dimming length"), lengthName(r.knx.dimming_length, false), false);
        addAddressRow(t, tr("status addr."), r.knx.brightness_group, objectLength(r.knx.status_length));
        addChildRow(t, tr("status length"), lengthName(r.knx.status_length, false), false);
        // The caption gives the unit: a stored 5 stands for 0.5 s.
        addChildRow(t, tr("interval time(*0.1s)"), QString::number(r.interval_period), true);
    } else {
        addAddressRow(t, tr("Address"), r.addr_485, QString());
        addChildRow(t, tr("Mode"), optionList(r.mode, QStringLiteral("dim_mode")), true);
    }
}

void ViewTree::addCurtainRows(const Curtain_S &r)
{
    addHead(r.main.name, r.main.pos, true);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    // Worked out before the branch, because both kinds of panel list it.
    const QString buttonType =
        optionList(r.part.curtain_type, QStringLiteral("curtain_button_type"));
    if (isKnx()) {
        addChildRow(t, tr("length"), lengthName(r.main.length, false), true);
        addChildRow(t, tr("priority"), priorityName(r.main.priority), false);
        addAddressRow(t, tr("travel addr."), r.main.travel_addr, objectLength(r.main.length));
        addAddressRow(t, tr("stop(adjust) addr."), r.main.stop_addr, objectLength(r.main.length));
        addChildRow(t, tr("long press function"), optionList(r.main.flag, QStringLiteral("en/disable")),
                    true);
        addChildRow(t, tr("button type"), buttonType, true);
    } else {
        addAddressRow(t, tr("Address"), r.main.addr_485, QString());
        addChildRow(t, tr("button type"), buttonType, true);
        // The button type selects the list of positions, and the status picks a text from it.
        // value() gives an empty text for a status the list does not hold.
        addChildRow(t, tr("curtain status"),
                    propertytexts::curtainPositions(r.part.curtain_type != 0).value(r.main.status),
                    true);
    }
}

void ViewTree::addSceneRows(const Scene_S &r)
{
    addHead(r.name, r.pos, true);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    if (isKnx()) {
        addChildRow(t, tr("length"), lengthName(r.length, false), true);
        // Never applied nor stored: shown, not edited.
        addChildRow(t, tr("priority"), priorityName(r.priority), false);
        addAddressRow(t, tr("group address"), r.group_add, objectLength(r.length));
        // The stored number is shown as it is, without an offset.
        addChildRow(t, tr("value"), QString::number(r.value1), true);
        addChildRow(t, tr("save scene"), optionList(r.flag, QStringLiteral("en/disable")), true);
    } else {
        addAddressRow(t, tr("Address"), r.addr_485, QString());
    }
}

void ViewTree::addCustomRows(const Customize_S &r)
{
    addHead(r.name, r.pos, true);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    if (!isKnx()) {
        addAddressRow(t, tr("Address"), r.addr_485, QString());
        // The function is stored as text and shown unchanged.
        addChildRow(t, tr("Function"), r.function_485, true);
        return;
    }
    QTreeWidgetItem *p = addTopRow(tr("parameter setting"));
    addChildRow(p, tr("number of telegram"), QString::number(r.num), true);
    // Unlike in the switch, dimming, curtain and scene rows, the priority can be edited here.
    addChildRow(p, tr("priority"), priorityName(r.priority), true);
    // The stored count may differ from the telegrams present: a count of 5 with 3 telegrams lists
    // 3 groups, a negative one none. The count row above still shows the stored number.
    const int shown = qBound(0, r.num, int(r.telegrams.size()));
    for (int n = 1; n <= shown; ++n) {
        // Captions count from 1 and the list from 0, so "telegram 1" shows entry 0. The number is
        // repeated in each caption of the group, which makes the captions unique without their
        // parent.
        const Telegram_S &telegram = r.telegrams.at(n - 1);
        QTreeWidgetItem *g = addGroupRow(t, tr("telegram %1").arg(n));
        // The rows name codes 4 and 5 in full, and so does the list.
        addAddressRow(g, tr("group addr. %1").arg(n), telegram.addr, objectLength(telegram.length, true));
        addChildRow(g, tr("length %1").arg(n), lengthName(telegram.length, true), true);
        addChildRow(g, tr("value %1").arg(n), QString::number(telegram.value), true);
    }
}

void ViewTree::addAirMeterRows(const AirMeter_S &r)
{
    addHead(r.name, r.pos, false);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    addChildRow(t, tr("Page Number"), QString::number(r.page_num), true);
    // Bounded as in addCustomRows(), so a page count larger than the list reads no missing page.
    const int shown = qBound(0, r.page_num, int(r.pages.size()));
    for (int i = 0; i < shown; ++i) {
        const AirMeterPage_S &page = r.pages.at(i);
        // ItemChanged() recognises edits by the captions of these page and function groups, for
        // pages and functions 1 to 4. A changed caption has to be changed there as well.
        QTreeWidgetItem *p = addGroupRow(t, tr("page %1 setting").arg(i + 1));
        addAddressRow(p, tr("AQI group addr."), page.aqi_addr, objectLength(page.aqi_length));
        addChildRow(p, tr("length"), lengthName(page.aqi_length, false), false);
        for (int k = 0; k < page.functions.size(); ++k) {
            const AirMeterFunc_S &f = page.functions.at(k);
            QTreeWidgetItem *g = addGroupRow(p, tr("function %1").arg(k + 1));
            // Only the sensor and the address of a function can be edited; its length is shown for
            // information.
            addChildRow(g, tr("function"), airMeterSensorName(f.function_id), true);
            addAddressRow(g, tr("addr."), f.addr, objectLength(f.length));
            addChildRow(g, tr("length"), lengthName(f.length, false), false);
        }
    }
}

void ViewTree::addRgbRows(const Rgb_knx &r)
{
    addHead(r.name, r.pos, false);
    QTreeWidgetItem *t = addTopRow(tr("telegram setting"));
    // Each colour channel takes one byte, set and feedback alike.
    const QString channel = objectLength(Length1Byte);
    addAddressRow(t, tr("R group addr."), r.r_dimming, channel);
    addAddressRow(t, tr("G group addr."), r.g_dimming, channel);
    addAddressRow(t, tr("B group addr."), r.b_dimming, channel);
    addAddressRow(t, tr("R feedback group addr."), r.r_status, channel);
    addAddressRow(t, tr("G feedback group addr."), r.g_status, channel);
    addAddressRow(t, tr("B feedback group addr."), r.b_status, channel);
}

void ViewTree::addCurtainButtonRows(const CurtainNode_S &node)
{
    // Their position edits would reach no record: shown read-only.
    addHead(node.name, node.pos, false);
}

// ---------------------------------------------------------------- edits

void ViewTree::ItemChanged(QTreeWidgetItem *item, int)
{
    if (m_filling || !item)
        return;
    qCDebug(lcProperties) << "changed:" << item->text(0) << item->text(1);
    QGraphicsItem *listed = listedItem();
    if (!listed)
        return;

    // "0" stands for no caption. Controls whose own captions identify a row send it for both
    // levels.
    QString parent = QStringLiteral("0");
    QString granddad = QStringLiteral("0");
    switch (listed->type()) {
    case SwitchItemType:
    case DimmingItemType:
    case CurtainItemType:
    case SceneItemType:
    case CustomItemType:
    case RgbItemType:
    case CurtainOpenItemType:
    case CurtainCloseItemType:
    case CurtainStopItemType:
        break;
    case ThermostatItemType:
    case AirCondictionItemType:
        // Rows such as "Addr." appear in several blocks, so the captions above are sent too: below
        // "Setting" the parent is "Setting" and the granddad is the caption over it.
        parent = parentCaption(item);
        granddad = parentCaption(item->parent());
        break;
    case BgMusicItemType:
        parent = parentCaption(item);
        break;
    case AirMeterItemType: {
        // This row sits below "telegram setting", which is neither a page nor a function, so it
        // has to pass before the test below.
        if (item->text(0) == tr("Page Number"))
            break;
        const QString p = parentCaption(item);
        // Compared with captions that addAirMeterRows() builds from a %1 text, so the translations
        // of both forms must give the same words.
        const QStringList pages = {tr("page 1 setting"), tr("page 2 setting"),
                                   tr("page 3 setting"), tr("page 4 setting")};
        const QStringList functions = {tr("function 1"), tr("function 2"), tr("function 3"),
                                       tr("function 4")};
        if (item->parent() && pages.contains(p)) {
            // A row directly in a page, such as the AQI address, sends the page as parent and
            // keeps "0" as granddad.
            parent = p;
        } else if (item->parent() && functions.contains(p)) {
            parent = p;
            // A row of a function sends, for example, "function 2" with "page 1 setting", as each
            // page repeats the function numbers.
            granddad = parentCaption(item->parent());
        } else {
            return;
        }
        break;
    }
    default:
        return;
    }
    // A counter and not a flag, since a receiver may change another row and enter this method
    // again. Above 0, sViewUI() postpones its rebuild, so the item sent stays alive during the
    // report.
    ++m_editDepth;
    emit sChangeItem(item, parent, granddad);
    --m_editDepth;
}

bool ViewTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Captions are labels: a request to edit one edits the row's value.
    if (index.isValid() && index.column() == 0)
        return QTreeWidget::edit(index.sibling(index.row(), 1), trigger, event);
    return QTreeWidget::edit(index, trigger, event);
}

void ViewTree::mousePressEvent(QMouseEvent *event)
{
    qCDebug(lcProperties) << "this->currentItem()" << currentItem();
    QTreeWidget::mousePressEvent(event);
}

void ViewTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
}

void ViewTree::keyPressEvent(QKeyEvent *event)
{
    // Only logged; the key goes on to the base class like any other.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        qCDebug(lcProperties) << "enter key press";
    QTreeWidget::keyPressEvent(event);
}
