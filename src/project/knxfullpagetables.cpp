// KNX tables of the full-page controls: thermostat, ac_page, meter_air,
// rgb_page and background_music.

#include "project/knxsteps.h"

#include <QCoreApplication>

namespace project::knx {

namespace {

// Used by acColumns(), meterColumns() and musicColumns(). Both texts are filled during this unit's
// static initialisation, so addFullPageSteps() must not be called from another unit's static
// initialiser, which may run earlier.
const QString kInteger = QStringLiteral("integer");
const QString kText = QStringLiteral("text");

// ---- thermostat -------------------------------------------------------------
//
// The table keeps its own column order; every column is bound to its field by
// name through the two tables below.

struct ThermoInt
{
    const char *column;
    // Gives a reference, so one entry serves both the writer and the reader. It is a function
    // rather than a pointer to member because fields such as t.init.init_is_celsius sit inside
    // nested structs.
    int &(*field)(Thermostat_S &);
};

// An object takes three columns in a row: address, length and value. The names are made from the
// stem, except that addrColumn replaces the address name where the table does not follow the
// pattern.
struct ThermoObj
{
    const char *stem;       // columns stem_length, stem_value
    const char *addrColumn; // nullptr: stem_addr
    KnxObj_S &(*field)(Thermostat_S &);
};

// The lambdas capture nothing, so they convert to the plain function pointers of the structs. expr
// is pasted into the lambda body and has to name the parameter t.
#define TI(col, expr) {col, [](Thermostat_S &t) -> int & { return expr; }}
#define TO(stem, addr, expr) {stem, addr, [](Thermostat_S &t) -> KnxObj_S & { return expr; }}

// The order of the entries is the order of columns 4 to 80: the CREATE text, the insert and the
// reader all walk this array. Insert and reader go by position, so adding, removing or moving an
// entry shifts every column after it, and a table made with another order would be read into the
// wrong fields.
const ThermoInt kThermoInts[] = {
    TI("system_control_type", t.system_control_type),
    TI("heat_cool_share_object", t.heat_cool_share_object),
    TI("init_is_celsius", t.init.init_is_celsius),
    TI("init_timer_enable", t.init.init_timer_enable),
    TI("init_timer_period", t.init.init_timer_period),
    TI("init_show_indoor_oudoor", t.init.init_show_indoor_oudoor),
    TI("init_mode_temperature", t.init.init_mode_temperature),
    TI("init_mode_scene", t.init.init_mode_scene),
    TI("temperature_sensor_type", t.temperature_sensor.type),
    TI("temperature_sensor_period", t.temperature_sensor.period),
    TI("temperature_sensor_correction", t.temperature_sensor.correction),
    TI("humidity_sensor_type", t.humidity_sensor.type),
    TI("humidity_sensor_period", t.humidity_sensor.period),
    TI("humidity_sensor_correction", t.humidity_sensor.correction),
    TI("setpoint_value_cool_comfort", t.setpoint.setpoint_value_cool_comfort),
    TI("setpoint_value_cool_standby", t.setpoint.setpoint_value_cool_standby),
    TI("setpoint_value_cool_night", t.setpoint.setpoint_value_cool_night),
    TI("setpoint_value_cool_protect", t.setpoint.setpoint_value_cool_protect),
    TI("setpoint_value_heat_comfort", t.setpoint.setpoint_value_heat_comfort),
    TI("setpoint_value_heat_standby", t.setpoint.setpoint_value_heat_standby),
    TI("setpoint_value_heat_night", t.setpoint.setpoint_value_heat_night),
    TI("setpoint_value_heat_protect", t.setpoint.setpoint_value_heat_protect),
    TI("cool_heat_distans", t.cool_heat_distans),
    TI("pi_delay_setpoint", t.pi_delay_setpoint),
    TI("fan_mode_auto_enable", t.fan_mode_auto_enable),
    TI("cool_control_type", t.cool_control.control_type),
    TI("cool_continuous_control_para_index", t.cool_control.continuous_control_para_index),
    TI("cool_continuous_proportional_range", t.cool_control.continuous_proportional_range),
    TI("cool_continuous_reset_time", t.cool_control.continuous_reset_time),
    TI("cool_continuous_min_value", t.cool_control.continuous_min_value),
    TI("cool_continuous_max_value", t.cool_control.continuous_max_value),
    TI("cool_continuous_variation_value", t.cool_control.continuous_variation_value),
    TI("cool_continuous_send_period", t.cool_control.continuous_send_period),
    TI("cool_pwm_control_para_index", t.cool_control.pwm_control_para_index),
    TI("cool_pwm_proportional_range", t.cool_control.pwm_proportional_range),
    TI("cool_pwm_reset_time", t.cool_control.pwm_reset_time),
    TI("cool_pwm_min_value", t.cool_control.pwm_min_value),
    TI("cool_pwm_max_value", t.cool_control.pwm_max_value),
    TI("cool_pwm_send_period", t.cool_control.pwm_send_period),
    TI("heat_control_type", t.heat_control.control_type),
    TI("heat_continuous_control_para_index", t.heat_control.continuous_control_para_index),
    TI("heat_continuous_proportional_range", t.heat_control.continuous_proportional_range),
    TI("heat_continuous_reset_time", t.heat_control.continuous_reset_time),
    TI("heat_continuous_min_value", t.heat_control.continuous_min_value),
    TI("heat_continuous_max_value", t.heat_control.continuous_max_value),
    TI("heat_continuous_variation_value", t.heat_control.continuous_variation_value),
    TI("heat_continuous_send_period", t.heat_control.continuous_send_period),
    TI("heat_pwm_control_para_index", t.heat_control.pwm_control_para_index),
    TI("heat_pwm_proportional_range", t.heat_control.pwm_proportional_range),
    TI("heat_pwm_reset_time", t.heat_control.pwm_reset_time),
    TI("heat_pwm_min_value", t.heat_control.pwm_min_value),
    TI("heat_pwm_max_value", t.heat_control.pwm_max_value),
    TI("heat_pwm_send_period", t.heat_control.pwm_send_period),
    TI("share_control_type", t.share_control.control_type),
    TI("share_continuous_cool_control_para_index", t.share_control.continuous_cool_control_para_index),
    TI("share_continuous_cool_proportional_range", t.share_control.continuous_cool_proportional_range),
    TI("share_continuous_cool_reset_time", t.share_control.continuous_cool_reset_time),
    TI("share_continuous_cool_min_value", t.share_control.continuous_cool_min_value),
    TI("share_continuous_cool_max_value", t.share_control.continuous_cool_max_value),
    TI("share_continuous_heat_control_para_index", t.share_control.continuous_heat_control_para_index),
    TI("share_continuous_heat_proportional_range", t.share_control.continuous_heat_proportional_range),
    TI("share_continuous_heat_reset_time", t.share_control.continuous_heat_reset_time),
    TI("share_continuous_heat_min_value", t.share_control.continuous_heat_min_value),
    TI("share_continuous_heat_max_value", t.share_control.continuous_heat_max_value),
    TI("share_continuous_variation_value", t.share_control.continuous_variation_value),
    TI("share_continuous_send_period", t.share_control.continuous_send_period),
    TI("share_pwm_cool_control_para_index", t.share_control.pwm_cool_control_para_index),
    TI("share_pwm_cool_proportional_range", t.share_control.pwm_cool_proportional_range),
    TI("share_pwm_cool_reset_time", t.share_control.pwm_cool_reset_time),
    TI("share_pwm_cool_min_value", t.share_control.pwm_cool_min_value),
    TI("share_pwm_cool_max_value", t.share_control.pwm_cool_max_value),
    TI("share_pwm_heat_control_para_index", t.share_control.pwm_heat_control_para_index),
    TI("share_pwm_heat_proportional_range", t.share_control.pwm_heat_proportional_range),
    TI("share_pwm_heat_reset_time", t.share_control.pwm_heat_reset_time),
    TI("share_pwm_heat_min_value", t.share_control.pwm_heat_min_value),
    TI("share_pwm_heat_max_value", t.share_control.pwm_heat_max_value),
    TI("share_pwm_send_period", t.share_control.pwm_send_period),
};

// Columns 81 to 194, three for each of the 38 entries, again in array order. The pi_obj entries
// index into a container, so its elements must exist before an entry is used; writer and reader
// both call padThermostat() first. The last two entries name their address column themselves, as
// the stem pattern would give obj_fan_mode_manual_set_addr and not the doubled ending the table
// has.
const ThermoObj kThermoObjs[] = {
    TO("temperature_indoor_status", nullptr, t.measure_obj.indoor_temperature),
    TO("temperature_outdoor_status", nullptr, t.measure_obj.outdoor_temperature),
    TO("humidity_status", nullptr, t.measure_obj.humidity),
    TO("cool_temperature_set", nullptr, t.setpoint_obj.cool),
    TO("heat_temperature_set", nullptr, t.setpoint_obj.heat),
    TO("share_temperature_set", nullptr, t.setpoint_obj.share),
    TO("button_mode_cool_set", nullptr, t.button_obj.cool.set),
    TO("button_mode_cool_status", nullptr, t.button_obj.cool.status),
    TO("button_mode_heat_set", nullptr, t.button_obj.heat.set),
    TO("button_mode_heat_status", nullptr, t.button_obj.heat.status),
    TO("button_mode_comfort_set", nullptr, t.button_obj.comfort.set),
    TO("button_mode_comfort_status", nullptr, t.button_obj.comfort.status),
    TO("button_mode_standby_set", nullptr, t.button_obj.standby.set),
    TO("button_mode_standby_status", nullptr, t.button_obj.standby.status),
    TO("button_mode_night_set", nullptr, t.button_obj.night.set),
    TO("button_mode_night_status", nullptr, t.button_obj.night.status),
    TO("button_mode_protect_set", nullptr, t.button_obj.protect.set),
    TO("button_mode_protect_status", nullptr, t.button_obj.protect.status),
    TO("button_fanspeed_set", nullptr, t.button_obj.fanspeed.set),
    TO("button_fanspeed_status", nullptr, t.button_obj.fanspeed.status),
    TO("button_fan_mode_auto_set", nullptr, t.button_obj.fan_auto.set),
    TO("button_fan_mode_auto_status", nullptr, t.button_obj.fan_auto.status),
    TO("obj_setpoint_status_cool_comfort", nullptr, t.setpoint_status_obj.cool_comfort),
    TO("obj_setpoint_status_cool_standby", nullptr, t.setpoint_status_obj.cool_standby),
    TO("obj_setpoint_status_cool_night", nullptr, t.setpoint_status_obj.cool_night),
    TO("obj_setpoint_status_cool_protect", nullptr, t.setpoint_status_obj.cool_protect),
    TO("obj_setpoint_status_heat_comfort", nullptr, t.setpoint_status_obj.heat_comfort),
    TO("obj_setpoint_status_heat_standby", nullptr, t.setpoint_status_obj.heat_standby),
    TO("obj_setpoint_status_heat_night", nullptr, t.setpoint_status_obj.heat_night),
    TO("obj_setpoint_status_heat_protect", nullptr, t.setpoint_status_obj.heat_protect),
    TO("obj_pi_cool_continuous_set", nullptr, t.pi_obj[PiCoolContinuous]),
    TO("obj_pi_cool_pwm_set", nullptr, t.pi_obj[PiCoolPwm]),
    TO("obj_pi_heat_continuous_set", nullptr, t.pi_obj[PiHeatContinuous]),
    TO("obj_pi_heat_pwm_set", nullptr, t.pi_obj[PiHeatPwm]),
    TO("obj_pi_share_continuous_set", nullptr, t.pi_obj[PiShareContinuous]),
    TO("obj_pi_share_pwm_set", nullptr, t.pi_obj[PiSharePwm]),
    TO("obj_fan_mode_manual_set", "obj_fan_mode_manual_set_addr_addr", t.button_obj.fan_manual.set),
    TO("obj_fan_mode_manual_status", "obj_fan_mode_manual_status_addr_addr", t.button_obj.fan_manual.status),
};

#undef TI
#undef TO

constexpr int kThermoIntCount = int(sizeof(kThermoInts) / sizeof(kThermoInts[0]));
constexpr int kThermoObjCount = int(sizeof(kThermoObjs) / sizeof(kThermoObjs[0]));
// The 4 is id, page, x and y: 4 + 77 + 3 * 38 = 195. The insert is composed from this count, so a
// new entry in either array is included without a change here.
constexpr int kThermoColumns = 4 + kThermoIntCount + 3 * kThermoObjCount;   // 195

// Builds the columns from the same two arrays that writer and reader walk, so the three agree
// without a separate list. The stem humidity_status gives humidity_status_addr,
// humidity_status_length and humidity_status_value.
QList<Column> thermostatColumns()
{
    const QString integer = QStringLiteral("INTEGER");
    const QString text = QStringLiteral("TEXT");
    QList<Column> c{{QStringLiteral("id"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")},
                    {QStringLiteral("page"), integer},
                    {QStringLiteral("x"), integer},
                    {QStringLiteral("y"), integer}};
    for (const ThermoInt &f : kThermoInts)
        c.append({QString::fromLatin1(f.column), integer});
    for (const ThermoObj &o : kThermoObjs) {
        const QString stem = QString::fromLatin1(o.stem);
        c.append({o.addrColumn ? QString::fromLatin1(o.addrColumn) : stem + QStringLiteral("_addr"), text});
        c.append({stem + QStringLiteral("_length"), integer});
        c.append({stem + QStringLiteral("_value"), integer});
    }
    return c;
}

// The insert names no columns, so a row must bind all 195 values in table order: null() for the
// key SQLite assigns, page, position, the integers, then the objects.
bool writeThermostat(WriteContext &ctx)
{
    Batch b(ctx, QStringLiteral("thermostat"),
            composeInsert(QStringLiteral("insert into thermostat VALUES ("), kThermoColumns), kThermoColumns);
    for (const ThermostatData_S &w : ctx.param.page_s.thermostat_l) {
        // A copy, because padThermostat() and the field functions need an object they may change,
        // while the parameters being saved have to stay as they are.
        Thermostat_S t = w.node;
        padThermostat(t);
        b.null() << w.page_num << num(t.pos.x()) << num(t.pos.y());
        for (const ThermoInt &f : kThermoInts)
            b << f.field(t);
        for (const ThermoObj &o : kThermoObjs)
            addObj(b, o.field(t));
    }
    return b.finish();
}

// Mirrors writeThermostat(): pos runs from 4 over the 77 integers to 81, then in steps of three
// over the objects to 195.
bool readThermostat(ReadContext &ctx, const QSqlQuery &q)
{
    ThermostatData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Thermostat_S &t = w.node;
    // Padding comes before the loops: the integers use the field's present value as fallback, and
    // the objects in pi_obj are reached by index.
    padThermostat(t);
    t.panel = ctx.panel;
    t.pos = posAt(q, 2, 3);
    int pos = 4;
    // pos moves on for each integer whatever its column gave, so a value that falls back does not
    // shift the next one.
    for (const ThermoInt &f : kThermoInts)
        f.field(t) = intAt(q, pos++, f.field(t));
    for (const ThermoObj &o : kThermoObjs) {
        o.field(t) = objAt(q, pos);
        pos += 3;
    }
    ctx.param.page_s.thermostat_l.append(w);
    return true;
}

// ---- ac_page ----------------------------------------------------------------

QList<Column> acColumns()
{
    // Gives 97 columns, whose order writeAcPage() and the fixed positions in readAcPage() repeat.
    // 0 to 15 are single fields, 16 to 26 the fan speed block, 27 to 37 the mode block, 38 a
    // status address, 39 to 70 the temperatures, 71 and 72 the up/down fields and 73 to 96 the
    // mode objects. A column added in one place has to be added in all three.
    QList<Column> c{{QStringLiteral("id"), QStringLiteral("integer PRIMARY KEY AUTOINCREMENT")}};
    const auto i = [&c](const QString &name) { c.append({name, kInteger}); };
    const auto t = [&c](const QString &name) { c.append({name, kText}); };
    i(QStringLiteral("page"));
    i(QStringLiteral("x"));
    i(QStringLiteral("y"));
    i(QStringLiteral("is_celsius"));
    i(QStringLiteral("is_auto_change"));
    i(QStringLiteral("auto_change_time_value"));
    i(QStringLiteral("temperature_sensor_mode"));
    i(QStringLiteral("temperature_correction"));
    i(QStringLiteral("temperature_internal_percent"));
    i(QStringLiteral("workmode_power"));
    t(QStringLiteral("obj_set_power_addr"));
    t(QStringLiteral("obj_status_power_addr"));
    i(QStringLiteral("workmode_temperature"));
    t(QStringLiteral("obj_set_settemp_addr"));
    t(QStringLiteral("obj_status_indoortemp_addr"));
    // Each kind makes the eleven columns that ValueObjColumns binds and reads: workmode_fanspeed,
    // obj_set_fanspeed_addr, four set values, obj_status_fanspeed_addr and four status values.
    for (const QString &kind : {QStringLiteral("fanspeed"), QStringLiteral("mode")}) {
        i(QStringLiteral("workmode_") + kind);
        t(QStringLiteral("obj_set_%1_addr").arg(kind));
        for (int k = 0; k < AcValueCount; ++k)
            i(QStringLiteral("obj_set_%1_value_%2").arg(kind).arg(k));
        t(QStringLiteral("obj_status_%1_addr").arg(kind));
        for (int k = 0; k < AcValueCount; ++k)
            i(QStringLiteral("obj_status_%1_value_%2").arg(kind).arg(k));
    }
    t(QStringLiteral("obj_status_settemp_addr"));
    // The names count from 16, the lists from 0: temp_heat_16 holds temp_heat.at(0). All heating
    // columns come before the first cooling one.
    for (int n = 16; n < 16 + AcTemperatureCount; ++n)
        i(QStringLiteral("temp_heat_%1").arg(n));
    for (int n = 16; n < 16 + AcTemperatureCount; ++n)
        i(QStringLiteral("temp_cool_%1").arg(n));
    i(QStringLiteral("workmode_temp_updown"));
    t(QStringLiteral("obj_set_temp_updown_addr"));
    // All set objects come before the status objects, so the two halves of one mode are 12 columns
    // apart: obj_set_mode0_addr is column 73 and obj_status_mode0_addr column 85.
    for (const QString &side : {QStringLiteral("set"), QStringLiteral("status")}) {
        for (int k = 0; k < AcValueCount; ++k) {
            t(QStringLiteral("obj_%1_mode%2_addr").arg(side).arg(k));
            i(QStringLiteral("obj_%1_mode%2_len").arg(side).arg(k));
            i(QStringLiteral("obj_%1_mode%2_val").arg(side).arg(k));
        }
    }
    return c;
}

// The eleven columns of a set/status value object, one layout for the air
// conditioner and the music page: setting, set address, four set values,
// status address, four status values.
template <class V, int V::*Setting, QString V::*SetAddr, QList<int> V::*SetValues,
          QString V::*StatusAddr, QList<int> V::*StatusValues>
struct ValueObjColumns
{
    // at() needs lists of at least AcValueCount entries, so the callers pad their copy
    // (padAircondiction(), padBackgroundMusic()) before they come here. The members are template
    // arguments, which lets one body serve two structs whose fields have different names.
    static void add(Batch &b, const V &v)
    {
        b << v.*Setting << v.*SetAddr;
        for (int k = 0; k < AcValueCount; ++k)
            b << (v.*SetValues).at(k);
        b << v.*StatusAddr;
        for (int k = 0; k < AcValueCount; ++k)
            b << (v.*StatusValues).at(k);
    }

    // pos is the block's first column: the setting is at pos, the set address at pos + 1, the set
    // values at pos + 2 to pos + 5, the status address at pos + 6 and the status values at pos + 7
    // to pos + 10. The offsets 6 and 7 are fixed numbers that hold for an AcValueCount of 4.
    static void read(const QSqlQuery &q, int pos, V &v)
    {
        v.*Setting = intAt(q, pos, v.*Setting);
        v.*SetAddr = textAt(q, pos + 1);
        // The defaults are put aside before the list is emptied, as they serve as fallbacks below.
        // value(k) gives 0 where the default list is shorter, so the result has AcValueCount
        // entries either way.
        const QList<int> setDefaults = v.*SetValues;
        (v.*SetValues).clear();
        for (int k = 0; k < AcValueCount; ++k)
            (v.*SetValues).append(intAt(q, pos + 2 + k, setDefaults.value(k)));
        v.*StatusAddr = textAt(q, pos + 6);
        const QList<int> statusDefaults = v.*StatusValues;
        (v.*StatusValues).clear();
        for (int k = 0; k < AcValueCount; ++k)
            (v.*StatusValues).append(intAt(q, pos + 7 + k, statusDefaults.value(k)));
    }
};

using AcValueColumns =
    ValueObjColumns<AcValueObj_S, &AcValueObj_S::workmode, &AcValueObj_S::obj_set_addr,
                    &AcValueObj_S::obj_set_value, &AcValueObj_S::obj_status_addr,
                    &AcValueObj_S::obj_status_value>;
using MusicValueColumns =
    ValueObjColumns<BgMusicValueObj_S, &BgMusicValueObj_S::setting_value, &BgMusicValueObj_S::set_addr,
                    &BgMusicValueObj_S::set_value, &BgMusicValueObj_S::status_addr,
                    &BgMusicValueObj_S::status_value>;

bool writeAcPage(WriteContext &ctx)
{
    // Counted once from the column list, so the insert and the CREATE text cannot differ in
    // number. The values streamed below still have to be kept in step by hand.
    static const int columns = int(acColumns().size());
    Batch b(ctx, QStringLiteral("ac_page"), composeInsert(QStringLiteral("insert into ac_page values("), columns),
            columns);
    const QList<AircondictionData_S> &list = ctx.param.page_s.aircondiction_l;
    for (int i = 0; i < list.size(); ++i) {
        Aircondiction a = list.at(i).node;
        padAircondiction(a);
        // The key is the list index, from 0, and not one SQLite picks; readAcPage() does not read
        // it.
        b << i << list.at(i).page_num << num(a.pos.x()) << num(a.pos.y()) << a.is_celsius << a.is_auto_change
          << a.auto_change_time_value << a.temperature_sensor_mode << a.temperature_correction
          << a.temperature_internal_percent << a.power.workmode_power << a.power.obj_set_power_addr
          << a.power.obj_status_power_addr << a.temperature.workmode_temperature
          << a.temperature.obj_set_settemp_addr << a.temperature.obj_status_indoortemp_addr;
        AcValueColumns::add(b, a.fanspeed);
        AcValueColumns::add(b, a.mode);
        b << a.temperature.obj_status_settemp_addr;
        for (int k = 0; k < AcTemperatureCount; ++k)
            b << a.temperature.temp_heat.at(k);
        for (int k = 0; k < AcTemperatureCount; ++k)
            b << a.temperature.temp_cool.at(k);
        b << a.temperature.workmode_temp_updown << a.temperature.obj_set_temp_updown_addr;
        for (int k = 0; k < AcValueCount; ++k)
            addObj(b, a.mode_obj.at(k).set);
        for (int k = 0; k < AcValueCount; ++k)
            addObj(b, a.mode_obj.at(k).status);
    }
    return b.finish();
}

// The positions are written out and depend on the counts: 27 is 16 + 11, 38 is 27 + 11, 55 is 39 +
// 16 temperatures, 71 is 55 + 16, and 85 is 73 + 3 * 4 for the mode objects. A change of
// AcValueCount or AcTemperatureCount moves the columns but not these numbers.
bool readAcPage(ReadContext &ctx, const QSqlQuery &q)
{
    AircondictionData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Aircondiction &a = w.node;
    // No column holds a name, so each page read back gets this fixed text.
    a.name = QStringLiteral("Aircondiction");
    a.panel = ctx.panel;
    a.pos = posAt(q, 2, 3);
    Reading{q, 4} >> a.is_celsius >> a.is_auto_change >> a.auto_change_time_value >> a.temperature_sensor_mode
                  >> a.temperature_correction >> a.temperature_internal_percent >> a.power.workmode_power
                  >> a.power.obj_set_power_addr >> a.power.obj_status_power_addr >> a.temperature.workmode_temperature
                  >> a.temperature.obj_set_settemp_addr >> a.temperature.obj_status_indoortemp_addr;
    AcValueColumns::read(q, 16, a.fanspeed);
    AcValueColumns::read(q, 27, a.mode);
    a.temperature.obj_status_settemp_addr = textAt(q, 38);
    // Both lists are emptied and rebuilt with the old entries as fallbacks, so they end up with
    // AcTemperatureCount entries each.
    const QList<int> heatDefaults = a.temperature.temp_heat;
    const QList<int> coolDefaults = a.temperature.temp_cool;
    a.temperature.temp_heat.clear();
    a.temperature.temp_cool.clear();
    for (int k = 0; k < AcTemperatureCount; ++k) {
        // Heating and cooling are read side by side although they lie 16 columns apart: k = 3
        // reads temp_heat_19 from column 42 and temp_cool_19 from column 58.
        a.temperature.temp_heat.append(intAt(q, 39 + k, heatDefaults.value(k)));
        a.temperature.temp_cool.append(intAt(q, 55 + k, coolDefaults.value(k)));
    }
    a.temperature.workmode_temp_updown = intAt(q, 71, a.temperature.workmode_temp_updown);
    a.temperature.obj_set_temp_updown_addr = textAt(q, 72);
    a.mode_obj = QList<KnxObjPair_S>(AcValueCount);
    for (int k = 0; k < AcValueCount; ++k) {
        a.mode_obj[k].set = objAt(q, 73 + 3 * k);
        a.mode_obj[k].status = objAt(q, 85 + 3 * k);
    }
    ctx.param.page_s.aircondiction_l.append(w);
    return true;
}

// ---- meter_air --------------------------------------------------------------

QList<Column> meterColumns()
{
    // Five leading columns, then one group of 14 for each possible page, used or not: an address
    // and a length, then id, address and length for each of the four functions. The names count
    // pages from 0, so page0 is the first.
    QList<Column> c{{QStringLiteral("id"), QStringLiteral("integer PRIMARY KEY AUTOINCREMENT")},
                    {QStringLiteral("page"), kInteger},
                    {QStringLiteral("x"), kInteger},
                    {QStringLiteral("y"), kInteger},
                    {QStringLiteral("page_count"), kInteger}};
    for (int p = 0; p < AirMeterPageCount; ++p) {
        c.append({QStringLiteral("page%1_aqi_addr").arg(p), kText});
        c.append({QStringLiteral("page%1_aqi_length").arg(p), kInteger});
        for (int f = 0; f < AirMeterFuncCount; ++f) {
            c.append({QStringLiteral("page%1_function%2_id").arg(p).arg(f), kInteger});
            c.append({QStringLiteral("page%1_function%2_addr").arg(p).arg(f), kText});
            c.append({QStringLiteral("page%1_function%2_length").arg(p).arg(f), kInteger});
        }
    }
    return c;
}

// Both the filler in writeMeterAir() and the page offsets in readMeterAir() rest on this width, so
// it has to change along with the inner part of meterColumns().
constexpr int kMeterGroupColumns = 2 + 3 * AirMeterFuncCount;   // 14

// Every row has the full width whatever number of pages is in use: the first page and the used
// ones carry their data, the rest filler. With pagesInUse 2, pages 0 and 1 are written and each
// later group gets 14 fillers. With 0, page 0 is still written.
bool writeMeterAir(WriteContext &ctx)
{
    static const int columns = int(meterColumns().size());
    Batch b(ctx, QStringLiteral("meter_air"), composeInsert(QStringLiteral("insert into meter_air values ("), columns),
            columns);
    const QList<AirMeterData_S> &list = ctx.param.page_s.airmeter_l;
    for (int i = 0; i < list.size(); ++i) {
        AirMeter_S m = list.at(i).node;
        // Taken before padAirMeter() gets the copy, so the stored count is the model's own and not
        // one the padding may have set.
        const int pagesInUse = m.page_num;
        padAirMeter(m);
        b << i + 1 << list.at(i).page_num << num(m.pos.x()) << num(m.pos.y()) << pagesInUse;
        for (int p = 0; p < AirMeterPageCount; ++p) {
            if (p == 0 || pagesInUse > p) {
                const AirMeterPage_S &page = m.pages.at(p);
                b << page.aqi_addr << page.aqi_length;
                // This loop has to bind exactly AirMeterFuncCount functions, or the group is not
                // 14 wide and the following pages shift.
                for (const AirMeterFunc_S &f : page.functions)
                    b << f.function_id << f.addr << f.length;
            } else {
                // In a text column the filler stays the text 0, which would read back as an
                // address; readMeterAir() therefore stops at the stored page count.
                for (int k = 0; k < kMeterGroupColumns; ++k)
                    b << QStringLiteral("0");
            }
        }
    }
    return b.finish();
}

bool readMeterAir(ReadContext &ctx, const QSqlQuery &q)
{
    AirMeterData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    AirMeter_S &m = w.node;
    m.name = QStringLiteral("Air meter");
    m.panel = ctx.panel;
    m.pos = posAt(q, 2, 3);
    m.page_num = intAt(q, 4, m.page_num);
    // All pages exist after reading, and those beyond the stored count keep their default contents
    // rather than the filler of their columns.
    m.pages = QList<AirMeterPage_S>(AirMeterPageCount);
    // Page 1 is written whatever the stored count, and read back the same way.
    for (int p = 0; p < AirMeterPageCount && p < std::max(m.page_num, 1); ++p) {
        // Page 0 starts at column 5, page 1 at 5 + 14 = 19. The loop's first bound keeps a stored
        // count above AirMeterPageCount from running past the list.
        const int base = 5 + kMeterGroupColumns * p;
        AirMeterPage_S &page = m.pages[p];
        page.aqi_addr = textAt(q, base);
        page.aqi_length = intAt(q, base + 1, page.aqi_length);
        for (int f = 0; f < AirMeterFuncCount; ++f) {
            // Nothing here adds functions, so a default AirMeterPage_S must already hold
            // AirMeterFuncCount of them. On page 1, function 2 starts at 19 + 2 + 6 = 27.
            AirMeterFunc_S &func = page.functions[f];
            func.function_id = intAt(q, base + 2 + 3 * f, func.function_id);
            func.addr = textAt(q, base + 3 + 3 * f);
            func.length = intAt(q, base + 4 + 3 * f, func.length);
        }
    }
    ctx.param.page_s.airmeter_l.append(w);
    return true;
}

// ---- rgb_page ---------------------------------------------------------------

const char *const kRgbColumns[][2] = {
    {"id", "integer PRIMARY KEY AUTOINCREMENT"},
    {"RGB_Page_page", "integer"},
    {"RGB_Page_x", "integer"},
    {"RGB_Page_y", "integer"},
    {"RGB_Page_R_Dimming", "text"},
    {"RGB_Page_G_Dimming", "text"},
    {"RGB_Page_B_Dimming", "text"},
    {"RGB_Page_R_Status", "text"},
    {"RGB_Page_G_Status", "text"},
    {"RGB_Page_B_Status", "text"},
    {"RGB_obj_type", "integer"},
    {"RGB_addr_one_obj_set", "text"},
    {"RGB_addr_one_obj_status", "text"},
    {"RGB_white_channel_enable", "integer"},
    {"RGB_addr_white_channel_set", "text"},
    {"RGB_addr_white_channel_status", "text"},
};

QList<Column> rgbColumns()
{
    QList<Column> c;
    for (const auto &col : kRgbColumns)
        c.append({QString::fromLatin1(col[0]), QString::fromLatin1(col[1])});
    return c;
}

bool writeRgbPage(WriteContext &ctx)
{
    // The two 16s stand for the rows of kRgbColumns and are not derived from it, so a new column
    // needs both changed, along with the value chain below and the positions in readRgbPage().
    Batch b(ctx, QStringLiteral("rgb_page"), composeInsert(QStringLiteral("insert into rgb_page values ("), 16), 16);
    const QList<Rgb_knxData_S> &list = ctx.param.page_s.rgb_l;
    for (int i = 0; i < list.size(); ++i) {
        const Rgb_knx &r = list.at(i).node;
        b << i << list.at(i).page_num << num(r.pos.x()) << num(r.pos.y()) << r.r_dimming << r.g_dimming
          << r.b_dimming << r.r_status << r.g_status << r.b_status << r.obj_type << r.one_obj_set
          << r.one_obj_status << r.white_channel_enable << r.white_channel_set << r.white_channel_status;
    }
    return b.finish();
}

bool readRgbPage(ReadContext &ctx, const QSqlQuery &q)
{
    Rgb_knxData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Rgb_knx &r = w.node;
    // The name has no column, so it is set anew at each read, in the language then in force;
    // context and source text are the key for the translation.
    r.name = QCoreApplication::translate("DatabaseHandler", "Rgb Dimming");
    r.panel = ctx.panel;
    r.pos = posAt(q, 2, 3);
    // Twelve fields, columns 4 to 15, which is the whole rest of the row.
    Reading{q, 4} >> r.r_dimming >> r.g_dimming >> r.b_dimming >> r.r_status >> r.g_status >> r.b_status >> r.obj_type
                  >> r.one_obj_set >> r.one_obj_status >> r.white_channel_enable >> r.white_channel_set
                  >> r.white_channel_status;
    ctx.param.page_s.rgb_l.append(w);
    return true;
}

// ---- background_music -------------------------------------------------------

QList<Column> musicColumns()
{
    // Gives 43 columns: 21 single fields (0 to 20), the mode block at 21 and the music_format
    // block at 32, each with the eleven columns that ValueObjColumns expects. The column called
    // mode (6) is a single field apart from the mode block.
    QList<Column> c{{QStringLiteral("id"), QStringLiteral("integer PRIMARY KEY AUTOINCREMENT")}};
    const auto i = [&c](const QString &name) { c.append({name, kInteger}); };
    const auto t = [&c](const QString &name) { c.append({name, kText}); };
    i(QStringLiteral("page"));
    i(QStringLiteral("x"));
    i(QStringLiteral("y"));
    i(QStringLiteral("isOpen"));
    i(QStringLiteral("isPlay"));
    i(QStringLiteral("mode"));
    i(QStringLiteral("voice_source"));
    i(QStringLiteral("obj_power_setting_value"));
    t(QStringLiteral("obj_set_power_addr"));
    t(QStringLiteral("obj_status_power_addr"));
    i(QStringLiteral("obj_playstop_setting_value"));
    t(QStringLiteral("obj_set_playstop_addr"));
    t(QStringLiteral("obj_stauts_playstop_addr"));
    i(QStringLiteral("obj_prenext_setting_value"));
    t(QStringLiteral("obj_set_prenext_addr"));
    i(QStringLiteral("volum_type"));
    i(QStringLiteral("obj_volum_setting_value"));
    i(QStringLiteral("volum_init"));
    t(QStringLiteral("obj_set_volum_addr"));
    t(QStringLiteral("obj_status_volum_addr"));
    for (const QString &kind : {QStringLiteral("mode"), QStringLiteral("music_format")}) {
        i(QStringLiteral("obj_%1_setting_value").arg(kind));
        t(QStringLiteral("obj_set_%1_addr").arg(kind));
        for (int k = 0; k < AcValueCount; ++k)
            i(QStringLiteral("obj_set_%1_value_%2").arg(kind).arg(k));
        t(QStringLiteral("obj_status_%1_addr").arg(kind));
        for (int k = 0; k < AcValueCount; ++k)
            i(QStringLiteral("obj_status_%1_value_%2").arg(kind).arg(k));
    }
    return c;
}

bool writeBackgroundMusic(WriteContext &ctx)
{
    static const int columns = int(musicColumns().size());
    // The 43 placeholders are typed out, while columns is counted from musicColumns(); a new
    // column there needs one more question mark here and one more value in the chain below.
    Batch b(ctx, QStringLiteral("background_music"),
            QStringLiteral("insert into background_music values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?,?, ?, ?, ?, ?, ?, ?, ?, ?, ?,?, ?, ?, ?, ?, ?, ?, ?, ?, ?,?, ?, ?)"),
            columns);
    const QList<Background_MusicData_S> &list = ctx.param.page_s.bgmusic_l;
    for (int i = 0; i < list.size(); ++i) {
        Background_Music m = list.at(i).node;
        padBackgroundMusic(m);
        // The key counts from 1. This chain fills columns 0 to 20, and the two blocks after it the
        // remaining 22.
        b << i + 1 << list.at(i).page_num << num(m.pos.x()) << num(m.pos.y()) << m.isOpen << m.isPlay << m.mode
          << m.voice_source << m.power.setting_value << m.power.set_addr << m.power.status_addr
          << m.playstop.setting_value << m.playstop.set_addr << m.playstop.status_addr
          << m.obj_prenext_setting_value << m.obj_set_prenext_addr << m.volume_obj.volum_type
          << m.volume_obj.obj_volum_setting_value << m.volume_obj.volum_init << m.volume_obj.obj_set_volum_addr
          << m.volume_obj.obj_status_volum_addr;
        MusicValueColumns::add(b, m.mode_obj);
        MusicValueColumns::add(b, m.music_format_obj);
    }
    return b.finish();
}

bool readBackgroundMusic(ReadContext &ctx, const QSqlQuery &q)
{
    Background_MusicData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Background_Music &m = w.node;
    m.name = QStringLiteral("Background_music");
    m.panel = ctx.panel;
    m.pos = posAt(q, 2, 3);
    // Seventeen fields from column 4 to 20, in the order of the table, which puts the power and
    // playstop settings before their two addresses.
    Reading{q, 4} >> m.isOpen >> m.isPlay >> m.mode >> m.voice_source >> m.power.setting_value >> m.power.set_addr
                  >> m.power.status_addr >> m.playstop.setting_value >> m.playstop.set_addr >> m.playstop.status_addr
                  >> m.obj_prenext_setting_value >> m.obj_set_prenext_addr >> m.volume_obj.volum_type
                  >> m.volume_obj.obj_volum_setting_value >> m.volume_obj.volum_init >> m.volume_obj.obj_set_volum_addr
                  >> m.volume_obj.obj_status_volum_addr;
    // The blocks start at 21 and 21 + 11 = 32. These positions are fixed numbers, so a single
    // field added before them has to move both.
    MusicValueColumns::read(q, 21, m.mode_obj);
    MusicValueColumns::read(q, 32, m.music_format_obj);
    ctx.param.page_s.bgmusic_l.append(w);
    return true;
}

} // namespace

// Ties each table's CREATE text, writer and reader together. The CREATE texts come from the same
// column builders that ac_page, meter_air and background_music count for their inserts, and for
// the thermostat from the arrays its row functions walk.
void addFullPageSteps(TableRegistry &r)
{
    r.add(Schema::Knx, {QStringLiteral("thermostat"), composeCreate(QStringLiteral("thermostat"), thermostatColumns()),
                          writeThermostat, readThermostat});
    r.add(Schema::Knx, {QStringLiteral("ac_page"), composeCreate(QStringLiteral("ac_page"), acColumns()),
                          writeAcPage, readAcPage});
    r.add(Schema::Knx, {QStringLiteral("meter_air"), composeCreate(QStringLiteral("meter_air"), meterColumns()),
                          writeMeterAir, readMeterAir});
    r.add(Schema::Knx, {QStringLiteral("rgb_page"), composeCreate(QStringLiteral("rgb_page"), rgbColumns()),
                          writeRgbPage, readRgbPage});
    r.add(Schema::Knx,
          {QStringLiteral("background_music"), composeCreate(QStringLiteral("background_music"), musicColumns()),
           writeBackgroundMusic, readBackgroundMusic});
}

} // namespace project::knx
