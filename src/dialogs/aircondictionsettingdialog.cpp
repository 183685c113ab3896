/*
 * Fills the air conditioner dialog from a record and hands an edited copy back by signal. The base
 * class lays out the window, while a variant supplies its own group of fields through
 * createTelegramWidget. A variant's constructor must store the panel and then call buildDialog;
 * mSetParameter comes after that, since it writes into widgets built there. Loading, editing and
 * saving share m_parameter: the "ok" slot reads the widgets back into it, checks the addresses,
 * and emits the record before closing. The telegram window works on a separate record, so opening
 * it changes nothing here.
 */
#include "dialogs/aircondictionsettingdialog.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "model/addressrules.h"
#include "model/panelparameter.h"
#include "model/recordpadding.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// ---------------------------------------------------------------- base

AircondictionSettingDialog::AircondictionSettingDialog(QWidget *parent)
    : MySettingWidget(parent)
{
}

AircondictionSettingDialog::~AircondictionSettingDialog() = default;

void AircondictionSettingDialog::mSetParameter(Aircondiction)
{
}

void AircondictionSettingDialog::sBtnIconClicked()
{
}

void AircondictionSettingDialog::sEditSaveAndQuit()
{
}

void AircondictionSettingDialog::showMessage()
{
}

// With no group to offer, the null result makes buildDialog leave the cell beside the button
// settings empty.
QWidget *AircondictionSettingDialog::createTelegramWidget()
{
    return nullptr;
}

// Must be called from the variant's constructor, not from the base one: while the base constructor
// runs, the virtual call to createTelegramWidget would still reach the base version and return
// null.
void AircondictionSettingDialog::buildDialog()
{
    auto *grid = new QGridLayout(this);
    // The window follows the layout's size hint, so the user cannot resize it and it refits when
    // the contents change.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0, Qt::AlignTop);
    if (QWidget *telegrams = createTelegramWidget())
        grid->addWidget(telegrams, 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);
    btn_ok->setFocus();

    spinbox_x->setEnabled(false);
    spinbox_y->setEnabled(false);
    // Reads the panel from m_parameter, which is why the constructors store it before calling
    // buildDialog.
    setPositionBoxes(m_parameter.panel, m_parameter.pos);

    // The slots are virtual, so connecting the base members still runs the variant's overrides.
    connect(btn_icon, &QPushButton::clicked, this, &AircondictionSettingDialog::sBtnIconClicked);
    connect(btn_ok, &QPushButton::clicked, this, &AircondictionSettingDialog::sEditSaveAndQuit);
}

// ---------------------------------------------------------------- RS485

AircondictionSettingDialog_rs485::AircondictionSettingDialog_rs485(QWidget *parent,
                                                                   const Panel_S &panel)
    : AircondictionSettingDialog(parent)
{
    m_parameter.panel = panel;
    buildDialog();
    btn_show_messages->show();
    connect(btn_show_messages, &QPushButton::clicked, this,
            &AircondictionSettingDialog::showMessage);
}

QWidget *AircondictionSettingDialog_rs485::createTelegramWidget()
{
    // Builds the fields that mSetParameter fills and sEditSaveAndQuit reads; until this has run
    // their pointers are null.
    auto *group = new QGroupBox(tr("telegram setting"), this);
    label_mode = new QLabel(tr("Mode"), group);
    label_speed = new QLabel(tr("Fan speed"), group);
    label_status = new QLabel(tr("Status"), group);
    label_temperature = new QLabel(tr("Temperature"), group);
    label_mode_addr = new QLabel(tr("Mode addr"), group);
    label_speed_addr = new QLabel(tr("Speed addr"), group);
    label_status_addr = new QLabel(tr("Status addr"), group);
    label_temperature_addr = new QLabel(tr("Temperature addr"), group);

    combobox_mode = new QComboBox(group);
    combobox_mode->addItems({tr("cool"), tr("heat"), tr("dehumidity"), tr("fan")});
    combobox_speed = new QComboBox(group);
    combobox_speed->addItems({tr("high"), tr("middle"), tr("low"), tr("auto")});
    combobox_status = new QComboBox(group);
    combobox_status->addItems({tr("close"), tr("open")});
    spinbox_temperature = new QSpinBox(group);
    // QSpinBox clamps to this range: a record with temperature 35 is shown as 30, and "ok" then
    // stores 30.
    spinbox_temperature->setRange(16, 30);
    spinbox_temperature->setValue(16);

    QValidator *validator = addressrules::newRs485AddressValidator(this);
    lineedit_mode_addr = new QLineEdit(group);
    lineedit_speed_addr = new QLineEdit(group);
    lineedit_status_addr = new QLineEdit(group);
    lineedit_temperature_addr = new QLineEdit(group);

    telegram_layout = new QGridLayout(group);
    // The position in this list is the grid row, caption in column 0 and field in column 1, so
    // reordering the entries reorders the form.
    const QList<QPair<QLabel *, QWidget *>> rows = {
        {label_mode, combobox_mode},
        {label_speed, combobox_speed},
        {label_status, combobox_status},
        {label_temperature, spinbox_temperature},
        {label_mode_addr, lineedit_mode_addr},
        {label_speed_addr, lineedit_speed_addr},
        {label_status_addr, lineedit_status_addr},
        {label_temperature_addr, lineedit_temperature_addr}};
    for (int row = 0; row < rows.size(); ++row) {
        telegram_layout->addWidget(rows.at(row).first, row, 0);
        telegram_layout->addWidget(rows.at(row).second, row, 1);
        // The cast gives null for the combo boxes and the spin box, so just the four address
        // fields get the validator. They share one object, owned by the dialog because
        // setValidator takes no ownership.
        if (auto *edit = qobject_cast<QLineEdit *>(rows.at(row).second))
            edit->setValidator(validator);
    }
    return group;
}

