// The thermostat settings dialog: start state, the rules that keep pages,
// rows and groups in step with the choices, value ranges, address typing and
// checking, load and OK, the objects OK checks per system type, and Cancel.
#include "recordingnotifier.h"
#include "thermostat/thermostatsettingdialog.h"
#include "thermostatfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QValidator>
#include <QtTest>

#include <memory>

using namespace thermofixture;

namespace {

// Address line edits by ThermostatObjectIndex.
const char *const kAddressEdits[ThermostatObjectCount] = {
    "lineEdit_object_indoor_temperature_addr", "lineEdit_object_outdoor_temperature_addr",
    "lineEdit_object_humidity_addr",
    "lineEdit_cool_set_addr", "lineEdit_cool_status_addr", "lineEdit_heat_set_addr", "lineEdit_heat_status_addr",
    "lineEdit_comfort_set_addr", "lineEdit_comfort_status_addr", "lineEdit_standby_set_addr",
    "lineEdit_standby_status_addr", "lineEdit_night_set_addr", "lineEdit_night_status_addr",
    "lineEdit_protect_set_addr", "lineEdit_protect_status_addr",
    "lineEdit_cool_temperature_set_addr", "lineEdit_heat_temperature_set_addr",
    "lineEdit_coolheat_share_temperature_set_addr",
    "lineEdit_cool_continuous_addr", "lineEdit_cool_pwm_addr", "lineEdit_heat_continuous_addr",
    "lineEdit_heat_pwm_addr", "lineEdit_share_continuous_addr", "lineEdit_share_pwm_addr",
    "lineEdit_fanspeed_set_addr", "lineEdit_fanspeed_status_addr",
    "lineEdit_fanmode_auto_set_addr", "lineEdit_fanmode_auto_status_addr",
    "lineEdit_cool_comfort_addr", "lineEdit_cool_standby_addr", "lineEdit_cool_night_addr",
    "lineEdit_cool_protect_addr", "lineEdit_heat_comfort_addr", "lineEdit_heat_standby_addr",
    "lineEdit_heat_night_addr", "lineEdit_heat_protect_addr",
    "lineEdit_fanmode_manual_set_addr", "lineEdit_fanmode_manual_status_addr"};

// The sixteen switchable halves: length combo and value box.
const QStringList kHalves = {"cool_set", "cool_status", "heat_set", "heat_status", "comfort_set",
                             "comfort_status", "standby_set", "standby_status", "night_set",
                             "night_status", "protect_set", "protect_status", "fanmode_auto_set",
                             "fanmode_auto_status", "fanmode_manual_set", "fanmode_manual_status"};

// Widget sets the rules show and hide together.
QStringList widgetSet(const QString &name)
{
    // Built on the first call and reused afterwards. One name stands for widgets that must change
    // together, so the expectation strings stay short and a widget that is left behind still fails
    // by its own name.
    static const QHash<QString, QStringList> sets = {
        {"minDistance", {"group_minimum_distance"}},
        {"coolSetpoints", {"label_comfort_cool", "doubleSpinBox_comfort_cool", "label_standby_cool",
                           "doubleSpinBox_standby_cool", "label_night_cool", "doubleSpinBox_night_cool",
                           "label_protect_cool", "doubleSpinBox_protect_cool"}},
        {"heatSetpoints", {"label_comfort_heat", "doubleSpinBox_comfort_heat", "label_standby_heat",
                           "doubleSpinBox_standby_heat", "label_night_heat", "doubleSpinBox_night_heat",
                           "label_protect_heat", "doubleSpinBox_protect_heat"}},
        {"coolTempSet", {"groupBox_object_cool_temperature_set"}},
        {"heatTempSet", {"groupBox_object_heat_temperature_set"}},
        {"shareTempSet", {"groupBox_object_coolheat_share_temperature_set"}},
        {"coolingGroup", {"groupBox_object_cooling"}},
        {"heatingGroup", {"groupBox_object_heating"}},
        {"coolStatus", {"label_cool_status_title", "label_cool_status_addr", "label_cool_status_length",
                        "label_cool_status_value", "lineEdit_cool_status_addr", "comboBox_cool_status_length",
                        "spinBox_cool_status_value"}},
        {"heatStatus", {"label_heat_status_title", "label_heat_status_addr", "label_heat_status_length",
                        "label_heat_status_value", "lineEdit_heat_status_addr", "comboBox_heat_status_length",
                        "spinBox_heat_status_value"}},
        {"coolContinuous", {"groupBox_object_cool_continuous"}},
        {"coolPwm", {"groupBox_object_cool_pwm"}},
        {"heatContinuous", {"groupBox_object_heat_continuous"}},
        {"heatPwm", {"groupBox_object_heat_pwm"}},
        {"shareContinuous", {"groupBox_object_share_continuous"}},
        {"sharePwm", {"groupBox_object_share_pwm"}},
        {"shareWidgets", {"label_share_object", "comboBox_share_object"}},
        {"coolSetpointStatus", {"groupBox_object_cool_comfort_temperature", "groupBox_object_cool_standby_temperature",
                                "groupBox_object_cool_night_temperature", "groupBox_object_cool_protect_temperature"}},
        {"heatSetpointStatus", {"groupBox_object_heat_comfort_temperature", "groupBox_object_heat_standby_temperature",
                                "groupBox_object_heat_night_temperature", "groupBox_object_heat_protect_temperature"}},
        {"indoorPeriod", {"label_indoor_temperature_sensor", "spinBox_indoor_temperature_sensor_period"}},
        {"indoorCorrection", {"label_indoor_temperature_sensor_correction", "doubleSpinBox_indoor_temperature_correction"}},
        {"humidityFields", {"label_humidity_sensor", "spinBox_humidity_sensor_period",
                            "label_humidity_sensor_correction", "spinBox_humidity_sensor_correction"}},
        {"intervalFields", {"label_interval_time", "doubleSpinBox_interva_time"}},
        {"fanModeGroups", {"groupBox_object_fan_auto", "groupBox_object_fan_manual"}},
    };
    // A name that is not a set is taken as a single widget name, which lets tests pass
    // "groupBox_object_fanspeed" directly. A misspelt set name ends up here too and then fails in
    // verifyShown() because no such widget exists.
    return sets.value(name, {name});
}

// The four fields of each preset combo, in the order the presets test uses.
QStringList presetFields(const QString &stem)
{
    // The position matters to callers: element 1 is the range spin box, which loadShowsTheRecord()
    // picks out to tell whether the user-defined fields are shown.
    return {"label_" + stem + "_range", "spinBox_" + stem + "_range", "label_" + stem + "_time",
            "spinBox_" + stem + "_time"};
}

// A stem gives the names of a preset combo, "comboBox_" + stem + "_index", and of its fields
// through presetFields(). Stems starting with "heat_" or "coolheat_heat_" have five entries with
// the user-defined one at 4; the others have three with it at 2.
const QStringList kPresetStems = {"cool_continuous", "cool_pwm", "heat_continuous", "heat_pwm",
                                  "coolheat_cool_continuous", "coolheat_cool_pwm",
                                  "coolheat_heat_continuous", "coolheat_heat_pwm"};

// What the dialog has emitted since open(): the names of the signals in order of arrival, and a
// copy of each saved record.
struct Signals
{
    QStringList order;
    QList<Thermostat_S> saved;
};

Thermostat_S onKnxPanel(Thermostat_S t = Thermostat_S())
{
    // The panel size matters for loading: the position boxes take their maximum from it, 480 for x
    // and 800 for y. The remaining fields stay as passed in, or at their defaults when no record
    // is given.
    t.panel.panel_type = 2;
    t.panel.panel_size = QSize(480, 800);
    return t;
}

} // namespace

