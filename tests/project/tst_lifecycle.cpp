// Project actions through a stand-in main window: new, save, save as, copy to
// disk, open, close, quit and restart, with the failures that must change nothing.

#include "projectroundtrip.h"
#include "casefoldingdisk.h"
#include "childprocess.h"
#include "fakemainwindow.h"
#include "holders.h"
#include "fifowatchdog.h"
#include "projectfiles.h"
#include "pseudotranslator.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/controlkinds.h"
#include "model/panelparameter.h"
#include "model/records.h"
#include "model/rs485verifymode.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/cataloguelink.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/projectfolder.h"
#include "project/projectloader.h"
#include "project/projectwriter.h"
#include "project/tablesteps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>


#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace project;

namespace {

int modelIndex(int type)
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(type);
}

const QStringList imageFolders = {"images", "images/switch", "images/lighting", "images/curtain",
                                  "images/scene", "images/customize", "images/onescene",
                                  "images/screensaver", "images/general", "images/catalog"};

// The user_version field of the header of the database in dir; -1 where it cannot be read.
int userVersion(const QString &dir)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("header"));
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("pragma user_version")) && q.next())
            version = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("header"));
    return version;
}

// Writes what an earlier version of the program left in the header of the
// database in dir: the number of the project its save replaced.
void setUserVersion(const QString &dir)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("header"));
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("pragma user_version = 1234567")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("header"));
    QCOMPARE(userVersion(dir), 1234567);
}

TableStep failingStep()
{
    return {QStringLiteral("system_setting"), QStringLiteral("CREATE TABLE system_setting (a text)"),
            [](WriteContext &ctx) {
                return ctx.exec("system_setting", "insert into system_setting values (?, ?)",
                                {QString("1"), QString("2")});
            },
            {}};
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void saveNewProject();
    void roundTripPages();
    void storedLayoutOutsideTheCatalogue_data();
    void storedLayoutOutsideTheCatalogue();
    void failedSaveKeepsPreviousAndPending();
    void killedSaveKeepsPrevious();
    void unwritableVersionFailsSave();
    void fullDiskKeepsTheVersionFile();
    void failedSaveAsLeavesNothingBehind_data();
    void failedSaveAsLeavesNothingBehind();
    void saveAsOntoADiskWithoutPermissions_data();
    void saveAsOntoADiskWithoutPermissions();
    void strangeDatabaseFilesAreRefusedAtOnce_data();
    void strangeDatabaseFilesAreRefusedAtOnce();
    void staleStagingFoldersGoWithTheNextSave();
    void openFailuresChangeNothing_data();
    void openFailuresChangeNothing();
    void closePrompt_data();
    void closePrompt();
    void cancelledOpenAfterNoStaysUnsaved();
    void saveRefusesForeignFolders_data();
    void saveRefusesForeignFolders();
    void linkedDatabaseIsNeverWritten_data();
    void linkedDatabaseIsNeverWritten();
    void failedReplaceKeepsOldProject();
    void saveDialogAddsSuffix();
    void newProjectReplacesOnlyOldProjectFolder();
    void abandonedNewKeepsOpenProjectFolder();
    void quitAndRestart_data();
    void quitAndRestart();
    void protocolChoice_data();
    void protocolChoice();
    void projectWithoutPagesNeverPrompts();
    void copyToDisk();
    void failedCopyIsGoneWhenSaid_data();
    void failedCopyIsGoneWhenSaid();
    void copyThatCannotBeMadeIsSaidAsACopy_data();
    void copyThatCannotBeMadeIsSaidAsACopy();
    void copyWhoseLockWasTakenIsSaidAsACopy();
    void versionFileThatIsALinkIsNamed_data();
    void versionFileThatIsALinkIsNamed();
    void databaseHeaderHoldsNothingOfTheSave_data();
    void databaseHeaderHoldsNothingOfTheSave();
    void openRecentMissing();
    void saveAfterTheFolderWentSaysWhy_data();
    void saveAfterTheFolderWentSaysWhy();
    void movedFolderKeepsEveryPicture_data();
    void movedFolderKeepsEveryPicture();
    void markerWrittenBesideIsSaid_data();
    void markerWrittenBesideIsSaid();
    void dottedNameIsRemembered_data();
    void dottedNameIsRemembered();
    void clearedRecordHasNoPagesOrControls();

private:
    // New project of model type, one page, saved as name.prj in folder (the
    // test's folder where none is given); returns the marker path.
    QString savedProject(MyDatabase &db, FakeMainWindow &win, RecordingNotifier &rec, const QString &name,
                         int type = 1, const QString &folder = QString());
    QTemporaryDir *m_tmp = nullptr;
    std::unique_ptr<CaseFoldingDisk> m_exfat;   // made by the first test that asks for it
    QString m_oldCwd;
    std::unique_ptr<CaseFoldingDisk> m_foldingDisk;
};

static void runKilledSave(const QString &dir);

void TestLifecycle::initTestCase()
{
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    const QString child = qEnvironmentVariable("LIFECYCLE_KILL_DIR");
    if (!child.isEmpty()) {
        runKilledSave(child);
        ::_exit(3);   // not reached: the save kills the process
    }
    QVERIFY(modelIndex(0) >= 0);
    QVERIFY(modelIndex(1) >= 0);
}

void TestLifecycle::cleanupTestCase()
{
    m_exfat.reset();
}

void TestLifecycle::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_tmp->path());
}

void TestLifecycle::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    delete m_tmp;
    m_tmp = nullptr;
}

QString TestLifecycle::savedProject(MyDatabase &db, FakeMainWindow &win, RecordingNotifier &rec,
                                    const QString &name, int type, const QString &folder)
{
    db.newProjectForModel(modelIndex(type));
    win.addPage(QStringLiteral("Hall"), 2);
    const QString path = (folder.isEmpty() ? m_tmp->path() : folder) + QLatin1Char('/') + name + QStringLiteral(".prj");
    rec.saveNames << path;
    db.sSaveProject();
    return path;
}

void TestLifecycle::saveNewProject()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(modelIndex(1));
    QCOMPARE(win.newPanels.size(), 1);
    QCOMPARE(win.newPanels.first().panel_type, 1);
    QVERIFY(db.isProjectOpen());
    win.addPage("Hall", 2);
    QVERIFY(!db.isSaved());

    const QString path = m_tmp->path() + "/Hall.prj";
    rec.saveNames << path;
    db.sSaveProject();

    const QStringList marker = QString::fromUtf8(readFile(path)).split('\n');
    QCOMPARE(marker.size(), 6);   // five lines, each ending in a line feed
    const QString dashes = "#" + QString(49, '-');
    QCOMPARE(marker.at(0), dashes);
    QCOMPARE(marker.at(1), QString("#"));
    QVERIFY2(QRegularExpression("^# Project created by Orlune \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+$")
                 .match(marker.at(2)).hasMatch(), qPrintable(marker.at(2)));
    QCOMPARE(marker.at(3), QString("#"));
    QCOMPARE(marker.at(4), dashes);
    QCOMPARE(marker.at(5), QString());
    QCOMPARE(readFile(m_tmp->path() + "/Hall/version"), QByteArray("version 2.0.4"));
    QVERIFY(QFileInfo(m_tmp->path() + "/Hall/panel.db").isFile());
    for (const QString &f : imageFolders)
        QVERIFY2(QFileInfo(m_tmp->path() + "/Hall/" + f).isDir(), qPrintable(f));
    QCOMPARE(rec.messages.last().title, QString("Save ok"));
    QCOMPARE(rec.messages.last().text, QString("Database and project files have been saved."));
    QCOMPARE(win.recent.value(0), path);
    QVERIFY(db.isSaved());
    QCOMPARE(db.getProjectFileName(), path);
    QCOMPARE(db.pendingActionCode(), int(MyDatabase::None));
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));

    // Second save: in place, no dialog, marker untouched.
    const QByteArray markerBytes = readFile(path);
    win.addPage("Kitchen", 0);
    rec.saveNames << m_tmp->path() + "/Other.prj";
    const int before = int(rec.messages.size());
    db.sSaveProject();
    QCOMPARE(rec.saveNames.size(), 1);
    QCOMPARE(rec.messages.size(), before + 1);
    QCOMPARE(rec.messages.last().title, QString("Save ok"));
    QCOMPARE(readFile(path), markerBytes);
    QVERIFY(!QFileInfo::exists(m_tmp->path() + "/Other"));
    QVERIFY(db.isSaved());
}

void TestLifecycle::roundTripPages()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(modelIndex(1));
    win.addPage("Hall", 2);
    win.addPage(QString::fromUtf8("Küche 厨房"), 0);
    win.addPage("Bed", 5);
    const QList<PageName_S> pages = win.current.page_s.page_l;
    const QString path = m_tmp->path() + "/Hall.prj";
    rec.saveNames << path;
    db.sSaveProject();
    QVERIFY(db.isSaved());

    db.sCloseProject();
    QCOMPARE(win.closes, 1);
    QVERIFY(!db.isProjectOpen());
    QCOMPARE(db.getProjectFileName(), QString("untitled.prj"));

    rec.openNames << path;
    db.sOpenProject();
    QCOMPARE(win.opens, 1);
    QVERIFY(db.isProjectOpen());
    QCOMPARE(win.newPanels.last().panel_type, 1);
    QCOMPARE(win.current.page_s.page_l.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(win.current.page_s.page_l.at(i).page_number, pages.at(i).page_number);
        QCOMPARE(win.current.page_s.page_l.at(i).page_name, pages.at(i).page_name);
        QCOMPARE(win.current.page_s.page_l.at(i).layout, pages.at(i).layout);
    }
    QCOMPARE(win.recent.value(0), path);
    QCOMPARE(db.pendingActionCode(), int(MyDatabase::None));
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
    QVERIFY(!db.isNewProject());

    // Saving the reopened project again gives the same page rows.
    const QByteArray firstDb = readFile(m_tmp->path() + "/Hall/panel.db");
    db.sSaveProject();
    QCOMPARE(rec.messages.last().title, QString("Save ok"));
    QCOMPARE(readFile(m_tmp->path() + "/Hall/panel.db").size(), firstDb.size());
}

void TestLifecycle::storedLayoutOutsideTheCatalogue_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("free");   // opens as the free layout
    QTest::newRow("first grid layout") << 0 << false;
    QTest::newRow("second grid layout") << 1 << false;
    QTest::newRow("past every layout") << 9 << true;
    QTest::newRow("negative") << -1 << true;
}

