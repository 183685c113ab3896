/*
 * Lets the user cut one time part in two, with a splitter and a time editor that follow each
 * other. Both ways meet in m_boundary: dragging the splitter sets its time, and its timeChanged
 * signal updates the first part's end and the pane widths. setTimeInfo has to come first, because
 * the conversions between widths and times measure against m_part. Accepting reads both rows into
 * m_result, which the caller fetches through timeList().
 */
#include "general/settimedialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString TimeFormat = QStringLiteral("hh:mm");

// One runner shared by all dialogs, created on first use; it stays installed until setRunner
// replaces it.
SetTimeDialog::Runner &runner()
{
    static SetTimeDialog::Runner r;
    return r;
}

// The editors show hours and minutes only, so seconds hidden in a time are dropped before times
// are compared or subtracted.
QTime wholeMinute(const QTime &t)
{
    return QTime(t.hour(), t.minute());
}

QTimeEdit *newTimeEdit(const QString &name)
{
    auto *edit = new QTimeEdit;
    edit->setObjectName(name);
    edit->setDisplayFormat(TimeFormat);
    return edit;
}

QSpinBox *newSceneSpin(const QString &name)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(0, 63);
    return spin;
}

// The panes' widths follow the boundary to the pixel: horizontally they
// neither insist on nor stop at their text's width.
QLabel *newPane(const QString &text, QSizePolicy::Policy vertical, const QString &style)
{
    auto *pane = new QLabel(text);
    pane->setFixedHeight(80);
    // An explicit minimum replaces the one the label would derive from its text.
    pane->setMinimumWidth(1);
    pane->setEnabled(false);
    pane->setAlignment(Qt::AlignCenter);
    pane->setSizePolicy(QSizePolicy::Ignored, vertical);
    pane->setStyleSheet(style);
    return pane;
}

} // namespace

SetTimeDialog::SetTimeDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("time setting"));
    setFixedSize(500, 260);
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/time_part.png")));

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setFixedWidth(480);
    m_splitter->setStyleSheet(QStringLiteral(
        "background-color: #eee;margin-bottom: 10px;color: #990099;border-radius: 5px;"
        "border: 1px solid #abc;"));
    m_splitter->setHandleWidth(5);
    m_splitter->addWidget(newPane(QStringLiteral("1"), QSizePolicy::Minimum,
                                  QStringLiteral("padding-top:20px; background-color: #eee; color: #990099;")));
    m_splitter->addWidget(newPane(QStringLiteral("2"), QSizePolicy::Maximum,
                                  QStringLiteral("padding-top:20px; background-color: #ccc; color: #990099;")));
    // The sizes act as proportions: the whole width goes to the second pane, as no time has been
    // cut off yet.
    m_splitter->setSizes({0, 1});

    m_table = new QTableWidget(2, 4);
    m_table->setMaximumWidth(480);
    m_table->setFixedHeight(100);
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, 100);
    m_table->setHorizontalHeaderLabels({tr("start time"), tr("end time"), tr("scene num"), tr("scene name")});

    m_firstStart = newTimeEdit(QStringLiteral("firstStart"));
    m_firstEnd = newTimeEdit(QStringLiteral("firstEnd"));
    m_firstScene = newSceneSpin(QStringLiteral("firstScene"));
    m_firstName = new QLineEdit;
    m_firstName->setObjectName(QStringLiteral("firstName"));
    m_boundary = newTimeEdit(QStringLiteral("boundary"));
    m_secondEnd = newTimeEdit(QStringLiteral("secondEnd"));
    m_secondScene = newSceneSpin(QStringLiteral("secondScene"));
    m_secondName = new QLineEdit;
    m_secondName->setObjectName(QStringLiteral("secondName"));

    m_table->setCellWidget(0, 0, m_firstStart);
    m_table->setCellWidget(0, 1, m_firstEnd);
    m_table->setCellWidget(0, 2, m_firstScene);
    m_table->setCellWidget(0, 3, m_firstName);
    m_table->setCellWidget(1, 0, m_boundary);
    m_table->setCellWidget(1, 1, m_secondEnd);
    m_table->setCellWidget(1, 2, m_secondScene);
    m_table->setCellWidget(1, 3, m_secondName);

    // The boundary and the second part's scene number and name stay editable. The first part's
    // number and name are unlocked by sEditTimeStartChange once that part has a minute of its own.
    for (QWidget *w : {static_cast<QWidget *>(m_firstStart), static_cast<QWidget *>(m_firstEnd),
                       static_cast<QWidget *>(m_firstScene), static_cast<QWidget *>(m_firstName),
                       static_cast<QWidget *>(m_secondEnd)})
        w->setEnabled(false);

    m_okButton = new QPushButton(tr("ok"));
    m_cancelButton = new QPushButton(tr("cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);
    layout->addWidget(m_table);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &SetTimeDialog::sPartTime);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_splitter, &QSplitter::splitterMoved, this, &SetTimeDialog::sChange);
    connect(m_boundary, &QTimeEdit::timeChanged, this, &SetTimeDialog::sEditTimeStartChange);
}

SetTimeDialog::~SetTimeDialog() = default;

void SetTimeDialog::setTimeInfo(TimeInfo part)
{
    // Stored before any editor is touched: setting the boundary below can run
    // sEditTimeStartChange, which reads m_part as well as the first start and the second end.
    m_part = part;
    m_firstStart->setTime(part.startTime);
    m_secondEnd->setTime(part.endTime);
    m_boundary->setTimeRange(part.startTime, part.endTime);
    // The boundary begins at the part's start, so the second row takes over the existing scene
    // number and name and the first row starts with scene 0 and no name.
    setRowValues(0, part.startTime, part.startTime, 0, QString());
    setRowValues(1, part.startTime, part.endTime, part.sceneNumber, part.sceneName);
}