// Works on the real dialog by setting its widgets and reading back widgets, emitted signals and
// recorded messages. Tests of the visibility rules create a bare dialog, while tests of loading
// and saving go through open(). There is no shared starting state besides sig, which open()
// empties.
class TstThermostatDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<ThermostatSettingDialog> dialog;
    // Belongs to the test object rather than to the dialog, so it can still be read after a dialog
    // has deleted itself.
    Signals sig;

    // Finds a child by name and type. A widget of another type gives null as well, and the warning
    // names it before the caller runs into the null pointer.
    template<typename T = QWidget>
    T *w(const QString &name)
    {
        T *found = dialog->findChild<T *>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }

    QListWidget *list() { return w<QListWidget>("listWidget"); }
    QComboBox *combo(const QString &name) { return w<QComboBox>(name); }
    QLineEdit *edit(int objectIndex) { return w<QLineEdit>(kAddressEdits[objectIndex]); }

    // Replaces the current dialog, loads t and then starts listening. The connections are made
    // after setParameter(), so whatever loading might emit is not recorded.
    void open(const Thermostat_S &t)
    {
        dialog = std::make_unique<ThermostatSettingDialog>();
        dialog->setParameter(t);
        sig = Signals();
        connect(dialog.get(), &ThermostatSettingDialog::eSaveParameter, this, [this](Thermostat_S p) {
            sig.order << "save";
            sig.saved << p;
        });
        connect(dialog.get(), &ThermostatSettingDialog::eNeedUpdate, this, [this] { sig.order << "update"; });
    }

    // click() runs the handlers before it returns, so sig and the recorded messages can be checked
    // straight afterwards.
    void pressOk() { w<QPushButton>("pushButton_ok")->click(); }

    // "name" shown, "!name" hidden; a name is a widget set or "rowN" of the page list.
    void verifyShown(const QString &expectations)
    {
        // For "!row5" the name becomes "row5" and the row number 5, and the check passes when that
        // list row is hidden. A failing QVERIFY2 leaves just this helper; the calling test runs on
        // but is already marked as failed.
        for (const QString &token : expectations.split(' ', Qt::SkipEmptyParts)) {
            const bool shown = !token.startsWith('!');
            const QString name = shown ? token : token.mid(1);
            if (name.startsWith("row")) {
                const int row = name.mid(3).toInt();
                QVERIFY2(list()->isRowHidden(row) != shown, qPrintable(token));
                continue;
            }
            for (const QString &widget : widgetSet(name)) {
                QWidget *x = w(widget);
                QVERIFY2(x, qPrintable(widget));
                // Looks at the widget's own flag, so it works without showing the dialog and for
                // pages of a stack that are not in front. A widget inside a hidden group still
                // counts as shown unless it is hidden itself, so an expectation has to name the
                // group.
                QVERIFY2(x->isHidden() != shown, qPrintable(token + ": " + widget));
            }
        }
    }

