/*
 * Regroups flat telegram rows into time points per day, lets the user edit them, and flattens them
 * again on ok. Each time point exists twice, as a list row showing the time and as a model entry
 * holding the telegrams, linked by the item pointer; code that adds or removes one side must do
 * the same to the other. Changes of the current row, the tab or the mode run through
 * showTimePoint, which refreshes the time field and the telegram preview. importData fills a new
 * editor, and the result leaves through eSaveData just before the window closes.
 */
#include "general/timeswitchwidget.h"
#include "ui_timeswitchwidget.h"

#include "general/generallog.h"
#include "general/timeswitchalterwidget.h"
#include "items/windowplacement.h"
#include "model/knxcodes.h"

#include <QTime>

namespace {

constexpr int DayCount = 8;
constexpr int EveryDay = 7;

// This text is also the lookup key within a day and the send_time that is saved. Its leading zeros
// make text order equal time order: "07:30" sorts before "18:00".
const QString ShownFormat = QStringLiteral("HH:mm");
const QString ParseFormat = QStringLiteral("hh:mm");

} // namespace

TimeSwitchWidget::TimeSwitchWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimeSwitchWidget)
    , m_model(new TimeswitchModel_S)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a slot or its
    // widget breaks the connection without a compile error.
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));
    m_mode = 0;
    m_model->switch_mode = 0;
    for (int day = 0; day < DayCount; ++day) {
        auto *d = new TimeswitchDay_S;
        d->day = day;
        m_model->days << d;
    }
    // The position is the day code, so this order must match m_model->days: Sunday at 0, Saturday
    // at 6, the day mode list at 7.
    m_dayLists = {ui->listWidget_sun, ui->listWidget_mon, ui->listWidget_tue, ui->listWidget_wed,
                  ui->listWidget_thu, ui->listWidget_fri, ui->listWidget_sat, ui->listWidget_day_mode};
}

TimeSwitchWidget::~TimeSwitchWidget()
{
    delete m_model;
    delete ui;
}

int TimeSwitchWidget::shownDay() const
{
    if (ui->comboBox_mode->currentIndex() != 0)
        return EveryDay;
    // A tab index of -1 (no tab) becomes 0, and the upper limit of 6 keeps week mode from reaching
    // the day mode list.
    return qBound(0, ui->tabWidget_week_mode->currentIndex(), EveryDay - 1);
}

TimeswitchNodes_S *TimeSwitchWidget::pointOf(int day, const QListWidgetItem *item) const
{
    if (!item || day < 0 || day >= DayCount)
        return nullptr;
    // Compares item pointers, not texts, so the match survives sorting and a changed time.
    for (TimeswitchNodes_S *point : std::as_const(m_model->days.at(day)->points))
        if (point->item == item)
            return point;
    return nullptr;
}

TimeswitchNodes_S *TimeSwitchWidget::pointWithText(int day, const QString &text) const
{
    if (day < 0 || day >= DayCount)
        return nullptr;
    // At most one point can match, because importData, add and update check here before they
    // create or rename one.
    for (TimeswitchNodes_S *point : std::as_const(m_model->days.at(day)->points))
        if (point->item->text() == text)
            return point;
    return nullptr;
}

TimeswitchNodes_S *TimeSwitchWidget::newPoint(int day, const QString &text)
{
    // The caller must have ruled out a point with the same text. The point joins the model before
    // its row becomes current, because setCurrentItem triggers showTimePoint, which looks the
    // point up there.
    auto *point = new TimeswitchNodes_S;
    point->item = new QListWidgetItem(text);
    m_model->days.at(day)->points << point;
    m_dayLists.at(day)->addItem(point->item);
    // Current, so that the day shows it at once.
    m_dayLists.at(day)->setCurrentItem(point->item);
    return point;
}

