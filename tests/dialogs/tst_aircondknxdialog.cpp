// The KNX air-conditioner dialog: what a new control shows, which widget
// edits which record field, how the choices change the value boxes, the
// value ranges of the mode objects, the order of the checks at "ok" and the
// temperature send values edited in their own dialog.

#include "fullpagedialogsupport.h"

#include "ui_aircondictionsettingwidget_knx.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace fullpage;

namespace {

using Ui_Form = Ui::AircondictionSettingWidget_knx;

// Set boxes come first, status boxes second, so index n and index 4 + n belong to the same fan
// speed. The expected value lists, the eight-digit enabled masks and the 4 + i lookups in
// everyWidgetEditsItsField() rest on this order; a box moved here shifts them all.
QList<QSpinBox *> fanBoxes(const Ui_Form *ui)
{
    return {ui->spinBox_obj_set_fanspeed_value_0,    ui->spinBox_obj_set_fanspeed_value_1,
            ui->spinBox_obj_set_fanspeed_value_2,    ui->spinBox_obj_set_fanspeed_value_3,
            ui->spinBox_obj_status_fanspeed_value_0, ui->spinBox_obj_status_fanspeed_value_1,
            ui->spinBox_obj_status_fanspeed_value_2, ui->spinBox_obj_status_fanspeed_value_3};
}

// Same layout as fanBoxes(): four set boxes, then four status boxes. These belong to the plain
// mode object; the length and value boxes of the four custom mode objects are reached through
// lengthPairs() instead.
QList<QSpinBox *> modeBoxes(const Ui_Form *ui)
{
    return {ui->spinBox_obj_set_mode_value_0,    ui->spinBox_obj_set_mode_value_1,
            ui->spinBox_obj_set_mode_value_2,    ui->spinBox_obj_set_mode_value_3,
            ui->spinBox_obj_status_mode_value_0, ui->spinBox_obj_status_mode_value_1,
            ui->spinBox_obj_status_mode_value_2, ui->spinBox_obj_status_mode_value_3};
}

// The eighteen address fields in the order "ok" checks them, with their fields.
QList<QPair<QLineEdit *, AcField>> addressFields(const Ui_Form *ui)
{
    // The order is itself under test: addressOrder() refuses one field at a time and expects it to
    // speak before the ones that follow. Ten single addresses stand here, and the loop below adds
    // eight for the mode objects, which gives eighteen.
    QList<QPair<QLineEdit *, AcField>> l = {
        {ui->lineEdit_obj_set_fanspeed_addr, AcField::obj_set_fanspeed_addr},
        {ui->lineEdit_obj_status_fanspeed_addr, AcField::obj_status_fanspeed_addr},
        {ui->lineEdit_obj_set_mode_addr, AcField::obj_set_mode_addr},
        {ui->lineEdit_obj_status_mode_addr, AcField::obj_status_mode_addr},
        {ui->lineEdit_obj_set_power_addr, AcField::obj_set_power_addr},
        {ui->lineEdit_obj_status_power_addr, AcField::obj_status_power_addr},
        {ui->lineEdit_obj_set_settemp_addr, AcField::obj_set_settemp_addr},
        {ui->lineEdit_obj_status_indoortemp_addr, AcField::obj_status_indoortemp_addr},
        {ui->lineEdit_obj_set_temp_updown_addr, AcField::obj_set_temp_updown_addr},
        {ui->lineEdit_obj_status_settemp_addr, AcField::obj_status_settemp_addr}};
    const QList<QLineEdit *> set = {ui->lineEdit_mode1_custom_addr, ui->lineEdit_mode2_custom_addr,
                                    ui->lineEdit_mode3_custom_addr, ui->lineEdit_mode4_custom_addr};
    const QList<QLineEdit *> status = {
        ui->lineEdit_mode1_custom_feedback_addr, ui->lineEdit_mode2_custom_feedback_addr,
        ui->lineEdit_mode3_custom_feedback_addr, ui->lineEdit_mode4_custom_feedback_addr};
    // Set and status addresses of one mode alternate, so both addresses of mode 1 come before
    // those of mode 2. Each mode object takes six consecutive AcField codes, hence the step of 6:
    // n = 2 reaches the fields of the third mode. Inserting a code inside that block of the
    // enumeration would break this arithmetic.
    for (int n = 0; n < 4; ++n) {
        l.append({set.at(n), acField(AcField::obj_set_mode0_addr, 6 * n)});
        l.append({status.at(n), acField(AcField::obj_status_mode0_addr, 6 * n)});
    }
    return l;
}

// Length choice and value box of each mode object, set then status, modes 1 to 4.
struct LengthPair {
    // The pointers belong to the dialog whose form was passed to lengthPairs(), so a pair may be
    // used only while that dialog lives.
    QComboBox *length;
    QSpinBox *value;
    // Record fields behind the two widgets, for acInt() and setAcInt(), so that a test can compare
    // the form with the record without naming each object.
    AcField lengthField;
    AcField valueField;
};

QList<LengthPair> lengthPairs(const Ui_Form *ui)
{
    const QList<QComboBox *> lengths = {
        ui->comboBox_mode1_custom_length, ui->comboBox_mode1_custom_feedback_length,
        ui->comboBox_mode2_custom_length, ui->comboBox_mode2_custom_feedback_length,
        ui->comboBox_mode3_custom_length, ui->comboBox_mode3_custom_feedback_length,
        ui->comboBox_mode4_custom_length, ui->comboBox_mode4_custom_feedback_length};
    const QList<QSpinBox *> values = {
        ui->spinBox_mode1_custom_value, ui->spinBox_mode1_custom_feedback_value,
        ui->spinBox_mode2_custom_value, ui->spinBox_mode2_custom_feedback_value,
        ui->spinBox_mode3_custom_value, ui->spinBox_mode3_custom_feedback_value,
        ui->spinBox_mode4_custom_value, ui->spinBox_mode4_custom_feedback_value};
    QList<LengthPair> l;
    for (int i = 0; i < 8; ++i) {
        // Even i is a set object and odd i a status object, with the status fields three codes
        // after the set fields of the same mode. For i = 5 this gives 6 * 2 + 3 * 1 = 15, the
        // status object of mode 3. The widget lists above must alternate in the same way.
        const int first = 6 * (i / 2) + 3 * (i % 2);
        l.append({lengths.at(i), values.at(i), acField(AcField::obj_set_mode0_len, first),
                  acField(AcField::obj_set_mode0_val, first)});
    }
    return l;
}

// The record is taken by value, so the caller's own copy stays as it was and can still serve as
// the expected result. Pairs are applied in list order; if a field is named twice, the later
// number wins.
Aircondiction withInts(Aircondiction r, const QList<QPair<AcField, int>> &ints)
{
    for (const auto &[field, value] : ints)
        setAcInt(r, field, value);
    return r;
}

// Fills consecutive fields starting at the given one: with obj_set_mode_value_0 and {30, 31, 32,
// 33} the four set values are written in turn. The fields must therefore be neighbours in AcField,
// and a list longer than the group would run on into the fields after it.
Aircondiction withValues(Aircondiction r, AcField first, const QList<int> &values)
{
    for (int i = 0; i < values.size(); ++i)
        setAcInt(r, acField(first, i), values.at(i));
    return r;
}

// Asks for the widget's own hidden state, not for isVisible(). Widgets on a tab that is not in
// front are invisible although nobody hid them, so isVisible() would report rows of the other tabs
// as missing.
bool shown(const QWidget *w)
{
    return !w->isHidden();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// of its _data partner. A failing QCOMPARE or QVERIFY returns from the slot at once, so later
// lines may rely on what was checked before them.
class TstAircondKnxDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. If the images cannot be registered or the KNX panel cannot be
    // selected, Qt Test skips the remaining test functions, since each of them opens a dialog for
    // that panel.
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(dialogtest::usePanel(knx()));
    }
    // Runs after every test and every data row, also after a failed one. The send value dialog is
    // a window without a parent, so one left open by a failing check would not go away with its
    // opener and could be found by the next sendValueDialog().
    void cleanup() { closeSendValueDialogs(); }