private slots:
    // Runs after each data row. It does nothing for cancelEmitsNothing(), which has handed its
    // dialog over by then.
    void cleanup() { dialog.reset(); }

    void startState()
    {
        // No record is loaded at first, so this checks what the constructor alone sets up.
        dialog = std::make_unique<ThermostatSettingDialog>();

        const Qt::WindowFlags hints = Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        // The toolkit adds the system menu that goes with the buttons.
        QCOMPARE(dialog->windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowSystemMenuHint), hints);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->isWindow());
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(dialog->minimumSize(), QSize(761, 547));
        QCOMPARE(dialog->maximumSize(), QSize(761, 547));
        QCOMPARE(dialog->windowTitle(), QString("Thermostat setting"));

        // One validator object serves all the address fields. addressTyping() relies on this when
        // it tries just two of them.
        const QValidator *shared = edit(0)->validator();
        QVERIFY(shared);
        for (int i = 0; i < ThermostatObjectCount; ++i)
            QVERIFY2(edit(i) && edit(i)->validator() == shared, kAddressEdits[i]);

        // The page for cooling alone, with continuous control: list row 5 is there, rows 6 and 7
        // are not. The sensor periods are hidden because both sensors start on a choice other than
        // 0.
        verifyShown("!indoorPeriod indoorCorrection !humidityFields !shareWidgets coolSetpoints "
                    "!heatSetpoints !minDistance !coolStatus coolTempSet !heatTempSet !shareTempSet "
                    "coolingGroup !heatingGroup row5 !row6 !row7 coolContinuous !coolPwm !heatContinuous "
                    "!heatPwm !shareContinuous !sharePwm coolSetpointStatus !heatSetpointStatus "
                    "!fanModeGroups intervalFields");
        for (const QString &stem : kPresetStems)
            for (const QString &field : presetFields(stem))
                QVERIFY2(w(field)->isHidden(), qPrintable(field));
        QVERIFY(!combo("comboBox_humidity_sensor_type")->isEnabled());
        // Still enabled although the system starts as cooling. systemTypeRules() expects it
        // disabled after cooling has been chosen, so the start state is not the same as the state
        // reached by a change.
        QVERIFY(combo("comboBox_init_mode_temperature")->isEnabled());
        QCOMPARE(w<QStackedWidget>("stackedWidget_pi_heat")->currentIndex(), 0);

        // Showing the dialog and focusing the page list keeps the start page.
        dialog->setParameter(onKnxPanel());
        dialog->show();
        // Focus reaches the list once the window is really on screen, so the wait has to come
        // before setFocus().
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // An item view without a current item picks its first one when it gains focus. Here that
        // would turn the stack to page 0, so the row must remain -1 and the page 1.
        list()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(list()->currentRow(), -1);
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 1);

        // Once a row is chosen, list row and page number agree.
        list()->setCurrentRow(0);
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    }

    void systemTypeRules_data()
    {
        QTest::addColumn<QList<int>>("types");      // system types chosen in turn
        QTest::addColumn<QList<int>>("shares");     // share choices made after the types
        QTest::addColumn<QList<int>>("piTypes");    // cooling, heating, shared control type
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("initMode");          // index of the initial cooling/heating choice
        QTest::addColumn<bool>("initEnabled");

        // The status widgets of cooling are hidden one by one inside a group that stays visible,
        // hence both "coolingGroup" and "!coolStatus". Continuous or pwm is left open, for the
        // data rows to add.
        const QString cooling = "row5 !row6 !row7 !minDistance coolSetpoints !heatSetpoints coolTempSet "
                                "!heatTempSet !shareTempSet coolingGroup !coolStatus !heatingGroup "
                                "!heatContinuous !heatPwm !shareContinuous !sharePwm !shareWidgets "
                                "coolSetpointStatus !heatSetpointStatus";
        const QString heating = "!row5 row6 !row7 !minDistance !coolSetpoints heatSetpoints !coolTempSet "
                                "heatTempSet !shareTempSet !coolingGroup heatingGroup !heatStatus "
                                "!coolContinuous !coolPwm !shareContinuous !sharePwm !shareWidgets "
                                "!coolSetpointStatus heatSetpointStatus";
        const QString both = "!minDistance coolSetpoints heatSetpoints coolingGroup coolStatus heatingGroup "
                             "heatStatus shareWidgets coolSetpointStatus heatSetpointStatus";
        // The two variants of the combined system. Separate control uses list rows 5 and 6 with
        // two temperature groups; shared control replaces them by row 7 with one group and hides
        // the four separate control groups.
        const QString separate = "row5 row6 !row7 !shareTempSet coolTempSet heatTempSet !shareContinuous "
                                 "!sharePwm";
        const QString sharedOnly = "!row5 !row6 row7 shareTempSet !coolTempSet !heatTempSet !coolContinuous "
                                   "!coolPwm !heatContinuous !heatPwm";
        // The text for both modes with the minimum distance group turned from hidden to shown; the
        // rows for system type 2 use this one. replace() works on a copy because both is constant.
        const QString combined = QString(both).replace("!minDistance", "minDistance");

        QTest::newRow("cooling") << QList<int>{0} << QList<int>{} << QList<int>{0, 1, 1}
                                 << cooling + " coolContinuous !coolPwm" << 0 << false;
        // Cooling has control type 1 while heating and shared have 0, so coolPwm appears only if
        // the cooling choice is the one consulted.
        QTest::newRow("cooling, switching") << QList<int>{2, 0} << QList<int>{} << QList<int>{1, 0, 0}
                                            << cooling + " !coolContinuous coolPwm" << 0 << false;
        QTest::newRow("heating, switching") << QList<int>{1} << QList<int>{} << QList<int>{0, 1, 0}
                                            << heating + " !heatContinuous heatPwm" << 1 << false;
        QTest::newRow("heating, continuous") << QList<int>{1} << QList<int>{} << QList<int>{1, 0, 1}
                                             << heating + " heatContinuous !heatPwm" << 1 << false;
        QTest::newRow("both, not shared") << QList<int>{2} << QList<int>{} << QList<int>{1, 0, 1}
                                          << combined + " " + separate + " coolPwm !coolContinuous "
                                                 "heatContinuous !heatPwm" << 1 << true;
        QTest::newRow("both, shared") << QList<int>{2} << QList<int>{1} << QList<int>{0, 0, 1}
                                      << combined + " " + sharedOnly + " sharePwm !shareContinuous"
                                      << 1 << true;
        QTest::newRow("shared, then not shared") << QList<int>{2} << QList<int>{1, 0} << QList<int>{0, 1, 0}
                                                 << combined + " " + separate + " coolContinuous !coolPwm "
                                                        "heatPwm !heatContinuous" << 1 << true;
        // The test sets the initial mode to 1, the step through cooling makes it 0, and the return
        // to the combined system does not bring the 1 back. The share choice, in contrast,
        // survives while its row is hidden.
        QTest::newRow("shared kept through cooling") << QList<int>{2, 0, 2} << QList<int>{} << QList<int>{0, 0, 0}
                                                     << combined + " " + sharedOnly + " shareContinuous !sharePwm"
                                                     << 0 << true;
    }

    void systemTypeRules()
    {
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, shares);
        QFETCH(QList<int>, piTypes);
        QFETCH(QString, expected);
        QFETCH(int, initMode);
        QFETCH(bool, initEnabled);

        dialog = std::make_unique<ThermostatSettingDialog>();
        // "shared kept through cooling" starts shared; the share row is hidden
        // outside the combined system, the index stays.
        if (QString(QTest::currentDataTag()).startsWith("shared kept"))
            combo("comboBox_share_object")->setCurrentIndex(1);
        // The control types are set before the system type, so the rule for the system type has to
        // take existing choices into account when it decides which groups to show.
        combo("comboBox_cool_pi_control_type")->setCurrentIndex(piTypes[0]);
        combo("comboBox_heat_pi_control_type")->setCurrentIndex(piTypes[1]);
        combo("comboBox_coolheat_pi_control_type")->setCurrentIndex(piTypes[2]);
        // Index 1 is set so that the switch to 0 under cooling can be seen.
        combo("comboBox_init_mode_temperature")->setCurrentIndex(1);
        if (types.first() == 0)
            combo("comboBox_system_type")->setCurrentIndex(2);   // so that choosing 0 is a change
        // A combo reports a change just when its index really changes, so a type equal to the
        // current one would not run the rules.
        for (int type : types)
            combo("comboBox_system_type")->setCurrentIndex(type);
        for (int share : shares)
            combo("comboBox_share_object")->setCurrentIndex(share);

        verifyShown(expected);
        // Choosing cooling forces 0 and choosing heating 1, both locked; the combined system
        // leaves the index alone and unlocks the combo.
        QCOMPARE(combo("comboBox_init_mode_temperature")->currentIndex(), initMode);
        QCOMPARE(combo("comboBox_init_mode_temperature")->isEnabled(), initEnabled);
        // The three inner stacks follow their own control type whatever the system type is,
        // including the ones whose list row is hidden.
        QCOMPARE(w<QStackedWidget>("stackedWidget_pi_cool")->currentIndex(), piTypes[0]);
        QCOMPARE(w<QStackedWidget>("stackedWidget_pi_heat")->currentIndex(), piTypes[1]);
        QCOMPARE(w<QStackedWidget>("stackedWidget_pi_coolheat")->currentIndex(), piTypes[2]);
    }

    void hidingRowsKeepsThePage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("type");
        // The page in front is not itself hidden in this case, whereas the other two hide the very
        // row that is selected.
        QTest::newRow("page 0, heating") << 0 << 1;
        QTest::newRow("cooling control page, heating") << 5 << 1;
        QTest::newRow("cooling control page, shared") << 5 << 2;
    }

    void hidingRowsKeepsThePage()
    {
        QFETCH(int, row);
        QFETCH(int, type);
        dialog = std::make_unique<ThermostatSettingDialog>();
        // Sharing is chosen first so that system type 2 hides row 5 as well; without it the
        // combined system would keep that row.
        combo("comboBox_share_object")->setCurrentIndex(1);
        list()->setCurrentRow(row);
        combo("comboBox_system_type")->setCurrentIndex(type);
        QVERIFY(list()->isRowHidden(5));
        // Hiding the selected row must not move the selection, because that would turn the page
        // under the user. The row stays current although it can no longer be seen in the list.
        QCOMPARE(list()->currentRow(), row);
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), row);
    }

    void presetsOnlyShowOrHide_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("userDefined");
        // The stem decides where the user-defined entry sits: "coolheat_cool_pwm" gives 2 and
        // "coolheat_heat_pwm" gives 4.
        for (const QString &stem : kPresetStems)
            QTest::newRow(qPrintable(stem)) << stem << (stem.startsWith("heat_") || stem.startsWith("coolheat_heat_") ? 4 : 2);
    }

    void presetsOnlyShowOrHide()
    {
        QFETCH(QString, stem);
        QFETCH(int, userDefined);
        dialog = std::make_unique<ThermostatSettingDialog>();
        QComboBox *preset = combo("comboBox_" + stem + "_index");
        QSpinBox *range = w<QSpinBox>("spinBox_" + stem + "_range");
        QSpinBox *time = w<QSpinBox>("spinBox_" + stem + "_time");
        // Two marker values that must outlast every preset change: choosing a preset shows or
        // hides the fields but does not write into them.
        range->setValue(77);
        time->setValue(0);
        // The user-defined entry is the last one, so the combo has one item more than its index.
        QCOMPARE(preset->count(), userDefined + 1);
        // For a cooling combo this runs 2, 0, 1, 2, 1 and for a heating one 4, 0, 1, 4, 3. It thus
        // covers hiding, showing again after a hide, and the preset right next to the user-defined
        // entry.
        for (int index : {userDefined, 0, 1, userDefined, userDefined - 1}) {
            preset->setCurrentIndex(index);
            for (const QString &field : presetFields(stem))
                QVERIFY2(w(field)->isHidden() == (index != userDefined),
                         qPrintable(field + " at preset " + QString::number(index)));
            QCOMPARE(range->value(), 77);
            QCOMPARE(time->value(), 0);
        }
    }

    void simpleShowAndHide_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<int>("shownAt");
        QTest::addColumn<QString>("widgets");
        QTest::addColumn<QString>("untouched");
        // The correction fields share a page with the period but apply to both sensor choices, so
        // they are named as untouched.
        QTest::newRow("indoor sensor") << "comboBox_temperature_sensor_type" << 0 << "indoorPeriod"
                                       << "indoorCorrection";
        QTest::newRow("humidity sensor") << "comboBox_humidity_sensor_type" << 0 << "humidityFields" << "";
        QTest::newRow("auto switching") << "comboBox_switch_enable" << 1 << "intervalFields" << "";
        QTest::newRow("fan auto mode") << "comboBox_fan_auto_enable" << 1 << "fanModeGroups" << "fanspeedGroup";
    }

    void simpleShowAndHide()
    {
        QFETCH(QString, comboName);
        QFETCH(int, shownAt);
        QFETCH(QString, widgets);
        QFETCH(QString, untouched);
        dialog = std::make_unique<ThermostatSettingDialog>();
        // The first 1 may already be the current choice; the 0 and the last 1 are certain changes,
        // so both directions of the rule run.
        for (int index : {1, 0, 1}) {
            // The humidity combo is disabled in a new dialog, but that blocks user input and not
            // setCurrentIndex().
            combo(comboName)->setCurrentIndex(index);
            // The exclamation mark covers just the first name, so the widgets column has to hold a
            // single set name.
            verifyShown((index == shownAt ? "" : "!") + widgets);
            if (untouched == "indoorCorrection")
                verifyShown(untouched);
            if (untouched == "fanspeedGroup")
                verifyShown("groupBox_object_fanspeed");
        }
    }

    void valueRangeFollowsLength()
    {
        // The largest number that fits the bits of each length: index 0 is 1 bit with 1, index 2
        // is 4 bits with 15, index 4 is one byte with 255 and index 5 two bytes with 65535.
        const int maximum[] = {1, 3, 15, 63, 255, 65535};
        dialog = std::make_unique<ThermostatSettingDialog>();
        for (const QString &half : kHalves) {
            QComboBox *length = combo("comboBox_" + half + "_length");
            QSpinBox *value = w<QSpinBox>("spinBox_" + half + "_value");
            // The list ends with 4 on purpose: the step below needs the range of one byte, as 200
            // would be cut down under a shorter length.
            for (int i : {5, 0, 1, 2, 3, 4}) {
                length->setCurrentIndex(i);
                QVERIFY2(value->minimum() == 0 && value->maximum() == maximum[i],
                         qPrintable(half + " at " + length->currentText()));
            }
            // 200 under "1 Byte" drops to 15 under "4 Bit" and stays 15 back under "1 Byte".
            value->setValue(200);
            length->setCurrentIndex(2);
            QCOMPARE(value->value(), 15);
            // Widening the range does not bring the old number back, since the spin box replaced
            // it when the range shrank.
            length->setCurrentIndex(4);
            QCOMPARE(value->value(), 15);
        }
    }

    void addressTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dots") << "1.2.3" << "1.2.3";
        QTest::newRow("slashes") << "1/2/3" << "1/2/3";
        QTest::newRow("mixed") << "15.7/255" << "15.7/255";
        // The first bar is refused, so 2 lands next to 1 and makes main group 12. After the second
        // bar is refused too, 3 would make 123, above 15, and is dropped.
        QTest::newRow("bar is no separator") << "1|2|3" << "12";
        // The 6 would make 16 and is refused; the rest of the typing goes on behind the 1.
        QTest::newRow("main group 16") << "16/1/1" << "1/1/1";
        // The 8 is beyond the largest middle group 7, so the text stops after the slash.
        QTest::newRow("middle group 8") << "1/8" << "1/";
        QTest::newRow("sub group 256") << "1/2/256" << "1/2/25";
        QTest::newRow("letters") << "a1/b2" << "1/2";
    }

    void addressTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        dialog = std::make_unique<ThermostatSettingDialog>();
        for (int i : {int(ThermoObjIndoorTemperature), int(ThermoObjFanManualStatus)}) {
            // Sends one key at a time, so the validator judges every character against the text so
            // far and a refused one simply does not appear.
            QTest::keyClicks(edit(i), typed);
            QCOMPARE(edit(i)->text(), shown);
        }
    }

    void addressCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("slashes") << "1/2/3" << true << "1/2/3";
        // Dots are accepted on input but stored as slashes, so saved addresses have one notation.
        QTest::newRow("dots") << "1.2.3" << true << "1/2/3";
        QTest::newRow("mixed") << "1.2/3" << true << "1/2/3";
        QTest::newRow("largest") << "15/7/255" << true << "15/7/255";
        // Each part is within its range here, but 0/0/0 as a whole is not allowed.
        QTest::newRow("zero") << "0/0/0" << false << "";
        QTest::newRow("zero with dots") << "0.0.0" << false << "";
        QTest::newRow("main 16") << "16/0/1" << false << "";
        QTest::newRow("middle 8") << "1/8/1" << false << "";
        QTest::newRow("sub 256") << "1/2/256" << false << "";
        // A number written with a leading zero is refused although its value would fit.
        QTest::newRow("leading zero main") << "01/2/3" << false << "";
        QTest::newRow("leading zero sub") << "1/2/03" << false << "";
        QTest::newRow("bars") << "1|2|3" << false << "";
        QTest::newRow("incomplete") << "1/2" << false << "";
    }

    void addressCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        RecordingNotifier notes;
        Thermostat_S t = onKnxPanel();
        // A valid address that none of the rows enter. If the saved record still held it, OK would
        // not have read the field, which matters above all for the empty text.
        t.measure_obj.indoor_temperature.addr = "9/1/9";
        open(t);
        edit(ThermoObjIndoorTemperature)->setText(text);   // as pasted, past the typing check
        pressOk();
        if (accepted) {
            QCOMPARE(notes.messages.size(), 0);
            QCOMPARE(sig.saved.size(), 1);
            QCOMPARE(sig.saved.first().measure_obj.indoor_temperature.addr, stored);
            // The field keeps the notation that was entered; the change to slashes happens in the
            // saved record alone.
            QCOMPARE(edit(ThermoObjIndoorTemperature)->text(), text);
        } else {
            QCOMPARE(notes.messages.size(), 1);
            // The message names the object by the title of its group, and one failure gives one
            // message because the check stops there.
            QCOMPARE(notes.messages.first().icon, Notifier::Information);
            QCOMPARE(notes.messages.first().title, QString("Group address format error"));
            QCOMPARE(notes.messages.first().text,
                     QString("Group address (<font color=red>Indoor temperature</font>) format must be "
                             "[0...15]/[0...7]/[0...255], but not be (0/0/0)."));
            QCOMPARE(notes.messages.first().buttons, int(Notifier::Ok));
            // A refused address stops OK before it emits, so neither the save nor the update
            // signal goes out.
            QVERIFY(sig.order.isEmpty());
        }
    }

    // The form shows each stored value where it belongs.
    void loadShowsTheRecord()
    {
        open(everyGroupChanged());
        // Pairs of widget name and expected display. Combos are compared by index, and fields
        // stored in tenths appear divided by ten: 125 as 12.5 for the interval, 65 as 6.5 for the
        // minimum distance. The position appears without its fraction.
        const QList<QPair<QString, double>> shown = {
            {"spinBox_x", 12}, {"spinBox_y", 40}, {"comboBox_system_type", 2}, {"comboBox_share_object", 1},
            {"comboBox_temperature_sensor_type", 0}, {"spinBox_indoor_temperature_sensor_period", 45},
            {"doubleSpinBox_indoor_temperature_correction", -3.3}, {"comboBox_humidity_sensor_type", 0},
            {"spinBox_humidity_sensor_period", 20}, {"spinBox_humidity_sensor_correction", -7},
            {"comboBox_isCelsius", 0}, {"comboBox_switch_enable", 1}, {"doubleSpinBox_interva_time", 12.5},
            {"comboBox_init_indoor_outdoor_show", 1}, {"comboBox_init_mode_temperature", 1},
            {"comboBox_init_mode_scene", 2},
            {"doubleSpinBox_comfort_cool", 21.5}, {"doubleSpinBox_standby_cool", 26.0},
            {"doubleSpinBox_night_cool", 30.0}, {"doubleSpinBox_protect_cool", 35.5},
            {"doubleSpinBox_comfort_heat", 20.5}, {"doubleSpinBox_standby_heat", 18.0},
            {"doubleSpinBox_night_heat", 17.0}, {"doubleSpinBox_protect_heat", 7.0},
            {"comboBox_heat_pi_control_type", 1}, {"comboBox_heat_continuous_index", 4},
            {"spinBox_heat_continuous_range", 60}, {"spinBox_heat_continuous_time", 120},
            {"spinBox_heat_continuous_min_value", 5}, {"spinBox_heat_continuous_max_value", 95},
            {"spinBox_heat_continuous_variation", 90}, {"spinBox_heat_continuous_period", 20},
            {"comboBox_heat_pwm_index", 4}, {"spinBox_heat_pwm_range", 55}, {"spinBox_heat_pwm_time", 100},
            {"spinBox_heat_pwm_min_value", 8}, {"spinBox_heat_pwm_max_value", 90}, {"spinBox_heat_pwm_period", 30},
            {"comboBox_cool_pi_control_type", 1}, {"comboBox_cool_continuous_index", 2},
            {"spinBox_cool_continuous_range", 70}, {"spinBox_cool_continuous_time", 200},
            {"spinBox_cool_continuous_min_value", 10}, {"spinBox_cool_continuous_max_value", 80},
            {"spinBox_cool_continuous_variation", 12}, {"spinBox_cool_continuous_period", 30},
            {"comboBox_cool_pwm_index", 1}, {"spinBox_cool_pwm_range", 50}, {"spinBox_cool_pwm_time", 150},
            {"spinBox_cool_pwm_min_value", 15}, {"spinBox_cool_pwm_max_value", 75}, {"spinBox_cool_pwm_period", 25},
            {"comboBox_coolheat_pi_control_type", 1},
            {"comboBox_coolheat_heat_continuous_index", 3}, {"spinBox_coolheat_heat_continuous_range", 35},
            {"spinBox_coolheat_heat_continuous_time", 140}, {"spinBox_coolheat_heat_continuous_min_value", 2},
            {"spinBox_coolheat_heat_continuous_max_value", 98},
            {"comboBox_coolheat_cool_continuous_index", 2}, {"spinBox_coolheat_cool_continuous_range", 25},
            {"spinBox_coolheat_cool_continuous_time", 130}, {"spinBox_coolheat_cool_continuous_min_value", 3},
            {"spinBox_coolheat_cool_continuous_max_value", 97},
            {"spinBox_coolheat_continuous_variation", 11}, {"spinBox_coolheat_continuous_period", 40},
            {"comboBox_coolheat_cool_pwm_index", 2}, {"spinBox_coolheat_cool_pwm_range", 45},
            {"spinBox_coolheat_cool_pwm_time", 160}, {"spinBox_coolheat_cool_pwm_min_value", 4},
            {"spinBox_coolheat_cool_pwm_max_value", 96},
            {"comboBox_coolheat_heat_pwm_index", 4}, {"spinBox_coolheat_heat_pwm_range", 65},
            {"spinBox_coolheat_heat_pwm_time", 170}, {"spinBox_coolheat_heat_pwm_min_value", 6},
            {"spinBox_coolheat_heat_pwm_max_value", 94}, {"spinBox_coolheat_pwm_period", 50},
            {"doubleSpinBox_minimum_distance_temperature", 6.5}, {"spinBox_control_after_delay", 7},
            {"comboBox_fan_auto_enable", 1},
        };
        for (const auto &[name, value] : shown) {
            QWidget *x = w(name);
            // Stays at -1000 when the widget is missing or of another type, a number that none of
            // the expected values equals, so such an entry fails with its name instead of
            // crashing.
            double actual = -1000;
            if (auto *c = qobject_cast<QComboBox *>(x))
                actual = c->currentIndex();
            else if (auto *s = qobject_cast<QSpinBox *>(x))
                actual = s->value();
            else if (auto *d = qobject_cast<QDoubleSpinBox *>(x))
                actual = d->value();
            // qFuzzyCompare() does not work when one side is zero, and many entries are 0. Adding
            // 1000 to both sides moves the comparison away from zero: 0 against 0 becomes 1000
            // against 1000.
            QVERIFY2(qFuzzyCompare(actual + 1000, value + 1000),
                     qPrintable(name + " shows " + QString::number(actual)));
        }
        // The position is shown for information and cannot be edited here; its limits come from
        // the 480 x 800 panel.
        QVERIFY(!w("spinBox_x")->isEnabled() && !w("spinBox_y")->isEnabled());
        QCOMPARE(w<QSpinBox>("spinBox_x")->maximum(), 480);
        QCOMPARE(w<QSpinBox>("spinBox_y")->maximum(), 800);

        const Thermostat_S t = everyGroupChanged();
        for (int i = 0; i < ThermostatObjectCount; ++i)
            QCOMPARE(edit(i)->text(), thermostatObject(t, i)->addr);
        // The combo index is the length code itself, so no translation table lies between record
        // and form.
        QCOMPARE(combo("comboBox_night_status_length")->currentIndex(), thermostatObject(t, ThermoObjNightStatus)->length);

        // Rows and groups of a shared, switching, fan-auto thermostat.
        verifyShown("!row5 !row6 row7 sharePwm !shareContinuous !coolPwm !heatPwm indoorPeriod "
                    "humidityFields intervalFields fanModeGroups");
        // These stems are stored with their user-defined index, 4 for heating and 2 for cooling,
        // so their range boxes must be shown. cool_pwm below is stored with preset 1 and keeps its
        // box hidden.
        for (const char *stem : {"heat_continuous", "heat_pwm", "coolheat_cool_continuous",
                                    "coolheat_cool_pwm", "coolheat_heat_pwm", "cool_continuous"})
            QVERIFY2(!w(presetFields(stem)[1])->isHidden(), qPrintable(stem));
        QVERIFY(w(presetFields("cool_pwm")[1])->isHidden());
        // Loading a record does not choose a page in the list.
        QVERIFY(list()->currentRow() == -1);
    }

    // OK reads every field from the form: the widgets of a loaded record,
    // copied onto a dialog loaded with defaults, give that record back.
    void okReadsTheForm()
    {
        const Thermostat_S source = everyGroupChanged();
        open(source);
        // Taken out of the member before the second open(), which would otherwise destroy the
        // dialog whose widgets are still to be read.
        std::unique_ptr<ThermostatSettingDialog> from = std::move(dialog);

        Thermostat_S base = onKnxPanel();
        // The form has no field for the name, so the saved record must carry this one and not
        // "Living room".
        base.name = "Other";
        open(base);
        const auto combos = from->findChildren<QComboBox *>();
        // The first pass can undo itself: choosing the system type may reset the initial mode
        // after that combo was copied. In the second pass the system type no longer changes, its
        // rule does not run, and the copied choice stays.
        for (int pass = 0; pass < 2; ++pass)   // again, for the choices a rule set
            for (QComboBox *c : combos)
                combo(c->objectName())->setCurrentIndex(c->currentIndex());
        // The spin boxes come after the combos because a length choice sets the range of its value
        // box. Filled earlier, a value could be cut to the range of the old length.
        for (QSpinBox *s : from->findChildren<QSpinBox *>())
            if (!s->objectName().isEmpty())
                w<QSpinBox>(s->objectName())->setValue(s->value());
        for (QDoubleSpinBox *d : from->findChildren<QDoubleSpinBox *>())
            w<QDoubleSpinBox>(d->objectName())->setValue(d->value());
        for (int i = 0; i < ThermostatObjectCount; ++i)
            edit(i)->setText(from->findChild<QLineEdit *>(kAddressEdits[i])->text());

        pressOk();
        QCOMPARE(sig.saved.size(), 1);

        // Expected: the source, except what the form does not hold and the
        // objects a shared thermostat does not use.
        Thermostat_S expected = source;
        expected.name = "Other";
        // Whole numbers, since the values pass through the integer position boxes.
        expected.pos = QPointF(12, 40);
        // With shared control the separate temperature objects 15 and 16 and the separate outputs
        // 18 to 21 are not read from the form, so they keep what the second dialog was loaded
        // with.
        for (int unused : {15, 16, 18, 19, 20, 21})
            *thermostatObject(expected, unused) = *thermostatObject(base, unused);
        for (int i = 0; i < ThermostatObjectCount; ++i) {
            if (!thermostatObjectTakesLength(i)) {
                // The form offers an address but no length or value for these objects, so just the
                // address comes from the source record.
                thermostatObject(expected, i)->length = thermostatObject(base, i)->length;
                thermostatObject(expected, i)->value = thermostatObject(base, i)->value;
            }
        }
        // An empty list means equality in the fields that fields() lists; otherwise the message
        // prints one line for each field that went wrong.
        const QStringList diff = differences(expected, sig.saved.first());
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join("\n")));
    }

    void loadOkRoundTrip()
    {
        const Thermostat_S source = everyGroupChanged();
        open(source);
        pressOk();
        // The record has to be out before the request to update, so that a listener to the second
        // signal can rely on the new data.
        QCOMPARE(sig.order, QStringList({"save", "update"}));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        Thermostat_S expected = source;
        // The position is the one thing this record loses on its way through the form. The
        // separate objects unused by shared control are expected back exactly as loaded.
        expected.pos = QPointF(12, 40);
        const QStringList diff = differences(expected, sig.saved.first());
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join("\n")));
        // Checks the way back through tenths: 125 is shown as 12.5 and has to be saved as 125
        // again, without losing a unit in the conversion to a whole number.
        QCOMPARE(sig.saved.first().init.init_timer_period, 125);
        QCOMPARE(sig.saved.first().heat_control.pwm_proportional_range, 55);
        QCOMPARE(sig.saved.first().share_control.control_type, 1);
    }

    // Values the widgets cannot show as stored: clamped ones are saved as
    // shown, indexes without an item come back unchanged.
    void storedValuesTheFormCannotHold()
    {
        Thermostat_S t = onKnxPanel();
        t.cool_heat_distans = 20;                           // below the box's 5.0
        t.button_obj.comfort.set.length = Length1Bit;
        t.button_obj.comfort.set.value = 5;                 // above 1 Bit's range
        t.button_obj.night.set.length = Length2ByteSigned;
        t.button_obj.night.set.value = 300;
        // No combo item has this code. The value 2 is above the range of one bit, so it survives
        // just because an unknown length does not narrow the value box to the smallest range.
        t.button_obj.cool.set.length = -1;
        t.button_obj.cool.set.value = 2;
        t.heat_control.pwm_control_para_index = 9;
        t.cool_control.control_type = 5;
        t.init.init_mode_scene = 7;
        open(t);

        // The stored 20 means 2.0 degrees; the box raises it to its minimum 5.0, and OK then saves
        // what was on display, 50.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_minimum_distance_temperature")->value(), 5.0);
        QCOMPARE(w<QSpinBox>("spinBox_comfort_set_value")->value(), 1);
        QCOMPARE(combo("comboBox_night_set_length")->currentIndex(), -1);
        // Without a matching length the value box is given the widest range, so that 300 is not
        // cut off.
        QCOMPARE(w<QSpinBox>("spinBox_night_set_value")->maximum(), 65535);
        QCOMPARE(w<QSpinBox>("spinBox_night_set_value")->value(), 300);
        QCOMPARE(combo("comboBox_heat_pwm_index")->currentIndex(), -1);

        pressOk();
        QCOMPARE(sig.saved.size(), 1);
        const Thermostat_S &s = sig.saved.first();
        QCOMPARE(s.cool_heat_distans, 50);
        QCOMPARE(s.button_obj.comfort.set.value, 1);
        // With no item selected the combo reports -1. OK has to keep the loaded code in that case,
        // or opening and confirming the dialog would destroy it.
        QCOMPARE(s.button_obj.night.set.length, int(Length2ByteSigned));
        QCOMPARE(s.button_obj.night.set.value, 300);
        QCOMPARE(s.button_obj.cool.set.length, -1);
        QCOMPARE(s.button_obj.cool.set.value, 2);
        QCOMPARE(s.heat_control.pwm_control_para_index, 9);
        // The same rule for a control type and a scene without a matching item: both are returned
        // as loaded.
        QCOMPARE(s.cool_control.control_type, 5);
        QCOMPARE(s.init.init_mode_scene, 7);
    }

    // The objects OK checks and stores, in check order, per configuration:
    // every edit holds an invalid address, and each OK must report exactly
    // the next object of the list until all of them are mended.
    void okObjectLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("share");
        QTest::addColumn<int>("fanAuto");
        QTest::addColumn<QList<int>>("order");

        // Indexes as in ThermostatObjectIndex. The order inside each list is the order in which OK
        // looks at the fields, so a changed check order has to be repeated here.
        const QList<int> measure = {0, 1, 2};
        const QList<int> modes = {7, 8, 9, 10, 11, 12, 13, 14, 24, 25};
        const QList<int> fan = {26, 27, 36, 37};
        // Continuous output 18 and pwm output 19 are both in the list, whatever control type is
        // chosen, and the same holds for 20 and 21 in heating. Cooling lists object 3 without 4,
        // while heating lists 5 and 6.
        const QList<int> cooling = {15, 3, 28, 29, 30, 31, 18, 19};
        const QList<int> heating = {16, 5, 6, 32, 33, 34, 35, 20, 21};
        const QList<int> pairsAndStatus = {3, 4, 5, 6, 28, 29, 30, 31, 32, 33, 34, 35};
        const QList<int> separate = QList<int>{15, 16, 18, 19, 20, 21} + pairsAndStatus;
        const QList<int> shared = QList<int>{17, 22, 23} + pairsAndStatus;

        QTest::newRow("cooling") << 0 << 0 << 1 << measure + cooling + modes + fan;
        // Sharing is set to 1 here although the system only cools, so the list must be the same as
        // for unshared cooling apart from the fan objects.
        QTest::newRow("cooling, fan auto off") << 0 << 1 << 0 << measure + cooling + modes;
        QTest::newRow("heating") << 1 << 0 << 1 << measure + heating + modes + fan;
        QTest::newRow("both, not shared") << 2 << 0 << 1 << measure + separate + modes + fan;
        QTest::newRow("both, shared, fan auto off") << 2 << 1 << 0 << measure + shared + modes;
    }

    void okObjectLists()
    {
        QFETCH(int, type);
        QFETCH(int, share);
        QFETCH(int, fanAuto);
        QFETCH(QList<int>, order);

        RecordingNotifier notes;
        Thermostat_S loaded = everyGroupChanged();
        loaded.system_control_type = type;
        loaded.heat_cool_share_object = share;
        loaded.fan_mode_auto_enable = fanAuto;
        open(loaded);

        // Every object gets an invalid address; every switchable one a new length and value.
        for (int i = 0; i < ThermostatObjectCount; ++i) {
            // Main group 16 is out of range, so each of these addresses is refused when it is
            // checked. The object number at the end keeps the texts distinguishable.
            edit(i)->setText("16/0/" + QString::number(i));
        }
        for (const QString &half : kHalves) {
            QComboBox *length = combo("comboBox_" + half + "_length");
            // Moves to the next code and wraps from 5 to 0, so the length certainly differs from
            // the loaded one. The fixture gives these objects codes 0..5, hence there is a current
            // item to start from.
            length->setCurrentIndex((length->currentIndex() + 1) % 6);
            // The value 1 fits the range of all six lengths, including one bit.
            w<QSpinBox>("spinBox_" + half + "_value")->setValue(1);
        }

        // Each round presses OK, expects one further message about order[k] and then repairs that
        // address alone, so the next press has to get exactly one object further.
        for (int k = 0; k < order.size(); ++k) {
            const int object = order[k];
            pressOk();
            QVERIFY2(sig.order.isEmpty(), qPrintable(QString("passed before object %1").arg(object)));
            QCOMPARE(notes.messages.size(), k + 1);
            // The message uses the title of the group box around the field, so an address edit
            // must be a direct child of its group box; otherwise the cast gives null.
            const QString title = qobject_cast<QGroupBox *>(edit(object)->parentWidget())->title();
            QVERIFY2(notes.messages.last().text.contains("<font color=red>" + title + "</font>"),
                     qPrintable(QString("object %1 (%2) expected, got: %3")
                                    .arg(object).arg(title, notes.messages.last().text)));
            edit(object)->setText("3/3/" + QString::number(object));
        }
        // The fields outside the list still hold their invalid addresses. That OK passes now shows
        // that it does not check them.
        pressOk();
        QCOMPARE(notes.messages.size(), order.size());
        QCOMPARE(sig.order, QStringList({"save", "update"}));

        const Thermostat_S &saved = sig.saved.first();
        for (int i = 0; i < ThermostatObjectCount; ++i) {
            const KnxObj_S *before = thermostatObject(loaded, i);
            const KnxObj_S *after = thermostatObject(saved, i);
            const QString where = QString("object %1").arg(i);
            if (order.contains(i)) {
                QVERIFY2(after->addr == "3/3/" + QString::number(i), qPrintable(where));
                if (thermostatObjectTakesLength(i))
                    QVERIFY2(after->length == (before->length + 1) % 6 && after->value == 1, qPrintable(where));
            } else {
                // Objects outside the list keep the loaded address, length and value, although the
                // form holds an invalid address for them.
                QVERIFY2(objText(*after) == objText(*before), qPrintable(where + ": " + objText(*after)));
            }
        }
    }

    void cancelEmitsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }

    void cancelEmitsNothing()
    {
        QFETCH(QString, how);
        open(everyGroupChanged());
        // The dialog leaves the unique_ptr because it deletes itself when closed; with two owners
        // it would be deleted twice. The plain pointer must not be used after the closing step.
        ThermostatSettingDialog *d = dialog.release();
        d->setAttribute(Qt::WA_DeleteOnClose);
        // Turns null when the dialog is destroyed, which is how the end of the self-deletion is
        // noticed.
        QPointer<ThermostatSettingDialog> guard(d);
        // Changes 21.5 to 30.0, so there really is an edit that cancelling has to throw away.
        d->findChild<QDoubleSpinBox *>("doubleSpinBox_comfort_cool")->setValue(30.0);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        if (how == "cancel")
            d->findChild<QPushButton *>("pushButton_cancel")->click();
        else if (how == "escape")
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
        // The deletion is carried out by the event loop, so this waits for it instead of checking
        // at once.
        QTRY_VERIFY(guard.isNull());
        // Checked after the dialog is gone, so a signal sent as late as during its closing would
        // be seen too.
        QVERIFY(sig.order.isEmpty());
    }
};

// Creates the application object that widgets need and runs the slots above. The generated moc
// code is included below because the class is defined in this source file.
QTEST_MAIN(TstThermostatDialog)
#include "tst_thermostatdialog.moc"
