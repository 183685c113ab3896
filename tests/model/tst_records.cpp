/*
 * Checks the project records as plain values: independent copies, the defaults of new controls,
 * the rules for type codes, the texts of length and priority codes, the padding of lists to their
 * fixed sizes, and access by a checked index. The helpers in the unnamed namespace flatten nested
 * records into short strings, so that one comparison covers many fields and a failure prints them
 * together. Table-driven tests fill their rows in the _data function, which Qt Test runs before
 * the test of that name. Each test builds its own records, so the tests share no state and can run
 * in any order.
 */
#include "model/records.h"

#include <QtTest>

namespace {

// Callers choose only the type, on which the protocol rules depend. The size is a valid one,
// unlike that of a default panel, which emptyProject expects to be -1 by -1.
Panel_S panel(int type)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(480, 800);
    return p;
}

// The result carries no field names, so the order of the list is the only key to it: {0, 3} gives
// "0,3", and an empty list gives an empty string.
QString ints(const QList<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(',');
}

// "length:value" of each object, addresses checked apart.
QString objs(const QList<KnxObj_S> &list)
{
    QStringList parts;
    for (const KnxObj_S &o : list)
        parts << QStringLiteral("%1:%2").arg(o.length).arg(o.value);
    return parts.join(' ');
}

// Each pair becomes two neighbours, set first and status second, so entry 2i is the set object of
// pair i and 2i + 1 its status object. Four pairs give eight objects.
QList<KnxObj_S> pairs(const QList<KnxObjPair_S> &list)
{
    QList<KnxObj_S> out;
    for (const KnxObjPair_S &p : list)
        out << p.set << p.status;
    return out;
}

// The 38 thermostat objects in memory order.
QList<KnxObj_S> thermostatObjects(const Thermostat_S &t)
{
    const ThermoButtonObj_S &b = t.button_obj;
    const ThermoSetpointStatusObj_S &s = t.setpoint_status_obj;
    // The parts add up to 38: 3 measured and 3 setpoint objects, 9 button pairs giving 18, 8
    // setpoint status objects and the 6 of pi_obj. The expected text in newControlDefaults_data
    // follows this order, so moving a member here means moving its entry there.
    QList<KnxObj_S> out{t.measure_obj.indoor_temperature, t.measure_obj.outdoor_temperature,
                        t.measure_obj.humidity, t.setpoint_obj.heat, t.setpoint_obj.cool,
                        t.setpoint_obj.share};
    out << pairs({b.cool, b.heat, b.comfort, b.standby, b.night, b.protect, b.fanspeed,
                  b.fan_auto, b.fan_manual});
    out << QList<KnxObj_S>{s.cool_comfort, s.cool_standby, s.cool_night, s.cool_protect,
                           s.heat_comfort, s.heat_standby, s.heat_night, s.heat_protect};
    out << t.pi_obj;
    return out;
}

// An empty list also gives true. Callers therefore have a separate row for the objects themselves,
// which would show that a list came back empty.
bool allAddressesEmpty(const QList<KnxObj_S> &list)
{
    for (const KnxObj_S &o : list) {
        if (!o.addr.isEmpty())
            return false;
    }
    return true;
}

// Fourteen numbers: the control type, seven continuous values, then six pwm values. The pwm group
// has no variation value, which is why it is one shorter.
QString controlBlock(const ThermoControl_S &c)
{
    return ints({c.control_type, c.continuous_control_para_index, c.continuous_proportional_range,
                 c.continuous_reset_time, c.continuous_min_value, c.continuous_max_value,
                 c.continuous_variation_value, c.continuous_send_period, c.pwm_control_para_index,
                 c.pwm_proportional_range, c.pwm_reset_time, c.pwm_min_value, c.pwm_max_value,
                 c.pwm_send_period});
}

// Twenty-four numbers. The continuous part lists heat before cool and ends with its shared
// variation and send period; the pwm part lists cool before heat and ends with its own send
// period. Keep that change of order in mind when reading the expected text.
QString shareBlock(const ThermoShareControl_S &c)
{
    return ints({c.control_type,
                 c.continuous_heat_control_para_index, c.continuous_heat_proportional_range,
                 c.continuous_heat_reset_time, c.continuous_heat_min_value, c.continuous_heat_max_value,
                 c.continuous_cool_control_para_index, c.continuous_cool_proportional_range,
                 c.continuous_cool_reset_time, c.continuous_cool_min_value, c.continuous_cool_max_value,
                 c.continuous_variation_value, c.continuous_send_period,
                 c.pwm_cool_control_para_index, c.pwm_cool_proportional_range, c.pwm_cool_reset_time,
                 c.pwm_cool_min_value, c.pwm_cool_max_value,
                 c.pwm_heat_control_para_index, c.pwm_heat_proportional_range, c.pwm_heat_reset_time,
                 c.pwm_heat_min_value, c.pwm_heat_max_value, c.pwm_send_period});
}

