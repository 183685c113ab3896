/*
 * Edits a custom control's record, with a shared base and one dialog per protocol. The base holds
 * the record, the icon choice and the common load and read steps; its virtual methods are empty,
 * return null or refuse, and the derived dialogs override the ones they need. Each derived
 * constructor builds its widgets, mSetParameter copies a record into them, and sEditSaveAndQuit
 * collects, checks and emits it. On KNX the rows are matched by index with m_parameter.telegrams,
 * so that list must be at least as long as telegram_rows before a row is loaded or saved;
 * completeTelegrams provides this in both cases.
 */
#include "dialogs/customsetwid.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// One figure sets the number of rows, the upper limit of the spin box and the padding of the
// record, which keeps the three in step.
int telegramCount()
{
    return PanelParameter::getInstance()->getCustomTelegramCount();
}

} // namespace

// ---------------------------------------------------------------- CustomSetWid

CustomSetWid::CustomSetWid(const Panel_S &panel)
    : MySettingWidget(nullptr)
{
    m_parameter.panel = panel;
    // A new record starts without telegrams; completeTelegrams appends them when a record is
    // loaded or saved.
    m_parameter.telegrams.clear();
}

CustomSetWid::~CustomSetWid() = default;

void CustomSetWid::mSetParameter(Customize_S)
{
}

bool CustomSetWid::checkFunction(QString)
{
    return false;
}

// Null stands for no such group: the RS485 dialog inherits this and never calls it. The derived
// constructors call their own versions, because a call from the base constructor would not reach
// an override.
QWidget *CustomSetWid::createParameterWidget()
{
    return nullptr;
}

QWidget *CustomSetWid::createTelegramWidget()
{
    return nullptr;
}

void CustomSetWid::sEditSaveAndQuit()
{
}

void CustomSetWid::sValueRangeChange(int)
{
}

void CustomSetWid::sNumOfTelegram(int)
{
}

void CustomSetWid::showMessage()
{
}

void CustomSetWid::sBtnIconClicked()
{
    IconChoiceFactory::open(this, 4, m_parameter.panel,
                            [this](const QString &path) { sIconSave(path); });
}

void CustomSetWid::sIconSave(QString image)
{
    // The image enters the record here, so readButtonSetting collects just the position and name.
    m_parameter.image = image;
    showIcon(image);
}

void CustomSetWid::completeTelegrams()
{
    // Appends at the end, so loaded entries keep their index: with a count of 6 and 2 loaded,
    // indexes 2 to 5 are new.
    while (m_parameter.telegrams.size() < telegramCount())
        m_parameter.telegrams.append(Telegram_S());
}

void CustomSetWid::loadCommon(const Customize_S &stru)
{
    // Replaces the whole record, including the panel given to the constructor; later address
    // checks use the loaded panel.
    m_parameter = stru;
    completeTelegrams();
    loadButtonSetting(m_parameter.panel, m_parameter.pos, m_parameter.name, m_parameter.image);
}

void CustomSetWid::readButtonSetting()
{
    m_parameter.pos = buttonSettingPos();
    m_parameter.name = lineedit_name->text();
}

// ---------------------------------------------------------------- KNX

CustomSettingDialog_Knx::CustomSettingDialog_Knx(const Panel_S &panel)
    : CustomSetWid(panel)
{
    m_parameter.image = PanelParameter::getInstance()->getDefaultCustomizeIcon();

    auto *left = new QVBoxLayout;
    left->setSizeConstraint(QLayout::SetFixedSize);
    left->addWidget(createButtonSetting());
    left->addWidget(createParameterWidget());
    left->addStretch();

    auto *right = new QVBoxLayout;
    right->addWidget(createTelegramWidget());
    right->addStretch();

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1);

    btn_ok->setFocus();
    connect(btn_icon, &QPushButton::clicked, this, &CustomSetWid::sBtnIconClicked);
    // Named through the base class, but the slot is virtual, so a click runs this dialog's
    // override.
    connect(btn_ok, &QPushButton::clicked, this, &CustomSetWid::sEditSaveAndQuit);
}

QPair<int, int> CustomSettingDialog_Knx::valueRange(int lengthIndex)
{
    switch (lengthIndex) {
    case Length1Bit: return {0, 1};
    case Length2Bit: return {0, 3};
    case Length4Bit: return {0, 15};
    case Length6Bit: return {0, 63};
    case Length1Byte: return {0, 255};
    case Length2Byte: return {0, 65535};
    case Length1BytePercent: return {0, 100};
    case Length2ByteSigned: return {-32768, 32767};
    // The box holds whole hundredths: these limits stand for -671088.64 and 670760.96.
    case Length2ByteFloat: return {-67108864, 67076096};
    default: return {0, 1};
    }
}

QString CustomSettingDialog_Knx::valueSuffix(int lengthIndex)
{
    if (lengthIndex == Length1BytePercent)
        return QStringLiteral("%");
    // A box value of 2150 reads "2150*0.01", that is 21.5.
    if (lengthIndex == Length2ByteFloat)
        return QStringLiteral("*0.01");
    return QString();
}

