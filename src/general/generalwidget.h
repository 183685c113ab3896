/*
 * Edits one GeneralCommon_S record through a page of grouped controls. A record enters whole
 * through importParameter, and after that the public slots each take one new index, value or text.
 * The language texts come from two sources, a preset returned by presetTexts or the set held in
 * m_custom_language, and both have the type Language_S, so the same display code can serve either.
 * Two signals pass a colour and an enable value to whatever is connected to them.
 */
#pragma once

#include "model/records.h"

#include <QList>
#include <QWidget>

// Forward declarations are enough because the class holds only pointers to these types; code that
// calls into them needs their full headers.
class ColorLabel;
class ImageLabel;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Common setting" page of the KNX general settings: long press, background,
// text colour, sound, the panel's language and its seven texts, screen saver,
// interval period, password and screen lock, logic functions, temperature
// sensor and the system time and date objects. Every control writes its
// value into m_general at once; the window reads m_general whole on Ok.
class GeneralWidget : public QWidget
{
    Q_OBJECT
public:
    GeneralWidget(QWidget *parent, Panel_S *panel);
    ~GeneralWidget() override;

    // Loads a record; a negative language option follows the interface language.
    void importParameter(GeneralCommon_S general);
    // Shows a colour name on the text-colour swatch; stores nothing.
    void showFontColor(const QString &color);

    // A plain public member: writing to it from outside runs no widget code, so the controls keep
    // showing the old values. Use importParameter to replace a record that is already on screen.
    GeneralCommon_S m_general;

    // The texts kept while the language choice is "customize".
    const Language_S &customLanguage() const { return m_custom_language; }

    // The seven preset texts of a panel language (0 English, 1 Chinese, 3 German).
    static Language_S presetTexts(int languageOption);

signals:
    // A signal brings no answer back. Since showFontColor stores nothing, a colour chosen by the
    // receiver has to reach m_general separately from the swatch.
    void eSetColor(QString color);
    void eChangeTimeswitchEnable(int value);

public slots:
    void sImageGeneralBackground(QString path);
    void sChangeLongPressTime(int value);
    void sChangeCustomizeIntervalPeriod(int value);
    void sChangeTimeswitchEnable(int value);
    void sChangeScreenSaverEnable(int index);
    void sChangeScreenIntervalTime(int value);
    void sChangeScreenLightLevel(int value);
    void sChangeScreenMode(int index);
    void sSetColor();
    void sChangeLanguage(int index);
    void sChangeBeeperEnable(int index);
    void sChangeLanguageSaveScene(QString text);
    void sChangeLanguageUpdateNow(QString text);
    void sChangeLanguageCurrentValue(QString text);
    void sChangeLanguageFanspeedValue(QString text);
    void sChangeLanguageTemperatureValue(QString text);
    void sChangeLanguageTimeSetupValue(QString text);
    void sChangeLanguageTimeSwitchValue(QString text);
    void sChanageTipsShow(int index);
    void sChanageSaverWidgetShow(int index);
    void sChangeSystemTimeAddr(QString text);
    void sChangeSystemDateAddr(QString text);
    void password_function_changed(int index);
    void password_type_changed(int index);
    void password_str_changed(QString text);
    void screenLock_function_changed(int index);
    void screenLock_time_changed(int value);
    void logic_func_enable(int index);
    void logic_func_setting();
    // The list comes by value. QList shares its data until one side changes it, so this is cheap
    // and later edits by the sender do not show here.
    void sSaveLogicFuncPageList(QList<Logic_Function> list);
    void temp_setting_send_to_bus(int index);
    void temp_sensor_type_changed(int index);
    void temp_correction_changed(int value);
    void temp_group_addr_changed(QString text);
    void temp_period_changed(int value);

private:
    // One row of the language group. The pointer to member names a text without naming a record:
    // with a row f, both m_custom_language.*f.text and m_general's texts of the same type can be
    // reached by one loop. All three pointers start null, so fill a row completely before using
    // it.
    struct TextField {
        QLabel *label = nullptr;
        QLineEdit *edit = nullptr;
        QString Language_S::*text = nullptr;
    };

