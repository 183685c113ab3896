#pragma once

// Binds a dropped group address to one of a thermostat's 38 address objects:
// lists the objects the thermostat's configuration uses with their current
// addresses and lengths, and marks the chosen one in red with what the drop
// would write. Reads the record only; the selection dialog writes it.

#include "model/fullpagerecords.h"

#include <QWidget>

class QLabel;
class QRadioButton;
class ThermostatUI;
class Ui_ThermostatAddrWidget;

class ThermostatAddrWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ThermostatAddrWidget(QWidget *parent = nullptr);
    ~ThermostatAddrWidget() override;

    // The record shown; it must outlive the panel. Hides the rows its
    // configuration does not use (once) and fills the labels. Call once,
    // before the panel is shown.
    void setThermostatData(const Thermostat_S *record);
    // The item's record, read directly whenever the labels refresh.
    void setThermostatData(ThermostatUI *item);
    // The dropped address and length text; nothing changes on screen.
    void setGroupAddr(const QString &addr, const QString &length);
    // Checks object 0 and shows the dropped address on it in red, and the
    // dropped length (red where it differs from the object's).
    void selectFirstObject();
    // ThermostatObjectIndex of the checked object; 0 when none is checked.
    int currentObjectIndex() const;
    // Every row shows the record's address and length name in black.
    void refreshLabels();
    void setLabelText(QLabel *label, const QString &text, bool red);

    // Name of a KNX length code; "1 Bit" for codes outside 0..8.
    static QString lengthText(int code);

private slots:
    void on_radioButton_indoor_temperature_clicked();
    void on_radioButton_outdoor_temperature_clicked();
    void on_radioButton_humidity_clicked();
    void on_radioButton_cool_set_clicked();
    void on_radioButton_cool_status_clicked();
    void on_radioButton_heat_set_clicked();
    void on_radioButton_heat_status_clicked();
    void on_radioButton_comfort_set_clicked();
    void on_radioButton_comfort_status_clicked();
    void on_radioButton_standby_set_clicked();
    void on_radioButton_standby_status_clicked();
    void on_radioButton_night_set_clicked();
    void on_radioButton_night_status_clicked();
    void on_radioButton_protect_set_clicked();
    void on_radioButton_protect_status_clicked();
    void on_radioButton_cool_temperature_set_clicked();
    void on_radioButton_heat_temperature_set_clicked();
    void on_radioButton_temperature_set_clicked();
    void on_radioButton_cool_continuous_clicked();
    void on_radioButton_cool_pwm_clicked();
    void on_radioButton_heat_continuous_clicked();
    void on_radioButton_heat_pwm_clicked();
    void on_radioButton_continuous_clicked();
    void on_radioButton_pwm_clicked();
    void on_radioButton_fanspeed_set_clicked();
    void on_radioButton_fanspeed_status_clicked();
    void on_radioButton_fan_auto_set_clicked();
    void on_radioButton_fan_auto_status_clicked();
    void on_radioButton_cool_comfort_status_clicked();
    void on_radioButton_cool_standby_status_clicked();
    void on_radioButton_cool_night_status_clicked();
    void on_radioButton_cool_protect_status_clicked();
    void on_radioButton_heat_comfort_status_clicked();
    void on_radioButton_heat_standby_status_clicked();
    void on_radioButton_heat_night_status_clicked();
    void on_radioButton_heat_protect_status_clicked();
    void on_radioButton_fan_manual_set_clicked();
    void on_radioButton_fan_manual_status_clicked();

private:
    struct Row {
        QRadioButton *radio = nullptr;
        QLabel *addr = nullptr;
        QLabel *length = nullptr;
    };

    Row row(int index) const;
    bool isUsed(int index) const;
    void markObject(int index);
    // The chosen object's length label with the dropped length.
    void markLength(int index);

    Ui_ThermostatAddrWidget *ui;
    ThermostatUI *m_item = nullptr;
    const Thermostat_S *m_record = nullptr;
    QString m_addr;
    QString m_length;
};
