// The editors of the property tree store what the user confirms: each end of
// a number editor's range, committed in the tree, saved and opened again,
// shows as it was typed; an address cell emptied and confirmed removes the
// address, and it stays removed after a save.

#include "projectroundtrip.h"
#include "propertyharness.h"

#include "model/controlkinds.h"

#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QValidator>

#include <optional>

using namespace propertytest;

namespace {

// The record saved into a new project in dir and read back, as Save and Open do.
std::optional<ControlRecord> savedAndReopened(const QString &dir, const Panel_S &panel,
                                              const ControlRecord &record)
{
    // The project is kept to one page with one control. Page id 1 appears in the page entry, in
    // addControl and in controlsOfPage, and the three must agree or the control is not found
    // again.
    Parameter_S p;
    p.panel = panel;
    project::newProjectGeneral(p.general_s);
    p.page_s.page_l.append({1, QStringLiteral("Hall"), 0});
    addControl(p.page_s, 1, record);
    const std::optional<Parameter_S> loaded = projecttest::saveAndReopen(dir + QStringLiteral("/range"), p);
    if (!loaded)
        return std::nullopt;
    // Exactly one control must come back. A lost or doubled control returns nullopt like a failed
    // load, so the caller's QVERIFY stops the test there.
    const QList<ControlRecord> controls = controlsOf(controlsOfPage(loaded->page_s, 1));
    if (controls.size() != 1)
        return std::nullopt;
    return controls.first();
}

// Where a row sits in the tree: the child numbers from the top level down.
// The tree is rebuilt after each edit, so rows are found again by place.
using RowPlace = QList<int>;

// Walks from the row up to its top-level ancestor and prepends each index, so the outermost comes
// first: the third child of the second top-level row gives {1, 2}. The row must belong to a tree,
// since treeWidget() is dereferenced. The casts are there because Qt's index lookups take
// non-const pointers.
RowPlace placeOf(const QTreeWidgetItem *row)
{
    RowPlace place;
    for (; row->parent(); row = row->parent())
        place.prepend(row->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(row)));
    place.prepend(row->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(row)));
    return place;
}

// Follows a place from placeOf back down and returns null as soon as a step has no such child. The
// place must hold at least one index, because first() is called on it unchecked.
QTreeWidgetItem *rowAt(const QTreeWidget &tree, const RowPlace &place)
{
    QTreeWidgetItem *row = tree.topLevelItem(place.first());
    for (int i = 1; row && i < place.size(); ++i)
        row = row->child(place[i]);
    return row;
}

// A text the editor's validator takes whole: a group address, an RS485
// address or a function code; empty for an editor that takes any text.
QString addressFor(QWidget *editor)
{
    // A null editor also ends here, since qobject_cast of null gives null. The scan for address
    // rows relies on this when a cell opens no editor.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !line->validator())
        return QString();
    // The samples are tried in order and the first one judged Acceptable wins; Intermediate is not
    // enough. Text is a copy because validate() takes it by non-const reference and may alter it.
    for (QString text : {QStringLiteral("1.2.3"), QStringLiteral("12.34"), QStringLiteral("0a.1F")}) {
        int pos = 0;
        if (line->validator()->validate(text, pos) == QValidator::Acceptable)
            return text;
    }
    return QString();
}

} // namespace

