/*
 * Edits one thermostat record: setParameter takes a copy, pads it and fills the pages, and OK
 * writes the widgets back into the copy and emits it. Loading runs through the same combo slots as
 * user edits, so setting an index can also change which rows, fields and groups show and which
 * range a value box has. Objects are handled by their ThermostatObjectIndex: thermostatObject
 * gives the field in the record and objectWidgets the matching widgets. OK stops at the first
 * address that fails its check and then emits nothing.
 */
#include "thermostat/thermostatsettingdialog.h"

#include "items/wheelfocus.h"
#include "model/addressrules.h"
#include "model/notifier.h"
#include "model/recordpadding.h"
#include "thermostat/thermostatlog.h"
#include "thermostat/thermostatobjects.h"
#include "ui_thermostatsettingdialog.h"

#include <QGroupBox>
#include <QModelIndex>

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

// The values double as item indexes of the system type combo and, for these two, of the initial
// temperature mode combo.
enum SystemType { CoolingOnly = 0, HeatingOnly = 1 };   // any other value: both

// Item of a parameter combo at which the range and time fields appear. The cooling and heating
// combos have it at different positions, 2 and 4, so a change to either item list has to be
// matched here.
constexpr int CoolingUserDefined = 2;
constexpr int HeatingUserDefined = 4;

// List rows of the three PI control pages.
constexpr int CoolControlRow = 5;
constexpr int HeatControlRow = 6;
constexpr int SharedControlRow = 7;

// Sets each widget's own visibility flag. A widget shown here while its page or group is hidden
// appears once that parent is shown, so pages that are not open can be prepared too.
void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

// The combo's index, or `stored` while the combo has no item for it.
int indexOr(const QComboBox *combo, int stored)
{
    // A combo reports -1 when it has no current item, for instance after a stored index beyond its
    // list was loaded. Falling back to `stored` lets such a value survive load and OK unchanged: a
    // stored 9 in a three-item combo stays 9.
    const int index = combo->currentIndex();
    return index < 0 ? stored : index;
}

// The record keeps temperatures and the interval time as whole tenths, so 215 is shown as 21.5.
// toTenths is the inverse.
double tenths(int value)
{
    return value / 10.0;
}

int toTenths(const QDoubleSpinBox *spin)
{
    // Rounds to the nearest whole, so a product a hair below 215 still gives 215; a plain cast to
    // int would cut it to 214. Negative values work alike: -0.5 gives -5.
    return int(std::lround(spin->value() * 10.0));
}

// Objects checked by OK, in check order.
using ObjectList = std::initializer_list<int>;

// The array behind an initializer_list at namespace scope lives as long as the program, so these
// lists can be passed by value; a copy refers to the same numbers.
const ObjectList kMeasureObjects = {ThermoObjIndoorTemperature, ThermoObjOutdoorTemperature,
                                    ThermoObjHumidity};
// Checked when the system only cools. Both output objects, continuous and PWM, are in the list, so
// the address of the form that is not shown is read and checked as well.
const ObjectList kCoolingObjects = {
    ThermoObjCoolTemperatureSet, ThermoObjCoolSet, ThermoObjCoolComfortStatus,
    ThermoObjCoolStandbyStatus, ThermoObjCoolNightStatus, ThermoObjCoolProtectStatus,
    ThermoObjCoolContinuous, ThermoObjCoolPwm};
const ObjectList kHeatingObjects = {
    ThermoObjHeatTemperatureSet, ThermoObjHeatSet, ThermoObjHeatStatus,
    ThermoObjHeatComfortStatus, ThermoObjHeatStandbyStatus, ThermoObjHeatNightStatus,
    ThermoObjHeatProtectStatus, ThermoObjHeatContinuous, ThermoObjHeatPwm};
// Setpoint and output objects of a system that does both with separate objects; kSharedObjects
// takes their place when the objects are shared. Either one is followed by kCombinedObjects.
const ObjectList kSeparateObjects = {ThermoObjCoolTemperatureSet, ThermoObjHeatTemperatureSet,
                                     ThermoObjCoolContinuous, ThermoObjCoolPwm,
                                     ThermoObjHeatContinuous, ThermoObjHeatPwm};
const ObjectList kSharedObjects = {ThermoObjTemperatureSet, ThermoObjContinuous, ThermoObjPwm};
const ObjectList kCombinedObjects = {
    ThermoObjCoolSet, ThermoObjCoolStatus, ThermoObjHeatSet, ThermoObjHeatStatus,
    ThermoObjCoolComfortStatus, ThermoObjCoolStandbyStatus, ThermoObjCoolNightStatus,
    ThermoObjCoolProtectStatus, ThermoObjHeatComfortStatus, ThermoObjHeatStandbyStatus,
    ThermoObjHeatNightStatus, ThermoObjHeatProtectStatus};
// Checked for every system type, after the lists that depend on it.
const ObjectList kModeObjects = {
    ThermoObjComfortSet, ThermoObjComfortStatus, ThermoObjStandbySet, ThermoObjStandbyStatus,
    ThermoObjNightSet, ThermoObjNightStatus, ThermoObjProtectSet, ThermoObjProtectStatus,
    ThermoObjFanspeedSet, ThermoObjFanspeedStatus};
// Checked only while the fan's automatic mode is enabled, which is also when their group boxes
// show.
const ObjectList kFanModeObjects = {ThermoObjFanAutoSet, ThermoObjFanAutoStatus,
                                    ThermoObjFanManualSet, ThermoObjFanManualStatus};

} // namespace

ThermostatSettingDialog::ThermostatSettingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_ThermostatSettingDialog)
{
    // Has to come first, since everything below reaches the widgets through `ui`. It also connects
    // the on_<widget>_<signal> slots by name, so renaming a widget or a slot on one side alone
    // breaks the connection without a compile error.
    ui->setupUi(this);
    wheelfocus::install(this);
    // Replaces the whole set of window flags. No maximize button is asked for, in keeping with the
    // fixed size set below.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The fixed-size hint only works on Windows.
    setFixedSize(size());

    // One validator serves all the address edits; the dialog is its parent and deletes it. It
    // restrains typing only, as QLineEdit accepts incomplete input and text set by code, so
    // checkGroupAddr tests the address again on OK.
    m_validator = addressrules::newKnxAddressValidator(this);
    // Needs a non-null address edit from objectWidgets for each number, so a new object number
    // must get its case there too.
    for (int i = 0; i < ThermostatObjectCount; ++i)
        objectWidgets(i).addr->setValidator(m_validator);

    setStartState();
}

ThermostatSettingDialog::~ThermostatSettingDialog()
{
    // `ui` is a plain struct of pointers and not a child object, so it is deleted by hand. The
    // widgets it points to are children of the dialog and go with it.
    delete ui;
    qCDebug(lcThermostat) << "~ThermostatSettingDialog()";
}

