// Save, open, open into the window and paint of the largest KNX and RS485
// projects, side by side with floors measured in the same run: the same rows
// written and read with prepared QSqlQuery statements in one transaction, and
// a bare main window with menus, toolbar, graphics view and four docks.
//
// Run headless from the build's bin folder (see README); the summary with the
// medians and ratios is printed at the end.

#include "app/features.h"
#include "app/mainwindow.h"
#include "app/pageeditwidget.h"
#include "app/startup.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "model/recordfactory.h"
#include "model/records.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

// ---------------------------------------------------------------- figures

QMap<QString, QList<double>> g_samples;   // milliseconds per run
QMap<QString, double> g_values;           // single figures (MiB, counts)

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2.0;
}

double med(const QString &key)
{
    return median(g_samples.value(key));
}

// Runs per figure before QBENCHMARK's own runs; the medians come from these.
constexpr int Runs = 15;

// Times one call of f as a sample of key.
template <class F>
void timed(const QString &key, F f)
{
    QElapsedTimer t;
    t.start();
    f();
    g_samples[key].append(double(t.nsecsElapsed()) / 1e6);
}

// The process's peak resident size (VmHWM; unlike ru_maxrss it starts anew at exec).
double peakRssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;   // kB
    }
    return 0.0;
}

// ---------------------------------------------------------------- projects

struct Model
{
    QString name;
    Panel_S panel;
};

Model knxModel() { return {QStringLiteral("KNX"), Panel_S{2, QSize(480, 800)}}; }
Model rs485Model() { return {QStringLiteral("RS485"), Panel_S{52, QSize(480, 800)}}; }

QString knxAddr(int n) { return QStringLiteral("%1/%2/%3").arg(1 + n / 2048 % 15).arg(n / 256 % 8).arg(n % 256); }
QString rs485Addr(int n) { return QStringLiteral("%1/%2").arg(1 + n / 256 % 255).arg(n % 256); }

// Small controls in rows of three, the kinds taking turns.
void addSmallControls(Parameter_S &p, int page, int count, int &serial)
{
    const PanelParameter *cat = PanelParameter::getInstance();
    const Panel_S &panel = p.panel;
    const bool knx = panel.panel_type < 50;
    for (int i = 0; i < count; ++i, ++serial) {
        const QPointF pos(10 + (i % 3) * 150, 60 + (i / 3 % 5) * 130);
        const QString name = QStringLiteral("C%1").arg(serial);
        switch (i % 5) {
        case 0: {
            Switch_S s = newSwitch(panel, name, cat->getDefaultSwitchIcon());
            s.pos = pos;
            s.knx.addr = knxAddr(serial);
            s.knx.addr_read = knxAddr(serial + 1);
            s.knx.length = 4;
            s.addr_485 = rs485Addr(serial);
            s.function_485 = QStringLiteral("01/02");
            s.data = 3;
            p.page_s.switch_l.append({page, s});
            break;
        }
        case 1: {
            Dimming_S d = newDimming(panel, name, cat->getDefaultDimmingIcon(),
                                     {QStringLiteral("up"), QStringLiteral("down"), QStringLiteral("abs"),
                                      QStringLiteral("back")});
            d.pos = pos;
            d.knx.switch_group = knxAddr(serial);
            d.knx.brightness_group = knxAddr(serial + 2);
            d.knx.absolute_group = knxAddr(serial + 3);
            d.addr_485 = rs485Addr(serial);
            p.page_s.dimming_l.append({page, d});
            break;
        }
        case 2: {
            Curtain_S c = newCurtain(panel, name, cat->getDefaultCurtainIcon(), cat->getDefaultCurtainOpenIcon(),
                                     cat->getDefaultCurtainCloseIcon(), cat->getDefaultCurtainStopIcon(),
                                     cat->getDefaultCurtainBackIcon(), QStringLiteral("back"));
            c.main.pos = pos;
            c.main.travel_addr = knxAddr(serial);
            c.main.stop_addr = knxAddr(serial + 1);
            c.main.addr_485 = rs485Addr(serial);
            c.part.curtain_type = serial % 2;
            p.page_s.curtain_l.append({page, c});
            break;
        }
        case 3: {
            Scene_S s = newScene(panel, name, cat->getDefaultSceneIcon());
            s.pos = pos;
            s.addr_485 = rs485Addr(serial);
            p.page_s.scene_l.append({page, s});
            break;
        }
        default: {
            Customize_S c = newCustomize(panel, name, cat->getDefaultCustomizeIcon());
            c.pos = pos;
            p.page_s.custom_l.append({page, c});
            break;
        }
        }
    }
    Q_UNUSED(knx)
}

