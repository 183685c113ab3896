// A quick-navigation button: its index, position and picture found from its
// caption, the arrow keys, the mouse, address drops, its "Edit" menu and the
// icon it takes from its dialog.
#include "cataloguetestsupport.h"
#include "recordingicons.h"
#include "recordingnotifier.h"

#include "general/catalogueui.h"
#include "general/cataloguesetwid.h"
#include "items/dialogfactory.h"

#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace cataloguetest;

namespace {

// Picks the menu entry with the given text, as the user's click would.
class MenuNotifier : public RecordingNotifier
{
public:
    // Matched against the whole entry text. The walk stops at the first match, so `entries` holds
    // the texts visited up to and including the chosen one.
    QString choose;
    QStringList entries;
    // Stands in for a blocking menu. `trigger()` runs the directly connected slots before it
    // returns, so whatever the entry opens is already there when the call ends. With no match it
    // returns null, as a dismissed `QMenu` does.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        ++menuCalls;
        for (QAction *action : menu->actions()) {
            entries << action->text();
            if (action->text() == choose) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    }
};

// Counts every signal a button may emit.
struct Emissions
{
    // The spies start counting here, so a test builds this after `mSetParam` to leave out anything
    // emitted while the record is loaded.
    explicit Emissions(CatalogueUi *b)
        : change(b, &NodeUI::eChange), press(b, &NodeUI::ePressUI), icon(b, &CatalogueUi::eIconChanged),
          update(b, &NodeUI::eUpdate)
    {
    }
    int total() const { return int(change.size() + press.size() + icon.size() + update.size()); }
    QSignalSpy change, press, icon, update;
};

// The scene hands a key press to its focus item, so the button must already have focus in an
// active scene. `sendEvent` delivers at once and takes no ownership, which is why the event can
// live on the stack.
void sendKey(QGraphicsScene *scene, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

// The dialog is not returned by the button, so it is looked up among the application's windows.
// The visibility check skips one that was closed and is still waiting for its deferred deletion.
// Returns null when none is open.
cataloguesetwid *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<cataloguesetwid *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

// Drives single buttons without the page around them. A button gets its caption on construction
// and its data from `mSetParam`; tests that need events put it into a scene, which then owns it,
// while the others keep it on the stack. Catalogue is built first in each test, because positions
// are expected from it and not from the record.
class TstCatalogueUi : public QObject
{
    Q_OBJECT

    Icons m_icons;

    // The default page number 7 differs from the indexes tried in `captionNamesTheButton`, so a
    // button that writes its own index over it can be told from one that leaves it alone.
    CataloguePage_485 record(int pageNum = 7) const
    {
        CataloguePage_485 c;
        c.panel = panel(320, 240);   // replaced by the button's panel
        c.pageBg = "bg.png";
        c.page_num = pageNum;
        c.icon_pos_l = QList<QPointF>(10, QPointF(1, 1));   // replaced by the catalogue's
        c.icon_l = m_icons.all();
        return c;
    }

private slots:
    void initTestCase() { QVERIFY(m_icons.ok); }

    // Runs after each test and each data row. A failed check returns from the test at once, so a
    // dialog may still be open here and would be found by the next `openDialog()`.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<cataloguesetwid *>(w))
                delete w;
    }

    // Indexes run from 0 to 9, so "Page 10" names no button and gives -1. The match is also
    // case-sensitive, and the German word counts only while its translator is installed.
    void captionNamesTheButton_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::newRow("Page 0") << "Page 0" << 0;
        QTest::newRow("Page 3") << "Page 3" << 3;
        QTest::newRow("Page 9") << "Page 9" << 9;
        QTest::newRow("Page 10") << "Page 10" << -1;
        QTest::newRow("lower case") << "page 3" << -1;
        QTest::newRow("German without its catalogue") << "Seite 3" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void captionNamesTheButton()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);
        Catalogue catalogue("2/6/4");
        CatalogueUi button(panel(), caption);
        // Attached before the record is loaded, so the zero checked at the end covers `mSetParam`
        // too: loading an icon is not announced as a change.
        QSignalSpy icon(&button, &CatalogueUi::eIconChanged);
        button.mSetParam(record(7));

