// The thermostat item: a new thermostat's record, the touch areas and their
// tooltips, the copy list, and the edit round trip.

#include "fullpagetestsupport.h"

#include "items/thermostatui.h"
#include "model/fullpagefields.h"

#include <QSignalSpy>
#include <QTest>

using namespace fullpagetest;

namespace {

// The defaults of a new thermostat, in record order.
const int DefaultInts[ThermoIntCount] = {
    0, 0,                                              // system
    1, 30, 0, 1, 30, 0,                                // sensors
    1, 1, 100, 0, 0, 0,                                // initial state
    280, 310, 320, 350, 230, 190, 180, 160,            // setpoints
    0, 0, 40, 150, 0, 100, 4, 10, 0, 40, 150, 0, 100, 10,   // heating
    0, 0, 40, 150, 0, 100, 4, 10, 0, 40, 150, 0, 100, 10,   // cooling
    0, 0, 40, 150, 0, 100, 0, 40, 150, 0, 100, 4, 10,       // shared continuous
    0, 40, 150, 0, 100, 0, 40, 150, 0, 100, 10,             // shared PWM
    20, 3, 1};                                         // behind the objects

// Length code and value of each new object, in record order.
const int DefaultObjects[ThermoObjCount][2] = {
    {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0},                 // measures, setpoints
    {0, 0}, {0, 0}, {0, 1}, {0, 1}, {4, 1}, {4, 1}, {4, 2}, {4, 2}, // cool, heat, comfort, standby
    {4, 3}, {4, 3}, {4, 4}, {4, 4}, {4, 0}, {4, 0}, {0, 0}, {0, 0}, // night, protect, fan, auto
    {0, 1}, {0, 1},                                                 // fan manual
    {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, // setpoint status
    {4, 0}, {0, 0}, {4, 0}, {0, 0}, {4, 0}, {0, 0}};                // PI outputs

// A record in which every parameter, object and trailing setting differs
// from its default and from every other one.
Thermostat_S distinctRecord(const Thermostat_S &from)
{
    // Starts from the caller's record, so the panel and position stay as they were and the result
    // still fits the panel in use.
    Thermostat_S t = from;
    // Parameters get 500 to 576 and object values 600 to 637. The two ranges don't overlap, so a
    // value that turns up in the wrong place shows where it came from.
    for (int i = 0; i < ThermoIntCount; ++i)
        setThermoInt(t, i, 500 + i);
    // The last address part is k itself, which keeps addresses distinct although the first two
    // parts and the length code repeat. Object 24, for example, gets address 8/0/24, length code
    // 24 % 9 = 6 and value 624.
    for (int k = 0; k < ThermoObjCount; ++k)
        setThermoObj(t, k, KnxObj_S{QStringLiteral("%1/%2/%3").arg(k % 16).arg(k % 8).arg(k),
                                    k % 9, 600 + k});
    // Differs from the default "HVAC", so the paste test can tell whether a name was carried over.
    t.name = QStringLiteral("Bedroom");
    return t;
}

} // namespace

// Tests that need other settings copy m_parameter, change the copy and pass it to sEditSave().
// Touch areas are numbered 0 cool, 1 heat, 2 fan speed, 3 fan auto, 4 comfort, 5 standby, 6 night,
// 7 protection and 8 temperature; -1 means no area.
class TstThermostatUI : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. If it fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    // Runs before every test and every data row, so a row that switched to the 480 x 800 panel
    // doesn't affect the next one.
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    void newThermostat()
    {
        ThermostatUI item(itemtest::knx320());
        // A reference, not a copy: the checks read the item's own record.
        const Thermostat_S &p = item.m_parameter;
        PanelParameter *catalogue = PanelParameter::getInstance();
        QCOMPARE(p.name, QStringLiteral("HVAC"));
        QCOMPARE(p.panel.panel_size, QSize(320, 240));
        QCOMPARE(p.pos, catalogue->getHvacPos());
        QCOMPARE(item.pos(), catalogue->getHvacPos());
        QCOMPARE(item.boundingRect().size(), QSizeF(catalogue->getHvacSize()));
        QCOMPARE(item.objectName(), QStringLiteral("thermostat"));
        for (int i = 0; i < ThermoIntCount; ++i)
            QVERIFY2(thermoInt(p, i) == DefaultInts[i], qPrintable(thermoIntName(i)));
        // Addresses must be empty but not null. Comparing with an empty string would not tell the
        // two apart, because QString treats null and empty as equal, hence the separate isNull()
        // check.
        for (int k = 0; k < ThermoObjCount; ++k) {
            const KnxObj_S o = thermoObj(p, k);
            QVERIFY2(o.length == DefaultObjects[k][0] && o.value == DefaultObjects[k][1]
                         && o.addr.isEmpty() && !o.addr.isNull(),
                     qPrintable(thermoObjName(k)));
        }
    }

