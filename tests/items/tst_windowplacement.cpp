// Where windows open: centred on the window they belong to, wholly inside
// the screen's available area.
#include "items/windowplacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QtTest>

using windowplacement::centredFrame;

// The first tests check the arithmetic with fixed rectangles and need no window; the last one
// opens real windows and depends on the platform.
class TstWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    // A 1280 x 1000 screen whose task bar takes the bottom 40 pixels.
    void centredFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("topLeft");
        // x = 100 + (600 - 200) / 2 = 300 and y = 100 + (400 - 100) / 2 = 250.
        QTest::newRow("centred on its parent") << QSize(200, 100) << QRect(100, 100, 600, 400) << QPoint(300, 250);
        // An empty anchor stands for no parent, and the available area takes its place.
        QTest::newRow("no parent: centred on the screen") << QSize(200, 100) << QRect() << QPoint(540, 430);
        // Centring gives y = 700 + (300 - 400) / 2 = 650, but the lowest top edge that fits is 960
        // - 400 = 560.
        QTest::newRow("parent near the bottom: lower edge on the screen")
            << QSize(300, 400) << QRect(500, 700, 400, 300) << QPoint(550, 560);
        QTest::newRow("parent near the top left") << QSize(300, 400) << QRect(-50, -20, 100, 100)
                                                  << QPoint(0, 0);
        QTest::newRow("parent off the right edge") << QSize(300, 200) << QRect(1200, 300, 400, 200)
                                                   << QPoint(980, 300);
        // Centring gives y = -70. When a frame cannot fit, the top and left limits win over the
        // bottom and right ones, which keeps the title bar in reach.
        QTest::newRow("taller than the screen: top edge shown") << QSize(400, 1100) << QRect(0, 0, 1280, 960)
                                                                << QPoint(440, 0);
        QTest::newRow("wider than the screen: left edge shown") << QSize(1400, 300) << QRect(0, 0, 1280, 960)
                                                                << QPoint(0, 330);
        QTest::newRow("exactly the screen") << QSize(1280, 960) << QRect(10, 10, 100, 100) << QPoint(0, 0);
    }
    void centredFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, anchor);
        QFETCH(QPoint, topLeft);
        const QRect available(0, 0, 1280, 960);
        // The qualified name is needed: inside the class, the test slot of the same name hides the
        // function.
        QCOMPARE(windowplacement::centredFrame(frame, anchor, available), topLeft);
    }

    // A screen that does not start at the origin (a second monitor).
    void centredFrameOnASecondScreen()
    {
        const QRect available(1280, 24, 1024, 744);
        // The screen's origin counts: x = 1280 + (1024 - 200) / 2 = 1692 and y = 24 + (744 - 100)
        // / 2 = 346.
        QCOMPARE(windowplacement::centredFrame(QSize(200, 100), QRect(), available), QPoint(1692, 346));
        // Centring gives (2150, 700); the limits are 1280 + 1024 - 200 = 2104 and 24 + 744 - 100 =
        // 668.
        QCOMPARE(windowplacement::centredFrame(QSize(200, 100), QRect(2200, 700, 100, 100), available),
                 QPoint(2104, 668));
    }

    // Real windows, with the frames the platform gives them: centred on their
    // parent, on the main window without one, never partly off the screen.
    void windowsOpenCentredOnTheirOwner()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QMainWindow main;
        main.setGeometry(screen.x() + 40, screen.y() + 30, 400, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Allows two pixels in total, as halving odd sizes rounds the centres.
        const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };

        QDialog onMain;
        onMain.resize(200, 100);
        windowplacement::centre(&onMain);
        onMain.show();
        // Frame geometry is dependable only once the window system has shown the window, so each
        // check waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(&onMain));
        QVERIFY(near(onMain.frameGeometry().center(), main.frameGeometry().center()));

        QDialog onParent(&main);
        onParent.resize(100, 50);
        windowplacement::centre(&onParent, &main);
        onParent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onParent));
        QVERIFY(near(onParent.frameGeometry().center(), main.frameGeometry().center()));

        // The main window near the bottom right: the window stays on the screen.
        main.move(screen.right() - 100, screen.bottom() - 80);
        // A window manager may carry out the move later. Waiting here makes sure the next dialog
        // is centred on the new position.
        QTRY_COMPARE(main.frameGeometry().topLeft(), QPoint(screen.right() - 100, screen.bottom() - 80));
        QDialog big;
        big.resize(300, 250);
        windowplacement::centre(&big, &main);
        big.show();
        QVERIFY(QTest::qWaitForWindowExposed(&big));
        // The main window's centre is now off the screen, so plain centring would push the dialog
        // over the edge. The frame is checked, not just the contents, so title bar and borders
        // must fit too.
        QVERIFY2(screen.contains(big.frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(big.frameGeometry().x()).arg(big.frameGeometry().y())
                                .arg(big.frameGeometry().width()).arg(big.frameGeometry().height())));
    }
};

QTEST_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