// Ten pages: five whole-page controls, then `smallPages` pages of `perPage`
// small controls; general settings away from their defaults, 32 logic
// functions and 50 time-switch nodes.
Parameter_S buildProject(const Panel_S &panel, int fullPages, int perPage)
{
    PanelParameter *cat = PanelParameter::getInstance();
    cat->setPanel(panel);
    Parameter_S p;
    p.panel = panel;
    General_S &g = p.general_s;
    GeneralCommon_S &c = g.general;
    c.long_click_time = 15;
    c.general_backgound = cat->getDefaultMainBg();
    c.interval_period = 7;
    c.font_color = QStringLiteral("#ffee00");
    c.beeper_flag = 1;
    c.timeswitch_flag = 1;
    c.page_num = 10;
    c.obj_time_addr = QStringLiteral("3/1/1");
    c.obj_date_addr = QStringLiteral("3/1/2");
    c.operation_enable = 1;
    c.operation_time = 60;
    c.password_enable = 1;
    c.password_str = QStringLiteral("4711");
    c.logic_enable = 1;
    c.general_485.verify = 1;
    for (int i = 0; i < 32; ++i) {
        Logic_Function f;
        f.initial_A = i % 2;
        f.group_addr_true_o = knxAddr(500 + i);
        f.group_addr_false_o = knxAddr(600 + i);
        f.send_delay = i;
        c.logic_function_l.append(f);
    }
    g.onekey.name = QStringLiteral("All off");
    g.onekey.GroupAddr = QStringLiteral("2/0/1");
    g.onekey.enable_flag = 1;
    g.timeswitch_data.switch_mode = 1;
    g.timeswitch_data.Mon_enable = 1;
    for (int i = 0; i < 50; ++i) {
        TimeswitchListNode_S n;
        n.send_day = i % 7;
        n.send_time = QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        n.name = QStringLiteral("T%1").arg(i);
        n.addr = knxAddr(700 + i);
        n.length = 4;
        n.value = i;
        g.timeswitch_data.node_l.append(n);
    }

    const bool knx = panel.panel_type < 50;
    int serial = 1;
    for (int page = 1; page <= 10; ++page) {
        p.page_s.page_l.append({page, QStringLiteral("Page %1").arg(page), page % 3});
        if (page <= fullPages) {
            const int kind = knx ? page : (page % 2 ? 2 : 3);
            switch (kind) {
            case 1: p.page_s.thermostat_l.append({page, newThermostat(panel, QStringLiteral("HVAC"), cat->getHvacPos())}); break;
            case 2: p.page_s.aircondiction_l.append({page, newAircondiction(panel, QStringLiteral("AC"), cat->getAircondictionPos())}); break;
            case 3: p.page_s.bgmusic_l.append({page, newBackgroundMusic(panel, QStringLiteral("Music"))}); break;
            case 4: p.page_s.airmeter_l.append({page, newAirMeter(panel, QStringLiteral("Air"), QString(), cat->getAirMeterPos())}); break;
            default: p.page_s.rgb_l.append({page, newRgb(panel, QStringLiteral("RGB"), cat->getRgbPos())}); break;
            }
        } else {
            addSmallControls(p, page, perPage, serial);
        }
    }
    return p;
}

