// The vocabulary of the property rows: code to text, text back to code, the
// value range of a KNX length. Both directions together must give every
// shown option its own code back, in English and under a translation.
#include "pseudotranslator.h"

#include "properties/propertytexts.h"

#include <QtTest>

using namespace propertytexts;

namespace {

// The textCodes table keeps these values in an int column and casts them back before convert is
// called. CurtainTwo and CurtainThree share one converter and differ only in its three-button
// flag.
enum Converter { Option, Length, Sensor, BgMusic, CurtainTwo, CurtainThree };

// Gives the tables one call for converters that take different arguments. There is no default
// label, so a compiler that checks enum switches can point at an enumerator added without a case.
int convert(Converter converter, const QString &text)
{
    switch (converter) {
    case Option: return optionCode(text);
    case Length: return lengthCode(text);
    case Sensor: return sensorCode(text);
    case BgMusic: return bgMusicOptionCode(text);
    case CurtainTwo: return curtainPositionCode(text, false);
    case CurtainThree: return curtainPositionCode(text, true);
    }
    // Reached only with a value outside the enumeration. The tables expect codes of 0 and above,
    // so -1 cannot pass for a right answer.
    return -1;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row
// of that table, so the two names must change together.
class TstPropertyTexts : public QObject
{
    Q_OBJECT

private slots:
    void lengthNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("0") << 0 << "1 Bit" << "1 Bit";
        QTest::newRow("3") << 3 << "6 Bit" << "6 Bit";
        // From code 4 on the two forms part: the full name carries the value format in brackets,
        // the short one drops it.
        QTest::newRow("4") << 4 << "1 Byte(unsigned)" << "1 Byte";
        QTest::newRow("5") << 5 << "2 Byte(unsigned)" << "2 Byte";
        // Codes 6 to 8 exist only in the full form. Asked for the short one they fall back to the
        // text of code 0, "1 Bit".
        QTest::newRow("6 has no short name") << 6 << "1 Byte(0...100%)" << "1 Bit";
        QTest::newRow("7") << 7 << "2 Byte(signed)" << "1 Bit";
        QTest::newRow("8") << 8 << "2 Byte(float)" << "1 Bit";
        // Codes on either side of 0 to 8 give "1 Bit" in both forms, not an empty text.
        QTest::newRow("9") << 9 << "1 Bit" << "1 Bit";
        QTest::newRow("-1") << -1 << "1 Bit" << "1 Bit";
    }
    void lengthNames()
    {
        QFETCH(int, code);
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        QCOMPARE(lengthName(code, true), full);
        QCOMPARE(lengthName(code, false), shortName);
    }

    void optionTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("listed") << "bg_mode" << 3 << "all repeate";
        // bg_mode has texts for codes 0 to 3, so 5 lies past its end and gives an empty text
        // instead of the nearest entry.
        QTest::newRow("beyond a list") << "bg_mode" << 5 << "";
        QTest::newRow("negative beyond a list") << "open_close" << -1 << "";
        QTest::newRow("unknown key") << "no_such_key" << 0 << "";
        // Here a code outside 0 and 1 is not an error: anything but zero counts as the second
        // choice. Compare open_close above, where -1 gives an empty text.
        QTest::newRow("non-zero, negative") << "yes_no" << -1 << "Yes";
        QTest::newRow("non-zero, large") << "bg_music_custom_default" << 7 << "custom";
        QTest::newRow("fan speed, other") << "ac_fanspeed" << 9 << "Fixed value";
        QTest::newRow("mode send value, other") << "ac_mode_send_value" << 2 << "custom";
        QTest::newRow("unit zero") << "ac_unit" << 0 << "Fahrenheit(℉)";
        QTest::newRow("priority other") << "priority" << 7 << "Low";
        // Sensor codes past the list fall back to "Temperature", while 0 is a choice of its own,
        // "Disable".
        QTest::newRow("sensor other") << "sensor" << 9 << "Temperature";
        QTest::newRow("sensor 0") << "sensor" << 0 << "Disable";
    }
    void optionTexts()
    {
        QFETCH(QString, key);
        QFETCH(int, code);
        QFETCH(QString, text);
        // "priority" and "sensor" are not keys of optionList. They select the two functions that
        // take a code alone, so one table can serve all three.
        if (key == "priority")
            QCOMPARE(priorityName(code), text);
        else if (key == "sensor")
            QCOMPARE(airMeterSensorName(code), text);
        else
            QCOMPARE(optionList(code, key), text);
    }