// Works in two passes: the first creates the time points, the second fills them with telegrams.
// Call it once on a new editor, since points and telegrams already present are not cleared.
void TimeSwitchWidget::importData(DataTimeswitchStru *data)
{
    qCDebug(lcGeneral) << "TimeSwitchWidget::importData";
    if (!data)
        return;
    const int mode = data->switch_mode == 1 ? 1 : 0;
    m_mode = mode;
    m_model->switch_mode = mode;
    // The combo box signals only a real change of index, so the mode is also stored directly
    // above.
    ui->comboBox_mode->setCurrentIndex(mode);

    for (const TimeswitchListNode_S &row : std::as_const(data->node_l)) {
        if (row.send_day < 0 || row.send_day >= DayCount) {
            qCDebug(lcGeneral) << "skipped a row with send day" << row.send_day;
            continue;
        }
        // Several rows can share a time: two rows for day 1 at "07:30" make one point with two
        // telegrams.
        if (!pointWithText(row.send_day, row.send_time))
            newPoint(row.send_day, row.send_time);
    }
    for (QListWidget *list : std::as_const(m_dayLists))
        list->sortItems(Qt::AscendingOrder);
    for (const TimeswitchListNode_S &row : std::as_const(data->node_l)) {
        TimeswitchNodes_S *point = pointWithText(row.send_day, row.send_time);
        if (!point)
            continue;
        TimeswitchDataNode node;
        node.name = row.name;
        node.addr = row.addr;
        node.length = row.length;
        node.value = row.value;
        node.interval_time = row.interval_time;
        // Appending in record order keeps the sending order within a time point.
        point->nodes << node;
    }
    // The refreshes triggered by newPoint ran while the points were still empty, so the preview is
    // built again now.
    showTimePoint(shownDay());
}

void TimeSwitchWidget::showTimePoint(int day)
{
    // value() yields nullptr for a day outside the list, such as a tab index of -1, where at()
    // would assert.
    const QListWidget *list = m_dayLists.value(day);
    if (list && list->currentItem())
        ui->timeEdit->setTime(QTime::fromString(list->currentItem()->text(), ParseFormat));
    // Without a current time point the shown day's preview is emptied.
    updateTelegramPreview();
}

QString TimeSwitchWidget::lengthText(int length) const
{
    // Codes above Length2Byte are displayed with the 1-bit text; the stored length stays as it is.
    return knxLengthText(length <= Length2Byte ? length : Length1Bit);
}

void TimeSwitchWidget::updateTelegramPreview()
{
    ui->listWidget_telegram_show->clear();
    const int day = shownDay();
    if (m_model->days.at(day)->points.isEmpty())
        return;
    const TimeswitchNodes_S *point = pointOf(day, m_dayLists.at(day)->currentItem());
    if (!point)
        return;
    for (const TimeswitchDataNode &node : point->nodes) {
        qCDebug(lcGeneral) << "test name" << node.name;
        // A telegram without an address shows its name alone; otherwise name "Lamp", address
        // "1/2/3" and value 1 give "Lamp(1/2/3,<length>,1)". The strings go into one arg() call,
        // so a "%2" inside a name is not replaced.
        const QString line = node.addr.isEmpty()
            ? node.name
            : QStringLiteral("%1(%2,%3,%4)").arg(node.name, node.addr, lengthText(node.length),
                                                QString::number(node.value));
        ui->listWidget_telegram_show->addItem(line);
    }
}

void TimeSwitchWidget::on_comboBox_mode_currentIndexChanged(int index)
{
    ui->stackedWidget_mode->setCurrentIndex(index);
    m_mode = index;
    m_model->switch_mode = index;
    showTimePoint(index != 0 ? EveryDay : ui->tabWidget_week_mode->currentIndex());
}

// Uses the tab index directly as the day code, so the tabs must stand in the order of m_dayLists.
void TimeSwitchWidget::on_tabWidget_week_mode_currentChanged(int index)
{
    qCDebug(lcGeneral) << "table change" << index;
    showTimePoint(index);
}

// The row number is ignored in these eight slots, as showTimePoint asks the list for its current
// item; that also covers -1, when no row is current.
void TimeSwitchWidget::on_listWidget_sun_currentRowChanged(int) { showTimePoint(0); }
void TimeSwitchWidget::on_listWidget_mon_currentRowChanged(int) { showTimePoint(1); }
void TimeSwitchWidget::on_listWidget_tue_currentRowChanged(int) { showTimePoint(2); }
void TimeSwitchWidget::on_listWidget_wed_currentRowChanged(int) { showTimePoint(3); }
void TimeSwitchWidget::on_listWidget_thu_currentRowChanged(int) { showTimePoint(4); }
void TimeSwitchWidget::on_listWidget_fri_currentRowChanged(int) { showTimePoint(5); }
void TimeSwitchWidget::on_listWidget_sat_currentRowChanged(int) { showTimePoint(6); }
void TimeSwitchWidget::on_listWidget_day_mode_currentRowChanged(int) { showTimePoint(EveryDay); }

void TimeSwitchWidget::on_pushButton_add_clicked()
{
    const QString text = ui->timeEdit->time().toString(ShownFormat);
    const int day = shownDay();
    if (pointWithText(day, text))
        return;
    newPoint(day, text);
    m_dayLists.at(day)->sortItems(Qt::AscendingOrder);
}