// The quotes make an empty address visible: a blank page begins "aqi '' 5", and each function
// follows as id, address and length.
QString airMeterPage(const AirMeterPage_S &p)
{
    QStringList parts{QStringLiteral("aqi '%1' %2").arg(p.aqi_addr).arg(p.aqi_length)};
    for (const AirMeterFunc_S &f : p.functions)
        parts << QStringLiteral("%1:'%2':%3").arg(f.function_id).arg(f.addr).arg(f.length);
    return parts.join(' ');
}

// Quoted like the air meter's addresses, so a blank telegram reads 0:'':0 and a filled one
// 8:'1/1/1':-5.
QString telegrams(const QList<Telegram_S> &list)
{
    QStringList parts;
    for (const Telegram_S &t : list)
        parts << QStringLiteral("%1:'%2':%3").arg(t.length).arg(t.addr).arg(t.value);
    return parts.join(' ');
}

// Puts values at different depths for the copy test to change: a plain field of a node, an address
// in a record inside it, an entry of a list inside it, and a function outside the pages. The
// leading number of each control is its page, 1 for the switch and 2 for the other two.
Parameter_S twoPageProject()
{
    Parameter_S p;
    p.panel = panel(2);
    p.page_s.page_l << PageName_S{1, QStringLiteral("Living"), 0}
                    << PageName_S{2, QStringLiteral("Kitchen"), 3};
    SwitchData_S sw{1, newSwitch(p.panel, QStringLiteral("Lamp"), QStringLiteral(":/s/0.png"))};
    sw.node.knx.addr = QStringLiteral("1/2/3");
    p.page_s.switch_l << sw;
    CustomizeData_S cu{2, newCustomize(p.panel, QStringLiteral("Custom"), QString())};
    // Needs newCustomize to return at least three telegrams, since operator[] does not extend a
    // list.
    cu.node.telegrams[2].addr = QStringLiteral("4/5/6");
    p.page_s.custom_l << cu;
    // The five empty arguments are the images of the control and of its open, close, stop and back
    // parts; the last argument becomes part.back.name, which the copy test reads.
    p.page_s.curtain_l << CurtainData_S{2, newCurtain(p.panel, QStringLiteral("Blind"), {}, {}, {},
                                                      {}, {}, QStringLiteral("back"))};
    // One default function is enough for the copy test to write through index 0.
    p.general_s.general.logic_function_l << Logic_Function{};
    return p;
}

} // namespace

class TstRecords : public QObject
{
    Q_OBJECT
private slots:
    void copyLeavesSourceUnchanged()
    {
        const Parameter_S source = twoPageProject();
        // QList shares its data between copies until one of them is changed through a non-const
        // call. Each operator[] below makes the copy detach, so a record holding its data by plain
        // pointer would show up as a change in the source.
        Parameter_S copy = source;
        copy.page_s.switch_l[0].node.name = QStringLiteral("Changed");
        copy.page_s.switch_l[0].node.knx.addr = QStringLiteral("9/7/9");
        copy.page_s.custom_l[0].node.telegrams[2].addr.clear();
        copy.page_s.curtain_l[0].node.part.back.name = QStringLiteral("zurück");
        copy.page_s.page_l[1].page_name = QStringLiteral("Hall");
        copy.general_s.general.logic_function_l[0].inputs.group_addr_A = QStringLiteral("1/1/1");

        QCOMPARE(source.page_s.switch_l.at(0).node.name, QStringLiteral("Lamp"));
        QCOMPARE(source.page_s.switch_l.at(0).node.knx.addr, QStringLiteral("1/2/3"));
        QCOMPARE(source.page_s.custom_l.at(0).node.telegrams.at(2).addr, QStringLiteral("4/5/6"));
        QCOMPARE(source.page_s.curtain_l.at(0).node.part.back.name, QStringLiteral("back"));
        QCOMPARE(source.page_s.page_l.at(1).page_name, QStringLiteral("Kitchen"));
        QVERIFY(source.general_s.general.logic_function_l.at(0).inputs.group_addr_A.isEmpty());

        // Assignment over an existing project behaves the same.
        Parameter_S assigned;
        assigned = source;
        assigned.page_s.switch_l[0].node.name = QStringLiteral("Other");
        QCOMPARE(source.page_s.switch_l.at(0).node.name, QStringLiteral("Lamp"));
        // An untouched source alone would not prove that anything was assigned, so the page count
        // and the page number of the custom control are read back too.
        QCOMPARE(assigned.page_s.page_l.size(), 2);
        QCOMPARE(assigned.page_s.custom_l.at(0).page_num, 2);
    }

