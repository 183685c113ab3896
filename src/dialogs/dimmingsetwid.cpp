/*
 * Runs the settings dialog of a dimmer on KNX and RS485 panels. Each subclass constructor calls
 * buildDialog(), which lays out the common button group, asks createTelegramWidget() for the
 * protocol's own group and wires the icon and ok buttons. mSetParameter() then copies a Dimming_S
 * into m_parameter and fills the widgets from it, so the widgets have to exist first. On ok,
 * sEditSaveAndQuit() writes the widgets back into m_parameter, checks the addresses and only then
 * emits the record.
 */
#include "dialogs/dimmingsetwid.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "items/itemrules.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/panelparameter.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// RS485 function code of each dimming mode.
const char *const kModeFunction[] = {"11/03", "11/02"};

} // namespace

// ---------------------------------------------------------------- DimmingSetWid

DimmingSetWid::DimmingSetWid(QWidget *parent, const Panel_S *panel)
    : MySettingWidget(parent)
{
    // Without a panel the default-constructed one stays until mSetParameter() replaces the whole
    // record.
    if (panel)
        m_parameter.panel = *panel;
    m_parameter.image = PanelParameter::getInstance()->getDefaultDimmingIcon();
}

DimmingSetWid::~DimmingSetWid() = default;

// Does nothing here; a caller holding a DimmingSetWid pointer reaches the protocol's version
// through the virtual call.
void DimmingSetWid::mSetParameter(Dimming_S)
{
}

void DimmingSetWid::sEditSaveAndQuit()
{
}

void DimmingSetWid::showMessage()
{
}

QWidget *DimmingSetWid::createTelegramWidget()
{
    // Null tells buildDialog() to leave the telegram column empty.
    return nullptr;
}

// Must run from a subclass constructor: while the DimmingSetWid constructor runs, the virtual call
// would still reach the base createTelegramWidget() and the dialog would get no telegram group.
void DimmingSetWid::buildDialog()
{
    auto *grid = new QGridLayout(this);
    // Ties the dialog to the size hint of its layout, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0, Qt::AlignTop);
    if (QWidget *telegrams = createTelegramWidget())
        grid->addWidget(telegrams, 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);
    // btn_ok exists only once createButtonLayout() has run, so the focus is set after the rows are
    // filled.
    btn_ok->setFocus();

    connect(btn_icon, &QPushButton::clicked, this, &DimmingSetWid::sBtnIconClicked);
    // Connected through the virtual slot of the base, so a click runs the subclass's override.
    connect(btn_ok, &QPushButton::clicked, this, &DimmingSetWid::sEditSaveAndQuit);
}

void DimmingSetWid::sBtnIconClicked()
{
    IconChoiceFactory::open(this, 1, m_parameter.panel,
                            [this](const QString &path) { sIconSave(path); });
}

// Changes only the button and icon_path; the record takes the new path when readButtonSetting()
// runs on ok.
void DimmingSetWid::sIconSave(QString image)
{
    setIconPath(image);
}

void DimmingSetWid::readButtonSetting()
{
    m_parameter.pos = buttonSettingPos();
    m_parameter.name = lineedit_name->text();
    m_parameter.image = icon_path;
}

// ---------------------------------------------------------------- KNX

DimmingSetWid_Knx::DimmingSetWid_Knx(QWidget *parent, const Panel_S *panel)
    : DimmingSetWid(parent, panel)
{
    buildDialog();
}

