/*
 * Shows the group addresses as rows that can be edited and dragged, and keeps the data behind them
 * in m_list. Rows are plain texts built from the entries by the panel's protocol, and dragging,
 * editing and exporting all start from those texts. Adding, editing and deleting change m_list and
 * the rows together, by the same index. Clearing the rows alone leaves m_list filled, and the next
 * setPanel() with the same panel model builds them again. The add, edit and import windows run
 * modeless and answer through signals.
 */
#include "groupaddr/groupaddrlistwidget.h"

#include "groupaddr/groupaddrlistaddwidget.h"
#include "groupaddr/groupaddrlog.h"
#include "groupaddr/importaddrleader.h"
#include "items/windowplacement.h"
#include "model/addressrules.h"
#include "model/groupaddrio.h"
#include "model/notifier.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>

namespace {

// Other differences between two panels do not count, so they leave the kept entries in place.
bool samePanelModel(const Panel_S &a, const Panel_S &b)
{
    return a.panel_type == b.panel_type && a.panel_size == b.panel_size;
}

// One runner serves all lists. It is empty until setDragRunner() is called, and startRowDrag()
// takes an empty one as the sign to run the drag itself.
GroupAddrListWidget::DragRunner &dragRunner()
{
    static GroupAddrListWidget::DragRunner runner;
    return runner;
}

} // namespace

