// The palette, property and page docks: titles, closing, enabling and relays.
#include "cataloguefixture.h"
#include "recordingnotifier.h"

#include "app/controltree.h"
#include "app/mydockwidget.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "model/panelparameter.h"
#include "properties/mytreewidget.h"
#include "scene/graphicsscene.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The result goes into a local first, because the docks take a pointer to the panel. Its values
// match the panel that initTestCase loads the catalogue for.
Panel_S panel320()
{
    Panel_S p;
    p.panel_type = 0;
    p.panel_size = QSize(320, 240);
    return p;
}

// The test table carries these values as int, and closingOnlyHides casts them back before it calls
// makeDock.
enum DockKind { ControlDock, ViewDock, PageDock };

// The caller does not delete the result: addDockWidget makes the dock a child of the main window,
// which destroys it.
QDockWidget *makeDock(DockKind kind, QWidget *parent, Panel_S *panel)
{
    switch (kind) {
    case ControlDock: return new ControlDockWidget(parent, panel);
    case ViewDock: return new ViewDockWidget(parent, panel);
    case PageDock: return new PageDockWidget(parent, panel);
    }
    // Reached only by an int cast to a value outside the enum.
    return nullptr;
}

} // namespace

// Each test builds its own dock, drives it or the widget inside it, and reads the outcome from
// that widget and from spies on the dock's signals. The catalogue and the PanelParameter singleton
// are shared by all tests, so a test that moves them to another panel has to move them back.
class TstPageEditDocks : public QObject
{
    Q_OBJECT
private:
    RecordingNotifier m_notifier;
    CatalogueFixture m_catalogue;

private slots:
    void initTestCase()
    {
        // Lets QSignalSpy record the arguments of signals that carry a scene pointer, such as
        // eSceneToShow.
        qRegisterMetaType<GraphicsScene *>();
        QVERIFY(m_catalogue.isValid());
        // The controls are added before load reads the catalogue. One is filed under type 0 at
        // 320x240 and two under type 2 at 480x800, which fits the one and then two top-level items
        // that paletteDockEnabling counts.
        QVERIFY(m_catalogue.addControl("KNX", "3.5", 320, 240, 0, "switch/开关/Schalter",
                                       {{6, "60/60"}, {7, ":/s"}, {12, 1}}));
        QVERIFY(m_catalogue.addControl("KNX", "7", 480, 800, 2, "scene/场景/Szene",
                                       {{6, "60/60"}, {7, ":/s"}, {12, 1}}));
        QVERIFY(m_catalogue.addControl("KNX", "7", 480, 800, 2, "dimming/调光/Dimmen",
                                       {{6, "60/60"}, {7, ":/d"}, {12, 1}}));
        QVERIFY(m_catalogue.load(0, 320, 240));
    }

