/*
 * Builds a fully populated thermostat record and turns records into text so that tests can compare
 * them. everyGroupChanged() starts from a default record and reaches the group objects by index
 * through thermostatObject(). fields() flattens a record into "name=value" strings, with objText()
 * formatting the objects, and differences() runs fields() on two records and pairs the two lists
 * by position. The functions share no state, but the pairing depends on fields() producing the
 * same names in the same order for both records.
 */
#pragma once

// Thermostat records for the dialog and panel tests: one with a non-default
// value in every field, and a field-by-field listing to compare records.

#include "model/fullpagerecords.h"
#include "thermostat/thermostatobjects.h"

#include <QStringList>

namespace thermofixture {

inline QString objText(const KnxObj_S &o)
{
    // Address, length code and value joined by bars, so object 0 of everyGroupChanged() becomes
    // "1/0/100|8|1000" and a change in one part shows up in the text.
    return o.addr + "|" + QString::number(o.length) + "|" + QString::number(o.value);
}

// Every field as "name=value", in record order.
inline QStringList fields(const Thermostat_S &t)
{
    QStringList f;
    // Values travel through QVariant so that ints and strings share one helper. QVariant has no
    // text form for a size or a point, which is why panel_size and pos are formatted by hand
    // below.
    auto add = [&f](const char *name, const QVariant &v) { f << QString::fromLatin1(name) + "=" + v.toString(); };
    add("panel_type", t.panel.panel_type);
    add("panel_size", QString("%1x%2").arg(t.panel.panel_size.width()).arg(t.panel.panel_size.height()));
    add("name", t.name);
    add("pos", QString("%1,%2").arg(t.pos.x()).arg(t.pos.y()));
    add("system_control_type", t.system_control_type);
    add("heat_cool_share_object", t.heat_cool_share_object);
    add("temperature_sensor_type", t.temperature_sensor.type);
    add("temperature_sensor_period", t.temperature_sensor.period);
    add("temperature_sensor_correction", t.temperature_sensor.correction);
    add("humidity_sensor_type", t.humidity_sensor.type);
    add("humidity_sensor_period", t.humidity_sensor.period);
    add("humidity_sensor_correction", t.humidity_sensor.correction);
    add("init_is_celsius", t.init.init_is_celsius);
    add("init_timer_enable", t.init.init_timer_enable);
    add("init_timer_period", t.init.init_timer_period);
    add("init_show_indoor_oudoor", t.init.init_show_indoor_oudoor);
    add("init_mode_temperature", t.init.init_mode_temperature);
    add("init_mode_scene", t.init.init_mode_scene);
    const ThermoSetpoint_S &s = t.setpoint;
    add("setpoint_value_cool_comfort", s.setpoint_value_cool_comfort);
    add("setpoint_value_cool_standby", s.setpoint_value_cool_standby);
    add("setpoint_value_cool_night", s.setpoint_value_cool_night);
    add("setpoint_value_cool_protect", s.setpoint_value_cool_protect);
    add("setpoint_value_heat_comfort", s.setpoint_value_heat_comfort);
    add("setpoint_value_heat_standby", s.setpoint_value_heat_standby);
    add("setpoint_value_heat_night", s.setpoint_value_heat_night);
    add("setpoint_value_heat_protect", s.setpoint_value_heat_protect);
    // The pairs hold references, so neither control block is copied. The prefix keeps the names
    // apart: the same member gives "heat_control_type=1" and "cool_control_type=1".
    for (const auto &[prefix, c] : {std::pair<const char *, const ThermoControl_S &>{"heat_", t.heat_control},
                                    std::pair<const char *, const ThermoControl_S &>{"cool_", t.cool_control}}) {
        const QString p = QString::fromLatin1(prefix);
        f << p + "control_type=" + QString::number(c.control_type)
          << p + "continuous_control_para_index=" + QString::number(c.continuous_control_para_index)
          << p + "continuous_proportional_range=" + QString::number(c.continuous_proportional_range)
          << p + "continuous_reset_time=" + QString::number(c.continuous_reset_time)
          << p + "continuous_min_value=" + QString::number(c.continuous_min_value)
          << p + "continuous_max_value=" + QString::number(c.continuous_max_value)
          << p + "continuous_variation_value=" + QString::number(c.continuous_variation_value)
          << p + "continuous_send_period=" + QString::number(c.continuous_send_period)
          << p + "pwm_control_para_index=" + QString::number(c.pwm_control_para_index)
          << p + "pwm_proportional_range=" + QString::number(c.pwm_proportional_range)
          << p + "pwm_reset_time=" + QString::number(c.pwm_reset_time)
          << p + "pwm_min_value=" + QString::number(c.pwm_min_value)
          << p + "pwm_max_value=" + QString::number(c.pwm_max_value)
          << p + "pwm_send_period=" + QString::number(c.pwm_send_period);
    }
    const ThermoShareControl_S &sh = t.share_control;
    add("share_control_type", sh.control_type);
    add("share_continuous_heat_control_para_index", sh.continuous_heat_control_para_index);
    add("share_continuous_heat_proportional_range", sh.continuous_heat_proportional_range);
    add("share_continuous_heat_reset_time", sh.continuous_heat_reset_time);
    add("share_continuous_heat_min_value", sh.continuous_heat_min_value);
    add("share_continuous_heat_max_value", sh.continuous_heat_max_value);
    add("share_continuous_cool_control_para_index", sh.continuous_cool_control_para_index);
    add("share_continuous_cool_proportional_range", sh.continuous_cool_proportional_range);
    add("share_continuous_cool_reset_time", sh.continuous_cool_reset_time);
    add("share_continuous_cool_min_value", sh.continuous_cool_min_value);
    add("share_continuous_cool_max_value", sh.continuous_cool_max_value);
    add("share_continuous_variation_value", sh.continuous_variation_value);
    add("share_continuous_send_period", sh.continuous_send_period);
    add("share_pwm_cool_control_para_index", sh.pwm_cool_control_para_index);
    add("share_pwm_cool_proportional_range", sh.pwm_cool_proportional_range);
    add("share_pwm_cool_reset_time", sh.pwm_cool_reset_time);
    add("share_pwm_cool_min_value", sh.pwm_cool_min_value);
    add("share_pwm_cool_max_value", sh.pwm_cool_max_value);
    add("share_pwm_heat_control_para_index", sh.pwm_heat_control_para_index);
    add("share_pwm_heat_proportional_range", sh.pwm_heat_proportional_range);
    add("share_pwm_heat_reset_time", sh.pwm_heat_reset_time);
    add("share_pwm_heat_min_value", sh.pwm_heat_min_value);
    add("share_pwm_heat_max_value", sh.pwm_heat_max_value);
    add("share_pwm_send_period", sh.pwm_send_period);
    for (int i = 0; i < ThermostatObjectCount; ++i) {
        const KnxObj_S *o = thermostatObject(t, i);
        // A null pointer from thermostatObject() is listed as "missing" rather than dropped, which
        // keeps the positions of the later entries equal in both lists.
        f << QString("object%1=").arg(i) + (o ? objText(*o) : QString("missing"));
    }
    // Just the number of entries is listed, so a difference inside pi_obj does not show when the
    // sizes match.
    add("pi_obj_count", int(t.pi_obj.size()));
    add("cool_heat_distans", t.cool_heat_distans);
    add("pi_delay_setpoint", t.pi_delay_setpoint);
    add("fan_mode_auto_enable", t.fan_mode_auto_enable);
    return f;
}

// The fields where a and b differ, as "name: a -> b".
inline QStringList differences(const Thermostat_S &a, const Thermostat_S &b)
{
    const QStringList fa = fields(a);
    const QStringList fb = fields(b);
    QStringList d;
    // Equal positions mean equal field names, because both lists come from the same sequence of
    // calls in fields().
    for (int i = 0; i < fa.size() && i < fb.size(); ++i) {
        // For values 7 and 3 the entry reads "pi_delay_setpoint=7 -> 3". section('=', 1) returns
        // everything after the first equals sign, so a value that contains one itself stays whole.
        if (fa[i] != fb[i])
            d << fa[i] + " -> " + fb[i].section('=', 1);
    }
    return d;
}

// A record on a 480 x 800 KNX panel with a non-default value in every field
// group, every value inside its widget's range and step, every address valid.
inline Thermostat_S everyGroupChanged()
{
    Thermostat_S t;
    t.panel.panel_type = 2;
    t.panel.panel_size = QSize(480, 800);
    t.name = "Living room";
    // The fractions are deliberate input for the dialog tests: its position boxes hold whole
    // numbers, so 12.7 and 40.2 come back from OK as 12 and 40.
    t.pos = QPointF(12.7, 40.2);
    t.system_control_type = 2;
    t.heat_cool_share_object = 1;
    // Sensor type, period and correction, filled by position, so a member inserted in the struct
    // shifts the values. The correction counts tenths: -33 appears in the dialog as -3.3.
    t.temperature_sensor = {0, 45, -33};
    t.humidity_sensor = {0, 20, -7};
    t.init = {0, 1, 125, 1, 1, 2};
    // Four cooling then four heating setpoints in tenths of a degree, each in the order comfort,
    // standby, night, protect: 215 is 21.5.
    t.setpoint = {215, 260, 300, 355, 205, 180, 170, 70};
    // Control type, eight minus one continuous values from preset index to send period, then six
    // pwm values. Preset index 4 is the user-defined entry of the heating combos and 2 that of the
    // cooling combos, while the cooling pwm index 1 below is an ordinary preset.
    t.heat_control = {1, 4, 60, 120, 5, 95, 90, 20, 4, 55, 100, 8, 90, 30};
    t.cool_control = {1, 2, 70, 200, 10, 80, 12, 30, 1, 50, 150, 15, 75, 25};
    t.share_control = {1, 3, 35, 140, 2, 98, 2, 25, 130, 3, 97, 11, 40,
                       2, 45, 160, 4, 96, 4, 65, 170, 6, 94, 50};
    for (int i = 0; i < ThermostatObjectCount; ++i) {
        KnxObj_S *o = thermostatObject(t, i);
        // The last part, 100 + i, differs for each object, so swapped objects are noticed. Index 0
        // gives "1/0/100" and index 37 gives "8/5/137".
        o->addr = QString("%1/%2/%3").arg(1 + i % 15).arg(i % 8).arg(100 + i);
        if (thermostatObjectTakesLength(i)) {
            o->length = i % 6;          // 0..5, a code the combos offer
            o->value = i % 2;           // within every length's range
        } else {
            // Gives 8, 7 or 6, codes beyond the 0..5 of the length combos, so a form that wrote
            // its own length into such an object would be noticed.
            o->length = 8 - i % 3;      // fixed-length objects keep what they hold
            o->value = 1000 + i;
        }
    }
    t.cool_heat_distans = 65;
    t.pi_delay_setpoint = 7;
    t.fan_mode_auto_enable = 1;
    return t;
}

} // namespace thermofixture