    void emptyProject()
    {
        const Parameter_S p;
        // A QSize of 0 by 0 counts as valid, so this check and the exact one below together pin
        // the default -1 by -1, which means that no size was set.
        QVERIFY(!p.panel.panel_size.isValid());
        QCOMPARE(p.panel.panel_size, QSize(-1, -1));
        const Page_S &s = p.page_s;
        // One condition covers the eleven lists, so a failure does not tell which one was filled.
        // A list added to Page_S needs its own term here.
        QVERIFY(s.page_l.isEmpty() && s.switch_l.isEmpty() && s.dimming_l.isEmpty()
                && s.curtain_l.isEmpty() && s.scene_l.isEmpty() && s.custom_l.isEmpty()
                && s.thermostat_l.isEmpty() && s.aircondiction_l.isEmpty()
                && s.bgmusic_l.isEmpty() && s.airmeter_l.isEmpty() && s.rgb_l.isEmpty());
    }

    // The codes are written out as numbers so that inserting or reordering an enumerator fails
    // here. Slot types are 65537 to 65541, and the full-page types are 65542 to 65545 and 65547.
    void itemTypeCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("fullPage");
        QTest::addColumn<bool>("slot");
        QTest::newRow("switch") << int(SwitchItemType) << 65537 << false << true;
        QTest::newRow("dimming") << int(DimmingItemType) << 65538 << false << true;
        QTest::newRow("curtain") << int(CurtainItemType) << 65539 << false << true;
        QTest::newRow("scene") << int(SceneItemType) << 65540 << false << true;
        QTest::newRow("custom") << int(CustomItemType) << 65541 << false << true;
        QTest::newRow("thermostat") << int(ThermostatItemType) << 65542 << true << false;
        QTest::newRow("air conditioner") << int(AirCondictionItemType) << 65543 << true << false;
        QTest::newRow("background music") << int(BgMusicItemType) << 65544 << true << false;
        QTest::newRow("air meter") << int(AirMeterItemType) << 65545 << true << false;
        // The catalogue lies between full-page codes but is neither kind, so a plain range check
        // from thermostat to rgb would answer wrongly for 65546. The curtain parts and the music
        // page below are neither kind as well.
        QTest::newRow("catalogue") << int(CatalogueItemType) << 65546 << false << false;
        QTest::newRow("rgb") << int(RgbItemType) << 65547 << true << false;
        QTest::newRow("curtain open") << int(CurtainOpenItemType) << 65636 << false << false;
        QTest::newRow("curtain close") << int(CurtainCloseItemType) << 65637 << false << false;
        QTest::newRow("curtain stop") << int(CurtainStopItemType) << 65638 << false << false;
        QTest::newRow("bg music page") << int(BgMusicPageItemType) << 65689 << false << false;
    }
    void itemTypeCodes()
    {
        QFETCH(int, code);
        QFETCH(int, expected);
        QFETCH(bool, fullPage);
        QFETCH(bool, slot);
        QCOMPARE(code, expected);
        QCOMPARE(isFullPageItemType(code), fullPage);
        QCOMPARE(isSlotItemType(code), slot);
    }

    // The one rule of panel type codes: its protocol, the two-way variant,
    // the File menu's group-address files and the other protocol's code.
    void protocol_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<bool>("addressFiles");
        QTest::addColumn<int>("knxVariant");
        QTest::addColumn<int>("rs485Variant");
        const int knx = int(PanelProtocol::Knx), rs = int(PanelProtocol::Rs485),
                  other = int(PanelProtocol::Other);
        // Codes below 50, negative ones included, are KNX, and 50 to 99 are their RS485
        // counterparts, 50 higher. So 52 becomes 2 as KNX and stays 52 as RS485, while -1 becomes
        // 49 as RS485. The rows at 49, 50, 99 and 100 pin both borders.
        QTest::newRow("-1") << -1 << knx << false << true << -1 << 49;
        QTest::newRow("0") << 0 << knx << false << true << 0 << 50;
        QTest::newRow("49") << 49 << knx << false << true << 49 << 99;
        QTest::newRow("50") << 50 << rs << true << false << 0 << 50;
        QTest::newRow("52") << 52 << rs << true << false << 2 << 52;
        QTest::newRow("99") << 99 << rs << true << false << 49 << 99;
        // From 100 on the protocol is Other, and both variant functions return the code unchanged.
        // The rs485 column is still true: that question means "not KNX", not "protocol equals
        // Rs485".
        QTest::newRow("100") << 100 << other << true << false << 100 << 100;
        // Of the codes tried from 50 upwards, only 200 has group-address files; its neighbour 201
        // shows that this is no range starting at 200.
        QTest::newRow("200") << 200 << other << true << true << 200 << 200;
        QTest::newRow("201") << 201 << other << true << false << 201 << 201;
    }
    void protocol()
    {
        QFETCH(int, type);
        QFETCH(int, protocol);
        QFETCH(bool, rs485);
        QFETCH(bool, addressFiles);
        QFETCH(int, knxVariant);
        QFETCH(int, rs485Variant);
        QCOMPARE(int(panelProtocol(type)), protocol);
        // These two take a whole panel, the functions around them the bare code. They must be
        // exact opposites, so that no type is both or neither.
        QCOMPARE(isRs485Panel(panel(type)), rs485);
        QCOMPARE(isKnxPanel(panel(type)), !rs485);
        QCOMPARE(hasGroupAddressFiles(type), addressFiles);
        QCOMPARE(knxVariantOf(type), knxVariant);
        QCOMPARE(rs485VariantOf(type), rs485Variant);
    }

    // The records are built while the table is filled, and both sides of each row are turned into
    // text, so a single comparison serves all kinds of control. Some rows come from the new...
    // functions, others from default-constructed records. A changed default has to be changed in
    // the expected text here.
    void newControlDefaults_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const QString &actual, const QString &expected) {
            QTest::newRow(name) << actual << expected;
        };
        auto n = [](int v) { return QString::number(v); };

        const Switch_S sw = newSwitch(panel(52), QStringLiteral("Switch"), QStringLiteral(":/sw/0.png"));
        row("switch panel", n(sw.panel.panel_type), "52");
        row("switch name/image", sw.name + '|' + sw.image, "Switch|:/sw/0.png");
        // Both addresses are appended without a separator, so the text equals "0,3" only while
        // they are empty. Several rows below use the same device.
        row("switch knx", ints({sw.knx.length, sw.knx.priority}) + sw.knx.addr_read + sw.knx.addr, "0,3");
        // The leading bar stands after an empty addr_485; then come the function and, after the
        // second bar, status 0 and data 1.
        row("switch 485", sw.addr_485 + '|' + sw.function_485 + '|' + ints({sw.status, sw.data}),
            "|11/01|0,1");

        const Dimming_S dim = newDimming(panel(2), "Dimming", "", {"Up", "Down", "Abs", "Back"});
        row("dimming knx", ints({dim.knx.priority, dim.knx.switch_length, dim.knx.dimming_length,
                                 dim.knx.status_length}), "3,0,4,4");
        // The function follows the numbers directly: "2,100,0,0" and "11/03" join to
        // "2,100,0,011/03". The curtain and scene rows are read the same way.
        row("dimming 485", ints({dim.interval_period, dim.data, dim.status, dim.mode}) + dim.function_485,
            "2,100,0,011/03");
        QStringList nodes;
        // The four given names land on the nodes in order. A size of -1x-1 is an unset QSize: only
        // the up and down nodes have a fixed 64x64, the other two leave theirs open.
        for (const DimmingNode_S &d : dim.dim_nodes)
            nodes << QStringLiteral("%1 %2,%3 %4 %5x%6").arg(d.name).arg(d.x).arg(d.y).arg(d.image)
                         .arg(d.size.width()).arg(d.size.height());
        row("dimming nodes", nodes.join(" | "),
            "Up 324,360 :/images/slider/up.png 64x64 | Down 77,360 :/images/slider/down.png 64x64 | "
            "Abs 50,108 :/images/slider/slider.png -1x-1 | "
            "Back 260,180 :/images/3.5_inch/curtain_back/back.png -1x-1");

        const Curtain_S cur = newCurtain(panel(2), "Curtain", "c/0.png", "c/o_0.png", "c/c_0.png",
                                         "c/s_0.png", "c/back.png", "back");
        row("curtain main", ints({cur.main.length, cur.main.priority, cur.main.flag, cur.main.data,
                                  cur.main.status}) + cur.main.function_485, "0,3,0,0,013/01");
        // Each image has a different path, so a factory that mixed up two of its many string
        // arguments would be caught.
        row("curtain part", n(cur.part.curtain_type) + ' ' + cur.part.open.image + ' '
                                + cur.part.close.image + ' ' + cur.part.stop.image + ' '
                                + cur.part.back.image + ' ' + cur.part.back.name,
            "1 c/o_0.png c/c_0.png c/s_0.png c/back.png back");

        const Scene_S sc;
        row("scene", ints({sc.length, sc.priority, sc.value1, sc.value2, sc.flag, sc.status, sc.data})
                         + sc.function_485, "4,3,0,0,0,0,112/00");

        const Customize_S cu;
        // num starts at 1 although six telegram slots exist, as the next row shows; it is not the
        // length of the list.
        row("custom scalars", ints({cu.priority, cu.num, cu.data, cu.status}) + '|' + cu.function_485, "3,1,1,0|");
        row("custom telegrams", telegrams(cu.telegrams), "0:'':0 0:'':0 0:'':0 0:'':0 0:'':0 0:'':0");

        const Thermostat_S th = newThermostat(panel(2), "HVAC", QPointF(10, 20));
        row("thermostat head", th.name + ' ' + n(th.pos.x()) + ',' + n(th.pos.y()), "HVAC 10,20");
        row("thermostat system", ints({th.system_control_type, th.heat_cool_share_object,
                                       th.cool_heat_distans, th.pi_delay_setpoint,
                                       th.fan_mode_auto_enable}), "0,0,20,3,1");
        row("thermostat sensors", ints({th.temperature_sensor.type, th.temperature_sensor.period,
                                        th.temperature_sensor.correction, th.humidity_sensor.type,
                                        th.humidity_sensor.period, th.humidity_sensor.correction}),
            "1,30,0,1,30,0");
        row("thermostat init", ints({th.init.init_is_celsius, th.init.init_timer_enable,
                                     th.init.init_timer_period, th.init.init_show_indoor_oudoor,
                                     th.init.init_mode_temperature, th.init.init_mode_scene}),
            "1,1,100,0,0,0");
        const ThermoSetpoint_S &sp = th.setpoint;
        // Cool values rise from comfort to protect and heat values fall, so no two of the eight
        // are equal and any swapped pair of members changes the text.
        row("thermostat setpoints", ints({sp.setpoint_value_cool_comfort, sp.setpoint_value_cool_standby,
                                          sp.setpoint_value_cool_night, sp.setpoint_value_cool_protect,
                                          sp.setpoint_value_heat_comfort, sp.setpoint_value_heat_standby,
                                          sp.setpoint_value_heat_night, sp.setpoint_value_heat_protect}),
            "280,310,320,350,230,190,180,160");
        row("thermostat heat control", controlBlock(th.heat_control), "0,0,40,150,0,100,4,10,0,40,150,0,100,10");
        row("thermostat cool control", controlBlock(th.cool_control), "0,0,40,150,0,100,4,10,0,40,150,0,100,10");
        row("thermostat share control", shareBlock(th.share_control),
            "0,0,40,150,0,100,0,40,150,0,100,4,10,0,40,150,0,100,0,40,150,0,100,10");
        const QList<KnxObj_S> thObjs = thermostatObjects(th);
        row("thermostat object count", n(thObjs.size()), "38");
        // Read this next to thermostatObjects. Set and status of a button start alike, so each
        // button shows as two equal entries: cool 0:0, heat 0:1, then comfort, standby, night and
        // protect as 4:1 to 4:4.
        row("thermostat objects", objs(thObjs),
            "5:0 5:0 5:0 5:0 5:0 5:0 "                                  // measure, setpoint set
            "0:0 0:0 0:1 0:1 4:1 4:1 4:2 4:2 4:3 4:3 4:4 4:4 "          // mode buttons
            "4:0 4:0 0:0 0:0 0:1 0:1 "                                  // fan speed, auto, manual
            "5:0 5:0 5:0 5:0 5:0 5:0 5:0 5:0 "                          // setpoint status
            "4:0 0:0 4:0 0:0 4:0 0:0");                                 // PI outputs
        row("thermostat addresses empty", allAddressesEmpty(thObjs) ? "yes" : "no", "yes");

        const Aircondiction ac = newAircondiction(panel(52), "Aircondiction", QPointF(1, 2));
        row("ac head", ac.name + ' ' + n(ac.panel.panel_type), "Aircondiction 52");
        row("ac scalars", ints({ac.is_celsius, ac.is_auto_change, ac.auto_change_time_value,
                                ac.temperature_sensor_mode, ac.temperature_correction,
                                ac.temperature_internal_percent, ac.power.workmode_power,
                                ac.temperature.workmode_temperature, ac.temperature.workmode_temp_updown}),
            "1,1,30,0,0,50,0,0,0");
        row("ac rs485", ints({ac.rs485.mode, ac.rs485.speed, ac.rs485.isOpen, ac.rs485.temperature})
                            + ac.rs485.mode_addr + ac.rs485.speed_addr + ac.rs485.temp_up_down_addr
                            + ac.rs485.open_close_addr, "0,0,0,16");
        // Entry i of the heat table is 16 + i, and of the cool table 32 + i, so the second goes on
        // where the first ends. The checks by degrees in checkedAccess depend on this.
        row("ac temp_heat", ints(ac.temperature.temp_heat), "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31");
        row("ac temp_cool", ints(ac.temperature.temp_cool), "32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47");
        row("ac fanspeed", n(ac.fanspeed.workmode) + ' ' + ints(ac.fanspeed.obj_set_value) + ' '
                               + ints(ac.fanspeed.obj_status_value), "0 0,1,2,3 0,1,2,3");
        row("ac mode", n(ac.mode.workmode) + ' ' + ints(ac.mode.obj_set_value) + ' '
                           + ints(ac.mode.obj_status_value), "0 0,1,2,3 0,1,2,3");
        row("ac mode objects", objs(pairs(ac.mode_obj)), "0:0 0:0 0:0 0:0 0:0 0:0 0:0 0:0");
        // Joining the ten addresses gives an empty string only if every one of them is empty.
        const QString acAddrs = ac.power.obj_set_power_addr + ac.power.obj_status_power_addr
            + ac.temperature.obj_set_temp_updown_addr + ac.temperature.obj_set_settemp_addr
            + ac.temperature.obj_status_settemp_addr + ac.temperature.obj_status_indoortemp_addr
            + ac.fanspeed.obj_set_addr + ac.fanspeed.obj_status_addr + ac.mode.obj_set_addr
            + ac.mode.obj_status_addr;
        row("ac addresses empty", acAddrs.isEmpty() && allAddressesEmpty(pairs(ac.mode_obj)) ? "yes" : "no", "yes");

        const Background_Music bg;
        // The 10 is the current volume and the closing 5 is volum_init of the volume object; they
        // are separate fields.
        row("bgmusic", ints({bg.isOpen, bg.isPlay, bg.volume, bg.mode, bg.voice_source,
                             bg.power.setting_value, bg.playstop.setting_value,
                             bg.obj_prenext_setting_value, bg.volume_obj.volum_type,
                             bg.volume_obj.obj_volum_setting_value, bg.volume_obj.volum_init}),
            "0,0,10,0,0,0,0,0,0,0,5");
        row("bgmusic values", ints(bg.mode_obj.set_value) + ' ' + ints(bg.mode_obj.status_value) + ' '
                                  + ints(bg.music_format_obj.set_value) + ' '
                                  + ints(bg.music_format_obj.status_value),
            "0,1,2,3 0,1,2,3 0,1,2,3 0,1,2,3");

        const AirMeter_S am = newAirMeter(panel(2), "Air meter", "m/0.png", QPointF(0, 40));
        row("air meter head", am.name + ' ' + am.image + ' ' + n(am.pos.y()) + ' ' + n(am.page_num),
            "Air meter m/0.png 40 1");
        // Four pages exist from the start although page_num is 1. This row also guards the loop
        // below, which makes a row only for pages that are there.
        row("air meter page count", n(am.pages.size()), "4");
        for (int i = 0; i < am.pages.size(); ++i) {
            const QByteArray name = "air meter page " + QByteArray::number(i);
            row(name.constData(), airMeterPage(am.pages.at(i)), "aqi '' 5 1:'':5 2:'':5 3:'':5 4:'':5");
        }

        const Rgb_knx rgb;
        row("rgb", ints({rgb.obj_type, rgb.white_channel_enable}) + rgb.r_dimming + rgb.one_obj_set
                       + rgb.white_channel_set, "0,0");
    }
    void newControlDefaults()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void lengthTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fullText");
        // The code is also the position in both text lists. The short and the full text differ
        // only for codes 4 and 5, where the full one adds "(unsigned)".
        QTest::newRow("0") << 0 << "1 Bit" << "1 Bit";
        QTest::newRow("1") << 1 << "2 Bit" << "2 Bit";
        QTest::newRow("2") << 2 << "4 Bit" << "4 Bit";
        QTest::newRow("3") << 3 << "6 Bit" << "6 Bit";
        QTest::newRow("4") << 4 << "1 Byte" << "1 Byte(unsigned)";
        QTest::newRow("5") << 5 << "2 Byte" << "2 Byte(unsigned)";
        QTest::newRow("6") << 6 << "1 Byte(0...100%)" << "1 Byte(0...100%)";
        QTest::newRow("7") << 7 << "2 Byte(signed)" << "2 Byte(signed)";
        QTest::newRow("8") << 8 << "2 Byte(float)" << "2 Byte(float)";
    }
    void lengthTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, fullText);
        QCOMPARE(knxLengthText(code), text);
        QCOMPARE(knxLengthTexts().at(code), text);
        QCOMPARE(knxFullLengthTexts().at(code), fullText);
        // Either spelling must lead back to the same code, so "1 Byte" and "1 Byte(unsigned)" both
        // give 4.
        QCOMPARE(knxLengthCode(text), code);
        QCOMPARE(knxLengthCode(fullText), code);
        QCOMPARE(knxLengthCode(knxLengthText(code)), code);
    }

    void unknownCodesAndTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("3 Byte") << "3 Byte";
        QTest::newRow("other case") << "1 bit";
        QTest::newRow("other spelling") << "2 Byte(Float)";
        QTest::newRow("sign on a bit length") << "1 Bit(unsigned)";
    }
    void unknownCodesAndTexts()
    {
        QFETCH(QString, text);
        // Without a second argument an unknown text gives -1; with one, the caller's own fallback
        // is returned. Matching is exact in case and spelling, so "1 bit" and "2 Byte(Float)" are
        // unknown.
        QCOMPARE(knxLengthCode(text), -1);
        QCOMPARE(knxLengthCode(text, Length1Bit), int(Length1Bit));
        QCOMPARE(knxPriorityCode(text), -1);
    }

    void codesOutOfRange()
    {
        // From code to text there is no failure value: an unknown length reads "1 Bit" and an
        // unknown priority "Low". The way back is therefore not the inverse here, as 9 gives "1
        // Bit", which gives 0.
        QCOMPARE(knxLengthText(9), QStringLiteral("1 Bit"));
        QCOMPARE(knxLengthText(-1), QStringLiteral("1 Bit"));
        // Spaces around a text are ignored, unlike differences in case.
        QCOMPARE(knxLengthCode(QStringLiteral(" 2 Byte(float) ")), 8);
        QCOMPARE(knxPriorityText(4), QStringLiteral("Low"));
        QCOMPARE(knxPriorityText(-1), QStringLiteral("Low"));
    }

    // Code 3, "Low", is the priority that the new controls above start with, and also the text for
    // codes out of range.
    void priorityTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "System";
        QTest::newRow("1") << 1 << "High";
        QTest::newRow("2") << 2 << "Alarm";
        QTest::newRow("3") << 3 << "Low";
    }
    void priorityTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(knxPriorityText(code), text);
        QCOMPARE(knxPriorityCode(text), code);
    }

    // Padding keeps what is there and fills each missing place with the default of that position,
    // not with a copy of the last entry or a blank. The short lists below have distinct values so
    // that both halves of the result can be told apart.
    void padShortListsKeepsValues()
    {
        Customize_S cu;
        cu.telegrams = {Telegram_S{8, QStringLiteral("1/1/1"), -5}};
        cu.num = 9;
        padCustomize(cu);
        QCOMPARE(telegrams(cu.telegrams), "8:'1/1/1':-5 0:'':0 0:'':0 0:'':0 0:'':0 0:'':0");
        QCOMPARE(cu.num, 9);   // up to ten telegrams may be in use, of six slots

        Aircondiction ac;
        // Three entries are kept and the fourth becomes 16 + 3 = 19, then on to 31. The cleared
        // cool list gets its whole default table back.
        ac.temperature.temp_heat = {100, 101, 102};
        ac.temperature.temp_cool.clear();
        ac.fanspeed.obj_set_value = {9};
        ac.mode_obj.clear();
        padAircondiction(ac);
        QCOMPARE(ints(ac.temperature.temp_heat), "100,101,102,19,20,21,22,23,24,25,26,27,28,29,30,31");
        QCOMPARE(ints(ac.temperature.temp_cool), "32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47");
        QCOMPARE(ints(ac.fanspeed.obj_set_value), "9,1,2,3");
        QCOMPARE(ac.mode_obj.size(), 4);

        AirMeter_S am;
        AirMeterPage_S first;
        first.aqi_addr = QStringLiteral("2/0/1");
        // The page itself is short as well, so padding must go one level deeper than the page
        // list. Filled functions are numbered by position: after the kept one come 2, 3 and 4,
        // whatever id the kept one has.
        first.functions = {AirMeterFunc_S{4, QStringLiteral("2/0/2"), 8}};
        am.pages = {first};
        am.page_num = 0;
        padAirMeter(am);
        QCOMPARE(am.pages.size(), 4);
        QCOMPARE(airMeterPage(am.pages.at(0)), "aqi '2/0/1' 5 4:'2/0/2':8 2:'':5 3:'':5 4:'':5");
        QCOMPARE(airMeterPage(am.pages.at(3)), "aqi '' 5 1:'':5 2:'':5 3:'':5 4:'':5");
        // The 0 set above is raised to 1, the value a new air meter has.
        QCOMPARE(am.page_num, 1);

        Thermostat_S th;
        th.pi_obj = {KnxObj_S{QStringLiteral("3/3/3"), 5, 7}};
        padThermostat(th);
        // The defaults alternate by position, so the place after the kept 5:7 gets 0:0 and the
        // next 4:0.
        QCOMPARE(objs(th.pi_obj), "5:7 0:0 4:0 0:0 4:0 0:0");
        QCOMPARE(th.pi_obj.at(0).addr, QStringLiteral("3/3/3"));

        Dimming_S dim;
        // Cuts the nodes down to the first, so the fourth, whose image is checked below, can only
        // come from padding.
        dim.dim_nodes.resize(1);
        padDimming(dim);
        QCOMPARE(dim.dim_nodes.size(), 4);
        QCOMPARE(dim.dim_nodes.at(3).image, QStringLiteral(":/images/3.5_inch/curtain_back/back.png"));

        CataloguePage_485 cat;
        cat.icon_l = {QStringLiteral("a.png"), QStringLiteral("b.png")};
        cat.icon_pos_l.clear();
        QList<QPointF> positions;
        // Every point differs from the others, so a shifted or reversed fill would not compare
        // equal.
        for (int i = 0; i < 10; ++i)
            positions << QPointF(i, 2 * i);
        // The second argument fills missing icons, the third missing positions. Two icons are kept
        // and eight become fill.png; with no position present, all ten come from the list.
        padCataloguePage(cat, QStringLiteral("fill.png"), positions);
        QCOMPARE(cat.icon_l.size(), 10);
        QCOMPARE(cat.icon_l.at(1), QStringLiteral("b.png"));
        QCOMPARE(cat.icon_l.at(9), QStringLiteral("fill.png"));
        QCOMPARE(cat.icon_pos_l, positions);
    }

    void padDropsSurplusEntries()
    {
        Customize_S cu;
        // Grows the list from its six default slots to eight. The mark goes on index 5, the last
        // place that stays, which shows that the surplus is cut from the end.
        cu.telegrams.resize(8);
        cu.telegrams[5].addr = QStringLiteral("5/5/5");
        cu.num = 10;
        padCustomize(cu);
        QCOMPARE(cu.telegrams.size(), 6);
        QCOMPARE(cu.telegrams.at(5).addr, QStringLiteral("5/5/5"));
        // The count is left alone although only six telegrams remain.
        QCOMPARE(cu.num, 10);

        CataloguePage_485 cat;
        cat.icon_l << QStringLiteral("extra.png");
        // The icon appended to a new page lies behind its ten places and goes; called without a
        // fill icon or positions, the function uses its own.
        padCataloguePage(cat);
        QCOMPARE(cat.icon_l.size(), 10);
        QVERIFY(!cat.icon_l.contains(QStringLiteral("extra.png")));
    }

    // Damages lists at different depths, two in controls on pages and one in the general settings,
    // and pads only the outermost record. A record type left out of that walk would keep its short
    // list.
    void padReachesRecordsInsidePages()
    {
        Parameter_S p;
        AircondictionData_S ac{1, Aircondiction{}};
        ac.node.temperature.temp_heat.clear();
        p.page_s.aircondiction_l << ac;
        AirMeterData_S am{1, AirMeter_S{}};
        am.node.pages.clear();
        p.page_s.airmeter_l << am;
        p.general_s.general.general_485.catalogue_page.icon_l.clear();
        padParameter(p);
        QCOMPARE(p.page_s.aircondiction_l.at(0).node.temperature.temp_heat.size(), 16);
        QCOMPARE(p.page_s.airmeter_l.at(0).node.pages.size(), 4);
        QCOMPARE(p.general_s.general.general_485.catalogue_page.icon_l.size(), 10);

        // OnePage_S holds the controls directly, without the page number that wraps them in a
        // project, and has a padding function of its own.
        OnePage_S one;
        one.custom_l << Customize_S{};
        one.custom_l[0].telegrams.clear();
        padOnePage(one);
        QCOMPARE(one.custom_l.at(0).telegrams.size(), 6);
    }

    // The valid column speaks of the ten catalogue places only. The test uses the same index for
    // two more tables of other lengths and works out their answer itself.
    void checkedAccess_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("valid");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 9 << true;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("past end") << 10 << false;
        QTest::newRow("far past end") << 1000 << false;
    }
    void checkedAccess()
    {
        QFETCH(int, index);
        QFETCH(bool, valid);

        CataloguePage_485 cat;
        // Writing comes first, as the getter is then checked against the written value. A refused
        // index must return false, read as an empty value, and leave the list at ten entries.
        QCOMPARE(setCatalogueIcon(cat, index, QStringLiteral("x.png")), valid);
        QCOMPARE(catalogueIcon(cat, index), valid ? QStringLiteral("x.png") : QString());
        QCOMPARE(setCataloguePos(cat, index, QPointF(3, 4)), valid);
        QCOMPARE(cataloguePos(cat, index), valid ? QPointF(3, 4) : QPointF());
        QCOMPARE(cat.icon_l.size(), 10);

        // Set temperatures 16..31 degrees are entries 0..15.
        AcTemperature_S t;
        // Index 9 becomes 25 degrees, with heat value 25 and cool value 41. Index 10 is outside
        // the catalogue but gives a valid 26 degrees, while -1 gives 15 and is refused.
        const int degrees = 16 + index;
        const bool validDegrees = degrees >= 16 && degrees <= 31;
        // Both reads must come before the setters, which overwrite the entries with 7. The
        // fallback -99 is in neither table, so it cannot be mistaken for a stored value.
        QCOMPARE(acHeatValue(t, degrees, -99), validDegrees ? degrees : -99);
        QCOMPARE(acCoolValue(t, degrees, -99), validDegrees ? degrees + 16 : -99);
        QCOMPARE(setAcHeatValue(t, degrees, 7), validDegrees);
        QCOMPARE(setAcCoolValue(t, degrees, 7), validDegrees);
        QCOMPARE(t.temp_heat.size(), 16);

        Customize_S cu;
        // A new Customize_S has six telegrams, so index 9, valid for the catalogue, gives a null
        // pointer here.
        QCOMPARE(itemAt(cu.telegrams, index) != nullptr, index >= 0 && index < 6);
    }
};

QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