void SetTimeDialog::setRowValues(int row, QTime startTime, QTime endTime, int sceneNumber,
                                 QString sceneName)
{
    if (row == 0) {
        m_firstStart->setTime(startTime);
        m_firstEnd->setTime(endTime);
        m_firstScene->setValue(sceneNumber);
        m_firstName->setText(sceneName);
    } else if (row == 1) {
        // A changed time here emits timeChanged, so the first end and the panes are adjusted as if
        // the user had typed it. Rows other than 0 and 1 are ignored.
        m_boundary->setTime(startTime);
        m_secondEnd->setTime(endTime);
        m_secondScene->setValue(sceneNumber);
        m_secondName->setText(sceneName);
    }
}

QList<TimeInfo> *SetTimeDialog::timeList()
{
    // Points into the dialog, so it must be read before the dialog is destroyed.
    return &m_result;
}

QTime SetTimeDialog::boundaryForPanes(const TimeInfo &part, const QList<int> &sizes)
{
    const int left = sizes.isEmpty() ? 0 : sizes.at(0);
    const int right = sizes.size() < 2 ? 0 : sizes.at(1);
    // A closed pane means an end of the part. These returns also keep the sum of the widths above
    // zero for the division below.
    if (left == 0)
        return part.startTime;
    if (right == 0)
        return part.endTime;
    // Both end minutes count: 08:00 to 09:59 is 7140 s / 60 + 1 = 120 minutes.
    const qint64 minutes = part.startTime.secsTo(part.endTime) / 60 + 1;
    // With 120 minutes from 08:00 and panes of 100 and 300, q is 120 * 100 / 400 = 30 and the
    // result is 29 minutes after the start, 08:29. A q of 0 or 1 gives the start itself.
    const qint64 q = minutes * left / (left + right);
    if (q - 1 <= 0)
        return part.startTime;
    return part.startTime.addSecs(static_cast<int>((q - 1) * 60));
}

QList<int> SetTimeDialog::panesForBoundary(const TimeInfo &part, QTime firstEnd, int total)
{
    const qint64 partMinutes = part.startTime.secsTo(part.endTime) / 60 + 1;
    // An end a minute or more before the start leaves no minutes to share out, and zero would
    // divide by zero below.
    if (partMinutes <= 0)
        return {0, total};
    // The start is cut to its minute because firstEnd is a whole minute: from 08:00:30 to 08:29
    // the division would lose a minute and give 29 instead of 30.
    const qint64 firstMinutes = wholeMinute(part.startTime).secsTo(firstEnd) / 60 + 1;
    // For 08:00 to 09:59, a first end of 08:29 and a total of 400, left is 30 * 400 / 120 = 100.
    // The right pane takes the rest, so rounding never changes the total.
    const int left = static_cast<int>(firstMinutes * total / partMinutes);
    return {left, total - left};
}

void SetTimeDialog::setRunner(Runner r)
{
    runner() = std::move(r);
}

int SetTimeDialog::run(SetTimeDialog *dialog)
{
    if (runner())
        return runner()(dialog);
    return dialog->exec();
}

void SetTimeDialog::sPartTime()
{
    // Emptied first, so accepting the same dialog again yields two parts and not four. The list is
    // complete before accept() ends the modal run.
    m_result.clear();
    TimeInfo first;
    first.startTime = m_firstStart->time();
    first.endTime = m_firstEnd->time();
    first.sceneNumber = m_firstScene->value();
    first.sceneName = m_firstName->text();
    TimeInfo second;
    second.startTime = m_boundary->time();
    second.endTime = m_secondEnd->time();
    second.sceneNumber = m_secondScene->value();
    second.sceneName = m_secondName->text();
    m_result << first << second;
    accept();
}

void SetTimeDialog::sChange(int i, int j)
{
    // The handle's position and index are not needed, as the widths of both panes give the time.
    Q_UNUSED(i)
    Q_UNUSED(j)
    m_boundary->setTime(boundaryForPanes(m_part, m_splitter->sizes()));
}

void SetTimeDialog::sEditTimeStartChange(QTime time)
{
    // The first part needs a full minute before its scene can be edited: a boundary at 08:00 for a
    // part from 08:00 keeps the fields locked, 08:01 unlocks them.
    const bool firstHasMinutes = m_firstStart->time().secsTo(time) > 59;
    m_firstScene->setEnabled(firstHasMinutes);
    m_firstName->setEnabled(firstHasMinutes);

    m_boundary->setMaximumTime(m_secondEnd->time());

    const QTime b = wholeMinute(time);
    const QTime s = wholeMinute(m_part.startTime);
    // The first part ends one minute before the boundary, 08:29 for 08:30. At the part's own start
    // there is no earlier minute, so the end stays on the start.
    m_firstEnd->setTime(b != s ? b.addSecs(-60) : b);
    // Writing back a time that had seconds emits timeChanged once more; that second pass finds a
    // whole minute and changes nothing further.
    m_boundary->setTime(b);

    int total = 0;
    for (int size : m_splitter->sizes())
        total += size;
    // The current total is shared out again, so the handle settles on a whole minute after a drag.
    // setSizes does not emit splitterMoved, so this does not lead back into sChange.
    m_splitter->setSizes(panesForBoundary(m_part, m_firstEnd->time(), total));
}
