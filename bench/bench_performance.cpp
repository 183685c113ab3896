// Save, open, open into the window and paint of the largest KNX and RS485
// projects and of projects of 150, 600 and 2,400 small controls, side by side
// with floors measured in the same run: the same rows written and read with
// prepared QSqlQuery statements in one transaction. Start-up, the first open
// into a freshly started window (beside opening it again in that window) and
// peak memory are measured in child
// processes (bench_programwindow, the program as main() starts it; beside it
// bench_barewindow, a bare main window with menus, toolbar, graphics view and
// four docks), each run several times.
//
// Run headless from the build's bin folder (see README); the summary with the
// medians and ratios is printed at the end.

#include "benchchild.h"
#include "benchparent.h"
#include "photofile.h"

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
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// ---------------------------------------------------------------- figures

// Samples by figure: ms, MiB or counts, one per run.
QMap<QString, QList<double>> g_samples;

// value() inserts nothing, so a key without samples reaches median() as an empty list. A misspelt
// key therefore raises no error here; it has to match the text used when sampling.
double med(const QString &key)
{
    return benchparent::median(g_samples.value(key));
}

// Runs per figure in this process before QBENCHMARK's own runs, and runs of
// each child process; the medians come from these.
constexpr int Runs = 15;
constexpr int ChildRuns = 7;

// Times one call of f as a sample of key.
template <class F>
void timed(const QString &key, F f)
{
    // The clock starts after key and f have been built, so only the call itself is measured.
    // 2,500,000 ns is stored as 2.5 ms.
    QElapsedTimer t;
    t.start();
    f();
    g_samples[key].append(double(t.nsecsElapsed()) / 1e6);
}

// One line of the summary: the median of a figure, and beside it the median
// of another with the ratio of the two.
struct Line
{
    // The default initialisers on the last three fields let a line be written with just label, key
    // and unit.
    QString label;
    // Must equal the sample name character for character, prefix and spaces included, e.g. "save
    // nosync KNX".
    QString key;
    QString unit;         // "ms", "MiB", or empty for counts
    // This name alone decides whether the comparison is printed; besideKey is not read while it is
    // empty.
    QString besideName = {};   // "floor", "repeat", ...; empty for none
    QString besideKey = {};
    QString note = {};
};

void printLine(const Line &l)
{
    const double value = med(l.key);
    const int decimals = l.unit.isEmpty() ? 0 : 2;   // counts are whole
    // The fixed widths keep the columns of all lines under each other; a negative width pads on
    // the right, so labels and units are left-aligned.
    QString text = QStringLiteral("  %1 %2 %3").arg(l.label, -42).arg(value, 9, 'f', decimals).arg(l.unit, -3);
    if (!l.besideName.isEmpty()) {
        const double beside = med(l.besideKey);
        // A median of 30 beside 20 prints ratio 1.50. When the other median is zero or less the
        // ratio is printed as 0.00 instead of dividing by it.
        text += QStringLiteral("   %1 %2 %3   ratio %4")
                    .arg(l.besideName, -6)
                    .arg(beside, 9, 'f', decimals)
                    .arg(l.unit, -3)
                    .arg(beside > 0 ? value / beside : 0.0, 6, 'f', 2);
    }
    // Padding to 96 characters puts the notes in one column whether or not a comparison was
    // printed. leftJustified() does not cut a longer line.
    if (!l.note.isEmpty())
        text = text.leftJustified(96) + QStringLiteral("   ") + l.note;
    // The padded unit leaves blanks at the end of a line without comparison or note, such as a
    // count with its empty unit.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    printf("%s\n", qPrintable(text));
}

// ---------------------------------------------------------------- projects

struct Model
{
    QString name;
    Panel_S panel;
};

// Type 2 lies below the 50 at which buildProject() tells the two protocols apart, and the 52 of
// the next model lies above it.
Model knxModel() { return {QStringLiteral("KNX"), Panel_S{2, QSize(480, 800)}}; }
Model rs485Model() { return {QStringLiteral("RS485"), Panel_S{52, QSize(480, 800)}}; }

