// The cell editors of the thermostat, air-conditioner and background-music
// rows: which editor a row gets (by its caption, its group and, for values,
// the length its block shows), how it is filled from the cell and what it
// writes back (addresses in their stored form or empty, decimals with ".",
// nothing the user did not choose).
#include "celleditorharness.h"

#include "properties/acpagedelegate.h"
#include "properties/aircondictiondelegate.h"
#include "properties/bgmusicdelegate.h"
#include "properties/hvaceditdelegate.h"

#include <QLocale>
#include <QtTest>

#include <memory>

using namespace celltest;

namespace {

// The fields not set here keep what Panel_S starts with. These tests use type 0 for KNX, 50 for
// RS485 and 100 for a panel whose music row is expected to get no editor.
Panel_S panelOf(int type)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(320, 240);
    return p;
}

// Turns the kind column into a delegate. The thermostat's takes no panel; the others do, and the
// music delegate is one class whose rows change with the panel type. Text that matches no branch
// ends at the last line, as "type 100 music" does, so a new kind needs its own branch.
std::unique_ptr<QAbstractItemDelegate> newDelegate(const QString &kind, QObject *parent)
{
    if (kind == "thermostat")
        return std::make_unique<HvacEditDelegate>(parent);
    if (kind == "knx ac")
        return std::make_unique<AcPageDelegate>(parent, panelOf(0));
    if (kind == "rs485 ac")
        return std::make_unique<AircondictionDelegate>(parent, panelOf(50));
    if (kind == "knx music")
        return std::make_unique<BgMusicDelegate>(parent, panelOf(0));
    if (kind == "rs485 music")
        return std::make_unique<BgMusicDelegate>(parent, panelOf(50));
    return std::make_unique<BgMusicDelegate>(parent, panelOf(100));
}

// Rows "caption=value" under a group row (top level when the group is
// empty); the row of `caption` among them is edited.
struct Rows : DelegateCell
{
    // The factory holds kind by reference. Where the caller passes a literal, as
    // decimalsIgnoreTheLocale() does, the QString behind it ends with the declaration, so the
    // factory may run during construction but not after it.
    Rows(const QString &kind, const QString &group, const QStringList &rows, const QString &caption)
        : DelegateCell([&](QObject *tree) { return newDelegate(kind, tree); }, group, rows, caption)
    {
    }
};

const QStringList kThermoBlock = {"Addr.=1/2/3", "Length=1 Byte", "Value=300"};
// Two lengths in one group, to tell them apart. "value:" must follow "length:" (1 Bit, so 5 opens
// as 1) and "feedback value:" must follow "feedback length:" (1 Byte, so 200 stays 200). Were the
// first length used for both, 200 would open as 1.
const QStringList kAcModeObject = {"group addr.=2/0/1", "length:=1 Bit",         "value:=5",
                                   "feedback group addr.=", "feedback length:=1 Byte",
                                   "feedback value:=200"};

// These four columns come first in two tables; editorChoice_data() and writeBack_data() add their
// own after them. A data row streams its cells in this order, so a column added here has to be
// added to the lambdas of both.
void columns()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("caption");
}

} // namespace