// Puts the pages into the layout of a cooling-only system with a continuous output, before any
// record is known. A combo whose loaded index equals its current one sends no change signal, so
// what is set here stays in force unless setParameter or a slot sets it again. A new field that
// depends on a combo needs a start state here.
void ThermostatSettingDialog::setStartState()
{
    showAll({ui->label_indoor_temperature_sensor, ui->spinBox_indoor_temperature_sensor_period,
                ui->label_humidity_sensor, ui->spinBox_humidity_sensor_period,
                ui->label_humidity_sensor_correction, ui->spinBox_humidity_sensor_correction,
                ui->label_share_object, ui->comboBox_share_object,
                ui->label_comfort_heat, ui->doubleSpinBox_comfort_heat,
                ui->label_standby_heat, ui->doubleSpinBox_standby_heat,
                ui->label_night_heat, ui->doubleSpinBox_night_heat,
                ui->label_protect_heat, ui->doubleSpinBox_protect_heat,
                ui->group_minimum_distance,
                ui->groupBox_object_heat_temperature_set,
                ui->groupBox_object_coolheat_share_temperature_set,
                ui->groupBox_object_heating,
                ui->groupBox_object_cool_pwm,
                ui->groupBox_object_heat_continuous, ui->groupBox_object_heat_pwm,
                ui->groupBox_object_share_continuous, ui->groupBox_object_share_pwm,
                ui->groupBox_object_heat_comfort_temperature,
                ui->groupBox_object_heat_standby_temperature,
                ui->groupBox_object_heat_night_temperature,
                ui->groupBox_object_heat_protect_temperature,
                ui->groupBox_object_fan_auto, ui->groupBox_object_fan_manual},
               false);
    // With one function only, the status row of the cooling object is not offered; the system type
    // slot brings it back when both functions are in use.
    setCoolStatusVisible(false);
    // Range and time stay hidden for all eight parameter combos until one of them moves to its
    // user-defined item.
    for (int preset = 0; preset < 8; ++preset)
        setPresetFieldsVisible(preset, false);

    showAll({ui->label_indoor_temperature_sensor_correction,
                ui->doubleSpinBox_indoor_temperature_correction,
                ui->label_comfort_cool, ui->doubleSpinBox_comfort_cool,
                ui->label_standby_cool, ui->doubleSpinBox_standby_cool,
                ui->label_night_cool, ui->doubleSpinBox_night_cool,
                ui->label_protect_cool, ui->doubleSpinBox_protect_cool,
                ui->groupBox_object_cool_temperature_set,
                ui->groupBox_object_cooling,
                ui->groupBox_object_cool_continuous,
                ui->groupBox_object_cool_comfort_temperature,
                ui->groupBox_object_cool_standby_temperature,
                ui->groupBox_object_cool_night_temperature,
                ui->groupBox_object_cool_protect_temperature},
               true);

    // Matches the cooling-only layout: of the three PI control pages only the cooling one can be
    // chosen.
    ui->listWidget->setRowHidden(CoolControlRow, false);
    ui->listWidget->setRowHidden(HeatControlRow, true);
    ui->listWidget->setRowHidden(SharedControlRow, true);

    // The slots that keep these stacks in step run only on a change, so the first page is taken
    // from each combo directly.
    ui->stackedWidget_pi_cool->setCurrentIndex(ui->comboBox_cool_pi_control_type->currentIndex());
    ui->stackedWidget_pi_heat->setCurrentIndex(ui->comboBox_heat_pi_control_type->currentIndex());
    ui->stackedWidget_pi_coolheat->setCurrentIndex(ui->comboBox_coolheat_pi_control_type->currentIndex());

    // The user cannot change the humidity sensor type here. setParameter can still set it, because
    // disabling a combo blocks input and not calls, and OK reads it back like the others.
    ui->comboBox_humidity_sensor_type->setEnabled(false);

    // No page is chosen yet: keep the list from taking its first row when it
    // gets the focus, which would switch away from the start page.
    ui->listWidget->setCurrentIndex(QModelIndex());
}

// ---- load ------------------------------------------------------------------