int controlCount(const Parameter_S &p)
{
    const Page_S &g = p.page_s;
    return int(g.switch_l.size() + g.dimming_l.size() + g.curtain_l.size() + g.scene_l.size() + g.custom_l.size()
               + g.thermostat_l.size() + g.aircondiction_l.size() + g.bgmusic_l.size() + g.airmeter_l.size()
               + g.rgb_l.size());
}

// ---------------------------------------------------------------- the floor

struct TableRows
{
    QString name;
    QString createSql;
    int columns = 0;
    QList<QVariantList> rows;
};

// Every table of a database with its rows, in the order sqlite_master lists them.
QList<TableRows> dumpTables(QSqlDatabase db)
{
    QList<TableRows> out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("select name, sql from sqlite_master where type = 'table' and name not like 'sqlite_%'"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), 0, {}});
    for (TableRows &t : out) {
        QSqlQuery r(db);
        r.setForwardOnly(true);
        r.exec(QStringLiteral("select * from ") + t.name);
        t.columns = r.record().count();
        while (r.next()) {
            QVariantList row;
            for (int i = 0; i < t.columns; ++i)
                row << r.value(i);
            t.rows << row;
        }
    }
    return out;
}

bool floorWrite(QSqlDatabase db, const QList<TableRows> &tables)
{
    if (!db.transaction())
        return false;
    for (const TableRows &t : tables) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("drop table if exists ") + t.name) || !q.exec(t.createSql))
            return false;
        QStringList marks;
        for (int i = 0; i < t.columns; ++i)
            marks << QStringLiteral("?");
        QSqlQuery ins(db);
        if (!ins.prepare(QStringLiteral("insert into %1 values (%2)").arg(t.name, marks.join(QLatin1Char(',')))))
            return false;
        for (const QVariantList &row : t.rows) {
            for (int i = 0; i < row.size(); ++i)
                ins.bindValue(i, row.at(i));
            if (!ins.exec())
                return false;
        }
    }
    return db.commit();
}

qint64 floorRead(QSqlDatabase db, const QList<TableRows> &tables)
{
    qint64 touched = 0;
    for (const TableRows &t : tables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select * from ") + t.name);
        const int n = q.record().count();
        while (q.next()) {
            for (int i = 0; i < n; ++i)
                touched += q.value(i).isNull() ? 0 : 1;
        }
    }
    return touched;
}

// ---------------------------------------------------------------- child processes

// Start-up to a shown window, and peak memory, of the bare floor window.
int runFloorWindow(int &argc, char **argv)
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    QMainWindow w;
    for (const char *title : {"File", "Edit", "Window", "Help"}) {
        QMenu *m = w.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 6; ++i)
            m->addAction(QStringLiteral("Action %1").arg(i));
    }
    QToolBar *bar = w.addToolBar(QStringLiteral("tools"));
    bar->addAction(QStringLiteral("Save"));
    bar->addWidget(new QComboBox);
    auto *scene = new QGraphicsScene(0, 0, 480, 800, &w);
    w.setCentralWidget(new QGraphicsView(scene));
    const Qt::DockWidgetArea areas[] = {Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                        Qt::RightDockWidgetArea};
    for (int i = 0; i < 4; ++i) {
        auto *dock = new QDockWidget(QStringLiteral("Dock %1").arg(i), &w);
        dock->setWidget(i % 2 ? static_cast<QWidget *>(new QListWidget) : new QTreeWidget);
        w.addDockWidget(areas[i], dock);
    }
    w.resize(1000, 700);
    w.show();
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    printf("%.3f %.3f\n", ms, peakRssMiB());
    return 0;
}

// Start-up of the program's own window as main() builds it, then (when a
// project is named) its open; the start-up time and the peak memory.
int runProgramWindow(int &argc, char **argv, const QString &project)
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    startup::registerResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/G.png")));
    startup::installFontFallbacks();
    installFeatures();
    MainWindow w;
    w.show();
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!project.isEmpty()) {
        w.database()->openRecentProject(project);
        QCoreApplication::processEvents();
    }
    printf("%.3f %.3f\n", ms, peakRssMiB());
    return 0;
}

