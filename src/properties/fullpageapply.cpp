// Edits of the whole-page controls' rows: thermostat, air conditioner and
// background music.
#include "properties/propertyapply.h"

#include "model/fullpagefields.h"
#include "properties/applytexts.h"
#include "properties/propertieslog.h"
#include "properties/propertytexts.h"

#include <QLocale>

#include <cmath>

using namespace applytexts;
using propertytexts::bgMusicOptionCode;
using propertytexts::optionCode;

namespace {

// "1 Bit" 0 .. "2 Byte" 5, never translated; any other text 0.
int shortLengthCode(const QString &text)
{
    // indexOf() gives -1 for a text outside the list, and qMax() lifts that to 0, so an unknown
    // text is stored as the first length instead of a negative code. The cast keeps the result an
    // int whatever index type the list uses.
    return qMax(0, int(propertytexts::shortLengthNames().indexOf(text)));
}

// The number a value text starts with (up to the first "("); 0 when there is none.
double leadingNumber(const QString &text)
{
    // section() returns the whole text when there is no "(", so "23.5(℃)" and a bare "23.5" both
    // reach real() as "23.5". The trim removes blanks left before the bracket.
    return real(text.section(QLatin1Char('('), 0, 0).trimmed());
}

// ---- thermostat

// An address object selected by the row's parent and grandparent captions
// (any grandparent when none is given).
struct ThermoTarget
{
    // Untranslated source text; it goes through sw() before it is compared with the edit's parent
    // caption, so it has to keep the spelling of the row it stands for.
    const char *parent;
    // Needed where the parent is just "Setting" or "Status": those captions repeat under each
    // button, and the button's own caption one level up tells them apart.
    const char *granddad;
    // Number of the object as thermoObj() and setThermoObj() take it. In this table a status
    // object is its set object plus 1.
    int object;
    // When false, an edit of a "Value" row is ignored for this object and a new length leaves the
    // stored value alone.
    bool withValue;   // has a "Value" row, brought into the range of a new length
};

// The macro expands to the plain literal and marks it for translation, so the two captions can be
// repeated in the table without spelling out the marking. Both names are undefined again right
// after the table.
#define SETTING QT_TRANSLATE_NOOP("ScreenWid", "Setting")
#define STATUS QT_TRANSLATE_NOOP("ScreenWid", "Status")

// Searched from the top by applyTo(), and the first entry whose captions fit wins, so a new entry
// needs a parent and grandparent combination that no earlier one covers. The "Status" entries
// repeat the grandparent caption as a bare literal because the "Setting" entry above has already
// marked it for translation. The literals are lookup keys: a caption renamed here must be renamed
// where its row is built as well.
const ThermoTarget kThermoTargets[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "Humidity"), nullptr, ThermoHumidity, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Indoor temperature"), nullptr, ThermoIndoorTemperature, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Outdoor temperature"), nullptr, ThermoOutdoorTemperature, false},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Cooling"), ThermoCoolSet, true},
    {STATUS, "Cooling", ThermoCoolSet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Heating"), ThermoHeatSet, true},
    {STATUS, "Heating", ThermoHeatSet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Comfort"), ThermoComfortSet, true},
    {STATUS, "Comfort", ThermoComfortSet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Standby"), ThermoStandbySet, true},
    {STATUS, "Standby", ThermoStandbySet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Night"), ThermoNightSet, true},
    {STATUS, "Night", ThermoNightSet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Protection"), ThermoProtectSet, true},
    {STATUS, "Protection", ThermoProtectSet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Fanspeed"), ThermoFanSpeedSet, false},
    {STATUS, "Fanspeed", ThermoFanSpeedSet + 1, false},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Fan mode auto"), ThermoFanAutoSet, true},
    {STATUS, "Fan mode auto", ThermoFanAutoSet + 1, true},
    {SETTING, QT_TRANSLATE_NOOP("ScreenWid", "Fan mode manual"), ThermoFanManualSet, true},
    {STATUS, "Fan mode manual", ThermoFanManualSet + 1, true},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling setpoint(setting)"), nullptr, ThermoCoolSetpoint, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating setpoint(setting)"), nullptr, ThermoHeatSetpoint, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Setpoint(setting)"), nullptr, ThermoShareSetpoint, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling comfort setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling standby setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 1, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling night setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 2, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling protection setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 3, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating comfort setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 4, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating standby setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 5, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating night setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 6, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating protection setpoint(status)"), nullptr,
     ThermoSetpointStatusFirst + 7, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling continuous"), nullptr, ThermoPiFirst + PiCoolContinuous,
     false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling pwm"), nullptr, ThermoPiFirst + PiCoolPwm, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating continuous"), nullptr, ThermoPiFirst + PiHeatContinuous,
     false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating pwm"), nullptr, ThermoPiFirst + PiHeatPwm, false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Share continuous"), nullptr, ThermoPiFirst + PiShareContinuous,
     false},
    {QT_TRANSLATE_NOOP("ScreenWid", "Sahre pwm"), nullptr, ThermoPiFirst + PiSharePwm, false},
};