    // A new control: the start state of every tab, and "ok" without a change
    // gives the record back as it came, the hidden proportion and a
    // position beyond 200 included.
    void newControl()
    {
        RecordingNotifier notes;
        // The fraction in 450.5 matters: the position box holds whole numbers and shows 450, yet
        // the record must come back with 450.5. Writing the shown number back at "ok" would lose
        // the half.
        Aircondiction r = newAc(knx(480, 800), QPointF(0, 450.5));
        r.temperature_internal_percent = 73;
        AcKnx o;
        openAc(o, r);
        const Ui_Form *ui = o.dialog->ui;

        QCOMPARE(ui->tabWidget->currentIndex(), 0);
        QCOMPARE(ui->comboBox_isCentigrade->currentText(), QStringLiteral("Centigrade(℃)"));
        QCOMPARE(ui->comboBox_is_auto_change->currentText(), QStringLiteral("Yes"));
        QCOMPARE(ui->spinBox_auto_change_time_value->text(), QStringLiteral("30s"));
        QCOMPARE(ui->comboBox_temperature_sensor_mode->currentText(), QStringLiteral("knx bus"));
        QCOMPARE(ui->spinBox_temperature_correct->value(), 0);
        QCOMPARE(ui->comboBox_mode_temperature->currentText(), QStringLiteral("mode 1"));
        QCOMPARE(ui->comboBox_temperature_mode_length->currentText(), QStringLiteral("2 Byte"));
        QVERIFY(!ui->comboBox_temperature_mode_length->isEnabled());
        QCOMPARE(ui->comboBox_temp_updown_func->currentText(), QStringLiteral("disable"));
        // The casts give the braced list one element type. Labels, a spin box, a button and a line
        // edit are different pointer types, from which the range-for could not deduce a common
        // one.
        for (QWidget *hidden : {static_cast<QWidget *>(ui->label_temperature_internal_percent),
                                static_cast<QWidget *>(ui->spinBox_temperature_internal_percent),
                                static_cast<QWidget *>(ui->label_temp_value_setting),
                                static_cast<QWidget *>(ui->pushButton_temp_value_setting),
                                static_cast<QWidget *>(ui->label_obj_set_temp_updown_addr),
                                static_cast<QWidget *>(ui->lineEdit_obj_set_temp_updown_addr)})
            QVERIFY2(!shown(hidden), qPrintable(hidden->objectName()));
        QCOMPARE(ui->comboBox_mode_power->currentText(), QStringLiteral("on/off=1/0"));
        QCOMPARE(ui->comboBox_mode_fanspeed->currentText(), QStringLiteral("Fixed value"));
        QCOMPARE(values(fanBoxes(ui)), QList<int>({0, 1, 2, 3, 0, 1, 2, 3}));
        // One digit per box in the order of fanBoxes(), 1 for enabled and 0 for disabled. With the
        // fixed choice a new control shows its defaults but lets none of them be edited.
        QCOMPARE(enabledMask(fanBoxes(ui)), QStringLiteral("00000000"));
        QCOMPARE(ui->comboBox_mode->currentText(), QStringLiteral("default(1 byte)"));
        QCOMPARE(ui->stackwid_mode->currentIndex(), 0);
        QCOMPARE(values(modeBoxes(ui)), QList<int>({0, 1, 2, 3, 0, 1, 2, 3}));
        QCOMPARE(enabledMask(modeBoxes(ui)), QStringLiteral("00000000"));
        for (const auto &a : addressFields(ui))
            QVERIFY(a.first->text().isEmpty());
        QVERIFY(!o.dialog->spinbox_x->isEnabled());
        QVERIFY(!o.dialog->spinbox_y->isEnabled());
        QCOMPARE(o.dialog->spinbox_y->value(), 450);

        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(o.saved.size(), 1);
        // differences() names the fields in which two records disagree, so an empty list means
        // that opening and confirming changed nothing, and a failure prints the fields concerned.
        QCOMPARE(differences(r, o.last()), QStringList());
        QCOMPARE(o.updates, 1);
        QVERIFY(!o.dialog->isVisible());
    }

