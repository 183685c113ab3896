// The air-meter item: its six areas on the 320 x 240 picture, the tooltips
// that list the meter pages in use, the copy list with its unused pages, and
// records that arrive with too few pages or a page count beyond them.

#include "fullpagetestsupport.h"

#include "items/airmeterui.h"

#include <QSignalSpy>
#include <QTest>

using namespace fullpagetest;

namespace {

// A meter whose page k (1-based) binds AQI k/0/1 and function f to k/f/1
// with function f, and whose lengths are 4 ("1 byte") but on page 2 ("9").
AirMeter_S boundMeter(const AirMeter_S &base, int pageNum)
{
    // Starting from a copy of the base record keeps its panel, image and other fields, so the
    // result can go straight into sEditSave().
    AirMeter_S m = base;
    // The count is set apart from the pages, which are filled below even beyond it. With a count
    // of 2, pages 3 and 4 still carry addresses, so a test notices if an unused page leaks into a
    // tooltip or a copy list.
    m.page_num = pageNum;
    for (int k = 0; k < m.pages.size(); ++k) {
        AirMeterPage_S &page = m.pages[k];
        // Index 1 is page 2. Its 9 is no known length, and the tooltips are expected to show it as
        // "1 bit".
        const int length = k == 1 ? 9 : 4;
        page.aqi_addr = QStringLiteral("%1/0/1").arg(k + 1);
        page.aqi_length = length;
        for (int f = 0; f < page.functions.size(); ++f) {
            // For k = 1 and f = 2 this gives 2/3/1. The AQI address has 0 in the middle, so it
            // can't equal a function's address.
            page.functions[f].addr = QStringLiteral("%1/%2/1").arg(k + 1).arg(f + 1);
            page.functions[f].function_id = f + 1;
            page.functions[f].length = length;
        }
    }
    return m;
}

// Expected AQI text of one page. Page 1 brings the heading and later pages a blank line; the
// closing line break is missing after the fourth page, not after the last page in use. With one
// page in use the text therefore still ends in a line break.
QString aqiBlock(int page, const QString &length, bool last = false)
{
    const QString head = page == 1 ? QStringLiteral("[AQI]\n") : QStringLiteral("\n");
    return head + QStringLiteral("page_%1:\n addr:%1/0/1\n length:%2").arg(page).arg(length)
        + (last ? QString() : QStringLiteral("\n"));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Items that are drawn or hovered are created on the heap and handed to a Stage; those
// read through their methods alone live on the stack.
class TstAirMeterUi : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    // Runs again before each test and each data row, which undoes the panel change made by
    // otherPanelSize().
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    // Corners are part of an area, the left and top edges are not; where
    // two areas share a row the earlier one wins.
    void areas_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("area");
        QTest::newRow("AQI corner's edge") << QPointF(50, 50) << -1;
        // This point lies outside the circle that is drawn for the AQI area, yet it hits: the hit
        // test uses the whole square.
        QTest::newRow("AQI just inside") << QPointF(51, 51) << 0;
        // A position must not be rounded before the test: 124.5 would become 125, which the next
        // row expects to miss.
        QTest::newRow("AQI far corner") << QPointF(124.5, 124.5) << 0;
        QTest::newRow("past the AQI corner") << QPointF(125, 125) << -1;
        QTest::newRow("page number") << QPointF(60, 160) << 1;
        QTest::newRow("function 1, last row") << QPointF(200, 47) << 2;
        QTest::newRow("function 2, first row") << QPointF(200, 48) << 3;
        QTest::newRow("row of functions 2 and 3") << QPointF(200, 91) << 3;
        QTest::newRow("function 3") << QPointF(200, 120) << 4;
        QTest::newRow("row of functions 3 and 4") << QPointF(200, 134) << 4;
        QTest::newRow("function 4") << QPointF(200, 170) << 5;
        QTest::newRow("between the columns") << QPointF(160, 60) << -1;
    }

    void areas()
    {
        QFETCH(QPointF, at);
        QFETCH(int, area);
        auto *item = new AirMeterUi(itemtest::knx320());
        Stage stage(item);
        // The hover behind toolTipAt() sets the paint area, so this call has to come before
        // paintArea() is read.
        const QString tip = toolTipAt(item, at);
        QCOMPARE(item->paintArea().show_id, area);
        QCOMPARE(item->paintArea().current_flg, area >= 0);
        QCOMPARE(tip, area < 0 ? QStringLiteral("Air meter") : item->areaToolTip(area));
        // The comparison above would also pass if both texts were empty; this rules that out.
        QVERIFY(!tip.isEmpty());
    }