QWidget *DimmingSetWid_Knx::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    // All three length boxes share the first six texts, so the same index means the same length in
    // each.
    const QStringList lengths = knxLengthTexts().mid(0, 6);

    label_priority = new QLabel(tr("priority"), group);
    combobox_priority = new QComboBox(group);
    combobox_priority->addItems({tr("System"), tr("High"), tr("Alarm"), tr("Low")});
    combobox_priority->setCurrentIndex(DefaultKnxPriority);
    combobox_priority->setEnabled(false);

    label_switch_length = new QLabel(tr("switch length"), group);
    combobox_switch_length = new QComboBox(group);
    combobox_switch_length->addItems(lengths);
    combobox_switch_length->setCurrentIndex(Length1Bit);

    label_dimming_length = new QLabel(tr("dimming length"), group);
    combobox_dimming_length = new QComboBox(group);
    combobox_dimming_length->addItems(lengths);
    combobox_dimming_length->setCurrentIndex(Length1Byte);
    combobox_dimming_length->setEnabled(false);

    label_status_length = new QLabel(tr("status length"), group);
    combobox_status_length = new QComboBox(group);
    combobox_status_length->addItems(lengths);
    combobox_status_length->setCurrentIndex(Length1Byte);
    combobox_status_length->setEnabled(false);

    // One validator serves the three address fields. setValidator() takes no ownership, so the
    // dialog is its parent and deletes it. A validator can let unfinished text stand, which is why
    // saving checks the addresses again.
    QValidator *validator = addressrules::newKnxAddressValidator(this);
    label_switch_addr = new QLabel(tr("switch addr."), group);
    lineedit_switch_addr = new QLineEdit(group);
    lineedit_switch_addr->setValidator(validator);
    label_dimming_addr = new QLabel(tr("dimming addr."), group);
    lineedit_dimming_addr = new QLineEdit(group);
    lineedit_dimming_addr->setValidator(validator);
    label_status_addr = new QLabel(tr("status addr."), group);
    lineedit_status_addr = new QLineEdit(group);
    lineedit_status_addr->setValidator(validator);

    label_interval = new QLabel(tr("interval time(*0.1s)"), group);
    spinbox_interval = new QSpinBox(group);
    // The range is set before the value because a QSpinBox clamps a new value to its current
    // limits.
    spinbox_interval->setRange(itemrules::DimmingIntervalMin, itemrules::DimmingIntervalMax);
    spinbox_interval->setValue(2);

    auto *grid = new QGridLayout(group);
    // The position in this list is the grid row: the switch address is the third pair and lands in
    // row 2. Inserting a pair moves the later ones down without further changes.
    const QList<QPair<QLabel *, QWidget *>> rows = {
        {label_priority, combobox_priority},
        {label_switch_length, combobox_switch_length},
        {label_switch_addr, lineedit_switch_addr},
        {label_dimming_length, combobox_dimming_length},
        {label_dimming_addr, lineedit_dimming_addr},
        {label_status_length, combobox_status_length},
        {label_status_addr, lineedit_status_addr},
        {label_interval, spinbox_interval},
    };
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    return group;
}

// Replaces the whole record, so fields that have no widget here travel unchanged from the loaded
// record to the one emitted on ok.
void DimmingSetWid_Knx::mSetParameter(Dimming_S stru)
{
    m_parameter = stru;
    loadButtonSetting(m_parameter.panel, m_parameter.pos, m_parameter.name, m_parameter.image);
    choice::select(combobox_switch_length, m_parameter.knx.switch_length);
    choice::select(combobox_dimming_length, m_parameter.knx.dimming_length);
    choice::select(combobox_status_length, m_parameter.knx.status_length);
    choice::select(combobox_priority, m_parameter.knx.priority);
    lineedit_switch_addr->setText(m_parameter.knx.switch_group);
    // The status address is stored as brightness_group and the dimming address as absolute_group;
    // sEditSaveAndQuit() has to keep the same pairing.
    lineedit_status_addr->setText(m_parameter.knx.brightness_group);
    lineedit_dimming_addr->setText(m_parameter.knx.absolute_group);
    spinbox_interval->setValue(m_parameter.interval_period);
}