// A page layout index that the panel's catalogue does not have (a crafted
// file, another setting.db) opens as the free layout, which is what the page
// then shows, snaps to and saves.
void TestLifecycle::storedLayoutOutsideTheCatalogue()
{
    QFETCH(int, stored);
    QFETCH(bool, free);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Grid");
    db.sCloseProject();
    {
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "setup");
        d.setDatabaseName(m_tmp->path() + "/Grid/panel.db");
        QVERIFY(d.open());
        QSqlQuery q(d);
        QVERIFY(q.prepare("update page_layouts set page1 = ?"));
        q.addBindValue(stored);
        QVERIFY(q.exec());
        q.finish();
        d.close();
    }
    QSqlDatabase::removeDatabase("setup");

    rec.openNames << path;
    db.sOpenProject();
    QCOMPARE(win.opens, 1);
    const int freeLayout = int(PanelParameter::getInstance()->getLayoutNames().size());
    QVERIFY(freeLayout > 1 && freeLayout < 9);
    QCOMPARE(win.current.page_s.page_l.at(0).layout, free ? freeLayout : stored);
}

void TestLifecycle::failedSaveKeepsPreviousAndPending()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    QVERIFY(db.isSaved());
    const QString dbFile = m_tmp->path() + "/Hall/panel.db";
    const QByteArray before = readFile(dbFile);

    TableRegistry failing = standardTableSteps();
    failing.add(Schema::Knx, failingStep());
    db.handler()->setTableSteps(failing);
    win.addPage("Kitchen", 1);
    rec.answers << Notifier::Yes;   // "Save or not?" -> yes
    db.sCloseProject();
    QCOMPARE(rec.messages.at(rec.messages.size() - 2).text, QString("Save or not?"));
    QCOMPARE(rec.messages.last().title, QString("Save error"));
    QCOMPARE(rec.messages.last().icon, Notifier::Critical);
    QCOMPARE(win.closes, 0);          // the pending close did not continue
    QVERIFY(db.isProjectOpen());
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), path);
    QCOMPARE(readFile(dbFile), before);
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));

    // Plain Save fails the same way and shows no "Save ok".
    db.sSaveProject();
    QCOMPARE(rec.messages.last().title, QString("Save error"));
    QVERIFY(!db.isSaved());
    QCOMPARE(readFile(dbFile), before);
}

// Child process: writes a second version of the project and dies mid-transaction.
static void runKilledSave(const QString &dir)
{
    QDir::setCurrent(dir);
    TableRegistry killer = standardTableSteps();
    killer.add(Schema::Knx, {QStringLiteral("system_setting"),
                                        QStringLiteral("CREATE TABLE system_setting (a text)"),
                                        [](WriteContext &) {
                                            ::kill(::getpid(), SIGKILL);
                                            return true;
                                        },
                                        {}});
    DatabaseHandler h;
    h.setProjectPath(dir + "/Hall.prj");
    if (!h.connectDatabase(h.getDatabaseFileName()))
        return;
    // A tiny cache makes SQLite write changed pages into the file before the commit.
    QSqlQuery(h.database()).exec("PRAGMA cache_size = 1");
    Parameter_S p;
    p.panel.panel_type = 1;
    p.panel.panel_size = QSize(800, 480);
    for (int i = 1; i <= 10; ++i)
        p.page_s.page_l.append({i, QStringLiteral("Killed %1").arg(i), 1});
    h.setTableSteps(killer);
    projecttest::writeInto(h, p);
}

void TestLifecycle::killedSaveKeepsPrevious()
{
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        savedProject(db, win, rec, "Hall");
        QVERIFY(db.isSaved());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LIFECYCLE_KILL_DIR", m_tmp->path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"openRecentMissing"});
    QVERIFY(finishWithin(child, "die in its transaction"));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(m_tmp->path() + "/Hall/panel.db-journal"));   // died mid-transaction

    RecordingNotifier rec;
    DatabaseHandler h;
    h.setProjectPath(m_tmp->path() + "/Hall.prj");
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    QVERIFY(h.hasPanelType());
    Parameter_S p;
    QVERIFY(h.importsql(p, h.paths()));
    QCOMPARE(p.page_s.page_l.size(), 1);
    QCOMPARE(p.page_s.page_l.first().page_name, QString("Hall"));
    QCOMPARE(p.page_s.page_l.first().layout, 2);
    h.closeDatabase();
    QVERIFY(rec.messages.isEmpty());
}

void TestLifecycle::unwritableVersionFailsSave()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    const QString dir = m_tmp->path() + "/Hall";
    const QByteArray before = readFile(dir + "/panel.db");
    QVERIFY(QFile::remove(dir + "/version"));
    QVERIFY(QDir().mkdir(dir + "/version"));
    win.addPage("Kitchen", 0);
    db.sSaveProject();
    QCOMPARE(rec.messages.last().title, QString("Save error"));
    QVERIFY(!db.isSaved());
    QCOMPARE(readFile(dir + "/panel.db"), before);
    QCOMPARE(db.getProjectFileName(), path);
}

// A failed write of the version file during a save in place leaves the old
// one as it was and says why; the project stays unsaved.
void TestLifecycle::fullDiskKeepsTheVersionFile()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    const QString dir = m_tmp->path() + "/Hall";
    const QMap<QString, QByteArray> before = fileTree(dir);
    win.addPage("Kitchen", 0);
    {
        FullDisk full(safefile::Step::Sync, "/version");
        db.sSaveProject();
    }
    QCOMPARE(rec.messages.last().title, QString("Save error"));
    QVERIFY2(rec.messages.last().text.contains(qt_error_string(ENOSPC)), qPrintable(rec.messages.last().text));
    QVERIFY(!db.isSaved());
    QCOMPARE(fileTree(dir), before);
    QCOMPARE(db.getProjectFileName(), path);
}

void TestLifecycle::failedSaveAsLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("toDisk");
    QTest::addColumn<QString>("failing");   // the step that fails
    for (const bool toDisk : {false, true}) {
        for (const char *failing : {"database", "version", "marker"}) {
            QTest::newRow(qPrintable(QString("%1, %2 write fails").arg(toDisk ? "Copy to Udisk" : "Save As", failing)))
                << toDisk << QString::fromLatin1(failing);
        }
    }
}

// A Save As or Copy to Udisk that fails leaves its target as it was: no
// marker, no folder, no empty panel.db that would then refuse to open.
void TestLifecycle::failedSaveAsLeavesNothingBehind()
{
    QFETCH(bool, toDisk);
    QFETCH(QString, failing);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    const QString target = m_tmp->path() + (toDisk ? "/disk" : "/elsewhere");
    QVERIFY(QDir().mkpath(target));
    if (failing == "database") {
        TableRegistry steps = standardTableSteps();
        steps.add(Schema::Knx, failingStep());
        db.handler()->setTableSteps(steps);
    }
    win.addPage("Kitchen", 0);
    rec.messages.clear();
    {
        FullDisk full(safefile::Step::Write, failing == "version" ? "/version" : ".prj");
        if (failing == "database")
            safefile::setFailureHook({});
        if (toDisk) {
            db.sSaveProjectToDisk(target);
        } else {
            rec.saveNames << target + "/Site.prj";
            db.sSaveAsProject();
        }
    }
    QCOMPARE(rec.titles(), QStringList{"Save error"});
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), path);
}

void TestLifecycle::saveAsOntoADiskWithoutPermissions_data()
{
    QTest::addColumn<int>("error");   // of giving the new marker the old one's permissions
    QTest::addColumn<bool>("saved");
    QTest::newRow("not implemented (FAT through FUSE)") << int(ENOSYS) << true;
    QTest::newRow("not supported") << int(EOPNOTSUPP) << true;
    QTest::newRow("not permitted (FAT)") << int(EPERM) << true;
    QTest::newRow("input/output error") << int(EIO) << false;
}

// A Save As over an existing project on a disk that keeps no permissions
// (FAT, some shares) is saved; a real failure still fails it.
void TestLifecycle::saveAsOntoADiskWithoutPermissions()
{
    QFETCH(int, error);
    QFETCH(bool, saved);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    db.newProjectForModel(modelIndex(1));
    win.addPage("Other", 0);
    rec.messages.clear();
    rec.saveNames << path;
    rec.answers << Notifier::Yes;   // the program's question: the project there is replaced
    safefile::setFailureHook([error](safefile::Step step, const QString &target) {
        return step == safefile::Step::Mode && target.endsWith(".prj") ? error : 0;
    });
    db.sSaveProject();
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), (QStringList{"Save project", saved ? "Save ok" : "Save error"}));
    QCOMPARE(db.isSaved(), saved);
}

void TestLifecycle::strangeDatabaseFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");   // a "FIFO", a "folder", a "link to itself" or "200 MB of zeros"
    QTest::addColumn<QString>("why");    // the reason the message gives
    const QString notRegular = "/Bad/%1 is not a regular file.";
    QTest::newRow("journal is a FIFO") << "panel.db-journal" << "FIFO" << notRegular;
    QTest::newRow("write-ahead log is a FIFO") << "panel.db-wal" << "FIFO" << notRegular;
    QTest::newRow("shared memory file is a FIFO") << "panel.db-shm" << "FIFO" << notRegular;
    QTest::newRow("panel.db is a FIFO") << "panel.db" << "FIFO" << notRegular;
    QTest::newRow("journal is a folder") << "panel.db-journal" << "folder" << notRegular;
    QTest::newRow("panel.db is a folder") << "panel.db" << "folder" << notRegular;
    QTest::newRow("panel.db is a link to itself") << "panel.db" << "link to itself" << notRegular;
    QTest::newRow("panel.db is 200 MB of zeros") << "panel.db" << "200 MB of zeros" << "file is not a database";
}