    // Within 5 px of the edge, and after the pointer left, nothing is
    // outlined and the tooltip names the control.
    void nearTheEdgeAndAfterLeaving()
    {
        auto *item = new AirMeterUi(itemtest::knx320());
        Stage stage(item);
        // Taken before the pointer arrives, as the reference for a picture without marks.
        const QImage idle = render(&stage.scene);
        QCOMPARE(toolTipAt(item, QPointF(200, 4)), QStringLiteral("Air meter"));
        // The hit test still reports function 1 at y = 4. The distance to the edge is judged
        // separately and suppresses the outline and the area's tooltip.
        QCOMPARE(item->paintArea().show_id, 2);
        QCOMPARE(render(&stage.scene), idle);

        // Moves well inside first, so that leaving has something to clear. Straight after the edge
        // position the picture was already idle and the check would prove nothing.
        QVERIFY(toolTipAt(item, QPointF(200, 20)).startsWith(QStringLiteral("[function 1]")));
        leave(&stage.scene);
        QCOMPARE(render(&stage.scene), idle);
        QCOMPARE(item->toolTip(), QStringLiteral("Air meter"));
    }

    // The AQI area is outlined and highlighted as the circle in its square.
    void aqiAreaIsRound()
    {
        auto *item = new AirMeterUi(itemtest::knx320());
        Stage stage(item);
        const QImage idle = render(&stage.scene);
        hover(item, QPointF(87, 87));
        const QImage over = render(&stage.scene);
        // Area positions are relative to the item, while the rendered picture is that of the
        // scene.
        const QPoint offset = item->pos().toPoint();
        QVERIFY(differsAround(idle, over, offset + QPoint(87, 87)));
        // (53, 53) is within the square but about 48 px from the centre at (87, 87), where the
        // circle's radius is about 37 px. It must stay unchanged.
        QVERIFY(!differsAround(idle, over, offset + QPoint(53, 53)));
        // A rectangle's corner is outlined.
        QVERIFY(differsAround(idle, over, offset + QPoint(182, 5)));
    }

    void otherPanelSize()
    {
        const Panel_S panel = itemtest::panel(2, 480, 800);
        // init() has already selected the 320 x 240 panel, so this one is selected before the item
        // is created.
        QVERIFY(itemtest::usePanel(panel));
        auto *item = new AirMeterUi(panel);
        Stage stage(item);
        QVERIFY(item->hoverAreas().isEmpty());
        const QImage idle = render(&stage.scene);
        // Without areas the tooltip is empty well inside the item, whereas on the 320 x 240 panel
        // a point outside the areas still names the control.
        QCOMPARE(toolTipAt(item, QPointF(87, 87)), QString());
        QCOMPARE(render(&stage.scene), idle);
        QCOMPARE(toolTipAt(item, QPointF(87, 2)), QStringLiteral("Air meter"));
    }

    // Each tooltip lists page 1 and the other pages in use, never more than
    // the record holds.
    void toolTips_data()
    {
        QTest::addColumn<int>("pageNum");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("expected");
        QTest::newRow("AQI, one page") << 1 << 0 << aqiBlock(1, "1 byte");
        QTest::newRow("AQI, two pages, unknown length")
            << 2 << 0 << aqiBlock(1, "1 byte") + aqiBlock(2, "1 bit");
        QTest::newRow("AQI, four pages")
            << 4 << 0
            << aqiBlock(1, "1 byte") + aqiBlock(2, "1 bit") + aqiBlock(3, "1 byte")
                   + aqiBlock(4, "1 byte", true);
        QTest::newRow("AQI, page count beyond the pages")
            << 9 << 0
            << aqiBlock(1, "1 byte") + aqiBlock(2, "1 bit") + aqiBlock(3, "1 byte")
                   + aqiBlock(4, "1 byte", true);
        // Page 1 is listed even when the count says that no page is in use.
        QTest::newRow("AQI, page count 0") << 0 << 0 << aqiBlock(1, "1 byte");
        // The count is shown as stored, 9, although the page lists stop at the four pages that
        // exist.
        QTest::newRow("page number") << 9 << 1 << "[page number]\ncurrent page number:9";
        // Area 4 is function 3, because areas 0 and 1 are the AQI and the page number.
        QTest::newRow("function 3, two pages")
            << 2 << 4
            << "[function 3]\npage_1:\n name:PM2.5\n addr:1/3/1\n length:1 byte\n"
               "\npage_2:\n name:PM2.5\n addr:2/3/1\n length:1 bit\n";
        QTest::newRow("function 4, three pages")
            << 3 << 5
            << "[function 4]\npage_1:\n name:VOC\n addr:1/4/1\n length:1 byte\n"
               "\npage_2:\n name:VOC\n addr:2/4/1\n length:1 bit\n"
               "\npage_3:\n name:VOC\n addr:3/4/1\n length:1 byte\n";
        // No area gives an empty text, which is why areas() expects the control's name there
        // instead.
        QTest::newRow("no area") << 4 << -1 << "";
    }

