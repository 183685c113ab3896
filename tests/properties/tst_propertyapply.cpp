// Applying an edited cell to a copy of a control's record: which field each
// caption reaches under which protocol, the conversions, the telegram value
// brought into its new length's range, and the air-meter rows located by
// their parent and grandparent.
#include "properties/propertyapply.h"

#include <QtTest>

namespace {

// Each number goes through double and QString::number's default of six significant digits, so 120
// reads "120" but 1234567 would read "1.23457e+06". Two values that differ beyond the sixth digit
// would look equal in the tests, so test values are kept short.
QString num(double v) { return QString::number(v); }

// The texts come out in a fixed order, and a row that expects several changes must list them in
// that order. The record's panel is not among them, so an edit that altered it would not show.
QStringList fields(const Switch_S &r)
{
    return {"name=" + r.name, "x=" + num(r.pos.x()), "y=" + num(r.pos.y()),
            "length=" + num(r.knx.length), "priority=" + num(r.knx.priority),
            "addr=" + r.knx.addr, "addr_read=" + r.knx.addr_read, "addr_485=" + r.addr_485,
            "function_485=" + r.function_485, "status=" + num(r.status), "data=" + num(r.data)};
}

// function_485 stands before mode here, which is why the rows for the "Mode" caption expect
// {"function_485=...", "mode=..."} in that sequence.
QStringList fields(const Dimming_S &r)
{
    return {"name=" + r.name, "x=" + num(r.pos.x()), "y=" + num(r.pos.y()),
            "priority=" + num(r.knx.priority), "switch_length=" + num(r.knx.switch_length),
            "dimming_length=" + num(r.knx.dimming_length),
            "status_length=" + num(r.knx.status_length), "switch_group=" + r.knx.switch_group,
            "brightness_group=" + r.knx.brightness_group,
            "absolute_group=" + r.knx.absolute_group, "interval_period=" + num(r.interval_period),
            "addr_485=" + r.addr_485, "data=" + num(r.data), "function_485=" + r.function_485,
            "status=" + num(r.status), "mode=" + num(r.mode)};
}

// The record has two halves. All of the listed fields but the last come from main; part gives its
// curtain_type alone, so a change to something else in it, such as part.open.pos, would not be
// reported.
QStringList fields(const Curtain_S &r)
{
    const CurtainMain_S &m = r.main;
    return {"name=" + m.name, "x=" + num(m.pos.x()), "y=" + num(m.pos.y()),
            "length=" + num(m.length), "priority=" + num(m.priority),
            "travel_addr=" + m.travel_addr, "stop_addr=" + m.stop_addr, "flag=" + num(m.flag),
            "addr_485=" + m.addr_485, "function_485=" + m.function_485, "data=" + num(m.data),
            "status=" + num(m.status), "curtain_type=" + num(r.part.curtain_type)};
}

QStringList fields(const Scene_S &r)
{
    return {"name=" + r.name, "x=" + num(r.pos.x()), "y=" + num(r.pos.y()),
            "length=" + num(r.length), "priority=" + num(r.priority), "group_add=" + r.group_add,
            "value1=" + num(r.value1), "value2=" + num(r.value2), "flag=" + num(r.flag),
            "addr_485=" + r.addr_485, "function_485=" + r.function_485,
            "status=" + num(r.status), "data=" + num(r.data)};
}

// The list grows with the telegrams held, not with num, so a write to a telegram beyond the count
// in use is still noticed.
QStringList fields(const Customize_S &r)
{
    QStringList f = {"name=" + r.name, "x=" + num(r.pos.x()), "y=" + num(r.pos.y()),
                     "priority=" + num(r.priority), "num=" + num(r.num),
                     "addr_485=" + r.addr_485, "function_485=" + r.function_485};
    for (int i = 0; i < r.telegrams.size(); ++i) {
        const Telegram_S &t = r.telegrams.at(i);
        // Telegrams are numbered from 1 as in the captions: "t2=1/2/3,0,9" is telegrams[1] with
        // address 1/2/3, length code 0 and value 9. One entry covers the three members, so an
        // expected text also pins the two that must stay.
        f << QString("t%1=%2,%3,%4").arg(i + 1).arg(t.addr).arg(t.length).arg(t.value);
    }
    return f;
}

QStringList fields(const AirMeter_S &r)
{
    QStringList f = {"name=" + r.name, "x=" + num(r.pos.x()), "y=" + num(r.pos.y()),
                     "page_num=" + num(r.page_num)};
    // Pages beyond page_num are listed too, so an edit of a page that the count leaves out can be
    // checked. "p3.f2=2,5/0/7,5" reads as pages[2].functions[1] with function id 2, address 5/0/7
    // and length code 5.
    for (int p = 0; p < r.pages.size(); ++p) {
        const AirMeterPage_S &page = r.pages.at(p);
        f << QString("p%1.aqi=%2,%3").arg(p + 1).arg(page.aqi_addr).arg(page.aqi_length);
        for (int k = 0; k < page.functions.size(); ++k) {
            const AirMeterFunc_S &fn = page.functions.at(k);
            f << QString("p%1.f%2=%3,%4,%5").arg(p + 1).arg(k + 1).arg(fn.function_id)
                     .arg(fn.addr).arg(fn.length);
        }
    }
    return f;
}

QStringList fields(const Rgb_knx &r)
{
    return {"name=" + r.name, "x=" + num(r.pos.x()), "y=" + num(r.pos.y()),
            "obj_type=" + num(r.obj_type), "r_dimming=" + r.r_dimming,
            "g_dimming=" + r.g_dimming, "b_dimming=" + r.b_dimming, "r_status=" + r.r_status,
            "g_status=" + r.g_status, "b_status=" + r.b_status, "one_obj_set=" + r.one_obj_set,
            "one_obj_status=" + r.one_obj_status,
            "white_channel_enable=" + num(r.white_channel_enable),
            "white_channel_set=" + r.white_channel_set,
            "white_channel_status=" + r.white_channel_status};
}

// The fields whose text differs, as they read after the edit.
QStringList changed(const QStringList &before, const QStringList &after)
{
    QStringList out;
    for (int i = 0; i < after.size(); ++i) {
        // Entries are compared by position, which holds because both lists come from the same
        // overload of fields(). Past the end of the older list value(i) gives an empty string, so
        // an entry that the edit appended counts as changed.
        if (before.value(i) != after.at(i))
            out << after.at(i);
    }
    return out;
}

// The record is taken by value, and its type picks both the fields() and the applyTo() overload; a
// new kind of record needs one of each. The first list has to be made before applyTo(), which
// edits the record in place. Writing a value that is already there gives an empty result, just as
// an ignored caption does.
template<typename Record>
QStringList applied(Record record, const PropertyEdit &edit)
{
    const QStringList before = fields(record);
    PropertyApplication::applyTo(record, edit);
    return changed(before, fields(record));
}

// A record of the kind on the panel, with distinct values everywhere, and
// the preset (a few words) applied.
QStringList applyToKind(const QString &kind, int panelType, const QString &preset,
                        const PropertyEdit &edit)
{
    // The panel type reaches applyTo() inside the record, as the edit itself carries no protocol.
    // In the rows below 0 stands for a KNX panel and 50 for an RS485 one.
    Panel_S panel;
    panel.panel_type = panelType;
    panel.panel_size = QSize(320, 240);
    if (kind == "switch") {
        Switch_S r;
        r.panel = panel;
        r.name = "lamp";
        // Position and status start away from 0, so that the rows which expect "y=0" or "status=0"
        // see a real change.
        r.pos = QPointF(30, 45);
        r.status = 1;
        return applied(r, edit);
    }
    if (kind == "dimming") {
        Dimming_S r;
        r.panel = panel;
        r.mode = preset == "mode 1" ? 1 : 0;
        // The function code starts in step with the mode, 11/02 for 1 and 11/03 for 0. Each "Mode"
        // row begins with the opposite mode, so both fields must change for it to pass.
        r.function_485 = r.mode ? "11/02" : "11/03";
        return applied(r, edit);
    }
    if (kind == "curtain") {
        Curtain_S r;
        r.panel = panel;
        // The button type decides what "open" is stored as: 2 with three buttons (type 1), 1 with
        // two buttons (type 0).
        r.part.curtain_type = preset == "two buttons" ? 0 : 1;
        return applied(r, edit);
    }
    if (kind == "scene") {
        Scene_S r;
        r.panel = panel;
        return applied(r, edit);
    }
    if (kind == "custom") {
        Customize_S r;
        r.panel = panel;
        // The count is the second word of the preset, so "num 3" gives 3. Without a preset a
        // single telegram is in use, which makes telegram 2 a hidden one.
        r.num = preset.isEmpty() ? 1 : preset.section(' ', 1).toInt();
        // The 9 marks telegram 2, so a row that writes its address also shows that the value
        // beside it is kept.
        r.telegrams[1].value = 9;
        return applied(r, edit);
    }
    if (kind == "air meter") {
        AirMeter_S r;
        r.panel = panel;
        // Two pages are in use, yet the "air meter address" row writes to page 3 and expects it to
        // be stored: unlike the telegram count, the page count does not limit what an edit may
        // reach.
        r.page_num = 2;
        return applied(r, edit);
    }
    if (kind == "rgb") {
        Rgb_knx r;
        r.panel = panel;
        // These values are set so that a colour address landing in one of them, or clearing it,
        // would appear as an extra change.
        r.obj_type = 1;
        r.one_obj_set = "2/0/1";
        r.white_channel_enable = 1;
        r.white_channel_set = "2/0/2";
        return applied(r, edit);
    }
    // An empty list would satisfy the rows that expect no change, so a mistyped kind returns a
    // text that no row expects.
    return {"unknown kind"};
}

} // namespace

