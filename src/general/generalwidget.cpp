/*
 * Builds the common settings page of KNX panels and keeps its edits in m_general. Almost every
 * control has a slot that writes its new value into that record, and import sets the controls from
 * a snapshot of it. Some slots also show or hide dependent rows, and the same slots are called
 * directly when a signal may not come. Construction therefore runs in a fixed order: build the
 * groups, set their looks, reset the record, connect the controls. The language texts have a
 * second store, m_custom_language, which keeps the user's own wording while a fixed language is
 * chosen.
 */
#include "general/generalwidget.h"

#include "dialogs/imagelabel.h"
#include "general/colorlabel.h"
#include "general/generallog.h"
#include "general/logicfuncsettingdialog.h"
#include "items/windowplacement.h"
#include "model/addressrules.h"
#include "model/generalparameter.h"
#include "model/knxcodes.h"
#include "model/panelparameter.h"
#include "model/uilanguage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Picture kind of the page backgrounds in the icon selection.
constexpr int MainBackgroundKind = 7;

// These values are stored as language_option and are also the indexes of the language box. They
// run without a gap from English to German, which the range checks below rely on.
constexpr int LanguageEnglish = 0;
constexpr int LanguageChinese = 1;
constexpr int LanguageCustomize = 2;
constexpr int LanguageGerman = 3;

// The range comes before the value because a spin box limits each value to the range in force,
// which is 0 to 99 for a new box. The same limit applies on import: a brightness of 30 is shown as
// 50 in a box that runs from 50 to 100.
QSpinBox *newSpinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The first item added becomes current by itself, so the wanted index can only be set once the
// items are in.
QComboBox *newComboBox(QWidget *parent, const char *name, const QStringList &items, int current)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

// The edit is the parent of its validator and deletes it with itself.
QLineEdit *newAddressEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(addressrules::newKnxAddressValidator(edit));
    return edit;
}

// The lengths of the system time and date objects; never translated.
QStringList objectLengths()
{
    // The second argument of mid is a count, so the + 1 keeps the entry at Length2Byte itself. "3
    // Byte" then takes the index right after it.
    return knxLengthTexts().mid(0, Length2Byte + 1) << QStringLiteral("3 Byte");
}

// Label and field change together, so that no label is left beside an empty place.
void setRowVisible(QWidget *label, QWidget *field, bool visible)
{
    label->setVisible(visible);
    field->setVisible(visible);
}

} // namespace

// The texts are listed in the field order of Language_S: scene, update, brightness, fan speed,
// temperature, time setup, time switch. A language added here must keep that order, since nothing
// but the position ties a text to its field.
Language_S GeneralWidget::presetTexts(int languageOption)
{
    switch (languageOption) {
    case LanguageChinese:
        return {QStringLiteral("是否保存为当前场景 ？"),
                QStringLiteral("是否立即更新程序 ？"),
                QStringLiteral("  当 前 灯 光 亮 度 值 为  ："),
                QStringLiteral("  当 前 风 速 设 定 值 为 :"),
                QStringLiteral("  当 前 温 度 设 定 值 为 :"),
                QStringLiteral("时间设置"),
                QStringLiteral("时间定时器")};
    case LanguageGerman:
        return {QStringLiteral("Szene speichern"),
                QStringLiteral("Jetzt aktualisieren"),
                QStringLiteral("Helligkeitswert"),
                QStringLiteral("Wert Lüfterstufe"),
                QStringLiteral("Temperatur Sollwert"),
                QStringLiteral("Zeit Setup"),
                QStringLiteral("Zeitschaltuhr")};
    // English also serves every option without a case of its own, the customized one included;
    // sChangeLanguage takes the user's own texts for that one instead.
    default:
        return {QStringLiteral("save scene ?"),
                QStringLiteral("Update data now ?"),
                QStringLiteral("Current Brightness Value:"),
                QStringLiteral("Current Fan Speed Value:"),
                QStringLiteral("Setpoint Temperature:"),
                QStringLiteral("Time Setup"),
                QStringLiteral("Time Switch")};
    }
}

