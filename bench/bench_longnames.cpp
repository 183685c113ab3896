// Open into the window, paint and save of one project twice: with short
// names, and with every control and page name 100,000 characters long.
// A label is fitted to its slot once per name, so the long names should cost
// about what the short ones do. Prints the medians and their ratios at the
// end; run headless from the build's bin folder (Release build):
//
//   QT_QPA_PLATFORM=offscreen build-rel/bin/bench_longnames

#include "app/features.h"
#include "app/mainwindow.h"
#include "app/pageeditwidget.h"
#include "app/startup.h"
#include "model/panelparameter.h"
#include "model/recordfactory.h"
#include "model/records.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Counted rounds per row; openPaintSave() runs one more, uncounted. Being odd, it makes the median
// a time that was really measured.
constexpr int Runs = 9;
constexpr int Pages = 10;
constexpr int ControlsPerPage = 12;
// Full length of a long name, its distinct beginning included.
constexpr int LongName = 100000;

// Keys are an action and a row, such as "open short". openPaintSave() fills them and
// cleanupTestCase() looks them up, so both must spell them alike.
QMap<QString, QList<double>> g_samples;   // milliseconds per run

// Sorts its own copy, so the samples keep their order. Nine values give the one at index 4; four
// would give the mean of those at 1 and 2.
double median(QList<double> v)
{
    // A row that was not run has no samples; 0 stands for that and keeps the index below in range.
    if (v.isEmpty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2.0;
}

// Runs f once and files the wall time under key, in milliseconds.
template <class F>
void timed(const QString &key, F f)
{
    QElapsedTimer t;
    t.start();
    f();
    g_samples[key].append(double(t.nsecsElapsed()) / 1e6);
}

// A name of the project: short, or LongName characters that differ at the front.
QString nameOf(const QString &base, bool longNames)
{
    // "Control 7 " has 10 characters, so 99,990 letters follow it. base must not be longer than
    // LongName, or the count would go negative.
    return longNames ? base + QString(LongName - base.size(), QLatin1Char('n')) : base;
}

// Ten pages of small controls in rows of three, the kinds taking turns.
Parameter_S buildProject(bool longNames)
{
    const Panel_S panel{2, QSize(480, 800)};
    PanelParameter *cat = PanelParameter::getInstance();
    cat->setPanel(panel);
    Parameter_S p;
    p.panel = panel;
    int serial = 0;
    for (int page = 1; page <= Pages; ++page) {
        p.page_s.page_l.append({page, nameOf(QStringLiteral("Page %1 ").arg(page), longNames), 0});
        for (int i = 0; i < ControlsPerPage; ++i, ++serial) {
            // Four rows of three: i = 7 is column 1, row 2, so (192, 437), and the last, i = 11,
            // lies at (352, 615), within the 480 x 800 panel.
            const QPointF pos(32 + (i % 3) * 160, 81 + (i / 3) * 178);
            const QString name = nameOf(QStringLiteral("Control %1 ").arg(serial), longNames);
            // The kind follows the column, so each page has four switches on the left, four scenes
            // in the middle and four curtains on the right.
            switch (i % 3) {
            case 0: {
                Switch_S s = newSwitch(panel, name, cat->getDefaultSwitchIcon());
                s.pos = pos;
                p.page_s.switch_l.append({page, s});
                break;
            }
            case 1: {
                Scene_S s = newScene(panel, name, cat->getDefaultSceneIcon());
                s.pos = pos;
                p.page_s.scene_l.append({page, s});
                break;
            }
            default: {
                Curtain_S c = newCurtain(panel, name, cat->getDefaultCurtainIcon(), cat->getDefaultCurtainOpenIcon(),
                                         cat->getDefaultCurtainCloseIcon(), cat->getDefaultCurtainStopIcon(),
                                         cat->getDefaultCurtainBackIcon(), QStringLiteral("back"));
                c.main.pos = pos;
                p.page_s.curtain_l.append({page, c});
                break;
            }
            }
        }
    }
    return p;
}

} // namespace

// Both rows run in one window, so they share whatever it keeps between projects. The samples
// outlive the rows in g_samples, which lets cleanupTestCase() compare them once both are done.
class BenchLongNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void openPaintSave_data();
    void openPaintSave();

private:
    QTemporaryDir m_tmp;
    QMap<QString, QString> m_markers;   // by row: the ".prj" file
    std::unique_ptr<MainWindow> m_window;
};

