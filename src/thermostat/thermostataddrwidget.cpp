/*
 * Shows one row per thermostat object, a radio button with an address and a length label, so that
 * the user can pick the object a dropped group address goes to. setThermostatData() comes first:
 * it hides the rows the record's configuration does not use and fills the labels. setGroupAddr()
 * then stores the dropped address, and selectFirstObject() or a click previews it in red on one
 * row. No code here writes to the record; the choice is read with currentObjectIndex(). row() is
 * the one link between object indexes and form widgets, and the other methods go through it.
 */
#include "thermostat/thermostataddrwidget.h"

#include "items/thermostatui.h"
#include "model/knxcodes.h"
#include "thermostat/thermostatobjects.h"
#include "ui_thermostataddrwidget.h"

#include <QPalette>

ThermostatAddrWidget::ThermostatAddrWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_ThermostatAddrWidget)
{
    // Besides building the form, setupUi() connects the on_<object name>_clicked slots by name. A
    // radio button or slot renamed on one side only still compiles but no longer reacts.
    ui->setupUi(this);
}

ThermostatAddrWidget::~ThermostatAddrWidget()
{
    // Frees only the struct of pointers; the form's widgets are children of this widget and go
    // with it.
    delete ui;
}

QString ThermostatAddrWidget::lengthText(int code)
{
    return knxLengthText(code);
}

void ThermostatAddrWidget::setThermostatData(const Thermostat_S *record)
{
    // Set before the loop, because isUsed() reads it. The pointer is kept and read again at each
    // refresh, so the record must outlive its use here. With null, no row is hidden and the labels
    // keep the form's texts.
    m_record = record;
    for (int i = 0; i < ThermostatObjectCount; ++i) {
        if (isUsed(i))
            continue;
        // Rows are hidden here but not shown again, so a later call with another configuration
        // does not bring them back.
        const Row r = row(i);
        r.radio->hide();
        r.addr->hide();
        r.length->hide();
    }
    refreshLabels();
}

void ThermostatAddrWidget::setThermostatData(ThermostatUI *item)
{
    m_item = item;
    // Points at the item's own record, not at a copy, so a refresh shows the values the item has
    // at that moment. A null item is handled as a null record.
    setThermostatData(item ? &item->m_parameter : nullptr);
}

void ThermostatAddrWidget::setGroupAddr(const QString &addr, const QString &length)
{
    // Only stores the two texts; the labels change at the next selection. Call it before
    // selectFirstObject(), which would otherwise preview the previous address.
    m_addr = addr;
    m_length = length;
}

void ThermostatAddrWidget::selectFirstObject()
{
    // The indoor temperature row is used in every configuration, so the preselected row is not a
    // hidden one.
    const Row first = row(ThermoObjIndoorTemperature);
    // setChecked() does not emit clicked(), so the row's slot does not run and the preview is
    // written here. The labels are not refreshed first: setThermostatData() has filled them.
    first.radio->setChecked(true);
    setLabelText(first.addr, m_addr, true);
    markLength(ThermoObjIndoorTemperature);
}

int ThermostatAddrWidget::currentObjectIndex() const
{
    // Relies on at most one radio button being checked, since the first one found wins. With none
    // checked the result is 0, which a caller cannot tell from a real choice of object 0.
    for (int i = 0; i < ThermostatObjectCount; ++i) {
        if (row(i).radio->isChecked())
            return i;
    }
    return 0;
}

// Writes the recorded addresses back in black to all rows, hidden ones included, which also
// removes an earlier red preview of an address.
void ThermostatAddrWidget::refreshLabels()
{
    if (!m_record)
        return;
    for (int i = 0; i < ThermostatObjectCount; ++i) {
        const KnxObj_S *obj = thermostatObject(*m_record, i);
        const Row r = row(i);
        // Where the record has no object for the index, the address is empty and the length shown
        // is that of Length1Bit.
        setLabelText(r.addr, obj ? obj->addr : QString(), false);
        // The setpoint-status rows keep the form's "2 Byte".
        if (i < ThermoObjCoolComfortStatus || i > ThermoObjHeatProtectStatus)
            setLabelText(r.length, lengthText(obj ? obj->length : Length1Bit), false);
    }
}

