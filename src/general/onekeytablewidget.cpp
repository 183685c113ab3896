/*
 * Shows the parts of a day as rows of cell editors and turns an edit back into a complete list.
 * setTimeList copies the given list, rebuilds the rows and limits each start after the first by
 * its neighbours. The editors' slots then find their row through the signal's sender, bring m_list
 * up to date and emit its address. m_list and m_rows share one index, and receivers get a pointer
 * to the table's own list, so they must copy what they want to keep.
 */
#include "general/onekeytablewidget.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

const QString TimeFormat = QStringLiteral("hh:mm");

} // namespace

OneKeyTableWidget::OneKeyTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setFixedHeight(400);
    clear();
}

OneKeyTableWidget::~OneKeyTableWidget() = default;

void OneKeyTableWidget::setTimeList(QList<TimeInfo> *list)
{
    // Null, or the table's own list, rebuilds the rows from the parts already held.
    if (list && list != &m_list)
        m_list = *list;

    // The table deletes the old cell widgets once they are off their rows; they
    // must not report anything on the way.
    for (const TimeRowEditors &row : std::as_const(m_rows)) {
        row.start->disconnect(this);
        row.end->disconnect(this);
        row.sceneNumber->disconnect(this);
        row.sceneName->disconnect(this);
    }
    m_rows.clear();
    clear();
    setRowCount(0);

    setColumnCount(4);
    for (int c = 0; c < 4; ++c)
        setColumnWidth(c, 100);
    setHorizontalHeaderLabels({tr("start time"), tr("end time"), tr("scene number"), tr("scene name")});
    setRowCount(m_list.size());

    for (int j = 0; j < m_list.size(); ++j) {
        const TimeInfo &part = m_list.at(j);
        addTimeRow(j, part.startTime, part.endTime, part.sceneNumber, part.sceneName);
    }
    // A list that keeps its invariants is not changed by these ranges.
    for (int i = 0; i < m_rows.size(); ++i) {
        const TimeRowEditors &row = m_rows.at(i);
        row.end->setEnabled(false);
        if (i == 0) {
            row.start->setEnabled(false);
            continue;
        }
        row.start->setEnabled(true);
        // Ends are inclusive, so each side of the boundary keeps at least one minute: with the
        // previous start at 08:00 and this end at 09:59, the start can move from 08:01 to 09:59.
        row.start->setMinimumTime(m_rows.at(i - 1).start->time().addSecs(60));
        row.start->setMaximumTime(row.end->time());
    }
}

void OneKeyTableWidget::addTimeRow(int row, QTime startTime, QTime endTime, int sceneNumber,
                                   QString sceneName)
{
    TimeRowEditors editors;
    editors.start = new QTimeEdit;
    editors.start->setDisplayFormat(TimeFormat);
    editors.start->setTime(startTime);
    editors.end = new QTimeEdit;
    editors.end->setDisplayFormat(TimeFormat);
    editors.end->setTime(endTime);
    editors.sceneNumber = new QSpinBox;
    editors.sceneNumber->setValue(sceneNumber);
    editors.sceneName = new QLineEdit;
    editors.sceneName->setText(sceneName);

    setCellWidget(row, 0, editors.start);
    setCellWidget(row, 1, editors.end);
    setCellWidget(row, 2, editors.sceneNumber);
    setCellWidget(row, 3, editors.sceneName);
    // Set after the value, so a number above 63 is pulled down to 63 here, before anything is
    // connected.
    editors.sceneNumber->setRange(0, 63);
    m_rows << editors;

    // Connected last, so filling the editors reports nothing. The end editor stays unconnected,
    // which lets sTimeChange write it without starting another round.
    connect(editors.start, &QTimeEdit::timeChanged, this, &OneKeyTableWidget::sTimeChange);
    connect(editors.sceneNumber, &QSpinBox::valueChanged, this, &OneKeyTableWidget::sSceneSpinChange);
    connect(editors.sceneName, &QLineEdit::textChanged, this, &OneKeyTableWidget::sSceneNameChange);
}

int OneKeyTableWidget::rowOfSender() const
{
    // sender() is only set while a slot runs because of a signal; a direct call of a slot finds no
    // row and gets -1.
    const QObject *source = sender();
    for (int i = 0; i < m_rows.size(); ++i) {
        const TimeRowEditors &row = m_rows.at(i);
        if (row.start == source || row.sceneNumber == source || row.sceneName == source)
            return i;
    }
    return -1;
}

void OneKeyTableWidget::sTimeChange(QTime time)
{
    const int k = rowOfSender();
    // The first row has no part before it whose end could follow, so its start is left alone.
    if (k <= 0)
        return;
    // Moving row 1 to 08:30 caps the start of row 0 at 08:29, lets row 2 start from 08:31 and ends
    // row 0 at 08:29, so the parts still meet without gap or overlap.
    m_rows.at(k - 1).start->setMaximumTime(time.addSecs(-60));
    if (k + 1 < m_rows.size())
        m_rows.at(k + 1).start->setMinimumTime(time.addSecs(60));
    m_rows.at(k - 1).end->setTime(time.addSecs(-60));

    // One move changes two parts, this start and the previous end, so the list is read afresh from
    // the editors.
    m_list.clear();
    for (const TimeRowEditors &row : std::as_const(m_rows)) {
        TimeInfo part;
        part.startTime = row.start->time();
        part.endTime = row.end->time();
        part.sceneNumber = row.sceneNumber->value();
        part.sceneName = row.sceneName->text();
        m_list << part;
    }
    emit eSaveAndSendTimeList(&m_list);
}

void OneKeyTableWidget::sSceneSpinChange(int value)
{
    const int row = rowOfSender();
    // The upper bound matters for a row added through addTimeRow alone: it has editors but no
    // entry in m_list.
    if (row < 0 || row >= m_list.size())
        return;
    m_list[row].sceneNumber = value;
    emit eSaveAndSendTimeList(&m_list);
}

void OneKeyTableWidget::sSceneNameChange(QString text)
{
    const int row = rowOfSender();
    if (row < 0 || row >= m_list.size())
        return;
    m_list[row].sceneName = text;
    emit eSaveAndSendTimeList(&m_list);
}