// A project whose database or one of its journal files is no regular file,
// or no database, is refused with the usual message and its reason, without
// blocking in an open.
void TestLifecycle::strangeDatabaseFilesAreRefusedAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, why);
    const bool fifo = what == "FIFO";
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString good = savedProject(db, win, rec, "Good");
    const QString bad = m_tmp->path() + "/Bad.prj";
    writeFile(bad, "#");
    QVERIFY(QDir().mkpath(m_tmp->path() + "/Bad"));
    if (name != "panel.db")
        QVERIFY(QFile::copy(m_tmp->path() + "/Good/panel.db", m_tmp->path() + "/Bad/panel.db"));
    const QByteArray special = QFile::encodeName(m_tmp->path() + "/Bad/" + name);
    if (fifo) {
        QCOMPARE(::mkfifo(special.constData(), 0600), 0);
    } else if (what == "folder") {
        QVERIFY(QDir().mkdir(QFile::decodeName(special)));
    } else if (what == "link to itself") {
        QCOMPARE(::symlink(name.toUtf8().constData(), special.constData()), 0);
    } else {
        QFile zeros(QFile::decodeName(special));
        QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(200 << 20));
    }

    FifoWatchdog watchdog(fifo ? QStringList{QFile::decodeName(special)} : QStringList());
    rec.messages.clear();
    rec.openNames << bad;
    db.sOpenProject();
    QVERIFY2(!watchdog.stop(), "the open blocked");
    // One box: the open reports the refusal itself, and why.
    QCOMPARE(rec.titles(), QStringList{"Can not connect with database"});
    if (why.contains("%1"))
        why = m_tmp->path() + why.arg(name);
    QVERIFY2(rec.messages.first().text.contains(why), qPrintable(rec.messages.first().text));
    QCOMPARE(db.getProjectFileName(), good);
    QVERIFY(db.isProjectOpen());
    QCOMPARE(win.current.page_s.page_l.size(), 1);
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
}

// Hidden staging folders that an interrupted save left beside the project
// go with the next save; those whose writer holds its lock there, or holding
// anything but project entries, stay.
void TestLifecycle::staleStagingFoldersGoWithTheNextSave()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    // Above any process number Linux hands out.
    const QString gone = QString::number(4194305);
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString stale1 = m_tmp->path() + "/.Hall.saving-" + gone + "-0";
    const QString stale2 = m_tmp->path() + "/.Hall.old-" + own + "-3";
    const QString running = m_tmp->path() + "/.Hall.saving-1-0";
    const QString foreign = m_tmp->path() + "/.Hall.saving-" + gone + "-1";
    const QString otherProject = m_tmp->path() + "/.Hallway.saving-" + gone + "-0";
    for (const QString &dir : {stale1, stale2, running, otherProject}) {
        QVERIFY(QDir().mkpath(dir + "/images/switch"));
        writeFile(dir + "/panel.db", "half a database");
    }
    project::ProjectLock writer;
    QCOMPARE(writer.lock(running), project::ProjectLock::Taken);
    QVERIFY(QDir().mkpath(stale2 + "/images/scene"));   // no marker yet: still a staging folder
    QFile::remove(stale2 + "/panel.db");
    writeFile(foreign + "/letter.txt", "keep me");

    win.addPage("Kitchen", 0);
    db.sSaveProject();
    QCOMPARE(rec.messages.last().title, QString("Save ok"));
    QVERIFY(!QFileInfo::exists(stale1));
    QVERIFY(!QFileInfo::exists(stale2));
    QVERIFY(QFileInfo(running + "/panel.db").isFile());
    QCOMPARE(readFile(foreign + "/letter.txt"), QByteArray("keep me"));
    QVERIFY(QFileInfo(otherProject + "/panel.db").isFile());
}

void TestLifecycle::openFailuresChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("marker without folder") << "nofolder" << QStringList{"Open project folder error"};
    QTest::newRow("folder without panel.db") << "nodb" << QStringList{"Open database error"};
    QTest::newRow("panel.db not SQLite") << "garbage" << QStringList{"Can not connect with database"};
    QTest::newRow("no panel_type row") << "notype" << QStringList{"Database parameter error"};
    QTest::newRow("unknown panel code") << "badtype" << QStringList{"Database parameter error"};
    QTest::newRow("unreadable table") << "badtable" << QStringList{"Open database error"};
    QTest::newRow("protocol contradicts type") << "mismatch" << QStringList{"Database parameter error"};
    QTest::newRow("last panel_type row unknown") << "lastunknown" << QStringList{"Database parameter error"};
    QTest::newRow("RS485 table unreadable after its verify mode") << "rs485badtable"
                                                                    << QStringList{"Open database error"};
    QTest::newRow("panel.db is a link to a project database")
        << "symlink" << QStringList{"Can not connect with database"};
}

void TestLifecycle::openFailuresChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, titles);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString good = savedProject(db, win, rec, "Good");
    QVERIFY(db.isSaved());

    const QString bad = m_tmp->path() + "/Bad.prj";
    writeFile(bad, "#");
    const QString dbFile = m_tmp->path() + "/Bad/panel.db";
    if (kind != "nofolder")
        QDir().mkpath(m_tmp->path() + "/Bad");
    if (kind == "garbage")
        writeFile(dbFile, QByteArray(2048, 'g'));
    if (kind == "notype" || kind == "badtype" || kind == "badtable" || kind == "mismatch"
        || kind == "lastunknown" || kind == "rs485badtable") {
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "setup");
        d.setDatabaseName(dbFile);
        QVERIFY(d.open());
        QSqlQuery q(d);
        QVERIFY(q.exec("CREATE TABLE panel_type (type text,protol integer)"));
        if (kind == "badtype")
            QVERIFY(q.exec("insert into panel_type values ('47', 0)"));
        if (kind == "mismatch") {
            // KNX pages under an RS485 flag: opening would show nothing of them.
            QVERIFY(q.exec("insert into panel_type values ('1', 1)"));
            QVERIFY(q.exec("CREATE TABLE page_name (page_number integer,page_name text)"));
            QVERIFY(q.exec("insert into page_name values (1, 'Hall')"));
        }
        if (kind == "lastunknown") {
            QVERIFY(q.exec("insert into panel_type values ('1', 0)"));
            QVERIFY(q.exec("insert into panel_type values ('97', 1)"));
        }
        if (kind == "rs485badtable") {
            QVERIFY(q.exec("insert into panel_type values ('50', 1)"));
            QVERIFY(q.exec("CREATE TABLE panel_setting (a,b,c,d,e,f,g,h)"));
            QVERIFY(q.exec("insert into panel_setting values (1, 320, 240, 0, 1, '#ffffff', 9600, 2)"));
            QVERIFY(q.exec("CREATE TABLE gone (a)"));
            QVERIFY(q.exec("CREATE VIEW switch AS select a from gone"));
            QVERIFY(q.exec("DROP TABLE gone"));
        }
        if (kind == "badtable") {
            QVERIFY(q.exec("insert into panel_type values ('1', 0)"));
            // A view that fails when read: the table exists but cannot be selected.
            QVERIFY(q.exec("CREATE TABLE gone (a)"));
            QVERIFY(q.exec("CREATE VIEW page_name AS select a from gone"));
            QVERIFY(q.exec("DROP TABLE gone"));
        }
        q.finish();
        d.close();
    }
    QSqlDatabase::removeDatabase("setup");
    if (kind == "symlink") {
        QVERIFY(QFile::copy(m_tmp->path() + "/Good/panel.db", m_tmp->path() + "/outside.sqlite"));
        QVERIFY(QFile::link(m_tmp->path() + "/outside.sqlite", dbFile));
    }
    const QByteArray dbBefore = readFile(dbFile);

    rec.messages.clear();
    rec.openNames << bad;
    const int verifyBefore = rs485VerifyMode();
    db.sOpenProject();
    QCOMPARE(rec.titles(), titles);
    QCOMPARE(rs485VerifyMode(), verifyBefore);
    QCOMPARE(win.closes, 0);
    QVERIFY(win.shown);
    QVERIFY(db.isProjectOpen());
    QVERIFY(db.isSaved());
    QCOMPARE(db.getProjectFileName(), good);
    QCOMPARE(db.pendingActionCode(), int(MyDatabase::None));
    QCOMPARE(win.current.page_s.page_l.size(), 1);
    QCOMPARE(readFile(dbFile), dbBefore);
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
    QCOMPARE(PanelParameter::getInstance()->getPanelModels().types.isEmpty(), false);
}

void TestLifecycle::closePrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("savedToDisk");
    QTest::newRow("cancel") << int(Notifier::Cancel) << false << false;
    QTest::newRow("escape") << int(Notifier::NoButton) << false << false;
    QTest::newRow("no") << int(Notifier::No) << true << false;
    QTest::newRow("yes") << int(Notifier::Yes) << true << true;
}

void TestLifecycle::closePrompt()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, savedToDisk);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    win.addPage("Kitchen", 1);
    rec.messages.clear();
    rec.answers << answer;
    db.sCloseProject();
    QCOMPARE(rec.messages.first().title, QString("Save dialog"));
    QCOMPARE(rec.messages.first().text, QString("Save or not?"));
    QCOMPARE(rec.messages.first().buttons, int(Notifier::Yes | Notifier::No | Notifier::Cancel));
    QCOMPARE(win.closes, closed ? 1 : 0);
    QCOMPARE(db.isProjectOpen(), !closed);
    QCOMPARE(db.isSaved(), closed);
    QCOMPARE(db.getProjectFileName(), closed ? QString("untitled.prj") : m_tmp->path() + "/Hall.prj");

    RecordingNotifier check;
    DatabaseHandler h;
    h.setProjectPath(m_tmp->path() + "/Hall.prj");
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    Parameter_S p;
    QVERIFY(h.importsql(p, h.paths()));
    QCOMPARE(p.page_s.page_l.size(), savedToDisk ? 2 : 1);
    h.closeDatabase();
}

void TestLifecycle::cancelledOpenAfterNoStaysUnsaved()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    win.addPage("Kitchen", 1);
    rec.answers << Notifier::No;
    db.sOpenProject();   // no file chosen
    QVERIFY(db.isProjectOpen());
    QVERIFY(!db.isSaved());
    QCOMPARE(win.closes, 0);
    QCOMPARE(db.pendingActionCode(), int(MyDatabase::None));
    QCOMPARE(db.getProjectFileName(), m_tmp->path() + "/Hall.prj");
}

void TestLifecycle::saveRefusesForeignFolders_data()
{
    QTest::addColumn<QString>("name");        // chosen in the Save dialog
    QTest::addColumn<QString>("foreign");     // file inside the existing folder
    QTest::newRow("documents folder") << "Documents.prj" << "Documents/letter.txt";
    QTest::newRow("file named like the folder") << "Notes.prj" << "Notes";
    QTest::newRow("a version file of the user's") << "Notes.prj" << "Notes/version";
    QTest::newRow("a panel.db of another program") << "Notes.prj" << "Notes/panel.db";
    QTest::newRow("empty base name") << ".prj" << "";
}

