// The property rows of the whole-page controls: which thermostat rows a
// system type, a shared object, the PI control types, the fan mode and the
// protocol leave visible; the values as the rows show them; the air
// conditioner's rows and their editable cells by its send values; the music
// rows by protocol and volume type; the cell editors installed for each.
#include "propertyharness.h"

#include "model/fullpagefields.h"
#include "properties/acpagedelegate.h"
#include "properties/aircondictiondelegate.h"
#include "properties/bgmusicdelegate.h"
#include "properties/hvaceditdelegate.h"

#include <QtTest>

#include <algorithm>

using namespace propertytest;

namespace {

// Captions of the visible children, "|" between them.
QString visibleChildren(const QTreeWidgetItem *row)
{
    // A null row gives an empty string, because the loop condition tests it first. A child counts
    // as visible by its own hidden flag, so the children of a hidden parent are still listed;
    // callers that care test the parent themselves.
    QStringList out;
    for (int i = 0; row && i < row->childCount(); ++i) {
        if (!row->child(i)->isHidden())
            out << row->child(i)->text(0);
    }
    // The order of the captions is the order in the tree, so comparing the joined text also fails
    // when rows are present but have moved.
    return out.join('|');
}

// Works like visibleChildren on the rows without a parent. Hidden groups are left out together
// with everything below them.
QString visibleTop(const QTreeWidget &tree)
{
    QStringList out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (!tree.topLevelItem(i)->isHidden())
            out << tree.topLevelItem(i)->text(0);
    }
    return out.join('|');
}

// A button row as "caption(block: rows, block: rows)"; "-" when it is hidden.
QString buttonBlocks(const QTreeWidgetItem *row)
{
    // A row that is missing reads the same as one that is hidden, so "-" in the expected text does
    // not tell the two apart.
    if (!row || row->isHidden())
        return "-";
    QStringList blocks;
    // Blocks are listed without testing whether they are hidden themselves; the hidden test
    // applies to the rows inside them. An expected "Cooling(Setting: Addr.|Length|Value)"
    // therefore means that the button has no Status block at all, since a hidden one would still
    // add "Status: ".
    for (int i = 0; i < row->childCount(); ++i)
        blocks << row->child(i)->text(0) + ": " + visibleChildren(row->child(i));
    return row->text(0) + "(" + blocks.join(", ") + ")";
}

// Thermostat settings: "system", "share", "cool", "heat", "shareType",
// "fanAuto", "timer" as "name=value" words.
void configure(Thermostat_S &r, const QString &settings)
{
    // Words are applied one after the other and whatever is not named keeps the value the record
    // came with. "system=0 cool=1" changes two fields and leaves the fan mode setting as it was. A
    // name outside the chain below is passed over silently, so a misspelt word shows up as a
    // failing comparison, not as an error here.
    for (const QString &word : settings.split(' ', Qt::SkipEmptyParts)) {
        const QString name = word.section('=', 0, 0);
        // The text after the first "=" is the number; a word without one, or with something that
        // is no number, gives 0.
        const int value = word.section('=', 1).toInt();
        if (name == "system")
            r.system_control_type = value;
        else if (name == "share")
            r.heat_cool_share_object = value;
        else if (name == "cool")
            r.cool_control.control_type = value;
        else if (name == "heat")
            r.heat_control.control_type = value;
        else if (name == "shareType")
            r.share_control.control_type = value;
        else if (name == "fanAuto")
            r.fan_mode_auto_enable = value;
        else if (name == "timer")
            r.init.init_timer_enable = value;
    }
}

// The captions must match the tree's letter for letter and stand in its order, since they are
// joined into larger expectations with "|" and compared as whole strings.
const QString kCoolingSetpoints = "Cooling comfort|Cooling standby|Cooling night|Cooling protection";
const QString kHeatingSetpoints = "Heating comfort|Heating standby|Heating night|Heating protection";
// Status captions differ from the setpoint captions by their suffix and belong to the object
// group. They are kept apart from "Cooling setpoint(setting)" because the shared case replaces
// that row but leaves these.
const QString kCoolingStatus = "Cooling comfort setpoint(status)|Cooling standby setpoint(status)|"
                               "Cooling night setpoint(status)|Cooling protection setpoint(status)";
