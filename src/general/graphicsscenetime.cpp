/*
 * Draws a day as a bar of numbered, coloured blocks and lets the user split a block or merge it
 * with a neighbour. A block does not change its own times: its menu emits a signal, the scene
 * edits m_list, and the scene then emits the address of that list. The blocks on screen stay as
 * they were until setTimeList is called, which replaces them all. Parts are found by start time,
 * so starts must be unique, and neighbours in the list must be neighbours in time.
 */
#include "general/graphicsscenetime.h"

#include "general/generallog.h"
#include "general/settimedialog.h"
#include "items/windowplacement.h"
#include "model/notifier.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>

#include <memory>

namespace {

// 86400 seconds over 480 units makes one unit three minutes.
constexpr int BarWidth = 480;
constexpr int BarHeight = 30;
constexpr int SecondsPerDay = 86400;

QFont partNumberFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("wenquanyi"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")});
    font.setPointSize(11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace

// ---------------------------------------------------------------- MyItem

MyItem::MyItem(const TimeInfo &part)
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
    , m_part(part)
    , m_width(partWidth(part))
    , m_x(partX(part))
{
    // Without this flag setFocus in mousePressEvent has no effect, and without hover events
    // hoverEnterEvent is not called.
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
    setPos(m_x, 0);
}

MyItem::~MyItem() = default;

int MyItem::partX(const TimeInfo &part)
{
    const qint64 seconds = QTime(0, 0).secsTo(part.startTime);
    // Multiplies before dividing to keep the precision: 08:00 is 28800 s, and 28800 * 480 / 86400
    // gives 160.
    return static_cast<int>(seconds * BarWidth / SecondsPerDay);
}

int MyItem::partWidth(const TimeInfo &part)
{
    const qint64 seconds = part.startTime.secsTo(part.endTime);
    // The added 28800 is 60 * BarWidth, one more minute, because a part's end minute belongs to
    // it. 00:00 to 07:59 gives 160, exactly where a part from 08:00 begins, and 00:00 to 23:59
    // gives the full 480. A part covering fewer than three minutes truncates to 0.
    return static_cast<int>((seconds * BarWidth + 28800) / SecondsPerDay);
}

QColor MyItem::partColor(int number)
{
    // Spreads neighbouring numbers over distinct colours without a table: 1 gives (241, 207, 19)
    // and 2 gives (226, 158, 38). The number must not be negative, or the remainders leave the
    // valid colour range.
    return QColor((1009 * number) % 256, (1999 * number) % 256, (19 * number) % 256, 255);
}

void MyItem::setPartNumber(int number)
{
    m_partNumber = number;
    m_color = partColor(number);
    update();
}

void MyItem::sPartMenuEnable(bool state)
{
    // Takes effect when the next menu is created. setTimeList makes new items with splitting
    // enabled, so the state has to be set again after a rebuild.
    m_splitEnabled = state;
}

QRectF MyItem::boundingRect() const
{
    // Depends only on m_width, which is fixed at construction, so no prepareGeometryChange is
    // needed.
    return QRectF(-0.5, -0.5, m_width + 0.5, BarHeight + 0.5);
}

void MyItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The focused block gets a brighter, more opaque outline, which marks the one last clicked.
    painter->setPen(hasFocus() ? QColor(255, 255, 255, 200) : QColor(100, 100, 100, 100));
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    painter->drawRect(QRect(QPoint(0, 0), QPoint(m_width - 1, BarHeight - 1)));

    painter->setPen(Qt::white);
    painter->setFont(partNumberFont());
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->drawText(QRect(0, 5, m_width, 20), Qt::AlignCenter, QString::number(m_partNumber));
}

void MyItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base handler is not called: it would ignore the press for an item that is neither
    // movable nor selectable.
    Q_UNUSED(event)
    setFocus(Qt::OtherFocusReason);
    setCursor(Qt::ClosedHandCursor);
}

void MyItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    setToolTip(QString::number(m_partNumber));
    QGraphicsItem::hoverEnterEvent(event);
}

QMenu *MyItem::createContextMenu() const
{
    // All three entries are always created and the unsuitable ones hidden. A part starting at
    // 00:00 has no left neighbour, and one ending at 23:59 has no right neighbour.
    auto *menu = new QMenu;
    QAction *split = menu->addAction(tr("split time"));
    split->setData(SplitEntry);
    split->setVisible(m_splitEnabled);
    QAction *left = menu->addAction(tr("combine with left"));
    left->setData(CombineLeftEntry);
    left->setVisible(m_part.startTime != QTime(0, 0));
    QAction *right = menu->addAction(tr("combine with right"));
    right->setData(CombineRightEntry);
    right->setVisible(m_part.endTime != QTime(23, 59));
    return menu;
}

void MyItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
    // The menu owns its actions, so it must live until the chosen entry's data has been read.
    std::unique_ptr<QMenu> menu(createContextMenu());
    QAction *chosen = notifier().execMenu(menu.get(), event->screenPos());
    // Accepts only a visible action of this very menu; a null result means nothing was chosen.
    if (chosen && menu->actions().contains(chosen) && chosen->isVisible())
        runMenuEntry(chosen->data().toInt());
}

void MyItem::runMenuEntry(int entry)
{
    switch (entry) {
    case SplitEntry:
        splitPart();
        break;
    case CombineLeftEntry:
        emit eCombineLeft(m_part);
        break;
    case CombineRightEntry:
        emit eCombineRight(m_part);
        break;
    default:
        break;
    }
}