// Turns a running number into three parts of 1..15, 0..7 and 0..255. 600 gives 1/2/88: 600 / 2048
// is 0, 600 / 256 is 2 and 88 remain. Addresses repeat after 15 * 2048 = 30,720 numbers; n must
// not be negative.
QString knxAddr(int n) { return QStringLiteral("%1/%2/%3").arg(1 + n / 2048 % 15).arg(n / 256 % 8).arg(n % 256); }
// The same idea in two parts of 1..255 and 0..255: 600 gives 3/88. Addresses repeat after 255 *
// 256 = 65,280 numbers.
QString rs485Addr(int n) { return QStringLiteral("%1/%2").arg(1 + n / 256 % 255).arg(n % 256); }

// Small controls in rows of three, the kinds taking turns.
void addSmallControls(Parameter_S &p, int page, int count, int &serial)
{
    const PanelParameter *cat = PanelParameter::getInstance();
    const Panel_S &panel = p.panel;
    // serial is the caller's counter and runs on from page to page, so names stay distinct in the
    // whole project, while i starts again on each page.
    for (int i = 0; i < count; ++i, ++serial) {
        // i = 7 is column 1, row 2, at (160, 320). The row wraps after five, so a page has 15
        // places: with 240 controls on a page, 16 lie on top of each other at each place, and all
        // stay within the panel.
        const QPointF pos(10 + (i % 3) * 150, 60 + (i / 3 % 5) * 130);
        const QString name = QStringLiteral("C%1").arg(serial);
        // The kind follows i, not serial, so each page begins with a switch and a page of 15 holds
        // three of each kind.
        switch (i % 5) {
        case 0: {
            Switch_S s = newSwitch(panel, name, cat->getDefaultSwitchIcon());
            s.pos = pos;
            s.knx.addr = knxAddr(serial);
            // The read address is the one the next serial gets, so neighbouring controls share
            // addresses. Names are distinct here, addresses are not.
            s.knx.addr_read = knxAddr(serial + 1);
            s.knx.length = 4;
            // The 485 fields are filled on KNX panels too, and the KNX fields on RS485 panels, so
            // the rows of both protocols carry similar amounts of text.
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
            // A curtain is one record in two parts: position and addresses go into main, the type
            // into part. It still counts as one control in controlCount().
            c.main.pos = pos;
            c.main.travel_addr = knxAddr(serial);
            c.main.stop_addr = knxAddr(serial + 1);
            c.main.addr_485 = rs485Addr(serial);
            // Curtains are five serials apart, an odd step, so the type alternates from one to the
            // next: on the first page of a sized project serial 3 gives 1 and serial 8 gives 0.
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
}

// Ten pages: five whole-page controls, then `smallPages` pages of `perPage`
// small controls; general settings away from their defaults, 32 logic
// functions and 50 time-switch nodes.
Parameter_S buildProject(const Panel_S &panel, int fullPages, int perPage)
{
    // The catalogue is one shared object, and the panel set here outlives this call. The last
    // project initTestCase() builds is for a 7" panel, so save() and openDatabase() set the panel
    // of their own project again.
    PanelParameter *cat = PanelParameter::getInstance();
    cat->setPanel(panel);
    Parameter_S p;
    p.panel = panel;
    General_S &g = p.general_s;
    GeneralCommon_S &c = g.general;
    c.long_click_time = 15;
    // The two background projects replace this picture after the build; the others keep it.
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
        // The 32 true addresses start at number 500 and the false ones at 600, so the two ranges
        // do not meet: the first pair is 1/1/244 and 1/2/88.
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
        // Both halves are padded to two digits with zeros: node 0 is sent at 00:00, node 25 at
        // 01:25 (25 % 24 and 25 % 60).
        n.send_time = QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        n.name = QStringLiteral("T%1").arg(i);
        n.addr = knxAddr(700 + i);
        n.length = 4;
        n.value = i;
        g.timeswitch_data.node_l.append(n);
    }

    const bool knx = panel.panel_type < 50;
    // Counts small controls only; whole-page controls take no number. With five full pages and 15
    // per page it runs from 1 to 75, which makes 80 controls in all.
    int serial = 1;
    for (int page = 1; page <= 10; ++page) {
        p.page_s.page_l.append({page, QStringLiteral("Page %1").arg(page), page % 3});
        if (page <= fullPages) {
            // On KNX pages 1 to 5 each get a different kind. On RS485 only two kinds take turns:
            // pages 1, 3 and 5 get an air conditioner, pages 2 and 4 background music.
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

// openIntoWindow() compares this number with the items in the scenes, so a new kind of control has
// to be added to the sum when buildProject() starts to use it. Pages themselves are not counted.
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
    // The statement as SQLite stored it, so floorWrite() recreates the table with the same columns
    // and constraints.
    QString createSql;
    // Filled by dumpTables() once the table has been queried, and needed for empty tables too:
    // floorWrite() prepares its insert even when there are no rows, and with no columns that
    // insert would not be valid SQL.
    int columns = 0;
    QList<QVariantList> rows;
};

// Every table of a database with its rows, in the order sqlite_master lists them.
QList<TableRows> dumpTables(QSqlDatabase db)
{
    QList<TableRows> out;
    QSqlQuery q(db);
    // Tables whose names begin with sqlite_ belong to SQLite and cannot be created by a statement
    // of one's own, so floorWrite() could not replay them. Separate indexes are not listed either,
    // as only type 'table' is asked for.
    q.exec(QStringLiteral("select name, sql from sqlite_master where type = 'table' and name not like 'sqlite_%'"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), 0, {}});
    for (TableRows &t : out) {
        QSqlQuery r(db);
        // Has to be set before exec(). The driver then need not keep rows already passed, since
        // the loop below never goes back.
        r.setForwardOnly(true);
        r.exec(QStringLiteral("select * from ") + t.name);
        // Taken from the result's description, not from a row, so it is right for an empty table
        // as well.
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
    // Drop, create and insert all belong to this one transaction, as SQLite treats table
    // definitions transactionally too. Without it each insert would be committed on its own, and
    // the floor would mostly measure commits.
    if (!db.transaction())
        return false;
    for (const TableRows &t : tables) {
        QSqlQuery q(db);
        // Starting from a fresh table keeps repeated calls equal: the rows are replaced, not added
        // to those of the run before.
        if (!q.exec(QStringLiteral("drop table if exists ") + t.name) || !q.exec(t.createSql))
            return false;
        QStringList marks;
        // One placeholder per column: three columns give "?,?,?".
        for (int i = 0; i < t.columns; ++i)
            marks << QStringLiteral("?");
        QSqlQuery ins(db);
        // Prepared once per table and executed once per row, so the SQL is parsed a single time.
        // The table name is put into the text because SQL cannot bind identifiers.
        if (!ins.prepare(QStringLiteral("insert into %1 values (%2)").arg(t.name, marks.join(QLatin1Char(',')))))
            return false;
        for (const QVariantList &row : t.rows) {
            // Each row has a value for every position, so nothing of the row before stays bound.
            for (int i = 0; i < row.size(); ++i)
                ins.bindValue(i, row.at(i));
            if (!ins.exec())
                return false;
        }
    }
    // With synchronous at FULL the wait for the disk falls into this call, and so into the time
    // measured for floorWrite().
    return db.commit();
}

// Reads the tables named in the list from the database itself; the rows held in the list are not
// used. The result is the number of values that are not NULL.
qint64 floorRead(QSqlDatabase db, const QList<TableRows> &tables)
{
    qint64 touched = 0;
    for (const TableRows &t : tables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select * from ") + t.name);
        const int n = q.record().count();
        while (q.next()) {
            // Calling value() for each column makes the floor fetch every field instead of only
            // stepping over the rows; the count gives the caller something to check.
            for (int i = 0; i < n; ++i)
                touched += q.value(i).isNull() ? 0 : 1;
        }
    }
    return touched;
}

// A named SQLite connection to a file, removed again when it goes.
class Connection
{
public:
    // The connection name is fixed, so only one Connection may exist at a time: a second
    // addDatabase() under the same name would replace the first. Callers keep each one in a scope
    // of its own.
    explicit Connection(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(file);
        // A constructor cannot return the failure, so callers ask isOpen() before they use the
        // connection. SQLite creates a missing file when opening it, which is how save() gets its
        // floor database.
        m_open = db.open();
    }
    ~Connection()
    {
        // The handle used for closing is a temporary and is gone before the next line.
        // removeDatabase() expects no handle or query of the connection to be left, so none may be
        // kept beyond the Connection.
        database().close();
        QSqlDatabase::removeDatabase(name());
    }
    // With a copy, the first of the two to go would remove the connection under the other.
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    // The false keeps QSqlDatabase from opening a closed connection behind the caller's back.
    static QSqlDatabase database() { return QSqlDatabase::database(name(), false); }

private:
    static QString name() { return QStringLiteral("bench_floor"); }
    bool m_open = false;
};

// ---------------------------------------------------------------- child processes

const QString BareWindow = QStringLiteral("bench_barewindow");
const QString ProgramWindow = QStringLiteral("bench_programwindow");

// Runs a child program from beside this one (see benchchild.h) and adds its
// figures as samples named prefix + figure; the error, empty when it ran.
QString sampleChild(const QString &prefix, const QString &program, const QStringList &args)
{
    QMap<QString, double> figures;
    // The child works in the current folder, which initTestCase() has set to the temporary one, so
    // files it creates there go away with it.
    const QString error = benchparent::runChild(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program,
                                                args, QDir::currentPath(), &figures);
    // Figures that arrived are kept even when the run reports an error; the caller decides by the
    // returned text. Prefix "fresh " and figure "open" make the key "fresh open".
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        g_samples[prefix + it.key()].append(it.value());
    return error;
}

} // namespace

// Qt Test runs the slots in the order declared. initTestCase() builds and saves the projects, the
// tests add samples to g_samples, and cleanupTestCase() prints their medians. The tests share
// m_window, so openIntoWindow() leaves a warmed-up window to paintPages().
class BenchPerformance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void save_data() { projects(); }
    void save();
    void openDatabase_data() { projects(); }
    void openDatabase();
    void openIntoWindow_data() { projects(); }
    void openIntoWindow();
    void paintPages_data();
    void paintPages();
    void freshProcesses();

private:
    // The largest projects of both protocols and the three sizes of small controls.
    void projects();
    void showWindow();
    // Writes the project into its own folder with a marker file; the marker's path.
    QString saveProject(const QString &name, const Parameter_S &p);

    // Holds the projects, pictures and floor databases, and is the working folder of this process
    // and its children; it is deleted with this object.
    QTemporaryDir m_tmp;
    QMap<QString, Parameter_S> m_projects;   // by name
    QMap<QString, QString> m_markers;        // by name: the ".prj" file
    // Read back from the saved projects, so the floor moves the very rows the program wrote.
    QMap<QString, QList<TableRows>> m_rows;  // by name: the saved tables
    std::unique_ptr<MainWindow> m_window;
};

// Project names: the largest of each protocol, then small controls by count.
const QStringList Largest{QStringLiteral("KNX"), QStringLiteral("RS485")};
// Each count is spread over ten pages by n / 10, so it should be a multiple of ten: 155 would
// build 150 controls. The first is the base the others are compared with, and the last is the
// project whose memory is measured.
const QList<int> Sizes{150, 600, 2400};
// The same text serves as project name, test row and end of the sample keys, so sized(150) is
// "KNX150" everywhere.
QString sized(int controls) { return QStringLiteral("KNX%1").arg(controls); }
// A 7" project with a phone photo as the background of every page, and the
// same project with a background of the panel's size.
const QString PhotoBackground = QStringLiteral("BG6000");
// Neither background project is among the rows of projects(); they are opened in child processes
// only.
const QString PanelBackground = QStringLiteral("BG800");

void BenchPerformance::projects()
{
    // The column name must match the variable in the tests' QFETCH(QString, project).
    QTest::addColumn<QString>("project");
    for (const QString &name : Largest)
        QTest::newRow(qPrintable(name)) << name;
    for (int n : Sizes)
        QTest::newRow(qPrintable(sized(n))) << sized(n);
}

void BenchPerformance::paintPages_data()
{
    QTest::addColumn<QString>("project");
    for (const QString &name : Largest)
        QTest::newRow(qPrintable(name)) << name;
}

// The window is made once and kept, so from the second call on this costs nothing.
void BenchPerformance::showWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // Lets the events queued by show() run now, before a caller starts to measure.
    QCoreApplication::processEvents();
}

// An empty result means the project could not be saved; initTestCase() stops on it.
QString BenchPerformance::saveProject(const QString &name, const Parameter_S &p)
{
    const QString marker = m_tmp.path() + QLatin1Char('/') + name + QStringLiteral(".prj");
    return benchparent::saveProject(marker, p) ? marker : QString();
}

// The headless platform's remark on every shown window is not a figure.
QtMessageHandler g_testHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Other messages go on to the handler that was installed before, so warnings still reach the
    // test log.
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_testHandler)
        g_testHandler(type, context, text);
}