    // Columns: the panel's type and size, the pointer position in item coordinates, the expected
    // area, and whether the pointer counts as well inside the item.
    void touchAreas_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("inside");
        const QSize small(320, 240), large(480, 800);
        // At y = 10 the point counts as inside although it hits no area, so the two results are
        // independent of each other.
        QTest::newRow("left edge of cool") << 0 << small << QPointF(118, 10) << -1 << true;
        QTest::newRow("past the right corner of cool") << 0 << small << QPointF(155.5, 10) << 0 << true;
        QTest::newRow("heat") << 0 << small << QPointF(180, 20) << 1 << true;
        // This row and the next lie 20 pixels apart at the same height. They pin down which of the
        // two neighbouring fan areas wins at each point.
        QTest::newRow("fan speed before fan auto") << 0 << small << QPointF(270, 10) << 2 << true;
        QTest::newRow("fan auto beyond fan speed") << 0 << small << QPointF(290, 10) << 3 << true;
        QTest::newRow("temperature") << 0 << small << QPointF(60, 80) << 8 << true;
        QTest::newRow("protection") << 0 << small << QPointF(150, 150) << 7 << true;
        // Cool is still found here, but so close to the edge the pointer doesn't count as inside,
        // and the tooltip falls back to the item's name.
        QTest::newRow("3 px from the top, over cool") << 0 << small << QPointF(130, 3) << 0 << false;
        // Type 2 has its own layout on the large panel, with the same area numbers as type 0.
        QTest::newRow("type 2 cool") << 2 << large << QPointF(400, 40) << 0 << true;
        QTest::newRow("type 2 night") << 2 << large << QPointF(300, 600) << 6 << true;
        QTest::newRow("type 2 temperature") << 2 << large << QPointF(50, 300) << 8 << true;
    }

    void touchAreas()
    {
        QFETCH(int, panelType);
        QFETCH(QSize, size);
        QFETCH(QPointF, at);
        QFETCH(int, area);
        QFETCH(bool, inside);
        const Panel_S panel = itemtest::panel(panelType, size.width(), size.height());
        // The panel must be in use before the item is built for it; init() has just set the 320 x
        // 240 one.
        QVERIFY(itemtest::usePanel(panel));
        auto *item = new ThermostatUI(panel);
        Stage stage(item);
        // Asking for the tooltip is what moves the pointer state, so this has to come before the
        // paintArea() checks.
        const QString tip = toolTipAt(item, at);
        QCOMPARE(item->paintArea().show_id, area);
        QCOMPARE(item->paintArea().current_flg, area >= 0);
        QCOMPARE(item->paintArea().inside_flg, inside);
        // An area's text is shown only with both a hit and a pointer well inside; otherwise the
        // item's name is shown. The row at (118, 10) fails the first condition, the one at (130,
        // 3) the second.
        if (!inside || area < 0)
            QCOMPARE(tip, QStringLiteral("HVAC"));
        else
            QCOMPARE(tip, item->areaToolTip(area));
    }

    // The marks follow the pointer: the areas, with the one under the pointer
    // highlighted, while it is well inside; none near the edge or after it left.
    void marksFollowThePointer()
    {
        auto *item = new ThermostatUI(itemtest::knx320());
        Stage stage(item);
        // Taken before any hover, as the unmarked picture the later ones are compared with.
        const QImage idle = render(&stage.scene);
        // Both points are converted to scene coordinates because the rendered pictures show the
        // scene, while the hover positions are given in the item's own coordinates.
        const QPoint inCool = item->mapToScene(QPointF(136, 18)).toPoint();
        const QPoint outside = item->mapToScene(QPointF(200, 100)).toPoint();

        // Same x as the next hover but only 3 pixels from the top, so only the distance to the
        // edge can keep the marks away.
        hover(item, QPointF(136, 3));
        QCOMPARE(render(&stage.scene), idle);
        hover(item, QPointF(136, 18));
        const QImage overCool = render(&stage.scene);
        QVERIFY(differsAround(overCool, idle, inCool));
        // The marks must stay local: a spot away from the areas keeps its pixels.
        QVERIFY(!differsAround(overCool, idle, outside));
        hover(item, QPointF(184, 18));
        const QImage overHeat = render(&stage.scene);
        // Both pictures show marks, so a difference between them means the highlight moved from
        // cool to heat.
        QVERIFY(overHeat != overCool);
        QVERIFY(overHeat != idle);
        leave(&stage.scene);
        QCOMPARE(render(&stage.scene), idle);
        // Heat stays the last area found although nothing is drawn any more, so show_id alone
        // doesn't tell whether marks are visible.
        QCOMPARE(item->paintArea().show_id, 1);   // kept after leaving
    }

    void panelTypeWithoutAreas()
    {
        // Type 1 with the type 0 picture: only the type decides.
        auto *item = new ThermostatUI(itemtest::panel(1, 320, 240));
        Stage stage(item);
        QVERIFY(item->hoverAreas().isEmpty());
        // With no areas at all the tooltip is empty, unlike a point beside the areas of a type 0
        // panel, which gives the item's name.
        QCOMPARE(toolTipAt(item, QPointF(40, 40)), QString());
        QCOMPARE(item->paintArea().show_id, -1);
    }

    void toolTips_data()
    {
        QTest::addColumn<int>("systemType");
        QTest::addColumn<int>("fanAuto");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("expected");
        // System types are 0 for cooling only, 1 for heating only and 2 for both. The mode that is
        // not available reads "Disable"; the status half appears only when both are available.
        QTest::newRow("cool, cooling only")
            << 0 << 1 << 0 << "[Cool]\nSend:\nAddr.=\nLength=1 Bit\nValue=0";
        QTest::newRow("cool, heating only") << 1 << 1 << 0 << "Disable";
        QTest::newRow("cool, both")
            << 2 << 1 << 0
            << "[Cool]\nSend:\nAddr.=\nLength=1 Bit\nValue=0\nStatus:\nAddr.=\nLength=1 Bit\nValue=0";
        QTest::newRow("heat, cooling only") << 0 << 1 << 1 << "Disable";
        QTest::newRow("heat, heating only")
            << 1 << 1 << 1 << "[Heat]\nSend:\nAddr.=\nLength=1 Bit\nValue=1";
        // The pair's default value is 4 on both objects, yet neither half of the text mentions it.
        QTest::newRow("fan speed shows no values")
            << 0 << 1 << 2
            << "[Fanspeed]\nSend:\nAddr.=\nLength=1 Byte\nStatus:\nAddr.=\nLength=1 Byte";
        QTest::newRow("fan auto disabled") << 0 << 0 << 3 << "Disable";
        QTest::newRow("fan auto")
            << 0 << 1 << 3
            << "[Fan auto]\nSend:\nAddr.=\nLength=1 Bit\nValue=0\nStatus:\nAddr.=\nLength=1 Bit\nValue=0";
        QTest::newRow("standby")
            << 0 << 1 << 5
            << "[Standby]\nSend:\nAddr.=\nLength=1 Byte\nValue=2\nStatus:\nAddr.=\nLength=1 Byte\nValue=2";
        // Area 8 joins two single objects instead of a send and status pair, and its text ends
        // with a line break.
        QTest::newRow("temperature")
            << 0 << 1 << 8
            << "Indoor temperature\nAddr.=\nLength=2 Byte\nOutdoor temperature\nAddr.=\nLength=2 Byte\n";
        // Area numbers run from 0 to 8, so 9 is the first one past the end and gives an empty
        // text.
        QTest::newRow("no such area") << 0 << 1 << 9 << "";
    }

    void toolTips()
    {
        QFETCH(int, systemType);
        QFETCH(int, fanAuto);
        QFETCH(int, area);
        QFETCH(QString, expected);
        ThermostatUI item(itemtest::knx320());
        Thermostat_S p = item.m_parameter;
        setThermoInt(p, ThermoSystemControlType, systemType);
        setThermoInt(p, ThermoFanModeAutoEnable, fanAuto);
        // The changed copy has no effect on the tooltips until it is saved into the item.
        item.sEditSave(p);
        QCOMPARE(item.areaToolTip(area), expected);
    }

    void toolTipsShowBindings()
    {
        ThermostatUI item(itemtest::knx320());
        Thermostat_S p = item.m_parameter;
        setThermoObj(p, ThermoComfortSet, KnxObj_S{QStringLiteral("1/2/3"), Length2ByteSigned, 7});
        // The status object directly follows its send object in the record, hence the + 1.
        setThermoObj(p, ThermoComfortSet + 1, KnxObj_S{QStringLiteral("1/2/4"), Length2Bit, 8});
        setThermoObj(p, ThermoOutdoorTemperature, KnxObj_S{QStringLiteral("3/0/1"), Length2ByteFloat, 0});
        item.sEditSave(p);
        // Codes beyond "2 Byte" show as "1 Bit".
        QCOMPARE(item.areaToolTip(4),
                 QStringLiteral("[Comfort]\nSend:\nAddr.=1/2/3\nLength=1 Bit\nValue=7\n"
                                "Status:\nAddr.=1/2/4\nLength=2 Bit\nValue=8"));
        QCOMPARE(item.areaToolTip(8),
                 QStringLiteral("Indoor temperature\nAddr.=\nLength=2 Byte\n"
                                "Outdoor temperature\nAddr.=3/0/1\nLength=1 Bit\n"));
        // Mode names end before 8: the temperature area has none, as its text is not built from a
        // mode.
        QCOMPARE(ThermostatUI::getModeName(8), QString());
        // With both flags false the text stops after the send object's length: no value 3 and
        // nothing of the status object 1/1/2.
        QCOMPARE(ThermostatUI::pairToolTip("[X]", KnxObjPair_S{{"1/1/1", 4, 3}, {"1/1/2", 5, 2}},
                                           false, false),
                 QStringLiteral("[X]\nSend:\nAddr.=1/1/1\nLength=1 Byte"));
    }

    // The list holds panel type, width and height, then x and y, then 74 parameters at 5 to 78.
    // Objects follow with address, length and value each: 0 to 21 at 79 to 144 and 24 to 37 at 145
    // to 186. The three trailing settings and objects 22 and 23 come last.
    void copyListLayout_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("expected");
        QTest::newRow("panel type") << 0 << "0";
        QTest::newRow("panel width") << 1 << "320";
        QTest::newRow("panel height") << 2 << "240";
        QTest::newRow("system type") << 5 << "500";
        QTest::newRow("last parameter") << 78 << "573";
        QTest::newRow("object 0 address") << 79 << "0/0/0";
        QTest::newRow("object 0 value") << 81 << "600";
        // 79 + 21 * 3 + 2 = 144. Object 24 comes next, since 22 and 23 are written at the very
        // end.
        QTest::newRow("object 21 value") << 144 << "621";
        QTest::newRow("object 24 address") << 145 << "8/0/24";
        QTest::newRow("object 37 value") << 186 << "637";
        QTest::newRow("first trailing setting") << 187 << "574";
        QTest::newRow("fan auto setting") << 189 << "576";
        QTest::newRow("fan manual set address") << 190 << "6/6/22";
        QTest::newRow("fan manual status value") << 195 << "623";
    }

    void copyListLayout()
    {
        QFETCH(int, element);
        QFETCH(QString, expected);
        ThermostatUI item(itemtest::knx320());
        item.sEditSave(distinctRecord(item.m_parameter));
        const QStringList list = item.toStringList();
        // 5 + 74 + 36 * 3 + 3 + 2 * 3 = 196. A change in this number alters the copy format.
        QCOMPARE(list.size(), 196);
        QCOMPARE(list.at(element), expected);
    }

    void copyAndPasteKeepsEverythingButNameAndPosition()
    {
        ThermostatUI source(itemtest::knx320());
        source.sEditSave(distinctRecord(source.m_parameter));
        QStringList list = source.toStringList();
        // Elements 3 and 4 are x and y. The half pixel shows that pasting keeps the fraction until
        // adjustPos() is called.
        list[3] = QStringLiteral("0");
        list[4] = QStringLiteral("7.5");

        ThermostatUI pasted(itemtest::knx320());
        QVERIFY(pasted.setFromStringList(list));
        const Thermostat_S &p = pasted.m_parameter;
        // The source is called "Bedroom", but the list carries no name, so the new item keeps its
        // default.
        QCOMPARE(p.name, QStringLiteral("HVAC"));
        QCOMPARE(p.pos, QPointF(0, 7.5));
        for (int i = 0; i < ThermoIntCount; ++i)
            QVERIFY2(thermoInt(p, i) == thermoInt(source.m_parameter, i), qPrintable(thermoIntName(i)));
        for (int k = 0; k < ThermoObjCount; ++k) {
            const KnxObj_S a = thermoObj(p, k), b = thermoObj(source.m_parameter, k);
            QVERIFY2(a.addr == b.addr && a.length == b.length && a.value == b.value,
                     qPrintable(thermoObjName(k)));
        }
        // adjustPos() drops the fraction, where rounding would give 8, and writes the result back
        // to the record. It therefore comes after the check for 7.5.
        QCOMPARE(pasted.adjustPos(), QPoint(0, 7));
        QCOMPARE(pasted.m_parameter.pos, QPointF(0, 7));
    }

    void refusedLists_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("one element short") << "short";
        QTest::newRow("RS485 panel") << "rs485";
        QTest::newRow("other panel model") << "model";
        QTest::newRow("empty") << "empty";
    }

    void refusedLists()
    {
        QFETCH(QString, change);
        ThermostatUI source(itemtest::knx320());
        // The source differs from a new thermostat throughout, so even a partly applied list would
        // show in the final comparison.
        source.sEditSave(distinctRecord(source.m_parameter));
        QStringList list = source.toStringList();
        if (change == "short")
            list.removeLast();
        else if (change == "rs485")
            list[0] = QStringLiteral("50");
        else if (change == "model")
            list[2] = QStringLiteral("800");
        else
            list.clear();
        ThermostatUI target(itemtest::knx320());
        // A refused list must leave the target exactly as it was, not merely return false.
        const QStringList before = target.toStringList();
        QVERIFY(!target.setFromStringList(list));
        QCOMPARE(target.toStringList(), before);
    }

    void editClampsAndReports()
    {
        auto *item = new ThermostatUI(itemtest::knx320());
        Stage stage(item);
        QSignalSpy press(item, &NodeUI::ePressUI);
        QSignalSpy change(item, &NodeUI::eChange);
        // Both signals append to one list, so the final comparison checks their order and that
        // each came exactly once.
        QList<int> order;
        connect(item, &NodeUI::ePressUI, this, [&order] { order << 1; });
        connect(item, &NodeUI::eChange, this, [&order] { order << 2; });
        Thermostat_S p = item->m_parameter;
        // Off the panel on both axes: too far right and above the top.
        p.pos = QPointF(400, -20);
        p.name = QStringLiteral("Study");
        item->sEditSave(p);
        QCOMPARE(item->pos(), QPointF(0, 0));   // as wide as the panel
        QCOMPARE(item->m_parameter.pos, QPointF(0, 0));
        QCOMPARE(item->m_parameter.name, QStringLiteral("Study"));
        // ePressUI comes first, then eChange.
        QCOMPARE(order, (QList<int>{1, 2}));
    }

    void editOpensTheThermostatDialog()
    {
        DialogSpy spy(DialogFactory::ThermostatSettings);
        ThermostatUI item(itemtest::knx320());
        item.sEditWidShow();
        QCOMPARE(spy.requests.size(), 1);
        // The item is passed both as a QGraphicsItem and as a QObject. The casts pick the matching
        // base, as pointers to different bases of one object can differ.
        QCOMPARE(spy.requests.first().item, static_cast<QGraphicsItem *>(&item));
        QCOMPARE(spy.requests.first().receiver, static_cast<QObject *>(&item));
    }
};

QTEST_MAIN(TstThermostatUI)
#include "tst_thermostatui.moc"
