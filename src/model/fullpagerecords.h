/*
 * Holds the settings of each full-page control as plain nested value structs, so default
 * construction alone gives a complete new record. Small builder functions supply the defaults that
 * differ between members, such as object lengths and running value lists. Larger records are put
 * together from these blocks, and lists hold the parts that are addressed by index. The flat field
 * numbers in fullpagefields.h follow the member order and the count constants used here, so a
 * member that is added, removed or moved has to be matched there.
 */
#pragma once

// Records of the full-page controls: thermostat, air conditioner, background
// music, air meter and RGB light, with the KNX object records they share.
// Every member starts at a new control's default; names and positions that
// come from translations or the catalogue start empty / at (0, 0)
// (see recordfactory.h).

#include "model/panelrecords.h"

// ---- KNX objects ----------------------------------------------------------

struct KnxObj_S
{
    // Starts as a null string, and makeKnxObj leaves it so; fillThermoAddresses later turns empty
    // thermostat addresses into empty non-null text.
    QString addr;
    int length = Length1Bit;
    int value = 0;
};

// In the thermostat's flat numbering a pair takes two neighbouring places, set first:
// ThermoFanManualSet is 22 and its status is 23.
struct KnxObjPair_S
{
    KnxObj_S set;      // written by the panel
    KnxObj_S status;   // listened to
};

inline KnxObj_S makeKnxObj(int length, int value)
{
    KnxObj_S o;
    o.length = length;
    o.value = value;
    return o;
}

inline KnxObjPair_S makeKnxObjPair(int length, int value)
{
    // The braces fill members by position, so the order of the two arguments must follow the
    // declaration order of set and status. Both halves start equal but are separate objects, and a
    // later change to one leaves the other alone.
    return KnxObjPair_S{makeKnxObj(length, value), makeKnxObj(length, value)};
}

// ---- thermostat -----------------------------------------------------------

struct ThermoSensor_S
{
    int type = 1;
    int period = 30;
    int correction = 0;
};

struct ThermoInit_S
{
    // These six ints are part of the 74 counted by ThermoParamCount: 2 in Thermostat_S itself, 3
    // for each of two sensors, 6 here, 8 setpoints, 14 for each of two control blocks and 24
    // shared ones.
    int init_is_celsius = 1;
    int init_timer_enable = 1;
    int init_timer_period = 100;
    int init_show_indoor_oudoor = 0;
    int init_mode_temperature = 0;
    int init_mode_scene = 0;
};

// Tenths of a degree Celsius.
struct ThermoSetpoint_S
{
    // 280 stands for 28.0 degrees. From comfort to protect the cooling defaults rise (28.0 to
    // 35.0) and the heating defaults fall (23.0 to 16.0), so the tolerated band widens at each
    // step.
    int setpoint_value_cool_comfort = 280;
    int setpoint_value_cool_standby = 310;
    int setpoint_value_cool_night = 320;
    int setpoint_value_cool_protect = 350;
    int setpoint_value_heat_comfort = 230;
    int setpoint_value_heat_standby = 190;
    int setpoint_value_heat_night = 180;
    int setpoint_value_heat_protect = 160;
};

// PI control of heating or of cooling (columns prefixed heat_ / cool_).
struct ThermoControl_S
{
    // Parameters for continuous and PWM control are stored side by side, so each set keeps its
    // values whichever one is in use.
    int control_type = 0;
    int continuous_control_para_index = 0;
    int continuous_proportional_range = 40;
    int continuous_reset_time = 150;
    int continuous_min_value = 0;
    int continuous_max_value = 100;
    int continuous_variation_value = 4;
    int continuous_send_period = 10;
    int pwm_control_para_index = 0;
    int pwm_proportional_range = 40;
    int pwm_reset_time = 150;
    int pwm_min_value = 0;
    int pwm_max_value = 100;
    int pwm_send_period = 10;
};

