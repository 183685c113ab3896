// Writing the KNX tables of a large project (every control list long).

#include "model/panelparameter.h"
#include "model/records.h"
#include "project/cataloguelink.h"
#include "project/projectwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

// Times ProjectWriter writing a filled project into an SQLite database in a temporary folder. The
// project and the open connection are set up once, before the timed slot, so building them stays
// out of the measurement. The slots share the connection by its name, "bench_knxwrite", not
// through a member.
class BenchKnxWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeAllTables();

private:
    QTemporaryDir m_tmp;
    Parameter_S m_project;
    project::ProjectPaths m_paths;
};

void BenchKnxWrite::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // The catalogue is looked for beside the executable, so the working directory does not matter.
    PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
    PanelParameter *cat = PanelParameter::getInstance();
    m_project.panel = Panel_S{0, QSize(320, 240)};
    cat->setPanel(m_project.panel);

    Page_S &pg = m_project.page_s;
    const QString icon = cat->getImagePath(QStringLiteral("switch"), 1);
    for (int page = 1; page <= 10; ++page)
        pg.page_l.append({page, QStringLiteral("Page %1").arg(page), 0});
    for (int i = 0; i < 200; ++i) {
        // Spreads the controls evenly over pages 1 to 10: i = 0 goes to page 1, i = 199 to page
        // 10, which gives each page 20 of every kind.
        const int page = i % 10 + 1;
        Switch_S s;
        s.image = icon;
        s.knx.addr = QStringLiteral("1/1/%1").arg(i);
        pg.switch_l.append({page, s});
        Dimming_S d;
        d.image = icon;
        pg.dimming_l.append({page, d});
        Customize_S c;
        c.image = icon;
        pg.custom_l.append({page, c});
        pg.thermostat_l.append({page, Thermostat_S()});
        pg.aircondiction_l.append({page, Aircondiction()});
        pg.bgmusic_l.append({page, Background_Music()});
        pg.airmeter_l.append({page, AirMeter_S()});
        pg.rgb_l.append({page, Rgb_knx()});
    }
    for (int i = 0; i < 32; ++i)
        m_project.general_s.general.logic_function_l.append(Logic_Function());

    m_paths.projectDir = m_tmp.path() + QStringLiteral("/bench");
    // SQLite creates a missing database file but not its folder, so the folder has to exist before
    // open().
    QVERIFY(QDir().mkpath(m_paths.projectDir));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_knxwrite"));
    db.setDatabaseName(m_paths.projectDir + QStringLiteral("/panel.db"));
    QVERIFY(db.open());
}

void BenchKnxWrite::cleanupTestCase()
{
    // Passing false keeps the lookup from reopening the connection. The temporary handle is gone
    // by the end of the statement, as removeDatabase() needs no handle still in use.
    QSqlDatabase::database(QStringLiteral("bench_knxwrite"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_knxwrite"));
}

void BenchKnxWrite::writeAllTables()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bench_knxwrite"));
    // Constructing the folder and the writer is timed too, and each repeat writes to the same
    // database, so later ones meet the tables already written.
    QBENCHMARK {
        project::ProjectFolder folder(m_paths.projectDir);
        ProjectWriter writer(db, m_project, folder, project::standardTableSteps(), project::catalogue());
        QVERIFY(writer.write());
    }
}

QTEST_GUILESS_MAIN(BenchKnxWrite)
#include "bench_knxwrite.moc"
