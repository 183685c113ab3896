// Gathering the pages into one Page_S for saving, and distributing a loaded one.
#include "cataloguefixture.h"
#include "recordingnotifier.h"

#include "app/pageeditwidget.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The editor takes the panel itself and not a pointer, so the tests pass this result straight to
// the constructor.
Panel_S panel320()
{
    Panel_S p;
    p.panel_type = 0;
    p.panel_size = QSize(320, 240);
    return p;
}

// Every switch gets the same group address, which lets a test check that nested KNX data comes
// through the gathering too.
Switch_S switchNamed(const QString &name, double x = 0)
{
    Switch_S s;
    s.name = name;
    s.pos = QPointF(x, 40);
    s.knx.addr = "1/2/3";
    return s;
}

// One page's controls as a scene gets them from the page editor.
OnePage_S switches(const QStringList &names)
{
    // Each switch takes its x from the list's length before it is appended: for A, B and C that
    // gives 0, 10 and 20, so no two share a position.
    OnePage_S page;
    for (const QString &n : names)
        page.switch_l << switchNamed(n, 10 * page.switch_l.size());
    return page;
}

// Writes each switch as name@page, such as "A@1", so one list comparison checks names, page
// numbers and order together.
QStringList switchNames(const Page_S &p)
{
    QStringList out;
    for (const SwitchData_S &s : p.switch_l)
        out << QString("%1@%2").arg(s.node.name).arg(s.page_num);
    return out;
}

// Writes number:name:layout. In "1:page 0:2" the page number counts from 1, while the default name
// "page 0" counts from 0.
QStringList pageNames(const Page_S &p)
{
    QStringList out;
    for (const PageName_S &n : p.page_l)
        out << QString("%1:%2:%3").arg(n.page_number).arg(n.page_name).arg(n.layout);
    return out;
}

// Does by hand what a mouse drag ends in: the row moves in the model first, then eRefreshBox is
// emitted, so listeners find the new order. Moving 2 to 0 turns rows 0, 1, 2 into 2, 0, 1. As
// moveRow expects, "to" is the row to insert before, counted before the move, so one step down
// needs from + 2.
void dragRow(PageEditWidget &editor, int from, int to)
{
    QVERIFY(editor.listWidget()->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
    emit editor.listWidget()->eRefreshBox();
}

// The scene a signal carried.
GraphicsScene *sceneArg(const QVariant &v)
{
    // Gives null when the variant holds no scene pointer, so a comparison with a real scene then
    // fails.
    return v.value<GraphicsScene *>();
}

} // namespace

// The tests fill an editor through its scenes, gather it with getAllPages and compare the lists,
// or go the other way with sSetAllPages. A page is tied to its controls only by its number, which
// gathering takes from the row, so most checks are about that number and the order of the records.
class TstPageEditGather : public QObject
{
    Q_OBJECT
private:
    RecordingNotifier m_notifier;
    CatalogueFixture m_catalogue;

private slots:
    void initTestCase()
    {
        // The editor's header declares the scene only forward.
        qRegisterMetaType<GraphicsScene *>();
        QVERIFY(m_catalogue.isValid());
        QVERIFY(m_catalogue.load(0, 320, 240));
    }

    void emptyEditorGathersNothing()
    {
        PageEditWidget editor(nullptr, panel320());
        const Page_S p = editor.getAllPages();
        QVERIFY(p.page_l.isEmpty());
        QVERIFY(p.switch_l.isEmpty());
        QVERIFY(p.thermostat_l.isEmpty());
        QVERIFY(p.rgb_l.isEmpty());
    }

    void controlsKeepTheirOrderWithinAPage()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        editor.sceneAt(0)->setPageItems(switches({"A", "B", "C"}));
        editor.sceneAt(0)->setSceneLayout(2);
        // Created after the setup, so it counts only what getAllPages causes: reading the pages
        // for a save must not report a change.
        QSignalSpy change(&editor, &PageEditWidget::eChange);