// PI control with shared objects (columns prefixed share_).
struct ThermoShareControl_S
{
    int control_type = 0;
    int continuous_heat_control_para_index = 0;
    int continuous_heat_proportional_range = 40;
    int continuous_heat_reset_time = 150;
    int continuous_heat_min_value = 0;
    int continuous_heat_max_value = 100;
    int continuous_cool_control_para_index = 0;
    int continuous_cool_proportional_range = 40;
    int continuous_cool_reset_time = 150;
    int continuous_cool_min_value = 0;
    int continuous_cool_max_value = 100;
    int continuous_variation_value = 4;
    int continuous_send_period = 10;
    // The PWM half lists cooling before heating, the reverse of the continuous half above. Code
    // that walks the fields by position must not assume one order for both.
    int pwm_cool_control_para_index = 0;
    int pwm_cool_proportional_range = 40;
    int pwm_cool_reset_time = 150;
    int pwm_cool_min_value = 0;
    int pwm_cool_max_value = 100;
    int pwm_heat_control_para_index = 0;
    int pwm_heat_proportional_range = 40;
    int pwm_heat_reset_time = 150;
    int pwm_heat_min_value = 0;
    int pwm_heat_max_value = 100;
    int pwm_send_period = 10;
};

struct ThermoMeasureObj_S
{
    KnxObj_S indoor_temperature = makeKnxObj(Length2Byte, 0);
    KnxObj_S outdoor_temperature = makeKnxObj(Length2Byte, 0);
    KnxObj_S humidity = makeKnxObj(Length2Byte, 0);
};

struct ThermoSetpointObj_S
{
    // Heat comes before cool here, while the button and setpoint status objects start with cool.
    KnxObj_S heat = makeKnxObj(Length2Byte, 0);
    KnxObj_S cool = makeKnxObj(Length2Byte, 0);
    KnxObj_S share = makeKnxObj(Length2Byte, 0);
};

struct ThermoButtonObj_S
{
    // Cool and heat are 1 Bit objects told apart by value, 0 and 1; the four operating modes are 1
    // Byte objects with values 1 to 4.
    KnxObjPair_S cool = makeKnxObjPair(Length1Bit, 0);
    KnxObjPair_S heat = makeKnxObjPair(Length1Bit, 1);
    KnxObjPair_S comfort = makeKnxObjPair(Length1Byte, 1);
    KnxObjPair_S standby = makeKnxObjPair(Length1Byte, 2);
    KnxObjPair_S night = makeKnxObjPair(Length1Byte, 3);
    KnxObjPair_S protect = makeKnxObjPair(Length1Byte, 4);
    KnxObjPair_S fanspeed = makeKnxObjPair(Length1Byte, 0);
    KnxObjPair_S fan_auto = makeKnxObjPair(Length1Bit, 0);
    KnxObjPair_S fan_manual = makeKnxObjPair(Length1Bit, 1);
};

struct ThermoSetpointStatusObj_S
{
    KnxObj_S cool_comfort = makeKnxObj(Length2Byte, 0);
    KnxObj_S cool_standby = makeKnxObj(Length2Byte, 0);
    KnxObj_S cool_night = makeKnxObj(Length2Byte, 0);
    KnxObj_S cool_protect = makeKnxObj(Length2Byte, 0);
    KnxObj_S heat_comfort = makeKnxObj(Length2Byte, 0);
    KnxObj_S heat_standby = makeKnxObj(Length2Byte, 0);
    KnxObj_S heat_night = makeKnxObj(Length2Byte, 0);
    KnxObj_S heat_protect = makeKnxObj(Length2Byte, 0);
};

// Index of each PI output in Thermostat_S::pi_obj.
enum ThermoPiObjIndex : int {
    PiHeatContinuous = 0,
    PiHeatPwm = 1,
    PiCoolContinuous = 2,
    PiCoolPwm = 3,
    PiShareContinuous = 4,
    PiSharePwm = 5,
    ThermoPiObjCount = 6
};

// A new thermostat's PI output at `index`; continuous outputs are 1 Byte, PWM 1 Bit.
inline KnxObj_S defaultThermoPiObj(int index)
{
    // Relies on ThermoPiObjIndex alternating continuous (even) and PWM (odd): PiCoolContinuous = 2
    // gives 1 Byte, PiCoolPwm = 3 gives 1 Bit. A new output that breaks this pattern would get the
    // wrong length.
    return makeKnxObj(index % 2 == 0 ? Length1Byte : Length1Bit, 0);
}