void ThermostatAddrWidget::setLabelText(QLabel *label, const QString &text, bool red)
{
    label->setText(text);
    // palette() returns a const reference, so a copy is changed and set again. QPalette::All
    // covers the active, inactive and disabled groups, so the colour stays the same when the
    // window loses focus.
    QPalette palette = label->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(red ? Qt::red : Qt::black));
    label->setPalette(palette);
}

void ThermostatAddrWidget::markObject(int index)
{
    // Refreshing comes first, because it would erase the preview if it came after. With "1/1/1"
    // recorded and "1/2/3" dropped, a click shows "1/2/3" in red; a click on another row puts
    // "1/1/1" back in black here and moves the red text there.
    refreshLabels();
    const Row r = row(index);
    setLabelText(r.addr, m_addr, true);
    markLength(index);
}

void ThermostatAddrWidget::markLength(int index)
{
    // An object that takes the dropped length shows it in red, as it is
    // written; one of fixed length shows it too, in red where it differs.
    if (m_length.isEmpty())
        return;
    const int fixed = thermostatObjectFixedLength(index);
    // A negative value means the object has no fixed length, and the test stops there, so
    // knxLengthsSuit() is not called with it. For a fixed length the text is black when the two
    // lengths suit each other and red when they do not.
    const bool red = fixed < 0 || !knxLengthsSuit(knxLengthCode(m_length), fixed);
    setLabelText(row(index).length, m_length, red);
}

// Which rows the record's configuration uses.
bool ThermostatAddrWidget::isUsed(int index) const
{
    // Without a record there is no configuration to judge by, so all rows count as used.
    if (!m_record)
        return true;
    const Thermostat_S &t = *m_record;
    const bool coolingOnly = t.system_control_type == 0;
    const bool heatingOnly = t.system_control_type == 1;
    // Any control type other than 0 and 1 counts as combined cooling and heating.
    const bool combined = !coolingOnly && !heatingOnly;
    // Sharing applies only to combined systems; a share flag of 1 in a cooling-only or
    // heating-only record is ignored.
    const bool shared = combined && t.heat_cool_share_object == 1;
    const bool coolUsed = coolingOnly || combined;
    const bool heatUsed = heatingOnly || combined;
    // "Used" follows the mode, "control" also the sharing. For type 2 with sharing on, coolUsed
    // and heatUsed are true but coolControl and heatControl are false: both mode rows and the
    // setpoint-status rows stay, while the shared temperature and output rows replace the separate
    // ones.
    const bool coolControl = coolingOnly || (combined && !shared);
    const bool heatControl = heatingOnly || (combined && !shared);

    switch (index) {
    case ThermoObjCoolSet: return coolUsed;
    // The cool and heat status rows need a combined system, unlike the set rows, which also appear
    // when only that one mode exists.
    case ThermoObjCoolStatus: return combined;
    case ThermoObjHeatSet: return heatUsed;
    case ThermoObjHeatStatus: return combined;
    case ThermoObjCoolTemperatureSet: return coolControl;
    case ThermoObjHeatTemperatureSet: return heatControl;
    case ThermoObjTemperatureSet: return shared;
    // Each output has two rows of which at most one is used: control type 0 selects the continuous
    // row and any other value the PWM row.
    case ThermoObjCoolContinuous: return coolControl && t.cool_control.control_type == 0;
    case ThermoObjCoolPwm: return coolControl && t.cool_control.control_type != 0;
    case ThermoObjHeatContinuous: return heatControl && t.heat_control.control_type == 0;
    case ThermoObjHeatPwm: return heatControl && t.heat_control.control_type != 0;
    case ThermoObjContinuous: return shared && t.share_control.control_type == 0;
    case ThermoObjPwm: return shared && t.share_control.control_type != 0;
    case ThermoObjFanAutoSet:
    case ThermoObjFanAutoStatus:
    case ThermoObjFanManualSet:
    case ThermoObjFanManualStatus:
        // The manual rows follow the automatic-mode flag too. The fan speed rows are not listed
        // here and so stay in every configuration.
        return t.fan_mode_auto_enable != 0;
    case ThermoObjCoolComfortStatus:
    case ThermoObjCoolStandbyStatus:
    case ThermoObjCoolNightStatus:
    case ThermoObjCoolProtectStatus:
        return coolUsed;
    case ThermoObjHeatComfortStatus:
    case ThermoObjHeatStandbyStatus:
    case ThermoObjHeatNightStatus:
    case ThermoObjHeatProtectStatus:
        return heatUsed;
    default:
        // Reached by the indoor, outdoor and humidity rows, the comfort, standby, night and
        // protect set and status rows, and the two fan speed rows, none of which depend on the
        // configuration.
        return true;
    }
}