void TestLifecycle::saveRefusesForeignFolders()
{
    QFETCH(QString, name);
    QFETCH(QString, foreign);
    if (!foreign.isEmpty())
        writeFile(m_tmp->path() + "/" + foreign, "keep me");
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(modelIndex(1));
    win.addPage("Hall", 0);
    rec.saveNames << m_tmp->path() + "/" + name;
    db.sSaveAsProject();
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().icon, Notifier::Warning);
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), QString("untitled.prj"));
    QVERIFY(win.recent.isEmpty());
    if (!foreign.isEmpty()) {
        QCOMPARE(readFile(m_tmp->path() + "/" + foreign), QByteArray("keep me"));
        QVERIFY(!QFileInfo::exists(m_tmp->path() + "/" + name));
    }
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             foreign.isEmpty() ? 0 : 1);
}

void TestLifecycle::linkedDatabaseIsNeverWritten_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("Save As onto a folder with a linked panel.db") << false;
    QTest::newRow("Save of an open project whose panel.db became a link") << true;
}

void TestLifecycle::linkedDatabaseIsNeverWritten()
{
    QFETCH(bool, inPlace);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    QVERIFY(db.isSaved());
    // Some other program's database, outside every project.
    const QString outside = m_tmp->path() + "/outside/important.sqlite";
    QVERIFY(QDir().mkpath(m_tmp->path() + "/outside"));
    QVERIFY(QFile::copy(m_tmp->path() + "/Hall/panel.db", outside));
    const QByteArray important = readFile(outside);

    QString linkDir = m_tmp->path() + "/Hall";
    if (!inPlace) {
        linkDir = m_tmp->path() + "/Site";
        QVERIFY(QDir().mkpath(linkDir));
        writeFile(linkDir + "/version", "version 2.0.4");
    } else {
        QVERIFY(QFile::remove(linkDir + "/panel.db"));
    }
    QVERIFY(QFile::link("../outside/important.sqlite", linkDir + "/panel.db"));

    win.addPage("Kitchen", 0);
    rec.messages.clear();
    if (inPlace) {
        db.sSaveProject();
    } else {
        rec.saveNames << m_tmp->path() + "/Site.prj";
        db.sSaveAsProject();
    }
    QVERIFY(!rec.messages.isEmpty());
    QVERIFY(!rec.titles().contains("Save ok"));
    QVERIFY(rec.messages.last().icon == Notifier::Warning || rec.messages.last().icon == Notifier::Critical);
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), path);
    QCOMPARE(readFile(outside), important);
    QVERIFY(QFileInfo(linkDir + "/panel.db").isSymLink());
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
}

void TestLifecycle::failedReplaceKeepsOldProject()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Site");
    writeFile(m_tmp->path() + "/Site/images/switch/100.png", "old icon");
    const QMap<QString, QByteArray> before = fileTree(m_tmp->path() + "/Site");
    const QStringList siblings = QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // A new project saved over it fails at the very end (a full disk at commit).
    db.newProjectForModel(modelIndex(1));
    win.addPage("Other", 0);
    TableRegistry failing = standardTableSteps();
    failing.add(Schema::Knx, failingStep());
    db.handler()->setTableSteps(failing);
    rec.messages.clear();
    rec.saveNames << m_tmp->path() + "/Site.prj";
    rec.answers << Notifier::Yes;   // the program's question: the project there is replaced
    db.sSaveProject();
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save error"}));
    QVERIFY(!db.isSaved());
    QCOMPARE(fileTree(m_tmp->path() + "/Site"), before);
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), siblings);

    // The old project still opens as it was saved.
    db.handler()->setTableSteps(standardTableSteps());
    rec.answers << Notifier::No;   // the failed new project is dropped
    rec.openNames << m_tmp->path() + "/Site.prj";
    db.sOpenProject();
    QCOMPARE(win.current.page_s.page_l.size(), 1);
    QCOMPARE(win.current.page_s.page_l.first().page_name, QString("Hall"));

    // A replace that succeeds leaves one folder and no staging behind.
    db.newProjectForModel(modelIndex(1));
    win.addPage("Other", 0);
    rec.messages.clear();
    rec.saveNames << m_tmp->path() + "/Site.prj";
    rec.answers << Notifier::Yes;
    db.sSaveProject();
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
    QVERIFY(!QFileInfo::exists(m_tmp->path() + "/Site/images/switch/100.png"));
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), siblings);
}

void TestLifecycle::saveDialogAddsSuffix()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(modelIndex(1));
    win.addPage("Hall", 0);
    rec.saveNames << m_tmp->path() + "/a.b";
    db.sSaveProject();
    QVERIFY(QFileInfo(m_tmp->path() + "/a.b.prj").isFile());
    QVERIFY(QFileInfo(m_tmp->path() + "/a/panel.db").isFile());
    QCOMPARE(db.getProjectFileName(), m_tmp->path() + "/a.b.prj");
}

void TestLifecycle::newProjectReplacesOnlyOldProjectFolder()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    writeFile(m_tmp->path() + "/Hall/images/switch/100.png", "old");

    // A new project saved under the same name replaces the old project's folder.
    db.newProjectForModel(modelIndex(1));
    QCOMPARE(win.closes, 1);
    win.addPage("Other", 0);
    rec.saveNames << m_tmp->path() + "/Hall.prj";
    rec.answers << Notifier::Yes;   // the program's question: the project there is replaced
    db.sSaveProject();
    QCOMPARE(rec.messages.last().title, QString("Save ok"));
    QVERIFY(!QFileInfo::exists(m_tmp->path() + "/Hall/images/switch/100.png"));
    QVERIFY(QFileInfo(m_tmp->path() + "/Hall/panel.db").isFile());

    // Its next save keeps what the folder holds.
    writeFile(m_tmp->path() + "/Hall/images/switch/100.png", "mine");
    win.addPage("More", 0);
    db.sSaveProject();
    QCOMPARE(readFile(m_tmp->path() + "/Hall/images/switch/100.png"), QByteArray("mine"));
}

void TestLifecycle::abandonedNewKeepsOpenProjectFolder()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    writeFile(m_tmp->path() + "/Hall/images/switch/100.png", "mine");
    // The 320 x 240 model has an RS485 variant: the protocol window is asked for and cancelled.
    db.newProjectForModel(modelIndex(0));
    QCOMPARE(win.asked.size(), 1);
    QVERIFY(db.isNewProject());
    win.addPage("Kitchen", 0);
    db.sSaveProject();
    QCOMPARE(rec.messages.last().title, QString("Save ok"));
    QCOMPARE(readFile(m_tmp->path() + "/Hall/images/switch/100.png"), QByteArray("mine"));
}

void TestLifecycle::quitAndRestart_data()
{
    QTest::addColumn<int>("state");      // 0 no project, 1 saved project, 2 unsaved project
    QTest::addColumn<bool>("restart");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("quits");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<int>("closes");
    QTest::addColumn<int>("prompts");
    QTest::newRow("quit, nothing open") << 0 << false << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("quit, saved project") << 1 << false << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("quit, unsaved, cancel") << 2 << false << int(Notifier::Cancel) << 0 << 0 << 0 << 1;
    QTest::newRow("quit, unsaved, no") << 2 << false << int(Notifier::No) << 1 << 0 << 0 << 1;
    QTest::newRow("quit, unsaved, yes") << 2 << false << int(Notifier::Yes) << 1 << 0 << 0 << 1;
    QTest::newRow("restart, nothing open") << 0 << true << 0 << 1 << 1 << 0 << 0;
    QTest::newRow("restart, saved project") << 1 << true << 0 << 1 << 1 << 1 << 0;
    QTest::newRow("restart, unsaved, cancel") << 2 << true << int(Notifier::Cancel) << 0 << 0 << 0 << 1;
    QTest::newRow("restart, unsaved, no") << 2 << true << int(Notifier::No) << 1 << 1 << 0 << 1;
}

void TestLifecycle::quitAndRestart()
{
    QFETCH(int, state);
    QFETCH(bool, restart);
    QFETCH(int, answer);
    QFETCH(int, quits);
    QFETCH(int, restarts);
    QFETCH(int, closes);
    QFETCH(int, prompts);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    if (state > 0)
        savedProject(db, win, rec, "Hall");
    if (state == 2)
        win.addPage("Kitchen", 0);
    rec.messages.clear();
    if (answer)
        rec.answers << answer;
    if (restart)
        db.sCloseProjectNeedRestart();
    else
        db.sQuitProject();
    int promptCount = 0;
    for (const auto &m : rec.messages)
        promptCount += m.text == "Save or not?";
    QCOMPARE(promptCount, prompts);
    QCOMPARE(rec.quitCalls, quits);
    QCOMPARE(rec.restartCalls, restarts);
    QCOMPARE(win.closes, closes);
    if (restart && answer == Notifier::Cancel) {
        QVERIFY(db.willRestart());   // the next quit restarts
        rec.answers << Notifier::No;
        db.sQuitProject();
        QCOMPARE(rec.restartCalls, 1);
    }
}

void TestLifecycle::protocolChoice_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("answerType");   // -1: window cancelled
    QTest::addColumn<int>("newType");      // -1: no new project
    QTest::newRow("KNX-only model") << 1 << false << -1 << 1;
    QTest::newRow("RS485 variant, cancelled") << 0 << true << -1 << -1;
    QTest::newRow("RS485 variant, KNX chosen") << 0 << true << 0 << 0;
    QTest::newRow("RS485 variant, RS485 chosen") << 0 << true << 50 << 50;
}

void TestLifecycle::protocolChoice()
{
    QFETCH(int, modelType);
    QFETCH(bool, asks);
    QFETCH(int, answerType);
    QFETCH(int, newType);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    win.protocolAnswer = [&](Panel_S p) {
        if (answerType >= 0) {
            p.panel_type = answerType;
            db.eSetProtol(p);
        }
    };
    db.newProjectForModel(modelIndex(modelType));
    QCOMPARE(win.asked.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(win.askTitle, QString("Protocol setting"));
        QCOMPARE(win.asked.first().panel_type, modelType);
    }
    QCOMPARE(win.newPanels.size(), newType >= 0 ? 1 : 0);
    if (newType >= 0) {
        QCOMPARE(win.newPanels.first().panel_type, newType);
        QCOMPARE(db.handler()->getPanel().panel_type, newType);
        QCOMPARE(db.pendingActionCode(), int(MyDatabase::None));
    }
    QVERIFY(rec.messages.isEmpty());
}

