// The RS485 address selection: an address dropped on a control of an RS485
// page binds to one of its RS485 address objects and to nothing else.
#include "bindingtestsupport.h"
#include "recordingnotifier.h"

#include "groupaddr/addrselectwid.h"
#include "groupaddr/installaddressdialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace bindingtest;

namespace {

// Every RS485 address of the record holds a value of its own.
void prepare(Stage &s, int type)
{
    // Types that fall to the default, such as dimming, scene and custom, keep the addresses their
    // fresh record came with. The calls must stay ahead of any snapshot of the record, or these
    // values would count as changes made by the dialog.
    switch (type) {
    case SwitchItemType:
        s.change<Switch_S>([](Switch_S &r) { r.addr_485 = "9/1"; });
        break;
    case CurtainItemType:
        s.change<Curtain_S>([](Curtain_S &r) { r.main.addr_485 = "9/3"; });
        break;
    case AirCondictionItemType:
        // Four different values let a test tell the fields apart: binding to speed must replace
        // 9/11 and leave 9/10, 9/12 and 9/13 standing.
        s.change<Aircondiction>([](Aircondiction &r) {
            r.rs485.mode_addr = "9/10";
            r.rs485.speed_addr = "9/11";
            r.rs485.temp_up_down_addr = "9/12";
            r.rs485.open_close_addr = "9/13";
        });
        break;
    case BgMusicItemType:
        s.change<Background_Music>([](Background_Music &r) {
            // The values fill the struct in the order its members are declared.
            // choiceMovesDroppedAddress() relies on this when it expects 9/20 beside "mode" and
            // 9/21 beside "source".
            r.addr_485 = {"9/20", "9/21", "9/22", "9/23", "9/24", "9/25"};
        });
        break;
    default:
        break;
    }
}

// The address label beside the radio button with that caption.
QLabel *labelBeside(QWidget *dialog, const QString &caption)
{
    // Works only for a caption that exists and whose button sits directly in a widget laid out by
    // a QGridLayout; nothing here checks for null.
    QRadioButton *r = radio(dialog, caption);
    auto *grid = qobject_cast<QGridLayout *>(r->parentWidget()->layout());
    int row, column, rowSpan, columnSpan;
    // QGridLayout reports a position only through these four out parameters. The row alone is
    // used, because the label is taken from column 1 of the same row.
    grid->getItemPosition(grid->indexOf(r), &row, &column, &rowSpan, &columnSpan);
    return qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget());
}

} // namespace

