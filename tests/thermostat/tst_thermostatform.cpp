// The thermostat settings form: what the dialog reaches by name (widgets,
// kinds, parents, items, ranges, start state, texts) and the slots it gets
// connected by name.
#include "app/startup.h"
#include "ui_thermostatsettingdialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Qt's default maximum for a widget dimension, so a size rule with this value says that the form
// sets no limit there.
const int Unbounded = QWIDGETSIZE_MAX;
// The order matters because the tests compare whole item lists and refer to entries by index: 0 is
// "1 Bit", 4 is "1 Byte" and 5 is "2 Byte". translated() also uses the list as texts that must
// look the same in each language.
const QStringList Lengths = {"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte"};

// A bare dialog that declares every slot the thermostat dialog connects by
// name and records each call as (object name, argument).
class CountingDialog : public QDialog
{
    Q_OBJECT
public:
    // Its widget pointers may be used only after setupUi() has run on this same dialog; each test,
    // or form(), does that right after construction.
    Ui_ThermostatSettingDialog ui;
    // Calls are kept in the order they ran, and nothing here clears them, so a test that counts
    // calls needs a dialog of its own.
    QList<QPair<QString, int>> calls;

private:
    // The default -1 marks a slot that carries no argument, as the two button slots do.
    // oneCallPerChange() starts from the same -1 for its expected value, so the two must stay
    // equal.
    void hit(const char *object, int argument = -1) { calls.append({QString::fromLatin1(object), argument}); }

private slots:
    // Connection by name splits a slot name into on_, object name and signal, so each slot must
    // repeat the widget's object name exactly. The string given to hit() has to be that name too,
    // because oneCallPerChange() compares it with the object it changed.
    void on_listWidget_currentRowChanged(int row) { hit("listWidget", row); }
    // The signal is clicked(bool) with a default argument, which also makes it available as
    // clicked(), so a slot without parameters is matched.
    void on_pushButton_ok_clicked() { hit("pushButton_ok"); }
    void on_pushButton_cancel_clicked() { hit("pushButton_cancel"); }

    void on_comboBox_system_type_currentIndexChanged(int i) { hit("comboBox_system_type", i); }
    void on_comboBox_share_object_currentIndexChanged(int i) { hit("comboBox_share_object", i); }
    void on_comboBox_temperature_sensor_type_currentIndexChanged(int i) { hit("comboBox_temperature_sensor_type", i); }
    void on_comboBox_humidity_sensor_type_currentIndexChanged(int i) { hit("comboBox_humidity_sensor_type", i); }
    void on_comboBox_switch_enable_currentIndexChanged(int i) { hit("comboBox_switch_enable", i); }

    void on_comboBox_cool_pi_control_type_currentIndexChanged(int i) { hit("comboBox_cool_pi_control_type", i); }
    void on_comboBox_heat_pi_control_type_currentIndexChanged(int i) { hit("comboBox_heat_pi_control_type", i); }
    void on_comboBox_coolheat_pi_control_type_currentIndexChanged(int i) { hit("comboBox_coolheat_pi_control_type", i); }

    void on_comboBox_cool_continuous_index_currentIndexChanged(int i) { hit("comboBox_cool_continuous_index", i); }
    void on_comboBox_cool_pwm_index_currentIndexChanged(int i) { hit("comboBox_cool_pwm_index", i); }
    void on_comboBox_coolheat_cool_continuous_index_currentIndexChanged(int i) { hit("comboBox_coolheat_cool_continuous_index", i); }
    void on_comboBox_coolheat_cool_pwm_index_currentIndexChanged(int i) { hit("comboBox_coolheat_cool_pwm_index", i); }
    void on_comboBox_heat_continuous_index_currentIndexChanged(int i) { hit("comboBox_heat_continuous_index", i); }
    void on_comboBox_heat_pwm_index_currentIndexChanged(int i) { hit("comboBox_heat_pwm_index", i); }
    void on_comboBox_coolheat_heat_continuous_index_currentIndexChanged(int i) { hit("comboBox_coolheat_heat_continuous_index", i); }
    void on_comboBox_coolheat_heat_pwm_index_currentIndexChanged(int i) { hit("comboBox_coolheat_heat_pwm_index", i); }

    void on_comboBox_cool_set_length_currentIndexChanged(int i) { hit("comboBox_cool_set_length", i); }
    void on_comboBox_cool_status_length_currentIndexChanged(int i) { hit("comboBox_cool_status_length", i); }
    void on_comboBox_heat_set_length_currentIndexChanged(int i) { hit("comboBox_heat_set_length", i); }
    void on_comboBox_heat_status_length_currentIndexChanged(int i) { hit("comboBox_heat_status_length", i); }
    void on_comboBox_comfort_set_length_currentIndexChanged(int i) { hit("comboBox_comfort_set_length", i); }
    void on_comboBox_comfort_status_length_currentIndexChanged(int i) { hit("comboBox_comfort_status_length", i); }
    void on_comboBox_standby_set_length_currentIndexChanged(int i) { hit("comboBox_standby_set_length", i); }
    void on_comboBox_standby_status_length_currentIndexChanged(int i) { hit("comboBox_standby_status_length", i); }
    void on_comboBox_night_set_length_currentIndexChanged(int i) { hit("comboBox_night_set_length", i); }
    void on_comboBox_night_status_length_currentIndexChanged(int i) { hit("comboBox_night_status_length", i); }
    void on_comboBox_protect_set_length_currentIndexChanged(int i) { hit("comboBox_protect_set_length", i); }
    void on_comboBox_protect_status_length_currentIndexChanged(int i) { hit("comboBox_protect_status_length", i); }
    void on_comboBox_fanmode_auto_set_length_currentIndexChanged(int i) { hit("comboBox_fanmode_auto_set_length", i); }
    void on_comboBox_fanmode_auto_status_length_currentIndexChanged(int i) { hit("comboBox_fanmode_auto_status_length", i); }
    void on_comboBox_fanmode_manual_set_length_currentIndexChanged(int i) { hit("comboBox_fanmode_manual_set_length", i); }
    void on_comboBox_fanmode_manual_status_length_currentIndexChanged(int i) { hit("comboBox_fanmode_manual_status_length", i); }

    void on_comboBox_fan_auto_enable_currentIndexChanged(int i) { hit("comboBox_fan_auto_enable", i); }
};

