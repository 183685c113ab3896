// The KNX general settings window: the password and address checks, the
// order in which Ok applies them, what Ok and Cancel hand back, the page
// list and its rows, and the pages talking to each other.
#include "generaltestsupport.h"
#include "recordingnotifier.h"

#include "general/colorlabel.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalwidget.h"
#include "general/onekeybuttonwidget.h"
#include "general/onekeyscene.h"
#include "general/onekeywidget.h"
#include "items/sceneheaderui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace generaltest;

namespace {

// The box titles tell the checks apart: a malformed or out-of-range address, the well-formed but
// unusable 0/0/0, and the password. The order tests rely on these differences.
const QString FormatTitle = QStringLiteral("Group address format error");
const QString ZeroTitle = QStringLiteral("Group address setting error");
const QString PasswordTitle = QStringLiteral("Password format error");

Panel_S knxPanel() { return panel(0, 320, 240); }

// A window loaded with the record, deleted on close as the main window makes it.
QPointer<GeneralSettingWid_knx> openWindow(const General_S &record)
{
    // As the panel ends with this function, the pointer is valid for the construction and the
    // import only.
    Panel_S p = knxPanel();
    auto *w = new GeneralSettingWid_knx(nullptr, &p);
    // Closing then deletes the window, though not before the event loop or flushDeletes() handles
    // it. The returned QPointer turns null at that point, which is how the tests see that the
    // window is gone. A window that a test leaves open has to be deleted by that test.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->importParameter(record);
    return w;
}

} // namespace

class TstGeneralWindowKnx : public QObject
{
    Q_OBJECT

private slots:
    // Deletes the windows that Ok closed in tests without a flush of their own, so that none is
    // left over for the next test.
    void cleanup() { flushDeletes(); }