GeneralWidget::GeneralWidget(QWidget *parent, Panel_S *panel)
    : QWidget(parent)
{
    // Copied before the groups are built, because the tips text reads the panel size and the
    // background picture takes the panel record.
    if (panel)
        m_panel = *panel;
    setStyleSheet(QStringLiteral("QScrollBar:vertical{border:0px solid grey;width: 20px;}"));

    auto *content = new QWidget;
    buildLanguageGroup();
    buildCommonGroup();
    buildCustomizeGroup();
    buildTimeswitchGroup();
    buildScreensaverGroup();
    // A widget hidden explicitly stays hidden when its parent is shown.
    m_timeswitchGroup->hide();
    // Called by hand because no signal is connected yet. The rows must already be in their group's
    // layout: the labels are created without a parent, and making such a label visible would open
    // it as a window of its own.
    sChanageTipsShow(m_saverModeBox->currentIndex());
    sChanageSaverWidgetShow(m_saverFunctionBox->currentIndex());
    buildSystemGroup();
    buildPasswordGroup();
    buildLogicGroup();

    auto *column = new QVBoxLayout(content);
    // This list sets the order on the page, which differs from the order of building: the system
    // group comes last.
    for (QGroupBox *group : {m_languageGroup, m_commonGroup, m_customizeGroup, m_timeswitchGroup,
                             m_screensaverGroup, m_passwordGroup, m_logicGroup, m_systemGroup})
        column->addWidget(group);
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("generalScrollArea"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the content follow the width of the view. This is needed as the horizontal scroll bar
    // is switched off and wider content could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *page = new QHBoxLayout(this);
    page->addWidget(scroll);

    showLanguageTexts(presetTexts(LanguageEnglish), false);
    password_function_changed(m_passwordFunctionBox->currentIndex());
    logic_func_enable(m_logicBox->currentIndex());
    applyTemperatureRows();
    // Construction leaves the record as it was: the calls above only set looks.
    m_general = GeneralCommon_S();
    // Connected after the reset, so that nothing done during construction reaches m_general.
    connectControls();
}

GeneralWidget::~GeneralWidget() = default;

void GeneralWidget::buildLanguageGroup()
{
    m_languageGroup = new QGroupBox(tr("language setting"));
    auto *form = new QFormLayout(m_languageGroup);
    m_languageLabel = new QLabel(tr("language"));
    // The items follow the values of the language constants, as the index is stored directly as
    // language_option.
    m_languageBox = newComboBox(m_languageGroup, "languageBox",
                                {tr("English"), tr("Chinese"), tr("customize"), tr("German")},
                                LanguageEnglish);
    form->addRow(m_languageLabel, m_languageBox);

    // Each row ties a label and an edit to the Language_S field it shows. The order counts:
    // connectControls pairs the edits with their slots by position, and each slot passes that
    // position to storeLanguageText. QT_TR_NOOP only marks the label for translation; tr in the
    // loop below translates it.
    const struct {
        const char *label;
        const char *name;
        QString Language_S::*text;
    } rows[] = {
        {QT_TR_NOOP("save scene tr."), "saveSceneEdit", &Language_S::scene_str},
        {QT_TR_NOOP("update now tr."), "updateNowEdit", &Language_S::update_str},
        {QT_TR_NOOP("current value tr."), "currentValueEdit", &Language_S::dimming_str},
        {QT_TR_NOOP("Fan Speed Value tr."), "fanSpeedEdit", &Language_S::fanspeed_str},
        {QT_TR_NOOP("Setpoint Temperature tr."), "setpointEdit", &Language_S::temperature_str},
        {QT_TR_NOOP("Time Setup tr."), "timeSetupEdit", &Language_S::time_setup_str},
        {QT_TR_NOOP("Time Switch tr."), "timeSwitchEdit", &Language_S::time_switch_str},
    };
    for (const auto &row : rows) {
        TextField field;
        field.label = new QLabel(tr(row.label));
        field.edit = new QLineEdit(m_languageGroup);
        field.edit->setObjectName(QLatin1String(row.name));
        field.text = row.text;
        form->addRow(field.label, field.edit);
        // The place in m_textFields is the field number used later: saveSceneEdit is 0 and
        // timeSwitchEdit is 6.
        m_textFields.append(field);
    }
}

void GeneralWidget::buildCommonGroup()
{
    m_commonGroup = new QGroupBox(tr("common setting"));
    auto *form = new QFormLayout(m_commonGroup);
    m_colorLabel = new QLabel(tr("text color"));
    m_colorSwatch = new ColorLabel(this);
    m_colorSwatch->setObjectName(QStringLiteral("colorSwatch"));
    form->addRow(m_colorLabel, m_colorSwatch);

    m_brightnessLabel = new QLabel(tr("brightness(%)"));
    // The value goes to the screen saver part of the record, although the control stands in the
    // common group.
    m_brightnessBox = newSpinBox(m_commonGroup, "brightnessBox", 50, 100, 50);
    form->addRow(m_brightnessLabel, m_brightnessBox);

    m_soundLabel = new QLabel(tr("sound"));
    m_soundBox = newComboBox(m_commonGroup, "soundBox", {tr("off"), tr("on")}, 1);
    form->addRow(m_soundLabel, m_soundBox);

    m_longPressLabel = new QLabel(tr("long press time(*0.1s)"));
    // Counted in tenths of a second: 5 to 30 is 0.5 s to 3 s, and the preset 20 is 2 s.
    m_longPressBox = newSpinBox(m_commonGroup, "longPressBox", 5, 30, 20);
    m_longPressLabel->setBuddy(m_longPressBox);
    form->addRow(m_longPressLabel, m_longPressBox);

    const PanelParameter *catalogue = PanelParameter::getInstance();
    m_backgroundLabel = new QLabel(tr("background"));
    m_background = new ImageLabel(this, catalogue->getMainBgDir(), MainBackgroundKind, m_panel);
    m_background->setObjectName(QStringLiteral("backgroundPicture"));
    m_background->setStandIn(catalogue->getDefaultMainBg());
    m_background->setImage(catalogue->getDefaultMainBg());
    form->addRow(m_backgroundLabel, m_background);
}

void GeneralWidget::buildCustomizeGroup()
{
    m_customizeGroup = new QGroupBox(tr("customize setting"));
    auto *form = new QFormLayout(m_customizeGroup);
    m_intervalLabel = new QLabel(tr("interval period(*0.1s)"));
    // Also in tenths of a second, so the box covers 0.2 s to 5 s.
    m_intervalBox = newSpinBox(m_customizeGroup, "intervalBox", 2, 50, 2);
    m_intervalLabel->setBuddy(m_intervalBox);
    form->addRow(m_intervalLabel, m_intervalBox);
}

void GeneralWidget::buildTimeswitchGroup()
{
    m_timeswitchGroup = new QGroupBox(tr("time switch"));
    m_timeswitchGroup->setObjectName(QStringLiteral("timeswitchGroup"));
    auto *form = new QFormLayout(m_timeswitchGroup);
    m_timeswitchLabel = new QLabel(tr("function"));
    m_timeswitchBox = newComboBox(m_timeswitchGroup, "timeswitchBox", {tr("disable"), tr("enable")}, 1);
    form->addRow(m_timeswitchLabel, m_timeswitchBox);
}

void GeneralWidget::buildScreensaverGroup()
{
    m_screensaverGroup = new QGroupBox(tr("screensaver setting"));
    auto *box = new QVBoxLayout(m_screensaverGroup);
    auto *form = new QFormLayout;
    // The surrounding box layout already gives the margins; without this line they would be
    // applied twice.
    form->setContentsMargins(0, 0, 0, 0);
    box->addLayout(form);

    m_saverFunctionLabel = new QLabel(tr("function"));
    m_saverFunctionBox = newComboBox(m_screensaverGroup, "saverFunctionBox",
                                     {tr("disable"), tr("enable")}, 1);
    form->addRow(m_saverFunctionLabel, m_saverFunctionBox);

    m_saverTimeLabel = new QLabel(tr("screensaver time(s)"));
    m_saverTimeBox = newSpinBox(m_screensaverGroup, "saverTimeBox", 5, 300, 5);
    form->addRow(m_saverTimeLabel, m_saverTimeBox);

    m_saverModeLabel = new QLabel(tr("screensave mode"));
    // The index is stored as the mode. Index 2, the picture browser, is the one for which
    // sChanageTipsShow shows the tips row.
    m_saverModeBox = newComboBox(m_screensaverGroup, "saverModeBox",
                                 {tr("black"), tr("clock"), tr("picture browser")}, 1);
    form->addRow(m_saverModeLabel, m_saverModeBox);

    m_tipsLabel = new QLabel(tr("tips"));
    // The size comes from the panel record: a panel of 800 by 480 reads "(800*480,.png)". A
    // translation has to keep both place markers.
    m_tipsText = new QLabel(tr("Please copy the (%1*%2,.png) images to directory \"screensaver_dir\"")
                                .arg(m_panel.panel_size.width())
                                .arg(m_panel.panel_size.height()));
    m_tipsText->setObjectName(QStringLiteral("tipsText"));
    // Without wrapping, this long text would widen the page beyond a view that cannot scroll
    // sideways.
    m_tipsText->setWordWrap(true);
    form->addRow(m_tipsLabel, m_tipsText);
}

void GeneralWidget::buildPasswordGroup()
{
    m_passwordGroup = new QGroupBox(tr("Password and screen-lock setting"));
    auto *grid = new QGridLayout(m_passwordGroup);

    m_passwordFunctionLabel = new QLabel(tr("Password function:"));
    m_passwordFunctionBox = newComboBox(m_passwordGroup, "passwordFunctionBox",
                                        {tr("Inactive"), tr("Active")}, 0);
    m_passwordTypeLabel = new QLabel(tr("Password type:"));
    m_passwordTypeBox = newComboBox(m_passwordGroup, "passwordTypeBox", {tr("None"), tr("Exist")}, 0);
    m_passwordLabel = new QLabel(tr("Password:"));
    m_passwordEdit = new QLineEdit(m_passwordGroup);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    // The length limit and the validator both let through fewer than four digits, as they must
    // while the user is typing. The window asks for exactly four on Ok.
    m_passwordEdit->setMaxLength(4);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_passwordEdit));
    m_screenLockFunctionLabel = new QLabel(tr("Screen-lock function:"));
    m_screenLockFunctionBox = newComboBox(m_passwordGroup, "screenLockFunctionBox",
                                          {tr("Inactive"), tr("Active")}, 0);
    m_screenLockTimeLabel = new QLabel(tr("Screen-lock:"));
    m_screenLockTimeBox = newSpinBox(m_passwordGroup, "screenLockTimeBox", 10, 255, 10);
    m_screenLockTimeBox->setSuffix(tr("s"));

    const QList<QPair<QLabel *, QWidget *>> rows = {
        {m_passwordFunctionLabel, m_passwordFunctionBox},
        {m_passwordTypeLabel, m_passwordTypeBox},
        {m_passwordLabel, m_passwordEdit},
        {m_screenLockFunctionLabel, m_screenLockFunctionBox},
        {m_screenLockTimeLabel, m_screenLockTimeBox},
    };
    // The position in the list is the grid row, so moving a pair moves it on the page.
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows.at(r).first, r, 0);
        grid->addWidget(rows.at(r).second, r, 1);
    }
}

