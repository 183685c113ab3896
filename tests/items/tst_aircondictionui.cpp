// The air-conditioner item: hot-spots per panel size, their tooltips per
// protocol, the send-value checks of an edit, and the two copy lists.

#include "fullpagetestsupport.h"
#include "recordingnotifier.h"

#include "items/aircondictionui.h"
#include "model/fullpagefields.h"

#include <QSignalSpy>
#include <QTest>

using namespace fullpagetest;

namespace {

// Builds the panel type from two parts: 2 for 480 x 800 or 0 for another size, plus 50 for RS485.
// So KNX at 320 x 240 gives 0, and RS485 at 480 x 800 gives 52.
Panel_S panelOf(bool rs485, const QSize &size)
{
    const bool large = size == QSize(480, 800);
    return itemtest::panel((large ? 2 : 0) + (rs485 ? 50 : 0), size.width(), size.height());
}

// Writes the list into the run of fields that acField() counts from the first one; the length of
// the list alone decides how many are set. With {10, 11, 12, 13} from obj_set_mode_value_0, the
// field at offset 2 gets 12.
void setValues(Aircondiction &a, AcField first, const QList<int> &values)
{
    for (int i = 0; i < values.size(); ++i)
        setAcInt(a, acField(first, i), values.at(i));
}

} // namespace

