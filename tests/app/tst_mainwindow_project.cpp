// The project exchange as the main window takes part in it: a project with
// pages is saved, closed and opened again through the menu, the title marks
// unsaved changes, general settings reach the pages, messages are exported
// and a control's own page reaches the screen host.
#include "mainwindowfixture.h"

#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/widgetnotifier.h"
#include "general/generalconfig.h"
#include "items/curtainui.h"
#include "items/nodeui.h"
#include "items/secondscene.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

using namespace mwfixture;

namespace {

// Records like RecordingNotifier, notes whether the menu offered the entry
// and picks it when it is enabled.
class MenuNotifier : public RecordingNotifier
{
public:
    // Text of the entry to pick, compared exactly; contextMenu() sets it before each menu.
    QString choose;
    // Tells whether the last menu held the entry and had it enabled. A missing entry and a
    // disabled one both give false.
    bool offered = false;

    // Stands in for showing the menu, so no test waits for a mouse. The first action with the
    // wanted text decides: enabled, it is triggered and returned, as a real pick would do;
    // disabled, the result is nullptr, the same as for a menu closed without a choice.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        ++menuCalls;
        // Cleared on each call, or a menu lacking the entry would keep the answer of the one
        // before.
        offered = false;
        for (QAction *action : menu->actions()) {
            if (action->text() != choose)
                continue;
            offered = action->isEnabled();
            if (offered)
                action->trigger();
            return offered ? action : nullptr;
        }
        return nullptr;
    }
};

// Sends the event straight to the scene, so no view or screen position is involved. sendEvent()
// returns only when the event has been handled: the chosen entry has run and rec.offered is up to
// date when this function ends.
void contextMenu(MenuNotifier &rec, QGraphicsScene *scene, QPointF at, const QString &entry)
{
    rec.choose = entry;
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(at);
    QCoreApplication::sendEvent(scene, &event);
}

// Runs one statement on the project database dbFile; the first column of
// its first row (-1 when it gives none).
int sqlValue(const QString &dbFile, const QString &statement)
{
    // Kept for statements that return no row, such as update, delete or insert, and for those that
    // fail. Callers that only change the file ignore the result.
    int value = -1;
    {
        // The inner block ends the life of both the database handle and the query before
        // removeDatabase() is called. Qt warns that the connection is still in use when either of
        // them is alive at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(dbFile);
        db.open();
        QSqlQuery q(db);
        if (q.exec(statement) && q.next())
            value = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("damage");
    return value;
}

} // namespace

// Takes whole projects through the main window's menu actions: they are saved to real files,
// closed, sometimes altered on disk with SQL, and opened again. File names and answers are queued
// in the notifier before the action that asks for them, so the order of those lines matters. The
// tests look at the result from several sides: the messages, the title with its " *", the pages
// and controls, and the database file itself.
class TstMainWindowProject : public QObject
{
    Q_OBJECT
private:
    // There is no clean-up between tests here, so files saved by one test or row are still there
    // for the next. Tests therefore save into folders of their own, and rows that share a file
    // queue an answer to the question about replacing it.
    WorkFolder m_work;

    static PageEditWidget *editor(MainWindow &mw)
    {
        return mw.findChild<PageDockWidget *>()->getPageEditWidget();
    }

    // The page list's names, row by row.
    static QStringList pageNames(MainWindow &mw)
    {
        QStringList names;
        const QListWidget *list = editor(mw)->listWidget();
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    // The window shown with a new 3.5 inch KNX project of `pages` pages.
    static bool showNewProject(MainWindow &mw, int pages)
    {
        // Shown and exposed first, because callers go on to click in the window. The result is
        // false when the window does not appear or the project does not start, and no page is
        // added then.
        mw.show();
        if (!QTest::qWaitForWindowExposed(&mw) || !newProject(mw, "3.5", "knx"))
            return false;
        for (int i = 0; i < pages; ++i)
            editor(mw)->sPageAdd();
        return true;
    }

    // A new project of one free-layout page holding a control of the kind,
    // saved to the file and opened again: the control as opened, given an
    // icon (the small catalogue has none).
    static NodeUI *reopenedControl(MainWindow &mw, RecordingNotifier &rec, const QString &file, int kind)
    {
        // Goes through save, close and open, so the control returned was built from the file and
        // is not the one added here. Callers get a project that counts as saved, which is the
        // starting point for testing what marks it changed.
        QDir().mkpath(QFileInfo(file).path());
        if (!showNewProject(mw, 1))
            return nullptr;
        // Selects the free layout, whose index follows the last named one, so that the control can
        // stand at (40, 60) and not in a slot.
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(
            int(PanelParameter::getInstance()->getLayoutNames().size()));
        editor(mw)->sceneAt(0)->addControl(kind, QPointF(40, 60));
        rec.saveNames << file;
        if (QFileInfo::exists(file))
            rec.answers << Notifier::Yes;   // the project an earlier row saved there is replaced
        action(mw, "saveAction")->trigger();
        action(mw, "closeAction")->trigger();
        rec.openNames << file;
        action(mw, "openAction")->trigger();
        // value(0) gives nullptr when the page came back without controls, and the caller's
        // QVERIFY then reports it.
        NodeUI *control = editor(mw)->sceneAt(0)->getItemsList().value(0);
        if (control)
            control->setImage(":/images/general/setting.png");
        return control;
    }

private slots:
    void initTestCase() { QVERIFY(m_work.enter(fillCatalogue)); }
    void cleanupTestCase() { m_work.leave(); }

    // The names with dots check that only the last ending is cut off: "Haus 1.OG.prj" must come
    // back as itself, and must not be shortened at its first dot on the way through the recent
    // list or the dialog.
    void saveCloseAndOpenAgain_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");       // the file saved as
        QTest::addColumn<bool>("fromRecent");    // opened again from the recent list, else with Open
        QTest::newRow("KNX") << "knx" << 0 << "site.prj" << false;
        QTest::newRow("RS485") << "rs485" << 50 << "site.prj" << false;
        QTest::newRow("KNX, a name with dots, from the recent list") << "knx" << 0 << "Haus 1.OG.prj" << true;
        QTest::newRow("RS485, a name with dots, with Open") << "rs485" << 50 << "Haus 2.OG.prj" << false;
    }