void GeneralWidget::buildLogicGroup()
{
    m_logicGroup = new QGroupBox(tr("Logic function"));
    auto *grid = new QGridLayout(m_logicGroup);
    m_logicLabel = new QLabel(tr("Logic function:"));
    m_logicBox = newComboBox(m_logicGroup, "logicBox", {tr("Disable"), tr("Enable")}, 0);
    m_logicSettingLabel = new QLabel(tr("logic function setting:"));
    m_logicSettingButton = new QPushButton(tr("logic function setting"), m_logicGroup);
    m_logicSettingButton->setObjectName(QStringLiteral("logicSettingButton"));
    grid->addWidget(m_logicLabel, 0, 0);
    grid->addWidget(m_logicBox, 0, 1);
    grid->addWidget(m_logicSettingLabel, 1, 0);
    grid->addWidget(m_logicSettingButton, 1, 1);
}

void GeneralWidget::buildSystemGroup()
{
    m_systemGroup = new QGroupBox(tr("system setting"));
    auto *form = new QFormLayout(m_systemGroup);

    m_sensorTypeLabel = new QLabel(tr("temperature sensor type:"));
    // Index 0 has to remain the internal sensor, because applyTemperatureRows tests for it.
    m_sensorTypeBox = newComboBox(m_systemGroup, "sensorTypeBox", {tr("internal"), tr("external")}, 0);
    form->addRow(m_sensorTypeLabel, m_sensorTypeBox);

    m_correctionLabel = new QLabel(tr("correction:"));
    // Counted in tenths of a degree: the range is -5.0 to 5.0 ℃, and -15 means -1.5 ℃.
    m_correctionBox = newSpinBox(m_systemGroup, "correctionBox", -50, 50, 0);
    m_correctionBox->setSuffix(QStringLiteral("*0.1℃"));
    form->addRow(m_correctionLabel, m_correctionBox);

    m_tempAddrLabel = new QLabel(tr("temperature group addr:"));
    m_tempAddrEdit = newAddressEdit(m_systemGroup, "tempAddrEdit");
    form->addRow(m_tempAddrLabel, m_tempAddrEdit);

    m_sendToBusLabel = new QLabel(tr("is send to bus:"));
    m_sendToBusBox = newComboBox(m_systemGroup, "sendToBusBox", {tr("No"), tr("Yes")}, 0);
    form->addRow(m_sendToBusLabel, m_sendToBusBox);

    m_periodLabel = new QLabel(tr("period:"));
    m_periodBox = newSpinBox(m_systemGroup, "periodBox", 15, 300, 15);
    m_periodBox->setSuffix(tr("s"));
    form->addRow(m_periodLabel, m_periodBox);

    // An empty row that sets the temperature settings apart from the time and date objects.
    form->addRow(new QLabel, new QLabel);

    // The box is disabled and has no slot, so it merely displays the length. The stored length
    // passes through m_general unchanged, whatever the box shows. The date length below works the
    // same way.
    m_timeLengthBox = newComboBox(m_systemGroup, "timeLengthBox", objectLengths(), 6);
    m_timeLengthBox->setEnabled(false);
    form->addRow(new QLabel(tr("system time: length")), m_timeLengthBox);
    m_timeAddrEdit = newAddressEdit(m_systemGroup, "timeAddrEdit");
    form->addRow(new QLabel(tr("group address")), m_timeAddrEdit);

    m_dateLengthBox = newComboBox(m_systemGroup, "dateLengthBox", objectLengths(), 6);
    m_dateLengthBox->setEnabled(false);
    form->addRow(new QLabel(tr("system date: length")), m_dateLengthBox);
    m_dateAddrEdit = newAddressEdit(m_systemGroup, "dateAddrEdit");
    form->addRow(new QLabel(tr("group address")), m_dateAddrEdit);
}

