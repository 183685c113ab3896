// Save and open of a KNX project with ten pages full of controls.

#include "model/panelparameter.h"
#include "model/recordfactory.h"
#include "model/records.h"
#include "project/databasehandler.h"
#include "project/killedsaves.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Times writing an in-memory project to its database, reading it back, and clearing leftovers
// beside hundreds of other folders. initTestCase() fills m_project once, save() writes it below
// m_tmp, and open() reads what save() left there, so these must run in that order; Qt Test calls
// the slots as they are declared. The clean-up benchmark builds a folder tree of its own and uses
// neither member.
class BenchLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void save();
    void open();
    void cleanUpBesideManyFolders_data();
    void cleanUpBesideManyFolders();

private:
    Parameter_S m_project;
    QTemporaryDir m_tmp;
};

// Builds 175 controls: 17 on each of the ten pages, and one each of five further kinds on pages 1
// to 5.
void BenchLifecycle::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
    PanelParameter *cat = PanelParameter::getInstance();
    Panel_S panel;
    panel.panel_type = 2;
    panel.panel_size = QSize(480, 800);
    cat->setPanel(panel);
    m_project.panel = panel;
    // A user image for every third control, so the copies are part of the figure.
    const QString user = m_tmp.path() + QStringLiteral("/user.png");
    QFile f(user);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // These bytes are no real picture; the file only has to exist and have a size worth copying.
    f.write(QByteArray(20000, 'p'));
    f.close();

    int n = 0;
    for (int page = 1; page <= 10; ++page) {
        m_project.page_s.page_l.append({page, QStringLiteral("Page %1").arg(page), page % 6});
        for (int i = 0; i < 4; ++i, ++n) {
            // n runs from 0 to 39 across the pages, so 14 of the 40 rounds take the user image,
            // each for a switch and a scene: 28 controls share one source file.
            const QString img = n % 3 == 0 ? user : cat->getDefaultSwitchIcon();
            m_project.page_s.switch_l.append({page, newSwitch(panel, QStringLiteral("S%1").arg(n), img)});
            m_project.page_s.dimming_l.append(
                {page, newDimming(panel, QStringLiteral("D%1").arg(n), cat->getDefaultDimmingIcon(), {})});
            m_project.page_s.scene_l.append({page, newScene(panel, QStringLiteral("Sc%1").arg(n), img)});
            m_project.page_s.custom_l.append(
                {page, newCustomize(panel, QStringLiteral("C%1").arg(n), cat->getDefaultCustomizeIcon())});
        }
        m_project.page_s.curtain_l.append({page, newCurtain(panel, QStringLiteral("Cu%1").arg(page),
                                                            cat->getDefaultCurtainIcon(),
                                                            cat->getDefaultCurtainOpenIcon(),
                                                            cat->getDefaultCurtainCloseIcon(),
                                                            cat->getDefaultCurtainStopIcon(),
                                                            cat->getDefaultCurtainBackIcon(), QStringLiteral("back"))});
    }
    m_project.page_s.thermostat_l.append({1, newThermostat(panel, QStringLiteral("HVAC"), QPointF())});
    m_project.page_s.aircondiction_l.append({2, newAircondiction(panel, QStringLiteral("AC"), QPointF())});
    m_project.page_s.bgmusic_l.append({3, newBackgroundMusic(panel, QStringLiteral("Music"))});
    m_project.page_s.airmeter_l.append({4, newAirMeter(panel, QStringLiteral("Air"), QString(), QPointF())});
    m_project.page_s.rgb_l.append({5, newRgb(panel, QStringLiteral("RGB"), QPointF())});
}

// Folders are made before the timing; connecting and closing are part of it. QBENCHMARK may repeat
// its body, and later rounds then save over the result of the earlier ones.
void BenchLifecycle::save()
{
    DatabaseHandler h;
    QVERIFY(h.setProjectPath(m_tmp.path() + QStringLiteral("/Bench.prj")));
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
    project::ProjectFolder folder(h.getProjectDirName());
    QBENCHMARK {
        QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
        QVERIFY(h.exportsql(m_project, folder));
        h.closeDatabase();
    }
}

// Needs the database that save() wrote under the same project path; run alone, it finds no pages
// to load.
void BenchLifecycle::open()
{
    DatabaseHandler h;
    QVERIFY(h.setProjectPath(m_tmp.path() + QStringLiteral("/Bench.prj")));
    h.setPanel(m_project.panel);
    Parameter_S loaded;
    QBENCHMARK {
        QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
        loaded.panel = m_project.panel;
        QVERIFY(h.importsql(loaded, h.paths()));
        h.closeDatabase();
    }
    // loaded is reused by every round, so after several rounds a count of 10 also shows that an
    // import replaces the pages instead of appending to them.
    QCOMPARE(loaded.page_s.page_l.size(), 10);
}

void BenchLifecycle::cleanUpBesideManyFolders_data()
{
    QTest::addColumn<int>("folders");   // beside the project
    QTest::addColumn<bool>("markers");  // each with its marker, else another program's database and a lock file
    QTest::newRow("500 projects") << 500 << true;
    QTest::newRow("500 folders without a marker") << 500 << false;
}

// The clean-up an open or save runs in the folder of the project, among
// many other folders; none of them is removed.
void BenchLifecycle::cleanUpBesideManyFolders()
{
    QFETCH(int, folders);
    QFETCH(bool, markers);
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    const QString site = parent.path() + QStringLiteral("/Site");
    QVERIFY(DatabaseHandler::makeProjectDirs(site));
    // True only if the file opened and took all the bytes. Empty data passes too (0 == 0) and
    // leaves an empty file.
    const auto write = [](const QString &path, const QByteArray &data) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    QVERIFY(write(site + QStringLiteral("/panel.db"), QByteArray()));
    QVERIFY(write(site + QStringLiteral(".prj"), QByteArrayLiteral("#")));
    // One database, copied into every folder.
    const QString db = parent.path() + QStringLiteral("/other.db");
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        c.setDatabaseName(db);
        QVERIFY(c.open());
        // Creating a table makes SQLite write a real database file, whose content is not that of a
        // project.
        QVERIFY(QSqlQuery(c).exec(QStringLiteral("create table widgets (a)")));
        c.close();
    }
    // The connection may be removed only once no QSqlDatabase object refers to it, hence the inner
    // block around c; otherwise Qt warns that it is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    for (int i = 0; i < folders; ++i) {
        const QString dir = parent.path() + QStringLiteral("/P%1").arg(i);
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/images/switch")));
        QVERIFY(QFile::copy(db, dir + QStringLiteral("/panel.db")));
        QVERIFY(write(project::ProjectLock::pathIn(dir), QByteArray()));
        QVERIFY(write(dir + QStringLiteral("/version"), QByteArrayLiteral("version 2.0.4")));
        if (markers)
            QVERIFY(write(dir + QStringLiteral(".prj"), QByteArrayLiteral("#")));
    }
    // Made outside the timing. As the clean-up should remove none of the folders, repeated rounds
    // meet the same tree.
    project::ProjectFolder folder(site);
    QBENCHMARK {
        project::removeLeftovers(folder, {});
    }
    // The 500 folders P0 to P499 and Site itself make 501; other.db and the markers are files and
    // are not listed.
    QCOMPARE(QDir(parent.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), folders + 1);
}

// No window is needed, but applicationDirPath() in initTestCase() needs the application object
// this macro creates.
QTEST_GUILESS_MAIN(BenchLifecycle)
#include "bench_lifecycle.moc"