#undef SETTING
#undef STATUS

// Ties a row caption to the member it edits, so one assignment in applyTo() serves the eight
// setpoints.
struct ThermoSetpointRow
{
    const char *caption;
    // Pointer to the member, applied to the record's setpoint part; the member holds tenths of a
    // degree.
    int ThermoSetpoint_S::*field;
};

// Compared with the caption of the edited row itself, unlike the table above, which goes by the
// parent. These rows sit directly under "Setpoint temperature", which is no parent in
// kThermoTargets, so their edits pass that search and arrive here.
const ThermoSetpointRow kThermoSetpoints[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling comfort"), &ThermoSetpoint_S::setpoint_value_cool_comfort},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling standby"), &ThermoSetpoint_S::setpoint_value_cool_standby},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling night"), &ThermoSetpoint_S::setpoint_value_cool_night},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling protection"), &ThermoSetpoint_S::setpoint_value_cool_protect},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating comfort"), &ThermoSetpoint_S::setpoint_value_heat_comfort},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating standby"), &ThermoSetpoint_S::setpoint_value_heat_standby},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating night"), &ThermoSetpoint_S::setpoint_value_heat_night},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating protection"), &ThermoSetpoint_S::setpoint_value_heat_protect},
};

// The "Addr.", "Length" or "Value" row of an address object.
void applyToObject(Thermostat_S &r, const ThermoTarget &target, const PropertyEdit &e)
{
    // Works on a copy of the object and writes it back at the end, so an edit of one row leaves
    // the other two fields as they were.
    KnxObj_S obj = thermoObj(r, target.object);
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Addr."))) {
        obj.addr = e.value;
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Length"))) {
        // The length has to be set before the bound below, which asks for the maximum of the new
        // length, not of the old one.
        obj.length = shortLengthCode(e.value);
        // A shorter length can make the stored value too large. If the new maximum is 1, a stored
        // 200 becomes 1, while a stored 0 stays 0. Objects without a "Value" row have nothing to
        // adjust.
        if (target.withValue)
            obj.value = qBound(0, obj.value, propertytexts::getMaxValue(obj.length));
    } else if (target.withValue && is(e, QT_TRANSLATE_NOOP("ScreenWid", "Value"))) {
        obj.value = integer(e.value);
    } else {
        // Any other caption, and "Value" on an object without such a row, leaves before the
        // write-back, so the record is not touched.
        return;
    }
    setThermoObj(r, target.object, obj);
}

// ---- air conditioner

// A group of value rows: the send value, two addresses and two value quadruples.
struct AcValueGroup
{
    // Caption of the parent row; applyAcKnx() picks the group by it, because captions such as
    // "setting group addr." occur in both groups.
    const char *group;
    // Captions by value index: entry 0 belongs to value 1, entry 3 to value 4.
    const char *setValue[AcValueCount];
    const char *statusValue[AcValueCount];
    AcField workmode;
    AcField setAddr;
    // Field of value 1. acField() steps from here to the other three, so the four set values must
    // follow one another in AcField; the same holds for statusValue0.
    AcField setValue0;
    AcField statusAddr;
    AcField statusValue0;
};

