// The object panels of the full-page controls: which objects they list, what
// their labels show, which object is chosen and how a choice moves the
// dropped address.
#include "bindingtestsupport.h"

#include "groupaddr/acpageaddrwidget.h"
#include "groupaddr/airmeteraddrwidget.h"
#include "groupaddr/bgmusicaddrwidget.h"
#include "groupaddr/rgbaddrwidget.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace bindingtest;

namespace {

// Searches nested children as well. The result is null for an unknown name, and most callers use
// it unchecked.
QLabel *label(QWidget *panel, const QString &name)
{
    return panel->findChild<QLabel *>(name);
}

// The panels are never shown in these tests, so visibility is asked relative to the panel;
// isVisible() would give 0 throughout.
int visibleRadios(QWidget *panel)
{
    int n = 0;
    for (QRadioButton *r : panel->findChildren<QRadioButton *>())
        n += r->isVisibleTo(panel) ? 1 : 0;
    return n;
}

// The position in this list is the index that getCheckedIndex() returns, for example 13 for
// "label_mode2_feedback". Each radio button has the same name with "radioButton_" in place of
// "label_", which the tests use to pair them.
const char *const kAcLabels[] = {
    "label_temp_set_addr", "label_temp_feedback_addr", "label_temp_indoor_addr",
    "label_temp_updown_addr", "label_power_set_addr", "label_power_feedback_addr",
    "label_fan_set_addr", "label_fan_feedback_addr", "label_mode_set_addr",
    "label_mode_feedback_addr", "label_mode1_set", "label_mode1_feedback", "label_mode2_set",
    "label_mode2_feedback", "label_mode3_set", "label_mode3_feedback", "label_mode4_set",
    "label_mode4_feedback"};

// An air conditioner whose 18 objects hold "1/0/<index>", custom-mode lengths 1..8.
void fillAc(Stage &s, int workmodeMode, int tempUpDown)
{
    s.change<Aircondiction>([&](Aircondiction &r) {
        r.mode.workmode = workmodeMode;
        r.temperature.workmode_temp_updown = tempUpDown;
        r.temperature.obj_set_settemp_addr = "1/0/0";
        r.temperature.obj_status_settemp_addr = "1/0/1";
        r.temperature.obj_status_indoortemp_addr = "1/0/2";
        r.temperature.obj_set_temp_updown_addr = "1/0/3";
        r.power.obj_set_power_addr = "1/0/4";
        r.power.obj_status_power_addr = "1/0/5";
        r.fanspeed.obj_set_addr = "1/0/6";
        r.fanspeed.obj_status_addr = "1/0/7";
        r.mode.obj_set_addr = "1/0/8";
        // The object at index 9 is left without an address on purpose of the checks: its label
        // must then show an empty text.
        r.mode.obj_status_addr = "";
        // Set and status objects alternate from index 10 on. For m = 1 the set object gets
        // "1/0/12" with length 3 and the status object "1/0/13" with length 4, so each address and
        // each length identifies its object.
        for (int m = 0; m < 4; ++m) {
            r.mode_obj[m].set.addr = QString("1/0/%1").arg(10 + 2 * m);
            r.mode_obj[m].set.length = 2 * m + 1;
            r.mode_obj[m].status.addr = QString("1/0/%1").arg(11 + 2 * m);
            r.mode_obj[m].status.length = 2 * m + 2;
        }
    });
}

} // namespace

