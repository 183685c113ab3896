// The page preview of the general settings: the one-key button's drag,
// release clamp and reported positions, its tints and swallowed context
// menu; the scene's stretched background, text colour and page arrows.
#include "cataloguetestsupport.h"
#include "scenepicture.h"

#include "general/onekeyscene.h"
#include "items/pagearrows.h"
#include "items/overlapmarks.h"
#include "items/sceneheaderui.h"
#include "items/switchui.h"
#include "model/panelparameter.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QSignalSpy>
#include <QtTest>

using namespace cataloguetest;

namespace {

// Drives the scene of the one-key preview with synthetic mouse, menu and activation events, and
// checks positions, signals and rendered pixels. Most tests build an OnekeyScene of 480 x 800, add
// OnekeyItem buttons with pictures saved by writePicture, and then read the items' state or draw
// the scene into an image. The common pictures and the fixed header clock are prepared in
// initTestCase and shared by the test functions.
const QSize Panel480(480, 800);

// Gives the file's path, or an empty string when saving fails, which initTestCase checks for. The
// ARGB format keeps a transparent colour transparent, and a second call with the same name
// overwrites the first file.
QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// The panel as a view shows the scene, over the view's own magenta ground.
QImage render(QGraphicsScene &scene)
{
    QGraphicsView view(&scene);
    // Without frame and scroll bars, and aligned to the top left, the viewport shows the scene one
    // to one, so pixel (x, y) of the image is scene point (x, y).
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setSceneRect(0, 0, Panel480.width(), Panel480.height());
    view.setFixedSize(Panel480);
    // Magenta shows wherever the scene paints nothing, which lets a test tell an absent background
    // from a painted one.
    QPalette palette = view.viewport()->palette();
    palette.setColor(QPalette::Base, Qt::magenta);
    view.viewport()->setPalette(palette);
    return view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether any pixel of the rectangle is close to pure red.
bool hasRed(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The wide limits also catch glyph pixels that are blended with the ground at their
            // edges.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

QImage region(const QImage &image, const QGraphicsItem *item)
{
    return image.copy(item->sceneBoundingRect().toAlignedRect());
}

// Records the context-menu clicks that reach it.
class Probe : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int menus = 0;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override
    {
        ++menus;
        event->accept();
    }
};

// What changes on the page in marksFollowEveryChange.
enum Change { NameMoved, NameHidden, IconSetSmaller, OtherDeleted, ThirdOverMarked, ArrowMoved };

} // namespace

class TstOnekeyScene : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Being clear, it lets the ground and the focus tint be read at a pixel inside the button.
    QString m_clear;  // 60 x 60, fully transparent
    QString m_wide;   // 600 x 60
    QString m_green;  // 100 x 100 single colour

