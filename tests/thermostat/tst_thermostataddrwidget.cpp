// The thermostat address panel: which rows a configuration shows, what the
// labels show, which row is marked for a drop and which object is chosen.
#include "thermostat/thermostataddrwidget.h"
#include "thermostatfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace thermofixture;

namespace {

// Row keys by ThermostatObjectIndex.
const char *const kKeys[ThermostatObjectCount] = {
    "indoor_temperature", "outdoor_temperature", "humidity", "cool_set", "cool_status", "heat_set",
    "heat_status", "comfort_set", "comfort_status", "standby_set", "standby_status", "night_set",
    "night_status", "protect_set", "protect_status", "cool_temperature_set", "heat_temperature_set",
    "temperature_set", "cool_continuous", "cool_pwm", "heat_continuous", "heat_pwm", "continuous", "pwm",
    "fanspeed_set", "fanspeed_status", "fan_auto_set", "fan_auto_status", "cool_comfort_status",
    "cool_standby_status", "cool_night_status", "cool_protect_status", "heat_comfort_status",
    "heat_standby_status", "heat_night_status", "heat_protect_status", "fan_manual_set",
    "fan_manual_status"};

QList<int> range(int first, int last)
{
    // Both ends are included, so range(7, 14) yields eight indexes; the list is empty when first
    // is greater than last.
    QList<int> l;
    for (int i = first; i <= last; ++i)
        l << i;
    return l;
}

bool isRed(const QLabel *label)
{
    // The three colour groups must agree, otherwise a label could lose its mark when the window is
    // inactive or the label disabled.
    return label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::red)
        && label->palette().color(QPalette::Inactive, QPalette::WindowText) == QColor(Qt::red)
        && label->palette().color(QPalette::Disabled, QPalette::WindowText) == QColor(Qt::red);
}

bool isBlack(const QLabel *label)
{
    // This is not the opposite of isRed(): a label in some third colour is neither red nor black,
    // so tests that care about both check both.
    return label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::black)
        && label->palette().color(QPalette::Disabled, QPalette::WindowText) == QColor(Qt::black);
}

} // namespace

// Drives the panel through its child widgets, found by object name. Each test adjusts record first
// and then calls configure(), which builds a new panel on it; init() restores the record before
// every data row, so changes do not leak into the next one.
class TstThermostatAddrWidget : public QObject
{
    Q_OBJECT

    Thermostat_S record;
    // Holds the panel that was given the address of record. It is declared after record and so
    // destroyed before it, and cleanup() releases it after each row in any case.
    std::unique_ptr<ThermostatAddrWidget> panel;

    // The three lookups build the name from a prefix and the key in kKeys, so the order of that
    // table ties a row to its index. A misspelt key gives a null pointer.
    QRadioButton *radio(int i) { return panel->findChild<QRadioButton *>(QString("radioButton_") + kKeys[i]); }
    QLabel *addrLabel(int i) { return panel->findChild<QLabel *>(QString("label_addr_") + kKeys[i]); }
    QLabel *lengthLabel(int i) { return panel->findChild<QLabel *>(QString("label_type_") + kKeys[i]); }

    void configure(const QString &addr = "3/4/5", const QString &length = "2 Byte")
    {
        // Replaces the panel of an earlier call. The dropped address and length stand for what a
        // user drags onto the panel; after selectFirstObject() object 0 is the chosen one and
        // displays them.
        panel = std::make_unique<ThermostatAddrWidget>();
        panel->setThermostatData(&record);
        panel->setGroupAddr(addr, length);
        panel->selectFirstObject();
    }

    // Indexes of the rows whose labels are red.
    QList<int> redRows()
    {
        QList<int> red;
        // One red label is enough to count the row, since the chosen row can have a red address
        // next to a black length when the dropped length suits the object.
        for (int i = 0; i < ThermostatObjectCount; ++i)
            if (isRed(addrLabel(i)) || isRed(lengthLabel(i)))
                red << i;
        return red;
    }

private slots:
    void init()
    {
        record = everyGroupChanged();
    }

    void cleanup() { panel.reset(); }

    void rowsShown_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("share");
        QTest::addColumn<int>("coolType");
        QTest::addColumn<int>("heatType");
        QTest::addColumn<int>("shareType");
        QTest::addColumn<int>("fanAuto");
        QTest::addColumn<QList<int>>("shown");