// The braces fill Row in the order radio button, address label, length label. Both labels have the
// same type, so swapping them would compile and put addresses in the length column.
ThermostatAddrWidget::Row ThermostatAddrWidget::row(int index) const
{
    switch (index) {
    case ThermoObjIndoorTemperature: return {ui->radioButton_indoor_temperature, ui->label_addr_indoor_temperature, ui->label_type_indoor_temperature};
    case ThermoObjOutdoorTemperature: return {ui->radioButton_outdoor_temperature, ui->label_addr_outdoor_temperature, ui->label_type_outdoor_temperature};
    case ThermoObjHumidity: return {ui->radioButton_humidity, ui->label_addr_humidity, ui->label_type_humidity};
    case ThermoObjCoolSet: return {ui->radioButton_cool_set, ui->label_addr_cool_set, ui->label_type_cool_set};
    case ThermoObjCoolStatus: return {ui->radioButton_cool_status, ui->label_addr_cool_status, ui->label_type_cool_status};
    case ThermoObjHeatSet: return {ui->radioButton_heat_set, ui->label_addr_heat_set, ui->label_type_heat_set};
    case ThermoObjHeatStatus: return {ui->radioButton_heat_status, ui->label_addr_heat_status, ui->label_type_heat_status};
    case ThermoObjComfortSet: return {ui->radioButton_comfort_set, ui->label_addr_comfort_set, ui->label_type_comfort_set};
    case ThermoObjComfortStatus: return {ui->radioButton_comfort_status, ui->label_addr_comfort_status, ui->label_type_comfort_status};
    case ThermoObjStandbySet: return {ui->radioButton_standby_set, ui->label_addr_standby_set, ui->label_type_standby_set};
    case ThermoObjStandbyStatus: return {ui->radioButton_standby_status, ui->label_addr_standby_status, ui->label_type_standby_status};
    case ThermoObjNightSet: return {ui->radioButton_night_set, ui->label_addr_night_set, ui->label_type_night_set};
    case ThermoObjNightStatus: return {ui->radioButton_night_status, ui->label_addr_night_status, ui->label_type_night_status};
    case ThermoObjProtectSet: return {ui->radioButton_protect_set, ui->label_addr_protect_set, ui->label_type_protect_set};
    case ThermoObjProtectStatus: return {ui->radioButton_protect_status, ui->label_addr_protect_status, ui->label_type_protect_status};
    case ThermoObjCoolTemperatureSet: return {ui->radioButton_cool_temperature_set, ui->label_addr_cool_temperature_set, ui->label_type_cool_temperature_set};
    case ThermoObjHeatTemperatureSet: return {ui->radioButton_heat_temperature_set, ui->label_addr_heat_temperature_set, ui->label_type_heat_temperature_set};
    case ThermoObjTemperatureSet: return {ui->radioButton_temperature_set, ui->label_addr_temperature_set, ui->label_type_temperature_set};
    case ThermoObjCoolContinuous: return {ui->radioButton_cool_continuous, ui->label_addr_cool_continuous, ui->label_type_cool_continuous};
    case ThermoObjCoolPwm: return {ui->radioButton_cool_pwm, ui->label_addr_cool_pwm, ui->label_type_cool_pwm};
    case ThermoObjHeatContinuous: return {ui->radioButton_heat_continuous, ui->label_addr_heat_continuous, ui->label_type_heat_continuous};
    case ThermoObjHeatPwm: return {ui->radioButton_heat_pwm, ui->label_addr_heat_pwm, ui->label_type_heat_pwm};
    case ThermoObjContinuous: return {ui->radioButton_continuous, ui->label_addr_continuous, ui->label_type_continuous};
    case ThermoObjPwm: return {ui->radioButton_pwm, ui->label_addr_pwm, ui->label_type_pwm};
    case ThermoObjFanspeedSet: return {ui->radioButton_fanspeed_set, ui->label_addr_fanspeed_set, ui->label_type_fanspeed_set};
    case ThermoObjFanspeedStatus: return {ui->radioButton_fanspeed_status, ui->label_addr_fanspeed_status, ui->label_type_fanspeed_status};
    case ThermoObjFanAutoSet: return {ui->radioButton_fan_auto_set, ui->label_addr_fan_auto_set, ui->label_type_fan_auto_set};
    case ThermoObjFanAutoStatus: return {ui->radioButton_fan_auto_status, ui->label_addr_fan_auto_status, ui->label_type_fan_auto_status};
    case ThermoObjCoolComfortStatus: return {ui->radioButton_cool_comfort_status, ui->label_addr_cool_comfort_status, ui->label_type_cool_comfort_status};
    case ThermoObjCoolStandbyStatus: return {ui->radioButton_cool_standby_status, ui->label_addr_cool_standby_status, ui->label_type_cool_standby_status};
    case ThermoObjCoolNightStatus: return {ui->radioButton_cool_night_status, ui->label_addr_cool_night_status, ui->label_type_cool_night_status};
    case ThermoObjCoolProtectStatus: return {ui->radioButton_cool_protect_status, ui->label_addr_cool_protect_status, ui->label_type_cool_protect_status};
    case ThermoObjHeatComfortStatus: return {ui->radioButton_heat_comfort_status, ui->label_addr_heat_comfort_status, ui->label_type_heat_comfort_status};
    case ThermoObjHeatStandbyStatus: return {ui->radioButton_heat_standby_status, ui->label_addr_heat_standby_status, ui->label_type_heat_standby_status};
    case ThermoObjHeatNightStatus: return {ui->radioButton_heat_night_status, ui->label_addr_heat_night_status, ui->label_type_heat_night_status};
    case ThermoObjHeatProtectStatus: return {ui->radioButton_heat_protect_status, ui->label_addr_heat_protect_status, ui->label_type_heat_protect_status};
    case ThermoObjFanManualSet: return {ui->radioButton_fan_manual_set, ui->label_addr_fan_manual_set, ui->label_type_fan_manual_set};
    case ThermoObjFanManualStatus: return {ui->radioButton_fan_manual_status, ui->label_addr_fan_manual_status, ui->label_type_fan_manual_status};
    // An unknown index gives three null pointers, which the callers use without a test. Each index
    // below ThermostatObjectCount therefore needs its own case.
    default: return {};
    }
}

