// The page scene: a new page, palette drops with the page rules and slot
// snapping, copy / paste / cut through the context menu, and what the scene
// draws (handles, overlap marks).
#include "scenepicture.h"
#include "scenetestsupport.h"

#include "items/boxgroupitem.h"
#include "items/nodeui.h"
#include "items/overlapmarks.h"
#include "items/sceneheaderui.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace scenetest;
using scenepicture::render;

namespace {

// Compared as a whole with the recorded message, so the line break and the wording have to stay
// equal to the scene's text.
const QString Refusal = QStringLiteral("This page had another item.\nPlease create another page!");

// Asked for on each call and not stored, because usePanel can load another catalogue between
// tests.
QString switchIcon()
{
    return PanelParameter::getInstance()->getDefaultSwitchIcon();
}

// The two captions have to match a palette entry together; the icon alone does not decide the
// type. Without a translator installed the English words are the ones that match.
void dropSwitch(GraphicsScene *scene, QPointF at)
{
    dropAt(scene, at, switchIcon(), QStringLiteral("switch function"), QStringLiteral("switch"));
}

// Same path as dropSwitch, but the result is a full-page control, so the page rule applies and the
// given point does not become its position.
void dropThermostat(GraphicsScene *scene, QPointF at)
{
    dropAt(scene, at, PanelParameter::getInstance()->getDefaultHvacIcon(),
           QStringLiteral("HVAC function"), QStringLiteral("HVAC"));
}

// The copy list of a new control of the type on a page of the panel type.
QStringList copyListOf(int panelType, int itemType)
{
    // Uses a panel and a scene of its own, so the page under test stays untouched and the returned
    // list outlives both. The catalogue stays the one loaded last: with type 50 the panel type in
    // the scene changes, not the catalogue.
    Panel_S panel;
    panel.panel_type = panelType;
    panel.panel_size = QSize(320, 240);
    GraphicsScene scene(nullptr, &panel);
    NodeUI *item = scene.addControl(itemType, QPointF(40, 50));
    item->setFocus();
    QSignalSpy spy(&scene, &GraphicsScene::eCopyUI);
    scene.sCopyUI();
    return spy.isEmpty() ? QStringList() : spy.first().first().toStringList();
}

// What ends or makes the overlap of a control with another.
enum MarkChange { MovedApart, MovedOnto, Hidden, Deleted };

// Runs the events until the views have drawn what is pending.
void settleViews()
{
    // One pass of the event loop may not be enough, since handling one update can post the next.
    // Five waits of 10 ms give such follow-up repaints about 50 ms to finish.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(10);
}

// The pixels of rect in image, the same way for any image format.
QImage pixelsOf(const QImage &image, const QRect &rect)
{
    // QImage comparison also depends on the pixel format, so both sides are brought to RGB32
    // before they are compared. The copy comes first, which keeps the conversion to the pixels
    // that matter.
    return image.copy(rect).convertToFormat(QImage::Format_RGB32);
}

// Pixels of rect in image that only the overlap frame gives a black
// picture (the tint alone leaves it dark red): of its red line, and of its
// white lining.
struct Frame
{
    int red = 0;
    int white = 0;
};
// Sorts pixels by colour limits. Pure red (255, 0, 0) counts as red and (255, 255, 255) as white,
// while a dark red of at most 160 counts as neither, which keeps the tint out. No pixel can count
// twice, because red needs green below 80 and white needs it above 160. The loops include bottom()
// and right(), which are the last pixels inside a QRect.
Frame framePixels(const QImage &image, const QRect &rect)
{
    Frame f;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            f.red += c.red() > 160 && c.green() < 80 ? 1 : 0;
            f.white += c.red() > 160 && c.green() > 160 && c.blue() > 160 ? 1 : 0;
        }
    }
    return f;
}

// scene->items() also returns child items, such as the single dots of the page index, so items
// that have a parent are left out of the count.
int topLevelCount(const QGraphicsScene *scene)
{
    int n = 0;
    for (QGraphicsItem *item : scene->items())
        n += item->parentItem() ? 0 : 1;
    return n;
}

} // namespace

// The tests share more than the panel member: the layout singleton, the catalogue, the static
// press flag of GraphicsScene and the header clock. init() resets the first three before every
// test and data row, so a test may change them freely, but one that depends on a layout has to
// choose it itself before it places controls.
class TstGraphicsScene : public QObject
{
    Q_OBJECT

private:
    // The scenes are given its address, so a change here reaches a scene that already exists.
    // Tests that need another panel type set it before they build the scene.
    Panel_S m_panel;

private slots:
    // The clock is fixed at 5 March 2016, 9:07, so the header text can be compared exactly: it
    // becomes "03 - 05  09 : 07". The result of registerImages is not checked here; the new-page
    // test skips its pixel part when the background image is missing.
    void initTestCase()
    {
        registerImages();
        setHeaderClockSource([] { return QDateTime(QDate(2016, 3, 5), QTime(9, 7)); });
    }

    // Qt Test calls this before each test function and again before each data row. The press flag
    // is static and would otherwise carry over from a scene that is already gone, and the panel
    // type has to return to 0 after the rows that use 50.
    void init()
    {
        usePanel(0, 320, 240);
        m_panel.panel_type = 0;
        m_panel.panel_size = QSize(320, 240);
        GraphicsScene::fullPageItemPressed = 0;
    }

    // The clock source is global to the header code, so the fixed time is taken out again with an
    // empty function.
    void cleanupTestCase() { setHeaderClockSource({}); }

    void newPageShowsHeaderDotsAndBackground()
    {
        GraphicsScene scene(nullptr, &m_panel);
        scene.setPageName(QStringLiteral("Living"));
        // Three pages with index 1 current. The index counts from 0, so the second dot is the one
        // that carries the A.png image further down.
        scene.setPageNumber(3, 1);

        QCOMPARE(scene.sceneRect(), QRectF(0, 0, 320, 240));
        // The page name, the clock and the dot group make three. Single dots are children of their
        // group and do not add to the count, and the background is not an item.
        QCOMPARE(topLevelCount(&scene), 3);
        QVERIFY(scene.getItemsList().isEmpty());
        QCOMPARE(scene.getTextColor(), QStringLiteral("#ffffff"));
        QCOMPARE(scene.getBackground(), PanelParameter::getInstance()->getDefaultMainBg());

        QCOMPARE(scene.headerName()->text(), QStringLiteral("Living"));
        QCOMPARE(scene.headerName()->pos(), PanelParameter::getInstance()->getHeaderNamePos());
        QCOMPARE(scene.headerTime()->timeText(), QStringLiteral("03 - 05  09 : 07"));
        QCOMPARE(scene.headerTime()->pos(), PanelParameter::getInstance()->getHeaderTimePos());

        BoxGroupItem *dots = scene.boxGroup();
        QCOMPARE(dots->pos(), PanelParameter::getInstance()->getPageIndexPos());
        QCOMPARE(scene.getPageCount(), 3);
        QCOMPARE(scene.getPageIndex(), 1);
        // More dots may exist than there are pages, so the visible ones are counted and not the
        // length of the list.
        int visible = 0;
        for (OneBoxItem *box : dots->boxes())
            visible += box->isVisible() ? 1 : 0;
        QCOMPARE(visible, 3);
        QCOMPARE(dots->boxes().at(1)->image(), QStringLiteral(":/images/general/A.png"));

        if (!QFile::exists(scene.getBackground()))
            QSKIP("image resources not built");
        // Shown, the background image covers the page: no pixel keeps the black fill.
        scene.setCurrentPage(true);
        // The centre shows that the image is drawn at all. Pixel (319, 239) is the last one of a
        // 320 x 240 page and would stay black if the image were too small or shifted up or left.
        const QImage image = render(&scene);
        QVERIFY(image.pixelColor(160, 120) != QColor(Qt::black));
        QVERIFY(image.pixelColor(319, 239) != QColor(Qt::black));
    }

