// The property tree: the rows of each control and protocol with their
// editable cells, the cell editors installed per control, the addresses
// announced to the group-address list with their lengths, the captions that
// locate an edited row, edits after an address drop, and a listed control
// that goes away.
#include "propertyharness.h"
#include "../groupaddr/bindingtestsupport.h"
#include "../scene/scenetestsupport.h"

#include "groupaddr/addrselectwid.h"
#include "groupaddr/groupaddrlistwidget.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "groupaddr/installaddressdialogs.h"
#include "items/curtainui.h"
#include "items/sceneheaderui.h"
#include "items/secondscene.h"
#include "items/secondui.h"
#include "properties/airmeterdelegate.h"
#include "properties/customdelegate.h"
#include "properties/treedelegate.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTranslator>
#include <QSignalSpy>
#include <QtTest>

using namespace propertytest;

namespace {

// A kind missing from the table gives 0, the default int of QHash::value, and no error. A new kind
// must be entered here as well as in addKind.
int itemTypeOf(const QString &kind)
{
    static const QHash<QString, int> types = {
        {"switch", SwitchItemType},  {"dimming", DimmingItemType}, {"curtain", CurtainItemType},
        {"scene", SceneItemType},    {"custom", CustomItemType},   {"air meter", AirMeterItemType},
        {"rgb", RgbItemType}};
    return types.value(kind);
}

// A control of the kind on the harness's page holding the record that setup
// makes of its default one.
template<typename Record>
NodeUI *addWith(PropertyHarness &h, int type, const std::function<void(Record &)> &setup)
{
    NodeUI *item = h.add(type);
    // Record must be the struct that a control of this type holds, otherwise std::get throws. The
    // copy is changed freely and takes effect only through setRecord below.
    Record r = std::get<Record>(item->record());
    // Set ahead of setup so that a setup can override it: the switch of the "fraction" variant and
    // the air meter both place themselves elsewhere.
    positionOf(r) = QPointF(30, 45);
    setup(r);
    item->setRecord(r);
    return item;
}

// The variant is compared by name in each branch. An empty or unmatched variant simply gives the
// plain control of that kind, so a misspelt one in a table does not fail here.
NodeUI *addKind(PropertyHarness &h, const QString &kind, const QString &variant)
{
    const int type = itemTypeOf(kind);
    if (kind == "switch") {
        // The setup captures variant by reference, which holds because addWith runs it before
        // returning and does not keep it.
        return addWith<Switch_S>(h, type, [&](Switch_S &r) {
            r.name = "lamp";
            r.pos = QPointF(30, 45);
            // Three forms of the same field: dotted, empty, and the usual one with slashes. The
            // status address below stays filled in all of them, so a skipped switch address can be
            // told from a skipped control.
            r.knx.addr = variant == "dots" ? "1.2.3" : variant == "no switch addr" ? "" : "1/2/3";
            r.knx.addr_read = "1/2/4";
            r.addr_485 = variant == "no address" ? "" : "12/34";
            r.status = 1;
            r.data = 150;
            if (variant == "fraction")
                r.pos = QPointF(120.5, 45);
        });
    }
    if (kind == "dimming")
        return addWith<Dimming_S>(h, type, [](Dimming_S &) {});
    if (kind == "curtain") {
        return addWith<Curtain_S>(h, type, [&](Curtain_S &r) {
            // Type 0 is the curtain with two buttons, 1 the one with three. The status that reads
            // "open" moves with it: 1 for two buttons, 2 for three.
            r.part.curtain_type = variant == "two buttons" ? 0 : 1;
            r.main.status = variant == "status 2" ? 2 : 1;
        });
    }
    if (kind == "scene") {
        return addWith<Scene_S>(h, type, [&](Scene_S &r) {
            r.group_add = "4/0/1";
            r.length = Length2Byte;
        });
    }
    if (kind == "custom") {
        return addWith<Customize_S>(h, type, [&](Customize_S &r) {
            // The addresses, lengths and values differ between the two telegrams, so a row that
            // reads the wrong telegram shows up. Any other variant but the next one keeps the
            // default single telegram.
            if (variant == "two telegrams") {
                r.num = 2;
                r.telegrams[0] = {Length1Byte, "1/0/1", 7};
                r.telegrams[1] = {Length2ByteFloat, "1/0/2", -5};
            }
            // Telegram 1 keeps its empty address while 2 and 3 have one each. This tests that an
            // address is announced with its own length and not with that of the telegram before
            // it.
            if (variant == "first telegram empty") {
                r.num = 3;
                r.telegrams[1] = {Length2Byte, "1/0/2", 0};
                r.telegrams[2] = {Length2ByteSigned, "1/0/3", 0};
            }
            // Set for all variants, since the panel type and not the variant decides which fields
            // the tree lists. On a KNX panel these two do not appear.
            r.addr_485 = "1/2";
            r.function_485 = "12/34";
        });
    }
    if (kind == "air meter") {
        return addWith<AirMeter_S>(h, type, [&](AirMeter_S &r) {
            r.name = "meter";
            r.pos = QPointF(0, 30);
            // A count above the four pages that the tree lists, see the six-page row of rows_data.
            if (variant == "six pages")
                r.page_num = 6;
            if (variant == "addresses") {
                r.pages[0].aqi_addr = "5/0/1";
                r.pages[0].aqi_length = Length1Byte;
                // Index 1 is the row captioned "function 2". Its length stays at the default, so
                // it is announced as 2 Byte beside the 1 Byte set for the AQI address.
                r.pages[0].functions[1].addr = "5/0/2";
            }
        });
    }
    if (kind == "rgb") {
        return addWith<Rgb_knx>(h, type, [&](Rgb_knx &r) {
            r.name = "strip";
            r.pos = QPointF(0, 30);
            // Two of the six addresses are filled, one of each group and for different colours, so
            // that rows mixed up between colour or direction would be seen.
            r.r_dimming = "1/1/1";
            r.g_status = "1/1/5";
        });
    }
    return h.add(type);
}

// The lightness of the darkest pixel of the value cell of the tree's first
// row, as the tree draws it.
int darkestOfNameValue(QTreeWidget &tree)
{
    QTreeWidgetItem *row = tree.topLevelItem(0);
    // visualRect answers in viewport coordinates, and the image below is a grab of the viewport,
    // not of the whole tree with its header. The two therefore share one origin.
    const QRect cell = tree.visualRect(tree.indexFromItem(row, 1));
    const QImage image = tree.viewport()->grab().toImage();
    int darkest = 255;
    // QRect::bottom and right name the last row and column inside the cell, hence the inclusive
    // bounds.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            darkest = qMin(darkest, image.pixelColor(x, y).lightness());
    }
    return darkest;
}

