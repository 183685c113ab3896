/*
 * Two switch dialogs, KNX and RS485, share a base that supplies the frame, the icon choice and the
 * key handling, while each variant adds its own telegram inputs, loading and saving. A variant's
 * constructor calls buildDialog, which calls back into the variant's createTelegramWidget. The ok
 * button and the Return key both end in the virtual sEditSaveAndQuit. There the inputs are copied
 * into m_parameter, the addresses are checked, and the record is emitted before the dialog is
 * accepted.
 */
#include "dialogs/switchsetwid.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/panelparameter.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// ---------------------------------------------------------------- SwitchSetWid

SwitchSetWid::SwitchSetWid(QWidget *parent)
    : MySettingWidget(parent)
{
    m_parameter.image = PanelParameter::getInstance()->getDefaultSwitchIcon();
}

SwitchSetWid::~SwitchSetWid() = default;

// Loading, saving and showing the message are empty here rather than pure virtual. A variant that
// lacks one of the overrides still compiles, and the call then does nothing.
void SwitchSetWid::mSetParameter(Switch_S)
{
}

void SwitchSetWid::sEditSaveAndQuit()
{
}

void SwitchSetWid::showMessage()
{
}

QWidget *SwitchSetWid::createTelegramWidget()
{
    // Null tells buildDialog to leave the place beside the button setting empty.
    return nullptr;
}

// Has to be called from the constructor of the variant, not from that of the base: while the base
// is being constructed, a virtual call reaches the base version, so createTelegramWidget would
// return null and the telegram group would be missing.
void SwitchSetWid::buildDialog()
{
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0);
    if (QWidget *telegrams = createTelegramWidget())
        grid->addWidget(telegrams, 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);
    btn_ok->setFocus();

    connect(btn_icon, &QPushButton::clicked, this, &SwitchSetWid::sBtnIconClicked);
    // The slot is named through the base but is virtual, so the click runs the override of the
    // variant. The variants therefore need no connection of their own for saving, and adding one
    // would save twice.
    connect(btn_ok, &QPushButton::clicked, this, &SwitchSetWid::sEditSaveAndQuit);
    // Lets keyPressEvent start a save by emitting a signal, along the same path as the button.
    connect(this, &SwitchSetWid::saveEditparameter, this, &SwitchSetWid::sEditSaveAndQuit);
}

void SwitchSetWid::sBtnIconClicked()
{
    IconChoiceFactory::open(this, 0, m_parameter.panel,
                            [this](const QString &path) { sIconSave(path); });
}

void SwitchSetWid::sIconSave(QString image)
{
    // Leaves m_parameter.image alone. The record takes over icon_path in readButtonSetting, so a
    // new icon reaches it only when saving.
    setIconPath(image);
}

// The part of saving that both variants share; each calls it first and then adds its own telegram
// fields.
void SwitchSetWid::readButtonSetting()
{
    m_parameter.pos = buttonSettingPos();
    m_parameter.name = lineedit_name->text();
    m_parameter.image = icon_path;
}

void SwitchSetWid::keyPressEvent(QKeyEvent *event)
{
    // Qt reports the main Return key and the Enter key of the keypad as different keys, so both
    // are tested.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit saveEditparameter();
    // Plain widget handling: no default button, and Escape does not close.
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------- KNX

SwitchSetWid_Knx::SwitchSetWid_Knx(QWidget *parent)
    : SwitchSetWid(parent)
{
    m_parameter.image = PanelParameter::getInstance()->getDefaultSwitchIcon();
    // At this point virtual calls reach this class, so buildDialog gets the KNX group.
    buildDialog();
}

QWidget *SwitchSetWid_Knx::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    label_length = new QLabel(tr("length"), group);
    label_priority = new QLabel(tr("priority"), group);
    label_switch_addr = new QLabel(tr("switch addr."), group);
    label_status_addr = new QLabel(tr("status addr."), group);

    combobox_length = new QComboBox(group);
    // Limited to the first six lengths, as in the scene dialog.
    combobox_length->addItems(knxLengthTexts().mid(0, 6));
    combobox_length->setCurrentIndex(0);
    combobox_priority = new QComboBox(group);
    combobox_priority->addItems({tr("System"), tr("High"), tr("Alarm"), tr("Low")});
    combobox_priority->setCurrentIndex(DefaultKnxPriority);
    combobox_priority->setEnabled(false);

    // Shared by both address inputs and owned by the dialog, since QLineEdit does not take
    // ownership of a validator.
    QValidator *validator = addressrules::newKnxAddressValidator(this);
    lineedit_switch_addr = new QLineEdit(group);
    lineedit_switch_addr->setValidator(validator);
    lineedit_status_addr = new QLineEdit(group);
    lineedit_status_addr->setValidator(validator);

    telegram_layout = new QGridLayout(group);
    telegram_layout->addWidget(label_length, 0, 0);
    telegram_layout->addWidget(combobox_length, 0, 1);
    telegram_layout->addWidget(label_priority, 2, 0);
    telegram_layout->addWidget(combobox_priority, 2, 1);
    telegram_layout->addWidget(label_switch_addr, 3, 0);
    telegram_layout->addWidget(lineedit_switch_addr, 3, 1);
    telegram_layout->addWidget(label_status_addr, 4, 0);
    telegram_layout->addWidget(lineedit_status_addr, 4, 1);
    return group;
}