void BenchPerformance::initTestCase()
{
    // Installed here and not in main(), because the handler it returns must be the one active
    // while the tests run.
    g_testHandler = qInstallMessageHandler(quietHandler);
    QVERIFY(m_tmp.isValid());
    QDir::setCurrent(m_tmp.path());
    // The path has to be set before buildProject() reads its defaults from the catalogue.
    PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
    QVERIFY(startup::registerResources());
    startup::installFontFallbacks();
    installFeatures();

    // Ten pages each: the largest have five whole-page controls and five
    // pages of 15 small ones; the sized ones only pages of small controls.
    m_projects.insert(QStringLiteral("KNX"), buildProject(knxModel().panel, 5, 15));
    // Five whole-page controls and five pages of 15 make 80 controls for either protocol.
    m_projects.insert(QStringLiteral("RS485"), buildProject(rs485Model().panel, 5, 15));
    for (int n : Sizes)
        m_projects.insert(sized(n), buildProject(knxModel().panel, 0, n / 10));
    const Panel_S sevenInch{1, QSize(800, 480)};
    for (const auto &[name, size] : {std::pair{PhotoBackground, QSize(6000, 4000)},
                                     std::pair{PanelBackground, sevenInch.panel_size}}) {
        const QString picture = m_tmp.filePath(name + QStringLiteral(".jpg"));
        QVERIFY(writePhoto(picture, size));
        // Both projects come from the same call and differ only in the picture set below, so a
        // difference between their figures comes from the background.
        Parameter_S p = buildProject(sevenInch, 0, 15);
        p.general_s.general.general_backgound = picture;
        m_projects.insert(name, p);
    }
    for (auto it = m_projects.cbegin(); it != m_projects.cend(); ++it) {
        const QString marker = saveProject(it.key(), it.value());
        QVERIFY2(!marker.isEmpty(), qPrintable(it.key()));
        m_markers.insert(it.key(), marker);
        // Opened only after the project has been saved. Each pass destroys its Connection before
        // the next one takes the same name.
        Connection c(DatabaseHandler::projectDirFor(marker) + QStringLiteral("/panel.db"));
        QVERIFY(c.isOpen());
        m_rows.insert(it.key(), dumpTables(c.database()));
    }
}