void ThermostatSettingDialog::setParameter(Thermostat_S para)
{
    qCDebug(lcThermostat) << "test node";
    // The dialog works on its own copy. Edits leave it only through the signals sent by OK, so
    // Cancel has nothing to undo.
    m_parameter = para;
    // Padding comes before the first read, and `p` below refers to the padded copy and not to the
    // argument.
    padThermostat(m_parameter);
    const Thermostat_S &p = m_parameter;

    // The range goes before the value because setValue clamps to the range in force. On a panel
    // 800 wide an x of 900 shows as 800, and an x of 12.7 shows as 12; OK then saves the shown
    // number.
    ui->spinBox_x->setRange(0, p.panel.panel_size.width());
    ui->spinBox_x->setValue(int(p.pos.x()));
    ui->spinBox_y->setRange(0, p.panel.panel_size.height());
    ui->spinBox_y->setValue(int(p.pos.y()));
    // The position is for display only, yet OK still writes it back.
    ui->spinBox_x->setEnabled(false);
    ui->spinBox_y->setEnabled(false);

    // Loaded before the share setting. Its slot lays out rows and groups with the share combo's
    // present item, and the slot of the share combo then corrects them if that item changes.
    ui->comboBox_system_type->setCurrentIndex(p.system_control_type);
    if (p.system_control_type == CoolingOnly || p.system_control_type == HeatingOnly) {
        ui->comboBox_init_mode_temperature->setCurrentIndex(p.system_control_type);
        // The system type slot locks this combo too, but it does not run when the record's type is
        // already the current item, so the lock is applied here as well.
        ui->comboBox_init_mode_temperature->setEnabled(false);
    }

    ui->comboBox_share_object->setCurrentIndex(p.heat_cool_share_object);

    // Set from the record directly, because loading the switch combo further down sends no signal
    // when its index stays the same. The sensor fields below are handled in the same way.
    showAll({ui->label_interval_time, ui->doubleSpinBox_interva_time},
               p.init.init_timer_enable != 0);

    ui->comboBox_temperature_sensor_type->setCurrentIndex(p.temperature_sensor.type);
    ui->spinBox_indoor_temperature_sensor_period->setValue(p.temperature_sensor.period);
    ui->doubleSpinBox_indoor_temperature_correction->setValue(tenths(p.temperature_sensor.correction));
    ui->comboBox_humidity_sensor_type->setCurrentIndex(p.humidity_sensor.type);
    ui->spinBox_humidity_sensor_period->setValue(p.humidity_sensor.period);
    // The humidity correction is stored as shown, without the tenths used for the temperature
    // correction.
    ui->spinBox_humidity_sensor_correction->setValue(p.humidity_sensor.correction);

    // Type 0 is the one sensor type whose send period can be set; the humidity fields follow the
    // same rule with their own type.
    showAll({ui->label_indoor_temperature_sensor, ui->spinBox_indoor_temperature_sensor_period},
               p.temperature_sensor.type == 0);
    showAll({ui->label_humidity_sensor, ui->spinBox_humidity_sensor_period,
                ui->label_humidity_sensor_correction, ui->spinBox_humidity_sensor_correction},
               p.humidity_sensor.type == 0);

    // The init settings are stored as combo indexes, so the order of the items in the form is part
    // of the record's meaning.
    ui->comboBox_isCelsius->setCurrentIndex(p.init.init_is_celsius);
    ui->comboBox_switch_enable->setCurrentIndex(p.init.init_timer_enable);
    ui->doubleSpinBox_interva_time->setValue(tenths(p.init.init_timer_period));
    ui->comboBox_init_indoor_outdoor_show->setCurrentIndex(p.init.init_show_indoor_oudoor);
    ui->comboBox_init_mode_temperature->setCurrentIndex(p.init.init_mode_temperature);
    ui->comboBox_init_mode_scene->setCurrentIndex(p.init.init_mode_scene);

    ui->doubleSpinBox_comfort_cool->setValue(tenths(p.setpoint.setpoint_value_cool_comfort));
    ui->doubleSpinBox_standby_cool->setValue(tenths(p.setpoint.setpoint_value_cool_standby));
    ui->doubleSpinBox_night_cool->setValue(tenths(p.setpoint.setpoint_value_cool_night));
    ui->doubleSpinBox_protect_cool->setValue(tenths(p.setpoint.setpoint_value_cool_protect));
    ui->doubleSpinBox_comfort_heat->setValue(tenths(p.setpoint.setpoint_value_heat_comfort));
    ui->doubleSpinBox_standby_heat->setValue(tenths(p.setpoint.setpoint_value_heat_standby));
    ui->doubleSpinBox_night_heat->setValue(tenths(p.setpoint.setpoint_value_heat_night));
    ui->doubleSpinBox_protect_heat->setValue(tenths(p.setpoint.setpoint_value_heat_protect));

    // Heating and cooling have the same record type, so one pair of load and save helpers serves
    // both; the flag picks the widgets.
    loadControl(controlWidgets(true), p.heat_control);

    loadControl(controlWidgets(false), p.cool_control);

    // The shared control has a record type of its own: one control type, one variation, one
    // continuous period and one PWM period serve both functions, while parameter set, range, time
    // and limits exist once for heating and once for cooling. It is therefore loaded field by
    // field.
    const ThermoShareControl_S &share = p.share_control;
    ui->comboBox_coolheat_pi_control_type->setCurrentIndex(share.control_type);
    ui->spinBox_coolheat_continuous_variation->setValue(share.continuous_variation_value);
    ui->spinBox_coolheat_continuous_period->setValue(share.continuous_send_period);
    ui->comboBox_coolheat_heat_continuous_index->setCurrentIndex(share.continuous_heat_control_para_index);
    ui->spinBox_coolheat_heat_continuous_range->setValue(share.continuous_heat_proportional_range);
    ui->spinBox_coolheat_heat_continuous_time->setValue(share.continuous_heat_reset_time);
    ui->spinBox_coolheat_heat_continuous_min_value->setValue(share.continuous_heat_min_value);
    ui->spinBox_coolheat_heat_continuous_max_value->setValue(share.continuous_heat_max_value);
    ui->comboBox_coolheat_cool_continuous_index->setCurrentIndex(share.continuous_cool_control_para_index);
    ui->spinBox_coolheat_cool_continuous_range->setValue(share.continuous_cool_proportional_range);
    ui->spinBox_coolheat_cool_continuous_time->setValue(share.continuous_cool_reset_time);
    ui->spinBox_coolheat_cool_continuous_min_value->setValue(share.continuous_cool_min_value);
    ui->spinBox_coolheat_cool_continuous_max_value->setValue(share.continuous_cool_max_value);
    ui->spinBox_coolheat_pwm_period->setValue(share.pwm_send_period);
    ui->comboBox_coolheat_heat_pwm_index->setCurrentIndex(share.pwm_heat_control_para_index);
    ui->spinBox_coolheat_heat_pwm_range->setValue(share.pwm_heat_proportional_range);
    ui->spinBox_coolheat_heat_pwm_time->setValue(share.pwm_heat_reset_time);
    ui->spinBox_coolheat_heat_pwm_min_value->setValue(share.pwm_heat_min_value);
    ui->spinBox_coolheat_heat_pwm_max_value->setValue(share.pwm_heat_max_value);
    ui->comboBox_coolheat_cool_pwm_index->setCurrentIndex(share.pwm_cool_control_para_index);
    ui->spinBox_coolheat_cool_pwm_range->setValue(share.pwm_cool_proportional_range);
    ui->spinBox_coolheat_cool_pwm_time->setValue(share.pwm_cool_reset_time);
    ui->spinBox_coolheat_cool_pwm_min_value->setValue(share.pwm_cool_min_value);
    ui->spinBox_coolheat_cool_pwm_max_value->setValue(share.pwm_cool_max_value);

    for (int i = 0; i < ThermostatObjectCount; ++i) {
        // A PI output that the record's list does not hold gives nullptr; its widgets then keep
        // what they show, and OK skips the same object.
        if (const KnxObj_S *obj = thermostatObject(p, i))
            loadObject(objectWidgets(i), *obj);
    }

    ui->doubleSpinBox_minimum_distance_temperature->setValue(tenths(p.cool_heat_distans));
    ui->spinBox_control_after_delay->setValue(p.pi_delay_setpoint);
    ui->comboBox_fan_auto_enable->setCurrentIndex(p.fan_mode_auto_enable);

    // Must stay last. The control type slots that ran during loading show their groups without
    // looking at the system type: in a cooling-only record whose shared control type changes the
    // combo from 0 to 1, the shared PWM group has just been shown. This call hides it again, and
    // it also covers combos that sent no signal.
    showOutputGroups(p.system_control_type, p.heat_cool_share_object != 0);
}

// Collects the fourteen widgets of the heating or the cooling control page so that loadControl and
// saveControl can treat them alike.
ThermostatSettingDialog::ControlWidgets ThermostatSettingDialog::controlWidgets(bool heat) const
{
    // The struct is filled by position. Many entries are spin boxes of the same type, so two
    // swapped lines would still compile and would load and save the wrong fields; keep the order
    // equal in both branches.
    if (heat)
        return {ui->comboBox_heat_pi_control_type, ui->comboBox_heat_continuous_index,
                ui->spinBox_heat_continuous_range, ui->spinBox_heat_continuous_time,
                ui->spinBox_heat_continuous_min_value, ui->spinBox_heat_continuous_max_value,
                ui->spinBox_heat_continuous_variation, ui->spinBox_heat_continuous_period,
                ui->comboBox_heat_pwm_index, ui->spinBox_heat_pwm_range, ui->spinBox_heat_pwm_time,
                ui->spinBox_heat_pwm_min_value, ui->spinBox_heat_pwm_max_value,
                ui->spinBox_heat_pwm_period};
    return {ui->comboBox_cool_pi_control_type, ui->comboBox_cool_continuous_index,
            ui->spinBox_cool_continuous_range, ui->spinBox_cool_continuous_time,
            ui->spinBox_cool_continuous_min_value, ui->spinBox_cool_continuous_max_value,
            ui->spinBox_cool_continuous_variation, ui->spinBox_cool_continuous_period,
            ui->comboBox_cool_pwm_index, ui->spinBox_cool_pwm_range, ui->spinBox_cool_pwm_time,
            ui->spinBox_cool_pwm_min_value, ui->spinBox_cool_pwm_max_value,
            ui->spinBox_cool_pwm_period};
}