inline QList<KnxObj_S> defaultThermoPiObjs()
{
    QList<KnxObj_S> l;
    for (int i = 0; i < ThermoPiObjCount; ++i)
        l.append(defaultThermoPiObj(i));
    return l;
}

struct Thermostat_S
{
    Panel_S panel;
    QString name;
    QPointF pos;
    int system_control_type = 0;         // 0 cooling, 1 heating, 2 both
    int heat_cool_share_object = 0;
    ThermoSensor_S temperature_sensor;
    ThermoSensor_S humidity_sensor;
    ThermoInit_S init;
    ThermoSetpoint_S setpoint;
    ThermoControl_S heat_control;
    ThermoControl_S cool_control;
    ThermoShareControl_S share_control;
    ThermoMeasureObj_S measure_obj;
    ThermoSetpointObj_S setpoint_obj;
    ThermoButtonObj_S button_obj;
    ThermoSetpointStatusObj_S setpoint_status_obj;
    // Flat object numbers for this list begin at ThermoPiFirst, so PiCoolPwm is object 32 + 3 =
    // 35. Being a list, it can differ in size from ThermoPiObjCount once it is replaced.
    QList<KnxObj_S> pi_obj = defaultThermoPiObjs();   // ThermoPiObjIndex order
    // These last three settings are numbered after the 74 parameters, as 74, 75 and 76.
    int cool_heat_distans = 20;
    int pi_delay_setpoint = 3;
    int fan_mode_auto_enable = 1;
};

// ---- air conditioner ------------------------------------------------------

constexpr int AcTemperatureCount = 16;   // set temperatures 16..31 degrees
// Also sizes the background music value lists and sets the spacing in AcField and MusicField, so
// changing it shifts the later field numbers of both enums.
constexpr int AcValueCount = 4;          // fan speeds / modes 1..4

struct Ac_485
{
    int mode = 0;
    int speed = 0;
    int isOpen = 0;
    int temperature = 16;
    QString mode_addr;
    QString speed_addr;
    QString temp_up_down_addr;
    QString open_close_addr;
};

struct AcPower_S
{
    int workmode_power = 0;
    QString obj_set_power_addr;
    QString obj_status_power_addr;
};

// Values 0, 1, .., count-1 shifted by `first`.
inline QList<int> rangeValues(int first, int count)
{
    // rangeValues(16, 16) gives 16 to 31; a count of 0 gives an empty list.
    QList<int> l;
    l.reserve(count);
    for (int i = 0; i < count; ++i)
        l.append(first + i);
    return l;
}

struct AcTemperature_S
{
    int workmode_temperature = 0;
    int workmode_temp_updown = 0;
    QString obj_set_temp_updown_addr;
    QString obj_set_settemp_addr;
    QString obj_status_settemp_addr;
    QString obj_status_indoortemp_addr;
    QList<int> temp_heat = rangeValues(16, AcTemperatureCount);   // entry i for 16 + i degrees
    // The index still means 16 + i degrees, but the default value is 32 + i: entry 3 is for 19
    // degrees and holds 35. Heating holds 19 there, so the two default ranges (16..31 and 32..47)
    // never overlap.
    QList<int> temp_cool = rangeValues(32, AcTemperatureCount);
};

struct AcValueObj_S
{
    int workmode = 0;
    QString obj_set_addr;
    // Values start at 0 although speeds and modes count from 1, so speed 1 is entry 0 with default
    // value 0.
    QList<int> obj_set_value = rangeValues(0, AcValueCount);
    QString obj_status_addr;
    QList<int> obj_status_value = rangeValues(0, AcValueCount);
};

struct Aircondiction
{
    QString name;
    QPointF pos;
    Ac_485 rs485;
    int is_celsius = 1;
    int is_auto_change = 1;
    int auto_change_time_value = 30;     // seconds
    int temperature_sensor_mode = 0;
    int temperature_correction = 0;      // tenths of a degree
    int temperature_internal_percent = 50;
    AcPower_S power;
    AcTemperature_S temperature;
    AcValueObj_S fanspeed;
    AcValueObj_S mode;
    // Creates four default pairs, each half 1 Bit with value 0. Each pair covers six flat fields,
    // so entry 2 starts at obj_set_mode0_addr + 12.
    QList<KnxObjPair_S> mode_obj = QList<KnxObjPair_S>(AcValueCount);   // modes 1..4
    Panel_S panel;
};