    void toolTips()
    {
        QFETCH(int, pageNum);
        QFETCH(int, area);
        QFETCH(QString, expected);
        AirMeterUi item(itemtest::knx320());
        item.sEditSave(boundMeter(item.m_parameter, pageNum));
        QCOMPARE(item.areaToolTip(area), expected);
    }

    void functionNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("temperature") << 1 << "Temperature";
        QTest::newRow("humidity") << 2 << "RH";
        // Ids 3 and 4 are covered by toolTips(). Both 0 and an id past the last one read
        // "Disable".
        QTest::newRow("none") << 0 << "Disable";
        QTest::newRow("unknown") << 5 << "Disable";
    }

    void functionNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        AirMeterUi item(itemtest::knx320());
        AirMeter_S m = item.m_parameter;
        m.pages[0].functions[0].function_id = id;
        item.sEditSave(m);
        // The label in front and the line break behind make the match cover the whole name.
        QVERIFY(item.areaToolTip(2).contains(QStringLiteral(" name:") + name + "\n"));
    }

    // Pages beyond the page count are written as new pages; a paste takes
    // the name, page count, position and the pages in use.
    void copyAndPaste()
    {
        AirMeterUi source(itemtest::knx320());
        AirMeter_S m = boundMeter(source.m_parameter, 2);
        m.name = QStringLiteral("Lobby");
        m.pos = QPointF(0, 30);
        source.sEditSave(m);
        const QStringList list = source.toStringList();
        // Five head entries and four pages of 14: the AQI address and length, then address, id and
        // length for four functions. 5 + 4 * 14 = 61.
        QCOMPARE(list.size(), 61);
        QCOMPARE(list.mid(0, 5), (QStringList{"0", "Lobby", "0", "30", "2"}));
        // Page 2 starts at 5 + 14 = 19.
        QCOMPARE(list.mid(19, 5), (QStringList{"2/0/1", "9", "2/1/1", "1", "9"}));
        // A new page has empty addresses, length 5 and the function ids 1 to 4.
        const QStringList unused = {"", "5", "", "1", "5", "", "2", "5", "", "3", "5", "", "4", "5"};
        QCOMPARE(list.mid(33, 14), unused);
        QCOMPARE(list.mid(47, 14), unused);

        AirMeterUi pasted(itemtest::knx320());
        const AirMeter_S fresh = pasted.m_parameter;
        QStringList moved = list;
        // Entries 2 and 3 are the position. The change is made in a copy, so the original list can
        // still be compared below.
        moved[2] = QStringLiteral("4");
        moved[3] = QStringLiteral("12.5");
        QVERIFY(pasted.setFromStringList(moved));
        QCOMPARE(pasted.m_parameter.name, QStringLiteral("Lobby"));
        QCOMPARE(pasted.m_parameter.page_num, 2);
        QCOMPARE(pasted.m_parameter.pos, QPointF(4, 12.5));
        // The image is not part of the list, so the pasted item keeps its own.
        QCOMPARE(pasted.m_parameter.image, fresh.image);
        QCOMPARE(pasted.toStringList().mid(4), list.mid(4));
        QCOMPARE(pasted.m_parameter.pages.at(2).aqi_addr, QString());
    }

    // A page count beyond the four pages reads the four there are and is
    // kept; one below 1 reads no page.
    void pageCountOutsideThePages_data()
    {
        QTest::addColumn<int>("pageNum");
        QTest::addColumn<int>("pagesRead");
        QTest::newRow("nine") << 9 << 4;
        QTest::newRow("zero") << 0 << 0;
    }

    void pageCountOutsideThePages()
    {
        QFETCH(int, pageNum);
        QFETCH(int, pagesRead);
        AirMeterUi source(itemtest::knx320());
        // Saved with a count of 4 so that the list holds four bound pages; with a lower count the
        // rest would be written as new ones.
        source.sEditSave(boundMeter(source.m_parameter, 4));
        QStringList list = source.toStringList();
        list[4] = QString::number(pageNum);
        // With a count of 0 the five head entries alone must be accepted.
        if (pagesRead == 0)
            list = list.mid(0, 5);

        AirMeterUi pasted(itemtest::knx320());
        QVERIFY(pasted.setFromStringList(list));
        QCOMPARE(pasted.m_parameter.page_num, pageNum);
        QCOMPARE(pasted.m_parameter.pages.size(), 4);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(pasted.m_parameter.pages.at(k).aqi_addr,
                     k < pagesRead ? QStringLiteral("%1/0/1").arg(k + 1) : QString());
        // The number of entries doesn't follow the page count: 9 and 0 both write four pages.
        QCOMPARE(pasted.toStringList().size(), 61);
    }

    void refusedLists_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("head cut short") << "head";
        QTest::newRow("page in use cut short") << "page";
        QTest::newRow("RS485 panel") << "protocol";
        QTest::newRow("other KNX model") << "model";
        QTest::newRow("no panel type") << "text";
    }

    void refusedLists()
    {
        QFETCH(QString, change);
        AirMeterUi source(itemtest::knx320());
        source.sEditSave(boundMeter(source.m_parameter, 2));
        QStringList list = source.toStringList();
        // The head case lacks the page count. The page case has the head, page 1 and 13 of the 14
        // entries of page 2.
        if (change == "head")
            list = list.mid(0, 4);
        else if (change == "page")
            list = list.mid(0, 5 + 14 + 13);
        else if (change == "protocol")
            list[0] = QStringLiteral("50");
        else if (change == "model")
            list[0] = QStringLiteral("2");
        else
            list[0] = QStringLiteral("KNX");

        AirMeterUi pasted(itemtest::knx320());
        // A refused paste must change nothing. In the page case the head and page 1 are readable,
        // so values stored while reading would show up here.
        const QStringList before = pasted.toStringList();
        QVERIFY(!pasted.setFromStringList(list));
        QCOMPARE(pasted.toStringList(), before);
    }

    // An edit or a stored record with fewer than four pages is completed;
    // the item stays where it is.
    void recordsWithFewPages()
    {
        auto *item = new AirMeterUi(itemtest::knx320());
        Stage stage(item);
        QSignalSpy press(item, &NodeUI::ePressUI);
        QSignalSpy change(item, &NodeUI::eChange);
        const QPointF at = item->pos();
        AirMeter_S edited = item->m_parameter;
        // No pages at all, while the count asks for three.
        edited.pages.clear();
        edited.page_num = 3;
        edited.pos = QPointF(0, 100);
        item->sEditSave(edited);
        QCOMPARE(press.count(), 1);
        QCOMPARE(change.count(), 1);
        QCOMPARE(item->m_parameter.page_num, 3);
        QCOMPARE(item->m_parameter.pages.size(), 4);
        QCOMPARE(item->m_parameter.pages.at(2).functions.size(), 4);
        // Added pages number their functions from 1, so index 3 holds id 4.
        QCOMPARE(item->m_parameter.pages.at(2).functions.at(3).function_id, 4);
        QCOMPARE(item->m_parameter.pos, QPointF(0, 100));
        // The record takes the new position, but saving an edit doesn't move the item on the
        // scene.
        QCOMPARE(item->pos(), at);

        // A default record has no image, so the default icon expected below must be filled in by
        // mSetParam().
        AirMeter_S stored;
        stored.panel = itemtest::knx320();
        stored.page_num = 2;
        stored.pages = {AirMeterPage_S()};
        stored.pages[0].aqi_addr = QStringLiteral("3/3/3");
        stored.pos = QPointF(0, 30);
        item->mSetParam(stored);
        QCOMPARE(item->m_parameter.pages.size(), 4);
        QCOMPARE(item->m_parameter.pages.at(0).aqi_addr, QStringLiteral("3/3/3"));
        QCOMPARE(item->m_parameter.image, PanelParameter::getInstance()->getDefaultAirMeterIcon());
        // Page 2 is in use but was not stored, so its block comes from an added page.
        QVERIFY(item->areaToolTip(0).contains(QStringLiteral("page_2")));
    }

    void editOpensTheSettings()
    {
        // The spy must exist before the dialog is requested.
        DialogSpy spy(DialogFactory::AirMeterSettings);
        AirMeterUi item(itemtest::knx320());
        item.sEditWidShow();
        QCOMPARE(spy.requests.size(), 1);
        QCOMPARE(spy.requests.first().receiver, &item);
        QVERIFY(spy.dialogs.first()->isVisible());
        // With this attribute Qt deletes the dialog when it is closed.
        QVERIFY(spy.dialogs.first()->testAttribute(Qt::WA_DeleteOnClose));
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TstAirMeterUi)
#include "tst_airmeterui.moc"
