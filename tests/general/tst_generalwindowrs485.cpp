// The RS485 general settings window: the common page's selectors and
// colour, the process-wide telegram check following only an accepted
// window, what Ok hands back, the catalogue mirror, and the German texts.
#include "cataloguetestsupport.h"
#include "generaltestsupport.h"
#include "recordingnotifier.h"

#include "general/cataloguewidget.h"
#include "general/colorlabel.h"
#include "general/generalsetpagers485.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "general/generalwidget.h"
#include "model/recordpadding.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace generaltest;

namespace {

// Tests build both the record and the window from this panel. It comes back by value, so a caller
// that needs its address must first keep it in a variable.
Panel_S rs485Panel() { return panel(52, 480, 800); }

// The window sits on the heap with WA_DeleteOnClose, so closing it schedules its deletion and the
// returned QPointer turns null once that has run. A test that never closes the window has to
// delete it itself.
QPointer<GeneralSettingWid_rs485> openWindow(const General_S &record)
{
    Panel_S p = rs485Panel();
    auto *w = new GeneralSettingWid_rs485(nullptr, &p);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->importParameter(record);
    return w;
}

// The boxes are looked up by a name given as a string, so a renamed box shows up only when the
// tests run, not when they compile.
QComboBox *verifyBox(QWidget *w) { return child<QComboBox>(w, "verifyBox"); }
QComboBox *baudBox(QWidget *w) { return child<QComboBox>(w, "baudrateBox"); }

} // namespace

// Three copies of the settings matter in these tests: the common page's working copy in m_general,
// the window's own record from setting(), and the record carried by eSaveParameter. A choice on
// the common page reaches the first at once and the last only through Ok. The slots ending in
// _data supply the rows for the slot of the same name.
class TstGeneralWindowRs485 : public QObject
{
    Q_OBJECT

private slots:
    // The telegram check is shared by the whole process, and Qt Test calls init before each test
    // function and each data row, so no row depends on what an earlier one left.
    void init() { setRs485VerifyMode(Rs485VerifyCrc); }
    void cleanup()
    {
        // Pending deletions run before the check is reset, so whatever a window does while it is
        // destroyed cannot change the state the next test starts from.
        flushDeletes();
        setRs485VerifyMode(Rs485VerifyCrc);
    }

    // The "shown" columns are what the boxes display and the "kept" columns what the record holds
    // after the import; the two differ where a stored value has no matching choice.
    void importShowsBaudRateAndCheck_data()
    {
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<int>("verify");
        QTest::addColumn<QString>("baudShown");
        QTest::addColumn<QString>("verifyShown");
        QTest::addColumn<int>("baudKept");
        QTest::addColumn<int>("verifyKept");
        QTest::newRow("38400 XOR") << 38400 << 1 << "38400" << "XOR" << 38400 << 1;
        QTest::newRow("115200 Modbus") << 115200 << 2 << "115200" << "Modbus RTU CRC" << 115200 << 2;
        QTest::newRow("9600 CRC") << 9600 << 0 << "9600" << "CRC" << 9600 << 0;
        // 4800 is not among the choices, so the box falls back to 9600, but the stored 4800
        // survives both the import and an Ok without edits.
        QTest::newRow("rate not offered") << 4800 << 0 << "9600" << "CRC" << 4800 << 0;
        // Unlike an unknown baud rate, a check outside the known values is replaced in the record
        // itself: 7 and -1 both become 0.
        QTest::newRow("check out of range") << 57600 << 7 << "57600" << "CRC" << 57600 << 0;
        QTest::newRow("negative check") << 57600 << -1 << "57600" << "CRC" << 57600 << 0;
    }

