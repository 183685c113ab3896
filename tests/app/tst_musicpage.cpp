// The music list page in the main window: a double-click on the music
// control's list key shows it in the screen host, its back cell brings the
// page back, in every language; when the control, its page or the project
// goes while the list is shown, the host shows the page or nothing instead.
#include "cataloguefixture.h"
#include "mainwindowfixture.h"
#include "testsupport.h"

#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "items/bgmusicsecondscene.h"
#include "items/bgmusicui.h"
#include "items/nodeui.h"
#include "scene/graphicsscene.h"
#include "model/controldrag.h"
#include "model/panelparameter.h"
#include "scene/screenwid.h"

#include <QComboBox>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QTranslator>

using namespace mwfixture;

namespace {

// Looks the page editor up through its dock on every call. The window keeps ownership, and the
// dock must already exist.
PageEditWidget *editor(MainWindow &mw)
{
    return mw.findChild<PageDockWidget *>()->getPageEditWidget();
}

// Sends the event straight to the scene, with no view or screen position involved, and returns
// once it has been handled. The argument buttons is the state after the event, so a release passes
// Qt::NoButton.
void sendMouse(QGraphicsScene *scene, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    // The last position equals the current one, so the scene sees no movement between events and a
    // click cannot pass for a drag.
    event.setLastScenePos(pos);
    event.setButtonDownScenePos(Qt::LeftButton, pos);
    // A move is caused by no button, while a press, release or double-click names the left one.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    QCoreApplication::sendEvent(scene, &event);
}

void click(QGraphicsScene *scene, QPointF pos)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::NoButton);
}

void hover(QGraphicsScene *scene, QPointF pos)
{
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton);
}

// Follows the order Qt delivers for a real double-click: press, release, double-click, release.
// The double-click event takes the place of the second press.
void doubleClick(QGraphicsScene *scene, QPointF pos)
{
    click(scene, pos);
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, pos, Qt::LeftButton);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::NoButton);
}

// The music control dragged from the palette, with the captions of the
// language in force.
void dropMusic(GraphicsScene *scene)
{
    // Looked up when called, so the translator must be installed before the drop for the control
    // to get a translated caption.
    const QString caption = QCoreApplication::translate("GraphicsScene", "bgMusic");
    QMimeData mime;
    controldrag::setPayload(mime, {PanelParameter::getInstance()->getDefaultBgMusicIcon(), caption,
                                   caption, 7});
    // Enter, move and drop arrive in the order of a real drag and share one payload. It can live
    // on the stack because sendEvent finishes before returning.
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                              QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent event(type);
        event.setScenePos(QPointF(100, 100));
        event.setMimeData(&mime);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(scene, &event);
    }
}

// processEvents alone does not carry out deleteLater when no event loop has been entered since, so
// the deferred deletions are sent explicitly first. The second call then handles whatever else is
// queued.
void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each test builds its own window through musicProject, opens the list with openList and then asks
// the screen host which scene it shows. The expected scene is compared by pointer, so it is not
// enough that a similar page appears.
class TstMusicPage : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

    // A new KNX 320 x 240 project with one page holding a music control.
    BgMusicUI *musicProject(MainWindow &mw)
    {
        // Failure at any step gives a null pointer instead of a failed check, so callers must
        // verify the result before using it.
        if (!newProject(mw, "3.5", "knx"))
            return nullptr;
        // The page has to be added before sceneAt(0) is asked for, as it is the scene that
        // receives the drop.
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        dropMusic(page);
        if (page->getItemsList().size() != 1)
            return nullptr;
        // An item of another type turns into null here, which the caller's check then reports.
        return dynamic_cast<BgMusicUI *>(page->getItemsList().first());
    }

    // Hovers over the list key and double-clicks it.
    static void openList(BgMusicUI *music)
    {
        // The point is in the control's own coordinates and is mapped because the drop decides
        // where the control lies. It sits at the key's left edge: x = 13 opens the list, while
        // listPageOpensAndReturns shows that x = 12 does not.
        const QPointF key = music->mapToScene(QPointF(13, 1));
        hover(music->scene(), key);
        doubleClick(music->scene(), key);
    }