// Fills one control page. Setting the type and the two parameter combos also runs their slots,
// which turn the stacked page, choose the output group and show or hide range and time.
void ThermostatSettingDialog::loadControl(const ControlWidgets &w, const ThermoControl_S &c)
{
    w.type->setCurrentIndex(c.control_type);
    w.continuousIndex->setCurrentIndex(c.continuous_control_para_index);
    w.continuousRange->setValue(c.continuous_proportional_range);
    w.continuousTime->setValue(c.continuous_reset_time);
    w.continuousMin->setValue(c.continuous_min_value);
    w.continuousMax->setValue(c.continuous_max_value);
    w.continuousVariation->setValue(c.continuous_variation_value);
    w.continuousPeriod->setValue(c.continuous_send_period);
    w.pwmIndex->setCurrentIndex(c.pwm_control_para_index);
    w.pwmRange->setValue(c.pwm_proportional_range);
    w.pwmTime->setValue(c.pwm_reset_time);
    w.pwmMin->setValue(c.pwm_min_value);
    w.pwmMax->setValue(c.pwm_max_value);
    w.pwmPeriod->setValue(c.pwm_send_period);
}

// Counterpart of loadControl; a field added to one has to be added to the other. Fields that are
// hidden at the moment are written as well, so the PWM values are kept while continuous control is
// chosen, and range and time are kept under a ready-made parameter set.
void ThermostatSettingDialog::saveControl(const ControlWidgets &w, ThermoControl_S &c) const
{
    c.control_type = indexOr(w.type, c.control_type);
    c.continuous_control_para_index = indexOr(w.continuousIndex, c.continuous_control_para_index);
    c.continuous_proportional_range = w.continuousRange->value();
    c.continuous_reset_time = w.continuousTime->value();
    c.continuous_min_value = w.continuousMin->value();
    c.continuous_max_value = w.continuousMax->value();
    c.continuous_variation_value = w.continuousVariation->value();
    c.continuous_send_period = w.continuousPeriod->value();
    c.pwm_control_para_index = indexOr(w.pwmIndex, c.pwm_control_para_index);
    c.pwm_proportional_range = w.pwmRange->value();
    c.pwm_reset_time = w.pwmTime->value();
    c.pwm_min_value = w.pwmMin->value();
    c.pwm_max_value = w.pwmMax->value();
    c.pwm_send_period = w.pwmPeriod->value();
}

void ThermostatSettingDialog::loadObject(const ObjectWidgets &w, const KnxObj_S &obj)
{
    w.addr->setText(obj.addr);
    // Objects of fixed length have an address edit only. Their length and value in the record are
    // left as they are, here and in saveObject.
    if (!w.length)
        return;
    // The length goes first because its slot sets the range of the value box. With the order
    // reversed, a value of 200 would be clamped by the range of the previous length.
    w.length->setCurrentIndex(obj.length);
    // A stored length the combo does not offer keeps its value as it is.
    if (w.length->currentIndex() < 0)
        w.value->setRange(0, 65535);
    // For a length outside the list the slot has just set the range to 0..0, which is why it is
    // widened above before the value goes in.
    w.value->setValue(obj.value);
}

// ---- save ------------------------------------------------------------------

