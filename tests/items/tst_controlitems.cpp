// The five small controls: copy lists per control and protocol, refusal of
// lists they cannot read, tooltips, and the record rules of load and paste.

#include "itemtestsupport.h"

#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds the control for a type code. An unknown code yields nullptr, which the tests dereference
// unchecked, so pass only the five codes listed here. A further control also needs a branch in
// listOf, readList, tipOf and fillDistinct, and its rows in addItemRows.
std::unique_ptr<NodeUI> makeItem(int type, const Panel_S &panel)
{
    switch (type) {
    case SwitchItemType: return std::make_unique<SwitchUI>(panel);
    case DimmingItemType: return std::make_unique<DimmingUI>(panel);
    case CurtainItemType: return std::make_unique<CurtainUI>(panel);
    case SceneItemType: return std::make_unique<SceneUI>(panel);
    case CustomItemType: return std::make_unique<CustomUI>(panel);
    default: return nullptr;
    }
}

// Finds the concrete class by trying each cast in turn, since the helpers hold only a NodeUI
// pointer. A null pointer or a class not listed gives an empty list, which could pass for a
// control without fields.
QStringList listOf(NodeUI *item)
{
    if (auto *i = dynamic_cast<SwitchUI *>(item)) return i->toStringList();
    if (auto *i = dynamic_cast<DimmingUI *>(item)) return i->toStringList();
    if (auto *i = dynamic_cast<CurtainUI *>(item)) return i->toStringList();
    if (auto *i = dynamic_cast<SceneUI *>(item)) return i->toStringList();
    if (auto *i = dynamic_cast<CustomUI *>(item)) return i->toStringList();
    return {};
}

// False means either that the control refused the list or that its class is not listed here. A
// test of refusal alone cannot tell these apart; copyListRoundTrip can, because it demands true
// for the same types.
bool readList(NodeUI *item, const QStringList &list)
{
    if (auto *i = dynamic_cast<SwitchUI *>(item)) return i->setFromStringList(list);
    if (auto *i = dynamic_cast<DimmingUI *>(item)) return i->setFromStringList(list);
    if (auto *i = dynamic_cast<CurtainUI *>(item)) return i->setFromStringList(list);
    if (auto *i = dynamic_cast<SceneUI *>(item)) return i->setFromStringList(list);
    if (auto *i = dynamic_cast<CustomUI *>(item)) return i->setFromStringList(list);
    return false;
}

// An unlisted class gives an empty text, which matches no row of tooltips_data and so fails there.
QString tipOf(NodeUI *item)
{
    if (auto *i = dynamic_cast<SwitchUI *>(item)) return i->toolTipText();
    if (auto *i = dynamic_cast<DimmingUI *>(item)) return i->toolTipText();
    if (auto *i = dynamic_cast<CurtainUI *>(item)) return i->toolTipText();
    if (auto *i = dynamic_cast<SceneUI *>(item)) return i->toolTipText();
    if (auto *i = dynamic_cast<CustomUI *>(item)) return i->toolTipText();
    return {};
}

