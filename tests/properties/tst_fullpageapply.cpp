// Applying an edited cell to a copy of a whole-page control's record: which
// field each row reaches (by its caption, parent and grandparent), the
// conversions of option texts, numbers, setpoints and intervals, and the
// value of a thermostat object brought into a new length's range.
#include "model/fullpagefields.h"
#include "properties/propertyapply.h"

#include <QtTest>

namespace {

// Numbers are written the same way in the snapshots and in the expected texts, so that plain
// string comparison is enough.
QString num(int v) { return QString::number(v); }

// Every field as "column=value", named after the project database's columns.
QStringList fields(const Thermostat_S &r)
{
    // The integers come first, then address, length and value of each object. changed() keeps this
    // order, so an expected list with two entries must name the length before the value.
    QStringList f;
    for (int i = 0; i < ThermoIntCount; ++i)
        f << thermoIntName(i) + "=" + num(thermoInt(r, i));
    for (int i = 0; i < ThermoObjCount; ++i) {
        const KnxObj_S o = thermoObj(r, i);
        const QString stem = thermoObjName(i);
        f << stem + "_addr=" + o.addr << stem + "_length=" + num(o.length)
          << stem + "_value=" + num(o.value);
    }
    return f;
}

// The names and texts come from the record's own field accessors, walked up to AcField::count, so
// a field added to the enum before count joins the comparison by itself.
QStringList fields(const Aircondiction &r)
{
    QStringList f;
    for (int i = 0; i < int(AcField::count); ++i)
        f << acFieldName(AcField(i)) + "=" + acText(r, AcField(i));
    return f;
}

// Works as for the air conditioner. Every field is listed, including those a panel type does not
// show, so a write to the wrong field is seen too.
QStringList fields(const Background_Music &r)
{
    QStringList f;
    for (int i = 0; i < int(MusicField::count); ++i)
        f << musicFieldName(MusicField(i)) + "=" + musicText(r, MusicField(i));
    return f;
}

// Compares by position, which works because both lists come from the same fields() overload and so
// have the same columns in the same places. It returns the new "column=value" texts. An edit that
// writes the value already there gives an empty list.
QStringList changed(const QStringList &before, const QStringList &after)
{
    QStringList out;
    for (int i = 0; i < after.size(); ++i) {
        if (before.value(i) != after.at(i))
            out << after.at(i);
    }
    return out;
}

// The members are filled by position, so the order here must stay that of PropertyEdit: caption,
// value, parent, grandparent. All four are strings, and the compiler would not notice a swap.
PropertyEdit edit(const QString &caption, const QString &value, const QString &parent,
                  const QString &granddad)
{
    return PropertyEdit{caption, value, parent, granddad};
}

// Columns that the rows need: a test row names the edit and the fields it changes.
void editColumns()
{
    // These names are the ones that the tests pass to QFETCH, and their order is the order in
    // which addEdit streams its values. Change the three places together.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("granddad");
    QTest::addColumn<QStringList>("changes");
}

// Parent and grandparent default to the text "0", so a row that leaves them out shows that the
// caption alone finds the field. An empty change list means that the edit must leave the whole
// record as it was.
void addEdit(const char *name, const char *caption, const char *value, const QStringList &changes,
             const char *parent = "0", const char *granddad = "0")
{
    QTest::newRow(name) << QString(caption) << QString(value) << QString(parent)
                        << QString(granddad) << changes;
}

} // namespace

