/*
 * Shows the eleven KNX objects of a background-music control and tracks which one is to take the
 * dropped address. setBgMusicData binds the control and fills the labels from its record;
 * setGroupAddr then stores the drop and puts it on object 0. A click runs setAddrLabelText, which
 * restores the record's texts before marking the new choice. Radio buttons and labels are parallel
 * lists in object-number order, which ties a click to its label and its record field.
 */
#include "groupaddr/bgmusicaddrwidget.h"

#include "groupaddr/addressbinding.h"
#include "groupaddr/groupaddrlog.h"
#include "items/bgmusicui.h"
#include "ui_bgmusicaddrwidget.h"

using addressbinding::BgMusicObjectCount;

namespace {

// Positions of the two volume rows in m_radios and m_labels; they have to move along if those
// lists are reordered.
constexpr int VolumeSetIndex = 9;
constexpr int VolumeFeedbackIndex = 10;

} // namespace

BgMusicAddrWidget::BgMusicAddrWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_BgMusicAddrWidget)
{
    ui->setupUi(this);
    // getCheckedIndex hands out positions from this list as object numbers, so the order has to
    // agree with bgMusicObjectField.
    m_radios = {ui->radioButton_power_set_addr,   ui->radioButton_power_feedback_addr,
                ui->radioButton_play_set_addr,    ui->radioButton_play_feedback_addr,
                ui->radioButton_mode_set_addr,    ui->radioButton_mode_feedback_addr,
                ui->radioButton_source_set_addr,  ui->radioButton_source_feedback_addr,
                ui->radioButton_prenext_set_addr, ui->radioButton_volumn_set_addr,
                ui->radioButton_volumn_feedback_addr};
    connectRadioButtons();
}

BgMusicAddrWidget::~BgMusicAddrWidget()
{
    delete ui;
}

void BgMusicAddrWidget::connectRadioButtons()
{
    for (QRadioButton *radio : std::as_const(m_radios))
        connect(radio, &QRadioButton::clicked, this, &BgMusicAddrWidget::setAddrLabelText);
}

void BgMusicAddrWidget::setBgMusicData(BgMusicUI *item)
{
    m_item = item;
    // The labels are listed here, not in the constructor, so a click before this call finds an
    // empty list and changes nothing.
    m_labels = {ui->label_power_set_addr,   ui->label_power_feedback_addr,
                ui->label_play_set_addr,    ui->label_play_feedback_addr,
                ui->label_mode_set_addr,    ui->label_mode_feedback_addr,
                ui->label_source_set_addr,  ui->label_source_feedback_addr,
                ui->label_prenext_set_addr, ui->label_volumn_set_addr,
                ui->label_volumn_feedback_addr};
    refreshLabels();
}

// Has to follow setBgMusicData, whose refresh would overwrite the dropped address on object 0.
void BgMusicAddrWidget::setGroupAddr(const QString &addr, const QString &length)
{
    m_addr = addr;
    m_length = length;
    selectDefaultObject();
}

// Gives nullptr for objects 0 to 8, whose length text this panel leaves as the form has it.
QLabel *BgMusicAddrWidget::volumeLengthLabel(int index) const
{
    if (index == VolumeSetIndex)
        return ui->label_volumn_set_length;
    if (index == VolumeFeedbackIndex)
        return ui->label_volumn_feedback_length;
    return nullptr;
}

void BgMusicAddrWidget::refreshLabels()
{
    // With the control deleted, the labels keep their last texts.
    if (!m_item)
        return;
    const Background_Music &b = m_item->m_parameter;
    for (int i = 0; i < m_labels.size() && i < BgMusicObjectCount; ++i)
        m_labels.at(i)->setText(musicText(b, addressbinding::bgMusicObjectField(i)));
    // Both volume objects share one volum_type, so they show the same length: 0 reads as 1 bit, 1
    // as 1 byte.
    const QString volumeLength = b.volume_obj.volum_type < 1 ? tr("1 bit") : tr("1 byte");
    ui->label_volumn_set_length->setText(volumeLength);
    ui->label_volumn_feedback_length->setText(volumeLength);
}

// Leaves m_index alone and relies on its initial 0, which is this object.
void BgMusicAddrWidget::selectDefaultObject()
{
    ui->radioButton_power_set_addr->setChecked(true);
    ui->label_power_set_addr->setText(m_addr);
    ui->label_power_set_addr->setStyleSheet(QStringLiteral("color:red"));
}

void BgMusicAddrWidget::setCheckedIndex(int index)
{
    m_index = index;
    qCDebug(lcGroupAddr) << "background-music address labels:" << m_labels.size();
    for (int j = 0; j < m_labels.size(); ++j)
        m_labels.at(j)->setStyleSheet(j == index ? QStringLiteral("color:red")
                                                 : QStringLiteral("color:black"));
}

void BgMusicAddrWidget::setAddrLabelText()
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Comes before the new texts are set, so that the former choice gets back its record's address
    // and, for a volume object, its record's length.
    refreshLabels();
    // No sender gives -1 and ends the slot below. A click on volume feedback gives 10, which also
    // selects the length label further down.
    const int index = radio ? int(m_radios.indexOf(radio)) : -1;
    if (index < 0 || index >= m_labels.size())
        return;
    setCheckedIndex(index);
    m_labels.at(index)->setText(m_addr);
    // The volume length shows the dropped length only when it is one of the
    // two volume length names as this language renders them.
    if (QLabel *length = volumeLengthLabel(index)) {
        if (m_length == tr("1 bit") || m_length == tr("1 byte"))
            length->setText(m_length);
    }
}