// Gives every copied field a value other than its default.
void fillDistinct(NodeUI *item)
{
    // Each branch edits a copy of the record and hands it to sEditSave, so the values pass through
    // the control's own save path. The addresses set here are spelled out again in tooltips_data;
    // change both together.
    if (auto *i = dynamic_cast<SwitchUI *>(item)) {
        Switch_S p = i->m_parameter;
        p.pos = QPointF(30, 40);
        p.name = "Hall";
        p.image = ":/images/3.5_inch/switch/2.png";
        // The read address precedes the switch address in this initialiser, the order the copy
        // list has too. The tooltip row therefore expects 1/1/1 as switch address and 1/1/2 as
        // status address.
        p.knx = {2, 1, "1/1/2", "1/1/1"};
        p.addr_485 = "12/34";
        p.function_485 = "11/05";
        p.status = 7;
        p.data = 9;
        i->sEditSave(p);
    } else if (auto *i = dynamic_cast<DimmingUI *>(item)) {
        Dimming_S p = i->m_parameter;
        p.pos = QPointF(30, 40);
        p.name = "Lamp";
        // The three addresses stand in the order switch, status, dimming, as the tooltip row
        // shows: 1/1/1 to switch, 1/1/3 for status and 1/1/2 to dim.
        p.knx = {1, 2, 5, 6, "1/1/1", "1/1/3", "1/1/2"};
        // Must be a period the load rules accept: loadRulesDimmingAndScene shows 11 turning into
        // 2, and a value replaced on paste would break the round trip.
        p.interval_period = 7;
        p.addr_485 = "1/2";
        p.data = 55;
        p.status = 3;
        p.mode = 1;
        p.function_485 = "11/02";
        i->sEditSave(p);
    } else if (auto *i = dynamic_cast<CurtainUI *>(item)) {
        Curtain_S p = i->m_parameter;
        // This position has to equal the one copyListRoundTrip gives the copy, because a pasted
        // curtain stays where it was put instead of moving to the listed position.
        p.main.pos = QPointF(30, 40);
        p.main.name = "Blind";
        p.main.length = 1;
        p.main.priority = 2;
        p.main.travel_addr = "2/1/1";
        p.main.stop_addr = "2/1/2";
        p.main.flag = 1;
        p.main.addr_485 = "3/4";
        p.main.function_485 = "13/02";
        p.main.data = 40;
        p.main.status = 2;
        i->sEditSave(p);
        // Button positions and names set on the curtain page.
        i->m_parameter.part.open.pos = QPointF(21, 99);
        // The part fields are written straight into the record once the save is done. The local p
        // still holds the earlier button values, so these lines belong after sEditSave, not before
        // it.
        i->m_parameter.part.open.name = "Up";
        i->m_parameter.part.close.pos = QPointF(150, 99);
        i->m_parameter.part.stop.pos = QPointF(90, 120);
        i->m_parameter.part.text = "note";
    } else if (auto *i = dynamic_cast<SceneUI *>(item)) {
        Scene_S p = i->m_parameter;
        p.pos = QPointF(30, 40);
        p.name = "Evening";
        p.length = 5;
        p.priority = 1;
        p.group_add = "3/3/3";
        // Has to stay within the accepted range, since a pasted value1 of 64 reads as 0 and the
        // copied list would then differ from the source's.
        p.value1 = 12;
        p.value2 = 63;
        p.flag = 1;
        p.addr_485 = "9/9";
        p.function_485 = "12/01";
        p.status = 4;
        p.data = 8;
        i->sEditSave(p);
    } else if (auto *i = dynamic_cast<CustomUI *>(item)) {
        Customize_S p = i->m_parameter;
        p.pos = QPointF(30, 40);
        p.name = "Party";
        p.priority = 0;
        // Only four telegrams count as in use although the loop fills every slot. The copy list
        // carries all of them, while the tooltip stops after the fourth.
        p.num = 4;
        // Gives each slot its own length, address and value, so swapped slots show up: k = 2
        // yields length 2, address 4/0/2 and value 12. The remainder keeps the length at 8 or
        // less, as a KNX load resets 9 to 0.
        for (int k = 0; k < p.telegrams.size(); ++k)
            p.telegrams[k] = {k % 9, QString("4/0/%1").arg(k), 10 + k};
        p.addr_485 = "5/6";
        p.function_485 = "14/00";
        p.data = 3;
        p.status = 1;
        i->sEditSave(p);
    }
}

// Adds the columns and ten rows, each control once per protocol, with names such as "curtain
// RS485". A test fed by these rows must fetch "type" as int and "panel" as Panel_S, since QTest
// checks the fetched type against the column.
void addItemRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Panel_S>("panel");
    const QList<QPair<const char *, int>> types = {
        {"switch", SwitchItemType}, {"dimming", DimmingItemType}, {"curtain", CurtainItemType},
        {"scene", SceneItemType}, {"custom", CustomItemType}};
    for (const auto &t : types) {
        QTest::newRow(qPrintable(QString("%1 KNX").arg(t.first))) << t.second << itemtest::knx320();
        QTest::newRow(qPrintable(QString("%1 RS485").arg(t.first))) << t.second << itemtest::rs320();
    }
}

} // namespace

// Registers the type so that a Panel_S can be a cell of a data table. The macro specialises a Qt
// template and therefore has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Panel_S)