// ---- background music -----------------------------------------------------

struct BgMusicAddr485_S
{
    QString mode_addr;
    QString source_addr;
    QString open_close_addr;
    QString play_stop_addr;
    QString volume_addr;
    QString music_former_next_addr;
};

struct BgMusicSwitchObj_S
{
    int setting_value = 0;               // polarity of the two values sent
    QString set_addr;
    QString status_addr;
};

struct BgMusicVolume_S
{
    int volum_type = 0;
    int obj_volum_setting_value = 0;
    // Separate from Background_Music::volume, which starts at 10.
    int volum_init = 5;
    QString obj_set_volum_addr;
    QString obj_status_volum_addr;
};

struct BgMusicValueObj_S
{
    int setting_value = 0;
    QString set_addr;
    QList<int> set_value = rangeValues(0, AcValueCount);
    QString status_addr;
    QList<int> status_value = rangeValues(0, AcValueCount);
};

struct Background_Music
{
    QString name;
    QPointF pos;
    int isOpen = 0;
    int isPlay = 0;
    int volume = 10;
    int mode = 0;
    int voice_source = 0;
    BgMusicAddr485_S addr_485;
    BgMusicSwitchObj_S power;
    BgMusicSwitchObj_S playstop;
    // Previous/next has no status address, so it is kept as two loose members instead of a
    // BgMusicSwitchObj_S.
    int obj_prenext_setting_value = 0;
    QString obj_set_prenext_addr;
    BgMusicVolume_S volume_obj;
    BgMusicValueObj_S mode_obj;
    BgMusicValueObj_S music_format_obj;
    Panel_S panel;
};

// ---- air meter ------------------------------------------------------------

constexpr int AirMeterPageCount = 4;
constexpr int AirMeterFuncCount = 4;

struct AirMeterFunc_S
{
    int function_id = 0;                 // 0 Disable, 1 Temperature, 2 RH, 3 PM2.5, 4 VOC
    QString addr;
    int length = Length2Byte;
};

// A new meter page's function slot `index`: function index + 1, 2 Byte.
inline AirMeterFunc_S defaultAirMeterFunc(int index)
{
    AirMeterFunc_S f;
    // Slots 0 to 3 give functions 1 to 4, Temperature to VOC; an index outside that range gives 0,
    // Disable.
    f.function_id = (index >= 0 && index < AirMeterFuncCount) ? index + 1 : 0;
    return f;
}

inline QList<AirMeterFunc_S> defaultAirMeterFuncs()
{
    QList<AirMeterFunc_S> l;
    for (int i = 0; i < AirMeterFuncCount; ++i)
        l.append(defaultAirMeterFunc(i));
    return l;
}

struct AirMeterPage_S
{
    QString aqi_addr;
    int aqi_length = Length2Byte;
    QList<AirMeterFunc_S> functions = defaultAirMeterFuncs();
};

struct AirMeter_S
{
    Panel_S panel;
    QString name;
    QString image;
    QPointF pos;
    int page_num = 1;                    // pages in use, 1..4
    // All four pages exist from the start, each with its own four default functions, even though
    // page_num begins at 1. Loops over visible pages should therefore stop at page_num, not at the
    // list size.
    QList<AirMeterPage_S> pages = QList<AirMeterPage_S>(AirMeterPageCount);
};

// ---- RGB light ------------------------------------------------------------

struct Rgb_knx
{
    Panel_S panel;
    QString name;
    QPointF pos;
    // Addresses for both layouts are stored together, so switching this value loses neither set.
    int obj_type = 0;                    // 0 three objects, 1 one RGB object
    QString r_dimming;
    QString g_dimming;
    QString b_dimming;
    QString r_status;
    QString g_status;
    QString b_status;
    QString one_obj_set;
    QString one_obj_status;
    int white_channel_enable = 0;
    QString white_channel_set;
    QString white_channel_status;
};