void ThermostatSettingDialog::on_pushButton_ok_clicked()
{
    qCDebug(lcThermostat) << "ok button click";
    // Writes straight into the dialog's copy. When an address fails later on, the fields copied so
    // far stay changed in it, but nothing is emitted, and the next OK reads all these widgets
    // again.
    Thermostat_S &p = m_parameter;

    p.pos = QPointF(ui->spinBox_x->value(), ui->spinBox_y->value());

    // System type and share setting are stored early because they decide further down which object
    // lists are checked.
    p.system_control_type = indexOr(ui->comboBox_system_type, p.system_control_type);
    p.heat_cool_share_object = indexOr(ui->comboBox_share_object, p.heat_cool_share_object);

    p.temperature_sensor.type = indexOr(ui->comboBox_temperature_sensor_type, p.temperature_sensor.type);
    p.temperature_sensor.period = ui->spinBox_indoor_temperature_sensor_period->value();
    p.temperature_sensor.correction = toTenths(ui->doubleSpinBox_indoor_temperature_correction);
    p.humidity_sensor.type = indexOr(ui->comboBox_humidity_sensor_type, p.humidity_sensor.type);
    p.humidity_sensor.period = ui->spinBox_humidity_sensor_period->value();
    p.humidity_sensor.correction = ui->spinBox_humidity_sensor_correction->value();

    // The init combos fall back to the stored index where nothing is selected, while the timer
    // period goes back to tenths.
    ThermoInit_S &init = p.init;
    init.init_is_celsius = indexOr(ui->comboBox_isCelsius, init.init_is_celsius);
    init.init_timer_enable = indexOr(ui->comboBox_switch_enable, init.init_timer_enable);
    init.init_timer_period = toTenths(ui->doubleSpinBox_interva_time);
    init.init_show_indoor_oudoor = indexOr(ui->comboBox_init_indoor_outdoor_show, init.init_show_indoor_oudoor);
    init.init_mode_temperature = indexOr(ui->comboBox_init_mode_temperature, init.init_mode_temperature);
    init.init_mode_scene = indexOr(ui->comboBox_init_mode_scene, init.init_mode_scene);

    // All eight setpoints are saved, including those hidden by the system type, so switching from
    // cooling to heating and back in later sessions does not lose the other set.
    ThermoSetpoint_S &sp = p.setpoint;
    sp.setpoint_value_cool_comfort = toTenths(ui->doubleSpinBox_comfort_cool);
    sp.setpoint_value_cool_standby = toTenths(ui->doubleSpinBox_standby_cool);
    sp.setpoint_value_cool_night = toTenths(ui->doubleSpinBox_night_cool);
    sp.setpoint_value_cool_protect = toTenths(ui->doubleSpinBox_protect_cool);
    sp.setpoint_value_heat_comfort = toTenths(ui->doubleSpinBox_comfort_heat);
    sp.setpoint_value_heat_standby = toTenths(ui->doubleSpinBox_standby_heat);
    sp.setpoint_value_heat_night = toTenths(ui->doubleSpinBox_night_heat);
    sp.setpoint_value_heat_protect = toTenths(ui->doubleSpinBox_protect_heat);

    saveControl(controlWidgets(true), p.heat_control);

    saveControl(controlWidgets(false), p.cool_control);

    // Written in a different order from the load, but field for field the same; the hidden control
    // pages are saved too.
    ThermoShareControl_S &share = p.share_control;
    share.control_type = indexOr(ui->comboBox_coolheat_pi_control_type, share.control_type);
    share.continuous_heat_control_para_index = indexOr(ui->comboBox_coolheat_heat_continuous_index, share.continuous_heat_control_para_index);
    share.continuous_heat_proportional_range = ui->spinBox_coolheat_heat_continuous_range->value();
    share.continuous_heat_reset_time = ui->spinBox_coolheat_heat_continuous_time->value();
    share.continuous_heat_min_value = ui->spinBox_coolheat_heat_continuous_min_value->value();
    share.continuous_heat_max_value = ui->spinBox_coolheat_heat_continuous_max_value->value();
    share.continuous_cool_control_para_index = indexOr(ui->comboBox_coolheat_cool_continuous_index, share.continuous_cool_control_para_index);
    share.continuous_cool_proportional_range = ui->spinBox_coolheat_cool_continuous_range->value();
    share.continuous_cool_reset_time = ui->spinBox_coolheat_cool_continuous_time->value();
    share.continuous_cool_min_value = ui->spinBox_coolheat_cool_continuous_min_value->value();
    share.continuous_cool_max_value = ui->spinBox_coolheat_cool_continuous_max_value->value();
    share.continuous_variation_value = ui->spinBox_coolheat_continuous_variation->value();
    share.continuous_send_period = ui->spinBox_coolheat_continuous_period->value();
    share.pwm_cool_control_para_index = indexOr(ui->comboBox_coolheat_cool_pwm_index, share.pwm_cool_control_para_index);
    share.pwm_cool_proportional_range = ui->spinBox_coolheat_cool_pwm_range->value();
    share.pwm_cool_reset_time = ui->spinBox_coolheat_cool_pwm_time->value();
    share.pwm_cool_min_value = ui->spinBox_coolheat_cool_pwm_min_value->value();
    share.pwm_cool_max_value = ui->spinBox_coolheat_cool_pwm_max_value->value();
    share.pwm_heat_control_para_index = indexOr(ui->comboBox_coolheat_heat_pwm_index, share.pwm_heat_control_para_index);
    share.pwm_heat_proportional_range = ui->spinBox_coolheat_heat_pwm_range->value();
    share.pwm_heat_reset_time = ui->spinBox_coolheat_heat_pwm_time->value();
    share.pwm_heat_min_value = ui->spinBox_coolheat_heat_pwm_min_value->value();
    share.pwm_heat_max_value = ui->spinBox_coolheat_heat_pwm_max_value->value();
    share.pwm_send_period = ui->spinBox_coolheat_pwm_period->value();

    // Reads and checks the listed objects in order and stops at the first bad address, so the user
    // sees one message at a time. Objects before the bad one are already in the copy. An object
    // the record does not hold counts as passed.
    auto saveAll = [this](ObjectList objects) {
        for (int i : objects) {
            KnxObj_S *obj = thermostatObject(m_parameter, i);
            if (obj && !saveObject(objectWidgets(i), *obj))
                return false;
        }
        return true;
    };

    // The measurement objects apply to every system type and are checked before the type is looked
    // at.
    if (!saveAll(kMeasureObjects))
        return;

    p.cool_heat_distans = toTenths(ui->doubleSpinBox_minimum_distance_temperature);
    p.pi_delay_setpoint = ui->spinBox_control_after_delay->value();
    // Has to be stored before the end of the checks, where it decides whether the fan objects are
    // read.
    p.fan_mode_auto_enable = indexOr(ui->comboBox_fan_auto_enable, p.fan_mode_auto_enable);

    // Picks the lists by system type. With both functions and a share setting of 1, the shared
    // setpoint and outputs are checked, then the combined objects; with 0 the separate ones come
    // first. Objects outside the chosen lists keep the addresses they were loaded with, so bad
    // text in an unlisted edit does not block OK. The && keeps the second list from running, and
    // from showing a second message, after a failure in the first.
    bool passed = true;
    if (p.system_control_type == CoolingOnly)
        passed = saveAll(kCoolingObjects);
    else if (p.system_control_type == HeatingOnly)
        passed = saveAll(kHeatingObjects);
    else if (p.heat_cool_share_object == 0)
        passed = saveAll(kSeparateObjects) && saveAll(kCombinedObjects);
    else
        passed = saveAll(kSharedObjects) && saveAll(kCombinedObjects);
    if (!passed || !saveAll(kModeObjects))
        return;
    // With automatic mode off, the fan objects in the record stay as loaded, whatever their hidden
    // edits hold.
    if (p.fan_mode_auto_enable != 0 && !saveAll(kFanModeObjects))
        return;

    // Reached only when every check has passed. The record goes out first, before the plain update
    // signal, and the dialog closes after both.
    emit eSaveParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// Moves one object from its widgets to the record; false means that the address was refused and
// the user has been told.
bool ThermostatSettingDialog::saveObject(const ObjectWidgets &w, KnxObj_S &obj)
{
    // The address is tested before anything is written, so a refused object keeps its old address,
    // length and value together.
    if (!checkGroupAddr(w.addr, obj.addr))
        return false;
    if (w.length) {
        // A length the combo does not offer is kept as stored, in line with the wider value range
        // that loadObject gives it.
        obj.length = indexOr(w.length, obj.length);
        obj.value = w.value->value();
    }
    return true;
}

// Writes the edit's text to `addr` if it is acceptable; otherwise shows a message and leaves
// `addr` untouched.
bool ThermostatSettingDialog::checkGroupAddr(QLineEdit *edit, QString &addr)
{
    // The text is brought into its stored form first, so the test and the record see the same
    // string. Empty is accepted, which lets an object go without an address.
    const QString text = addressrules::storedForm(edit->text());
    if (text.isEmpty() || addressrules::isKnxGroupAddress(text)) {
        addr = text;
        return true;
    }
    QString title;
    // Climbs from the edit through its parents to the nearest group box, whose title tells the
    // user which object is meant. If there is none, the title stays empty and the message still
    // appears.
    for (QWidget *w = edit->parentWidget(); w; w = w->parentWidget()) {
        if (auto *group = qobject_cast<QGroupBox *>(w)) {
            title = group->title();
            break;
        }
    }
    notifier().information(this, tr("Group address format error"),
                           tr("Group address (<font color=red>%1</font>) format must be "
                              "[0...15]/[0...7]/[0...255], but not be (0/0/0).")
                               .arg(title));
    return false;
}

void ThermostatSettingDialog::on_pushButton_cancel_clicked()
{
    // The working copy is not emitted, so whoever supplied the record sees no change.
    reject();
}

// ---- rules -----------------------------------------------------------------

void ThermostatSettingDialog::on_listWidget_currentRowChanged(int currentRow)
{
    qCDebug(lcThermostat) << currentRow << "currentRow Change";
    // Row and page numbers are the same, so row 6 opens page 6; rows and pages have to be added or
    // moved together. A row of -1 means that nothing is selected, and the open page stays.
    if (currentRow >= 0)
        ui->stackedWidget->setCurrentIndex(currentRow);
}

// Uses the combo and not the record, since the record's value is updated only on OK. The record's
// value counts when the combo has no item for it.
int ThermostatSettingDialog::systemType() const
{
    return indexOr(ui->comboBox_system_type, m_parameter.system_control_type);
}

// Any share value other than 0 counts as shared; the fallback is the same as in systemType.
bool ThermostatSettingDialog::shared() const
{
    return indexOr(ui->comboBox_share_object, m_parameter.heat_cool_share_object) != 0;
}

// Lays out all that depends on the system type: control rows, setpoints, object groups, outputs
// and the share setting. It runs for user changes and during loading.
void ThermostatSettingDialog::on_comboBox_system_type_currentIndexChanged(int index)
{
    qCDebug(lcThermostat) << "system type change!";
    // When the signal arrives, the combo already holds the new index. If it was cleared, both are
    // -1, which is neither of the two single types and so counts as both functions, as an unknown
    // stored type does.
    const int type = indexOr(ui->comboBox_system_type, index);
    const bool cooling = type == CoolingOnly;
    const bool heating = type == HeatingOnly;
    const bool both = !cooling && !heating;

    if (both) {
        showCombinedControlRows(shared());
    } else {
        // A single function has its own control page and no shared one, whatever the share setting
        // says.
        ui->listWidget->setRowHidden(CoolControlRow, !cooling);
        ui->listWidget->setRowHidden(HeatControlRow, !heating);
        ui->listWidget->setRowHidden(SharedControlRow, true);
    }
    // The minimum distance lies between the heating and cooling setpoints, so it is offered only
    // when both exist.
    ui->group_minimum_distance->setVisible(both);
    // The tests are negative on purpose: "not heating" covers cooling only and both, and "not
    // cooling" covers heating only and both.
    showAll({ui->label_comfort_cool, ui->doubleSpinBox_comfort_cool,
                ui->label_standby_cool, ui->doubleSpinBox_standby_cool,
                ui->label_night_cool, ui->doubleSpinBox_night_cool,
                ui->label_protect_cool, ui->doubleSpinBox_protect_cool},
               !heating);
    showAll({ui->label_comfort_heat, ui->doubleSpinBox_comfort_heat,
                ui->label_standby_heat, ui->doubleSpinBox_standby_heat,
                ui->label_night_heat, ui->doubleSpinBox_night_heat,
                ui->label_protect_heat, ui->doubleSpinBox_protect_heat},
               !cooling);
    if (both) {
        ui->comboBox_init_mode_temperature->setEnabled(true);
    } else {
        // With one function the initial mode follows from it: 0 for cooling, 1 for heating. Going
        // back to both functions unlocks the combo but leaves this index in place.
        ui->comboBox_init_mode_temperature->setCurrentIndex(cooling ? 0 : 1);
        ui->comboBox_init_mode_temperature->setEnabled(false);
    }

    showTemperatureSetGroups(type, shared());
    ui->groupBox_object_cooling->setVisible(!heating);
    ui->groupBox_object_heating->setVisible(!cooling);
    // The status rows appear only when both functions are in use. The side that is not used is
    // skipped, as its whole group has just been hidden.
    if (!heating)
        setCoolStatusVisible(both);
    if (!cooling)
        setHeatStatusVisible(both);
    // Runs with the type and share setting now in force, so the outputs of a function just
    // switched off disappear and those of a new one appear in the form its control type asks for.
    showOutputGroups(type, shared());
    showAll({ui->label_share_object, ui->comboBox_share_object}, both);
    showAll({ui->groupBox_object_cool_comfort_temperature,
                ui->groupBox_object_cool_standby_temperature,
                ui->groupBox_object_cool_night_temperature,
                ui->groupBox_object_cool_protect_temperature},
               !heating);
    showAll({ui->groupBox_object_heat_comfort_temperature,
                ui->groupBox_object_heat_standby_temperature,
                ui->groupBox_object_heat_night_temperature,
                ui->groupBox_object_heat_protect_temperature},
               !cooling);
}

// Swaps the separate setpoint, control pages and outputs for the shared ones, or back.
void ThermostatSettingDialog::on_comboBox_share_object_currentIndexChanged(int index)
{
    qCDebug(lcThermostat) << "share object change!";
    const bool isShared = indexOr(ui->comboBox_share_object, index) != 0;
    const int type = systemType();
    showTemperatureSetGroups(type, isShared);
    // With a single function the rows depend on the type alone, so they are left as they are.
    if (type != CoolingOnly && type != HeatingOnly)
        showCombinedControlRows(isShared);
    // This part does not look at the system type. The user can reach the combo only when both
    // functions are in use, and during loading showOutputGroups puts the groups right at the end.
    // A new caller would have to do the same.
    if (isShared) {
        followControlType(ui->comboBox_coolheat_pi_control_type, ui->groupBox_object_share_continuous,
                          ui->groupBox_object_share_pwm);
        hidePair(ui->groupBox_object_cool_continuous, ui->groupBox_object_cool_pwm);
        hidePair(ui->groupBox_object_heat_continuous, ui->groupBox_object_heat_pwm);
    } else {
        // The shared pair is hidden before the separate ones are shown; each separate pair then
        // follows its own control type, so cooling may be continuous while heating is PWM.
        hidePair(ui->groupBox_object_share_continuous, ui->groupBox_object_share_pwm);
        followControlType(ui->comboBox_cool_pi_control_type, ui->groupBox_object_cool_continuous,
                          ui->groupBox_object_cool_pwm);
        followControlType(ui->comboBox_heat_pi_control_type, ui->groupBox_object_heat_continuous,
                          ui->groupBox_object_heat_pwm);
    }
}

// For systems with both functions only: either the cooling and heating pages can be chosen, or the
// shared page, but not both kinds.
void ThermostatSettingDialog::showCombinedControlRows(bool isShared)
{
    ui->listWidget->setRowHidden(CoolControlRow, isShared);
    ui->listWidget->setRowHidden(HeatControlRow, isShared);
    ui->listWidget->setRowHidden(SharedControlRow, !isShared);
}

// Shows the setpoint objects in use. Cooling only gives the cooling one, heating only the heating
// one; both functions give the two of them when separate and the single shared one when shared.
// The share setting is ignored for a single function.
void ThermostatSettingDialog::showTemperatureSetGroups(int type, bool isShared)
{
    const bool both = type != CoolingOnly && type != HeatingOnly;
    ui->groupBox_object_cool_temperature_set->setVisible(type == CoolingOnly || (both && !isShared));
    ui->groupBox_object_heat_temperature_set->setVisible(type == HeatingOnly || (both && !isShared));
    ui->groupBox_object_coolheat_share_temperature_set->setVisible(both && isShared);
}

// Applies the rule of showTemperatureSetGroups to the outputs, with one more step: of each pair in
// use, only the group that fits the control type is shown. The result does not depend on what was
// visible before, so it can be called at any time to repair the view.
void ThermostatSettingDialog::showOutputGroups(int type, bool isShared)
{
    const bool both = type != CoolingOnly && type != HeatingOnly;
    const bool coolUsed = type == CoolingOnly || (both && !isShared);
    const bool heatUsed = type == HeatingOnly || (both && !isShared);
    const bool shareUsed = both && isShared;
    // For example, type 0 with control type 1 shows the cooling PWM group and hides the other
    // five.
    if (coolUsed)
        followControlType(ui->comboBox_cool_pi_control_type, ui->groupBox_object_cool_continuous,
                          ui->groupBox_object_cool_pwm);
    else
        hidePair(ui->groupBox_object_cool_continuous, ui->groupBox_object_cool_pwm);
    if (heatUsed)
        followControlType(ui->comboBox_heat_pi_control_type, ui->groupBox_object_heat_continuous,
                          ui->groupBox_object_heat_pwm);
    else
        hidePair(ui->groupBox_object_heat_continuous, ui->groupBox_object_heat_pwm);
    if (shareUsed)
        followControlType(ui->comboBox_coolheat_pi_control_type, ui->groupBox_object_share_continuous,
                          ui->groupBox_object_share_pwm);
    else
        hidePair(ui->groupBox_object_share_continuous, ui->groupBox_object_share_pwm);
}

// Index 0 means continuous. Any other index, including -1 for an empty selection, shows the PWM
// group, so exactly one of the pair is set visible.
void ThermostatSettingDialog::followControlType(QComboBox *type, QGroupBox *continuous, QGroupBox *pwm)
{
    const bool isContinuous = type->currentIndex() == 0;
    continuous->setVisible(isContinuous);
    pwm->setVisible(!isContinuous);
}

// Used where the function has no output of its own; the addresses in the hidden edits are not
// cleared.
void ThermostatSettingDialog::hidePair(QGroupBox *continuous, QGroupBox *pwm)
{
    continuous->setVisible(false);
    pwm->setVisible(false);
}

// Hides the labels with the inputs, so the set row of the same object keeps its place in the group
// while the status row goes.
void ThermostatSettingDialog::setCoolStatusVisible(bool visible)
{
    showAll({ui->label_cool_status_title, ui->label_cool_status_addr, ui->label_cool_status_length,
                ui->label_cool_status_value, ui->lineEdit_cool_status_addr,
                ui->comboBox_cool_status_length, ui->spinBox_cool_status_value},
               visible);
}

// Heating counterpart; the system type slot calls it only when heating is in use.
void ThermostatSettingDialog::setHeatStatusVisible(bool visible)
{
    showAll({ui->label_heat_status_title, ui->label_heat_status_addr, ui->label_heat_status_length,
                ui->label_heat_status_value, ui->lineEdit_heat_status_addr,
                ui->comboBox_heat_status_length, ui->spinBox_heat_status_value},
               visible);
}

// Turns to the page of the chosen control type and swaps the output group to match. The heating
// slot does the same for its own widgets.
void ThermostatSettingDialog::on_comboBox_cool_pi_control_type_currentIndexChanged(int index)
{
    ui->stackedWidget_pi_cool->setCurrentIndex(index);
    followControlType(ui->comboBox_cool_pi_control_type, ui->groupBox_object_cool_continuous,
                      ui->groupBox_object_cool_pwm);
}

void ThermostatSettingDialog::on_comboBox_heat_pi_control_type_currentIndexChanged(int index)
{
    ui->stackedWidget_pi_heat->setCurrentIndex(index);
    followControlType(ui->comboBox_heat_pi_control_type, ui->groupBox_object_heat_continuous,
                      ui->groupBox_object_heat_pwm);
}

// Like its two siblings this shows a group even if the system type does not use it; setParameter
// relies on its closing showOutputGroups call for that reason.
void ThermostatSettingDialog::on_comboBox_coolheat_pi_control_type_currentIndexChanged(int index)
{
    ui->stackedWidget_pi_coolheat->setCurrentIndex(index);
    followControlType(ui->comboBox_coolheat_pi_control_type, ui->groupBox_object_share_continuous,
                      ui->groupBox_object_share_pwm);
}

// Presets in the order of the preset slots below.
void ThermostatSettingDialog::setPresetFieldsVisible(int preset, bool visible)
{
    // The numbers are private to this dialog: 0 to 3 are the separate controls, cooling then
    // heating; 4 to 7 are the shared control, again cooling then heating. Within each pair
    // continuous comes before PWM. Other numbers do nothing.
    switch (preset) {
    case 0:
        showAll({ui->label_cool_continuous_range, ui->spinBox_cool_continuous_range,
                    ui->label_cool_continuous_time, ui->spinBox_cool_continuous_time}, visible);
        break;
    case 1:
        showAll({ui->label_cool_pwm_range, ui->spinBox_cool_pwm_range,
                    ui->label_cool_pwm_time, ui->spinBox_cool_pwm_time}, visible);
        break;
    case 2:
        showAll({ui->label_heat_continuous_range, ui->spinBox_heat_continuous_range,
                    ui->label_heat_continuous_time, ui->spinBox_heat_continuous_time}, visible);
        break;
    case 3:
        showAll({ui->label_heat_pwm_range, ui->spinBox_heat_pwm_range,
                    ui->label_heat_pwm_time, ui->spinBox_heat_pwm_time}, visible);
        break;
    case 4:
        showAll({ui->label_coolheat_cool_continuous_range, ui->spinBox_coolheat_cool_continuous_range,
                    ui->label_coolheat_cool_continuous_time, ui->spinBox_coolheat_cool_continuous_time},
                   visible);
        break;
    case 5:
        showAll({ui->label_coolheat_cool_pwm_range, ui->spinBox_coolheat_cool_pwm_range,
                    ui->label_coolheat_cool_pwm_time, ui->spinBox_coolheat_cool_pwm_time}, visible);
        break;
    case 6:
        showAll({ui->label_coolheat_heat_continuous_range, ui->spinBox_coolheat_heat_continuous_range,
                    ui->label_coolheat_heat_continuous_time, ui->spinBox_coolheat_heat_continuous_time},
                   visible);
        break;
    case 7:
        showAll({ui->label_coolheat_heat_pwm_range, ui->spinBox_coolheat_heat_pwm_range,
                    ui->label_coolheat_heat_pwm_time, ui->spinBox_coolheat_heat_pwm_time}, visible);
        break;
    default:
        break;
    }
}

void ThermostatSettingDialog::on_comboBox_cool_continuous_index_currentIndexChanged(int index)
{
    // Range and time show only for the user-defined item; for the other items they keep their
    // values out of sight.
    setPresetFieldsVisible(0, index == CoolingUserDefined);
}

void ThermostatSettingDialog::on_comboBox_cool_pwm_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(1, index == CoolingUserDefined);
}