// The one widget of that kind and name; none when missing or not unique.
template<typename T>
T *find(QDialog &dialog, const QString &name)
{
    // The search goes through the whole tree below the dialog and also accepts subclasses of T.
    // Two widgets of the same name give a null result just like a missing one, so callers need a
    // single null check to catch both.
    const QList<T *> found = dialog.findChildren<T *>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// Widgets of the form, not the toolkit's own parts (viewports, spin box editors).
bool isOurs(const QWidget *w)
{
    // Qt names its inner parts with a "qt_" prefix, for example the viewport of a scroll area, and
    // leaves others unnamed. Both kinds are left out, so a form widget must have a name to be
    // checked at all.
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The size each scroll content has when the form hands it to its scroll area
// (the area resizes it to its viewport right after).
class HandOverSizes : public QObject
{
public:
    // Keyed by the content widget's object name; a later hand-over of a widget with the same name
    // replaces the earlier entry.
    QHash<QString, QSize> sizes;

    // Must be installed on the application before setupUi() runs, because the hand-over happens
    // once, while the form is being built.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The application filter also receives events for objects that are not widgets, for which
        // this cast gives null.
        auto *w = qobject_cast<QWidget *>(watched);
        // ParentChange arrives after the new parent is set. A scroll area puts its content under
        // its viewport, so the area is the grandparent of the content, not its parent. The
        // parentWidget() test covers widgets that have just lost their parent.
        if (w && event->type() == QEvent::ParentChange && w->parentWidget()
            && qobject_cast<QScrollArea *>(w->parentWidget()->parentWidget()))
            sizes.insert(w->objectName(), w->size());
        // Returning false lets every event go on to its receiver, so the form is built just as it
        // would be without the filter.
        return false;
    }
};

// Where a widget sits in the layouts of its parent widget.
struct Cell
{
    // A null layout means that the widget was not found in any layout; row and column then keep
    // -1.
    QLayout *layout = nullptr;
    int row = -1;
    int column = -1;
};

// Looks for the widget among the direct items first and then, depth first, in nested layouts. The
// result names the innermost layout that really holds the widget, which lets callers tell a form
// from the box layout around it.
Cell cellIn(QLayout *layout, QWidget *widget)
{
    // indexOf() knows only the layout's own items and returns -1 for a widget that sits in a
    // nested layout.
    const int index = layout->indexOf(widget);
    if (index >= 0) {
        // The default for box layouts: row 0 and the item index as column, whichever way the box
        // runs. The third item of a box is therefore at row 0, column 2. Grids and forms overwrite
        // both numbers below.
        Cell cell{layout, 0, index};
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int rowSpan = 0, columnSpan = 0;
            // The item index of a grid tells only the order of insertion, so the real cell has to
            // be asked for. The spans are required by the call but not used.
            grid->getItemPosition(index, &cell.row, &cell.column, &rowSpan, &columnSpan);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            QFormLayout::ItemRole role;
            // A form reports a role instead of a column. The label role becomes column 0 and the
            // other roles column 1, so that labelsField() can treat grids, forms and boxes alike.
            form->getWidgetPosition(widget, &cell.row, &role);
            cell.column = role == QFormLayout::LabelRole ? 0 : 1;
        }
        return cell;
    }
    for (int i = 0; i < layout->count(); ++i) {
        // layout() is null for items that hold a widget or a spacer, so the recursion enters only
        // real nested layouts.
        if (QLayout *inner = layout->itemAt(i)->layout()) {
            const Cell cell = cellIn(inner, widget);
            if (cell.layout)
                return cell;
        }
    }
    // The empty cell tells the caller one level up to go on with its next nested layout.
    return {};
}

// Searches only the layout of the direct parent widget. A widget without a parent, or whose parent
// has no layout, gives the empty cell instead of a crash.
Cell cellOf(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    return parent && parent->layout() ? cellIn(parent->layout(), widget) : Cell{};
}

// The label stands left of its field in the same row of the same layout.
bool labelsField(QWidget *label, QWidget *field)
{
    // Example: a label at (2, 0) and a spin box at (2, 1) of the same grid match. The same pair in
    // two different grids does not, because the layout pointers differ. The null test on the
    // layout rejects a label that is in no layout.
    const Cell l = cellOf(label);
    const Cell f = cellOf(field);
    return l.layout && l.layout == f.layout && l.row == f.row && l.column == 0 && f.column == 1;
}

// Collects the display texts in index order, so one comparison with an expected list checks count,
// order and wording together.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Every text the form shows, keyed by object name and place.
QMap<QString, QString> shownTexts(QDialog *dialog)
{
    // A sorted map, so the key lists of two forms can be compared directly, whatever order the
    // widgets were found in.
    QMap<QString, QString> texts;
    texts.insert("windowTitle", dialog->windowTitle());
    // The keys rely on unique object names: with two widgets of one name, the one found later
    // would replace the entry of the first.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            texts.insert(name + ".text", label->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            texts.insert(name + ".title", group->title());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            texts.insert(name + ".text", button->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // The count is stored as well as the items, so a combo without items still leaves a
            // trace, and items added twice show up as a different number.
            texts.insert(name + ".count", QString::number(combo->count()));
            for (int i = 0; i < combo->count(); ++i)
                texts.insert(name + ".item" + QString::number(i), combo->itemText(i));
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            texts.insert(name + ".count", QString::number(list->count()));
            for (int i = 0; i < list->count(); ++i)
                texts.insert(name + ".row" + QString::number(i), list->item(i)->text());
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            // Only a suffix that exists gets a key. A suffix that vanished in translation would
            // therefore show as a difference in the key lists.
            if (!spin->suffix().isEmpty())
                texts.insert(name + ".suffix", spin->suffix());
        } else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(w)) {
            if (!decimal->suffix().isEmpty())
                texts.insert(name + ".suffix", decimal->suffix());
        }
    }
    return texts;
}

} // namespace

// Runs the form through tests that come in two groups. Tests that only read the freshly built
// state share one dialog through form(). Tests that change a widget, watch the build itself or
// need a special set-up build their own dialog, so nothing they do reaches the others. Where a
// slot has a partner ending in _data, Qt Test calls that first and then runs the test once for
// each row it added.
class TstThermostatForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<CountingDialog> m_form;

    // One form for the tests that only read it.
    CountingDialog &form()
    {
        // Built on first use, when the QApplication already exists, and then kept for the life of
        // the test object. A test that changed this dialog would break others by order of running,
        // since frameAndStartState(), for one, expects the untouched start state.
        if (!m_form) {
            m_form = std::make_unique<CountingDialog>();
            m_form->ui.setupUi(m_form.get());
        }
        return *m_form;
    }

