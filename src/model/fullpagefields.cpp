/*
 * Reads, writes and names the fields of the thermostat, air-conditioner and background-music
 * records by number or enumerator. The thermostat goes by position in two tables that pair a name
 * with an accessor; its PI outputs are numbered after the object table and live in a list. The
 * other two records each have one resolver for int members and one for text members, which return
 * a pointer into the record or nullptr. The getters, setters and address fillers rest on these, so
 * a new field has to be entered both in its resolver and in the name function.
 */
#include "model/fullpagefields.h"

#include "model/recordpadding.h"
#include "model/valuerule.h"

#include <iterator>

namespace {

// ---- thermostat -----------------------------------------------------------

struct ThermoIntField
{
    // Handed out by thermoIntName(); a string literal, so nobody has to own or free it.
    const char *name;
    // Returns a reference into the record passed in, so one accessor serves reading and writing.
    // The reference is good only as long as that record lives.
    int &(*ref)(Thermostat_S &);
};

// The same pairing of name and accessor for a whole KNX object; thermoObj() copies it out and
// setThermoObj() assigns over it.
struct ThermoObjField
{
    const char *name;
    KnxObj_S &(*ref)(Thermostat_S &);
};

// expr is written in terms of the lambda's parameter t. The lambda captures nothing, which is what
// lets it convert to the plain function pointer in ThermoIntField.
#define TI(col, expr) {col, [](Thermostat_S &t) -> int & { return expr; }}
// The 14 settings of one separate controller, used once for heating and once for cooling. With 22
// entries in front, heat_ takes indexes 22 to 35 and cool_ 36 to 49; a line added or moved here
// shifts both blocks and all that follows them.
#define TC(prefix, member)                                                        \
    TI(prefix "control_type", t.member.control_type),                                    \
    TI(prefix "continuous_control_para_index", t.member.continuous_control_para_index),  \
    TI(prefix "continuous_proportional_range", t.member.continuous_proportional_range),  \
    TI(prefix "continuous_reset_time", t.member.continuous_reset_time),                  \
    TI(prefix "continuous_min_value", t.member.continuous_min_value),                    \
    TI(prefix "continuous_max_value", t.member.continuous_max_value),                    \
    TI(prefix "continuous_variation_value", t.member.continuous_variation_value),        \
    TI(prefix "continuous_send_period", t.member.continuous_send_period),                \
    TI(prefix "pwm_control_para_index", t.member.pwm_control_para_index),                \
    TI(prefix "pwm_proportional_range", t.member.pwm_proportional_range),                \
    TI(prefix "pwm_reset_time", t.member.pwm_reset_time),                                \
    TI(prefix "pwm_min_value", t.member.pwm_min_value),                                  \
    TI(prefix "pwm_max_value", t.member.pwm_max_value),                                  \
    TI(prefix "pwm_send_period", t.member.pwm_send_period)
// The prefix string and the member-name part are given separately, since a string literal cannot
// be pasted into an identifier. TS("pwm_cool_", pwm_cool_) gives the name
// "share_pwm_cool_min_value" and the member share_control.pwm_cool_min_value, among its five
// entries.
#define TS(prefix, part)                                                                 \
    TI("share_" prefix "control_para_index", t.share_control.part##control_para_index),  \
    TI("share_" prefix "proportional_range", t.share_control.part##proportional_range),  \
    TI("share_" prefix "reset_time", t.share_control.part##reset_time),                  \
    TI("share_" prefix "min_value", t.share_control.part##min_value),                    \
    TI("share_" prefix "max_value", t.share_control.part##max_value)

// Record order: int parameters 0..73, then the three settings behind the objects.
const ThermoIntField ThermoInts[] = {
    TI("system_control_type", t.system_control_type),
    TI("heat_cool_share_object", t.heat_cool_share_object),
    TI("temperature_sensor_type", t.temperature_sensor.type),
    TI("temperature_sensor_period", t.temperature_sensor.period),
    TI("temperature_sensor_correction", t.temperature_sensor.correction),
    TI("humidity_sensor_type", t.humidity_sensor.type),
    TI("humidity_sensor_period", t.humidity_sensor.period),
    TI("humidity_sensor_correction", t.humidity_sensor.correction),
    TI("init_is_celsius", t.init.init_is_celsius),
    TI("init_timer_enable", t.init.init_timer_enable),
    TI("init_timer_period", t.init.init_timer_period),
    TI("init_show_indoor_oudoor", t.init.init_show_indoor_oudoor),
    TI("init_mode_temperature", t.init.init_mode_temperature),
    TI("init_mode_scene", t.init.init_mode_scene),
    TI("setpoint_value_cool_comfort", t.setpoint.setpoint_value_cool_comfort),
    TI("setpoint_value_cool_standby", t.setpoint.setpoint_value_cool_standby),
    TI("setpoint_value_cool_night", t.setpoint.setpoint_value_cool_night),
    TI("setpoint_value_cool_protect", t.setpoint.setpoint_value_cool_protect),
    TI("setpoint_value_heat_comfort", t.setpoint.setpoint_value_heat_comfort),
    TI("setpoint_value_heat_standby", t.setpoint.setpoint_value_heat_standby),
    TI("setpoint_value_heat_night", t.setpoint.setpoint_value_heat_night),
    TI("setpoint_value_heat_protect", t.setpoint.setpoint_value_heat_protect),
    TC("heat_", heat_control),
    TC("cool_", cool_control),
    TI("share_control_type", t.share_control.control_type),
    TS("continuous_heat_", continuous_heat_),
    TS("continuous_cool_", continuous_cool_),
    TI("share_continuous_variation_value", t.share_control.continuous_variation_value),
    TI("share_continuous_send_period", t.share_control.continuous_send_period),
    TS("pwm_cool_", pwm_cool_),
    TS("pwm_heat_", pwm_heat_),
    TI("share_pwm_send_period", t.share_control.pwm_send_period),
    TI("cool_heat_distans", t.cool_heat_distans),
    TI("pi_delay_setpoint", t.pi_delay_setpoint),
    TI("fan_mode_auto_enable", t.fan_mode_auto_enable),
};

#undef TS
#undef TC
#undef TI
// validThermoInt() checks against ThermoIntCount and not the table's size, so a shorter table
// would be read past its end. The sum is 22 + 2 * 14 + 1 + 2 * 5 + 2 + 2 * 5 + 1 + 3 = 77. Only
// the number is checked here: two swapped entries would still compile and change what their
// indexes mean.
static_assert(std::size(ThermoInts) == ThermoIntCount, "one entry per thermostat int");

#define TO(stem, expr) {stem, [](Thermostat_S &t) -> KnxObj_S & { return expr; }}
// Puts the status object right behind its set object, which is the layout thermoPair() counts on.
#define TP(stem, member) TO(stem "_set", t.button_obj.member.set), TO(stem "_status", t.button_obj.member.status)

// Record order, objects 0..31; the six PI outputs follow in pi_obj.
const ThermoObjField ThermoObjs[] = {
    TO("temperature_indoor_status", t.measure_obj.indoor_temperature),
    TO("temperature_outdoor_status", t.measure_obj.outdoor_temperature),
    TO("humidity_status", t.measure_obj.humidity),
    TO("heat_temperature_set", t.setpoint_obj.heat),
    TO("cool_temperature_set", t.setpoint_obj.cool),
    TO("share_temperature_set", t.setpoint_obj.share),
    TP("button_mode_cool", cool),
    TP("button_mode_heat", heat),
    TP("button_mode_comfort", comfort),
    TP("button_mode_standby", standby),
    TP("button_mode_night", night),
    TP("button_mode_protect", protect),
    TP("button_fanspeed", fanspeed),
    TP("button_fan_mode_auto", fan_auto),
    TP("obj_fan_mode_manual", fan_manual),
    TO("obj_setpoint_status_cool_comfort", t.setpoint_status_obj.cool_comfort),
    TO("obj_setpoint_status_cool_standby", t.setpoint_status_obj.cool_standby),
    TO("obj_setpoint_status_cool_night", t.setpoint_status_obj.cool_night),
    TO("obj_setpoint_status_cool_protect", t.setpoint_status_obj.cool_protect),
    TO("obj_setpoint_status_heat_comfort", t.setpoint_status_obj.heat_comfort),
    TO("obj_setpoint_status_heat_standby", t.setpoint_status_obj.heat_standby),
    TO("obj_setpoint_status_heat_night", t.setpoint_status_obj.heat_night),
    TO("obj_setpoint_status_heat_protect", t.setpoint_status_obj.heat_protect),
};

#undef TP
#undef TO
// The objects below ThermoPiFirst are looked up in this table without a further check, so its size
// has to be exactly that: 3 measured values, 3 setpoints, 9 set/status pairs and 8 setpoint states
// make 32.
static_assert(std::size(ThermoObjs) == ThermoPiFirst, "one entry per object before the PI outputs");

// In the order of pi_obj, as the same offset picks the name here and the object there. The array's
// size is fixed by ThermoPiObjCount, so a name left out would compile and leave a null pointer at
// the end.
const char *const ThermoPiNames[ThermoPiObjCount] = {
    "obj_pi_heat_continuous_set", "obj_pi_heat_pwm_set", "obj_pi_cool_continuous_set",
    "obj_pi_cool_pwm_set", "obj_pi_share_continuous_set", "obj_pi_share_pwm_set"};

bool validThermoInt(int index) { return index >= 0 && index < ThermoIntCount; }
// Covers the table and the PI outputs together. An index that passes is therefore not yet fit for
// ThermoObjs; the callers compare it with ThermoPiFirst first.
bool validThermoObj(int index) { return index >= 0 && index < ThermoObjCount; }

void fillAddress(QString &addr)
{
    // QString tells a null string from an empty one. Only null is replaced here; an address that
    // is already non-null, even an empty one, stays as it is.
    if (addr.isNull())
        addr = QStringLiteral("");
}

// ---- air conditioner and background music ---------------------------------

// Offset of f inside [first, first + count), or -1.
template <class Field>
int offsetIn(Field f, Field first, int count)
{
    // Relies on the enumerators of a group standing next to each other in the enum, without gaps
    // and in index order. For the field four places after temp_heat_16, d is 4; a field declared
    // before first gives a negative d and so -1, and one at first + count is already outside.
    const int d = int(f) - int(first);
    return d >= 0 && d < count ? d : -1;
}

// Passes on what itemAt() gives, a null pointer included, so a list with too few entries makes its
// fields unresolved instead of reading out of bounds.
int *intAt(QList<int> &list, int index)
{
    return itemAt(list, index);
}

// The int member of an air-conditioner field; nullptr for a text field.
int *acIntRef(Aircondiction &a, AcField f)
{
    // Fields with a member of their own come first; the numbered groups, which live in lists, are
    // worked out from their offset below. The pointer leads into a, and one taken from a list
    // lasts only until that list is resized or reallocated.
    switch (f) {
    case AcField::mode: return &a.rs485.mode;
    case AcField::speed: return &a.rs485.speed;
    case AcField::isOpen: return &a.rs485.isOpen;
    case AcField::temperature: return &a.rs485.temperature;
    case AcField::is_celsius: return &a.is_celsius;
    case AcField::is_auto_change: return &a.is_auto_change;
    case AcField::auto_change_time_value: return &a.auto_change_time_value;
    case AcField::temperature_sensor_mode: return &a.temperature_sensor_mode;
    case AcField::temperature_correction: return &a.temperature_correction;
    case AcField::temperature_internal_percent: return &a.temperature_internal_percent;
    case AcField::workmode_power: return &a.power.workmode_power;
    case AcField::workmode_temperature: return &a.temperature.workmode_temperature;
    case AcField::workmode_temp_updown: return &a.temperature.workmode_temp_updown;
    case AcField::workmode_fanspeed: return &a.fanspeed.workmode;
    case AcField::workmode_mode: return &a.mode.workmode;
    default: break;
    }
    // Holds the offset of whichever test is running; -1 means the field is not in that group and
    // the next one is tried.
    int k;
    if ((k = offsetIn(f, AcField::temp_heat_16, AcTemperatureCount)) >= 0)
        return intAt(a.temperature.temp_heat, k);
    if ((k = offsetIn(f, AcField::temp_cool_16, AcTemperatureCount)) >= 0)
        return intAt(a.temperature.temp_cool, k);
    if ((k = offsetIn(f, AcField::obj_set_fanspeed_value_0, AcValueCount)) >= 0)
        return intAt(a.fanspeed.obj_set_value, k);
    if ((k = offsetIn(f, AcField::obj_status_fanspeed_value_0, AcValueCount)) >= 0)
        return intAt(a.fanspeed.obj_status_value, k);
    if ((k = offsetIn(f, AcField::obj_set_mode_value_0, AcValueCount)) >= 0)
        return intAt(a.mode.obj_set_value, k);
    if ((k = offsetIn(f, AcField::obj_status_mode_value_0, AcValueCount)) >= 0)
        return intAt(a.mode.obj_status_value, k);
    // Each mode has six fields in a row: address, length and value of the set object, then the
    // same three of the status object. k / 6 is the mode and k % 6 the part: k = 16 is mode 2,
    // part 4, the status object's length.
    if ((k = offsetIn(f, AcField::obj_set_mode0_addr, 6 * AcValueCount)) >= 0) {
        KnxObjPair_S *pair = itemAt(a.mode_obj, k / 6);
        if (!pair)
            return nullptr;
        switch (k % 6) {
        case 1: return &pair->set.length;
        case 2: return &pair->set.value;
        case 4: return &pair->status.length;
        case 5: return &pair->status.value;
        // Parts 0 and 3 are the two addresses, which acTextRef() resolves.
        default: return nullptr;
        }
    }
    return nullptr;
}

// The text member of an air-conditioner field; nullptr for an int field.
QString *acTextRef(Aircondiction &a, AcField f)
{
    // The counterpart of acIntRef(). A field may be resolved by one of the two at most, because
    // acText() and setAcText() ask this one first and would never reach the int.
    switch (f) {
    case AcField::mode_addr: return &a.rs485.mode_addr;
    case AcField::speed_addr: return &a.rs485.speed_addr;
    case AcField::temp_up_down_addr: return &a.rs485.temp_up_down_addr;
    case AcField::open_close_addr: return &a.rs485.open_close_addr;
    case AcField::obj_set_power_addr: return &a.power.obj_set_power_addr;
    case AcField::obj_status_power_addr: return &a.power.obj_status_power_addr;
    case AcField::obj_set_temp_updown_addr: return &a.temperature.obj_set_temp_updown_addr;
    case AcField::obj_set_settemp_addr: return &a.temperature.obj_set_settemp_addr;
    case AcField::obj_status_settemp_addr: return &a.temperature.obj_status_settemp_addr;
    case AcField::obj_status_indoortemp_addr: return &a.temperature.obj_status_indoortemp_addr;
    case AcField::obj_set_fanspeed_addr: return &a.fanspeed.obj_set_addr;
    case AcField::obj_status_fanspeed_addr: return &a.fanspeed.obj_status_addr;
    case AcField::obj_set_mode_addr: return &a.mode.obj_set_addr;
    case AcField::obj_status_mode_addr: return &a.mode.obj_status_addr;
    default: break;
    }
    // The same six-field layout as in acIntRef(), from which only the addresses are taken. k = 9
    // gives mode 1, part 3, its status address; k = 10 is that object's length and ends in
    // nullptr.
    const int k = offsetIn(f, AcField::obj_set_mode0_addr, 6 * AcValueCount);
    if (k < 0 || (k % 6 != 0 && k % 6 != 3))
        return nullptr;
    // With no entry for this mode in mode_obj the address is unresolved: it reads as an empty text
    // and a write to it is dropped.
    KnxObjPair_S *pair = itemAt(a.mode_obj, k / 6);
    if (!pair)
        return nullptr;
    return k % 6 == 0 ? &pair->set.addr : &pair->status.addr;
}

// The int member of a music field, or nullptr for a text field or a list entry that is not there.
// It works like acIntRef(), with single members in the switch and four groups of AcValueCount
// values found by offset.
int *musicIntRef(Background_Music &b, MusicField f)
{
    switch (f) {
    case MusicField::isOpen: return &b.isOpen;
    case MusicField::isPlay: return &b.isPlay;
    case MusicField::volume: return &b.volume;
    case MusicField::mode: return &b.mode;
    case MusicField::voice_source: return &b.voice_source;
    case MusicField::obj_power_setting_value: return &b.power.setting_value;
    case MusicField::obj_playstop_setting_value: return &b.playstop.setting_value;
    case MusicField::obj_prenext_setting_value: return &b.obj_prenext_setting_value;
    case MusicField::volum_type: return &b.volume_obj.volum_type;
    case MusicField::obj_volum_setting_value: return &b.volume_obj.obj_volum_setting_value;
    case MusicField::volum_init: return &b.volume_obj.volum_init;
    case MusicField::obj_mode_setting_value: return &b.mode_obj.setting_value;
    case MusicField::obj_music_format_setting_value: return &b.music_format_obj.setting_value;
    default: break;
    }
    int k;
    if ((k = offsetIn(f, MusicField::obj_set_mode_value_0, AcValueCount)) >= 0)
        return intAt(b.mode_obj.set_value, k);
    if ((k = offsetIn(f, MusicField::obj_status_mode_value_0, AcValueCount)) >= 0)
        return intAt(b.mode_obj.status_value, k);
    if ((k = offsetIn(f, MusicField::obj_set_music_format_value_0, AcValueCount)) >= 0)
        return intAt(b.music_format_obj.set_value, k);
    if ((k = offsetIn(f, MusicField::obj_status_music_format_value_0, AcValueCount)) >= 0)
        return intAt(b.music_format_obj.status_value, k);
    return nullptr;
}

// The text member of a music field; nullptr for an int field. Every address here is a member of
// its own, so unlike acTextRef() the result does not depend on the length of a list.
QString *musicTextRef(Background_Music &b, MusicField f)
{
    switch (f) {
    case MusicField::mode_addr: return &b.addr_485.mode_addr;
    case MusicField::source_addr: return &b.addr_485.source_addr;
    case MusicField::open_close_addr: return &b.addr_485.open_close_addr;
    case MusicField::play_stop_addr: return &b.addr_485.play_stop_addr;
    case MusicField::volume_addr: return &b.addr_485.volume_addr;
    case MusicField::music_former_next_addr: return &b.addr_485.music_former_next_addr;
    case MusicField::obj_set_power_addr: return &b.power.set_addr;
    case MusicField::obj_status_power_addr: return &b.power.status_addr;
    case MusicField::obj_set_playstop_addr: return &b.playstop.set_addr;
    case MusicField::obj_stauts_playstop_addr: return &b.playstop.status_addr;
    case MusicField::obj_set_prenext_addr: return &b.obj_set_prenext_addr;
    case MusicField::obj_set_volum_addr: return &b.volume_obj.obj_set_volum_addr;
    case MusicField::obj_status_volum_addr: return &b.volume_obj.obj_status_volum_addr;
    case MusicField::obj_set_mode_addr: return &b.mode_obj.set_addr;
    case MusicField::obj_status_mode_addr: return &b.mode_obj.status_addr;
    case MusicField::obj_set_music_format_addr: return &b.music_format_obj.set_addr;
    case MusicField::obj_status_music_format_addr: return &b.music_format_obj.status_addr;
    default: return nullptr;
    }
}

// "stem_0" .. "stem_3" for the field `offset` places into a group of four.
QString indexedName(const char *stem, int offset)
{
    // indexedName("obj_set_mode_value", 2) is "obj_set_mode_value_2". The offset is the list index
    // as well, so name and stored value stay in step.
    return QLatin1String(stem) + QLatin1Char('_') + QString::number(offset);
}

} // namespace

// ---- thermostat -------------------------------------------------------------

QString thermoIntName(int index)
{
    return validThermoInt(index) ? QLatin1String(ThermoInts[index].name) : QString();
}

int thermoInt(const Thermostat_S &t, int index)
{
    // The accessor takes a mutable record, so const is cast away for the call; the value is only
    // copied out and t is not changed. An index out of range reads as 0, which cannot be told from
    // a stored 0.
    return validThermoInt(index) ? ThermoInts[index].ref(const_cast<Thermostat_S &>(t)) : 0;
}

// Returns false and leaves the record alone when the index is out of range. The value is stored as
// given, without a check of its range.
bool setThermoInt(Thermostat_S &t, int index, int value)
{
    if (!validThermoInt(index))
        return false;
    ThermoInts[index].ref(t) = value;
    return true;
}

QString thermoObjName(int index)
{
    if (!validThermoObj(index))
        return QString();
    // Has to come before the table lookup, as ThermoObjs ends at ThermoPiFirst. Index 34, for
    // example, is PI output 34 - 32 = 2, "obj_pi_cool_continuous_set".
    if (index >= ThermoPiFirst)
        return QLatin1String(ThermoPiNames[index - ThermoPiFirst]);
    return QLatin1String(ThermoObjs[index].name);
}

KnxObj_S thermoObj(const Thermostat_S &t, int index)
{
    if (!validThermoObj(index))
        return KnxObj_S();
    if (index >= ThermoPiFirst) {
        // A record may hold fewer PI objects than there are outputs. Being const it is not padded
        // here; the default object for that output is returned in place of the missing one.
        const KnxObj_S *pi = itemAt(t.pi_obj, index - ThermoPiFirst);
        return pi ? *pi : defaultThermoPiObj(index - ThermoPiFirst);
    }
    return ThermoObjs[index].ref(const_cast<Thermostat_S &>(t));
}

bool setThermoObj(Thermostat_S &t, int index, const KnxObj_S &obj)
{
    if (!validThermoObj(index))
        return false;
    if (index >= ThermoPiFirst) {
        // Padding comes before the write because pi_obj may be too short to have this entry. So
        // writing one PI output can also add others to the record.
        padThermostat(t);
        // The caller gets setAt()'s own result, so success is reported only if the list took the
        // object.
        return setAt(t.pi_obj, index - ThermoPiFirst, obj);
    }
    ThermoObjs[index].ref(t) = obj;
    return true;
}

// Takes the object at setIndex and the one after it, without checking that they belong together.
// It fits the TP entries, whose set objects have the even indexes 6 to 22: 6 gives
// button_mode_cool's set and status. An index out of range yields a default object in that half.
KnxObjPair_S thermoPair(const Thermostat_S &t, int setIndex)
{
    return KnxObjPair_S{thermoObj(t, setIndex), thermoObj(t, setIndex + 1)};
}

void fillThermoAddresses(Thermostat_S &t)
{
    // Padding goes first so that the loop over pi_obj below also reaches the entries it adds.
    padThermostat(t);
    for (int i = 0; i < ThermoPiFirst; ++i)
        fillAddress(ThermoObjs[i].ref(t).addr);
    for (KnxObj_S &pi : t.pi_obj)
        fillAddress(pi.addr);
}

// ---- air conditioner --------------------------------------------------------

QString acFieldName(AcField f)
{
    // Must cover the same fields as acIntRef() and acTextRef() together; one that is missing here
    // gets an empty name though its value can be read and written.
    switch (f) {
    case AcField::mode: return QStringLiteral("mode");
    case AcField::speed: return QStringLiteral("speed");
    case AcField::isOpen: return QStringLiteral("isOpen");
    case AcField::temperature: return QStringLiteral("temperature");
    case AcField::mode_addr: return QStringLiteral("mode_addr");
    case AcField::speed_addr: return QStringLiteral("speed_addr");
    case AcField::temp_up_down_addr: return QStringLiteral("temp_up_down_addr");
    case AcField::open_close_addr: return QStringLiteral("open_close_addr");
    case AcField::is_celsius: return QStringLiteral("is_celsius");
    case AcField::is_auto_change: return QStringLiteral("is_auto_change");
    case AcField::auto_change_time_value: return QStringLiteral("auto_change_time_value");
    case AcField::temperature_sensor_mode: return QStringLiteral("temperature_sensor_mode");
    case AcField::temperature_correction: return QStringLiteral("temperature_correction");
    case AcField::temperature_internal_percent: return QStringLiteral("temperature_internal_percent");
    case AcField::workmode_power: return QStringLiteral("workmode_power");
    case AcField::obj_set_power_addr: return QStringLiteral("obj_set_power_addr");
    case AcField::obj_status_power_addr: return QStringLiteral("obj_status_power_addr");
    case AcField::workmode_temperature: return QStringLiteral("workmode_temperature");
    case AcField::workmode_temp_updown: return QStringLiteral("workmode_temp_updown");
    case AcField::obj_set_temp_updown_addr: return QStringLiteral("obj_set_temp_updown_addr");
    case AcField::obj_set_settemp_addr: return QStringLiteral("obj_set_settemp_addr");
    case AcField::obj_status_settemp_addr: return QStringLiteral("obj_status_settemp_addr");
    case AcField::obj_status_indoortemp_addr: return QStringLiteral("obj_status_indoortemp_addr");
    case AcField::workmode_fanspeed: return QStringLiteral("workmode_fanspeed");
    case AcField::obj_set_fanspeed_addr: return QStringLiteral("obj_set_fanspeed_addr");
    case AcField::obj_status_fanspeed_addr: return QStringLiteral("obj_status_fanspeed_addr");
    case AcField::workmode_mode: return QStringLiteral("workmode_mode");
    case AcField::obj_set_mode_addr: return QStringLiteral("obj_set_mode_addr");
    case AcField::obj_status_mode_addr: return QStringLiteral("obj_status_mode_addr");
    default: break;
    }
    int k;
    // The list index counts from 0 but the name carries the temperature, starting at 16: k = 4
    // gives "temp_heat_20".
    if ((k = offsetIn(f, AcField::temp_heat_16, AcTemperatureCount)) >= 0)
        return QStringLiteral("temp_heat_") + QString::number(16 + k);
    if ((k = offsetIn(f, AcField::temp_cool_16, AcTemperatureCount)) >= 0)
        return QStringLiteral("temp_cool_") + QString::number(16 + k);
    if ((k = offsetIn(f, AcField::obj_set_fanspeed_value_0, AcValueCount)) >= 0)
        return indexedName("obj_set_fanspeed_value", k);
    if ((k = offsetIn(f, AcField::obj_status_fanspeed_value_0, AcValueCount)) >= 0)
        return indexedName("obj_status_fanspeed_value", k);
    if ((k = offsetIn(f, AcField::obj_set_mode_value_0, AcValueCount)) >= 0)
        return indexedName("obj_set_mode_value", k);
    if ((k = offsetIn(f, AcField::obj_status_mode_value_0, AcValueCount)) >= 0)
        return indexedName("obj_status_mode_value", k);
    // The same split into mode and part as in the resolvers. k = 16 has part 4, so it takes the
    // status stem, mode 2 and the suffix "len": "obj_status_mode2_len".
    if ((k = offsetIn(f, AcField::obj_set_mode0_addr, 6 * AcValueCount)) >= 0) {
        static const char *const suffixes[6] = {"addr", "len", "val", "addr", "len", "val"};
        return QLatin1String(k % 6 < 3 ? "obj_set_mode" : "obj_status_mode")
            + QString::number(k / 6) + QLatin1Char('_') + QLatin1String(suffixes[k % 6]);
    }
    return QString();
}

bool isAcTextField(AcField f)
{
    // The kind of a field is found by resolving it in a throwaway record. The addresses of the
    // single modes thus count as text only as far as a default-constructed Aircondiction has
    // entries in mode_obj.
    Aircondiction probe;
    return acTextRef(probe, f) != nullptr;
}

// A text field, or a value whose list entry is missing, reads as 0, the same as a stored 0. The
// const_cast only serves to share the resolver with the setters; nothing is written through it.
int acInt(const Aircondiction &a, AcField f)
{
    const int *v = acIntRef(const_cast<Aircondiction &>(a), f);
    return v ? *v : 0;
}

QString acText(const Aircondiction &a, AcField f)
{
    auto &r = const_cast<Aircondiction &>(a);
    // Text is tried first, then the int in decimal, so 25 reads as "25". A field that neither
    // resolver knows gives a null string.
    if (const QString *t = acTextRef(r, f))
        return *t;
    if (const int *v = acIntRef(r, f))
        return QString::number(*v);
    return QString();
}

void setAcText(Aircondiction &a, AcField f, const QString &text)
{
    if (QString *t = acTextRef(a, f))
        *t = text;
    else if (int *v = acIntRef(a, f))
        *v = valuerule::toInt(text, *v);
}

// Acts on int fields only. A text field or a missing list entry is skipped without a word to the
// caller, since nothing is returned.
void setAcInt(Aircondiction &a, AcField f, int value)
{
    if (int *v = acIntRef(a, f))
        *v = value;
}

void fillAcAddresses(Aircondiction &a)
{
    // Walks the whole enum by number, so it needs the enumerators to run from 0 without gaps and
    // count to stay last. Int fields resolve to nullptr and are passed over. Unlike
    // fillThermoAddresses() it does not pad the record, so modes without an entry in mode_obj are
    // left out.
    for (int i = 0; i < int(AcField::count); ++i) {
        if (QString *t = acTextRef(a, AcField(i)))
            fillAddress(*t);
    }
}

// ---- background music -------------------------------------------------------

QString musicFieldName(MusicField f)
{
    // Has to keep up with musicIntRef() and musicTextRef() in the same way as acFieldName() with
    // its resolvers. The names are unique only within one record: "mode_addr" and
    // "obj_set_mode_addr" are also air-conditioner names.
    switch (f) {
    case MusicField::isOpen: return QStringLiteral("isOpen");
    case MusicField::isPlay: return QStringLiteral("isPlay");
    case MusicField::volume: return QStringLiteral("volume");
    case MusicField::mode: return QStringLiteral("mode");
    case MusicField::voice_source: return QStringLiteral("voice_source");
    case MusicField::mode_addr: return QStringLiteral("mode_addr");
    case MusicField::source_addr: return QStringLiteral("source_addr");
    case MusicField::open_close_addr: return QStringLiteral("open_close_addr");
    case MusicField::play_stop_addr: return QStringLiteral("play_stop_addr");
    case MusicField::volume_addr: return QStringLiteral("volume_addr");
    case MusicField::music_former_next_addr: return QStringLiteral("music_former_next_addr");
    case MusicField::obj_power_setting_value: return QStringLiteral("obj_power_setting_value");
    case MusicField::obj_set_power_addr: return QStringLiteral("obj_set_power_addr");
    case MusicField::obj_status_power_addr: return QStringLiteral("obj_status_power_addr");
    case MusicField::obj_playstop_setting_value: return QStringLiteral("obj_playstop_setting_value");
    case MusicField::obj_set_playstop_addr: return QStringLiteral("obj_set_playstop_addr");
    case MusicField::obj_stauts_playstop_addr: return QStringLiteral("obj_stauts_playstop_addr");
    case MusicField::obj_prenext_setting_value: return QStringLiteral("obj_prenext_setting_value");
    case MusicField::obj_set_prenext_addr: return QStringLiteral("obj_set_prenext_addr");
    case MusicField::volum_type: return QStringLiteral("volum_type");
    case MusicField::obj_volum_setting_value: return QStringLiteral("obj_volum_setting_value");
    case MusicField::volum_init: return QStringLiteral("volum_init");
    case MusicField::obj_set_volum_addr: return QStringLiteral("obj_set_volum_addr");
    case MusicField::obj_status_volum_addr: return QStringLiteral("obj_status_volum_addr");
    case MusicField::obj_mode_setting_value: return QStringLiteral("obj_mode_setting_value");
    case MusicField::obj_set_mode_addr: return QStringLiteral("obj_set_mode_addr");
    case MusicField::obj_status_mode_addr: return QStringLiteral("obj_status_mode_addr");
    case MusicField::obj_music_format_setting_value:
        return QStringLiteral("obj_music_format_setting_value");
    case MusicField::obj_set_music_format_addr: return QStringLiteral("obj_set_music_format_addr");
    case MusicField::obj_status_music_format_addr:
        return QStringLiteral("obj_status_music_format_addr");
    default: break;
    }
    int k;
    // Name and value use the same offset test: the third field of this group has k = 2, is called
    // "obj_set_mode_value_2" and is kept in mode_obj.set_value at index 2.
    if ((k = offsetIn(f, MusicField::obj_set_mode_value_0, AcValueCount)) >= 0)
        return indexedName("obj_set_mode_value", k);
    if ((k = offsetIn(f, MusicField::obj_status_mode_value_0, AcValueCount)) >= 0)
        return indexedName("obj_status_mode_value", k);
    if ((k = offsetIn(f, MusicField::obj_set_music_format_value_0, AcValueCount)) >= 0)
        return indexedName("obj_set_music_format_value", k);
    if ((k = offsetIn(f, MusicField::obj_status_music_format_value_0, AcValueCount)) >= 0)
        return indexedName("obj_status_music_format_value", k);
    return QString();
}

bool isMusicTextField(MusicField f)
{
    // An empty record is enough for the test, because musicTextRef() picks the member by the
    // enumerator alone and looks at no contents.
    Background_Music probe;
    return musicTextRef(probe, f) != nullptr;
}

int musicInt(const Background_Music &b, MusicField f)
{
    // Null for a text field or for a list that is too short; both read as 0.
    const int *v = musicIntRef(const_cast<Background_Music &>(b), f);
    return v ? *v : 0;
}

QString musicText(const Background_Music &b, MusicField f)
{
    auto &r = const_cast<Background_Music &>(b);
    // The string is returned by value, so the caller keeps no pointer into b.
    if (const QString *t = musicTextRef(r, f))
        return *t;
    if (const int *v = musicIntRef(r, f))
        return QString::number(*v);
    return QString();
}

void setMusicText(Background_Music &b, MusicField f, const QString &text)
{
    // The field decides how the text is taken: an address keeps it whole, an int field has it
    // converted. A field that resolves to neither leaves the record as it was.
    if (QString *t = musicTextRef(b, f))
        *t = text;
    else if (int *v = musicIntRef(b, f))
        *v = valuerule::toInt(text, *v);
}

void setMusicInt(Background_Music &b, MusicField f, int value)
{
    // Text fields are passed over, so a number meant for an address has to go through
    // setMusicText().
    if (int *v = musicIntRef(b, f))
        *v = value;
}

void fillMusicAddresses(Background_Music &b)
{
    // As in fillAcAddresses(), the enum is walked from 0 up to count, so an address newly added to
    // musicTextRef() is filled without a change here.
    for (int i = 0; i < int(MusicField::count); ++i) {
        if (QString *t = musicTextRef(b, MusicField(i)))
            fillAddress(*t);
    }
}