// The captions leave out the colon the rows end with, since they are matched through has() and not
// is(). Initialisers are positional, so the five fields at the end of an entry must keep the order
// of the struct: work mode, set address, first set value, status address, first status value.
const AcValueGroup kAcValueGroups[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "Fanspeed setting"),
     {QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 1 value"), QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 2 value"),
      QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 3 value"), QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 4 value")},
     {QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 1 feedback value"),
      QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 2 feedback value"),
      QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 3 feedback value"),
      QT_TRANSLATE_NOOP("ScreenWid", "fanspeed 4 feedback value")},
     AcField::workmode_fanspeed, AcField::obj_set_fanspeed_addr, AcField::obj_set_fanspeed_value_0,
     AcField::obj_status_fanspeed_addr, AcField::obj_status_fanspeed_value_0},
    {QT_TRANSLATE_NOOP("ScreenWid", "Mode setting"),
     {QT_TRANSLATE_NOOP("ScreenWid", "mode 1 value"), QT_TRANSLATE_NOOP("ScreenWid", "mode 2 value"),
      QT_TRANSLATE_NOOP("ScreenWid", "mode 3 value"), QT_TRANSLATE_NOOP("ScreenWid", "mode 4 value")},
     {QT_TRANSLATE_NOOP("ScreenWid", "mode 1 feedback value"),
      QT_TRANSLATE_NOOP("ScreenWid", "mode 2 feedback value"),
      QT_TRANSLATE_NOOP("ScreenWid", "mode 3 feedback value"),
      QT_TRANSLATE_NOOP("ScreenWid", "mode 4 feedback value")},
     AcField::workmode_mode, AcField::obj_set_mode_addr, AcField::obj_set_mode_value_0,
     AcField::obj_status_mode_addr, AcField::obj_status_mode_value_0},
};

// The index is the mode's number less one and also selects its block of six fields in
// applyAcKnx(), so the order matters.
const char *const kAcModeGroups[AcValueCount] = {
    QT_TRANSLATE_NOOP("ScreenWid", "Mode 1 setting"), QT_TRANSLATE_NOOP("ScreenWid", "Mode 2 setting"),
    QT_TRANSLATE_NOOP("ScreenWid", "Mode 3 setting"), QT_TRANSLATE_NOOP("ScreenWid", "Mode 4 setting")};

// The rows of a mode object's group, in the order of its fields.
const char *const kAcModeObjectRows[6] = {
    QT_TRANSLATE_NOOP("ScreenWid", "group addr."), QT_TRANSLATE_NOOP("ScreenWid", "length:"),
    QT_TRANSLATE_NOOP("ScreenWid", "value:"), QT_TRANSLATE_NOOP("ScreenWid", "feedback group addr."),
    QT_TRANSLATE_NOOP("ScreenWid", "feedback length:"), QT_TRANSLATE_NOOP("ScreenWid", "feedback value:")};

// Expects that the caller has already matched the group by the edit's parent. The first fitting
// caption ends the search, and an edit that fits none changes nothing.
void applyAcValueGroup(Aircondiction &r, const AcValueGroup &g, const PropertyEdit &e)
{
    if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "send value setting"))) {
        setAcInt(r, g.workmode, optionCode(e.value));
        return;
    }
    if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "setting group addr"))) {
        setAcText(r, g.setAddr, e.value);
        return;
    }
    // Trying the set captions before the feedback ones does no harm: "fanspeed 1 value" is not
    // contained in "fanspeed 1 feedback value:".
    for (int i = 0; i < AcValueCount; ++i) {
        if (has(e, g.setValue[i])) {
            // For "fanspeed 3 value:" the loop stops at i = 2 and writes the field two steps after
            // the group's first set value.
            setAcInt(r, acField(g.setValue0, i), integer(e.value));
            return;
        }
    }
    if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "feedback group addr"))) {
        setAcText(r, g.statusAddr, e.value);
        return;
    }
    for (int i = 0; i < AcValueCount; ++i) {
        if (has(e, g.statusValue[i])) {
            setAcInt(r, acField(g.statusValue0, i), integer(e.value));
            return;
        }
    }
}

