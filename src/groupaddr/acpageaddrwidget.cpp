/*
 * Shows the KNX objects of an air conditioner as rows of radio button, address and, in some rows,
 * length, and previews a dropped address on the chosen row. The row position is the object number
 * throughout, shared with addressbinding. setAircondictionData must come first: it loads the
 * record's addresses, picks the visible rows and collects the labels to colour. setGroupAddr then
 * places the dropped address on the first row, and later clicks move it by way of
 * setAddrLabelText. The record itself is not changed here.
 */
#include "groupaddr/acpageaddrwidget.h"

#include "groupaddr/addressbinding.h"
#include "groupaddr/groupaddrlog.h"
#include "items/aircondictionui.h"
#include "model/knxcodes.h"
#include "ui_acpageaddrwidget.h"

using addressbinding::AcObjectCount;

namespace {

// These are positions in m_rows and must follow the order of addressbinding::acObjectField.
constexpr int ModeSetIndex = 8;
constexpr int ModeFeedbackIndex = 9;
constexpr int FirstCustomModeIndex = 10;
constexpr int TempUpDownIndex = 3;

} // namespace

AcPageAddrWidget::AcPageAddrWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AcPageAddrWidget)
{
    ui->setupUi(this);
    // refreshLabels reads AcObjectCount rows by position, so a missing or swapped row would break
    // it or show addresses on the wrong object. The first eight rows have no length label, hence
    // the nullptr.
    m_rows = {
        {ui->radioButton_temp_set_addr, ui->label_temp_set_addr, nullptr},
        {ui->radioButton_temp_feedback_addr, ui->label_temp_feedback_addr, nullptr},
        {ui->radioButton_temp_indoor_addr, ui->label_temp_indoor_addr, nullptr},
        {ui->radioButton_temp_updown_addr, ui->label_temp_updown_addr, nullptr},
        {ui->radioButton_power_set_addr, ui->label_power_set_addr, nullptr},
        {ui->radioButton_power_feedback_addr, ui->label_power_feedback_addr, nullptr},
        {ui->radioButton_fan_set_addr, ui->label_fan_set_addr, nullptr},
        {ui->radioButton_fan_feedback_addr, ui->label_fan_feedback_addr, nullptr},
        {ui->radioButton_mode_set_addr, ui->label_mode_set_addr, ui->label_mode_set_length},
        {ui->radioButton_mode_feedback_addr, ui->label_mode_feedback_addr, ui->label_mode_feedback_length},
        {ui->radioButton_mode1_set, ui->label_mode1_set, ui->label_mode1_set_length},
        {ui->radioButton_mode1_feedback, ui->label_mode1_feedback, ui->label_mode1_feedback_length},
        {ui->radioButton_mode2_set, ui->label_mode2_set, ui->label_mode2_set_length},
        {ui->radioButton_mode2_feedback, ui->label_mode2_feedback, ui->label_mode2_feedback_length},
        {ui->radioButton_mode3_set, ui->label_mode3_set, ui->label_mode3_set_length},
        {ui->radioButton_mode3_feedback, ui->label_mode3_feedback, ui->label_mode3_feedback_length},
        {ui->radioButton_mode4_set, ui->label_mode4_set, ui->label_mode4_set_length},
        {ui->radioButton_mode4_feedback, ui->label_mode4_feedback, ui->label_mode4_feedback_length},
    };
    connectRadioButtons();
}

AcPageAddrWidget::~AcPageAddrWidget()
{
    delete ui;
}

void AcPageAddrWidget::connectRadioButtons()
{
    for (const Row &row : std::as_const(m_rows))
        connect(row.radio, &QRadioButton::clicked, this, &AcPageAddrWidget::setAddrLabelText);
}

void AcPageAddrWidget::setRowVisible(int index, bool visible)
{
    const Row &row = m_rows.at(index);
    row.radio->setVisible(visible);
    row.addr->setVisible(visible);
    if (row.length)
        row.length->setVisible(visible);
}

void AcPageAddrWidget::setAircondictionData(AirCondictionUI *item)
{
    m_item = item;
    refreshLabels();
    if (m_item) {
        const Aircondiction &a = m_item->m_parameter;
        // Work mode 2 shows rows 10 to 17 and hides the common mode rows 8 and 9; other work modes
        // do the reverse.
        const bool custom = a.mode.workmode == 2;
        setRowVisible(TempUpDownIndex, a.temperature.workmode_temp_updown != 0);
        setRowVisible(ModeSetIndex, !custom);
        setRowVisible(ModeFeedbackIndex, !custom);
        for (int i = FirstCustomModeIndex; i < AcObjectCount; ++i)
            setRowVisible(i, custom);
    }
    // Filled in row order, so that the index given to setCheckedIndex fits both lists.
    m_labels.clear();
    for (const Row &row : std::as_const(m_rows))
        m_labels.append(row.addr);
}

void AcPageAddrWidget::setGroupAddr(const QString &addr, const QString &length)
{
    m_addr = addr;
    m_length = length;
    selectDefaultObject();
}

void AcPageAddrWidget::refreshLabels()
{
    // m_item is a QPointer and turns null when the item is deleted; the labels then keep their
    // last text.
    if (!m_item)
        return;
    const Aircondiction &a = m_item->m_parameter;
    for (int i = 0; i < AcObjectCount; ++i) {
        const Row &row = m_rows.at(i);
        row.addr->setText(acText(a, addressbinding::acObjectField(i)));
        // The other rows either have no length label or, for rows 8 and 9, keep the text it
        // already has.
        if (i >= FirstCustomModeIndex)
            row.length->setText(knxLengthText(acInt(a, addressbinding::acObjectLengthField(i))));
    }
}

void AcPageAddrWidget::selectDefaultObject()
{
    // setChecked does not emit clicked, so setAddrLabelText does not run and the address and
    // colour are set by hand.
    ui->radioButton_temp_set_addr->setChecked(true);
    ui->label_temp_set_addr->setText(m_addr);
    ui->label_temp_set_addr->setStyleSheet(QStringLiteral("color:red"));
}

void AcPageAddrWidget::setCheckedIndex(int index)
{
    m_index = index;
    qCDebug(lcGroupAddr) << "air-conditioner address labels:" << m_labels.size();
    for (int j = 0; j < m_labels.size(); ++j)
        m_labels.at(j)->setStyleSheet(j == index ? QStringLiteral("color:red")
                                                 : QStringLiteral("color:black"));
}

void AcPageAddrWidget::setAddrLabelText()
{
    // sender() is the clicked button; if the slot is called without one, the labels are refreshed
    // and no row is chosen.
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Has to precede the new preview, as it restores the record's address on the row chosen
    // before. With "1/2/3" dropped on row 0, a click on row 4 gives row 0 its recorded address
    // back and shows "1/2/3" in red on row 4.
    refreshLabels();
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        if (!radio || row.radio != radio)
            continue;
        setCheckedIndex(i);
        row.addr->setText(m_addr);
        if (i >= FirstCustomModeIndex)
            row.length->setText(m_length);
        return;
    }
}