// Like the slots below, it names the object of its own row and leaves the rest to markObject(). It
// runs on a click, not when selectFirstObject() checks the button.
void ThermostatAddrWidget::on_radioButton_indoor_temperature_clicked()
{
    markObject(ThermoObjIndoorTemperature);
}

void ThermostatAddrWidget::on_radioButton_outdoor_temperature_clicked()
{
    markObject(ThermoObjOutdoorTemperature);
}

void ThermostatAddrWidget::on_radioButton_humidity_clicked()
{
    markObject(ThermoObjHumidity);
}

void ThermostatAddrWidget::on_radioButton_cool_set_clicked()
{
    markObject(ThermoObjCoolSet);
}

// The row is hidden unless the system is combined, so the user cannot reach this slot in the other
// modes.
void ThermostatAddrWidget::on_radioButton_cool_status_clicked()
{
    markObject(ThermoObjCoolStatus);
}

void ThermostatAddrWidget::on_radioButton_heat_set_clicked()
{
    markObject(ThermoObjHeatSet);
}

void ThermostatAddrWidget::on_radioButton_heat_status_clicked()
{
    markObject(ThermoObjHeatStatus);
}

void ThermostatAddrWidget::on_radioButton_comfort_set_clicked()
{
    markObject(ThermoObjComfortSet);
}

void ThermostatAddrWidget::on_radioButton_comfort_status_clicked()
{
    markObject(ThermoObjComfortStatus);
}

void ThermostatAddrWidget::on_radioButton_standby_set_clicked()
{
    markObject(ThermoObjStandbySet);
}

void ThermostatAddrWidget::on_radioButton_standby_status_clicked()
{
    markObject(ThermoObjStandbyStatus);
}

void ThermostatAddrWidget::on_radioButton_night_set_clicked()
{
    markObject(ThermoObjNightSet);
}

