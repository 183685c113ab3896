// The curtain item and its second-level page: showing and leaving the page,
// two and three buttons at the catalogue positions, moving the buttons, and
// keeping their positions through paste and reload.

#include "itemtestsupport.h"
#include "recordingnotifier.h"
#include "scenepicture.h"

#include "items/curtainui.h"
#include "items/dialogfactory.h"
#include "items/secondscene.h"
#include "items/secondui.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Picks the menu entry with the given text.
class MenuNotifier : public RecordingNotifier
{
public:
    // Has to equal the entry's text to the letter, so a renamed entry or an added shortcut mark
    // would make the lookup fail.
    QString choose;
    // Answers at once without opening the menu, which would block the test. With no matching entry
    // it returns nullptr, just as QMenu::exec does for a dismissed menu.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        ++menuCalls;
        for (QAction *action : menu->actions())
            if (action->text() == choose)
                return action;
        return nullptr;
    }
};

// Gives the scene point at which to click an item. The sum is right for items neither rotated nor
// scaled, as it adds the local centre to the scene position unchanged.
QPointF centre(const QGraphicsItem *item)
{
    return item->scenePos() + item->boundingRect().center();
}

} // namespace

// The curtain's m_parameter is the record these tests check, and the page's buttons are a second
// view of it. Changes come in from the curtain through sEditSave, mSetParam or setFromStringList,
// and from the page through a drag, a key or a button's own sEditSave. Either way, record and
// buttons must agree afterwards.
class TstCurtainPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    // Runs before every test and every data row, so the RS485 panel chosen in
    // backButtonLivesInTheRecord does not carry over to the next test.
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }
    // The creator set in buttonEditThroughMenu captures that test's locals by reference. Clearing
    // it here also covers a test that returned early from a failed check, where the captured list
    // is already gone.
    void cleanup() { DialogFactory::setCreator(DialogFactory::CurtainPartSettings, {}); }

    // Type 1 has three buttons and type 0 two. The catalogue keeps open and close positions for
    // each layout, under an index equal to the type.
    void buttonsOfCurtainType_data()
    {
        QTest::addColumn<int>("curtainType");
        QTest::addColumn<bool>("stopShown");
        QTest::addColumn<int>("positionIndex");
        QTest::newRow("three buttons") << 1 << true << 1;
        QTest::newRow("two buttons") << 0 << false << 0;
    }

    void buttonsOfCurtainType()
    {
        QFETCH(int, curtainType);
        QFETCH(bool, stopShown);
        QFETCH(int, positionIndex);
        PanelParameter *catalogue = PanelParameter::getInstance();
        CurtainUI curtain(itemtest::knx320());
        Curtain_S p = curtain.m_parameter;
        p.part.curtain_type = curtainType;
        // Saved before the page is first asked for, so the page has to take its layout from the
        // record.
        curtain.sEditSave(p);

        SecondScene *page = curtain.secondScene();
        QCOMPARE(page->sceneRect(), QRectF(0, 0, 320, 240));
        QCOMPARE(page->stopButton()->isVisible(), stopShown);
        QVERIFY(page->backButton()->isVisible());
        QCOMPARE(page->backButton()->pos(), catalogue->getCurtainBackPos());
        QCOMPARE(page->openButton()->pos(), catalogue->getCurtainOpenPos(positionIndex));
        QCOMPARE(page->closeButton()->pos(), catalogue->getCurtainClosePos(positionIndex));
        // The record has to hold the positions as well as the buttons, since copying and loading
        // work from the record.
        QCOMPARE(curtain.m_parameter.part.open.pos, catalogue->getCurtainOpenPos(positionIndex));
        QCOMPARE(curtain.m_parameter.part.close.pos, catalogue->getCurtainClosePos(positionIndex));
        if (stopShown) {
            // The y of 86 is no multiple of 3, so laying out the page does not apply the snapping
            // that a drag does. With two buttons the stop button is hidden and its place is not
            // checked.
            QCOMPARE(page->stopButton()->pos(), QPointF(120, 86));
            QCOMPARE(curtain.m_parameter.part.stop.pos, QPointF(120, 86));
        }
        QVERIFY(!page->openButton()->pixmap().isNull());
        QVERIFY(!page->backButton()->pixmap().isNull());
    }

    void doubleClickShowsPageAndBackReturns()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        // Allocated with new because addItem hands ownership to the scene, which deletes the
        // curtain when it goes out of scope.
        auto *curtain = new CurtainUI(itemtest::knx320());
        scene.addItem(curtain);
        curtain->setPos(10, 60);
        QSignalSpy press(curtain, &NodeUI::ePressUI);
        QList<SecondScene *> shown;
        // The slot collects the pages passed by the signal, so the test can check both how often
        // it fired and which page it carried.
        connect(curtain, &CurtainUI::eDoubleClick, this,
                [&shown](SecondScene *page) { shown << page; });
        QSignalSpy back(curtain, &CurtainUI::eShowCurrentPage);

        // The curtain stands at (10, 60), so this point is 20 pixels inside it on both axes. A
        // single click must select it without opening the page.
        itemtest::click(&scene, QPointF(30, 80));
        QCOMPARE(press.count(), 2);
        QCOMPARE(shown.size(), 0);

        // Starts the count afresh, so the 3 below belongs to the double click alone and does not
        // include the 2 from the click before.
        press.clear();
        itemtest::doubleClick(&scene, QPointF(30, 80));
        QCOMPARE(press.count(), 3);
        QCOMPARE(shown.size(), 1);
        SecondScene *page = shown.first();
        QCOMPARE(page, curtain->secondScene());

        itemtest::click(page, centre(page->backButton()));
        QCOMPARE(back.count(), 1);
        // Only the left button leaves the page; the count staying at 1 shows that a right click,
        // which opens the button's menu, does not.
        itemtest::click(page, centre(page->backButton()), Qt::RightButton);
        QCOMPARE(back.count(), 1);
    }

    void pressOnEmptySpaceClearsSelection()
    {
        CurtainUI curtain(itemtest::knx320());
        SecondScene *page = curtain.secondScene();
        QSignalSpy selected(&curtain, &NodeUI::eSubPagePressUI);
        QSignalSpy cleared(&curtain, &CurtainUI::eClearFocus);
        itemtest::click(page, centre(page->openButton()));
        QCOMPARE(selected.count(), 1);
        // The cast converts the button to the pointer type the signal carries, so that both sides
        // of the comparison have the same type and refer to the same base object.
        QCOMPARE(selected.first().first().value<QGraphicsItem *>(),
                 static_cast<QGraphicsItem *>(page->openButton()));
        QVERIFY(page->isItemSelected());
        // A point near the lower right corner that no button covers in the default layout. If a
        // layout change puts a button there, this click would select instead of clear.
        itemtest::click(page, QPointF(300, 230));
        QCOMPARE(cleared.count(), 1);
        QVERIFY(!page->isItemSelected());
    }

    // Positions snap down to multiples of 3: 100.7 becomes 99 and 50 becomes 48. Past the right
    // edge, x stops at the panel width less the button's 80, so 240, which is already a multiple
    // of 3. Negative values stop at 0.
    void buttonMovesSnapAndMarkChanged_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("fraction, snapped down") << QPointF(100.7, 50) << QPointF(99, 48);
        QTest::newRow("past the right edge") << QPointF(900, 50) << QPointF((320 - 80) / 3 * 3, 48);
        QTest::newRow("past the top left") << QPointF(-50, -50) << QPointF(0, 0);
    }

    void buttonMovesSnapAndMarkChanged()
    {
        QFETCH(QPointF, to);
        QFETCH(QPointF, expected);
        CurtainUI curtain(itemtest::knx320());
        SecondScene *page = curtain.secondScene();
        CurtainOpen *open = page->openButton();
        QSignalSpy change(&curtain, &NodeUI::eChange);
        // Grabs the button 5 pixels inside its corner. The same offset is added to the target, so
        // it cancels out and the button's corner, not the pointer, is sent to the point in the
        // row.
        const QPointF from = open->pos() + QPointF(5, 5);
        itemtest::drag(page, from, to + QPointF(5, 5));
        QCOMPARE(open->pos(), expected);
        QCOMPARE(curtain.m_parameter.part.open.pos, expected);
        // A whole drag counts as one change, however many moves it consists of.
        QCOMPARE(change.count(), 1);
    }

    void arrowKeyNudgesButton()
    {
        CurtainUI curtain(itemtest::knx320());
        SecondScene *page = curtain.secondScene();
        CurtainClose *close = page->closeButton();
        QSignalSpy change(&curtain, &NodeUI::eChange);
        // Starts one pixel from the edge, so the key press has to stop at 0 rather than go
        // negative. The single change expected below covers the placing, checkPos and the key
        // together.
        close->setPos(1, 30);
        close->checkPos();
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        // Hands the key straight to the button, so the test needs neither a view nor the keyboard
        // focus.
        page->sendEvent(close, &left);
        QCOMPARE(curtain.m_parameter.part.close.pos, QPointF(0, 30));
        QCOMPARE(change.count(), 1);
    }

    void buttonEditThroughMenu()
    {
        MenuNotifier menus;
        menus.choose = QStringLiteral("edit");
        QList<DialogFactory::Request> requests;
        // The creator notes the request and returns nullptr, so no dialog opens and the test can
        // look at what was asked for.
        DialogFactory::setCreator(DialogFactory::CurtainPartSettings,
                                  [&](const DialogFactory::Request &r) {
                                      requests << r;
                                      return nullptr;
                                  });
        CurtainUI curtain(itemtest::knx320());
        SecondScene *page = curtain.secondScene();
        itemtest::click(page, centre(page->stopButton()), Qt::RightButton);
        itemtest::click(page, centre(page->backButton()), Qt::RightButton);
        QCOMPARE(menus.menuCalls, 2);
        QCOMPARE(requests.size(), 2);
        // The number tells the dialog which button to edit: 2 is stop and 0 is back. Open and
        // close are 1 and 3, as in clickedButtonShowsNoFocusMark_data.
        QCOMPARE(requests[0].part, 2);
        QCOMPARE(requests[1].part, 0);

        // What the dialog saves: kept exactly, not snapped.
        QSignalSpy change(&curtain, &NodeUI::eChange);
        CurtainNode_S node = curtain.m_parameter.part.stop;
        // Chosen off the grid on both axes: snapping would turn it into (99, 48), so the exact
        // value shows that a saved position is taken as typed.
        node.pos = QPointF(101, 50);
        node.name = QStringLiteral("Halt");
        page->stopButton()->sEditSave(node);
        QCOMPARE(curtain.m_parameter.part.stop.pos, QPointF(101, 50));
        QCOMPARE(curtain.m_parameter.part.stop.name, QStringLiteral("Halt"));
        QCOMPARE(change.count(), 1);
    }

    void buttonPositionsSurvivePasteAndReload()
    {
        CurtainUI curtain(itemtest::knx320());
        SecondScene *page = curtain.secondScene();
        // Drags by the centre, so the centre and not the corner goes to this point. The resulting
        // position is read from the record instead of being worked out here.
        itemtest::drag(page, centre(page->openButton()), QPointF(70, 190));
        const QPointF moved = curtain.m_parameter.part.open.pos;
        // Makes sure the drag had an effect. If the button were still at its catalogue position,
        // the checks below would pass even when the position was lost on the way.
        QVERIFY(moved != PanelParameter::getInstance()->getCurtainOpenPos(1));

        CurtainUI pasted(itemtest::knx320());
        QVERIFY(pasted.setFromStringList(curtain.toStringList()));
        QCOMPARE(pasted.m_parameter.part.open.pos, moved);
        // The page of the pasted curtain is first built here, after the record was filled, and
        // must use the stored position rather than the catalogue's.
        QCOMPARE(pasted.secondScene()->openButton()->pos(), moved);

        CurtainUI loaded(itemtest::knx320());
        loaded.mSetParam(curtain.m_parameter);
        QCOMPARE(loaded.m_parameter.part.open.pos, moved);
        QCOMPARE(loaded.secondScene()->openButton()->pos(), moved);
        QCOMPARE(loaded.m_parameter.part.close.pos, curtain.m_parameter.part.close.pos);
    }

    void recordNeverLaidOutGetsCataloguePositions()
    {
        CurtainUI curtain(itemtest::knx320());
        Curtain_S stored = curtain.m_parameter;
        // Open and close both at (0, 0) mark a record whose page was never laid out. The load then
        // fills in catalogue positions, using those for two buttons because the type is set to 0.
        stored.part.open.pos = QPointF();
        stored.part.close.pos = QPointF();
        stored.part.curtain_type = 0;
        curtain.mSetParam(stored);
        QCOMPARE(curtain.m_parameter.part.open.pos, PanelParameter::getInstance()->getCurtainOpenPos(0));
        QVERIFY(!curtain.secondScene()->stopButton()->isVisible());
    }

    void settingsSaveDerivesButtonImages()
    {
        CurtainUI curtain(itemtest::knx320());
        Curtain_S p = curtain.m_parameter;
        // The three button pictures follow from the curtain's own: same folder, with o_, c_ or s_
        // put before the file name, so 2.png leads to o_2.png, c_2.png and s_2.png.
        p.main.image = QStringLiteral(":/images/3.5_inch/curtain/2.png");
        // The back picture does not follow the curtain's picture; this odd name shows that the
        // save leaves it alone.
        p.part.back.image = QStringLiteral("keep.png");
        curtain.sEditSave(p);
        QCOMPARE(curtain.m_parameter.part.open.image, QStringLiteral(":/images/3.5_inch/curtain/o_2.png"));
        QCOMPARE(curtain.m_parameter.part.close.image, QStringLiteral(":/images/3.5_inch/curtain/c_2.png"));
        QCOMPARE(curtain.m_parameter.part.stop.image, QStringLiteral(":/images/3.5_inch/curtain/s_2.png"));
        QCOMPARE(curtain.m_parameter.part.back.image, QStringLiteral("keep.png"));
        QCOMPARE(curtain.secondScene()->openButton()->getImage(),
                 QStringLiteral(":/images/3.5_inch/curtain/o_2.png"));
        QVERIFY(!curtain.secondScene()->openButton()->pixmap().isNull());
    }

    // The back button keeps its node in the curtain's record: placed at the
    // catalogue position, its picture edited there, and both taken from a
    // loaded record.
    void backButtonLivesInTheRecord()
    {
        // Replaces the KNX panel set by init, and must come before the curtain is built.
        QVERIFY(itemtest::usePanel(itemtest::rs320()));
        PanelParameter *catalogue = PanelParameter::getInstance();
        CurtainUI curtain(itemtest::rs320());
        CurtainBackUI *back = curtain.secondScene()->backButton();
        QCOMPARE(curtain.m_parameter.part.back.pos, catalogue->getCurtainBackPos());
        QCOMPARE(curtain.m_parameter.part.back.image, catalogue->getDefaultCurtainBackIcon());

        QSignalSpy change(&curtain, &NodeUI::eChange);
        CurtainNode_S edited = curtain.m_parameter.part.back;
        // Any picture other than the back button's default will do; with the default itself, a
        // lost edit would go unnoticed.
        edited.image = catalogue->getDefaultCurtainOpenIcon();
        edited.pos = QPointF(40, 40);   // the dialog cannot move it
        back->sEditSave(edited);
        QCOMPARE(curtain.m_parameter.part.back.image, edited.image);
        QCOMPARE(curtain.m_parameter.part.back.pos, catalogue->getCurtainBackPos());
        QCOMPARE(back->pos(), catalogue->getCurtainBackPos());
        QCOMPARE(change.count(), 1);
        // The record handed out for saving must contain the edit as well, not just the live
        // m_parameter. std::get throws if the variant holds another control's record.
        QCOMPARE(std::get<Curtain_S>(curtain.record()).part.back.image, edited.image);

        Curtain_S stored = curtain.m_parameter;
        // Unlike an edit, a load may place the back button away from the catalogue position, and
        // the stored point is kept.
        stored.part.back.pos = QPointF(12, 180);
        CurtainUI loaded(itemtest::rs320());
        loaded.mSetParam(stored);
        QCOMPARE(loaded.secondScene()->backButton()->pos(), QPointF(12, 180));
        QCOMPARE(loaded.m_parameter.part.back.image, edited.image);
        // Comparing sizes checks that the button shows the edited picture, not merely that its
        // path was stored.
        QCOMPARE(loaded.secondScene()->backButton()->pixmap().size(),
                 QPixmap(edited.image).size());
        // A record whose back button was never placed: the catalogue position.
        stored.part.back.pos = QPointF();
        // Loads into a curtain whose page already exists, so a second load has to replace the
        // earlier (12, 180). A position of (0, 0) counts as never placed.
        loaded.mSetParam(stored);
        QCOMPARE(loaded.m_parameter.part.back.pos, catalogue->getCurtainBackPos());
    }

    // The page is built when first shown; until then the record gets exactly
    // the button positions it would get with the page there.
    void recordSameWithOrWithoutPage_data()
    {
        // A comma-separated list of steps for the lambda in the test. The digit ending a
        // load-unplaced or edit step is the curtain type, so "edit-0,edit-1" goes to two buttons
        // and back to three.
        QTest::addColumn<QString>("steps");
        QTest::newRow("new curtain") << "";
        QTest::newRow("stored positions") << "load-placed";
        QTest::newRow("stored, never placed, two buttons") << "load-unplaced-0";
        QTest::newRow("stored, never placed, three buttons") << "load-unplaced-1";
        QTest::newRow("edited to two buttons") << "edit-0";
        QTest::newRow("edited to three buttons") << "edit-0,edit-1";
        QTest::newRow("pasted") << "paste";
    }
    void recordSameWithOrWithoutPage()
    {
        QFETCH(QString, steps);
        // Applies the same steps to whichever curtain it is given, so the two can differ only by
        // the page. A failed QVERIFY in here leaves just the lambda; the failure is recorded but
        // the test runs on.
        auto run = [&steps](CurtainUI &curtain) {
            for (const QString &step : steps.split(',', Qt::SkipEmptyParts)) {
                // Copied anew for every step, so each one builds on the result of the one before.
                Curtain_S p = curtain.m_parameter;
                if (step == "load-placed") {
                    p.part.curtain_type = 0;
                    p.part.open.pos = QPointF(33, 66);
                    p.part.close.pos = QPointF(99, 66);
                    p.part.stop.pos = QPointF(12, 24);
                    curtain.mSetParam(p);
                } else if (step.startsWith("load-unplaced-")) {
                    p.part.curtain_type = step.right(1).toInt();
                    p.part.open.pos = QPointF();
                    p.part.close.pos = QPointF();
                    // The stop button has a position while open and close have none, which shows
                    // whether both curtains treat such a half-placed record alike.
                    p.part.stop.pos = QPointF(5, 5);
                    curtain.mSetParam(p);
                } else if (step.startsWith("edit-")) {
                    p.part.curtain_type = step.right(1).toInt();
                    curtain.sEditSave(p);
                } else if (step == "paste") {
                    CurtainUI source(itemtest::knx320());
                    Curtain_S s = source.m_parameter;
                    s.part.open.pos = QPointF(42, 84);
                    source.mSetParam(s);
                    QVERIFY(curtain.setFromStringList(source.toStringList()));
                }
            }
        };
        CurtainUI shown(itemtest::knx320());
        // Asking for the page builds it, so this curtain has one before any step runs. The other
        // must not be asked until the records have been compared.
        QVERIFY(shown.secondScene());
        CurtainUI unshown(itemtest::knx320());
        run(shown);
        run(unshown);
        // hasSecondScene looks without building. The check proves that none of the steps created
        // the page, without which the comparison would be between two curtains of the same kind.
        QVERIFY(!unshown.hasSecondScene());
        const Curtain_S &a = shown.m_parameter;
        const Curtain_S &b = unshown.m_parameter;
        QCOMPARE(b.part.curtain_type, a.part.curtain_type);
        QCOMPARE(b.part.open.pos, a.part.open.pos);
        QCOMPARE(b.part.close.pos, a.part.close.pos);
        QCOMPARE(b.part.stop.pos, a.part.stop.pos);
        QCOMPARE(b.part.back.pos, a.part.back.pos);
        QCOMPARE(b.part.back.image, a.part.back.image);
        QCOMPARE(unshown.toStringList(), shown.toStringList());

        // Shown late, the page stands where the record says.
        SecondScene *page = unshown.secondScene();
        QCOMPARE(page->openButton()->pos(), b.part.open.pos);
        QCOMPARE(page->closeButton()->pos(), b.part.close.pos);
        QCOMPARE(page->stopButton()->isVisible(), b.part.curtain_type == 1);
        // Building the page late must not lay the buttons out again and so change the record.
        QCOMPARE(unshown.m_parameter.part.open.pos, a.part.open.pos);
    }

    // The buttons of the page show the overlap mark only: a clicked
    // button, which takes the focus, looks as it did (a control clicked on
    // its page turns grey beneath its picture).
    void clickedButtonShowsNoFocusMark_data()
    {
        QTest::addColumn<int>("part");   // as the button dialog numbers them
        QTest::newRow("open") << 1;
        QTest::newRow("stop") << 2;
        QTest::newRow("close") << 3;
    }

    void clickedButtonShowsNoFocusMark()
    {
        QFETCH(int, part);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clear = dir.filePath("clear.png");   // shows whatever is drawn beneath it
        QImage picture(60, 60, QImage::Format_ARGB32);
        // Fully transparent, so a grey focus mark beneath the picture would show through; an
        // opaque picture would hide it and the test would prove nothing.
        picture.fill(Qt::transparent);
        QVERIFY(picture.save(clear));

        CurtainUI curtain(itemtest::knx320());
        Curtain_S p = curtain.m_parameter;
        p.part.curtain_type = 1;   // three buttons
        curtain.sEditSave(p);
        SecondScene *page = curtain.secondScene();
        // The casts bring the three button classes to their common base, as both branches of a
        // conditional need one type.
        SecondUI *button = part == 1 ? static_cast<SecondUI *>(page->openButton())
                                     : part == 2 ? static_cast<SecondUI *>(page->stopButton())
                                                 : static_cast<SecondUI *>(page->closeButton());
        QCOMPARE(button->partNumber(), part);
        button->setImage(clear);
        button->adjustPos();   // where a click leaves it
        // An overlap mark would be drawn in both renderings and blur what is being compared, so
        // the button must stand clear of the others first.
        QVERIFY(!button->overlapsOther());
        // The scene has no view to activate it, and QGraphicsItem::hasFocus returns false while
        // its scene is inactive.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(page, &activate);
        const QRect rect = button->sceneBoundingRect().toAlignedRect();
        // Inside the selection handles a click draws at its edges.
        const QRect inside = rect.adjusted(3, 3, -3, -3);
        const QImage before = scenepicture::render(page).copy(inside);

        itemtest::click(page, centre(button));
        // Without this check the equal pictures could simply mean that the click never gave the
        // button the focus.
        QVERIFY(button->hasFocus());
        QVERIFY(page->isItemSelected());
        // The same rectangle is cut from both renderings, so the button must not have moved, or
        // the comparison would cover different parts of it.
        QCOMPARE(button->sceneBoundingRect().toAlignedRect(), rect);
        QCOMPARE(scenepicture::render(page).copy(inside), before);
    }

    void overlappingButtonIsMarked()
    {
        CurtainUI curtain(itemtest::knx320());
        SecondScene *page = curtain.secondScene();
        QVERIFY(!page->openButton()->overlapsOther());
        // Ten pixels on each axis is far less than the button's width of 80, so the two must
        // intersect. Setting the position is enough; no drag or checkPos is needed for the overlap
        // to be found.
        page->closeButton()->setPos(page->openButton()->pos() + QPointF(10, 10));
        QVERIFY(page->openButton()->overlapsOther());
    }
};

// Provides the application object that pixmaps, scenes and focus handling need before the first
// slot runs.
QTEST_MAIN(TstCurtainPage)
#include "tst_curtainpage.moc"