// Captions that occur once in the control are tested alone; those shared by several groups, such
// as "setting group addr.", are tested together with the parent. What is left goes to the value
// groups and then to the per-mode objects, which need the grandparent too.
void applyAcKnx(Aircondiction &r, const PropertyEdit &e)
{
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "unit:"))) {
        r.is_celsius = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "auto switching:"))) {
        r.is_auto_change = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "interval time:"))) {
        r.auto_change_time_value = integer(e.value);
    } else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "temperature value getting"))) {
        r.temperature_sensor_mode = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "correction:"))) {
        // The unit is already a tenth of a degree: the row shows a stored 5 as "5*0.1(℃)". So the
        // number is taken without the factor 10 that the thermostat's setpoints need.
        r.temperature_correction = integer(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "mode:"))) {
        // The stored code counts from 0, while the row shows it plus one: code 0 appears as "mode
        // 1".
        r.temperature.workmode_temperature = optionCode(e.value);
    } else if (e.parent == sw(QT_TRANSLATE_NOOP("ScreenWid", "Temperature setting"))
               && is(e, QT_TRANSLATE_NOOP("ScreenWid", "setting group addr."))) {
        r.temperature.obj_set_settemp_addr = e.value;
    } else if (e.parent == sw("Temperature setting")
               && is(e, QT_TRANSLATE_NOOP("ScreenWid", "indoor-temperature group addr."))) {
        r.temperature.obj_status_indoortemp_addr = e.value;
    } else if (e.parent == sw(QT_TRANSLATE_NOOP("ScreenWid", "Power setting"))) {
        // The parent has claimed the edit by now, so a caption that fits none of the three tests
        // ends here without a change and does not reach the groups below.
        if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "send value setting:")))
            r.power.workmode_power = optionCode(e.value);
        else if (is(e, "setting group addr."))
            r.power.obj_set_power_addr = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "feedback group addr.")))
            r.power.obj_status_power_addr = e.value;
    } else {
        // Direct children of "Fanspeed setting" and "Mode setting" end in this loop. The rows of a
        // single mode's object lie one level deeper and pass it.
        for (const AcValueGroup &g : kAcValueGroups) {
            if (e.parent == sw(g.group)) {
                applyAcValueGroup(r, g, e);
                return;
            }
        }
        // Those deeper rows have "Mode 1 setting" to "Mode 4 setting" as parent and "Mode setting"
        // as grandparent; any other edit is dropped.
        if (e.granddad != sw("Mode setting"))
            return;
        for (int n = 0; n < AcValueCount; ++n) {
            // A containment test, not equality, so the group row may carry more text around its
            // caption.
            if (!e.parent.contains(sw(kAcModeGroups[n])))
                continue;
            for (int k = 0; k < 6; ++k) {
                if (!is(e, kAcModeObjectRows[k]))
                    continue;
                // Each mode owns six consecutive fields in the order of kAcModeObjectRows.
                // "feedback length:" under "Mode 3 setting" has n = 2 and k = 4, so it lands 6 * 2
                // + 4 = 16 fields after the first. Reordering either the enum or the row table
                // sends edits to the wrong field.
                const AcField field = acField(AcField::obj_set_mode0_addr, 6 * n + k);
                // Within the six, 1 and 4 are lengths, 2 and 5 are values, and the remaining 0 and
                // 3 are addresses kept as text.
                if (k == 1 || k == 4)
                    setAcInt(r, field, shortLengthCode(e.value));
                else if (k == 2 || k == 5)
                    setAcInt(r, field, integer(e.value));
                else
                    setAcText(r, field, e.value);
                return;
            }
            // The mode was found but the caption is none of its six rows, so the other modes need
            // no look.
            return;
        }
    }
}

// Goes by the caption alone, as no caption repeats among these rows. It relies on is() matching
// the whole caption: with a partial match "mode" would also take the edits of "mode addr".
void applyAcRs485(Aircondiction &r, const PropertyEdit &e)
{
    Ac_485 &a = r.rs485;
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "name")))
        r.name = e.value;
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "mode")))
        a.mode = optionCode(e.value);
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Fan speed")))
        a.speed = optionCode(e.value);
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "status")))
        a.isOpen = optionCode(e.value);
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "mode addr")))
        a.mode_addr = e.value;
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "speed addr")))
        a.speed_addr = e.value;
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "status addr")))
        a.open_close_addr = e.value;
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "temperature addr")))
        a.temp_up_down_addr = e.value;
}