// Runs this program in a child mode `runs` times; the medians of its two figures.
bool childFigures(const QStringList &args, int runs, double *ms, double *mib)
{
    QList<double> a, b;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments(args);
        p.setWorkingDirectory(QDir::currentPath());
        p.start();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return false;
        const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 2)
            return false;
        a << f.at(0).toDouble();
        b << f.at(1).toDouble();
    }
    *ms = median(a);
    *mib = median(b);
    return true;
}

} // namespace

class BenchPerformance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void save_data() { protocols(); }
    void save();
    void floorSave_data() { protocols(); }
    void floorSave();
    void openDatabase_data() { protocols(); }
    void openDatabase();
    void floorOpen_data() { protocols(); }
    void floorOpen();
    void openIntoWindow_data();
    void openIntoWindow();
    void paintPages_data() { protocols(); }
    void paintPages();
    void startupAndMemory();

private:
    void protocols();
    void showWindow();
    // Writes the project into its own folder with a marker file; the marker's path.
    QString saveProject(const QString &name, const Parameter_S &p);

    QTemporaryDir m_tmp;
    QMap<QString, Parameter_S> m_projects;   // by name
    QMap<QString, QString> m_markers;        // by name: the ".prj" file
    QMap<QString, QList<TableRows>> m_rows;  // by name: the saved tables
    std::unique_ptr<MainWindow> m_window;
};

void BenchPerformance::showWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QCoreApplication::processEvents();
}

void BenchPerformance::protocols()
{
    QTest::addColumn<QString>("project");
    QTest::newRow("KNX") << QStringLiteral("KNX");
    QTest::newRow("RS485") << QStringLiteral("RS485");
}

QString BenchPerformance::saveProject(const QString &name, const Parameter_S &p)
{
    const QString marker = m_tmp.path() + QLatin1Char('/') + name + QStringLiteral(".prj");
    DatabaseHandler h;
    h.setPanel(p.panel);
    PanelParameter::getInstance()->setPanel(p.panel);
    if (!h.setProjectPath(marker) || !h.makeProjectDirs() || !h.connectDatabase(h.getDatabaseFileName()))
        return QString();
    const bool ok = h.exportsql(p, h.paths());
    h.closeDatabase();
    QFile f(marker);
    if (!ok || !f.open(QIODevice::WriteOnly))
        return QString();
    f.write("# project\n");
    return marker;
}

// The headless platform's remark on every shown window is not a figure.
QtMessageHandler g_testHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_testHandler)
        g_testHandler(type, context, text);
}

void BenchPerformance::initTestCase()
{
    g_testHandler = qInstallMessageHandler(quietHandler);
    QVERIFY(m_tmp.isValid());
    QDir::setCurrent(m_tmp.path());
    PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
    QVERIFY(startup::registerResources());
    startup::installFontFallbacks();
    installFeatures();

    m_projects.insert(QStringLiteral("KNX"), buildProject(knxModel().panel, 5, 15));
    m_projects.insert(QStringLiteral("RS485"), buildProject(rs485Model().panel, 5, 15));
    m_projects.insert(QStringLiteral("KNX150"), buildProject(knxModel().panel, 0, 15));
    m_projects.insert(QStringLiteral("KNX1500"), buildProject(knxModel().panel, 0, 150));
    for (auto it = m_projects.cbegin(); it != m_projects.cend(); ++it) {
        const QString marker = saveProject(it.key(), it.value());
        QVERIFY2(!marker.isEmpty(), qPrintable(it.key()));
        m_markers.insert(it.key(), marker);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_dump"));
        db.setDatabaseName(DatabaseHandler::projectDirFor(marker) + QStringLiteral("/panel.db"));
        QVERIFY(db.open());
        m_rows.insert(it.key(), dumpTables(db));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench_dump"));
    }
}

