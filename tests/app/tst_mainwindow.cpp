// The main window: New Project menu, what shows in each project state, the
// language menu and restart, the View toggles, Ctrl+S and closing the window.
#include "mainwindowfixture.h"
#include "pseudotranslator.h"

#include "app/controltree.h"
#include "app/mydockwidget.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "groupaddr/groupaddrdockwidget.h"
#include "groupaddr/groupaddrlistwidget.h"
#include "items/curtainui.h"
#include "items/nodeui.h"
#include "items/secondscene.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "project/mydatabase.h"
#include "properties/mytreewidget.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>

using namespace mwfixture;

// Drives a real MainWindow through its menus, docks, keys and closing, and compares what it shows
// with fixed expectations. Each test makes a RecordingNotifier before its window, so questions,
// messages, quit and restart requests are recorded and answered from a queue instead of stopping
// the run. The tests share one work folder and the PanelParameter singleton, so init() deletes the
// two files a window reads or creates there and resets the panel before each test. Project states
// are reached by starting a project or by emitting the page dock's signals; no project is saved to
// disk here.
class TstMainWindow : public QObject
{
    Q_OBJECT
private:
    // Entered once for the whole class and left at the end. The relative file names used below,
    // such as configure.ini, depend on it having been entered.
    WorkFolder m_work;

private slots:
    void initTestCase() { QVERIFY(m_work.enter(fillCatalogue)); }
    void cleanupTestCase() { m_work.leave(); }
    void init()
    {
        // A language test leaves its choice in this file, and the next window would start in that
        // language and fail the comparisons with English texts.
        QFile::remove("configure.ini");
        QFile::remove("project.rcp");
        // The singleton outlives each window: after a 7 inch project it would still hold 480 x 800
        // when the next test begins.
        PanelParameter::getInstance()->setPanel(0, 320, 240);
    }

