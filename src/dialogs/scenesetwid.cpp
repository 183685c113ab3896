/*
 * Edits one scene record, with KNX and RS485 inputs built into the same group and one set hidden
 * according to the panel's protocol. All inputs exist in either case, so loading and saving handle
 * the full record without asking which protocol applies. The length box drives the range of the
 * value box, which makes the order of loading matter. A chosen icon goes into m_parameter at once;
 * the other inputs are collected on saving, and the record is emitted only after both addresses
 * pass their check.
 */
#include "dialogs/scenesetwid.h"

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

#include <iterator>

namespace {

// Highest scene value for length codes 0..5; a scene number never exceeds 63.
constexpr int kValueMaximum[] = {1, 3, 15, itemrules::SceneValueMax, itemrules::SceneValueMax, itemrules::SceneValueMax};

} // namespace

SceneSetWid::SceneSetWid(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    // Must come before createTelegramWidget, which reads the panel type to decide which rows to
    // show. That decision is made once: setParameter does not repeat it, so the dialog has to be
    // constructed with the panel of the record it will edit.
    m_parameter.panel = panel;
    m_parameter.image = PanelParameter::getInstance()->getDefaultSceneIcon();

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0);
    grid->addWidget(createTelegramWidget(), 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);

    btn_ok->setFocus();
    connect(btn_icon, &QPushButton::clicked, this, &SceneSetWid::sBtnIconClicked);
    connect(btn_ok, &QPushButton::clicked, this, &SceneSetWid::sEditSaveAndQuit);
    // btn_show_message is created by createTelegramWidget, so this can only follow that call.
    connect(btn_show_message, &QPushButton::clicked, this, &SceneSetWid::showMessage);
}

QWidget *SceneSetWid::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);

    label_length = new QLabel(tr("length"), group);
    combobox_length = new QComboBox(group);
    // Six entries, one for each element of kValueMaximum, because the index of the entry picks the
    // maximum.
    combobox_length->addItems(knxLengthTexts().mid(0, 6));

    label_priority = new QLabel(tr("priority"), group);
    combobox_priority = new QComboBox(group);
    combobox_priority->addItems({tr("System"), tr("High"), tr("Alarm"), tr("Low")});
    combobox_priority->setEnabled(false);

    label_group_addr = new QLabel(tr("group addr."), group);
    lineedit_group_addr = new QLineEdit(group);
    lineedit_group_addr->setValidator(addressrules::newKnxAddressValidator(this));

    label_value = new QLabel(tr("value"), group);
    spinbox_value = new QSpinBox(group);
    // The second value is never placed in the layout and stays hidden. It exists to carry value2
    // from loading to saving, limited to 0 up to SceneValueMax by the range below.
    label_value2 = new QLabel(tr("value 2"), group);
    spinbox_value2 = new QSpinBox(group);
    spinbox_value2->setRange(0, itemrules::SceneValueMax);
    label_value2->hide();
    spinbox_value2->hide();

    label_flag = new QLabel(tr("save scene"), group);
    combobox_flag = new QComboBox(group);
    combobox_flag->addItems({tr("disable"), tr("enable")});

    label_addr = new QLabel(tr("addr"), group);
    lineedit_addr = new QLineEdit(group);
    lineedit_addr->setValidator(addressrules::newRs485AddressValidator(this));
    btn_show_message = new QPushButton(tr("show message"), group);

    auto *grid = new QGridLayout(group);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QPair<QLabel *, QWidget *>> rows = {
        {label_length, combobox_length},
        {label_priority, combobox_priority},
        {label_group_addr, lineedit_group_addr},
        {label_value, spinbox_value},
        {label_flag, combobox_flag},
        {label_addr, lineedit_addr},
    };
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    // Row 5 is the place of the RS485 address in the list above; if the rows are reordered, this
    // number has to follow.
    grid->addWidget(btn_show_message, 5, 2);

    combobox_length->setCurrentIndex(0);
    combobox_priority->setCurrentIndex(DefaultKnxPriority);
    combobox_flag->setCurrentIndex(0);
    spinbox_value->setValue(0);
    spinbox_value2->setValue(0);
    // Called by hand because the signal is connected only further down. With index 0 the value
    // range starts as 0 to 1.
    sValueRangeChange(combobox_length->currentIndex());

    // For any protocol other than the two handled here, no row is hidden and both sets of inputs
    // stay visible.
    const PanelProtocol protocol = panelProtocol(m_parameter.panel.panel_type);
    if (protocol != PanelProtocol::Other) {
        const bool knx = protocol == PanelProtocol::Knx;
        setShown({label_length, combobox_length, label_priority, combobox_priority,
                  label_group_addr, lineedit_group_addr, label_value, spinbox_value, label_flag,
                  combobox_flag},
                 knx);
        setShown({label_addr, lineedit_addr, btn_show_message}, !knx);
    }
    connect(combobox_length, &QComboBox::currentIndexChanged, this,
            &SceneSetWid::sValueRangeChange);
    return group;
}