    // The import neither reads nor writes the process-wide check.
    void importShowsBaudRateAndCheck()
    {
        QFETCH(int, baudRate);
        QFETCH(int, verify);
        QFETCH(QString, baudShown);
        QFETCH(QString, verifyShown);
        QFETCH(int, baudKept);
        QFETCH(int, verifyKept);
        // XOR differs from the check stored in most rows, so an import that wrote the shared check
        // would be caught below, and one that read it would show XOR where CRC is expected.
        setRs485VerifyMode(Rs485VerifyXor);
        General_S g = newProject(rs485Panel());
        g.general.general_485.baud_rate = baudRate;
        g.general.general_485.verify = verify;
        QPointer<GeneralSettingWid_rs485> w = openWindow(g);
        QCOMPARE(baudBox(w)->currentText(), baudShown);
        QCOMPARE(verifyBox(w)->currentText(), verifyShown);
        QCOMPARE(w->commonPage()->m_general.general_485.baud_rate, baudKept);
        QCOMPARE(w->commonPage()->m_general.general_485.verify, verifyKept);
        QCOMPARE(rs485VerifyMode(), Rs485VerifyXor);

        // A spy records only what is emitted after it is made, so it has to exist before the
        // click.
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);
        w->okButton()->click();
        QCOMPARE(saved.size(), 1);
        // The first index picks the emission, the second its argument; the record travels as a
        // QVariant and is unpacked by value.
        const General_S out = saved.at(0).at(0).value<General_S>();
        QCOMPARE(out.general.general_485.baud_rate, baudKept);
        QCOMPARE(out.general.general_485.verify, verifyKept);
        // Ok publishes the corrected check, not the imported one: the row with 7 ends with mode 0.
        QCOMPARE(rs485VerifyMode(), verifyKept);
    }

    // The window is opened with check 1 and then set to 2, so modeAfter is 2 where the choice was
    // taken over and 1 where it was dropped.
    void checkFollowsOnlyAnAcceptedWindow_data()
    {
        QTest::addColumn<int>("how");   // 0 Ok, 1 Cancel, 2 close
        QTest::addColumn<int>("modeAfter");
        QTest::newRow("Ok") << 0 << 2;
        QTest::newRow("Cancel") << 1 << 1;
        QTest::newRow("close") << 2 << 1;
    }

    void checkFollowsOnlyAnAcceptedWindow()
    {
        QFETCH(int, how);
        QFETCH(int, modeAfter);
        // As opening a project stored with XOR leaves it.
        setRs485VerifyMode(Rs485VerifyXor);
        // The record agrees with the shared check at the start, so a later difference can come
        // only from the choice made in the window.
        General_S g = newProject(rs485Panel());
        g.general.general_485.verify = 1;
        QPointer<GeneralSettingWid_rs485> w = openWindow(g);
        w->show();
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);
        verifyBox(w)->setCurrentIndex(2);
        // The choice is already in the page's working copy, while the rest of the program still
        // runs with the old check until Ok.
        QCOMPARE(w->commonPage()->m_general.general_485.verify, 2);
        QCOMPARE(rs485VerifyMode(), Rs485VerifyXor);
        if (how == 0)
            w->okButton()->click();
        else if (how == 1)
            w->cancelButton()->click();
        else
            w->close();
        // WA_DeleteOnClose deletes through the event loop, so the window is still there right
        // after the click; the deferred deletion has to run before the pointer can be tested.
        flushDeletes();
        QVERIFY(!w);
        QCOMPARE(rs485VerifyMode(), modeAfter);
        // The spy keeps its own copies of the arguments, so it can still be read although the
        // window that sent them is gone.
        QCOMPARE(saved.size(), how == 0 ? 1 : 0);
        if (how == 0)
            QCOMPARE(saved.at(0).at(0).value<General_S>().general.general_485.verify, 2);
    }

    void baudRateChoice()
    {
        General_S g = newProject(rs485Panel());
        QPointer<GeneralSettingWid_rs485> w = openWindow(g);
        // Tied to the order of the choices: index 4 is 115200, so a rate inserted before it breaks
        // this test.
        baudBox(w)->setCurrentIndex(4);
        QCOMPARE(w->commonPage()->m_general.general_485.baud_rate, 115200);
        delete w;
    }

    // Ok never refuses; the one-key scene, scene times and time switch come
    // back as stored, the catalogue as the quick-navigation page holds it.
    void okHandsBackTheStoredRestAndTheCatalogue()
    {
        // Gathers the messages raised while it exists; the empty list after Ok is the proof that
        // the invalid addresses below were not refused.
        RecordingNotifier rec;
        cataloguetest::Icons icons;
        QVERIFY(icons.ok);
        General_S g = newProject(rs485Panel());
        g.general.page_num = 3;
        // "bad" is no group address at all, and "99/99/99" below exceeds the ranges of one. Both
        // must come back letter for letter, which shows that they are neither checked nor tidied
        // up.
        g.onekey.GroupAddr = "bad";
        g.onekey.enable_flag = 1;
        g.onekey.pos = QPointF(12.5, 7.25);
        g.time_info_l = {TimeInfo{QTime(0, 0), QTime(9, 59), 4, "a"}, TimeInfo{QTime(10, 0), QTime(23, 59), 5, "b"}};
        g.timeswitch_data.switch_mode = 1;
        g.timeswitch_data.Wed_enable = 0;
        g.general.obj_date_addr = "99/99/99";
        QPointer<GeneralSettingWid_rs485> w = openWindow(g);
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);

        catalogueWidget *catalogue = w->cataloguePage();
        CataloguePage_Icon change;
        // The change names icon 1 and fills only that place in a list of ten. Icon 0 is compared
        // with the original after Ok, so the empty places must not wipe the other icons.
        change.icon_index = 1;
        change.icon_set = QStringList(10, QString());
        change.icon_set[1] = icons.path(4);
        catalogue->sCatalogueIconChanged(change);
        // The window's record follows the catalogue page at once, before Ok is pressed.
        QCOMPARE(catalogueIcon(w->setting().general.general_485.catalogue_page, 1), icons.path(4));
        catalogue->sChangeBackground(icons.path(6));
        QCOMPARE(w->setting().general.general_485.catalogue_page.pageBg, icons.path(6));
        // An index outside the icons is ignored.
        change.icon_index = 12;
        w->catalogueIconChanged(change);

        w->okButton()->click();
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(saved.size(), 1);
        const General_S out = saved.at(0).at(0).value<General_S>();
        QCOMPARE(out.onekey.GroupAddr, QString("bad"));
        QCOMPARE(out.onekey.pos, QPointF(12.5, 7.25));
        QCOMPARE(out.time_info_l.size(), 2);
        QCOMPARE(out.time_info_l.at(1).sceneName, QString("b"));
        QCOMPARE(out.timeswitch_data.switch_mode, 1);
        QCOMPARE(out.timeswitch_data.Wed_enable, 0);
        QCOMPARE(out.general.obj_date_addr, QString("99/99/99"));
        const CataloguePage_485 &page = out.general.general_485.catalogue_page;
        QCOMPARE(catalogueIcon(page, 1), icons.path(4));
        QCOMPARE(catalogueIcon(page, 0), catalogueIcon(g.general.general_485.catalogue_page, 0));
        QCOMPARE(page.pageBg, icons.path(6));
        // The 3 set above is general.page_num; the catalogue page has a page_num of its own, which
        // must still be 1.
        QCOMPARE(page.page_num, 1);
    }

    void colourChangesOnlyTheCommonPage()
    {
        RecordingNotifier rec;
        General_S g = newProject(rs485Panel());
        QPointer<GeneralSettingWid_rs485> w = openWindow(g);
        QSignalSpy picked(w->commonPage(), &generalSetPageRS485::eSetColor);
        // The answers for the two colour windows, used in order. An invalid QColor is what a
        // cancelled colour dialog returns.
        rec.colors << QColor(Qt::red) << QColor();
        auto *swatch = child<ColorLabel>(w->commonPage(), "colorSwatch");
        QCOMPARE(swatch->text(), QString("#ffffff"));
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(w->commonPage()->m_general.font_color, QString("#ff0000"));
        QCOMPARE(swatch->text(), QString("#ff0000"));
        QCOMPARE(picked.size(), 1);
        // The pick stays in the common page's copy; the window's own record still holds the old
        // white.
        QCOMPARE(w->setting().general.font_color, QString("#ffffff"));
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(w->commonPage()->m_general.font_color, QString("#ff0000"));
        // Still one signal after two clicks: the cancelled window neither changes the colour nor
        // reports one.
        QCOMPARE(picked.size(), 1);
        delete w;
    }

    void pageList()
    {
        QPointer<GeneralSettingWid_rs485> w = openWindow(newProject(rs485Panel()));
        QCOMPARE(w->pageList()->count(), 2);
        QCOMPARE(w->pageList()->item(1)->text(), QString("Quick navigation"));
        QCOMPARE(w->pageStack()->currentWidget(), w->commonPage());
        // Selecting a row in the list is what switches the stack, so rows and stacked pages have
        // to keep the same order.
        w->pageList()->setCurrentRow(1);
        QCOMPARE(w->pageStack()->currentWidget(), w->cataloguePage());
        delete w;
    }

    // "background" reads "Hintergrund" on every page that shows it.
    void germanBackground()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/tr_de_SC.qm")));
        // Installed before the windows are built, so texts translated only once, during
        // construction, are already German.
        QCoreApplication::installTranslator(&translator);
        QPointer<GeneralSettingWid_rs485> rs485 = openWindow(newProject(rs485Panel()));
        QVERIFY(labelWithText(rs485->commonPage(), "Hintergrund"));
        QVERIFY(labelWithText(rs485->cataloguePage(), "Hintergrund"));
        QVERIFY(!labelWithText(rs485, "Helligkeitswert"));
        Panel_S knx = panel(2, 480, 800);
        const General_S g = newProject(knx);
        auto *w = new GeneralSettingWid_knx(nullptr, &knx);
        w->importParameter(g);
        QVERIFY(labelWithText(w->pageStack()->widget(0), "Hintergrund"));
        QVERIFY(labelWithText(w->pageStack()->widget(1), "Hintergrund"));
        QCOMPARE(w->windowTitle(), QString("Allgemeine Einstellungen"));
        QCOMPARE(w->pageList()->item(1)->text(), QString("I-Szene"));
        // Other tests compare English texts such as "Quick navigation". If a check above fails and
        // returns early, the translator's destructor removes it instead.
        QCoreApplication::removeTranslator(&translator);
        delete w;
        delete rs485;
    }

    // The text-colour window of either protocol's common page starts at the
    // colour the page shows and is titled in the interface language.
    void colourWindowStartsAtTheColourShown_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<QString>("catalogue");   // empty: English
        QTest::addColumn<QString>("title");
        // Gives six rows, three languages for each protocol. The protocol is part of the row name,
        // so the names stay distinct.
        for (const bool rs485 : {false, true}) {
            const char *protocol = rs485 ? "RS485" : "KNX";
            QTest::addRow("%s, English", protocol) << rs485 << "" << "Select Color";
            // Qt Test turns these literals into QString as UTF-8, so this file has to stay saved
            // in UTF-8.
            QTest::addRow("%s, German", protocol) << rs485 << ":/tr_de_SC.qm" << "Farbe auswählen";
            QTest::addRow("%s, Chinese", protocol) << rs485 << ":/tr_SC.qm" << "选择颜色";
        }
    }

    void colourWindowStartsAtTheColourShown()
    {
        QFETCH(bool, rs485);
        QFETCH(QString, catalogue);
        QFETCH(QString, title);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        RecordingNotifier rec;
        Panel_S p = rs485 ? rs485Panel() : panel(0, 320, 240);
        General_S g = newProject(p);
        g.general.font_color = QStringLiteral("#123456");
        // Declared after the panel and the notifier, so the page is destroyed before either of
        // them. Both branches call importParameter through the concrete type and then hand
        // ownership over here.
        std::unique_ptr<QWidget> page;
        if (rs485) {
            auto *common = new generalSetPageRS485(nullptr, &p);
            common->importParameter(g.general);
            page.reset(common);
        } else {
            auto *common = new GeneralWidget(nullptr, &p);
            common->importParameter(g.general);
            page.reset(common);
        }
        auto *swatch = child<ColorLabel>(page.get(), "colorSwatch");
        rec.colors << QColor(Qt::red) << QColor();
        QTest::mouseClick(swatch, Qt::LeftButton);
        // The second window starts at the colour just chosen; cancelling it keeps that.
        QTest::mouseClick(swatch, Qt::LeftButton);
        // The first window starts at the imported #123456. Red is chosen there, so the second
        // starts at red, and its cancel leaves red on the swatch.
        QCOMPARE(rec.colorStarts, (QList<QColor>{QColor("#123456"), QColor(Qt::red)}));
        QCOMPARE(rec.colorTitles, (QStringList{title, title}));
        QCOMPARE(swatch->text(), QString("#ff0000"));
        if (!catalogue.isEmpty())
            QCoreApplication::removeTranslator(&translator);
    }
};

// QTEST_MAIN sets up the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TstGeneralWindowRs485)
#include "tst_generalwindowrs485.moc"