        const Page_S p = editor.getAllPages();
        QCOMPARE(pageNames(p), QStringList{"1:page 0:2"});
        QCOMPARE(switchNames(p), (QStringList{"A@1", "B@1", "C@1"}));
        QCOMPARE(p.switch_l.at(1).node.knx.addr, QString("1/2/3"));
        QCOMPARE(change.count(), 0);
    }

    // Dragging row 3 to the top makes it page 1; its controls follow it.
    void pagesAreNumberedByRow()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 3; ++i)
            editor.sPageAdd();
        editor.sceneAt(0)->setPageItems(switches({"A"}));
        editor.sceneAt(1)->setPageItems(switches({"B"}));
        OnePage_S third = switches({"C1", "C2"});
        Thermostat_S t;
        t.name = "T";
        OnePage_S thermo;
        thermo.thermostat_l << t;
        editor.sceneAt(2)->setPageItems(third);
        // A second call adds to the scene and does not replace its items: both "B" and the
        // thermostat are gathered from this page below.
        editor.sceneAt(1)->setPageItems(thermo);

        // The rows now read page 2, page 0, page 1. Names stay with their pages while numbers
        // follow the rows, so C1 and C2 land on 1, A on 2, and B with the thermostat on 3.
        dragRow(editor, 2, 0);
        const Page_S p = editor.getAllPages();

        QCOMPARE(pageNames(p), (QStringList{"1:page 2:0", "2:page 0:0", "3:page 1:0"}));
        QCOMPARE(switchNames(p), (QStringList{"C1@1", "C2@1", "A@2", "B@3"}));
        QCOMPARE(p.thermostat_l.size(), 1);
        QCOMPARE(p.thermostat_l.at(0).page_num, 3);
        QCOMPARE(p.thermostat_l.at(0).node.name, QString("T"));
    }

    void gatheredRecordsAreCopies()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        editor.sceneAt(0)->setPageItems(switches({"A"}));
        Page_S p = editor.getAllPages();
        // The edit touches only the caller's Page_S; gathering again has to return the name the
        // scene still holds.
        p.switch_l[0].node.name = "changed";
        QCOMPARE(switchNames(editor.getAllPages()), QStringList{"A@1"});
    }

    void distributeBuildsPagesInListOrder()
    {
        Page_S p;
        p.page_l << PageName_S{1, "Hall", 1} << PageName_S{2, "Kitchen", 3};
        // The switches are out of page order on purpose: they are matched by number, and K1 stays
        // ahead of K2 within page 2. No page has the number 7.
        p.switch_l << SwitchData_S{2, switchNamed("K1")} << SwitchData_S{1, switchNamed("H1")}
                   << SwitchData_S{2, switchNamed("K2")} << SwitchData_S{7, switchNamed("orphan")};
        Thermostat_S t;
        t.name = "T";
        p.thermostat_l << ThermostatData_S{2, t};

        PageEditWidget editor(nullptr, panel320());
        QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
        QSignalSpy ok(&editor, &PageEditWidget::eSetAllPagesOk);
        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        QSignalSpy added(&editor, &PageEditWidget::epageAdd);
        QSignalSpy change(&editor, &PageEditWidget::eChange);
        QSignalSpy pageNum(&editor, &PageEditWidget::eSetCurrentPageNum);
        // The spies are connected before this call, so they see the whole load. It reports once,
        // however many pages come in, and sends no signal for an added page, a change or a chosen
        // page number.
        editor.sSetAllPages(&p);

        QCOMPARE(editor.pageCount(), 2);
        QCOMPARE(editor.listWidget()->item(0)->text(), QString("Hall"));
        QCOMPARE(editor.sceneAt(0)->getPageName(), QString("Hall"));
        QCOMPARE(editor.sceneAt(1)->getSceneLayout(), 3);
        // Hall holds just a switch, while Kitchen also holds the thermostat, and only Kitchen's
        // scene has the flag. roundTrip expects the same for the page with the air meter.
        QVERIFY(!editor.sceneAt(0)->getLargeIconFlag());
        QVERIFY(editor.sceneAt(1)->getLargeIconFlag());
        QCOMPARE(flag.count(), 1);
        QCOMPARE(flag.at(0).at(0).toBool(), true);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(show.count(), 1);
        QCOMPARE(sceneArg(show.at(0).at(0)), editor.sceneAt(0));
        QCOMPARE(editor.listWidget()->currentRow(), 0);
        QVERIFY(editor.sceneAt(0)->isCurrentPage());
        QCOMPARE(added.count(), 0);
        QCOMPARE(change.count(), 0);
        QCOMPARE(pageNum.count(), 0);
        QVERIFY(editor.addButton()->isEnabled());
        QVERIFY(editor.deleteButton()->isEnabled());

        // The orphan matches no page and is dropped.
        QCOMPARE(switchNames(editor.getAllPages()), (QStringList{"H1@1", "K1@2", "K2@2"}));
    }

    void distributeEmptyProject()
    {
        PageEditWidget editor(nullptr, panel320());
        QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
        QSignalSpy ok(&editor, &PageEditWidget::eSetAllPagesOk);
        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        Page_S empty;
        editor.sSetAllPages(&empty);
        QCOMPARE(editor.pageCount(), 0);
        // The end of the load is reported even when there are no pages, while the flag and scene
        // signals stay silent because there is no scene to show.
        QCOMPARE(ok.count(), 1);
        QCOMPARE(flag.count(), 0);
        QCOMPARE(show.count(), 0);
        QVERIFY(!editor.deleteButton()->isEnabled());
    }

    void distributeReplacesExistingPages()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        editor.sPageAdd();
        QPointer<GraphicsScene> old = editor.sceneAt(0);
        Page_S p;
        p.page_l << PageName_S{1, "Only", 0};
        editor.sSetAllPages(&p);
        // The old scenes are destroyed during the load. One page remains, not three, so the loaded
        // pages are not appended to the two that were there.
        QVERIFY(old.isNull());
        QCOMPARE(editor.pageCount(), 1);
        QCOMPARE(editor.listWidget()->count(), 1);
        QCOMPARE(editor.listWidget()->item(0)->text(), QString("Only"));
    }

    // Opening a project hands over its colours first, then its pages.
    void distributedPagesTakeTheProjectColours()
    {
        PageEditWidget editor(nullptr, panel320());
        // This page receives the colours directly but is replaced by the load. The new scenes can
        // have them only if the editor keeps the values itself and applies them to each page it
        // builds.
        editor.sPageAdd();
        editor.sChangeTextColor("#123456");
        editor.sChangeBackground(":/bg/stored.png");
        Page_S p;
        p.page_l << PageName_S{1, "Hall", 0} << PageName_S{2, "Kitchen", 0};
        editor.sSetAllPages(&p);
        QCOMPARE(editor.pageCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(editor.sceneAt(row)->getTextColor(), QString("#123456"));
            QCOMPARE(editor.sceneAt(row)->getBackground(), QString(":/bg/stored.png"));
        }
    }

    void moreThanTenPagesAreTakenWhole()
    {
        Page_S p;
        for (int i = 1; i <= 11; ++i)
            p.page_l << PageName_S{i, QString("p%1").arg(i), 0};
        PageEditWidget editor(nullptr, panel320());
        editor.sSetAllPages(&p);
        QCOMPARE(editor.pageCount(), 11);
        // The limit applies to adding by hand: all eleven pages are loaded, and only the button is
        // blocked.
        QVERIFY(!editor.addButton()->isEnabled());
    }

    // A project opened and saved again keeps its custom telegram counts, up to
    // ten although six telegrams exist.
    void customTelegramCountSurvivesOpenAndSave()
    {
        Page_S opened;
        opened.page_l << PageName_S{1, "Gate", 0};
        // One count lies within the six telegrams and two lie above, so a clamp to six on the way
        // in or out would show as 1, 6, 6.
        for (int num : {1, 7, 10}) {
            Customize_S c;
            c.panel = panel320();
            c.num = num;
            opened.custom_l << CustomizeData_S{1, c};
        }
        PageEditWidget editor(nullptr, panel320());
        editor.sSetAllPages(&opened);
        const Page_S saved = editor.getAllPages();
        QList<int> counts;
        for (const CustomizeData_S &c : saved.custom_l)
            counts << c.node.num;
        QCOMPARE(counts, QList<int>({1, 7, 10}));
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("reorder");
        QTest::newRow("never reordered") << false;
        QTest::newRow("after a reorder") << true;
    }

    // Gathers one editor, loads the result into a second and gathers that again. Both results must
    // agree in page numbers, names, layouts and controls, with the numbers taken from the original
    // rows or from dragged ones.
    void roundTrip()
    {
        QFETCH(bool, reorder);
        PageEditWidget first(nullptr, panel320());
        for (int i = 0; i < 3; ++i)
            first.sPageAdd();
        // Renames the page through its list entry alone. The last loop finds "Kitchen" in the
        // second editor only if gathering picked the new text up.
        first.listWidget()->item(1)->setText("Kitchen");
        first.sceneAt(0)->setPageItems(switches({"A", "B"}));
        first.sceneAt(0)->setSceneLayout(1);
        OnePage_S mixed = switches({"C"});
        Dimming_S d;
        d.name = "D";
        mixed.dimming_l << d;
        Curtain_S c;
        c.main.name = "Cu";
        mixed.curtain_l << c;
        first.sceneAt(1)->setPageItems(mixed);
        first.sceneAt(1)->setSceneLayout(5);
        AirMeter_S meter;
        meter.name = "M";
        OnePage_S full;
        full.airmeter_l << meter;
        first.sceneAt(2)->setPageItems(full);
        // Brings the page with the air meter from row 2 to the top. Its page number becomes 1
        // instead of 3, and its scene in the second editor is at row 0 instead of 2.
        if (reorder)
            dragRow(first, 2, 0);

        Page_S saved = first.getAllPages();
        PageEditWidget second(nullptr, panel320());
        second.sSetAllPages(&saved);
        const Page_S again = second.getAllPages();

        QCOMPARE(pageNames(again), pageNames(saved));
        QCOMPARE(switchNames(again), switchNames(saved));
        QCOMPARE(again.dimming_l.size(), 1);
        QCOMPARE(again.dimming_l.at(0).node.name, QString("D"));
        QCOMPARE(again.dimming_l.at(0).page_num, saved.dimming_l.at(0).page_num);
        QCOMPARE(again.curtain_l.at(0).node.main.name, QString("Cu"));
        QCOMPARE(again.airmeter_l.size(), 1);
        QCOMPARE(again.airmeter_l.at(0).page_num, reorder ? 1 : 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(second.listWidget()->item(row)->text(), first.listWidget()->item(row)->text());
        QVERIFY(second.sceneAt(reorder ? 0 : 2)->getLargeIconFlag());
    }
};

QTEST_MAIN(TstPageEditGather)
#include "tst_pageeditgather.moc"
