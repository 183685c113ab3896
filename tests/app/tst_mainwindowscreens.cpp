// The main window on the screens of installers' laptops, in every interface
// language: it opens wholly on the screen, and a project with the widest page
// leaves it there, property dock and all.
#include "mainwindowfixture.h"
#include "pseudotranslator.h"

#include "app/startup.h"

#include <QDockWidget>
#include <QScreen>
#include <QTemporaryFile>

using namespace mwfixture;

// The screens come from the configuration that main writes before the application exists. Each
// data row pairs one of the three with one of three languages, which gives nine windows to
// measure.
class TstMainWindowScreens : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

    // Returns an empty string when the window fits, otherwise both rectangles for the failure
    // message. The frame includes the title bar and borders, and the available area leaves out
    // space the system reserves. Touching edges still fit: a 1280x800 frame at 0,0 is inside a
    // 1280x800 area.
    static QString misfit(const QWidget &window)
    {
        const QRect frame = window.frameGeometry();
        const QRect available = window.screen()->availableGeometry();
        if (available.contains(frame))
            return QString();
        return QString("frame %1,%2 %3x%4 on %5,%6 %7x%8").arg(frame.x()).arg(frame.y())
            .arg(frame.width()).arg(frame.height()).arg(available.x()).arg(available.y())
            .arg(available.width()).arg(available.height());
    }

private slots:
    void initTestCase()
    {
        // Stops the whole run if the platform did not take the screen configuration, since the
        // rows would then measure other screens.
        QCOMPARE(QGuiApplication::screens().size(), 3);
        QVERIFY(m_work.enterShipped());
    }
    void cleanupTestCase() { m_work.leave(); }

    void frameFitsTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("language");
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (int s = 0; s < screens.size(); ++s) {
            const QSize size = screens.at(s)->size();
            for (const QString language : {"English", "Chinese", "German"})
                QTest::addRow("%dx%d, %s", size.width(), size.height(), qPrintable(language)) << s << language;
        }
    }

    void frameFitsTheScreen()
    {
        QFETCH(int, screen);
        QFETCH(QString, language);
        // Created before the window, so the language is in force while the captions are made, and
        // destroyed after it.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        RecordingNotifier rec;
        MainWindow mw;
        // The screen is chosen before placing and showing, so that the placement can work with the
        // screen under test.
        mw.setScreen(QGuiApplication::screens().at(screen));
        startup::placeMainWindow(&mw);
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        QCOMPARE(mw.screen(), QGuiApplication::screens().at(screen));
        QVERIFY2(misfit(mw).isEmpty(), qPrintable(misfit(mw)));

        // The widest page of the catalogue and the property dock beside it.
        QVERIFY(newProject(mw, "7.0", "knx"));
        QCOMPARE(mw.currentPanel().panel_size, QSize(800, 480));
        // Lets the layout changes queued by the new project run; the check after it also retries,
        // as the window may settle over several passes.
        QCoreApplication::processEvents();
        QTRY_VERIFY2(misfit(mw).isEmpty(), qPrintable(misfit(mw)));
    }
};

// Stands in for QTEST_MAIN, because the platform has to be configured before the application
// object is built.
int main(int argc, char *argv[])
{
    // Side by side: 1280x800, 1366x768 and 1920x1080.
    QTemporaryFile config(QDir::tempPath() + "/screens-XXXXXX.json");
    if (!config.open())
        return 1;
    // Each x is the sum of the widths to its left: 1280, then 1280 + 1366 = 2646, so the screens
    // touch without overlapping.
    config.write(R"({"screens": [
        {"name": "a", "x": 0, "y": 0, "width": 1280, "height": 800},
        {"name": "b", "x": 1280, "y": 0, "width": 1366, "height": 768},
        {"name": "c", "x": 2646, "y": 0, "width": 1920, "height": 1080}]})");
    // Closing flushes the text to disk, so the platform plugin reads it whole. The file itself
    // stays until config is destroyed at the end of main.
    config.close();
    // Must come before QApplication, whose constructor loads the platform plugin and reads this
    // variable.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstMainWindowScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowscreens.moc"