void TestLifecycle::projectWithoutPagesNeverPrompts()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(modelIndex(1));
    db.sChangeNeedSave();
    QVERIFY(db.isSaved());
    win.addPage("Hall", 0);
    QVERIFY(!db.isSaved());
    db.sChangePageNumFlg(false);   // last page deleted
    QVERIFY(db.isSaved());
    db.sChangeNeedSave();
    QVERIFY(db.isSaved());
    db.newProjectForModel(modelIndex(1));
    QCOMPARE(win.closes, 1);
    QCOMPARE(win.newPanels.size(), 2);
    QVERIFY(rec.messages.isEmpty());
}

// Copy to Udisk writes the whole project onto the disk and leaves the open
// project where it was: its folder and lock, title, unsaved mark, recent
// list, next Save and pictures; nothing of the program stays on the disk.
void TestLifecycle::copyToDisk()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString path = savedProject(db, win, rec, "Hall");
    writeFile(m_tmp->path() + "/user.png", "user picture");
    win.current.general_s.general.general_backgound = m_tmp->path() + "/user.png";
    win.addPage("Kitchen", 0);
    QVERIFY(!db.isSaved());
    const QStringList recent = win.recent;
    const int savedBefore = int(win.savedProjects.size());
    QDir().mkpath(m_tmp->path() + "/disk");
    rec.messages.clear();
    db.sSaveProjectToDisk(m_tmp->path() + "/disk/");
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    // Said as a copy, not as a save of the open project.
    QVERIFY2(rec.messages.first().text.startsWith("The project was copied to the disk " + m_tmp->path() + "/disk"),
             qPrintable(rec.messages.first().text));
    // The disk's folder as the sentence names it, with no separator after it.
    const QString disk = QDir::toNativeSeparators(m_tmp->path() + "/disk");
    const char *const copied = "The project was copied to the disk %1. The open project itself was not saved.";
    QCOMPARE(rec.messages.first().text, QString(copied).arg(disk));
    QVERIFY(QFileInfo(m_tmp->path() + "/disk/project.prj").isFile());
    QCOMPARE(readFile(m_tmp->path() + "/disk/project/version"), QByteArray("version 2.0.4"));
    QVERIFY(QFileInfo(m_tmp->path() + "/disk/project/panel.db").isFile());
    QCOMPARE(readFile(m_tmp->path() + "/disk/project/images/general/100.png"), QByteArray("user picture"));
    // The open project stays on the computer, as unsaved as it was.
    QCOMPARE(db.getProjectFileName(), path);
    QCOMPARE(win.recent, recent);
    QVERIFY(!db.isSaved());
    QCOMPARE(int(win.savedProjects.size()), savedBefore);
    QVERIFY(db.handler()->held().projectLock().covers(m_tmp->path() + "/Hall"));
    QVERIFY(!QFileInfo::exists(m_tmp->path() + "/disk/project/" + ProjectLock::fileName()));
    // The next Save writes the computer's project, without asking where.
    rec.messages.clear();
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QVERIFY(rec.saveNames.isEmpty());
    QVERIFY(db.isSaved());
    QCOMPARE(win.recent.value(0), path);
    QCOMPARE(readFile(m_tmp->path() + "/Hall/images/general/100.png"), QByteArray("user picture"));
    // And so in the other languages.
    for (const QString &language : {QStringLiteral("German"), QStringLiteral("Chinese")}) {
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        rec.messages.clear();
        db.sSaveProjectToDisk(m_tmp->path() + "/disk/");
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.first().text, QCoreApplication::translate("MyDatabase", copied).arg(disk));
    }
}

void TestLifecycle::failedCopyIsGoneWhenSaid_data()
{
    QTest::addColumn<bool>("earlierCopy");   // the disk holds a copy made before
    QTest::addColumn<QString>("language");   // "every text" renders each text of every context
    QTest::newRow("an empty disk") << false << "every text";
    QTest::newRow("a disk holding an earlier copy") << true << "every text";
    QTest::newRow("an empty disk, German") << false << "German";
    QTest::newRow("an empty disk, Chinese") << false << "Chinese";
}

// A copy to a disk too small for its pictures fails; while its message
// shows, the disk holds what it held before, byte for byte, and nothing of
// the copy (no marker, lock or staged file), and the message is in the
// interface's language but for the paths and the system's own words.
void TestLifecycle::failedCopyIsGoneWhenSaid()
{
    QFETCH(bool, earlierCopy);
    QFETCH(QString, language);
    const QString where = m_tmp->path() + "/disk";
    SmallDisk disk(where, "size=256k");
    if (disk.where().isEmpty())
        QSKIP(disk.why());
    // Everything on the disk, hidden files and locks too.
    const auto onDisk = [&where] {
        QMap<QString, QByteArray> tree;
        QDirIterator it(where, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            tree.insert(path.mid(where.size()), QFileInfo(path).isDir() ? "<dir>" : readFile(path));
        }
        return tree;
    };
    struct WatchingNotifier : RecordingNotifier
    {
        std::function<QMap<QString, QByteArray>()> look;
        QList<QMap<QString, QByteArray>> seen;   // the disk while each message shows
        int message(Icon icon, QObject *parent, const QString &title, const QString &text, int buttons,
                    int defaultButton) override
        {
            seen << look();
            return RecordingNotifier::message(icon, parent, title, text, buttons, defaultButton);
        }
    } rec;
    rec.look = onDisk;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    writeFile(where + "/notes.txt", "the installer's");
    if (earlierCopy) {
        db.sSaveProjectToDisk(where);
        QCOMPARE(rec.titles().last(), QString("Save ok"));
    }
    writeFile(m_tmp->path() + "/large.png", QByteArray(512 * 1024, 'p'));
    win.current.general_s.general.general_backgound = m_tmp->path() + "/large.png";
    const QMap<QString, QByteArray> before = onDisk();
    QVERIFY(before.contains("/notes.txt"));
    QCOMPARE(before.contains("/project.prj"), earlierCopy);

    struct EveryText : QTranslator
    {
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            return PseudoTranslator::render(QString::fromUtf8(source));
        }
    } everyText;
    std::optional<InterfaceLanguage> catalogue;
    if (language == "every text") {
        QCoreApplication::installTranslator(&everyText);
    } else {
        catalogue.emplace(language);
        QVERIFY2(catalogue->isValid(), "build the translations first");
    }
    rec.messages.clear();
    rec.seen.clear();
    db.sSaveProjectToDisk(where);
    // The system's words for a full disk, as the toolkit gives them in this language.
    const QString system = qt_error_string(ENOSPC);
    QCoreApplication::removeTranslator(&everyText);
    catalogue.reset();

    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().icon, Notifier::Critical);
    QCOMPARE(rec.seen.first(), before);
    QCOMPARE(onDisk(), before);
    const QString text = rec.messages.first().text;
    QVERIFY2(text.contains(system), qPrintable(text));
    // The picture named as the project names it: the folder the copy was built in is gone.
    QVERIFY2(text.contains("images/general/100.png") && !text.contains(where + "/."), qPrintable(text));
    if (language == "every text") {
        // Left of it once the paths and the system's words are out: no letter of an untranslated text.
        QString rest = text;
        rest.remove(system);
        const QStringList words = rest.split(QRegularExpression("\\s+")).filter(QRegularExpression("^[^/]*$"));
        QVERIFY2(!words.join(' ').contains(QRegularExpression("[A-Za-z]")), qPrintable(text));
        return;
    }
    // The catalogue's words for what failed, not the program's English.
    catalogue.emplace(language);
    const char *const failed = "cannot write the image %1: %2";
    const QString translated = QCoreApplication::translate("ProjectWriter", failed);
    QVERIFY2(translated != failed, failed);
    QVERIFY2(text.contains(translated.section("%1", 0, 0)) && !text.contains("cannot write"), qPrintable(text));
}

void TestLifecycle::copyThatCannotBeMadeIsSaidAsACopy_data()
{
    QTest::addColumn<QString>("stop");       // what stops the copy onto a disk holding an earlier one (but
                                             // where the row says otherwise)
    QTest::addColumn<QString>("language");   // of the interface
    for (const char *language : {"English", "German", "Chinese"})
        QTest::addRow("write-protected, %s", language) << "write-protected" << language;
    for (const char *stop : {"full", "pulled as it begins", "pulled as it builds beside",
                             "pulled as the project is gathered", "pulled as its database commits",
                             "pulled as it takes the name", "pulled as it takes the name of a folder removed",
                             "pulled once full",
                             "pulled onto an empty disk as the file that opens it is staged",
                             "held by another copy", "database held by another program"}) {
        for (const char *language : {"English", "German"})
            QTest::addRow("%s, %s", stop, language) << stop << language;
    }
}