QWidget *CustomSettingDialog_Knx::createParameterWidget()
{
    auto *group = new QGroupBox(tr("parameter setting"), this);
    label_priority = new QLabel(tr("priority"), group);
    combobox_priority = new QComboBox(group);
    combobox_priority->addItems({tr("System"), tr("High"), tr("Alarm"), tr("Low")});
    combobox_priority->setCurrentIndex(DefaultKnxPriority);
    combobox_priority->setEnabled(false);

    label_telegram_num = new QLabel(tr("number of telegram"), group);
    spinbox_telegram_num = new QSpinBox(group);
    spinbox_telegram_num->setRange(1, telegramCount());
    spinbox_telegram_num->setValue(1);
    connect(spinbox_telegram_num, &QSpinBox::valueChanged, this, &CustomSetWid::sNumOfTelegram);

    auto *grid = new QGridLayout(group);
    grid->addWidget(label_priority, 0, 0);
    grid->addWidget(combobox_priority, 0, 1);
    grid->addWidget(label_telegram_num, 1, 0);
    grid->addWidget(spinbox_telegram_num, 1, 1);
    return group;
}

QWidget *CustomSettingDialog_Knx::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    auto *grid = new QGridLayout(group);
    QValidator *validator = addressrules::newKnxAddressValidator(this);
    const QStringList lengths = knxFullLengthTexts();

    for (int i = 0; i < telegramCount(); ++i) {
        const QString number = QString::number(i + 1);
        TelegramRow row;
        row.label_length = new QLabel(tr("length ") + number, group);
        row.label_addr = new QLabel(tr("group addr. ") + number, group);
        row.label_value = new QLabel(tr("value ") + number, group);
        row.lineedit_addr = new QLineEdit(group);
        row.lineedit_addr->setValidator(validator);
        row.combobox_length = new QComboBox(group);
        row.combobox_length->addItems(lengths);
        row.combobox_length->setCurrentIndex(0);
        row.spinbox_value = new QSpinBox(group);
        row.spinbox_value->setRange(0, 1);
        telegram_rows.append(row);

        // Three telegrams fill one pair of columns, with four grid rows each. For i = 4 this gives
        // c = 4 and r = 4, the middle block of the second pair.
        const int c = 2 * (1 + i / 3);
        const int r = 4 * (i % 3);
        grid->addWidget(row.label_addr, r, c);
        grid->addWidget(row.lineedit_addr, r, c + 1);
        grid->addWidget(row.label_length, r + 1, c);
        grid->addWidget(row.combobox_length, r + 1, c + 1);
        grid->addWidget(row.label_value, r + 2, c);
        grid->addWidget(row.spinbox_value, r + 2, c + 1);
        grid->addWidget(new QLabel(group), r + 3, 0);

        connect(row.combobox_length, &QComboBox::currentIndexChanged, this,
                &CustomSetWid::sValueRangeChange);
    }
    return group;
}

void CustomSettingDialog_Knx::applyRange(const TelegramRow &row, int lengthIndex)
{
    const QPair<int, int> range = valueRange(lengthIndex);
    // Narrowing the range clamps the current value: 200 under 0..255 becomes 100 when the length
    // changes to percent.
    row.spinbox_value->setRange(range.first, range.second);
    row.spinbox_value->setSuffix(valueSuffix(lengthIndex));
}

void CustomSettingDialog_Knx::sValueRangeChange(int value)
{
    // The rows share this slot, and sender() tells which combo box changed. It therefore has to be
    // reached through the signal, not by a direct call.
    for (const TelegramRow &row : std::as_const(telegram_rows)) {
        if (row.combobox_length == sender()) {
            applyRange(row, value);
            return;
        }
    }
}

void CustomSettingDialog_Knx::showRow(const TelegramRow &row, bool shown)
{
    setShown({row.label_length, row.label_addr, row.label_value, row.lineedit_addr,
              row.combobox_length, row.spinbox_value},
             shown);
}

void CustomSettingDialog_Knx::sNumOfTelegram(int num)
{
    // Hiding a row clears nothing, so raising the number again brings its contents back.
    for (int i = 0; i < telegram_rows.size(); ++i)
        showRow(telegram_rows[i], i < num);
}

void CustomSettingDialog_Knx::mSetParameter(Customize_S stru)
{
    loadCommon(stru);
    choice::select(combobox_priority, m_parameter.priority);
    // A stored count above the catalogue's is kept unless the user sets another.
    choice::showNumber(spinbox_telegram_num, m_parameter.num);
    // Taken from the box, not from the record: with 6 rows and a stored 9, the box shows 6 and all
    // rows appear.
    const int shown = spinbox_telegram_num->value();
    for (int i = 0; i < telegram_rows.size(); ++i) {
        const TelegramRow &row = telegram_rows[i];
        const Telegram_S &t = m_parameter.telegrams[i];
        // The length goes first. Its change signal runs sValueRangeChange at once, so the box
        // already has the matching range when the value arrives; in the other order a value of 200
        // would be cut to 1 under the initial range 0..1.
        choice::select(row.combobox_length, t.length);
        row.spinbox_value->setValue(t.value);
        row.lineedit_addr->setText(t.addr);
        // Set directly, because the spin box signals only a change: a record with 1 telegram
        // leaves a new dialog's box at 1, and sNumOfTelegram does not run.
        showRow(row, i < shown);
    }
}