// Setting the range also pulls the current value into it: with 12 entered, changing from index 2
// (maximum 15) to index 0 (maximum 1) turns it into 1, and changing back does not restore 12. An
// index without a maximum, such as -1 for no selection, leaves the range alone.
void SceneSetWid::sValueRangeChange(int value)
{
    if (value < 0 || value >= int(std::size(kValueMaximum)))
        return;
    spinbox_value->setRange(0, kValueMaximum[value]);
}

void SceneSetWid::setParameter(Scene_S stru)
{
    m_parameter = stru;
    loadButtonSetting(m_parameter.panel, m_parameter.pos, m_parameter.name, m_parameter.image);
    // The length has to be selected before the value is set, as the spin box cuts a value to its
    // current range. If the range were still 0 to 1, a stored 12 would be loaded as 1 and later
    // saved that way.
    choice::select(combobox_length, m_parameter.length);
    // A length without an entry must not narrow the loaded value.
    if (combobox_length->currentIndex() < 0)
        spinbox_value->setRange(0, kValueMaximum[Length2Byte]);
    choice::select(combobox_priority, m_parameter.priority);
    lineedit_group_addr->setText(m_parameter.group_add);
    choice::select(combobox_flag, m_parameter.flag);
    spinbox_value->setValue(m_parameter.value1);
    spinbox_value2->setValue(m_parameter.value2);
    lineedit_addr->setText(m_parameter.addr_485);
}

void SceneSetWid::sBtnIconClicked()
{
    // The callback captures the dialog, so it must not run once the dialog has been destroyed.
    IconChoiceFactory::open(this, 3, m_parameter.panel,
                            [this](const QString &path) { sIconSave(path); });
}

void SceneSetWid::sIconSave(QString image)
{
    // Written to the record directly; sEditSaveAndQuit does not collect the image, so without this
    // line the choice would be shown but not saved.
    m_parameter.image = image;
    showIcon(image);
}

// Works on the address as typed, whether saved or not, and opens nothing while the input is empty.
void SceneSetWid::showMessage()
{
    const QString address = lineedit_addr->text();
    if (address.isEmpty())
        return;
    TelegramWindowFactory::open(this, address, QStringLiteral("scene"), 0, rs485VerifyMode());
}

// Fills m_parameter from all inputs, hidden ones included, before checking. A refused address
// leaves the dialog open with nothing emitted, though m_parameter has already changed.
void SceneSetWid::sEditSaveAndQuit()
{
    m_parameter.pos = buttonSettingPos();
    m_parameter.name = lineedit_name->text();
    // The priority cannot be edited: kept as loaded.
    m_parameter.length = choice::code(combobox_length, m_parameter.length);
    m_parameter.group_add = addressrules::storedForm(lineedit_group_addr->text());
    m_parameter.value1 = spinbox_value->value();
    m_parameter.value2 = spinbox_value2->value();
    m_parameter.flag = choice::code(combobox_flag, m_parameter.flag);
    m_parameter.addr_485 = addressrules::storedForm(lineedit_addr->text());

    // Both addresses are checked whichever protocol is shown; the RS485 one is not looked at if
    // the group address is refused.
    if (!checkGroupAddr(m_parameter.group_add, m_parameter.panel)
        || !checkGroupAddr(m_parameter.addr_485, m_parameter.panel))
        return;
    qCDebug(lcDialogs) << "scene saved" << m_parameter.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}
