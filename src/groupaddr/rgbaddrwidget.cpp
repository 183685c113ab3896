/*
 * Shows the six address objects of an RGB control and lets the user choose which one takes a
 * dropped address. setRgbData() comes first, because it fills m_labels, which setAddrLabelText()
 * and setCheckedIndex() work on; setAddr() then stores the drop and marks object 0. Each click on
 * a radio button restores all labels from the record and marks the clicked object again. The lists
 * of buttons, address labels and length labels run in parallel, so one index is the object number
 * in all three.
 */
#include "groupaddr/rgbaddrwidget.h"

#include "groupaddr/addressbinding.h"
#include "groupaddr/groupaddrlog.h"
#include "items/nodeui.h"
#include "model/knxcodes.h"
#include "ui_rgbaddrwidget.h"

RgbAddrWidget::RgbAddrWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_RgbAddrWidget)
{
    ui->setupUi(this);
    m_radios = {ui->radioButton_r_set_addr, ui->radioButton_r_feedback_addr,
                ui->radioButton_g_set_addr, ui->radioButton_g_feedback_addr,
                ui->radioButton_b_set_addr, ui->radioButton_b_feedback_addr};
    // Same order as m_radios: index 3 is the feedback object of G in both lists and in the
    // addressbinding calls.
    m_lengths = {ui->label_r_set_length, ui->label_r_feedback_length, ui->label_g_set_length,
                 ui->label_g_feedback_length, ui->label_b_set_length, ui->label_b_feedback_length};
    // The columns are layouts of their own: each row is as high as its
    // radio button, so that the rows line up in every language.
    const QList<QLabel *> addresses = {ui->label_r_set_addr, ui->label_r_feedback_addr, ui->label_g_set_addr,
                                       ui->label_g_feedback_addr, ui->label_b_set_addr, ui->label_b_feedback_addr};
    for (int i = 0; i < m_radios.size(); ++i) {
        // The taller of the button's size hint and the label's own minimum wins, so a minimum set
        // in the form is never reduced.
        const int height = qMax(m_radios.at(i)->sizeHint().height(), addresses.at(i)->minimumHeight());
        addresses.at(i)->setMinimumHeight(height);
        m_lengths.at(i)->setMinimumHeight(height);
        m_radios.at(i)->setMinimumHeight(height);
    }
    for (QRadioButton *radio : m_radios)
        connect(radio, &QRadioButton::clicked, this, &RgbAddrWidget::setAddrLabelText);
}

RgbAddrWidget::~RgbAddrWidget()
{
    delete ui;
}

void RgbAddrWidget::setRgbData(NodeUI *item)
{
    m_item = item;
    m_labels = {ui->label_r_set_addr, ui->label_r_feedback_addr, ui->label_g_set_addr,
                ui->label_g_feedback_addr, ui->label_b_set_addr, ui->label_b_feedback_addr};
    refreshLabels();
}

void RgbAddrWidget::setAddr(const QString &addr, const QString &length)
{
    m_addr = addr;
    m_length = length;
    selectDefaultObject();
}

void RgbAddrWidget::refreshLabels()
{
    // The length labels are reset even without an item or an RGB record; the address labels are
    // only rewritten when there is one.
    for (int i = 0; i < m_lengths.size(); ++i) {
        m_lengths.at(i)->setText(knxLengthText(addressbinding::rgbObjectFixedLength(i)));
        m_lengths.at(i)->setStyleSheet(QStringLiteral("color:black"));
    }
    if (!m_item)
        return;
    const ControlRecord record = m_item->record();
    // get_if gives null when the record holds another control type; the address labels then stay
    // as they are.
    const Rgb_knx *rgb = std::get_if<Rgb_knx>(&record);
    if (!rgb)
        return;
    for (int i = 0; i < m_labels.size(); ++i) {
        if (const QString *addr = addressbinding::rgbObjectAddr(*rgb, i))
            m_labels.at(i)->setText(*addr);
    }
}

void RgbAddrWidget::selectDefaultObject()
{
    // setChecked() does not emit clicked(), so setAddrLabelText() does not run and the label has
    // to be written and coloured here.
    ui->radioButton_r_set_addr->setChecked(true);
    ui->label_r_set_addr->setText(m_addr);
    ui->label_r_set_addr->setStyleSheet(QStringLiteral("color:red"));
    markLength(0);
}

void RgbAddrWidget::markLength(int index)
{
    // Without a dropped length the label keeps the fixed length that refreshLabels() wrote.
    if (m_length.isEmpty() || index < 0 || index >= m_lengths.size())
        return;
    const bool suits = knxLengthsSuit(knxLengthCode(m_length), addressbinding::rgbObjectFixedLength(index));
    m_lengths.at(index)->setText(m_length);
    m_lengths.at(index)->setStyleSheet(suits ? QStringLiteral("color:black") : QStringLiteral("color:red"));
}

void RgbAddrWidget::setAddrLabelText()
{
    // sender() is null when the slot is called directly; the index then becomes -1 and only the
    // refresh takes place.
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Must come before the new mark: it puts the record's address back on the object chosen
    // before, so that the dropped address stands on one label only.
    refreshLabels();
    const int index = radio ? int(m_radios.indexOf(radio)) : -1;
    if (index < 0 || index >= m_labels.size())
        return;
    setCheckedIndex(index);
    m_labels.at(index)->setText(m_addr);
    markLength(index);
}

void RgbAddrWidget::setCheckedIndex(int index)
{
    m_index = index;
    qCDebug(lcGroupAddr) << "RGB address labels:" << m_labels.size();
    for (int j = 0; j < m_labels.size(); ++j)
        m_labels.at(j)->setStyleSheet(j == index ? QStringLiteral("color:red")
                                                 : QStringLiteral("color:black"));
}