// ---- background music

struct MusicGroup
{
    const char *group;
    // MusicField::count, the end marker of the enum, stands for a missing row and must not reach
    // setMusicInt() or setMusicText(); applyMusicKnx() tests for it first.
    MusicField sendValue;   // count: none
    MusicField setAddr;
    MusicField statusAddr;  // count: none
};

// Two groups are incomplete: "pre-next music setting" has no feedback address, and "volumn
// setting" has no send value.
const MusicGroup kMusicGroups[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "power setting"), MusicField::obj_power_setting_value,
     MusicField::obj_set_power_addr, MusicField::obj_status_power_addr},
    {QT_TRANSLATE_NOOP("ScreenWid", "play-stop setting"), MusicField::obj_playstop_setting_value,
     MusicField::obj_set_playstop_addr, MusicField::obj_stauts_playstop_addr},
    {QT_TRANSLATE_NOOP("ScreenWid", "mode setting"), MusicField::obj_mode_setting_value,
     MusicField::obj_set_mode_addr, MusicField::obj_status_mode_addr},
    {QT_TRANSLATE_NOOP("ScreenWid", "music-source setting"),
     MusicField::obj_music_format_setting_value, MusicField::obj_set_music_format_addr,
     MusicField::obj_status_music_format_addr},
    {QT_TRANSLATE_NOOP("ScreenWid", "pre-next music setting"), MusicField::obj_prenext_setting_value,
     MusicField::obj_set_prenext_addr, MusicField::count},
    {QT_TRANSLATE_NOOP("ScreenWid", "volumn setting"), MusicField::count,
     MusicField::obj_set_volum_addr, MusicField::obj_status_volum_addr},
};

struct MusicRow
{
    const char *caption;
    MusicField field;
    // Chooses the conversion of the edited text: Text is stored as it is, Code is looked up with
    // bgMusicOptionCode(), Number is read with integer().
    enum { Text, Code, Number } kind;
};

// Matched with is() on the full caption, so "status", "play status" and "status addr" can stand
// side by side in any order.
const MusicRow kMusicRs485Rows[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "volume"), MusicField::volume, MusicRow::Number},
    {QT_TRANSLATE_NOOP("ScreenWid", "mode"), MusicField::mode, MusicRow::Code},
    {QT_TRANSLATE_NOOP("ScreenWid", "play status"), MusicField::isPlay, MusicRow::Code},
    {QT_TRANSLATE_NOOP("ScreenWid", "status"), MusicField::isOpen, MusicRow::Code},
    {QT_TRANSLATE_NOOP("ScreenWid", "audio source"), MusicField::voice_source, MusicRow::Code},
    {QT_TRANSLATE_NOOP("ScreenWid", "mode addr"), MusicField::mode_addr, MusicRow::Text},
    {QT_TRANSLATE_NOOP("ScreenWid", "status addr"), MusicField::open_close_addr, MusicRow::Text},
    {QT_TRANSLATE_NOOP("ScreenWid", "volume addr"), MusicField::volume_addr, MusicRow::Text},
    {QT_TRANSLATE_NOOP("ScreenWid", "play addr"), MusicField::play_stop_addr, MusicRow::Text},
    {QT_TRANSLATE_NOOP("ScreenWid", "audio source addr"), MusicField::source_addr, MusicRow::Text},
    {QT_TRANSLATE_NOOP("ScreenWid", "music changed addr"), MusicField::music_former_next_addr,
     MusicRow::Text},
};

// The parent selects the group and the caption the field within it, because the three captions are
// the same in each group.
void applyMusicKnx(Background_Music &r, const PropertyEdit &e)
{
    for (const MusicGroup &g : kMusicGroups) {
        if (e.parent != sw(g.group))
            continue;
        if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "send value setting"))) {
            if (g.sendValue != MusicField::count)
                setMusicInt(r, g.sendValue, bgMusicOptionCode(e.value));
        } else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "status setting group addr"))) {
            setMusicText(r, g.setAddr, e.value);
        } else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "feedback status group addr"))) {
            if (g.statusAddr != MusicField::count)
                setMusicText(r, g.statusAddr, e.value);
        }
        // Group captions are distinct, so nothing further can match, even if this caption fitted
        // no field.
        return;
    }
}