// Heating combos are compared with their own user-defined item, 4. The cooling value 2 would show
// the fields on an ordinary heating item.
void ThermostatSettingDialog::on_comboBox_heat_continuous_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(2, index == HeatingUserDefined);
}

void ThermostatSettingDialog::on_comboBox_heat_pwm_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(3, index == HeatingUserDefined);
}

// The shared control has cooling and heating combos of its own, and each follows the constant of
// its function: 4 and 5 use the cooling one, 6 and 7 the heating one.
void ThermostatSettingDialog::on_comboBox_coolheat_cool_continuous_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(4, index == CoolingUserDefined);
}

void ThermostatSettingDialog::on_comboBox_coolheat_cool_pwm_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(5, index == CoolingUserDefined);
}

void ThermostatSettingDialog::on_comboBox_coolheat_heat_continuous_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(6, index == HeatingUserDefined);
}

void ThermostatSettingDialog::on_comboBox_coolheat_heat_pwm_index_currentIndexChanged(int index)
{
    setPresetFieldsVisible(7, index == HeatingUserDefined);
}

// An empty selection (-1) hides the fields just as the other sensor types do.
void ThermostatSettingDialog::on_comboBox_temperature_sensor_type_currentIndexChanged(int index)
{
    showAll({ui->label_indoor_temperature_sensor, ui->spinBox_indoor_temperature_sensor_period},
               index == 0);
}