    void textCodes_data()
    {
        QTest::addColumn<int>("converter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // The full and short length names belong to different converters. "1 Byte(unsigned)" is 4
        // as a length but 0 as an option, and "2 Byte" is 5 as an option but 0 as a length.
        QTest::newRow("long length is no option") << int(Option) << "1 Byte(unsigned)" << 0;
        QTest::newRow("long length") << int(Length) << "1 Byte(unsigned)" << 4;
        QTest::newRow("short length is no length") << int(Length) << "2 Byte" << 0;
        QTest::newRow("short length option") << int(Option) << "2 Byte" << 5;
        QTest::newRow("open, two buttons") << int(Option) << "open" << 1;
        QTest::newRow("curtain open, two buttons") << int(CurtainTwo) << "open" << 1;
        // With three buttons the order is close 0, stop 1, open 2. With two there is no stop, so
        // open moves down to 1 and "stop" yields 0 like an unknown text.
        QTest::newRow("curtain open, three buttons") << int(CurtainThree) << "open" << 2;
        QTest::newRow("curtain stop, three buttons") << int(CurtainThree) << "stop" << 1;
        QTest::newRow("curtain stop, two buttons") << int(CurtainTwo) << "stop" << 0;
        QTest::newRow("curtain close") << int(CurtainThree) << "close" << 0;
        QTest::newRow("open is no length") << int(Length) << "open" << 0;
        QTest::newRow("stop as option") << int(Option) << "stop" << 0;
        QTest::newRow("Celsius") << int(Option) << "Celsius(℃)" << 1;
        QTest::newRow("Centigrade") << int(Option) << "Centigrade(℃)" << 1;
        QTest::newRow("Fahrenheit") << int(Option) << "Fahrenheit(℉)" << 0;
        // One word, two codes: "custom" is the third choice of an air conditioner option and the
        // second of a music option. This is why a row must be applied with its own converter.
        QTest::newRow("custom as option") << int(Option) << "custom" << 2;
        QTest::newRow("custom as music option") << int(BgMusic) << "custom" << 1;
        QTest::newRow("music 1 byte") << int(BgMusic) << "1 byte" << 1;
        // An unknown text gives 0, which is also the code of a real choice, so a caller cannot
        // tell the two apart by the result.
        QTest::newRow("unknown option") << int(Option) << "sideways" << 0;
        QTest::newRow("unknown sensor") << int(Sensor) << "CO2" << 0;
        QTest::newRow("sensor") << int(Sensor) << "VOC" << 4;
    }
    void textCodes()
    {
        QFETCH(int, converter);
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(convert(Converter(converter), text), code);
    }

    // Every text a row shows for a listed code converts back to that code
    // with the converter its row is applied with.
    void shownTextsConvertBack_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : InterfaceLanguage::all())
            QTest::newRow(qPrintable(language)) << language;
    }
    void shownTextsConvertBack()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        const struct {
            // codes is the number of codes to try, counted from 0: a 4 tries 0, 1, 2 and 3.
            const char *key;
            int codes;
            Converter converter;
        } rows[] = {
            {"open_close", 2, Option},         {"en/disable", 2, Option},
            {"curtain_button_type", 2, Option},
            {"dim_mode", 2, Option},           {"aircon_mode", 4, Option},
            {"aircon_fanspeed", 4, Option},    {"ac_unit", 2, Option},
            {"yes_no", 2, Option},             {"ac_temp_getting", 2, Option},
            {"ac_power", 2, Option},           {"ac_fanspeed", 3, Option},
            {"ac_mode_send_value", 3, Option}, {"bg_mode", 4, BgMusic},
            {"bg_play", 2, BgMusic},           {"bg_source", 4, BgMusic},
            {"bg_music_power", 2, BgMusic},    {"bg_music_play_stop", 2, BgMusic},
            {"bg_music_prenext", 2, BgMusic},  {"bg_music_custom_default", 2, BgMusic},
        };
        // Failures are gathered and reported together at the end, so one run names all the texts
        // that a translation breaks.
        QStringList wrong;
        for (const auto &row : rows) {
            for (int code = 0; code < row.codes; ++code) {
                const QString text = optionList(code, QLatin1String(row.key));
                // The check for an empty text matters at code 0: unknown texts convert to 0, so a
                // missing text could otherwise pass there as a correct round trip.
                if (text.isEmpty() || convert(row.converter, text) != code)
                    wrong << QString("%1 %2 \"%3\"").arg(row.key).arg(code).arg(text);
            }
        }
        for (const bool threeButtons : {false, true}) {
            // The place of a text in this list is its code, which is why the loop below compares
            // against the index.
            const QStringList positions = curtainPositions(threeButtons);
            QCOMPARE(positions.size(), threeButtons ? 3 : 2);
            for (int code = 0; code < positions.size(); ++code) {
                if (curtainPositionCode(positions.at(code), threeButtons) != code)
                    wrong << QString("curtain %1 \"%2\"").arg(code).arg(positions.at(code));
            }
        }
        for (int code = 0; code <= 4; ++code) {
            if (sensorCode(airMeterSensorName(code)) != code)
                wrong << "sensor " + QString::number(code);
        }
        // Stops at 5 because the short form of 6 to 8 is "1 Bit", which converts back to 0. The
        // full names below cover all nine codes.
        for (int code = 0; code <= 5; ++code) {
            if (optionCode(lengthName(code, false)) != code)
                wrong << "short length " + QString::number(code);
        }
        for (int code = 0; code <= 8; ++code) {
            if (lengthCode(lengthName(code, true)) != code)
                wrong << "length " + QString::number(code);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void maxValues_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("minimum");
        // Indexed by length code. The unsigned lengths hold all bits set, such as 63 for the 6 Bit
        // of code 3, while the percentage of code 6 ends at 100.
        const int max[] = {1, 3, 15, 63, 255, 65535, 100, 32767, 32767};
        // Only codes 7 and 8 reach below zero, and their range is symmetric: the minimum is
        // -32767, not -32768.
        for (int code = 0; code <= 8; ++code)
            QTest::addRow("%d", code) << code << max[code] << (code >= 7 ? -32767 : 0);
        // A code outside 0 to 8 has the empty range 0 to 0.
        QTest::newRow("9") << 9 << 0 << 0;
        QTest::newRow("-1") << -1 << 0 << 0;
    }
    void maxValues()
    {
        QFETCH(int, code);
        QFETCH(int, maximum);
        QFETCH(int, minimum);
        QCOMPARE(getMaxValue(code), maximum);
        QCOMPARE(getMinValue(code), minimum);
    }
};

// The texts need no window, so this main makes a QCoreApplication and the test runs without a
// display. The moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TstPropertyTexts)
#include "tst_propertytexts.moc"