    Panel_S panel480() const { return panel(480, 800); }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        CatalogueFixture::loadShipped(52, 480, 800);
        // A fixed time makes the drawn header independent of when the tests run.
        setHeaderClockSource([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 41)); });
        m_clear = writePicture(m_dir, "clear.png", QSize(60, 60), Qt::transparent);
        m_wide = writePicture(m_dir, "wide.png", QSize(600, 60), Qt::blue);
        m_green = writePicture(m_dir, "green.png", QSize(100, 100), QColor(0, 200, 0));
        QVERIFY(!m_clear.isEmpty() && !m_wide.isEmpty() && !m_green.isEmpty());
    }

    // The clock source is kept outside this object, so it is replaced by an empty one at the end.
    void cleanupTestCase() { setHeaderClockSource({}); }

    // Each expected position is start plus delta, limited to the range from 0 to panel size minus
    // button size. So 100 + 400 = 500 becomes 480 - 60 = 420, while 100 - 89.5 = 10.5 lies inside
    // and keeps its fraction.
    void releaseKeepsTheButtonInsideThePanel_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("expected");
        // 60 x 60 button on 480 x 800: x in 0..420, y in 0..740.
        QTest::newRow("left edge at -12") << false << QPointF(100, 100) << QPointF(-112, 0) << QPointF(0, 100);
        QTest::newRow("past the right edge") << false << QPointF(100, 100) << QPointF(400, 0) << QPointF(420, 100);
        QTest::newRow("above the top") << false << QPointF(100, 100) << QPointF(0, -150) << QPointF(100, 0);
        QTest::newRow("below the bottom") << false << QPointF(100, 100) << QPointF(0, 800) << QPointF(100, 740);
        QTest::newRow("inside, fractional") << false << QPointF(100, 100) << QPointF(-89.5, -79.75)
                                            << QPointF(10.5, 20.25);
        // The button is 600 wide, so the right limit 480 - 600 = -120 lies below the left limit 0.
        // The right limit wins: 0 + 30 ends at -120, with the right edges of button and panel
        // together.
        QTest::newRow("wider than the panel") << true << QPointF(0, 100) << QPointF(30, 0) << QPointF(-120, 100);
    }

    void releaseKeepsTheButtonInsideThePanel()
    {
        QFETCH(bool, wide);
        QFETCH(QPointF, start);
        QFETCH(QPointF, delta);
        QFETCH(QPointF, expected);
        OnekeyScene scene(nullptr, panel480());
        auto *button = new OnekeyItem(wide ? m_wide : m_clear, panel480());
        scene.addItem(button);
        button->setPos(start);
        QSignalSpy positions(button, &OnekeyItem::ePosition);

        const QPointF from = start + QPointF(5, 5);
        sendMouse(&scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from);
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, from + delta, Qt::LeftButton, from);
        sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, from + delta, Qt::LeftButton, from);

        QCOMPARE(button->pos(), expected);
        // One report comes from the move and one from the release; the press sends none. The last
        // one must already hold the limited position.
        QCOMPARE(positions.size(), 2);
        QCOMPARE(positions.last().at(0).toPointF(), expected);
    }

    // The press is 10 pixels inside the button on both axes, so moving to (120, 130) puts it at
    // (110, 120). Each move reports the position the button had before it, and the release reports
    // the limited one. The x of -10 is therefore not reported, and the list ends with (0, 50).
    void dragReportsThePositionBeforeEachStep()
    {
        OnekeyScene scene(nullptr, panel480());
        auto *button = new OnekeyItem(m_clear, panel480());
        scene.addItem(button);
        button->setPos(100, 100);
        QSignalSpy positions(button, &OnekeyItem::ePosition);

        const QPointF from(110, 110);
        sendMouse(&scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from);
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(120, 130), Qt::LeftButton, from);
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(0, 60), Qt::LeftButton, from);
        QCOMPARE(button->pos(), QPointF(-10, 50));   // not limited while dragged
        sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(0, 60), Qt::LeftButton, from);

        QList<QPointF> seen;
        for (const QList<QVariant> &args : positions)
            seen << args.at(0).toPointF();
        QCOMPARE(seen, (QList<QPointF>{{100, 100}, {110, 120}, {0, 50}}));
    }

    void rightClickOpensNoMenu()
    {
        OnekeyScene scene(nullptr, panel480());
        auto *below = new Probe(0, 0, 480, 800);
        scene.addItem(below);
        auto *button = new OnekeyItem(m_clear, panel480());
        scene.addItem(button);
        button->setPos(100, 100);
        // Puts the button above the probe, which fills the panel and would count a click that the
        // button lets through.
        button->setZValue(1);

        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(QPointF(120, 120));
        event.setPos(QPointF(20, 20));
        // A new event starts out accepted; clearing that makes the check below prove that it was
        // accepted on its way.
        event.ignore();
        QCoreApplication::sendEvent(&scene, &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(below->menus, 0);
    }

    // The overlap tint is reddish and lets the blue ground through; the focus tint is grey, which
    // over blue raises red and green by the same amount.
    void tintMarksOverlapAndFocus()
    {
        OnekeyScene scene(nullptr, panel480());
        scene.setBackground(m_wide);  // blue
        auto *button = new OnekeyItem(m_clear, panel480());
        scene.addItem(button);
        // Reaches into the clock (234, 2, 58 x 46); (205, 60) is the button's alone.
        button->setPos(200, 10);
        const QPoint own(205, 60);

        QColor c = render(scene).pixelColor(own);
        QVERIFY2(c.red() > 60 && c.green() < 30 && c.blue() > 100, qPrintable(c.name()));

        // Moved clear and clicked: grey while it has the focus.
        QEvent activate(QEvent::WindowActivate);
        // An item's hasFocus is false in an inactive scene, and no window is shown that would
        // activate this one.
        QCoreApplication::sendEvent(&scene, &activate);
        button->setPos(200, 300);
        click(&scene, QPointF(205, 305));
        QVERIFY(button->hasFocus());
        c = render(scene).pixelColor(205, 350);
        QVERIFY2(c.red() > 40 && c.red() == c.green() && c.blue() > 150, qPrintable(c.name()));

        button->clearFocus();
        QCOMPARE(render(scene).pixelColor(205, 350), QColor(Qt::blue));
    }

    // An opaque icon does not hide its overlap mark: the tint lies over it.
    void overlapMarkShowsOverAnOpaqueIcon()
    {
        OnekeyScene scene(nullptr, panel480());
        auto *button = new OnekeyItem(m_green, panel480());
        scene.addItem(button);
        button->setPos(100, 300);
        const QPoint own(105, 305);
        QCOMPARE(render(scene).pixelColor(own), QColor(0, 200, 0));

        // Over the clock (234, 2, 58 x 46).
        button->setPos(200, 10);
        // The bare icon would give red 0 and green 200 here, so both limits fail unless the tint
        // is drawn above it.
        const QColor c = render(scene).pixelColor(205, 60);
        QVERIFY2(c.red() > 60 && c.green() < 160, qPrintable(c.name()));
    }

    // The one-key button shows the marks of a control: the same pixels over
    // the same colour, the overlap mark over an opaque icon and the focus
    // mark under a clear one.
    void marksLookLikeAControls_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("overlapped");
        const QList<QPair<const char *, QColor>> colours = {{"green", QColor(0, 160, 0)},
                                                            {"white", QColor(Qt::white)},
                                                            {"red", QColor(255, 0, 0)},
                                                            {"black", QColor(Qt::black)}};
        for (const auto &[name, colour] : colours) {
            QTest::addRow("overlap, %s", name) << colour << true;
            QTest::addRow("focus, %s", name) << colour << false;
        }
    }

    void marksLookLikeAControls()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, overlapped);
        const QString opaque = writePicture(m_dir, "opaque.png", QSize(96, 96), colour);
        const QString ground = writePicture(m_dir, "ground.png", Panel480, colour);
        // Icon and ground share one colour, so control and button are marked over the same colour
        // whether the icon covers the ground or, being clear, shows it.
        const QString icon = overlapped ? opaque : m_clear;
        QEvent activate(QEvent::WindowActivate);

        // A control over a ground of the colour, overlapped by another or focused.
        QGraphicsScene page(0, 0, 320, 240);
        page.setBackgroundBrush(colour);
        auto *control = new SwitchUI(panel480());
        control->setImage(icon);
        page.addItem(control);
        control->setPos(10, 10);
        if (overlapped) {
            auto *over = new SwitchUI(panel480());
            page.addItem(over);
            // The control starts at x = 10 with an icon 96 wide, so another one at x = 40 covers
            // part of it.
            over->setPos(40, 10);
        } else {
            QCoreApplication::sendEvent(&page, &activate);
            page.setFocusItem(control);
        }
        // Checks the kind of mark first; otherwise two unmarked items could agree in their edges
        // and pass.
        QCOMPARE(overlapmarks::markOf(control),
                 overlapped ? overlapmarks::Mark::Overlap : overlapmarks::Mark::Focus);
        const QRect controlRect(control->pos().toPoint(), control->pictureSize());
        const QStringList controlMark = scenepicture::markEdge(scenepicture::render(&page), controlRect);

        // The button on the one-key page: over the clock (234, 2, 58 x 46), or
        // alone and focused.
        OnekeyScene scene(nullptr, panel480());
        scene.setSceneRect(0, 0, Panel480.width(), Panel480.height());
        scene.setBackground(ground);
        auto *button = new OnekeyItem(icon, panel480());
        scene.addItem(button);
        if (overlapped) {
            button->setPos(200, 10);
        } else {
            button->setPos(100, 300);
            QCoreApplication::sendEvent(&scene, &activate);
            scene.setFocusItem(button);
        }
        QCOMPARE(overlapmarks::markOf(button),
                 overlapped ? overlapmarks::Mark::Overlap : overlapmarks::Mark::Focus);
        const QRect buttonRect = button->sceneBoundingRect().toAlignedRect();
        QCOMPARE(scenepicture::markEdge(scenepicture::render(&scene), buttonRect), controlMark);
    }

    // The marks follow every change that can make or end an overlap on the
    // page: of the header, the one-key button, the page arrows, and the
    // marks of the other items.
    void marksFollowEveryChange_data()
    {
        // The enum travels as an int, a type Qt's meta-type system already knows.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("page name moved off the button") << int(NameMoved) << true << false;
        QTest::newRow("page name hidden") << int(NameHidden) << true << false;
        QTest::newRow("icon set smaller, off the clock") << int(IconSetSmaller) << true << false;
        QTest::newRow("the other button deleted") << int(OtherDeleted) << true << false;
        QTest::newRow("a third button shown over a marked one only") << int(ThirdOverMarked) << false << true;
        QTest::newRow("page arrow moved onto the button") << int(ArrowMoved) << false << true;
    }

    // The first switch lays out the page for the state before, the second makes the one change. No
    // redraw is asked for between the two checks, so the overlap state has to follow from the
    // change alone.
    void marksFollowEveryChange()
    {
        QFETCH(int, change);
        QFETCH(bool, before);
        QFETCH(bool, after);
        const QString small = writePicture(m_dir, "small.png", QSize(20, 20), Qt::green);
        OnekeyScene scene(nullptr, panel480());
        scene.setSceneRect(0, 0, Panel480.width(), Panel480.height());
        // The arrows join the scene only when shown, and ArrowMoved needs one there.
        scene.showPageArrows(true);
        SceneHeaderNameUI *name = scene.pageNameItem();
        const QRectF clock = scene.clockItem()->sceneBoundingRect();
        // Two 60 x 60 buttons, the second over the first, apart from the rest.
        auto *button = new OnekeyItem(m_clear, panel480());
        scene.addItem(button);
        button->setPos(100, 300);
        auto *other = new OnekeyItem(m_clear, panel480());
        scene.addItem(other);
        // The first button spans x 100 to 160 and this one 150 to 210, an overlap of 10 pixels
        // that OtherDeleted starts from.
        other->setPos(150, 300);
        switch (change) {
        case NameMoved:
        case NameHidden:
            // Deleting the item also takes it out of the scene, so the overlap checked below comes
            // from the page name and not from this button.
            delete other;
            button->setPos(name->pos() + QPointF(10, 5));
            break;
        case IconSetSmaller:
            delete other;
            button->setIcon(m_green);   // 100 x 100, 20 of it over the clock
            // The right side lies at the clock's left plus 20. The 20 x 20 icon set later ends 60
            // pixels short of the clock.
            button->setPos(clock.left() - 80, clock.top() + 5);
            break;
        case ThirdOverMarked:
            // From here on button names a third item; the first stays in the scene and still
            // overlaps the second. The new one spans x 200 to 260, over the second's 150 to 210
            // but clear of the first, which ends at 160. Being hidden, it must not count as
            // overlapping yet.
            button = new OnekeyItem(m_clear, panel480());
            button->hide();
            scene.addItem(button);
            button->setPos(200, 300);   // over the second only
            break;
        case ArrowMoved:
            delete other;
            break;
        default:
            break;
        }
        QCOMPARE(overlapmarks::overlaps(button), before);

        switch (change) {
        case NameMoved:
            name->setPos(name->pos() + QPointF(0, 300));
            break;
        case NameHidden:
            name->hide();
            break;
        case IconSetSmaller:
            button->setIcon(small);
            break;
        case OtherDeleted:
            // The item is deleted while still in the scene, so the remaining button has to lose
            // its overlap without any call on it.
            delete other;
            break;
        case ThirdOverMarked:
            button->show();
            break;
        case ArrowMoved:
            scene.nextArrow()->setPos(button->pos() + QPointF(10, 10));
            break;
        default:
            break;
        }
        QCOMPARE(overlapmarks::overlaps(button), after);
    }

    void backgroundStretchesOverThePanel()
    {
        OnekeyScene scene(nullptr, panel480());
        scene.setSceneRect(0, 0, 480, 800);
        QImage image = render(scene);
        for (const QPoint p : {QPoint(0, 0), QPoint(479, 799), QPoint(240, 400)})
            QCOMPARE(image.pixelColor(p), QColor(Qt::magenta));   // the view's own ground

        // The picture is 100 x 100, so the points beyond it, such as (101, 101) and the far
        // corners, are green only if it is stretched.
        scene.setBackground(m_green);
        image = render(scene);
        for (const QPoint p : {QPoint(0, 0), QPoint(479, 0), QPoint(0, 799), QPoint(479, 799),
                               QPoint(240, 400), QPoint(101, 101)})
            QCOMPARE(image.pixelColor(p), QColor(0, 200, 0));

        // One that cannot be read: the default background stands in, marked
        // red at its edge, and the scene keeps naming the file.
        QVERIFY(!scene.backgroundMissing());
        const QString missing = m_dir.filePath("missing.png");
        scene.setBackground(missing);
        QCOMPARE(scene.background(), missing);
        QVERIFY(scene.backgroundMissing());
        image = render(scene);
        QVERIFY(image.pixelColor(240, 400) != QColor(Qt::magenta));
        QVERIFY(image.pixelColor(240, 400) != QColor(0, 200, 0));
        // Counts the columns with the mark's red in row 1 or 2. Asking for more than 100 of the
        // 480 leaves room for gaps and for header items drawn over the edge.
        int marked = 0;
        for (int x = 0; x < 480; ++x)
            marked += image.pixelColor(x, 1) == QColor(220, 0, 0) || image.pixelColor(x, 2) == QColor(220, 0, 0);
        QVERIFY(marked > 100);
        // An empty path means no background, which is not the same as a missing one.
        scene.setBackground(QString());
        QVERIFY(!scene.backgroundMissing());
        QCOMPARE(render(scene).pixelColor(240, 400), QColor(Qt::magenta));
    }

    // The one-key button whose icon cannot be read shows the default icon, marked.
    void missingIconShowsTheDefaultMarked()
    {
        // No icon is not a missing icon: an empty path leaves the pixmap null and the flag unset.
        OnekeyItem button(QString(), panel480());
        QVERIFY(button.pixmap().isNull());
        QVERIFY(!button.iconMissing());
        const QString missing = m_dir.filePath("gone.png");
        button.setIcon(missing);
        QCOMPARE(button.getIcon(), missing);
        QVERIFY(button.iconMissing());
        // Only the size is compared with the default icon, not the pixels, while getIcon still
        // names the unreadable file.
        QCOMPARE(button.pixmap().size(),
                 QImageReader(PanelParameter::getInstance()->getDefaultOnekeyIcon()).size());
        button.setIcon(m_green);
        QVERIFY(!button.iconMissing());
    }

    void setColorRecoloursTheTextsOnly()
    {
        OnekeyScene scene(nullptr, panel480());
        // A black ground has no red of its own, so the red found after the change comes from the
        // texts.
        scene.setBackground(writePicture(m_dir, "black.png", QSize(10, 10), Qt::black));
        scene.sSetPageName("Living");
        const QImage before = render(scene);
        QVERIFY(!hasRed(before, scene.pageNameItem()->sceneBoundingRect().toAlignedRect()));

        scene.sSetColor("#ff0000");
        const QImage after = render(scene);
        QCOMPARE(scene.pageNameItem()->textColor(), QString("#ff0000"));
        QCOMPARE(scene.clockItem()->textColor(), QString("#ff0000"));
        QVERIFY(hasRed(after, scene.pageNameItem()->sceneBoundingRect().toAlignedRect()));
        QVERIFY(hasRed(after, scene.clockItem()->sceneBoundingRect().toAlignedRect()));
        // These two items must not change by a single pixel, since the colour is for the texts.
        QCOMPARE(region(after, scene.settingsItem()), region(before, scene.settingsItem()));
        QCOMPARE(region(after, scene.bottomItem()), region(before, scene.bottomItem()));
    }

    void arrowsAnswerOnlyOnceShown()
    {
        OnekeyScene scene(nullptr, panel480());
        QSignalSpy former(&scene, &OnekeyScene::pageFormer);
        QSignalSpy next(&scene, &OnekeyScene::pageNext);
        // The arrows have their places even before they join the scene. boundingRect is in the
        // item's own coordinates, so adding pos() gives the scene point to click.
        const QPointF nextAt = scene.nextArrow()->pos() + scene.nextArrow()->boundingRect().center();
        const QPointF formerAt = scene.formerArrow()->pos() + scene.formerArrow()->boundingRect().center();
        QVERIFY(!scene.nextArrow()->boundingRect().isEmpty());

        // Clicks at the arrows' places must do nothing while the arrows are not in the scene.
        click(&scene, nextAt);
        click(&scene, formerAt);
        QCOMPARE(next.size() + former.size(), 0);
        QVERIFY(!scene.nextArrow()->scene());

        scene.showPageArrows(false);
        QVERIFY(!scene.nextArrow()->scene());
        scene.showPageArrows(true);
        scene.showPageArrows(true);   // a second call changes nothing
        click(&scene, nextAt);
        click(&scene, formerAt);
        // Exactly one signal each, even though showPageArrows(true) ran twice.
        QCOMPARE(next.size(), 1);
        QCOMPARE(former.size(), 1);

        // Each arrow keeps its own hover state.
        scene.setNextHovered(true);
        scene.setFormerHovered(false);
        QVERIFY(scene.nextArrow()->isHovered());
        QVERIFY(!scene.formerArrow()->isHovered());
    }
};

// The test class is declared in this source file, so its moc output is included after it.
QTEST_MAIN(TstOnekeyScene)
#include "tst_onekeyscene.moc"