void BenchLongNames::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // Anything written under a relative path now lands in the temporary folder.
    QDir::setCurrent(m_tmp.path());
    PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
    QVERIFY(startup::registerResources());
    startup::installFontFallbacks();
    installFeatures();
    for (const bool longNames : {false, true}) {
        const Parameter_S p = buildProject(longNames);
        const QString marker = m_tmp.path() + (longNames ? QStringLiteral("/long.prj") : QStringLiteral("/short.prj"));
        DatabaseHandler h;
        h.setPanel(p.panel);
        // The order matters: the folder and database names are asked for only after the path has
        // been set, and the folders exist before the database is opened in them.
        QVERIFY(h.setProjectPath(marker) && DatabaseHandler::makeProjectDirs(h.getProjectDirName())
                && h.connectDatabase(h.getDatabaseFileName()));
        project::ProjectFolder folder(h.getProjectDirName());
        QVERIFY(h.exportsql(p, folder));
        // Closed here so that the window later opens the database without this connection still on
        // it.
        h.closeDatabase();
        QFile f(marker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# project\n");
        m_markers.insert(longNames ? QStringLiteral("long") : QStringLiteral("short"), marker);
    }
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QCoreApplication::processEvents();
}

void BenchLongNames::openPaintSave_data()
{
    QTest::addColumn<QString>("names");
    QTest::newRow("short names") << QStringLiteral("short");
    QTest::newRow("100,000-character names") << QStringLiteral("long");
}

// Each round closes, opens, paints and saves the row's project; only the last three are timed.
void BenchLongNames::openPaintSave()
{
    QFETCH(QString, names);
    MyDatabase *db = m_window->database();
    auto *editor = m_window->findChild<PageEditWidget *>();
    QVERIFY(editor);
    QImage target(480, 800, QImage::Format_ARGB32_Premultiplied);
    // Renders all pages onto the same image, one over the other; only the time counts, not the
    // picture.
    auto paintAll = [&] {
        for (int row = 0; row < Pages; ++row) {
            QPainter painter(&target);
            editor->sceneAt(row)->render(&painter);
        }
    };
    // The first round warms the caches and is not counted.
    for (int i = 0; i <= Runs; ++i) {
        db->sCloseProject();
        // Handles what closing left in the event queue, so that it is not charged to the open.
        QCoreApplication::processEvents();
        timed(QStringLiteral("open ") + names, [&] {
            // Events are processed inside the timing, so work the open puts off to the event loop
            // counts as well.
            db->openRecentProject(m_markers.value(names));
            QCoreApplication::processEvents();
        });
        // The last page must have its scene before paintAll uses the pointers unchecked.
        QVERIFY(editor->sceneAt(Pages - 1));
        timed(QStringLiteral("paint ") + names, paintAll);
        timed(QStringLiteral("save ") + names, [&] { db->sSaveProject(); });
        QVERIFY(db->isSaved());
        // Drops the samples of round 0, which leaves nine per action.
        if (i == 0) {
            for (const char *what : {"open ", "paint ", "save "})
                g_samples[QString::fromLatin1(what) + names].clear();
        }
    }
    int items = 0;
    for (int row = 0; row < Pages; ++row)
        items += int(editor->sceneAt(row)->getItemsList().size());
    // 10 pages of 12 controls: 120 items, which shows that the timed project was loaded in full.
    QCOMPARE(items, Pages * ControlsPerPage);
}

void BenchLongNames::cleanupTestCase()
{
    // The window has to go while the application object still exists.
    m_window.reset();
    printf("\nMedians of %d runs (ms), %d pages of %d controls:\n", Runs, Pages, ControlsPerPage);
    double shortTotal = 0;
    double longTotal = 0;
    for (const char *what : {"open", "paint", "save"}) {
        const double s = median(g_samples.value(QString::fromLatin1(what) + QStringLiteral(" short")));
        const double l = median(g_samples.value(QString::fromLatin1(what) + QStringLiteral(" long")));
        // The "all" line adds up the medians of the three actions; it is not the median of whole
        // rounds.
        shortTotal += s;
        longTotal += l;
        printf("  %-6s short names %9.2f   100,000-character names %9.2f   ratio %6.2f\n", what, s, l,
               s > 0 ? l / s : 0.0);
    }
    // The target is for the reader: a higher ratio is printed but fails no test.
    printf("  %-6s short names %9.2f   100,000-character names %9.2f   ratio %6.2f (target <= 3)\n", "all",
           shortTotal, longTotal, shortTotal > 0 ? longTotal / shortTotal : 0.0);
}

// The window consists of widgets, which need a full application object, even offscreen.
QTEST_MAIN(BenchLongNames)
#include "bench_longnames.moc"