// Qt Test finds the tests through the private slots: a slot whose name ends in _data fills a
// table, and the slot without that ending then runs once per row, reading its cells by column name
// with QFETCH.
class TstFullPageDelegates : public QObject
{
    Q_OBJECT

private slots:
    // The editor column holds the text describe() gives for an editor. A combo lists its items
    // and, after "@", the current one, with "-" for no choice; a spin or decimal box gives its
    // range, its value after "=" and its unit; a line gives its text and the kind of address it
    // takes. "none" stands for a row without an editor.
    void editorChoice_data()
    {
        columns();
        QTest::addColumn<QString>("editor");
        const QString lengths = "combo 1 Bit|2 Bit|4 Bit|6 Bit|1 Byte|2 Byte";
        const auto one = [](const char *name, const char *kind, const char *group,
                            const char *caption, const char *text, const QString &editor) {
            QTest::newRow(name) << QString(kind) << QString(group)
                                << QStringList(QString(caption) + "=" + text) << QString(caption)
                                << editor;
        };
        // For rows of an object block: a value's range comes from the length row beside it, so the
        // whole block has to be in the tree.
        const auto in = [](const char *name, const char *kind, const char *group,
                           const QStringList &rows, const char *caption, const QString &editor) {
            QTest::newRow(name) << QString(kind) << QString(group) << rows << QString(caption)
                                << editor;
        };
        // Thermostat: the first rule that applies.
        one("address", "thermostat", "", "Address", "1/2/3", "line 1/2/3 knx");
        one("system type", "thermostat", "Control system", "System type", "Heating",
            "combo Cooling|Heating|Cooling and Heating @Heating");
        // An empty cell matches no item, so the box opens with nothing chosen instead of at its
        // first item. The "system type unknown, kept" row of writeBack_data() relies on this to
        // leave the cell empty.
        one("system type unknown", "thermostat", "Control system", "System type", "",
            "combo Cooling|Heating|Cooling and Heating @-");
        one("unit", "thermostat", "Initial", "Unit", "Celsius(℃)",
            "combo Fahrenheit(℉)|Celsius(℃) @Celsius(℃)");
        one("unit fahrenheit", "thermostat", "Initial", "Unit", "Fahrenheit(℉)",
            "combo Fahrenheit(℉)|Celsius(℃) @Fahrenheit(℉)");
        one("auto switching", "thermostat", "Initial", "Auto switching", "Enable",
            "combo Disable|Enable @Enable");
        one("interval", "thermostat", "Initial", "Interval time", "12.5(s)",
            "decimal 0..100 =12.5 (s)");
        one("type to show", "thermostat", "Initial", "Type to show", "Outdoor",
            "combo Indoor|Outdoor @Outdoor");
        one("cooling heating state", "thermostat", "Initial", "Cooling/Heating state", "Cooling",
            "combo Cooling|Heating @Cooling");
        one("mode state", "thermostat", "Initial", "Mode state", "Night",
            "combo Comfort|Standby|Night|Protection @Night");
        one("addr", "thermostat", "Setting", "Addr.", "1/2/3", "line 1/2/3 knx");
        one("length", "thermostat", "Setting", "Length", "2 Byte", lengths + " @2 Byte");
        in("value of 1 Byte", "thermostat", "Setting", {"Addr.=", "Length=1 Byte", "Value=12"},
           "Value", "spin 0..255 =12");
        in("value of 1 Bit clamped", "thermostat", "Setting", {"Addr.=", "Length=1 Bit", "Value=300"},
           "Value", "spin 0..1 =1");
        in("value of the block's length", "thermostat", "Setting", kThermoBlock, "Value",
           "spin 0..255 =255");
        // "3 Byte" is not a length the delegate knows, so the maximum is 0, the range shrinks to
        // 0..0 and 5 opens as 0.
        in("value of unknown length", "thermostat", "Setting",
           {"Addr.=", "Length=3 Byte", "Value=5"}, "Value", "spin 0..0 =0");
        one("setpoint", "thermostat", "Setpoint temperature", "Cooling comfort", "21(℃)",
            "decimal 0..40 =21 (℃)");
        one("setpoint tenths", "thermostat", "Setpoint temperature", "Heating night", "23.5(℃)",
            "decimal 0..40 =23.5 (℃)");
        // The box stops at 40, so 45 opens as 40. That is what the editor shows, not what the cell
        // gets: an untouched commit leaves 45(℃), as writeBack_data() checks.
        one("setpoint beyond", "thermostat", "Setpoint temperature", "Heating night", "45(℃)",
            "decimal 0..40 =40 (℃)");
        one("share object", "thermostat", "Share object setting", "Share object", "Yes",
            "combo No|Yes @Yes");
        one("x", "thermostat", "Coordinates", "X", "30", "none");
        one("setting", "thermostat", "Cooling", "Setting", "", "none");
        one("object row", "thermostat", "Object pi control", "Sahre pwm", "", "none");
        // KNX air conditioner.
        one("ac unit", "knx ac", "Temperature setting", "unit:", "Fahrenheit(℉)",
            "combo Centigrade(℃)|Fahrenheit(℉) @Fahrenheit(℉)");
        one("ac auto switching", "knx ac", "Temperature setting", "auto switching:", "Yes",
            "combo No|Yes @Yes");
        one("ac interval", "knx ac", "Temperature setting", "interval time:", "30s",
            "spin 10..300 =30 s");
        // The box clamps at both ends: 5 opens as 10 and, in the next row, 600 opens as 300.
        one("ac interval below", "knx ac", "Temperature setting", "interval time:", "5s",
            "spin 10..300 =10 s");
        one("ac interval above", "knx ac", "Temperature setting", "interval time:", "600s",
            "spin 10..300 =300 s");
        one("ac temperature getting", "knx ac", "Temperature setting", "temperature value getting:",
            "knx bus", "combo knx bus|internal sensor @knx bus");
        // The correction is a whole number of tenths, with the factor as part of the unit: -7 with
        // "*0.1(℃)" is -0.7 degrees. The editor is therefore an integer box, not a decimal one.
        one("ac correction", "knx ac", "Temperature setting", "correction:", "-7*0.1(℃)",
            "spin -50..50 =-7 *0.1(℃)");
        one("ac correction below", "knx ac", "Temperature setting", "correction:", "-80*0.1(℃)",
            "spin -50..50 =-50 *0.1(℃)");
        one("ac mode", "knx ac", "Temperature setting", "mode:", "mode 2",
            "combo mode 1|mode 2|mode 3 @mode 2");
        // Three groups use the caption "send value setting:" with different items, so the choice
        // needs the group as well as the caption.
        one("ac power send value", "knx ac", "Power setting", "send value setting:", "on/off=0/1",
            "combo on/off=1/0|on/off=0/1 @on/off=0/1");
        one("ac fanspeed send value", "knx ac", "Fanspeed setting", "send value setting:",
            "Fixed value", "combo Fixed value|Custom(value)|Custom(range) @Fixed value");
        one("ac mode send value", "knx ac", "Mode setting", "send value setting:", "custom",
            "combo default(1 byte)|custom(1 byte)|custom @custom");
        // In a group without a list of its own the caption still gets a combo, but an empty one:
        // no items between the two spaces and no current item. The music delegate differs here and
        // gives no editor, see "knx music other group".
        one("ac send value elsewhere", "knx ac", "Temperature setting", "send value setting:", "x",
            "combo  @-");
        one("ac fanspeed value", "knx ac", "Fanspeed setting", "fanspeed 2 feedback value:", "7",
            "spin 0..255 =7");
        one("ac mode value", "knx ac", "Mode setting", "mode 3 value:", "300", "spin 0..255 =255");
        one("ac feedback address", "knx ac", "Fanspeed setting", "feedback group addr:", "1/1/1",
            "line 1/1/1 knx");
        one("ac indoor address", "knx ac", "Temperature setting", "indoor-temperature group addr.",
            "", "line  knx");
        in("ac object length", "knx ac", "Mode 2 setting", kAcModeObject, "length:",
           lengths + " @1 Bit");
        in("ac object value of 1 Bit", "knx ac", "Mode 2 setting", kAcModeObject, "value:",
           "spin 0..1 =1");
        in("ac object feedback value of 1 Byte", "knx ac", "Mode 2 setting", kAcModeObject,
           "feedback value:", "spin 0..255 =200");
        one("ac name", "knx ac", "", "name", "Aircondiction", "none");
        one("ac x", "knx ac", "coordinates", "x", "0", "none");
        // RS485 air conditioner.
        one("rs485 mode", "rs485 ac", "setting", "mode", "heat", "combo cool|heat|dehumidity|fan @heat");
        one("rs485 fan speed unknown", "rs485 ac", "setting", "Fan speed", "",
            "combo high|middle|low|auto @-");
        one("rs485 status", "rs485 ac", "setting", "status", "open", "combo close|open @open");
        // RS485 addresses have two parts where KNX ones have three, so the line must report the
        // other kind of input rule.
        one("rs485 address", "rs485 ac", "addr setting", "temperature addr", "1/2", "line 1/2 rs485");
        // The RS485 project keeps the air conditioner's and the music's name.
        one("rs485 name", "rs485 ac", "", "name", "Aircondiction", "line Aircondiction");
        one("rs485 music name", "rs485 music", "", "name", "Music", "line Music");
        one("knx music name", "knx music", "", "name", "Music", "none");
        // Music.
        one("knx music address", "knx music", "volumn setting", "feedback status group addr.", "",
            "line  knx");
        one("knx music power", "knx music", "power setting", "send value setting:",
            "order(on/off=1/0)", "combo order(on/off=1/0)|reverse(on/off=0/1) @order(on/off=1/0)");
        one("knx music mode", "knx music", "mode setting", "send value setting:", "default",
            "combo custom|default @default");
        one("knx music pre-next", "knx music", "pre-next music setting", "send value setting:",
            "reverse(next/pre=0/1)",
            "combo order(next/pre=1/0)|reverse(next/pre=0/1) @reverse(next/pre=0/1)");
        one("knx music other group", "knx music", "volumn setting", "send value setting:", "",
            "none");
        // An RS485 caption on a KNX panel gets nothing; "rs485 music knx caption" checks the other
        // way round. One delegate serves both, so the panel type has to keep its two sets of
        // captions apart.
        one("knx music rs485 caption", "knx music", "setting", "volume", "10", "none");
        one("rs485 music volume", "rs485 music", "setting", "volume", "150", "spin 0..100 =100");
        one("rs485 music mode", "rs485 music", "setting", "mode", "random",
            "combo order cycle|single cycle|random|all repeate @random");
        one("rs485 music mode unknown", "rs485 music", "setting", "mode", "",
            "combo order cycle|single cycle|random|all repeate @-");
        one("rs485 music source", "rs485 music", "setting", "audio source", "FM",
            "combo U disk|SD card|External audio source|FM @FM");
        one("rs485 music play status", "rs485 music", "setting", "play status", "stop",
            "combo stop|start @stop");
        one("rs485 music address", "rs485 music", "addr setting", "music changed addr", "3/4",
            "line 3/4 rs485");
        one("rs485 music knx caption", "rs485 music", "power setting", "status setting group addr.",
            "", "none");
        one("type 100 music", "type 100 music", "setting", "volume", "10", "none");
    }