void MyItem::splitPart()
{
    // 08:00 to 08:01 is 60 s and is refused; 08:00 to 08:02 is 120 s and opens the dialog.
    if (m_part.startTime.secsTo(m_part.endTime) <= 60) {
        notifier().information(windowplacement::viewOf(this), tr("set failure"),
                               tr("Can not set the scene less than 1 minute!"));
        return;
    }
    // The dialog must outlive the emission below, because the signal carries a pointer to its
    // list. Receivers have to be connected directly and copy what they keep.
    std::unique_ptr<SetTimeDialog> dialog(new SetTimeDialog(nullptr));
    dialog->setTimeInfo(m_part);
    windowplacement::centre(dialog.get(), windowplacement::viewOf(this));
    if (SetTimeDialog::run(dialog.get()) == QDialog::Accepted)
        emit eTimeInfoPart(dialog->timeList());
}

// ---------------------------------------------------------------- GraphicsSceneTime

GraphicsSceneTime::GraphicsSceneTime(QObject *parent)
    : QGraphicsScene(parent)
{
}

GraphicsSceneTime::~GraphicsSceneTime() = default;

void GraphicsSceneTime::setTimeList(QList<TimeInfo> *list)
{
    // The owner may pass back the address this scene emitted, in which case m_list is already
    // current. A null list just rebuilds the items from m_list.
    if (list && list != &m_list)
        m_list = *list;

    // The item that caused the change may still be inside its menu handler:
    // take the old items off the bar now and delete them once it returned.
    for (MyItem *item : std::as_const(m_items)) {
        // removeItem hands ownership back from the scene, so the item must be deleted here.
        removeItem(item);
        item->deleteLater();
    }
    m_items.clear();

    setSceneRect(0, 0, BarWidth, BarHeight);
    for (int i = 0; i < m_list.size(); ++i) {
        auto *item = new MyItem(m_list.at(i));
        item->setPartNumber(i + 1);
        connect(item, &MyItem::eTimeInfoPart, this, &GraphicsSceneTime::sPartTime);
        connect(item, &MyItem::eCombineLeft, this, &GraphicsSceneTime::sCombineLeftItem);
        connect(item, &MyItem::eCombineRight, this, &GraphicsSceneTime::sCombineRightItem);
        addItem(item);
        m_items << item;
    }
}

void GraphicsSceneTime::sPartTime(QList<TimeInfo> *list)
{
    // The signal carries only the two new parts, so the sender tells which part they replace.
    // Called directly rather than through a signal, this does nothing.
    auto *item = qobject_cast<MyItem *>(sender());
    if (!list || !item)
        return;
    splitPart(item->part().startTime, *list);
}

void GraphicsSceneTime::splitPart(QTime partStart, const QList<TimeInfo> &parts)
{
    QList<TimeInfo> copy = parts;
    if (copy.size() != 2)
        return;
    // If both parts start at 08:00 the difference is 0, the first is empty, and only the second
    // replaces the old part.
    if (copy.at(0).startTime.secsTo(copy.at(1).startTime) <= 0)
        copy.removeFirst();

    for (int i = 0; i < m_list.size(); ++i) {
        if (m_list.at(i).startTime != partStart)
            continue;
        // Inserting at the index just freed keeps the list in time order.
        m_list.removeAt(i);
        for (int k = 0; k < copy.size(); ++k)
            m_list.insert(i + k, copy.at(k));
        break;
    }
    // Emitted even when no part matched partStart.
    emit ePartOverSendTimeList(&m_list);
}

void GraphicsSceneTime::sCombineLeftItem(TimeInfo time_s)
{
    if (m_list.isEmpty()) {
        qCDebug(lcGeneral) << "Error: TimeInfo empty!";
        return;
    }
    // Only logs; the i == 0 branch in the loop does the refusing.
    if (m_list.constFirst().startTime == time_s.startTime)
        qCDebug(lcGeneral) << "Error: Cannot combine,this is first!";
    for (int i = 0; i < m_list.size(); ++i) {
        if (m_list.at(i).startTime != time_s.startTime) {
            qCDebug(lcGeneral) << "Error: Cannot Combine with left, because not this!"
                                 << m_list.at(i).startTime.toString(QStringLiteral("hh:mm"));
            continue;
        }
        qCDebug(lcGeneral) << "combine left with it"
                             << time_s.startTime.toString(QStringLiteral("hh:mm"));
        if (i == 0) {
            qCDebug(lcGeneral) << "Error: Cannot combine, because this is first!";
            return;
        }
        // The chosen part survives and takes over its neighbour's start: with 00:00-07:59 and
        // 08:00-23:59, combining the second leaves 00:00-23:59. Copy the start before removing the
        // neighbour, since removal shifts the indexes.
        m_list[i].startTime = m_list.at(i - 1).startTime;
        m_list.removeAt(i - 1);
        emit eCombineUpdate(&m_list);
        return;
    }
}

void GraphicsSceneTime::sCombineRightItem(TimeInfo time_s)
{
    if (m_list.isEmpty()) {
        qCDebug(lcGeneral) << "Error: TimeInfo empty!";
        return;
    }
    if (m_list.constLast().startTime == time_s.startTime) {
        qCDebug(lcGeneral) << "Error: Cannot combine,this is last!"
                             << time_s.startTime.toString(QStringLiteral("hh:mm"));
        return;
    }
    // Stopping one short of the end guarantees that i + 1 exists. With no match, nothing changes
    // and no signal is sent.
    for (int i = 0; i + 1 < m_list.size(); ++i) {
        if (m_list.at(i).startTime != time_s.startTime)
            continue;
        // The chosen part keeps its start and takes the end of the next one, which is then
        // dropped.
        m_list[i].endTime = m_list.at(i + 1).endTime;
        m_list.removeAt(i + 1);
        emit eCombineUpdate(&m_list);
        return;
    }
}