const QString kHeatingStatus = "Heating comfort setpoint(status)|Heating standby setpoint(status)|"
                               "Heating night setpoint(status)|Heating protection setpoint(status)";
// The top rows for a thermostat that both cools and heats on a KNX panel. The cooling or heating
// cases derive theirs by cutting out the text "Share object setting|", including its separator, so
// that caption must not become the last one.
const QString kKnxTop = "Coordinates|Control system|Share object setting|Initial|Object sensor|"
                        "Setpoint temperature|Object button setting|Object temperature setting|"
                        "Object pi control";
// Button rows that stay whichever of cooling and heating is shown; the tests put "Cooling|",
// "Heating|" or both in front.
const QString kModes = "Comfort|Standby|Night|Protection|Fanspeed";
// Separate from kModes because the two fan mode rows go away together when the automatic fan mode
// is off.
const QString kFanModes = "Fan mode auto|Fan mode manual";

} // namespace

// Qt Test runs the private slots in order of declaration and calls a test once for each row of the
// slot with the same name plus "_data". Test functions build their own PropertyHarness, so no item
// or tree carries over from one data row to the next.
class TstFullPageRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the registration is done by the time
    // any test adds an item.
    void initTestCase() { testsupport::registerImages(); }

    // A "-" in the last columns stands for a hidden group or button. The settings column is in the
    // notation of configure, the others in that of visibleChildren and buttonBlocks.
    void thermostatVisibility_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("setpoints");
        QTest::addColumn<QString>("objects");
        QTest::addColumn<QString>("pi");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("cooling");
        QTest::addColumn<QString>("heating");
        // A copy, since remove() edits the string in place: "Control system|Share object
        // setting|Initial" becomes "Control system|Initial".
        QString noShare = kKnxTop;
        noShare.remove("Share object setting|");
        // Both blocks of a cooling or heating button, as expected when the thermostat does both.
        // With one of the two the button has its Setting block alone.
        const QString full = "Setting: Addr.|Length|Value, Status: Addr.|Length|Value";
        // With a single function the other one's setpoints, objects, PI row and button all have to
        // be gone, and there is nothing to share. The fan mode rows are expected although the
        // settings do not mention them, so this relies on a new record having the automatic fan
        // mode on.
        QTest::newRow("cooling only")
            << 0 << "system=0 cool=0" << noShare << kCoolingSetpoints
            << "Cooling setpoint(setting)|" + kCoolingStatus << "Cooling continuous"
            << "Cooling|" + kModes + "|" + kFanModes << "Cooling(Setting: Addr.|Length|Value)" << "-";
        QTest::newRow("cooling only, pwm")
            << 0 << "system=0 cool=1" << noShare << kCoolingSetpoints
            << "Cooling setpoint(setting)|" + kCoolingStatus << "Cooling pwm"
            << "Cooling|" + kModes + "|" + kFanModes << "Cooling(Setting: Addr.|Length|Value)" << "-";
        QTest::newRow("heating only")
            << 0 << "system=1 heat=0" << noShare << kHeatingSetpoints
            << "Heating setpoint(setting)|" + kHeatingStatus << "Heating continuous"
            << "Heating|" + kModes + "|" + kFanModes << "-" << "Heating(Setting: Addr.|Length|Value)";
        // Separate objects take one PI row per function, chosen by that function's own control
        // type: cool=1 gives "Cooling pwm" while heat=0 gives "Heating continuous". The differing
        // values show that the two types are not mixed up.
        QTest::newRow("both, separate objects")
            << 0 << "system=2 share=0 cool=1 heat=0" << kKnxTop
            << kCoolingSetpoints + "|" + kHeatingSetpoints
            << "Cooling setpoint(setting)|Heating setpoint(setting)|" + kCoolingStatus + "|"
                   + kHeatingStatus
            << "Cooling pwm|Heating continuous" << "Cooling|Heating|" + kModes + "|" + kFanModes
            << "Cooling(" + full + ")" << "Heating(" + full + ")";
        // Sharing merges the two setting rows into one "Setpoint(setting)" and leaves a single PI
        // row picked by shareType. The eight status rows stay separate.
        QTest::newRow("both, shared continuous")
            << 0 << "system=2 share=1 shareType=0" << kKnxTop
            << kCoolingSetpoints + "|" + kHeatingSetpoints
            << "Setpoint(setting)|" + kCoolingStatus + "|" + kHeatingStatus << "Share continuous"
            << "Cooling|Heating|" + kModes + "|" + kFanModes << "Cooling(" + full + ")"
            << "Heating(" + full + ")";
        QTest::newRow("both, shared pwm")
            << 0 << "system=2 share=1 shareType=1" << kKnxTop
            << kCoolingSetpoints + "|" + kHeatingSetpoints
            << "Setpoint(setting)|" + kCoolingStatus + "|" + kHeatingStatus << "Sahre pwm"
            << "Cooling|Heating|" + kModes + "|" + kFanModes << "Cooling(" + full + ")"
            << "Heating(" + full + ")";
        // Codes outside the known range must not empty the tree: system 5 is shown like 2 and
        // share 3 like 1, so the expectations equal those of "both, shared continuous".
        QTest::newRow("unknown system type and share code")
            << 0 << "system=5 share=3 shareType=0" << kKnxTop
            << kCoolingSetpoints + "|" + kHeatingSetpoints
            << "Setpoint(setting)|" + kCoolingStatus + "|" + kHeatingStatus << "Share continuous"
            << "Cooling|Heating|" + kModes + "|" + kFanModes << "Cooling(" + full + ")"
            << "Heating(" + full + ")";
        // Turning the automatic mode off removes the manual row as well, not just the automatic
        // one.
        QTest::newRow("fan modes off")
            << 0 << "system=0 fanAuto=0" << noShare << kCoolingSetpoints
            << "Cooling setpoint(setting)|" + kCoolingStatus << "Cooling continuous"
            << "Cooling|" + kModes << "Cooling(Setting: Addr.|Length|Value)" << "-";
        // The three object groups are hidden here, hence their "-". The Cooling and Heating
        // buttons still give full text, because a hidden group does not set the hidden flag of the
        // rows below it.
        QTest::newRow("rs485")
            << 50 << "system=2" << "Coordinates|Control system|Initial|Setpoint temperature"
            << kCoolingSetpoints + "|" + kHeatingSetpoints << "-" << "-" << "-"
            << "Cooling(" + full + ")" << "Heating(" + full + ")";
    }

    void thermostatVisibility()
    {
        // QFETCH finds a column by the variable's name and type, so both must agree with the
        // addColumn calls of the data slot.
        QFETCH(int, panelType);
        QFETCH(QString, settings);
        QFETCH(QString, top);
        QFETCH(QString, setpoints);
        QFETCH(QString, objects);
        QFETCH(QString, pi);
        QFETCH(QString, buttons);
        QFETCH(QString, cooling);
        QFETCH(QString, heating);
        // RS485 panels offer no thermostat: one made on a KNX page is listed
        // by a tree of the panel type.
        PropertyHarness h(0);
        NodeUI *item = h.add(ThermostatItemType);
        Thermostat_S r = recordOf<Thermostat_S>(item);
        // The settings are written to a copy of the record, which has to go back to the item
        // before the tree lists it; otherwise the rows would show the untouched thermostat.
        configure(r, settings);
        item->setRecord(r);
        // The panel is given to the tree before the item is listed, as the visible rows depend on
        // the panel's type. For type 50 this replaces the KNX panel the harness was made with.
        Panel_S panel = panelOf(panelType);
        h.tree.setPanel(&panel);
        h.tree.sViewUI(item);
        // qobject_cast gives null for a delegate of another class, so this checks which editor
        // serves the value column, not merely that there is one.
        QVERIFY(qobject_cast<HvacEditDelegate *>(h.tree.itemDelegateForColumn(1)));
        QCOMPARE(visibleTop(h.tree), top);
        QCOMPARE(visibleChildren(h.row({"Setpoint temperature"})), setpoints);
        // The group's own flag is tested first because visibleChildren would go on listing the
        // rows of a hidden group. The caption passed in must be that of an existing row.
        const auto shown = [&](const QString &group) {
            QTreeWidgetItem *row = h.row({group});
            return row->isHidden() ? QString("-") : visibleChildren(row);
        };
        QCOMPARE(shown("Object temperature setting"), objects);
        QCOMPARE(shown("Object pi control"), pi);
        QCOMPARE(shown("Object button setting"), buttons);
        // The two buttons are looked at on their own as well, since the list of visible buttons
        // says nothing about the blocks and rows inside them.
        QCOMPARE(buttonBlocks(h.row({"Object button setting", "Cooling"})), cooling);
        QCOMPARE(buttonBlocks(h.row({"Object button setting", "Heating"})), heating);
        // Fan speed objects carry no value, whatever is shown.
        QCOMPARE(buttonBlocks(h.row({"Object button setting", "Fanspeed"})).remove(" "),
                 QString("Fanspeed(Setting:Addr.|Length,Status:Addr.|Length)"));
        // The interval only on KNX panels with automatic switching.
        QCOMPARE(visibleChildren(h.row({"Initial"})).contains("Interval time"), panelType < 50);
    }

    // Each row stores one integer, named as thermoIntName names it, and gives the path of the row
    // that shows it. Everything else in the record keeps its initial value, so the expected unit
    // signs rest on that too.
    void thermostatValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("shown");
        const QStringList initial = {"Initial"};
        // Setpoints are stored in tenths: 235 is shown as 23.5.
        QTest::newRow("setpoint tenths") << "setpoint_value_cool_comfort" << 235
                                         << QStringList{"Setpoint temperature", "Cooling comfort"}
                                         << "23.5(℃)";
        // A whole number of degrees loses its decimal part: 210 reads "21", not "21.0".
        QTest::newRow("setpoint whole") << "setpoint_value_heat_night" << 210
                                        << QStringList{"Setpoint temperature", "Heating night"}
                                        << "21(℃)";
        QTest::newRow("setpoint in Fahrenheit") << "init_is_celsius" << 0
                                                << QStringList{"Setpoint temperature", "Cooling night"}
                                                << "32(℃)";
        QTest::newRow("unit Fahrenheit") << "init_is_celsius" << 0 << (initial + QStringList{"Unit"})
                                         << "Fahrenheit(℉)";
        // Together with the row above this fixes the rule for the flag: 0 is Fahrenheit, and a
        // value other than 1, here 2, still counts as Celsius.
        QTest::newRow("unit Celsius") << "init_is_celsius" << 2 << (initial + QStringList{"Unit"})
                                      << "Celsius(℃)";
        // The period is also in tenths, of a second: 125 gives 12.5.
        QTest::newRow("interval") << "init_timer_period" << 125
                                  << (initial + QStringList{"Interval time"}) << "12.5(s)";
        // The switch is read as zero or not zero, so 3 shows the same as an ordinary 1 would.
        QTest::newRow("auto switching") << "init_timer_enable" << 3
                                        << (initial + QStringList{"Auto switching"}) << "Enable";
        QTest::newRow("mode state") << "init_mode_scene" << 2 << (initial + QStringList{"Mode state"})
                                    << "Night";
        // A mode without a caption leaves the cell blank instead of borrowing a neighbour's text.
        QTest::newRow("mode state unknown") << "init_mode_scene" << 4
                                            << (initial + QStringList{"Mode state"}) << "";
        // The name of an unknown system type is blank as well, although the visibility test
        // expects such a type to lay out its rows as cooling and heating.
        QTest::newRow("system type unknown") << "system_control_type" << 3
                                             << QStringList{"Control system", "System type"} << "";
        QTest::newRow("share object") << "heat_cool_share_object" << 1
                                      << QStringList{"Share object setting", "Share object"} << "Yes";
    }

    void thermostatValues()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QStringList, path);
        QFETCH(QString, shown);
        PropertyHarness h(0);
        NodeUI *item = h.add(ThermostatItemType);
        Thermostat_S r = recordOf<Thermostat_S>(item);
        // Turns the field's name into its index by a linear search. The bound is tested before the
        // name, so thermoIntName is not asked beyond the last index; a name that matches nothing
        // ends at ThermoIntCount.
        int index = 0;
        while (index < ThermoIntCount && thermoIntName(index) != field)
            ++index;
        QVERIFY(setThermoInt(r, index, value));
        item->setRecord(r);
        h.press(item);
        // The path is checked before its text is read, so a renamed caption fails the test instead
        // of dereferencing null.
        QTreeWidgetItem *row = h.row(path);
        QVERIFY(row);
        QCOMPARE(row->text(1), shown);
    }

    // Objects show their address and short length name; the position is
    // shown whole; an address goes to the list with its own stored length.
    void thermostatObjects()
    {
        PropertyHarness h(0);
        NodeUI *item = h.add(ThermostatItemType);
        Thermostat_S r = recordOf<Thermostat_S>(item);
        // Fractions are chosen so that cutting them off can be seen: an item at 30.7 has to show
        // 30. The expected text is taken from the item's position, so it holds even if the item
        // does not sit exactly where the record put it.
        r.pos = QPointF(30.7, 45.2);
        // The values are address, length and value in that order. Setting and status get different
        // addresses and lengths, so a row that read the wrong one of the pair would be noticed.
        r.button_obj.night.set = {"1/2/3", Length1Byte, 3};
        // This length has no short name, so its row is expected to read "1 Bit" while the address
        // list receives "2 Byte(signed)".
        r.button_obj.night.status = {"1/2/4", Length2ByteSigned, 1};
        r.pi_obj[PiSharePwm] = {"4/0/4", Length1Bit, 0};
        item->setRecord(r);
        // Emptied after the record is set and before the item is pressed, so that the entries
        // checked below come from listing the rows and not from the set-up.
        h.announced.clear();
        h.press(item);
        const QStringList night = {"Object button setting", "Night"};
        QCOMPARE(h.row(night + QStringList{"Setting", "Addr."})->text(1), QString("1/2/3"));
        QCOMPARE(h.row(night + QStringList{"Setting", "Value"})->text(1), QString("3"));
        QCOMPARE(h.row(night + QStringList{"Status", "Length"})->text(1), QString("1 Bit"));
        QCOMPARE(h.row({"Object pi control", "Sahre pwm", "Addr."})->text(1), QString("4/0/4"));
        QCOMPARE(h.row({"Coordinates", "X"})->text(1), QString::number(int(item->pos().x())));
        QVERIFY(h.announced.contains("1/2/3|1 Byte"));
        // The short length names stop at "2 Byte": the list gets the stored length by its name.
        QVERIFY(h.announced.contains("1/2/4|2 Byte(signed)"));
        QVERIFY(h.announced.contains("4/0/4|1 Bit"));
    }

    // Expected rows are written as caption, "=" and value, with two spaces of indent per level and
    // a final "*" where the cell can be edited. A caption that itself ends in a colon therefore
    // reads ":=".
    void airConditioner_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("fanMode");
        QTest::addColumn<int>("modeMode");
        QTest::addColumn<QStringList>("rows");   // from "Fanspeed setting" on (KNX)
        // The positions in this list matter, because the later cases change it by index: 1 is the
        // send value, 3 to 6 the speed values and 8 to 11 their feedback values. A row inserted
        // here shifts all of these.
        const QStringList knxFanFixed = {
            "Fanspeed setting", "  send value setting:=Fixed value*",
            "  setting group addr.=*", "  fanspeed 1 value:=0", "  fanspeed 2 value:=1",
            "  fanspeed 3 value:=2", "  fanspeed 4 value:=3", "  feedback group addr:=*",
            "  fanspeed 1 feedback value:=0", "  fanspeed 2 feedback value:=1",
            "  fanspeed 3 feedback value:=2", "  fanspeed 4 feedback value:=3"};
        // Builds the mode rows shared by the two one-byte settings. The flag affects the eight
        // value rows; the send value and the two group addresses can be edited either way.
        const auto modeValues = [](const char *send, bool editable) {
            const QString e = editable ? "*" : "";
            QStringList rows = {"Mode setting", QString("  send value setting:=%1*").arg(send),
                                "  setting group addr.=*"};
            // Modes count from 1 but their values from 0, so mode 4 has value 3. The "+ e" binds
            // tighter than "<<", which makes the star part of the row's text and not a row of its
            // own.
            for (int i = 1; i <= 4; ++i)
                rows << QString("  mode %1 value:=%2").arg(i).arg(i - 1) + e;
            rows << "  feedback group addr:=*";
            for (int i = 1; i <= 4; ++i)
                rows << QString("  mode %1 feedback value:=%2").arg(i).arg(i - 1) + e;
            return rows;
        };
        QTest::newRow("fixed fan speed, default modes")
            << 0 << 0 << 0 << knxFanFixed + modeValues("default(1 byte)", false);
        // Custom values show the same numbers as the fixed ones; what changes is the send value's
        // name and that the eight values open for editing, so "fanspeed 1 value:=0" becomes
        // "fanspeed 1 value:=0*".
        QStringList custom = knxFanFixed;
        custom[1] = "  send value setting:=Custom(value)*";
        for (int i : {3, 4, 5, 6, 8, 9, 10, 11})
            custom[i] += "*";
        QTest::newRow("custom fan values, custom 1 byte modes")
            << 0 << 1 << 1 << custom + modeValues("custom(1 byte)", true);
        // Starts from the custom rows and takes the star off positions 3 and 8 again: in a range
        // the first speed's value and its feedback value are fixed, while speeds 2 to 4 stay
        // editable.
        QStringList range = custom;
        range[1] = "  send value setting:=Custom(range)*";
        range[3].chop(1);
        range[8].chop(1);
        // Custom modes drop the common group addresses and value rows. Every mode gets a group of
        // its own with six rows one level deeper, which makes 2 + 4 * 7 = 30 rows.
        QStringList modeObjects = {"Mode setting", "  send value setting:=custom*"};
        for (int n = 1; n <= 4; ++n) {
            modeObjects << QString("  Mode %1 setting").arg(n) << "    group addr.=*"
                        << "    length:=1 Bit*" << "    value:=0*" << "    feedback group addr.=*"
                        << "    feedback length:=1 Bit*" << "    feedback value:=0*";
        }
        QTest::newRow("fan speed range, custom modes") << 0 << 2 << 2 << range + modeObjects;
        QTest::newRow("rs485")
            << 50 << 0 << 0
            << QStringList{"setting",       "  mode=cool*",   "  Fan speed=high*",
                           "  status=close*", "addr setting", "  mode addr=*",
                           "  speed addr=*",  "  status addr=*", "  temperature addr=*"};
    }

    void airConditioner()
    {
        QFETCH(int, panelType);
        QFETCH(int, fanMode);
        QFETCH(int, modeMode);
        QFETCH(QStringList, rows);
        // Unlike the thermostat, the air conditioner is added directly on a panel of the tested
        // type.
        PropertyHarness h(panelType);
        NodeUI *item = h.add(AirCondictionItemType);
        Aircondiction r = recordOf<Aircondiction>(item);
        r.fanspeed.workmode = fanMode;
        r.mode.workmode = modeMode;
        item->setRecord(r);
        h.press(item);
        // Read again after listing, because the name and position compared below should be the
        // ones the item holds now.
        r = recordOf<Aircondiction>(item);
        QStringList all = h.rows();
        // The RS485 project keeps the name, which takes edits.
        const QString nameRow = "name=" + r.name + (panelType < 50 ? "" : "*");
        QCOMPARE(all.mid(0, 3), (QStringList{nameRow, "coordinates", "  x=" + QString::number(r.pos.x())}));
        if (panelType < 50) {
            // The nine rows of this group show a new record's values. In "correction:=0*0.1(℃)*"
            // the first star belongs to the text, a factor of 0.1, and only the last one marks the
            // cell as editable.
            QCOMPARE(all.mid(all.indexOf("Temperature setting"), 9),
                     (QStringList{"Temperature setting", "  unit:=Centigrade(℃)*",
                                  "  auto switching:=Yes*", "  interval time:=30s*",
                                  "  temperature value getting:=knx bus*",
                                  "  correction:=0*0.1(℃)*", "  mode:=mode 1*",
                                  "  setting group addr.=*", "  indoor-temperature group addr.=*"}));
            QVERIFY(qobject_cast<AcPageDelegate *>(h.tree.itemDelegateForColumn(1)));
        } else {
            QVERIFY(qobject_cast<AircondictionDelegate *>(h.tree.itemDelegateForColumn(1)));
        }
        // indexOf compares whole strings, so the RS485 "setting" does not match "addr setting". It
        // gives -1 for a missing row, and 0 is ruled out because the name row comes first.
        const int first = all.indexOf(rows.first());
        QVERIFY(first > 0);
        // Taken up to the end of the list, so that a surplus row after the expected ones fails
        // too.
        QCOMPARE(all.mid(first), rows);
    }

    // Uses the row notation of the air conditioner's data. On KNX the volume type decides the rows
    // and the mode stays 0; on RS485 the volume type stays 0 and the mode sets the value of one
    // row.
    void music_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("volumeType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("rows");
        // The volume group must stay last, because the next case adds its feedback address by
        // appending one row. The group for the previous and next piece has no feedback address in
        // either case.
        const QStringList knx = {
            "power setting",          "  send value setting:=order(on/off=1/0)*",
            "  status setting group addr.=*", "  feedback status group addr.=*",
            "play-stop setting",      "  send value setting:=order(play/stop=1/0)*",
            "  status setting group addr.=*", "  feedback status group addr.=*",
            "mode setting",           "  send value setting:=default*",
            "  status setting group addr.=*", "  feedback status group addr.=*",
            "music-source setting",   "  send value setting:=default*",
            "  status setting group addr.=*", "  feedback status group addr.=*",
            "pre-next music setting", "  send value setting:=order(next/pre=1/0)*",
            "  status setting group addr.=*", "volumn setting",
            "  status setting group addr.=*"};
        QTest::newRow("knx, no volume feedback") << 0 << 0 << 0 << knx;
        QTest::newRow("knx, volume feedback")
            << 0 << 1 << 0 << knx + QStringList{"  feedback status group addr.=*"};
        const QStringList rs485 = {"setting",          "  mode=random*",      "  status=close*",
                                   "  volume=10*",       "  play status=stop*", "  audio source=U disk*",
                                   "addr setting",     "  mode addr=*",       "  status addr=*",
                                   "  volume addr=*",    "  play addr=*",       "  audio source addr=*",
                                   "  music changed addr=*"};
        QTest::newRow("rs485") << 50 << 0 << 2 << rs485;
        // Mode 4 has no name, so the value is blank, but the star remains: the user can still pick
        // a valid mode. The known case uses 2, which reads "random".
        QStringList unknownMode = rs485;
        unknownMode[1] = "  mode=*";
        QTest::newRow("rs485, unknown mode") << 50 << 0 << 4 << unknownMode;
    }

    void music()
    {
        QFETCH(int, panelType);
        QFETCH(int, volumeType);
        QFETCH(int, mode);
        QFETCH(QStringList, rows);
        PropertyHarness h(panelType);
        NodeUI *item = h.add(BgMusicItemType);
        Background_Music r = recordOf<Background_Music>(item);
        r.volume_obj.volum_type = volumeType;
        r.mode = mode;
        item->setRecord(r);
        h.press(item);
        r = recordOf<Background_Music>(item);
        QVERIFY(qobject_cast<BgMusicDelegate *>(h.tree.itemDelegateForColumn(1)));
        const QStringList all = h.rows();
        // The coordinates carry no star on either protocol, whereas the name can be edited on
        // RS485 only. Both values come from the record as read after listing.
        QCOMPARE(all.mid(0, 4), (QStringList{"name=" + r.name + (panelType < 50 ? "" : "*"), "coordinates",
                                             "  x=" + QString::number(r.pos.x()),
                                             "  y=" + QString::number(r.pos.y())}));
        // The four rows checked above are skipped and the rest is compared to the end, so nothing
        // may follow the expected rows.
        QCOMPARE(all.mid(4), rows);
    }

    // The manual's Property window and the README's limits name each control
    // that keeps no name, and quote what its rows show otherwise than the
    // manual's "name", "coordinates", "x" and "y".
    void documentsSayWhatKeepsNoName()
    {
        const QString source = testsupport::sourceDir();
        QList<QPair<QString, QStringList>> documents;   // file, its blocks saying "no name"
        // Each file is searched in one section, and its heading must be there literally; renaming
        // the heading in the document makes the check below fail.
        for (const auto &[file, heading] : {std::pair{"/doc/user-manual.md", "## The properties window"},
                                            std::pair{"/README.md", "## What it does not do"}}) {
            const QString text = QString::fromUtf8(readFile(source + file));
            const qsizetype from = text.indexOf(heading);
            QVERIFY2(from >= 0, qPrintable(QString(file) + ": " + heading));
            QStringList blocks;   // paragraphs and list items
            // The section ends at the next second-level heading. "\n### " does not end it, as the
            // pattern wants a space after two signs. Blank lines and list dashes at the start of a
            // line separate the blocks.
            for (const QString &block : text.mid(from, text.indexOf("\n## ", from + 1) - from)
                                            .split(QRegularExpression("\n\n|\n- "))) {
                // The phrase is looked for before the line breaks are folded, so in the document
                // "no name" has to stand on one line. simplified() then turns wrapped lines into
                // single spaces, which lets the later searches match words across a wrap.
                if (block.contains("no name"))
                    blocks << block.simplified();
            }
            documents.append({QString(file), blocks});
        }

        PropertyHarness h(0);
        // The controls share one harness and are listed in turn. A failing check returns from the
        // slot, so the kinds after it are not looked at in that run.
        for (const auto &kind : {std::pair{ThermostatItemType, "thermostat"},
                                 std::pair{AirCondictionItemType, "air conditioner"},
                                 std::pair{BgMusicItemType, "background music"},
                                 std::pair{AirMeterItemType, "air meter"}, std::pair{RgbItemType, "RGB"}}) {
            const QString word = kind.second;
            NodeUI *item = h.add(kind.first);
            h.press(item);
            // Makes sure that the tree has moved on to the new item; otherwise the rows of the
            // previous control would be checked under this one's name. The cast gives both sides
            // the same type, which QCOMPARE needs.
            QCOMPARE(h.tree.listedItem(), static_cast<QGraphicsItem *>(item));
            QTreeWidgetItem *name = h.row({vt("name")});
            // Keeping no name shows in one of two ways, a missing row or one that cannot be
            // edited, and both pass.
            QVERIFY2(!name || !(name->flags() & Qt::ItemIsEditable), qPrintable(word));
            QStringList quoted;
            // Collects the words the documents must quote for this control. A control whose
            // captions are the usual ones adds nothing and just needs to be mentioned.
            if (!name)
                quoted << "no \"name\" row";
            for (int i = 0; i < h.tree.topLevelItemCount(); ++i) {
                QTreeWidgetItem *group = h.tree.topLevelItem(i);
                // Finds the position group by its shape, two children captioned x and y in either
                // case, because its own caption is one of the things that may differ.
                if (group->childCount() != 2 || group->child(0)->text(0).toLower() != "x"
                    || group->child(1)->text(0).toLower() != "y")
                    continue;
                // One difference is enough to require all three captions. The thermostat, with
                // "Coordinates" and "X", has to be quoted with its group and both axis captions,
                // quotation marks included.
                if (group->text(0) != vt("coordinates") || group->child(0)->text(0) != "x")
                    quoted << '"' + group->text(0) + '"' << '"' + group->child(0)->text(0) + '"'
                           << '"' + group->child(1)->text(0) + '"';
            }
            for (const auto &[file, blocks] : std::as_const(documents)) {
                // Takes the first block that mentions the control, ignoring case. The quoted words
                // are then sought in that block alone and case-sensitively, so a document has to
                // keep them in the same paragraph or list item.
                const auto said = std::find_if(blocks.cbegin(), blocks.cend(), [&](const QString &block) {
                    return block.contains(word, Qt::CaseInsensitive);
                });
                QVERIFY2(said != blocks.cend(), qPrintable(file + " says that the " + word + " keeps no name"));
                for (const QString &words : std::as_const(quoted))
                    QVERIFY2(said->contains(words), qPrintable(file + ": " + words + " in: " + *said));
            }
        }
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstFullPageRows)
#include "tst_fullpagerows.moc"