private slots:
    void frameAndStartState()
    {
        CountingDialog &d = form();
        QCOMPARE(d.objectName(), QStringLiteral("ThermostatSettingDialog"));
        // The dialog has not been shown, so this is the size set by the form and not one worked
        // out by a window system.
        QCOMPARE(d.size(), QSize(761, 547));
        QCOMPARE(d.windowTitle(), QStringLiteral("Thermostat setting"));
        // No list row is selected at the start, although the stack already shows a page. Any
        // selection of a row is therefore a change and sends the signal, even for row 0.
        QCOMPARE(d.ui.listWidget->currentRow(), -1);
        // page_3 is the page at index 1, as pages_data() lists it, so the start page does not
        // follow from the list selection.
        QCOMPARE(d.ui.stackedWidget->currentWidget(), d.ui.page_3);
        QCOMPARE(d.ui.listWidget->minimumSize(), QSize(50, 0));
        QCOMPARE(d.ui.listWidget->maximumSize(), QSize(220, Unbounded));
        QCOMPARE(d.ui.stackedWidget->maximumSize(), QSize(700, Unbounded));
        // The buttons belong to the dialog itself and not to a page of the stack, so changing
        // pages cannot hide them.
        QVERIFY(d.ui.pushButton_ok->parentWidget() == &d && d.ui.pushButton_cancel->parentWidget() == &d);
    }

    // The unit selector asks for "宋体"; with the program's font set-up the
    // family that stands in must draw the degree signs and Chinese.
    void unitSelectorDrawsItsSigns()
    {
        // Comes before the dialog is built, so the fonts of its widgets are looked up with the
        // font set-up already in place.
        startup::installFontFallbacks();
        CountingDialog d;
        d.ui.setupUi(&d);
        // families() gives the names that were asked for, not the font that is found in the end.
        // That is why the drawing is checked separately with the metrics.
        QCOMPARE(d.ui.comboBox_isCelsius->font().families().value(0), QStringLiteral("宋体"));
        const QFontMetrics metrics(d.ui.comboBox_isCelsius->font());
        // An empty bounding rectangle is taken as a sign that draws nothing. The three signs are
        // the two units and one Chinese character.
        for (const QString &sign : {QStringLiteral("℃"), QStringLiteral("℉"), QStringLiteral("摄")})
            QVERIFY2(!metrics.boundingRect(sign).isEmpty(), qPrintable(sign + " draws nothing"));
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        // Pairs the text of a list row with the object name of the stack page at the same index:
        // row 3 is "Cooling/Heatting setpoint" and page_4. The numbers in the page names do not
        // follow the order, so only the position in this list links the two. The spelling is that
        // of the source texts and must match the form.
        const QList<QPair<const char *, const char *>> rows = {
            {"General Setting", "page"},
            {"Measurement Setting", "page_3"},
            {"--Object for measurement", "page_7"},
            {"Cooling/Heatting setpoint", "page_4"},
            {"--Object for cooling/heating", "page_18"},
            {"Cooling control", "page_2"},
            {"Heating control", "page_14"},
            {"Cooling/Heating control", "page_9"},
            {"--Object for control", "page_17"},
            {"--Object for fan", "page_1"},
            {"--Object for setpoint", "page_5"}};
        // The index makes the tag readable and unique, for example "1 page_3".
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%d %s", i, rows[i].second) << i << rows[i].first << rows[i].second;
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, page);
        CountingDialog &d = form();
        // Both counts are checked first, because item() and widget() return null for an index out
        // of range and the lines below use the result at once.
        QCOMPARE(d.ui.listWidget->count(), 11);
        QCOMPARE(d.ui.stackedWidget->count(), 11);
        QCOMPARE(d.ui.listWidget->item(row)->text(), text);
        QVERIFY(d.ui.listWidget->item(row)->icon().isNull());
        QCOMPARE(d.ui.stackedWidget->widget(row)->objectName(), page);
    }

    // The 38 address objects: edit in its group, caption over a form of
    // "Addr.", "Length" and, for switchable objects, "Value".
    void addressObjects_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("enabled");
        // Position in Lengths of the length that is chosen at the start.
        QTest::addColumn<int>("index");
        // Object name of the spin box in the "Value" row; an empty name means that the block has
        // no such row.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("start");
        // True when the spin box was created before the length combo, which is the case for the
        // two fan mode groups.
        QTest::addColumn<bool>("valueFirst");

        // For objects whose length cannot be changed: the combo is disabled on the given index and
        // there is no value field. The names are passed whole because they follow no common
        // pattern.
        auto fixed = [](const char *edit, const char *group, const char *title, const char *caption,
                        const char *length, int index) {
            QTest::newRow(edit) << edit << group << title << caption << length << false << index << QString() << 0
                                << false;
        };
        // Adds two rows, one for the set half and one for the status half, and builds the widget
        // names from the stem. "cool" gives lineEdit_cool_set_addr, comboBox_cool_set_length and
        // spinBox_cool_set_value, then the same with status. Both length combos start enabled on
        // index 0, "1 Bit".
        auto switchable = [](const QString &half, const char *group, const char *title, int start = 0,
                             bool valueFirst = false) {
            for (const char *side : {"set", "status"}) {
                const QString stem = half + '_' + side;
                // The tag is copied by newRow(), so the temporary behind qPrintable() needs to
                // live only for this statement.
                QTest::newRow(qPrintable(stem))
                    << "lineEdit_" + stem + "_addr" << group << title
                    << (QString(side) == "set" ? "Setting" : "Status") << "comboBox_" + stem + "_length" << true << 0
                    << "spinBox_" + stem + "_value" << start << valueFirst;
            }
        };

        fixed("lineEdit_object_indoor_temperature_addr", "groupBox_object_indoor_temperature", "Indoor temperature",
              "Status", "comboBox_object_indoor_temperature_length", 5);
        // The edit name contains "object" and the combo name does not; the humidity row below
        // differs in the same way.
        fixed("lineEdit_object_outdoor_temperature_addr", "groupBox_object_outdoor_temperature",
              "Outdoor temperature", "Status", "comboBox_outdoor_temperature_length", 5);
        fixed("lineEdit_object_humidity_addr", "groupBox_object_humidity", "Humidity", "Status",
              "comboBox_humidity_length", 5);
        fixed("lineEdit_cool_temperature_set_addr", "groupBox_object_cool_temperature_set",
              "Cooling temperature setting", "Cooling setting", "comboBox_cool_temperature_set_length", 5);
        fixed("lineEdit_heat_temperature_set_addr", "groupBox_object_heat_temperature_set",
              "Heating temperature setting", "Heating setting", "comboBox_heat_temperature_set_length", 5);
        fixed("lineEdit_coolheat_share_temperature_set_addr", "groupBox_object_coolheat_share_temperature_set",
              "Temperature setting", "Setting", "comboBox_coolheat_share_temperature_set_length", 5);
        switchable("cool", "groupBox_object_cooling", "Cooling");
        switchable("heat", "groupBox_object_heating", "Heating");
        switchable("comfort", "groupBox_object_mode_comfort", "Mode Comfort");
        switchable("standby", "groupBox_object_mode_standby", "Mode Standby");
        switchable("night", "groupBox_object_mode_night", "Mode Night");
        switchable("protect", "groupBox_object_mode_protect", "Mode Protection");

        // In this block the continuous objects start on "1 Byte" (index 4) and the PWM objects on
        // "1 Bit" (index 0).
        fixed("lineEdit_cool_continuous_addr", "groupBox_object_cool_continuous", "Cooling continuous control",
              "Setting", "comboBox_cool_continuous_length", 4);
        fixed("lineEdit_cool_pwm_addr", "groupBox_object_cool_pwm", "Cooling PWM control", "Setting",
              "comboBox_cool_pwm_length", 0);
        fixed("lineEdit_heat_continuous_addr", "groupBox_object_heat_continuous", "Heating continuous control",
              "Setting", "comboBox_heat_continuous_length", 4);
        fixed("lineEdit_heat_pwm_addr", "groupBox_object_heat_pwm", "Heating PWM control", "Setting",
              "comboBox_heat_pwm_length", 0);
        fixed("lineEdit_share_continuous_addr", "groupBox_object_share_continuous", "Continuous control", "Setting",
              "comboBox_share_continuous_length", 4);
        fixed("lineEdit_share_pwm_addr", "groupBox_object_share_pwm", "PWM control", "Setting",
              "comboBox_share_pwm_length", 0);

        // Fan speed has a set and a status half in one group box but fixed lengths, so it needs
        // two fixed() rows instead of one switchable() call.
        fixed("lineEdit_fanspeed_set_addr", "groupBox_object_fanspeed", "Fan Speed", "Setting",
              "comboBox_fanspeed_set_length", 4);
        fixed("lineEdit_fanspeed_status_addr", "groupBox_object_fanspeed", "Fan Speed", "Status",
              "comboBox_fanspeed_status_length", 4);
        switchable("fanmode_auto", "groupBox_object_fan_auto", "Fan Mode Auto", 0, true);
        // The only switchable object whose value fields start at 1; the others start at 0.
        switchable("fanmode_manual", "groupBox_object_fan_manual", "Fan Mode Manual", 1, true);

        // The numbers at the end of these eight combo names do not follow the order of the modes,
        // and the heating rows use names that start with comboBox_cool as well. The pairs must be
        // taken from this table and cannot be worked out.
        fixed("lineEdit_cool_comfort_addr", "groupBox_object_cool_comfort_temperature", "Cooling comfort temperature",
              "Status", "comboBox_cool_continuous_length_4", 5);
        fixed("lineEdit_cool_standby_addr", "groupBox_object_cool_standby_temperature", "Cooling standby temperature",
              "Status", "comboBox_cool_continuous_length_2", 5);
        fixed("lineEdit_cool_night_addr", "groupBox_object_cool_night_temperature", "Cooling night temperature",
              "Status", "comboBox_cool_continuous_length_5", 5);
        fixed("lineEdit_cool_protect_addr", "groupBox_object_cool_protect_temperature",
              "Cooling protection temperature", "Status", "comboBox_cool_continuous_length_3", 5);
        fixed("lineEdit_heat_comfort_addr", "groupBox_object_heat_comfort_temperature", "Heating comfort temperature",
              "Status", "comboBox_cool_continuous_length_7", 5);
        fixed("lineEdit_heat_standby_addr", "groupBox_object_heat_standby_temperature", "Heating standby temperature",
              "Status", "comboBox_cool_continuous_length_6", 5);
        fixed("lineEdit_heat_night_addr", "groupBox_object_heat_night_temperature", "Heating night temperature",
              "Status", "comboBox_cool_continuous_length_9", 5);
        fixed("lineEdit_heat_protect_addr", "groupBox_object_heat_protect_temperature",
              "Heating protection temperature", "Status", "comboBox_cool_continuous_length_8", 5);
    }

    void addressObjects()
    {
        QFETCH(QString, edit);
        QFETCH(QString, group);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, length);
        QFETCH(bool, enabled);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(int, start);
        QFETCH(bool, valueFirst);
        CountingDialog &d = form();

        auto *line = find<QLineEdit>(d, edit);
        // Stops the row here when the edit is missing or its name is not unique, before the
        // pointer is used.
        QVERIFY(line);
        auto *box = qobject_cast<QGroupBox *>(line->parentWidget());
        QVERIFY2(box, "the address edit's parent widget is not a group box");
        QCOMPARE(box->objectName(), group);
        QCOMPARE(box->title(), title);
        // The form itself puts no restriction on the address text: it starts empty, without mask
        // or validator.
        QVERIFY(line->text().isEmpty() && line->inputMask().isEmpty() && !line->validator());
        // Compared with a fresh QLineEdit, so the check means "the form sets no limit" without
        // writing Qt's default number here.
        QCOMPARE(line->maxLength(), QLineEdit().maxLength());

        // Every widget of the block hangs directly under its group box.
        for (QWidget *w : box->findChildren<QWidget *>()) {
            // Inner parts have to be skipped: the editor of a spin box, for example, is a child of
            // the spin box and would fail the parent test.
            if (isOurs(w))
                QVERIFY2(w->parentWidget() == box, qPrintable(w->objectName() + " is not a child of " + group));
        }

        auto *combo = find<QComboBox>(d, length);
        QVERIFY(combo);
        QCOMPARE(combo->parentWidget(), box);
        QCOMPARE(itemsOf(combo), Lengths);
        QCOMPARE(combo->isEnabled(), enabled);
        QCOMPARE(combo->currentIndex(), index);

        // The half: a caption over a form whose rows read "Addr.", "Length", "Value".
        auto *form = qobject_cast<QFormLayout *>(cellOf(line).layout);
        // Also fails when the edit is in no layout at all, since the cast of a null layout gives
        // null.
        QVERIFY(form);
        QCOMPARE(cellOf(line).row, 0);
        QCOMPARE(cellOf(combo).layout, form);
        QCOMPARE(cellOf(combo).row, 1);
        QCOMPARE(qobject_cast<QLabel *>(form->labelForField(line))->text(), QStringLiteral("Addr."));
        QCOMPARE(qobject_cast<QLabel *>(form->labelForField(combo))->text(), QStringLiteral("Length"));
        // A nested layout has the layout around it as its QObject parent. The cast therefore
        // proves both that the form is nested and that its outer layout is vertical.
        auto *half = qobject_cast<QVBoxLayout *>(form->parent());
        QVERIFY(half);
        // Index 1 leaves index 0 for the caption, which is fetched from there next.
        QCOMPARE(half->indexOf(form), 1);
        auto *captionLabel = qobject_cast<QLabel *>(half->itemAt(0)->widget());
        QVERIFY(captionLabel);
        QCOMPARE(captionLabel->text(), caption);
        QVERIFY(captionLabel->maximumHeight() <= 15);
        QCOMPARE(captionLabel->alignment(), Qt::Alignment(Qt::AlignCenter));

        // Rows from fixed() end here. The row count of 2 proves that the form has no "Value" row,
        // not just that the test was given no name for it.
        if (value.isEmpty()) {
            QCOMPARE(form->rowCount(), 2);
            return;
        }
        auto *spin = find<QSpinBox>(d, value);
        QVERIFY(spin);
        QCOMPARE(spin->parentWidget(), box);
        QCOMPARE(cellOf(spin).layout, form);
        QCOMPARE(cellOf(spin).row, 2);
        QCOMPARE(qobject_cast<QLabel *>(form->labelForField(spin))->text(), QStringLiteral("Value"));
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 1);
        QCOMPARE(spin->singleStep(), 1);
        // The expected start is 1 for the two manual fan mode rows and 0 for the other switchable
        // rows.
        QCOMPARE(spin->value(), start);
        QVERIFY(spin->prefix().isEmpty() && spin->suffix().isEmpty());
        // Creation order is the default tab order.
        const QObjectList children = box->children();
        // children() lists the objects in the order they were added to the group box. With
        // valueFirst the spin box must come before the combo, otherwise after it.
        QCOMPARE(children.indexOf(spin) < children.indexOf(combo), valueFirst);
    }

    void statusHalvesAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("group");
        // Gives eight rows, four labels for each kind. The tag is the label name itself, such as
        // label_cool_status_title.
        for (const char *kind : {"cool", "heat"}) {
            const QString group = QString(kind) == "cool" ? "groupBox_object_cooling" : "groupBox_object_heating";
            const QString stem = QStringLiteral("label_%1_status_").arg(kind);
            QTest::newRow(qPrintable(stem + "title")) << stem + "title" << "Status" << group;
            QTest::newRow(qPrintable(stem + "addr")) << stem + "addr" << "Addr." << group;
            QTest::newRow(qPrintable(stem + "length")) << stem + "length" << "Length" << group;
            QTest::newRow(qPrintable(stem + "value")) << stem + "value" << "Value" << group;
        }
    }

    void statusHalvesAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, group);
        CountingDialog &d = form();
        auto *label = find<QLabel>(d, name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->parentWidget()->objectName(), group);
        // The named labels belong to the status half, right of the set half.
        const QString kind = name.section('_', 1, 1);
        // The kind is the second part of the label name between underscores:
        // label_cool_status_addr gives "cool", which leads to lineEdit_cool_status_addr.
        auto *statusEdit = find<QLineEdit>(d, "lineEdit_" + kind + "_status_addr");
        auto *statusForm = cellOf(statusEdit).layout;
        QVERIFY(statusForm);
        // The title is the caption above the form, so it sits in the layout that contains the
        // form. The other three labels are in the form itself, next to the edit.
        if (name.endsWith("title"))
            QCOMPARE(statusForm->parent(), cellOf(label).layout);
        else
            QCOMPARE(cellOf(label).layout, statusForm);
    }

    // Number fields of pages 0, 1, 3, 5, 6 and 7 with their labels.
    void numberFields_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Range, step and value are doubles for both sorts of field, so one table serves both;
        // numberFields() turns them back into int for integer fields.
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals"); // -1: integer field
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("value");

        // The field name is also the row tag, so each field should be listed only once.
        auto row = [](const char *page, const QString &field, const QString &label, const char *text, double min,
                      double max, double step, int decimals, const QString &suffix, double value) {
            QTest::newRow(qPrintable(field)) << page << field << label << text << min << max << step << decimals
                                             << suffix << value;
        };
        const QString celsius = QStringLiteral("(℃)");
        row("page", "spinBox_x", "label_3", "X", 0, 320, 1, -1, "", 0);
        row("page", "spinBox_y", "label_39", "Y", 0, 240, 1, -1, "", 0);
        row("page_3", "spinBox_indoor_temperature_sensor_period", "label_indoor_temperature_sensor", "Period", 5, 60,
            1, -1, "(s)", 30);
        row("page_3", "doubleSpinBox_indoor_temperature_correction", "label_indoor_temperature_sensor_correction",
            "Correction", -5, 5, 0.1, 1, celsius, 0);
        row("page_3", "spinBox_humidity_sensor_period", "label_humidity_sensor", "Period", 5, 60, 1, -1, "(s)", 5);
        row("page_3", "spinBox_humidity_sensor_correction", "label_humidity_sensor_correction", "Correction", -15, 15,
            1, -1, "(%)", 0);
        row("page_3", "doubleSpinBox_interva_time", "label_interval_time", "Interval Time", 5, 60, 0.1, 1, "(s)", 10);
        // The key completes both the spin box and the label name: "night_cool" gives
        // doubleSpinBox_night_cool and label_night_cool. All eight share the range 5 to 40 in
        // steps of 0.1 and differ only in text and start value.
        const QList<std::tuple<const char *, const char *, double>> setpoints = {
            {"comfort_cool", "Comfort at cooling", 23}, {"standby_cool", "Standby at cooling", 25},
            {"night_cool", "Night at cooling", 27},     {"protect_cool", "Protection at cooling", 35},
            {"comfort_heat", "Comfort at heating", 21}, {"standby_heat", "Standby at heating", 23},
            {"night_heat", "Night at heating", 25},     {"protect_heat", "Protection at heating", 7}};
        for (const auto &[key, text, value] : setpoints)
            row("page_4", QStringLiteral("doubleSpinBox_%1").arg(key), QStringLiteral("label_%1").arg(key), text, 5,
                40, 0.1, 1, celsius, value);
        row("page_4", "spinBox_control_after_delay", "label_5", "Delay time", 1, 99, 1, -1, "(s)", 1);
        row("page_4", "doubleSpinBox_minimum_distance_temperature", "label_6", "Between heating mode and cooling mode",
            5, 40, 0.1, 1, celsius, 7);

        // PI rows by kind: label text, range and start value.
        struct Kind
        {
            const char *text;
            int min, max, value;
        };
        // The fields of one kind have the same label text and normally the same range and start
        // value. Exceptions are passed to pi() and do not need a new kind.
        const QHash<QString, Kind> kinds = {
            {"range", {"Proportional range in 0.1 Celsius", 10, 100, 40}},
            {"time", {"Reset time in min", 0, 255, 150}},
            {"min", {"Minimum control value in %", 0, 30, 0}},
            {"max", {"Maximum control value in %", 70, 100, 100}},
            {"variation", {"Send control value at variation of (%)", 0, 15, 4}},
            {"period", {"Period of sending control value in min", 0, 255, 10}},
            {"pwm", {"PWM cycle time in min", 1, 255, 10}}};
        // Adds one integer field. An empty label is built from the field name, and a negative max
        // or value means "take it from the kind". Zero is a real value here, which is why the
        // tests are for less than 0.
        auto pi = [&](const char *page, const QString &kind, const QString &field, QString label = QString(),
                      int max = -1, int value = -1, int step = 1) {
            // The const lookup returns a copy, and binding it to a const reference keeps that copy
            // alive to the end of the lambda. The kind must be one of the keys above, since an
            // unknown one would give an empty entry.
            const Kind &k = kinds[kind];
            // Example: spinBox_cool_pwm_range gives label_cool_pwm_range. Only the range and time
            // fields have labels named that way; the others pass their label name.
            if (label.isEmpty())
                label = QString(field).replace("spinBox_", "label_");
            row(page, field, label, k.text, k.min, max < 0 ? k.max : max, step, -1, "", value < 0 ? k.value : value);
        };
        // A parameter set headed by a preset: proportional range and reset time.
        auto set = [&](const char *page, const QString &stem, int rangeValue = -1, int timeValue = -1,
                       int timeStep = 1) {
            pi(page, "range", "spinBox_" + stem + "_range", {}, -1, rangeValue);
            pi(page, "time", "spinBox_" + stem + "_time", {}, -1, timeValue, timeStep);
        };

        set("page_11", "cool_continuous");
        pi("page_11", "min", "spinBox_cool_continuous_min_value", "label_228");
        pi("page_11", "max", "spinBox_cool_continuous_max_value", "label_227");
        pi("page_11", "variation", "spinBox_cool_continuous_variation", "label_226");
        pi("page_11", "period", "spinBox_cool_continuous_period", "label_230");
        set("page_16", "cool_pwm", -1, 0, 150);
        pi("page_16", "min", "spinBox_cool_pwm_min_value", "label_234");
        pi("page_16", "max", "spinBox_cool_pwm_max_value", "label_232");
        pi("page_16", "pwm", "spinBox_cool_pwm_period", "label_236");

        set("page_10", "heat_continuous");
        pi("page_10", "min", "spinBox_heat_continuous_min_value", "label_110");
        pi("page_10", "max", "spinBox_heat_continuous_max_value", "label_109");
        // The one variation field whose upper limit is 150 instead of the 15 of its kind.
        pi("page_10", "variation", "spinBox_heat_continuous_variation", "label_108", 150);
        pi("page_10", "period", "spinBox_heat_continuous_period", "label_112");
        set("page_15", "heat_pwm");
        pi("page_15", "min", "spinBox_heat_pwm_min_value", "label_116");
        pi("page_15", "max", "spinBox_heat_pwm_max_value", "label_114");
        pi("page_15", "pwm", "spinBox_heat_pwm_period", "label_118");

        // In the shared control, variation and period exist once for the page, while range, time,
        // minimum and maximum exist separately for heating (groupBox_7) and cooling (groupBox_8).
        pi("page_12", "variation", "spinBox_coolheat_continuous_variation", "label_122");
        pi("page_12", "period", "spinBox_coolheat_continuous_period", "label_126");
        set("groupBox_7", "coolheat_heat_continuous", 10);
        pi("groupBox_7", "min", "spinBox_coolheat_heat_continuous_min_value", "label_124");
        pi("groupBox_7", "max", "spinBox_coolheat_heat_continuous_max_value", "label_123");
        set("groupBox_8", "coolheat_cool_continuous");
        pi("groupBox_8", "min", "spinBox_coolheat_cool_continuous_min_value", "label_149");
        pi("groupBox_8", "max", "spinBox_coolheat_cool_continuous_max_value", "label_156");
        // The same split as for the continuous page: one cycle time for the page, and the other
        // fields in groupBox_5 for heating and groupBox_6 for cooling.
        pi("page_13", "pwm", "spinBox_coolheat_pwm_period", "label_132");
        set("groupBox_5", "coolheat_heat_pwm");
        pi("groupBox_5", "min", "spinBox_coolheat_heat_pwm_min_value", "label_130");
        pi("groupBox_5", "max", "spinBox_coolheat_heat_pwm_max_value", "label_128");
        set("groupBox_6", "coolheat_cool_pwm");
        pi("groupBox_6", "min", "spinBox_coolheat_cool_pwm_min_value", "label_157");
        pi("groupBox_6", "max", "spinBox_coolheat_cool_pwm_max_value", "label_158");
    }

    void numberFields()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(QString, suffix);
        QFETCH(double, value);
        CountingDialog &d = form();

        auto *container = find<QWidget>(d, page);
        QVERIFY(container);
        auto *caption = find<QLabel>(d, label);
        QVERIFY(caption);
        QCOMPARE(caption->text(), text);
        // The sign of decimals chooses the widget class. Neither spin box class derives from the
        // other, so a field of the wrong kind is not found and the row fails with its own message.
        if (decimals < 0) {
            auto *spin = find<QSpinBox>(d, field);
            QVERIFY2(spin, "no integer field of that name");
            // Any depth below the container is accepted, so layouts and inner groups may change as
            // long as the field stays on its page.
            QVERIFY(container->isAncestorOf(spin));
            QVERIFY(labelsField(caption, spin));
            // The conversion loses nothing, because the integer rows hold only whole numbers of
            // small size.
            QCOMPARE(spin->minimum(), int(minimum));
            QCOMPARE(spin->maximum(), int(maximum));
            QCOMPARE(spin->singleStep(), int(step));
            QCOMPARE(spin->suffix(), suffix);
            // A special value text would be shown in place of the number at the minimum, so it has
            // to be empty for the field to show its value.
            QVERIFY(spin->prefix().isEmpty() && spin->specialValueText().isEmpty());
            QCOMPARE(spin->value(), int(value));
        } else {
            auto *spin = find<QDoubleSpinBox>(d, field);
            QVERIFY2(spin, "no decimal field of that name");
            QVERIFY(container->isAncestorOf(spin));
            QVERIFY(labelsField(caption, spin));
            QCOMPARE(spin->decimals(), decimals);
            // QCOMPARE allows a tiny relative difference between doubles, so a step such as 0.1
            // need not match to the last bit.
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            QCOMPARE(spin->singleStep(), step);
            QCOMPARE(spin->suffix(), suffix);
            QCOMPARE(spin->value(), value);
        }
    }

    void selectors_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("index");

        const QStringList sensor = {"Internal", "External"};
        const QStringList onOff = {"Disable", "Enable"};
        const QStringList types = {"continuous PI control", "switching PI control"};
        // Cooling has three presets and heating five. In both lists the user-defined entry comes
        // last, so its index is 2 for cooling and 4 for heating.
        const QStringList cool = {"cooling ceiling(5 K/240 min)", "split unit(4 K/90 min)", "user-defined parameter"};
        const QStringList heat = {"hot water heating(5 K/150 min)", "floor heating(5 K/240 min)",
                                  "electric heating(4 K/100 min)", "split unit(4 K/90 min)",
                                  "user-defined parameter"};
        auto row = [](const char *page, const char *combo, const char *label, const char *text,
                      const QStringList &items, int index = 0) {
            QTest::newRow(combo) << page << combo << label << text << items << index;
        };
        row("page", "comboBox_system_type", "label_75", "Control System",
            {"Cooling", "Heatting", "Cooling and Heating"});
        row("page", "comboBox_share_object", "label_share_object", "Heating and cooling share object", {"No", "Yes"});
        // Both sensor types start on index 1, "External"; all other selectors in this table start
        // on index 0.
        row("page_3", "comboBox_temperature_sensor_type", "label_43", "Type", sensor, 1);
        row("page_3", "comboBox_humidity_sensor_type", "label_70", "Type", sensor, 1);
        row("page_3", "comboBox_isCelsius", "label", "Unit(℃/℉)", {"Fahrenheit(℉)", "Celsius(℃)"});
        row("page_3", "comboBox_switch_enable", "label_2", "Auto Switching", onOff);
        row("page_3", "comboBox_init_indoor_outdoor_show", "label_init_indoor_outdoor_show", "Type to show",
            {"Indoor", "Outdoor"});
        row("page_4", "comboBox_init_mode_temperature", "label_73", "Cooling/Heating", {"Cooling", "Heating"});
        row("page_4", "comboBox_init_mode_scene", "label_74", "Mode", {"Comfort", "Standby", "Night", "Protection"});
        row("page_2", "comboBox_cool_pi_control_type", "label_223", "Control type", types);
        row("page_14", "comboBox_heat_pi_control_type", "label_100", "Control type", types);
        row("page_9", "comboBox_coolheat_pi_control_type", "label_119", "Control type", types);
        row("page_11", "comboBox_cool_continuous_index", "label_225", "Control parameter", cool);
        row("page_16", "comboBox_cool_pwm_index", "label_231", "Control parameter", cool);
        row("page_10", "comboBox_heat_continuous_index", "label_107", "Control parameter", heat);
        row("page_15", "comboBox_heat_pwm_index", "label_113", "Control parameter", heat);
        row("groupBox_7", "comboBox_coolheat_heat_continuous_index", "label_121", "Control parameter", heat);
        row("groupBox_8", "comboBox_coolheat_cool_continuous_index", "label_250", "Control parameter", cool);
        row("groupBox_5", "comboBox_coolheat_heat_pwm_index", "label_127", "Control parameter", heat);
        // The only preset selector with a label text of its own; the other seven read "Control
        // parameter".
        row("groupBox_6", "comboBox_coolheat_cool_pwm_index", "label_4", "Cooling control parameter", cool);
        row("groupBox_4", "comboBox_fan_auto_enable", "label_7", "Auto mode", onOff);
    }

    void selectors()
    {
        QFETCH(QString, page);
        QFETCH(QString, combo);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QFETCH(int, index);
        CountingDialog &d = form();
        auto *container = find<QWidget>(d, page);
        auto *selector = find<QComboBox>(d, combo);
        auto *caption = find<QLabel>(d, label);
        // One check for all three lookups, because each pointer is used below without a further
        // test.
        QVERIFY(container && selector && caption);
        QVERIFY(container->isAncestorOf(selector));
        QCOMPARE(caption->text(), text);
        QVERIFY(labelsField(caption, selector));
        QCOMPARE(itemsOf(selector), items);
        QCOMPARE(selector->currentIndex(), index);
        // Separates these selectors from the fixed length combos, which start disabled.
        QVERIFY(selector->isEnabled());
    }

    // The cooling group of the shared switching sub-page starts one grid row down.
    void sharedCoolingPwmStartsAtRowOne()
    {
        CountingDialog &d = form();
        // labelsField() only compares label and field with each other, so it would not notice both
        // moving to another row. This test pins the row itself.
        QCOMPARE(cellOf(d.ui.comboBox_coolheat_cool_pwm_index).row, 1);
        QCOMPARE(cellOf(d.ui.comboBox_coolheat_heat_pwm_index).row, 0);
    }

    void subPageStacks_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("current");
        QTest::newRow("cooling") << "stackedWidget_pi_cool" << "groupBox_2" << QStringList{"page_11", "page_16"} << 0;
        // The only one of the three stacks that starts on its second page, page_15.
        QTest::newRow("heating") << "stackedWidget_pi_heat" << "groupBox_18" << QStringList{"page_10", "page_15"}
                                 << 1;
        QTest::newRow("shared") << "stackedWidget_pi_coolheat" << "groupBox_19"
                                << QStringList{"page_12", "page_13"} << 0;
    }

    void subPageStacks()
    {
        QFETCH(QString, stack);
        QFETCH(QString, group);
        QFETCH(QStringList, pages);
        QFETCH(int, current);
        CountingDialog &d = form();
        auto *widget = find<QStackedWidget>(d, stack);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), group);
        QStringList names;
        for (int i = 0; i < widget->count(); ++i)
            names << widget->widget(i)->objectName();
        // Comparing the list of names checks the number of pages and their order at once.
        QCOMPARE(names, pages);
        QCOMPARE(widget->currentIndex(), current);
    }

    // The form hides nothing and disables only the fixed length combos.
    void startsVisibleAndEnabled()
    {
        CountingDialog &d = form();
        int disabled = 0;
        for (QWidget *w : d.findChildren<QWidget *>()) {
            if (!isOurs(w))
                continue;
            // Pages of a stack are hidden by the stack; look inside the nearest one.
            QWidget *top = w;
            // Climbs until the parent is a stacked widget or the dialog is reached. A field on
            // page_11 stops at page_11, although that page lies inside another page of the outer
            // stack.
            while (top != &d && !qobject_cast<QStackedWidget *>(top->parentWidget()))
                top = top->parentWidget();
            // A stack page is its own top and is skipped, since the stack hides all pages but the
            // current one. isVisibleTo() answers for the case that top is shown, so the dialog
            // never has to be opened.
            if (top != w)
                QVERIFY2(w->isVisibleTo(top), qPrintable(w->objectName() + " starts hidden"));
            // isEnabled() is also false below a disabled parent, so a disabled group or page would
            // be noticed here through its children.
            if (!w->isEnabled()) {
                QVERIFY2(w->objectName().contains("_length"), qPrintable(w->objectName() + " starts disabled"));
                ++disabled;
            }
        }
        // Equals the number of fixed() rows in addressObjects_data(), each with a length combo of
        // its own: 38 address objects less 16 switchable halves leave 22. A new fixed object
        // changes both places.
        QCOMPARE(disabled, 22);
    }

    void sizeRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // The Qt default for the minimum size, meaning that the form sets none.
        const QSize none(0, 0);
        const QSize free(Unbounded, Unbounded);
        QTest::newRow("label_3") << "label_3" << QSize(80, 0) << free;
        QTest::newRow("groupBox") << "groupBox" << none << QSize(Unbounded, 200);
        // The width of 217 is used again in temperatureSettingGroupsStayNarrow(); both have to
        // change together.
        for (const char *g : {"groupBox_object_cool_temperature_set", "groupBox_object_heat_temperature_set",
                              "groupBox_object_coolheat_share_temperature_set"})
            QTest::newRow(g) << g << none << QSize(217, Unbounded);
        QTest::newRow("lineEdit_cool_set_addr") << "lineEdit_cool_set_addr" << QSize(162, 0) << free;
        // Minimum and maximum width are equal, which fixes the combo at 162. The edit above has
        // only the lower limit and the spin box below only the upper one.
        QTest::newRow("comboBox_cool_set_length") << "comboBox_cool_set_length" << QSize(162, 0)
                                                  << QSize(162, Unbounded);
        QTest::newRow("spinBox_cool_set_value") << "spinBox_cool_set_value" << none << QSize(162, Unbounded);
        for (const char *w : {"lineEdit_heat_set_addr", "comboBox_heat_set_length", "spinBox_heat_set_value"})
            QTest::newRow(w) << w << none << QSize(162, Unbounded);
        // Widgets that must stay without any limit, including the status halves next to the
        // limited set halves.
        for (const char *w : {"lineEdit_cool_status_addr", "comboBox_cool_status_length", "spinBox_cool_status_value",
                              "lineEdit_heat_status_addr", "groupBox_object_cooling", "groupBox_object_mode_night",
                              "groupBox_object_fanspeed", "groupBox_object_fan_manual", "groupBox_4"})
            QTest::newRow(w) << w << none << free;
    }

    void sizeRules()
    {
        QFETCH(QString, name);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        CountingDialog &d = form();
        auto *w = find<QWidget>(d, name);
        QVERIFY(w);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
    }

    void scrollPagesAndNarrowGroups()
    {
        // Declared before the dialog and so destroyed after it. The filter sits on the application
        // because the content widgets do not exist yet and cannot be watched one by one.
        HandOverSizes handOver;
        qApp->installEventFilter(&handOver);
        CountingDialog d;
        d.ui.setupUi(&d);
        // Only the build is of interest; later parent changes must not replace the recorded sizes.
        qApp->removeEventFilter(&handOver);
        const QList<std::tuple<QScrollArea *, QWidget *, QSize>> areas = {
            {d.ui.scrollArea_2, d.ui.scrollAreaWidgetContents_2, QSize(360, 1130)},
            {d.ui.scrollArea, d.ui.scrollAreaWidgetContents, QSize(196, 654)},
            {d.ui.scrollArea_3, d.ui.scrollAreaWidgetContents_3, QSize(220, 866)}};
        for (const auto &[area, content, size] : areas) {
            QCOMPARE(area->widget(), content);
            QVERIFY(area->widgetResizable());
            // A content that was never handed over gives an invalid QSize from value() and fails
            // the comparison.
            QCOMPARE(handOver.sizes.value(content->objectName()), size);
        }
        QCOMPARE(cellOf(d.ui.scrollArea).row, 2);
        QCOMPARE(cellOf(d.ui.scrollArea).column, 2);

        // Groups of the control and setpoint pages: at most 230 wide, centred titles.
        int narrow = 0;
        for (QWidget *page : {d.ui.page_17, d.ui.page_5}) {
            for (QGroupBox *g : page->findChildren<QGroupBox *>()) {
                QCOMPARE(g->maximumWidth(), 230);
                // The mask removes the vertical part of the alignment, which is not under test.
                QCOMPARE(g->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
                ++narrow;
            }
        }
        // The exact count keeps the loop above from passing because it found too few groups or
        // none.
        QCOMPARE(narrow, 14);
        for (QGroupBox *g : d.ui.page_1->findChildren<QGroupBox *>()) {
            QCOMPARE(g->maximumWidth(), Unbounded);
            QVERIFY(!(g->alignment() & Qt::AlignHCenter));
        }

        // The fixed cooling set half keeps its size; the status half grows.
        for (QWidget *w : std::initializer_list<QWidget *>{d.ui.lineEdit_cool_set_addr, d.ui.comboBox_cool_set_length,
                                                            d.ui.spinBox_cool_set_value})
            QCOMPARE(w->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        // Policies are compared as a whole, so stretch factors and the height-for-width flag must
        // keep their defaults too.
        for (QWidget *w : std::initializer_list<QWidget *>{d.ui.lineEdit_cool_status_addr,
                                                            d.ui.comboBox_cool_status_length,
                                                            d.ui.spinBox_cool_status_value})
            QCOMPARE(w->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    }

    // However wide the page, the temperature-setting groups stay narrow while
    // the other groups of that page take the width.
    void temperatureSettingGroupsStayNarrow()
    {
        CountingDialog d;
        d.ui.setupUi(&d);
        // The form starts on page_3, so the page under test has to be made current to get its real
        // widths when the dialog is shown.
        d.ui.stackedWidget->setCurrentWidget(d.ui.page_18);
        d.resize(1400, 700);
        d.show();
        // Widths are read only after the window is exposed, because the layouts give widgets their
        // final geometry when they are shown.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The first check proves that the limit holds and the second that there was more room to
        // take. Without the second, a window that is too narrow would pass as well.
        QVERIFY(d.ui.groupBox_object_cool_temperature_set->width() <= 217);
        QVERIFY(d.ui.groupBox_object_cooling->width() > 217);
        QCOMPARE(d.ui.groupBox_object_mode_comfort->width(), d.ui.groupBox_object_cooling->width());
    }

    // Every slot finds its widget, and building the form runs none of them.
    void connectionByNameRunsNoSlotDuringSetup()
    {
        // Connecting by name only prints a warning when a slot finds no matching widget or signal.
        // This turns any warning into a failure and must be set before setupUi() makes the
        // connections.
        QTest::failOnWarning(QRegularExpression(".*"));
        CountingDialog d;
        d.ui.setupUi(&d);
        // value(0) gives an empty pair for an empty list, so building the message is harmless when
        // no slot has run.
        QVERIFY2(d.calls.isEmpty(), qPrintable(d.calls.value(0).first + " ran during setup"));
    }

    void oneCallPerChange_data()
    {
        QTest::addColumn<QString>("object");
        // False for combos without a slot in CountingDialog: changing them must record nothing,
        // which also shows that no other slot is attached to them.
        QTest::addColumn<bool>("connected");
        // One name for each slot declared in CountingDialog; a new slot needs an entry here to be
        // covered.
        for (const char *name :
             {"listWidget", "pushButton_ok", "pushButton_cancel", "comboBox_system_type", "comboBox_share_object",
              "comboBox_temperature_sensor_type", "comboBox_humidity_sensor_type", "comboBox_switch_enable",
              "comboBox_cool_pi_control_type", "comboBox_heat_pi_control_type", "comboBox_coolheat_pi_control_type",
              "comboBox_cool_continuous_index", "comboBox_cool_pwm_index", "comboBox_coolheat_cool_continuous_index",
              "comboBox_coolheat_cool_pwm_index", "comboBox_heat_continuous_index", "comboBox_heat_pwm_index",
              "comboBox_coolheat_heat_continuous_index", "comboBox_coolheat_heat_pwm_index",
              "comboBox_cool_set_length", "comboBox_cool_status_length", "comboBox_heat_set_length",
              "comboBox_heat_status_length", "comboBox_comfort_set_length", "comboBox_comfort_status_length",
              "comboBox_standby_set_length", "comboBox_standby_status_length", "comboBox_night_set_length",
              "comboBox_night_status_length", "comboBox_protect_set_length", "comboBox_protect_status_length",
              "comboBox_fanmode_auto_set_length", "comboBox_fanmode_auto_status_length",
              "comboBox_fanmode_manual_set_length", "comboBox_fanmode_manual_status_length",
              "comboBox_fan_auto_enable"})
            QTest::newRow(name) << name << true;
        for (const char *name :
             {"comboBox_cool_continuous_length_2", "comboBox_cool_continuous_length_3",
              "comboBox_cool_continuous_length_4", "comboBox_cool_continuous_length_5",
              "comboBox_cool_continuous_length_6", "comboBox_cool_continuous_length_7",
              "comboBox_cool_continuous_length_8", "comboBox_cool_continuous_length_9",
              "comboBox_cool_continuous_length", "comboBox_fanspeed_set_length", "comboBox_isCelsius",
              "comboBox_init_mode_temperature", "comboBox_init_indoor_outdoor_show"})
            QTest::newRow(name) << name << false;
    }

    void oneCallPerChange()
    {
        QFETCH(QString, object);
        QFETCH(bool, connected);
        // A new dialog for each row, so the list of calls holds only what this one change caused.
        CountingDialog d;
        d.ui.setupUi(&d);
        // Stays -1 for buttons, matching the argument that hit() records for slots without one.
        int expected = -1;
        if (auto *combo = find<QComboBox>(d, object)) {
            // The signal is sent only when the index really changes, so the next index is taken,
            // with a wrap at the end. A length combo on 5 of 6 items goes to 0, and one on 0 goes
            // to 1.
            expected = (combo->currentIndex() + 1) % combo->count();
            combo->setCurrentIndex(expected);
        } else if (auto *list = find<QListWidget>(d, object)) {
            // The list starts without a current row, so any valid row is a change; 3 lies within
            // its 11 rows.
            expected = 3;
            list->setCurrentRow(expected);
        } else if (auto *button = find<QPushButton>(d, object)) {
            button->click();
        } else {
            QFAIL("no such widget");
        }
        if (!connected) {
            QVERIFY(d.calls.isEmpty());
            return;
        }
        // Exactly one call: none means the connection is missing, two would mean that it was made
        // twice.
        QCOMPARE(d.calls.size(), 1);
        QCOMPARE(d.calls.first().first, object);
        QCOMPARE(d.calls.first().second, expected);
    }

    // With either catalogue loaded every text of the form is translated, the
    // fixed texts stay as they are, and every combo holds its items once.
    void translated_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("Chinese") << ":/tr_SC.qm";
        QTest::newRow("German") << ":/tr_de_SC.qm";
    }

    void translated()
    {
        QFETCH(QString, catalogue);
        // The seconds suffix "(s)" is translated (秒 in Chinese).
        const QStringList fixed = Lengths + QStringList{"X", "Y"};
        // Built before any translator is installed, so its texts are the source texts that serve
        // as lookup keys below.
        CountingDialog english;
        english.ui.setupUi(&english);
        const QMap<QString, QString> source = shownTexts(&english);

        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        // Has to happen before setupUi(), which fetches the translated texts while it builds the
        // form.
        QCoreApplication::installTranslator(&translator);
        CountingDialog d;
        d.ui.setupUi(&d);
        // Removed at once so that later tests see source texts again. The dialog keeps its
        // translated texts, because CountingDialog does nothing on a language change. The
        // translator object itself stays usable for the lookups below.
        QCoreApplication::removeTranslator(&translator);
        const QMap<QString, QString> shown = shownTexts(&d);

        // Equal keys mean the same widgets, the same number of items and the same suffixes in both
        // languages. Items filled in twice during translation would add keys and fail here.
        QCOMPARE(shown.keys(), source.keys());
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            const QString &key = it.key();
            const QString &text = it.value();
            // Counts, empty texts and the fixed texts must be identical in both forms; for example
            // "1 Byte" and "X" may not change.
            if (key.endsWith(".count") || text.isEmpty() || fixed.contains(text)) {
                QCOMPARE(shown[key], text);
                continue;
            }
            // Asks the catalogue directly, with the form's class name as context. An empty answer
            // means that it has no entry, which is reported with the key and the source text.
            const QString translation = translator.translate("ThermostatSettingDialog", text.toUtf8().constData());
            QVERIFY2(!translation.isEmpty(), qPrintable(key + " \"" + text + "\" has no translation"));
            QCOMPARE(shown[key], translation);
        }
        // The misspelt source keeps its key but reads correctly.
        const QString heatting = d.ui.comboBox_system_type->itemText(1);
        // "Heatting" in the system type combo and "Heating" in the mode combo are two separate
        // keys, and both catalogues must give them the same translation.
        QCOMPARE(heatting, d.ui.comboBox_init_mode_temperature->itemText(1));
    }
};

// Creates the application object before the test object, which the widgets need, and runs the
// tests. The moc file is included after it because the classes with Q_OBJECT are declared in a
// .cpp file.
QTEST_MAIN(TstThermostatForm)
#include "tst_thermostatform.moc"