void BenchPerformance::save()
{
    QFETCH(QString, project);
    const Parameter_S &p = m_projects.value(project);
    DatabaseHandler h;
    h.setPanel(p.panel);
    PanelParameter::getInstance()->setPanel(p.panel);
    QVERIFY(h.setProjectPath(m_tmp.path() + QStringLiteral("/save-") + project + QStringLiteral(".prj")));
    QVERIFY(h.makeProjectDirs());
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    QVERIFY(h.exportsql(p, h.paths()));   // the tables exist, as in a second save

    // The floor runs in turn with the save, so both meet the same load.
    const QList<TableRows> &rows = m_rows.value(project);
    {
        QSqlDatabase floor = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_floor"));
        floor.setDatabaseName(m_tmp.path() + QStringLiteral("/floor-") + project + QStringLiteral(".db"));
        QVERIFY(floor.open());
        QVERIFY(floorWrite(floor, rows));
        bool ok = true;
        for (int i = 0; i < Runs; ++i) {
            timed(QStringLiteral("floor save ") + project, [&] { ok = floorWrite(floor, rows) && ok; });
            timed(QStringLiteral("save ") + project, [&] { ok = h.exportsql(p, h.paths()) && ok; });
        }
        QVERIFY(ok);
        // The commit's wait for the disk can hide the work itself: the same
        // again with both connections writing without that wait.
        for (QSqlDatabase db : {floor, h.database()})
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF")));
        for (int i = 0; i < Runs; ++i) {
            timed(QStringLiteral("floor save nosync ") + project, [&] { ok = floorWrite(floor, rows) && ok; });
            timed(QStringLiteral("save nosync ") + project, [&] { ok = h.exportsql(p, h.paths()) && ok; });
        }
        QVERIFY(ok);
        for (QSqlDatabase db : {floor, h.database()})
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = FULL")));
        floor.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_floor"));

    QBENCHMARK {
        QVERIFY(h.exportsql(p, h.paths()));
    }
    h.closeDatabase();
}

void BenchPerformance::floorSave()
{
    QFETCH(QString, project);
    const QList<TableRows> &rows = m_rows.value(project);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_floor"));
        db.setDatabaseName(m_tmp.path() + QStringLiteral("/floor-") + project + QStringLiteral(".db"));
        QVERIFY(db.open());
        QVERIFY(floorWrite(db, rows));
        QBENCHMARK {
            QVERIFY(floorWrite(db, rows));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_floor"));
}

void BenchPerformance::openDatabase()
{
    QFETCH(QString, project);
    const QString marker = m_markers.value(project);
    const Panel_S panel = m_projects.value(project).panel;
    DatabaseHandler h;
    QVERIFY(h.setProjectPath(marker));
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    PanelParameter::getInstance()->setPanel(panel);
    Parameter_S loaded;
    auto open = [&] {
        h.setPanel(panel);
        loaded = Parameter_S();
        loaded.panel = panel;
        return h.importsql(loaded, h.paths());
    };
    // The floor reads the same file in turn with the open.
    const QList<TableRows> &rows = m_rows.value(project);
    {
        QSqlDatabase floor = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_floor"));
        floor.setDatabaseName(h.getDatabaseFileName());
        QVERIFY(floor.open());
        bool ok = true;
        qint64 touched = 0;
        for (int i = 0; i < Runs; ++i) {
            timed(QStringLiteral("floor open ") + project, [&] { touched += floorRead(floor, rows); });
            loaded = Parameter_S();   // freed outside the timing, as the floor frees nothing
            timed(QStringLiteral("open ") + project, [&] {
                h.setPanel(panel);
                loaded.panel = panel;
                ok = h.importsql(loaded, h.paths()) && ok;
            });
        }
        QVERIFY(ok && touched > 0);
        floor.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_floor"));
    QBENCHMARK {
        QVERIFY(open());
    }
    h.closeDatabase();
    QCOMPARE(loaded.page_s.page_l.size(), 10);
    QCOMPARE(loaded.page_s.switch_l.size(), m_projects.value(project).page_s.switch_l.size());
}

void BenchPerformance::floorOpen()
{
    QFETCH(QString, project);
    const QList<TableRows> &rows = m_rows.value(project);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_floor"));
        db.setDatabaseName(DatabaseHandler::projectDirFor(m_markers.value(project)) + QStringLiteral("/panel.db"));
        QVERIFY(db.open());
        qint64 touched = 0;
        QBENCHMARK {
            touched = floorRead(db, rows);
        }
        QVERIFY(touched > 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_floor"));
}

void BenchPerformance::openIntoWindow_data()
{
    QTest::addColumn<QString>("project");
    for (const char *name : {"KNX", "RS485", "KNX150", "KNX1500"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void BenchPerformance::openIntoWindow()
{
    QFETCH(QString, project);
    showWindow();
    MyDatabase *db = m_window->database();
    const QString marker = m_markers.value(project);
    // Closing the previous project is not part of the figure.
    for (int i = 0; i <= Runs; ++i) {
        db->sCloseProject();
        QCoreApplication::processEvents();
        timed(QStringLiteral("window ") + project, [&] { db->openRecentProject(marker); });
        QCoreApplication::processEvents();
    }
    g_samples[QStringLiteral("window ") + project].removeFirst();   // the first open of the run
    QBENCHMARK {
        db->sCloseProject();
        QCoreApplication::processEvents();
        db->openRecentProject(marker);
        QCoreApplication::processEvents();
    }
    auto *editor = m_window->findChild<PageEditWidget *>();
    QVERIFY(editor);
    int items = 0;
    for (int row = 0; row < 10; ++row) {
        QVERIFY(editor->sceneAt(row));
        items += int(editor->sceneAt(row)->getItemsList().size());
    }
    QCOMPARE(items, controlCount(m_projects.value(project)));
}

void BenchPerformance::paintPages()
{
    QFETCH(QString, project);
    showWindow();
    m_window->database()->sCloseProject();
    m_window->database()->openRecentProject(m_markers.value(project));
    QCoreApplication::processEvents();
    auto *editor = m_window->findChild<PageEditWidget *>();
    QVERIFY(editor && editor->sceneAt(9));
    QList<GraphicsScene *> scenes;
    for (int row = 0; row < 10; ++row)
        scenes << editor->sceneAt(row);
    QImage target(scenes.first()->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    auto paintAll = [&] {
        for (GraphicsScene *s : std::as_const(scenes)) {
            QPainter painter(&target);
            s->render(&painter);
        }
    };
    paintAll();
    const qint64 before = ImageCache::decodeCount();
    paintAll();
    g_values.insert(QStringLiteral("decodes in a second paint ") + project, double(ImageCache::decodeCount() - before));
    for (int i = 0; i < Runs; ++i)
        timed(QStringLiteral("paint ") + project, paintAll);
    QBENCHMARK {
        paintAll();
    }
}

void BenchPerformance::startupAndMemory()
{
    double ms = 0, mib = 0;
    // The floor and the program take turns, so both meet the same load.
    QList<double> floorMs, floorMiB, startMs, startMiB;
    for (int i = 0; i < 7; ++i) {
        QVERIFY(childFigures({QStringLiteral("--floor-window")}, 1, &ms, &mib));
        floorMs << ms;
        floorMiB << mib;
        QVERIFY(childFigures({QStringLiteral("--program-window")}, 1, &ms, &mib));
        startMs << ms;
        startMiB << mib;
    }
    g_values.insert(QStringLiteral("floor start-up ms"), median(floorMs));
    g_values.insert(QStringLiteral("floor peak MiB"), median(floorMiB));
    g_values.insert(QStringLiteral("start-up ms"), median(startMs));
    g_values.insert(QStringLiteral("start-up peak MiB"), median(startMiB));
    for (const char *name : {"KNX", "KNX1500"}) {
        const QString project = QString::fromLatin1(name);
        QVERIFY(childFigures({QStringLiteral("--program-window"), m_markers.value(project)}, 3, &ms, &mib));
        g_values.insert(QStringLiteral("peak MiB with ") + project, mib);
    }
}

void BenchPerformance::cleanupTestCase()
{
    m_window.reset();
    auto line = [](const QString &what, double value, double floor, const QString &target) {
        if (floor > 0)
            printf("  %-34s %9.2f ms   floor %8.2f ms   ratio %5.2f   %s\n", qPrintable(what), value, floor,
                   value / floor, qPrintable(target));
        else
            printf("  %-34s %9.2f ms   %s\n", qPrintable(what), value, qPrintable(target));
    };
    printf("\nMedians of this run (Release build):\n");
    for (const char *p : {"KNX", "RS485"}) {
        const QString n = QString::fromLatin1(p);
        line(QStringLiteral("save ") + n + QStringLiteral(" (database)"), med(QStringLiteral("save ") + n),
             med(QStringLiteral("floor save ") + n), QStringLiteral("target ratio <= 1.5"));
        line(QStringLiteral("save ") + n + QStringLiteral(" (no disk wait)"), med(QStringLiteral("save nosync ") + n),
             med(QStringLiteral("floor save nosync ") + n), QStringLiteral("target ratio <= 1.5"));
        line(QStringLiteral("open ") + n + QStringLiteral(" (database)"), med(QStringLiteral("open ") + n),
             med(QStringLiteral("floor open ") + n), QStringLiteral("target ratio <= 2"));
        line(QStringLiteral("open ") + n + QStringLiteral(" into the window"), med(QStringLiteral("window ") + n), 0,
             QString());
        line(QStringLiteral("paint of all 10 pages ") + n, med(QStringLiteral("paint ") + n), 0,
             QStringLiteral("image decodes in a second paint: %1")
                 .arg(g_values.value(QStringLiteral("decodes in a second paint ") + n)));
    }
    const double w150 = med(QStringLiteral("window KNX150"));
    const double w1500 = med(QStringLiteral("window KNX1500"));
    line(QStringLiteral("open 150 small controls"), w150, 0, QString());
    line(QStringLiteral("open 1500 small controls"), w1500, 0,
         QStringLiteral("10x the controls: %1x the time (target <= 10)").arg(w150 > 0 ? w1500 / w150 : 0, 0, 'f', 2));
    const double floorMs = g_values.value(QStringLiteral("floor start-up ms"));
    const double startMs = g_values.value(QStringLiteral("start-up ms"));
    printf("  %-34s %9.2f ms   floor %8.2f ms   ratio %5.2f\n", "start-up to shown window", startMs, floorMs,
           floorMs > 0 ? startMs / floorMs : 0.0);
    printf("  %-34s %9.2f MiB  floor %8.2f MiB\n", "peak memory after start-up",
           g_values.value(QStringLiteral("start-up peak MiB")), g_values.value(QStringLiteral("floor peak MiB")));
    printf("  %-34s %9.2f MiB  target <= 40 MiB\n", "peak memory, largest KNX open",
           g_values.value(QStringLiteral("peak MiB with KNX")));
    printf("  %-34s %9.2f MiB\n", "peak memory, 1500 controls open",
           g_values.value(QStringLiteral("peak MiB with KNX1500")));
    fflush(stdout);
}

int main(int argc, char **argv)
{
    int childArgc = 1;
    if (argc >= 2 && std::strcmp(argv[1], "--floor-window") == 0)
        return runFloorWindow(childArgc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--program-window") == 0) {
        const QString project = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
        return runProgramWindow(childArgc, argv, project);
    }
    QApplication app(argc, argv);
    BenchPerformance bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_performance.moc"