class TstAddressPanels : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other tests; when a check fails here, QtTest skips them all. The stages
    // below use the same panel that is selected here.
    void initTestCase()
    {
        QVERIFY(itemtest::registerImages());
        QVERIFY(itemtest::usePanel(itemtest::knx320()));
    }

    // ---- air conditioner

    void acObjectsFollowWorkModes_data()
    {
        QTest::addColumn<int>("workmodeMode");
        QTest::addColumn<int>("tempUpDown");
        QTest::addColumn<int>("objects");
        // The counts fit a total of 18 objects: less the eight custom-mode ones makes 10, less the
        // plain mode pair makes 16, and without up-down there is one fewer. A workmode of 1 counts
        // like 0, and an up-down value of 2 counts as on, just like 1.
        QTest::newRow("default(1 byte), up-down") << 0 << 1 << 10;
        QTest::newRow("default(1 byte)") << 0 << 0 << 9;
        QTest::newRow("custom(1 byte), up-down") << 1 << 2 << 10;
        QTest::newRow("custom, up-down") << 2 << 1 << 16;
        QTest::newRow("custom") << 2 << 0 << 15;
    }
    void acObjectsFollowWorkModes()
    {
        QFETCH(int, workmodeMode);
        QFETCH(int, tempUpDown);
        QFETCH(int, objects);
        Stage s(AirCondictionItemType, itemtest::knx320());
        fillAc(s, workmodeMode, tempUpDown);
        AcPageAddrWidget panel;
        // The cast is valid because the stage was built with AirCondictionItemType. The record is
        // handed over first, since the dropped address is then laid over one of the objects it
        // fills in.
        panel.setAircondictionData(static_cast<AirCondictionUI *>(s.item));
        panel.setGroupAddr("7/7/7", "1 Bit");
        QCOMPARE(visibleRadios(&panel), objects);
        // Checks all 18 pairs, hidden ones included, so a label can't stay behind when its radio
        // button is hidden.
        for (int i = 0; i < 18; ++i) {
            QLabel *l = label(&panel, kAcLabels[i]);
            QCOMPARE(l->isVisibleTo(&panel), radio(&panel, QString(kAcLabels[i]).replace("label_", "radioButton_"))
                                                 ->isVisibleTo(&panel));
        }
        // Right after opening: the temperature set object, whatever the modes.
        QVERIFY(radio(&panel, "radioButton_temp_set_addr")->isChecked());
        QCOMPARE(panel.getCheckedIndex(), 0);
        QCOMPARE(label(&panel, "label_temp_set_addr")->text(), QString("7/7/7"));
        QCOMPARE(label(&panel, "label_temp_set_addr")->styleSheet(), QString("color:red"));
        QCOMPARE(label(&panel, "label_temp_feedback_addr")->text(), QString("1/0/1"));
        // An object not chosen so far has no style at all. It turns black only after it has been
        // chosen and left again, as acChoiceMovesDroppedAddress() shows.
        QVERIFY(label(&panel, "label_temp_feedback_addr")->styleSheet().isEmpty());
        QCOMPARE(label(&panel, "label_mode_feedback_addr")->text(), QString());
    }

    void acChoiceMovesDroppedAddress()
    {
        Stage s(AirCondictionItemType, itemtest::knx320());
        // Work mode 2 with up-down on gives the fullest list, 16 objects, so the custom-mode
        // buttons can be clicked.
        fillAc(s, 2, 1);
        AcPageAddrWidget panel;
        panel.setAircondictionData(static_cast<AirCondictionUI *>(s.item));
        panel.setGroupAddr("7/7/7", "4 Bit");
        // The custom modes' lengths by name, all nine of them.
        QCOMPARE(label(&panel, "label_mode1_set_length")->text(), QString("2 Bit"));
        QCOMPARE(label(&panel, "label_mode2_feedback_length")->text(), QString("1 Byte"));
        QCOMPARE(label(&panel, "label_mode4_feedback_length")->text(), QString("2 Byte(float)"));
        // This length is spelled with a small b, unlike the names used for the custom modes, and
        // the comparison is case-sensitive.
        QCOMPARE(label(&panel, "label_mode_set_length")->text(), QString("1 byte"));

        radio(&panel, "radioButton_mode2_feedback")->click();
        // 13 is the place in the full list of 18, although two of those objects are hidden in this
        // mode.
        QCOMPARE(panel.getCheckedIndex(), 13);
        QCOMPARE(label(&panel, "label_mode2_feedback")->text(), QString("7/7/7"));
        QCOMPARE(label(&panel, "label_mode2_feedback")->styleSheet(), QString("color:red"));
        QCOMPARE(label(&panel, "label_mode2_feedback_length")->text(), QString("4 Bit"));
        // The object left behind shows its stored address again, so a choice must only change
        // labels and not write the dropped address into the data it reads from.
        QCOMPARE(label(&panel, "label_temp_set_addr")->text(), QString("1/0/0"));
        QCOMPARE(label(&panel, "label_temp_set_addr")->styleSheet(), QString("color:black"));

        radio(&panel, "radioButton_temp_set_addr")->click();
        QCOMPARE(panel.getCheckedIndex(), 0);
        // Address and length both return to the stored values: "1/0/13", and "1 Byte" for length
        // 4, in place of the dropped "4 Bit".
        QCOMPARE(label(&panel, "label_mode2_feedback")->text(), QString("1/0/13"));
        QCOMPARE(label(&panel, "label_mode2_feedback")->styleSheet(), QString("color:black"));
        QCOMPARE(label(&panel, "label_mode2_feedback_length")->text(), QString("1 Byte"));
        QCOMPARE(label(&panel, "label_temp_set_addr")->text(), QString("7/7/7"));
        // A second click on the chosen object changes nothing.
        radio(&panel, "radioButton_temp_set_addr")->click();
        QCOMPARE(label(&panel, "label_temp_set_addr")->styleSheet(), QString("color:red"));
        QCOMPARE(panel.getCheckedIndex(), 0);
    }

    // ---- background music

    void musicVolumeLengths_data()
    {
        QTest::addColumn<QString>("catalogue");   // empty: English
        QTest::addColumn<int>("volumType");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A dropped length is taken over only if it equals one of the two names, bit or byte, in
        // the current language. In English these are "1 bit" and "1 byte", so "1 Byte" is ignored
        // here and the label keeps "1 bit".
        QTest::newRow("bit") << "" << 0 << "radioButton_volumn_set_addr" << "1 Byte" << "1 bit" << "1 bit";
        // "1 bit" matches the English name exactly, so the label changes from "1 byte" to "1 bit".
        QTest::newRow("byte") << "" << 1 << "radioButton_volumn_set_addr" << "1 bit" << "1 byte" << "1 bit";
        QTest::newRow("English keeps its own name") << "" << 1 << "radioButton_volumn_set_addr" << "1 Bit"
                                                    << "1 byte" << "1 byte";
        // The German names have capitals, so the same "1 Bit" that English ignores is accepted
        // here.
        QTest::newRow("German") << ":/tr_de_SC.qm" << 1 << "radioButton_volumn_set_addr" << "1 Bit"
                                << "1 Byte" << "1 Bit";
        QTest::newRow("Chinese") << ":/tr_SC.qm" << 0 << "radioButton_volumn_feedback_addr" << "1 Byte"
                                 << "1 Bit" << "1 Byte";
        // "2 Byte" is neither of the two volume lengths, so the label stays as it was.
        QTest::newRow("other length") << "" << 0 << "radioButton_volumn_feedback_addr" << "2 Byte"
                                      << "1 bit" << "1 bit";
    }
    void musicVolumeLengths()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, volumType);
        QFETCH(QString, object);
        QFETCH(QString, dropped);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTranslator translator;
        // The translator has to be installed before the panel is created and filled, so that its
        // length names come out in that language.
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        Stage s(BgMusicItemType, itemtest::knx320());
        s.change<Background_Music>([&](Background_Music &r) {
            r.volume_obj.volum_type = volumType;
            r.volume_obj.obj_set_volum_addr = "3/0/9";
        });
        BgMusicAddrWidget panel;
        panel.setBgMusicData(static_cast<BgMusicUI *>(s.item));
        panel.setGroupAddr("7/7/7", dropped);
        // Only the two volume objects react to the dropped length; this picks the label that
        // belongs to the object under test.
        const QString lengthName = object == "radioButton_volumn_set_addr" ? "label_volumn_set_length"
                                                                           : "label_volumn_feedback_length";
        QCOMPARE(label(&panel, lengthName)->text(), before);
        QCOMPARE(visibleRadios(&panel), 11);
        // The power object is chosen on opening, so the volume length seen above is still the one
        // from the record. Only the click below brings in the dropped length.
        QVERIFY(radio(&panel, "radioButton_power_set_addr")->isChecked());
        QCOMPARE(label(&panel, "label_power_set_addr")->text(), QString("7/7/7"));
        radio(&panel, object)->click();
        QCOMPARE(label(&panel, lengthName)->text(), after);
        // Other objects never change a length label.
        const QString fixed = label(&panel, "label_mode_feedback_length")->text();
        // The text is read before the click and compared after it, which keeps the check
        // independent of the language.
        radio(&panel, "radioButton_mode_feedback_addr")->click();
        QCOMPARE(panel.getCheckedIndex(), 5);
        QCOMPARE(label(&panel, "label_mode_feedback_length")->text(), fixed);
        QCOMPARE(label(&panel, "label_volumn_set_addr")->text(), QString("3/0/9"));
        // In the rows that click the feedback object, this label was never chosen and is still
        // expected to be black, not unstyled as in the air conditioner panel.
        QCOMPARE(label(&panel, "label_volumn_set_addr")->styleSheet(), QString("color:black"));
        // For the English rows nothing was installed and the call simply returns false. If a check
        // fails earlier, the translator's destructor removes it, so the next row does not inherit
        // the language.
        QCoreApplication::removeTranslator(&translator);
    }

    // ---- air meter

    void airMeterPagesInUse_data()
    {
        QTest::addColumn<int>("pageNum");
        QTest::addColumn<int>("shown");
        // The number of pages shown is held between 1 and 4: 0 still shows one page, and 5 shows
        // four.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("5") << 5 << 4;
    }
    void airMeterPagesInUse()
    {
        QFETCH(int, pageNum);
        QFETCH(int, shown);
        Stage s(AirMeterItemType, itemtest::knx320());
        QVERIFY(s.change<AirMeter_S>([&](AirMeter_S &r) {
            r.page_num = pageNum;
            // Fills all stored pages, not just those in use, so that an address leaking into a
            // hidden page would be seen. Page p gets "2/p/0" for AQI and "2/p/1" to "2/p/4" for
            // its functions.
            for (int p = 0; p < r.pages.size(); ++p) {
                r.pages[p].aqi_addr = QString("2/%1/0").arg(p);
                for (int k = 0; k < 4; ++k) {
                    r.pages[p].functions[k].addr = QString("2/%1/%2").arg(p).arg(k + 1);
                    r.pages[p].functions[k].length = 1;
                }
            }
            // Two ids that must both read "Disable". Function k belongs to button k + 2, since
            // button 1 is the AQI object, so these are buttons 3 and 4 of page 1.
            r.pages[0].functions[1].function_id = 0;
            r.pages[0].functions[2].function_id = 7;
        }));
        AirMeterAddrWidget panel;
        panel.setAirMeterData(s.item);
        panel.setAddr("7/7/7");
        // The opening choice is a separate call on this panel and comes last, after the record and
        // the address it is to show.
        panel.selectDefaultObject();
        // Each page has five objects, AQI and four functions, so three pages give 15 buttons.
        QCOMPARE(visibleRadios(&panel), 5 * shown);
        for (int page = 1; page <= 4; ++page) {
            QCOMPARE(label(&panel, QString("label_page%1").arg(page))->isVisibleTo(&panel), page <= shown);
            // The fifth label shows function 3, for example "2/1/4" on page 2. Labels of pages not
            // in use stay empty although the record holds addresses for them.
            QCOMPARE(label(&panel, QString("label_addr_page%1_5").arg(page))->text(),
                     page <= shown ? QString("2/%1/4").arg(page - 1) : QString());
            QCOMPARE(label(&panel, QString("label_length_page%1_2").arg(page))->text(), QString("2 Byte"));
        }
        QCOMPARE(radio(&panel, "radioButton_page1_1")->text(), QString("aqi addr."));
        QCOMPARE(radio(&panel, "radioButton_page1_2")->text(), QString("Temperature addr."));
        QCOMPARE(radio(&panel, "radioButton_page1_3")->text(), QString("Disable"));
        QCOMPARE(radio(&panel, "radioButton_page1_4")->text(), QString("Disable"));
        QCOMPARE(radio(&panel, "radioButton_page1_5")->text(), QString("VOC addr."));
        // This caption lacks the final dot that page 1 has, and the comparison is exact.
        QCOMPARE(radio(&panel, "radioButton_page4_1")->text(), QString("aqi addr"));
        // Before any click: the AQI object of page 1, in red.
        QVERIFY(radio(&panel, "radioButton_page1_1")->isChecked());
        QCOMPARE(panel.getCheckedIndex(), 0);
        QCOMPARE(label(&panel, "label_addr_page1_1")->text(), QString("7/7/7"));
        QCOMPARE(label(&panel, "label_addr_page1_1")->styleSheet(), QString("color:red"));
        // A disabled slot can still be chosen.
        radio(&panel, "radioButton_page1_3")->click();
        // Indexes run on over the pages as (page - 1) * 5 + button - 1, so button 3 of page 1 is
        // 2.
        QCOMPARE(panel.getCheckedIndex(), 2);
        QCOMPARE(label(&panel, "label_addr_page1_3")->text(), QString("7/7/7"));
        QCOMPARE(label(&panel, "label_addr_page1_1")->text(), QString("2/0/0"));
        QCOMPARE(label(&panel, "label_addr_page1_1")->styleSheet(), QString("color:black"));
        QVERIFY(!radio(&panel, "radioButton_page1_1")->isChecked());
    }

    void airMeterChoiceAcrossPages()
    {
        Stage s(AirMeterItemType, itemtest::knx320());
        QVERIFY(s.change<AirMeter_S>([](AirMeter_S &r) {
            r.page_num = 2;
            r.pages[0].aqi_addr = "2/0/0";
            r.pages[1].functions[1].addr = "2/1/2";
        }));
        AirMeterAddrWidget panel;
        panel.setAirMeterData(s.item);
        // The dropped address equals the stored AQI address, so the text alone can't tell which
        // object is chosen; the colour has to follow the choice.
        panel.setAddr("2/0/0");
        panel.selectDefaultObject();
        // An address equal to the stored one is still marked.
        QCOMPARE(label(&panel, "label_addr_page1_1")->styleSheet(), QString("color:red"));
        radio(&panel, "radioButton_page2_3")->click();
        // (2 - 1) * 5 + 3 - 1 = 7.
        QCOMPARE(panel.getCheckedIndex(), 7);
        QCOMPARE(label(&panel, "label_addr_page2_3")->text(), QString("2/0/0"));
        QCOMPARE(label(&panel, "label_addr_page2_3")->styleSheet(), QString("color:red"));
        // Both labels now read "2/0/0", but only the chosen one may be red.
        QCOMPARE(label(&panel, "label_addr_page1_1")->styleSheet(), QString("color:black"));
        // A click on the object already chosen must neither restore its stored address nor move
        // the index.
        radio(&panel, "radioButton_page2_3")->click();
        QCOMPARE(panel.getCheckedIndex(), 7);
        QCOMPARE(label(&panel, "label_addr_page2_3")->text(), QString("2/0/0"));
    }

    // ---- RGB

    void rgbChoice()
    {
        Stage s(RgbItemType, itemtest::knx320());
        QVERIFY(s.change<Rgb_knx>([](Rgb_knx &r) {
            // Neither this object type nor the white channel changes the list: six buttons are
            // still expected below.
            r.obj_type = 1;
            r.white_channel_enable = 1;
            // Addresses follow the order of the panel, set before status for each colour, so the
            // last digit equals the object's index. The last one is empty to check a blank label.
            r.r_dimming = "8/0/0";
            r.r_status = "8/0/1";
            r.g_dimming = "8/0/2";
            r.g_status = "8/0/3";
            r.b_dimming = "8/0/4";
            r.b_status = "";
        }));
        RgbAddrWidget panel;
        panel.setRgbData(s.item);
        panel.setAddr("7/7/7");
        QCOMPARE(visibleRadios(&panel), 6);
        QVERIFY(radio(&panel, "radioButton_r_set_addr")->isChecked());
        QCOMPARE(panel.getCheckedIndex(), 0);
        QCOMPARE(label(&panel, "label_r_set_addr")->text(), QString("7/7/7"));
        QCOMPARE(label(&panel, "label_r_set_addr")->styleSheet(), QString("color:red"));

        radio(&panel, "radioButton_g_feedback_addr")->click();
        QCOMPARE(panel.getCheckedIndex(), 3);
        const QStringList names = {"label_r_set_addr", "label_r_feedback_addr", "label_g_set_addr",
                                   "label_g_feedback_addr", "label_b_set_addr", "label_b_feedback_addr"};
        // The stored addresses with the dropped one at index 3, the object just clicked. Index 0
        // has gone back from "7/7/7" to "8/0/0".
        const QStringList texts = {"8/0/0", "8/0/1", "8/0/2", "7/7/7", "8/0/4", ""};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(label(&panel, names[i])->text(), texts[i]);
            // Labels never chosen are black as well on this panel.
            QCOMPARE(label(&panel, names[i])->styleSheet(), QString(i == 3 ? "color:red" : "color:black"));
        }
        radio(&panel, "radioButton_r_set_addr")->click();
        QCOMPARE(panel.getCheckedIndex(), 0);
        QCOMPARE(label(&panel, "label_r_set_addr")->text(), QString("7/7/7"));
        QCOMPARE(label(&panel, "label_g_feedback_addr")->text(), QString("8/0/3"));
    }

    // Each object shows its length (every channel is 1 Byte); the chosen one
    // shows the dropped length, red where it differs.
    void rgbLengths_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("red");
        // The red column tells whether the dropped length differs from 1 Byte. A suffix such as
        // "(0...100%)" does not make it different, though the label still shows the whole text.
        QTest::newRow("1 Byte") << "1 Byte" << false;
        QTest::newRow("1 Byte(0...100%)") << "1 Byte(0...100%)" << false;
        QTest::newRow("1 Bit") << "1 Bit" << true;
        QTest::newRow("2 Byte") << "2 Byte" << true;
    }

    void rgbLengths()
    {
        QFETCH(QString, length);
        QFETCH(bool, red);
        Stage s(RgbItemType, itemtest::knx320());
        RgbAddrWidget panel;
        panel.setRgbData(s.item);
        panel.setAddr("7/7/7", length);
        const QStringList names = {"label_r_set_length", "label_r_feedback_length", "label_g_set_length",
                                   "label_g_feedback_length", "label_b_set_length", "label_b_feedback_length"};
        const QString marked = red ? "color:red" : "color:black";
        // Object 0 is chosen on opening and needs no click; object 4 is reached through its
        // button. The second pass also proves that object 0 has returned to "1 Byte" in black.
        for (int chosen : {0, 4}) {
            if (chosen)
                radio(&panel, "radioButton_b_set_addr")->click();
            for (int i = 0; i < names.size(); ++i) {
                QLabel *l = label(&panel, names[i]);
                // Testing the pointer first makes a missing label fail with its name instead of
                // crashing.
                QVERIFY2(l && l->isVisibleTo(&panel), qPrintable(names[i]));
                QCOMPARE(l->text(), i == chosen ? length : QString("1 Byte"));
                QCOMPARE(l->styleSheet(), i == chosen ? marked : QString("color:black"));
            }
        }
    }

    // ---- all panels

    // Addresses come from records and drops; markup in them shows as typed.
    void addressLabelsArePlainText()
    {
        // The panels get no record and no address, so their address labels are still empty, and
        // that is how the loop below recognises them.
        const QList<QWidget *> panels = {new AcPageAddrWidget, new BgMusicAddrWidget,
                                         new AirMeterAddrWidget, new RgbAddrWidget};
        for (QWidget *panel : panels) {
            int addressLabels = 0;
            for (QLabel *l : panel->findChildren<QLabel *>()) {
                if (l->text().isEmpty()) {
                    ++addressLabels;
                    // Qt's default, AutoText, would guess from the content and could render markup
                    // as rich text.
                    QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
                }
            }
            // Without a minimum the loop would pass even if it found no label at all. Six is the
            // number of objects on the RGB panel.
            QVERIFY(addressLabels >= 6);
            delete panel;
        }
    }
};

QTEST_MAIN(TstAddressPanels)
#include "tst_addresspanels.moc"