void CustomSettingDialog_Knx::sEditSaveAndQuit()
{
    readButtonSetting();
    // A dialog that was never given a record has an empty telegram list, and the loop below
    // indexes it for each row.
    completeTelegrams();
    // The priority cannot be edited: kept as loaded.
    m_parameter.num = choice::number(spinbox_telegram_num, m_parameter.num);
    for (int i = 0; i < telegram_rows.size(); ++i) {
        const TelegramRow &row = telegram_rows[i];
        Telegram_S &t = m_parameter.telegrams[i];
        t.length = choice::code(row.combobox_length, t.length);
        t.value = row.spinbox_value->value();
        t.addr = addressrules::storedForm(row.lineedit_addr->text());
        // A refusal stops at this row with the earlier ones already copied, but nothing is emitted
        // and the dialog stays open; the next OK copies from the first row again. Entries past the
        // last row are not touched.
        if (!checkGroupAddr(t.addr, m_parameter.panel))
            return;
    }
    qCDebug(lcDialogs) << "custom telegrams saved" << m_parameter.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// ---------------------------------------------------------------- RS485

CustomSettingDialog_RS485::CustomSettingDialog_RS485(const Panel_S &panel)
    : CustomSetWid(panel)
{
    m_parameter.image = PanelParameter::getInstance()->getDefaultCustomizeIcon();

    auto *row = new QHBoxLayout;
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(createButtonSetting());
    row->addWidget(createTelegramWidget());
    row->addStretch();

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addLayout(row, 0, 0);
    grid->addLayout(createButtonLayout(), 1, 0);

    btn_ok->setFocus();
    connect(btn_icon, &QPushButton::clicked, this, &CustomSetWid::sBtnIconClicked);
    connect(btn_ok, &QPushButton::clicked, this, &CustomSetWid::sEditSaveAndQuit);
    connect(btn_show_message, &QPushButton::clicked, this, &CustomSetWid::showMessage);
}

QWidget *CustomSettingDialog_RS485::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    auto *box = new QVBoxLayout(group);
    widget_telegram = new QWidget(group);
    box->addWidget(widget_telegram);

    label_addr = new QLabel(tr("Addr"), widget_telegram);
    lineedit_addr = new QLineEdit(widget_telegram);
    lineedit_addr->setValidator(addressrules::newRs485AddressValidator(this));
    btn_show_message = new QPushButton(tr("show message"), widget_telegram);
    label_function = new QLabel(tr("Function"), widget_telegram);
    lineedit_function = new QLineEdit(widget_telegram);
    lineedit_function->setValidator(addressrules::newRs485FunctionValidator(this));
    lineedit_function->setPlaceholderText(QStringLiteral("xx/xx"));

    auto *grid = new QGridLayout(widget_telegram);
    grid->addWidget(label_addr, 0, 0);
    grid->addWidget(lineedit_addr, 0, 1);
    grid->addWidget(btn_show_message, 0, 2);
    grid->addWidget(label_function, 1, 0);
    grid->addWidget(lineedit_function, 1, 1);
    return group;
}

void CustomSettingDialog_RS485::mSetParameter(Customize_S stru)
{
    loadCommon(stru);
    lineedit_addr->setText(m_parameter.addr_485);
    lineedit_function->setText(m_parameter.function_485);
}

bool CustomSettingDialog_RS485::checkFunction(QString function)
{
    // An empty code is accepted. Other text is brought to stored form before the test, so typed
    // text can be passed as well as the form used on save.
    if (function.isEmpty() || addressrules::isRs485FunctionCode(addressrules::storedForm(function)))
        return true;
    notifier().information(this, tr("Function format error"),
                           tr("Function format must be [00~FF]/[00~FF]."));
    return false;
}

void CustomSettingDialog_RS485::sEditSaveAndQuit()
{
    readButtonSetting();
    m_parameter.addr_485 = addressrules::storedForm(lineedit_addr->text());
    m_parameter.function_485 = addressrules::storedForm(lineedit_function->text());

    // The address comes first; when it is refused, checkFunction does not run and its message does
    // not appear.
    if (!checkGroupAddr(m_parameter.addr_485, m_parameter.panel)
        || !checkFunction(m_parameter.function_485))
        return;
    qCDebug(lcDialogs) << "custom telegrams saved" << m_parameter.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

void CustomSettingDialog_RS485::showMessage()
{
    const QString address = lineedit_addr->text();
    const QString function = lineedit_function->text();
    if (address.isEmpty() || function.isEmpty())
        return;
    // The fields are passed as typed, without storing them in m_parameter. The 0 takes the place
    // where the curtain dialog passes its button type.
    TelegramWindowFactory::open(this, address, function, 0, rs485VerifyMode());
}