// Must run once: a second call would connect each slot again and run it twice for each change.
void GeneralWidget::connectControls()
{
    connect(m_languageBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::sChangeLanguage);
    // Same order as m_textFields. Index 2, for example, is currentValueEdit, whose slot stores
    // into field 2, the brightness text. A row added in buildLanguageGroup needs a slot at the
    // same place here.
    const QList<void (GeneralWidget::*)(QString)> textSlots = {
        &GeneralWidget::sChangeLanguageSaveScene,       &GeneralWidget::sChangeLanguageUpdateNow,
        &GeneralWidget::sChangeLanguageCurrentValue,    &GeneralWidget::sChangeLanguageFanspeedValue,
        &GeneralWidget::sChangeLanguageTemperatureValue, &GeneralWidget::sChangeLanguageTimeSetupValue,
        &GeneralWidget::sChangeLanguageTimeSwitchValue,
    };
    for (int i = 0; i < m_textFields.size(); ++i)
        connect(m_textFields.at(i).edit, &QLineEdit::textChanged, this, textSlots.at(i));

    connect(m_colorSwatch, &ColorLabel::onClicked, this, &GeneralWidget::sSetColor);
    connect(m_brightnessBox, &QSpinBox::valueChanged, this, &GeneralWidget::sChangeScreenLightLevel);
    connect(m_soundBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::sChangeBeeperEnable);
    connect(m_longPressBox, &QSpinBox::valueChanged, this, &GeneralWidget::sChangeLongPressTime);
    connect(m_background, &ImageLabel::eImageChange, this, &GeneralWidget::sImageGeneralBackground);
    connect(m_intervalBox, &QSpinBox::valueChanged, this,
            &GeneralWidget::sChangeCustomizeIntervalPeriod);

    // The box drives two slots: this one stores the choice, the next one shows or hides the rows
    // that depend on it. The mode box below is split in the same way.
    connect(m_saverFunctionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::sChangeScreenSaverEnable);
    connect(m_saverFunctionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::sChanageSaverWidgetShow);
    connect(m_saverTimeBox, &QSpinBox::valueChanged, this, &GeneralWidget::sChangeScreenIntervalTime);
    connect(m_saverModeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::sChangeScreenMode);
    connect(m_saverModeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::sChanageTipsShow);

    connect(m_passwordFunctionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::password_function_changed);
    connect(m_passwordTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::password_type_changed);
    connect(m_passwordEdit, &QLineEdit::textChanged, this, &GeneralWidget::password_str_changed);
    connect(m_screenLockFunctionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::screenLock_function_changed);
    connect(m_screenLockTimeBox, &QSpinBox::valueChanged, this, &GeneralWidget::screenLock_time_changed);

    connect(m_logicBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::logic_func_enable);
    connect(m_logicSettingButton, &QPushButton::clicked, this, &GeneralWidget::logic_func_setting);

    connect(m_sensorTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::temp_sensor_type_changed);
    connect(m_correctionBox, &QSpinBox::valueChanged, this, &GeneralWidget::temp_correction_changed);
    connect(m_tempAddrEdit, &QLineEdit::textChanged, this, &GeneralWidget::temp_group_addr_changed);
    connect(m_sendToBusBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeneralWidget::temp_setting_send_to_bus);
    connect(m_periodBox, &QSpinBox::valueChanged, this, &GeneralWidget::temp_period_changed);
    connect(m_timeAddrEdit, &QLineEdit::textChanged, this, &GeneralWidget::sChangeSystemTimeAddr);
    connect(m_dateAddrEdit, &QLineEdit::textChanged, this, &GeneralWidget::sChangeSystemDateAddr);
}