    // Each widget edits the field of its row: a record with a value in every
    // field is shown field by field, then every widget gets a new value and
    // "ok" returns exactly those values.
    void everyWidgetEditsItsField()
    {
        Aircondiction r = newAc(knx());
        // Fan-speed choice 1 and mode choice 1 are the two that leave all eight boxes of their
        // group enabled, so every number below can be edited. The other numbers lie inside the
        // ranges of their boxes, so that loading does not clamp them.
        r = withInts(r, {{AcField::is_celsius, 0}, {AcField::is_auto_change, 0},
                         {AcField::auto_change_time_value, 120},
                         {AcField::temperature_sensor_mode, 1},
                         {AcField::temperature_correction, -7},
                         {AcField::temperature_internal_percent, 20},
                         {AcField::workmode_temperature, 2}, {AcField::workmode_temp_updown, 1},
                         {AcField::workmode_power, 1}, {AcField::workmode_fanspeed, 1},
                         {AcField::workmode_mode, 1}});
        r = withValues(r, AcField::obj_set_fanspeed_value_0, {10, 11, 12, 13});
        r = withValues(r, AcField::obj_status_fanspeed_value_0, {20, 21, 22, 23});
        r = withValues(r, AcField::obj_set_mode_value_0, {30, 31, 32, 33});
        r = withValues(r, AcField::obj_status_mode_value_0, {40, 41, 42, 43});
        // The values must fit their lengths or they would be clamped on loading. Length code 4
        // allows up to 255, which holds 100 to 103; code 2 allows up to 15, which holds 10 to 13.
        // Set and status get different numbers, so a mix-up of the two shows.
        for (int n = 0; n < 4; ++n) {
            setAcInt(r, acField(AcField::obj_set_mode0_len, 6 * n), 4);
            setAcInt(r, acField(AcField::obj_set_mode0_val, 6 * n), 100 + n);
            setAcInt(r, acField(AcField::obj_status_mode0_len, 6 * n), 2);
            setAcInt(r, acField(AcField::obj_status_mode0_val, 6 * n), 10 + n);
        }
        QList<AcField> addressOrder;
        {
            // addressFields() needs a built form, so a first dialog is opened just to learn the
            // order. Only the field codes are kept; they are plain values and outlive the probe,
            // while its widget pointers do not.
            AcKnx probe;
            openAc(probe, r);
            for (const auto &a : addressFields(probe.dialog->ui))
                addressOrder << a.second;
        }
        // Every address is different, 1/1/1 to 1/1/18, so two line edits bound to each other's
        // fields cannot pass the comparison.
        for (int i = 0; i < addressOrder.size(); ++i)
            setAcText(r, addressOrder.at(i), QStringLiteral("1/1/%1").arg(i + 1));
        AcKnx o;
        openAc(o, r);
        Ui_Form *ui = o.dialog->ui;
        const auto fields = addressFields(ui);

        // For these eight choices the list index is the code in the record, which is why index and
        // field can be compared and set without a translation.
        const QList<QPair<QComboBox *, AcField>> choices = {
            {ui->comboBox_isCentigrade, AcField::is_celsius},
            {ui->comboBox_is_auto_change, AcField::is_auto_change},
            {ui->comboBox_temperature_sensor_mode, AcField::temperature_sensor_mode},
            {ui->comboBox_mode_temperature, AcField::workmode_temperature},
            {ui->comboBox_temp_updown_func, AcField::workmode_temp_updown},
            {ui->comboBox_mode_power, AcField::workmode_power},
            {ui->comboBox_mode_fanspeed, AcField::workmode_fanspeed},
            {ui->comboBox_mode, AcField::workmode_mode}};
        QList<QPair<QSpinBox *, AcField>> numbers = {
            {ui->spinBox_auto_change_time_value, AcField::auto_change_time_value},
            {ui->spinBox_temperature_correct, AcField::temperature_correction},
            {ui->spinBox_temperature_internal_percent, AcField::temperature_internal_percent}};
        for (int i = 0; i < 4; ++i) {
            numbers.append({fanBoxes(ui).at(i), acField(AcField::obj_set_fanspeed_value_0, i)});
            numbers.append({fanBoxes(ui).at(4 + i), acField(AcField::obj_status_fanspeed_value_0, i)});
            numbers.append({modeBoxes(ui).at(i), acField(AcField::obj_set_mode_value_0, i)});
            numbers.append({modeBoxes(ui).at(4 + i), acField(AcField::obj_status_mode_value_0, i)});
        }
        // The lengths are compared here and kept out of the choices list, because the loop that
        // flips the choices must not touch them: index 0 or 1 would clamp the value boxes.
        for (const LengthPair &p : lengthPairs(ui)) {
            QCOMPARE(p.length->currentIndex(), acInt(r, p.lengthField));
            numbers.append({p.value, p.valueField});
        }
        for (const auto &c : choices)
            QCOMPARE(c.first->currentIndex(), acInt(r, c.second));
        for (const auto &n : numbers)
            QCOMPARE(n.first->value(), acInt(r, n.second));
        for (const auto &a : fields)
            QCOMPARE(a.first->text(), acText(r, a.second));

        // New values: choices to their other end, numbers shifted, addresses typed with dots.
        Aircondiction expected = r;
        // Index 0 becomes 1 and everything else becomes 0, so each choice really changes:
        // temperature mode goes from 2 to 0, fan speed from 1 to 0. The latter also resets and
        // locks the fan boxes, which is why the two value choices are set again afterwards.
        for (const auto &c : choices) {
            const int index = c.first->currentIndex() == 0 ? 1 : 0;
            c.first->setCurrentIndex(index);
            setAcInt(expected, c.second, index);
        }
        // Back to the choices that keep every value box editable.
        ui->comboBox_mode_fanspeed->setCurrentIndex(1);
        setAcInt(expected, AcField::workmode_fanspeed, 1);
        ui->comboBox_mode->setCurrentIndex(1);
        setAcInt(expected, AcField::workmode_mode, 1);
        // Index 5 allows values up to 65535. The lengths have to be raised before the numbers are
        // written, since a status box still at length 2 would cut a number such as 60 down to 15.
        for (const LengthPair &p : lengthPairs(ui)) {
            p.length->setCurrentIndex(5);
            setAcInt(expected, p.lengthField, 5);
        }
        // The numbers come after the choices, because choosing the fixed fan speed or the default
        // mode overwrites the boxes with 0 to 3. There are 27 boxes, so counting up from 50 ends
        // at 76 at the latest, below the 100 that the proportion box allows. A box that accepts
        // negative numbers, such as the correction, gets -3 to test the sign.
        int next = 50;
        for (const auto &n : numbers) {
            const int value = n.first->minimum() < 0 ? -3 : next++;
            n.first->setValue(value);
            setAcInt(expected, n.second, value);
        }
        // Key clicks go through the field's input handling one character at a time, which
        // setText() would bypass. The typed 2.3.1 must reach the record as 2/3/1.
        for (int i = 0; i < fields.size(); ++i) {
            fields.at(i).first->clear();
            QTest::keyClicks(fields.at(i).first, QStringLiteral("2.3.%1").arg(i + 1));
            setAcText(expected, fields.at(i).second, QStringLiteral("2/3/%1").arg(i + 1));
        }
        // A dot in the name must stay a dot; only addresses have theirs turned into slashes.
        o.dialog->lineedit_name->setText(QStringLiteral("Hall.1"));
        expected.name = QStringLiteral("Hall.1");

        RecordingNotifier notes;
        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(differences(expected, o.last()), QStringList());
    }