void ThermostatSettingDialog::on_comboBox_humidity_sensor_type_currentIndexChanged(int index)
{
    showAll({ui->label_humidity_sensor, ui->spinBox_humidity_sensor_period,
                ui->label_humidity_sensor_correction, ui->spinBox_humidity_sensor_correction},
               index == 0);
}

// Here the test is for anything but 0, so an empty selection (-1) shows the interval; setParameter
// afterwards follows the same test on the stored value only at its start, before the combo is
// loaded.
void ThermostatSettingDialog::on_comboBox_switch_enable_currentIndexChanged(int index)
{
    showAll({ui->label_interval_time, ui->doubleSpinBox_interva_time}, index != 0);
}

// The two fan groups show under the same condition that makes OK check their objects; the two
// tests have to stay alike.
void ThermostatSettingDialog::on_comboBox_fan_auto_enable_currentIndexChanged(int index)
{
    showAll({ui->groupBox_object_fan_auto, ui->groupBox_object_fan_manual}, index != 0);
}

// ---- value range by length -------------------------------------------------

void ThermostatSettingDialog::setLengthRange(QSpinBox *spin, int lengthIndex)
{
    // Largest value by length index, each being 2^n - 1 for n of 1, 2, 4, 6, 8 and 16 bits. Index
    // 3, for instance, allows 0 to 63.
    static const int maximum[] = {1, 3, 15, 63, 255, 65535};
    const bool known = lengthIndex >= 0 && lengthIndex < int(std::size(maximum));
    // setRange also clamps the current value: going from index 4 to index 1 turns 200 into 3, and
    // going back does not restore it. An index outside the table leaves 0 as the one possible
    // value.
    spin->setRange(0, known ? maximum[lengthIndex] : 0);
}