void BenchPerformance::save()
{
    QFETCH(QString, project);
    // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the test.
    const Parameter_S &p = m_projects.value(project);
    DatabaseHandler h;
    h.setPanel(p.panel);
    PanelParameter::getInstance()->setPanel(p.panel);
    // Saves under a marker of its own, so the projects that openDatabase() reads later stay
    // untouched.
    QVERIFY(h.setProjectPath(m_tmp.path() + QStringLiteral("/save-") + project + QStringLiteral(".prj")));
    // The folders must exist before the connection is opened: SQLite creates the file but not the
    // directories above it.
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    project::ProjectFolder folder(h.getProjectDirName());
    QVERIFY(h.exportsql(p, folder));   // the tables exist, as in a second save

    // The floor runs in turn with the save, so both meet the same load.
    const QList<TableRows> &rows = m_rows.value(project);
    {
        Connection floor(m_tmp.path() + QStringLiteral("/floor-") + project + QStringLiteral(".db"));
        QVERIFY(floor.isOpen());
        // One write outside the timing gives the floor existing tables to replace, like the save
        // above.
        QVERIFY(floorWrite(floor.database(), rows));
        auto setSync = [&](const QString &mode) {
            for (QSqlDatabase db : {floor.database(), h.database()}) {
                if (!QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = ") + mode))
                    return false;
            }
            return true;
        };
        // The commit's wait for the disk can hide the work itself: the second
        // round has both connections writing without that wait.
        const QPair<QString, QString> rounds[] = {{QStringLiteral("FULL"), QString()},
                                                  {QStringLiteral("OFF"), QStringLiteral("nosync ")}};
        // The second part goes into the key: the round with FULL fills "save KNX", the round with
        // OFF "save nosync KNX". databaseLines() looks for exactly these names.
        for (const auto &[sync, name] : rounds) {
            QVERIFY(setSync(sync));
            bool ok = true;
            for (int i = 0; i < Runs; ++i) {
                // The call stands before "&& ok" on purpose: the other way round, one failure
                // would skip the work of all later runs and their times would be near zero.
                timed(QStringLiteral("floor save ") + name + project,
                      [&] { ok = floorWrite(floor.database(), rows) && ok; });
                timed(QStringLiteral("save ") + name + project, [&] { ok = h.exportsql(p, folder) && ok; });
            }
            // Checked after the loop, so the check adds nothing to the samples. Inside the lambdas
            // QVERIFY would only leave the lambda, not the test.
            QVERIFY(ok);
        }
        // Brings the disk wait back, so the QBENCHMARK figure belongs to the FULL round.
        QVERIFY(setSync(QStringLiteral("FULL")));
    }

    // Qt Test chooses the number of repeats and reports this result itself; it does not enter
    // g_samples or the summary.
    QBENCHMARK {
        QVERIFY(h.exportsql(p, folder));
    }
    h.closeDatabase();
}

void BenchPerformance::openDatabase()
{
    QFETCH(QString, project);
    const Panel_S panel = m_projects.value(project).panel;
    DatabaseHandler h;
    QVERIFY(h.setProjectPath(m_markers.value(project)));
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    PanelParameter::getInstance()->setPanel(panel);
    Parameter_S loaded;
    // Sets the panel on both the handler and the target each time, because loaded is replaced by
    // an empty Parameter_S before each open and loses its panel with that.
    auto open = [&] {
        h.setPanel(panel);
        loaded.panel = panel;
        return h.importsql(loaded, h.paths());
    };
    // The floor reads the same file in turn with the open.
    const QList<TableRows> &rows = m_rows.value(project);
    {
        // A second connection to the file h already has open; SQLite allows several on one file.
        Connection floor(h.getDatabaseFileName());
        QVERIFY(floor.isOpen());
        bool ok = true;
        qint64 touched = 0;
        for (int i = 0; i < Runs; ++i) {
            timed(QStringLiteral("floor open ") + project, [&] { touched += floorRead(floor.database(), rows); });
            loaded = Parameter_S();   // freed outside the timing, as the floor frees nothing
            timed(QStringLiteral("open ") + project, [&] { ok = open() && ok; });
        }
        // touched is above zero only if the floor really read values, so a floor that found
        // nothing cannot pass as a fast one.
        QVERIFY(ok && touched > 0);
    }
    QBENCHMARK {
        loaded = Parameter_S();
        QVERIFY(open());
    }
    h.closeDatabase();
    // Looks at the result of the last open: a fast import that lost pages or switches fails here.
    QCOMPARE(loaded.page_s.page_l.size(), 10);
    QCOMPARE(loaded.page_s.switch_l.size(), m_projects.value(project).page_s.switch_l.size());
}

void BenchPerformance::openIntoWindow()
{
    QFETCH(QString, project);
    showWindow();
    MyDatabase *db = m_window->database();
    const QString marker = m_markers.value(project);
    // Closing the previous project is not part of the figure.
    auto reopen = [&](const QString &key) {
        db->sCloseProject();
        // Runs what closing has queued before the timer starts; otherwise that work could fall
        // into the next open.
        QCoreApplication::processEvents();
        // Only the call itself is timed. Events it leaves in the queue run on the next line,
        // outside the figure.
        timed(key, [&] { db->openRecentProject(marker); });
        QCoreApplication::processEvents();
    };
    reopen(QStringLiteral("first in this process ") + project);   // not a figure: earlier rows warmed up
    for (int i = 0; i < Runs; ++i)
        reopen(QStringLiteral("window ") + project);
    // Unlike the samples above, this figure includes closing and event handling, so the two are
    // not comparable.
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
    // Each control must have become exactly one item, summed over the ten pages.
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
    // Row 9 is the last of the ten pages, so the loop below finds a scene for each row.
    QVERIFY(editor && editor->sceneAt(9));
    QList<GraphicsScene *> scenes;
    for (int row = 0; row < 10; ++row) {
        scenes << editor->sceneAt(row);
        scenes.last()->showPictures();   // as after the user has visited every page
    }
    // One image serves all pages, since the pages of a project share the panel's size.
    // Premultiplied ARGB32 is a format Qt's raster painter draws to quickly.
    QImage target(scenes.first()->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    auto paintAll = [&] {
        for (GraphicsScene *s : std::as_const(scenes)) {
            // The painter ends with each pass of the loop; an image can have only one active
            // painter at a time.
            QPainter painter(&target);
            s->render(&painter);
        }
    };
    // Fills the picture caches, so that the paint counted next and the timed ones start warm.
    paintAll();
    const qint64 before = ImageCache::decodeCount();
    paintAll();
    // decodeCount() is a running total, so the difference covers the second paint alone: 40 before
    // and 40 after means every picture came from the cache.
    g_samples[QStringLiteral("decodes in a second paint of all pages ") + project].append(
        double(ImageCache::decodeCount() - before));
    for (int i = 0; i < Runs; ++i)
        timed(QStringLiteral("paint ") + project, paintAll);
    QBENCHMARK {
        paintAll();
    }
}

void BenchPerformance::freshProcesses()
{
    QStringList errors;
    // Collects errors instead of stopping at the first, so one report names every child run that
    // failed.
    auto run = [&](const QString &prefix, const QString &program, const QStringList &args) {
        const QString error = sampleChild(prefix, program, args);
        if (!error.isEmpty())
            errors << error;
    };
    const QStringList knx{m_markers.value(QStringLiteral("KNX"))};
    // The first run of each creates the working folder's files and warms the disk cache.
    run(QStringLiteral("warm-up "), BareWindow, {});
    // The prefix keeps these runs out of the medians: no line of the summary reads a "warm-up"
    // key.
    run(QStringLiteral("warm-up "), ProgramWindow, knx);
    // The floor and the program take turns, so both meet the same load.
    for (int i = 0; i < ChildRuns; ++i) {
        run(QStringLiteral("bare "), BareWindow, {});
        run(QStringLiteral("fresh "), ProgramWindow, knx);
    }
    // Three runs under a prefix of their own; the summary takes only the peak with the project
    // open from them.
    for (int i = 0; i < 3; ++i)   // its memory only
        run(QStringLiteral("fresh largest "), ProgramWindow, {m_markers.value(sized(Sizes.last()))});
    for (int i = 0; i < ChildRuns; ++i) {
        run(QStringLiteral("photo "), ProgramWindow, {m_markers.value(PhotoBackground)});
        run(QStringLiteral("panel-sized "), ProgramWindow, {m_markers.value(PanelBackground)});
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    // A child may end without an error and yet show an empty page; its times would then mean
    // nothing.
    QVERIFY(med(QStringLiteral("fresh items")) > 0);
    QVERIFY(med(QStringLiteral("fresh largest items")) > 0);
}

// The save and open lines of one project beside their floors.
QList<Line> databaseLines(const QString &project, const QString &label)
{
    const QString ms = QStringLiteral("ms");
    const QString floor = QStringLiteral("floor");
    // The targets are printed as notes only; no test fails when a ratio is above them.
    const QString save = QStringLiteral("target ratio <= 1.5");
    return {
        {QStringLiteral("save %1 (database)").arg(label), QStringLiteral("save ") + project, ms, floor,
         QStringLiteral("floor save ") + project, save},
        {QStringLiteral("save %1 (no disk wait)").arg(label), QStringLiteral("save nosync ") + project, ms, floor,
         QStringLiteral("floor save nosync ") + project, save},
        {QStringLiteral("open %1 (database)").arg(label), QStringLiteral("open ") + project, ms, floor,
         QStringLiteral("floor open ") + project, QStringLiteral("target ratio <= 2")},
    };
}

void BenchPerformance::cleanupTestCase()
{
    // The window goes before the summary is put together, while the application object still
    // exists.
    m_window.reset();
    const QString ms = QStringLiteral("ms");
    const QString mib = QStringLiteral("MiB");
    const QString floor = QStringLiteral("floor");
    QList<Line> lines;
    for (const QString &p : Largest)
        lines << databaseLines(p, p);
    for (int n : Sizes)
        lines << databaseLines(sized(n), QStringLiteral("%1 controls").arg(n));

    // The smallest project, the base of the comparison in the size lines below.
    const QString small = sized(Sizes.first());
    lines << Line{QStringLiteral("first open of KNX, new process"), QStringLiteral("fresh open"), ms,
                  QStringLiteral("repeat"), QStringLiteral("fresh repeat"),
                  QStringLiteral("target <= 50 ms, <= 2x the repeat")}
          << Line{QStringLiteral("open KNX into the window, repeat"), QStringLiteral("window KNX"), ms, QString(),
                  QString(), QStringLiteral("this process's window")}
          << Line{QStringLiteral("first paint of its shown page"), QStringLiteral("fresh paint1"), ms,
                  QStringLiteral("second"), QStringLiteral("fresh paint2")}
          << Line{QStringLiteral("image decodes in the second paint"), QStringLiteral("fresh decodes2"), QString(),
                  QString(), QString(), QStringLiteral("expected 0")}
          << Line{QStringLiteral("open RS485 into the window, repeat"), QStringLiteral("window RS485"), ms};
    // The number of decodes is put into the note, so a paint time can be read together with
    // whether the pictures came from the cache.
    for (const QString &p : Largest) {
        lines << Line{QStringLiteral("paint of all 10 pages ") + p, QStringLiteral("paint ") + p, ms, QString(),
                      QString(), QStringLiteral("image decodes in a second paint: %1")
                          .arg(med(QStringLiteral("decodes in a second paint of all pages ") + p))};
    }
    for (int n : Sizes) {
        const QString label = QStringLiteral("open %1 controls into the window").arg(n);
        // The base gets no comparison with itself. For 600 controls the note says "4x the
        // controls", so a ratio near 4 means the time grows in step with the count.
        if (n == Sizes.first())
            lines << Line{label, QStringLiteral("window ") + small, ms};
        else
            lines << Line{label, QStringLiteral("window ") + sized(n), ms, QString::number(Sizes.first()),
                          QStringLiteral("window ") + small,
                          QStringLiteral("%1x the controls").arg(n / Sizes.first())};
    }
    // The bare window opens no project, so its start-up figures also serve as the floor of the
    // lines with a project open.
    lines << Line{QStringLiteral("start-up to first paint, whole process"), QStringLiteral("fresh startup"), ms,
                  floor, QStringLiteral("bare startup")}
          << Line{QStringLiteral("peak memory after start-up"), QStringLiteral("fresh startup_mib"), mib, floor,
                  QStringLiteral("bare startup_mib")}
          << Line{QStringLiteral("peak memory, KNX open, page painted"), QStringLiteral("fresh open_mib"), mib,
                  floor, QStringLiteral("bare startup_mib"), QStringLiteral("target <= 40 MiB")}
          << Line{QStringLiteral("peak memory, KNX, every page shown"), QStringLiteral("fresh pages_mib"), mib,
                  floor, QStringLiteral("bare startup_mib")}
          << Line{QStringLiteral("peak memory, %1 controls open").arg(Sizes.last()),
                  QStringLiteral("fresh largest open_mib"), mib, floor, QStringLiteral("bare startup_mib")};
    const QString panelSized = QStringLiteral("800x480");
    // The figures of the large photo stand beside those of the picture that already has the
    // panel's size, which takes the place of the floor here.
    lines << Line{QStringLiteral("7\", 6000x4000 background: open"), QStringLiteral("photo open"), ms, panelSized,
                  QStringLiteral("panel-sized open")}
          << Line{QStringLiteral("  peak memory, every page shown"), QStringLiteral("photo pages_mib"), mib,
                  panelSized, QStringLiteral("panel-sized pages_mib")}
          << Line{QStringLiteral("  repaint of the shown page"), QStringLiteral("photo paint2"), ms, panelSized,
                  QStringLiteral("panel-sized paint2"), QStringLiteral("image decodes in it: %1")
                      .arg(med(QStringLiteral("photo decodes2")))};

    printf("\nMedians of this run (Release build). Floors: the same rows through prepared statements in one\n"
           "transaction; a bare main window in its own process. New-process figures: %d runs of each child.\n",
           ChildRuns);
    for (const Line &l : std::as_const(lines))
        printLine(l);
    // Writes the buffered text out at once instead of leaving it until the process ends.
    fflush(stdout);
}

// Creates a full QApplication, which the main window and the scenes need.
QTEST_MAIN(BenchPerformance)

#include "bench_performance.moc"
