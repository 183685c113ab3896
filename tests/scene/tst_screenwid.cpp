// The screen host: view size and zoom per panel, showing pages, layout
// changes with the slot-count rule, and the guarded current page.
#include "scenetestsupport.h"

#include "app/pageeditwidget.h"
#include "items/bgmusicsecondscene.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/nodeui.h"
#include "items/secondscene.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace scenetest;

namespace {

// The layout selector wired as the main window wires it.
struct Selector
{
    // Tests declare the Selector after the screen, so the combo is destroyed first and its
    // connections end before the screen goes.
    QComboBox combo;

    explicit Selector(ScreenWid *screen)
    {
        UiPointSetClass *layouts = UiPointSetClass::getInstance();
        // The list is filled before anything is connected. Adding the first entry to an empty
        // combo moves its index from -1 to 0, and with the connections already made that would
        // reach both receivers as a layout choice.
        combo.addItems(layouts->getLayoutList());
        QObject::connect(&combo, &QComboBox::currentIndexChanged, layouts,
                         &UiPointSetClass::SetCurrentComcoboxIndex);
        // Qt calls slots in the order they were connected, so the shared layout object already has
        // the new index when the screen handles the same change. Swapping the two connections
        // would let the screen run while that object still holds the old index.
        QObject::connect(&combo, &QComboBox::currentIndexChanged, screen,
                         &ScreenWid::sSetCurrentLayout);
        // Setting the combo from the screen emits currentIndexChanged again if the index differs,
        // so the screen gets its own change back through sSetCurrentLayout. Several tests below
        // check that this echo is not taken for a choice by the user.
        QObject::connect(screen, &ScreenWid::eSetcurrentSceneLayout, &combo,
                         &QComboBox::setCurrentIndex);
        QObject::connect(screen, &ScreenWid::eReturnTheFormerLayout, &combo,
                         &QComboBox::setCurrentIndex);
        // The combo passes an index on only when it really changes. This direct connection gives
        // the shared layout object the former index even if the combo already stands there.
        QObject::connect(screen, &ScreenWid::eReturnTheFormerLayout, layouts,
                         &UiPointSetClass::SetCurrentComcoboxIndex);
    }
};

// The rows of the controls that have a page of their own.
void ownPageKinds()
{
    // Each row is one control kind, stored as int because the item type values are fetched as int.
    // A kind added here also needs a branch in ownPageOf, or the tests stop at their check of the
    // returned page.
    QTest::addColumn<int>("itemType");
    QTest::newRow("curtain") << int(CurtainItemType);
    QTest::newRow("music") << int(BgMusicItemType);
}

// The page of its own of a curtain or music control.
QGraphicsScene *ownPageOf(NodeUI *item)
{
    if (auto *curtain = dynamic_cast<CurtainUI *>(item))
        return curtain->secondScene();
    if (auto *music = dynamic_cast<BgMusicUI *>(item))
        return music->secondScene();
    // Kinds without a page of their own end here, so callers must test the result before showing
    // it.
    return nullptr;
}

// Builds only the local panel value. The panel settings shared through PanelParameter are set
// separately with usePanel, so a test on another panel than the one from init calls both with the
// same numbers.
Panel_S panelOf(int type, int w, int h)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(w, h);
    return p;
}

} // namespace