// Two ways of testing are used here. Hover tests put the item on a Stage, move the pointer and
// paint, because painting sets the tooltip. The others build the item without a scene, edit a copy
// of m_parameter, hand it back through sEditSave() and read the tooltip texts or the copy list.
class TstAirCondictionUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    // Runs before each test function and each data row, so a row that loaded another panel's
    // catalogue does not affect the next one.
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    // Points are in item coordinates, and -1 stands for no key. The modes have codes 0 to 3, the
    // fan speed 4, the cooling and warming keys 8 and 9, and power 10.
    void hotSpots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("code");
        const QSize small(320, 240), large(480, 800);
        // The first four rows pin down the borders of one key: x = 12 is still outside and 12.5
        // inside, while 57.9 is inside and 58 outside. Fractions matter, so rounding the pointer
        // position to whole pixels would change a result.
        QTest::newRow("left edge of the first mode") << small << QPointF(12, 60) << -1;
        QTest::newRow("just right of the edge") << small << QPointF(12.5, 60) << 0;
        QTest::newRow("just before the corner's next pixel") << small << QPointF(57.9, 82.9) << 0;
        QTest::newRow("one past the right corner") << small << QPointF(58, 60) << -1;
        QTest::newRow("second mode") << small << QPointF(30, 20) << 1;
        QTest::newRow("fan speed") << small << QPointF(100, 20) << 4;
        QTest::newRow("warming key") << small << QPointF(100, 150) << 9;
        QTest::newRow("power") << small << QPointF(290, 20) << 10;
        QTest::newRow("no key") << small << QPointF(200, 100) << -1;
        QTest::newRow("large fourth mode") << large << QPointF(400, 400) << 3;
        QTest::newRow("large cooling key") << large << QPointF(300, 550) << 8;
        QTest::newRow("large power") << large << QPointF(400, 40) << 10;
    }

    void hotSpots()
    {
        QFETCH(QSize, size);
        QFETCH(QPointF, at);
        QFETCH(int, code);
        const Panel_S panel = panelOf(false, size);
        // Replaces the catalogue that init() loaded; Stage places the item at its catalogue
        // position, so the catalogue must fit the panel by then.
        QVERIFY(itemtest::usePanel(panel));
        // Allocated with new because the scene takes ownership in addItem() and deletes the item
        // when the Stage goes.
        auto *item = new AirCondictionUI(panel);
        Stage stage(item);
        // Has to come before the checks on paintArea(), since it delivers the move and paints.
        const QString tip = toolTipAt(item, at);
        QCOMPARE(item->paintArea().show_id, code);
        QCOMPARE(item->paintArea().current_flg, code >= 0);
        // Holds for the rows without a key too: the pointer is inside the item, just not on a
        // hot-spot.
        QVERIFY(item->paintArea().inside_flg);
        QCOMPARE(tip, code < 0 ? QStringLiteral("Aircondiction") : item->hoverAreaText(code));
    }

    // A found key is not enough for a tooltip or a mark. At (30, 3) the code is 1, as at (30, 20)
    // in the hot-spot rows, but the point is 3 pixels from the top, so the item's name is shown
    // instead.
    void nearTheEdgeShowsTheName()
    {
        auto *item = new AirCondictionUI(itemtest::knx320());
        Stage stage(item);
        // Taken before the first pointer move, as the reference for a picture without marks.
        const QImage idle = render(&stage.scene);
        QCOMPARE(toolTipAt(item, QPointF(30, 3)), QStringLiteral("Aircondiction"));
        QCOMPARE(item->paintArea().show_id, 1);   // over a key, yet too near the edge
        QCOMPARE(render(&stage.scene), idle);
    }

    // For a panel size that has no hot-spots, a point that is a key at 320 x 240 must give the
    // item's name and leave the picture as it was.
    void sizeWithoutHotSpots()
    {
        const Panel_S panel = itemtest::panel(1, 480, 272);
        auto *item = new AirCondictionUI(panel);
        // The catalogue's picture of another model, so the item has a size.
        item->setPixmap(QPixmap(320, 192));
        Stage stage(item);
        const QImage idle = render(&stage.scene);
        QCOMPARE(toolTipAt(item, QPointF(30, 20)), QStringLiteral("Aircondiction"));
        QVERIFY(!item->paintArea().current_flg);
        QCOMPARE(render(&stage.scene), idle);
    }

    // A mode's tooltip says Enable when its code equals the current mode and plain Disable,
    // without an address, otherwise. With mode 2, code 2 is enabled while 0, 1 and 3 are disabled.
    void rs485ToolTips_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("isOpen");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dehumidifying enabled") << 2 << 0 << 0 << 2 << "Dehumidity:Enable\nAddr:1/2";
        QTest::newRow("cooling while dehumidifying") << 2 << 0 << 0 << 0 << "Disable";
        QTest::newRow("heating while dehumidifying") << 2 << 0 << 0 << 1 << "Disable";
        QTest::newRow("fan while dehumidifying") << 2 << 0 << 0 << 3 << "Disable";
        QTest::newRow("heating enabled") << 1 << 0 << 0 << 1 << "Heat:Enable\nAddr:1/2";
        QTest::newRow("fan speed low") << 0 << 2 << 0 << 4 << "Fan speed:Low\nAddr:3/4";
        // A speed without a name empties the whole tooltip; the address line is dropped as well.
        QTest::newRow("fan speed out of range") << 0 << 4 << 0 << 4 << "";
        // Mode 7 matches none of the mode codes, which shows that the two key texts do not depend
        // on the mode.
        QTest::newRow("cooling key") << 7 << 0 << 0 << 8 << "Cooling Key";
        QTest::newRow("warming key") << 7 << 0 << 0 << 9 << "Warming Key";
        QTest::newRow("open") << 0 << 0 << 1 << 10 << "Status:Open\nAddr:5/6";
        QTest::newRow("closed") << 0 << 0 << 0 << 10 << "Status:Close\nAddr:5/6";
        QTest::newRow("unused code") << 0 << 0 << 0 << 5 << "";
    }

    void rs485ToolTips()
    {
        QFETCH(int, mode);
        QFETCH(int, speed);
        QFETCH(int, isOpen);
        QFETCH(int, code);
        QFETCH(QString, expected);
        AirCondictionUI item(itemtest::rs320());
        // A copy is changed, so the item keeps its old values until sEditSave() takes the new
        // ones.
        Aircondiction a = item.m_parameter;
        a.rs485.mode = mode;
        a.rs485.speed = speed;
        a.rs485.isOpen = isOpen;
        a.rs485.mode_addr = QStringLiteral("1/2");
        a.rs485.speed_addr = QStringLiteral("3/4");
        a.rs485.open_close_addr = QStringLiteral("5/6");
        item.sEditSave(a);
        QCOMPARE(item.hoverAreaText(code), expected);
    }

    // Codes count from 0 but labels from 1: code 1 reads "mode 2" and shows the values at offset
    // 1, 11 and 21. The fan speed has one code for its four steps, so its text lists all four
    // pairs and then the addresses.
    void knxToolTips_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mode 2") << 1 << "mode 2:\nsend value:11\nfeedback value:21";
        QTest::newRow("fan speed")
            << 4
            << "fanspeed:\nsend value 1:30\nfeedback value 1:40\n"
               "fanspeed:\nsend value 2:31\nfeedback value 2:41\n"
               "fanspeed:\nsend value 3:32\nfeedback value 3:42\n"
               "fanspeed:\nsend value 4:33\nfeedback value 4:43\n"
               "setting group addr:1/1/1\nfeedback group addr:1/1/2";
        // Unlike on RS485, these two keys have no text on KNX.
        QTest::newRow("cooling key") << 8 << "";
        QTest::newRow("warming key") << 9 << "";
        QTest::newRow("power") << 10 << "Power:\nsetting group addr:2/2/1\nfeedback group addr:2/2/2";
    }

    void knxToolTips()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        AirCondictionUI item(itemtest::knx320());
        Aircondiction a = item.m_parameter;
        // Each group has its own range of ten, so a value taken from the wrong group or offset
        // shows in the text. The values also rise without repeats, so the checks in sEditSave()
        // have nothing to refuse.
        setValues(a, AcField::obj_set_mode_value_0, {10, 11, 12, 13});
        setValues(a, AcField::obj_status_mode_value_0, {20, 21, 22, 23});
        setValues(a, AcField::obj_set_fanspeed_value_0, {30, 31, 32, 33});
        setValues(a, AcField::obj_status_fanspeed_value_0, {40, 41, 42, 43});
        a.fanspeed.obj_set_addr = QStringLiteral("1/1/1");
        a.fanspeed.obj_status_addr = QStringLiteral("1/1/2");
        a.power.obj_set_power_addr = QStringLiteral("2/2/1");
        a.power.obj_status_power_addr = QStringLiteral("2/2/2");
        item.sEditSave(a);
        QCOMPARE(item.hoverAreaText(code), expected);
    }

    // An empty message means the edit is accepted. Mode rule 1 wants distinct send values and
    // distinct feedback values, and 0 checks nothing. Fan rule 1 wants distinct send values, and
    // rule 2 wants them rising.
    void editChecks_data()
    {
        QTest::addColumn<int>("modeWork");
        QTest::addColumn<QList<int>>("modeSend");
        QTest::addColumn<QList<int>>("modeFeedback");
        QTest::addColumn<int>("fanWork");
        QTest::addColumn<QList<int>>("fanSend");
        QTest::addColumn<QString>("message");
        const QList<int> distinct{0, 1, 2, 3};
        const QString modeMsg = QStringLiteral("Mode send data must be setting differently!");
        QTest::newRow("mode send values repeat") << 1 << QList<int>{0, 1, 2, 2} << distinct << 0
                                                 << distinct << modeMsg;
        QTest::newRow("mode feedback values repeat") << 1 << distinct << QList<int>{5, 5, 6, 7} << 0
                                                     << distinct << modeMsg;
        QTest::newRow("repeats without the mode rule") << 0 << QList<int>{0, 1, 2, 2} << distinct
                                                       << 0 << distinct << QString();
        // The same values 3, 2, 1, 0 pass here and fail in the next row, which separates the
        // distinct rule from the rising one.
        QTest::newRow("falling fan values, distinct rule") << 0 << distinct << distinct << 1
                                                           << QList<int>{3, 2, 1, 0} << QString();
        QTest::newRow("falling fan values, rising rule")
            << 0 << distinct << distinct << 2 << QList<int>{3, 2, 1, 0}
            << "Fanspeed send data must be setting from small to large!";
        // Rising is strict: 1, 1, 2, 3 never falls, yet it is refused.
        QTest::newRow("equal neighbours, rising rule")
            << 0 << distinct << distinct << 2 << QList<int>{1, 1, 2, 3}
            << "Fanspeed send data must be setting from small to large!";
        QTest::newRow("repeated fan values")
            << 0 << distinct << distinct << 1 << QList<int>{1, 1, 2, 3}
            << "Fanspeed send data must be setting differently!";
        // Both groups break their rule here; the mode check ends the edit, so no fan message
        // follows.
        QTest::newRow("mode checked first, one message only")
            << 1 << QList<int>{4, 4, 4, 4} << distinct << 1 << QList<int>{1, 1, 1, 1} << modeMsg;
    }

    void editChecks()
    {
        QFETCH(int, modeWork);
        QFETCH(QList<int>, modeSend);
        QFETCH(QList<int>, modeFeedback);
        QFETCH(int, fanWork);
        QFETCH(QList<int>, fanSend);
        QFETCH(QString, message);
        RecordingNotifier notes;
        AirCondictionUI item(itemtest::knx320());
        QSignalSpy press(&item, &NodeUI::ePressUI);
        QSignalSpy change(&item, &NodeUI::eChange);
        // The state to compare with after a refused edit.
        const QStringList before = item.toStringList();
        Aircondiction a = item.m_parameter;
        a.mode.workmode = modeWork;
        setValues(a, AcField::obj_set_mode_value_0, modeSend);
        setValues(a, AcField::obj_status_mode_value_0, modeFeedback);
        a.fanspeed.workmode = fanWork;
        setValues(a, AcField::obj_set_fanspeed_value_0, fanSend);
        // A valid change beside the checked values: it must arrive with an accepted edit and be
        // dropped with a refused one, so an edit is taken whole or not at all.
        a.name = QStringLiteral("Lounge");
        item.sEditSave(a);

        // Both signals are sent once whether the edit is accepted or refused.
        QCOMPARE(press.count(), 1);
        QCOMPARE(change.count(), 1);
        if (message.isEmpty()) {
            QVERIFY(notes.messages.isEmpty());
            QCOMPARE(item.m_parameter.name, QStringLiteral("Lounge"));
        } else {
            QCOMPARE(notes.messages.size(), 1);
            QCOMPARE(notes.messages.first().title, QStringLiteral("Warnning"));
            QCOMPARE(notes.messages.first().text, message);
            QCOMPARE(item.toStringList(), before);
        }
    }

    // Short temperature lists are filled up with defaults and the given entries stay. From {1, 2},
    // position 1 keeps 2 and position 15 gets 31; the emptied cooling list gets 47 there.
    void editPadsTheTemperatureLists()
    {
        AirCondictionUI item(itemtest::knx320());
        Aircondiction a = item.m_parameter;
        a.temperature.temp_heat = {1, 2};
        a.temperature.temp_cool.clear();
        item.sEditSave(a);
        QCOMPARE(item.m_parameter.temperature.temp_heat.size(), AcTemperatureCount);
        QCOMPARE(item.m_parameter.temperature.temp_heat.at(1), 2);
        QCOMPARE(item.m_parameter.temperature.temp_heat.at(15), 31);
        QCOMPARE(item.m_parameter.temperature.temp_cool.at(15), 47);
        // The length is that of an unedited KNX item, so short input lists do not shift or shorten
        // the copy list.
        QCOMPARE(item.toStringList().size(), 97);
    }

    // Element 0 is the panel type and element 1 the name. The KNX list ends with the temperatures
    // in heating and cooling pairs: elements 65 and 66 hold the first pair, 16 and 32, and
    // elements 95 and 96 the last, 31 and 47.
    void defaultCopyLists_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("elements");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("KNX") << false << 97 << QList<int>{0, 1, 4, 5, 65, 66, 95, 96}
                             << QStringList{"0", "Aircondiction", "30", "1", "16", "32", "31", "47"};
        QTest::newRow("RS485") << true << 12 << QList<int>{0, 1, 4, 7, 11}
                               << QStringList{"50", "Aircondiction", "0", "", "16"};
    }

    void defaultCopyLists()
    {
        QFETCH(bool, rs485);
        QFETCH(int, length);
        QFETCH(QList<int>, elements);
        QFETCH(QStringList, texts);
        QVERIFY(itemtest::usePanel(rs485 ? itemtest::rs320() : itemtest::knx320()));
        AirCondictionUI item(rs485 ? itemtest::rs320() : itemtest::knx320());
        const QStringList list = item.toStringList();
        QCOMPARE(list.size(), length);
        for (int i = 0; i < elements.size(); ++i)
            QCOMPARE(list.at(elements.at(i)), texts.at(i));
    }

    // Every field of the protocol's list survives copy and paste; the other
    // protocol's block keeps the new item's values.
    void copyAndPaste_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::newRow("KNX") << false;
        QTest::newRow("RS485") << true;
    }

    void copyAndPaste()
    {
        QFETCH(bool, rs485);
        const Panel_S panel = rs485 ? itemtest::rs320() : itemtest::knx320();
        QVERIFY(itemtest::usePanel(panel));
        AirCondictionUI source(panel);
        Aircondiction a = source.m_parameter;
        // Fills the fields of both protocols, so that a value of the other protocol would be
        // noticed if it were pasted. Numbers are 100 + i and do not repeat; for address texts i %
        // 16 keeps the first part within 0 to 15, so i = 17 gives "1/1/1".
        for (int i = 0; i < int(AcField::count); ++i) {
            const AcField f = AcField(i);
            setAcText(a, f, isAcTextField(f) ? QStringLiteral("%1/1/1").arg(i % 16)
                                             : QString::number(100 + i));
        }
        a.name = QStringLiteral("Office");
        a.pos = QPointF(0, 30);
        source.sEditSave(a);

        AirCondictionUI pasted(panel);
        QVERIFY(pasted.setFromStringList(source.toStringList()));
        // Compares the listed fields only; the other protocol's block is not in the list, so it
        // needs its own check on the fields below.
        QCOMPARE(pasted.toStringList(), source.toStringList());
        QCOMPARE(pasted.m_parameter.name, QStringLiteral("Office"));
        const AcField otherProtocol = rs485 ? AcField::obj_set_mode0_addr : AcField::mode_addr;
        const AcField ownProtocol = rs485 ? AcField::mode_addr : AcField::obj_set_mode0_addr;
        // The source has a text in this field, so an empty one here shows that the paste left it
        // alone.
        QCOMPARE(acText(pasted.m_parameter, otherProtocol), QString());
        QCOMPARE(acText(pasted.m_parameter, ownProtocol), acText(source.m_parameter, ownProtocol));
    }

    void refusedLists_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<QString>("change");
        QTest::newRow("KNX, short") << false << "short";
        QTest::newRow("KNX, RS485 list") << false << "protocol";
        QTest::newRow("RS485, short") << true << "short";
        QTest::newRow("RS485, KNX list") << true << "protocol";
        QTest::newRow("KNX, other model") << false << "model";
    }

    void refusedLists()
    {
        QFETCH(bool, rs485);
        QFETCH(QString, change);
        const Panel_S panel = rs485 ? itemtest::rs320() : itemtest::knx320();
        QVERIFY(itemtest::usePanel(panel));
        AirCondictionUI source(panel);
        QStringList list = source.toStringList();
        if (change == "short")
            list.removeLast();
        else if (change == "protocol")
            list[0] = rs485 ? QStringLiteral("0") : QStringLiteral("50");
        else
            list[0] = QStringLiteral("2");
        AirCondictionUI target(panel);
        const QStringList before = target.toStringList();
        // The paste must report failure and also leave the target as it was, with no elements
        // taken over before the refusal.
        QVERIFY(!target.setFromStringList(list));
        QCOMPARE(target.toStringList(), before);
    }

    void editOpensTheDialogOfTheProtocol_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::newRow("KNX") << false;
        QTest::newRow("RS485") << true;
    }

    void editOpensTheDialogOfTheProtocol()
    {
        QFETCH(bool, rs485);
        // Must be registered before the dialog is asked for. Being declared before the item, it
        // also outlives it, and its destructor then removes the creator and deletes the dialog.
        DialogSpy spy(DialogFactory::AircondictionSettings);
        AirCondictionUI item(rs485 ? itemtest::rs320() : itemtest::knx320());
        item.sEditWidShow();
        QCOMPARE(spy.requests.size(), 1);
        QCOMPARE(spy.requests.first().rs485, rs485);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(spy.requests.first().item, static_cast<QGraphicsItem *>(&item));
    }
};

// Supplies main() with the application object that pixmaps and dialogs need. The moc include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstAirCondictionUI)
#include "tst_aircondictionui.moc"
