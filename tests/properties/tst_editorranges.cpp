// The number editors of the property tree offer only values the project
// keeps: each end of an editor's range, committed in the tree, saved and
// opened again, shows as it was typed.

#include "projectroundtrip.h"
#include "propertyharness.h"

#include "model/controlkinds.h"

#include <QTemporaryDir>

#include <optional>

using namespace propertytest;

namespace {

// The record saved into a new project in dir and read back, as Save and Open do.
std::optional<ControlRecord> savedAndReopened(const QString &dir, const Panel_S &panel,
                                              const ControlRecord &record)
{
    Parameter_S p;
    p.panel = panel;
    project::newProjectGeneral(p.general_s);
    p.page_s.page_l.append({1, QStringLiteral("Hall"), 0});
    addControl(p.page_s, 1, record);
    const std::optional<Parameter_S> loaded = projecttest::saveAndReopen(dir + QStringLiteral("/range"), p);
    if (!loaded)
        return std::nullopt;
    const QList<ControlRecord> controls = controlsOf(controlsOfPage(loaded->page_s, 1));
    if (controls.size() != 1)
        return std::nullopt;
    return controls.first();
}

} // namespace

class TstEditorRanges : public QObject
{
    Q_OBJECT
private slots:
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

        QWidget *probe = h.openEditor(h.row(path));
        auto *spin = qobject_cast<QSpinBox *>(probe);
        QVERIFY2(spin, "a number editor");
        const QList<int> ends{spin->minimum(), spin->maximum()};
        h.cancel(probe);

        for (int end : ends) {
            h.press(item);
            QWidget *editor = h.openEditor(h.row(path));
            QVERIFY(editor);
            PropertyHarness::type(editor, QString::number(end));
            h.commit(editor);
            h.press(item);
            QCOMPARE(h.row(path)->text(1), QString::number(end));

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
            again->sDelete();
            PropertyHarness::settle();
        }
    }
};

QTEST_MAIN(TstEditorRanges)
#include "tst_editorranges.moc"