// Five pairs of data and test functions share one method: fill a record, list its fields, apply
// one edit, list them again and compare the difference with the row's list. As the difference runs
// over all fields, each row also proves that no other field was touched. The air conditioner and
// music records are tested twice, since the panel type passed to applyTo decides which captions
// count.
class TstFullPageApply : public QObject
{
    Q_OBJECT

private slots:
    void thermostat_data()
    {
        // The columns must exist before the first row is added, so this call comes first in every
        // data function.
        editColumns();
        // Option rows, by caption wherever they stand.
        addEdit("system type", "System type", "Cooling and Heating", {"system_control_type=2"});
        // Option texts are stored as numbers; here "Yes" becomes 1. The row shows up as a change
        // because the record starts with another value.
        addEdit("share object", "Share object", "Yes", {"heat_cool_share_object=1"});
        addEdit("unit fahrenheit", "Unit", "Fahrenheit(℉)", {"init_is_celsius=0"});
        addEdit("unit celsius", "Unit", "Celsius(℃)", {}, "Initial");   // already 1
        addEdit("auto switching", "Auto switching", "Disable", {"init_timer_enable=0"});
        // Intervals are stored in tenths of a second, and the "(s)" is dropped before the
        // conversion: 2.5 becomes 25.
        addEdit("interval", "Interval time", "2.5(s)", {"init_timer_period=25"});
        // The unit is optional, and a whole number is scaled as well: 3 becomes 30.
        addEdit("interval bare", "Interval time", "3", {"init_timer_period=30"});
        // Digits past the tenths are cut and not rounded: 12.39 gives 123.9 tenths, which is
        // stored as 123 and not 124.
        addEdit("interval cut", "Interval time", "12.39(s)", {"init_timer_period=123"});
        // Text that is no number is stored as 0 and does not keep the old interval, unlike an
        // unknown option such as "Party" below.
        addEdit("interval not a number", "Interval time", "abc(s)", {"init_timer_period=0"});
        addEdit("type to show", "Type to show", "Outdoor", {"init_show_indoor_oudoor=1"});
        addEdit("cooling heating state", "Cooling/Heating state", "Heating",
                {"init_mode_temperature=1"});
        addEdit("mode state", "Mode state", "Protection", {"init_mode_scene=3"});
        addEdit("mode state unknown", "Mode state", "Party", {}, "Initial");   // stays 0
        // Setpoints keep their tenths.
        addEdit("setpoint whole", "Cooling night", "18(℃)", {"setpoint_value_cool_night=180"},
                "Setpoint temperature");
        // 23.5 is stored as 235. Reading the text as a whole number would lose the half degree.
        addEdit("setpoint tenths", "Heating comfort", "23.5(℃)", {"setpoint_value_heat_comfort=235"},
                "Setpoint temperature");
        addEdit("setpoint not a number", "Heating protection", "warm(℃)",
                {"setpoint_value_heat_protect=0"}, "Setpoint temperature");
        // Objects by parent and grandparent.
        addEdit("humidity any grandparent", "Addr.", "1/1/1", {"humidity_status_addr=1/1/1"},
                "Humidity", "whatever");
        // For the button objects the parent chooses between the setting and the status object, and
        // the grandparent names the button. This row and the next differ in the parent alone and
        // reach different fields.
        addEdit("night set", "Addr.", "1/2/3", {"button_mode_night_set_addr=1/2/3"}, "Setting",
                "Night");
        addEdit("night status", "Addr.", "1/2/4", {"button_mode_night_status_addr=1/2/4"}, "Status",
                "Night");
        // The same lookup serves the address, length and value rows; the caption picks the member
        // of the object.
        addEdit("cooling status value", "Value", "7", {"button_mode_cool_status_value=7"}, "Status",
                "Cooling");
        // A length is stored as a code and not as a byte count: "1 Byte" is 4, "2 Byte" is 5 and
        // "1 Bit" is 0 in these rows.
        addEdit("fan manual set length", "Length", "1 Byte", {"obj_fan_mode_manual_set_length=4"},
                "Setting", "Fan mode manual");
        // Here the parent alone tells the object, including whether it is a status, while the
        // grandparent is the common section.
        addEdit("setpoint status", "Addr.", "3/0/1",
                {"obj_setpoint_status_heat_night_addr=3/0/1"}, "Heating night setpoint(status)",
                "Object temperature setting");
        addEdit("pi continuous", "Length", "2 Byte", {"obj_pi_heat_continuous_set_length=5"},
                "Heating continuous", "Object pi control");
        // The objects that only shared or PWM thermostats show.
        addEdit("shared setpoint", "Addr.", "4/0/1", {"share_temperature_set_addr=4/0/1"},
                "Setpoint(setting)", "Object temperature setting");
        addEdit("cooling pwm", "Length", "1 Byte", {"obj_pi_cool_pwm_set_length=4"}, "Cooling pwm",
                "Object pi control");
        addEdit("heating pwm", "Addr.", "4/0/2", {"obj_pi_heat_pwm_set_addr=4/0/2"}, "Heating pwm",
                "Object pi control");
        addEdit("share continuous", "Addr.", "4/0/3", {"obj_pi_share_continuous_set_addr=4/0/3"},
                "Share continuous", "Object pi control");
        addEdit("share pwm", "Addr.", "4/0/4", {"obj_pi_share_pwm_set_addr=4/0/4"}, "Sahre pwm",
                "Object pi control");
        // A length the value does not fit brings it into range, for the
        // objects that have a value row only.
        addEdit("comfort value to 1 Byte", "Length", "1 Byte",
                {"button_mode_comfort_set_length=4", "button_mode_comfort_set_value=255"}, "Setting",
                "Comfort");
        // The test starts this object at 300. One byte holds up to 255 and one bit up to 1, so the
        // same start value ends as 255 in the row above and as 1 here.
        addEdit("comfort value to 1 Bit", "Length", "1 Bit",
                {"button_mode_comfort_set_length=0", "button_mode_comfort_set_value=1"}, "Setting",
                "Comfort");
        // The range has a lower end too: the starting value -5 becomes 0, although a longer length
        // was chosen.
        addEdit("negative value to 0", "Length", "2 Byte",
                {"button_mode_standby_set_length=5", "button_mode_standby_set_value=0"}, "Setting",
                "Standby");
        // The test starts this value at 200, which one bit cannot hold, yet it stays. The tree has
        // no row that would show the user such a change.
        addEdit("fanspeed keeps its value", "Length", "1 Bit", {"button_fanspeed_set_length=0"},
                "Setting", "Fanspeed");
        // A length text that is not in the list falls back to code 0, one bit. The value is then
        // fitted to that length, so the starting 100 becomes 1.
        addEdit("unknown length", "Length", "2 Byte(float)",
                {"button_mode_protect_set_length=0", "button_mode_protect_set_value=1"}, "Setting",
                "Protection");
        // Nothing else changes.
        addEdit("fanspeed has no value row", "Value", "9", {}, "Setting", "Fanspeed");
        // Captions are compared whole: "Addr" without its dot reaches nothing, even under a valid
        // parent and grandparent.
        addEdit("other caption under an object", "Addr", "1/2/3", {}, "Setting", "Cooling");
        addEdit("unknown grandparent", "Addr.", "1/2/3", {}, "Setting", "Holiday");
        // Position rows are not handled by this overload, so an edit of X leaves the record alone.
        addEdit("position", "X", "40", {}, "Coordinates");
        addEdit("no caption", "Nothing", "1", {});
    }