namespace {

// A stored choice the box offers is shown (its slot writes it back); one it
// does not offer is kept as stored and the box shows none.
void showStoredIndex(QComboBox *box, int index)
{
    if (index >= 0 && index < box->count()) {
        box->setCurrentIndex(index);
        return;
    }
    // Without the blocker, the change to -1 would run the slot and overwrite the stored value. A
    // saver mode of 7 in a box with three entries thus leaves the box blank and the record at 7.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(-1);
}

} // namespace

// Replaces the whole record and then brings the controls into line with it. A control that already
// has the right value emits nothing, which is why the visibility of rows is set again explicitly
// after the boxes.
void GeneralWidget::importParameter(GeneralCommon_S general)
{
    m_general = general;
    // A negative option means that no language was chosen yet, so the language of the program
    // decides: -1 with uiLanguage 1 becomes Chinese. The result goes into the record, so Ok stores
    // a real choice.
    if (m_general.language_option < 0)
        m_general.language_option = uiLanguage == 2 ? LanguageGerman
                                   : uiLanguage == 1 ? LanguageChinese
                                                     : LanguageEnglish;
    qCDebug(lcGeneral) << "general widget import";
    // Each control whose value changes runs its slot, which writes the value back.
    const GeneralCommon_S g = m_general;
    m_longPressBox->setValue(g.long_click_time);
    m_intervalBox->setValue(g.interval_period);
    showStoredIndex(m_timeLengthBox, g.obj_time_length);
    showStoredIndex(m_dateLengthBox, g.obj_date_length);
    m_dateAddrEdit->setText(g.obj_date_addr);
    m_timeAddrEdit->setText(g.obj_time_addr);
    showStoredIndex(m_saverFunctionBox, g.screen_saver.enable);
    m_saverTimeBox->setValue(g.screen_saver.interval_time);
    m_brightnessBox->setValue(g.screen_saver.light_level);
    showStoredIndex(m_saverModeBox, g.screen_saver.saver_mode);

    if (g.language_option == LanguageCustomize) {
        // The user's own texts have to be here before the box changes. sChangeLanguage fills
        // m_general.language from m_custom_language, so texts left from an earlier record would
        // otherwise replace the ones just loaded.
        m_custom_language = g.language;
        showLanguageTexts(g.language, m_languageBox->currentIndex() == LanguageCustomize);
    }
    // An option beyond the last entry leaves the box without a choice. The slot then gets -1 and
    // returns, so the stored option survives.
    m_languageBox->setCurrentIndex(g.language_option);
    // The fields show what is kept: a fixed language's texts, which take the
    // place of stored ones that differ, else the stored texts.
    if (g.language_option >= LanguageEnglish && g.language_option <= LanguageGerman)
        sChangeLanguage(g.language_option);
    else
        showLanguageTexts(g.language, false);
    showStoredIndex(m_soundBox, g.beeper_flag);

    showFontColor(g.font_color);
    m_background->setImage(g.general_backgound);

    showStoredIndex(m_passwordFunctionBox, g.password_enable);
    showStoredIndex(m_passwordTypeBox, g.password_type);
    // Taken from the snapshot, because the type slot above may have put the old field text into
    // m_general. Going from type 0 with an empty field to type 1 with a stored "2222" first leaves
    // an empty password; this call then stores "2222" again.
    m_passwordEdit->setText(g.password_str);
    showStoredIndex(m_screenLockFunctionBox, g.operation_enable);
    m_screenLockTimeBox->setValue(g.operation_time);
    // Set from the record, because the slot does not run when the index is unchanged or not
    // offered by the box. A stored 5, for instance, leaves the box blank but still shows both
    // rows.
    setRowVisible(m_screenLockFunctionLabel, m_screenLockFunctionBox, g.password_enable != 0);
    setRowVisible(m_screenLockTimeLabel, m_screenLockTimeBox, g.password_enable != 0);

    showStoredIndex(m_logicBox, g.logic_enable);
    setRowVisible(m_logicSettingLabel, m_logicSettingButton, g.logic_enable != 0);

    showStoredIndex(m_sensorTypeBox, g.temp_sensor_type);
    m_correctionBox->setValue(g.temp_sensor_correction);
    m_tempAddrEdit->setText(g.temp_group_addr);
    showStoredIndex(m_sendToBusBox, g.temp_is_send_to_bus);
    m_periodBox->setValue(g.temp_send_period);
    // Comes after both boxes, whose indexes it reads. With an external sensor and sending set to
    // "Yes", the slot of the sending box may just have shown the period row; this call hides it
    // again.
    applyTemperatureRows();

    // Covers the cases in which the two screen saver boxes emitted nothing.
    sChanageTipsShow(g.screen_saver.saver_mode);
    sChanageSaverWidgetShow(g.screen_saver.enable);
}