// A copy to a disk that cannot be made, whatever stops it, is said as a
// copy: what the disk holds, the disk and why, in the interface's language;
// it never offers to save the open project under another name, and the
// disk keeps its earlier copy as it was. A disk taken out is the one reason
// given, and nothing is written into the folder it was mounted on.
void TestLifecycle::copyThatCannotBeMadeIsSaidAsACopy()
{
    QFETCH(QString, stop);
    QFETCH(QString, language);
    const QString where = m_tmp->path() + "/disk";
    SmallDisk disk(where, "size=2m");
    if (disk.where().isEmpty())
        QSKIP(disk.why());
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    if (!stop.contains("empty disk")) {
        db.sSaveProjectToDisk(where);
        QCOMPARE(rec.titles(), (QStringList{"Save ok", "Save ok"}));
        // Of another time than any copy now.
        writeFile(where + "/project.prj", markerText(QDateTime(QDate(2020, 1, 1), QTime(8, 0))));
    }
    if (stop.endsWith("folder removed"))   // the file that opened it left
        QVERIFY(QDir(where + "/project").removeRecursively());
    win.addPage("Kitchen", 0);
    db.sChangeNeedSave();
    // The disk as the copy leaves it, also once it is gone from its folder.
    const UniqueFd root(::open(QFile::encodeName(where).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(root);
    const QString kept = QStringLiteral("/proc/self/fd/%1").arg(root.get());
    const bool pulled = stop.startsWith("pulled");
    std::optional<ChildHolding> copy;
    std::optional<TransactionHolder> program;
    qint64 holder = 0;
    if (stop.endsWith("full")) {
        writeFile(m_tmp->path() + "/large.png", QByteArray(3 * 1024 * 1024, 'p'));
        win.current.general_s.general.general_backgound = m_tmp->path() + "/large.png";
    }
    // Taken out (once) at the step of the copy the row names; from then on
    // every step of the copy looks whether the folder it was mounted on holds anything.
    bool out = false;
    QStringList intoMountFolder;   // the steps at which it did
    const auto takeOut = [&out, &where] {
        if (!std::exchange(out, true))
            ::umount2(QFile::encodeName(where).constData(), MNT_DETACH);
    };
    QObject gathering;   // between its staging and its commit
    if (stop.endsWith("gathered"))
        connect(&db, &MyDatabase::eSaveAllSettings, &gathering, takeOut);
    if (pulled) {
        const auto takenOutAt = [&stop](safefile::Step step, const QString &target) {
            using safefile::Step;
            const QString name = QFileInfo(target).fileName();
            if (stop.endsWith("begins"))   // it claims the name
                return step == Step::Create && name == "project";
            if (stop.endsWith("builds beside"))
                return step == Step::Create && name.startsWith(".project.saving-");
            if (stop.endsWith("commits"))
                return step == Step::Commit;
            if (stop.contains("takes the name"))
                return step == Step::Exchange;
            if (stop.endsWith("full"))   // the folder it built goes
                return step == Step::Remove && name.contains(".removing-");
            if (stop.endsWith("staged"))
                return step == Step::Write && name == "project.prj";
            return false;   // as the project is gathered, below
        };
        safefile::setFailureHook([&, takenOutAt](safefile::Step step, const QString &target) {
            if (takenOutAt(step, target))
                takeOut();
            if (out && !everyEntry(where).isEmpty())
                intoMountFolder << target;
            return 0;
        });
    } else if (stop == "held by another copy") {
        const QString project = where + "/project";
        copy.emplace([project] {
            static ProjectLock lock;
            return lock.lock(project) == ProjectLock::Taken;
        });
        QVERIFY(copy->isHeld());
        holder = copy->pid();
    } else if (stop == "database held by another program") {
        program.emplace(where + "/project");
        QVERIFY(program->isHeld());
        holder = program->pid();
    }
    const QMap<QString, QByteArray> before = everyEntry(where);
    if (stop == "write-protected")
        QCOMPARE(::mount(nullptr, QFile::encodeName(where).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    rec.messages.clear();
    QString said;
    QString why;
    QStringList takenOut;
    QString otherName;
    {
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        db.sSaveProjectToDisk(where);
        said = QCoreApplication::translate("MyDatabase", "The project could not be copied to the disk %1; the disk "
                                                         "holds what it held before.\n%2")
                   .arg(QDir::toNativeSeparators(where), QString());
        why = stop == "write-protected" ? QCoreApplication::translate("MyDatabase", "The disk is write-protected, or "
                                                                                    "mounted read-only.")
              : stop == "full"          ? qt_error_string(ENOSPC)
                                        : QStringLiteral("%1").arg(holder);
        // Taken out: the one reason, and whether what it held before is as it was.
        takenOut = {QCoreApplication::translate("MyDatabase", "The project could not be copied to the disk %1, which "
                                                              "was taken out during the copy. What it held before is "
                                                              "as it was; what the copy left on it goes with the next "
                                                              "copy to it."),
                    QCoreApplication::translate("MyDatabase", "The project could not be copied to the disk %1, which "
                                                              "was taken out during the copy. What it held before is "
                                                              "as it was but for a lock file in its folder "
                                                              "\"project\" or the time in \"project.prj\", which the "
                                                              "copy had written and could not take back; what the "
                                                              "copy left on it goes with the next copy to it.")};
        for (QString &text : takenOut)
            text = text.arg(QDir::toNativeSeparators(where));
        otherName = QCoreApplication::translate("MyDatabase", "Close it there first, or save under another name.");
    }
    safefile::setFailureHook({});
    QCOMPARE(rec.messages.size(), 1);
    const RecordingNotifier::Message &m = rec.messages.first();
    if (!pulled)
        QVERIFY2(m.text.startsWith(said) && m.text.contains(why), qPrintable(m.text));
    // Nothing offered but to take note, the open project not named.
    QVERIFY(!(m.buttons & Notifier::Save));
    QVERIFY2(!m.text.contains(otherName) && !m.text.contains("Hall"), qPrintable(m.text));
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), m_tmp->path() + "/Hall.prj");
    // The earlier copy as it was; a disk taken out keeps what the copy
    // left there (the folder it built, a lock file) for the next copy.
    const QMap<QString, QByteArray> after = everyEntry(kept);
    if (pulled) {
        // Nothing went into the folder it was mounted on.
        QVERIFY(out);
        QCOMPARE(intoMountFolder, QStringList());
        QCOMPARE(everyEntry(where), (QMap<QString, QByteArray>()));
        // What the copy changed of what the disk held before: an entry
        // written over or gone, or one put into a folder that was there.
        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                changed << it.key();
        }
        for (const QString &entry : after.keys()) {
            if (!before.contains(entry) && before.contains(QFileInfo(entry).path()))
                changed << entry;
        }
        // It is said as it was only where it is.
        QCOMPARE(m.text, takenOut.value(changed.isEmpty() ? 0 : 1));
        // Changed at most by a lock file in the earlier copy and the time in
        // the file that opens it, which took its name before the disk went
        // and opens the earlier copy as before.
        const auto afterStamp = [](const QByteArray &marker) {
            return marker.startsWith(markerHead()) ? marker.mid(marker.indexOf('\n', markerHead().size())) : marker;
        };
        changed.removeAll("project/" + ProjectLock::fileName());
        if (afterStamp(after.value("project.prj")) == afterStamp(before.value("project.prj")))
            changed.removeAll("project.prj");
        QCOMPARE(changed, QStringList());
        // What else it left, for the next copy: the folder it built in, and
        // on a disk without an earlier copy the folder it claimed.
        QStringList left;
        for (const QString &entry : after.keys()) {
            const bool claimed = !before.contains("project") && (entry == "project" || entry.startsWith("project/"));
            if (!before.contains(entry) && !before.contains(QFileInfo(entry).path())
                && !entry.startsWith(".project.saving-") && !claimed)
                left << entry;
        }
        QCOMPARE(left, QStringList());
        return;
    }
    QCOMPARE(after, before);
}

// A copy whose lock file another program replaced as the copy took the
// disk's name is made, and said as a copy: nothing of the open project is
// to be closed or opened again.
void TestLifecycle::copyWhoseLockWasTakenIsSaidAsACopy()
{
    const QString where = m_tmp->path() + "/disk";
    QVERIFY(QDir().mkpath(where));
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    db.sSaveProjectToDisk(where);
    win.addPage("Kitchen", 0);
    db.sChangeNeedSave();
    safefile::setFailureHook([&where](safefile::Step step, const QString &) {
        if (step == safefile::Step::Exchange) {
            const QStringList built = QDir(where).entryList({".project.saving-*"}, QDir::Dirs | QDir::Hidden);
            const QString lock = ProjectLock::pathIn(where + '/' + built.value(0));
            QFile::remove(lock);
            writeFile(lock, "another program's");
        }
        return 0;
    });
    rec.messages.clear();
    db.sSaveProjectToDisk(where);
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), QStringList{"Project taken over"});
    const QString text = rec.messages.first().text;
    QVERIFY2(text.startsWith("The project was copied to the disk " + where + ", but the lock file of the copy")
                 && !text.contains("Close the project here"),
             qPrintable(text));
    QCOMPARE(readFile(ProjectLock::pathIn(where + "/project")), QByteArray("another program's"));
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), m_tmp->path() + "/Hall.prj");
}

void TestLifecycle::versionFileThatIsALinkIsNamed_data()
{
    QTest::addColumn<QString>("language");   // of the interface
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("Chinese") << "Chinese";
}

// The version file of the open project replaced by a link: the save writes
// nothing through it, and says why in the interface's language.
void TestLifecycle::versionFileThatIsALinkIsNamed()
{
    QFETCH(QString, language);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    const QString version = m_tmp->path() + "/Hall/version";
    writeFile(m_tmp->path() + "/elsewhere", "the installer's");
    QVERIFY(QFile::remove(version));
    QVERIFY(QFile::link(m_tmp->path() + "/elsewhere", version));
    std::optional<InterfaceLanguage> scope;
    if (language != "English") {
        scope.emplace(language);
        QVERIFY2(scope->isValid(), "build the translations first");
    }
    const QString why = QCoreApplication::translate("ProjectFolder", "%1 is a symbolic link").arg(version);
    const QString failed = QCoreApplication::translate("MyDatabase", "Save error");
    QVERIFY(language == "English" || !why.contains("symbolic link"));
    win.addPage("Kitchen", 0);
    rec.messages.clear();
    db.sSaveProject();
    scope.reset();
    QCOMPARE(rec.titles(), QStringList{failed});
    QVERIFY2(rec.messages.first().text.contains(why), qPrintable(rec.messages.first().text));
    QCOMPARE(readFile(m_tmp->path() + "/elsewhere"), QByteArray("the installer's"));
}

void TestLifecycle::databaseHeaderHoldsNothingOfTheSave_data()
{
    QTest::addColumn<QString>("save");      // "in place", "as new" (a new name), "onto" a project, "copy"
                                            // to a disk, "copy again" onto the disk's earlier copy
    QTest::addColumn<bool>("earlier");      // the databases there carry a number an earlier version wrote
    QTest::newRow("save in place") << "in place" << false;
    QTest::newRow("save in place, the header written by an earlier version") << "in place" << true;
    QTest::newRow("Save As to a new name, the header written by an earlier version") << "as new" << true;
    QTest::newRow("Save As onto a project") << "onto" << false;
    QTest::newRow("Save As onto a project, the header written by an earlier version") << "onto" << true;
    QTest::newRow("copy to an empty disk") << "copy" << false;
    QTest::newRow("copy onto the disk's earlier copy") << "copy again" << false;
    QTest::newRow("copy onto the disk's earlier copy, written by an earlier version") << "copy again" << true;
}

