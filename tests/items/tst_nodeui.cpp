// The control item base: overlap and focus marks, the label fit, clamping
// into the panel, mouse and key moves, address drops and the dialog factory.

#include "itemtestsupport.h"

#include "items/customui.h"
#include "items/dialogfactory.h"
#include "items/overlapmarks.h"
#include "items/sceneheaderui.h"
#include "items/switchui.h"

#include <QDialog>
#include <QGraphicsRectItem>
#include <QImage>
#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for a settings dialog. Its signal lets the factory test see that a request to refresh
// made in the dialog reaches the item behind it.
class FakeDialog : public QDialog
{
    Q_OBJECT
signals:
    void eNeedUpdate();
};

// Plays a whole drag by hand, in the order Qt sends it. The move event cannot be left out: the
// scene delivers a drop only to the item that its last drag move found under the pointer, so a
// lone drop event would reach nobody.
void sendDrop(QGraphicsScene *scene, QPointF pos, QMimeData *mime)
{
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                              QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent event(type);
        event.setScenePos(pos);
        event.setMimeData(mime);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(scene, &event);
    }
}

// A switch that counts the shape questions asked of it.
class CountingSwitch : public SwitchUI
{
public:
    using SwitchUI::SwitchUI;
    // The counter is the only difference to a plain SwitchUI; the outline returned is the same, so
    // overlaps come out as they would for real switches.
    QPainterPath shape() const override
    {
        ++shapeCalls;
        return SwitchUI::shape();
    }
    // One count for all instances, since the test asks about the page as a whole. It keeps running
    // while items are added and moved, so a test must set it to 0 just before the part it
    // measures.
    static inline int shapeCalls = 0;
};

// Renders the scene at one image pixel per scene unit. The image is not cleared first, because the
// caller counts calls and never looks at the pixels.
void paintScene(QGraphicsScene &scene)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter);
}

// Hands the key press to the item through its scene, so neither a view nor an active window is
// needed. The item must already be in a scene, as the scene pointer is used unchecked.
void pressKey(QGraphicsItem *item, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    item->scene()->sendEvent(item, &event);
}

} // namespace

