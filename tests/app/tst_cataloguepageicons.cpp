// RS485 catalogue icons of the pages: the icon a full-page control gives its
// page stays with that page when pages are reordered or deleted, goes when the
// control is cut or deleted, comes with a pasted control, and is saved and
// opened again with its page.
#include "mainwindowfixture.h"

#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "items/nodeui.h"
#include "model/controldrag.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>

using namespace mwfixture;

namespace {

// Records like RecordingNotifier and picks the menu entry with the given text.
class MenuNotifier : public RecordingNotifier
{
public:
    // Must equal the entry's text exactly, mnemonic included. contextMenu() sets it before each
    // event.
    QString choose;

    // Stands in for showing the menu: the matching entry is triggered directly, so its handlers
    // have run before this returns. A disabled entry is passed over like a missing one, and the
    // null result then means that nothing was picked.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        ++menuCalls;
        for (QAction *action : menu->actions()) {
            if (action->text() == choose && action->isEnabled()) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    }
};

// A palette drop of the control whose catalogue key is `control`.
void dropControl(QGraphicsScene *scene, const QString &category, const QString &control)
{
    // The events carry only a pointer to this object, so it has to outlive all three of them.
    QMimeData mime;
    controldrag::setPayload(mime, {PanelParameter::getInstance()->getDefaultIconByName(control),
                                   category, control, 0});
    // The order of a real drag. A plain QGraphicsScene hands the drop to the item its move
    // handling picked, so a drop sent alone would miss that step.
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                              QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent event(type);
        // The middle of a 320 x 240 page.
        event.setScenePos(QPointF(160, 120));
        event.setMimeData(&mime);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(scene, &event);
    }
}

// Right-clicks at the given scene point and picks an entry. The event is sent, not posted, so the
// entry's effect is there on return.
void contextMenu(MenuNotifier &rec, QGraphicsScene *scene, QPointF at, const QString &entry)
{
    rec.choose = entry;
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(at);
    QCoreApplication::sendEvent(scene, &event);
    // No event loop runs between the steps of a test, so objects given to deleteLater() are
    // destroyed here, before the next step looks at the scenes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where the page's full-page control stands (a full-page control fills the page).
QPointF controlPoint(GraphicsScene *scene)
{
    // The scene must hold a control: on an empty page value(0) is a null pointer.
    return scene->getItemsList().value(0)->sceneBoundingRect().center();
}

} // namespace

