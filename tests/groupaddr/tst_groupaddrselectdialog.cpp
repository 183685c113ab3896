// The KNX group-address selection: a dropped address opens the dialog of the
// control it lands on; the chosen object's address and length reach the
// record, nothing else does, and the item reports the change.
#include "bindingtestsupport.h"
#include "pseudotranslator.h"
#include "recordingnotifier.h"

#include "groupaddr/acpageaddrwidget.h"
#include "groupaddr/addressbinding.h"
#include "groupaddr/airmeteraddrwidget.h"
#include "groupaddr/bgmusicaddrwidget.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "groupaddr/installaddressdialogs.h"
#include "groupaddr/rgbaddrwidget.h"
#include "thermostat/thermostataddrwidget.h"
#include "thermostat/thermostatobjects.h"

#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace bindingtest;

namespace {

// Records that show which fields a binding changes: every address and length
// the dialog could write holds a value of its own.
void prepare(Stage &s, int type)
{
    // Each binding test calls this before it takes its snapshot. A field that already held the
    // value about to be written would not show up as a change, so the lengths here differ from the
    // codes that the rows in binding_data() expect.
    switch (type) {
    case SwitchItemType:
        s.change<Switch_S>([](Switch_S &r) {
            r.knx.addr = "4/0/1";
            r.knx.addr_read = "4/0/2";
            // Length codes follow the order of the names: 0 is 1 Bit, 1 is 2 Bit, 2 is 4 Bit, 3 is
            // 6 Bit, 4 is 1 Byte and 5 is 2 Byte. The switch starts at 5, while its rows write 4
            // or 0.
            r.knx.length = 5;
        });
        break;
    case DimmingItemType:
        s.change<Dimming_S>([](Dimming_S &r) {
            r.knx.switch_group = "4/1/1";
            r.knx.absolute_group = "4/1/2";
            r.knx.brightness_group = "4/1/3";
            r.knx.switch_length = 2;
            // The dimming and status objects are one byte, code 4, so starting them at 0 makes the
            // write of 4 visible.
            r.knx.dimming_length = 0;
            r.knx.status_length = 0;
        });
        break;
    case CurtainItemType:
        s.change<Curtain_S>([](Curtain_S &r) {
            r.main.travel_addr = "4/2/1";
            r.main.stop_addr = "4/2/2";
            // Travel and stop share this one length, so binding either of them rewrites it.
            r.main.length = 5;
        });
        break;
    case SceneItemType:
        s.change<Scene_S>([](Scene_S &r) {
            r.group_add = "4/3/1";
            r.length = 1;
        });
        break;
    case CustomItemType:
        s.change<Customize_S>([](Customize_S &r) {
            // With three telegrams all three rows of the dialog are offered. The loop still fills
            // every telegram in the record, so a write to a wrong one would show.
            r.num = 3;
            for (int k = 0; k < r.telegrams.size(); ++k) {
                r.telegrams[k].addr = QString("4/4/%1").arg(k + 1);
                r.telegrams[k].length = 3;
                r.telegrams[k].value = k;
            }
        });
        break;
    case AirCondictionItemType:
        s.change<Aircondiction>([](Aircondiction &r) {
            r.mode.workmode = 2;
            r.temperature.workmode_temp_updown = 1;
            // The feedback of mode 2 starts at 6 Bit, so that binding a 1 Bit row to it shows up
            // as obj_status_mode1_len=0.
            r.mode_obj[1].status.length = 3;
        });
        break;
    case BgMusicItemType:
        // Starts the volume at type 1, the one-byte kind. Binding a 1 Byte row then changes the
        // address alone, while a 1 Bit row also shows volum_type=0.
        s.change<Background_Music>([](Background_Music &r) { r.volume_obj.volum_type = 1; });
        break;
    case AirMeterItemType:
        // Three pages are needed because the rows also bind objects on the second and third page.
        s.change<AirMeter_S>([](AirMeter_S &r) { r.page_num = 3; });
        break;
    // Thermostat and RGB controls come through here and keep the record they were created with.
    default:
        break;
    }
}

QColor textColour(const QLabel *label)
{
    // The colour group is named outright, so the answer does not depend on whether the dialog
    // happens to be the active window.
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

// The address and length labels of the dialog's object rows, top to bottom.
struct RowLabels
{
    // The two lists run in step: entry i of each belongs to the dialog's i-th radio button.
    QList<QLabel *> addr;
    QList<QLabel *> length;
};

// Starts from the radio buttons and reads the labels from the same grid row, so no label names are
// needed. The dialog must have at least one radio button, and all of them must lie in the grid of
// the first one's parent.
RowLabels rowLabels(GroupAddrSelectDialog *dialog)
{
    RowLabels rows;
    const auto radios = dialog->findChildren<QRadioButton *>();
    auto *grid = qobject_cast<QGridLayout *>(radios.first()->parentWidget()->layout());
    for (QRadioButton *r : radios) {
        int row, column, rowSpan, columnSpan;
        // Turns the button's index in the layout into a grid row; the column and the spans are
        // filled in too but not used.
        grid->getItemPosition(grid->indexOf(r), &row, &column, &rowSpan, &columnSpan);
        // Column 1 holds the address label and column 2 the length label.
        rows.addr << qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget());
        rows.length << qobject_cast<QLabel *>(grid->itemAtPosition(row, 2)->widget());
    }
    return rows;
}

} // namespace

class TstGroupAddrSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests; if the images or the panel cannot be set up, QtTest skips the
    // whole class.
    void initTestCase()
    {
        QVERIFY(itemtest::registerImages());
        QVERIFY(itemtest::usePanel(itemtest::knx320()));
        installAddressDialogs();
    }
    // QtTest calls this after every data row, also when a check failed and left the test early.
    // Without it a dialog left open would be found by shownDialog() or counted by shownDialogs()
    // in the next row.
    void cleanup() { closeDialogs(); }

    // A row of the dialog for each object; "ok" writes that object's fields.
    void binding_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");   // radio name or caption; empty: the default
        QTest::addColumn<QString>("text");
        // The fields expected to differ afterwards, as name=value. The whole list is compared in
        // order, so a field written in error fails the row just as a missing one does; the entries
        // stand sorted by field name.
        QTest::addColumn<QStringList>("changes");

        // With no choice made, the first object takes the drop. 1 Byte is stored as code 4.
        QTest::newRow("switch") << int(SwitchItemType) << "" << "2/3/4;1 Byte;x"
                                << QStringList{"group1=2/3/4", "length=4"};
        QTest::newRow("switch status") << int(SwitchItemType) << "status" << "1/1/1;1 Bit;hall"
                                       << QStringList{"group2=1/1/1", "length=0"};
        QTest::newRow("dimming switch") << int(DimmingItemType) << "switch" << "1/2/3;2 Byte;x"
                                        << QStringList{"switch_group=1/2/3", "switch_length=5"};
        // The dropped percent length is one byte in size, and what is stored is the plain 1 Byte
        // code 4, not a code for the percent kind.
        QTest::newRow("dimming") << int(DimmingItemType) << "dimming" << "1/2/3;1 Byte(0...100%);x"
                                 << QStringList{"absolute_group=1/2/3", "dimming_length=4"};
        QTest::newRow("dimming status") << int(DimmingItemType) << "dimming status" << "1/2/3;1 Byte;x"
                                        << QStringList{"brightness_group=1/2/3", "status_length=4"};
        // 2 Bit is code 1. It goes into the length that travel and stop share, while the stop
        // address stays as it was.
        QTest::newRow("curtain travel") << int(CurtainItemType) << "travel" << "5/6/7;2 Bit;x"
                                        << QStringList{"length=1", "travel_addr=5/6/7"};
        QTest::newRow("curtain stop") << int(CurtainItemType) << "stop" << "5/6/7;1 Byte;x"
                                      << QStringList{"length=4", "stop_addr=5/6/7"};
        // 2 Byte(float) is code 8, the last of the nine; a scene stores the code of whichever
        // length was dropped.
        QTest::newRow("scene, all nine lengths") << int(SceneItemType) << "scene" << "1/2/3;2 Byte(float);x"
                                                 << QStringList{"group_add=1/2/3", "length=8"};
        // The rows a click on a custom control adds name codes 4 and 5 in full.
        QTest::newRow("switch, full name of 1 Byte") << int(SwitchItemType) << "" << "1/2/3;1 Byte(unsigned);"
                                                     << QStringList{"group1=1/2/3", "length=4"};
        QTest::newRow("custom 1, full name of 2 Byte") << int(CustomItemType) << "" << "7/7/7;2 Byte(unsigned);"
                                                       << QStringList{"addr1=7/7/7", "length1=5"};
        // An address written with dots is accepted from a dropped text and stored with slashes.
        QTest::newRow("scene, dots") << int(SceneItemType) << "" << "1.2.3;6 Bit;x"
                                     << QStringList{"group_add=1/2/3", "length=3"};
        // Everything after the second semicolon is the name and has no effect on what is bound,
        // further semicolons included.
        QTest::newRow("scene, extra fields") << int(SceneItemType) << "" << "1/2/3;4 Bit;a;b"
                                             << QStringList{"group_add=1/2/3", "length=2"};
        QTest::newRow("custom 3") << int(CustomItemType) << "group addr. 3" << "7/7/7;4 Bit;x"
                                  << QStringList{"addr3=7/7/7", "length3=2"};

        // The indoor temperature has a fixed length of two bytes. 2 Byte(float) is of that size,
        // so no question is asked, and the address is the only field that changes.
        QTest::newRow("thermostat default") << int(ThermostatItemType) << "" << "3/4/5;2 Byte(float);x"
                                            << QStringList{"temperature_indoor_status_addr=3/4/5"};
        // The mode objects store a length of their own, so here the drop sets both the address and
        // the length.
        QTest::newRow("thermostat 3") << int(ThermostatItemType) << "radioButton_cool_set" << "3/4/5;1 Byte;x"
                                      << QStringList{"button_mode_cool_set_addr=3/4/5",
                                                     "button_mode_cool_set_length=4"};
        QTest::newRow("thermostat 15") << int(ThermostatItemType) << "radioButton_cool_temperature_set"
                                       << "3/4/5;2 Byte;x"
                                       << QStringList{"cool_temperature_set_addr=3/4/5"};
        QTest::newRow("thermostat 16") << int(ThermostatItemType) << "radioButton_heat_temperature_set"
                                       << "3/4/5;2 Byte(signed);x"
                                       << QStringList{"heat_temperature_set_addr=3/4/5"};
        QTest::newRow("thermostat 18") << int(ThermostatItemType) << "radioButton_cool_continuous"
                                       << "3/4/5;1 Byte(0...100%);x"
                                       << QStringList{"obj_pi_cool_continuous_set_addr=3/4/5"};
        QTest::newRow("thermostat 20") << int(ThermostatItemType) << "radioButton_heat_continuous"
                                       << "3/4/5;1 Byte;x"
                                       << QStringList{"obj_pi_heat_continuous_set_addr=3/4/5"};
        QTest::newRow("thermostat 24") << int(ThermostatItemType) << "radioButton_fanspeed_set"
                                       << "3/4/5;1 Byte;x"
                                       << QStringList{"button_fanspeed_set_addr=3/4/5"};
        // The two fan status rows, 27 and 37, also take the dropped length: 4 Bit is stored as 2
        // and 2 Bit as 1.
        QTest::newRow("thermostat 27") << int(ThermostatItemType) << "radioButton_fan_auto_status"
                                       << "3/4/5;4 Bit;x"
                                       << QStringList{"button_fan_mode_auto_status_addr=3/4/5",
                                                      "button_fan_mode_auto_status_length=2"};
        QTest::newRow("thermostat 37") << int(ThermostatItemType) << "radioButton_fan_manual_status"
                                       << "3/4/5;2 Bit;x"
                                       << QStringList{"obj_fan_mode_manual_status_addr=3/4/5",
                                                      "obj_fan_mode_manual_status_length=1"};

        QTest::newRow("air meter 0") << int(AirMeterItemType) << "" << "6/0/1;2 Byte;x"
                                     << QStringList{"page0_aqi_addr=6/0/1"};
        // Objects are numbered five to a page, an AQI followed by four functions. Radio buttons
        // count pages from 1 and fields from 0: page2_3 is number 5 + 2 = 7 and lands in
        // page1_function1_addr.
        QTest::newRow("air meter 7") << int(AirMeterItemType) << "radioButton_page2_3" << "6/0/1;2 Byte(float);x"
                                     << QStringList{"page1_function1_addr=6/0/1"};
        QTest::newRow("air meter 10") << int(AirMeterItemType) << "radioButton_page3_1" << "6/0/1;2 Byte;x"
                                      << QStringList{"page2_aqi_addr=6/0/1"};

        QTest::newRow("air conditioner 0") << int(AirCondictionItemType) << "" << "2/2/2;2 Byte(float);x"
                                           << QStringList{"obj_set_settemp_addr=2/2/2"};
        QTest::newRow("air conditioner 3") << int(AirCondictionItemType) << "radioButton_temp_updown_addr"
                                           << "2/2/2;1 Bit;x"
                                           << QStringList{"obj_set_temp_updown_addr=2/2/2"};
        QTest::newRow("air conditioner 9") << int(AirCondictionItemType) << "radioButton_mode_feedback_addr"
                                           << "2/2/2;1 Byte;x"
                                           << QStringList{"obj_status_mode_addr=2/2/2"};
        // From number 10 on come the custom modes, a set and a feedback object for each. The
        // button's mode 1 is mode0 in the record. These objects store the length as well, unlike
        // the ones before them.
        QTest::newRow("air conditioner 10") << int(AirCondictionItemType) << "radioButton_mode1_set"
                                            << "2/2/2;1 Byte;x"
                                            << QStringList{"obj_set_mode0_addr=2/2/2", "obj_set_mode0_len=4"};
        QTest::newRow("air conditioner 10, full name") << int(AirCondictionItemType) << "radioButton_mode1_set"
                                                       << "2/2/2;2 Byte(unsigned);x"
                                                       << QStringList{"obj_set_mode0_addr=2/2/2", "obj_set_mode0_len=5"};
        // Counting in pairs from 10, the feedback of mode 2 is 10 + 2 * 1 + 1 = 13.
        QTest::newRow("air conditioner 13") << int(AirCondictionItemType) << "radioButton_mode2_feedback"
                                            << "2/2/2;1 Bit;x"
                                            << QStringList{"obj_status_mode1_addr=2/2/2", "obj_status_mode1_len=0"};
        // The feedback of mode 4 is 10 + 2 * 3 + 1 = 17, the last air conditioner object.
        QTest::newRow("air conditioner 17") << int(AirCondictionItemType) << "radioButton_mode4_feedback"
                                            << "2/2/2;2 Byte;x"
                                            << QStringList{"obj_status_mode3_addr=2/2/2", "obj_status_mode3_len=5"};

        QTest::newRow("music 0") << int(BgMusicItemType) << "" << "3/3/3;1 Bit;x"
                                 << QStringList{"obj_set_power_addr=3/3/3"};
        QTest::newRow("music 3") << int(BgMusicItemType) << "radioButton_play_feedback_addr" << "3/3/3;1 Bit;x"
                                 << QStringList{"obj_stauts_playstop_addr=3/3/3"};
        QTest::newRow("music 7") << int(BgMusicItemType) << "radioButton_source_feedback_addr" << "3/3/3;1 Byte;x"
                                 << QStringList{"obj_status_music_format_addr=3/3/3"};
        // The volume is already of the one-byte type, see prepare(), so only the address is
        // listed.
        QTest::newRow("music 9, one byte") << int(BgMusicItemType) << "radioButton_volumn_set_addr"
                                           << "3/3/3;1 Byte;x" << QStringList{"obj_set_volum_addr=3/3/3"};
        // A 1 Bit row switches the volume to type 0, so the type changes along with the address.
        QTest::newRow("music 10, one bit") << int(BgMusicItemType) << "radioButton_volumn_feedback_addr"
                                           << "3/3/3;1 Bit;x"
                                           << QStringList{"obj_status_volum_addr=3/3/3", "volum_type=0"};

        QTest::newRow("RGB 0") << int(RgbItemType) << "" << "9/1/1;1 Byte;x"
                               << QStringList{"RGB_Page_R_Dimming=9/1/1"};
        // Set and feedback alternate for red, green and blue, so number 3 is the green feedback
        // and 5 the blue one. RGB objects are one byte each and have no length field to write.
        QTest::newRow("RGB 3") << int(RgbItemType) << "radioButton_g_feedback_addr" << "9/1/1;1 Byte;x"
                               << QStringList{"RGB_Page_G_Status=9/1/1"};
        QTest::newRow("RGB 5") << int(RgbItemType) << "radioButton_b_feedback_addr" << "9/1/1;1 Byte;x"
                               << QStringList{"RGB_Page_B_Status=9/1/1"};
    }

    void binding()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QStringList, changes);

        RecordingNotifier notes;
        Stage s(type, itemtest::knx320());
        QVERIFY(s.item);
        prepare(s, type);
        // Taken after prepare(), so the difference at the end holds nothing but what the dialog
        // wrote.
        const recordfields::Fields before = s.fields();
        // The spy starts after prepare() for the same reason: changes made while setting up must
        // not be counted.
        QSignalSpy changed(s.item, &NodeUI::eChange);

        s.drop(text);
        QPointer<GroupAddrSelectDialog> dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->getParentType(), type);
        QVERIFY(dialog->isModal());
        // An empty object name tests the choice the dialog opens with, so no button is clicked.
        if (!object.isEmpty()) {
            QRadioButton *choice = radio(dialog, object);
            QVERIFY2(choice, qPrintable(object));
            choice->click();
        }
        // Opening the dialog and choosing an object must leave the record and the signal alone;
        // writing is left to "ok".
        QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
        QCOMPARE(changed.count(), 0);

        press(dialog, "ok");
        QCOMPARE(recordfields::changes(before, s.fields()), changes);
        // One signal for one binding, even where both an address and a length were written.
        QCOMPARE(changed.count(), 1);
        // All rows carry a length that fits their object, so neither the length question nor a
        // refusal may appear.
        QCOMPARE(notes.titles(), QStringList());
        // The closed dialog is removed by a deferred delete, which has to be delivered here before
        // the pointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // A length none of the nine binds nothing: dropped, no dialog opens;
    // confirmed in the dialog, "ok" writes nothing. Either way the installer
    // is told and the control keeps its addresses.
    void unknownLengthBindsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        // Length names are compared with regard to case, so "1 byte" is unknown.
        QTest::newRow("scene, lower-case name") << int(SceneItemType) << "" << "1/2/3;1 byte;x";
        // A missing length is not replaced by a default such as 1 Bit; the address alone is not
        // enough to bind.
        QTest::newRow("scene, no length field") << int(SceneItemType) << "" << "1/2/3";
        QTest::newRow("switch status, 4 Byte") << int(SwitchItemType) << "status" << "1/2/3;4 Byte;x";
        QTest::newRow("dimming value, misspelt float")
            << int(DimmingItemType) << "dimming" << "1/2/3;2 Byte(flaot);x";
        // The field is present but empty, which counts as unknown as well. The message then quotes
        // an empty pair of marks.
        QTest::newRow("custom 2, empty length") << int(CustomItemType) << "group addr. 2" << "1/2/3;;x";
        QTest::newRow("thermostat cooling") << int(ThermostatItemType) << "radioButton_cool_set"
                                            << "3/4/5;14 Byte;x";
        QTest::newRow("air conditioner mode 2 feedback")
            << int(AirCondictionItemType) << "radioButton_mode2_feedback" << "2/2/2;1 byte;x";
        QTest::newRow("air conditioner power") << int(AirCondictionItemType)
                                               << "radioButton_power_set_addr" << "2/2/2;3 Byte;x";
        QTest::newRow("music volume") << int(BgMusicItemType) << "radioButton_volumn_set_addr"
                                      << "3/3/3;bits;x";
        QTest::newRow("air meter") << int(AirMeterItemType) << "radioButton_page2_3" << "6/0/1;4 Byte;x";
        QTest::newRow("RGB") << int(RgbItemType) << "radioButton_b_feedback_addr" << "9/1/1;3 Byte;x";
    }
    void unknownLengthBindsNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        QFETCH(QString, text);
        const QString length = addressbinding::droppedLength(text);
        // The length is checked in two places. The first pass reaches the check made at the drop,
        // before any dialog and without using the object column; the second builds the dialog
        // directly to reach the check behind "ok".
        for (bool dropped : {true, false}) {
            RecordingNotifier notes;
            Stage s(type, itemtest::knx320());
            prepare(s, type);
            const recordfields::Fields before = s.fields();
            QSignalSpy changed(s.item, &NodeUI::eChange);
            if (dropped) {
                s.drop(text);
                QCOMPARE(shownDialogs(), 0);
            } else {
                QPointer<GroupAddrSelectDialog> dialog = new GroupAddrSelectDialog(s.item, text);
                // The dialog is made by hand here, so it must be told to delete itself, or the
                // null check below would fail and the dialog would leak.
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->show();
                if (!object.isEmpty()) {
                    QRadioButton *choice = radio(dialog, object);
                    QVERIFY2(choice, qPrintable(object));
                    choice->click();
                }
                QVERIFY(press(dialog, "ok"));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Although nothing was bound, "ok" closes the dialog. This differs from answering
                // "No" to the length question, which keeps it open.
                QVERIFY(dialog.isNull());
            }
            QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
            QCOMPARE(changed.count(), 0);
            // Exactly one message, on either way in.
            QCOMPARE(notes.titles(), QStringList{"Data length not supported"});
            QVERIFY(notes.messages.first().text.contains("\"" + length + "\""));
            // The message also names the address, so the installer can tell which row was meant.
            QVERIFY(notes.messages.first().text.contains(addressbinding::droppedAddress(text)));
        }
    }

    // An object of a fixed length asks before it takes a row of another
    // length, naming both; "No" binds nothing and leaves the dialog open,
    // "Yes" binds. A length of the same size, or an object whose length the
    // drop sets, binds without a word.
    // In every language the question names the object's section as the
    // window's header over it reads (without the header's dashes).
    void lengthQuestionNamesTheSectionAsShown_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");
        // The object name of the label that heads the chosen object's section in the window.
        QTest::addColumn<QString>("header");
        for (const QString language : {"Chinese", "German"}) {
            QTest::addRow("%s, air conditioner mode", qPrintable(language))
                << language << int(AirCondictionItemType) << "radioButton_mode_feedback_addr" << "label_4";
            QTest::addRow("%s, music previous/next", qPrintable(language))
                << language << int(BgMusicItemType) << "radioButton_prenext_set_addr" << "label_5";
            QTest::addRow("%s, air meter page 2", qPrintable(language))
                << language << int(AirMeterItemType) << "radioButton_page2_1" << "label_page2";
        }
    }

    void lengthQuestionNamesTheSectionAsShown()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(QString, object);
        QFETCH(QString, header);
        // Must be set before the stage and the dialog are made, because they take their texts when
        // built. The language holds for as long as this object lives.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        RecordingNotifier notes;
        // With "No" nothing is bound and the dialog stays open until closeDialogs() at the end.
        notes.answers << int(Notifier::No);
        Stage s(type, itemtest::knx320());
        prepare(s, type);
        // The three objects are fixed at 1 Byte, 1 Bit and 2 Byte. A 2 Bit row fits none of them,
        // so each row of the table gets the question.
        s.drop("1/0/1;2 Bit;x");
        QPointer<GroupAddrSelectDialog> dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        radio(dialog, object)->click();
        auto *title = dialog->findChild<QLabel *>(header);
        QVERIFY(title);
        // Strips dashes and blanks from both ends, so a header such as "-- Mode --" is compared as
        // "Mode". Dashes inside the text stay.
        const QString section = title->text().remove(QRegularExpression("^[-\\s]+|[-\\s]+$"));
        // Buttons are found by their caption, which is translated too.
        QVERIFY(press(dialog, QCoreApplication::translate("GroupAddrSelectDialog", "ok")));
        QCOMPARE(notes.messages.size(), 1);
        const QString message = notes.messages.first().text;
        // Filling the translated pattern "%1: %2" with two empty strings leaves just its
        // separator, ": " in English. The section must be followed directly by it, so a section
        // name that merely occurs elsewhere in the message does not pass.
        QVERIFY2(message.contains(section + QCoreApplication::translate("GroupAddrSelectDialog", "%1: %2")
                                                 .arg(QString(), QString())),
                 qPrintable(section + " in " + message));
        closeDialogs();
    }

    void otherLengthAsks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");   // empty: the default
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fixed");    // empty: no question
        // The record field that must hold 1/0/1 once the object is bound.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("named");    // how the question names the object

        QTest::newRow("thermostat indoor, 1 Bit") << int(ThermostatItemType) << "" << "1/0/1;1 Bit;x"
                                                  << "2 Byte" << "temperature_indoor_status_addr"
                                                  << "\"Indoor temperature\"";
        // Two bytes against two bytes: the size decides and not the kind, so a float row is bound
        // without a question.
        QTest::newRow("thermostat indoor, float") << int(ThermostatItemType) << "" << "1/0/1;2 Byte(float);x"
                                                  << "" << "temperature_indoor_status_addr" << "";
        QTest::newRow("thermostat setpoint status, 1 Byte")
            << int(ThermostatItemType) << "radioButton_heat_night_status" << "1/0/1;1 Byte;x" << "2 Byte"
            << "obj_setpoint_status_heat_night_addr" << "\"Heating night\"";
        QTest::newRow("thermostat pwm, 1 Byte") << int(ThermostatItemType) << "radioButton_cool_pwm"
                                                << "1/0/1;1 Byte;x" << "1 Bit" << "obj_pi_cool_pwm_set_addr"
                                                << "\"Cooling pwm\"";
        QTest::newRow("thermostat fan speed, 2 Bit") << int(ThermostatItemType) << "radioButton_fanspeed_status"
                                                     << "1/0/1;2 Bit;x" << "1 Byte"
                                                     << "button_fanspeed_status_addr" << "\"Fanspeed(status)\"";
        // Mode objects have no fixed length and store the one dropped, so there is nothing to ask
        // about.
        QTest::newRow("thermostat mode takes the drop") << int(ThermostatItemType) << "radioButton_comfort_set"
                                                        << "1/0/1;1 Bit;x" << "" << "button_mode_comfort_set_addr"
                                                        << "";
        QTest::newRow("dimming value, 1 Bit") << int(DimmingItemType) << "dimming" << "1/0/1;1 Bit;x"
                                              << "1 Byte" << "absolute_group" << "\"dimming\"";
        QTest::newRow("dimming switch takes the drop") << int(DimmingItemType) << "switch" << "1/0/1;1 Byte;x"
                                                       << "" << "switch_group" << "";
        QTest::newRow("switch takes the drop") << int(SwitchItemType) << "" << "1/0/1;2 Byte;x" << ""
                                               << "group1" << "";
        // The expected name is just the beginning, with the opening quote and the page but no
        // closing quote. It still shows that the page is named.
        QTest::newRow("air meter, 1 Bit") << int(AirMeterItemType) << "radioButton_page1_2" << "1/0/1;1 Bit;x"
                                          << "2 Byte" << "page0_function0_addr" << "\"page 1: ";
        QTest::newRow("air meter page 2 AQI, 1 Byte")
            << int(AirMeterItemType) << "radioButton_page2_1" << "1/0/1;1 Byte;x" << "2 Byte" << "page1_aqi_addr"
            << "\"page 2: aqi addr.\"";
        QTest::newRow("air conditioner set temperature, 1 Bit")
            << int(AirCondictionItemType) << "" << "1/0/1;1 Bit;x" << "2 Byte" << "obj_set_settemp_addr"
            << "\"Temperature setting: set group addr.\"";
        QTest::newRow("air conditioner mode feedback, 1 Bit")
            << int(AirCondictionItemType) << "radioButton_mode_feedback_addr" << "1/0/1;1 Bit;x" << "1 Byte"
            << "obj_status_mode_addr" << "\"Mode setting: feedback group addr.\"";
        QTest::newRow("air conditioner custom mode takes the drop")
            << int(AirCondictionItemType) << "radioButton_mode2_set" << "1/0/1;2 Byte;x" << ""
            << "obj_set_mode1_addr" << "";
        QTest::newRow("music power, 1 Byte") << int(BgMusicItemType) << "" << "1/0/1;1 Byte;x" << "1 Bit"
                                             << "obj_set_power_addr" << "\"Power setting: set group addr.\"";
        QTest::newRow("music previous/next, 1 Byte")
            << int(BgMusicItemType) << "radioButton_prenext_set_addr" << "1/0/1;1 Byte;x" << "1 Bit"
            << "obj_set_prenext_addr" << "\"Pre-next music setting: set group addr.\"";
        QTest::newRow("music mode feedback, 1 Byte") << int(BgMusicItemType) << "radioButton_mode_feedback_addr"
                                                     << "1/0/1;1 Byte;x" << "" << "obj_status_mode_addr" << "";
        QTest::newRow("music volume takes the drop") << int(BgMusicItemType) << "radioButton_volumn_set_addr"
                                                     << "1/0/1;2 Byte;x" << "" << "obj_set_volum_addr" << "";
        QTest::newRow("RGB red, 1 Bit") << int(RgbItemType) << "" << "1/0/1;1 Bit;x" << "1 Byte"
                                        << "RGB_Page_R_Dimming" << "\"R set group addr.\"";
        // A longer row is questioned just as a shorter one is.
        QTest::newRow("RGB blue feedback, 2 Byte") << int(RgbItemType) << "radioButton_b_feedback_addr"
                                                   << "1/0/1;2 Byte;x" << "1 Byte" << "RGB_Page_B_Status"
                                                   << "\"B feedback group addr\"";
        // The percent kind is one byte like the object itself, so it passes without a question.
        QTest::newRow("RGB green, percent") << int(RgbItemType) << "radioButton_g_set_addr"
                                            << "1/0/1;1 Byte(0...100%);x" << "" << "RGB_Page_G_Dimming" << "";
    }
    void otherLengthAsks()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QString, fixed);
        QFETCH(QString, field);
        QFETCH(QString, named);
        const QString dropped = addressbinding::droppedLength(text);
        // Each answer gets a fresh stage and notifier, so the binding made by one cannot be
        // mistaken for the result of the other.
        for (const int answer : {int(Notifier::No), int(Notifier::Yes)}) {
            RecordingNotifier notes;
            // The answer must be queued before "ok", since the question is raised inside the
            // click.
            notes.answers << answer;
            Stage s(type, itemtest::knx320());
            prepare(s, type);
            const recordfields::Fields before = s.fields();
            s.drop(text);
            QPointer<GroupAddrSelectDialog> dialog = shownDialog<GroupAddrSelectDialog>();
            QVERIFY(dialog);
            if (!object.isEmpty())
                radio(dialog, object)->click();
            QVERIFY(press(dialog, "ok"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const bool asked = !fixed.isEmpty();
            if (asked) {
                QCOMPARE(notes.titles(), QStringList{"Data length differs"});
                const QString message = notes.messages.first().text;
                // The question has to hold both lengths, the address and the name of the object,
                // so that the installer can decide without looking back at the dialog.
                QVERIFY2(message.contains(dropped) && message.contains(fixed) && message.contains("1/0/1")
                             && message.contains(named),
                         qPrintable(message));
            } else {
                QCOMPARE(notes.titles(), QStringList());
            }
            // Binding happens without a question or after "Yes". The same condition decides
            // whether the dialog is gone, as "No" leaves it open for another choice.
            const bool binds = !asked || answer == Notifier::Yes;
            QCOMPARE(dialog.isNull(), binds);
            // After "No" the field must still hold what it held before, which is not always empty:
            // prepare() gives some controls addresses of their own.
            QCOMPARE(s.fields().value(field), binds ? QString("1/0/1") : before.value(field));
            if (!binds)
                QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
            closeDialogs();
            // Without a question the queued answer is not used, so a second pass would repeat the
            // first.
            if (!asked)
                break;
        }
    }

    // The chosen row shows the dropped address and length in red; the others
    // their record's address in black, their length as the object has it.
    void rowsShowRecordAndDrop()
    {
        Stage sw(SwitchItemType, itemtest::knx320());
        prepare(sw, SwitchItemType);
        sw.drop("1/1/1;1 Bit;hall");
        GroupAddrSelectDialog *dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        RowLabels rows = rowLabels(dialog);
        QCOMPARE(rows.addr.size(), 2);
        // Captures rows by reference, so after rows is assigned again for the dimming and the
        // custom dialog the same check reads their labels.
        const auto shows = [&](int row, const QString &addr, QColor addrColour, const QString &length,
                               QColor lengthColour) {
            return rows.addr[row]->text() == addr && textColour(rows.addr[row]) == addrColour
                && rows.length[row]->text() == length && textColour(rows.length[row]) == lengthColour;
        };
        // Both switch objects share the length, which any choice rewrites.
        QVERIFY(shows(0, "1/1/1", Qt::red, "1 Bit", Qt::red));
        // The record holds code 5, 2 Byte, but the row that is not chosen already shows the
        // dropped 1 Bit in red. Its address stays the recorded one, in black.
        QVERIFY(shows(1, "4/0/2", Qt::black, "1 Bit", Qt::red));
        radio(dialog, "status")->click();
        // Moving the choice puts the recorded address back into the row that was left, so the
        // dropped address stands in one row at a time.
        QVERIFY(shows(0, "4/0/1", Qt::black, "1 Bit", Qt::red));
        QVERIFY(shows(1, "1/1/1", Qt::red, "1 Bit", Qt::red));
        radio(dialog, "switch")->click();
        QVERIFY(shows(0, "1/1/1", Qt::red, "1 Bit", Qt::red));
        QVERIFY(shows(1, "4/0/2", Qt::black, "1 Bit", Qt::red));
        // Closed before the next stage drops its row, so that shownDialog() cannot find this
        // dialog again.
        closeDialogs();

        // Dimming: the dimming and status objects are one byte whatever was dropped.
        Stage dim(DimmingItemType, itemtest::knx320());
        prepare(dim, DimmingItemType);
        dim.drop("1/2/3;2 Bit;x");
        dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        rows = rowLabels(dialog);
        QVERIFY(shows(0, "1/2/3", Qt::red, "2 Bit", Qt::red));
        // The record's code is 0, 1 Bit, yet the row says 1 Byte: the label follows the object's
        // fixed length and not the stored code.
        QVERIFY(shows(1, "4/1/2", Qt::black, "1 Byte", Qt::black));
        QVERIFY(shows(2, "4/1/3", Qt::black, "1 Byte", Qt::black));
        radio(dialog, "dimming status")->click();
        // Once the switch object is no longer chosen it shows its own recorded length, code 2 or 4
        // Bit, in place of the dropped 2 Bit.
        QVERIFY(shows(0, "4/1/1", Qt::black, "4 Bit", Qt::black));
        // The address is red because "ok" would write it. The length is black because the fixed 1
        // Byte stays, whatever length was dropped.
        QVERIFY(shows(2, "1/2/3", Qt::red, "1 Byte", Qt::black));
        closeDialogs();

        // Custom: a row that is not chosen shows its telegram's length.
        Stage custom(CustomItemType, itemtest::knx320());
        prepare(custom, CustomItemType);
        custom.drop("7/7/7;1 Byte;x");
        dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        rows = rowLabels(dialog);
        QVERIFY(shows(0, "7/7/7", Qt::red, "1 Byte", Qt::red));
        // The third telegram shows its own values from prepare(): address 4/4/3 and code 3, which
        // is 6 Bit.
        QVERIFY(shows(2, "4/4/3", Qt::black, "6 Bit", Qt::black));
    }

    // A custom control offers its first one, two or three telegrams.
    void customRowsFollowCount_data()
    {
        QTest::addColumn<int>("num");
        // The number of rows the dialog should show for that count.
        QTest::addColumn<int>("rows");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        // A control may hold more telegrams than the dialog can offer; the rows stop at three.
        QTest::newRow("5") << 5 << 3;
    }
    void customRowsFollowCount()
    {
        QFETCH(int, num);
        QFETCH(int, rows);
        Stage s(CustomItemType, itemtest::knx320());
        QVERIFY(s.change<Customize_S>([num](Customize_S &r) { r.num = num; }));
        s.drop("7/7/7;1 Byte;x");
        GroupAddrSelectDialog *dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        // The unused radio buttons exist but are hidden, so counting what findChildren() returns
        // is not enough.
        int shown = 0;
        for (QRadioButton *r : dialog->findChildren<QRadioButton *>())
            shown += r->isVisibleTo(dialog) ? 1 : 0;
        QCOMPARE(shown, rows);
        const RowLabels labels = rowLabels(dialog);
        for (int row = 0; row < labels.addr.size(); ++row) {
            // The labels must disappear along with their radio button, or an address would stand
            // in a row that cannot be chosen.
            QCOMPARE(labels.addr[row]->isVisibleTo(dialog), row < rows);
            QCOMPARE(labels.length[row]->isVisibleTo(dialog), row < rows);
        }
    }

    // "cancel", the close button and Escape write nothing and tell nobody.
    void leavingWritesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("how");
        QTest::newRow("switch, cancel") << int(SwitchItemType) << "status" << "cancel";
        QTest::newRow("curtain, close") << int(CurtainItemType) << "stop" << "close";
        QTest::newRow("thermostat, cancel") << int(ThermostatItemType) << "radioButton_cool_set" << "cancel";
        QTest::newRow("music, escape") << int(BgMusicItemType) << "radioButton_volumn_set_addr" << "escape";
        QTest::newRow("RGB, cancel") << int(RgbItemType) << "radioButton_b_set_addr" << "cancel";
    }
    void leavingWritesNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        QFETCH(QString, how);
        Stage s(type, itemtest::knx320());
        prepare(s, type);
        const recordfields::Fields before = s.fields();
        QSignalSpy changed(s.item, &NodeUI::eChange);
        // Neither the change signal nor the press signal may come from a dialog that was left
        // without "ok".
        QSignalSpy pressed(s.item, &NodeUI::ePressUI);
        s.drop("1/2/3;1 Byte;x");
        QPointer<GroupAddrSelectDialog> dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        // An object is chosen first, so leaving must also discard a choice already made.
        radio(dialog, object)->click();
        if (how == "cancel")
            QVERIFY(press(dialog, "cancel"));
        else if (how == "close")
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // All three ways out must delete the dialog and not merely hide it.
        QVERIFY(dialog.isNull());
        QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(pressed.count(), 0);
    }

    // Text that names no group address opens nothing and changes nothing;
    // the installer is told the address rule instead.
    void foreignTextOpensNothing_data()
    {
        QTest::addColumn<QString>("text");
        // Every part is within its range, but 0/0/0 as a whole is not a group address.
        QTest::newRow("zero address") << "0/0/0;1 Bit;x";
        QTest::newRow("plain text") << "Kitchen lights";
        QTest::newRow("empty") << "";
        QTest::newRow("main group 16") << "16/0/1;1 Bit;x";
        // Two parts make an RS485 address, which a KNX control does not take.
        QTest::newRow("RS485 address") << "1/2;x";
        // The address is read from before the first semicolon. Here that part is empty, and the
        // good address behind it does not count.
        QTest::newRow("leading separator") << ";1/2/3;1 Bit";
        // Tags around the address are not stripped; they make the first part something other than
        // a number.
        QTest::newRow("markup") << "<b>1/2/3</b>;1 Bit;x";
    }
    void foreignTextOpensNothing()
    {
        QFETCH(QString, text);
        // Two kinds of control are tried, one with a short list of objects and one with a large
        // panel of its own, and both must refuse alike.
        for (int type : {int(SwitchItemType), int(AirCondictionItemType)}) {
            RecordingNotifier notes;
            Stage s(type, itemtest::knx320());
            const recordfields::Fields before = s.fields();
            QSignalSpy changed(s.item, &NodeUI::eChange);
            s.drop(text);
            QCOMPARE(shownDialogs(), 0);
            QCOMPARE(recordfields::changes(before, s.fields()), QStringList());
            QCOMPARE(changed.count(), 0);
            // Exactly one message with this title, also for the empty text and for 0/0/0. The add
            // window gives those two titles of their own.
            QCOMPARE(notes.titles(), QStringList{"Group address format error"});
            QVERIFY(notes.messages.first().text.contains("[0...15]/[0...7]/[0...255]"));
        }
    }

    // The control is deleted while its dialog is open: the panel still
    // answers a click, and "ok" writes nothing and closes.
    void itemGoneBeforeOk_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");
        QTest::newRow("switch") << int(SwitchItemType) << "status";
        QTest::newRow("thermostat") << int(ThermostatItemType) << "radioButton_heat_set";
        QTest::newRow("air conditioner") << int(AirCondictionItemType) << "radioButton_fan_set_addr";
        QTest::newRow("music") << int(BgMusicItemType) << "radioButton_mode_set_addr";
        QTest::newRow("air meter") << int(AirMeterItemType) << "radioButton_page1_3";
        QTest::newRow("RGB") << int(RgbItemType) << "radioButton_g_set_addr";
    }
    void itemGoneBeforeOk()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        // Held by pointer so that it can be destroyed in the middle of the test while the dialog
        // stays open.
        auto stage = std::make_unique<Stage>(type, itemtest::knx320());
        stage->drop("1/2/3;1 Bit;x");
        QPointer<GroupAddrSelectDialog> dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        // Takes the control away with the stage. The dialog must outlive it and may no longer
        // reach through to the item.
        stage.reset();
        // Clicking makes the panel redraw its rows, which must work without a record to read from.
        radio(dialog, object)->click();
        QVERIFY(press(dialog, "ok"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // A meter whose page list is shorter than its page count shows and binds
    // the pages it counts.
    void shortAirMeterPageList()
    {
        Stage s(AirMeterItemType, itemtest::knx320());
        QVERIFY(s.change<AirMeter_S>([](AirMeter_S &r) {
            // The count says three pages while the list holds one. The count decides what is
            // shown, so the panel must not index the list by it unchecked.
            r.page_num = 3;
            r.pages = QList<AirMeterPage_S>(1);
            r.pages[0].aqi_addr = "5/5/5";
        }));
        s.drop("6/0/1;2 Byte;x");
        GroupAddrSelectDialog *dialog = shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        auto *panel = dialog->findChild<AirMeterAddrWidget *>();
        QVERIFY(panel);
        QRadioButton *page3 = radio(panel, "radioButton_page3_2");
        // Page 3 is offered because of the count, although the list has no such page yet; page 4
        // lies beyond the count and stays hidden.
        QVERIFY(page3->isVisibleTo(panel));
        QVERIFY(!radio(panel, "radioButton_page4_1")->isVisibleTo(panel));
        page3->click();
        // Five objects to a page: the second one on the third page is 2 * 5 + 1 = 11.
        QCOMPARE(panel->getCheckedIndex(), 11);
        QCOMPARE(panel->findChild<QLabel *>("label_addr_page1_1")->text(), QString("5/5/5"));
        QVERIFY(press(dialog, "ok"));
        const recordfields::Fields after = s.fields();
        // Binding has to lengthen the page list before it can store the address in the third page.
        // The next two lines check that the existing page and the count come through unchanged.
        QCOMPARE(after.value("page2_function0_addr"), QString("6/0/1"));
        QCOMPARE(after.value("page0_aqi_addr"), QString("5/5/5"));
        QCOMPARE(after.value("page_count"), QString("3"));
    }

    // An item without address objects gets only the buttons; "ok" closes.
    void itemWithoutObjects()
    {
        // A plain graphics item and not one of the panel's controls, so the dialog finds no type
        // for it and reports 0.
        QGraphicsRectItem other(0, 0, 10, 10);
        QPointer<GroupAddrSelectDialog> dialog = new GroupAddrSelectDialog(&other, "1/2/3;1 Bit;x");
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QCOMPARE(dialog->getParentType(), 0);
        // Without radio buttons there is nothing to choose, and "ok" must cope with having no
        // object to bind.
        QVERIFY(dialog->findChildren<QRadioButton *>().isEmpty());
        QVERIFY(press(dialog, "ok"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // An object number outside a control's range writes nothing, nor does a
    // length code that names no length.
    void indexOutOfRangeWritesNothing()
    {
        using namespace addressbinding;
        Thermostat_S thermostat;
        Aircondiction ac;
        Background_Music music;
        AirMeter_S meter;
        Rgb_knx rgb;
        for (int index : {-1, 0, 1}) {
            // Turns the three loop values into the edges of a range: -1 stays -1, 0 becomes the
            // last valid number, and 1 the first one past the end. For RGB, whose last object is
            // number 5, that gives -1, 5 and 6.
            const auto past = [index](int count) { return index < 0 ? index : count - 1 + index; };
            // The binders report by their result whether they wrote, and only the middle value may
            // succeed.
            const bool inside = index == 0;
            QCOMPARE(bindThermostatObject(thermostat, past(ThermostatObjectCount), "1/1/1", 4), inside);
            QCOMPARE(bindAcObject(ac, past(AcObjectCount), "1/1/1", 4), inside);
            QCOMPARE(bindBgMusicObject(music, past(BgMusicObjectCount), "1/1/1", 4), inside);
            QCOMPARE(bindAirMeterObject(meter, past(AirMeterObjectCount), "1/1/1"), inside);
            QCOMPARE(bindRgbObject(rgb, past(RgbObjectCount), "1/1/1"), inside);
        }
        // The codes just below and just past the valid range of 0 to KnxLengthCodeCount - 1. The
        // meter and RGB binders take no length code and so are left out.
        for (int code : {-1, KnxLengthCodeCount}) {
            // Object 0 stores no length, yet a bad code is still refused. The object numbers in
            // these three calls are all valid, so the code alone must cause the refusal.
            QVERIFY(!bindThermostatObject(thermostat, 0, "2/2/2", code));
            // Object 10 is the first air conditioner object that stores a length, and music object
            // 9 on the next line is the volume, whose type depends on it.
            QVERIFY(!bindAcObject(ac, 10, "2/2/2", code));
            QVERIFY(!bindBgMusicObject(music, 9, "2/2/2", code));
        }
        // Only the last object of each took the address.
        QCOMPARE(recordfields::changes(recordfields::of(Thermostat_S()), recordfields::of(thermostat)),
                 (QStringList{"obj_fan_mode_manual_status_addr=1/1/1", "obj_fan_mode_manual_status_length=4"}));
        // Comparing with a freshly made record shows everything that was written. A trace of 2/2/2
        // here would mean that a call with a bad code had got through.
        QCOMPARE(recordfields::changes(recordfields::of(Aircondiction()), recordfields::of(ac)),
                 (QStringList{"obj_status_mode3_addr=1/1/1", "obj_status_mode3_len=4"}));
        // Code 4, one byte, becomes volume type 1; the record keeps the type and not the code.
        QCOMPARE(recordfields::changes(recordfields::of(Background_Music()), recordfields::of(music)),
                 (QStringList{"obj_status_volum_addr=1/1/1", "volum_type=1"}));
        // The last meter object is the fourth function of the fourth page, number 3 * 5 + 4 = 19.
        QCOMPARE(recordfields::changes(recordfields::of(AirMeter_S()), recordfields::of(meter)),
                 QStringList{"page3_function3_addr=1/1/1"});
        QCOMPARE(recordfields::changes(recordfields::of(Rgb_knx()), recordfields::of(rgb)),
                 QStringList{"RGB_Page_B_Status=1/1/1"});
    }
};

QTEST_MAIN(TstGroupAddrSelectDialog)
#include "tst_groupaddrselectdialog.moc"
