// Whole edit cycles on the thermostat, air conditioner and background music
// as the user makes them: the control is clicked, a value cell is edited
// through its real editor and committed; the control stores the value (or
// refuses it with a message), and the tree shows the record as stored. Each
// cycle runs in English, under the pseudo-translator and in the Chinese and
// German catalogues, so a caption that the tree, an editor and the edit
// application translate differently fails here.
#include "propertyharness.h"
#include "pseudotranslator.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace propertytest;

namespace {

// The captions are translated when the call is made, so call this after the test's
// InterfaceLanguage is in place; a path built earlier would hold captions of another language.
QStringList path(std::initializer_list<const char *> captions)
{
    QStringList out;
    for (const char *c : captions)
        out << vt(c);
    return out;
}

// A null row, which h.row() gives for a path that does not exist, counts as not editable.
bool editable(QTreeWidgetItem *row)
{
    return row && (row->flags() & Qt::ItemIsEditable);
}

// isHidden() tells of the row itself and not of its parents, so the parents are walked too: a row
// inside a hidden group is not shown though its own flag is clear.
bool shown(const QTreeWidgetItem *row)
{
    for (; row; row = row->parent()) {
        if (row->isHidden())
            return false;
    }
    return true;
}

// The editor of every shown cell that takes edits, in tree order.
QStringList editorKinds(int panelType, int itemType)
{
    PropertyHarness h(panelType);
    NodeUI *item = h.add(itemType);
    // 2 is what picking "Cooling and Heating" stores in thermostat(). The record is set before the
    // press, so the tree is filled from it.
    if (itemType == ThermostatItemType) {
        Thermostat_S r = recordOf<Thermostat_S>(item);
        r.system_control_type = 2;
        item->setRecord(r);
    }
    h.press(item);
    // The rows are gathered first and edited after, so that no tree iterator is alive while
    // editors open and close in the tree.
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItemIterator it(&h.tree); *it; ++it) {
        if (editable(*it) && shown(*it))
            rows << *it;
    }
    QStringList kinds;
    for (QTreeWidgetItem *row : rows) {
        QWidget *editor = h.openEditor(row);
        // QSpinBox and QDoubleSpinBox share a base but neither derives from the other, so the
        // order of these casts does not matter. "other" keeps an editor of a further type apart
        // from no editor at all.
        kinds << (qobject_cast<QComboBox *>(editor)         ? "combo"
                  : qobject_cast<QSpinBox *>(editor)        ? "spin"
                  : qobject_cast<QDoubleSpinBox *>(editor)  ? "decimal"
                  : qobject_cast<QLineEdit *>(editor)       ? "line"
                  : editor                                  ? "other"
                                                            : "none");
        // Cancelled, not committed: opening an editor must not change the record or the rows still
        // to be visited.
        if (editor)
            h.cancel(editor);
    }
    return kinds;
}

} // namespace