        // Thirteen rows that do not depend on the configuration: the three measurements, the set
        // and status rows of comfort, standby, night and protect, and the two fan speed rows.
        const QList<int> always = QList<int>{0, 1, 2} + range(7, 14) + QList<int>{24, 25};
        const QList<int> fan = {26, 27, 36, 37};
        const QList<int> coolStatus = range(28, 31);
        const QList<int> heatStatus = range(32, 35);
        // Cooling alone shows row 3 and heating alone row 5; the status rows 4 and 6 join them
        // when both modes are available.
        const QList<int> bothModes = {3, 4, 5, 6};

        // The control types that should not matter are set against the one that should. Here
        // cooling has type 1 and selects row 19; taking the heating or shared type 0 by mistake
        // would select row 18 and fail.
        QTest::newRow("cooling, switching, shared ignored") << 0 << 1 << 1 << 0 << 0 << 1
            << always + QList<int>{3, 15, 19} + coolStatus + fan;
        QTest::newRow("cooling, fan auto off") << 0 << 0 << 0 << 1 << 1 << 0
            << always + QList<int>{3, 15, 18} + coolStatus;
        QTest::newRow("heating") << 1 << 0 << 1 << 0 << 1 << 1
            << always + QList<int>{5, 16, 20} + heatStatus + fan;
        QTest::newRow("both, shared, continuous") << 2 << 1 << 1 << 1 << 0 << 1
            << always + bothModes + QList<int>{17, 22} + coolStatus + heatStatus + fan;
        QTest::newRow("both, shared, switching") << 2 << 1 << 0 << 0 << 1 << 1
            << always + bothModes + QList<int>{17, 23} + coolStatus + heatStatus + fan;
        QTest::newRow("both, cooling continuous, heating pwm") << 2 << 0 << 0 << 1 << 1 << 1
            << always + bothModes + QList<int>{15, 16, 18, 21} + coolStatus + heatStatus + fan;
        QTest::newRow("both, cooling pwm, heating continuous") << 2 << 0 << 1 << 0 << 0 << 0
            << always + bothModes + QList<int>{15, 16, 19, 20} + coolStatus + heatStatus;
        // Sharing needs exactly the value 1. With 2 the separate temperature rows 15 and 16
        // appear, cooling type 0 selects 18 and heating type 1 selects 21.
        QTest::newRow("share 2 counts as not shared") << 2 << 2 << 0 << 1 << 0 << 1
            << always + bothModes + QList<int>{15, 16, 18, 21} + coolStatus + heatStatus + fan;
    }

    void rowsShown()
    {
        QFETCH(int, system);
        QFETCH(int, share);
        QFETCH(int, coolType);
        QFETCH(int, heatType);
        QFETCH(int, shareType);
        QFETCH(int, fanAuto);
        QFETCH(QList<int>, shown);

        record.system_control_type = system;
        record.heat_cool_share_object = share;
        record.cool_control.control_type = coolType;
        record.heat_control.control_type = heatType;
        record.share_control.control_type = shareType;
        record.fan_mode_auto_enable = fanAuto;
        configure();
        for (int i = 0; i < ThermostatObjectCount; ++i) {
            const bool expected = shown.contains(i);
            // isHidden() reads the widget's own flag. isVisible() would be false for all rows
            // here, because the panel itself is not shown on screen.
            for (QWidget *w : {static_cast<QWidget *>(radio(i)), static_cast<QWidget *>(addrLabel(i)),
                               static_cast<QWidget *>(lengthLabel(i))})
                QVERIFY2(w && w->isHidden() != expected,
                         qPrintable(QString("%1 %2").arg(kKeys[i], expected ? "hidden" : "shown")));
        }
        QCOMPARE(panel->currentObjectIndex(), 0);
    }

    void labelsShowTheRecord_data()
    {
        QTest::addColumn<int>("object");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 Bit") << int(ThermoObjCoolSet) << 0 << "1 Bit";
        QTest::newRow("1 Byte(0...100%)") << int(ThermoObjFanAutoSet) << 6 << "1 Byte(0...100%)";
        QTest::newRow("2 Byte(signed)") << int(ThermoObjNightSet) << 7 << "2 Byte(signed)";
        QTest::newRow("2 Byte(float)") << int(ThermoObjOutdoorTemperature) << 8 << "2 Byte(float)";
        // Codes without a name, above and below the known ones, fall back to "1 Bit".
        QTest::newRow("code 9") << int(ThermoObjHumidity) << 9 << "1 Bit";
        QTest::newRow("code -1") << int(ThermoObjFanManualStatus) << -1 << "1 Bit";
        QTest::newRow("setpoint status keeps 2 Byte") << int(ThermoObjHeatNightStatus) << 0 << "2 Byte";
    }

    void labelsShowTheRecord()
    {
        QFETCH(int, object);
        QFETCH(int, code);
        QFETCH(QString, shown);
        // System type 2 brings both cooling and heating rows into play. The table leaves out
        // object 0, because that one is chosen by configure() and displays the dropped data
        // instead of the record's.
        record.system_control_type = 2;
        thermostatObject(record, object)->length = code;
        // Markup in an address has to appear literally; with automatic text format the label would
        // render it bold and hide the tags.
        thermostatObject(record, object)->addr = "<b>7/7/7</b>";
        configure();
        QCOMPARE(lengthLabel(object)->text(), shown);
        QCOMPARE(addrLabel(object)->text(), QString("<b>7/7/7</b>"));
        QCOMPARE(addrLabel(object)->textFormat(), Qt::PlainText);
        QCOMPARE(lengthLabel(object)->textFormat(), Qt::PlainText);
        QVERIFY(isBlack(addrLabel(object)));
        // The colour of the length label is left unchecked from ThermoObjCoolComfortStatus
        // upwards, which also covers the fan manual rows at the end of the index range.
        QVERIFY(isBlack(lengthLabel(object)) || object >= ThermoObjCoolComfortStatus);
    }

    void markingTheChosenObject()
    {
        record.fan_mode_auto_enable = 1;
        configure("3/4/5", "2 Byte");

        // Right after configuration object 0 is chosen and shows the drop.
        QVERIFY(radio(ThermoObjIndoorTemperature)->isChecked());
        QCOMPARE(panel->currentObjectIndex(), 0);
        QCOMPARE(addrLabel(0)->text(), QString("3/4/5"));
        // Row 0 is found through its address label alone: "2 Byte" suits the indoor temperature,
        // so its length label stays black.
        QCOMPARE(redRows(), QList<int>{0});

        // A length-taking object marks both labels, with the dropped length.
        radio(ThermoObjFanAutoStatus)->click();
        QCOMPARE(panel->currentObjectIndex(), int(ThermoObjFanAutoStatus));
        QVERIFY(isRed(addrLabel(ThermoObjFanAutoStatus)) && isRed(lengthLabel(ThermoObjFanAutoStatus)));
        QCOMPARE(addrLabel(ThermoObjFanAutoStatus)->text(), QString("3/4/5"));
        QCOMPARE(lengthLabel(ThermoObjFanAutoStatus)->text(), QString("2 Byte"));
        QCOMPARE(redRows(), QList<int>{ThermoObjFanAutoStatus});
        // Leaving a row brings the record's own address back, here "1/0/100", so the drop is a
        // preview and has not been written into the record.
        QCOMPARE(addrLabel(0)->text(), record.measure_obj.indoor_temperature.addr);

        // A fixed-length object shows the dropped length too, red as it
        // differs (1 Byte); the previous row goes back.
        radio(ThermoObjFanspeedSet)->click();
        QVERIFY(isRed(addrLabel(ThermoObjFanspeedSet)));
        QVERIFY(isRed(lengthLabel(ThermoObjFanspeedSet)));
        QCOMPARE(lengthLabel(ThermoObjFanspeedSet)->text(), QString("2 Byte"));
        QCOMPARE(redRows(), QList<int>{ThermoObjFanspeedSet});
        QCOMPARE(addrLabel(ThermoObjFanAutoStatus)->text(), record.button_obj.fan_auto.status.addr);
        // The fixture stores length code 27 % 6 = 3 in this object, so its text differs from the
        // dropped "2 Byte" and a label left behind would be caught.
        QCOMPARE(lengthLabel(ThermoObjFanAutoStatus)->text(),
                 ThermostatAddrWidget::lengthText(record.button_obj.fan_auto.status.length));
    }

    // The chosen object's length label shows the dropped length: red where
    // the object takes it (it is written) or where it differs from the
    // object's own length, black where it suits.
    void droppedLengthOnTheChosenObject_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("object");
        QTest::addColumn<bool>("red");
        QTest::newRow("2 Byte on the 2 Byte indoor temperature") << "2 Byte" << int(ThermoObjIndoorTemperature) << false;
        QTest::newRow("2 Byte(float) on the indoor temperature") << "2 Byte(float)" << int(ThermoObjIndoorTemperature)
                                                                 << false;
        QTest::newRow("1 Bit on the indoor temperature") << "1 Bit" << int(ThermoObjIndoorTemperature) << true;
        // The comparison is with the length that belongs to the object, not with the stored code:
        // the fixture puts code 8 - 24 % 3 = 8 into the fan speed, yet "1 Byte" has to count as
        // suitable.
        QTest::newRow("1 Byte on the 1 Byte fan speed") << "1 Byte" << int(ThermoObjFanspeedSet) << false;
        QTest::newRow("2 Byte on the fan speed") << "2 Byte" << int(ThermoObjFanspeedSet) << true;
        QTest::newRow("1 Bit on a setpoint status") << "1 Bit" << int(ThermoObjCoolComfortStatus) << true;
        QTest::newRow("1 Byte on the fan auto status, which takes it") << "1 Byte" << int(ThermoObjFanAutoStatus)
                                                                        << true;
    }

    void droppedLengthOnTheChosenObject()
    {
        QFETCH(QString, length);
        QFETCH(int, object);
        QFETCH(bool, red);
        record.fan_mode_auto_enable = 1;
        // Cooling shows the cooling setpoint status rows and fan auto shows the fan auto rows, so
        // the objects of the table have their rows on display.
        record.system_control_type = 0;
        configure("3/4/5", length);
        // configure() has already chosen the indoor temperature, so it needs no click.
        if (object != ThermoObjIndoorTemperature)
            radio(object)->click();
        QVERIFY(radio(object)->isChecked());
        QCOMPARE(lengthLabel(object)->text(), length);
        QCOMPARE(isRed(lengthLabel(object)), red);
        QCOMPARE(isBlack(lengthLabel(object)), !red);
    }

    void chosenIndex_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        // Keys and numbers are written out instead of being taken from kKeys, so a shift in the
        // order of the enumeration is noticed.
        QTest::newRow("Heating(setting)") << "heat_set" << 5;
        QTest::newRow("Heating(status)") << "heat_status" << 6;
        QTest::newRow("Protection(status)") << "protect_status" << 14;
        QTest::newRow("Heating continuous") << "heat_continuous" << 20;
        QTest::newRow("Cooling protection") << "cool_protect_status" << 31;
        QTest::newRow("Fan manual(status)") << "fan_manual_status" << 37;
    }

    void chosenIndex()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        record.system_control_type = 2;
        record.heat_control.control_type = 0;
        configure();
        panel->findChild<QRadioButton *>("radioButton_" + key)->click();
        QCOMPARE(panel->currentObjectIndex(), index);
        // The address label is checked because it turns red for a chosen object whatever the
        // dropped length is.
        QVERIFY(isRed(addrLabel(index)));
    }

    void translated_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("Chinese") << ":/tr_SC.qm";
        QTest::newRow("German") << ":/tr_de_SC.qm";
    }

    // Every caption and title is translated; the length names stay.
    void translated()
    {
        QFETCH(QString, catalogue);
        ThermostatAddrWidget english;
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        // The translator is active just while the second panel is constructed. The first one
        // therefore has the source texts, and the second must pick up its translations in its
        // constructor.
        QCoreApplication::installTranslator(&translator);
        ThermostatAddrWidget translatedPanel;
        QCoreApplication::removeTranslator(&translator);

        for (QLabel *label : english.findChildren<QLabel *>()) {
            // Widgets are paired by object name, so a label without a counterpart of that name
            // would give a null pointer here.
            const QString other = translatedPanel.findChild<QLabel *>(label->objectName())->text();
            // Length and address labels must be identical in both languages; for the remaining
            // labels an unchanged text means that the catalogue lacks an entry.
            if (label->objectName().startsWith("label_type_") || label->objectName().startsWith("label_addr_"))
                QCOMPARE(other, label->text());
            else
                QVERIFY2(other != label->text(), qPrintable(label->text()));
        }
        QVERIFY(translatedPanel.findChild<QGroupBox *>("groupBox")->title()
                != english.findChild<QGroupBox *>("groupBox")->title());
        for (QRadioButton *r : english.findChildren<QRadioButton *>())
            QVERIFY2(translatedPanel.findChild<QRadioButton *>(r->objectName())->text() != r->text(),
                     qPrintable(r->text()));
    }
};

// Supplies main() with an application object and runs the private slots. The moc include below is
// needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TstThermostatAddrWidget)
#include "tst_thermostataddrwidget.moc"