    void closingOnlyHides_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("palette") << int(ControlDock) << "Controls window" << "ControlDockWidget";
        QTest::newRow("properties") << int(ViewDock) << "Propertise window" << "ViewDockWidget";
        QTest::newRow("pages") << int(PageDock) << "Edit window" << "PageDockWidget";
    }

    void closingOnlyHides()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QMainWindow window;
        Panel_S panel = panel320();
        QDockWidget *dock = makeDock(DockKind(kind), &window, &panel);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        // The window has to be on screen, since a child widget counts as visible only when its
        // ancestors are shown; otherwise the last check could not hold.
        window.show();
        QCOMPARE(dock->windowTitle(), title);
        // The string form is needed because dock is a plain QDockWidget pointer, and that class
        // declares no windowHidden signal.
        QSignalSpy hidden(dock, SIGNAL(windowHidden(QString)));

        QVERIFY(!dock->close());   // the close is refused ...
        QVERIFY(dock->isHidden());   // ... and the dock only hides
        QCOMPARE(hidden.count(), 1);
        // The argument is a fixed name for the dock, not its window title: "ControlDockWidget"
        // against "Controls window".
        QCOMPARE(hidden.at(0).at(0).toString(), name);
        dock->show();
        QVERIFY(dock->isVisible());
    }

    void paletteDockEnabling()
    {
        Panel_S panel = panel320();
        ControlDockWidget dock(nullptr, &panel);
        ControlTree *tree = dock.getControlTree();
        QCOMPARE(tree->topLevelItemCount(), 1);

        // Disabling hides the tree and draws a border but keeps the items, unlike the property
        // dock, which empties its tree.
        dock.setDockEnabled(false);
        QVERIFY(tree->isHidden());
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(dock.widget()->styleSheet(), QString("border:1px solid #222"));

        // A new panel model rebuilds the palette even while disabled.
        Panel_S large;
        large.panel_type = 2;
        large.panel_size = QSize(480, 800);
        // The singleton moves first, so the shared parameters already describe the large panel
        // when setPanel rebuilds the tree.
        PanelParameter::getInstance()->setPanel(2, 480, 800);
        dock.setPanel(&large);
        QCOMPARE(tree->topLevelItemCount(), 2);
        // A rebuild leaves the first child of the first group selected.
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));

        dock.setDockEnabled(true);
        QVERIFY(!tree->isHidden());
        QCOMPARE(dock.widget()->styleSheet(), QString("border:0px solid #222"));
        // Puts the shared singleton back to the panel the other tests expect.
        PanelParameter::getInstance()->setPanel(0, 320, 240);
    }

    void propertyDockRelaysAndClears()
    {
        Panel_S panel = panel320();
        ViewDockWidget dock(nullptr, &panel);
        ViewTree *tree = dock.getViewTree();
        QVERIFY(tree);
        QSignalSpy addr(&dock, &ViewDockWidget::eUpdateGroupAddrList);
        QSignalSpy changed(&dock, &ViewDockWidget::eChangeItem);
        // Emitting the tree's own signal takes the place of a user's edit; the dock has to pass it
        // on with its arguments unchanged.
        emit tree->sUpadteGroupAddrList("1/2/3", "1 Bit", "lamp");
        QCOMPARE(addr.count(), 1);
        QCOMPARE(addr.at(0).at(0).toString(), QString("1/2/3"));
        // The row also gives the tree something to lose, so the count of 0 after disabling proves
        // a removal and not a tree that was empty all along.
        auto *row = new QTreeWidgetItem(tree, QStringList{"name", "x"});
        emit tree->sChangeItem(row, "switch", "");
        QCOMPARE(changed.count(), 1);

        dock.setDockEnabled(false);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(tree->isHidden());
        dock.setDockEnabled(true);
        QVERIFY(!tree->isHidden());
    }

    void pageDockRelaysTheEditor()
    {
        Panel_S panel = panel320();
        PageDockWidget dock(nullptr, &panel);
        PageEditWidget *editor = dock.getPageEditWidget();
        QSignalSpy added(&dock, &PageDockWidget::ePageAdd);
        QSignalSpy removed(&dock, &PageDockWidget::ePageDelete);
        QSignalSpy flag(&dock, &PageDockWidget::ePageNumFlag);
        QSignalSpy show(&dock, &PageDockWidget::eSceneToShow);
        QSignalSpy pageNum(&dock, &PageDockWidget::eSetCurrentPageNum);
        QSignalSpy ok(&dock, &PageDockWidget::eSetAllPagesOk);

        // Both clicks report an added page and a page flag, but only one scene is sent out to be
        // shown.
        editor->addButton()->click();
        editor->addButton()->click();
        QCOMPARE(added.count(), 2);
        QCOMPARE(flag.count(), 2);
        QCOMPARE(show.count(), 1);
        // Emitting itemClicked acts as a click on the second row, whose number is reported as 1,
        // counted from zero.
        emit editor->listWidget()->itemClicked(editor->listWidget()->item(1));
        QCOMPARE(pageNum.count(), 1);
        QCOMPARE(pageNum.at(0).at(0).toInt(), 1);
        // One of the two pages remains, so sceneAt(0) is still valid for the inward requests
        // below.
        editor->deleteButton()->click();
        QCOMPARE(removed.count(), 1);

        // Inward requests reach the editor.
        emit dock.eChangeTextColor("#00ff00");
        QCOMPARE(editor->sceneAt(0)->getTextColor(), QString("#00ff00"));
        emit dock.eChangeBackground(":/bg/x.png");
        QCOMPARE(editor->sceneAt(0)->getBackground(), QString(":/bg/x.png"));
        emit dock.eSetPasterFlag(true);
        QVERIFY(editor->sceneAt(0)->getPasterFlag());

        Page_S pages;
        pages.page_l << PageName_S{1, "A", 0} << PageName_S{2, "B", 0};
        // The dock gets a pointer to a local, and the answer is already counted when emit returns.
        // The two pages replace the one that was left, so the size is 2 and not 3.
        emit dock.eSetAllPages(&pages);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(dock.getAllPages().page_l.size(), 2);
        QCOMPARE(dock.getAllPages().page_l.at(1).page_name, QString("B"));
    }

    void pageDockDisableDeletesPages()
    {
        Panel_S panel = panel320();
        PageDockWidget dock(nullptr, &panel);
        PageEditWidget *editor = dock.getPageEditWidget();
        editor->sPageAdd();
        editor->sPageAdd();
        // QPointer turns null when its object is destroyed, so the check shows that the scene is
        // deleted before setDockEnabled returns, not merely taken out of the editor.
        QPointer<GraphicsScene> scene = editor->sceneAt(0);

        dock.setDockEnabled(false);
        QVERIFY(scene.isNull());
        QVERIFY(editor->isHidden());
        QCOMPARE(dock.widget()->styleSheet(), QString("QWidget{border:1px solid #222}"));

        // Created after the disabling, so these spies count only what enabling sends, which is
        // nothing.
        QSignalSpy any(&dock, &PageDockWidget::eChange);
        QSignalSpy show(&dock, &PageDockWidget::eSceneToShow);
        dock.setDockEnabled(true);
        // Enabling does not bring the pages back: the list stays empty, so adding is possible and
        // deleting is not.
        QCOMPARE(editor->listWidget()->count(), 0);
        QVERIFY(editor->addButton()->isEnabled());
        QVERIFY(!editor->deleteButton()->isEnabled());
        QCOMPARE(any.count(), 0);
        QCOMPARE(show.count(), 0);
        QCOMPARE(dock.widget()->styleSheet(), QString("QWidget *{}"));
    }
};

// Supplies the QApplication that the widgets need before any of them is built.
QTEST_MAIN(TstPageEditDocks)
#include "tst_pageeditdocks.moc"