// Builds the 19 expected rows of one page: its caption, the AQI address and length, then four rows
// for each of the four functions. Two spaces stand for one level of the tree and a trailing star
// for a cell that takes edits.
QStringList airMeterPage(int n, const QString &aqi = QString())
{
    QStringList rows = {QString("  page %1 setting").arg(n), "    AQI group addr.=" + aqi + "*",
                        "    length=2 Byte"};
    const char *functions[] = {"Temperature", "RH", "PM2.5", "VOC"};
    // Captions count from 1 and the array from 0: "function 3" shows functions[2], "PM2.5".
    for (int k = 1; k <= 4; ++k) {
        rows << QString("    function %1").arg(k)
             << QString("      function=%1*").arg(functions[k - 1]) << "      addr.=*"
             << "      length=2 Byte";
    }
    return rows;
}

} // namespace

class TstViewTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test. The drop test depends on the address
    // dialogs installed here, as it waits for one to open.
    void initTestCase()
    {
        testsupport::registerImages();
        installAddressDialogs();
    }

    void rows_data()
    {
        // kind and variant go to addKind. The panel type picks the protocol whose rows are listed:
        // 0 for KNX, 50 for RS485.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("rows");
        // The position that addWith gives a control. Both values carry a star only because rows()
        // selects the free layout first.
        const QStringList head = {"coordinates", "  x=30*", "  y=45*", "telegram setting"};
        // The priority has no star: it is listed for the reader but cannot be edited in this
        // control. In the custom control further down it can.
        QTest::newRow("knx switch")
            << "switch" << 0 << ""
            << (QStringList{"name=lamp*"} + head
                + QStringList{"  length=1 Bit*", "  priority=Low", "  swtich addr.=1/2/3*",
                              "  status addr.=1/2/4*"});
        // The same record as in the row above, read through its RS485 fields: status 1 appears as
        // the text "open" and data 150 as the number itself.
        QTest::newRow("rs485 switch")
            << "switch" << 50 << ""
            << (QStringList{"name=lamp*"} + head
                + QStringList{"  Address=12/34*", "  Status=open*", "  Data=150*"});
        QTest::newRow("knx dimming")
            << "dimming" << 0 << ""
            << (QStringList{"name=Dimming*"} + head
                + QStringList{"  priority=Low", "  switch addr.=*", "  switch length=1 Bit*",
                              "  dimming addr.=*", "  dimming length=1 Byte", "  status addr.=*",
                              "  status length=1 Byte", "  interval time(*0.1s)=2*"});
        QTest::newRow("rs485 dimming")
            << "dimming" << 50 << ""
            << (QStringList{"name=Dimming*"} + head
                + QStringList{"  Address=*", "  Mode=Dimming absolutely*"});
        QTest::newRow("knx curtain")
            << "curtain" << 0 << ""
            << (QStringList{"name=Curtain*"} + head
                + QStringList{"  length=1 Bit*", "  priority=Low", "  travel addr.=*",
                              "  stop(adjust) addr.=*", "  long press function=disable*",
                              "  button type=3 buttons*"});
        // Status 2 is "open" with three buttons. The row below reaches the same text from status 1
        // with two buttons, so the text depends on the button type and not on the status alone.
        QTest::newRow("rs485 curtain, three buttons")
            << "curtain" << 50 << "status 2"
            << (QStringList{"name=Curtain*"} + head
                + QStringList{"  Address=*", "  button type=3 buttons*", "  curtain status=open*"});
        QTest::newRow("rs485 curtain, two buttons")
            << "curtain" << 50 << "two buttons"
            << (QStringList{"name=Curtain*"} + head
                + QStringList{"  Address=*", "  button type=2 buttons*", "  curtain status=open*"});
        QTest::newRow("knx scene")
            << "scene" << 0 << ""
            << (QStringList{"name=Scene*"} + head
                + QStringList{"  length=2 Byte*", "  priority=Low", "  group address=4/0/1*",
                              "  value=0*", "  save scene=disable*"});
        QTest::newRow("rs485 scene")
            << "scene" << 50 << ""
            << (QStringList{"name=Scene*"} + head + QStringList{"  Address=*"});
        QTest::newRow("knx custom")
            << "custom" << 0 << ""
            << (QStringList{"name=Customize*"} + head
                + QStringList{"  telegram 1", "    group addr. 1=*", "    length 1=1 Bit*",
                              "    value 1=0*", "parameter setting", "  number of telegram=1*",
                              "  priority=Low*"});
        // Each telegram has a group of its own with its number in the captions. The count and the
        // priority follow once, after the last group.
        QTest::newRow("knx custom, two telegrams")
            << "custom" << 0 << "two telegrams"
            << (QStringList{"name=Customize*"} + head
                + QStringList{"  telegram 1", "    group addr. 1=1/0/1*",
                              "    length 1=1 Byte(unsigned)*", "    value 1=7*", "  telegram 2",
                              "    group addr. 2=1/0/2*", "    length 2=2 Byte(float)*",
                              "    value 2=-5*", "parameter setting", "  number of telegram=2*",
                              "  priority=Low*"});
        QTest::newRow("rs485 custom")
            << "custom" << 50 << ""
            << (QStringList{"name=Customize*"} + head
                + QStringList{"  Address=1/2*", "  Function=12/34*"});
        // Name and coordinates of the controls that fill a page carry no star, even on the free
        // layout. Their setups in addKind place them at 0, 30.
        const QStringList fullHead = {"coordinates", "  x=0", "  y=30", "telegram setting"};
        QTest::newRow("air meter")
            << "air meter" << 0 << ""
            << (QStringList{"name=meter"} + fullHead + QStringList{"  Page Number=1*"}
                + airMeterPage(1));
        // The count is shown as it is stored, 6, but only four page groups follow. The tree must
        // not read past the pages that it lists.
        QTest::newRow("air meter counting six pages")
            << "air meter" << 0 << "six pages"
            << (QStringList{"name=meter"} + fullHead + QStringList{"  Page Number=6*"}
                + airMeterPage(1) + airMeterPage(2) + airMeterPage(3) + airMeterPage(4));
        QTest::newRow("rgb")
            << "rgb" << 0 << ""
            << (QStringList{"name=strip"} + fullHead
                + QStringList{"  R group addr.=1/1/1*", "  G group addr.=*", "  B group addr.=*",
                              "  R feedback group addr.=*", "  G feedback group addr.=1/1/5*",
                              "  B feedback group addr.=*"});
    }

    void positionTypedOnlyOnTheFreeLayout_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Kept by value, so the loop does not depend on the loaded catalogue staying alive. Types,
        // names and sizes are parallel lists: index m means the same model in all three.
        const PanelModels_S models = CatalogueFixture::loadShipped()->getPanelModels();
        for (int m = 0; m < models.types.size(); ++m)
            QTest::addRow("%s type %d", qPrintable(models.names.at(m)), models.types.at(m))
                << models.types.at(m) << models.sizes.at(m).width() << models.sizes.at(m).height();
    }

    // A page in a grid layout keeps its controls in its slots: its
    // controls' x and y are shown, not typed; on the free layout they are.
    void positionTypedOnlyOnTheFreeLayout()
    {
        QFETCH(int, panelType);
        QFETCH(int, width);
        QFETCH(int, height);
        PropertyHarness h(panelType, width, height);
        // The index just past the named layouts stands for the free one. With three names, 0 to 2
        // are grids and 3 is free.
        const int layouts = int(PanelParameter::getInstance()->getLayoutNames().size());
        // With no named layout the loop would try the free one alone and the grid half of the test
        // would pass without being run.
        QVERIFY(layouts > 0);
        for (const char *kind : {"switch", "dimming", "curtain", "scene", "custom"}) {
            NodeUI *item = addKind(h, kind, QString());
            for (int layout = 0; layout <= layouts; ++layout) {
                useLayout(layout);
                // Listed again after each change of layout, because the test compares what a fresh
                // listing shows for the layout in force.
                h.tree.sViewUI(item);
                const bool free = layout == layouts;
                const QStringList rows = h.rows();
                // Rows 2 and 3 are x and y, after the name and the "coordinates" caption. value()
                // returns an empty string for a missing row, so a short listing fails on the free
                // layout instead of reading out of range.
                QVERIFY2(rows.value(2).endsWith('*') == free && rows.value(3).endsWith('*') == free,
                         qPrintable(QStringLiteral("%1, layout %2: %3").arg(kind).arg(layout).arg(rows.join('|'))));
            }
        }
    }

    void rows()
    {
        QFETCH(QString, kind);
        QFETCH(int, panelType);
        QFETCH(QString, variant);
        QFETCH(QStringList, rows);
        PropertyHarness h(panelType);
        // Chosen before the control is listed. On a grid layout x and y would lose their stars and
        // the expected heads would not match.
        useFreeLayout();
        NodeUI *item = addKind(h, kind, variant);
        h.tree.sViewUI(item);
        QCOMPARE(h.rows(), rows);
        // The name row of the small controls is the one editable top row.
        QTreeWidgetItem *name = h.tree.topLevelItem(0);
        // 51 is the sum of Qt's item flags selectable 1, editable 2, user-checkable 16 and enabled
        // 32.
        if (isSlotItemType(item->type()))
            QCOMPARE(int(name->flags()), 51);
        // The checkable flag alone draws no box. A box appears once the item holds a check state,
        // so a name row may have the flag as long as that data stays empty.
        QVERIFY(!(name->flags() & Qt::ItemIsUserCheckable) || name->data(0, Qt::CheckStateRole).isNull());
    }

    // Each listing installs its control's cell editors and deletes the ones
    // it replaces; a curtain page button keeps those of the control before.
    void editorsPerControl()
    {
        PropertyHarness h(0);
        // The order matters: the curtain comes last because the button listed after the loop is
        // taken from it. Switch and RGB share a delegate class, yet each listing must still bring
        // a new object.
        const struct {
            int type;
            const char *delegate;
        } controls[] = {{SwitchItemType, "TreeDelegate"},       {CustomItemType, "CustomDelegate"},
                        {AirMeterItemType, "AirMeterDelegate"}, {RgbItemType, "TreeDelegate"},
                        {CurtainItemType, "TreeDelegate"}};
        // A QPointer turns null when its object is deleted, which makes the deletion visible
        // without touching freed memory.
        QPointer<QAbstractItemDelegate> previous;
        NodeUI *last = nullptr;
        for (const auto &c : controls) {
            last = h.add(c.type);
            h.tree.sViewUI(last);
            h.settle();
            QAbstractItemDelegate *d = h.tree.itemDelegateForColumn(1);
            QVERIFY(d);
            // Compared by class name through the meta object, so the expected classes can be kept
            // as plain strings in the table.
            QCOMPARE(d->metaObject()->className(), c.delegate);
            // Null on the first pass as well, since nothing has been remembered yet. From the
            // second pass on it proves that the delegate of the control before is gone.
            QVERIFY2(previous.isNull(), "the replaced delegate is deleted");
            previous = d;
        }
        auto *curtain = dynamic_cast<CurtainUI *>(last);
        QVERIFY(curtain);
        CurtainOpen *open = curtain->secondScene()->openButton();
        h.tree.sViewUI(open);
        h.settle();
        // The same object as before, not just one of the same class. Its rows, checked next, are
        // all without a star, so this listing needs no editors of its own.
        QCOMPARE(h.tree.itemDelegateForColumn(1), previous.data());
        QCOMPARE(h.rows(), QStringList({"name=" + open->node().name, "coordinates",
                                        "  x=" + QString::number(open->node().pos.x()),
                                        "  y=" + QString::number(open->node().pos.y())}));
        // Shows that the curtain's delegate outlived the button only until the next control with
        // its own editors was listed.
        h.tree.sViewUI(h.add(SceneItemType));
        h.settle();
        QVERIFY(previous.isNull());
    }

    // Addresses reach the group-address list once each, with the length of
    // the length row next to them.
    void addressesReachTheGroupList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("variant");
        // Each entry is the address and the length text it was announced with, joined by a bar, in
        // the order of announcement. An empty half after the bar means that no length is kept.
        QTest::addColumn<QStringList>("listed");
        // A switch has one length row for two addresses, so both must arrive with it.
        QTest::newRow("knx switch") << "switch" << 0 << ""
                                    << QStringList{"1/2/3|1 Bit", "1/2/4|1 Bit"};
        QTest::newRow("dotted address as shown") << "switch" << 0 << "dots"
                                                 << QStringList{"1.2.3|1 Bit", "1/2/4|1 Bit"};
        QTest::newRow("empty address") << "switch" << 0 << "no switch addr"
                                       << QStringList{"1/2/4|1 Bit"};
        QTest::newRow("knx scene") << "scene" << 0 << "" << QStringList{"4/0/1|2 Byte"};
        QTest::newRow("knx custom")
            << "custom" << 0 << "two telegrams"
            << QStringList{"1/0/1|1 Byte(unsigned)", "1/0/2|2 Byte(float)"};
        // Telegram 1 has a length but no address. Its "1 Bit" must not stick to the 1/0/2 of
        // telegram 2, which has to arrive as 2 Byte(unsigned).
        QTest::newRow("knx custom, first telegram empty")
            << "custom" << 0 << "first telegram empty"
            << QStringList{"1/0/2|2 Byte(unsigned)", "1/0/3|2 Byte(signed)"};
        QTest::newRow("air meter") << "air meter" << 0 << "addresses"
                                   << QStringList{"5/0/1|1 Byte", "5/0/2|2 Byte"};
        // The list keeps no length for RS485 addresses.
        QTest::newRow("rs485 switch") << "switch" << 50 << "" << QStringList{"12/34|"};
        // The x of 120.5 is a number with a dot in it, much like the dotted address accepted
        // above. Only the address row may reach the list.
        QTest::newRow("rs485 coordinate is no address") << "switch" << 50 << "fraction"
                                                        << QStringList{"12/34|"};
        // The function value 12/34 is written just like an RS485 address, so its form alone cannot
        // decide. The list must hold 1/2, from the address row, and nothing else.
        QTest::newRow("rs485 function code is no address") << "custom" << 50 << ""
                                                           << QStringList{"1/2|"};
    }

    void addressesReachTheGroupList()
    {
        QFETCH(QString, kind);
        QFETCH(int, panelType);
        QFETCH(QString, variant);
        QFETCH(QStringList, listed);
        PropertyHarness h(panelType);
        GroupAddrListWidget list(nullptr, h.panel);
        // Connected before the control is listed, because the announcements are sent during
        // sViewUI.
        QObject::connect(&h.tree, &ViewTree::sUpadteGroupAddrList, &list,
                         &GroupAddrListWidget::sAddGroupAddr);
        NodeUI *item = addKind(h, kind, variant);
        if (variant == "fraction")
            item->setRecordPos(QPointF(120.5, 45));
        h.tree.sViewUI(item);
        QStringList got;
        for (const GroupAddrData &d : list.addrDataList())
            got << d.addr + '|' + d.length;
        QCOMPARE(got, listed);
    }

    // An address typed into one field of a control that holds no other enters
    // the group-address list with the length of that field: the text of its
    // own length row, or where it has none the length its kind gives it.
    void addressLengthPerField_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("address");   // path of the address row
        QTest::addColumn<QStringList>("lengthRow"); // path of its length row; empty: none
        QTest::addColumn<QString>("length");         // announced
        // Paths are built from captions as the tree shows them, passed through vt, and must keep
        // the spelling of the rows exactly, down to "swtich addr." and the colon that ends some
        // captions.
        const QStringList t = {vt("telegram setting")};
        // Marks a field without a length row of its own. The test then checks only the announced
        // length.
        const QStringList none;
        // 2 Byte is not the switch's default but the length that the test puts into its record. A
        // length taken from anywhere else would show as a different text.
        QTest::newRow("switch") << int(SwitchItemType) << 0 << "" << t + QStringList{vt("swtich addr.")}
                                << t + QStringList{vt("length")} << "2 Byte";
        QTest::newRow("switch status") << int(SwitchItemType) << 0 << ""
                                       << t + QStringList{vt("status addr.")} << t + QStringList{vt("length")}
                                       << "2 Byte";
        // A dimming control has three addresses with a length row each. The three rows here keep
        // the defaults, 1 Bit for switching and 1 Byte for the other two.
        QTest::newRow("dimming switch") << int(DimmingItemType) << 0 << "" << t + QStringList{vt("switch addr.")}
                                        << t + QStringList{vt("switch length")} << "1 Bit";
        QTest::newRow("dimming value alone") << int(DimmingItemType) << 0 << ""
                                             << t + QStringList{vt("dimming addr.")}
                                             << t + QStringList{vt("dimming length")} << "1 Byte";
        QTest::newRow("dimming status alone") << int(DimmingItemType) << 0 << ""
                                              << t + QStringList{vt("status addr.")}
                                              << t + QStringList{vt("status length")} << "1 Byte";
        QTest::newRow("curtain stop") << int(CurtainItemType) << 0 << ""
                                      << t + QStringList{vt("stop(adjust) addr.")} << t + QStringList{vt("length")}
                                      << "1 Byte";
        QTest::newRow("scene") << int(SceneItemType) << 0 << "" << t + QStringList{vt("group address")}
                               << t + QStringList{vt("length")} << "4 Bit";
        // Telegram 2 is index 1 in the record, where the test sets the float length. The telegrams
        // on both sides keep their default, so a lookup that is off by one gives another text.
        QTest::newRow("custom telegram 2")
            << int(CustomItemType) << 0 << ""
            << t + QStringList{vt("telegram %1").arg(2), vt("group addr. %1").arg(2)}
            << t + QStringList{vt("telegram %1").arg(2), vt("length %1").arg(2)} << "2 Byte(float)";
        QTest::newRow("air meter AQI") << int(AirMeterItemType) << 0 << ""
                                       << t + QStringList{vt("page %1 setting").arg(1), vt("AQI group addr.")}
                                       << t + QStringList{vt("page %1 setting").arg(1), vt("length")} << "2 Byte";
        QTest::newRow("air meter function 3")
            << int(AirMeterItemType) << 0 << ""
            << t + QStringList{vt("page %1 setting").arg(1), vt("function %1").arg(3), vt("addr.")}
            << t + QStringList{vt("page %1 setting").arg(1), vt("function %1").arg(3), vt("length")} << "2 Byte";
        QTest::newRow("RGB green feedback") << int(RgbItemType) << 0 << ""
                                            << t + QStringList{vt("G feedback group addr.")} << none << "1 Byte";
        const QStringList night = {vt("Object button setting"), vt("Night")};
        QTest::newRow("thermostat night status")
            << int(ThermostatItemType) << 0 << "" << night + QStringList{vt("Status"), vt("Addr.")}
            << night + QStringList{vt("Status"), vt("Length")} << "1 Byte";
        QTest::newRow("thermostat humidity")
            << int(ThermostatItemType) << 0 << "humidity 1 Byte"
            << QStringList{vt("Object sensor"), vt("Humidity"), vt("Addr.")}
            << QStringList{vt("Object sensor"), vt("Humidity"), vt("Length")} << "1 Byte";
        const QStringList temperature = {vt("Temperature setting")};
        // The length follows the temperature mode: 2 Byte(float) as it comes, 1 Byte once the
        // "temperature mode 2" setup stores 1 in workmode_temperature. There is no row that shows
        // it.
        QTest::newRow("air conditioner set temperature, mode 1")
            << int(AirCondictionItemType) << 0 << "" << temperature + QStringList{vt("setting group addr.")}
            << none << "2 Byte(float)";
        QTest::newRow("air conditioner set temperature, mode 2")
            << int(AirCondictionItemType) << 0 << "temperature mode 2"
            << temperature + QStringList{vt("setting group addr.")} << none << "1 Byte";
        QTest::newRow("air conditioner indoor temperature")
            << int(AirCondictionItemType) << 0 << ""
            << temperature + QStringList{vt("indoor-temperature group addr.")} << none << "2 Byte(float)";
        QTest::newRow("air conditioner power feedback")
            << int(AirCondictionItemType) << 0 << ""
            << QStringList{vt("Power setting"), vt("feedback group addr.")} << none << "1 Bit";
        QTest::newRow("air conditioner fan speed")
            << int(AirCondictionItemType) << 0 << ""
            << QStringList{vt("Fanspeed setting"), vt("feedback group addr:")} << none << "1 Byte";
        QTest::newRow("air conditioner mode, 1-byte work mode")
            << int(AirCondictionItemType) << 0 << "" << QStringList{vt("Mode setting"), vt("setting group addr.")}
            << none << "1 Byte";
        const QStringList mode2 = {vt("Mode setting"), vt("Mode %1 setting").arg(2)};
        // With workmode 2 each mode has its own group of rows including a length, so the fixed 1
        // Byte of the row above no longer applies. Mode 2 is index 1 of mode_obj.
        QTest::newRow("air conditioner custom mode 2 feedback")
            << int(AirCondictionItemType) << 0 << "custom modes" << mode2 + QStringList{vt("feedback group addr.")}
            << mode2 + QStringList{vt("feedback length:")} << "4 Bit";
        QTest::newRow("music power") << int(BgMusicItemType) << 0 << ""
                                     << QStringList{vt("power setting"), vt("status setting group addr.")}
                                     << none << "1 Bit";
        QTest::newRow("music source feedback")
            << int(BgMusicItemType) << 0 << ""
            << QStringList{vt("music-source setting"), vt("feedback status group addr.")} << none << "1 Byte";
        // The volume length depends on volum_type: 1 Bit by default and 1 Byte when the setup of
        // the next row stores 1.
        QTest::newRow("music volume, one bit") << int(BgMusicItemType) << 0 << ""
                                               << QStringList{vt("volumn setting"), vt("status setting group addr.")}
                                               << none << "1 Bit";
        QTest::newRow("music volume feedback, one byte")
            << int(BgMusicItemType) << 0 << "volume 1 byte"
            << QStringList{vt("volumn setting"), vt("feedback status group addr.")} << none << "1 Byte";
        // The list keeps no length for RS485 addresses.
        QTest::newRow("rs485 dimming") << int(DimmingItemType) << 50 << "" << t + QStringList{vt("Address")}
                                       << none << "";
        QTest::newRow("rs485 air conditioner") << int(AirCondictionItemType) << 50 << ""
                                               << QStringList{vt("addr setting"), vt("speed addr")} << none << "";
    }
    void addressLengthPerField()
    {
        QFETCH(int, type);
        QFETCH(int, panelType);
        QFETCH(QString, setup);
        QFETCH(QStringList, address);
        QFETCH(QStringList, lengthRow);
        QFETCH(QString, length);
        PropertyHarness h(panelType);
        NodeUI *item = h.add(type);
        QVERIFY(item);
        // Lengths other than the defaults, so each row's own length shows.
        ControlRecord record = item->record();
        // get_if gives null for a record of another kind, so at most one of these blocks does
        // anything and the order between them is free.
        if (auto *r = std::get_if<Switch_S>(&record))
            r->knx.length = Length2Byte;
        if (auto *r = std::get_if<Curtain_S>(&record))
            r->main.length = Length1Byte;
        if (auto *r = std::get_if<Scene_S>(&record))
            r->length = Length4Bit;
        if (auto *r = std::get_if<Customize_S>(&record)) {
            // Three telegrams, so that the second one has a neighbour on both sides.
            r->num = 3;
            r->telegrams[1].length = Length2ByteFloat;
        }
        if (auto *r = std::get_if<Thermostat_S>(&record); r && setup == "humidity 1 Byte")
            r->measure_obj.humidity.length = Length1Byte;
        if (auto *r = std::get_if<Aircondiction>(&record)) {
            if (setup == "temperature mode 2")
                r->temperature.workmode_temperature = 1;
            if (setup == "custom modes") {
                r->mode.workmode = 2;
                r->mode_obj[1].status.length = Length4Bit;
            }
        }
        if (auto *r = std::get_if<Background_Music>(&record); r && setup == "volume 1 byte")
            r->volume_obj.volum_type = 1;
        // A refused record would leave the default lengths in place and make the comparisons below
        // misleading, so the test stops here. The press then lists the control with the new
        // record.
        QVERIFY(item->setRecord(record));
        h.press(item);

        // Made after the press: whatever the first listing announced is not in this list, and the
        // entry found below comes from the edit.
        GroupAddrListWidget list(nullptr, h.panel);
        QObject::connect(&h.tree, &ViewTree::sUpadteGroupAddrList, &list,
                         &GroupAddrListWidget::sAddGroupAddr);
        QWidget *editor = h.openEditor(h.row(address));
        QVERIFY2(editor, qPrintable(address.join('/')));
        // A KNX address has three parts, an RS485 one two. Panel types below 50 count as KNX here.
        const QString addr = panelType < 50 ? "3/5/7" : "3/5";
        h.type(editor, addr);
        h.commit(editor);
        // The row is looked up again by its path, so the check does not rest on a row pointer from
        // before the commit.
        QCOMPARE(h.row(address)->text(1), addr);
        QStringList listed;
        for (const GroupAddrData &d : list.addrDataList())
            listed << d.addr + '|' + d.length;
        // Comparing the whole list also catches an address announced twice, or once with a wrong
        // length and again with the right one.
        QCOMPARE(listed, QStringList{addr + '|' + length});
        if (!lengthRow.isEmpty()) {
            QVERIFY(h.row(lengthRow));
            QCOMPARE(h.row(lengthRow)->text(1), length);
        }
    }

    // The first address goes out when its length row follows, the last one
    // when the listing ends; nothing for no control.
    void announcementOrder()
    {
        PropertyHarness h(0);
        NodeUI *item = addKind(h, "switch", "");
        h.tree.sViewUI(item);
        // Checked in order: the switch address first, then the status address, which has no length
        // row after it and so waits for the end of the listing.
        QCOMPARE(h.announced, QStringList({"1/2/3|1 Bit", "1/2/4|1 Bit"}));
        // Emptied so that anything found after listing no control must come from that call.
        h.announced.clear();
        h.tree.sViewUI(nullptr);
        QCOMPARE(h.tree.topLevelItemCount(), 0);
        QCOMPARE(h.announced, QStringList());
    }

    void editReports_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("path");
        // What sChangeItem should carry besides the row. "0" stands where no caption is given: the
        // switch address reports "0" although it lies under "telegram setting".
        QTest::addColumn<QStringList>("report");   // parent, granddad; empty: none
        QTest::newRow("switch name") << "switch" << QStringList{"name"} << QStringList{"0", "0"};
        QTest::newRow("switch address")
            << "switch" << QStringList{"telegram setting", "swtich addr."} << QStringList{"0", "0"};
        QTest::newRow("rgb") << "rgb" << QStringList{"telegram setting", "B group addr."}
                             << QStringList{"0", "0"};
        QTest::newRow("air meter pages") << "air meter"
                                         << QStringList{"telegram setting", "Page Number"}
                                         << QStringList{"0", "0"};
        // One level deeper than Page Number, so the page caption is needed to tell which AQI
        // address was edited. The caption above the page is still reported as "0".
        QTest::newRow("air meter AQI")
            << "air meter" << QStringList{"telegram setting", "page 1 setting", "AQI group addr."}
            << QStringList{"page 1 setting", "0"};
        // "addr." occurs under each function of each page. Function caption and page caption
        // together locate it, in the order nearest first.
        QTest::newRow("air meter function address")
            << "air meter"
            << QStringList{"telegram setting", "page 1 setting", "function 2", "addr."}
            << QStringList{"function 2", "page 1 setting"};
        QTest::newRow("air meter top row") << "air meter" << QStringList{"name"} << QStringList{};
        QTest::newRow("air meter coordinate")
            << "air meter" << QStringList{"coordinates", "x"} << QStringList{};
    }

    void editReports()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, path);
        QFETCH(QStringList, report);
        PropertyHarness h(0);
        // Cuts the harness's screen off the signal, so the placeholder text "edited" is only
        // reported and not applied to the control.
        QObject::disconnect(&h.tree, &ViewTree::sChangeItem, &h.screen, nullptr);
        h.tree.sViewUI(addKind(h, kind, ""));
        // Created after the listing, so changes made while the rows are built are not counted.
        QSignalSpy spy(&h.tree, &ViewTree::sChangeItem);
        QTreeWidgetItem *row = h.row(path);
        QVERIFY(row);
        // Setting the value column from code makes the tree widget signal a changed item just as
        // an editor does, so no editor has to be opened.
        row->setText(1, "edited");
        if (report.isEmpty()) {
            QCOMPARE(spy.count(), 0);
            return;
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QTreeWidgetItem *>(), row);
        QCOMPARE(spy.at(0).at(1).toString(), report.at(0));
        QCOMPARE(spy.at(0).at(2).toString(), report.at(1));
    }

    void editsAfterAnAddressDrop_data()
    {
        QTest::addColumn<int>("panelType");
        // Text carried by the drag: address, length and name on KNX, address and name on RS485,
        // separated by semicolons.
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("object");   // the dialog's choice
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("addressRow");
        QTest::addColumn<QString>("typed");
        QTest::newRow("KNX, bound") << 0 << "1/1/1;1 Bit;hall" << "status" << "ok"
                                    << QStringList{"telegram setting", "status addr."} << "2/2/2";
        QTest::newRow("RS485, bound") << 50 << "1/2;hall" << "" << "ok"
                                      << QStringList{"telegram setting", "Address"} << "3/4";
        // Nothing is bound here, so there is no address to type afterwards. The empty path makes
        // the test skip that step and check the name alone.
        QTest::newRow("KNX, cancelled") << 0 << "1/1/1;1 Bit;hall" << "status" << "cancel"
                                        << QStringList{} << "";
    }

    // A switch, then a custom control dropped from the palette; an address
    // dropped on the switch and bound lists the switch, and the name and
    // address typed then change the switch alone. A drop cancelled leaves
    // the custom control listed, and edits reach it.
    void editsAfterAnAddressDrop()
    {
        QFETCH(int, panelType);
        QFETCH(QString, dropped);
        QFETCH(QString, object);
        QFETCH(QString, answer);
        QFETCH(QStringList, addressRow);
        QFETCH(QString, typed);
        PropertyHarness h(panelType);
        // Selected before the drops. The two positions below lie well apart, so the address can be
        // dropped on the switch without touching the other control.
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(scenetest::freeLayoutIndex());
        // The drop texts are translated in the scene's own context, so they match what the scene
        // compares them with in the language in use.
        const auto tr = [](const char *text) { return QCoreApplication::translate("GraphicsScene", text); };
        scenetest::dropAt(&h.page, QPointF(60, 120), h.catalogue->getDefaultSwitchIcon(), tr("switch function"),
                          tr("switch"));
        scenetest::dropAt(&h.page, QPointF(220, 120), h.catalogue->getDefaultCustomizeIcon(),
                          tr("customize function"), tr("customize"));
        QCOMPARE(h.page.getItemsList().size(), 2);
        NodeUI *sw = h.page.getItemsList().at(0);
        NodeUI *custom = h.page.getItemsList().at(1);
        // The starting point that the test needs: the tree lists the control dropped last, while
        // the address is about to land on the other one.
        QCOMPARE(h.tree.listedItem(), static_cast<QGraphicsItem *>(custom));

        QMimeData mime;
        mime.setText(dropped);
        // Sent in the order of a real drag. The mime data lives on the stack and stays valid
        // through all three events.
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                  QEvent::GraphicsSceneDrop})
            scenetest::sendDrag(&h.page, type, sw->sceneBoundingRect().center(), &mime);
        // KNX and RS485 open different dialog classes. Both are cast to QDialog so that the two
        // arms of the conditional have one type.
        QDialog *dialog = panelType == 0
            ? static_cast<QDialog *>(bindingtest::shownDialog<GroupAddrSelectDialog>())
            : static_cast<QDialog *>(bindingtest::shownDialog<AddrSelectWid>());
        QVERIFY(dialog);
        if (!object.isEmpty())
            bindingtest::radio(dialog, object)->click();
        QVERIFY(bindingtest::press(dialog, answer));
        h.settle();
        // A bound address moves the listing to the switch, a cancelled one leaves it where it was.
        // The remaining checks hold for both cases through these two pointers.
        NodeUI *listed = answer == "ok" ? sw : custom;
        NodeUI *other = listed == sw ? custom : sw;
        QCOMPARE(h.tree.listedItem(), static_cast<QGraphicsItem *>(listed));
        QCOMPARE(h.page.focusItem(), static_cast<QGraphicsItem *>(listed));   // the arrow keys' control

        // Taken after the dialog has closed and compared at the very end, so it covers both the
        // name and the address typed in between.
        const QStringList otherBefore = other->toStringList();
        QWidget *editor = h.openEditor(h.row({vt("name")}));
        QVERIFY(editor);
        h.type(editor, "Hall");
        h.commit(editor);
        QCOMPARE(listed->getName(), QString("Hall"));
        QCOMPARE(h.tree.listedItem(), static_cast<QGraphicsItem *>(listed));
        if (!addressRow.isEmpty()) {
            QStringList path;
            for (const QString &caption : addressRow)
                path << vt(qPrintable(caption));
            editor = h.openEditor(h.row(path));
            QVERIFY(editor);
            h.type(editor, typed);
            h.commit(editor);
            const Switch_S r = recordOf<Switch_S>(sw);
            // The field behind the edited row: the KNX "status addr." row is addr_read, the RS485
            // "Address" row addr_485.
            QCOMPARE(panelType == 0 ? r.knx.addr_read : r.addr_485, typed);
            QCOMPARE(h.tree.listedItem(), static_cast<QGraphicsItem *>(sw));
        }
        QCOMPARE(other->toStringList(), otherBefore);
    }

    // A name the tree shows but does not edit (the KNX whole-page controls
    // keep none; a curtain's button shows its own) is drawn greyed, as its
    // settings dialog draws it, in every language; a name that takes edits
    // is drawn as any value.
    void readOnlyNamesAreGreyed_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<bool>("greyed");
        const struct {
            const char *name;
            int panelType;
            int itemType;
            bool greyed;
        } controls[] = {{"knx background music", 0, BgMusicItemType, true},
                        {"knx air conditioner", 0, AirCondictionItemType, true},
                        {"knx air meter", 0, AirMeterItemType, true},
                        {"knx rgb", 0, RgbItemType, true},
                        {"knx curtain button", 0, CurtainOpenItemType, true},
                        {"rs485 background music", 50, BgMusicItemType, false},
                        {"rs485 air conditioner", 50, AirCondictionItemType, false},
                        {"knx switch", 0, SwitchItemType, false}};
        // Three translations times eight controls, 24 rows. The catalogue name is part of the row
        // name to keep the rows distinct.
        for (const char *catalogue : {"tr_en_SC.qm", "tr_de_SC.qm", "tr_SC.qm"}) {
            for (const auto &c : controls)
                QTest::addRow("%s, %s", catalogue, c.name) << catalogue << c.panelType << c.itemType << c.greyed;
        }
    }

    void readOnlyNamesAreGreyed()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        QFETCH(bool, greyed);
        QTranslator translator;
        QVERIFY2(translator.load(testsupport::binDir() + "/../translations/" + catalogue),
                 "build the translations first");
        QCoreApplication::installTranslator(&translator);
        // Declared after the translator, so it runs first on every way out, including a failed
        // check, and the application does not keep a pointer to a destroyed translator.
        const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        // Built after the translator is installed, so the controls and rows take their texts in
        // that language, and destroyed before it is removed.
        PropertyHarness h(panelType);
        // A curtain button is not added by itself. It belongs to a curtain, so the curtain is
        // added and its open button is listed below.
        const bool button = itemType == CurtainOpenItemType;
        NodeUI *item = h.add(button ? int(CurtainItemType) : itemType);
        ControlRecord record = item->record();
        std::visit(
            [](auto &r) {
                // std::visit compiles this lambda for every kind of record, so the choice must be
                // made at compile time. The curtain gets the name on its open button, the one this
                // test lists, and the thermostat record is left as it is.
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, Curtain_S>)
                    r.part.open.name = "Hall";
                else if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, Thermostat_S>)
                    r.name = "Hall";
            },
            record);
        item->setRecord(record);
        if (button)
            h.tree.sViewUI(dynamic_cast<CurtainUI *>(item)->secondScene()->openButton());
        else
            h.press(item);
        h.settle();
        QTreeWidgetItem *name = h.tree.topLevelItem(0);
        QVERIFY(name);
        QCOMPARE(name->text(0), vt("name"));
        QCOMPARE(name->text(1), QString("Hall"));
        // The flag must agree with the drawing checked below: a greyed name refuses edits and a
        // black one takes them.
        QCOMPARE(bool(name->flags() & Qt::ItemIsEditable), !greyed);

        // Black letters, or grey ones that stand out from the tree's ground
        // (grey to white; lighter than 180 where the values start).
        const int darkest = darkestOfNameValue(h.tree);
        // Greyed means 91 to 159 and normal means below 50. A value of 70 fails for both kinds, so
        // a tone between the two cannot slip through. The measured value is printed on failure.
        QVERIFY2(greyed ? darkest > 90 && darkest < 160 : darkest < 50, qPrintable(QString::number(darkest)));
    }

    // A press on the page header or its dots lists no control, as a press on
    // empty space does: the tree never shows a control its edits would miss.
    void pressBesideTheControlsListsNone()
    {
        PropertyHarness h(0);
        NodeUI *item = addKind(h, "switch", "");
        // The casts give both header items one common type, which the braced list needs to be
        // looped over.
        for (QGraphicsItem *beside :
             {static_cast<QGraphicsItem *>(h.page.headerName()), static_cast<QGraphicsItem *>(h.page.headerTime())}) {
            // Pressed again in each round, since the press beside it has emptied the tree and a
            // second empty result would prove nothing.
            h.press(item);
            QCOMPARE(h.tree.listedItem(), static_cast<QGraphicsItem *>(item));
            // Makes sure that the header item lies on top at the point to be pressed. Otherwise
            // the press could land on something else and the test would pass for the wrong reason.
            QCOMPARE(h.page.itemAt(beside->sceneBoundingRect().center(), QTransform()), beside);
            h.press(beside);
            QCOMPARE(h.tree.topLevelItemCount(), 0);
        }
    }

    // A control deleted while listed leaves an empty tree; a stale row
    // edited afterwards reports nothing.
    void deletedControlLeavesAnEmptyTree()
    {
        PropertyHarness h(0);
        NodeUI *item = addKind(h, "switch", "");
        h.press(item);
        QVERIFY(h.tree.topLevelItemCount() > 0);
        // Watching from before the deletion, so a report sent while the tree is being emptied
        // would be counted as well.
        QSignalSpy spy(&h.tree, &ViewTree::sChangeItem);
        delete item;
        QCOMPARE(h.tree.topLevelItemCount(), 0);
        QCOMPARE(h.tree.listedItem(), nullptr);
        // This row lives on the stack. The tree owns its top-level items, so it is taken out again
        // below before either of them is destroyed.
        QTreeWidgetItem stale(QStringList() << "name" << "x");
        h.tree.addTopLevelItem(&stale);
        // The tree has no control now, so the changed value has no one to go to and must not be
        // reported.
        stale.setText(1, "y");
        h.tree.takeTopLevelItem(0);
        QCOMPARE(spy.count(), 0);
    }
};

// The tests draw widgets and send them mouse and drag events, so this main makes a full
// QApplication.
QTEST_MAIN(TstViewTree)
#include "tst_viewtree.moc"