    // A number outside its box shows as the nearer bound and is saved so; a
    // choice code outside its list shows no entry and is saved as it was.
    void storedValuesOutsideTheWidgets_data()
    {
        QTest::addColumn<QList<int>>("changes");   // field, stored, saved; ...
        // Each change is flattened to three ints, the field code, the number loaded and the number
        // expected after "ok", so that one QList<int> column can hold any number of changes.
        // "interval below" becomes the code of auto_change_time_value followed by 5 and 10.
        const auto row = [](const char *name, QList<std::tuple<AcField, int, int>> changes) {
            QList<int> flat;
            for (const auto &[field, stored, saved] : changes)
                flat << int(field) << stored << saved;
            QTest::newRow(name) << flat;
        };
        row("interval below", {{AcField::auto_change_time_value, 5, 10}});
        row("interval above", {{AcField::auto_change_time_value, 400, 300}});
        row("correction below", {{AcField::temperature_correction, -80, -50}});
        row("proportion above", {{AcField::temperature_internal_percent, 150, 100}});
        row("mode value below", {{acField(AcField::obj_set_mode_value_0, 2), -3, 0}});
        // A change whose stored and saved numbers are equal only sets the scene. Here fan-speed
        // choice 1 is put into the record, and the change under test is the second one, 300 cut to
        // 255.
        row("fan value above", {{AcField::workmode_fanspeed, 1, 1},
                                {acField(AcField::obj_status_fanspeed_value_0, 1), 300, 255}});
        // No length is set in this row, so the object keeps the one a new control has, 1 Bit,
        // whose largest value is 1.
        row("value above 1 Bit", {{AcField::obj_set_mode0_val, 5, 1}});
        row("value above 2 Bit", {{AcField::obj_status_mode0_len, 1, 1},
                                  {AcField::obj_status_mode0_val, 9, 3}});
        row("unit code", {{AcField::is_celsius, 5, 5}});
        row("auto switching code", {{AcField::is_auto_change, -1, -1}});
        row("temperature mode code", {{AcField::workmode_temperature, 3, 3}});
        row("up-down code", {{AcField::workmode_temp_updown, 9, 9}});
        row("power code", {{AcField::workmode_power, 2, 2}});
        row("fan-speed code", {{AcField::workmode_fanspeed, 7, 7}});
        row("mode code", {{AcField::workmode_mode, 4, 4}});
        // A length the list does not hold keeps its length and value.
        row("set length code", {{AcField::obj_set_mode0_len, 6, 6},
                                {AcField::obj_set_mode0_val, 300, 300}});
        // Negative codes are covered too: both numbers have to come through unchanged, although -9
        // lies below any range that maxValueOfLength() gives.
        row("status length code", {{AcField::obj_status_mode0_len, -2, -2},
                                   {AcField::obj_status_mode0_val, -9, -9}});
    }

    void storedValuesOutsideTheWidgets()
    {
        QFETCH(QList<int>, changes);
        Aircondiction r = newAc(knx());
        // Copied before any change, so that the two records differ only in the fields named by the
        // row. A side effect of loading or saving on another field would show up in differences().
        Aircondiction expected = r;
        // Walks the list in steps of three: field code at i, stored number at i + 1, saved number
        // at i + 2. The condition looks at i + 2, so an incomplete group at the end would be left
        // out and not read past the list.
        for (int i = 0; i + 2 < changes.size(); i += 3) {
            setAcInt(r, AcField(changes.at(i)), changes.at(i + 1));
            setAcInt(expected, AcField(changes.at(i)), changes.at(i + 2));
        }
        AcKnx o;
        openAc(o, r);
        RecordingNotifier notes;
        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(differences(expected, o.last()), QStringList());
    }