    void editorChoice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, group);
        QFETCH(QStringList, rows);
        QFETCH(QString, caption);
        QFETCH(QString, editor);
        Rows tree(kind, group, rows, caption);
        // A caption that is not among the rows fails here, before it could pass for a row that
        // expects "none".
        QVERIFY(tree.row);
        QCOMPARE(describe(tree.open()), editor);
    }

    // The action column is what the user does: "type:" enters text, "pick:" chooses a combo item
    // and "keep" touches nothing. The written column is the cell's text after the commit.
    void writeBack_data()
    {
        columns();
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");
        const auto one = [](const char *name, const char *kind, const char *group,
                            const char *caption, const char *text, const char *action,
                            const char *written) {
            QTest::newRow(name) << QString(kind) << QString(group)
                                << QStringList(QString(caption) + "=" + text) << QString(caption)
                                << QString(action) << QString(written);
        };
        // Thermostat addresses: "." stored as "/", 0/0/0 and unfinished ones cleared.
        one("addr dots", "thermostat", "Setting", "Addr.", "", "type:1.2.3", "1/2/3");
        // The cell starts with an address so that clearing it can be seen; from an empty start, an
        // editor that wrote nothing would pass too.
        one("addr zero", "thermostat", "Setting", "Addr.", "1/1/1", "type:0/0/0", "");
        one("address zero", "thermostat", "", "Address", "1/1/1", "type:0.0.0", "");
        one("addr unfinished", "thermostat", "Setting", "Addr.", "1/1/1", "type:1/2", "");
        // Characters are judged as they go in: after 1 the 6 is refused, because 16 is beyond the
        // main group's 15, and /0/0 still follows, which gives 1/0/0.
        one("addr 16 cannot be typed", "thermostat", "Setting", "Addr.", "", "type:16/0/0", "1/0/0");
        one("addr bar cannot be typed", "thermostat", "Setting", "Addr.", "", "type:1|2|3", "");
        // Decimals: "." whatever the locale, shown as the row shows them.
        one("setpoint kept", "thermostat", "Setpoint temperature", "Cooling comfort", "21(℃)", "keep",
            "21(℃)");
        one("setpoint tenths kept", "thermostat", "Setpoint temperature", "Cooling comfort",
            "23.5(℃)", "keep", "23.5(℃)");
        one("setpoint typed", "thermostat", "Setpoint temperature", "Cooling night", "32(℃)",
            "type:18", "18(℃)");
        one("setpoint tenths typed", "thermostat", "Setpoint temperature", "Cooling night",
            "32(℃)", "type:18.5", "18.5(℃)");
        // The box opens at 40, yet leaving it alone must not write 40 over 45: a clamped value is
        // not the user's choice.
        one("setpoint beyond, kept", "thermostat", "Setpoint temperature", "Cooling night",
            "45(℃)", "keep", "45(℃)");
        one("interval typed", "thermostat", "Initial", "Interval time", "10(s)", "type:12.5",
            "12.5(s)");
        one("interval hundredths, kept", "thermostat", "Initial", "Interval time", "1.25(s)", "keep",
            "1.25(s)");
        // Combos write their item; one that matches nothing writes nothing.
        one("unit", "thermostat", "Initial", "Unit", "Celsius(℃)", "pick:Fahrenheit(℉)",
            "Fahrenheit(℉)");
        one("system type unknown, kept", "thermostat", "Control system", "System type", "", "keep",
            "");
        one("mode state", "thermostat", "Initial", "Mode state", "Comfort", "pick:Standby", "Standby");
        // KNX air conditioner: bare numbers, stored addresses.
        one("ac interval", "knx ac", "Temperature setting", "interval time:", "30s", "keep", "30");
        // A value moved by the range is left as it was, unit included: 5s opens as 10 and stays
        // 5s. In the row above, 30 fits the range and is written back as the bare number, without
        // the "s".
        one("ac interval below, kept", "knx ac", "Temperature setting", "interval time:", "5s",
            "keep", "5s");
        one("ac interval typed", "knx ac", "Temperature setting", "interval time:", "30s",
            "type:120", "120");
        one("ac correction", "knx ac", "Temperature setting", "correction:", "-7*0.1(℃)", "keep",
            "-7");
        one("ac address dots", "knx ac", "Power setting", "setting group addr.", "", "type:1.2.3",
            "1/2/3");
        one("ac address zero", "knx ac", "Power setting", "feedback group addr.", "1/1/1",
            "type:0.0.0", "");
        one("ac send value", "knx ac", "Mode setting", "send value setting:", "default(1 byte)",
            "pick:custom", "custom");
        one("ac mode value", "knx ac", "Mode setting", "mode 2 value:", "1", "type:9", "9");
        // RS485 air conditioner.
        one("rs485 address dots", "rs485 ac", "addr setting", "mode addr", "", "type:12.34", "12/34");
        one("rs485 address extremes", "rs485 ac", "addr setting", "speed addr", "", "type:255/255",
            "255/255");
        // 0/0 is stored as an RS485 address, unlike KNX 0/0/0, which clears the cell.
        one("rs485 address zero", "rs485 ac", "addr setting", "status addr", "", "type:0/0", "0/0");
        one("rs485 address unfinished", "rs485 ac", "addr setting", "status addr", "1/1", "type:12/",
            "");
        one("rs485 256 cannot be typed", "rs485 ac", "addr setting", "mode addr", "", "type:256/1",
            "25/1");
        one("rs485 status", "rs485 ac", "setting", "status", "close", "pick:open", "open");
        one("rs485 fan speed unknown, kept", "rs485 ac", "setting", "Fan speed", "", "keep", "");
        // Music.
        one("knx music dots", "knx music", "mode setting", "status setting group addr.", "",
            "type:1.2.3", "1/2/3");
        one("knx music unfinished", "knx music", "mode setting", "status setting group addr.",
            "1/1/1", "type:1/2", "");
        // The middle group ends at 7, so the 8 is refused. What can still be typed does not make
        // three parts, and an unfinished address leaves the cell empty.
        one("knx music middle 8 cannot be typed", "knx music", "mode setting",
            "feedback status group addr.", "", "type:1/8/0", "");
        one("knx music zero", "knx music", "power setting", "status setting group addr.", "1/1/1",
            "type:0/0/0", "");
        one("knx music custom", "knx music", "music-source setting", "send value setting:",
            "default", "pick:custom", "custom");
        one("rs485 music dots", "rs485 music", "addr setting", "volume addr", "", "type:10.20",
            "10/20");
        // After a leading 0 the next digit is refused, so 07/1 arrives as 0/1.
        one("rs485 music leading zero cannot be typed", "rs485 music", "addr setting", "play addr",
            "", "type:07/1", "0/1");
        one("rs485 music volume", "rs485 music", "setting", "volume", "10", "type:55", "55");
        // The last 1 would make 101, beyond 100, and is refused. The 10 that stays is also the
        // cell's old text.
        one("rs485 music volume above", "rs485 music", "setting", "volume", "10", "type:101", "10");
        one("rs485 music mode unknown, kept", "rs485 music", "setting", "mode", "", "keep", "");
    }

    void writeBack()
    {
        QFETCH(QString, kind);
        QFETCH(QString, group);
        QFETCH(QStringList, rows);
        QFETCH(QString, caption);
        QFETCH(QString, action);
        QFETCH(QString, written);
        Rows tree(kind, group, rows, caption);
        QWidget *editor = tree.open();
        // Each row of this table expects an editor; without this check a null pointer would go on
        // to act() and commit().
        QVERIFY(editor);
        tree.act(editor, action);
        QCOMPARE(tree.commit(editor), written);
    }

    // A German desktop writes "," as its decimal sign; the decimal boxes read
    // it as "." and write "." only.
    void decimalsIgnoreTheLocale()
    {
        const QLocale previous;
        // Set before the tree and its editor are made, so that the box is created under the German
        // default.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Rows tree("thermostat", "Initial", {"Interval time=10(s)"}, "Interval time");
        QWidget *editor = tree.open();
        QCOMPARE(describe(editor), QString("decimal 0..100 =10 (s)"));
        tree.act(editor, "type:12,5");
        const QString written = tree.commit(editor);
        // The same editor is typed into and committed a second time, so the commit before it has
        // to leave the editor alive.
        tree.act(editor, "type:12.5");
        const QString dotted = tree.commit(editor);
        // Put back before the two results are compared, since a failing QCOMPARE returns from the
        // function at once and the tests that follow would run with the German default.
        QLocale::setDefault(previous);
        QCOMPARE(written, QString("12.5(s)"));
        QCOMPARE(dotted, QString("12.5(s)"));
    }

    // The largest number a length holds is two to the power of its bits, less one: 6 Bit gives 64
    // - 1 = 63 and 2 Byte gives 65536 - 1 = 65535. This is the upper end of the value boxes that
    // follow a length row.
    void lengthMaxValue_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("max");
        QTest::newRow("1 Bit") << "1 Bit" << 1;
        QTest::newRow("2 Bit") << "2 Bit" << 3;
        QTest::newRow("4 Bit") << "4 Bit" << 15;
        QTest::newRow("6 Bit") << "6 Bit" << 63;
        QTest::newRow("1 Byte") << "1 Byte" << 255;
        QTest::newRow("2 Byte") << "2 Byte" << 65535;
        // The match is exact. A longer name or another case counts as an unknown length and gives
        // 0, which leaves a value box the range 0..0.
        QTest::newRow("full name") << "2 Byte(float)" << 0;
        QTest::newRow("other case") << "1 bit" << 0;
    }

    void lengthMaxValue()
    {
        QFETCH(QString, length);
        QFETCH(int, max);
        // Both delegates have a static function of this name, and their answers must agree.
        QCOMPARE(HvacEditDelegate::lengthMaxValue(length), max);
        QCOMPARE(AcPageDelegate::lengthMaxValue(length), max);
    }

    // Each text is looked up in both delegates: the number is its position in the combo that
    // offers it, counted from 0, and 0 again in a delegate that does not know it. A 0 can thus
    // mean the first item or no match, and a caller cannot tell which.
    void optionPositions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("thermostat");
        QTest::addColumn<int>("music");
        QTest::newRow("2 Byte") << "2 Byte" << 5 << 0;
        QTest::newRow("Cooling and Heating") << "Cooling and Heating" << 2 << 0;
        QTest::newRow("Celsius with its sign") << "Celsius(℃)" << 1 << 0;
        QTest::newRow("Fahrenheit with its sign") << "Fahrenheit(℉)" << 0 << 0;
        QTest::newRow("Protection") << "Protection" << 3 << 0;
        QTest::newRow("Yes") << "Yes" << 1 << 0;
        QTest::newRow("all repeate") << "all repeate" << 0 << 3;
        QTest::newRow("open") << "open" << 0 << 1;
        QTest::newRow("start") << "start" << 0 << 1;
        QTest::newRow("External audio source") << "External audio source" << 0 << 2;
        QTest::newRow("reverse(play/stop=0/1)") << "reverse(play/stop=0/1)" << 0 << 1;
        QTest::newRow("default is second") << "default" << 0 << 1;
        QTest::newRow("unknown") << "loud" << 0 << 0;
    }

    void optionPositions()
    {
        QFETCH(QString, text);
        QFETCH(int, thermostat);
        QFETCH(int, music);
        QCOMPARE(HvacEditDelegate().optionIndex(text), thermostat);
        // Positions need no cell, so both delegates are made without a tree. With panel type 0 the
        // music one also finds RS485 items such as "all repeate".
        QCOMPARE(BgMusicDelegate(nullptr, panelOf(0)).optionValue(text), music);
    }
};

// Editors are widgets and need a QApplication, which QTEST_MAIN makes when QtWidgets is in use.
// The .moc below holds the meta-object code of a class declared in a .cpp; without it the program
// does not link.
QTEST_MAIN(TstFullPageDelegates)
#include "tst_fullpagedelegates.moc"