void GeneralWidget::showFontColor(const QString &color)
{
    m_colorSwatch->showColor(color);
}

// Each field whose text changes runs its slot and so writes into m_general.language. In
// sChangeLanguage that very object is passed as texts; this works because the slot writes back the
// string just read from the same member.
void GeneralWidget::showLanguageTexts(const Language_S &texts, bool editable)
{
    for (const TextField &field : std::as_const(m_textFields)) {
        field.edit->setText(texts.*(field.text));
        field.edit->setEnabled(editable);
    }
}

// Writes one field's text into the record and, while "customize" is chosen, also into the user's
// own set.
void GeneralWidget::storeLanguageText(int field, const QString &text)
{
    QString Language_S::*member = m_textFields.at(field).text;
    m_general.language.*member = text;
    // The box already has its new index when its signal arrives. On a change from "customize" to
    // English the index is therefore 0 while the preset texts pass through here, and the user's
    // own wording is kept for a later return.
    if (m_languageBox->currentIndex() == LanguageCustomize)
        m_custom_language.*member = text;
}

// Sending to the bus is offered for the internal sensor alone, and the period needs sending as
// well: internal with "No" shows the first row without the second, external hides both.
void GeneralWidget::applyTemperatureRows()
{
    const bool internal = m_sensorTypeBox->currentIndex() == 0;
    setRowVisible(m_sendToBusLabel, m_sendToBusBox, internal);
    setRowVisible(m_periodLabel, m_periodBox, internal && m_sendToBusBox->currentIndex() != 0);
}

