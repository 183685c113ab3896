// A Save As of a new project onto the project Site (as Site.v2.prj, which
// asks first: Site.prj opens Site), where Site holds a database of
// PANEL_BENCH_DATABASE_MB megabytes (500) or PANEL_BENCH_PICTURES pictures
// (5,000): the time from the Save As to its question, and the whole Save As
// (the question answered yes at once), each the median of
// PANEL_BENCH_ROUNDS rounds (3) on a fresh copy of Site, in milliseconds.
// It drives the program as the tests do, so it builds on earlier sources
// too.

#include "benchfiles.h"
#include "fakemainwindow.h"
#include "recordingnotifier.h"

#include "model/panelparameter.h"
#include "project/mydatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// A new project of one page, named page, in the program db is.
void newProject(MyDatabase &db, FakeMainWindow &win, const QString &page)
{
    db.newProjectForModel(knxModel());
    win.addPage(page, 0);
}

// Notes when the program asks, and answers yes.
class TimingNotifier : public RecordingNotifier
{
public:
    QElapsedTimer clock;
    qint64 askedAt = -1;

    int message(Icon icon, QObject *parent, const QString &title, const QString &text, int buttons,
                int defaultButton) override
    {
        if (icon == Question && askedAt < 0)
            askedAt = clock.elapsed();
        return RecordingNotifier::message(icon, parent, title, text, buttons, defaultButton);
    }
};

qint64 median(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

} // namespace

class BenchSaveAsReplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(catalogueRead());
        QVERIFY(m_tmp.isValid());
        // Site, saved once by the program.
        const QString site = m_tmp.filePath("plain");
        QVERIFY(QDir().mkpath(site));
        TimingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        newProject(db, win, QStringLiteral("Old"));
        rec.saveNames << site + QStringLiteral("/Site.prj");
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }

    void saveAsOntoAProject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        const int megabytes = setting("PANEL_BENCH_DATABASE_MB", 500);
        const int pictures = setting("PANEL_BENCH_PICTURES", 5000);
        QTest::addRow("a database of %d MB", megabytes) << "database" << megabytes;
        QTest::addRow("%d pictures", pictures) << "pictures" << pictures;
    }

    void saveAsOntoAProject()
    {
        QFETCH(QString, kind);
        QFETCH(int, size);
        // The project Site of this row, copied for each round.
        const QString made = m_tmp.filePath(kind);
        QVERIFY(copyTree(m_tmp.filePath("plain"), made));
        if (kind == "database") {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grow"));
            db.setDatabaseName(made + QStringLiteral("/Site/panel.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("create table filler (b blob)")));
            QVERIFY(db.transaction());
            for (int i = 0; i < size; ++i)
                QVERIFY(q.exec(QStringLiteral("insert into filler values (randomblob(1048576))")));
            QVERIFY(db.commit());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("grow"));
        if (kind == "pictures") {
            const QByteArray picture(4096, 'p');
            for (int i = 0; i < size; ++i) {
                QFile file(made + QStringLiteral("/Site/images/switch/%1.png").arg(i + 100));
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(picture) == picture.size());
            }
        }

        QList<qint64> asked;
        QList<qint64> whole;
        for (int round = 0; round < setting("PANEL_BENCH_ROUNDS", 3); ++round) {
            const QString dir = m_tmp.filePath(QStringLiteral("round"));
            QVERIFY(QDir(dir).removeRecursively());
            QVERIFY(copyTree(made, dir));
            TimingNotifier rec;
            MyDatabase db;
            FakeMainWindow win(db);
            newProject(db, win, QStringLiteral("New"));
            rec.saveNames << dir + QStringLiteral("/Site.v2.prj");
            rec.answers << Notifier::Yes;
            rec.clock.start();
            db.sSaveAsProject();
            whole << rec.clock.elapsed();
            asked << rec.askedAt;
            QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
        }
        qInfo("question after %lld ms, Save As %lld ms (medians of %lld)", median(asked), median(whole),
              qint64(whole.size()));
    }

private:
    QTemporaryDir m_tmp;
};

QTEST_GUILESS_MAIN(BenchSaveAsReplace)
#include "bench_saveasreplace.moc"