    void buildLanguageGroup();
    void buildCommonGroup();
    void buildCustomizeGroup();
    void buildTimeswitchGroup();
    void buildScreensaverGroup();
    void buildPasswordGroup();
    void buildLogicGroup();
    void buildSystemGroup();
    // In Qt, setCurrentIndex, setValue and setText emit the change signals when the value differs,
    // just as user input does, while textEdited comes from typing alone. The signals chosen here
    // therefore decide whether loading a record also runs the slots.
    void connectControls();
    void storeLanguageText(int field, const QString &text);
    void showLanguageTexts(const Language_S &texts, bool editable);
    // Takes no argument, so the caller must put the new state in place before calling it.
    void applyTemperatureRows();

    Panel_S m_panel;

    // The widget pointers here and below start null and own nothing: Qt deletes a child widget
    // together with its parent.
    QGroupBox *m_languageGroup = nullptr;
    QLabel *m_languageLabel = nullptr;
    QComboBox *m_languageBox = nullptr;
    QList<TextField> m_textFields;

    QGroupBox *m_commonGroup = nullptr;
    QLabel *m_colorLabel = nullptr;
    ColorLabel *m_colorSwatch = nullptr;
    QLabel *m_brightnessLabel = nullptr;
    QSpinBox *m_brightnessBox = nullptr;
    QLabel *m_soundLabel = nullptr;
    QComboBox *m_soundBox = nullptr;
    QLabel *m_longPressLabel = nullptr;
    QSpinBox *m_longPressBox = nullptr;
    QLabel *m_backgroundLabel = nullptr;
    ImageLabel *m_background = nullptr;

    QGroupBox *m_customizeGroup = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QSpinBox *m_intervalBox = nullptr;

    QGroupBox *m_timeswitchGroup = nullptr;
    QLabel *m_timeswitchLabel = nullptr;
    QComboBox *m_timeswitchBox = nullptr;

    QGroupBox *m_screensaverGroup = nullptr;
    QLabel *m_saverFunctionLabel = nullptr;
    QComboBox *m_saverFunctionBox = nullptr;
    QLabel *m_saverTimeLabel = nullptr;
    QSpinBox *m_saverTimeBox = nullptr;
    QLabel *m_saverModeLabel = nullptr;
    QComboBox *m_saverModeBox = nullptr;
    QLabel *m_tipsLabel = nullptr;
    QLabel *m_tipsText = nullptr;

    QGroupBox *m_passwordGroup = nullptr;
    QLabel *m_passwordFunctionLabel = nullptr;
    QComboBox *m_passwordFunctionBox = nullptr;
    QLabel *m_passwordTypeLabel = nullptr;
    QComboBox *m_passwordTypeBox = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QLabel *m_screenLockFunctionLabel = nullptr;
    QComboBox *m_screenLockFunctionBox = nullptr;
    QLabel *m_screenLockTimeLabel = nullptr;
    QSpinBox *m_screenLockTimeBox = nullptr;

    QGroupBox *m_logicGroup = nullptr;
    QLabel *m_logicLabel = nullptr;
    QComboBox *m_logicBox = nullptr;
    QLabel *m_logicSettingLabel = nullptr;
    QPushButton *m_logicSettingButton = nullptr;

    QGroupBox *m_systemGroup = nullptr;
    QLabel *m_sensorTypeLabel = nullptr;
    QComboBox *m_sensorTypeBox = nullptr;
    QLabel *m_correctionLabel = nullptr;
    QSpinBox *m_correctionBox = nullptr;
    QLabel *m_tempAddrLabel = nullptr;
    QLineEdit *m_tempAddrEdit = nullptr;
    QLabel *m_sendToBusLabel = nullptr;
    QComboBox *m_sendToBusBox = nullptr;
    QLabel *m_periodLabel = nullptr;
    QSpinBox *m_periodBox = nullptr;
    // These four controls have no label member beside them, so code that must hide or rename a
    // caption needs another way to reach it.
    QComboBox *m_timeLengthBox = nullptr;
    QLineEdit *m_timeAddrEdit = nullptr;
    QComboBox *m_dateLengthBox = nullptr;
    QLineEdit *m_dateAddrEdit = nullptr;

    // customLanguage returns a reference to this member, so a caller sees later changes and must
    // copy it to keep a snapshot or to outlive the widget.
    Language_S m_custom_language;
};