class TstEditorRanges : public QObject
{
    Q_OBJECT
private slots:
    // Each path lists captions from the outer row down to the number cell, and the test looks the
    // cell up by it again after every rebuild of the tree.
    void endsSurviveReopen_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QStringList>("path");
        const QString telegram = vt("telegram setting");
        QTest::newRow("dimmer interval") << 0 << int(DimmingItemType)
                                         << QStringList{telegram, vt("interval time(*0.1s)")};
        QTest::newRow("scene value") << 0 << int(SceneItemType) << QStringList{telegram, vt("value")};
        QTest::newRow("switch x") << 0 << int(SwitchItemType)
                                  << QStringList{vt("coordinates"), QStringLiteral("x")};
        QTest::newRow("switch y") << 0 << int(SwitchItemType)
                                  << QStringList{vt("coordinates"), QStringLiteral("y")};
        QTest::newRow("customize y") << 0 << int(CustomItemType)
                                     << QStringList{vt("coordinates"), QStringLiteral("y")};
        QTest::newRow("curtain y") << 0 << int(CurtainItemType)
                                   << QStringList{vt("coordinates"), QStringLiteral("y")};
        QTest::newRow("customize telegrams")
            << 0 << int(CustomItemType) << QStringList{vt("parameter setting"), vt("number of telegram")};
        QTest::newRow("RS485 switch data") << 50 << int(SwitchItemType) << QStringList{telegram, vt("Data")};
    }

    void endsSurviveReopen()
    {
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        QFETCH(QStringList, path);
        PropertyHarness h(panelType);
        useFreeLayout();   // positions are typed on the free layout only
        NodeUI *item = h.add(itemType);
        QVERIFY(item);
        h.press(item);

        // The limits are read from the spin box itself, so the test follows the editor's range
        // instead of repeating its numbers. The probe is then cancelled, so it stores nothing.
        QWidget *probe = h.openEditor(h.row(path));
        auto *spin = qobject_cast<QSpinBox *>(probe);
        QVERIFY2(spin, "a number editor");
        const QList<int> ends{spin->minimum(), spin->maximum()};
        h.cancel(probe);

        // Both ends go through the same control: type, commit, compare the cell, save, reopen,
        // compare again. The second pass starts from the value that the first one stored.
        for (int end : ends) {
            h.press(item);
            QWidget *editor = h.openEditor(h.row(path));
            QVERIFY(editor);
            PropertyHarness::type(editor, QString::number(end));
            h.commit(editor);
            h.press(item);
            QCOMPARE(h.row(path)->text(1), QString::number(end));

            // Each pass gets its own directory, deleted at the end of the pass. savedAndReopened
            // always uses the name "range", so a shared directory would let one end meet the
            // other's file.
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const std::optional<ControlRecord> reopened = savedAndReopened(dir.path(), h.panel, item->record());
            QVERIFY(reopened);
            // As the page places a loaded control.
            NodeUI *again = h.add(itemType, controlPos(*reopened));
            QVERIFY(again->setRecord(*reopened));
            again->checkPos();
            h.press(again);
            QCOMPARE(h.row(path)->text(1), QString::number(end));
            // The reopened copy goes before the next pass, so copies do not pile up beside the
            // original control. The pointer must not be used after this.
            again->sDelete();
            PropertyHarness::settle();
        }
    }

    // Every address cell of the control, emptied and confirmed with Return or
    // by leaving the cell, removes its address and marks the project changed.
    void emptiedAddressIsRemoved_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<bool>("byLeaving");
        // The 17 controls each give two rows, one per way of confirming, so the test runs 34
        // times. The name goes through "%s" because addRow() takes a printf format.
        const struct {
            const char *name;
            int panelType;
            int itemType;
        } controls[] = {
            {"knx switch", 0, SwitchItemType},       {"knx dimmer", 0, DimmingItemType},
            {"knx curtain", 0, CurtainItemType},     {"knx scene", 0, SceneItemType},
            {"knx custom", 0, CustomItemType},       {"thermostat", 0, ThermostatItemType},
            {"knx air conditioner", 0, AirCondictionItemType},
            {"knx music", 0, BgMusicItemType},       {"air meter", 0, AirMeterItemType},
            {"rgb", 0, RgbItemType},                 {"rs485 switch", 50, SwitchItemType},
            {"rs485 dimmer", 50, DimmingItemType},   {"rs485 curtain", 50, CurtainItemType},
            {"rs485 scene", 50, SceneItemType},      {"rs485 custom", 50, CustomItemType},
            {"rs485 air conditioner", 50, AirCondictionItemType},
            {"rs485 music", 50, BgMusicItemType},
        };
        for (const auto &c : controls) {
            QTest::addRow("%s, Return", c.name) << c.panelType << c.itemType << false;
            QTest::addRow("%s, leaving the cell", c.name) << c.panelType << c.itemType << true;
        }
    }

    void emptiedAddressIsRemoved()
    {
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        QFETCH(bool, byLeaving);
        PropertyHarness h(panelType);
        NodeUI *item = h.add(itemType);
        QVERIFY(item);
        h.press(item);

        // Places are kept instead of item pointers, since the edits below rebuild the tree and
        // would leave the pointers dangling.
        QList<RowPlace> addressRows;
        for (QTreeWidgetItemIterator it(&h.tree); *it; ++it) {
            if (!((*it)->flags() & Qt::ItemIsEditable) || (*it)->isHidden())
                continue;
            // Opening the editor is the way to learn whether a cell holds an address, as its
            // validator tells. Each editor is cancelled, not committed, because a commit could
            // rebuild the tree under the running iterator.
            QWidget *editor = h.openEditor(*it);
            const bool address = !addressFor(editor).isEmpty();
            if (editor)
                h.cancel(editor);
            if (address)
                addressRows << placeOf(*it);
        }
        // Without this check a control with no address cell found would pass, as the loops below
        // would have nothing to do.
        QVERIFY(!addressRows.isEmpty());
        // Keyboard focus moves between widgets only in an active window, and the "leaving the
        // cell" rows depend on that move.
        h.tree.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.tree));

        for (const RowPlace &place : addressRows) {
            const QString caption = rowAt(h.tree, place)->text(0);
            // An empty cell confirmed as it is changes nothing.
            QVERIFY2(rowAt(h.tree, place)->text(1).isEmpty(), qPrintable(caption));
            // Reset for each confirmation, so the check below counts just this one and not the
            // edits of earlier cells.
            h.changes = 0;
            QWidget *untouched = h.openEditor(rowAt(h.tree, place));
            if (byLeaving) {
                // The editor must hold the focus before it can lose it; moving it on to the tree
                // is what confirms the cell.
                untouched->setFocus();
                h.tree.setFocus();
            } else {
                h.commit(untouched);
            }
            PropertyHarness::settle();
            QVERIFY2(rowAt(h.tree, place)->text(1).isEmpty(), qPrintable(caption));
            QVERIFY2(h.changes == 0, qPrintable(caption));

            // The cell needs an address before one can be removed. The editor's own validator
            // picks the form, so the same step serves group addresses, RS485 addresses and
            // function codes.
            QWidget *editor = h.openEditor(rowAt(h.tree, place));
            PropertyHarness::type(editor, addressFor(editor));
            h.commit(editor);
            QVERIFY2(!rowAt(h.tree, place)->text(1).isEmpty(), qPrintable(caption));

            // Typing the address has counted as a change already, so the count restarts before the
            // removal.
            h.changes = 0;
            // The editor may be destroyed while it closes. QPointer then turns null, and the check
            // further down accepts either a destroyed or a hidden editor.
            QPointer<QWidget> emptied = h.openEditor(rowAt(h.tree, place));
            auto *line = qobject_cast<QLineEdit *>(emptied.data());
            QVERIFY(line);
            line->setFocus();
            // The text is erased with a key press, as a user would do it, because QLineEdit emits
            // textEdited for that but not for setText().
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            if (byLeaving)
                h.tree.setFocus();
            else
                h.commit(line);
            PropertyHarness::settle();
            QVERIFY2(!emptied || !emptied->isVisible(), qPrintable(caption));
            QVERIFY2(rowAt(h.tree, place)->text(1).isEmpty(), qPrintable(caption));
            QVERIFY2(h.changes > 0, qPrintable(caption));
        }

        // Saved and opened again, every address stays removed.
        QTemporaryDir dir;
        // One save covers all the cells, since the loop has emptied each of them by now.
        QVERIFY(dir.isValid());
        const std::optional<ControlRecord> reopened = savedAndReopened(dir.path(), h.panel, item->record());
        QVERIFY(reopened);
        NodeUI *again = h.add(itemType, controlPos(*reopened));
        QVERIFY(again->setRecord(*reopened));
        h.press(again);
        // Places found on the first control are used on the reopened one. That holds because both
        // have the same item type and panel, and so show the same rows.
        for (const RowPlace &place : addressRows)
            QVERIFY2(rowAt(h.tree, place)->text(1).isEmpty(), qPrintable(rowAt(h.tree, place)->text(0)));
    }
};

QTEST_MAIN(TstEditorRanges)
#include "tst_editorranges.moc"