// Each test opens its own main window, brings it to the same three pages with threePages() and
// compares the icon list in the short form of iconNames().
class TstCataloguePageIcons : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

    // Looked up anew at each call, so the tests can keep using it after a project was closed and
    // another opened.
    static PageEditWidget *editor(MainWindow &mw)
    {
        return mw.findChild<PageDockWidget *>()->getPageEditWidget();
    }

    // The list as it is now; call it again after a change.
    static QStringList icons(MainWindow &mw)
    {
        return mw.dataHandler()->getGeneralData()->getParameter().general.general_485.catalogue_page.icon_l;
    }

    // "3", "7" or "-" (the default icon) for each of the first n entries.
    static QString iconNames(MainWindow &mw, int n)
    {
        PanelParameter *catalogue = PanelParameter::getInstance();
        QStringList names;
        const QStringList list = icons(mw);
        for (int i = 0; i < n; ++i) {
            // Past the end value() gives an empty string, so a list that is too short shows up in
            // the comparison instead of stopping the run. A path that matches none of the three is
            // printed whole.
            const QString path = list.value(i);
            if (path == catalogue->getCatalogueIconPath("3"))
                names << "3";
            else if (path == catalogue->getCatalogueIconPath("7"))
                names << "7";
            else if (path == catalogue->getDefaultCatalogueIcon())
                names << "-";
            else
                names << path;
        }
        return names.join(' ');
    }

    // An RS485 project of three pages: air conditioner, music, nothing.
    static void threePages(MainWindow &mw)
    {
        QVERIFY(newProject(mw, "3.5", "rs485"));
        // The new project brings no page of its own: these three less one deleted make the two
        // that iconsAreSavedWithTheirPages() counts.
        for (int i = 0; i < 3; ++i)
            editor(mw)->sPageAdd();
        dropControl(editor(mw)->sceneAt(0), "aircondiction function", "aircondiction");
        dropControl(editor(mw)->sceneAt(1), "bgMusic", "bgMusic");
        // The fourth entry belongs to no page and has to hold the default icon too.
        QCOMPARE(iconNames(mw, 4), QString("3 7 - -"));
    }

    static void dragRow(MainWindow &mw, int from, int to)
    {
        PageListWidget *list = editor(mw)->listWidget();
        // The target is the row to insert before, counted before the move: 2 to 0 puts the last
        // page first, while moving a row one place down would need from + 2.
        QVERIFY(list->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
        // Emitted by hand, since the row moved through the model and no drop took place.
        emit list->eRefreshBox();
    }

private slots:
    // Type 50 at 320 x 240 is the RS485 "3.5" model for which threePages() opens its project.
    void initTestCase() { QVERIFY(m_work.enterShipped(50, 320, 240)); }
    void cleanupTestCase() { m_work.leave(); }

    void iconsFollowTheirPages_data()
    {
        // The words of an action are read by position: "drag from to", "delete page n", a menu
        // entry with its page, or "copy" or "cut" with source and target page.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("music page dragged to the top") << "drag 1 0" << "7 3 - -";
        QTest::newRow("last page dragged to the top") << "drag 2 0" << "- 3 7 -";
        QTest::newRow("music page deleted") << "delete page 1" << "3 - - -";
        QTest::newRow("first page deleted") << "delete page 0" << "7 - - -";
        // Only the control goes and its page stays, so 7 keeps the second place. Deleting page 0
        // as a whole moves 7 to the front.
        QTest::newRow("air conditioner cut") << "Cut 0" << "- 7 - -";
        QTest::newRow("music deleted") << "Delete 1" << "3 - - -";
        QTest::newRow("music copied onto the empty page") << "copy 1 to 2" << "3 7 7 -";
        QTest::newRow("air conditioner moved to the empty page") << "cut 0 to 2" << "- 7 3 -";
    }

    void iconsFollowTheirPages()
    {
        QFETCH(QString, action);
        QFETCH(QString, expected);
        MenuNotifier rec;
        MainWindow mw;
        threePages(mw);
        PageEditWidget *pages = editor(mw);
        const QStringList words = action.split(' ');
        // Upper and lower case matter: "delete page 1" removes a page, "Delete 1" picks the menu
        // entry on page 1. What is left after the two-word form is copy or cut with a paste.
        if (words.at(0) == "drag") {
            dragRow(mw, words.at(1).toInt(), words.at(2).toInt());
        } else if (words.at(0) == "delete") {
            // sPageDelete() takes no row, so the page is chosen through the current row.
            pages->listWidget()->setCurrentRow(words.at(2).toInt());
            pages->sPageDelete();
        } else if (words.size() == 2) {
            GraphicsScene *scene = pages->sceneAt(words.at(1).toInt());
            contextMenu(rec, scene, controlPoint(scene), words.at(0));
        } else {
            GraphicsScene *from = pages->sceneAt(words.at(1).toInt());
            contextMenu(rec, from, controlPoint(from), words.at(0) == "copy" ? "Copy" : "Cut");
            // The target page is empty, so there is no control for controlPoint() to find; the
            // middle of the page serves instead.
            contextMenu(rec, pages->sceneAt(words.at(3).toInt()), QPointF(160, 120), "Paste");
        }
        QCOMPARE(iconNames(mw, 4), expected);
        // The list keeps ten entries whatever the pages do. An entry added without another removed
        // could leave the first four right and still fail here.
        QCOMPARE(icons(mw).size(), 10);
    }

    void iconsAreSavedWithTheirPages()
    {
        const QString file = QDir::current().filePath("icons/site.prj");
        QDir().mkpath(QFileInfo(file).path());
        MenuNotifier rec;
        MainWindow mw;
        threePages(mw);
        // The names travel with the rows, so after opening they show that the page itself, and not
        // just its icon, is in its place.
        editor(mw)->listWidget()->item(0)->setText("climate");
        editor(mw)->listWidget()->item(1)->setText("music");
        editor(mw)->listWidget()->item(2)->setText("plain");
        dragRow(mw, 1, 0);
        // After the drag the order is music, climate, plain, so row 1 is the air conditioner: "7 3
        // - -" becomes "7 - - -".
        editor(mw)->listWidget()->setCurrentRow(1);
        editor(mw)->sPageDelete();   // the air-conditioner page
        QCOMPARE(iconNames(mw, 3), QString("7 - -"));

        // The file name has to be queued first, because trigger() returns only after the save has
        // asked for it.
        rec.saveNames << file;
        action(mw, "saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        // Closed before opening, so that what is compared below comes from the file.
        action(mw, "closeAction")->trigger();
        rec.openNames << file;
        action(mw, "openAction")->trigger();
        QCOMPARE(editor(mw)->pageCount(), 2);
        QCOMPARE(editor(mw)->listWidget()->item(0)->text(), QString("music"));
        QCOMPARE(iconNames(mw, 3), QString("7 - -"));
    }
};

QTEST_MAIN(TstCataloguePageIcons)
#include "tst_cataloguepageicons.moc"
