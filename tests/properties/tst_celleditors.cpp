// The cell editors of the property rows: which editor each caption gets on
// each protocol, how it is filled from the cell, and what it writes back
// (addresses in their stored form or empty, nothing the user did not choose).
#include "cataloguefixture.h"
#include "celleditorharness.h"
#include "pseudotranslator.h"

#include "model/addressrules.h"
#include "model/panelparameter.h"
#include "properties/airmeterdelegate.h"
#include "properties/customdelegate.h"
#include "properties/treedelegate.h"

#include <QtTest>

#include <memory>

using namespace celltest;

namespace {

// The default size equals the one initTestCase() loads the catalogue with. The expected ranges of
// x and y depend on both.
Panel_S panelOf(int type, int width = 320, int height = 240)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// A custom record whose telegrams have the lengths 0 .. 5, 6, 8 and count 6.
Customize_S customRecord(int num = 6)
{
    Customize_S r;
    // Entry i belongs to the caption numbered i + 1: "value 3" uses Length1BytePercent and so gets
    // the range 0..100. The order here therefore fixes the expected ranges of the "value" rows.
    // The loop reads one entry per telegram, so the array must have at least CustomTelegramCount
    // entries.
    const int lengths[] = {Length1Bit, Length2Byte, Length1BytePercent, Length2ByteFloat,
                           Length1Byte, Length2ByteSigned};
    for (int i = 0; i < CustomTelegramCount; ++i)
        r.telegrams[i].length = lengths[i];
    // Stored as given, without a limit, so that a record can claim more telegrams than it holds.
    r.num = num;
    return r;
}

// Any kind other than the three compared here yields the air meter delegate, so a misspelt kind in
// a data row does not fail at this point. The delegate gets a parent and is also owned by the
// returned pointer; the pointer has to release it before the parent is destroyed, or it would be
// deleted twice.
std::unique_ptr<QAbstractItemDelegate> newDelegate(const QString &kind, int panelType,
                                                   QObject *parent)
{
    const Panel_S panel = panelOf(panelType);
    if (kind == "tree")
        return std::make_unique<TreeDelegate>(parent, panel);
    if (kind == "custom")
        return std::make_unique<CustomDelegate>(parent, panel, customRecord());
    if (kind == "custom, count 9")
        return std::make_unique<CustomDelegate>(parent, panel, customRecord(9));
    return std::make_unique<AirMeterDelegate>(parent, panel);
}

// One row [caption, text] in a tree that the delegate edits.
struct Cell : DelegateCell
{
    // Builds the row as "caption=text" and passes the caption once more on its own. The lambda
    // captures kind and panelType by reference, so it may run only while the base class is being
    // constructed: with a literal such as "tree" the QString ends with the declaration of the
    // cell.
    Cell(const QString &kind, int panelType, const QString &caption, const QString &text)
        : DelegateCell([&](QObject *tree) { return newDelegate(kind, panelType, tree); }, QString(),
                       {caption + '=' + text}, caption)
    {
    }
};

} // namespace

// Drives the delegates through a Cell, which holds one row and opens its editor. editorChoice()
// compares a text description of the fresh editor, writeBack() also acts on it and compares the
// cell after the commit, and the last test follows a value that passes from one editor to another.
// The catalogue is loaded once for all tests, whereas the curtain button type is shared state that
// the tests change, so init() sets it again each time.
class TstCellEditors : public QObject
{
    Q_OBJECT

private slots:
    // Item size 60 x 80 on 320 x 240.
    void initTestCase()
    {
        m_catalogue = std::make_unique<CatalogueFixture>();
        // Rows have to be added before load(). The text "60/80" is what getItemSize() returns as
        // 60 x 80.
        m_catalogue->addRow("generalSetting", {{1, 320}, {2, 240}, {4, "60/80"}, {14, 30}});
        m_catalogue->load(0, 320, 240);
        // The position ranges rest on this size: x ends at 320 - 60 = 260 and y at 240 - 80 = 160.
        // If the check fails here, Qt Test runs none of the test functions, instead of reporting
        // many wrong ranges.
        QCOMPARE(PanelParameter::getInstance()->getItemSize(), QSize(60, 80));
    }
    void cleanupTestCase()
    {
        // The fixture goes first, then the shared PanelParameter instance that was in use with it.
        m_catalogue.reset();
        PanelParameter::resetInstance();
    }
    // Qt Test calls this before every data row as well as before every test. With type 1 "curtain
    // status" offers stop as a third choice, which the row "rs485 curtain status" expects.
    void init() { setCurtainButtonType(1); }