class TstControlItems : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this once before the other slots and skips them if it fails, so a problem with
    // the images is reported here rather than as a null pixmap in some later test.
    void initTestCase() { QVERIFY(itemtest::registerImages()); }

    void copyListRoundTrip_data() { addItemRows(); }
    // Writes a filled control to a list, reads it into a fresh one and writes that out again.
    // Equal lists show that every listed field was both read and written; a field the protocol
    // leaves out of the list is not compared.
    void copyListRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        // The panel is made current before the control is built, here and in the other tests,
        // because defaults such as the switch picture are looked up in the shared PanelParameter
        // instance.
        itemtest::usePanel(panel);
        auto source = makeItem(type, panel);
        QCOMPARE(source->type(), type);
        fillDistinct(source.get());
        const QStringList list = listOf(source.get());

        // The scene puts a pasted item at the paste point first (the curtain keeps it there).
        auto copy = makeItem(type, panel);
        // Same point as the position in fillDistinct. With any other, the curtain's list would
        // differ from the source's in its position elements.
        copy->setPos(30, 40);
        QVERIFY(readList(copy.get(), list));
        QCOMPARE(listOf(copy.get()), list);
        QCOMPARE(copy->getName(), source->getName());
        QCOMPARE(copy->pos(), QPointF(30, 40));
    }

    void refusesListsItCannotRead_data() { addItemRows(); }
    // Offers one fresh control four unreadable lists in a row. The comparison at the end covers
    // them all: a refused list must leave no field half written.
    void refusesListsItCannotRead()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        itemtest::usePanel(panel);
        auto item = makeItem(type, panel);
        const QStringList before = listOf(item.get());

        // Five elements, the position pair written in by the scene.
        QVERIFY(!readList(item.get(), {QString::number(panel.panel_type), "320", "240", "5", "5"}));
        QVERIFY(!readList(item.get(), {}));
        // Element 0 is no panel type code.
        QStringList garbled = before;
        // The rest of the list is the control's own and readable, so the refusal can only come
        // from element 0.
        garbled[0] = "x";
        QVERIFY(!readList(item.get(), garbled));

        // A full list written on a panel of the other protocol.
        Panel_S other = panel;
        // Changes the panel type alone and leaves the size as it was, so the two panels differ in
        // protocol only: type 0 is a KNX panel, type 50 an RS485 one.
        other.panel_type = isRs485Panel(panel) ? 0 : 50;
        itemtest::usePanel(other);
        auto foreign = makeItem(type, other);
        // With values unlike the defaults in the foreign list, any field taken over before the
        // refusal would show in the last comparison.
        fillDistinct(foreign.get());
        // The other panel is current at this moment and the list suits it. The control must
        // therefore refuse by the panel it was built for, not by the current one.
        QVERIFY(!readList(item.get(), listOf(foreign.get())));

        QCOMPARE(listOf(item.get()), before);
    }

    // A pasted number that is no number, NaN, infinite or out of range reads
    // as the field's default; no conversion of it is undefined.
    void pastedNumbersOutsideTheRuleReadAsDefaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<int>("at");   // element of the copy list
        QTest::addColumn<QString>("text");
        const Panel_S knx = itemtest::knx320();
        const Panel_S rs485 = itemtest::rs320();
        // The int() makes the cell's type match the column, which QTest checks. Element 14 is a
        // button's x here but its y in the next row, because the RS485 list has one element fewer
        // ahead of the button fields.
        QTest::newRow("curtain button x of 63 digits") << int(CurtainItemType) << knx << 14 << QString(63, '9');
        QTest::newRow("curtain button y NaN") << int(CurtainItemType) << rs485 << 14 << "nan";
        // This is 2 to the power of 32: cut down to 32 bits it would become 0, a valid curtain
        // type, instead of being noticed as out of range.
        QTest::newRow("curtain type beyond int") << int(CurtainItemType) << knx << 13 << "4294967296";
        QTest::newRow("switch x infinite") << int(SwitchItemType) << knx << 3 << "inf";
        QTest::newRow("switch y beyond double") << int(SwitchItemType) << rs485 << 4 << "1e400";
        QTest::newRow("switch length of 20 digits") << int(SwitchItemType) << knx << 7 << "-99999999999999999999";
        QTest::newRow("scene value no number") << int(SceneItemType) << knx << 10 << "ten";
        // Parses as a finite double, yet lies far outside int. C++ leaves such a double-to-int
        // conversion undefined, so the range has to be checked before converting.
        QTest::newRow("dimming period -1e20") << int(DimmingItemType) << knx << 14 << "-1e20";
    }
    void pastedNumbersOutsideTheRuleReadAsDefaults()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        QFETCH(int, at);
        QFETCH(QString, text);
        itemtest::usePanel(panel);
        // The temporary control lives until the end of this statement, long enough for listOf to
        // use the raw pointer.
        const QStringList defaults = listOf(makeItem(type, panel).get());
        QStringList list = defaults;
        QVERIFY(at < list.size());
        // One element changes and the rest keep their defaults, so the final list equals the
        // defaults only if the bad text fell back and disturbed no neighbour. Unlike a garbled
        // element 0, it must not make the paste fail.
        list[at] = text;
        auto pasted = makeItem(type, panel);
        QVERIFY(readList(pasted.get(), list));
        QCOMPARE(listOf(pasted.get()), defaults);
    }

    void switchKnxCopyList()
    {
        itemtest::usePanel(itemtest::knx320());
        SwitchUI item(itemtest::knx320());
        Switch_S p = item.m_parameter;
        p.knx.addr = "1/1/1";
        p.knx.addr_read = "1/1/2";
        item.sEditSave(p);
        // Fixes the order literally, which the round trip cannot do, as a swap made in both
        // reading and writing would cancel out. After type, size, position, name and image come
        // length 0, priority 3, the read address and the switch address.
        QCOMPARE(item.toStringList(),
                 QStringList({"0", "320", "240", "0", "0", "Switch", item.m_parameter.image, "0",
                              "3", "1/1/2", "1/1/1"}));
    }

    void customKnxCopyListHasAllSixTelegrams()
    {
        itemtest::usePanel(itemtest::knx320());
        CustomUI item(itemtest::knx320());
        const QStringList l = item.toStringList();
        // Five elements for panel type, size and position, four for name, image, priority and
        // count, then six telegrams of three: 5 + 4 + 18 = 27.
        QCOMPARE(l.size(), 27);
        QCOMPARE(l.mid(5, 4), QStringList({"Customize", item.m_parameter.image, "3", "1"}));
        // Telegram i starts at 9 + 3 * i, so the last one fills elements 24 to 26. All six are
        // written although the count is 1.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(l.mid(9 + 3 * i, 3), QStringList({"0", "", "0"}));
    }

    void pastedFractionIsTruncatedByAdjustPos()
    {
        itemtest::usePanel(itemtest::knx320());
        SwitchUI source(itemtest::knx320());
        QStringList l = source.toStringList();
        l[3] = "12.5";
        l[4] = "not a number";
        SwitchUI item(itemtest::knx320());
        QVERIFY(item.setFromStringList(l));
        // The paste keeps the fraction in the item's position and reads the unparsable y as 0.
        // Only adjustPos then cuts 12.5 to 12 in the record.
        QCOMPARE(item.pos(), QPointF(12.5, 0));
        item.adjustPos();
        QCOMPARE(item.m_parameter.pos, QPointF(12, 0));
    }

    // The expected texts spell out the addresses set by fillDistinct. KNX rows list group
    // addresses; RS485 rows show the single device address instead, although the KNX ones are
    // filled too.
    void tooltips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("switch KNX") << int(SwitchItemType) << itemtest::knx320()
            << "type:switch<p>switch addr.:1/1/1<p>status addr.:1/1/2";
        QTest::newRow("switch RS485") << int(SwitchItemType) << itemtest::rs320()
            << "type:switch<p>Address:12/34";
        QTest::newRow("dimming KNX") << int(DimmingItemType) << itemtest::knx320()
            << "type:dimming<p>switch addr.:1/1/1<p>dimming addr.:1/1/2<p>status addr.:1/1/3";
        QTest::newRow("dimming RS485") << int(DimmingItemType) << itemtest::rs320()
            << "type:dimming<p>Address:1/2";
        QTest::newRow("curtain KNX") << int(CurtainItemType) << itemtest::knx320()
            << "type:curtain<p>travel addr.:2/1/1<p>stop addr.:2/1/2";
        QTest::newRow("curtain RS485") << int(CurtainItemType) << itemtest::rs320()
            << "type:curtain<p>Address:3/4";
        QTest::newRow("scene KNX") << int(SceneItemType) << itemtest::knx320()
            << "type:scene<p>group addr.:3/3/3";
        QTest::newRow("scene RS485") << int(SceneItemType) << itemtest::rs320()
            << "type:scene<p>Address:9/9";
        // Six telegrams are filled but the count is 4, so the text ends at 4/0/3; numbering starts
        // at 1 while the addresses start at 0.
        QTest::newRow("custom KNX, four in use") << int(CustomItemType) << itemtest::knx320()
            << "type:customize<p>telegram 1 addr.:4/0/0<p>telegram 2 addr.:4/0/1"
               "<p>telegram 3 addr.:4/0/2<p>telegram 4 addr.:4/0/3";
        QTest::newRow("custom RS485") << int(CustomItemType) << itemtest::rs320()
            << "type:customize<p>Address:5/6";
    }

    void tooltips()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        QFETCH(QString, expected);
        itemtest::usePanel(panel);
        auto item = makeItem(type, panel);
        fillDistinct(item.get());
        QCOMPARE(tipOf(item.get()), expected);
    }

    void customTooltipShowsFirstTelegramAlone()
    {
        itemtest::usePanel(itemtest::knx320());
        CustomUI item(itemtest::knx320());
        // A new control counts one telegram, and its line is shown even while the address is still
        // empty.
        QCOMPARE(item.toolTipText(), QStringLiteral("type:customize<p>telegram 1 addr.:"));
    }

    void newControlDefaults()
    {
        itemtest::usePanel(itemtest::rs320());
        SwitchUI rsSwitch(itemtest::rs320());
        QCOMPARE(rsSwitch.m_parameter.function_485, QStringLiteral("11/01"));
        QCOMPARE(rsSwitch.getName(), QStringLiteral("Switch"));
        QCOMPARE(rsSwitch.m_parameter.image, PanelParameter::getInstance()->getDefaultSwitchIcon());
        // Checks that the default path leads to a picture that loads, which depends on the images
        // registered in initTestCase.
        QVERIFY(!rsSwitch.pixmap().isNull());
        SceneUI rsScene(itemtest::rs320());
        QCOMPARE(rsScene.m_parameter.function_485, QStringLiteral("12/00"));
        CurtainUI rsCurtain(itemtest::rs320());
        QCOMPARE(rsCurtain.m_parameter.main.function_485, QStringLiteral("13/01"));
        QCOMPARE(rsCurtain.m_parameter.part.curtain_type, 1);
    }

    // Loading through mSetParam repairs a record: an empty panel size is filled in, an x of 400 on
    // a 320 wide panel becomes 0 while y keeps its 100, and bad priority, length and name get
    // defaults.
    void loadRulesSwitch()
    {
        itemtest::usePanel(itemtest::knx320());
        SwitchUI knx(itemtest::knx320());
        Switch_S p = knx.m_parameter;
        p.panel.panel_size = QSize(0, 0);
        p.pos = QPointF(400, 100);
        p.knx.priority = -1;
        p.knx.length = 9;
        p.name.clear();
        knx.mSetParam(p);
        QCOMPARE(knx.m_parameter.panel.panel_size, QSize(320, 240));
        QCOMPARE(knx.m_parameter.pos, QPointF(0, 100));
        QCOMPARE(knx.m_parameter.knx.priority, 3);
        QCOMPARE(knx.m_parameter.knx.length, 0);
        QCOMPARE(knx.getName(), QStringLiteral("Switch"));

        // On an RS485 panel the KNX fields are left exactly as stored, even values a KNX panel
        // would replace.
        itemtest::usePanel(itemtest::rs320());
        SwitchUI rs(itemtest::rs320());
        p = rs.m_parameter;
        p.knx.priority = -1;
        p.knx.length = 9;
        rs.mSetParam(p);
        QCOMPARE(rs.m_parameter.knx.priority, -1);
        QCOMPARE(rs.m_parameter.knx.length, 9);
    }

    void editSaveKeepsValuesButClampsPosition()
    {
        itemtest::usePanel(itemtest::knx320());
        SwitchUI item(itemtest::knx320());
        QSignalSpy press(&item, &NodeUI::ePressUI);
        QSignalSpy change(&item, &NodeUI::eChange);
        Switch_S p = item.m_parameter;
        p.pos = QPointF(400, 100);
        p.knx.priority = 7;
        item.sEditSave(p);
        QCOMPARE(item.m_parameter.knx.priority, 7);
        // An edit moves the control to the nearest place inside the panel, 320 less its width of
        // 56, which is 264. A load puts the same x of 400 at 0.
        QCOMPARE(item.m_parameter.pos, QPointF(320 - 56, 100));
        QCOMPARE(press.count(), 1);
        QCOMPARE(change.count(), 1);
    }

    void loadRulesDimmingAndScene()
    {
        itemtest::usePanel(itemtest::knx320());
        DimmingUI dimming(itemtest::knx320());
        QCOMPARE(dimming.m_parameter.dim_nodes[0].x, 0);     // 324 lies beyond 320
        QCOMPARE(dimming.m_parameter.dim_nodes[1].x, 77);
        Dimming_S d = dimming.m_parameter;
        d.interval_period = 11;
        d.mode = 1;
        // A shortened node list is filled up to four again on load. The same load resets the
        // period of 11 to 2 and sets the function code to 11/02 for mode 1, on a KNX panel too.
        d.dim_nodes.removeLast();
        dimming.mSetParam(d);
        QCOMPARE(dimming.m_parameter.interval_period, 2);
        QCOMPARE(dimming.m_parameter.function_485, QStringLiteral("11/02"));
        QCOMPARE(dimming.m_parameter.dim_nodes.size(), 4);

        SceneUI scene(itemtest::knx320());
        QStringList l = scene.toStringList();
        l[7] = "9";     // length
        l[8] = "-2";    // priority
        l[10] = "64";   // value1
        l[12] = "2";    // flag
        // Out-of-range numbers do not make the paste fail; each field falls back by itself, the
        // priority to 3 and the others to 0.
        QVERIFY(scene.setFromStringList(l));
        QCOMPARE(scene.m_parameter.length, 0);
        QCOMPARE(scene.m_parameter.priority, 3);
        QCOMPARE(scene.m_parameter.value1, 0);
        QCOMPARE(scene.m_parameter.flag, 0);
    }

    // Counts from 1 to 10 are kept and others become 1. The upper limit is not the number of
    // slots: 7 and 10 stay although there are only six telegrams.
    void loadRulesCustom_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-1") << -1 << 1;
        QTest::newRow("11") << 11 << 1;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("7, more than the six slots") << 7 << 7;
        QTest::newRow("10, more than the six slots") << 10 << 10;
    }

    void loadRulesCustom()
    {
        QFETCH(int, num);
        QFETCH(int, expected);
        itemtest::usePanel(itemtest::knx320());
        CustomUI knx(itemtest::knx320());
        Customize_S c = knx.m_parameter;
        c.num = num;
        // Two telegrams instead of six, with lengths just outside the range on either side. The
        // KNX load pads the list to six and sets both lengths to 0.
        c.telegrams = {Telegram_S{9, "1/1/1", 1}, Telegram_S{-1, "", 0}};
        knx.mSetParam(c);
        QCOMPARE(knx.m_parameter.num, expected);
        QCOMPARE(knx.m_parameter.telegrams.size(), 6);
        QCOMPARE(knx.m_parameter.telegrams[0].length, 0);
        QCOMPARE(knx.m_parameter.telegrams[1].length, 0);
        // A paste keeps the count, and the tooltip lists at most the six slots.
        CustomUI pasted(itemtest::knx320());
        QVERIFY(pasted.setFromStringList(knx.toStringList()));
        QCOMPARE(pasted.m_parameter.num, expected);
        QCOMPARE(pasted.toolTipText().count("telegram "), qMin(expected, 6));

        itemtest::usePanel(itemtest::rs320());
        CustomUI rs(itemtest::rs320());
        // c is still the unrepaired record, as the repair went into knx.m_parameter. It needs the
        // RS485 panel before loading; the length of 9 then survives.
        c.panel = itemtest::rs320();
        rs.mSetParam(c);
        QCOMPARE(rs.m_parameter.telegrams[0].length, 9);
    }
};

// Creates the application object before the slots run, which QPixmap requires. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstControlItems)
#include "tst_controlitems.moc"