// The database the panel reads is as its tables leave it: what a save
// records for its recovery (which project it replaced) is neither in its
// header nor, once the save is done, anywhere in the folder saved.
void TestLifecycle::databaseHeaderHoldsNothingOfTheSave()
{
    QFETCH(QString, save);
    QFETCH(bool, earlier);
    const QString dir = m_tmp->path();
    if (save == "onto") {
        RecordingNotifier rec;
        MyDatabase other;
        FakeMainWindow win(other);
        savedProject(other, win, rec, "Other");
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    savedProject(db, win, rec, "Hall");
    QVERIFY(QDir().mkpath(dir + "/disk"));
    if (save == "copy again")
        db.sSaveProjectToDisk(dir + "/disk/");
    QVERIFY(rec.titles().endsWith("Save ok"));
    const QString target = save == "in place" ? dir + "/Hall"
                           : save == "as new" ? dir + "/Hall2"
                           : save == "onto"   ? dir + "/Other"
                                              : dir + "/disk/project";
    if (earlier) {
        setUserVersion(dir + "/Hall");
        if (QFileInfo::exists(target + "/panel.db"))
            setUserVersion(target);
    }
    win.addPage("Kitchen", 0);
    rec.messages.clear();
    if (save == "copy" || save == "copy again") {
        db.sSaveProjectToDisk(dir + "/disk/");
    } else if (save == "in place") {
        db.sSaveProject();
    } else {
        rec.saveNames << target + ".prj";
        rec.answers << Notifier::Yes;   // Other replaced, as asked
        db.sSaveAsProject();
    }
    QVERIFY2(rec.titles().endsWith("Save ok"), qPrintable(rec.titles().join(", ")));
    QCOMPARE(userVersion(target), 0);
    QVERIFY(!QFileInfo::exists(target + '/' + replacedRecordFileName()));
    // Nothing of the save is left beside it either.
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(QRegularExpression("^\\.")),
             QStringList());
}

void TestLifecycle::openRecentMissing()
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    QDir().mkpath(m_tmp->path() + "/Gone");   // folder still there, marker deleted
    db.openRecentProject(m_tmp->path() + "/Gone.prj");
    QCOMPARE(rec.titles(), QStringList{"Project Not Exist"});
    QCOMPARE(rec.messages.first().text, "Cannot find and open project " + m_tmp->path() + "/Gone.prj.");
    QCOMPARE(win.closes + win.opens, 0);
}

void TestLifecycle::saveAfterTheFolderWentSaysWhy_data()
{
    QTest::addColumn<QString>("gone");       // what became of the open project's folder
    QTest::addColumn<QString>("save");       // "Save", or the prompt before a close answered yes
    QTest::addColumn<int>("answer");         // to what is said
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("disk");       // the test's folder, or an exFAT disk through FUSE, which
                                             // keeps a folder that the program holds open
    const int saveAs = Notifier::Save;
    const int cancel = Notifier::Cancel;
    QTest::newRow("moved away, Save As") << "moved" << "Save" << saveAs << "English" << "";
    QTest::newRow("moved away, cancelled") << "moved" << "Save" << cancel << "English" << "";
    QTest::newRow("removed, Save As") << "removed" << "Save" << saveAs << "English" << "";
    QTest::newRow("moved away, saved before a close") << "moved" << "close" << saveAs << "English" << "";
    QTest::newRow("moved away, German") << "moved" << "Save" << cancel << "German" << "";
    QTest::newRow("removed on exFAT, Save As") << "removed" << "Save" << saveAs << "English" << "exFAT";
    QTest::newRow("removed on exFAT, cancelled, German") << "removed" << "Save" << cancel << "German" << "exFAT";
    QTest::newRow("removed on exFAT, saved before a close") << "removed" << "close" << saveAs << "English"
                                                             << "exFAT";
}

// A save of the open project after its folder was moved away or removed
// says so, naming the folder and the project, before the Save dialog: a
// Save As there saves it, a cancel writes nothing.
void TestLifecycle::saveAfterTheFolderWentSaysWhy()
{
    QFETCH(QString, gone);
    QFETCH(QString, save);
    QFETCH(int, answer);
    QFETCH(QString, language);
    QFETCH(QString, disk);
    std::optional<QTemporaryDir> onDisk;
    if (disk == "exFAT") {
        if (!m_exfat)
            m_exfat = std::make_unique<CaseFoldingDisk>();
        if (m_exfat->where().isEmpty())
            QSKIP(qPrintable(m_exfat->why()));
        onDisk.emplace(m_exfat->where() + "/gone-XXXXXX");
        QVERIFY(onDisk->isValid());
    }
    const QString base = onDisk ? onDisk->path() : m_tmp->path();
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    const QString hall = savedProject(db, win, rec, "Hall", 1, base);
    const QString folder = base + "/Hall";
    if (gone == "moved") {
        QVERIFY(QDir().rename(folder, base + "/Hall-old"));
    } else {
        // On exFAT the folder stays, empty: the file the program holds open
        // in it goes only once closed.
        QCOMPARE(QDir(folder).removeRecursively(), disk.isEmpty());
        QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(folder)) && !QFileInfo::exists(folder + "/panel.db"));
    }
    win.addPage("Kitchen", 0);
    const QMap<QString, QByteArray> before = everyEntry(base);
    rec.messages.clear();
    rec.answers << (save == "close" ? int(Notifier::Yes) : answer);
    if (save == "close")
        rec.answers << answer;
    rec.saveNames << base + "/Hall2.prj";
    QString said;
    {
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        if (save == "close")
            db.sCloseProject();
        else
            db.sSaveProject();
        said = QCoreApplication::translate("MyDatabase", "The folder %1 of the project %2 is not there as it was "
                                                         "opened: it was moved, renamed or removed while the "
                                                         "project was open, so nothing can be saved in it. Save "
                                                         "the project under another name to keep your changes.")
                   .arg(folder, hall);
    }
    const qsizetype asked = save == "close" ? 1 : 0;   // the prompt to save first
    QVERIFY(rec.messages.size() > asked);
    const RecordingNotifier::Message &m = rec.messages.at(asked);
    QCOMPARE(m.text, said);
    QVERIFY(m.buttons & Notifier::Save);
    if (answer == Notifier::Cancel) {
        QCOMPARE(rec.messages.size(), asked + 1);
        QCOMPARE(rec.saveNames.size(), 1);   // no Save dialog
        QCOMPARE(everyEntry(base), before);
        QVERIFY(!db.isSaved());
        return;
    }
    QVERIFY(rec.saveNames.isEmpty());
    QVERIFY(QFileInfo(base + "/Hall2/panel.db").isFile());
    if (save == "close") {
        QCOMPARE(win.closes, 1);
        return;
    }
    QCOMPARE(rec.titles().last(), QString("Save ok"));
    QCOMPARE(db.getProjectFileName(), base + "/Hall2.prj");
}

void TestLifecycle::movedFolderKeepsEveryPicture_data()
{
    QTest::addColumn<QString>("disk");    // "ext4" (the temporary folder) or "exFAT"
    QTest::addColumn<QString>("moved");   // the folder's new path below the disk's folder
    QTest::addColumn<QString>("save");    // "Save As", "Save" (then Save As as offered) or "copy"
    QTest::addColumn<QString>("file");    // a file of the folder the row is about, or none
    QTest::addColumn<QString>("how");     // what of it: "removed" after the move, "a link out" (to a
                                          // copy of it outside the folder), "its folder a link out",
                                          // "chosen" (the installer's, for a control, before the move)
    for (const char *disk : {"ext4", "exFAT"}) {
        const QString on = QStringLiteral(", ") + disk;
        QTest::newRow(qPrintable("moved, Save As" + on)) << disk << "away/Site" << "Save As" << "" << "";
        QTest::newRow(qPrintable("renamed, Save As" + on)) << disk << "Moved" << "Save As" << "" << "";
        QTest::newRow(qPrintable("renamed, Save" + on)) << disk << "Moved" << "Save" << "" << "";
        QTest::newRow(qPrintable("renamed, copy to a disk" + on)) << disk << "Moved" << "copy" << "" << "";
        QTest::newRow(qPrintable("renamed, a picture removed" + on))
            << disk << "Moved" << "Save As" << "images/switch/101.png" << "removed";
    }
    QTest::newRow("renamed, a picture a link out of it")
        << "ext4" << "Moved" << "Save As" << "images/switch/101.png" << "a link out";
    QTest::newRow("renamed, an image folder a link out of it")
        << "ext4" << "Moved" << "Save As" << "images/general/100.png" << "its folder a link out";
    QTest::newRow("renamed, a picture of the installer's in it chosen")
        << "ext4" << "Moved" << "Save As" << "photos/fan.png" << "chosen";
}