// ---- slots ----------------------------------------------------------------------

void GeneralWidget::sImageGeneralBackground(QString path)
{
    m_general.general_backgound = path;
}

void GeneralWidget::sChangeLongPressTime(int value)
{
    m_general.long_click_time = value;
}

void GeneralWidget::sChangeCustomizeIntervalPeriod(int value)
{
    m_general.interval_period = value;
}

// Stores the flag and passes it on; the KNX window hides its time switch row for 0 and shows it
// for any other value.
void GeneralWidget::sChangeTimeswitchEnable(int value)
{
    m_general.timeswitch_flag = value;
    emit eChangeTimeswitchEnable(value);
}

void GeneralWidget::sChangeScreenSaverEnable(int index)
{
    m_general.screen_saver.enable = index;
}

void GeneralWidget::sChangeScreenIntervalTime(int value)
{
    m_general.screen_saver.interval_time = value;
}

void GeneralWidget::sChangeScreenLightLevel(int value)
{
    m_general.screen_saver.light_level = value;
}

void GeneralWidget::sChangeScreenMode(int index)
{
    m_general.screen_saver.saver_mode = index;
}

// The dialog is opened with the stored colour, and an empty result leaves it as it is. The signal
// lets the KNX window's one-key page take over the same colour.
void GeneralWidget::sSetColor()
{
    const QString name = m_colorSwatch->chooseColor(m_general.font_color);
    if (name.isEmpty())
        return;
    m_general.font_color = name;
    qCDebug(lcGeneral) << "text color" << name;
    emit eSetColor(name);
}

// Makes the record, the texts and the fields agree with the chosen language. On the first change
// to "customize" the own set is empty, so it is filled from the texts in the record: coming from
// English, the user starts editing the English wording.
void GeneralWidget::sChangeLanguage(int index)
{
    // Rejects -1, which the box reports when it has no current entry.
    if (index < LanguageEnglish || index > LanguageGerman)
        return;
    m_general.language_option = index;
    // Own texts not written yet start from the texts shown.
    if (index == LanguageCustomize
        && std::all_of(m_textFields.cbegin(), m_textFields.cend(),
                       [this](const TextField &f) { return (m_custom_language.*(f.text)).isEmpty(); }))
        m_custom_language = m_general.language;
    // Set here too: a field whose text stays the same reports no change.
    m_general.language = index == LanguageCustomize ? m_custom_language : presetTexts(index);
    // Opens the fields for typing when the user's own texts are in use and locks them for the
    // fixed languages.
    showLanguageTexts(m_general.language, index == LanguageCustomize);
}

// Any other index leaves the stored flag untouched.
void GeneralWidget::sChangeBeeperEnable(int index)
{
    if (index == 0 || index == 1)
        m_general.beeper_flag = index;
}

// The number is the field's place in m_textFields, so these seven slots must follow the rows of
// buildLanguageGroup.
void GeneralWidget::sChangeLanguageSaveScene(QString text) { storeLanguageText(0, text); }
void GeneralWidget::sChangeLanguageUpdateNow(QString text) { storeLanguageText(1, text); }
void GeneralWidget::sChangeLanguageCurrentValue(QString text) { storeLanguageText(2, text); }
void GeneralWidget::sChangeLanguageFanspeedValue(QString text) { storeLanguageText(3, text); }
void GeneralWidget::sChangeLanguageTemperatureValue(QString text) { storeLanguageText(4, text); }
void GeneralWidget::sChangeLanguageTimeSetupValue(QString text) { storeLanguageText(5, text); }
void GeneralWidget::sChangeLanguageTimeSwitchValue(QString text) { storeLanguageText(6, text); }

void GeneralWidget::sChanageTipsShow(int index)
{
    setRowVisible(m_tipsLabel, m_tipsText, index == 2);
}