private slots:
    void initTestCase() { QVERIFY(m_work.enterShipped(0, 320, 240)); }

    void cleanupTestCase() { m_work.leave(); }

    void listPageOpensAndReturns_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::newRow("English") << "";
        QTest::newRow("Chinese") << "tr_SC.qm";
        QTest::newRow("German") << "tr_de_SC.qm";
    }

    void listPageOpensAndReturns()
    {
        QFETCH(QString, qm);
        // Declared outside the block that holds the window, so it outlives every caption made with
        // it. It is removed after the window is gone, and the next row starts without it.
        QTranslator translator;
        if (!qm.isEmpty()) {
            QVERIFY2(translator.load(testsupport::binDir() + "/../translations/" + qm),
                     "build the translations first");
            QCoreApplication::installTranslator(&translator);
        }
        RecordingNotifier rec;
        {
            MainWindow mw;
            BgMusicUI *music = musicProject(mw);
            QVERIFY(music);
            GraphicsScene *page = editor(mw)->sceneAt(0);
            QCOMPARE(mw.screenWid()->shownScene(), page);

            // Just left of the list key nothing opens.
            const QPointF beside = music->mapToScene(QPointF(12, 1));
            // Tried before the list is ever opened, so the page still being shown proves that the
            // double-click was ignored.
            hover(page, beside);
            doubleClick(page, beside);
            QCOMPARE(mw.screenWid()->shownScene(), page);

            openList(music);
            BgMusicSecondScene *list = music->secondScene();
            QVERIFY(list);
            QCOMPARE(mw.screenWid()->shownScene(), list);

            // The back cell is given in the coordinates of the list's page item and mapped to the
            // list scene, which receives the events from now on.
            const QPointF back = list->page()->mapToScene(QPointF(285, 200));
            hover(list, back);
            // One click is enough to go back, whereas opening needs a double-click.
            click(list, back);
            QCOMPARE(mw.screenWid()->shownScene(), page);
            QCOMPARE(editor(mw)->listWidget()->currentRow(), 0);
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // The main window's layout selector is greyed while the list is shown
    // and takes choices again once the page is back.
    void layoutSelectorGreyedWhileTheListIsShown()
    {
        RecordingNotifier rec;
        MainWindow mw;
        BgMusicUI *music = musicProject(mw);
        QVERIFY(music);
        auto *selector = mw.findChild<QComboBox *>("layoutSelector");
        QVERIFY(selector);
        // Checked before opening, so that the greyed state further down can be put down to the
        // list and not to the new project.
        QVERIFY(selector->isEnabled());
        openList(music);
        BgMusicSecondScene *list = music->secondScene();
        QCOMPARE(mw.screenWid()->shownScene(), list);
        QVERIFY(!selector->isEnabled());
        const QPointF back = list->page()->mapToScene(QPointF(285, 200));
        hover(list, back);
        click(list, back);
        QCOMPARE(mw.screenWid()->shownScene(), editor(mw)->sceneAt(0));
        QVERIFY(selector->isEnabled());
    }

    void whatGoesWhileTheListIsShown_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("shown");   // "page", "other page" or "placeholder"
        // Removing the control leaves its page to return to. Removing the page falls back on
        // another page if there is one, and otherwise on an empty placeholder.
        QTest::newRow("the control") << "control" << "page";
        QTest::newRow("the control, cut") << "cut" << "page";
        QTest::newRow("its page, another left") << "page" << "other page";
        QTest::newRow("its page, the last") << "last page" << "placeholder";
        QTest::newRow("the project") << "project" << "placeholder";
    }

    void whatGoesWhileTheListIsShown()
    {
        QFETCH(QString, what);
        QFETCH(QString, shown);
        RecordingNotifier rec;
        rec.answers << Notifier::No;   // close without saving
        MainWindow mw;
        BgMusicUI *music = musicProject(mw);
        QVERIFY(music);
        // The extra page is added behind the music page, in row 1. Once row 0 is deleted it moves
        // up and becomes the scene expected at index 0.
        if (what == "page")
            editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        openList(music);
        // A QPointer turns null by itself when the list scene is destroyed, so the later check
        // never touches a dead object.
        QPointer<BgMusicSecondScene> list = music->secondScene();
        QCOMPARE(mw.screenWid()->shownScene(), list.data());

        if (what == "control") {
            music->sDelete();
        } else if (what == "cut") {
            music->sCut();
        } else if (what == "page" || what == "last page") {
            // sPageDelete works on the current row, so the music page is selected first.
            editor(mw)->listWidget()->setCurrentRow(0);
            editor(mw)->sPageDelete();
        } else {
            mw.findChild<QAction *>("closeAction")->trigger();
        }
        // Must run before the check below, as a list scene released with deleteLater would still
        // exist until then.
        processDeletes();
        QVERIFY(list.isNull());
        // After the control alone has gone, page is still valid and can be compared. After its
        // page has been deleted that pointer is stale, so the expected scene is fetched again. The
        // placeholder is a real scene without items, not a null pointer.
        QGraphicsScene *now = mw.screenWid()->shownScene();
        if (shown == "page")
            QCOMPARE(now, page);
        else if (shown == "other page")
            QCOMPARE(now, editor(mw)->sceneAt(0));
        else
            QVERIFY(now && now->items().isEmpty());
    }
};

QTEST_MAIN(TstMusicPage)
#include "tst_musicpage.moc"
