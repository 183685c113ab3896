// Whole edit cycles as the user makes them: a control is clicked, a value cell
// is edited through its real editor and committed with Return; the control
// stores the value, the tree shows the record as stored and the project is
// marked changed. Each cycle runs in English, under the pseudo-translator and
// in the Chinese and German catalogues, so a caption that one side translates
// differently from the other fails here.
#include "propertyharness.h"
#include "pseudotranslator.h"

#include "items/curtainui.h"
#include "items/customui.h"
#include "items/secondscene.h"
#include "items/secondui.h"
#include "items/switchui.h"
#include "model/addressrules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidgetItemIterator>
#include <QSpinBox>
#include <QtTest>

using namespace propertytest;

// The tests share one pattern: set the language, build a harness for a panel type, add and press a
// control, then find a row by its translated captions, open its editor, type or pick, and commit.
// Results are read back from the control's record, the tree's second column and the harness's
// change counter.
class TstPropertyEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::registerImages(); }
    // The curtain button type is kept outside the records and outlives a test: curtainStatus()
    // leaves it at 0. Qt Test calls init() before each data row, so every language starts with
    // three buttons again.
    void init() { setCurtainButtonType(1); }

    void renameSwitch_data() { languages(); }
    void renameSwitch()
    {
        QFETCH(QString, language);
        // The language has to be set before the harness is built and stay for the whole test,
        // since rows are looked up by the captions vt() returns at that moment.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(SwitchItemType);
        h.press(item);
        // Counting starts after the press, so that the count below covers the edit alone.
        h.changes = 0;
        // The priority row is listed but takes no edit, in line with the record code, which
        // ignores that caption.
        QCOMPARE(h.row({vt("telegram setting"), vt("priority")})->flags() & Qt::ItemIsEditable,
                 Qt::ItemFlags());
        QWidget *editor = h.openEditor(h.row({vt("name")}));
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        h.type(editor, "Hall light");
        h.commit(editor);
        QCOMPARE(item->getName(), QString("Hall light"));
        QCOMPARE(recordOf<Switch_S>(item).name, QString("Hall light"));
        // The row is looked up again after the commit instead of keeping an item pointer, because
        // edits can add and remove rows, as the telegram count does.
        QCOMPARE(h.row({vt("name")})->text(1), QString("Hall light"));
        QCOMPARE(h.changes, 1);

        // An address typed with dots is stored with slashes.
        editor = h.openEditor(h.row({vt("telegram setting"), vt("swtich addr.")}));
        h.type(editor, "1.2.3");
        h.commit(editor);
        QCOMPARE(recordOf<Switch_S>(item).knx.addr, QString("1/2/3"));
        QCOMPARE(h.row({vt("telegram setting"), vt("swtich addr.")})->text(1), QString("1/2/3"));
    }

    // The stored status follows the curtain's button type.
    void curtainStatus_data() { languages(); }
    void curtainStatus()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(50);
        NodeUI *item = h.add(CurtainItemType);
        h.press(item);
        const QStringList status = {vt("telegram setting"), vt("curtain status")};
        QWidget *editor = h.openEditor(h.row(status));
        // The second argument selects the curtain's own translation of "open", which a catalogue
        // may word differently from the switch's.
        pick(editor, vt("open", "curtain"));
        h.commit(editor);
        // With three buttons "open" is stored as 2. The same choice is stored as 1 further down,
        // once the type is two buttons.
        QCOMPARE(recordOf<Curtain_S>(item).main.status, 2);

        editor = h.openEditor(h.row({vt("telegram setting"), vt("button type")}));
        pick(editor, vt("2 buttons"));
        h.commit(editor);
        QCOMPARE(recordOf<Curtain_S>(item).part.curtain_type, 0);
        // The edit has to reach both the record and the shared setting, or the two would disagree
        // about which statuses the curtain has.
        QCOMPARE(curtainButtonType(), 0);
        // "open" (2) is no two-button status: the cell shows nothing the
        // editor offers, and leaving the editor keeps the stored status.
        QCOMPARE(h.row(status)->text(1), QString());
        editor = h.openEditor(h.row(status));
        QCOMPARE(qobject_cast<QComboBox *>(editor)->count(), 2);
        // Nothing has been picked, so this commit must not turn the blank cell into one of the two
        // choices offered; the stored 2 survives.
        h.commit(editor);
        QCOMPARE(recordOf<Curtain_S>(item).main.status, 2);

        editor = h.openEditor(h.row(status));
        pick(editor, vt("open", "curtain"));
        h.commit(editor);
        QCOMPARE(recordOf<Curtain_S>(item).main.status, 1);
        QCOMPARE(h.row(status)->text(1), vt("open", "curtain"));
        // A curtain goes up and down: the switch's "open" (on) is no curtain position.
        if (vt("open") != vt("open", "curtain"))
            QCOMPARE(qobject_cast<QComboBox *>(h.openEditor(h.row(status)))->findText(vt("open")), -1);
    }

    // An RS485 data value above 99 opens as it is and stays when left alone.
    void dataKeptWhenLeftAlone_data() { languages(); }
    void dataKeptWhenLeftAlone()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(50);
        NodeUI *item = h.add(SwitchItemType);
        // The value goes into the record before the control is pressed, so that the tree is filled
        // with 150 from the start.
        Switch_S r = recordOf<Switch_S>(item);
        r.data = 150;
        item->setRecord(r);
        h.press(item);
        h.changes = 0;
        QWidget *editor = h.openEditor(h.row({vt("telegram setting"), vt("Data")}));
        // A spin box clamps a value above its maximum. An editor limited to 99 would open at 99,
        // and the commit below would then write 99 over the stored 150.
        QCOMPARE(qobject_cast<QSpinBox *>(editor)->value(), 150);
        h.commit(editor);
        QCOMPARE(recordOf<Switch_S>(item).data, 150);
        // Committing an unchanged value must not mark the project as changed.
        QCOMPARE(h.changes, 0);
    }

    // The telegram rows follow their count and keep what hidden ones hold;
    // an impossible address cannot be typed.
    void customTelegrams_data() { languages(); }
    void customTelegrams()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(CustomItemType);
        Customize_S r = recordOf<Customize_S>(item);
        // Telegrams 2 and 3 are filled before the count goes to 3, 1 and 3 again. Reading them
        // from the tree afterwards shows that lowering the count removes rows but leaves the
        // record's telegrams alone.
        r.telegrams[1] = {Length1Byte, "1/0/2", 200};
        r.telegrams[2] = {Length2ByteSigned, "1/0/3", -7};
        item->setRecord(r);
        h.press(item);
        const QString count = vt("number of telegram");
        const auto setCount = [&](const QString &n) {
            QWidget *editor = h.openEditor(h.row({vt("parameter setting"), count}));
            QVERIFY(qobject_cast<QSpinBox *>(editor));
            h.type(editor, n);
            h.commit(editor);
        };
        const QString telegrams = vt("telegram setting");
        // The parent row is looked up on each call, so the number of children is that of the tree
        // as it stands after the last commit.
        const auto shown = [&] { return h.row({telegrams})->childCount(); };
        setCount("3");
        QCOMPARE(shown(), 3);
        setCount("1");
        QCOMPARE(shown(), 1);
        setCount("3");
        QCOMPARE(shown(), 3);
        // The pattern is translated first and the number filled in afterwards, so a catalogue
        // needs one entry for "telegram %1" and not one for each telegram.
        QCOMPARE(h.row({telegrams, vt("telegram %1").arg(2), vt("value %1").arg(2)})->text(1),
                 QString("200"));
        QCOMPARE(h.row({telegrams, vt("telegram %1").arg(3), vt("group addr. %1").arg(3)})->text(1),
                 QString("1/0/3"));

        // A shorter length brings the value into its range.
        QWidget *editor =
            h.openEditor(h.row({telegrams, vt("telegram %1").arg(2), vt("length %1").arg(2)}));
        // The length names are picked as plain text without vt(), since they read the same in
        // every language. One bit holds 0 or 1, so the stored 200 becomes 1.
        pick(editor, "1 Bit");
        h.commit(editor);
        QCOMPARE(recordOf<Customize_S>(item).telegrams[1].value, 1);

        editor = h.openEditor(h.row({telegrams, vt("telegram %1").arg(1), vt("group addr. %1").arg(1)}));
        // The typed keys pass through the editor one at a time: "1" is taken, "6" is refused
        // because 16 is no valid first part, and "/0/0" follows, which leaves "1/0/0".
        h.type(editor, "16/0/0");
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), QString("1/0/0"));
        h.commit(editor);
        QCOMPARE(recordOf<Customize_S>(item).telegrams[0].addr, QString("1/0/0"));
    }

    // Pages shown follow the page count and keep their addresses; an address
    // goes to the function and page it stands under.
    void airMeterPages_data() { languages(); }
    void airMeterPages()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(AirMeterItemType);
        AirMeter_S r = recordOf<AirMeter_S>(item);
        // Page 2 gets an address before the page count changes, so the last reading can tell
        // whether it survived while just one page was shown.
        r.pages[1].aqi_addr = "5/0/2";
        item->setRecord(r);
        h.press(item);
        const QString telegrams = vt("telegram setting");
        const auto setPages = [&](const QString &n) {
            QWidget *editor = h.openEditor(h.row({telegrams, vt("Page Number")}));
            QVERIFY(qobject_cast<QSpinBox *>(editor));
            h.type(editor, n);
            h.commit(editor);
        };
        setPages("3");
        // The "Page Number" row is itself a child of this group, so three pages make four children
        // and one page makes two.
        QCOMPARE(h.row({telegrams})->childCount(), 4);
        QVERIFY(h.row({telegrams, vt("page %1 setting").arg(3)}));
        setPages("1");
        QCOMPARE(h.row({telegrams})->childCount(), 2);
        setPages("3");
        QCOMPARE(h.row({telegrams, vt("page %1 setting").arg(2), vt("AQI group addr.")})->text(1),
                 QString("5/0/2"));

        // This copy holds the addresses from before the edit, so that every other one can be
        // compared with it.
        const AirMeter_S before = recordOf<AirMeter_S>(item);
        QWidget *editor = h.openEditor(h.row({telegrams, vt("page %1 setting").arg(3),
                                              vt("function %1").arg(2), vt("addr.")}));
        h.type(editor, "5.0.9");
        h.commit(editor);
        AirMeter_S after = recordOf<AirMeter_S>(item);
        // Captions count from 1 and the lists from 0: page 3, function 2 is pages[2].functions[1].
        QCOMPARE(after.pages[2].functions[1].addr, QString("5/0/9"));
        // Putting the old address back in the copy lets the loop compare all four functions of all
        // four pages without an exception for the edited one.
        after.pages[2].functions[1].addr = before.pages[2].functions[1].addr;
        for (int p = 0; p < 4; ++p) {
            for (int f = 0; f < 4; ++f)
                QCOMPARE(after.pages[p].functions[f].addr, before.pages[p].functions[f].addr);
            QCOMPARE(after.pages[p].aqi_addr, before.pages[p].aqi_addr);
        }

        editor = h.openEditor(h.row({telegrams, vt("page %1 setting").arg(1),
                                     vt("function %1").arg(4), vt("function")}));
        pick(editor, vt("Disable"));
        h.commit(editor);
        QCOMPARE(recordOf<AirMeter_S>(item).pages[0].functions[3].function_id, 0);
        // The id alone would not prove that the translated "Disable" was recognised, because an
        // unknown text is stored as 0 as well. The cell must also read "Disable" again.
        QCOMPARE(h.row({telegrams, vt("page %1 setting").arg(1), vt("function %1").arg(4),
                        vt("function")})->text(1),
                 vt("Disable"));
    }

    // Each colour address goes to its own field; the rest stays.
    void rgbAddress_data() { languages(); }
    void rgbAddress()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(RgbItemType);
        Rgb_knx r = recordOf<Rgb_knx>(item);
        // These values belong to fields that no colour address may touch; they are checked after
        // every edit in the loop.
        r.obj_type = 1;
        r.one_obj_set = "2/0/1";
        r.white_channel_enable = 1;
        item->setRecord(r);
        h.press(item);
        // Each caption is paired with a pointer to the member it must reach, so one loop covers
        // all six rows.
        const struct {
            const char *caption;
            QString Rgb_knx::*field;
        } rows[] = {{"R group addr.", &Rgb_knx::r_dimming},
                    {"G group addr.", &Rgb_knx::g_dimming},
                    {"B group addr.", &Rgb_knx::b_dimming},
                    {"R feedback group addr.", &Rgb_knx::r_status},
                    {"G feedback group addr.", &Rgb_knx::g_status},
                    {"B feedback group addr.", &Rgb_knx::b_status}};
        int sub = 1;
        for (const auto &row : rows) {
            // The expected record starts from the current one, so addresses written in earlier
            // rounds must still be there.
            Rgb_knx expected = recordOf<Rgb_knx>(item);
            const QString typed = QString("1.1.%1").arg(sub);
            // The number rises after each round: the first types 1.1.1 and expects 1/1/1, the
            // second 1.1.2 and 1/1/2. As all six differ, an address stored in the wrong field
            // cannot pass unnoticed.
            expected.*row.field = QString("1/1/%1").arg(sub++);
            QWidget *editor = h.openEditor(h.row({vt("telegram setting"), vt(row.caption)}));
            h.type(editor, typed);
            h.commit(editor);
            const Rgb_knx after = recordOf<Rgb_knx>(item);
            QCOMPARE(after.r_dimming, expected.r_dimming);
            QCOMPARE(after.g_dimming, expected.g_dimming);
            QCOMPARE(after.b_dimming, expected.b_dimming);
            QCOMPARE(after.r_status, expected.r_status);
            QCOMPARE(after.g_status, expected.g_status);
            QCOMPARE(after.b_status, expected.b_status);
            QCOMPARE(after.obj_type, 1);
            QCOMPARE(after.one_obj_set, QString("2/0/1"));
            QCOMPARE(after.white_channel_enable, 1);
        }
    }

    // Every value cell that takes edits gets the editor it needs, in tree
    // order: the captions that select them agree in every language.
    void everyEditableCellHasItsEditor_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("editors");
        // Each text names the editors from the top of the tree to the bottom. The air meter's one
        // page, for example, reads spin for the page count, line for the AQI address, then combo
        // and line for each of four functions. "none" marks a cell that is flagged editable but
        // opens no editor.
        const struct {
            const char *name;
            int panelType;
            int itemType;
            const char *editors;
        } controls[] = {
            {"knx switch", 0, SwitchItemType, "line spin spin combo line line"},
            {"knx dimming", 0, DimmingItemType, "line spin spin line combo line line spin"},
            {"knx curtain", 0, CurtainItemType, "line spin spin combo line line combo combo"},
            {"knx scene", 0, SceneItemType, "line spin spin combo line spin combo"},
            {"knx custom", 0, CustomItemType,
             "line spin spin line combo spin line combo spin spin none"},
            {"air meter", 0, AirMeterItemType,
             "spin line combo line combo line combo line combo line"},
            {"rgb", 0, RgbItemType, "line line line line line line"},
            {"rs485 switch", 50, SwitchItemType, "line spin spin line combo spin"},
            {"rs485 dimming", 50, DimmingItemType, "line spin spin line combo"},
            {"rs485 curtain", 50, CurtainItemType, "line spin spin line combo combo"},
            {"rs485 scene", 50, SceneItemType, "line spin spin line"},
            {"rs485 custom", 50, CustomItemType, "line spin spin line line"},
        };
        for (const QString &language : InterfaceLanguage::all()) {
            for (const auto &c : controls) {
                // Every control is run in every language, since the choice of editor depends on
                // captions that are translated.
                QTest::addRow("%s, %s", qPrintable(language), c.name)
                    << language << c.panelType << c.itemType << QString(c.editors);
            }
        }
    }

    void everyEditableCellHasItsEditor()
    {
        QFETCH(QString, language);
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        QFETCH(QString, editors);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(panelType);
        useFreeLayout();
        NodeUI *item = h.add(itemType);
        if (itemType == CustomItemType) {
            Customize_S r = recordOf<Customize_S>(item);
            // Two telegrams give the group "line combo spin" twice, as the expected text for the
            // KNX custom control has it.
            r.num = 2;
            item->setRecord(r);
        }
        h.press(item);
        QList<QTreeWidgetItem *> editable;
        // The rows are gathered before the first editor opens, so opening and closing editors
        // cannot disturb the walk through the tree.
        for (QTreeWidgetItemIterator it(&h.tree); *it; ++it) {
            if ((*it)->flags() & Qt::ItemIsEditable)
                editable << *it;
        }
        QStringList kinds;
        for (QTreeWidgetItem *row : editable) {
            QWidget *editor = h.openEditor(row);
            // The cast is made on the editor itself, so the line edit inside a spin box does not
            // count as "line". A null editor fails all three casts and ends as "none"; another
            // widget type would read "other" and fail the comparison.
            kinds << (qobject_cast<QComboBox *>(editor)   ? "combo"
                      : qobject_cast<QSpinBox *>(editor)  ? "spin"
                      : qobject_cast<QLineEdit *>(editor) ? "line"
                      : editor                            ? "other"
                                                          : "none");
            // Cancelling stores nothing, so the collected row pointers are not put at risk by an
            // edit.
            if (editor)
                h.cancel(editor);
        }
        QCOMPARE(kinds.join(' '), editors);
    }

    // An address or function code left unfinished is written as the empty
    // text however its editor closes (Tab, Shift+Tab, a click on another row,
    // the focus going elsewhere or to another window), Tab moving on to the
    // cell after it and Shift+Tab back to the one before; Enter keeps the
    // editor open until it is left, Escape keeps what was stored.
    void unfinishedAddressLeft_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QString>("unfinished");
        QTest::addColumn<QStringList>("ways");
        // The path holds untranslated captions, and a "%1" in them is filled with 1. The
        // unfinished text must be one the editor accepts while typing but not a whole address:
        // "1/2" lacks its third part.
        QTest::newRow("custom group address")
            << 0 << int(CustomItemType) << QStringList{"telegram setting", "telegram %1", "group addr. %1"}
            << "1/0/18" << "1/2"
            << QStringList{"tab", "backtab", "click on another row", "focus to the tree", "another window",
                           "enter, then focus to the tree", "escape"};
        QTest::newRow("thermostat address")
            << 0 << int(ThermostatItemType) << QStringList{"Object sensor", "Humidity", "Addr."} << "1/0/18"
            << "1/" << QStringList{"click on another row"};
        QTest::newRow("rs485 custom function")
            << 50 << int(CustomItemType) << QStringList{"telegram setting", "Function"} << "0a/1F" << "0a"
            << QStringList{"tab"};
        QTest::newRow("rs485 switch address")
            << 50 << int(SwitchItemType) << QStringList{"telegram setting", "Address"} << "12/34" << "12/"
            << QStringList{"focus to the tree"};
    }
    void unfinishedAddressLeft()
    {
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        QFETCH(QStringList, path);
        QFETCH(QString, complete);
        QFETCH(QString, unfinished);
        QFETCH(QStringList, ways);
        PropertyHarness h(panelType);
        NodeUI *item = h.add(itemType);
        QVERIFY(item);
        h.press(item);
        QStringList captions;
        for (const QString &caption : path) {
            const QString shown = vt(qPrintable(caption));
            // arg() is called just for captions with a placeholder; on a text without one Qt
            // prints a warning.
            captions << (caption.contains("%1") ? shown.arg(1) : shown);
        }
        // A widget has keyboard focus only inside the active window, so the tree is activated
        // first; the hasFocus() check below depends on it.
        h.tree.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.tree));
        for (const QString &way : ways) {
            QWidget *editor = h.openEditor(h.row(captions));
            QVERIFY2(qobject_cast<QLineEdit *>(editor), qPrintable(way));
            // Each round begins by storing the complete text, because the round before it may have
            // left the cell empty.
            PropertyHarness::type(editor, complete);
            h.commit(editor);
            QCOMPARE(h.row(captions)->text(1), complete);

            h.changes = 0;
            // The view may delete the editor once it closes. The guarded pointer then becomes
            // null, where a plain one would be left dangling for the checks below.
            QPointer<QWidget> line = h.openEditor(h.row(captions));
            QVERIFY2(line && line->hasFocus(), qPrintable(way));
            PropertyHarness::type(line, unfinished);
            QCOMPARE(qobject_cast<QLineEdit *>(line.data())->text(), unfinished);
            QWidget elsewhere;
            // Enter on unfinished text must neither close the editor nor store anything. The way
            // "enter, then focus to the tree" does this part first and then falls into the focus
            // branch below, which matches on the end of its name.
            if (way.startsWith("enter")) {
                h.commit(line);
                QVERIFY2(line && line->isVisible(), qPrintable(way));
                QCOMPARE(h.row(captions)->text(1), complete);
            }
            // The row's place is noted before Tab moves the current cell, to be compared with the
            // new place afterwards.
            const QRect cell = h.tree.visualItemRect(h.row(captions));
            if (way == "tab") {
                QTest::keyClick(line, Qt::Key_Tab);
            } else if (way == "backtab") {
                QTest::keyClick(line, Qt::Key_Backtab, Qt::ShiftModifier);
            } else if (way == "click on another row") {
                // The tested rows all lie inside a group, so the first top-level row is always a
                // different one. Item views receive mouse events on their viewport, hence the
                // click goes there.
                QTreeWidgetItem *other = h.tree.topLevelItem(0);
                QTest::mouseClick(h.tree.viewport(), Qt::LeftButton, {},
                                  h.tree.visualItemRect(other).center());
            } else if (way.endsWith("focus to the tree")) {
                h.tree.setFocus();
            } else if (way == "another window") {
                elsewhere.show();
                elsewhere.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            } else if (way == "escape") {
                QTest::keyClick(line, Qt::Key_Escape);
            }
            if (way == "tab" || way == "backtab") {
                // Tab goes on to the cell after it, Shift+Tab back to the one before.
                const QRect now = h.tree.visualRect(h.tree.currentIndex());
                // A cell comes after another if it is lower, or level with it and further right.
                // Tab must give true here and Shift+Tab false.
                const bool after = now.top() > cell.top() || (now.top() == cell.top() && now.left() > cell.left());
                QVERIFY2(h.tree.currentIndex().isValid() && after == (way == "tab"), qPrintable(way));
            }
            h.settle();
            // A closed editor may be hidden or already deleted; both count as closed.
            QVERIFY2(!line || !line->isVisible(), qPrintable(way));
            // Escape alone keeps the complete text. Every other way ends with an empty cell, which
            // a null QString equals.
            const QString stored = way == "escape" ? complete : QString();
            QVERIFY2(h.row(captions)->text(1) == stored, qPrintable(way + ": " + h.row(captions)->text(1)));
            // A change must be reported exactly when the cell was emptied; how many times does not
            // matter.
            QVERIFY2((h.changes > 0) == stored.isEmpty(), qPrintable(way));
            if (way == "another window") {
                // The tree has to be the active window again, or the focus check of a following
                // round would fail.
                elsewhere.hide();
                h.tree.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&h.tree));
            }
        }
    }

    // While a curtain's button page is shown, no edit reaches a control:
    // neither the curtain behind it nor a button in focus on that page.
    void subPageTakesNoEdit()
    {
        PropertyHarness h(0);
        auto *curtain = dynamic_cast<CurtainUI *>(h.add(CurtainItemType));
        QVERIFY(curtain);
        h.press(curtain);
        h.changes = 0;
        // The copy is taken after the press, when the curtain is the selected control, and before
        // its button page appears.
        const Curtain_S before = recordOf<Curtain_S>(curtain);
        h.screen.sSubPageToShow(curtain->secondScene());
        // The open button gets the focus so that the edit has two possible wrong targets: the
        // curtain's record and this button's position.
        curtain->secondScene()->setFocusItem(curtain->secondScene()->openButton());
        for (const char *caption : {"name", "x"}) {
            // The cell is built by hand, caption in the first column and value in the second, and
            // passed straight to the handler, so the refusal has to come from there and not from a
            // locked tree. "60" would serve as a name or as a position.
            QTreeWidgetItem cell(QStringList() << vt(caption) << "60");
            h.screen.eItemChanged(&cell, "0", "0");
        }
        h.settle();
        // The name stands for the curtain behind the page, and the position of the open button for
        // the page itself.
        QCOMPARE(recordOf<Curtain_S>(curtain).main.name, before.main.name);
        QCOMPARE(recordOf<Curtain_S>(curtain).part.open.pos, before.part.open.pos);
        QCOMPARE(h.changes, 0);
    }

    // On an RS485 panel a scene lists its address only.
    void rs485SceneListsItsAddress()
    {
        PropertyHarness h(50);
        NodeUI *item = h.add(SceneItemType);
        h.press(item);
        QTreeWidgetItem *telegrams = h.row({vt("telegram setting")});
        // Just the address row is expected here; the record code likewise ignores "length" for a
        // scene on such a panel.
        QCOMPARE(telegrams->childCount(), 1);
        QWidget *editor = h.openEditor(telegrams->child(0));
        // Dots become slashes in the two-part RS485 address as well, not just in KNX group
        // addresses.
        h.type(editor, "12.34");
        h.commit(editor);
        QCOMPARE(recordOf<Scene_S>(item).addr_485, QString("12/34"));
    }

private:
    // The _data functions above call this to get one run per language. The column name must match
    // the one that QFETCH asks for, and a language added to InterfaceLanguage::all() is picked up
    // without a change here.
    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : InterfaceLanguage::all())
            QTest::newRow(qPrintable(language)) << language;
    }
};

// These tests show real widgets, so they need the full application object and a platform on which
// a window can become active.
QTEST_MAIN(TstPropertyEdits)
#include "tst_propertyedits.moc"