    // With configure.ini just removed the window starts in English, which the literal menu texts
    // rely on. Both lists are compared whole, so an entry that is added, renamed or moved has to
    // be changed here too.
    void frame()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QCOMPARE(mw.windowTitle(), QString("Configration Software V2.1.13"));
        QCOMPARE(mw.size(), QSize(1000, 600));
        QStringList menus;
        for (QAction *a : mw.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"File(&F)", "Edit(&E)", "View(&V)", "Language(&L)", "Help(&H)"}));
        QStringList file;
        for (QAction *a : mw.findChild<QMenu *>("fileMenu")->actions())
            file << a->text();
        QCOMPARE(file, QStringList({"New Project(&N)", "Open Project(&O)", "Recent Projects(&R)",
                                    "Import Group Addr.(&I)", "Export Group Addr.(&E)",
                                    "Export messages(&E)", "Save(&S)", "Save As(&A)",
                                    "Copy to Udisk(&U)", "Close Project(&C)", "Quit(&Q)"}));
        QCOMPARE(mw.layoutSelector()->count(), UiPointSetClass::getInstance()->getLayoutList().size());
        QVERIFY(QFile::exists("project.rcp"));   // created empty when missing
        QCOMPARE(readFile("project.rcp"), QByteArray());
        QVERIFY(!mw.recentMenu()->isEnabled());
    }

    // An entry's position in the menu need not be the model's place in the catalogue. Each action
    // therefore carries the index into models.names as its data, and the test follows that index
    // back to the name the entry's text begins with.
    void newProjectMenuCarriesTheModelIndex()
    {
        RecordingNotifier rec;
        MainWindow mw;
        const QStringList expected = PanelParameter::getInstance()->getModelNameList();
        const PanelModels_S models = PanelParameter::getInstance()->getPanelModels();
        QCOMPARE(mw.newProjectActions().size(), 3);
        QCOMPARE(mw.newProjectMenu()->actions().size(), 3);
        for (int k = 0; k < expected.size(); ++k) {
            QAction *a = mw.newProjectActions().at(k);
            QCOMPARE(a->text(), expected.at(k));
            const int index = a->data().toInt();
            // The space closes the name, so that "7" cannot match an entry whose model name merely
            // begins with 7.
            QVERIFY(expected.at(k).startsWith(models.names.at(index) + " "));
        }
        // A model without an RS485 variant starts at once, with its own panel.
        QVERIFY(newProject(mw, "4.3", "knx"));
        // No protocol window was left waiting, so the project was started by the menu entry alone;
        // the "knx" answer had nothing to decide.
        QVERIFY(!protocolWindow());
        QCOMPARE(mw.currentPanel().panel_type, 1);
        QCOMPARE(mw.currentPanel().panel_size, QSize(480, 272));
        QVERIFY(mw.database()->isProjectOpen());
        QVERIFY(rec.messages.isEmpty());
    }

    // The inner block sets the lifetimes: the window goes first, then the empty catalogue. The
    // window is built after empty.load(), because its New Project menu is checked as soon as it
    // has been constructed.
    void emptyCatalogueGivesEmptyNewProjectMenu()
    {
        RecordingNotifier rec;
        {
            CatalogueFixture empty;   // points the catalogue back at setting.db when gone
            QVERIFY(empty.load());
            MainWindow mw;
            QVERIFY(mw.newProjectActions().isEmpty());
            QVERIFY(mw.newProjectMenu()->actions().isEmpty());
        }
        // Being pointed back at the file is not enough; the models have to be read again, or the
        // tests after this one would find an empty New Project menu.
        QVERIFY(m_work.catalogue()->load());
    }

    // The RS485 type is the KNX type of the same model plus 50: 0 becomes 50 and 2 becomes 52.
    // Only the 7 inch rows expect the window to grow from 600 to 700 in height.
    void protocolChoice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("3.5 KNX") << "3.5" << "knx" << 0 << QSize(1000, 600);
        QTest::newRow("3.5 RS485") << "3.5" << "rs485" << 50 << QSize(1000, 600);
        QTest::newRow("7 KNX") << "7" << "knx" << 2 << QSize(1000, 700);
        QTest::newRow("7 RS485") << "7" << "rs485" << 52 << QSize(1000, 700);
    }

    // Triggers the menu entry itself rather than calling newProject(), so that the protocol window
    // can be examined while it is still unanswered. It is not modal, and trigger() returns with
    // the window open and the choice pending.
    void protocolChoice()
    {
        QFETCH(QString, model);
        QFETCH(QString, answer);
        QFETCH(int, type);
        QFETCH(QSize, windowSize);
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        newProjectAction(mw, model)->trigger();
        ProtolSetting *p = protocolWindow();
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QString("Protocol setting"));
        QVERIFY(!p->isModal());
        QVERIFY(answerProtocol(answer));
        QCOMPARE(mw.currentPanel().panel_type, type);
        QCOMPARE(mw.size(), windowSize);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), QString("untitled.prj"));
        // The maximised screen host adds its title, as the toolkit does.
        QCOMPARE(mw.windowTitle(), QString("Configration Software V2.1.13 - [untitled.prj]"));
        QVERIFY(mw.database()->isNewProject());
        // Polled, since the window may disappear only once the event loop has run after the
        // answer.
        QTRY_VERIFY(!protocolWindow());
    }

    // A 480 x 800 project resizes only a window in its normal state.
    void maximisedWindowStaysMaximised()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        QTRY_VERIFY(mw.isMaximized());
        // Checked before the project starts as well: on a screen where the maximised size happened
        // to be 1000 x 700, the last comparison could not tell a resized window from an untouched
        // one.
        QVERIFY(mw.size() != QSize(1000, 700));
        QVERIFY(newProject(mw, "7", "knx"));
        QCOMPARE(mw.currentPanel().panel_size, QSize(480, 800));
        QVERIFY(mw.isMaximized());
        QVERIFY(mw.size() != QSize(1000, 700));
    }

    // Cancel has to leave no half-started project behind: no eNewOver, neither an open nor a new
    // project in the database, and no pending action code that a later step could pick up.
    void cancellingTheProtocolChoiceStartsNothing()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QSignalSpy over(&mw, &MainWindow::eNewOver);
        newProjectAction(mw, "3.5")->trigger();
        QVERIFY(answerProtocol("cancel"));
        QCOMPARE(over.count(), 0);
        QVERIFY(!mw.database()->isProjectOpen());
        QVERIFY(!mw.database()->isNewProject());
        QCOMPARE(mw.database()->pendingActionCode(), int(MyDatabase::None));
        QVERIFY(!action(mw, "saveAction")->isVisible());
        QVERIFY(rec.messages.isEmpty());
    }

    // Type 200 mixes the two protocols: it offers the group address entries as KNX does, but its
    // address dock has the RS485 title. After Close the dock keeps the title of the project just
    // closed, so "RS485 closed" still expects "Addr. window".
    void visibilityByState_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("groupAddr");       // Import / Export Group Addr.
        QTest::addColumn<bool>("messages");        // Export messages
        QTest::addColumn<QString>("addrTitle");
        QTest::newRow("no project") << "none" << false << false << false << "Group addr. window";
        QTest::newRow("KNX new") << "knx" << true << true << false << "Group addr. window";
        QTest::newRow("RS485 new") << "rs485" << true << false << true << "Addr. window";
        QTest::newRow("type 200") << "200" << true << true << false << "Addr. window";
        QTest::newRow("KNX closed") << "knx-closed" << false << false << false << "Group addr. window";
        QTest::newRow("RS485 closed") << "rs485-closed" << false << false << false << "Addr. window";
    }

    // The row's name steers the set-up: its beginning picks the protocol, and the ending "-closed"
    // also triggers Close. "rs485-closed" thus starts an RS485 project and closes it again, while
    // "none" matches no branch and leaves the window as built.
    void visibilityByState()
    {
        QFETCH(QString, how);
        QFETCH(bool, open);
        QFETCH(bool, groupAddr);
        QFETCH(bool, messages);
        QFETCH(QString, addrTitle);
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        if (how.startsWith("knx"))
            QVERIFY(newProject(mw, "3.5", "knx"));
        else if (how.startsWith("rs485"))
            QVERIFY(newProject(mw, "3.5", "rs485"));
        else if (how == "200")
            mw.sNew(Panel_S{200, QSize(320, 240)});
        if (how.endsWith("-closed"))
            action(mw, "closeAction")->trigger();

        // Visibility and being enabled are separate: an open project shows these entries, but Save
        // and Save As stay disabled until the page dock reports pages.
        for (const char *name : {"saveAction", "saveAsAction", "closeAction"})
            QCOMPARE(action(mw, name)->isVisible(), open);
        // Save needs pages; a fresh project has none.
        QVERIFY(!action(mw, "saveAction")->isEnabled());
        QVERIFY(!action(mw, "saveAsAction")->isEnabled());
        QCOMPARE(mw.findChild<QMenu *>("editMenu")->menuAction()->isVisible(), open);
        QCOMPARE(mw.udiskMenu()->menuAction()->isVisible(), open);
        QVERIFY(!mw.udiskMenu()->isEnabled());   // no disk known
        QCOMPARE(action(mw, "importGroupAddrAction")->isVisible(), groupAddr);
        QCOMPARE(action(mw, "exportGroupAddrAction")->isVisible(), groupAddr);
        QCOMPARE(action(mw, "exportMessagesAction")->isVisible(), messages);
        QCOMPARE(mw.toolBar()->isVisible(), open);
        QCOMPARE(mw.screenSubWindow()->isVisible(), open);
        for (const char *name : {"openAction", "quitAction"})
            QVERIFY(action(mw, name)->isVisible());
        QVERIFY(mw.recentMenu()->menuAction()->isVisible());

        // Docks: enabled shows their inner widget.
        auto *control = mw.findChild<ControlDockWidget *>();
        auto *view = mw.findChild<ViewDockWidget *>();
        auto *pages = mw.findChild<PageDockWidget *>();
        auto *addr = mw.findChild<GroupAddrDockWidget *>();
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // when only its dock is covered or not shown, which is not what is asked here.
        QCOMPARE(!control->getControlTree()->isHidden(), open);
        QCOMPARE(!view->getViewTree()->isHidden(), open);
        QCOMPARE(!pages->getPageEditWidget()->isHidden(), open);
        QCOMPARE(!addr->getGroupAddrListWidget()->isHidden(), open);
        QCOMPARE(addr->windowTitle(), addrTitle);
        // Three titles are told apart: a window that never had a project has an empty one, a
        // closed project leaves a single space, and an open one shows its name.
        QCOMPARE(mw.screenSubWindow()->windowTitle(),
                 QString(open ? "untitled.prj" : (how == "none" ? "" : " ")));
    }

    // Emits the dock's signals directly, so the window's reaction is tested without real pages.
    // ePageNumFlag switches Save and Save As in both directions; eChange is passed on exactly once
    // and adds " *" to the title.
    void pagesEnableSaveAndChangesMarkTheTitle()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        auto *pages = mw.findChild<PageDockWidget *>();
        emit pages->ePageNumFlag(true);
        QVERIFY(action(mw, "saveAction")->isEnabled());
        QVERIFY(action(mw, "saveAsAction")->isEnabled());
        QSignalSpy change(&mw, &MainWindow::eChange);
        emit pages->eChange();
        QCOMPARE(change.count(), 1);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), QString("untitled.prj *"));
        emit pages->ePageNumFlag(false);
        QVERIFY(!action(mw, "saveAction")->isEnabled());
    }

    void propertyDockKeepsItsWidth_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString language : {"English", "Chinese", "German"})
            QTest::newRow(qPrintable(language)) << language;
    }

    // Listing a control, whatever its captions, leaves the property dock as
    // wide as it was and the page where it was: the second click of a
    // double-click on a curtain lands on it and opens its page.
    void propertyDockKeepsItsWidth()
    {
        QFETCH(QString, language);
        // Made before the window, so that the captions are in this language when the window is
        // built, and kept in scope until the window is gone.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        QVERIFY(newProject(mw, "3.5", "knx"));
        PageEditWidget *editor = mw.findChild<PageDockWidget *>()->getPageEditWidget();
        editor->sPageAdd();
        // The index one past the last named layout selects the free layout, in which the controls
        // below can be put at chosen positions.
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(
            int(PanelParameter::getInstance()->getLayoutNames().size()));
        GraphicsScene *page = editor->sceneAt(0);
        QList<NodeUI *> controls;
        int x = 10;
        // The five controls stand side by side at x = 10, 70, 130, 190 and 250, which fits the 320
        // pixel page. The curtain must stay last, because the cast after the loop relies on it.
        for (int kind : {SwitchItemType, DimmingItemType, SceneItemType, CustomItemType, CurtainItemType}) {
            controls << page->addControl(kind, QPointF(x, 80));
            controls.last()->setImage(":/images/general/setting.png");
            x += 60;
        }
        // A change reaches the window's layout one level a round.
        const auto settle = [] {
            for (int round = 0; round < 8; ++round)
                QCoreApplication::processEvents();
        };
        settle();
        auto *dock = mw.findChild<ViewDockWidget *>();
        QGraphicsView *view = mw.screenWid()->view();
        // Both reference values are taken after settling and before the first click, so that late
        // layout work from starting the project is not mistaken for an effect of listing a
        // control.
        const int width = dock->width();
        const QPoint pageAt = view->mapToGlobal(QPoint(0, 0));

        for (NodeUI *control : controls) {
            const QPoint at = view->mapFromScene(control->sceneBoundingRect().center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            settle();
            // Makes sure that the click did list something; an empty property tree would keep its
            // width without any effort.
            QVERIFY(dock->getViewTree()->topLevelItemCount() > 0);
            QCOMPARE(dock->width(), width);
            QCOMPARE(view->mapToGlobal(QPoint(0, 0)), pageAt);
        }
        auto *curtain = static_cast<CurtainUI *>(controls.last());
        const QPoint at = view->mapFromScene(curtain->sceneBoundingRect().center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(mw.screenWid()->shownScene(), static_cast<QGraphicsScene *>(curtain->secondScene()));
    }

    // The modifiers travel as int and are turned back into Qt::KeyboardModifiers in the test. The
    // last two rows make sure that neither an extra Shift nor the bare letter sets off Save.
    void ctrlS_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("saves");
        QTest::newRow("Ctrl+S") << "window" << true << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+S in the layout selector") << "layout" << true << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+S in the page list") << "pages" << true << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+S, Save disabled") << "layout" << false << int(Qt::ControlModifier) << 0;
        QTest::newRow("Ctrl+Shift+S") << "window" << true << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("S alone") << "window" << true << int(Qt::NoModifier) << 0;
    }

    // Save's key works wherever the focus is in the window.
    void ctrlS()
    {
        QFETCH(QString, focus);
        QFETCH(bool, saveEnabled);
        QFETCH(int, modifiers);
        QFETCH(int, saves);
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        mw.activateWindow();
        // Qt matches a window's shortcuts only while that window is active, so sending the key
        // earlier would count no save at all.
        QVERIFY(QTest::qWaitForWindowActive(&mw));
        QVERIFY(newProject(mw, "3.5", "knx"));
        emit mw.findChild<PageDockWidget *>()->ePageNumFlag(saveEnabled);
        QAction *save = action(mw, "saveAction");
        QCOMPARE(save->isEnabled(), saveEnabled);
        // Count Save requests without running the save itself.
        QObject::disconnect(save, &QAction::triggered, mw.database(), &MyDatabase::sSaveProject);
        // Only the connection to sSaveProject was cut, so the action still emits triggered and the
        // spy can count it.
        QSignalSpy triggered(save, &QAction::triggered);
        QWidget *target = &mw;
        if (focus == "layout")
            target = mw.layoutSelector();
        else if (focus == "pages")
            target = mw.findChild<PageDockWidget *>()->getPageEditWidget()->listWidget();
        QVERIFY(target);
        // The key goes to the focused child and not to the window, which shows that the shortcut
        // is found before the layout selector or the page list can use the letter for its own
        // search.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(triggered.count(), saves);
    }

    // close() returns false in both halves: the window turns the close event down and leaves
    // quitting to the notifier. With unsaved changes, a cancelled question means no quit request;
    // with nothing to save, exactly one is made.
    void closingTheWindowGoesThroughQuit()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(newProject(mw, "3.5", "knx"));
        auto *pages = mw.findChild<PageDockWidget *>();
        emit pages->ePageNumFlag(true);
        emit pages->eChange();                  // unsaved now
        rec.answers << Notifier::Cancel;        // "Save or not?" -> cancel
        QVERIFY(!mw.close());
        QVERIFY(mw.isVisible());
        QCOMPARE(rec.titles(), QStringList({"Save dialog"}));
        QCOMPARE(rec.quitCalls, 0);

        // The second window reports to this newer notifier, so its counts are not mixed with those
        // of the first window, which is still open with its unsaved project.
        RecordingNotifier quiet;
        MainWindow empty;                       // nothing to save: quits at once
        empty.show();
        QVERIFY(!empty.close());
        QCOMPARE(quiet.quitCalls, 1);
        QCOMPARE(quiet.restartCalls, 0);
    }

    // The entry of the language in use is the disabled one: 0 is English, 1 Chinese and 2 German.
    // A missing file and the contents "3" and "abc" count as English, and "2\nx" is still taken as
    // German.
    void languageEntries_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("german");
        QTest::newRow("missing") << QByteArray("<none>") << true << false << true;
        QTest::newRow("0") << QByteArray("0") << true << false << true;
        QTest::newRow("1") << QByteArray("1") << false << true << true;
        QTest::newRow("2") << QByteArray("2\nx") << true << true << false;
        QTest::newRow("3") << QByteArray("3") << true << false << true;
        QTest::newRow("abc") << QByteArray("abc") << true << false << true;
    }

    void languageEntries()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, chinese);
        QFETCH(bool, english);
        QFETCH(bool, german);
        if (content != "<none>")
            writeFile("configure.ini", content);
        RecordingNotifier rec;
        MainWindow mw;
        QCOMPARE(action(mw, "chineseAction")->isEnabled(), chinese);
        QCOMPARE(action(mw, "englishAction")->isEnabled(), english);
        QCOMPARE(action(mw, "germanAction")->isEnabled(), german);
        if (content == "<none>")
            QCOMPARE(readFile("configure.ini"), QByteArray("0"));
    }

    // English has no row, because it is the language in use after init() and its disabled action
    // would not react to trigger().
    void choosingALanguageWritesItAndRestarts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("German") << "germanAction" << QByteArray("2");
        QTest::newRow("Chinese") << "chineseAction" << QByteArray("1");
    }

    // With no project open there is nothing to ask about, so the choice is written and the restart
    // requested once, without a message.
    void choosingALanguageWritesItAndRestarts()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, written);
        RecordingNotifier rec;
        MainWindow mw;
        action(mw, entry.toLatin1().constData())->trigger();
        QCOMPARE(readFile("configure.ini"), written);
        QCOMPARE(rec.restartCalls, 1);
        QVERIFY(rec.messages.isEmpty());
    }

    void languageChangeWithUnsavedProjectAsksFirst()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        auto *pages = mw.findChild<PageDockWidget *>();
        emit pages->ePageNumFlag(true);
        emit pages->eChange();
        rec.answers << Notifier::Cancel;
        action(mw, "germanAction")->trigger();
        // Cancelling stops only the restart. The language is already written by then, so the file
        // holds 2 although the window goes on in English.
        QCOMPARE(readFile("configure.ini"), QByteArray("2"));   // takes effect next start
        QCOMPARE(rec.titles(), QStringList({"Save dialog"}));
        QCOMPARE(rec.restartCalls, 0);
    }

    void viewToggles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dock");
        QTest::addColumn<QString>("caption");
        QTest::newRow("control") << "controlViewAction" << "ControlDockWidget" << "Control window(&C)";
        QTest::newRow("addr") << "addrViewAction" << "GroupAddrDockWidget" << "Addr window(&A)";
        QTest::newRow("edit") << "editViewAction" << "PageDockWidget" << "Edit window(&E)";
        QTest::newRow("property") << "viewViewAction" << "ViewDockWidget" << "Property window(&P)";
    }

    // The first two characters of the entry's text are the mark: "* " while the dock is shown, two
    // spaces while it is hidden. The mark has to follow the dock, whether the entry or the dock's
    // own close changed it.
    void viewToggles()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dock);
        QFETCH(QString, caption);
        if (entry == "viewViewAction")
            entry = "propertyViewAction";
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QAction *a = action(mw, entry.toLatin1().constData());
        auto *d = mw.findChild<QDockWidget *>(dock);
        QVERIFY(a && d);
        QCOMPARE(a->text(), "* " + caption);
        a->trigger();
        QVERIFY(d->isHidden());
        QCOMPARE(a->text(), "  " + caption);
        a->trigger();
        QVERIFY(!d->isHidden());
        QCOMPARE(a->text(), "* " + caption);
        // Closed with its own button: hidden, reported by name, entry follows.
        QVERIFY(!d->close());
        QVERIFY(d->isHidden());
        QCOMPARE(a->text(), "  " + caption);
        a->trigger();
        QVERIFY(!d->isHidden());
        QCOMPARE(a->text(), "* " + caption);
    }

    void helpMenu()
    {
        RecordingNotifier rec;
        MainWindow mw;
        action(mw, "aboutAction")->trigger();
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.at(0).title, QString("About"));
        QVERIFY(rec.messages.at(0).text.contains("V2.1.13"));
        QVERIFY(rec.messages.at(0).text.contains(QLatin1String(qVersion())));
        const QString manual = QCoreApplication::applicationDirPath() + "/User Manual.pdf";
        action(mw, "manualAction")->trigger();
        QCOMPARE(rec.openedUrls.size(), 1);
        QCOMPARE(rec.openedUrls.at(0), QUrl::fromLocalFile(manual));
        // Still one message, the one from About: opening the manual successfully says nothing.
        QCOMPARE(rec.messages.size(), 1);
    }

    // A desktop that cannot open the manual: the user is told where it is.
    void manualWithoutViewer()
    {
        // Differs from the recording notifier in one thing: openUrl() notes the address and then
        // reports failure, which is what makes the window fall back to a warning.
        struct NoViewer : RecordingNotifier {
            bool openUrl(const QUrl &url) override
            {
                openedUrls.append(url);
                return false;
            }
        } rec;
        MainWindow mw;
        action(mw, "manualAction")->trigger();
        QCOMPARE(rec.openedUrls.size(), 1);
        QCOMPARE(rec.titles(), QStringList{"User Manual"});
        QCOMPARE(rec.messages.at(0).icon, Notifier::Warning);
        QVERIFY2(rec.messages.at(0).text.contains(QCoreApplication::applicationDirPath() + "/User Manual.pdf"),
                 qPrintable(rec.messages.at(0).text));
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
