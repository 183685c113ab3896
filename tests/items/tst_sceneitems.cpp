// The fixed items of a page: header clock texts and text fitting, the
// page-index dots, and the page arrows.
#include "itemtestsupport.h"

#include "items/boxgroupitem.h"
#include "items/pagearrows.h"
#include "items/sceneheaderui.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// Most checks compare texts and geometry and need no picture. The panel is installed once for the
// whole class, which is enough because the tests only read the panel's values.
class TstSceneItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        itemtest::registerImages();
        itemtest::usePanel(itemtest::knx320());
    }

    void clockText_data()
    {
        QTest::addColumn<bool>("onekey");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Languages 0 and 1 share the month - day form, and the one-key clock differs only in
        // having no spaces around the dash. Language 2 puts the day first, adds a two-digit year,
        // and is the same for both clocks.
        QTest::newRow("page clock") << false << 0 << "03 - 05  09 : 07";
        QTest::newRow("page clock, Chinese") << false << 1 << "03 - 05  09 : 07";
        QTest::newRow("one-key clock") << true << 0 << "03-05  09 : 07";
        QTest::newRow("page clock, German") << false << 2 << "05.03.16 09:07";
        QTest::newRow("one-key clock, German") << true << 2 << "05.03.16 09:07";
    }

    void clockText()
    {
        QFETCH(bool, onekey);
        QFETCH(int, language);
        QFETCH(QString, text);
        // Month, day, hour and minute all have one digit, so each needs its leading zero. The 59
        // seconds must be dropped, not rounded up to 09 : 08.
        const QDateTime at(QDate(2016, 3, 5), QTime(9, 7, 59));
        QCOMPARE(headerClockText(at, onekey, language), text);
    }

    void clocksReadTheInstalledTime()
    {
        // The source is set before the clocks are made, because their text is checked without any
        // timer step in between.
        setHeaderClockSource([] { return QDateTime(QDate(2020, 12, 31), QTime(23, 59)); });
        const QRect rect(0, 0, 320, 240);
        SceneHeaderTimeUI page(rect);
        SceneHeaderTimeOnekeyUI onekey(rect);
        QCOMPARE(page.timeText(), QStringLiteral("12 - 31  23 : 59"));
        QCOMPARE(onekey.timeText(), QStringLiteral("12-31  23 : 59"));
        setHeaderClockSource([] { return QDateTime(QDate(2021, 1, 1), QTime(0, 0)); });
        // Called directly, so the test need not wait for a real timer to see the change of day and
        // year.
        page.timerUpDate();
        QCOMPARE(page.timeText(), QStringLiteral("01 - 01  00 : 00"));
        // An empty source ends the fixed time. The setting is shared by all clocks in the process,
        // so leaving it would freeze them for later tests.
        setHeaderClockSource({});
        // The page clock's width follows the header font, 13 times its size, while the one-key
        // clock keeps a fixed 58 by 28.
        QCOMPARE(page.boundingRect(),
                 QRectF(0, 0, 13 * PanelParameter::getInstance()->getHeaderFontSize(),
                        PanelParameter::getInstance()->getHeaderHeight()));
        QCOMPARE(onekey.boundingRect().width(), 58.0);
        QCOMPARE(onekey.boundingRect().height(), 28.0);
    }

    void textFitIsBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("maxHeight");
        // With no text to get too wide and a limit of 100000 in height, only HeaderMaxPixelSize
        // can end the growth.
        QTest::newRow("empty text, no height limit") << QString() << 100 << 100000;
        QTest::newRow("zero limits") << QStringLiteral("Living") << 0 << 0;
        QTest::newRow("long name") << QString(200, QLatin1Char('W')) << 100 << 20;
    }

    void textFitIsBounded()
    {
        QFETCH(QString, text);
        QFETCH(int, maxWidth);
        QFETCH(int, maxHeight);
        const int s = headerFitPixelSize(text, 1, maxWidth, maxHeight);
        // Even limits of 0, where nothing can fit, must give at least 1, because QFont refuses a
        // pixel size of 0. Item labels differ here: they may answer 0 to say that nothing is
        // drawn.
        QVERIFY(s >= 1);
        QVERIFY(s <= HeaderMaxPixelSize);
    }

    void nameGrowsToTheHeaderHeight()
    {
        SceneHeaderNameUI name(QRect(0, 0, 320, 240));
        name.setText(QStringLiteral("A"));
        const int shortSize = name.pixelSize();
        name.setText(QString(60, QLatin1Char('W')));
        // One letter is held back by the header's height, sixty by the width, so the size must be
        // worked out again for each text. The box stays 100 wide whichever text is set.
        QVERIFY(name.pixelSize() < shortSize);
        QCOMPARE(name.boundingRect(), QRectF(0, 0, 100, PanelParameter::getInstance()->getHeaderHeight()));
    }

    void dots_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("applied");
        QTest::newRow("three, second") << 3 << 1 << true;
        QTest::newRow("one") << 1 << 0 << true;
        // Ten is the largest count, and the current index must be from 0 to count - 1, so 9 is the
        // last one allowed here.
        QTest::newRow("ten") << 10 << 9 << true;
        QTest::newRow("eleven") << 11 << 0 << false;
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("current past the end") << 3 << 3 << false;
        QTest::newRow("negative current") << 3 << -1 << false;
    }

    void dots()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(bool, applied);
        Panel_S panel;
        panel.panel_size = QSize(320, 240);
        // Starts with ten dots and the third one current. Those are the values that must still
        // hold after a refused call.
        BoxGroupItem group(10, 2, panel);
        const int w = PanelParameter::getInstance()->getPageIndexBoxSize().width();
        group.setIndexCount(count, current);

        const int n = applied ? count : 10;
        const int c = applied ? current : 2;
        // Each dot takes its width plus a gap of 1, with no gap after the last. With w = 10 and
        // three dots that is 11 * 3 - 1 = 32, so x0 is -16 and the dots stand at -16, -5 and 6,
        // centred on the item's origin.
        const int total = (w + 1) * n - 1;
        // The halving drops the remainder: a total of 31 runs from -15 to 16, so the odd pixel
        // falls to the right.
        const int x0 = -(total / 2);
        QCOMPARE(group.boundingRect(), QRectF(x0, 0, total, 10));
        // The ten boxes exist whatever the count is. Those past the count are hidden but still
        // placed in the row and given the plain picture, so a later, larger count finds them in
        // order.
        for (int i = 0; i < 10; ++i) {
            OneBoxItem *box = group.boxes().at(i);
            QCOMPARE(box->isVisible(), i < n);
            QCOMPARE(box->pos(), QPointF(x0 + i * (w + 1), 0));
            QCOMPARE(box->image(), i == c ? QStringLiteral(":/images/general/A.png")
                                          : QStringLiteral(":/images/general/B.png"));
        }
    }

    void arrowsPageOnAnyButtonAndShowOnHover()
    {
        QGraphicsScene scene;
        auto *next = new Next(&scene);
        auto *former = new Former(&scene);
        scene.addItem(next);
        scene.addItem(former);
        QSignalSpy nextSpy(next, &Next::NextPage);
        QSignalSpy formerSpy(former, &Former::FormerPage);

        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
            press.setButton(button);
            // A press that reaches only the scene must not turn the page, or the counts below
            // would be higher than one for each button.
            QCoreApplication::sendEvent(&scene, &press);   // not on an item
            scene.sendEvent(next, &press);
            scene.sendEvent(former, &press);
        }
        QCOMPARE(nextSpy.count(), 2);
        QCOMPARE(formerSpy.count(), 2);

        QVERIFY(!next->isHovered());
        next->setHovered(true);
        QVERIFY(next->isHovered());
        // Without the picture there is nothing to draw and the image below would have no size, so
        // the rest is skipped rather than failed.
        if (next->pixmap().isNull())
            QSKIP("image resources not built");
        // Hovered, the arrow picture is drawn; otherwise a faint patch.
        auto draw = [&](bool hovered) {
            next->setHovered(hovered);
            QImage image(next->pixmap().size(), QImage::Format_ARGB32);
            // The image starts out with undefined pixels. Filling it makes the two pictures
            // comparable, so that a difference can come only from what the arrow drew.
            image.fill(Qt::black);
            QPainter p(&image);
            next->paint(&p, nullptr, nullptr);
            return image;
        };
        const QImage shown = draw(true);
        const QImage patch = draw(false);
        QVERIFY(shown != patch);
    }
};

QTEST_MAIN(TstSceneItems)
#include "tst_sceneitems.moc"