// Each object with a selectable length has a slot like this, tying its length combo to its own
// value box. They run on loading too, which is what lets loadObject set the value straight after
// the length.
void ThermostatSettingDialog::on_comboBox_cool_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_cool_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_cool_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_cool_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_heat_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_heat_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_heat_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_heat_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_comfort_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_comfort_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_comfort_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_comfort_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_standby_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_standby_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_standby_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_standby_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_night_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_night_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_night_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_night_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_protect_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_protect_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_protect_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_protect_status_value, index);
}

// The fan objects follow the same rule as the mode objects above; their value boxes are limited
// even while the groups are hidden.
void ThermostatSettingDialog::on_comboBox_fanmode_auto_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_fanmode_auto_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_auto_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_fanmode_auto_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_manual_set_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_fanmode_manual_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_manual_status_length_currentIndexChanged(int index)
{
    setLengthRange(ui->spinBox_fanmode_manual_status_value, index);
}

// ---- address objects -------------------------------------------------------

ThermostatSettingDialog::ObjectWidgets ThermostatSettingDialog::objectWidgets(int index) const
{
    // Gives the widgets for an object number; it has to cover the same numbers as
    // thermostatObject, as load and save pair the two results. Entries with one widget leave
    // length and value null, which loadObject and saveObject take as a fixed length. The entries
    // with three are the objects for which thermostatObjectTakesLength is true.
    switch (index) {
    case ThermoObjIndoorTemperature: return {ui->lineEdit_object_indoor_temperature_addr};
    case ThermoObjOutdoorTemperature: return {ui->lineEdit_object_outdoor_temperature_addr};
    case ThermoObjHumidity: return {ui->lineEdit_object_humidity_addr};
    case ThermoObjCoolSet:
        return {ui->lineEdit_cool_set_addr, ui->comboBox_cool_set_length, ui->spinBox_cool_set_value};
    case ThermoObjCoolStatus:
        return {ui->lineEdit_cool_status_addr, ui->comboBox_cool_status_length, ui->spinBox_cool_status_value};
    case ThermoObjHeatSet:
        return {ui->lineEdit_heat_set_addr, ui->comboBox_heat_set_length, ui->spinBox_heat_set_value};
    case ThermoObjHeatStatus:
        return {ui->lineEdit_heat_status_addr, ui->comboBox_heat_status_length, ui->spinBox_heat_status_value};
    case ThermoObjComfortSet:
        return {ui->lineEdit_comfort_set_addr, ui->comboBox_comfort_set_length, ui->spinBox_comfort_set_value};
    case ThermoObjComfortStatus:
        return {ui->lineEdit_comfort_status_addr, ui->comboBox_comfort_status_length,
                ui->spinBox_comfort_status_value};
    case ThermoObjStandbySet:
        return {ui->lineEdit_standby_set_addr, ui->comboBox_standby_set_length, ui->spinBox_standby_set_value};
    case ThermoObjStandbyStatus:
        return {ui->lineEdit_standby_status_addr, ui->comboBox_standby_status_length,
                ui->spinBox_standby_status_value};
    case ThermoObjNightSet:
        return {ui->lineEdit_night_set_addr, ui->comboBox_night_set_length, ui->spinBox_night_set_value};
    case ThermoObjNightStatus:
        return {ui->lineEdit_night_status_addr, ui->comboBox_night_status_length, ui->spinBox_night_status_value};
    case ThermoObjProtectSet:
        return {ui->lineEdit_protect_set_addr, ui->comboBox_protect_set_length, ui->spinBox_protect_set_value};
    case ThermoObjProtectStatus:
        return {ui->lineEdit_protect_status_addr, ui->comboBox_protect_status_length,
                ui->spinBox_protect_status_value};
    // From here to the fan speed the objects have an address only, as their length is fixed.
    case ThermoObjCoolTemperatureSet: return {ui->lineEdit_cool_temperature_set_addr};
    case ThermoObjHeatTemperatureSet: return {ui->lineEdit_heat_temperature_set_addr};
    case ThermoObjTemperatureSet: return {ui->lineEdit_coolheat_share_temperature_set_addr};
    case ThermoObjCoolContinuous: return {ui->lineEdit_cool_continuous_addr};
    case ThermoObjCoolPwm: return {ui->lineEdit_cool_pwm_addr};
    case ThermoObjHeatContinuous: return {ui->lineEdit_heat_continuous_addr};
    case ThermoObjHeatPwm: return {ui->lineEdit_heat_pwm_addr};
    case ThermoObjContinuous: return {ui->lineEdit_share_continuous_addr};
    case ThermoObjPwm: return {ui->lineEdit_share_pwm_addr};
    case ThermoObjFanspeedSet: return {ui->lineEdit_fanspeed_set_addr};
    case ThermoObjFanspeedStatus: return {ui->lineEdit_fanspeed_status_addr};
    case ThermoObjFanAutoSet:
        return {ui->lineEdit_fanmode_auto_set_addr, ui->comboBox_fanmode_auto_set_length,
                ui->spinBox_fanmode_auto_set_value};
    case ThermoObjFanAutoStatus:
        return {ui->lineEdit_fanmode_auto_status_addr, ui->comboBox_fanmode_auto_status_length,
                ui->spinBox_fanmode_auto_status_value};
    // The setpoint status objects are address-only as well, although their names end in "status"
    // like those of the mode objects.
    case ThermoObjCoolComfortStatus: return {ui->lineEdit_cool_comfort_addr};
    case ThermoObjCoolStandbyStatus: return {ui->lineEdit_cool_standby_addr};
    case ThermoObjCoolNightStatus: return {ui->lineEdit_cool_night_addr};
    case ThermoObjCoolProtectStatus: return {ui->lineEdit_cool_protect_addr};
    case ThermoObjHeatComfortStatus: return {ui->lineEdit_heat_comfort_addr};
    case ThermoObjHeatStandbyStatus: return {ui->lineEdit_heat_standby_addr};
    case ThermoObjHeatNightStatus: return {ui->lineEdit_heat_night_addr};
    case ThermoObjHeatProtectStatus: return {ui->lineEdit_heat_protect_addr};
    case ThermoObjFanManualSet:
        return {ui->lineEdit_fanmode_manual_set_addr, ui->comboBox_fanmode_manual_set_length,
                ui->spinBox_fanmode_manual_set_value};
    case ThermoObjFanManualStatus:
        return {ui->lineEdit_fanmode_manual_status_addr, ui->comboBox_fanmode_manual_status_length,
                ui->spinBox_fanmode_manual_status_value};
    default:
        // All pointers are null here, the address edit included. Callers use that edit without
        // testing it, so they must stay within 0 to 37.
        return {};
    }
}
