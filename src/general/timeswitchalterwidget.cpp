/*
 * Edits a list of telegrams through one form that shows the current row. Each telegram is a node
 * in m_nodes tied to its list item by pointer, so dragging rows changes the order on screen
 * without touching m_nodes. Selecting a row fills the form from its node, and only "update" writes
 * the form back, so typed values are dropped when another row is selected first. "ok" walks the
 * rows in their shown order and emits copies of the nodes before closing the window.
 */
#include "general/timeswitchalterwidget.h"
#include "ui_timeswitchalterwidget.h"

#include "general/generallog.h"
#include "model/addressrules.h"
#include "model/notifier.h"

#include <QTime>

TimeswitchAlterWidget::TimeswitchAlterWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimeswitchAlterWidget)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a widget in the
    // form or a slot here breaks the link without a compile error.
    ui->setupUi(this);
    m_counter = 0;
    ui->lineEdit_addr->setValidator(addressrules::newKnxAddressValidator(this));
    ui->listWidget_node->setDragEnabled(true);
    ui->listWidget_node->setAcceptDrops(true);
    ui->listWidget_node->setDropIndicatorShown(true);
    ui->listWidget_node->setDragDropMode(QAbstractItemView::InternalMove);
    // close() leads to deletion, so the window has to be created with new, and the caller must not
    // use it after closing.
    setAttribute(Qt::WA_DeleteOnClose);
}

TimeswitchAlterWidget::~TimeswitchAlterWidget()
{
    // Only the nodes are freed here; their items belong to the list widget, which goes with its
    // parent.
    qDeleteAll(m_nodes);
    delete ui;
}

int TimeswitchAlterWidget::maximumForLength(int length)
{
    // The limits are the largest numbers in 1, 2, 4, 6, 8 and 16 bits, for example 2^6 - 1 = 63
    // for code 3. The code is the index in the length box, so the order of its entries must match.
    switch (length) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 15;
    case 3: return 63;
    case 4: return 255;
    case 5: return 65535;
    default: return 0;
    }
}

void TimeswitchAlterWidget::importData(int day, const QString &time, const TimeswitchNodes_S &point)
{
    ui->comboBox_day->setCurrentIndex(day);
    ui->timeEdit_time->setTime(QTime::fromString(time, QStringLiteral("hh:mm")));
    // Kept as handed in and given back unchanged by "ok", so the receiver can find the time point
    // again.
    m_day = day;
    m_time = time;
    for (const TimeswitchDataNode &data : point.nodes) {
        auto *node = new TimeswitchAlterNode_S;
        node->name = data.name;
        node->addr = data.addr;
        node->length = data.length;
        node->value = data.value;
        node->interval_time = data.interval_time;
        node->item = new QListWidgetItem(node->name);
        m_nodes << node;
        ui->listWidget_node->addItem(node->item);
    }
    // Numbering of new items goes on from here: after three imported telegrams the next is "item
    // 3". Deleting does not lower the counter.
    m_counter = point.nodes.size();
}

TimeswitchAlterNode_S *TimeswitchAlterWidget::nodeOf(const QListWidgetItem *item) const
{
    if (!item)
        return nullptr;
    // Searches by item and not by row, because the order of m_nodes no longer matches the rows
    // once one has been dragged.
    for (TimeswitchAlterNode_S *node : m_nodes)
        if (node->item == item)
            return node;
    return nullptr;
}

void TimeswitchAlterWidget::setFieldsEnabled(bool enabled)
{
    ui->lineEdit_name->setEnabled(enabled);
    ui->comboBox_length->setEnabled(enabled);
    ui->lineEdit_addr->setEnabled(enabled);
    ui->spinBox_value->setEnabled(enabled);
    ui->doubleSpinBox_time->setEnabled(enabled);
    ui->pushButton_update->setEnabled(enabled);
}

void TimeswitchAlterWidget::on_comboBox_length_currentIndexChanged(int index)
{
    ui->spinBox_value->setRange(0, maximumForLength(index));
}