    void saveCloseAndOpenAgain()
    {
        QFETCH(QString, protocol);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, fromRecent);
        // The protocol becomes the folder, so the two rows named site.prj save to knx/site.prj and
        // rs485/site.prj and neither meets the other's file.
        const QString file = QDir::current().filePath(protocol + '/' + name);
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        editor(mw)->sPageAdd();
        editor(mw)->sPageAdd();
        // getParameter() is used for a working copy: the colour is changed in g, and
        // sEditGeneralSave() hands the whole set back to the window.
        General_S g = mw.dataHandler()->getGeneralData()->getParameter();
        g.general.font_color = "#123456";
        mw.sEditGeneralSave(g);
        QVERIFY(mw.findChild<QAction *>("saveAction")->isEnabled());
        QCOMPARE(mw.screenSubWindow()->windowTitle(), QString("untitled.prj *"));

        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file);
        // The newest project heads the recent list, which is why the "from the recent list" row
        // can later trigger the menu's first action.
        QCOMPARE(mw.recentFiles().value(0), file);

        mw.findChild<QAction *>("closeAction")->trigger();
        QCOMPARE(editor(mw)->pageCount(), 0);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), QString(" "));

        // Remembers how many messages there were before opening, so that the check below sees only
        // those that opening added. It expects none.
        const int said = int(rec.messages.size());
        if (fromRecent) {
            mw.recentMenu()->actions().value(0)->trigger();
        } else {
            rec.openNames << file;
            mw.findChild<QAction *>("openAction")->trigger();
        }
        QCOMPARE(rec.titles().mid(said), QStringList());
        QCOMPARE(mw.currentPanel().panel_type, type);
        QCOMPARE(editor(mw)->pageCount(), 2);
        // The opened pages take the project's label colour.
        QCOMPARE(editor(mw)->sceneAt(1)->getTextColor(), QString("#123456"));
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file);
        QCOMPARE(mw.recentFiles().value(0), file);
        // Opening a project that is already listed moves or keeps its entry and must not add a
        // second one.
        QCOMPARE(mw.recentFiles().count(file), 1);
        QVERIFY(mw.findChild<QAction *>("saveAction")->isVisible());
    }

    // A stored position with a fraction opens and saves unchanged.
    void fractionalPositionSurvivesOpenAndSave_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("KNX") << "knx";
        QTest::newRow("RS485") << "rs485";
    }

    void fractionalPositionSurvivesOpenAndSave()
    {
        QFETCH(QString, protocol);
        const QString file = QDir::current().filePath(protocol + "-fraction/site.prj");
        // The project's data lies in a folder named after the project file and placed beside it:
        // for site.prj that is site/panel.db.
        const QString dbFile = QFileInfo(file).path() + "/site/panel.db";
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        editor(mw)->sPageAdd();
        QVERIFY(editor(mw)->sceneAt(0)->addControl(SwitchItemType, QPointF(30, 40)));
        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        mw.findChild<QAction *>("closeAction")->trigger();

        // Runs any statement and returns its rows as "x,y" texts, so fractions are compared
        // without rounding by the test. The connection is closed again within each call, because
        // the program opens the same file in between.
        const auto positions = [&dbFile](const QString &sql) {
            QStringList out;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fraction");
                db.setDatabaseName(dbFile);
                db.open();
                QSqlQuery q(db);
                q.exec(sql);
                while (q.next())
                    out << q.value(0).toString() + "," + q.value(1).toString();
            }
            QSqlDatabase::removeDatabase("fraction");
            return out;
        };
        // An update gives no rows, so an empty list is expected here whether or not it worked; the
        // select that follows shows that 33.5 and 40.25 were stored.
        QCOMPARE(positions("update switch set x = 33.5, y = 40.25").size(), 0);
        QCOMPARE(positions("select x, y from switch"), QStringList{"33.5,40.25"});

        rec.openNames << file;
        mw.findChild<QAction *>("openAction")->trigger();
        QCOMPARE(editor(mw)->pageCount(), 1);
        // Otherwise the "Save ok" of the first save would satisfy the check on the second.
        rec.messages.clear();
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        // Had either opening or saving gone through whole numbers, this would read something like
        // 33,40.
        QCOMPARE(positions("select x, y from switch"), QStringList{"33.5,40.25"});
    }

    // Each control keeps its own picture however often the project is saved,
    // also when a control added ahead of it moves the numbers of the files.
    void picturesStayWithTheirControlsAcrossSaves_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("KNX") << "knx";
        QTest::newRow("RS485") << "rs485";
    }

    void picturesStayWithTheirControlsAcrossSaves()
    {
        QFETCH(QString, protocol);
        const QString base = QDir::current().filePath(protocol + "-pictures");
        const QString file = base + "/site.prj";
        QVERIFY(QDir().mkpath(base));
        // One plain colour for each switch name makes a single pixel enough to tell later whose
        // picture a file holds.
        const QHash<QString, QRgb> colours{{"A", qRgb(255, 0, 0)}, {"B", qRgb(0, 255, 0)}, {"C", qRgb(0, 0, 255)}};
        // Writes the picture to a file outside the project's own folder and sets it through the
        // control's record. A QVERIFY that fails in here leaves only the lambda; the test itself
        // runs on, already marked as failed.
        const auto addSwitch = [&](GraphicsScene *page, const QString &name, QPointF at) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colours.value(name));
            const QString path = base + "/" + name.toLower() + ".png";
            QVERIFY(image.save(path, "PNG"));
            NodeUI *node = page->addControl(SwitchItemType, at);
            QVERIFY(node);
            ControlRecord record = node->record();
            std::get<Switch_S>(record).name = name;
            std::get<Switch_S>(record).image = path;
            QVERIFY(node->setRecord(record));
        };
        // Clears the messages first, so the result speaks for this save alone.
        const auto saveOk = [](RecordingNotifier &rec, MainWindow &mw) {
            rec.messages.clear();
            mw.findChild<QAction *>("saveAction")->trigger();
            return rec.titles().contains("Save ok");
        };

        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        editor(mw)->sPageAdd();
        addSwitch(editor(mw)->sceneAt(0), "A", QPointF(30, 40));
        addSwitch(editor(mw)->sceneAt(0), "B", QPointF(150, 40));
        rec.saveNames << file;
        QVERIFY(saveOk(rec, mw));
        mw.findChild<QAction *>("closeAction")->trigger();
        rec.openNames << file;
        mw.findChild<QAction *>("openAction")->trigger();
        QCOMPARE(editor(mw)->pageCount(), 1);

        // C on a new page that becomes the first: it takes the first file number.
        editor(mw)->sPageAdd();
        addSwitch(editor(mw)->sceneAt(1), "C", QPointF(30, 40));
        PageListWidget *list = editor(mw)->listWidget();
        // Moves row 1 to row 0, which puts C's page ahead of the page with A and B. From then on
        // the numbers of all three pictures differ from those of the last save.
        QVERIFY(list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0));
        // The move was made on the list's model, without the mouse, so the signal that tells the
        // editor about the new order is sent by hand.
        emit list->eRefreshBox();
        QVERIFY(saveOk(rec, mw));
        // Taking the saved files' names is no change of the project.
        QVERIFY(mw.database()->isSaved());
        // A save directly after a save: each picture is now read from the project's own folder and
        // written back to it, and must not be lost or mixed up on the way.
        QVERIFY(saveOk(rec, mw));

        mw.findChild<QAction *>("closeAction")->trigger();
        rec.openNames << file;
        mw.findChild<QAction *>("openAction")->trigger();
        const Page_S pages = editor(mw)->getAllPages();
        QCOMPARE(pages.switch_l.size(), 3);
        for (const SwitchData_S &s : pages.switch_l) {
            // After opening, each record has to name a picture inside the project's folder. A path
            // still leading to the original file beside it would hide a picture that was never
            // copied.
            QVERIFY2(s.node.image.startsWith(base + "/site/images/"), qPrintable(s.node.image));
            const QImage shown(s.node.image);
            QVERIFY2(!shown.isNull(), qPrintable(s.node.image));
            // Finds the expected colour by the control's name, so the order in which the switches
            // come back does not matter.
            QCOMPARE(shown.pixel(0, 0), colours.value(s.node.name));
        }
    }

    // A save numbers the project's pictures anew; a control copied or cut
    // before it still pastes with its own picture after it.
    void pasteAfterASaveBringsTheCopiedPicture_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("copied, a control ahead takes its number") << "Copy";
        QTest::newRow("cut, the next control takes its number") << "Cut";
    }

    // The buffer must not depend on the numbered file the control had when it was copied. Red is
    // copied or cut, then a save gives its number to another switch: to blue on a new first page
    // after Copy, to green moving up after Cut. The paste has to be red all the same.
    void pasteAfterASaveBringsTheCopiedPicture()
    {
        QFETCH(QString, entry);
        const QString base = QDir::current().filePath("buffer-" + entry);
        const QString file = base + "/site.prj";
        QVERIFY(QDir().mkpath(base));
        const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
        // A switch with a picture of one colour (and its state picture), or nullptr.
        const auto addSwitch = [&](GraphicsScene *page, QRgb colour, QPointF at) -> NodeUI * {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colour);
            // The colour in hexadecimal names the file: red gives ffff0000.png, and its state
            // picture s_ffff0000.png lies beside it.
            const QString path = base + QString("/%1.png").arg(colour, 0, 16);
            NodeUI *node = page->addControl(SwitchItemType, at);
            // Failures are returned as nullptr, because QVERIFY contains a plain return and cannot
            // be used in a lambda that returns a value.
            if (!node || !image.save(path, "PNG") || !image.save(base + QString("/s_%1.png").arg(colour, 0, 16)))
                return nullptr;
            ControlRecord record = node->record();
            std::get<Switch_S>(record).image = path;
            return node->setRecord(record) ? node : nullptr;
        };
        const auto colourOf = [](const NodeUI *node) {
            const QString path = std::get<Switch_S>(node->record()).image;
            const QImage shown(path);
            // 0 stands for a picture that cannot be read. It cannot be taken for one of the three
            // colours, since qRgb() sets the alpha part to 255.
            return shown.isNull() ? QRgb(0) : shown.pixel(0, 0);
        };
        // Collects the page's controls as a set, so the pasted one is found as the difference
        // between before and after. Items that are no NodeUI are skipped.
        const auto controls = [](const GraphicsScene *page) {
            QSet<NodeUI *> out;
            for (QGraphicsItem *item : page->items())
                if (auto *node = dynamic_cast<NodeUI *>(item))
                    out.insert(node);
            return out;
        };

        MenuNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        // A QPointer, because Cut deletes the control: the pointer then turns null and does not
        // dangle.
        QPointer<NodeUI> copied = addSwitch(page, red, QPointF(30, 40));
        QVERIFY(copied);
        QVERIFY(addSwitch(page, green, QPointF(150, 40)));
        rec.saveNames << file;
        action(mw, "saveAction")->trigger();
        QVERIFY(mw.database()->isSaved());
        // The save has switched the record to the project's own numbered file, so what is copied
        // next is a name that the following save may give to another control.
        QVERIFY(std::get<Switch_S>(copied->record()).image.startsWith(base + "/site/images/"));

        copied->setFocus();   // as the press that opens the menu gives it
        contextMenu(rec, page, copied->sceneBoundingRect().center(), entry);
        // Runs deletions that were put off with deleteLater(), so that after Cut the control is
        // really gone before the next save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only Copy needs a control put ahead. After Cut the green switch moves up by itself when
        // the project is saved.
        if (entry == "Copy") {
            // A control on a new first page takes the first picture number.
            editor(mw)->sPageAdd();
            QVERIFY(addSwitch(editor(mw)->sceneAt(1), blue, QPointF(30, 40)));
            PageListWidget *list = editor(mw)->listWidget();
            QVERIFY(list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0));
            emit list->eRefreshBox();
        }
        action(mw, "saveAction")->trigger();
        QVERIFY(mw.database()->isSaved());

        const QSet<NodeUI *> before = controls(page);
        contextMenu(rec, page, QPointF(100, 150), "Paste");
        const QSet<NodeUI *> added = controls(page) - before;
        // Exactly one new control: a paste that did nothing or added two would make the lookup in
        // the next line meaningless.
        QCOMPARE(added.size(), 1);
        NodeUI *pasted = *added.begin();
        QCOMPARE(colourOf(pasted), red);
        // The next save keeps it so, beside the others.
        action(mw, "saveAction")->trigger();
        QCOMPARE(colourOf(pasted), red);
        // Left out after Cut, when copied is null.
        if (entry == "Copy")
            QCOMPARE(colourOf(copied), red);
    }

    // Pictures that cannot be copied for the clipboard are said; the paste
    // then names the control's own files, its picture and state picture alike.
    void copyWhosePicturesCannotBeCopiedIsSaid()
    {
        const QString base = QDir::current().filePath("nocopy");
        QVERIFY(QDir().mkpath(base));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = base + "/red.png";
        QVERIFY(image.save(path, "PNG") && image.save(base + "/s_red.png", "PNG"));
        // No temporary folder can be made below a file.
        writeFile(base + "/file", "x");
        // TMPDIR decides where temporary folders go on Unix. Naming a path below the ordinary file
        // makes creating one fail, whatever rights the user running the test has.
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(base + "/file"));

        MenuNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        NodeUI *node = page->addControl(SwitchItemType, QPointF(30, 40));
        QVERIFY(node);
        ControlRecord record = node->record();
        std::get<Switch_S>(record).image = path;
        QVERIFY(node->setRecord(record));
        // Copy works on the focused control; a real right click would have given it the focus
        // before the menu opened.
        node->setFocus();
        rec.messages.clear();
        contextMenu(rec, page, node->sceneBoundingRect().center(), "Copy");
        // Put back before the results are checked, so that a failed check does not leave the later
        // tests without a temporary folder.
        qputenv("TMPDIR", oldTmp);
        QCOMPARE(rec.titles(), QStringList{"Copy"});
        QCOMPARE(rec.messages.first().icon, Notifier::Warning);

        QSet<NodeUI *> before;
        for (QGraphicsItem *item : page->items())
            if (auto *n = dynamic_cast<NodeUI *>(item))
                before.insert(n);
        // Pasting needs no temporary folder any more: what it can use was settled when the control
        // was copied.
        contextMenu(rec, page, QPointF(100, 150), "Paste");
        NodeUI *pasted = nullptr;
        for (QGraphicsItem *item : page->items())
            if (auto *n = dynamic_cast<NodeUI *>(item); n && !before.contains(n))
                pasted = n;
        QVERIFY(pasted);
        // The record names the very file the original used, and no copy of it.
        QCOMPARE(std::get<Switch_S>(pasted->record()).image, path);
    }

    // Opening sets the panel several times; the catalogue file is read once
    // when the model changes and not at all when it stays.
    void openReadsTheCatalogueOncePerModel()
    {
        const QString file = QDir::current().filePath("once/site.prj");
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        // Leaves a 7 inch panel behind, so the first open below has to change the model. This
        // project has no pages, so opening another one does not ask about saving.
        QVERIFY(newProject(mw, "7", "knx"));
        QCOMPARE(mw.currentPanel().panel_size, QSize(480, 800));

        // The first round changes from 7 to 3.5 inch and expects one read; the second opens the
        // same file with the model unchanged and expects none.
        for (int expectedReads : {1, 0}) {
            // The counter runs for the whole program, so only the difference over one open is
            // compared.
            const int before = PanelParameter::fileReads();
            mw.database()->openRecentProject(file);
            QCOMPARE(mw.currentPanel().panel_size, QSize(320, 240));
            QCOMPARE(editor(mw)->pageCount(), 1);
            QCOMPARE(PanelParameter::fileReads() - before, expectedReads);
        }
    }

    void controlsOfMissingPagesAreKept_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("damage");   // SQL run on the saved panel.db
        QTest::addColumn<bool>("opens");
        QTest::newRow("KNX, every page row deleted") << "knx" << "delete from page_name" << true;
        QTest::newRow("KNX, the middle page's row deleted")
            << "knx" << "delete from page_name where page_number = 2" << true;
        QTest::newRow("RS485, the first page's row deleted")
            << "rs485" << "delete from page_setting where id = 1" << true;
        // As pages reordered and saved leave it: the missing page's number
        // gives the name of a page that is there.
        QTest::newRow("KNX, a reordered page's row deleted")
            << "knx" << "update page_name set page_name = 'page 2' where page_number = 2;"
                        "delete from page_name where page_number = 3" << true;
        // Page 11 lies past the ten pages a project can show. It cannot be recreated, so this is
        // the one row that expects opening to be refused.
        QTest::newRow("KNX, controls on page 11") << "knx" << "update switch set page = 11 where page = 3" << false;
    }

    // A damaged project whose page rows are missing opens with every control
    // it holds, on pages recreated for them under names of their own, says
    // so, is changed until saved, and its next save keeps every control and
    // the repair; one that cannot be shown whole is not opened.
    void controlsOfMissingPagesAreKept()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, damage);
        QFETCH(bool, opens);
        // A new folder for each row, removed when the test ends. No row finds an earlier project,
        // so there is no question about replacing one.
        QTemporaryDir here(QDir::current().filePath("damaged-XXXXXX"));
        QVERIFY(here.isValid());
        const QString file = here.filePath("site.prj");
        const QString dbFile = here.filePath("site/panel.db");
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        for (int page = 0; page < 3; ++page) {
            editor(mw)->sPageAdd();
            // Two switches to a page, at x = 20 and 100, make six in all; the later checks count
            // on two per page and six in the table.
            for (int i = 0; i < 2; ++i)
                QVERIFY(editor(mw)->sceneAt(page)->addControl(SwitchItemType, QPointF(20 + 80 * i, 60)));
        }
        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        mw.findChild<QAction *>("closeAction")->trigger();
        // This catalogue gives a switch no picture: the pictures the saved
        // numbers name are put in place, so that the open has none to miss.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // The six switches were saved with the numbers 100 to 105, and each needs its picture and
        // the "s_" state picture. Without them the open would report missing files beside the
        // message that is tested.
        for (int n = 100; n < 106; ++n) {
            for (const char *prefix : {"", "s_"})
                QVERIFY(picture.save(here.filePath(QStringLiteral("site/images/switch/%1%2.png").arg(prefix).arg(n))));
        }

        const auto sql = [&dbFile](const QString &statement) { return sqlValue(dbFile, statement); };
        // SQLite's driver runs one statement for each exec(), so a damage text with several is
        // split at the semicolons.
        for (const QString &statement : damage.split(';'))
            sql(statement);
        // Taken after the damage. The file must still have these bytes once it has been opened or
        // refused: opening repairs the project in memory only.
        const QByteArray damaged = readFile(dbFile);

        rec.messages.clear();
        rec.openNames << file;
        mw.findChild<QAction *>("openAction")->trigger();
        if (!opens) {
            QCOMPARE(rec.titles(), QStringList{"Open database error"});
            QCOMPARE(editor(mw)->pageCount(), 0);
            QCOMPARE(readFile(dbFile), damaged);
            return;
        }
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QCOMPARE(rec.messages.first().text, QString("Some pages of this project were missing and have been recreated."));
        QCOMPARE(editor(mw)->pageCount(), 3);
        for (int page = 0; page < 3; ++page)
            QCOMPARE(editor(mw)->sceneAt(page)->getItemsList().size(), 2);
        const QStringList names = pageNames(mw);
        // As a set the names must still be three: a recreated page may not take a name that
        // another page already has, as it would in the reordered row if it were simply named after
        // its number.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 3);
        QCOMPARE(readFile(dbFile), damaged);
        // The repair counts as a change, so the title is marked although the user has done nothing
        // yet.
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file + " *");
        rec.messages.clear();
        // Cancel keeps the project open, so the question itself can be tested and the same project
        // saved afterwards.
        rec.answers << Notifier::Cancel;
        mw.findChild<QAction *>("closeAction")->trigger();
        QCOMPARE(rec.titles(), QStringList{"Save dialog"});

        // A fourth page on top of the recreated ones shows that the editor goes on numbering and
        // naming properly after a repair.
        editor(mw)->sPageAdd();
        rec.messages.clear();
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        QCOMPARE(sql("select count(*) from switch"), 6);
        // The two protocols keep their page rows in different tables. Four rows are the three
        // repaired pages and the one just added.
        QCOMPARE(sql(protocol == "knx" ? "select count(*) from page_name" : "select count(*) from page_setting"), 4);

        // The repair was saved: the project opens as it is, without a word.
        mw.findChild<QAction *>("closeAction")->trigger();
        rec.messages.clear();
        rec.openNames << file;
        mw.findChild<QAction *>("openAction")->trigger();
        QCOMPARE(rec.titles(), QStringList());
        // Only the first three are compared, since names was taken before the fourth page was
        // added.
        QCOMPARE(pageNames(mw).mid(0, 3), names);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file);
    }

    // A project listing more than ten pages opens with its first ten, says
    // so and is changed; its files stay as they are until it is saved.
    void pagesBeyondTenAreLeftOut()
    {
        QTemporaryDir here(QDir::current().filePath("pages-XXXXXX"));
        QVERIFY(here.isValid());
        const QString file = here.filePath("site.prj");
        const QString dbFile = here.filePath("site/panel.db");
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        // Ten pages are made through the program; the two beyond that can only come from SQL,
        // which gives the list of twelve.
        for (int page = 0; page < 10; ++page)
            editor(mw)->sPageAdd();
        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        mw.findChild<QAction *>("closeAction")->trigger();
        const auto count = [&dbFile](const QString &statement) { return sqlValue(dbFile, statement); };
        count("insert into page_name values (11, 'Attic')");
        count("insert into page_name values (12, 'Garden')");
        QCOMPARE(count("select count(*) from page_name"), 12);
        // Compared after opening, to show that leaving out two pages has not yet touched the file.
        const QByteArray twelve = readFile(dbFile);

        rec.messages.clear();
        rec.openNames << file;
        mw.findChild<QAction *>("openAction")->trigger();
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QCOMPARE(rec.messages.first().icon, Notifier::Warning);
        QVERIFY2(rec.messages.first().text.contains("12 pages"), qPrintable(rec.messages.first().text));
        QCOMPARE(editor(mw)->pageCount(), 10);
        // The pages left out are those at the end of the list: "Attic" is number 11.
        QVERIFY(!pageNames(mw).contains("Attic"));
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file + " *");
        QCOMPARE(readFile(dbFile), twelve);

        rec.messages.clear();
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        // Saving writes what is shown, so the rows of the two pages left out are gone from the
        // file from here on.
        QCOMPARE(count("select count(*) from page_name"), 10);
    }

    void failedSaveKeepsTheUnsavedMark()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        // A folder that cannot be created: the save must not look successful.
        QFile blocker(QDir::current().filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // "blocker" is an ordinary file, so the folder blocker/inner cannot be made and the save
        // has nowhere to go.
        rec.saveNames << QDir::current().filePath("blocker/inner/p.prj");
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY(!rec.titles().contains("Save ok"));
        // The project keeps its old name as well as the mark. Taking the new path would show a
        // file that does not exist.
        QCOMPARE(mw.screenSubWindow()->windowTitle(), QString("untitled.prj *"));
        QVERIFY(mw.recentFiles().isEmpty() || mw.recentFiles().value(0) != rec.saveNames.value(0));
    }

    // One added page is enough to make a new project worth a question; no control or edit is
    // needed.
    void quitAfterTheFirstPageAsksToSave()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        QVERIFY(!mw.database()->isSaved());
        rec.answers << Notifier::Cancel;   // "Save or not?" -> cancel
        mw.findChild<QAction *>("quitAction")->trigger();
        QVERIFY2(rec.titles().contains("Save dialog"), qPrintable(rec.titles().join(", ")));
        QCOMPARE(rec.quitCalls, 0);
    }

    // One call has to do three things: send background and text colour to the pages as signals,
    // store them in the data handler, and mark the project changed. No page exists here, so the "
    // *" comes from the settings alone.
    void generalSettingsReachThePages()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        QSignalSpy background(&mw, &MainWindow::eChangeBackground);
        QSignalSpy color(&mw, &MainWindow::eChangeTextColor);
        General_S g = mw.dataHandler()->getGeneralData()->getParameter();
        g.general.general_backgound = ":/bg/7.png";
        g.general.font_color = "#123456";
        mw.sEditGeneralSave(g);
        QCOMPARE(background.count(), 1);
        QCOMPARE(background.at(0).at(0).toString(), QString(":/bg/7.png"));
        QCOMPARE(color.at(0).at(0).toString(), QString("#123456"));
        QCOMPARE(mw.dataHandler()->getGeneralData()->getParameter().general.font_color,
                 QString("#123456"));
        QCOMPARE(mw.screenSubWindow()->windowTitle(), QString("untitled.prj *"));
    }

    // Type 200 gets the RS485 settings window, although it shows the group address entries of a
    // KNX project.
    void generalSettingsWindowFollowsTheProtocol_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("KNX") << 0 << "GeneralSettingWid_knx";
        QTest::newRow("RS485") << 50 << "GeneralSettingWid_rs485";
        QTest::newRow("type 200") << 200 << "GeneralSettingWid_rs485";
    }

    void generalSettingsWindowFollowsTheProtocol()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        RecordingNotifier rec;
        MainWindow mw;
        // Started through sNew(), because the menu and the protocol choice offer no way to ask for
        // type 200.
        mw.sNew(Panel_S{type, QSize(320, 240)});
        mw.findChild<QAction *>("generalAction")->trigger();
        GeneralConfig *dialog = nullptr;
        // The window is not handed out by the main window, so it is looked up among the top-level
        // widgets. Hidden ones are passed over, as they could be left from elsewhere.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *g = qobject_cast<GeneralConfig *>(w); g && g->isVisible())
                dialog = g;
        QVERIFY(dialog);
        // The meta object names the real class, where the pointer's type would only say
        // GeneralConfig.
        QCOMPARE(QString(dialog->metaObject()->className()), className);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        // Centred across by the size it is shown at.
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        // For example, a dialog 600 wide on a 1920 wide desktop starting at 0 has to stand at x =
        // 660. Centring by a size from before the dialog was laid out would miss this.
        QCOMPARE(dialog->x(), desk.x() + (desk.width() - dialog->width()) / 2);
        // WA_DeleteOnClose makes this the dialog's end too, so nothing has to delete it.
        dialog->close();
    }

    // Close leaves the settings as they are; it is starting the next project that sets them back,
    // here from #123456 to #ffffff. Both moments are checked, so moving the reset to Close would
    // fail this test.
    void newProjectResetsTheGeneralSettings()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        General_S g = mw.dataHandler()->getGeneralData()->getParameter();
        g.general.font_color = "#123456";
        mw.sEditGeneralSave(g);
        mw.findChild<QAction *>("closeAction")->trigger();   // no pages: no prompt
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(mw.dataHandler()->getGeneralData()->getParameter().general.font_color,
                 QString("#123456"));
        QVERIFY(newProject(mw, "3.5", "knx"));
        QCOMPARE(mw.dataHandler()->getGeneralData()->getParameter().general.font_color,
                 QString("#ffffff"));
    }

    void pasteOnlyOnTheSamePanelModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("same model") << "3.5" << "knx" << true;
        QTest::newRow("other size") << "7" << "knx" << false;
        QTest::newRow("other protocol") << "3.5" << "rs485" << false;
    }

    // The copy buffer outlives Close Project; in a project of another panel
    // model its control cannot be pasted, and the menu shows Paste disabled.
    void pasteOnlyOnTheSamePanelModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, protocol);
        QFETCH(bool, pasted);
        MenuNotifier rec;
        MainWindow mw;
        mw.show();
        mw.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mw));
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        GraphicsScene *first = editor(mw)->sceneAt(0);
        NodeUI *control = first->addControl(SwitchItemType, QPointF(40, 60));
        control->setImage(":/images/general/setting.png");   // the small catalogue has no icons
        contextMenu(rec, first, control->sceneBoundingRect().center(), "Copy");
        // The buffer's first entry is the control's type number as text, which confirms that Copy
        // worked before the project is closed.
        QCOMPARE(mw.screenWid()->copyBuffer().value(0), QString::number(SwitchItemType));

        rec.answers << Notifier::No;   // close without saving
        action(mw, "closeAction")->trigger();
        QVERIFY(newProject(mw, model, protocol));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        contextMenu(rec, page, QPointF(100, 150), "Paste");
        // Paste must be in the menu but disabled for another model. The count in the next line
        // then confirms that nothing came in.
        QCOMPARE(rec.offered, pasted);
        QCOMPARE(page->getItemsList().size(), pasted ? 1 : 0);
        // Asked for all the same (a menu built before the change), it adds nothing.
        emit page->ePasterItem();
        // On the same model the signal pastes once more, so the menu's one and this one make two.
        // On another model the check has to hold behind the menu as well, and the page stays
        // empty.
        QCOMPARE(page->getItemsList().size(), pasted ? 2 : 0);
    }

    // A drag is the counter-example: it has to mark the project, or a program that never notices
    // changes would pass all the other rows.
    void clickingAControlChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("changed");
        QTest::newRow("curtain click") << int(CurtainItemType) << "click" << false;
        QTest::newRow("curtain double-click") << int(CurtainItemType) << "double-click" << false;
        QTest::newRow("curtain drag") << int(CurtainItemType) << "drag" << true;
        QTest::newRow("dimmer double-click") << int(DimmingItemType) << "double-click" << false;
    }

    // Right after opening, a click or a double-click on a control leaves the
    // project saved; moving it does not.
    void clickingAControlChangesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, gesture);
        QFETCH(bool, changed);
        RecordingNotifier rec;
        MainWindow mw;
        // All rows save to the same file; reopenedControl() answers the question about replacing
        // it from the second row on.
        NodeUI *control = reopenedControl(mw, rec, QDir::current().filePath("clicks/site.prj"), kind);
        QVERIFY(control);
        QVERIFY(mw.database()->isSaved());
        QCOMPARE(control->type(), kind);
        QGraphicsView *view = mw.screenWid()->view();
        // The scene position has to be turned into the view's own coordinates, because the mouse
        // events are sent to the viewport.
        const QPoint at = view->mapFromScene(control->sceneBoundingRect().center());
        if (gesture == "click") {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        } else if (gesture == "double-click") {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);   // ends the double-click
            // The dimmer row also double-clicks, but only a curtain has a page of its own to open,
            // so the cast decides whether to look for it.
            if (auto *curtain = dynamic_cast<CurtainUI *>(control))
                QCOMPARE(mw.screenWid()->shownScene(), static_cast<QGraphicsScene *>(curtain->secondScene()));
        } else {
            // Pressed, moved 30 to the right and 20 down, and released there: far enough to change
            // the stored position.
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseMove(view->viewport(), at + QPoint(30, 20));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(30, 20));
        }
        QCOMPARE(mw.database()->isSaved(), !changed);
        QCOMPARE(mw.screenSubWindow()->windowTitle().endsWith(" *"), changed);
    }

    void deleteAndCutAreKept_data()
    {
        QTest::addColumn<QString>("entry");   // empty: the menu closed without a choice
        QTest::newRow("Delete") << "Delete";
        QTest::newRow("Cut") << "Cut";
        QTest::newRow("menu closed") << "";
    }

    // Delete and Cut in a control's menu mark the project changed: the title
    // says so, Close asks, and once saved the control stays gone. A menu
    // closed without a choice changes nothing.
    void deleteAndCutAreKept()
    {
        QFETCH(QString, entry);
        const bool removed = !entry.isEmpty();
        // The entry becomes part of the folder's name, as in removedDelete/site.prj, so each row
        // starts without an earlier project.
        const QString file = QDir::current().filePath("removed" + entry + "/site.prj");
        MenuNotifier rec;
        MainWindow mw;
        NodeUI *control = reopenedControl(mw, rec, file, SwitchItemType);
        QVERIFY(control);
        QVERIFY(mw.database()->isSaved());
        GraphicsScene *page = editor(mw)->sceneAt(0);
        contextMenu(rec, page, control->sceneBoundingRect().center(), entry);
        // The menu may only schedule the control's deletion. Running it here makes sure that the
        // list and the later save do not meet a control that is about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(page->getItemsList().size(), removed ? 0 : 1);
        QCOMPARE(mw.database()->isSaved(), !removed);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), removed ? file + " *" : file);

        rec.messages.clear();
        // Used only where something was removed. With the menu closed, the project is still saved,
        // Close asks nothing and the answer stays in the queue.
        rec.answers << Notifier::Yes;   // save
        action(mw, "closeAction")->trigger();
        QCOMPARE(rec.titles().contains("Save dialog"), removed);
        QCOMPARE(editor(mw)->pageCount(), 0);
        rec.openNames << file;
        action(mw, "openAction")->trigger();
        // Counts what the file gave back: a removal that was only visible on screen would bring
        // the control back here.
        QCOMPARE(editor(mw)->sceneAt(0)->getItemsList().size(), removed ? 0 : 1);
    }

    // Choosing a page in the page list leaves the project saved; renaming one does not.
    void choosingAPageChangesNothing()
    {
        const QString file = QDir::current().filePath("pagerows/site.prj");
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(showNewProject(mw, 2));
        rec.saveNames << file;
        action(mw, "saveAction")->trigger();
        QVERIFY(mw.database()->isSaved());

        PageListWidget *list = editor(mw)->listWidget();
        // Going to 1, then 0, then 1 makes the second and third clicks each change the shown page,
        // so the check does not pass just because the row was already current.
        for (int row : {1, 0, 1}) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(list->currentRow(), row);
            QCOMPARE(mw.screenWid()->shownScene(), static_cast<QGraphicsScene *>(editor(mw)->sceneAt(row)));
            QVERIFY(mw.database()->isSaved());
        }
        QVERIFY(!mw.screenSubWindow()->windowTitle().endsWith(" *"));

        // The text of a row is the page's name, so setting it is a rename. It shows that the
        // list's changes are still noticed, and only the choosing is left out.
        list->item(1)->setText("Kitchen");
        QVERIFY(!mw.database()->isSaved());
    }

    void layoutChangeIsKept_data()
    {
        QTest::addColumn<int>("controls");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << 1 << true;
        // Two switches cannot share the single slot, so the layout is refused for the page.
        QTest::newRow("refused") << 2 << false;   // "2*3" has one slot
    }

    // A layout chosen for a saved page marks the project changed: the title
    // says so, Close asks, and the saved project opens with the new layout
    // and the controls in its slots. A refused choice leaves all as it was.
    void layoutChangeIsKept()
    {
        QFETCH(int, controls);
        QFETCH(bool, accepted);
        const QString file = QDir::current().filePath(QString("layout%1/site.prj").arg(controls));
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(showNewProject(mw, 1));
        QList<NodeUI *> added;
        // The first switch stands at (80, 32) and a second one, where there is one, at (80, 132).
        // The first position is what the later checks compare with.
        for (int i = 0; i < controls; ++i)
            added << editor(mw)->sceneAt(0)->addControl(SwitchItemType, QPointF(80, 32 + 100 * i));
        editor(mw)->sceneAt(0)->setItemsList(added);
        rec.saveNames << file;
        if (QFileInfo::exists(file))
            rec.answers << Notifier::Yes;   // the project an earlier row saved there is replaced
        action(mw, "saveAction")->trigger();
        action(mw, "closeAction")->trigger();
        rec.openNames << file;
        action(mw, "openAction")->trigger();
        QVERIFY(mw.database()->isSaved());
        GraphicsScene *page = editor(mw)->sceneAt(0);
        QCOMPARE(page->getSceneLayout(), 0);
        auto *selector = mw.findChild<QComboBox *>("layoutSelector");
        QVERIFY(selector);
        QCOMPARE(selector->currentIndex(), 0);
        // The starting position after opening. Without it, a control already standing at (0, 32)
        // would hide that the layout never moved it.
        QCOMPARE(page->getItemsList().at(0)->pos(), QPointF(80, 32));

        rec.messages.clear();
        // Changing the selector's index in code sends the same signal as a user's choice, so the
        // window handles it the same way.
        selector->setCurrentIndex(1);
        QCOMPARE(rec.titles().contains("Warnning!"), !accepted);
        QCOMPARE(page->getSceneLayout(), accepted ? 1 : 0);
        // An accepted layout moves the control into its slot at (0, 32); a refused one must put
        // nothing out of place and leaves it at (80, 32).
        QCOMPARE(page->getItemsList().at(0)->pos(), accepted ? QPointF(0, 32) : QPointF(80, 32));
        QCOMPARE(mw.database()->isSaved(), !accepted);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), accepted ? file + " *" : file);

        rec.messages.clear();
        rec.answers << Notifier::Yes;   // save
        action(mw, "closeAction")->trigger();
        QCOMPARE(rec.titles().contains("Save dialog"), accepted);
        rec.openNames << file;
        action(mw, "openAction")->trigger();
        // Fetched again, because the scene the pointer named before belonged to the project that
        // was closed.
        page = editor(mw)->sceneAt(0);
        QCOMPARE(page->getSceneLayout(), accepted ? 1 : 0);
        QCOMPARE(page->getItemsList().size(), controls);
        QCOMPARE(page->getItemsList().at(0)->pos(), accepted ? QPointF(0, 32) : QPointF(80, 32));
    }

    void closeWhileACurtainPageIsShown_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing to save") << true;
        QTest::newRow("answered no") << false;
    }

    // Closing the project while a curtain's own page is shown closes the
    // project only: the program goes on and the next project starts clean.
    void closeWhileACurtainPageIsShown()
    {
        QFETCH(bool, saved);
        const QString file = QDir::current().filePath("curtainpage/site.prj");
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        // By default a Qt program ends when its last window closes. The spy would notice a curtain
        // page's closing being taken for that.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        auto *curtain = static_cast<CurtainUI *>(
            editor(mw)->sceneAt(0)->addControl(CurtainItemType, QPointF(40, 60)));
        // The two rows take different ways through Close: a saved project closes without a
        // question, an unsaved one is answered with No.
        if (saved) {
            rec.saveNames << file;
            action(mw, "saveAction")->trigger();
        } else {
            rec.answers << Notifier::No;
        }
        // Sends the signal that asks for the curtain's page, so the test needs no double-click at
        // a screen position.
        emit curtain->eShowSubPage(curtain->secondScene());
        QCOMPARE(mw.screenWid()->shownScene(), static_cast<QGraphicsScene *>(curtain->secondScene()));

        action(mw, "closeAction")->trigger();
        // Delivers events that closing has only queued, so that a late quit or window close would
        // show in the checks that follow.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rec.quitCalls, 0);
        QCOMPARE(lastClosed.count(), 0);
        QVERIFY(mw.isVisible());
        QCOMPARE(editor(mw)->pageCount(), 0);
        QVERIFY(!mw.screenSubWindow()->isVisible());
        QVERIFY(newProject(mw, "3.5", "knx"));
        // The scene shown for the next project must be an empty one, and not the curtain's page
        // left over from the last.
        QCOMPARE(mw.screenWid()->shownScene()->items().size(), 0);
    }

    // Save As onto a project file that exists, through the program's own
    // dialogs: the file dialog is told not to ask; the program asks once,
    // naming the project there, and "no" saves nothing.
    void saveAsOntoAProjectAsksOnce()
    {
        const QString file = QDir::current().filePath("askedonce/site.prj");
        QDir().mkpath(QFileInfo(file).path());
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        rec.saveNames << file;
        action(mw, "saveAction")->trigger();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        // The saved file's content, compared at the end: after "no" not a byte of it may differ.
        const QByteArray marker = readFile(file);

        WidgetNotifier widgets;
        // From here on real dialogs appear. Each of them holds trigger() in its own event loop, so
        // only the timer below can answer them.
        setNotifier(&widgets);
        // Starts as true, so the test also fails if no file dialog ever comes up to set it.
        bool dialogAsks = true;
        QStringList boxes;
        QTimer answering;
        // The timer fires many times while one dialog is open, and this stops it from answering
        // the same one again. As a QPointer it is cleared when the window is deleted, so a later
        // window at the same address is not mistaken for it.
        QPointer<QWidget> answered;   // each window is answered once
        connect(&answering, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == answered)
                return;
            answered = modal;
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                dialogAsks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                dialog->selectFile(file);
                // As its Save button does, once this has returned: a question
                // the dialog asked itself is answered here too.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                boxes << box->text();
                // The program's own question gets No. A question of any other kind gets Yes, so
                // that it is counted in boxes and the run goes on to show a second one.
                const auto answer = box->text().contains("Replace the project in") ? QMessageBox::No : QMessageBox::Yes;
                // A box without that button, such as a plain message, is closed with done(), since
                // it would otherwise keep the test waiting for ever.
                if (QAbstractButton *button = box->button(answer))
                    button->click();
                else
                    box->done(QMessageBox::Ok);
            }
        });
        // With an interval of 0 the timer fires whenever the event loop has nothing else to do, so
        // each dialog is answered soon after it appears.
        answering.start(0);
        action(mw, "saveAsAction")->trigger();
        answering.stop();
        // Put back before widgets goes out of scope. It was declared after mw and is destroyed
        // first, so the window would otherwise end with a notifier that no longer exists.
        setNotifier(&rec);
        QVERIFY(!dialogAsks);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(file) && boxes.first().contains("Replace the project in"),
                 qPrintable(boxes.first()));
        QCOMPARE(readFile(file), marker);
    }

    // A plain scene is enough to stand for a control's page, since the host only has to show what
    // the page's signal hands it. eShowCurrentPage has to bring the page itself back.
    void controlPageReachesTheScreenHost()
    {
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        QCOMPARE(mw.screenWid()->shownScene(), static_cast<QGraphicsScene *>(page));
        QGraphicsScene own;
        emit page->eShowSubPage(&own);
        QCOMPARE(mw.screenWid()->shownScene(), &own);
        // Also needed for the order of destruction: own goes before mw does, so the host should no
        // longer be showing it by then.
        emit page->eShowCurrentPage();
        QCOMPARE(mw.screenWid()->shownScene(), static_cast<QGraphicsScene *>(page));
    }
};

// Gives this test a program and application object of its own, so the singletons and the copy
// buffer start fresh and share nothing with the other main window tests.
QTEST_MAIN(TstMainWindowProject)
#include "tst_mainwindow_project.moc"