// Each test builds its own items and scene, but the images, the installed panel and the dialog
// creators are shared by the whole process. The panel is therefore put back before each test and
// data row, and the creators are removed after it.
class TstNodeUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    // Runs before each data row too. labelFitIsBounded loads a catalogue with other strip heights,
    // and later tests count on the 56 by 56 picture and the 16 pixel strip.
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    void cleanup()
    {
        // An empty function unregisters a kind. The creators set by the tests capture local
        // variables by reference, so one left behind would write to a dead stack frame when a
        // later test opens that dialog. QtTest calls cleanup after a failed test as well.
        for (int k = 0; k < DialogFactory::KindCount; ++k)
            DialogFactory::setCreator(DialogFactory::Kind(k), {});
    }

    void itemTakesCatalogueSizePlusLabel()
    {
        SwitchUI item(itemtest::knx320());
        QCOMPARE(item.pixmap().size(), QSize(56, 56));
        // The label strip is added below the picture, so the item is 56 wide and 56 + 16 = 72
        // high. The clamping tests below build on that 72.
        QCOMPARE(item.boundingRect(), QRectF(0, 0, 56, 56 + 16));
    }

    void customItemKeepsPictureSize()
    {
        CustomUI item(itemtest::knx320());
        const QImage picture(item.m_parameter.image);
        // Checked first because a picture that failed to load has size 0 by 0, and two empty sizes
        // would compare equal.
        QVERIFY(!picture.isNull());
        QCOMPARE(item.pixmap().size(), picture.size());
    }

    // Both marks can apply to one item at once, and the overlap has to win. Once the overlap is
    // gone, the focus that was there all along must show again without being set anew.
    void overlapMarkWinsOverFocus()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        auto *a = new SwitchUI(itemtest::knx320());
        auto *b = new SwitchUI(itemtest::knx320());
        scene.addItem(a);
        scene.addItem(b);
        a->setPos(10, 10);
        // Item a covers 10 to 66 across and 10 to 82 down, so b starting at (40, 40) lies partly
        // on it.
        b->setPos(40, 40);
        // An item reports focus only while its scene is active, and a scene without a shown view
        // is not. The event makes it active; without it hasFocus would stay false.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        scene.setFocusItem(a);
        QVERIFY(a->hasFocus());
        QCOMPARE(overlapmarks::markOf(a), overlapmarks::Mark::Overlap);
        QCOMPARE(overlapmarks::markOf(b), overlapmarks::Mark::Overlap);

        b->setPos(200, 100);
        QCOMPARE(overlapmarks::markOf(a), overlapmarks::Mark::Focus);
        QCOMPARE(overlapmarks::markOf(b), overlapmarks::Mark::None);
    }

    // Painting looks the marks up: on a page of many overlapping controls a
    // repaint asks no item about its shape.
    void paintingAsksNoOverlapQuestion()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        QList<CountingSwitch *> stacked;
        for (int i = 0; i < 200; ++i) {
            auto *item = new CountingSwitch(itemtest::knx320());
            scene.addItem(item);
            // The x positions run only from 10 to 14, so all 200 switches lie on each other. If
            // painting compared items in pairs, the count would climb into the thousands.
            item->setPos(10 + i % 5, 10);
            stacked << item;
        }
        auto *alone = new CountingSwitch(itemtest::knx320());
        scene.addItem(alone);
        alone->setPos(200, 100);
        // A first paint goes uncounted, so that anything done once on first drawing cannot spoil
        // the count of the repaint.
        paintScene(scene);
        CountingSwitch::shapeCalls = 0;
        paintScene(scene);
        QCOMPARE(CountingSwitch::shapeCalls, 0);
        // The marks are queried only after the count was compared, so these calls cannot add to
        // it. They show that the quiet repaint still had right marks to draw.
        for (CountingSwitch *item : std::as_const(stacked))
            QVERIFY(item->overlapsOther());
        QVERIFY(!alone->overlapsOther());
    }

    // The mark follows every change that can make or end an overlap.
    void overlapMarkFollowsChanges()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        auto *a = new SwitchUI(itemtest::knx320());
        auto *b = new SwitchUI(itemtest::knx320());
        scene.addItem(a);
        a->setPos(10, 10);
        // An item alone in the scene does not count itself as an overlap.
        QVERIFY(!a->overlapsOther());
        scene.addItem(b);
        b->setPos(40, 40);
        QVERIFY(a->overlapsOther());
        QVERIFY(b->overlapsOther());
        b->hide();
        QVERIFY(!a->overlapsOther());
        b->show();
        QVERIFY(a->overlapsOther());
        // Removing an item hands its ownership back to the caller, so b stays alive and can be
        // asked for its mark and added again. Both sides must lose the mark, though only b was
        // touched.
        scene.removeItem(b);
        QVERIFY(!a->overlapsOther());
        QVERIFY(!b->overlapsOther());
        scene.addItem(b);
        QVERIFY(a->overlapsOther());
        b->setImage(QString());   // no picture: only its label strip is left, below a's
        // Item a reaches down to y = 82, so a strip at 200 is clear of it, while one at 50 in the
        // next step lies inside it.
        b->setPos(10, 200);
        QVERIFY(!a->overlapsOther());
        b->setPos(10, 50);
        QVERIFY(a->overlapsOther());
        // Deleting an item takes it out of its scene. The mark of a must be worked out anew here,
        // without keeping a pointer to the dead item.
        delete b;
        QVERIFY(!a->overlapsOther());
        // Other items of the scene count too, from the next change on.
        QGraphicsRectItem *furniture = scene.addRect(0, 0, 30, 30);
        // Moving a by one pixel is the change that makes the scene look again; the rectangle from
        // (0, 0) to (30, 30) covers its top left corner either way.
        a->setPos(11, 10);
        QVERIFY(a->overlapsOther());
        furniture->setVisible(false);
        // Moving a back plays the same part for the hidden rectangle, which must no longer count.
        a->setPos(10, 10);
        QVERIFY(!a->overlapsOther());
    }

    // The rows cover what can bound the size: the strip's height, the slot's width, neither of
    // them, or a strip in which no size fits. An empty label in a strip of 1000000 has nothing to
    // stop its growth but the fixed cap.
    void labelFitIsBounded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("labelHeight");
        QTest::addColumn<bool>("fitsAtAll");
        QTest::newRow("short label") << "Switch" << 16 << true;
        QTest::newRow("empty label, tall strip") << "" << 1000000 << true;
        QTest::newRow("too wide for its slot: elided") << QString(2000, QLatin1Char('W')) << 16 << true;
        QTest::newRow("no strip") << "Switch" << 0 << false;
    }

    void labelFitIsBounded()
    {
        QFETCH(QString, name);
        QFETCH(int, labelHeight);
        QFETCH(bool, fitsAtAll);
        CatalogueFixture fixture;
        QVERIFY(fixture.isValid());
        // The row is written for the same 320 by 240 panel that is loaded next. Column 15 carries
        // the strip height under test, so the item must be created after the load to see it.
        QVERIFY(fixture.addRow("generalSetting",
                               {{1, 320}, {2, 240}, {4, "56/56"}, {15, labelHeight}}));
        QVERIFY(fixture.load(0, 320, 240));
        SwitchUI item(itemtest::knx320());
        item.setName(name);
        const int size = item.labelPixelSize();
        // A strip of height 0 must give a size of 0 or less, meaning that no label can be drawn.
        // Each other row needs a real size.
        QCOMPARE(size > 0, fitsAtAll);
        QVERIFY(size <= 512);
        // The font is measured only where the strip limits it; the 1000000 row is held by the cap
        // of 512 checked above.
        if (fitsAtAll && labelHeight < 1000) {
            QFont font(QStringLiteral("YaHei"));
            font.setPixelSize(size);
            QVERIFY(QFontMetrics(font).height() < labelHeight);
            // The width is taken from the text as shown. The 2000 letters of the long row could
            // never fit, only their elided form does.
            QVERIFY(QFontMetrics(font).horizontalAdvance(item.labelText()) <= item.labelWidth());
        }
        // Painting must end as well.
        QImage image(200, 200, QImage::Format_ARGB32);
        QPainter painter(&image);
        item.paint(&painter, nullptr);
        painter.end();
    }

    // A name too long for its slot is drawn at the least legible size, its
    // start elided; the whole name stays the control's. However long it is,
    // the label is the same, so drawing it costs the same.
    void longNamesAreElided()
    {
        itemtest::usePanel(itemtest::knx320());
        const QString longName = QString(100000, QLatin1Char('W')) + QStringLiteral("end");
        SwitchUI item(itemtest::knx320());
        // Sixty letters are already too wide for the slot, so this gives the reference label and
        // the least size. The name of 100003 characters starts with the same letters and must be
        // cut to exactly the same text.
        item.setName(QString(60, QLatin1Char('W')));
        const QString elided = item.labelText();
        const int size = item.labelPixelSize();
        QVERIFY(elided.endsWith(QChar(0x2026)));
        QVERIFY(size > 0);

        item.setName(longName);
        QCOMPARE(item.getName(), longName);
        QCOMPARE(item.labelText(), elided);
        QCOMPARE(item.labelPixelSize(), size);

        item.setName(QStringLiteral("Hall"));
        QCOMPARE(item.labelText(), QStringLiteral("Hall"));
        // A short name after a long one must grow again, so the small size belongs to the text and
        // does not stick to the item.
        QVERIFY(item.labelPixelSize() > size);

        // The page header follows the same rule: text() gives back the whole name, shownText() the
        // part that is drawn.
        SceneHeaderNameUI header(QRect(0, 0, 320, 240));
        header.setText(QString(60, QLatin1Char('W')));
        const QString elidedName = header.shownText();
        QVERIFY(elidedName.endsWith(QChar(0x2026)));
        header.setText(longName);
        QCOMPARE(header.text(), longName);
        QCOMPARE(header.shownText(), elidedName);
    }

    // The largest allowed position is the panel minus the item: 320 - 56 = 264 across and 240 - 72
    // = 168 down. Each axis is limited on its own, so (400, 239) becomes (264, 168). Fractions are
    // cut, not rounded: 12.7 becomes 12.
    void clampPos_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("left and above") << QPointF(-10, -5) << QPoint(0, 0);
        QTest::newRow("inside, fraction cut") << QPointF(12.7, 30.2) << QPoint(12, 30);
        QTest::newRow("exactly at the limit") << QPointF(320 - 56, 240 - 72) << QPoint(264, 168);
        QTest::newRow("beyond right and bottom") << QPointF(400, 239) << QPoint(264, 168);
    }

    void clampPos()
    {
        QFETCH(QPointF, pos);
        QFETCH(QPoint, expected);
        // The item is in no scene here, so the limits have to come from the panel and not from a
        // scene rectangle.
        SwitchUI item(itemtest::knx320());
        item.setPos(pos);
        QCOMPARE(item.adjustPos(), expected);
        QCOMPARE(item.pos(), QPointF(expected));
        // The record must follow the item, or the stored position would differ from the one on
        // screen.
        QCOMPARE(item.m_parameter.pos, QPointF(expected));
    }

    void draggedPastTheEdgeStaysInside()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        auto *item = new SwitchUI(itemtest::knx320());
        scene.addItem(item);
        item->setPos(100, 100);
        QSignalSpy press(item, &NodeUI::ePressUI);
        QSignalSpy change(item, &NodeUI::eChange);
        // The item is grabbed 10 pixels in from its corner, so following the pointer would put it
        // at (890, 690). It must stop at the limit, and the whole drag counts as one change.
        itemtest::drag(&scene, QPointF(110, 110), QPointF(900, 700));
        QCOMPARE(item->pos(), QPointF(264, 168));
        QCOMPARE(item->m_parameter.pos, QPointF(264, 168));
        QCOMPARE(press.count(), 2);
        QCOMPARE(change.count(), 1);

        // The grab point has to lie on the item where the first drag left it, which is 264 to 320
        // across and 168 to 240 down.
        itemtest::drag(&scene, QPointF(270, 170), QPointF(-300, -300));
        QCOMPARE(item->pos(), QPointF(0, 0));
    }

    // A key marks the project changed only where it moves the control: a
    // key that is no arrow (Alt opening the menu), or an arrow against the
    // panel's edge, changes nothing.
    void keysNudgeAndMarkChanged()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        auto *item = new SwitchUI(itemtest::knx320());
        scene.addItem(item);
        item->setPos(1, 50);
        // setPos moves only the item on the scene; adjustPos then brings the record in line, so
        // the keys start from matching positions.
        item->adjustPos();
        scene.setFocusItem(item);
        QSignalSpy press(item, &NodeUI::ePressUI);
        QSignalSpy change(item, &NodeUI::eChange);

        // An arrow moves by 3, as the step from 50 to 53 below shows. From x = 1 that would give
        // -2, which is clamped to 0; the single pixel moved still counts as a change.
        pressKey(item, Qt::Key_Left);
        QCOMPARE(item->m_parameter.pos, QPointF(0, 50));
        pressKey(item, Qt::Key_Down);
        QCOMPARE(item->m_parameter.pos, QPointF(0, 53));
        QCOMPARE(change.count(), 2);
        pressKey(item, Qt::Key_A);
        pressKey(item, Qt::Key_Alt);
        pressKey(item, Qt::Key_Left);
        QCOMPARE(item->m_parameter.pos, QPointF(0, 53));
        // All five key presses are reported by ePressUI, but only the first two moved the item and
        // so raised eChange.
        QCOMPARE(press.count(), 5);
        QCOMPARE(change.count(), 2);
    }

    void addressDrop_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("expectedKind");
        QTest::newRow("KNX") << 0 << int(DialogFactory::KnxAddressSelect);
        QTest::newRow("RS485") << 50 << int(DialogFactory::Rs485AddressSelect);
        // The -1 stands for no request at all: on such a panel a dropped address must open
        // nothing.
        QTest::newRow("neither") << 100 << -1;
    }

    void addressDrop()
    {
        QFETCH(int, panelType);
        QFETCH(int, expectedKind);
        QList<DialogFactory::Request> requests;
        for (DialogFactory::Kind kind : {DialogFactory::KnxAddressSelect,
                                         DialogFactory::Rs485AddressSelect}) {
            // The creator notes the request and returns no dialog, so the test sees what would be
            // opened without showing a window.
            DialogFactory::setCreator(kind, [&requests](const DialogFactory::Request &r) {
                requests << r;
                return nullptr;
            });
        }
        QGraphicsScene scene(0, 0, 320, 240);
        auto *item = new SwitchUI(itemtest::panel(panelType, 320, 240));
        scene.addItem(item);
        item->setPos(10, 10);

        // A drop without text carries no address and must be ignored, even though its bytes look
        // like one.
        QMimeData noText;
        noText.setData("application/x-other", "1/2/3");
        sendDrop(&scene, QPointF(20, 20), &noText);
        QVERIFY(requests.isEmpty());

        QMimeData text;
        text.setText(QStringLiteral("1/2/3;lamp;1 Bit"));
        sendDrop(&scene, QPointF(20, 20), &text);
        // The row without a dialog ends here, as reading the first request of an empty list would
        // fail.
        if (expectedKind < 0) {
            QVERIFY(requests.isEmpty());
            return;
        }
        QCOMPARE(requests.size(), 1);
        QCOMPARE(int(requests.first().kind), expectedKind);
        QCOMPARE(requests.first().item, static_cast<QGraphicsItem *>(item));
        QCOMPARE(requests.first().text, QStringLiteral("1/2/3;lamp;1 Bit"));
    }

    void factoryOpensModalSelfDeletingDialog()
    {
        SwitchUI item(itemtest::rs320());
        DialogFactory::Request request;
        request.kind = DialogFactory::SwitchSettings;
        request.item = &item;
        request.receiver = &item;
        // With no creator registered for the kind, open has to report failure and not crash.
        QVERIFY(!DialogFactory::open(request));

        // The guarded pointer turns null when the dialog is deleted, which is how the last check
        // sees the deletion.
        QPointer<FakeDialog> made;
        bool rs485 = false;
        DialogFactory::setCreator(DialogFactory::SwitchSettings,
                                  [&](const DialogFactory::Request &r) {
                                      rs485 = r.rs485;
                                      made = new FakeDialog;
                                      DialogFactory::connectNeedUpdate(made.data(),
                                                                       &FakeDialog::eNeedUpdate, r);
                                      return made.data();
                                  });
        QSignalSpy update(&item, &NodeUI::eUpdate);
        item.sEditWidShow();
        QVERIFY(made);
        // The flag was false before and the item was made for an RS485 panel, so the item itself
        // must have passed it into the request.
        QVERIFY(rs485);
        // sEditWidShow has returned while the dialog is still open, so the dialog blocks other
        // windows by its modality and not by a nested event loop.
        QVERIFY(made->isVisible());
        QCOMPARE(made->windowModality(), Qt::ApplicationModal);
        QVERIFY(made->testAttribute(Qt::WA_DeleteOnClose));
        emit made->eNeedUpdate();
        QCOMPARE(update.count(), 1);
        made->close();
        // Closing only posts the deletion, and no event loop runs here to carry it out. Asking for
        // the deferred deletes by type performs them at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!made);
    }
};

// The full widget application made here is needed for the pixmaps, fonts and dialogs. The moc
// include after it is required because classes with Q_OBJECT are declared in this source file.
QTEST_MAIN(TstNodeUI)
#include "tst_nodeui.moc"