    void passwordCheck_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("four digits") << "4711" << true;
        // The password is text and not a number, so leading zeros count as digits and are kept.
        QTest::newRow("leading zero") << "0012" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three digits") << "123" << false;
        QTest::newRow("five digits") << "12345" << false;
        QTest::newRow("a letter") << "12a4" << false;
        QTest::newRow("leading blank") << " 1234" << false;
        // These are digits by Unicode, and QChar::isDigit() would accept them. The check takes
        // only the characters 0 to 9.
        QTest::newRow("full-width digits") << QString::fromUtf8("１２３４") << false;
    }

    void passwordCheck()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        RecordingNotifier rec;
        Panel_S p = knxPanel();
        // On the stack and without deletion on close: the check is called directly and the window
        // is not shown.
        GeneralSettingWid_knx w(nullptr, &p);
        QCOMPARE(w.checkPassword(password), accepted);
        if (accepted) {
            QVERIFY(rec.messages.isEmpty());
        } else {
            // A refusal shows one box, and an accepted password shows none, so the caller has
            // nothing to report itself.
            QCOMPARE(rec.messages.size(), 1);
            QCOMPARE(rec.messages.at(0).icon, Notifier::Information);
            QCOMPARE(rec.messages.at(0).title, PasswordTitle);
            QCOMPARE(rec.messages.at(0).text, QString("Password format must be consisted of four number!"));
            QCOMPARE(rec.messages.at(0).buttons, int(Notifier::Ok));
        }
    }

    void groupAddressCheck_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");   // empty: accepted without a box
        QTest::newRow("empty") << "" << "";
        // The upper limits are 15 for the main, 7 for the middle and 255 for the sub group. The
        // rows for 16, 8 and 256 each go one beyond a single limit and keep the other two parts
        // valid.
        QTest::newRow("highest") << "15/7/255" << "";
        QTest::newRow("1/2/3") << "1/2/3" << "";
        // Well formed and within the ranges, but not usable as an address, so it gets a title of
        // its own.
        QTest::newRow("zero") << "0/0/0" << ZeroTitle;
        QTest::newRow("main 16") << "16/0/0" << FormatTitle;
        QTest::newRow("middle 8") << "1/8/0" << FormatTitle;
        QTest::newRow("sub 256") << "1/2/256" << FormatTitle;
        QTest::newRow("leading zero sub") << "1/2/03" << FormatTitle;
        QTest::newRow("leading zero main") << "01/2/3" << FormatTitle;
        // The check itself knows slashes only. The pages turn dots into slashes when they store
        // what was typed, so a dotted address does not get this far from a field.
        QTest::newRow("dotted") << "1.2.3" << FormatTitle;
        QTest::newRow("trailing blank") << "1/2/3 " << FormatTitle;
        QTest::newRow("two levels") << "1/2" << FormatTitle;
    }

    void groupAddressCheck()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        RecordingNotifier rec;
        Panel_S p = knxPanel();
        GeneralSettingWid_knx w(nullptr, &p);
        // The result and the box have to agree: true without a box, false with exactly one. An
        // empty address is accepted, which makes the addresses optional.
        QCOMPARE(w.checkGroupAddr(address), title.isEmpty());
        QCOMPARE(rec.titles(), title.isEmpty() ? QStringList() : QStringList{title});
    }

    // Ok checks the one-key address (only while the scene is on), the date,
    // time and temperature addresses, then the password (only with a type);
    // the first failure shows its box, emits nothing and keeps the window.
    void okCheckOrder_data()
    {
        QTest::addColumn<int>("onekeyEnabled");
        QTest::addColumn<QString>("onekeyAddr");
        QTest::addColumn<QString>("dateAddr");
        QTest::addColumn<QString>("timeAddr");
        QTest::addColumn<QString>("tempAddr");
        QTest::addColumn<int>("passwordType");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("titles");

        const QStringList none;
        QTest::newRow("all empty") << 1 << "" << "" << "" << "" << 0 << "" << none;
        QTest::newRow("all valid") << 1 << "1/1/1" << "1/1/2" << "1/1/3" << "1/1/4" << 1 << "0815" << none;
        // With the scene off the incomplete address is not checked, and Ok still hands it back
        // unchanged.
        QTest::newRow("scene off, bad one-key address")
            << 0 << "1/2" << "" << "" << "" << 0 << "" << none;
        QTest::newRow("scene on, bad one-key address")
            << 1 << "1/2" << "" << "" << "" << 0 << "" << QStringList{FormatTitle};
        // Both addresses are wrong in different ways. The zero title proves that the one-key
        // address came first, as 16/0/0 would have given the format title.
        QTest::newRow("one-key before date")
            << 1 << "0/0/0" << "16/0/0" << "" << "" << 0 << "" << QStringList{ZeroTitle};
        QTest::newRow("date zero") << 0 << "" << "0/0/0" << "" << "" << 0 << "" << QStringList{ZeroTitle};
        // Both faults have the same title, so this row proves that the checking stops after one
        // box, not which of the two was looked at.
        QTest::newRow("date and time bad, one box")
            << 0 << "" << "16/0/1" << "1/8/0" << "" << 0 << "" << QStringList{FormatTitle};
        // The date is valid here, so the check passes it and reaches the time.
        QTest::newRow("time zero") << 0 << "" << "1/1/1" << "0/0/0" << "" << 0 << "" << QStringList{ZeroTitle};
        QTest::newRow("incomplete temperature address")
            << 0 << "" << "" << "" << "1/2" << 0 << "" << QStringList{FormatTitle};
        // The different titles settle the order again: the format title means that the password
        // "12" was not looked at yet.
        QTest::newRow("address before password")
            << 0 << "" << "" << "" << "1/2" << 1 << "12" << QStringList{FormatTitle};
        QTest::newRow("short password") << 0 << "" << "" << "" << "" << 1 << "123" << QStringList{PasswordTitle};
        QTest::newRow("type none, any password") << 0 << "" << "" << "" << "" << 0 << "12a" << none;
    }

    void okCheckOrder()
    {
        QFETCH(int, onekeyEnabled);
        QFETCH(QString, onekeyAddr);
        QFETCH(QString, dateAddr);
        QFETCH(QString, timeAddr);
        QFETCH(QString, tempAddr);
        QFETCH(int, passwordType);
        QFETCH(QString, password);
        QFETCH(QStringList, titles);

        RecordingNotifier rec;
        // A complete new project, in which only the fields the checks read are replaced. The
        // values go in through the import, not the keyboard, so texts that a field would refuse
        // can be tried too.
        General_S g = newProject(knxPanel());
        g.onekey.enable_flag = onekeyEnabled;
        g.onekey.GroupAddr = onekeyAddr;
        g.general.obj_date_addr = dateAddr;
        g.general.obj_time_addr = timeAddr;
        g.general.temp_group_addr = tempAddr;
        g.general.password_type = passwordType;
        g.general.password_str = password;
        QPointer<GeneralSettingWid_knx> w = openWindow(g);
        // Shown so that isVisible() can later tell a window that stayed open from one that was
        // closed.
        w->show();
        // The spy keeps the emitted arguments itself, so the saved record can still be read after
        // the window has been deleted.
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);

        w->okButton()->click();
        // Has to come before the checks, because until the pending deletion is carried out the
        // pointer is not null even though the window has closed.
        flushDeletes();
        QCOMPARE(rec.titles(), titles);
        if (titles.isEmpty()) {
            QCOMPARE(saved.size(), 1);
            QVERIFY(!w);   // closed and deleted
            const General_S out = saved.at(0).at(0).value<General_S>();
            QCOMPARE(out.onekey.GroupAddr, onekeyAddr);
            QCOMPARE(out.onekey.enable_flag, onekeyEnabled);
        } else {
            QCOMPARE(saved.size(), 0);
            // The pointer is tested first, since a window that was deleted after all must fail the
            // check and not be dereferenced.
            QVERIFY(w && w->isVisible());
            // A refused Ok leaves the window open, so nothing else would delete it.
            delete w;
        }
    }

    // Three presses of Ok walk through the order: the first stops at the date with main group 16,
    // the second passes the date and stops at the time with middle group 8, and the third finds
    // both valid and saves. The boxes number 1, 2 and still 2.
    void fixingTheDateReportsTheTimeNext()
    {
        RecordingNotifier rec;
        General_S g = newProject(knxPanel());
        g.general.obj_date_addr = "16/0/1";
        g.general.obj_time_addr = "1/8/0";
        QPointer<GeneralSettingWid_knx> w = openWindow(g);
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);
        auto *date = child<QLineEdit>(w, "dateAddrEdit");
        auto *time = child<QLineEdit>(w, "timeAddrEdit");
        QCOMPARE(date->text(), QString("16/0/1"));

        w->okButton()->click();
        QCOMPARE(rec.messages.size(), 1);
        // Entered with dots and saved with slashes: "1.0.1" comes out as "1/0/1".
        date->setText("1.0.1");
        w->okButton()->click();
        QCOMPARE(rec.messages.size(), 2);
        QCOMPARE(saved.size(), 0);
        time->setText("1/0/2");
        w->okButton()->click();
        QCOMPARE(rec.messages.size(), 2);
        QCOMPARE(saved.size(), 1);
        const General_S out = saved.at(0).at(0).value<General_S>();
        QCOMPARE(out.general.obj_date_addr, QString("1/0/1"));
        QCOMPARE(out.general.obj_time_addr, QString("1/0/2"));
    }

    // Cancel and the title bar's close emit nothing; a window opened again on
    // the project's record shows it as it was.
    void cancelAndCloseEmitNothing_data()
    {
        QTest::addColumn<bool>("viaCancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("close") << false;
    }

    void cancelAndCloseEmitNothing()
    {
        QFETCH(bool, viaCancel);
        RecordingNotifier rec;
        rec.colors << QColor(Qt::red);
        // Stands for the project's own record. The window is loaded from it, and the second window
        // below shows whether the edits reached it.
        General_S project = newProject(knxPanel());
        project.general.long_click_time = 12;
        QPointer<GeneralSettingWid_knx> w = openWindow(project);
        w->show();
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);
        // Three kinds of change are made before leaving: a value, a colour picked through the
        // dialog, and the selected page. None of them may survive.
        child<QSpinBox>(w, "longPressBox")->setValue(25);
        QTest::mouseClick(child<ColorLabel>(w, "colorSwatch"), Qt::LeftButton);
        w->pageList()->setCurrentRow(2);
        if (viaCancel)
            w->cancelButton()->click();
        else
            w->close();
        flushDeletes();
        QVERIFY(!w);
        QCOMPARE(saved.size(), 0);

        // Loaded from the same record, it must show 12 and not 25, white and not red, and the
        // first page and not the third.
        QPointer<GeneralSettingWid_knx> again = openWindow(project);
        QCOMPARE(child<QSpinBox>(again, "longPressBox")->value(), 12);
        QCOMPARE(again->commonPage()->m_general.font_color, QString("#ffffff"));
        QCOMPARE(again->pageStack()->currentIndex(), 0);
        delete again;
    }

    // A row of the list and a page of the stack share the same index, so the two have to be kept
    // in the same order.
    void pageListFollowsTheStack()
    {
        QPointer<GeneralSettingWid_knx> w = openWindow(newProject(knxPanel()));
        QListWidget *list = w->pageList();
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QString("Common setting"));
        QCOMPARE(list->item(3)->text(), QString("Time switch"));
        // Selectable and enabled are the only flags, so a row can be neither edited nor dragged,
        // which would break its match with the stack.
        QCOMPARE(list->item(1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(list->item(1)->sizeHint(), QSize(100, 80));
        QCOMPARE(w->pageStack()->currentIndex(), 0);
        QCOMPARE(w->pageStack()->currentWidget(), w->commonPage());
        list->setCurrentRow(2);
        QCOMPARE(w->pageStack()->currentWidget(), w->sceneTimePage());
        // A change without a current item shows the previous item's page.
        w->changePage(nullptr, list->item(1));
        QCOMPARE(w->pageStack()->currentWidget(), w->onekeyPage());
        // With neither item there is no page to go to, so the current one stays.
        w->changePage(nullptr, nullptr);
        QCOMPARE(w->pageStack()->currentWidget(), w->onekeyPage());
        QCOMPARE(w->windowTitle(), QString("General configure"));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        delete w;
    }

    void sceneTimeRowFollowsTheOnekeyScene()
    {
        General_S g = newProject(knxPanel());
        g.onekey.enable_flag = 0;
        QPointer<GeneralSettingWid_knx> w = openWindow(g);
        w->show();
        // A stored scene that is off hides the row right from the import, without a click on the
        // box. The time switch row does not depend on it.
        QVERIFY(w->sceneTimeRow()->isHidden());
        QVERIFY(!w->timeswitchRow()->isHidden());
        auto *box = child<QCheckBox>(w->onekeyPage(), "enableBox");
        QVERIFY(!box->isChecked());
        // Brings the one-key page to the front. Its index 1 is the one that must still be current
        // after the row was shown and hidden again.
        w->pageList()->setCurrentRow(1);
        box->click();
        QVERIFY(!w->sceneTimeRow()->isHidden());
        QCOMPARE(w->onekeyPage()->m_onekey_struct.enable_flag, 1);
        box->click();
        QVERIFY(w->sceneTimeRow()->isHidden());
        // Only the row hides: the page stays where it is.
        QCOMPARE(w->pageStack()->count(), 4);
        QCOMPARE(w->pageStack()->currentIndex(), 1);
        w->sChangeTimeswitchEnable(0);
        QVERIFY(w->timeswitchRow()->isHidden());
        // Any value tried other than 0 shows the row: 2 does so too, so the argument is not
        // compared with 1.
        w->sChangeTimeswitchEnable(2);
        QVERIFY(!w->timeswitchRow()->isHidden());
        delete w;
    }

    // The colour belongs to the common page but is drawn on the one-key page, so the window has to
    // pass it on, once at the import and again when a new one is picked.
    void textColourReachesTheOnekeyPreview()
    {
        RecordingNotifier rec;
        General_S g = newProject(knxPanel());
        g.general.font_color = "#00ff00";
        QPointer<GeneralSettingWid_knx> w = openWindow(g);
        OnekeyScene *preview = w->onekeyPage()->previewScene();
        QCOMPARE(preview->pageNameItem()->textColor(), QString("#00ff00"));
        // The answer for the colour dialog. Its parts 12, 34 and 56 in hex give "#123456", in
        // which swapped channels would show.
        rec.colors << QColor(0x12, 0x34, 0x56);
        QTest::mouseClick(child<ColorLabel>(w->commonPage(), "colorSwatch"), Qt::LeftButton);
        QCOMPARE(preview->pageNameItem()->textColor(), QString("#123456"));
        QCOMPARE(preview->clockItem()->textColor(), QString("#123456"));
        delete w;
    }

    // Ok hands back every page's record, fields without a control included.
    void okGathersThePages()
    {
        // The values are spread over the common, one-key, scene time and time switch parts of the
        // record, so that a page left out when Ok collects them is noticed.
        RecordingNotifier rec;
        General_S g = newProject(knxPanel());
        g.general.page_num = 3;
        g.general.timeswitch_flag = 1;
        g.general.general_485.baud_rate = 19200;
        g.timeswitch_data.switch_mode = 1;
        // The new project's own entries are dropped first, so that the two below are the whole
        // list and the size checked at the end is 2.
        g.time_info_l.clear();
        g.time_info_l << TimeInfo{QTime(0, 0), QTime(11, 59), 3, "morning"}
                      << TimeInfo{QTime(12, 0), QTime(23, 59), 4, "evening"};
        QPointer<GeneralSettingWid_knx> w = openWindow(g);
        QSignalSpy saved(w.data(), &GeneralConfig::eSaveParameter);
        // The one change made in the window itself. It is entered with dots, passes the address
        // check as 2/3/4 and is saved in that form, next to values that were only loaded.
        child<QLineEdit>(w->onekeyPage(), "addrEdit")->setText("2.3.4");
        w->okButton()->click();
        QCOMPARE(saved.size(), 1);
        const General_S out = saved.at(0).at(0).value<General_S>();
        QCOMPARE(out.general.page_num, 3);
        QCOMPARE(out.general.general_485.baud_rate, 19200);
        QCOMPARE(out.onekey.GroupAddr, QString("2/3/4"));
        QCOMPARE(out.time_info_l.size(), 2);
        QCOMPARE(out.time_info_l.at(1).sceneName, QString("evening"));
        QCOMPARE(out.timeswitch_data.switch_mode, 1);
        // The logic functions are edited in a separate dialog that is not opened here, so their
        // number must be the same as in the loaded record.
        QCOMPARE(out.general.logic_function_l.size(), g.general.logic_function_l.size());
    }
};

QTEST_MAIN(TstGeneralWindowKnx)
#include "tst_generalwindowknx.moc"