void applyMusicRs485(Background_Music &r, const PropertyEdit &e)
{
    // The name is a direct member of the record and is set here; the remaining rows go through the
    // field table.
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "name"))) {
        r.name = e.value;
        return;
    }
    for (const MusicRow &row : kMusicRs485Rows) {
        if (!is(e, row.caption))
            continue;
        switch (row.kind) {
        case MusicRow::Text:
            setMusicText(r, row.field, e.value);
            break;
        case MusicRow::Code:
            setMusicInt(r, row.field, bgMusicOptionCode(e.value));
            break;
        case MusicRow::Number:
            setMusicInt(r, row.field, integer(e.value));
            break;
        }
        return;
    }
}

} // namespace

// Runs in three stages: captions that stand for one setting, then address objects found by parent
// and grandparent, then setpoints found by caption. The object rows are called "Addr.", "Length"
// or "Value", none of which the first stage tests for, so they get through to the second.
void PropertyApplication::applyTo(Thermostat_S &r, const PropertyEdit &e)
{
    qCDebug(lcProperties) << "parent" << e.parent << "grangdad" << e.granddad;
    ThermoInit_S &init = r.init;
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "System type"))) {
        r.system_control_type = optionCode(e.value);
    } else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "Share object"))) {
        r.heat_cool_share_object = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Unit"))) {
        init.init_is_celsius = optionCode(e.value);
        qCDebug(lcProperties) << "unit" << init.init_is_celsius << e.value;
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Auto switching"))) {
        init.init_timer_enable = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Interval time"))) {
        // Tenths of a second, cut toward zero.
        const QString seconds = e.value.section(QStringLiteral("(s)"), 0, 0);
        // The text before "(s)" is used, or the whole text without it. "1.25(s)" gives 12.5 and is
        // stored as 12. The interval row divides by 10 again to show it.
        init.init_timer_period = int(std::trunc(real(seconds.trimmed()) * 10));
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Type to show"))) {
        init.init_show_indoor_oudoor = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Cooling/Heating state"))) {
        init.init_mode_temperature = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Mode state"))) {
        init.init_mode_scene = optionCode(e.value);
    } else {
        for (const ThermoTarget &target : kThermoTargets) {
            // The null test comes first, so sw() is not called for a missing grandparent. A
            // "Length" edit under "Setting" under "Heating" selects ThermoHeatSet.
            if (e.parent == sw(target.parent)
                && (!target.granddad || e.granddad == sw(target.granddad))) {
                applyToObject(r, target, e);
                // The captions have identified the object, so the search ends even when
                // applyToObject() found no row to apply.
                return;
            }
        }
        for (const ThermoSetpointRow &row : kThermoSetpoints) {
            if (is(e, row.caption)) {
                // Tenths of a degree, rounded: "23.5(℃)" is 235.
                r.setpoint.*row.field = int(std::lround(leadingNumber(e.value) * 10));
                return;
            }
        }
    }
}

// The two protocols have different rows and fill different fields, so the panel type decides the
// handler; whatever is not RS485 is handled as KNX.
void PropertyApplication::applyTo(Aircondiction &r, const PropertyEdit &e, int panelType)
{
    qCDebug(lcProperties) << "parent" << e.parent << "grangdad" << e.granddad;
    if (isRs485PanelType(panelType))
        applyAcRs485(r, e);
    else
        applyAcKnx(r, e);
}

// Same split by panel type as for the air conditioner: the RS485 rows are found by caption, the
// KNX rows by their group first.
void PropertyApplication::applyTo(Background_Music &r, const PropertyEdit &e, int panelType)
{
    qCDebug(lcProperties) << "music" << e.caption << e.value << "parent" << e.parent;
    if (isRs485PanelType(panelType))
        applyMusicRs485(r, e);
    else
        applyMusicKnx(r, e);
}