// Both tests call applyTo() directly with captions in plain English; no tree, editor or translator
// takes part.
class TstPropertyApply : public QObject
{
    Q_OBJECT

private slots:
    void fieldsReached_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("granddad");
        // This is the full list of differences, so a row proves both that the right field was
        // written and that no other listed field moved. An empty list means that the edit must
        // leave the record as it was.
        QTest::addColumn<QStringList>("changes");

        // The expected changes come before the defaulted arguments so that most rows can end
        // there. A row that names a parent has to pass the preset as well, hence the empty texts
        // in the air-meter rows. "0" stands for having no parent or grandparent.
        auto row = [](const char *name, const char *kind, int type, const char *caption,
                      const char *value, const QStringList &changes, const char *preset = "",
                      const char *parent = "0", const char *granddad = "0") {
            QTest::newRow(name) << QString(kind) << type << QString(preset) << QString(caption)
                                << QString(value) << QString(parent) << QString(granddad) << changes;
        };
        // Switch: KNX captions, then RS485 captions, whatever the panel.
        row("switch x", "switch", 0, "x", "120", {"x=120"});
        // Text that is no number is stored as 0 and not refused; y starts at 45.
        row("switch y not a number", "switch", 0, "y", "abc", {"y=0"});
        row("switch name", "switch", 0, "name", "hall", {"name=hall"});
        row("switch length", "switch", 0, "length", "2 Byte", {"length=5"});
        // Captions are matched as text, so the spelling here has to be the one that the tree uses.
        row("switch address", "switch", 0, "swtich addr.", "1/2/3", {"addr=1/2/3"});
        row("switch status address", "switch", 0, "status addr.", "", {});
        row("switch priority", "switch", 0, "priority", "High", {});
        row("switch RS485 address", "switch", 50, "Address", "12/34", {"addr_485=12/34"});
        row("switch status close", "switch", 50, "Status", "close", {"status=0"});
        row("switch status stop", "switch", 50, "Status", "stop", {"status=0"});
        row("switch data", "switch", 50, "Data", "150", {"data=150"});
        row("switch unknown caption", "switch", 0, "colour", "red", {});
        // Dimming.
        row("dimming switch length", "dimming", 0, "switch length", "4 Bit", {"switch_length=2"});
        row("dimming address", "dimming", 0, "dimming addr.", "1/1/1", {"absolute_group=1/1/1"});
        // The captions and field names do not run parallel: "status addr." is stored in
        // brightness_group and "dimming addr." in absolute_group.
        row("dimming status address", "dimming", 0, "status addr.", "1/1/2",
            {"brightness_group=1/1/2"});
        row("dimming interval", "dimming", 0, "interval time(*0.1s)", "15", {"interval_period=15"});
        row("dimming read-only length", "dimming", 0, "dimming length", "2 Byte", {});
        row("dimming mode actively", "dimming", 50, "Mode", "Dimming actively",
            {"function_485=11/02", "mode=1"});
        row("dimming mode absolutely", "dimming", 50, "Mode", "Dimming absolutely",
            {"function_485=11/03", "mode=0"}, "mode 1");
        // Curtain: "curtain status" follows the stored button type.
        row("curtain travel", "curtain", 0, "travel addr.", "3/0/1", {"travel_addr=3/0/1"});
        row("curtain stop", "curtain", 0, "stop(adjust) addr.", "3/0/2", {"stop_addr=3/0/2"});
        row("curtain long press", "curtain", 0, "long press function", "enable", {"flag=1"});
        row("curtain button type", "curtain", 50, "button type", "2 buttons", {"curtain_type=0"});
        row("curtain open, three buttons", "curtain", 50, "curtain status", "open", {"status=2"});
        row("curtain stop, three buttons", "curtain", 50, "curtain status", "stop", {"status=1"});
        row("curtain open, two buttons", "curtain", 50, "curtain status", "open", {"status=1"},
            "two buttons");
        row("curtain x", "curtain", 50, "x", "60", {"x=60"});
        // Scene: the protocol of the record's panel decides.
        row("scene value", "scene", 0, "value", "7", {"value1=7"});
        row("scene save", "scene", 0, "save scene", "enable", {"flag=1"});
        row("scene group address", "scene", 0, "group address", "4/0/1", {"group_add=4/0/1"});
        row("scene KNX ignores Address", "scene", 0, "Address", "12/34", {});
        row("scene RS485 address", "scene", 50, "Address", "12/34", {"addr_485=12/34"});
        row("scene RS485 ignores length", "scene", 50, "length", "2 Byte", {});
        row("scene type 100 takes KNX rows", "scene", 100, "length", "2 Byte", {"length=5"});
        row("scene RS485 name", "scene", 50, "name", "evening", {"name=evening"});
        // Custom: telegrams up to the count in use.
        row("custom count", "custom", 0, "number of telegram", "3", {"num=3"});
        row("custom hidden telegram", "custom", 0, "group addr. 2", "1/2/3", {});
        row("custom shown telegram", "custom", 0, "group addr. 2", "1/2/3", {"t2=1/2/3,0,9"},
            "num 3");
        // Typing a value does not apply the range, so 300 stays although the length code is 0. The
        // range is applied when the length changes, as the second test shows.
        row("custom value unchecked", "custom", 0, "value 1", "300", {"t1=,0,300"});
        row("custom count beyond the list", "custom", 0, "group addr. 6", "1/2/6",
            {"t6=1/2/6,0,0"}, "num 9");
        row("custom priority", "custom", 0, "priority", "High", {});
        row("custom RS485 address", "custom", 50, "Address", "1/2", {"addr_485=1/2"});
        row("custom RS485 function", "custom", 50, "Function", "0a/1F", {"function_485=0a/1F"});
        row("custom RS485 ignores telegrams", "custom", 50, "group addr. 1", "1/2/3", {});
        // Air meter: located by the captions above the row.
        row("air meter pages", "air meter", 0, "Page Number", "3", {"page_num=3"});
        row("air meter AQI", "air meter", 0, "AQI group addr.", "5/0/1", {"p2.aqi=5/0/1,5"}, "",
            "page 2 setting");
        // The AQI address takes its page from the direct parent; a page caption one level higher
        // does not count.
        row("air meter AQI without page", "air meter", 0, "AQI group addr.", "5/0/1", {}, "",
            "function 2", "page 2 setting");
        row("air meter address", "air meter", 0, "addr.", "5/0/7", {"p3.f2=2,5/0/7,5"}, "",
            "function 2", "page 3 setting");
        // Disabling a function sets its id to 0 and keeps its length. An unknown sensor name ends
        // in the same id.
        row("air meter function", "air meter", 0, "function", "Disable", {"p2.f2=0,,5"}, "",
            "function 2", "page 2 setting");
        row("air meter function unknown sensor", "air meter", 0, "function", "CO2",
            {"p1.f4=0,,5"}, "", "function 4", "page 1 setting");
        row("air meter address without page", "air meter", 0, "addr.", "5/0/7", {}, "",
            "function 2", "0");
        row("air meter length row", "air meter", 0, "length", "1 Bit", {}, "", "page 1 setting");
        // RGB: each colour address to its own field.
        row("rgb R", "rgb", 0, "R group addr.", "1/1/1", {"r_dimming=1/1/1"});
        row("rgb G", "rgb", 0, "G group addr.", "1/1/2", {"g_dimming=1/1/2"});
        row("rgb B", "rgb", 0, "B group addr.", "1/1/3", {"b_dimming=1/1/3"});
        row("rgb R feedback", "rgb", 0, "R feedback group addr.", "1/1/4", {"r_status=1/1/4"});
        row("rgb G feedback", "rgb", 0, "G feedback group addr.", "1/1/10", {"g_status=1/1/10"});
        row("rgb B feedback", "rgb", 0, "B feedback group addr.", "1/1/6", {"b_status=1/1/6"});
        row("rgb name is read-only", "rgb", 0, "name", "strip", {});
    }

    void fieldsReached()
    {
        QFETCH(QString, kind);
        QFETCH(int, panelType);
        QFETCH(QString, preset);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, parent);
        QFETCH(QString, granddad);
        QFETCH(QStringList, changes);
        // The braces fill the members in order: caption, value, parent, grandparent.
        const PropertyEdit edit{caption, value, parent, granddad};
        QCOMPARE(applyToKind(kind, panelType, preset, edit), changes);
    }

    // A new length brings the telegram's value into that length's range.
    void telegramValueFollowsItsLength_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        const char *names[] = {"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte(unsigned)",
                               "2 Byte(unsigned)", "1 Byte(0...100%)", "2 Byte(signed)",
                               "2 Byte(float)"};
        // Both limit arrays run parallel to names and must keep its order. For "1 Byte(0...100%)"
        // 70000 becomes 100 and -40000 becomes 0. The signed and float lengths share -32767 to
        // 32767.
        const int max[] = {1, 3, 15, 63, 255, 65535, 100, 32767, 32767};
        const int min[] = {0, 0, 0, 0, 0, 0, 0, -32767, -32767};
        for (int code = 0; code < 9; ++code) {
            // 70000 lies above the largest maximum, 65535, and -40000 below the lowest minimum, so
            // the same two inputs overshoot every length; 1 fits them all.
            QTest::addRow("%s, above", names[code]) << names[code] << 70000 << max[code];
            QTest::addRow("%s, below", names[code]) << names[code] << -40000 << min[code];
            QTest::addRow("%s, inside", names[code]) << names[code] << 1 << 1;
        }
        QTest::newRow("unknown text is 1 Bit") << "1 Byte" << 7 << 1;
    }

    void telegramValueFollowsItsLength()
    {
        QFETCH(QString, length);
        QFETCH(int, value);
        QFETCH(int, expected);
        Customize_S r;
        // With a count of 2 the second telegram is in use; otherwise its length edit would be
        // ignored like that of a hidden row.
        r.num = 2;
        r.telegrams[1].length = Length2Byte;
        r.telegrams[1].value = value;
        // Parent and grandparent are left out because the caption itself carries the telegram's
        // number: "length 2" means telegrams[1].
        PropertyApplication::applyTo(r, {"length 2", length});
        QCOMPARE(r.telegrams[1].value, expected);
        QCOMPARE(r.telegrams[0].value, 0);
    }
};

// The guiless main creates a QCoreApplication only, so a test added here must not create widgets
// or pixmaps.
QTEST_GUILESS_MAIN(TstPropertyApply)
#include "tst_propertyapply.moc"