void TimeSwitchWidget::on_pushButton_update_clicked()
{
    qCDebug(lcGeneral) << "alter";
    const int day = shownDay();
    QListWidgetItem *current = m_dayLists.at(day)->currentItem();
    if (!current)
        return;
    qCDebug(lcGeneral) << "alter time" << current->text();
    const QString text = ui->timeEdit->time().toString(ShownFormat);
    // Also ends here when the time is unchanged, because the current point then finds itself.
    if (pointWithText(day, text))
        return;
    // Renaming the row is enough: the point reads its time from the item and keeps its telegrams.
    current->setText(text);
    m_dayLists.at(day)->sortItems(Qt::AscendingOrder);
}

void TimeSwitchWidget::on_pushButton_delete_clicked()
{
    qCDebug(lcGeneral) << "delete";
    qCDebug(lcGeneral) << m_model->days.at(qBound(0, ui->tabWidget_week_mode->currentIndex(), 6))->points.size();
    const int day = shownDay();
    QListWidget *list = m_dayLists.at(day);
    TimeswitchNodes_S *point = pointOf(day, list->currentItem());
    if (!point)
        return;
    qCDebug(lcGeneral) << "delete" << point->item->text();
    point->nodes.clear();
    // The point leaves the model before its row is taken, because takeItem can trigger a refresh
    // that searches the model.
    m_model->days.at(day)->points.removeOne(point);
    // Taking the row moves the current row to a neighbour, which is shown.
    delete list->takeItem(list->row(point->item));
    // Comes last because the line above still reads point->item.
    delete point;
}

void TimeSwitchWidget::on_pushButton_time_alter_clicked()
{
    const int day = shownDay();
    if (m_model->days.at(day)->points.isEmpty())
        return;
    const TimeswitchNodes_S *point = pointOf(day, m_dayLists.at(day)->currentItem());
    if (!point)
        return;
    auto *editor = new TimeswitchAlterWidget(nullptr);
    editor->importData(day, point->item->text(), *point);
    editor->setWindowModality(Qt::ApplicationModal);
    connect(editor, &TimeswitchAlterWidget::eSavePara, this, &TimeSwitchWidget::sSavePara,
            Qt::DirectConnection);
    windowplacement::centre(editor, this);
    editor->show();
}

void TimeSwitchWidget::sSavePara(int day, QString time, QList<TimeswitchDataNode> list)
{
    qCDebug(lcGeneral) << "save";
    for (const TimeswitchDataNode &node : std::as_const(list))
        qCDebug(lcGeneral) << node.name;
    // Finds the point by day and time text; without a match the list is dropped.
    if (TimeswitchNodes_S *point = pointWithText(day, time)) {
        point->nodes.clear();
        point->nodes << list;
    }
    updateTelegramPreview();
}

void TimeSwitchWidget::on_pushButton_ok_clicked()
{
    qCDebug(lcGeneral) << "ok click";
    DataTimeswitchStru record;
    record.switch_mode = ui->comboBox_mode->currentIndex();
    record.node_l.clear();

    QList<int> days;
    // Only the mode shown is saved: in day mode the record holds rows for day 7 and no weekday
    // rows.
    if (record.switch_mode != 0)
        days << EveryDay;
    else
        days << 0 << 1 << 2 << 3 << 4 << 5 << 6;
    for (int day : std::as_const(days)) {
        const QListWidget *list = m_dayLists.at(day);
        // Walks the list rows rather than the model, since the rows are sorted by time while the
        // points stand in creation order.
        for (int row = 0; row < list->count(); ++row) {
            const TimeswitchNodes_S *point = pointOf(day, list->item(row));
            if (!point)
                continue;
            // Writes one row per telegram, so a time point without telegrams leaves no trace in
            // the record.
            for (const TimeswitchDataNode &node : point->nodes) {
                TimeswitchListNode_S out;
                out.send_day = day;
                out.send_time = point->item->text();
                out.name = node.name;
                out.addr = node.addr;
                out.length = node.length;
                out.value = node.value;
                out.interval_time = node.interval_time;
                record.node_l << out;
            }
        }
    }
    for (const TimeswitchListNode_S &row : std::as_const(record.node_l))
        qCDebug(lcGeneral) << row.send_day << row.send_time << row.name << row.addr << row.length
                              << row.value << row.interval_time;
    // Receivers must copy what they need before returning, as the record ends with this function.
    // Closing follows the emission because it may schedule the editor's deletion.
    emit eSaveData(&record);
    close();
}

void TimeSwitchWidget::on_pushButton_cancel_clicked()
{
    // Nothing is emitted, so the opener's record keeps its old values.
    close();
}