    void thermostat()
    {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, parent);
        QFETCH(QString, granddad);
        QFETCH(QStringList, changes);
        Thermostat_S r;
        // The starting values are chosen to fall outside the range that the length rows switch to.
        // With values that fit, those rows could not tell whether the value was adjusted.
        r.button_obj.comfort.set.length = Length2Byte;
        r.button_obj.comfort.set.value = 300;
        r.button_obj.standby.set.value = -5;
        r.button_obj.fanspeed.set.value = 200;
        // The length starts at one byte so that the fallback to code 0 is seen as a change.
        r.button_obj.protect.set.length = Length1Byte;
        r.button_obj.protect.set.value = 100;
        // The snapshot is taken after the starting values are set; taken earlier, it would report
        // them as changes in every row.
        const QStringList before = fields(r);
        PropertyApplication::applyTo(r, edit(caption, value, parent, granddad));
        QCOMPARE(changed(before, fields(r)), changes);
    }

    void airConditionerKnx_data()
    {
        // The rows use the KNX captions, many of which end in a colon or a dot that belongs to the
        // text compared.
        editColumns();
        addEdit("unit fahrenheit", "unit:", "Fahrenheit(℉)", {"is_celsius=0"}, "Temperature setting");
        addEdit("auto switching", "auto switching:", "No", {"is_auto_change=0"}, "Temperature setting");
        // This interval is stored as typed, 120 for 120, whereas the thermostat's is turned into
        // tenths.
        addEdit("interval", "interval time:", "120", {"auto_change_time_value=120"},
                "Temperature setting");
        addEdit("temperature getting", "temperature value getting:", "internal sensor",
                {"temperature_sensor_mode=1"}, "Temperature setting");
        // The sign survives: a correction may be negative and is not raised to 0.
        addEdit("negative correction", "correction:", "-7", {"temperature_correction=-7"},
                "Temperature setting");
        // The captions count modes from 1 and the record from 0, so "mode 3" is stored as 2.
        addEdit("temperature mode", "mode:", "mode 3", {"workmode_temperature=2"},
                "Temperature setting");
        // One caption, four addresses by its group.
        addEdit("temperature address", "setting group addr.", "1/0/1",
                {"obj_set_settemp_addr=1/0/1"}, "Temperature setting");
        addEdit("indoor address", "indoor-temperature group addr.", "1/0/2",
                {"obj_status_indoortemp_addr=1/0/2"}, "Temperature setting");
        addEdit("power address", "setting group addr.", "1/0/3", {"obj_set_power_addr=1/0/3"},
                "Power setting");
        addEdit("fanspeed address", "setting group addr.", "1/0/4", {"obj_set_fanspeed_addr=1/0/4"},
                "Fanspeed setting");
        addEdit("mode address", "setting group addr.", "1/0/5", {"obj_set_mode_addr=1/0/5"},
                "Mode setting");
        // The caption "send value setting:" occurs in the power, fanspeed and mode groups, each
        // with its own option list, so the parent must be known before the text can be turned into
        // a number.
        addEdit("power send value", "send value setting:", "on/off=0/1", {"workmode_power=1"},
                "Power setting");
        addEdit("power feedback", "feedback group addr.", "1/0/6", {"obj_status_power_addr=1/0/6"},
                "Power setting");
        addEdit("fanspeed send value", "send value setting:", "Custom(range)",
                {"workmode_fanspeed=2"}, "Fanspeed setting");
        // The number in the caption is one higher than the one in the field name: "fanspeed 3
        // value:" reaches value_2.
        addEdit("fanspeed value 3", "fanspeed 3 value:", "40", {"obj_set_fanspeed_value_2=40"},
                "Fanspeed setting");
        // Here the feedback caption ends in a colon, while the one of the power group ends in a
        // dot. Each is matched as it is written in its group.
        addEdit("fanspeed feedback", "feedback group addr:", "1/0/7",
                {"obj_status_fanspeed_addr=1/0/7"}, "Fanspeed setting");
        addEdit("fanspeed feedback value 1", "fanspeed 1 feedback value:", "9",
                {"obj_status_fanspeed_value_0=9"}, "Fanspeed setting");
        // "custom" is 2 and "custom(1 byte)" in the next row is 1. The two texts begin alike, so
        // the whole text has to be compared and not just its start.
        addEdit("mode send value custom", "send value setting:", "custom", {"workmode_mode=2"},
                "Mode setting");
        addEdit("mode send value custom 1 byte", "send value setting:", "custom(1 byte)",
                {"workmode_mode=1"}, "Mode setting");
        addEdit("mode value 4", "mode 4 value:", "12", {"obj_set_mode_value_3=12"}, "Mode setting");
        addEdit("mode feedback value 2", "mode 2 feedback value:", "13",
                {"obj_status_mode_value_1=13"}, "Mode setting");
        // The objects of "custom" modes, by their group under "Mode setting".
        addEdit("mode 1 address", "group addr.", "2/0/1", {"obj_set_mode0_addr=2/0/1"},
                "Mode 1 setting", "Mode setting");
        // The group's number is again one higher than the field's, so "Mode 3 setting" reaches
        // mode2. The length uses the same codes as the thermostat, with "2 Byte" stored as 5.
        addEdit("mode 3 length", "length:", "2 Byte", {"obj_set_mode2_len=5"}, "Mode 3 setting",
                "Mode setting");
        // 70000 is more than the 65535 that two bytes can hold, and it is stored unchanged. The
        // fitting of values to lengths shown for the thermostat does not take place here.
        addEdit("mode 4 value not bounded", "value:", "70000", {"obj_set_mode3_val=70000"},
                "Mode 4 setting", "Mode setting");
        addEdit("mode 2 feedback address", "feedback group addr.", "2/0/2",
                {"obj_status_mode1_addr=2/0/2"}, "Mode 2 setting", "Mode setting");
        // In these groups the setting and its feedback have separate captions under one parent, so
        // the word "feedback" in the caption decides between the obj_set and the obj_status field.
        addEdit("mode 2 feedback length", "feedback length:", "1 Byte", {"obj_status_mode1_len=4"},
                "Mode 2 setting", "Mode setting");
        addEdit("mode 2 feedback value", "feedback value:", "3", {"obj_status_mode1_val=3"},
                "Mode 2 setting", "Mode setting");
        // Nothing else.
        addEdit("mode object outside its section", "group addr.", "2/0/1", {}, "Mode 1 setting",
                "Fanspeed setting");
        // A number beyond the fields that exist must be ignored, not written to a neighbouring
        // field.
        addEdit("other caption in a group", "fanspeed 5 value:", "1", {}, "Fanspeed setting");
        // This caption reaches mode_addr on an RS485 panel, as the next pair of tests shows, but
        // with panel type 0 it must do nothing.
        addEdit("rs485 caption", "mode addr", "1/2", {}, "addr setting");
        addEdit("name", "name", "hall", {});
    }

    void airConditionerKnx()
    {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, parent);
        QFETCH(QString, granddad);
        QFETCH(QStringList, changes);
        Aircondiction r;
        const QStringList before = fields(r);
        // The last argument is the panel type. It selects the set of captions: 0 takes the KNX
        // ones and 50, used below, the RS485 ones, for the same kind of record.
        PropertyApplication::applyTo(r, edit(caption, value, parent, granddad), 0);
        QCOMPARE(changed(before, fields(r)), changes);
    }

    void airConditionerRs485_data()
    {
        editColumns();
        // The short RS485 captions have their own option lists; "fan" is stored as 3, and so is
        // "auto" in the speed row.
        addEdit("mode", "mode", "fan", {"mode=3"}, "setting");
        addEdit("fan speed", "Fan speed", "auto", {"speed=3"}, "setting");
        addEdit("status", "status", "open", {"isOpen=1"}, "setting");
        addEdit("status unknown", "status", "", {}, "setting");   // already 0
        // Addresses are stored as typed; "12/34" is not brought into another form on the way.
        addEdit("mode addr", "mode addr", "12/34", {"mode_addr=12/34"}, "addr setting");
        addEdit("speed addr", "speed addr", "1/2", {"speed_addr=1/2"}, "addr setting");
        addEdit("status addr", "status addr", "1/3", {"open_close_addr=1/3"}, "addr setting");
        addEdit("temperature addr", "temperature addr", "1/4", {"temp_up_down_addr=1/4"},
                "addr setting");
        // The counterpart of the "rs485 caption" row above: a KNX caption must not change the
        // record on panel type 50.
        addEdit("knx caption", "unit:", "Fahrenheit(℉)", {}, "Temperature setting");
    }

    void airConditionerRs485()
    {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, parent);
        QFETCH(QString, granddad);
        QFETCH(QStringList, changes);
        Aircondiction r;
        const QStringList before = fields(r);
        PropertyApplication::applyTo(r, edit(caption, value, parent, granddad), 50);
        QCOMPARE(changed(before, fields(r)), changes);
    }

    void musicKnx_data()
    {
        editColumns();
        // As the option texts of the groups differ, "reverse(on/off=0/1)" belongs to the power
        // group and "reverse(play/stop=0/1)" to play-stop; both are stored as 1.
        addEdit("power send value", "send value setting:", "reverse(on/off=0/1)",
                {"obj_power_setting_value=1"}, "power setting");
        addEdit("power address", "status setting group addr.", "1/1/1", {"obj_set_power_addr=1/1/1"},
                "power setting");
        addEdit("power feedback", "feedback status group addr.", "1/1/2",
                {"obj_status_power_addr=1/1/2"}, "power setting");
        addEdit("play-stop send value", "send value setting:", "reverse(play/stop=0/1)",
                {"obj_playstop_setting_value=1"}, "play-stop setting");
        // The expected text has to match the column name letter for letter as musicFieldName()
        // gives it, "stauts" included.
        addEdit("play-stop feedback", "feedback status group addr.", "1/1/3",
                {"obj_stauts_playstop_addr=1/1/3"}, "play-stop setting");
        addEdit("mode custom", "send value setting:", "custom", {"obj_mode_setting_value=1"},
                "mode setting");
        addEdit("mode address", "status setting group addr.", "1/1/4", {"obj_set_mode_addr=1/1/4"},
                "mode setting");
        addEdit("source custom", "send value setting:", "custom",
                {"obj_music_format_setting_value=1"}, "music-source setting");
        addEdit("source feedback", "feedback status group addr.", "1/1/5",
                {"obj_status_music_format_addr=1/1/5"}, "music-source setting");
        addEdit("pre-next send value", "send value setting:", "reverse(next/pre=0/1)",
                {"obj_prenext_setting_value=1"}, "pre-next music setting");
        addEdit("pre-next address", "status setting group addr.", "1/1/6",
                {"obj_set_prenext_addr=1/1/6"}, "pre-next music setting");
        // The caption is valid in other groups, but this group has no feedback object, so the
        // address must not end up in one of theirs.
        addEdit("pre-next has no feedback", "feedback status group addr.", "1/1/7", {},
                "pre-next music setting");
        // The parent is compared as text, so "volumn setting" has to be spelled here as the
        // applying code expects it.
        addEdit("volume address", "status setting group addr.", "1/1/8",
                {"obj_set_volum_addr=1/1/8"}, "volumn setting");
        addEdit("volume feedback", "feedback status group addr.", "1/1/9",
                {"obj_status_volum_addr=1/1/9"}, "volumn setting");
        // Volume has addresses but no choice of send value. Even an option text known from the
        // power group changes nothing here.
        addEdit("volume has no send value", "send value setting:", "reverse(on/off=0/1)", {},
                "volumn setting");
        // "setting" is a group of the RS485 rows. With panel type 0 it names no group, so a known
        // caption under it is ignored.
        addEdit("unknown group", "status setting group addr.", "1/1/1", {}, "setting");
        addEdit("rs485 caption", "volume", "50", {}, "setting");
    }

    void musicKnx()
    {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, parent);
        QFETCH(QString, granddad);
        QFETCH(QStringList, changes);
        Background_Music r;
        const QStringList before = fields(r);
        // The record is freshly made for each row, so no edit can lean on the one before it.
        PropertyApplication::applyTo(r, edit(caption, value, parent, granddad), 0);
        QCOMPARE(changed(before, fields(r)), changes);
    }

    void musicRs485_data()
    {
        editColumns();
        addEdit("volume", "volume", "55", {"volume=55"}, "setting");
        // Text that is no number becomes 0. The row can show this because the record's volume
        // starts at another value.
        addEdit("volume not a number", "volume", "loud", {"volume=0"}, "setting");
        // Option texts are matched exactly as listed, so "all repeate" must keep this spelling to
        // be stored as 3.
        addEdit("mode", "mode", "all repeate", {"mode=3"}, "setting");
        addEdit("play status", "play status", "start", {"isPlay=1"}, "setting");
        addEdit("status", "status", "open", {"isOpen=1"}, "setting");
        addEdit("audio source", "audio source", "FM", {"voice_source=3"}, "setting");
        addEdit("mode addr", "mode addr", "10/20", {"mode_addr=10/20"}, "addr setting");
        addEdit("status addr", "status addr", "10/21", {"open_close_addr=10/21"}, "addr setting");
        addEdit("volume addr", "volume addr", "10/22", {"volume_addr=10/22"}, "addr setting");
        addEdit("play addr", "play addr", "10/23", {"play_stop_addr=10/23"}, "addr setting");
        // "audio source addr" differs from the option caption "audio source" by its ending, and
        // each has to reach its own field, source_addr or voice_source.
        addEdit("source addr", "audio source addr", "10/24", {"source_addr=10/24"}, "addr setting");
        addEdit("music changed addr", "music changed addr", "10/25",
                {"music_former_next_addr=10/25"}, "addr setting");
        addEdit("knx caption", "status setting group addr.", "1/1/1", {}, "power setting");
    }

    void musicRs485()
    {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, parent);
        QFETCH(QString, granddad);
        QFETCH(QStringList, changes);
        Background_Music r;
        const QStringList before = fields(r);
        // Panel type 50 must be passed here. With 0 the short captions are ignored, as the "rs485
        // caption" row of the KNX test shows.
        PropertyApplication::applyTo(r, edit(caption, value, parent, granddad), 50);
        QCOMPARE(changed(before, fields(r)), changes);
    }
};

// Supplies main() and runs every private slot together with its _data function. The .moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstFullPageApply)
#include "tst_fullpageapply.moc"
