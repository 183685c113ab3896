/*
 * Edits a time switch record held as a copy in m_data. importParameter moves the weekday flags
 * into seven combo boxes, and getTimeswitchData collects them again. Mode and telegram rows take
 * another route: sSettingPageShow hands m_data to a separate editor window, whose save signal
 * brings new values back through sSaveTimeswitchData. A caller therefore imports first and fetches
 * the record through getTimeswitchData last.
 */
#include "general/timeswitchsetwidget.h"

#include "general/generallog.h"
#include "general/timeswitchwidget.h"
#include "items/windowplacement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TimeswitchSetWidget::TimeswitchSetWidget(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));

    m_mainLayout = new QVBoxLayout(this);
    m_typeGroup = new QGroupBox(tr("time switch type"));
    m_initialGroup = new QGroupBox(tr("time switch initial state"));

    m_settingLabel = new QLabel(tr("time switch setting"));
    m_settingButton = new QPushButton(QStringLiteral("..."));
    m_settingButton->setMaximumWidth(30);
    m_overviewLabel = new QLabel(tr("overview"));
    m_overviewButton = new QPushButton(QStringLiteral("..."));
    m_overviewButton->setMaximumWidth(30);

    auto *typeForm = new QFormLayout(m_typeGroup);
    typeForm->addRow(m_settingLabel, m_settingButton);
    typeForm->addRow(m_overviewLabel, m_overviewButton);
    m_overviewLabel->hide();
    m_overviewButton->hide();

    // Rows run Sunday to Saturday; each is tied to its flag by name.
    m_weekdays = {
        {QT_TR_NOOP("SUN"), &DataTimeswitchStru::Sun_enable},
        {QT_TR_NOOP("MON"), &DataTimeswitchStru::Mon_enable},
        {QT_TR_NOOP("TUE"), &DataTimeswitchStru::Tue_enable},
        {QT_TR_NOOP("WED"), &DataTimeswitchStru::Wed_enable},
        {QT_TR_NOOP("THU"), &DataTimeswitchStru::Thu_enable},
        {QT_TR_NOOP("FRI"), &DataTimeswitchStru::Fri_enable},
        {QT_TR_NOOP("SAT"), &DataTimeswitchStru::Sat_enable},
    };
    auto *initialForm = new QFormLayout(m_initialGroup);
    for (WeekdayRow &row : m_weekdays) {
        row.label = new QLabel(tr(row.day));
        row.box = new QComboBox;
        // The order of the two entries matters: "disable" gets index 0 and "enable" index 1, so
        // the index is stored as the flag without conversion.
        row.box->addItem(tr("disable"));
        row.box->addItem(tr("enable"));
        row.box->setCurrentIndex(1);
        initialForm->addRow(row.label, row.box);
    }

    m_mainLayout->addWidget(m_typeGroup);
    m_mainLayout->addWidget(m_initialGroup);
    m_mainLayout->addStretch();

    connect(m_settingButton, &QPushButton::clicked, this, &TimeswitchSetWidget::sSettingPageShow);
    connect(m_overviewButton, &QPushButton::clicked, this, &TimeswitchSetWidget::sOverViewPageShow);
}

TimeswitchSetWidget::~TimeswitchSetWidget() = default;

QComboBox *TimeswitchSetWidget::weekdayBox(const QString &day) const
{
    for (const WeekdayRow &row : m_weekdays)
        if (day == QLatin1String(row.day))
            return row.box;
    return nullptr;
}

void TimeswitchSetWidget::importParameter(const DataTimeswitchStru *data)
{
    if (!data)
        return;
    m_data = *data;
    // A flag other than 0 or 1 selects nothing and is kept as it was.
    for (const WeekdayRow &row : std::as_const(m_weekdays)) {
        const int flag = m_data.*row.flag;
        // A flag of 2, for example, gives index -1, an empty selection that getTimeswitchData
        // recognises.
        row.box->setCurrentIndex(flag == 0 || flag == 1 ? flag : -1);
    }
}

DataTimeswitchStru *TimeswitchSetWidget::getTimeswitchData()
{
    for (const WeekdayRow &row : std::as_const(m_weekdays)) {
        const int index = row.box->currentIndex();
        // With index -1 the user has chosen nothing, so an imported 2 goes back out as 2.
        if (index >= 0)
            m_data.*row.flag = index;
    }
    return &m_data;
}

void TimeswitchSetWidget::sSettingPageShow()
{
    // Without a parent the editor is a window of its own that this page does not delete.
    auto *editor = new TimeSwitchWidget(nullptr);
    editor->importData(&m_data);
    editor->setWindowModality(Qt::ApplicationModal);
    // Closing (after eSaveData was delivered) ends the editor.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The record passed along is a local variable of the editor's ok handler, so the slot has to
    // run inside the emission; a queued call would get a dangling pointer.
    connect(editor, &TimeSwitchWidget::eSaveData, this, &TimeswitchSetWidget::sSaveTimeswitchData,
            Qt::DirectConnection);
    windowplacement::centre(editor, this);
    editor->show();
}

void TimeswitchSetWidget::sOverViewPageShow()
{
}

void TimeswitchSetWidget::sSaveTimeswitchData(DataTimeswitchStru *data_stru)
{
    qCDebug(lcGeneral) << "save data!!!";
    if (!data_stru)
        return;
    // Copies two members instead of the whole record, because the editor does not fill in the
    // weekday flags and a full assignment would overwrite them.
    m_data.switch_mode = data_stru->switch_mode;
    m_data.node_l = data_stru->node_l;
}