// m_parameter is overwritten before the checks. A refused address leaves the dialog open with
// nothing emitted, and the next ok reads the editable widgets again, so the early writes do not
// reach the item.
void DimmingSetWid_Knx::sEditSaveAndQuit()
{
    readButtonSetting();
    // Priority, dimming length and status length cannot be edited: kept as loaded.
    m_parameter.knx.switch_length = choice::code(combobox_switch_length, m_parameter.knx.switch_length);
    m_parameter.knx.switch_group = addressrules::storedForm(lineedit_switch_addr->text());
    m_parameter.knx.absolute_group = addressrules::storedForm(lineedit_dimming_addr->text());
    m_parameter.knx.brightness_group = addressrules::storedForm(lineedit_status_addr->text());
    m_parameter.interval_period = spinbox_interval->value();

    // The chain stops at the first refusal: with a bad switch address and a bad status address,
    // only the switch address is reported.
    if (!checkGroupAddr(m_parameter.knx.switch_group, m_parameter.panel)
        || !checkGroupAddr(m_parameter.knx.absolute_group, m_parameter.panel)
        || !checkGroupAddr(m_parameter.knx.brightness_group, m_parameter.panel))
        return;
    qCDebug(lcDialogs) << "dimming saved" << m_parameter.name;
    // The record goes out before eNeedUpdate(), so a directly connected item already holds the new
    // values when the refresh is asked for.
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// ---------------------------------------------------------------- RS485

DimmingSetWid_Rs485::DimmingSetWid_Rs485(QWidget *parent, const Panel_S *panel)
    : DimmingSetWid(parent, panel)
{
    buildDialog();
    // Wired after buildDialog(), which creates btn_show_message through createTelegramWidget().
    connect(btn_show_message, &QPushButton::clicked, this, &DimmingSetWid_Rs485::showMessage);
}

QWidget *DimmingSetWid_Rs485::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    label_addr = new QLabel(tr("addr"), group);
    lineedit_addr = new QLineEdit(group);
    lineedit_addr->setValidator(addressrules::newRs485AddressValidator(this));
    btn_show_message = new QPushButton(tr("show message"), group);
    label_mode = new QLabel(tr("mode"), group);
    combobox_mode = new QComboBox(group);
    combobox_mode->addItems({tr("Dimming absolutely"), tr("Dimming actively")});
    combobox_mode->setCurrentIndex(0);

    auto *grid = new QGridLayout(group);
    grid->addWidget(label_addr, 0, 0);
    grid->addWidget(lineedit_addr, 0, 1);
    grid->addWidget(btn_show_message, 0, 2);
    grid->addWidget(label_mode, 1, 0);
    grid->addWidget(combobox_mode, 1, 1);
    return group;
}

void DimmingSetWid_Rs485::mSetParameter(Dimming_S stru)
{
    m_parameter = stru;
    loadButtonSetting(m_parameter.panel, m_parameter.pos, m_parameter.name, m_parameter.image);
    lineedit_addr->setText(m_parameter.addr_485);
    choice::select(combobox_mode, m_parameter.mode);
}

void DimmingSetWid_Rs485::sEditSaveAndQuit()
{
    readButtonSetting();
    m_parameter.addr_485 = addressrules::storedForm(lineedit_addr->text());
    // The mode is settled before the function code because it indexes kModeFunction: mode 0 stores
    // "11/03", mode 1 stores "11/02".
    m_parameter.mode = choice::code(combobox_mode, m_parameter.mode);
    // A mode without an entry keeps the loaded function code.
    if (m_parameter.mode == 0 || m_parameter.mode == 1)
        m_parameter.function_485 = QString::fromLatin1(kModeFunction[m_parameter.mode]);

    if (!checkGroupAddr(m_parameter.addr_485, m_parameter.panel))
        return;
    qCDebug(lcDialogs) << "dimming saved" << m_parameter.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// Works from the text in the field, not from m_parameter, so an address can be tried before it is
// saved. An empty field opens nothing.
void DimmingSetWid_Rs485::showMessage()
{
    const QString address = lineedit_addr->text();
    if (address.isEmpty())
        return;
    TelegramWindowFactory::open(this, address, QStringLiteral("dimming"), 50, rs485VerifyMode());
}