GroupAddrListWidget::GroupAddrListWidget(QWidget *parent, const Panel_S &panel)
    : QListWidget(parent), m_panel(panel)
{
    setStyleSheet(QStringLiteral(
        "QListWidget::item{height:25px}QListWidget{margin:0px;border:2px groove gray;"
        "border-radius:10px;padding:2px 4px;background-color: qlineargradient(spread:pad, "
        "x1:0, y1:0, x2:1, y2:0, stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));
}

QString GroupAddrListWidget::rowText(const GroupAddrData &entry) const
{
    return groupaddrio::rowText(entry, m_panel.panel_type);
}

void GroupAddrListWidget::setPanel(const Panel_S &panel)
{
    // Has to compare before m_panel is overwritten below.
    if (!samePanelModel(panel, m_panel)) {
        m_list.clear();
        clear();
    }
    m_panel = panel;
    // Brings back rows that clearRows() removed, and formats them anew; rowText() goes by m_panel,
    // so the panel is set first.
    if (!m_list.isEmpty())
        fillRows(m_list);
    update();
}

void GroupAddrListWidget::clearRows()
{
    clear();
}

void GroupAddrListWidget::fillRows(const QList<GroupAddrData> &list)
{
    // Panels of neither protocol have no row format: nothing is kept or shown.
    const bool rows = panelProtocol(m_panel.panel_type) != PanelProtocol::Other;
    // The conditional yields a copy, so setPanel() can pass m_list itself. The clear() below
    // removes only rows.
    m_list = rows ? list : QList<GroupAddrData>();
    clear();
    for (const GroupAddrData &entry : std::as_const(m_list))
        addItem(rowText(entry));
}

void GroupAddrListWidget::sSetAddrDataList(QList<GroupAddrData> list)
{
    fillRows(list);
}

void GroupAddrListWidget::sAddGroupAddr(QString addr, QString lenght, QString name)
{
    // Leaves the current row alone, unlike the add window, whose new row becomes the current one.
    addEntry(addr, lenght, name, false);
}

void GroupAddrListWidget::addEntry(const QString &addr, const QString &lenght, const QString &name,
                                   bool chooseRow)
{
    qCDebug(lcGroupAddr) << "m_list.isEmpty()" << m_list.isEmpty();
    if (addr.isEmpty())
        return;
    const PanelProtocol protocol = panelProtocol(m_panel.panel_type);
    if (protocol == PanelProtocol::Other)
        return;
    // Compares the exact text: a second "1/2/3" is dropped without a message, even when its name
    // or length differs.
    for (const GroupAddrData &entry : std::as_const(m_list))
        if (entry.addr == addr)
            return;

    // The entry's fields go address, name, length, while the parameters go address, length, name.
    // Only KNX entries keep a length.
    GroupAddrData entry{addr, groupaddrio::cleanText(name),
                        protocol == PanelProtocol::Knx ? groupaddrio::cleanText(lenght) : QString()};
    // Rows cleared for a closed project stay cleared until the next panel.
    const bool rowsShown = count() == m_list.size();
    m_list.append(entry);
    if (rowsShown) {
        addItem(rowText(entry));
        if (chooseRow)
            setCurrentRow(count() - 1);   // scrolls to it
    }
}

void GroupAddrListWidget::editRow(int row, const QString &addr, const QString &length,
                                  const QString &name)
{
    // The index must exist in both the rows and the entries; -1, meaning no current row, ends here
    // too.
    if (row < 0 || row >= count() || row >= m_list.size())
        return;
    const bool knx = panelProtocol(m_panel.panel_type) == PanelProtocol::Knx;
    const GroupAddrData entry{addr, groupaddrio::cleanText(name), knx ? groupaddrio::cleanText(length) : QString()};
    m_list[row] = entry;
    item(row)->setText(rowText(entry));
}

void GroupAddrListWidget::sEditGroupAddr(QString addr, QString lenght, QString name)
{
    editRow(currentRow(), addr, lenght, name);
}

void GroupAddrListWidget::sDeleteAddr()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // takeItem() hands the item over to the caller, so it is deleted here. The row number was
    // saved first because taking the item can move the current row.
    delete takeItem(row);
    if (row < m_list.size())
        m_list.removeAt(row);
}

void GroupAddrListWidget::sClearAll()
{
    clear();
    m_list.clear();
}

void GroupAddrListWidget::sAddItem()
{
    // Without a parent the window is top-level and deletes itself when closed. The connection to
    // destroyed below removes it when the list goes first, so it cannot outlive the list it
    // answers to.
    auto *window = new GroupAddrListAddWidget(nullptr, m_panel);
    connect(window, &GroupAddrListAddWidget::eAddGroupAddr, this,
            [this](const QString &addr, const QString &length, const QString &name) {
                addEntry(addr, length, name, true);
            });
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    windowplacement::centre(window, this);
    window->show();
}

void GroupAddrListWidget::sEditAddr()
{
    QListWidgetItem *current = currentItem();
    if (!current)
        return;
    auto *window = new GroupAddrListAddWidget(nullptr, m_panel);
    window->setEditMode(true);
    // The fields come from the row's text, so setEditData() must understand what rowText() builds
    // for the same panel.
    window->setEditData(current->text());
    // The window edits the row it was opened for; a row removed meanwhile
    // leaves its index invalid and the answer changes nothing.
    const QPersistentModelIndex target(indexFromItem(current));
    connect(window, &GroupAddrListAddWidget::eEditGroupAddr, this,
            [this, target](const QString &addr, const QString &length, const QString &name) {
                if (target.isValid())
                    editRow(target.row(), addr, length, name);
            });
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    windowplacement::centre(window, this);
    window->show();
}

void GroupAddrListWidget::sImportFromFile()
{
    // The import delivers a complete list, which replaces the kept entries instead of adding to
    // them.
    auto *window = new ImportAddrLeader(nullptr);
    connect(window, &ImportAddrLeader::eSetGroupAddrData, this,
            &GroupAddrListWidget::sSetAddrDataList);
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    windowplacement::centre(window, this);
    window->show();
}

void GroupAddrListWidget::sExportToFile()
{
    const QString typed = notifier().saveFileName(nullptr, tr("Export group addresses"),
                                                  QStringLiteral("untitled.addr"),
                                                  tr("addr Files (*.addr);; addr Files (*.addr)"));
    const QString path = withSuffix(typed, QStringLiteral("addr"));
    // Tested after the suffix step; an empty path ends the export without a message.
    if (path.isEmpty())
        return;
    QStringList rows;
    // Writes the rows in view, not m_list, so entries whose rows were cleared are left out.
    for (int i = 0; i < count(); ++i)
        rows << item(i)->text();
    QString error;
    if (!groupaddrio::exportAddr(path, rows, &error))
        notifier().warning(this, tr("Export failed"),
                           tr("Cannot write the file \"%1\":\n%2")
                               .arg(QDir::toNativeSeparators(path), error));
}

QMenu *GroupAddrListWidget::createContextMenu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Add"), this, &GroupAddrListWidget::sAddItem);
    // The point only decides whether these two are offered; both act on the current row.
    if (itemAt(pos)) {
        menu->addAction(tr("Eidt"), this, &GroupAddrListWidget::sEditAddr);
        menu->addAction(tr("Delete"), this, &GroupAddrListWidget::sDeleteAddr);
    }
    if (panelProtocol(m_panel.panel_type) == PanelProtocol::Knx) {
        menu->addAction(tr("Import"), this, &GroupAddrListWidget::sImportFromFile);
        menu->addAction(tr("Export"), this, &GroupAddrListWidget::sExportToFile);
    }
    menu->addAction(tr("Clear"), this, &GroupAddrListWidget::sClearAll);
    return menu;
}

void GroupAddrListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Mouse requests arrive in viewport coordinates, keyboard ones in the list's.
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse
        ? event->pos() : viewport()->mapFrom(this, event->pos());
    QMenu *menu = createContextMenu(pos);
    notifier().execMenu(menu, event->globalPos());
    // The menu is a child of the list and would otherwise stay until the list is destroyed, one
    // more for each request.
    menu->deleteLater();
}

void GroupAddrListWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_N:
        sAddItem();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sEditAddr();
        break;
    case Qt::Key_Delete:
        sDeleteAddr();
        break;
    default:
        break;
    }
    // The base class gets the key as well, so arrows and the other list keys go on working.
    QListWidget::keyPressEvent(event);
}

void GroupAddrListWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QListWidget::mouseDoubleClickEvent(event);
        return;
    }
    // A left double click on empty space does nothing, even if some row is current.
    if (itemAt(event->position().toPoint()))
        sEditAddr();
}

void GroupAddrListWidget::mousePressEvent(QMouseEvent *event)
{
    // Arms the drag. The base class then makes the pressed row current, and that is the row
    // mouseMoveEvent() drags.
    if (event->button() == Qt::LeftButton)
        m_drag = true;
    QListWidget::mousePressEvent(event);
}

void GroupAddrListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag = false;
    QListWidget::mouseReleaseEvent(event);
}

void GroupAddrListWidget::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // The first move after a left press starts the drag, with no minimum distance. Moves are not
    // passed to the base class, so pulling the mouse does not extend a selection.
    if (!m_drag || !currentItem())
        return;
    startRowDrag();
    // The drag took the button's release: the press is over. Handled as a
    // move with the button down, this event would go on selecting and, near
    // an edge, scroll the rows away under the pointer.
    setState(NoState);
    stopAutoScroll();
}

void GroupAddrListWidget::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

QMimeData *GroupAddrListWidget::createDragMimeData() const
{
    const QListWidgetItem *current = currentItem();
    if (!current)
        return nullptr;
    auto *mime = new QMimeData;
    mime->setText(current->text());
    return mime;
}

QPixmap GroupAddrListWidget::dragPixmap(const QString &text)
{
    QPixmap pixmap(175, 34);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.drawText(QRect(0, 0, 175, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return pixmap;
}

void GroupAddrListWidget::startRowDrag()
{
    // Null without a current row, and then no drag starts.
    QMimeData *mime = createDragMimeData();
    if (!mime)
        return;
    auto *drag = new QDrag(this);
    drag->setPixmap(dragPixmap(mime->text()));
    // QDrag takes ownership of the data here, so it is not deleted in this method.
    drag->setMimeData(mime);
    // Lies inside the 175 by 34 picture, so the pointer holds the picture near its middle.
    drag->setHotSpot(QPoint(80, 20));
    if (dragRunner())
        dragRunner()(drag);
    else
        drag->exec(Qt::MoveAction);
    // The drag swallowed the button release.
    m_drag = false;
}
