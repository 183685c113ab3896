// The general-settings holder: new-project defaults from the catalogue, reset,
// panel change, page count and the catalogue icon of the current page.
#include "cataloguefixture.h"

#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/panelparameter.h"

#include <QPointer>
#include <QtTest>

namespace {

// Catalogue icon 1 of the panel that init() loads. The number in the file name is the icon's, as
// setCataloguePageIcon("3") ends in "3.png".
const QString kSmallIcon = QStringLiteral(":/images/rs485/3.5_inch/catalogueIcon/1.png");

// A failed QVERIFY2 returns from this helper only. The failure is recorded, but the calling test
// runs on, so the text in what must name the field.
void verifyEmptyNotNull(const QString &s, const char *what)
{
    QVERIFY2(s.isEmpty() && !s.isNull(), what);
}

} // namespace

// Checks the general-settings holder against the panel catalogue, a shared instance that supplies
// icons, positions and the panel's size. The tests take a copy of the settings, change it, put it
// back with setParameter() and then look at what a reset or a panel change replaces and what it
// keeps. Where the panel changes, the catalogue is switched first and the holder second. The last
// tests go through DataHandler, which owns a holder and passes page and icon changes on to it.
class TstGeneralParameter : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so a test
    // that switches the shared catalogue to another panel doesn't affect the next one.
    void init() { CatalogueFixture::loadShipped(0, 320, 240); }
    void cleanup() { PanelParameter::resetInstance(); }

    void freshHolder()
    {
        PanelParameter *catalogue = PanelParameter::getInstance();
        GeneralParameter holder;
        const General_S s = holder.getParameter();
        const GeneralCommon_S &g = s.general;
        QCOMPARE(holder.currentPage(), 0);
        QCOMPARE(g.page_num, 0);
        QCOMPARE(g.general_485.catalogue_page.icon_l, QStringList(10, kSmallIcon));
        // Compared with the catalogue's own answer, so the test holds when the shipped positions
        // change.
        QCOMPARE(g.general_485.catalogue_page.icon_pos_l, catalogue->getCataloguePositions());
        QCOMPARE(g.general_485.catalogue_page.pageBg, catalogue->getDefaultOnekeyBg());
        QCOMPARE(g.general_485.baud_rate, 9600);
        QCOMPARE(g.general_backgound, QStringLiteral(":/images/3.5_inch/mainBg/0.png"));
        QCOMPARE(g.long_click_time, 10);
        QCOMPARE(g.screen_saver.interval_time, 60);
        QCOMPARE(g.font_color, QStringLiteral("#ffffff"));
        QCOMPARE(g.language_option, -1);
        QCOMPARE(g.language.scene_str, QStringLiteral("save scene ?"));
        QCOMPARE(g.language.time_switch_str, QStringLiteral("Time Switch"));
        QCOMPARE(g.obj_time_length, 6);
        QCOMPARE(g.obj_date_length, 6);
        QCOMPARE(g.operation_time, 20);
        QCOMPARE(g.temp_send_period, 30);
        verifyEmptyNotNull(g.password_str, "password");
        verifyEmptyNotNull(g.temp_group_addr, "temperature address");

        // A new project has one time entry that spans the day, from 00:00 to 23:59.
        QCOMPARE(s.time_info_l.size(), 1);
        QCOMPARE(s.time_info_l.at(0).startTime, QTime(0, 0));
        QCOMPARE(s.time_info_l.at(0).endTime, QTime(23, 59));
        QCOMPARE(s.time_info_l.at(0).sceneNumber, 0);
        // The scene name is null here, while the addresses and the password are empty but not
        // null.
        QVERIFY(s.time_info_l.at(0).sceneName.isNull());

        QCOMPARE(g.logic_function_l.size(), 1);
        const Logic_Function &f = g.logic_function_l.at(0);
        // Fourteen fields compared as one list, so a failure names a position instead of a field:
        // index 4, for example, is input_2_type, expected to be 3. Both lists must keep the same
        // order.
        QCOMPARE((QList<int>{f.initial_A, f.initial_B, f.initial_C, f.input_1_type, f.input_2_type,
                             f.input_3_type, f.logic_func_1_2, f.logic_func_3_and_1_2,
                             f.result_true_behaviour, f.result_false_behaviour, f.send_condiction,
                             f.send_delay, f.inputs.length_A, f.length_true_o}),
                 (QList<int>{1, 1, 0, 1, 3, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
        verifyEmptyNotNull(f.inputs.group_addr_A, "logic A");
        verifyEmptyNotNull(f.group_addr_false_o, "logic false output");

        const DataTimeswitchStru &ts = s.timeswitch_data;
        // Every weekday is enabled, though there are no switching times yet.
        QCOMPARE((QList<int>{ts.Mon_enable, ts.Tue_enable, ts.Wed_enable, ts.Thu_enable,
                             ts.Fri_enable, ts.Sat_enable, ts.Sun_enable}),
                 QList<int>(7, 1));
        QVERIFY(ts.node_l.isEmpty());

        QCOMPARE(s.onekey.panel.panel_type, 0);
        QCOMPARE(s.onekey.panel.panel_size, QSize(320, 240));
        QCOMPARE(s.onekey.length, 4);
        QCOMPARE(s.onekey.enable_flag, 1);
        QCOMPARE(s.onekey.icon, catalogue->getDefaultOnekeyIcon());
        QCOMPARE(s.onekey.pos, catalogue->getOnekeyDefaultPos());
        verifyEmptyNotNull(s.onekey.GroupAddr, "one-key address");
    }

    void resetGivesOneOfEach()
    {
        GeneralParameter holder;
        // s is a copy, so none of the changes below reach the holder before setParameter().
        General_S s = holder.getParameter();
        s.time_info_l.append(s.time_info_l.first());
        s.general.logic_function_l.append(s.general.logic_function_l.first());
        s.general.general_485.catalogue_page.icon_l.append("extra");
        s.general.page_num = 4;
        s.general.font_color = "#000000";
        // Fields the defaults leave alone: a new project must not inherit them.
        s.general.obj_time_addr = "1/1/1";
        s.general.obj_date_addr = "1/1/2";
        s.general.general_485.verify = 2;
        s.general.general_485.catalogue_page.page_num = 5;
        s.onekey.name = "old scene";
        s.onekey.PageHeader = "old header";
        holder.setParameter(s);
        // Makes sure the changed values arrived; otherwise the checks after the reset would prove
        // nothing.
        QCOMPARE(holder.getParameter().general.page_num, 4);
        QCOMPARE(holder.getParameter().time_info_l.size(), 2);
        holder.resetParameter();
        // The second reset shows that defaults replace the lists. If they were appended, there
        // would be more than one time entry and logic function, and more than ten icons.
        holder.resetParameter();
        const General_S r = holder.getParameter();
        QCOMPARE(r.time_info_l.size(), 1);
        QCOMPARE(r.general.logic_function_l.size(), 1);
        QCOMPARE(r.general.general_485.catalogue_page.icon_l, QStringList(10, kSmallIcon));
        QCOMPARE(r.general.page_num, 0);
        QCOMPARE(r.general.font_color, QStringLiteral("#ffffff"));
        QVERIFY(r.general.obj_time_addr.isEmpty());
        QVERIFY(r.general.obj_date_addr.isEmpty());
        // initParameter() leaves this field as it finds it, so the reset has to clear it by other
        // means.
        QCOMPARE(r.general.general_485.verify, 0);
        QCOMPARE(r.general.general_485.catalogue_page.page_num, 0);
        QVERIFY(r.onekey.name.isEmpty());
        QVERIFY(r.onekey.PageHeader.isEmpty());
    }

    void panelChange_data()
    {
        // Ten is the number of icons a panel change sets; the rows put a list at, above and below
        // it.
        QTest::addColumn<int>("iconCount");
        QTest::newRow("ten icons") << 10;
        QTest::newRow("twelve icons: the last two stay") << 12;
        QTest::newRow("three icons: grows to ten") << 3;
    }
    void panelChange()
    {
        QFETCH(int, iconCount);
        GeneralParameter holder;
        General_S s = holder.getParameter();
        s.general.page_num = 3;
        s.general.general_485.verify = 2;
        s.general.general_485.baud_rate = 115200;
        s.general.general_485.catalogue_page.pageBg = "bg";
        s.general.general_485.catalogue_page.icon_l = QStringList(iconCount, "old");
        s.general.language.scene_str = "text";
        s.onekey.name = "one key";
        holder.setParameter(s);
        // Any page but 0 will do, so that the return to page 0 after the panel change can be seen.
        holder.setCurrentPageNum(4);

        PanelParameter *catalogue = PanelParameter::getInstance();
        // The catalogue must be on the new panel before the holder is: the holder's icons and
        // positions are compared with those of panel 52 below.
        catalogue->setPanel(52, 480, 800);
        Panel_S panel{52, QSize(480, 800)};
        holder.setPanel(&panel);

        const General_S r = holder.getParameter();
        QCOMPARE(holder.currentPage(), 0);
        QCOMPARE(holder.panel().panel_type, 52);
        QCOMPARE(r.onekey.panel.panel_size, QSize(480, 800));
        QCOMPARE(r.general.general_backgound, QStringLiteral(":/images/rs485/5.0_inch/mainBg/0.png"));
        QCOMPARE(r.onekey.onekey_backgound, QStringLiteral(":/images/rs485/5.0_inch/onekeyBg/0.png"));
        QCOMPARE(r.onekey.icon, QStringLiteral(":/images/5.0_inch/onekey/0.png"));
        QCOMPARE(r.onekey.pos, catalogue->getOnekeyDefaultPos());
        // The RS485 settings fall back to their defaults of 0 and 9600, unlike the user's texts
        // and names, which stay.
        QCOMPARE(r.general.general_485.verify, 0);
        QCOMPARE(r.general.general_485.baud_rate, 9600);
        const QStringList icons = r.general.general_485.catalogue_page.icon_l;
        // The list never shrinks: 12 icons stay 12, 10 stay 10, and 3 become 10.
        QCOMPARE(icons.size(), qMax(10, iconCount));
        QCOMPARE(icons.mid(0, 10),
                 QStringList(10, ":/images/rs485/5.0_inch/catalogueIcon/1.png"));
        // With 12 icons the last two keep "old". With 3 the difference is -7, which is raised to 0
        // because a list can't have a negative size.
        QCOMPARE(icons.mid(10), QStringList(iconCount - 10 > 0 ? iconCount - 10 : 0, "old"));
        QCOMPARE(r.general.general_485.catalogue_page.icon_pos_l,
                 catalogue->getCataloguePositions());
        // Kept: page count, catalogue background, texts, names.
        QCOMPARE(r.general.page_num, 3);
        QCOMPARE(r.general.general_485.catalogue_page.pageBg, QStringLiteral("bg"));
        QCOMPARE(r.general.language.scene_str, QStringLiteral("text"));
        QCOMPARE(r.onekey.name, QStringLiteral("one key"));
    }

    void knxOnlyPanelStillHasTenPositions()
    {
        GeneralParameter holder;
        PanelParameter::getInstance()->setPanel(1, 800, 480);
        Panel_S panel{1, QSize(800, 480)};
        holder.setPanel(&panel);
        // Positions are filled in on two paths, the panel change and the reset, so both are
        // checked.
        QCOMPARE(holder.getParameter().general.general_485.catalogue_page.icon_pos_l.size(), 10);
        holder.resetParameter();
        QCOMPARE(holder.getParameter().general.general_485.catalogue_page.icon_pos_l.size(), 10);
    }

    void defaultsForTheCataloguePanel()
    {
        PanelParameter::getInstance()->setPanel(52, 480, 800);
        // No holder takes part: initParameter() fills the caller's record, with the panel type and
        // size coming from the catalogue.
        General_S s;
        s.general.general_485.verify = 2;
        s.onekey.name = "kept";
        GeneralParameter::initParameter(s);
        QCOMPARE(s.onekey.panel.panel_type, 52);
        QCOMPARE(s.onekey.panel.panel_size, QSize(480, 800));
        QCOMPARE(s.general.general_backgound, QStringLiteral(":/images/rs485/5.0_inch/mainBg/0.png"));
        QCOMPARE(s.general.general_485.catalogue_page.icon_l,
                 QStringList(10, ":/images/rs485/5.0_inch/catalogueIcon/1.png"));
        QCOMPARE(s.general.logic_function_l.size(), 1);
        // Fields without a default keep the caller's values, so a caller who wants a clean project
        // must pass a fresh record.
        QCOMPARE(s.general.general_485.verify, 2);
        QCOMPARE(s.onekey.name, QStringLiteral("kept"));
    }

    void pageCountThroughHandler()
    {
        DataHandler handler;
        handler.pageAdd();
        handler.pageAdd();
        handler.pageAdd();
        handler.pageDelete();
        // Three pages added and one deleted leave 3 - 1 = 2, starting from the 0 of a new holder.
        QCOMPARE(handler.getGeneralData()->getParameter().general.page_num, 2);
    }

    void catalogueIconOfCurrentPage_data()
    {
        QTest::addColumn<int>("iconCount");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("changed");   // -1: none
        QTest::newRow("page 2") << 10 << 2 << 2;
        QTest::newRow("last page") << 10 << 9 << 9;
        QTest::newRow("beyond the list") << 10 << 10 << -1;
        QTest::newRow("negative") << 10 << -1 << -1;
        // Page 5 would fit the usual ten icons but not a list of three, so the bound is the list's
        // real length.
        QTest::newRow("shorter loaded list") << 3 << 5 << -1;
    }
    void catalogueIconOfCurrentPage()
    {
        QFETCH(int, iconCount);
        QFETCH(int, page);
        QFETCH(int, changed);
        DataHandler handler;
        GeneralParameter *holder = handler.getGeneralData();
        General_S s = holder->getParameter();
        s.general.general_485.catalogue_page.icon_l = QStringList(iconCount, "old");
        holder->setParameter(s);
        // Signals are public in Qt, so the test can emit the handler's own. No event loop runs
        // before the check, so they must take effect at once.
        emit handler.setCurrentPageNum(page);
        handler.pageAdd();   // adding a page does not move the current page
        emit handler.setCataloguePageIcon("3");
        QStringList expected(iconCount, "old");
        // Without this check a row with -1 would index outside the expected list. In those rows
        // every icon must stay "old".
        if (changed >= 0)
            expected[changed] = ":/images/rs485/3.5_inch/catalogueIcon/3.png";
        QCOMPARE(holder->getParameter().general.general_485.catalogue_page.icon_l, expected);
    }

    void handlerOwnsHolder()
    {
        // A QPointer turns null when its object is destroyed, so it can be looked at after the
        // handler is gone.
        QPointer<GeneralParameter> holder;
        {
            DataHandler handler;
            holder = handler.getGeneralData();
            QVERIFY(holder);
            // Without a QObject parent, the holder isn't deleted along with a parent's children.
            // The handler has to free it itself, which the check after this block confirms.
            QVERIFY(!holder->parent());
        }
        QVERIFY(holder.isNull());
    }
};

QTEST_GUILESS_MAIN(TstGeneralParameter)
#include "tst_generalparameter.moc"
