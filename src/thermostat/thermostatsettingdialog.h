#pragma once

// Settings of a thermostat control: eleven pages of general settings,
// sensors, setpoints, PI control, fan and the 38 address objects. The pages,
// rows and groups follow the system type, the shared object, the PI control
// types and presets; OK checks the addresses of the objects in use and hands
// the record back through eSaveParameter, then eNeedUpdate. Cancel, Escape and
// the close button emit nothing.

#include "model/fullpagerecords.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QValidator;
class Ui_ThermostatSettingDialog;

class ThermostatSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ThermostatSettingDialog(QWidget *parent = nullptr);
    ~ThermostatSettingDialog() override;

    // Fills the form from the record, which stays the base of the one OK sends.
    void setParameter(Thermostat_S para);

signals:
    void eSaveParameter(Thermostat_S para);
    void eNeedUpdate();

private slots:
    void on_listWidget_currentRowChanged(int currentRow);
    void on_comboBox_switch_enable_currentIndexChanged(int index);
    void on_comboBox_heat_set_length_currentIndexChanged(int index);
    void on_comboBox_heat_status_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_auto_set_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_auto_status_length_currentIndexChanged(int index);
    void on_comboBox_comfort_set_length_currentIndexChanged(int index);
    void on_comboBox_comfort_status_length_currentIndexChanged(int index);
    void on_comboBox_standby_set_length_currentIndexChanged(int index);
    void on_comboBox_standby_status_length_currentIndexChanged(int index);
    void on_comboBox_night_set_length_currentIndexChanged(int index);
    void on_comboBox_night_status_length_currentIndexChanged(int index);
    void on_comboBox_protect_set_length_currentIndexChanged(int index);
    void on_comboBox_protect_status_length_currentIndexChanged(int index);
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_comboBox_coolheat_heat_pwm_index_currentIndexChanged(int index);
    void on_comboBox_system_type_currentIndexChanged(int index);
    void on_comboBox_share_object_currentIndexChanged(int index);
    void on_comboBox_cool_pi_control_type_currentIndexChanged(int index);
    void on_comboBox_heat_pi_control_type_currentIndexChanged(int index);
    void on_comboBox_coolheat_pi_control_type_currentIndexChanged(int index);
    void on_comboBox_cool_continuous_index_currentIndexChanged(int index);
    void on_comboBox_cool_pwm_index_currentIndexChanged(int index);
    void on_comboBox_heat_pwm_index_currentIndexChanged(int index);
    void on_comboBox_heat_continuous_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_heat_continuous_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_cool_continuous_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_cool_pwm_index_currentIndexChanged(int index);
    void on_comboBox_fan_auto_enable_currentIndexChanged(int index);
    void on_comboBox_cool_set_length_currentIndexChanged(int index);
    void on_comboBox_cool_status_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_manual_set_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_manual_status_length_currentIndexChanged(int index);
    void on_comboBox_temperature_sensor_type_currentIndexChanged(int index);
    void on_comboBox_humidity_sensor_type_currentIndexChanged(int index);

private:
    // One address object of the form: its line edit and, for the sixteen
    // switchable ones, its length combo and value box.
    struct ObjectWidgets {
        QLineEdit *addr = nullptr;
        QComboBox *length = nullptr;
        QSpinBox *value = nullptr;
    };

    // The widgets of one PI controller's page (heating or cooling).
    struct ControlWidgets {
        QComboBox *type;
        QComboBox *continuousIndex;
        QSpinBox *continuousRange, *continuousTime, *continuousMin, *continuousMax,
            *continuousVariation, *continuousPeriod;
        QComboBox *pwmIndex;
        QSpinBox *pwmRange, *pwmTime, *pwmMin, *pwmMax, *pwmPeriod;
    };
    ControlWidgets controlWidgets(bool heat) const;
    void loadControl(const ControlWidgets &w, const ThermoControl_S &c);
    void saveControl(const ControlWidgets &w, ThermoControl_S &c) const;

    void setStartState();
    void setCoolStatusVisible(bool visible);
    void setHeatStatusVisible(bool visible);
    // Range 0..the largest value of length index `lengthIndex`'s width.
    void setLengthRange(QSpinBox *spin, int lengthIndex);
    // Writes the normalised address into `addr` or tells the user and returns false.
    bool checkGroupAddr(QLineEdit *edit, QString &addr);

    // Shows the continuous group while `type` stands on continuous control, else the PWM group.
    void followControlType(QComboBox *type, QGroupBox *continuous, QGroupBox *pwm);
    void hidePair(QGroupBox *continuous, QGroupBox *pwm);
    // The output groups of the controllers that `systemType` and `shared` use.
    void showOutputGroups(int systemType, bool shared);
    // Temperature-set groups for a system type and shared flag.
    void showTemperatureSetGroups(int systemType, bool shared);
    // List rows 5..7 of the combined system.
    void showCombinedControlRows(bool shared);
    void setPresetFieldsVisible(int preset, bool visible);

    // Loads or reads one object; `lengthValue` only for the switchable ones.
    void loadObject(const ObjectWidgets &w, const KnxObj_S &obj);
    bool saveObject(const ObjectWidgets &w, KnxObj_S &obj);

    ObjectWidgets objectWidgets(int objectIndex) const;
    int systemType() const;
    bool shared() const;

    Ui_ThermostatSettingDialog *ui;
    Thermostat_S m_parameter;
    QValidator *m_validator = nullptr;
};