void ThermostatAddrWidget::on_radioButton_night_status_clicked()
{
    markObject(ThermoObjNightStatus);
}

void ThermostatAddrWidget::on_radioButton_protect_set_clicked()
{
    markObject(ThermoObjProtectSet);
}

void ThermostatAddrWidget::on_radioButton_protect_status_clicked()
{
    markObject(ThermoObjProtectStatus);
}

// With a record set, this row and the shared temperature row are never both visible: this one
// needs cooling control that is not shared.
void ThermostatAddrWidget::on_radioButton_cool_temperature_set_clicked()
{
    markObject(ThermoObjCoolTemperatureSet);
}

void ThermostatAddrWidget::on_radioButton_heat_temperature_set_clicked()
{
    markObject(ThermoObjHeatTemperatureSet);
}

void ThermostatAddrWidget::on_radioButton_temperature_set_clicked()
{
    markObject(ThermoObjTemperatureSet);
}

// Visible while cooling has its own output and cool_control.control_type is 0; otherwise the PWM
// row below may take its place.
void ThermostatAddrWidget::on_radioButton_cool_continuous_clicked()
{
    markObject(ThermoObjCoolContinuous);
}

void ThermostatAddrWidget::on_radioButton_cool_pwm_clicked()
{
    markObject(ThermoObjCoolPwm);
}

void ThermostatAddrWidget::on_radioButton_heat_continuous_clicked()
{
    markObject(ThermoObjHeatContinuous);
}

void ThermostatAddrWidget::on_radioButton_heat_pwm_clicked()
{
    markObject(ThermoObjHeatPwm);
}

// The shared output rows look at share_control, not at the cool or heat settings, and appear only
// in a combined system with sharing on.
void ThermostatAddrWidget::on_radioButton_continuous_clicked()
{
    markObject(ThermoObjContinuous);
}

void ThermostatAddrWidget::on_radioButton_pwm_clicked()
{
    markObject(ThermoObjPwm);
}

void ThermostatAddrWidget::on_radioButton_fanspeed_set_clicked()
{
    markObject(ThermoObjFanspeedSet);
}

void ThermostatAddrWidget::on_radioButton_fanspeed_status_clicked()
{
    markObject(ThermoObjFanspeedStatus);
}

void ThermostatAddrWidget::on_radioButton_fan_auto_set_clicked()
{
    markObject(ThermoObjFanAutoSet);
}

void ThermostatAddrWidget::on_radioButton_fan_auto_status_clicked()
{
    markObject(ThermoObjFanAutoStatus);
}

// The cool setpoint-status rows stay visible when the output is shared, because they depend only
// on cooling being used.
void ThermostatAddrWidget::on_radioButton_cool_comfort_status_clicked()
{
    markObject(ThermoObjCoolComfortStatus);
}

void ThermostatAddrWidget::on_radioButton_cool_standby_status_clicked()
{
    markObject(ThermoObjCoolStandbyStatus);
}

void ThermostatAddrWidget::on_radioButton_cool_night_status_clicked()
{
    markObject(ThermoObjCoolNightStatus);
}

void ThermostatAddrWidget::on_radioButton_cool_protect_status_clicked()
{
    markObject(ThermoObjCoolProtectStatus);
}

void ThermostatAddrWidget::on_radioButton_heat_comfort_status_clicked()
{
    markObject(ThermoObjHeatComfortStatus);
}

void ThermostatAddrWidget::on_radioButton_heat_standby_status_clicked()
{
    markObject(ThermoObjHeatStandbyStatus);
}

void ThermostatAddrWidget::on_radioButton_heat_night_status_clicked()
{
    markObject(ThermoObjHeatNightStatus);
}

void ThermostatAddrWidget::on_radioButton_heat_protect_status_clicked()
{
    markObject(ThermoObjHeatProtectStatus);
}

// With fan_mode_auto_enable at 0 this row is hidden along with the automatic ones, and only the
// fan speed rows remain for the fan.
void ThermostatAddrWidget::on_radioButton_fan_manual_set_clicked()
{
    markObject(ThermoObjFanManualSet);
}

void ThermostatAddrWidget::on_radioButton_fan_manual_status_clicked()
{
    markObject(ThermoObjFanManualStatus);
}
