#pragma once

// Field access by number for the thermostat, air-conditioner and
// background-music records. Each record has one table that maps its flat
// field names (the names of the project database columns) onto the nested
// record; copy lists, tooltips and value checks all go through it.
// Every index is checked: an index outside the table reads as 0 / empty and
// writes nothing.

#include "model/fullpagerecords.h"

#include <QString>

// ---- thermostat ---------------------------------------------------------

// The 74 int parameters in record order, then the three settings behind the
// objects (cool_heat_distans, pi_delay_setpoint, fan_mode_auto_enable).
constexpr int ThermoParamCount = 74;
constexpr int ThermoIntCount = ThermoParamCount + 3;
constexpr int ThermoObjCount = 38;

enum ThermoIntIndex : int {
    ThermoSystemControlType = 0,
    ThermoHeatCoolShareObject = 1,
    ThermoCoolHeatDistans = ThermoParamCount,
    ThermoPiDelaySetpoint = ThermoParamCount + 1,
    ThermoFanModeAutoEnable = ThermoParamCount + 2
};

// Objects in record order.
enum ThermoObjIndex : int {
    ThermoIndoorTemperature = 0,
    ThermoOutdoorTemperature = 1,
    ThermoHumidity = 2,
    ThermoHeatSetpoint = 3,
    ThermoCoolSetpoint = 4,
    ThermoShareSetpoint = 5,
    ThermoCoolSet = 6,          // the status object of a pair follows its set object
    ThermoHeatSet = 8,
    ThermoComfortSet = 10,
    ThermoStandbySet = 12,
    ThermoNightSet = 14,
    ThermoProtectSet = 16,
    ThermoFanSpeedSet = 18,
    ThermoFanAutoSet = 20,
    ThermoFanManualSet = 22,
    ThermoFanManualStatus = 23,
    ThermoSetpointStatusFirst = 24,
    ThermoPiFirst = 32
};

// Database column name of int `index`; empty outside 0..76.
QString thermoIntName(int index);
int thermoInt(const Thermostat_S &t, int index);
bool setThermoInt(Thermostat_S &t, int index, int value);

// Column stem of object `index`; empty outside 0..37.
QString thermoObjName(int index);
// Object `index`; a default object outside 0..37.
KnxObj_S thermoObj(const Thermostat_S &t, int index);
bool setThermoObj(Thermostat_S &t, int index, const KnxObj_S &obj);
// The set object `setIndex` and the status object behind it.
KnxObjPair_S thermoPair(const Thermostat_S &t, int setIndex);

// Every object address that is empty becomes the empty (non-null) text.
void fillThermoAddresses(Thermostat_S &t);

// ---- air conditioner ----------------------------------------------------

enum class AcField : int {
    // RS485 block
    mode, speed, isOpen, temperature,
    mode_addr, speed_addr, temp_up_down_addr, open_close_addr,
    // KNX block
    is_celsius, is_auto_change, auto_change_time_value, temperature_sensor_mode,
    temperature_correction, temperature_internal_percent,
    workmode_power, obj_set_power_addr, obj_status_power_addr,
    workmode_temperature, workmode_temp_updown,
    obj_set_temp_updown_addr, obj_set_settemp_addr, obj_status_settemp_addr,
    obj_status_indoortemp_addr,
    temp_heat_16,                                   // .. temp_heat_31
    temp_cool_16 = temp_heat_16 + AcTemperatureCount,   // .. temp_cool_31
    workmode_fanspeed = temp_cool_16 + AcTemperatureCount,
    obj_set_fanspeed_addr,
    obj_set_fanspeed_value_0,                       // .. _3
    obj_status_fanspeed_addr = obj_set_fanspeed_value_0 + AcValueCount,
    obj_status_fanspeed_value_0,                    // .. _3
    workmode_mode = obj_status_fanspeed_value_0 + AcValueCount,
    obj_set_mode_addr,
    obj_set_mode_value_0,                           // .. _3
    obj_status_mode_addr = obj_set_mode_value_0 + AcValueCount,
    obj_status_mode_value_0,                        // .. _3
    // mode object n: six fields from obj_set_mode0_addr + 6n
    obj_set_mode0_addr = obj_status_mode_value_0 + AcValueCount,
    obj_set_mode0_len, obj_set_mode0_val,
    obj_status_mode0_addr, obj_status_mode0_len, obj_status_mode0_val,
    count = obj_set_mode0_addr + 6 * AcValueCount
};

// The field `offset` places after `first` (temp_heat_16 + 3 is temp_heat_19).
constexpr AcField acField(AcField first, int offset)
{
    return AcField(int(first) + offset);
}

QString acFieldName(AcField f);
bool isAcTextField(AcField f);
// An int field's value (0 for a text field); a field's text (ints in decimal).
int acInt(const Aircondiction &a, AcField f);
QString acText(const Aircondiction &a, AcField f);
// Text fields take the text; int fields its number by the value rule
// (model/valuerule.h), keeping their value when the text is none.
void setAcText(Aircondiction &a, AcField f, const QString &text);
void setAcInt(Aircondiction &a, AcField f, int value);

void fillAcAddresses(Aircondiction &a);

// ---- background music ---------------------------------------------------

enum class MusicField : int {
    isOpen, isPlay, volume, mode, voice_source,
    // RS485 addresses
    mode_addr, source_addr, open_close_addr, play_stop_addr, volume_addr,
    music_former_next_addr,
    // KNX objects
    obj_power_setting_value, obj_set_power_addr, obj_status_power_addr,
    obj_playstop_setting_value, obj_set_playstop_addr, obj_stauts_playstop_addr,
    obj_prenext_setting_value, obj_set_prenext_addr,
    volum_type, obj_volum_setting_value, volum_init, obj_set_volum_addr, obj_status_volum_addr,
    obj_mode_setting_value, obj_set_mode_addr,
    obj_set_mode_value_0,                           // .. _3
    obj_status_mode_addr = obj_set_mode_value_0 + AcValueCount,
    obj_status_mode_value_0,                        // .. _3
    obj_music_format_setting_value = obj_status_mode_value_0 + AcValueCount,
    obj_set_music_format_addr,
    obj_set_music_format_value_0,                   // .. _3
    obj_status_music_format_addr = obj_set_music_format_value_0 + AcValueCount,
    obj_status_music_format_value_0,                // .. _3
    count = obj_status_music_format_value_0 + AcValueCount
};

constexpr MusicField musicField(MusicField first, int offset)
{
    return MusicField(int(first) + offset);
}

QString musicFieldName(MusicField f);
bool isMusicTextField(MusicField f);
int musicInt(const Background_Music &b, MusicField f);
QString musicText(const Background_Music &b, MusicField f);
// As setAcText.
void setMusicText(Background_Music &b, MusicField f, const QString &text);
void setMusicInt(Background_Music &b, MusicField f, int value);

void fillMusicAddresses(Background_Music &b);