        QCOMPARE(button.getName(), caption);
        QCOMPARE(button.buttonIndex(), index);
        QCOMPARE(button.parameter().panel.panel_size, panel().panel_size);
        QCOMPARE(button.parameter().icon_pos_l.at(5), fixturePos(5));
        // With caption "Page 3" the button moves to the catalogue's position 3, shows icon 3 and
        // changes page number 7 to 3. With index -1 it stays at the origin without a picture and
        // keeps the 7, though its panel and position list are still replaced.
        if (index >= 0) {
            QCOMPARE(button.pos(), fixturePos(index));
            QCOMPARE(button.getImage(), m_icons.path(index));
            QCOMPARE(button.pixmap().size(), fixtureIconSize());
            QCOMPARE(button.parameter().page_num, index);
        } else {
            QCOMPARE(button.pos(), QPointF(0, 0));
            QVERIFY(button.pixmap().isNull());
            QCOMPARE(button.parameter().page_num, 7);
        }
        QCOMPARE(icon.size(), 0);
        // Custom graphics items number their types from `QGraphicsItem::UserType`, which is 65536;
        // this one lies 10 above it.
        QCOMPARE(button.type(), 65546);
    }

    void shortRecordIsPadded()
    {
        Catalogue catalogue("2/6/4");
        CatalogueUi button(panel(), "Page 8");
        CataloguePage_485 c = record();
        // Leaves icons 0 to 2, so button 8 lies past the end of the list. The list is padded to
        // ten entries, and the cleared positions come back from the catalogue.
        c.icon_l = m_icons.all().mid(0, 3);
        c.icon_pos_l.clear();
        button.mSetParam(c);
        QCOMPARE(button.pos(), fixturePos(8));
        QCOMPARE(button.parameter().icon_l.size(), 10);
        // A button left without an icon shows the default one, marked.
        QVERIFY(!button.pixmap().isNull());
        QVERIFY(button.pictureMissing());
    }

    void arrowKeysNudgeInsideThePanel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPointF>("expected");
        // Page 6 stands at (90, 220); its box is 48 wide, 32 high plus the label.
        QTest::newRow("left") << "Page 6" << QList<int>{Qt::Key_Left} << QPointF(87, 220);
        QTest::newRow("right") << "Page 6" << QList<int>{Qt::Key_Right} << QPointF(93, 220);
        // A press moves the button by 3 pixels, so two take y from 220 to 214.
        QTest::newRow("up twice") << "Page 6" << QList<int>{Qt::Key_Up, Qt::Key_Up} << QPointF(90, 214);
        QTest::newRow("down") << "Page 6" << QList<int>{Qt::Key_Down} << QPointF(90, 223);
        QTest::newRow("another key") << "Page 6" << QList<int>{Qt::Key_A} << QPointF(90, 220);
        // Page 0 stands at (0, 100): the left edge holds it.
        QTest::newRow("left at the edge") << "Page 0" << QList<int>{Qt::Key_Left} << QPointF(0, 100);
    }

    void arrowKeysNudgeInsideThePanel()
    {
        QFETCH(QString, caption);
        QFETCH(QList<int>, keys);
        QFETCH(QPointF, expected);
        Catalogue catalogue("2/6/4");
        QGraphicsScene scene;
        auto *button = new CatalogueUi(panel(), caption);
        // The scene takes ownership, so the button is not deleted by hand.
        scene.addItem(button);
        button->mSetParam(record());
        // No view is attached to activate the scene, so the event is sent by hand. Without it the
        // button would not hold the keyboard focus and the keys would not reach it.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        button->setFocus();
        Emissions emissions(button);
        // A text snapshot of the whole record. A nudge moves the item and `recordPos()`, but must
        // leave the stored record as it was and emit nothing.
        const QString before = flat(button->parameter());

        for (int key : keys)
            sendKey(&scene, key);
        QCOMPARE(button->pos(), expected);
        QCOMPARE(button->recordPos(), expected);
        QCOMPARE(emissions.total(), 0);
        QCOMPARE(flat(button->parameter()), before);
    }

    void mouseNeitherDragsNorChanges()
    {
        Catalogue catalogue("2/6/4");
        QGraphicsScene scene;
        auto *button = new CatalogueUi(panel(), "Page 2");
        scene.addItem(button);
        button->mSetParam(record());
        Emissions emissions(button);
        // A scene point 10 pixels inside the button. The move of (50, 40) from there is well past
        // the usual drag distance, so a draggable item would have moved.
        const QPointF from = fixturePos(2) + QPointF(10, 10);
        sendMouse(&scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from);
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, from + QPointF(50, 40), Qt::LeftButton, from);
        sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, from + QPointF(50, 40), Qt::LeftButton, from);
        QCOMPARE(button->pos(), fixturePos(2));
        QCOMPARE(emissions.total(), 0);
    }

    void droppedAddressIsRefused()
    {
        Catalogue catalogue("2/6/4");
        int opened = 0;
        // Both address dialogs are replaced by a counter that yields no dialog, so an attempt to
        // ask for an address shows up in `opened` without blocking the test.
        for (auto kind : {DialogFactory::KnxAddressSelect, DialogFactory::Rs485AddressSelect})
            DialogFactory::setCreator(kind, [&opened](const DialogFactory::Request &) {
                ++opened;
                return static_cast<QDialog *>(nullptr);
            });
        QGraphicsScene scene;
        auto *button = new CatalogueUi(panel(), "Page 1");
        scene.addItem(button);
        button->mSetParam(record());
        QVERIFY(!button->acceptDrops());

        QMimeData data;
        data.setText("1/2");
        const QPointF at = fixturePos(1) + QPointF(10, 10);
        bool accepted = false;
        for (auto type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                          QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            event.setScenePos(at);
            event.setMimeData(&data);
            event.setPossibleActions(Qt::CopyAction);
            event.setProposedAction(Qt::CopyAction);
            // Events start out accepted. Ignoring this one first means that a later accepted state
            // was set by whoever handled it.
            event.ignore();
            QCoreApplication::sendEvent(&scene, &event);
            // The enter event is left out because `QGraphicsScene` accepts it itself, whatever
            // items lie below. The move and the drop show the button's answer.
            accepted = accepted || (type != QEvent::GraphicsSceneDragEnter && event.isAccepted());
        }
        // Cleared before the final checks, since a failing check returns at once and the creators
        // refer to the local `opened`.
        for (auto kind : {DialogFactory::KnxAddressSelect, DialogFactory::Rs485AddressSelect})
            DialogFactory::setCreator(kind, {});
        QVERIFY(!accepted);
        QCOMPARE(opened, 0);
    }

    void editMenuOpensTheButtonDialog()
    {
        Catalogue catalogue("2/6/4");
        MenuNotifier menus;
        menus.choose = "Edit";
        QGraphicsScene scene;
        auto *button = new CatalogueUi(panel(), "Page 5");
        scene.addItem(button);
        button->mSetParam(record());

        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(fixturePos(5) + QPointF(5, 5));
        QCoreApplication::sendEvent(&scene, &event);
        QCOMPARE(menus.menuCalls, 1);
        QCOMPARE(menus.entries, QStringList{"Edit"});
        // The menu entry was triggered inside `sendEvent`, so the dialog is already open without
        // running an event loop.
        cataloguesetwid *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->record().page_num, 5);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

        // Its "canel" reaches the button as an update request only.
        Emissions emissions(button);
        dialog->btn_cancel->click();
        // One update and a total of one together show that cancelling sent no change, press or
        // icon signal.
        QCOMPARE(emissions.update.size(), 1);
        QCOMPARE(emissions.total(), 1);
    }

    void savedDialogTakesOnlyItsOwnIcon()
    {
        Catalogue catalogue("2/6/4");
        CatalogueUi button(panel(), "Page 3");
        button.mSetParam(record());
        Emissions emissions(&button);
        QList<QByteArray> order;
        // The spies count but cannot compare signals with each other, so these connections record
        // the order in which the three arrive.
        connect(&button, &CatalogueUi::eIconChanged, this, [&] { order << "icon"; });
        connect(&button, &NodeUI::ePressUI, this, [&] { order << "press"; });
        connect(&button, &NodeUI::eChange, this, [&] { order << "change"; });

        // The page number matches the button, so the save is meant for it. The background and all
        // ten icons differ from the loaded ones, which makes anything taken beyond icon 3 visible.
        CataloguePage_485 saved = record(3);
        saved.pageBg = "other.png";
        for (int i = 0; i < 10; ++i)
            saved.icon_l[i] = m_icons.extra(QString("saved%1").arg(i), Qt::black);

        button.sEditSave(saved);
        // Read back after the save: entry 3 is new, while entry 2 and the background are still
        // those loaded at the start.
        CataloguePage_485 expected = button.parameter();
        QCOMPARE(expected.icon_l.at(3), saved.icon_l.at(3));
        QCOMPARE(expected.icon_l.at(2), m_icons.path(2));
        QCOMPARE(expected.pageBg, QString("bg.png"));
        QCOMPARE(button.getImage(), saved.icon_l.at(3));
        QCOMPARE(order, (QList<QByteArray>{"icon", "press", "change"}));
        // First emission, first argument. The signal carries the dialog's full icon list, although
        // the button stored just its own entry from it.
        const CataloguePage_Icon sent = emissions.icon.at(0).at(0).value<CataloguePage_Icon>();
        QCOMPARE(sent.icon_index, 3);
        QCOMPARE(sent.icon_set, saved.icon_l);
    }
};

QTEST_MAIN(TstCatalogueUi)
#include "tst_catalogueui.moc"