// The open project's folder moved or renamed in a file manager: a Save As
// (also the one offered by Save) and a copy to a disk take every picture
// from the folder the program holds, wherever it is now, and say "Save ok"
// without a warning. A picture gone from the moved folder, or only reached
// there through a link out of it, is named there, and the project saved
// without it.
void TestLifecycle::movedFolderKeepsEveryPicture()
{
    QFETCH(QString, disk);
    QFETCH(QString, moved);
    QFETCH(QString, save);
    QFETCH(QString, file);
    QFETCH(QString, how);
    QString root = m_tmp->path();
    std::optional<QTemporaryDir> onDisk;
    if (disk == "exFAT") {
        if (!m_foldingDisk)
            m_foldingDisk = std::make_unique<CaseFoldingDisk>();
        if (m_foldingDisk->where().isEmpty())
            QSKIP(qPrintable("no exFAT disk: " + m_foldingDisk->why()));
        onDisk.emplace(m_foldingDisk->where() + "/moved-XXXXXX");
        QVERIFY(onDisk->isValid());
        root = onDisk->path();
    }
    QVERIFY(QDir().mkpath(root + "/chosen"));
    const auto picture = [&](const QString &name, QColor colour) {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(root + "/chosen/" + name, "PNG"));
    };
    picture("lamp.png", Qt::darkCyan);
    picture("s_lamp.png", Qt::cyan);
    picture("fan.png", Qt::darkRed);   // no state picture beside it
    picture("hall.png", Qt::darkGreen);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(modelIndex(1));
    win.addPage("Hall", 2);
    for (const char *name : {"lamp", "fan"}) {
        SwitchData_S sw;
        sw.page_num = 1;
        sw.node.name = name;
        sw.node.image = root + "/chosen/" + name + ".png";
        win.current.page_s.switch_l.append(sw);
    }
    win.current.general_s.general.general_backgound = root + "/chosen/hall.png";
    rec.saveNames << root + "/Site.prj";
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    // Opened again, its controls name the project's own pictures.
    rec.openNames << root + "/Site.prj";
    db.sOpenProject();
    QVERIFY(win.current.page_s.switch_l.value(0).node.image.startsWith(root + "/Site/images/switch/"));
    // What the moved folder's image folders hold, and what the new project's are to hold.
    QMap<QString, QByteArray> there = fileTree(root + "/Site/images");
    QVERIFY2(there.size() > 10, qPrintable(QStringList(there.keys()).join(", ")));
    QMap<QString, QByteArray> kept = there;
    if (how == "chosen") {
        QVERIFY(QDir().mkpath(QFileInfo(root + "/Site/" + file).path()));
        QVERIFY(QFile::copy(root + "/chosen/hall.png", root + "/Site/" + file));
        win.current.page_s.switch_l[1].node.image = root + "/Site/" + file;
        kept["switch/101.png"] = readFile(root + "/Site/" + file);
    }

    QVERIFY(QDir().mkpath(root + "/away"));
    const QString now = root + "/" + moved;
    QVERIFY(QDir().rename(root + "/Site", now));
    const bool gone = !file.isEmpty() && how != "chosen";
    if (gone) {
        // A copy outside the folder, byte for byte, where a link leads.
        const QString away = how == "its folder a link out" ? QFileInfo(now + "/" + file).path() : now + "/" + file;
        const QString outside = root + "/outside-" + QFileInfo(away).fileName();
        QVERIFY(how == "removed" ? QFile::remove(away) : QDir().rename(away, outside));
        QVERIFY(how == "removed" || QFile::link(outside, away));
        kept.remove(file.mid(QStringLiteral("images/").size()));
        there.remove(file.mid(QStringLiteral("images/").size()));
    }
    win.addPage("Kitchen", 0);
    rec.messages.clear();
    QString written = root + "/Keep";
    if (save == "copy") {
        QVERIFY(QDir().mkpath(root + "/stick"));
        db.sSaveProjectToDisk(root + "/stick/");
        written = root + "/stick/project";
    } else {
        if (save == "Save")
            rec.answers << Notifier::Save;   // to "Project folder missing"
        rec.saveNames << root + "/Keep.prj";
        save == "Save" ? db.sSaveProject() : db.sSaveAsProject();
    }
    QStringList titles{"Save ok"};
    if (gone)
        titles.prepend("Save project");
    if (save == "Save")
        titles.prepend("Project folder missing");
    QCOMPARE(rec.titles(), titles);
    if (gone)
        QCOMPARE(rec.messages.at(titles.size() - 2).text,
                 "These images could not be copied into the project:\n" + now + "/" + file);
    // Every picture byte for byte, under the numbers the save gave them;
    // the moved folder as it was.
    QCOMPARE(fileTree(written + "/images"), kept);
    if (!how.contains("link"))
        QCOMPARE(fileTree(now + "/images"), there);
    if (save == "copy")
        return;
    // The new project opens with its pictures.
    win.current = Parameter_S();
    rec.openNames << root + "/Keep.prj";
    db.sOpenProject();
    QCOMPARE(win.current.page_s.switch_l.size(), 2);
    QCOMPARE(win.current.page_s.switch_l.at(0).node.image, written + "/images/switch/100.png");
    if (!file.startsWith("images/general"))
        QCOMPARE(win.current.general_s.general.general_backgound, written + "/images/general/100.png");
}

void TestLifecycle::markerWrittenBesideIsSaid_data()
{
    QTest::addColumn<QString>("beside");   // how a project folder without a file came beside the one opened
    QTest::addColumn<QString>("by");       // what writes the file: the "open" of a project beside it (one
                                           // that "failed" on its damaged database too), or a "save"
    QTest::addColumn<QString>("language");
    QTest::newRow("moved away while open, then an open") << "moved" << "open" << "English";
    QTest::newRow("copied with its lock file while open, then an open") << "copied" << "open" << "English";
    QTest::newRow("moved away while open, then an open, Chinese") << "moved" << "open" << "Chinese";
    QTest::newRow("moved away while open, then a save") << "moved" << "save" << "English";
    QTest::newRow("moved away while open, then an open that fails") << "moved" << "failed open" << "English";
}

// A project folder that no file opens, its lock file left in it (moved
// away or copied while open), is a complete project: the next open or save
// of a project beside it writes the file that opens it, and says so.
void TestLifecycle::markerWrittenBesideIsSaid()
{
    QFETCH(QString, beside);
    QFETCH(QString, by);
    QFETCH(QString, language);
    const QString old = m_tmp->path() + "/Hall-old";
    const QString other = m_tmp->path() + "/Other.prj";
    // Put beside Other once Other is open, where a save is to find it.
    const QString away = by == "save" ? m_tmp->path() + "/away/Hall-old" : old;
    QVERIFY(QDir().mkpath(QFileInfo(away).path()));
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        savedProject(db, win, rec, "Other");
        db.sCloseProject();
        savedProject(db, win, rec, "Hall");
        QCOMPARE(rec.titles(), (QStringList{"Save ok", "Save ok"}));
        if (beside == "moved")
            QVERIFY(QDir().rename(m_tmp->path() + "/Hall", away));
        else
            copyTree(m_tmp->path() + "/Hall", away);
    }
    QVERIFY(QFileInfo::exists(ProjectLock::pathIn(away)));
    if (by == "failed open")
        writeFile(m_tmp->path() + "/Other/panel.db", QByteArray(4096, 'x'));
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    rec.openNames << other;
    QString said;
    {
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        db.sOpenProject();
        if (by == "save") {
            QCOMPARE(rec.titles(), QStringList());
            QVERIFY(QDir().rename(away, old));
            win.addPage("Kitchen", 0);
            db.sSaveProject();
            QCOMPARE(rec.titles().last(), QCoreApplication::translate("MyDatabase", "Save ok"));
            rec.messages.removeLast();
        }
        said = QCoreApplication::translate("MyDatabase", "These files were written beside the project, each to open "
                                                         "the complete project in the folder it names, which no "
                                                         "file opened (a save that was interrupted, or a project "
                                                         "folder moved, renamed or copied without its file):\n%1")
                   .arg(old + ".prj");
    }
    QCOMPARE(win.opens, by == "failed open" ? 0 : 1);
    QCOMPARE(rec.messages.size(), 1);
    const QString text = rec.messages.first().text;
    QVERIFY2(text == said || (by == "failed open" && text.endsWith("\n\n" + said)), qPrintable(text));
    QVERIFY(isMarkerText(readFile(old + ".prj")));
    // It opens that project, and nothing more is written or said.
    rec.messages.clear();
    rec.openNames << old + ".prj";
    db.sOpenProject();
    QCOMPARE(rec.titles(), QStringList());
    QCOMPARE(win.opens, by == "failed open" ? 1 : 2);
    QCOMPARE(win.current.page_s.page_l.value(0).page_name, QString("Hall"));
}

void TestLifecycle::dottedNameIsRemembered_data()
{
    QTest::addColumn<QString>("opened");   // what opens the project again: the recent entry the save
                                           // made, the Open dialog, or an entry an earlier version made
    QTest::newRow("the recent entry of the first save") << "recent";
    QTest::newRow("Open") << "open";
    QTest::newRow("an earlier version's entry, named by the folder") << "earlier entry";
}

// A project saved as "Haus 1.OG.prj" lives in the folder "Haus 1" and is
// named by its marker: title, recent entry, a failed save's message; that
// entry opens it, as the entry "Haus 1.prj" earlier versions wrote does.
void TestLifecycle::dottedNameIsRemembered()
{
    QFETCH(QString, opened);
    const QString marker = m_tmp->path() + "/Haus 1.OG.prj";
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        QCOMPARE(savedProject(db, win, rec, "Haus 1.OG"), marker);
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        QVERIFY(QFileInfo(m_tmp->path() + "/Haus 1/panel.db").isFile());
        QVERIFY(!QFileInfo::exists(m_tmp->path() + "/Haus 1.prj"));
        QCOMPARE(db.getProjectFileName(), marker);
        QCOMPARE(win.recent, QStringList{marker});
        db.sCloseProject();
    }
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    if (opened == "recent") {
        db.openRecentProject(marker);
    } else if (opened == "open") {
        rec.openNames << marker;
        db.sOpenProject();
    } else {
        db.openRecentProject(m_tmp->path() + "/Haus 1.prj");
    }
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
    QCOMPARE(win.opens, 1);
    QCOMPARE(win.current.page_s.page_l.value(0).page_name, QString("Hall"));
    QCOMPARE(db.getProjectFileName(), marker);
    QCOMPARE(win.recent, QStringList{marker});
    // A save in place that fails names it so too (its lock file gone: taken over elsewhere).
    QVERIFY(QFile::remove(ProjectLock::pathIn(m_tmp->path() + "/Haus 1")));
    db.sChangeNeedSave();
    rec.answers << Notifier::Cancel;
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Project taken over"});
    const QString text = rec.messages.first().text;
    QVERIFY2(text.contains(marker) && !text.contains(m_tmp->path() + "/Haus 1.prj"), qPrintable(text));
}

void TestLifecycle::clearedRecordHasNoPagesOrControls()
{
    MyDatabase db;
    Parameter_S &record = *db.parameter();
    record.page_s.page_l.append({1, QStringLiteral("Hall"), 0});
    forEachControlKind([&record](auto kind) {
        addControl(record.page_s, 1, typename decltype(kind)::Record());
    });
    record.general_s.time_info_l.append(TimeInfo());
    db.clearAllSetting();
    QVERIFY(record.page_s.page_l.isEmpty());
    forEachControlKind([&record](auto kind) {
        QVERIFY2((record.page_s.*decltype(kind)::pageList).isEmpty(),
                 qPrintable(QString::number(decltype(kind)::itemType)));
    });
    QVERIFY(record.general_s.time_info_l.isEmpty());
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