void TimeswitchAlterWidget::on_pushButton_add_clicked()
{
    auto *node = new TimeswitchAlterNode_S;
    node->name = QStringLiteral("item %1").arg(m_counter);
    ++m_counter;
    node->item = new QListWidgetItem(node->name);
    ui->listWidget_node->addItem(node->item);
    // Must happen before the row becomes current: the row-change slot looks the node up, and
    // without it would disable the fields.
    m_nodes << node;
    // The new telegram is shown at once, its fields ready for typing.
    ui->listWidget_node->setCurrentItem(node->item);
}

void TimeswitchAlterWidget::on_pushButton_delete_clicked()
{
    const int row = ui->listWidget_node->currentRow();
    if (row < 0)
        return;
    TimeswitchAlterNode_S *node = nodeOf(ui->listWidget_node->item(row));
    // The node leaves m_nodes before its row is taken, and is freed only after the row change this
    // sets off has been handled.
    m_nodes.removeOne(node);
    // Taking the row moves the current row to a neighbour, which is shown.
    delete ui->listWidget_node->takeItem(row);
    delete node;
}

void TimeswitchAlterWidget::on_listWidget_node_currentRowChanged(int currentRow)
{
    const TimeswitchAlterNode_S *node =
        currentRow < 0 ? nullptr : nodeOf(ui->listWidget_node->item(currentRow));
    // Reached when the list becomes empty, for instance; the fields keep their last text but are
    // locked.
    if (!node) {
        setFieldsEnabled(false);
        return;
    }
    setFieldsEnabled(true);
    qCDebug(lcGeneral) << "row change!" << currentRow << node->item->text();
    ui->lineEdit_name->setText(node->name);
    ui->lineEdit_addr->setText(node->addr);
    ui->comboBox_length->setCurrentIndex(node->length);
    // Called directly because the box emits nothing when its index stays the same. The range must
    // be right before the value is set: with a limit of 1 left from length 0, a value of 200 would
    // be cut to 1.
    on_comboBox_length_currentIndexChanged(node->length);
    ui->spinBox_value->setValue(node->value);
    // Stored in tenths, shown in seconds: 25 appears as 2.5.
    ui->doubleSpinBox_time->setValue(node->interval_time / 10.0);
}

void TimeswitchAlterWidget::on_pushButton_update_clicked()
{
    TimeswitchAlterNode_S *node = nodeOf(ui->listWidget_node->currentItem());
    if (!node)
        return;
    node->name = ui->lineEdit_name->text();
    node->item->setText(node->name);
    node->addr = addressrules::knxWriteBack(ui->lineEdit_addr->text());
    node->length = ui->comboBox_length->currentIndex();
    node->value = ui->spinBox_value->value();
    // Rounded, because a decimal such as 2.3 has no exact binary form and plain truncation could
    // lose a tenth.
    node->interval_time = qRound(ui->doubleSpinBox_time->value() * 10);
}

void TimeswitchAlterWidget::on_pushButton_ok_clicked()
{
    qCDebug(lcGeneral) << "node size" << m_nodes.size();
    QList<TimeswitchDataNode> list;
    for (int row = 0; row < ui->listWidget_node->count(); ++row) {
        const TimeswitchAlterNode_S *node = nodeOf(ui->listWidget_node->item(row));
        if (!node)
            continue;
        // A telegram without a group address would be sent nowhere.
        if (node->addr.isEmpty()) {
            // Selects the telegram concerned, so its fields are ready when the message is closed.
            // Nothing has been emitted yet and the window stays open.
            ui->listWidget_node->setCurrentItem(node->item);
            notifier().information(this, tr("No group address"),
                                   tr("The item \"%1\" has no group address. Type one and press "
                                      "\"update\", or delete the item.")
                                       .arg(node->name));
            return;
        }
        TimeswitchDataNode data;
        data.name = node->name;
        data.addr = node->addr;
        data.length = node->length;
        data.value = node->value;
        data.interval_time = node->interval_time;
        list << data;
    }
    // Emitted before close(), while the window still exists. With no rows left, an empty list is
    // sent.
    emit eSavePara(m_day, m_time, list);
    close();
}

void TimeswitchAlterWidget::on_pushButton_cancel_clicked()
{
    close();
}