void AircondictionSettingDialog_rs485::mSetParameter(Aircondiction stru)
{
    // Replaces the whole record, including the panel given to the constructor, so the position
    // boxes are set again from the new one. Padding comes before any field is read.
    m_parameter = stru;
    padAircondiction(m_parameter);
    setPositionBoxes(m_parameter.panel, m_parameter.pos);
    lineedit_name->setText(m_parameter.name);
    setIconPath(PanelParameter::getInstance()->getDefaultAircondictionIcon());

    const Ac_485 &r = m_parameter.rs485;
    choice::select(combobox_mode, r.mode);
    choice::select(combobox_speed, r.speed);
    choice::select(combobox_status, r.isOpen);
    lineedit_mode_addr->setText(r.mode_addr);
    lineedit_speed_addr->setText(r.speed_addr);
    lineedit_status_addr->setText(r.open_close_addr);
    lineedit_temperature_addr->setText(r.temp_up_down_addr);
    spinbox_temperature->setValue(r.temperature);
}

void AircondictionSettingDialog_rs485::sBtnIconClicked()
{
}

// Writes the widgets into m_parameter first and checks afterwards. A refused address leaves the
// dialog open with the edits already in m_parameter, but nothing is emitted, and the next "ok"
// reads all the fields again.
void AircondictionSettingDialog_rs485::sEditSaveAndQuit()
{
    m_parameter.pos = buttonSettingPos();
    m_parameter.name = lineedit_name->text();
    Ac_485 &r = m_parameter.rs485;
    r.isOpen = choice::code(combobox_status, r.isOpen);
    r.mode = choice::code(combobox_mode, r.mode);
    r.speed = choice::code(combobox_speed, r.speed);
    r.temperature = spinbox_temperature->value();
    r.mode_addr = addressrules::storedForm(lineedit_mode_addr->text());
    r.speed_addr = addressrules::storedForm(lineedit_speed_addr->text());
    r.open_close_addr = addressrules::storedForm(lineedit_status_addr->text());
    r.temp_up_down_addr = addressrules::storedForm(lineedit_temperature_addr->text());

    // Checks the stored form rather than the typed text, in the order mode, status, speed,
    // temperature; the first refusal ends the save.
    for (const QString &addr : {r.mode_addr, r.open_close_addr, r.speed_addr, r.temp_up_down_addr}) {
        if (!checkGroupAddr(addr, m_parameter.panel))
            return;
    }
    qCDebug(lcDialogs) << "air conditioner saved" << m_parameter.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

void AircondictionSettingDialog_rs485::showMessage()
{
    // A fresh record carries just the four addresses as typed at this moment, so telegrams can be
    // viewed before saving and m_parameter stays as it was.
    Aircondiction typed;
    typed.rs485.mode_addr = lineedit_mode_addr->text();
    typed.rs485.speed_addr = lineedit_speed_addr->text();
    typed.rs485.open_close_addr = lineedit_status_addr->text();
    typed.rs485.temp_up_down_addr = lineedit_temperature_addr->text();
    TelegramWindowFactory::open(this, typed, rs485VerifyMode());
}