// The tests put a control on a Stage, drop a text on it, work the dialog that opens and compare
// the record's fields with a snapshot taken before. Comparing the whole record rather than one
// field is what proves that nothing else was written.
class TstAddrSelectWid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failed check in initTestCase() makes Qt Test skip the tests, so none runs without its
        // images or panel.
        QVERIFY(itemtest::registerImages());
        QVERIFY(itemtest::usePanel(itemtest::rs320()));
        installAddressDialogs();
    }
    // Runs after each test and each data row, even one that a failed check ended early, so a
    // dialog left open is not mistaken for the next row's.
    void cleanup() { closeDialogs(); }

    void binding_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");   // caption; empty: the default
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("changes");

        QTest::newRow("switch") << int(SwitchItemType) << "" << "1/2;Kitchen" << QStringList{"addr_485=1/2"};
        QTest::newRow("switch, no name") << int(SwitchItemType) << "" << "3/4" << QStringList{"addr_485=3/4"};
        // The record receives 3/4 for "3.4;x": dots become slashes, and the name after the
        // semicolon does not reach the address field.
        QTest::newRow("switch, dots") << int(SwitchItemType) << "" << "3.4;x" << QStringList{"addr_485=3/4"};
        QTest::newRow("dimming") << int(DimmingItemType) << "dimming" << "1/2;x" << QStringList{"addr_485=1/2"};
        // 255 is the highest first part that is accepted; foreignTextOpensNothing() tries 256.
        QTest::newRow("curtain") << int(CurtainItemType) << "curtain" << "255/0;x" << QStringList{"addr_485=255/0"};
        QTest::newRow("scene") << int(SceneItemType) << "scene" << "1/2;x" << QStringList{"addr_485=1/2"};
        QTest::newRow("custom") << int(CustomItemType) << "customize" << "1/2;x" << QStringList{"addr_485=1/2"};
        // No button is clicked for this row, so it also proves that mode is the object chosen when
        // the dialog opens.
        QTest::newRow("ac mode") << int(AirCondictionItemType) << "" << "1/2;x" << QStringList{"mode_addr=1/2"};
        QTest::newRow("ac speed") << int(AirCondictionItemType) << "speed" << "1/2;x" << QStringList{"speed_addr=1/2"};
        // Caption and field differ in name here: "status" writes open_close_addr, just as "power
        // status" does for music.
        QTest::newRow("ac status") << int(AirCondictionItemType) << "status" << "1/2;x"
                                   << QStringList{"open_close_addr=1/2"};
        QTest::newRow("ac temperature") << int(AirCondictionItemType) << "temperature" << "1/2;x"
                                        << QStringList{"temp_up_down_addr=1/2"};
        QTest::newRow("music mode") << int(BgMusicItemType) << "mode" << "1/2;x" << QStringList{"mode_addr=1/2"};
        QTest::newRow("music select") << int(BgMusicItemType) << "music select" << "1/2;x"
                                      << QStringList{"music_former_next_addr=1/2"};
        QTest::newRow("music power") << int(BgMusicItemType) << "power status" << "1/2;x"
                                     << QStringList{"open_close_addr=1/2"};
        QTest::newRow("music play") << int(BgMusicItemType) << "play status" << "1/2;x"
                                    << QStringList{"play_stop_addr=1/2"};
        QTest::newRow("music source") << int(BgMusicItemType) << "source" << "1/2;x"
                                      << QStringList{"source_addr=1/2"};
        QTest::newRow("music volume") << int(BgMusicItemType) << "volumn" << "1/2;x"
                                      << QStringList{"volume_addr=1/2"};
    }
    void binding()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QStringList, changes);

        Stage s(type, itemtest::rs320());
        QVERIFY(s.item);
        // Must precede the snapshot and the signal spy, so that both see only what the drop and
        // the dialog do.
        prepare(s, type);
        const recordfields::Fields before = s.fields();
        QSignalSpy changed(s.item, &NodeUI::eChange);
        s.drop(text);
        // A QPointer turns null when the dialog is deleted, which the last check of this test
        // depends on.
        QPointer<AddrSelectWid> dialog = shownDialog<AddrSelectWid>();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        if (!object.isEmpty())
            radio(dialog, object)->click();
        QVERIFY(press(dialog, "ok"));
        // The lists must match exactly, so a second field written by mistake fails too. For "ac
        // speed" the only entry may be speed_addr=1/2, while mode_addr stays at 9/10.
        QCOMPARE(recordfields::changes(before, s.fields()), changes);
        QCOMPARE(changed.count(), 1);
        // The closed dialog goes through deleteLater(), and no event loop runs here that would
        // carry it out. Sending the DeferredDelete events by hand deletes it now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // Controls without RS485 objects (the catalogue offers none of them on
    // RS485 pages) get only the buttons, and "ok" changes nothing.
    void controlWithoutObjects()
    {
        for (int type : {int(ThermostatItemType), int(AirMeterItemType), int(RgbItemType)}) {
            Stage s(type, itemtest::rs320());
            const recordfields::Fields before = s.fields();
            // Built directly instead of by a drop, so the test reaches the dialog whatever a drop
            // on such a control would do.
            QPointer<AddrSelectWid> dialog = new AddrSelectWid(s.item, "1/2;x");
            // Without this attribute closing would only hide the dialog, and the isNull() check
            // below would fail.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            QVERIFY(dialog->findChildren<QRadioButton *>().isEmpty());
            QVERIFY(press(dialog, "ok"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(dialog.isNull());
            QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
        }
    }

    // With several objects the chosen one shows the dropped address in red,
    // the others what they hold, in black; one object shows it plainly.
    void choiceMovesDroppedAddress()
    {
        Stage music(BgMusicItemType, itemtest::rs320());
        prepare(music, BgMusicItemType);
        music.drop("1/2;Lounge");
        AddrSelectWid *dialog = shownDialog<AddrSelectWid>();
        QVERIFY(dialog);
        // Mode is preselected, so its label shows the dropped 1/2 in place of the 9/20 that the
        // record still holds.
        QVERIFY(radio(dialog, "mode")->isChecked());
        QCOMPARE(labelBeside(dialog, "mode")->text(), QString("1/2"));
        QCOMPARE(labelBeside(dialog, "mode")->styleSheet(), QString("color:red;"));
        QCOMPARE(labelBeside(dialog, "source")->text(), QString("9/21"));
        radio(dialog, "source")->click();
        QCOMPARE(labelBeside(dialog, "source")->text(), QString("1/2"));
        QCOMPARE(labelBeside(dialog, "source")->styleSheet(), QString("color:red;"));
        // The label that lost the choice goes back to the record's own value, which shows that the
        // preview had not been written there.
        QCOMPARE(labelBeside(dialog, "mode")->text(), QString("9/20"));
        QCOMPARE(labelBeside(dialog, "mode")->styleSheet(), QString("color:black;"));
        // The music dialog has to go first, or shownDialog() could find it again instead of the
        // one for the switch.
        closeDialogs();

        Stage sw(SwitchItemType, itemtest::rs320());
        sw.drop("1/2;Kitchen");
        dialog = shownDialog<AddrSelectWid>();
        QVERIFY(dialog);
        QCOMPARE(labelBeside(dialog, "switch")->text(), QString("1/2"));
        QVERIFY(labelBeside(dialog, "switch")->styleSheet().isEmpty());
    }

    // Clicking an object changes only the labels; the record waits for "ok". Each way out is tried
    // on the same control, so the two comparisons after the loop cover all three together.
    void leavingWritesNothing()
    {
        Stage s(AirCondictionItemType, itemtest::rs320());
        prepare(s, AirCondictionItemType);
        const recordfields::Fields before = s.fields();
        QSignalSpy changed(s.item, &NodeUI::eChange);
        for (const QString how : {"cancel", "close", "escape"}) {
            s.drop("1/2;x");
            QPointer<AddrSelectWid> dialog = shownDialog<AddrSelectWid>();
            QVERIFY(dialog);
            // Leaves the default choice, so that there is a visible selection that could wrongly
            // be written.
            radio(dialog, "temperature")->click();
            if (how == "cancel")
                QVERIFY(press(dialog, "cancel"));
            else if (how == "close")
                dialog->close();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(dialog.isNull(), qPrintable(how));
        }
        QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
        QCOMPARE(changed.count(), 0);
    }

    // Only an RS485 address binds on an RS485 page; other text is refused
    // with the address rule.
    void foreignTextOpensNothing_data()
    {
        QTest::addColumn<QString>("text");
        // Three parts are refused as a whole; the valid-looking start 1/2 is not cut out and used.
        QTest::newRow("KNX address") << "1/2/3;x";
        // One above the limit of 255 that the "curtain" row of binding_data() accepts.
        QTest::newRow("out of range") << "256/1;x";
        QTest::newRow("pipe") << "1|2;x";
        QTest::newRow("words") << "a;b;c";
        QTest::newRow("empty") << "";
        // The address is what stands before the first semicolon. Here that is empty, and the 1/2
        // behind it does not count.
        QTest::newRow("leading separator") << ";1/2";
    }
    void foreignTextOpensNothing()
    {
        QFETCH(QString, text);
        // Has to exist before the drop, since the refusal is reported during it.
        RecordingNotifier notes;
        Stage s(BgMusicItemType, itemtest::rs320());
        const recordfields::Fields before = s.fields();
        s.drop(text);
        QCOMPARE(shownDialogs(), 0);
        QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
        // Comparing the whole list also ensures that the refusal is reported once, not repeatedly.
        QCOMPARE(notes.titles(), QStringList{"Group address format error"});
        QVERIFY(notes.messages.first().text.contains("[0...255]/[0...255]"));
    }

    // The dialog can outlive its control, for instance when the page is closed under it. The Stage
    // is held by pointer so that the test can destroy it, and the item with it, while the dialog
    // stays open.
    void itemGoneBeforeOk()
    {
        auto stage = std::make_unique<Stage>(BgMusicItemType, itemtest::rs320());
        stage->drop("1/2;x");
        QPointer<AddrSelectWid> dialog = shownDialog<AddrSelectWid>();
        QVERIFY(dialog);
        stage.reset();
        radio(dialog, "source")->click();
        // Mode lost the choice and would now show the record's address, but there is no item left
        // to read it from, so the label is empty.
        QCOMPARE(labelBeside(dialog, "mode")->text(), QString());
        QVERIFY(press(dialog, "ok"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstAddrSelectWid)
#include "tst_addrselectwid.moc"