// Takes the value directly, so that import can pass a stored one the box does not offer; anything
// but 1 hides both rows.
void GeneralWidget::sChanageSaverWidgetShow(int index)
{
    setRowVisible(m_saverTimeLabel, m_saverTimeBox, index == 1);
    setRowVisible(m_saverModeLabel, m_saverModeBox, index == 1);
}

// The record gets the form returned by storedForm rather than the raw text, and it is this form
// that the window checks on Ok. The date and temperature addresses are handled alike.
void GeneralWidget::sChangeSystemTimeAddr(QString text)
{
    m_general.obj_time_addr = addressrules::storedForm(text);
}

void GeneralWidget::sChangeSystemDateAddr(QString text)
{
    m_general.obj_date_addr = addressrules::storedForm(text);
}

// The screen lock depends on the password function, so its rows vanish with it. Its stored values
// stay, and so do the password type and text.
void GeneralWidget::password_function_changed(int index)
{
    m_general.password_enable = index;
    setRowVisible(m_screenLockFunctionLabel, m_screenLockFunctionBox, index != 0);
    setRowVisible(m_screenLockTimeLabel, m_screenLockTimeBox, index != 0);
}

void GeneralWidget::password_type_changed(int index)
{
    // The type is stored first because clearing the field below runs password_str_changed, which
    // reads it.
    m_general.password_type = index;
    if (index == 0) {
        m_general.password_str.clear();
        m_passwordEdit->clear();
    } else {
        // What the masked field shows is what Ok checks and stores.
        m_general.password_str = m_passwordEdit->text();
    }
}

// With type 0 the record holds no password, even if text is put into the field, as import may do.
// On a change to another type, password_type_changed picks the text up from the field.
void GeneralWidget::password_str_changed(QString text)
{
    m_general.password_str = m_general.password_type == 0 ? QString() : text;
}

void GeneralWidget::screenLock_function_changed(int index)
{
    m_general.operation_enable = index;
}

void GeneralWidget::screenLock_time_changed(int value)
{
    m_general.operation_time = value;
}

// Any index other than 0 is stored as 1, so the record gets a plain on or off.
void GeneralWidget::logic_func_enable(int index)
{
    setRowVisible(m_logicSettingLabel, m_logicSettingButton, index != 0);
    m_general.logic_enable = index != 0 ? 1 : 0;
}

// Opens the editor on a copy of the list and returns at once. The record changes when the dialog
// sends its list to sSaveLogicFuncPageList; if it sends none, the record stays as it was.
void GeneralWidget::logic_func_setting()
{
    QList<Logic_Function> list = m_general.logic_function_l;
    // The dialog needs one entry; a project stored without any starts on a new one.
    if (list.isEmpty())
        list.append(GeneralParameter::defaultLogicFunction());
    // Created without a parent, so its lifetime is arranged here: it deletes itself on closing,
    // and the connection to destroyed removes it if this page goes first.
    auto *dialog = new LogicFuncSettingDialog(nullptr);
    dialog->setLogicFuncList(list);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &LogicFuncSettingDialog::sSendLogicFuncList, this,
            &GeneralWidget::sSaveLogicFuncPageList);
    connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
    // Has to be set before the dialog is shown to take effect. It blocks the other windows, so the
    // button cannot open a second editor meanwhile.
    dialog->setWindowModality(Qt::ApplicationModal);
    windowplacement::centre(dialog, this);
    dialog->show();
}

void GeneralWidget::sSaveLogicFuncPageList(QList<Logic_Function> list)
{
    m_general.logic_function_l = list;
    // An empty list is stored like any other, but first() must not be called on it.
    if (!list.isEmpty())
        qCDebug(lcGeneral) << "logic input A" << list.first().inputs.group_addr_A;
}

// Looks at its own index alone, without the sensor type, since a user can reach this box just
// while the internal sensor has made it visible.
void GeneralWidget::temp_setting_send_to_bus(int index)
{
    m_general.temp_is_send_to_bus = index;
    setRowVisible(m_periodLabel, m_periodBox, index != 0);
}

void GeneralWidget::temp_sensor_type_changed(int index)
{
    m_general.temp_sensor_type = index;
    // Run after a change of sensor: going back to internal brings the period row back if sending
    // is still set to "Yes".
    applyTemperatureRows();
}

void GeneralWidget::temp_correction_changed(int value)
{
    m_general.temp_sensor_correction = value;
}

void GeneralWidget::temp_group_addr_changed(QString text)
{
    m_general.temp_group_addr = addressrules::storedForm(text);
}

// The period is in seconds and is kept even while its row is hidden.
void GeneralWidget::temp_period_changed(int value)
{
    m_general.temp_send_period = value;
}