// The tests make their own PropertyHarness, add one control and press it to fill the tree. An edit
// is then one cycle: find the row, open its editor, type or pick, commit, and read the record back
// with recordOf(). A record read earlier is a copy and does not follow later edits.
class TstFullPageEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::registerImages(); }

    void thermostat_data() { languages(); }
    void thermostat()
    {
        QFETCH(QString, language);
        // Declared before the harness, so that it is destroyed after it: the control, its tree and
        // its editors live wholly within one language.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(ThermostatItemType);
        Thermostat_S r = recordOf<Thermostat_S>(item);
        // Setpoints are stored as whole tenths of a degree: 235 is shown as 23.5, and typing 18
        // below stores 180.
        r.setpoint.setpoint_value_cool_comfort = 235;
        r.button_obj.comfort.set.value = 300;   // beyond its 1 Byte
        item->setRecord(r);
        h.press(item);
        h.changes = 0;

        // A setpoint keeps its tenths when its editor is opened and left.
        const QStringList comfort = path({"Setpoint temperature", "Cooling comfort"});
        QCOMPARE(h.row(comfort)->text(1), QString("23.5(℃)"));
        QWidget *editor = h.openEditor(h.row(comfort));
        QVERIFY(qobject_cast<QDoubleSpinBox *>(editor));
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).setpoint.setpoint_value_cool_comfort, 235);
        editor = h.openEditor(h.row(path({"Setpoint temperature", "Cooling night"})));
        h.type(editor, "18");
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).setpoint.setpoint_value_cool_night, 180);
        editor = h.openEditor(h.row(comfort));
        h.type(editor, "22.5");
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).setpoint.setpoint_value_cool_comfort, 225);

        // A value its length cannot hold is kept unless the user changes it.
        const QStringList comfortValue = path({"Object button setting", "Comfort", "Setting", "Value"});
        editor = h.openEditor(h.row(comfortValue));
        // The maximum comes from the Length cell beside the value, 1 Byte, so the box cannot show
        // 300. The commit must then leave 300 in the record rather than store the box's limit.
        QCOMPARE(qobject_cast<QSpinBox *>(editor)->maximum(), 255);
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).button_obj.comfort.set.value, 300);

        // The night set object's address, typed with dots; 0/0/0 clears it.
        const QStringList nightAddr = path({"Object button setting", "Night", "Setting", "Addr."});
        editor = h.openEditor(h.row(nightAddr));
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        h.type(editor, "1.2.3");
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).button_obj.night.set.addr, QString("1/2/3"));
        QCOMPARE(h.row(nightAddr)->text(1), QString("1/2/3"));
        editor = h.openEditor(h.row(nightAddr));
        h.type(editor, "0/0/0");
        h.commit(editor);
        // Cleared means an empty string in the record, not the text 0/0/0.
        QCOMPARE(recordOf<Thermostat_S>(item).button_obj.night.set.addr, QString());

        // Fahrenheit as the unit; the setpoints stay in degrees Celsius.
        const QStringList unit = path({"Initial", "Unit"});
        editor = h.openEditor(h.row(unit));
        // The unit items are translated in the delegate's own context, unlike the captions and
        // items that go through vt().
        pick(editor, QCoreApplication::translate("HvacEditDelegate", "Fahrenheit(℉)"));
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).init.init_is_celsius, 0);
        // Just the sign is compared, because the word before it changes with the language.
        QVERIFY(h.row(unit)->text(1).endsWith("(℉)"));
        QVERIFY(h.row(comfort)->text(1).endsWith("(℃)"));

        // A shared thermostat's PWM object takes its address too.
        editor = h.openEditor(h.row(path({"Control system", "System type"})));
        pick(editor, vt("Cooling and Heating"));
        h.commit(editor);
        editor = h.openEditor(h.row(path({"Share object setting", "Share object"})));
        pick(editor, vt("Yes"));
        h.commit(editor);
        // Read again because r still holds the record from before the edits; setting that one back
        // would undo them. Sharing is switched on by editing, then control_type is set straight in
        // the record and the press fills the tree from it.
        r = recordOf<Thermostat_S>(item);
        QCOMPARE(r.system_control_type, 2);
        QCOMPARE(r.heat_cool_share_object, 1);
        r.share_control.control_type = 1;
        item->setRecord(r);
        h.press(item);
        const QStringList sharePwm = path({"Object pi control", "Sahre pwm", "Addr."});
        QVERIFY(!h.row(path({"Object pi control", "Sahre pwm"}))->isHidden());
        editor = h.openEditor(h.row(sharePwm));
        h.type(editor, "4.0.4");
        h.commit(editor);
        QCOMPARE(recordOf<Thermostat_S>(item).pi_obj[PiSharePwm].addr, QString("4/0/4"));
        QCOMPARE(h.row(sharePwm)->text(1), QString("4/0/4"));
    }

    void airConditioner_data() { languages(); }
    void airConditioner()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(AirCondictionItemType);
        h.press(item);
        const QString fan = vt("Fanspeed setting");
        const QString mode = vt("Mode setting");
        // Looks the row up on each call, so no row pointer is kept across an edit. The number goes
        // in after the translation, since the catalogues hold the caption with its %1.
        const auto fanRow = [&](int n, bool feedback) {
            return h.row({fan, (feedback ? vt("fanspeed %1 feedback value:")
                                         : vt("fanspeed %1 value:")).arg(n)});
        };
        // In the mode a new control starts with, all eight values are locked.
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!editable(fanRow(n, false)) && !editable(fanRow(n, true)));

        // A range of fan speeds opens the upper three values.
        QWidget *editor = h.openEditor(h.row({fan, vt("send value setting:")}));
        // The last of three items, so workmode becomes 2. The first speed stays locked; speeds 2
        // to 4 open for both the value and its feedback.
        pick(editor, vt("Custom(range)"));
        h.commit(editor);
        QCOMPARE(recordOf<Aircondiction>(item).fanspeed.workmode, 2);
        QVERIFY(!editable(fanRow(1, false)) && !editable(fanRow(1, true)));
        for (int n = 2; n <= 4; ++n)
            QVERIFY(editable(fanRow(n, false)) && editable(fanRow(n, true)));
        editor = h.openEditor(fanRow(4, false));
        h.type(editor, "90");
        h.commit(editor);
        QCOMPARE(recordOf<Aircondiction>(item).fanspeed.obj_set_value.at(3), 90);

        // One caption, the address of its group.
        editor = h.openEditor(h.row({vt("Power setting"), vt("setting group addr.")}));
        h.type(editor, "1.0.3");
        h.commit(editor);
        QCOMPARE(recordOf<Aircondiction>(item).power.obj_set_power_addr, QString("1/0/3"));
        // The same caption as the power address above, in another group: this edit must land in
        // mode.obj_set_addr and not in power.obj_set_power_addr.
        editor = h.openEditor(h.row({mode, vt("setting group addr.")}));
        h.type(editor, "1.0.5");
        h.commit(editor);
        QCOMPARE(recordOf<Aircondiction>(item).mode.obj_set_addr, QString("1/0/5"));

        // Two modes with one value are refused once; the rows show the old values.
        editor = h.openEditor(h.row({mode, vt("send value setting:")}));
        pick(editor, vt("custom(1 byte)"));
        h.commit(editor);
        QCOMPARE(recordOf<Aircondiction>(item).mode.workmode, 1);
        const QStringList mode2 = {mode, vt("mode %1 value:").arg(2)};
        h.notes.messages.clear();
        editor = h.openEditor(h.row(mode2));
        // Mode 1 already sends 0, so 0 for mode 2 is a duplicate. The record must keep {0, 1, 2,
        // 3} and the cell must go back from the typed 0 to 1.
        h.type(editor, "0");
        h.commit(editor);
        QCOMPARE(h.notes.messages.size(), 1);
        QCOMPARE(h.notes.messages.first().text,
                 QCoreApplication::translate("AirCondictionUI",
                                             "Mode send data must be setting differently!"));
        QCOMPARE(recordOf<Aircondiction>(item).mode.obj_set_value, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(h.row(mode2)->text(1), QString("1"));

        // Custom modes: one group per mode with its own object.
        editor = h.openEditor(h.row({mode, vt("send value setting:")}));
        pick(editor, vt("custom"));
        h.commit(editor);
        QCOMPARE(h.row({mode})->childCount(), 5);
        const QString mode3 = vt("Mode %1 setting").arg(3);
        // row() gives null for a caption that is gone: the single value rows give way to the mode
        // groups.
        QVERIFY(!h.row({mode, vt("mode %1 value:").arg(1)}));
        editor = h.openEditor(h.row({mode, mode3, vt("length:")}));
        // The length is committed before the value's editor opens, because the box takes its
        // maximum from it: 4 Bit allows 16 - 1 = 15. Length names are the same in each language,
        // so they are picked without vt().
        pick(editor, "4 Bit");
        h.commit(editor);
        editor = h.openEditor(h.row({mode, mode3, vt("value:")}));
        QCOMPARE(qobject_cast<QSpinBox *>(editor)->maximum(), 15);
        h.type(editor, "9");
        h.commit(editor);
        // Mode 3 is entry 2 of the list, which counts from 0.
        const KnxObjPair_S object = recordOf<Aircondiction>(item).mode_obj.at(2);
        QCOMPARE(object.set.length, int(Length4Bit));
        QCOMPARE(object.set.value, 9);
    }

    void rs485AirConditioner_data() { languages(); }
    void rs485AirConditioner()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(50);
        NodeUI *item = h.add(AirCondictionItemType);
        h.press(item);
        QWidget *editor = h.openEditor(h.row({vt("setting"), vt("status")}));
        pick(editor, vt("open"));
        h.commit(editor);
        // "open" is the second of the two items, so 1 is stored, while the tree shows the
        // translated word.
        QCOMPARE(recordOf<Aircondiction>(item).rs485.isOpen, 1);
        QCOMPARE(h.row({vt("setting"), vt("status")})->text(1), vt("open"));
        editor = h.openEditor(h.row({vt("addr setting"), vt("mode addr")}));
        h.type(editor, "12.34");
        h.commit(editor);
        QCOMPARE(recordOf<Aircondiction>(item).rs485.mode_addr, QString("12/34"));
    }

    void music_data() { languages(); }
    void music()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(0);
        NodeUI *item = h.add(BgMusicItemType);
        h.press(item);
        // Two groups with the same caption and items: each edit has to reach the setting of its
        // own group, which the record shows after the loop.
        for (const char *group : {"mode setting", "music-source setting"}) {
            const QStringList send = {vt(group), vt("send value setting:")};
            QCOMPARE(h.row(send)->text(1), vt("default"));
            QWidget *editor = h.openEditor(h.row(send));
            pick(editor, vt("custom"));
            h.commit(editor);
            QCOMPARE(h.row(send)->text(1), vt("custom"));
        }
        Background_Music r = recordOf<Background_Music>(item);
        QCOMPARE(r.mode_obj.setting_value, 1);
        QCOMPARE(r.music_format_obj.setting_value, 1);
        QWidget *editor = h.openEditor(h.row({vt("power setting"), vt("status setting group addr.")}));
        h.type(editor, "1.2.3");
        h.commit(editor);
        QCOMPARE(recordOf<Background_Music>(item).power.set_addr, QString("1/2/3"));

        // Mode values with a pair refuse every edit.
        r = recordOf<Background_Music>(item);
        // The pair of 1s is put in with setRecord(), past the editors. The edit that follows
        // touches just an address, yet it is refused, because the check looks at the mode values
        // whichever cell was edited.
        r.mode_obj.set_value = {0, 1, 1, 3};
        item->setRecord(r);
        h.press(item);
        h.notes.messages.clear();
        const QStringList feedback = {vt("power setting"), vt("feedback status group addr.")};
        editor = h.openEditor(h.row(feedback));
        h.type(editor, "1.2.4");
        h.commit(editor);
        // Comparing the whole list also proves that exactly one message came, so first() below has
        // an element to read.
        QCOMPARE(h.notes.titles(),
                 QStringList(QCoreApplication::translate("BgMusicUI", "Send data format error")));
        QCOMPARE(h.notes.messages.first().text,
                 QCoreApplication::translate("BgMusicUI", "Send data must be different value!"));
        QCOMPARE(recordOf<Background_Music>(item).power.status_addr, QString());
        QCOMPARE(h.row(feedback)->text(1), QString());
    }

    void rs485Music_data() { languages(); }
    void rs485Music()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(50);
        NodeUI *item = h.add(BgMusicItemType);
        Background_Music r = recordOf<Background_Music>(item);
        // One past the last of the four modes, whose positions run from 0 to 3.
        r.mode = 4;
        item->setRecord(r);
        h.press(item);
        // Counted from here, so that the set-up does not add to the changes checked below.
        h.changes = 0;

        // An unknown mode shows empty and stays when its editor is left alone.
        const QStringList modeRow = {vt("setting"), vt("mode")};
        QCOMPARE(h.row(modeRow)->text(1), QString());
        QWidget *editor = h.openEditor(h.row(modeRow));
        // -1 is QComboBox's index for no choice. Had the box opened at its first item, the commit
        // could have replaced the unknown mode with that one.
        QCOMPARE(qobject_cast<QComboBox *>(editor)->currentIndex(), -1);
        h.commit(editor);
        QCOMPARE(recordOf<Background_Music>(item).mode, 4);
        QCOMPARE(h.changes, 0);

        const QStringList address = {vt("addr setting"), vt("audio source addr")};
        editor = h.openEditor(h.row(address));
        h.type(editor, "256/1");
        // Read before the commit, so this is the input rule at work while typing: the 6 that would
        // make 256 is refused and the rest goes in. Typing again replaces the text, and a digit
        // after a leading 0 is refused, so 07/1 becomes 0/1.
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), QString("25/1"));
        h.type(editor, "07/1");
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), QString("0/1"));
        h.type(editor, "10.20");
        h.commit(editor);
        QCOMPARE(recordOf<Background_Music>(item).addr_485.source_addr, QString("10/20"));

        editor = h.openEditor(h.row({vt("setting"), vt("volume")}));
        auto *spin = qobject_cast<QSpinBox *>(editor);
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 100);
        h.type(editor, "55");
        h.commit(editor);
        QCOMPARE(recordOf<Background_Music>(item).volume, 55);
    }

    // A whole-page control's name is edited where its project keeps it (an
    // RS485 air conditioner or music player), as its settings dialog edits
    // it; a KNX one keeps no name, and neither place edits it.
    void wholePageNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        for (const QString &language : InterfaceLanguage::all()) {
            // A variable of its own because l points into it; the bytes of a temporary would be
            // gone by the next statement. addRow() formats like printf and needs a plain char
            // pointer.
            const QByteArray name = language.toUtf8();
            const char *l = name.constData();
            QTest::addRow("%s, rs485 air conditioner", l) << language << 50 << int(AirCondictionItemType);
            QTest::addRow("%s, rs485 music", l) << language << 50 << int(BgMusicItemType);
            QTest::addRow("%s, knx air conditioner", l) << language << 0 << int(AirCondictionItemType);
            QTest::addRow("%s, knx music", l) << language << 0 << int(BgMusicItemType);
            QTest::addRow("%s, air meter", l) << language << 0 << int(AirMeterItemType);
            QTest::addRow("%s, RGB", l) << language << 0 << int(RgbItemType);
        }
    }
    void wholePageNames()
    {
        QFETCH(QString, language);
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        PropertyHarness h(panelType);
        NodeUI *item = h.add(itemType);
        h.press(item);
        const bool kept = panelType >= 50;
        QCOMPARE(editable(h.row({vt("name")})), kept);
        // Coordinates are locked on both kinds of panel. The letters x and y are the same in each
        // language, so they do not go through vt() as their group does.
        for (const char *coordinate : {"x", "y"})
            QVERIFY(!editable(h.row({vt("coordinates"), QString::fromLatin1(coordinate)})));
        if (!kept)
            return;
        h.changes = 0;
        QWidget *editor = h.openEditor(h.row({vt("name")}));
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        h.type(editor, "Hall 2");
        h.commit(editor);
        // Past the return above, the item is an air conditioner or a music player, which is why
        // two record types are enough.
        const QString name = itemType == AirCondictionItemType ? recordOf<Aircondiction>(item).name
                                                                : recordOf<Background_Music>(item).name;
        QCOMPARE(name, QString("Hall 2"));
        QCOMPARE(h.row({vt("name")})->text(1), QString("Hall 2"));
        QCOMPARE(h.changes, 1);
    }

    // Every cell gets the editor it gets in English: the captions that pick
    // the editors agree in every language.
    void sameEditorsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        const struct {
            const char *name;
            int panelType;
            int itemType;
        } controls[] = {{"thermostat", 0, ThermostatItemType},
                        {"knx air conditioner", 0, AirCondictionItemType},
                        {"rs485 air conditioner", 50, AirCondictionItemType},
                        {"knx music", 0, BgMusicItemType},
                        {"rs485 music", 50, BgMusicItemType}};
        for (const QString &language : InterfaceLanguage::all()) {
            if (language == "English")
                continue;
            for (const auto &c : controls) {
                QTest::addRow("%s, %s", qPrintable(language), c.name)
                    << language << c.panelType << c.itemType;
            }
        }
    }

    void sameEditorsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        // Taken before the language scope exists, so these are the editors under the English
        // captions. Moved below the scope, it would compare a language with itself.
        const QStringList english = editorKinds(panelType, itemType);
        // Fails when no cell got an editor, and also when there are no rows at all (0 < 0 is
        // false); two such lists would be equal and prove nothing.
        QVERIFY(english.count("none") < english.size());
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        // The lists must match in length and order, so a cell that takes edits in one language but
        // not in the other also shows up.
        QCOMPARE(editorKinds(panelType, itemType), english);
    }

private:
    // Private but not a slot, so Qt Test does not take it for a test. The _data functions that
    // need just the language column share it, and the row's name tells which language failed.
    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : InterfaceLanguage::all())
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_MAIN(TstFullPageEdits)
#include "tst_fullpageedits.moc"