    // The fan-speed choice: the values and the enabled boxes it leaves.
    void fanSpeedChoice_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("chosen");   // -1: nothing chosen after the load
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("enabled");
        // Falling numbers that differ from the defaults 0, 1, 2, 3 at every position of both
        // groups, so a reset of even a single box is visible.
        const QList<int> stored = {9, 8, 7, 6, 5, 4, 3, 2};
        QTest::newRow("fixed, stored values shown") << 0 << -1 << stored << "00000000";
        QTest::newRow("value loaded") << 1 << -1 << stored << "11111111";
        QTest::newRow("range loaded") << 2 << -1 << stored << "01110111";
        // Choosing the range sets the first box of each group to 0 and locks it, so 9 and 5 become
        // 0 while the other six keep their numbers. Merely loading a range record locks the same
        // two boxes but leaves 9 and 5 on show, as the row before this one expects.
        QTest::newRow("fixed to range") << 0 << 2 << QList<int>({0, 8, 7, 6, 0, 4, 3, 2})
                                        << "01110111";
        // Only a choice made after the load resets the numbers: here they go to 0 to 3 in both
        // groups, while the first row loads the same fixed choice and still shows the stored
        // numbers.
        QTest::newRow("value to fixed") << 1 << 0 << QList<int>({0, 1, 2, 3, 0, 1, 2, 3})
                                        << "00000000";
        QTest::newRow("range to value") << 2 << 1 << stored << "11111111";
    }

    void fanSpeedChoice()
    {
        QFETCH(int, loaded);
        QFETCH(int, chosen);
        // This local variable hides the helper function of the same name for the rest of the slot;
        // the same goes for the one in modeChoice().
        QFETCH(QList<int>, shown);
        QFETCH(QString, enabled);
        Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_fanspeed, loaded}});
        r = withValues(r, AcField::obj_set_fanspeed_value_0, {9, 8, 7, 6});
        r = withValues(r, AcField::obj_status_fanspeed_value_0, {5, 4, 3, 2});
        AcKnx o;
        openAc(o, r);
        if (chosen >= 0)
            o.dialog->ui->comboBox_mode_fanspeed->setCurrentIndex(chosen);
        QCOMPARE(values(fanBoxes(o.dialog->ui)), shown);
        QCOMPARE(enabledMask(fanBoxes(o.dialog->ui)), enabled);
    }

    // The mode choice: the page shown, the values and the enabled boxes.
    void modeChoice_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("enabled");
        const QList<int> stored = {9, 8, 7, 6, 5, 4, 3, 2};
        // Default and custom 1 byte share page 0 and differ in whether the boxes can be edited.
        // The free custom choice has page 1, where each mode object has its own address, length
        // and value.
        QTest::newRow("default, stored values shown") << 0 << -1 << 0 << stored << "00000000";
        QTest::newRow("custom 1 byte loaded") << 1 << -1 << 0 << stored << "11111111";
        QTest::newRow("custom loaded") << 2 << -1 << 1 << stored << "11111111";
        QTest::newRow("custom 1 byte to default")
            << 1 << 0 << 0 << QList<int>({0, 1, 2, 3, 0, 1, 2, 3}) << "00000000";
        // Switching to custom changes the page and leaves the boxes of the other page alone: they
        // keep their numbers and stay locked as the default choice had them. A record loaded with
        // custom has them enabled instead, as two rows above.
        QTest::newRow("default to custom") << 0 << 2 << 1 << stored << "00000000";
        QTest::newRow("custom to custom 1 byte") << 2 << 1 << 0 << stored << "11111111";
    }

    void modeChoice()
    {
        QFETCH(int, loaded);
        QFETCH(int, chosen);
        QFETCH(int, page);
        QFETCH(QList<int>, shown);
        QFETCH(QString, enabled);
        Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_mode, loaded}});
        r = withValues(r, AcField::obj_set_mode_value_0, {9, 8, 7, 6});
        r = withValues(r, AcField::obj_status_mode_value_0, {5, 4, 3, 2});
        AcKnx o;
        openAc(o, r);
        if (chosen >= 0)
            o.dialog->ui->comboBox_mode->setCurrentIndex(chosen);
        QCOMPARE(o.dialog->ui->stackwid_mode->currentIndex(), page);
        QCOMPARE(values(modeBoxes(o.dialog->ui)), shown);
        QCOMPARE(enabledMask(modeBoxes(o.dialog->ui)), enabled);
    }

    // Temperature mode and up-down function show and hide their rows; the
    // stored send values stay as they are.
    void temperatureRows()
    {
        Aircondiction r = newAc(knx());
        // One changed entry marks the list, so that the comparison after all the switching would
        // notice a reset to defaults.
        r.temperature.temp_heat[3] = 99;
        AcKnx o;
        openAc(o, r);
        Ui_Form *ui = o.dialog->ui;
        // The order starts with index 2 because the dialog opens at index 0, and setting the index
        // a combo box already has emits no change signal. From 0 through 2, 0, 1 and 2 every step
        // is a real change. The up-down list below starts with 1 for the same reason.
        const QList<std::tuple<int, QString, bool>> modes = {
            {2, "1 Byte", true}, {0, "2 Byte", false}, {1, "1 Byte", false}, {2, "1 Byte", true}};
        for (const auto &[index, length, row] : modes) {
            ui->comboBox_mode_temperature->setCurrentIndex(index);
            QCOMPARE(ui->comboBox_temperature_mode_length->currentText(), length);
            QCOMPARE(shown(ui->label_temp_value_setting), row);
            QCOMPARE(shown(ui->pushButton_temp_value_setting), row);
        }
        for (const auto &[index, row] : QList<std::pair<int, bool>>{{1, true}, {0, false}, {2, true}}) {
            ui->comboBox_temp_updown_func->setCurrentIndex(index);
            QCOMPARE(shown(ui->label_obj_set_temp_updown_addr), row);
            QCOMPARE(shown(ui->lineEdit_obj_set_temp_updown_addr), row);
        }
        // m_parameter is the record the dialog works on, so this looks at the state before any
        // "ok".
        QCOMPARE(o.dialog->m_parameter.temperature.temp_heat, r.temperature.temp_heat);

        // Stored with mode 3 and a function: both rows show on opening.
        AcKnx again;
        openAc(again, withInts(r, {{AcField::workmode_temperature, 2},
                                   {AcField::workmode_temp_updown, 2}}));
        QVERIFY(shown(again.dialog->ui->pushButton_temp_value_setting));
        QVERIFY(shown(again.dialog->ui->lineEdit_obj_set_temp_updown_addr));
        QCOMPARE(again.dialog->ui->comboBox_temperature_mode_length->currentText(),
                 QStringLiteral("1 Byte"));
    }

    void maxValueOfLength_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("max");
        // Codes 0 to 5 stand for 1, 2, 4 and 6 bits and 1 and 2 bytes, and the limit is two to the
        // number of bits, less one: 6 bits give 64 - 1 = 63. Codes outside the list, here -1, 6
        // and 8, fall back to 1.
        const QList<std::pair<int, int>> rows = {{-1, 1}, {0, 1}, {1, 3},    {2, 15}, {3, 63},
                                                 {4, 255}, {5, 65535}, {6, 1}, {8, 1}};
        for (const auto &[index, max] : rows)
            QTest::addRow("%d", index) << index << max;
    }

    void maxValueOfLength()
    {
        QFETCH(int, index);
        QFETCH(int, max);
        QCOMPARE(AircondictionSettingDialog_knx::maxValueOfLength(index), max);
    }

    // Each mode object's value boxes follow their own length choice only;
    // lowering a length clamps the value.
    void modeObjectLengths()
    {
        Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_mode, 2}});
        // All eight objects start alike, at 1 byte with the value 200, so that a box which follows
        // another object's length stands out.
        for (KnxObjPair_S &obj : r.mode_obj) {
            obj.set.length = obj.status.length = Length1Byte;
            obj.set.value = obj.status.value = 200;
        }
        AcKnx o;
        openAc(o, r);
        const QList<LengthPair> pairs = lengthPairs(o.dialog->ui);
        for (int i = 0; i < pairs.size(); ++i) {
            QCOMPARE(pairs.at(i).value->maximum(), 255);
            QCOMPARE(pairs.at(i).value->value(), 200);
        }
        // Lowers one length at a time, which cuts 200 to 15. The inner loop checks only the pairs
        // after i, as the earlier ones already have the limit 15; those still waiting must keep
        // 255.
        for (int i = 0; i < pairs.size(); ++i) {
            pairs.at(i).length->setCurrentIndex(Length4Bit);
            QCOMPARE(pairs.at(i).value->maximum(), 15);
            QCOMPARE(pairs.at(i).value->value(), 15);
            for (int j = i + 1; j < pairs.size(); ++j)
                QCOMPARE(pairs.at(j).value->maximum(), 255);
        }
        // Pair 2 is the set object of mode 2. Its value follows the limit down, 15 to 3 to 1, and
        // raising the length afterwards only widens the range, so 65535 has to be entered
        // explicitly.
        pairs.at(2).length->setCurrentIndex(Length2Bit);
        QCOMPARE(pairs.at(2).value->maximum(), 3);
        QCOMPARE(pairs.at(2).value->value(), 3);
        pairs.at(2).length->setCurrentIndex(Length1Bit);
        QCOMPARE(pairs.at(2).value->value(), 1);
        pairs.at(2).length->setCurrentIndex(Length2Byte);
        pairs.at(2).value->setValue(65535);
        QCOMPARE(pairs.at(2).value->value(), 65535);
    }

    // A length code the list does not hold: its value box cannot be edited
    // and the object keeps length and value; choosing a length frees it.
    void unknownModeObjectLength()
    {
        Aircondiction r = newAc(knx());
        // The list has entries 0 to 5, so code 7 selects none and the index is -1.
        // maxValueOfLength() would answer 1 for it; the box must not be limited by that, or the
        // 300 would be lost on opening.
        r.mode_obj[1].set.length = 7;
        r.mode_obj[1].set.value = 300;
        AcKnx o;
        openAc(o, r);
        QComboBox *length = o.dialog->ui->comboBox_mode2_custom_length;
        QSpinBox *value = o.dialog->ui->spinBox_mode2_custom_value;
        QCOMPARE(length->currentIndex(), -1);
        QVERIFY(!value->isEnabled());
        QCOMPARE(value->value(), 300);
        RecordingNotifier notes;
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(o.last().mode_obj[1].set.length, 7);
        QCOMPARE(o.last().mode_obj[1].set.value, 300);

        // The first dialog has been confirmed, so a second one opens the same unchanged record.
        // Choosing 4 Bit makes the usual limit apply again: the box is enabled and 300 is cut to
        // 15.
        AcKnx chosen;
        openAc(chosen, r);
        chosen.dialog->ui->comboBox_mode2_custom_length->setCurrentIndex(Length4Bit);
        QVERIFY(chosen.dialog->ui->spinBox_mode2_custom_value->isEnabled());
        chosen.ok();
        QCOMPARE(chosen.last().mode_obj[1].set.length, int(Length4Bit));
        QCOMPARE(chosen.last().mode_obj[1].set.value, 15);
    }

    // Which message "ok" shows, by the send values loaded; only the first
    // failing check speaks, and nothing is emitted then.
    void valueChecks_data()
    {
        QTest::addColumn<int>("fanMode");
        QTest::addColumn<QList<int>>("fan");
        QTest::addColumn<int>("modeMode");
        QTest::addColumn<QList<int>>("mode");
        QTest::addColumn<QString>("message");
        const QString differently = "Fanspeed send data must be setting differently!";
        const QString rising = "Fanspeed send data must be setting from small to large!";
        const QString modeDiff = "Mode send data must be setting differently!";
        // In the fan and mode lists the first four numbers are the send values and the last four
        // the feedback values. The groups are checked separately: 0 to 3 appears in both here and
        // is accepted.
        const QList<int> fine = {0, 1, 2, 3, 0, 1, 2, 3};
        // The repeated 1 stands first and last in its group, so comparing neighbours would not
        // find it. The next row does the same for feedback with a 7 on either side of an 8.
        QTest::newRow("value: send repeated") << 1 << QList<int>{1, 2, 3, 1, 0, 1, 2, 3} << 0 << fine << differently;
        QTest::newRow("value: feedback repeated") << 1 << QList<int>{1, 2, 3, 4, 7, 8, 7, 9} << 0 << fine << differently;
        QTest::newRow("value: distinct") << 1 << QList<int>{4, 3, 2, 1, 9, 7, 8, 6} << 0 << fine << "";
        QTest::newRow("range: rising") << 2 << QList<int>{0, 5, 10, 20, 0, 6, 12, 18} << 0 << fine << "";
        // Rising is meant strictly, so two equal neighbours are refused. The range rows begin each
        // group with 0, the number that choosing a range puts into the locked first box.
        QTest::newRow("range: send equal") << 2 << QList<int>{0, 5, 5, 20, 0, 6, 12, 18} << 0 << fine << rising;
        QTest::newRow("range: feedback falling") << 2 << QList<int>{0, 5, 10, 20, 0, 6, 4, 18} << 0 << fine << rising;
        QTest::newRow("fixed: repeated kept") << 0 << QList<int>{7, 7, 7, 7, 7, 7, 7, 7} << 0 << fine << "";
        QTest::newRow("custom 1 byte: feedback repeated") << 0 << fine << 1 << QList<int>{0, 1, 2, 3, 4, 4, 5, 6} << modeDiff;
        QTest::newRow("custom 1 byte: send repeated") << 0 << fine << 1 << QList<int>{1, 1, 2, 3, 4, 5, 6, 7} << modeDiff;
        // The free custom choice takes its values from the mode objects, so repeated numbers in
        // the plain mode boxes are accepted here, and saved as they are.
        QTest::newRow("custom: repeated saved") << 0 << fine << 2 << QList<int>{5, 5, 5, 5, 6, 6, 6, 6} << "";
        QTest::newRow("default: repeated kept") << 0 << fine << 0 << QList<int>{9, 9, 8, 8, 7, 7, 6, 6} << "";
        // Both groups hold a repeated value, and only the fan-speed message may appear, which
        // fixes the order of the two checks.
        QTest::newRow("fan before mode") << 1 << QList<int>{1, 1, 2, 3, 0, 1, 2, 3} << 1 << QList<int>{1, 1, 2, 3, 4, 5, 6, 7} << differently;
    }

    void valueChecks()
    {
        QFETCH(int, fanMode);
        QFETCH(QList<int>, fan);
        QFETCH(int, modeMode);
        QFETCH(QList<int>, mode);
        QFETCH(QString, message);
        Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_fanspeed, fanMode},
                                                  {AcField::workmode_mode, modeMode}});
        r = withValues(r, AcField::obj_set_fanspeed_value_0, fan.mid(0, 4));
        r = withValues(r, AcField::obj_status_fanspeed_value_0, fan.mid(4));
        r = withValues(r, AcField::obj_set_mode_value_0, mode.mid(0, 4));
        r = withValues(r, AcField::obj_status_mode_value_0, mode.mid(4));
        AcKnx o;
        openAc(o, r);
        RecordingNotifier notes;
        o.ok();
        // An empty message in the row means that the record passes: it is saved once, without any
        // change and without a notice.
        if (message.isEmpty()) {
            QCOMPARE(notes.titles(), QStringList());
            QCOMPARE(o.saved.size(), 1);
            QCOMPARE(differences(r, o.last()), QStringList());
            return;
        }
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages.first().title, QStringLiteral("Warnning"));
        QCOMPARE(notes.messages.first().text, message);
        QCOMPARE(notes.messages.first().icon, Notifier::Information);
        // After a refusal nothing is saved, no update is signalled, and the dialog stays open with
        // the entered numbers still in its boxes, so that they can be corrected.
        QCOMPARE(o.saved.size(), 0);
        QCOMPARE(o.updates, 0);
        QVERIFY(o.dialog->isVisible());
        QCOMPARE(values(fanBoxes(o.dialog->ui)), fan);
    }

    // The eighteen addresses in their order: with one refused, the ones
    // before it valid and the ones after it refused otherwise, only its
    // message shows. A hidden up-down address is checked all the same, and
    // a refused address speaks before bad send values.
    void addressOrder()
    {
        Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_fanspeed, 1}});
        // Four equal values under fan-speed choice 1 would be refused as well. They stay in the
        // record throughout, so the address message can only be the sole one if all addresses are
        // checked first.
        r = withValues(r, AcField::obj_set_fanspeed_value_0, {1, 1, 1, 1});
        AcKnx probe;
        openAc(probe, r);
        const int count = addressFields(probe.dialog->ui).size();
        QCOMPARE(count, 18);
        for (int bad = 0; bad < count; ++bad) {
            AcKnx o;
            openAc(o, r);
            const auto fields = addressFields(o.dialog->ui);
            // With bad = 2 the fields 0 and 1 hold 1.2.3, field 2 holds 0/0/0 and fields 3 to 17
            // hold 1/2/. Only one field can cause the expected title, so a later field checked too
            // early would give itself away with its own message. At bad = 8 the refused field is
            // the hidden up-down address.
            for (int i = 0; i < count; ++i)
                fields.at(i).first->setText(i < bad ? QStringLiteral("1.2.3")
                                                    : i == bad ? QStringLiteral("0/0/0")
                                                               : QStringLiteral("1/2/"));
            RecordingNotifier notes;
            o.ok();
            QCOMPARE(notes.titles(), QStringList{QStringLiteral("Group address setting error")});
            QCOMPARE(o.saved.size(), 0);
            QCOMPARE(fields.at(bad).first->text(), QStringLiteral("0/0/0"));
        }
    }

    // "setting" opens the send values of a new control; what is confirmed
    // there is saved by this dialog's "ok" only.
    void sendValues()
    {
        const Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_temperature, 2}});
        // The same edits are made twice: first the outer dialog is cancelled and must save
        // nothing, then it is confirmed and must save them.
        for (const bool save : {false, true}) {
            AcKnx o;
            openAc(o, r);
            o.dialog->ui->pushButton_temp_value_setting->click();
            // The variable hides the helper function values() in this scope, which is why the
            // calls below are written as fullpage::values().
            TemperatureSendValueSettingDialog *values = sendValueDialog();
            QVERIFY(values);
            QVERIFY(values->isWindow());
            QCOMPARE(values->parent(), nullptr);
            QCOMPARE(values->windowModality(), Qt::ApplicationModal);
            QVERIFY(values->testAttribute(Qt::WA_DeleteOnClose));
            QCOMPARE(fullpage::values(values->spinbox_heat_list), rangeValues(16, 16));
            QCOMPARE(fullpage::values(values->spinbox_cool_list), rangeValues(32, 16));
            values->spinbox_heat_list.at(0)->setValue(120);
            // First entry of one list and last entry of the other, so both ends of the sixteen are
            // covered and a swap of heating and cooling would show.
            values->spinbox_cool_list.at(15)->setValue(7);
            values->btn_ok->click();
            // A dialog with WA_DeleteOnClose is deleted through a posted event, and no event loop
            // runs here to deliver it. Without this call the closed dialog would still exist when
            // the next line looks for it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!sendValueDialog());
            QVERIFY(o.dialog->isVisible());
            if (!save) {
                o.dialog->btn_cancel->click();
                QCOMPARE(o.saved.size(), 0);
                // Cancelling signals one update as well, although nothing is saved; only a refused
                // "ok" leaves the counter at 0.
                QCOMPARE(o.updates, 1);
                continue;
            }
            o.ok();
            QCOMPARE(o.saved.size(), 1);
            Aircondiction expected = r;
            expected.temperature.temp_heat[0] = 120;
            expected.temperature.temp_cool[15] = 7;
            QCOMPARE(differences(expected, o.last()), QStringList());
        }
    }

    // Lists shorter than sixteen (an older or crafted project) open with the
    // missing values at their defaults and save sixteen each.
    void shortSendValueLists()
    {
        Aircondiction r = withInts(newAc(knx()), {{AcField::workmode_temperature, 2}});
        r.temperature.temp_heat = {60, 61, 62};
        r.temperature.temp_cool.clear();
        AcKnx o;
        openAc(o, r);
        o.dialog->ui->pushButton_temp_value_setting->click();
        TemperatureSendValueSettingDialog *values = sendValueDialog();
        QVERIFY(values);
        // Stored entries keep their place and the gap is filled from the default at the same
        // index: 60, 61 and 62 replace the first three, and the other thirteen are the defaults.
        // The empty cooling list becomes the full default list.
        QList<int> heat = rangeValues(16, 16);
        heat[0] = 60;
        heat[1] = 61;
        heat[2] = 62;
        QCOMPARE(fullpage::values(values->spinbox_heat_list), heat);
        QCOMPARE(fullpage::values(values->spinbox_cool_list), rangeValues(32, 16));
        // The send value dialog is cancelled on purpose. The saved lists still have sixteen
        // entries each, so the filling up does not depend on confirming that dialog.
        values->btn_cancel->click();
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(o.last().temperature.temp_heat, heat);
        QCOMPARE(o.last().temperature.temp_cool, rangeValues(32, 16));
    }

    void helpAndIcon()
    {
        RecordingNotifier notes;
        dialogtest::RecordingIcons icons;
        AcKnx o;
        openAc(o, newAc(knx()));
        o.dialog->ui->pushButton_temperature_help->click();
        QCOMPARE(notes.titles(), QStringList{QStringLiteral("Attention")});
        // Split at the line breaks, so that both the wording and the number of lines are compared,
        // and a failure points to the line that differs.
        QCOMPARE(notes.messages.first().text.split(QLatin1Char('\n')),
                 QStringList({"mode 1 represents 2 byte standard packets of knx;",
                              "mode 2 represents 1 byte packets which contain the absolute value "
                              "for the infrared device;",
                              "mode 3 represents custom mode of mode 2,because you can edit the "
                              "send value temperature!"}));
        o.dialog->btn_icon->click();
        // In this dialog a click on the icon button asks for no icon, and the control keeps the
        // default path of the panel.
        QCOMPARE(icons.calls.size(), 0);
        QCOMPARE(o.dialog->icon_path, PanelParameter::getInstance()->getDefaultAircondictionIcon());
        // isVisibleTo() tells whether the button would show together with the dialog, so the
        // answer does not depend on the dialog being on screen.
        QVERIFY(!o.dialog->btn_show_messages->isVisibleTo(o.dialog.get()));
    }

    // The form as the dialog builds it.
    void form()
    {
        AcKnx o;
        openAc(o, newAc(knx()));
        Ui_Form *ui = o.dialog->ui;
        // The tab widget sits directly in the widget the form was set up on, so its parent is the
        // root of the form; the object name below confirms it.
        QWidget *root = ui->tabWidget->parentWidget();
        QCOMPARE(root->objectName(), QStringLiteral("AircondictionSettingWidget_knx"));
        QCOMPARE(root->minimumSize(), QSize(372, 494));
        QStringList tabs;
        for (int i = 0; i < ui->tabWidget->count(); ++i)
            tabs << ui->tabWidget->tabText(i);
        QCOMPARE(tabs, QStringList({"Temperature", "Power", "Fanspeed", "mode"}));
        // Captions are compared character by character, including the kind of bracket and any
        // trailing space, so a text edited in the form has to be changed here too.
        QCOMPARE(ui->comboBox_isCentigrade->itemText(0), QStringLiteral("Fahrenheit(℉）"));
        QCOMPARE(ui->comboBox_mode1_custom_length->itemText(3), QStringLiteral("6 Bit "));
        QCOMPARE(ui->comboBox_mode2_custom_length->itemText(3), QStringLiteral("6 Bit"));
        // Six entries match the length codes 0 to 5 for which maxValueOfLength() has a limit of
        // its own.
        QCOMPARE(ui->comboBox_mode1_custom_feedback_length->count(), 6);
        QCOMPARE(ui->label_obj_set_mode_addr->text(), QStringLiteral("seting group addr."));
        QCOMPARE(ui->label_obj_set_mode_value_0->text(), QStringLiteral("mode 1 value;"));
        QCOMPARE(ui->label_obj_status_fanspeed_value_3->text(),
                 QStringLiteral("fanspeed 4 feedback value: "));
        QCOMPARE(ui->spinBox_temperature_correct->suffix(), QStringLiteral("*0.1(℃)"));
        QCOMPARE(ui->pushButton_temperature_help->width(), 50);
        // Short captions keep the form's widths.
        QCOMPARE(ui->label_isCentigrade->width(), 166);
        QCOMPARE(ui->label_mode_power->width(), 120);
        // The dialog places the form inside a group box. The cast gives null for any other kind of
        // parent, so it is verified before the title is read.
        auto *group = qobject_cast<QGroupBox *>(root->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Telegram setting"));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots. The class is
// declared in a source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(TstAircondKnxDialog)
#include "tst_aircondknxdialog.moc"