void SwitchSetWid_Knx::mSetParameter(Switch_S stru)
{
    // The whole record is copied, so fields without an input here, such as the RS485 ones, come
    // back unchanged when saving.
    m_parameter = stru;
    loadButtonSetting(m_parameter.panel, m_parameter.pos, m_parameter.name, m_parameter.image);
    choice::select(combobox_length, m_parameter.knx.length);
    choice::select(combobox_priority, m_parameter.knx.priority);
    lineedit_status_addr->setText(m_parameter.knx.addr_read);
    lineedit_switch_addr->setText(m_parameter.knx.addr);
}

// The record is filled before the check, so a refused address leaves m_parameter changed, the
// dialog open and nothing emitted. The priority is not read back, because its box is disabled and
// the loaded code stays in the record.
void SwitchSetWid_Knx::sEditSaveAndQuit()
{
    readButtonSetting();
    m_parameter.knx.length = choice::code(combobox_length, m_parameter.knx.length);
    m_parameter.knx.addr = addressrules::storedForm(lineedit_switch_addr->text());
    m_parameter.knx.addr_read = addressrules::storedForm(lineedit_status_addr->text());

    // The status address is checked only once the switch address has passed.
    if (!checkGroupAddr(m_parameter.knx.addr, m_parameter.panel)
        || !checkGroupAddr(m_parameter.knx.addr_read, m_parameter.panel))
        return;
    qCDebug(lcDialogs) << "switch saved" << m_parameter.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// ---------------------------------------------------------------- RS485

SwitchSetWid_Rs485::SwitchSetWid_Rs485(QWidget *parent)
    : SwitchSetWid(parent)
{
    m_parameter.image = PanelParameter::getInstance()->getDefaultSwitchIcon();
    buildDialog();
    // Only this variant has the button, so it is connected here instead of in buildDialog, and
    // only after buildDialog has created it through createTelegramWidget.
    connect(btn_show_message, &QPushButton::clicked, this, &SwitchSetWid_Rs485::showMessage);
}

QWidget *SwitchSetWid_Rs485::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    label_addr = new QLabel(tr("Addr"), group);
    label_status = new QLabel(tr("Status"), group);
    label_data = new QLabel(tr("Data"), group);

    lineedit_addr = new QLineEdit(group);
    lineedit_addr->setValidator(addressrules::newRs485AddressValidator(this));
    btn_show_message = new QPushButton(tr("Show Message"), group);
    combobox_status = new QComboBox(group);
    combobox_status->addItems({tr("close"), tr("open")});
    spinbox_data = new QSpinBox(group);
    // The spin box cuts loaded values to this range as well: a record with 70000 would show 65535
    // and be saved with that. The range has to be set before mSetParameter runs, because a new
    // QSpinBox stops at 99.
    spinbox_data->setRange(0, 65535);

    telegram_layout = new QGridLayout(group);
    telegram_layout->addWidget(label_addr, 0, 0);
    telegram_layout->addWidget(lineedit_addr, 0, 1);
    telegram_layout->addWidget(btn_show_message, 0, 2);
    telegram_layout->addWidget(label_status, 2, 0);
    telegram_layout->addWidget(combobox_status, 2, 1);
    telegram_layout->addWidget(label_data, 3, 0);
    telegram_layout->addWidget(spinbox_data, 3, 1);
    return group;
}

// Replaces the whole record, including its KNX part, which this variant neither shows nor changes.
void SwitchSetWid_Rs485::mSetParameter(Switch_S stru)
{
    m_parameter = stru;
    loadButtonSetting(m_parameter.panel, m_parameter.pos, m_parameter.name, m_parameter.image);
    choice::select(combobox_status, m_parameter.status);
    lineedit_addr->setText(m_parameter.addr_485);
    spinbox_data->setValue(m_parameter.data);
}

// Reads the inputs into m_parameter, then checks the one address this variant edits; the KNX
// addresses in the record are not checked here. If the address is refused, nothing is emitted and
// the dialog stays open.
void SwitchSetWid_Rs485::sEditSaveAndQuit()
{
    readButtonSetting();
    m_parameter.addr_485 = addressrules::storedForm(lineedit_addr->text());
    m_parameter.data = spinbox_data->value();
    m_parameter.status = choice::code(combobox_status, m_parameter.status);

    if (!checkGroupAddr(m_parameter.addr_485, m_parameter.panel))
        return;
    qCDebug(lcDialogs) << "switch saved" << m_parameter.name;
    // The record is sent before the update request, so a directly connected receiver already has
    // it when asked to refresh.
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// Uses the address and data as they stand in the inputs, saved or not; the selected status is not
// passed on. With an empty address no window is opened.
void SwitchSetWid_Rs485::showMessage()
{
    const QString address = lineedit_addr->text();
    if (address.isEmpty())
        return;
    TelegramWindowFactory::open(this, address, QStringLiteral("switch"), spinbox_data->value(),
                                rs485VerifyMode());
}