    // The rejected rows are a hex value with five digits, a length that no QColor form has, and a
    // word that is not a colour name. A known name such as "red" is accepted.
    void textColourReachesControlsAndHeader_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("six digits") << "#12ab34" << true;
        QTest::newRow("five digits") << "#12ab3" << false;
        QTest::newRow("name") << "red" << true;
        QTest::newRow("garbage") << "notacolour" << false;
    }

    // The control is added before the colour is set, so the test covers passing the change on to
    // existing items. An accepted colour comes back exactly as spelled, "red" and not "#ff0000"; a
    // rejected one leaves the default white everywhere and emits no signal.
    void textColourReachesControlsAndHeader()
    {
        QFETCH(QString, colour);
        QFETCH(bool, accepted);
        GraphicsScene scene(nullptr, &m_panel);
        NodeUI *item = scene.addControl(SwitchItemType, QPointF(100, 100));
        QSignalSpy spy(&scene, &GraphicsScene::eChangeTextColor);
        scene.setTextColor(colour);
        const QString expected = accepted ? colour : QStringLiteral("#ffffff");
        QCOMPARE(spy.count(), accepted ? 1 : 0);
        QCOMPARE(scene.getTextColor(), expected);
        QCOMPARE(item->getTextColor(), expected);
        QCOMPARE(scene.headerName()->textColor(), expected);
        QCOMPARE(scene.headerTime()->textColor(), expected);
    }

    // Slot texts are x/y positions. Cells are numbered from 1, row by row: in 2*4 cell 2 is the
    // second column of the first row at 92/42, and cell 8 the fourth column of the second row at
    // 252/135. In 2*3 the second row starts with cell 4. The two free rows have no slot, and the
    // last one has a cursor so near the corner that the control must be pulled back inside.
    void dropSnapsToSlotOrLandsAtPoint_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QString>("slot");   // expected slot text, or "" for the free layout

        QTest::newRow("2*4 cell 2") << "2*4" << QPointF(100, 100) << "92/42";
        QTest::newRow("2*4 cell 8") << "2*4" << QPointF(250, 150) << "252/135";
        QTest::newRow("2*3 cell 4") << "2*3" << QPointF(10, 200) << "25/135";
        QTest::newRow("free") << "" << QPointF(100, 100) << "";
        QTest::newRow("free, clamped") << "" << QPointF(315, 235) << "";
    }

    void dropSnapsToSlotOrLandsAtPoint()
    {
        QFETCH(QString, layout);
        QFETCH(QPointF, cursor);
        QFETCH(QString, slot);
        UiPointSetClass *layouts = UiPointSetClass::getInstance();
        // The index just past the last layout name stands for the free layout, which has no slots
        // to snap to.
        layouts->SetCurrentComcoboxIndex(layout.isEmpty() ? freeLayoutIndex() : layoutIndex(layout));

        GraphicsScene scene(nullptr, &m_panel);
        QSignalSpy changes(&scene, &GraphicsScene::eChange);
        // The property window lists the control where it was when focused.
        QList<QPointF> focusedAt;
        // The position is stored when the signal arrives. Keeping the item pointer would not do,
        // since it would show the final position even if the signal had come before the snap.
        connect(&scene, &GraphicsScene::ePressFocusUI, this,
                [&focusedAt](QGraphicsItem *focused) { focusedAt << focused->pos(); });
        dropSwitch(&scene, cursor);

        QCOMPARE(scene.getItemsList().size(), 1);
        NodeUI *item = scene.getItemsList().first();
        QCOMPARE(item->type(), int(SwitchItemType));
        QCOMPARE(item->m_listIndex, 0);
        QCOMPARE(scene.getCurrentItem(), static_cast<QGraphicsItem *>(item));
        QVERIFY(changes.count() >= 1);

        QPointF expected;
        if (!slot.isEmpty()) {
            expected = UiPointSetClass::stringToPoint(slot);
        } else {
            // In the free layout the cursor marks the middle of the icon, so half its size is
            // taken off and the result cut to a whole number. For an icon and control both 60
            // wide, cursor x 100 gives 100 - 30 = 70, and 315 gives 285, which is then limited to
            // 320 - 60 = 260.
            const QImage icon(switchIcon());
            const QPointF drop(int(cursor.x() - icon.width() / 2), int(cursor.y() - icon.height() / 2));
            const QRectF b = item->boundingRect();
            expected = QPointF(qMin(drop.x(), double(int(320 - b.width()))),
                               qMin(drop.y(), double(int(240 - b.height()))));
        }
        QCOMPARE(item->pos(), expected);
        // The record is kept in a variable because get_if points into it. Both the item and its
        // record have to hold the final position.
        const ControlRecord held = item->record();
        const Switch_S *record = std::get_if<Switch_S>(&held);
        QVERIFY(record);
        QCOMPARE(record->pos, expected);
        QVERIFY(!focusedAt.isEmpty());
        // The last focus signal must report the snapped or clamped place, as the property window
        // would otherwise list the position before it.
        QCOMPARE(focusedAt.last(), expected);
        QCOMPARE(scene.getSelectRect().topLeft(), expected.toPoint());
    }

    // Category and control captions are given as the palette shows them under the loaded
    // translation. Type 0 means that no control is expected: with Chinese active the English
    // captions match nothing, so the comparison works on translated text alone.
    void dropMatchesTranslatedPaletteCaptions_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("type");
        QTest::newRow("Chinese switch") << "tr_SC.qm" << "开关功能" << "开关" << int(SwitchItemType);
        QTest::newRow("Chinese music") << "tr_SC.qm" << "背景音乐功能" << "背景音乐" << int(BgMusicItemType);
        QTest::newRow("German switch") << "tr_de_SC.qm" << "Funktion Schalter" << "Schalter"
                                       << int(SwitchItemType);
        QTest::newRow("German music") << "tr_de_SC.qm" << "Funktion Hintergrund-Musik"
                                      << "Hintergrund-Musik" << int(BgMusicItemType);
        QTest::newRow("English caption under Chinese") << "tr_SC.qm" << "switch function" << "switch" << 0;
    }

    void dropMatchesTranslatedPaletteCaptions()
    {
        QFETCH(QString, qm);
        QFETCH(QString, category);
        QFETCH(QString, control);
        QFETCH(int, type);
        QTranslator translator;
        // The .qm files are looked up beside the binary directory, so the translations have to be
        // built before this test can pass.
        QVERIFY2(translator.load(testsupport::binDir() + "/../translations/" + qm),
                 "build the translations first");
        // Installed before the scene is built and the drop is sent, because the captions are
        // compared during the drop.
        QCoreApplication::installTranslator(&translator);
        GraphicsScene scene(nullptr, &m_panel);
        dropAt(&scene, QPointF(100, 100), switchIcon(), category, control);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(scene.getItemsList().size(), type ? 1 : 0);
        if (type)
            QCOMPARE(scene.getItemsList().first()->type(), type);
    }

    // Both orders are tested, as the rule has to hold from either side: a page with any control
    // refuses a full-page one, and a page with a full-page control refuses every other.
    void fullPageControlKeepsItsPageAlone_data()
    {
        QTest::addColumn<bool>("switchFirst");
        QTest::newRow("thermostat onto a switch") << true;
        QTest::newRow("switch onto a thermostat") << false;
    }

    void fullPageControlKeepsItsPageAlone()
    {
        QFETCH(bool, switchFirst);
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        RecordingNotifier notes;
        GraphicsScene scene(nullptr, &m_panel);
        if (switchFirst) {
            dropSwitch(&scene, QPointF(100, 100));
            dropThermostat(&scene, QPointF(150, 150));
        } else {
            dropThermostat(&scene, QPointF(150, 150));
            QVERIFY(scene.getLargeIconFlag());
            // The thermostat was dropped at (150, 150) but stands at the catalogue's position,
            // because a full-page control does not follow the cursor.
            QCOMPARE(scene.getItemsList().first()->pos(), PanelParameter::getInstance()->getHvacPos());
            dropSwitch(&scene, QPointF(100, 100));
        }
        QCOMPARE(scene.getItemsList().size(), 1);
        QCOMPARE(scene.getItemsList().first()->type(),
                 int(switchFirst ? SwitchItemType : ThermostatItemType));
        // One refusal gives exactly one message. The title is compared as the scene spells it, so
        // both texts have to change together.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages.first().title, QStringLiteral("Warnning"));
        QCOMPARE(notes.messages.first().text, Refusal);
    }

    // For panel type 50 the scene asks for a catalogue page icon, "7" for music and "3" for the
    // air conditioner. With type 0 the same controls ask for nothing, which the empty text stands
    // for.
    void fullPageDropAsksForCatalogueIcon_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("icon");   // "" when nothing is asked
        QTest::newRow("RS485 music") << 50 << "bgMusic" << "7";
        QTest::newRow("RS485 air conditioner") << 50 << "aircondiction" << "3";
        QTest::newRow("KNX music") << 0 << "bgMusic" << "";
        QTest::newRow("KNX thermostat") << 0 << "HVAC" << "";
        QTest::newRow("KNX air meter") << 0 << "airMeter" << "";
    }

    void fullPageDropAsksForCatalogueIcon()
    {
        QFETCH(int, panelType);
        QFETCH(QString, control);
        QFETCH(QString, icon);
        // The catalogue is loaded for the row's type and the panel member set to the same value;
        // the scene reads both, so they must agree.
        PanelParameter *catalogue = usePanel(panelType, 320, 240);
        m_panel.panel_type = panelType;
        GraphicsScene scene(nullptr, &m_panel);
        QSignalSpy spy(&scene, &GraphicsScene::eSetCurrentCataloguePageIcon);
        const QString category = control == QLatin1String("bgMusic") ? control : control + " function";
        dropAt(&scene, QPointF(5, 5), catalogue->getDefaultIconByName(control), category, control);
        QCOMPARE(scene.getItemsList().size(), 1);
        QVERIFY(scene.getLargeIconFlag());
        // init() set this to 0, so the 1 comes from this drop. It is static and would show the
        // same value through any scene.
        QCOMPARE(GraphicsScene::fullPageItemPressed, 1);
        QCOMPARE(spy.count(), icon.isEmpty() ? 0 : 1);
        if (!icon.isEmpty())
            QCOMPARE(spy.first().first().toString(), icon);
        // Wherever it is dropped, a full-page control stands at its default position.
        NodeUI *item = scene.getItemsList().first();
        const QPointF expected = catalogue->getControlPosByName(control);
        QCOMPARE(item->pos(), expected);
        QCOMPARE(item->recordPos(), expected);
    }

    // A press on the header makes the header the current item and sets the static press flag back
    // to 0. The page still refuses the switch afterwards, so the rule has to look at what the page
    // holds and not at what was pressed last.
    void pressOnHeaderKeepsFullPageRule()
    {
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        RecordingNotifier notes;
        GraphicsScene scene(nullptr, &m_panel);
        dropThermostat(&scene, QPointF(150, 150));
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        // Two pixels inside the name's corner, so the press hits the name and not the empty page
        // beside it.
        press.setScenePos(scene.headerName()->pos() + QPointF(2, 2));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &press);
        QCOMPARE(scene.getCurrentItem(), static_cast<QGraphicsItem *>(scene.headerName()));
        QCOMPARE(GraphicsScene::fullPageItemPressed, 0);
        dropSwitch(&scene, QPointF(100, 10));
        QCOMPARE(scene.getItemsList().size(), 1);
        QCOMPARE(notes.messages.size(), 1);
    }

    // Covers two ways to bring no usable control: a category from the palette paired with a
    // caption that does not belong to it, and plain text that lacks the palette's payload
    // altogether. Neither may create an item.
    void dropOfOtherDataCreatesNothing()
    {
        GraphicsScene scene(nullptr, &m_panel);
        // Captions that match no palette entry, and a drag of plain text.
        dropAt(&scene, QPointF(100, 100), switchIcon(), QStringLiteral("switch function"),
               QStringLiteral("dimming"));
        auto *text = new QMimeData;
        text->setText(QStringLiteral("1/2/3"));
        // Just the drop is sent, without enter and move, so the drop handler has to check the data
        // itself and cannot rely on an earlier refusal.
        sendDrag(&scene, QEvent::GraphicsSceneDrop, QPointF(100, 100), text);
        delete text;
        QVERIFY(scene.getItemsList().isEmpty());
    }

    // The current cell is shared state and can be larger than the chosen layout has slots.
    // Snapping then has to return the item's own position.
    void snapIgnoresCellWithoutSlot()
    {
        UiPointSetClass *layouts = UiPointSetClass::getInstance();
        layouts->SetCurrentComcoboxIndex(layoutIndex(QStringLiteral("1*2")));
        layouts->location.currentCell = 8;   // left over from a layout with more cells
        GraphicsScene scene(nullptr, &m_panel);
        NodeUI *item = scene.addControl(SwitchItemType, QPointF(40, 50));
        QCOMPARE(scene.snapToLayoutSlot(item), QPointF(40, 50));
        // Cells count from 1, so 0 names no slot either and leaves the position as it is.
        layouts->location.currentCell = 0;
        QCOMPARE(scene.snapToLayoutSlot(item), QPointF(40, 50));
        // Drawing the slot highlight reads no cell either.
        layouts->location.slotTarget = true;
        layouts->location.currentCell = 8;
        // Nothing is compared here. The step passes when drawing with a cell that does not exist
        // gets to its end.
        render(&scene);
    }

    // Walks one control through the whole menu path. Copy sends the list from the scene to the
    // ScreenWid buffer, which answers with the flag that enables Paste; Paste asks the screen, and
    // the screen hands its buffer back to the scene. The connections below stand for that circuit,
    // and without one of them the menu entries would have no effect.
    void copyPasteAndCut()
    {
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        MenuNotifier notes;
        ScreenWid screen(nullptr, &m_panel);
        GraphicsScene scene(nullptr, &m_panel);
        connect(&scene, &GraphicsScene::eCopyUI, &screen, &ScreenWid::sCopyItem);
        connect(&scene, &GraphicsScene::ePasterItem, &screen,
                [&] { screen.sPasterItemCommand(&scene); });
        connect(&screen, &ScreenWid::eSetPasterFlag, &scene, &GraphicsScene::setPasterFlag);
        scene.setSceneLayout(freeLayoutIndex());
        // Makes the scene the one the screen works on, which has to happen before the copy, cut
        // and layout steps that go through the screen.
        screen.sGraphicsSceneToShow(&scene);

        dropSwitch(&scene, QPointF(100, 100));
        NodeUI *first = scene.getItemsList().first();
        const QPointF firstPos = first->pos();

        // Paste is offered only once something was copied.
        contextMenuAt(&scene, QPointF(200, 60));
        // The menu over an empty spot offers Paste alone, and it is disabled until the screen has
        // reported a filled buffer.
        QCOMPARE(notes.lastEntries, QStringList{QStringLiteral("Paste")});
        QCOMPARE(notes.lastEnabled, QList<bool>{false});

        // Copy works on the focused control, so focus is set here and does not depend on what the
        // menu event does to it.
        first->setFocus();
        notes.choose = QStringLiteral("Copy");
        contextMenuAt(&scene, firstPos + QPointF(5, 5));
        QCOMPARE(notes.lastEntries, (QStringList{"Edit", "Copy", "Cut", "Delete"}));
        // The first element is the item type as a number. Qt's own types end below 65536, which is
        // QGraphicsItem::UserType, and the switch is the next number, 65537.
        QCOMPARE(screen.copyBuffer().value(0), QStringLiteral("65537"));
        QVERIFY(scene.getPasterFlag());

        notes.choose = QStringLiteral("Paste");
        contextMenuAt(&scene, QPointF(200, 60));
        QCOMPARE(scene.getItemsList().size(), 2);
        NodeUI *second = scene.getItemsList().at(1);
        QCOMPARE(second->type(), int(SwitchItemType));
        QCOMPARE(second->m_listIndex, 1);
        // A paste in the free layout puts the control's corner at the menu position itself; no
        // half icon is taken off as with a drop.
        QCOMPARE(second->pos(), QPointF(200, 60));
        const ControlRecord firstRecord = first->record();
        const ControlRecord secondRecord = second->record();
        const Switch_S *a = std::get_if<Switch_S>(&firstRecord);
        const Switch_S *b = std::get_if<Switch_S>(&secondRecord);
        QVERIFY(a && b);
        QCOMPARE(b->name, a->name);
        QCOMPARE(b->image, a->image);
        QCOMPARE(b->panel.panel_type, a->panel.panel_type);
        QCOMPARE(b->pos, QPointF(200, 60));
        // The pasted record shares name and image with the first but must hold its own position,
        // or saving the page would put both controls on one spot.
        QVERIFY(b->pos != a->pos);

        // Cut the first: it leaves the list, the second moves up, and neither a
        // layout choice nor a property edit reaches the removed item.
        first->setFocus();
        notes.choose = QStringLiteral("Cut");
        contextMenuAt(&scene, firstPos + QPointF(5, 5));
        // The removed control is deleted through the event loop, so the pending deletes are run
        // here. The checks that follow then work with an item that is really gone, not one that is
        // still waiting.
        processDeletes();
        QCOMPARE(scene.getItemsList().size(), 1);
        QCOMPARE(scene.getItemsList().first(), second);
        // The index has to follow the place in the list: once the first control has left, the
        // second moves from 1 to 0.
        QCOMPARE(second->m_listIndex, 0);
        QCOMPARE(scene.getCurrentItem(), nullptr);
        QCOMPARE(screen.editTarget(), nullptr);
        // Sends an edit with no target and then a new layout. Both must get through without
        // touching the deleted control, and the buffer must keep the list that the cut put there.
        screen.eItemChanged(nullptr, QString(), QString());
        screen.sSetCurrentLayout(layoutIndex(QStringLiteral("2*4")));
        QCOMPARE(screen.copyBuffer().value(0), QStringLiteral("65537"));
    }

    // The expected result is split in two: how many controls arrive and whether the user gets the
    // page rule's message. Rows with a broken or foreign list add nothing and stay silent; the
    // message belongs to a well-formed control that the page has no room for.
    void pasteRules_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("holdThermostat");
        QTest::addColumn<int>("items");      // controls added by the paste
        QTest::addColumn<bool>("refused");   // the page rule's message

        QTest::newRow("switch") << "switch" << false << 1 << false;
        QTest::newRow("switch onto thermostat") << "switch" << true << 0 << true;
        QTest::newRow("thermostat onto thermostat") << "thermostat" << true << 0 << true;
        QTest::newRow("thermostat onto empty page") << "thermostat" << false << 1 << false;
        QTest::newRow("no position") << "short" << false << 0 << false;
        QTest::newRow("five elements") << "five" << false << 0 << false;
        QTest::newRow("short body") << "short body" << false << 0 << false;
        QTest::newRow("other protocol") << "rs485 switch" << false << 0 << false;
        QTest::newRow("unknown type") << "catalogue" << false << 0 << false;
        QTest::newRow("no number") << "garbage" << false << 0 << false;
        QTest::newRow("empty") << "empty" << false << 0 << false;
    }

    void pasteRules()
    {
        QFETCH(QString, source);
        QFETCH(bool, holdThermostat);
        QFETCH(int, items);
        QFETCH(bool, refused);
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());

        // Most lists are made from this one. Elements 0 to 3 are the item type and the panel's
        // type, width and height, so a cut after 4 leaves no position, and cuts after 5 or 7 leave
        // a control that is incomplete.
        const QStringList switchList = copyListOf(0, SwitchItemType);
        QStringList list;
        if (source == QLatin1String("switch"))
            list = switchList;
        else if (source == QLatin1String("thermostat"))
            list = copyListOf(0, ThermostatItemType);
        else if (source == QLatin1String("short"))
            list = switchList.mid(0, 4);
        else if (source == QLatin1String("five"))
            list = switchList.mid(0, 5);
        else if (source == QLatin1String("short body"))
            list = switchList.mid(0, 7);
        else if (source == QLatin1String("rs485 switch"))
            list = copyListOf(50, SwitchItemType);
        else if (source == QLatin1String("catalogue"))
            list = QStringList{QStringLiteral("65546")} + switchList.mid(1);
        else if (source == QLatin1String("garbage"))
            list = QStringList{QStringLiteral("abc")} + switchList.mid(1);
        // Makes sure that the copy itself worked. A list that came out empty by accident would add
        // nothing too, and the refusing rows would pass for the wrong reason.
        if (source != QLatin1String("empty"))
            QVERIFY(list.size() >= 4);

        RecordingNotifier notes;
        GraphicsScene scene(nullptr, &m_panel);
        if (holdThermostat)
            dropThermostat(&scene, QPointF(100, 100));
        const int before = scene.getItemsList().size();
        // Counted besides the control list, because a control can be in the scene without being
        // listed. After a refused paste both numbers have to be as before.
        const int sceneItems = scene.items().size();
        // Set up after the thermostat was dropped, so its own change is not taken for one caused
        // by the paste.
        QSignalSpy changed(&scene, &GraphicsScene::eChange);
        scene.pasteItem(list);
        QCOMPARE(scene.getItemsList().size(), before + items);
        QCOMPARE(notes.messages.size(), refused ? 1 : 0);
        // Only a control that arrives changes the project.
        QCOMPARE(changed.count() > 0, items > 0);
        if (items == 0)
            QCOMPARE(scene.items().size(), sceneItems);   // a discarded control leaves nothing behind
    }

    // The first row writes the panel's real values and is the counter-check: it shows that
    // replacing these elements does not spoil the list. The "other size" row keeps type 0 and
    // differs in width and height alone.
    void pasteFromAnotherPanelModelAddsNothing_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("panel");   // type/width/height written in the list
        QTest::newRow("switch, same model") << int(SwitchItemType) << "0/320/240";
        QTest::newRow("switch, other model") << int(SwitchItemType) << "2/480/800";
        QTest::newRow("switch, other size") << int(SwitchItemType) << "0/480/272";
        QTest::newRow("dimming, other model") << int(DimmingItemType) << "2/480/800";
        QTest::newRow("curtain, other model") << int(CurtainItemType) << "2/480/800";
        QTest::newRow("scene, other model") << int(SceneItemType) << "2/480/800";
        QTest::newRow("custom, other model") << int(CustomItemType) << "2/480/800";
    }

    // A control copied on another panel model would arrive with that model's
    // icon and size: the paste adds nothing.
    void pasteFromAnotherPanelModelAddsNothing()
    {
        QFETCH(int, itemType);
        QFETCH(QString, panel);
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        QStringList list = copyListOf(0, itemType);
        const QStringList model = panel.split('/');
        // Overwrites elements 1 to 3, the panel's type, width and height. The rest of the list
        // stays valid, so a refusal can come from these three alone.
        for (int i = 0; i < 3; ++i)
            list[1 + i] = model.at(i);
        RecordingNotifier notes;
        GraphicsScene scene(nullptr, &m_panel);
        const int sceneItems = int(scene.items().size());
        QSignalSpy changed(&scene, &GraphicsScene::eChange);
        scene.pasteItem(list);
        const bool same = panel == "0/320/240";
        QCOMPARE(scene.getItemsList().size(), same ? 1 : 0);
        QCOMPARE(changed.count() > 0, same);
        if (!same)
            QCOMPARE(scene.items().size(), sceneItems);
        // This refusal is silent, unlike the page rule, which shows a message.
        QVERIFY(notes.messages.isEmpty());
    }

    void pastedThermostatTakesDefaultPosition()
    {
        GraphicsScene scene(nullptr, &m_panel);
        // The copied thermostat was added at (40, 50). The pasted one must take the default
        // position instead, in the item and in its record alike.
        scene.pasteItem(copyListOf(0, ThermostatItemType));
        QCOMPARE(scene.getItemsList().size(), 1);
        QVERIFY(scene.getLargeIconFlag());
        NodeUI *item = scene.getItemsList().first();
        QCOMPARE(item->recordPos(), item->pos());
        // Clamping must change nothing, which shows that the default position already lies inside
        // the panel.
        QCOMPARE(QPointF(item->clampPos()), item->pos());
    }

    // The middle one of three controls is deleted, as that is where a stale index shows: the third
    // control has to move from index 2 to 1, while the first keeps 0.
    void deleteKeepsListIndexes()
    {
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        MenuNotifier notes;
        const QList<QPointF> at{{30, 40}, {120, 40}, {210, 40}};
        // Three controls appended the way a load does.
        GraphicsScene page(nullptr, &m_panel);
        OnePage_S one;
        for (const QPointF &p : at) {
            Switch_S s;
            s.panel = m_panel;
            s.pos = p;
            one.switch_l << s;
        }
        page.setPageItems(one);
        QCOMPARE(page.getItemsList().size(), 3);
        NodeUI *middle = page.getItemsList().at(1);
        notes.choose = QStringLiteral("Delete");
        // Five pixels inside the control, so the menu belongs to the middle control. MenuNotifier
        // triggers Delete while the menu runs.
        contextMenuAt(&page, middle->pos() + QPointF(5, 5));
        processDeletes();
        QCOMPARE(page.getItemsList().size(), 2);
        QCOMPARE(page.getItemsList().at(0)->m_listIndex, 0);
        QCOMPARE(page.getItemsList().at(1)->m_listIndex, 1);
        // Compares positions to make sure that the right control went: the one now at index 1 has
        // to be the former third at (210, 40).
        QCOMPARE(page.getItemsList().at(1)->pos(), at.at(2));
        QVERIFY(!page.isItemSelected());
    }

    // The scene control is put into the page first, yet the switch is expected at index 0. The
    // order of a loaded page comes from the control types and not from the order in which the
    // records were filled in.
    void loadClampsAndIndexesInTypeOrder()
    {
        GraphicsScene scene(nullptr, &m_panel);
        OnePage_S page;
        Scene_S sc;
        sc.panel = m_panel;
        // Five pixels beyond the left edge, so x is expected to be clamped to 0.
        sc.pos = QPointF(-5, 10);
        page.scene_l << sc;
        Switch_S sw;
        sw.panel = m_panel;
        sw.pos = QPointF(300, 200);   // partly beyond the right and bottom edges
        page.switch_l << sw;
        scene.setPageItems(page);
        const QList<NodeUI *> items = scene.getItemsList();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->type(), int(SwitchItemType));
        QCOMPARE(items.at(1)->type(), int(SceneItemType));
        QCOMPARE(items.at(0)->m_listIndex, 0);
        QCOMPARE(items.at(1)->m_listIndex, 1);
        const QRectF b = items.at(0)->boundingRect();
        // The limit is the panel size less the control's size, cut to whole pixels. The record
        // must hold the clamped position too, not the stored (300, 200).
        QCOMPARE(items.at(0)->pos(), QPointF(int(320 - b.width()), int(240 - b.height())));
        QCOMPARE(items.at(0)->recordPos(), items.at(0)->pos());
        QCOMPARE(items.at(1)->pos().x(), 0.0);
    }

    // Handles need both a free layout and the current page, so each of the two other rows takes
    // one condition away.
    void selectedControlShowsHandles_data()
    {
        QTest::addColumn<bool>("freeLayout");
        QTest::addColumn<bool>("currentPage");
        QTest::addColumn<bool>("handles");
        QTest::newRow("free, current page") << true << true << true;
        QTest::newRow("free, other page") << true << false << false;
        QTest::newRow("grid layout") << false << true << false;
    }

    void selectedControlShowsHandles()
    {
        QFETCH(bool, freeLayout);
        QFETCH(bool, currentPage);
        QFETCH(bool, handles);
        // Index 0 is the first named layout, a grid in which controls stand in slots and are not
        // resized by hand.
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayout ? freeLayoutIndex() : 0);
        GraphicsScene scene(nullptr, &m_panel);
        scene.setBackground(QString());   // plain black page
        scene.setCurrentPage(currentPage);
        NodeUI *item = scene.addControl(SwitchItemType, QPointF(100, 100));
        scene.selectItem(item);
        const QRect sel = scene.getSelectRect();
        QCOMPARE(sel.topLeft(), QPoint(100, 100));

        const QImage image = render(&scene);
        // The top-left handle spans (L-3, T-3)..(L+2, T+2); outside the item it
        // shows only over the black page.
        int green = 0;
        // With the control at (100, 100) this scans x and y from 97 to 99, the 3 x 3 corner of the
        // handle outside the control. The page is black there, so any clear green has to come from
        // the handle.
        for (int y = sel.top() - 3; y < sel.top(); ++y)
            for (int x = sel.left() - 3; x < sel.left(); ++x)
                green += image.pixelColor(x, y).green() > 100 ? 1 : 0;
        QCOMPARE(green > 0, handles);
    }

    void overlappingControlsShowTheRedMark()
    {
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        GraphicsScene scene(nullptr, &m_panel);
        scene.setBackground(QString());
        const QPointF namePos = scene.headerName()->pos();
        const QPoint probe = (namePos + QPointF(5, 5)).toPoint();   // inside the mark's frame
        NodeUI *item = scene.addControl(SwitchItemType, QPointF(150, 120));
        QImage image = render(&scene);
        // Taken before anything overlaps, so that red at this point later can be put down to the
        // mark.
        QCOMPARE(image.pixelColor(probe).red(), 0);

        // A control moved over the page name turns the header red.
        item->setPos(namePos + QPointF(30, 5));
        image = render(&scene);
        QVERIFY(image.pixelColor(probe).red() > 60);
        QCOMPARE(image.pixelColor(probe).green(), 0);

        // Two controls overlapping: the mark shows through the icon's clear parts.
        item->setPos(150, 120);
        NodeUI *other = scene.addControl(SwitchItemType, QPointF(240, 120));
        const QImage apart = render(&scene);
        // Puts the second control over the right half of the first. The loops below read the left
        // half, which stays uncovered, so red found there belongs to the first control's own mark.
        other->setPos(150 + item->boundingRect().width() / 2, 120);
        const QImage together = render(&scene);
        long redApart = 0, redTogether = 0;
        for (int y = 120; y < 120 + int(item->pixmap().height()); ++y)
            for (int x = 150; x < 150 + int(item->boundingRect().width() / 2); ++x) {
                // Red less green is 0 for grey and white pixels and grows with a red tint. Both
                // images are summed over the same area, so the icon's own colours cancel out in
                // the comparison.
                redApart += apart.pixelColor(x, y).red() - apart.pixelColor(x, y).green();
                redTogether += together.pixelColor(x, y).red() - together.pixelColor(x, y).green();
            }
        QVERIFY2(redTogether > redApart, qPrintable(QString("%1 vs %2").arg(redTogether).arg(redApart)));
    }

    // A control dragged over the page name marks the name as it is marked
    // itself: the same pixels over the same colour.
    void headerMarkLooksLikeAControls_data()
    {
        scenepicture::addColourRows();
    }

    void headerMarkLooksLikeAControls()
    {
        QFETCH(QColor, colour);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ground = dir.filePath("ground.png");
        const QString picture = dir.filePath("own.png");
        // The page background and the control's picture get the same colour, so both marks are
        // drawn over equal ground and their pixels can be compared directly.
        QVERIFY(scenepicture::writeOpaquePicture(ground, m_panel.panel_size, colour));
        QVERIFY(scenepicture::writeOpaquePicture(picture, QSize(96, 96), colour));

        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        GraphicsScene scene(nullptr, &m_panel);
        // Called before the background and the control's picture are set, so that the scene shows
        // the images from the files.
        scene.showPictures();
        scene.setBackground(ground);
        SceneHeaderNameUI *name = scene.headerName();
        NodeUI *control = scene.addControl(SwitchItemType, QPointF(150, 120));
        control->setImage(picture);
        control->setPos(name->pos() + QPointF(60, 0));   // over the name's right half
        // Both sides of the overlap have to be marked before comparing their drawing means
        // anything; two unmarked edges would be equal as well.
        QCOMPARE(overlapmarks::markOf(control), overlapmarks::Mark::Overlap);
        QCOMPARE(overlapmarks::markOf(name), overlapmarks::Mark::Overlap);

        const QImage image = render(&scene);
        const QRect controlRect(control->pos().toPoint(), control->pictureSize());
        QCOMPARE(scenepicture::markEdge(image, name->sceneBoundingRect().toAlignedRect()),
                 scenepicture::markEdge(image, controlRect));
    }

    // Page-index dots shown through their group's own slot mark a control
    // they reach.
    void dotsShownByTheirGroupMarkAControl()
    {
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        GraphicsScene scene(nullptr, &m_panel);
        // One page gives one visible dot, so the group's rectangle taken below is that of a single
        // dot.
        scene.setPageNumber(1, 0);
        BoxGroupItem *dots = scene.boxGroup();
        const QRectF one = dots->sceneBoundingRect();
        NodeUI *control = scene.addControl(SwitchItemType, QPointF(150, 120));
        // Right of the only dot, where the last of ten stands.
        control->setPos(one.right() + 20, one.top() - 10);
        QVERIFY(!control->overlapsOther());
        // Calls the group's slot directly and not setPageNumber of the scene. Ten dots make the
        // group wider without moving it, and the control beside it has to notice that.
        dots->sSetIndexCount({10, 0});
        // Checks the geometry first: if the ten dots did not reach the control, the next line
        // would say nothing about the mark.
        QVERIFY(dots->sceneBoundingRect().intersects(control->sceneBoundingRect()));
        QVERIFY(control->overlapsOther());
    }

    // A control with an opaque picture of its own, exactly over another
    // (as a paste onto a full grid page puts it), still shows the mark: it is
    // drawn over the picture, on a red picture as on any other.
    void overlapMarkShowsOverAnOpaquePicture_data()
    {
        scenepicture::addColourRows();
    }

    void overlapMarkShowsOverAnOpaquePicture()
    {
        QFETCH(QColor, colour);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath("own.png");
        QVERIFY(scenepicture::writeOpaquePicture(picture, QSize(96, 96), colour));

        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        GraphicsScene scene(nullptr, &m_panel);
        scene.setBackground(QString());
        const QPointF at(100, 90);
        // The control that will lie underneath. The second one is added later and, with equal z
        // values, Qt draws it on top, so its opaque picture hides the first completely.
        scene.addControl(SwitchItemType, at);
        NodeUI *own = scene.addControl(SwitchItemType, QPointF(200, 90));
        own->setImage(picture);
        QVERIFY(!own->pictureMissing());
        own->setPos(QPointF(200, 90));
        const QImage apart = render(&scene);
        own->setPos(at);
        QVERIFY(own->overlapsOther());
        const QImage together = render(&scene);

        // The picture's pixels, apart and on the other control.
        const QSize size = own->pictureSize();
        int marked = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = apart.pixelColor(200 + x, 90 + y);
                const QColor b = together.pixelColor(int(at.x()) + x, int(at.y()) + y);
                // Apart from the other control the picture must show its plain colour everywhere,
                // which rules out a mark or a scaled edge in the image used for comparison.
                QCOMPARE(a.rgb(), colour.rgb());
                // Adds up the change of the three channels and ignores small ones. On a red
                // picture a red line changes nothing, but a white lining does: from (255, 0, 0) to
                // (255, 255, 255) is 510, far above 60.
                if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 60)
                    ++marked;
            }
        }
        // At least a line around the picture.
        QVERIFY2(marked >= size.width() + size.height(), qPrintable(QString::number(marked)));
    }

    // A change that ends or makes an overlap has every item whose mark it
    // changed drawn again, whole: the view then shows what a repaint of
    // everything shows, no red mark left beside the control moved away.
    void viewRedrawsEveryChangedMark_data()
    {
        // The rows hold the enum values as int, since a Qt Test column of the enum itself would
        // need a registered metatype.
        QTest::addColumn<int>("change");
        QTest::newRow("the other moved apart") << int(MovedApart);
        QTest::newRow("the other moved onto it") << int(MovedOnto);
        QTest::newRow("the other hidden") << int(Hidden);
        QTest::newRow("the other deleted") << int(Deleted);
    }

    // A real view is needed here, because a render of the scene draws everything and cannot show
    // an area that the view failed to update. The test makes one change, lets the view repaint in
    // its own way and then compares the screen with a complete redraw.
    void viewRedrawsEveryChangedMark()
    {
        QFETCH(int, change);
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        GraphicsScene scene(nullptr, &m_panel);
        scene.setBackground(QString());
        QGraphicsView view(&scene);
        // Without frame and scroll bars the view's area is exactly the size of the page, so the
        // scene is neither scrolled nor cut off.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(m_panel.panel_size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        NodeUI *still = scene.addControl(SwitchItemType, QPointF(40, 90));
        // Over the right half of the still one, or apart from it.
        const QPointF onto = still->pos() + QPointF(still->boundingRect().width() / 2, 0);
        const QPointF apart(220, 90);
        // MovedOnto starts apart and ends overlapping; the three other changes start with the
        // overlap and end it.
        NodeUI *other = scene.addControl(SwitchItemType, change == MovedOnto ? apart : onto);
        settleViews();
        QCOMPARE(still->overlapsOther(), change != MovedOnto);

        switch (change) {
        case MovedApart:
            other->setPos(apart);
            break;
        case MovedOnto:
            other->setPos(onto);
            break;
        case Hidden:
            other->hide();
            break;
        default:
            // Deleted at once and not through the event loop. The item leaves the scene in its
            // destructor, and the remaining control has to lose its mark without any call on it.
            delete other;
            break;
        }
        settleViews();
        QCOMPARE(still->overlapsOther(), change == MovedOnto);

        // What the view drew, piece by piece, against everything drawn anew.
        const QImage shown = view.screen()->grabWindow(view.winId()).toImage();
        const QImage anew = view.grab().toImage();
        const QRect rect = view.mapFromScene(still->sceneBoundingRect()).boundingRect();
        // An empty or differently scaled capture could not be compared by the same rectangle, so
        // both are ruled out first.
        QVERIFY(!shown.isNull() && shown.size() == anew.size());
        QCOMPARE(pixelsOf(shown, rect), pixelsOf(anew, rect));
    }

    // The overlap mark frames a picture in red, lined in white, where the
    // frame leaves the picture room: from 6 pixels on in both directions;
    // a smaller picture shows the tint alone.
    void overlapFrameFromSixPixels_data()
    {
        // The sizes sit on both sides of the limit. 5 x 40 and 40 x 5 show that the shorter side
        // decides, whichever one it is.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("frame");
        QTest::newRow("96 x 96") << QSize(96, 96) << true;
        QTest::newRow("6 x 6") << QSize(6, 6) << true;
        QTest::newRow("6 x 40") << QSize(6, 40) << true;
        QTest::newRow("5 x 5") << QSize(5, 5) << false;
        QTest::newRow("5 x 40") << QSize(5, 40) << false;
        QTest::newRow("40 x 5") << QSize(40, 5) << false;
    }

    void overlapFrameFromSixPixels()
    {
        QFETCH(QSize, size);
        QFETCH(bool, frame);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString black = dir.filePath("black.png");
        // Black, because framePixels tells frame from tint by brightness, which works on a dark
        // picture.
        QVERIFY(scenepicture::writeOpaquePicture(black, size, Qt::black));

        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(freeLayoutIndex());
        GraphicsScene scene(nullptr, &m_panel);
        scene.setBackground(QString());
        NodeUI *under = scene.addControl(SwitchItemType, QPointF(100, 90));
        // A custom control shows its picture at the picture's size, here
        // over the middle of the other control.
        NodeUI *small = scene.addControl(CustomItemType, QPointF(200, 90));
        small->setImage(black);
        QCOMPARE(small->pictureSize(), size);
        // Lies 20 pixels inside the lower control. Its origin is the place the small control moves
        // to, so the rectangle covers exactly the small picture in the rendered image.
        const QRect picture(under->pos().toPoint() + QPoint(20, 20), size);
        small->setPos(picture.topLeft());
        QCOMPARE(overlapmarks::markOf(small), overlapmarks::Mark::Overlap);

        const QImage image = render(&scene);
        const Frame framed = framePixels(image, picture);
        const QString seen = QString("red %1, white %2").arg(framed.red).arg(framed.white);
        if (frame) {   // a red line round the picture, lined in white
            // Width plus height is about half the outline, which leaves room for corners and
            // blending. For 6 x 6 that asks for 12 red pixels out of the 20 on the border.
            QVERIFY2(framed.red >= size.width() + size.height() && framed.white > 0, qPrintable(seen));
        } else {   // the tint alone, red over black
            QVERIFY2(framed.red == 0 && framed.white == 0, qPrintable(seen));
            // No frame may not mean no mark: the middle must still be visibly red with hardly any
            // green, which is the tint over black.
            const QColor middle = image.pixelColor(picture.center());
            QVERIFY2(middle.red() > 40 && middle.green() < 20, qPrintable(middle.name()));
        }
    }

    void movedControlSnapsOnRelease()
    {
        UiPointSetClass *layouts = UiPointSetClass::getInstance();
        layouts->SetCurrentComcoboxIndex(layoutIndex(QStringLiteral("2*4")));
        GraphicsScene scene(nullptr, &m_panel);
        // A position with fractions, so the test also covers rounding the outline to the grid.
        NodeUI *item = scene.addControl(SwitchItemType, QPointF(10.7, 125.2));
        item->setFocus();

        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        // Inside the control, which starts at (10.7, 125.2), so the press makes it the current
        // item.
        press.setScenePos(QPointF(20, 130));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &press);
        QCOMPARE(scene.getCurrentItem(), static_cast<QGraphicsItem *>(item));

        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setScenePos(QPointF(22, 132));
        move.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &move);
        // The outline sits on the 3-pixel grid at the position before the move.
        QCOMPARE(scene.getMoveRect().topLeft(), QPoint(9, 123));
        // Cell 5 of 2*4 is the first one of the second row, the slot at 12/135 where the control
        // is expected after the release.
        QCOMPARE(layouts->location.currentCell, 5);

        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setScenePos(QPointF(22, 132));
        release.setButton(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &release);
        QCOMPARE(item->pos(), UiPointSetClass::stringToPoint(QStringLiteral("12/135")));
        // The release has to clean up the drag: no outline remains and no slot is left as target,
        // or the next event would still act on this drag.
        QVERIFY(!scene.getMoveRect().isValid());
        QVERIFY(!layouts->location.slotTarget);
    }

    void clickAfterPasteLeavesOtherControlsInPlace()
    {
        // The right-button press that opens a menu gets no release; a plain click
        // afterwards must not snap the clicked control into the pasted one's slot.
        UiPointSetClass::getInstance()->SetCurrentComcoboxIndex(layoutIndex(QStringLiteral("2*4")));
        MenuNotifier notes;
        ScreenWid screen(nullptr, &m_panel);
        GraphicsScene scene(nullptr, &m_panel);
        connect(&scene, &GraphicsScene::eCopyUI, &screen, &ScreenWid::sCopyItem);
        connect(&scene, &GraphicsScene::ePasterItem, &screen,
                [&] { screen.sPasterItemCommand(&scene); });
        connect(&screen, &ScreenWid::eSetPasterFlag, &scene, &GraphicsScene::setPasterFlag);
        scene.setSceneLayout(layoutIndex(QStringLiteral("2*4")));
        screen.sGraphicsSceneToShow(&scene);
        // In the 2*4 layout the two drops fall into the first two cells of the upper row, so both
        // controls already stand in slots before the menu steps.
        dropSwitch(&scene, QPointF(30, 60));
        dropSwitch(&scene, QPointF(110, 60));
        QCOMPARE(scene.getItemsList().size(), 2);
        NodeUI *first = scene.getItemsList().at(0);
        NodeUI *other = scene.getItemsList().at(1);
        const QPointF otherPos = other->pos();

        // Unlike a plain left click this helper takes the button as argument, since the test needs
        // right presses and a move with no button held.
        auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button) {
            QGraphicsSceneMouseEvent e(type);
            e.setScenePos(at);
            e.setButton(button);
            e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
            QCoreApplication::sendEvent(&scene, &e);
        };
        mouse(QEvent::GraphicsSceneMousePress, first->pos() + QPointF(5, 5), Qt::RightButton);
        notes.choose = QStringLiteral("Copy");
        contextMenuAt(&scene, first->pos() + QPointF(5, 5));
        mouse(QEvent::GraphicsSceneMousePress, QPointF(200, 150), Qt::RightButton);
        notes.choose = QStringLiteral("Paste");
        contextMenuAt(&scene, QPointF(200, 150));
        QCOMPARE(scene.getItemsList().size(), 3);

        // The pointer moves with no button held, as it does after a menu has closed. The press
        // before it had no release, so the scene must not take this move for a drag.
        mouse(QEvent::GraphicsSceneMouseMove, QPointF(150, 100), Qt::NoButton);
        mouse(QEvent::GraphicsSceneMousePress, otherPos + QPointF(5, 5), Qt::LeftButton);
        mouse(QEvent::GraphicsSceneMouseRelease, otherPos + QPointF(5, 5), Qt::LeftButton);
        // Press and release at one point are a click. Had the cell of the paste still counted as
        // target, the release would have put this control there.
        QCOMPARE(other->pos(), otherPos);
    }
};

// Brings main() with a QApplication, which the view and the widgets need. The moc output follows
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstGraphicsScene)
#include "tst_graphicsscene.moc"