// Tests of the screen host, each with its own ScreenWid on the stack and, where layouts are
// chosen, a Selector in place of the main window's. Pages are usually declared after the screen
// and so are destroyed before it. PanelParameter, UiPointSetClass and the screen's current page
// are reached through statics and outlive a single test, so a test must set what it relies on.
class TstScreenWid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerImages(); }

    // Qt Test runs this before each test function and again before each data row. It puts back the
    // 320x240 panel of type 0 after tests that select another one, such as the 480x800 and 800x480
    // cases.
    void init() { usePanel(0, 320, 240); }

    void viewIsScaledToTheLongerSide_data()
    {
        // The expected view is the scaled page plus 3 pixels each way, and the factor is the
        // longer side over 502, but not below 1. For 480x800 the factor is 800/502, about 1.594,
        // so the page becomes 301x502 and the view 304x505. The rows 502 and 503 stand on both
        // sides of the limit: the first keeps factor 1, the second is the first width to be
        // scaled.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<double>("factor");
        QTest::newRow("320x240") << 320 << 240 << QSize(323, 243) << 1.0;
        QTest::newRow("480x800") << 480 << 800 << QSize(304, 505) << 800 / 502.0;
        QTest::newRow("502 wide") << 502 << 300 << QSize(505, 303) << 1.0;
        QTest::newRow("503 wide") << 503 << 300 << QSize(505, 302) << 503 / 502.0;
    }

    void viewIsScaledToTheLongerSide()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, viewSize);
        QFETCH(double, factor);
        Panel_S start = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &start);
        // Before fitViewScale the view has the start panel's size plus 2 pixels, so the sizes
        // checked next can only come from the call.
        QCOMPARE(screen.view()->size(), QSize(322, 242));

        Panel_S panel = panelOf(0, width, height);
        screen.fitViewScale(&panel);
        QCOMPARE(screen.view()->size(), viewSize);
        // The factor is also stored in the shared panel settings, where a value above 1 means a
        // reduced view. The view's own transform holds the inverse, for 480x800 about 0.6275.
        QCOMPARE(PanelParameter::getInstance()->getScaleX(), factor);
        QVERIFY(qAbs(screen.view()->transform().m11() - 1 / factor) < 1e-9);
        QVERIFY(qAbs(screen.view()->transform().m22() - 1 / factor) < 1e-9);
        // The host never gets narrower than the page it shows.
        QVERIFY(screen.minimumWidth() >= viewSize.width());
        QVERIFY(screen.minimumHeight() >= viewSize.height());

        // The next project's panel first undoes this zoom.
        Panel_S small = panelOf(0, 320, 240);
        // Scaling a view multiplies into the transform it already has. Without undoing the earlier
        // zoom, the 480x800 row would stay at about 0.6275 here instead of returning to 1.
        screen.fitViewScale(&small);
        QVERIFY(qAbs(screen.view()->transform().m11() - 1.0) < 1e-9);
        QCOMPARE(PanelParameter::getInstance()->getScaleX(), 1.0);
    }

    void largePageIsShownAt502()
    {
        usePanel(2, 480, 800);
        Panel_S panel = panelOf(2, 480, 800);
        ScreenWid screen(nullptr, &panel);
        screen.fitViewScale(&panel);
        GraphicsScene scene(nullptr, &panel);
        screen.sGraphicsSceneToShow(&scene);
        QCOMPARE(screen.shownScene(), &scene);
        // Mapping the scene rectangle through the view's transform gives the size on screen
        // without painting anything. For 480x800 the height becomes 502 and the width 480 * 502 /
        // 800 = 301.2, rounded to 301.
        const QRectF shown = screen.view()->transform().mapRect(scene.sceneRect());
        QCOMPARE(qRound(qMax(shown.width(), shown.height())), 502);
        QCOMPARE(qRound(shown.width()), 301);
    }

    void showingAPageFollowsItsLayout()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        GraphicsScene a(nullptr, &panel), b(nullptr, &panel);
        a.setSceneLayout(0);
        // The two pages have different layouts, so showing the second one has to move the selector
        // from 0 to 1. That move comes back to the screen as a layout change while b is already
        // the current page, which is the case tested here.
        b.setSceneLayout(1);
        NodeUI *onB = b.addControl(SwitchItemType, QPointF(200, 150));
        b.setItemsList({onB});
        QSignalSpy cleared(&screen, &ScreenWid::eClearFocus);
        QSignalSpy changedA(&a, &GraphicsScene::eChange);
        QSignalSpy changedB(&b, &GraphicsScene::eChange);

        screen.sGraphicsSceneToShow(&a);
        QCOMPARE(ScreenWid::currentScene(), &a);
        screen.sGraphicsSceneToShow(&b);
        QCOMPARE(ScreenWid::currentScene(), &b);
        QCOMPARE(UiPointSetClass::getInstance()->panelPara.whichLayout, 1);
        QCOMPARE(selector.combo.currentIndex(), 1);
        // Only a lower bound: the focus is cleared at least once for each of the two pages shown,
        // and further signals do no harm.
        QVERIFY(cleared.count() >= 2);
        // A page switch that changed the selector moves none of the new page's controls.
        QCOMPARE(onB->pos(), QPointF(200, 150));
        QCOMPARE(b.getSceneLayout(), 1);
        // Neither the page left nor the page shown may report a change, as switching pages edits
        // nothing.
        QCOMPARE(changedA.count() + changedB.count(), 0);

        // A layout chosen for the page is a change of it, reported once each time.
        selector.combo.setCurrentIndex(0);
        QCOMPARE(b.getSceneLayout(), 0);
        QCOMPARE(changedB.count(), 1);
        selector.combo.setCurrentIndex(freeLayoutIndex());
        QCOMPARE(b.getSceneLayout(), freeLayoutIndex());
        QCOMPARE(changedB.count(), 2);
        // Both choices were made while b was shown, so a must not have heard of them.
        QCOMPARE(changedA.count(), 0);
    }

    void gridChosenAfterSwitchingToAFreePagePlacesControls()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        GraphicsScene grid(nullptr, &panel), free(nullptr, &panel);
        const int grid24 = layoutIndex(QStringLiteral("2*4"));
        grid.setSceneLayout(grid24);
        free.setSceneLayout(freeLayoutIndex());
        NodeUI *item = free.addControl(SwitchItemType, QPointF(201, 151));
        free.setItemsList({item});

        // The grid page is shown first so that the selector has already stood at 2*4. The free
        // page then moves it away, and choosing 2*4 again is a real index change that must reach
        // the page, even though it is the grid of the page shown before.
        screen.sGraphicsSceneToShow(&grid);
        screen.sGraphicsSceneToShow(&free);
        QCOMPARE(selector.combo.currentIndex(), freeLayoutIndex());
        QCOMPARE(item->pos(), QPointF(201, 151));

        selector.combo.setCurrentIndex(grid24);
        // A layout's entry is one string with its slots separated by commas, in slot order. The
        // only control on the page takes the first slot, so entry 0 is the expected place.
        const QStringList slots24 = PanelParameter::getInstance()->getLayoutPositions()
                                        .at(grid24).split(QLatin1Char(','));
        QCOMPARE(item->pos(), UiPointSetClass::stringToPoint(slots24.at(0)));
        // The stored record must follow the item on the screen. Were only one of them moved, the
        // shown place and the saved place would differ.
        QCOMPARE(item->recordPos(), item->pos());
    }

    // A grid with fewer slots than the page has controls is refused: the
    // selector returns to the page's layout and the page stays exactly as it
    // was (no control moves, nothing is reported as changed).
    void refusedLayoutMovesNothing()
    {
        // Collects the messages raised during the test, so the text of the refusal can be
        // compared.
        RecordingNotifier notes;
        usePanel(1, 800, 480);
        Panel_S panel = panelOf(1, 800, 480);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        GraphicsScene page(nullptr, &panel);
        const int grid35 = layoutIndex(QStringLiteral("3*5"));
        const int grid13 = layoutIndex(QStringLiteral("1*3"));
        // Stops the test if the panel lacks one of the grids, since the indexes are used below to
        // read from lists.
        QVERIFY(grid35 >= 0 && grid13 >= 0);
        page.setSceneLayout(grid35);
        screen.sGraphicsSceneToShow(&page);
        QCOMPARE(selector.combo.currentIndex(), grid35);
        const QStringList slots35 = PanelParameter::getInstance()->getLayoutPositions()
                                        .at(grid35).split(QLatin1Char(','));
        QList<NodeUI *> controls;
        QList<QPointF> placed;
        // Slot numbers count from 1 and list entries from 0, so slot 14 is entry 13. Four controls
        // are one too many for the three slots of 1*3, and the gaps between the slots would show a
        // control that had been moved up.
        for (int slot : {1, 3, 4, 14}) {
            placed << UiPointSetClass::stringToPoint(slots35.at(slot - 1));
            controls << page.addControl(SwitchItemType, placed.last());
        }
        page.setItemsList(controls);
        page.selectItem(controls.at(1));
        // Created after the page is set up, so it counts only what the refused choice causes.
        QSignalSpy changed(&page, &GraphicsScene::eChange);

        selector.combo.setCurrentIndex(grid13);
        // Exactly one message: putting the selector back sends the old grid through the same
        // connections again, and this echo must raise no second warning.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages.first().title, QStringLiteral("Warnning!"));
        QCOMPARE(notes.messages.first().text, QStringLiteral("There are too many Control-Items!"));
        QCOMPARE(selector.combo.currentIndex(), grid35);
        QCOMPARE(page.getSceneLayout(), grid35);
        QCOMPARE(UiPointSetClass::getInstance()->panelPara.whichLayout, grid35);
        for (int i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls.at(i)->pos(), placed.at(i));
            QCOMPARE(controls.at(i)->recordPos(), placed.at(i));
        }
        // The item selected before the attempt is still the current one, so a refusal does not
        // disturb the selection either.
        QCOMPARE(page.getCurrentItem(), static_cast<QGraphicsItem *>(controls.at(1)));
        QCOMPARE(changed.count(), 0);
    }

    // A grid chosen for a page places its controls in their order on the page
    // as shown: row by row through the slots they hold, or as they stand on
    // the free layout, whatever order the page lists them in. A page built
    // by drops and the same page loaded kind by kind end alike.
    void acceptedLayoutPlacesControlsInTheirOrderOnThePage_data()
    {
        QTest::addColumn<QString>("from");          // a grid's name, or "custom"
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("controls");  // "kind name@slot" or "kind name@x,y", in drop order
        QTest::addColumn<QStringList>("expected");  // names by new slot
        // By slot the controls stand as C1, S2, D3, T4, E5, which is the order expected in the new
        // grid. The drop order S, E, D, C, T must not matter.
        QTest::newRow("grid, dropped out of order")
            << "2*4" << "2*3"
            << QStringList{"switch S@2", "scene E@5", "dimming D@3", "curtain C@1", "switch T@4"}
            << QStringList{"C", "S", "D", "T", "E"};
        QTest::newRow("grid to a wider grid") << "1*3" << "2*4"
                                              << QStringList{"scene E@3", "switch S@1", "dimming D@2"}
                                              << QStringList{"S", "D", "E"};
        // Empty slots are closed up: the controls hold slots 1, 6 and 8 and move to 1, 2 and 3,
        // keeping their order.
        QTest::newRow("grid with a gap") << "2*4" << "2*2"
                                         << QStringList{"dimming D@8", "switch S@1", "curtain C@6"}
                                         << QStringList{"S", "C", "D"};
        // Rows on the free layout allow some difference in height. E at (5,48) and D at (120,40)
        // count as one row although D is 8 pixels higher, so x decides and E comes first. T and S
        // share y 150 and follow as x 10 and x 200. Sorting strictly by y would put D before E.
        QTest::newRow("free, row by row")
            << "custom" << "2*2"
            << QStringList{"switch S@200,150", "switch T@10,150", "dimming D@120,40", "scene E@5,48"}
            << QStringList{"E", "D", "T", "S"};
    }

    void acceptedLayoutPlacesControlsInTheirOrderOnThePage()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, expected);
        RecordingNotifier notes;
        Panel_S panel = panelOf(0, 320, 240);
        const int fromIndex = from == "custom" ? freeLayoutIndex() : layoutIndex(from);
        const int toIndex = layoutIndex(to);
        QVERIFY(fromIndex >= 0 && toIndex >= 0);
        const QList<QPointF> fromSlots = UiPointSetClass::slotPositions(fromIndex);
        const QList<QPointF> toSlots = UiPointSetClass::slotPositions(toIndex);
        const QHash<QString, int> types{{"switch", SwitchItemType}, {"dimming", DimmingItemType},
                                        {"curtain", CurtainItemType}, {"scene", SceneItemType}};

        // The same controls, dropped in the order given and loaded kind by kind.
        OnePage_S loaded;
        loaded.page_num = 1;
        QList<std::pair<int, QPointF>> placed;
        // Takes a control string apart. "switch S@2" gives kind "switch", name "S" and the second
        // entry of fromSlots. "switch S@200,150" has a comma after the @ and so gives the point
        // (200,150) itself.
        for (const QString &control : controls) {
            const QString kind = control.section(' ', 0, 0);
            const QString name = control.section(' ', 1).section('@', 0, 0);
            const QString at = control.section('@', 1);
            const QPointF pos = at.contains(',') ? QPointF(at.section(',', 0, 0).toInt(), at.section(',', 1).toInt())
                                                 : fromSlots.at(at.toInt() - 1);
            placed.append({types.value(kind), pos});
            // Fits the records that keep panel, name and pos at the top level. A curtain keeps
            // name and pos in its main part and is filled by hand below.
            const auto record = [&](auto r) {
                r.panel = panel;
                r.name = name;
                r.pos = pos;
                return r;
            };
            // The last branch takes whatever is not a switch, dimming or scene as a curtain. A new
            // kind in the data needs its own branch here and an entry in types, because value()
            // gives 0 for a missing name.
            if (kind == "switch") {
                loaded.switch_l.append(record(Switch_S()));
            } else if (kind == "dimming") {
                loaded.dimming_l.append(record(Dimming_S()));
            } else if (kind == "scene") {
                loaded.scene_l.append(record(Scene_S()));
            } else {
                Curtain_S r;
                r.panel = panel;
                r.main.name = name;
                r.main.pos = pos;
                loaded.curtain_l.append(r);
            }
        }
        // Both ways of building the page start from a fresh screen, selector and page, so the
        // second run inherits no layout or control from the first.
        for (const bool kindByKind : {false, true}) {
            ScreenWid screen(nullptr, &panel);
            Selector selector(&screen);
            GraphicsScene page(nullptr, &panel);
            page.setSceneLayout(fromIndex);
            if (kindByKind) {
                page.setPageItems(loaded);
            } else {
                QList<NodeUI *> list;
                for (int i = 0; i < placed.size(); ++i) {
                    NodeUI *item = page.addControl(placed.at(i).first, placed.at(i).second);
                    // The name is what identifies a control after the move, as several controls in
                    // a row can be of the same kind.
                    item->setName(controls.at(i).section(' ', 1).section('@', 0, 0));
                    list << item;
                }
                page.setItemsList(list);
            }
            screen.sGraphicsSceneToShow(&page);
            // Only an index that differs from the page's layout emits a change, so a data row must
            // not use the same grid for from and to.
            selector.combo.setCurrentIndex(toIndex);
            QVERIFY(notes.messages.isEmpty());
            QCOMPARE(page.getSceneLayout(), toIndex);
            // One place per control. A control beyond the first expected.size() slots fails the
            // range check, and two controls in one slot leave another place empty, so the
            // comparison with expected fails.
            QStringList bySlot(expected.size());
            for (NodeUI *item : page.getItemsList()) {
                const int slot = toSlots.indexOf(item->pos());
                QVERIFY2(slot >= 0 && slot < bySlot.size(), qPrintable(item->getName()));
                QCOMPARE(item->recordPos(), item->pos());
                bySlot[slot] = item->getName();
            }
            QVERIFY2(bySlot == expected, qPrintable(QString("%1: %2").arg(kindByKind ? "loaded" : "dropped",
                                                                          bySlot.join(' '))));
        }
    }

    // The free layout moves nothing; an emptied selector changes nothing.
    void freeLayoutMovesNothing()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        GraphicsScene page(nullptr, &panel);
        const int grid22 = layoutIndex(QStringLiteral("2*2"));
        page.setSceneLayout(grid22);
        screen.sGraphicsSceneToShow(&page);
        const QPointF slot2 = UiPointSetClass::slotPositions(grid22).at(1);
        NodeUI *item = page.addControl(SwitchItemType, slot2);
        page.setItemsList({item});

        selector.combo.setCurrentIndex(freeLayoutIndex());
        QCOMPARE(page.getSceneLayout(), freeLayoutIndex());
        QCOMPARE(item->pos(), slot2);
        // Clearing the combo emits currentIndexChanged with -1, which the screen must not store as
        // the page's layout.
        selector.combo.clear();
        QCOMPARE(page.getSceneLayout(), freeLayoutIndex());
    }

    // While a control's own page is shown the selector is greyed, and a
    // layout chosen all the same changes nothing of the page behind it; the
    // page shown again takes layouts again.
    void layoutChoiceActsOnlyOnThePageShown_data() { ownPageKinds(); }

    void layoutChoiceActsOnlyOnThePageShown()
    {
        QFETCH(int, itemType);
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        // This connection is made only in this test and must exist before the page is shown, so
        // that the combo follows each change of what the screen shows.
        QObject::connect(&screen, &ScreenWid::eLayoutChoiceEnabled, &selector.combo, &QComboBox::setEnabled);
        GraphicsScene page(nullptr, &panel);
        const int grid24 = layoutIndex(QStringLiteral("2*4"));
        const int grid22 = layoutIndex(QStringLiteral("2*2"));
        page.setSceneLayout(freeLayoutIndex());
        screen.sGraphicsSceneToShow(&page);
        NodeUI *owner = page.addControl(itemType, QPointF(150, 100));
        QList<NodeUI *> list{owner};
        // A second control stands on the curtain's page, so the checks also cover a neighbour that
        // does not own the page shown.
        if (itemType == CurtainItemType)
            list << page.addControl(SwitchItemType, QPointF(20, 150));
        page.setItemsList(list);
        QList<QPointF> before;
        for (NodeUI *item : list)
            before << item->pos();
        QGraphicsScene *sub = ownPageOf(owner);
        QVERIFY(sub);
        QSignalSpy changed(&page, &GraphicsScene::eChange);
        QSignalSpy pressed(&page, &GraphicsScene::ePressFocusUI);

        screen.sSubPageToShow(sub);
        QVERIFY(!selector.combo.isEnabled());
        // A disabled combo refuses input from the user but still takes an index set by code, so
        // this reaches the screen's slot despite the greyed selector. The screen then has to
        // restore the free layout in both the combo and the shared layout object.
        selector.combo.setCurrentIndex(grid24);
        QCOMPARE(page.getSceneLayout(), freeLayoutIndex());
        QCOMPARE(selector.combo.currentIndex(), freeLayoutIndex());
        QCOMPARE(UiPointSetClass::getInstance()->panelPara.whichLayout, freeLayoutIndex());
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i)->pos(), before.at(i));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(screen.shownScene(), sub);

        screen.sGraphicsSceneToShow(&page);
        QVERIFY(selector.combo.isEnabled());
        if (itemType == CurtainItemType) {
            // The combo was put back to the free layout, so 2*2 is a real change and is reported
            // once.
            selector.combo.setCurrentIndex(grid22);
            QCOMPARE(page.getSceneLayout(), grid22);
            QCOMPARE(changed.count(), 1);
        }
    }

    void deletedPageLeavesNoDanglingScene()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        // Created on the heap so that it can be deleted while the screen still shows it.
        auto *page = new GraphicsScene(nullptr, &panel);
        screen.sGraphicsSceneToShow(page);
        NodeUI *item = page->addControl(SwitchItemType, QPointF(10, 10));
        page->selectItem(item);
        delete page;   // the last page removed
        QCOMPARE(ScreenWid::currentScene(), nullptr);
        // Calls that work on the current page arrive after it is gone. They must find no page and
        // do nothing, rather than use the deleted page or its selected item.
        screen.sSetCurrentLayout(0);
        screen.eItemChanged(nullptr, QString(), QString());
        QCOMPARE(screen.editTarget(), nullptr);
    }

    // A control deleted while its own page is shown takes that page with it:
    // the host shows nothing of it, and the control's page once the
    // deletions are over.
    void deletedSubPageGivesWayToThePage_data() { ownPageKinds(); }

    void deletedSubPageGivesWayToThePage()
    {
        QFETCH(int, itemType);
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        GraphicsScene page(nullptr, &panel);
        screen.sGraphicsSceneToShow(&page);
        NodeUI *item = page.addControl(itemType, QPointF(10, 10));
        QGraphicsScene *sub = ownPageOf(item);
        QVERIFY(sub);
        screen.sSubPageToShow(sub);
        QCOMPARE(screen.shownScene(), sub);

        item->sDelete();
        // Objects given to deleteLater are destroyed when their DeferredDelete event is delivered,
        // which processEvents does not do here outside a running event loop. This call delivers
        // just those events, so the state between the deletion and the return to the page can be
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The page may no longer exist, so its pointer is only compared, never followed.
        QVERIFY(screen.shownScene() != sub);
        // Returning to the control's page is left to a posted event, which runs here once the
        // deletions are finished.
        QCoreApplication::processEvents();
        QCOMPARE(screen.shownScene(), &page);
    }

    void propertyEditReachesTheCurrentItem()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        GraphicsScene page(nullptr, &panel);
        screen.sGraphicsSceneToShow(&page);
        NodeUI *item = page.addControl(SwitchItemType, QPointF(10, 10));
        page.pasteItem({});   // no control; the current item stays unset
        QGraphicsItem *seen = nullptr;
        QString seenParent;
        // The applier is static and its lambda holds references to the locals above. It must be
        // replaced by an empty one before they go out of scope, which the last line of the test
        // does.
        ScreenWid::setPropertyEditApplier(
            [&](QGraphicsItem *target, QTreeWidgetItem *, const QString &parent, const QString &) {
                seen = target;
                seenParent = parent;
            });
        QTreeWidgetItem row;
        QTreeWidgetItem *cell = &row;
        screen.eItemChanged(cell, QStringLiteral("switch"), QString());
        QCOMPARE(seen, nullptr);

        page.sClearFocus();
        // The current item is set the way a user does it, with a left press 5 pixels inside the
        // control. sendEvent delivers it at once, so the edit after it already finds the item.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(item->pos() + QPointF(5, 5));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&page, &press);
        screen.eItemChanged(cell, QStringLiteral("switch"), QString());
        QCOMPARE(seen, static_cast<QGraphicsItem *>(item));
        QCOMPARE(seenParent, QStringLiteral("switch"));
        ScreenWid::setPropertyEditApplier({});
    }

    // Deleting the last page shows the remaining one; a grid too small for its
    // controls (drops are not limited to the slots) refuses that switch. The
    // user's next grid choice must still place the controls.
    void gridChosenAfterDeletingTheLastPagePlacesControls()
    {
        RecordingNotifier notes;
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        PageEditWidget editor(nullptr, panel);
        connect(&editor, &PageEditWidget::eSceneToShow, &screen, &ScreenWid::sGraphicsSceneToShow);
        const int grid22 = layoutIndex(QStringLiteral("2*2"));
        const int grid24 = layoutIndex(QStringLiteral("2*4"));

        editor.sPageAdd();
        editor.sPageAdd();
        GraphicsScene *remaining = editor.sceneAt(0);
        QCOMPARE(ScreenWid::currentScene(), remaining);
        // The page is still empty, so 2*2 is accepted. The five controls are added afterwards and
        // exceed its four slots without a layout choice being involved.
        selector.combo.setCurrentIndex(grid22);
        QList<NodeUI *> controls;
        for (int i = 0; i < 5; ++i)
            controls << remaining->addControl(SwitchItemType, QPointF(3 + 20 * i, 60));
        remaining->setItemsList(controls);
        // Positions are read back from the controls, so the later comparison does not depend on
        // addControl keeping the requested points.
        QList<QPointF> dropped;
        for (NodeUI *c : controls)
            dropped << c->pos();

        // Changing the current row in code does not emit a click, so the click handler is called
        // by hand to show the second page.
        editor.listWidget()->setCurrentRow(1);
        editor.sListItemClick(editor.listWidget()->item(1));
        // The second page takes 2*4, so deleting it has to move the selector back to the first
        // page's 2*2. The messages are then cleared, leaving only those the deletion itself would
        // raise.
        selector.combo.setCurrentIndex(grid24);
        notes.messages.clear();
        editor.sPageDelete();
        // Showing a page holds no layout change to refuse.
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(ScreenWid::currentScene(), remaining);
        QCOMPARE(remaining->getSceneLayout(), grid22);
        QCOMPARE(selector.combo.currentIndex(), grid22);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls.at(i)->pos(), dropped.at(i));

        notes.messages.clear();
        // 2*4 has eight slots for the five controls. They share y 60 and were added from left to
        // right, so control i goes to slot entry i.
        selector.combo.setCurrentIndex(grid24);
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(remaining->getSceneLayout(), grid24);
        const QStringList slots24 = PanelParameter::getInstance()->getLayoutPositions()
                                        .at(grid24).split(QLatin1Char(','));
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls.at(i)->pos(), UiPointSetClass::stringToPoint(slots24.at(i)));
    }

    // No page shown (the only page deleted): showing the next page moves the
    // selector, which must not move that page's controls; the next choice must.
    void pageShownAfterTheOnlyPageWasDeletedKeepsItsControls()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        Selector selector(&screen);
        const int grid22 = layoutIndex(QStringLiteral("2*2"));
        const int grid24 = layoutIndex(QStringLiteral("2*4"));
        auto *deleted = new GraphicsScene(nullptr, &panel);
        deleted->setSceneLayout(grid24);
        screen.sGraphicsSceneToShow(deleted);
        // No page is current now, but the selector still stands at 2*4. Showing the next page must
        // therefore move it to 2*2 without an earlier page to compare with.
        delete deleted;

        GraphicsScene next(nullptr, &panel);
        next.setSceneLayout(grid22);
        NodeUI *item = next.addControl(SwitchItemType, QPointF(201, 151));
        next.setItemsList({item});
        screen.sGraphicsSceneToShow(&next);
        QCOMPARE(selector.combo.currentIndex(), grid22);
        QCOMPARE(item->pos(), QPointF(201, 151));

        selector.combo.setCurrentIndex(grid24);
        const QStringList slots24 = PanelParameter::getInstance()->getLayoutPositions()
                                        .at(grid24).split(QLatin1Char(','));
        QCOMPARE(item->pos(), UiPointSetClass::stringToPoint(slots24.at(0)));
    }

    void copyBufferPastesIntoAnyPage()
    {
        Panel_S panel = panelOf(0, 320, 240);
        ScreenWid screen(nullptr, &panel);
        QSignalSpy flag(&screen, &ScreenWid::eSetPasterFlag);
        GraphicsScene source(nullptr, &panel);
        NodeUI *original = source.addControl(SwitchItemType, QPointF(10, 20));
        original->setFocus();
        connect(&source, &GraphicsScene::eCopyUI, &screen, &ScreenWid::sCopyItem);
        // Built-in pictures need no folder for the copy's pictures.
        const QDir temp(QDir::tempPath());
        const QStringList folders{QCoreApplication::applicationName() + QStringLiteral("-*")};
        // The folder list is taken before the copy and compared after it, so folders left by other
        // runs do not affect the result.
        const QStringList before = temp.entryList(folders, QDir::Dirs);
        source.sCopyUI();
        QCOMPARE(temp.entryList(folders, QDir::Dirs), before);
        const QStringList copied = screen.copyBuffer();
        QCOMPARE(copied.value(0), QStringLiteral("65537"));
        QCOMPARE(flag.count(), 1);
        QCOMPARE(flag.first().first().toBool(), true);
        GraphicsScene a(nullptr, &panel), b(nullptr, &panel);
        // Two pastes into a and one into b give 2 and 1 controls. The null page must be ignored,
        // and the buffer must stay as copied so that it can be pasted again.
        screen.sPasterItemCommand(&a);
        screen.sPasterItemCommand(&a);
        screen.sPasterItemCommand(&b);
        screen.sPasterItemCommand(nullptr);
        QCOMPARE(a.getItemsList().size(), 2);
        QCOMPARE(b.getItemsList().size(), 1);
        QCOMPARE(screen.copyBuffer(), copied);
    }
};

// Supplies main with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TstScreenWid)
#include "tst_screenwid.moc"