    void editorChoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The notation of describe(): a spin box gives its range and, after =, its value; a combo
        // box gives its entries and, after @, the current one, with @- for none; a line edit gives
        // its text and the kind of input it takes. "none" means that the delegate opens no editor.
        QTest::addColumn<QString>("editor");
        const QString lengths = "combo 1 Bit|2 Bit|4 Bit|6 Bit|1 Byte|2 Byte";
        // Custom telegrams have nine lengths and name the number format, while the tree offers the
        // six plain ones above.
        const QString fullLengths = "combo 1 Bit|2 Bit|4 Bit|6 Bit|1 Byte(unsigned)|2 Byte(unsigned)|"
                                    "1 Byte(0...100%)|2 Byte(signed)|2 Byte(float)";
        // Converts the literals to the column types, so that the rows below can stay plain text.
        auto row = [](const char *name, const char *kind, int type, const char *caption,
                      const char *text, const QString &editor) {
            QTest::newRow(name) << QString(kind) << type << QString(caption) << QString(text) << editor;
        };
        // Simple controls, KNX: containment decides, in this order.
        row("knx x", "tree", 0, "x", "30", "spin 0..260 =30");
        row("knx y", "tree", 0, "y", "45", "spin 0..160 =45");
        // 300 lies beyond 260, so the editor shows 260. The cell itself changes only if the user
        // edits it, which writeBack() checks with the same numbers.
        row("knx x beyond", "tree", 0, "x", "300", "spin 0..260 =260");
        row("knx length", "tree", 0, "length", "2 Byte", lengths + " @2 Byte");
        // This caption contains "switch" as well as "length"; the length list must win.
        row("knx switch length", "tree", 0, "switch length", "1 Bit", lengths + " @1 Bit");
        row("knx address", "tree", 0, "swtich addr.", "1/2/3", "line 1/2/3 knx");
        row("knx group address", "tree", 0, "group address", "", "line  knx");
        row("knx rgb feedback", "tree", 0, "R feedback group addr.", "", "line  knx");
        row("knx interval", "tree", 0, "interval time(*0.1s)", "2", "spin 1..10 =2");
        row("knx long press", "tree", 0, "long press function", "enable",
            "combo disable|enable @enable");
        row("knx button type", "tree", 0, "button type", "3 buttons",
            "combo 2 buttons|3 buttons @3 buttons");
        row("knx value", "tree", 0, "value", "150", "spin 0..63 =63");
        row("knx save scene", "tree", 0, "save scene", "disable", "combo disable|enable @disable");
        row("knx name", "tree", 0, "name", "lamp", "line lamp");
        row("knx priority", "tree", 0, "priority", "Low", "none");
        // "Data" gets a spin box on RS485 but nothing on KNX. The row "rs485 KNX caption" checks
        // the opposite direction.
        row("knx RS485 caption", "tree", 0, "Data", "1", "none");
        // Simple controls, RS485: equality decides.
        row("rs485 address", "tree", 50, "Address", "12/34", "line 12/34 rs485");
        row("rs485 status", "tree", 50, "Status", "open", "combo close|open @open");
        // The plain status has no stop entry, so nothing is selected; falling back to the first
        // entry would show a state the cell does not hold.
        row("rs485 status stop", "tree", 50, "Status", "stop", "combo close|open @-");
        row("rs485 curtain status", "tree", 50, "curtain status", "stop",
            "combo close|stop|open @stop");
        row("rs485 data", "tree", 50, "Data", "150", "spin 0..65535 =150");
        row("rs485 button type", "tree", 50, "button type", "2 buttons",
            "combo 2 buttons|3 buttons @2 buttons");
        row("rs485 mode", "tree", 50, "Mode", "Dimming actively",
            "combo Dimming absolutely|Dimming actively @Dimming actively");
        row("rs485 KNX caption", "tree", 50, "swtich addr.", "", "none");
        // Type 100 gets neither the KNX nor the RS485 editors: even the name, which KNX edits,
        // stays closed.
        row("type 100 name", "tree", 100, "name", "lamp", "none");
        row("type 100 address", "tree", 100, "Address", "", "none");
        row("type 100 length", "tree", 100, "length", "1 Bit", "none");
        // Custom telegrams.
        row("custom x", "custom", 0, "x", "30", "spin 0..260 =30");
        row("custom y less the height", "custom", 0, "y", "30", "spin 0..160 =30");
        // The number in the caption selects the telegram, and its length from customRecord() gives
        // the range.
        row("custom value 1 Bit", "custom", 0, "value 1", "1", "spin 0..1 =1");
        row("custom value 2 Byte", "custom", 0, "value 2", "300", "spin 0..65535 =300");
        row("custom value percent", "custom", 0, "value 3", "100", "spin 0..100 =100");
        // The range is symmetric, so the lowest value offered is -32767 and not the -32768 that
        // two bytes could hold.
        row("custom value float", "custom", 0, "value 4", "-100", "spin -32767..32767 =-100");
        row("custom value signed", "custom", 0, "value 6", "5", "spin -32767..32767 =5");
        // The record claims 9 telegrams but has six. Caption 6 must still find the sixth one and
        // give the same range as with a count of 6.
        row("custom count beyond the list", "custom, count 9", 0, "value 6", "5",
            "spin -32767..32767 =5");
        row("custom length", "custom", 0, "length 2", "2 Byte(unsigned)",
            fullLengths + " @2 Byte(unsigned)");
        row("custom address", "custom", 0, "group addr. 1", "", "line  knx");
        row("custom count", "custom", 0, "number of telegram", "3", "spin 1..6 =3");
        row("custom priority", "custom", 0, "priority", "Low", "none");
        row("custom name", "custom", 0, "name", "scene", "line scene");
        row("custom rs485 address", "custom", 50, "Address", "1/2", "line 1/2 rs485");
        // The function field takes hexadecimal digits and shows them in the case in which they are
        // stored.
        row("custom rs485 function", "custom", 50, "Function", "0a/1F", "line 0a/1F function");
        row("custom rs485 telegram", "custom", 50, "group addr. 1", "", "none");
        row("custom type 100", "custom", 100, "Address", "", "none");
        row("custom type 100 name", "custom", 100, "name", "scene", "none");
        // Air meter: exact captions.
        row("air meter pages", "airmeter", 0, "Page Number", "2", "spin 1..4 =2");
        // 0 is raised to 1 and, in the next row, 7 is lowered to 4, so the editor starts inside
        // its range whatever the cell holds.
        row("air meter pages below", "airmeter", 0, "Page Number", "0", "spin 1..4 =1");
        row("air meter pages above", "airmeter", 0, "Page Number", "7", "spin 1..4 =4");
        row("air meter AQI", "airmeter", 0, "AQI group addr.", "1/2/3", "line 1/2/3 knx");
        row("air meter address", "airmeter", 0, "addr.", "", "line  knx");
        row("air meter function", "airmeter", 0, "function", "RH",
            "combo Disable|Temperature|RH|PM2.5|VOC @RH");
        row("air meter unknown function", "airmeter", 0, "function", "CO2",
            "combo Disable|Temperature|RH|PM2.5|VOC @-");
        // "length" and "x" have editors in the tree, but the air meter delegate knows only its own
        // captions.
        row("air meter length", "airmeter", 0, "length", "2 Byte", "none");
        row("air meter x", "airmeter", 0, "x", "0", "none");
    }

    void editorChoice()
    {
        QFETCH(QString, kind);
        QFETCH(int, panelType);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, editor);
        Cell cell(kind, panelType, caption, text);
        // There is no check for a missing editor before this, because having none is a valid
        // result here and is described as "none".
        QCOMPARE(describe(cell.open()), editor);
    }

    void writeBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // An action is "type:" with the text to enter, "pick:" with the combo entry to choose, or
        // "keep", which leaves the editor as it was opened.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");
        auto row = [](const char *name, const char *kind, int type, const char *caption,
                      const char *text, const char *action, const char *written) {
            QTest::newRow(name) << QString(kind) << type << QString(caption) << QString(text)
                                << QString(action) << QString(written);
        };
        row("knx dots", "tree", 0, "swtich addr.", "", "type:1.2.3", "1/2/3");
        row("knx largest", "tree", 0, "status addr.", "", "type:15/7/255", "15/7/255");
        // On KNX 0/0/0 stands for no address, so the cell is emptied. RS485 differs: there 0/0 is
        // written as an address.
        row("knx zero", "tree", 0, "swtich addr.", "1/1/1", "type:0.0.0", "");
        // An unfinished address empties the cell; the former 1/1/1 is not restored.
        row("knx unfinished", "tree", 0, "group address", "1/1/1", "type:1/2", "");
        // The main group ends at 15, so the 6 is refused after the 1. The rest of the input still
        // goes in, and 1/0/0 results.
        row("knx main 16 cannot be typed", "tree", 0, "swtich addr.", "", "type:16/0/0", "1/0/0");
        // The middle group ends at 7, so the 8 is refused. What is left is not a complete address,
        // and the cell stays empty.
        row("knx middle 8 cannot be typed", "tree", 0, "swtich addr.", "", "type:1/8/0", "");
        row("knx length", "tree", 0, "length", "1 Bit", "pick:2 Byte", "2 Byte");
        // The editor shows 63 for the stored 150. Closing it without a change must keep 150, or
        // merely looking at a cell would alter the project.
        row("knx value clamped, kept", "tree", 0, "value", "150", "keep", "150");
        row("knx value clamped, changed", "tree", 0, "value", "150", "type:60", "60");
        row("knx x clamped, kept", "tree", 0, "x", "300", "keep", "300");
        // The spin box holds whole numbers only, so it cannot show 120.5; the fraction survives
        // because an untouched editor writes nothing new.
        row("knx x fraction, kept", "tree", 0, "x", "120.5", "keep", "120.5");
        row("knx x", "tree", 0, "x", "30", "type:120", "120");
        row("knx name", "tree", 0, "name", "lamp", "type:hall", "hall");
        row("rs485 dots", "tree", 50, "Address", "", "type:12.34", "12/34");
        row("rs485 smallest", "tree", 50, "Address", "1/1", "type:0/0", "0/0");
        row("rs485 largest", "tree", 50, "Address", "", "type:255/255", "255/255");
        row("rs485 unfinished", "tree", 50, "Address", "1/1", "type:12/", "");
        row("rs485 data kept", "tree", 50, "Data", "150", "keep", "150");
        row("rs485 status", "tree", 50, "Status", "close", "pick:open", "open");
        // With no entry selected there is nothing to write, so the unknown text remains. The row
        // "custom length unknown, kept" checks the same for a custom telegram.
        row("rs485 status unknown, kept", "tree", 50, "Status", "stop", "keep", "stop");
        row("rs485 mode", "tree", 50, "Mode", "Dimming absolutely", "pick:Dimming actively",
            "Dimming actively");
        row("custom dots", "custom", 0, "group addr. 1", "", "type:1.2.3", "1/2/3");
        row("custom zero", "custom", 0, "group addr. 1", "1/1/1", "type:0.0.0", "");
        row("custom length", "custom", 0, "length 1", "1 Bit", "pick:2 Byte(float)", "2 Byte(float)");
        row("custom length unknown, kept", "custom", 0, "length 1", "3 Byte", "keep", "3 Byte");
        row("custom value", "custom", 0, "value 3", "10", "type:100", "100");
        row("custom value beyond the range", "custom", 0, "value 3", "10", "type:101", "10");
        row("custom count", "custom", 0, "number of telegram", "1", "type:3", "3");
        row("custom rs485 dots", "custom", 50, "Address", "", "type:12.34", "12/34");
        // 25 is accepted and the 6 is refused, because 256 exceeds 255; "/1" then completes the
        // address to 25/1.
        row("custom rs485 256 cannot be typed", "custom", 50, "Address", "", "type:256/1", "25/1");
        // The dot becomes a slash as in addresses, but the letters keep the case in which they
        // were typed.
        row("custom rs485 function", "custom", 50, "Function", "", "type:0a.1F", "0a/1F");
        row("custom rs485 function unfinished", "custom", 50, "Function", "01/02", "type:0a", "");
        row("air meter dots", "airmeter", 0, "addr.", "", "type:1.2.3", "1/2/3");
        row("air meter zero", "airmeter", 0, "AQI group addr.", "1/1/1", "type:0/0/0", "");
        row("air meter unfinished", "airmeter", 0, "addr.", "1/1/1", "type:1/2", "");
        row("air meter function", "airmeter", 0, "function", "RH", "pick:Disable", "Disable");
        row("air meter pages", "airmeter", 0, "Page Number", "1", "type:3", "3");
        // The editor opens at 1 because the range starts there, yet the untouched cell keeps its
        // 0.
        row("air meter pages clamped, kept", "airmeter", 0, "Page Number", "0", "keep", "0");
    }

    void writeBack()
    {
        QFETCH(QString, kind);
        QFETCH(int, panelType);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, action);
        QFETCH(QString, written);
        Cell cell(kind, panelType, caption, text);
        QWidget *editor = cell.open();
        // Every row here needs an editor, unlike in editorChoice(); a missing one ends the test
        // before act() would use it.
        QVERIFY(editor);
        cell.act(editor, action);
        QCOMPARE(cell.commit(editor), written);
    }

    // The RS485 "button type" sets the curtain button type on every commit,
    // the KNX one never; the next "curtain status" editor follows it.
    void buttonTypeSetsTheCurtainButtonType()
    {
        {
            Cell knx("tree", 0, "button type", "3 buttons");
            // Set to 0 because "3 buttons" stands for 1, as the end of this test shows. Had the
            // KNX editor passed its choice on, the comparison below would find 1.
            setCurtainButtonType(0);
            QWidget *editor = knx.open();
            knx.act(editor, "pick:3 buttons");
            knx.commit(editor);
            QCOMPARE(curtainButtonType(), 0);
        }
        Cell rs485("tree", 50, "button type", "2 buttons");
        // Starts from the opposite value, so that the 0 expected after the commit can only come
        // from "2 buttons".
        setCurtainButtonType(1);
        QWidget *editor = rs485.open();
        QCOMPARE(rs485.commit(editor), QString("2 buttons"));   // unchanged, still sent
        QCOMPARE(curtainButtonType(), 0);
        Cell status("tree", 50, "curtain status", "stop");
        // With type 0 the list loses its stop entry, so the stored "stop" matches nothing.
        // Committing that editor must still leave the text in the cell.
        QCOMPARE(describe(status.open()), QString("combo close|open @-"));
        QCOMPARE(status.commit(status.open()), QString("stop"));
        // A new editor is opened because the earlier one has already been committed.
        editor = rs485.open();
        rs485.act(editor, "pick:3 buttons");
        rs485.commit(editor);
        QCOMPARE(curtainButtonType(), 1);
    }

private:
    // Held by pointer so that initTestCase() can create it and cleanupTestCase() can destroy it
    // before PanelParameter is reset, not only when the test object ends.
    std::unique_ptr<CatalogueFixture> m_catalogue;
};

// The editors are widgets, so this test needs the full application object.
QTEST_MAIN(TstCellEditors)
#include "tst_celleditors.moc"
