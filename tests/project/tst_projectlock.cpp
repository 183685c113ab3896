// The project lock never holds a project for good and never waits: what a
// killed program left is taken over, a lock path that is no regular file is
// said and never opened, and a lock of another computer is shown with its
// holder and taken over only when the user chooses to.

#include "fakemainwindow.h"
#include "fifowatchdog.h"
#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/projectlock.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace project;

namespace {

const QDateTime LockedSince(QDate(2024, 3, 5), QTime(14, 7));

int knxModel()
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(1);
}

// A lock file as QLockFile writes it, of a program on the computer
// "panel-pc-7": its own file with the host lines of that computer.
QByteArray lockOfOtherHost(qint64 pid)
{
    QTemporaryDir scratch;
    QLockFile real(scratch.filePath("lock"));
    if (!real.tryLock(0))
        return QByteArray();
    QList<QByteArray> lines = readFile(scratch.filePath("lock")).split('\n');
    lines[0] = QByteArray::number(pid);
    lines[2] = "panel-pc-7";
    // The machine and boot ids QLockFile adds after the host name.
    for (int i = 3; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            lines[i] = QByteArray(lines.at(i).size(), 'a');
    }
    return lines.join('\n');
}

void setSince(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(LockedSince, QFileDevice::FileModificationTime));
}

// Puts what the row names at the lock path of dir.
void placeAtLock(const QString &dir, const QString &what)
{
    const QString path = ProjectLock::pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    if (what == "empty") {
        writeFile(path, QByteArray());
    } else if (what == "no lock text") {
        writeFile(path, "\n\n\n");
    } else if (what == "ended program") {
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        ::waitpid(ended, nullptr, 0);
        writeFile(path, QByteArray::number(ended) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"
                            + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (what == "other host") {
        writeFile(path, lockOfOtherHost(4711));
        setSince(path);
    } else if (what == "FIFO") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (what == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (what == "link to a FIFO") {
        const QByteArray fifo = QFile::encodeName(dir + "/../../fifo");
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(::symlink(fifo.constData(), name.constData()), 0);
    }
}

bool strange(const QString &what)
{
    return what == "FIFO" || what == "folder" || what == "link to a FIFO";
}

QStringList fifosOf(const QString &dir, const QString &what)
{
    if (what == "FIFO")
        return {ProjectLock::pathIn(dir)};
    if (what == "link to a FIFO")
        return {dir + "/../../fifo"};
    return {};
}

// A new project with a page; then Save As onto marker, or (not saving it)
// Open of marker.
void saveOverOrOpen(MyDatabase &db, FakeMainWindow &win, RecordingNotifier &rec, const QString &marker,
                    bool saving)
{
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Other"), 0);
    if (saving) {
        rec.saveNames << marker;
        db.sSaveProject();
    } else {
        rec.answers.prepend(Notifier::No);   // at the prompt to save the new project
        rec.openNames << marker;
        db.sOpenProject();
    }
}

} // namespace

class TestProjectLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
        QVERIFY(knxModel() >= 0);
    }
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_tmp->path());
    }
    void cleanup()
    {
        QDir::setCurrent(m_oldCwd);
        m_tmp.reset();
    }

    void whatSitsAtTheLock_data();
    void whatSitsAtTheLock();
    void otherHostTakenOverOnlyAsSeen();
    void openOrSaveOverLockOfOtherHost_data();
    void openOrSaveOverLockOfOtherHost();
    void strangeLockIsSaidAndNotWaitedOn_data();
    void strangeLockIsSaidAndNotWaitedOn();
    void replacedFolderKeepsTheLock();

private:
    // Saves a project with one page at dir/Site.prj.
    void saveProject(const QString &dir);

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_oldCwd;
};

void TestProjectLock::saveProject(const QString &dir)
{
    QVERIFY(QDir().mkpath(dir));
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Hall"), 2);
    rec.saveNames << dir + QStringLiteral("/Site.prj");
    db.sSaveProject();
    QVERIFY2(rec.titles() == QStringList{"Save ok"}, qPrintable(rec.titles().join(", ")));
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(dir + "/Site")) || db.handler()->lock().isLocked());
}

void TestProjectLock::whatSitsAtTheLock_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("result");
    QTest::newRow("empty, left by a kill") << "empty" << int(ProjectLock::Taken);
    QTest::newRow("no lock text") << "no lock text" << int(ProjectLock::Taken);
    QTest::newRow("program that ended") << "ended program" << int(ProjectLock::Taken);
    QTest::newRow("program of another computer") << "other host" << int(ProjectLock::InUse);
    QTest::newRow("FIFO") << "FIFO" << int(ProjectLock::NotAFile);
    QTest::newRow("folder") << "folder" << int(ProjectLock::NotAFile);
    QTest::newRow("link to a FIFO") << "link to a FIFO" << int(ProjectLock::NotAFile);
}

void TestProjectLock::whatSitsAtTheLock()
{
    QFETCH(QString, what);
    QFETCH(int, result);
    const QString dir = m_tmp->filePath("first/Site");
    QVERIFY(QDir().mkpath(dir));
    placeAtLock(dir, what);
    const QString path = ProjectLock::pathIn(dir);

    FifoWatchdog watchdog(fifosOf(dir, what));
    ProjectLock lock;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(lock.lock(dir)), result);
    QVERIFY2(!watchdog.stop(), "the lock waited on the FIFO");
    QVERIFY(timer.elapsed() < 2000);
    QCOMPARE(lock.isLocked(), result == ProjectLock::Taken);
    if (result == ProjectLock::Taken)
        QVERIFY(readFile(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    if (result == ProjectLock::InUse) {
        QCOMPARE(lock.holder().pid, qint64(4711));
        QCOMPARE(lock.holder().host, QString("panel-pc-7"));
        QCOMPARE(lock.holder().since, LockedSince);
        QVERIFY(!lock.holder().runsHere());
        QVERIFY(readFile(path).startsWith("4711\n"));
    }
    if (strange(what))
        QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).exists());
}

// Taken over only while the file still names the holder the user was shown.
void TestProjectLock::otherHostTakenOverOnlyAsSeen()
{
    const QString dir = m_tmp->path();
    placeAtLock(dir, "other host");
    ProjectLock lock;
    QCOMPARE(lock.lock(dir), ProjectLock::InUse);
    const ProjectLock::Holder seen = lock.holder();

    writeFile(ProjectLock::pathIn(dir), lockOfOtherHost(4712));
    QCOMPARE(lock.takeOver(dir, seen), ProjectLock::InUse);
    QCOMPARE(lock.holder().pid, qint64(4712));

    QCOMPARE(lock.takeOver(dir, lock.holder()), ProjectLock::Taken);
    QVERIFY(lock.covers(dir));
    lock.unlock();
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(dir)));
}

void TestProjectLock::openOrSaveOverLockOfOtherHost_data()
{
    QTest::addColumn<bool>("saving");   // Save As over it, else Open
    QTest::addColumn<bool>("anyway");   // the user's answer
    QTest::newRow("open, cancelled") << false << false;
    QTest::newRow("open anyway") << false << true;
    QTest::newRow("save as over it, cancelled") << true << false;
    QTest::newRow("save as over it anyway") << true << true;
}

void TestProjectLock::openOrSaveOverLockOfOtherHost()
{
    QFETCH(bool, saving);
    QFETCH(bool, anyway);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    placeAtLock(dir, "other host");
    const QByteArray foreign = readFile(ProjectLock::pathIn(dir));
    const QMap<QString, QByteArray> tree = fileTree(first);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    rec.answers << (anyway ? Notifier::Ignore : Notifier::Cancel);
    saveOverOrOpen(db, win, rec, first + "/Site.prj", saving);
    const QStringList asked = saving ? QStringList{"Project in use"} : QStringList{"Save dialog", "Project in use"};
    QStringList titles = asked;
    if (saving && anyway)
        titles << "Save ok";
    QCOMPARE(rec.titles(), titles);
    const RecordingNotifier::Message &question = rec.messages.at(asked.size() - 1);
    QCOMPARE(question.icon, Notifier::Question);
    for (const QString &part : {QString("panel-pc-7"), QString("4711"), QString("2024-03-05 14:07"), dir})
        QVERIFY2(question.text.contains(part), qPrintable(question.text));

    QCOMPARE(db.handler()->lock().covers(dir), anyway);
    if (anyway) {
        QVERIFY(readFile(ProjectLock::pathIn(dir)).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
        QCOMPARE(saving ? win.opens : win.opens - 1, 0);
        QVERIFY(db.isSaved());
    } else {
        QCOMPARE(readFile(ProjectLock::pathIn(dir)), foreign);
        QCOMPARE(fileTree(first), tree);
        QCOMPARE(win.opens, 0);
    }
}

void TestProjectLock::strangeLockIsSaidAndNotWaitedOn_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("title");
    for (const char *what : {"FIFO", "folder", "link to a FIFO"}) {
        QTest::addRow("open, %s", what) << QString(what) << false << "Project lock error";
        // A folder holding a folder or a link is no project folder to save over.
        QTest::addRow("save as, %s", what) << QString(what) << true
                                           << (QString(what) == "FIFO" ? "Project lock error" : "Save project");
    }
}

void TestProjectLock::strangeLockIsSaidAndNotWaitedOn()
{
    QFETCH(QString, what);
    QFETCH(bool, saving);
    QFETCH(QString, title);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    placeAtLock(dir, what);
    const QMap<QString, QByteArray> tree = fileTree(first);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    FifoWatchdog watchdog(fifosOf(dir, what));
    saveOverOrOpen(db, win, rec, first + "/Site.prj", saving);
    QVERIFY2(!watchdog.stop(), "waited on the FIFO");
    QCOMPARE(rec.titles().last(), title);
    const QString text = rec.messages.last().text;
    QVERIFY2(text.contains(title == "Save project" ? dir : ProjectLock::pathIn(dir)), qPrintable(text));
    if (title != "Save project")
        QVERIFY2(text.contains("Remove it"), qPrintable(text));
    QCOMPARE(win.opens, 0);
    QCOMPARE(fileTree(first), tree);
}

// A new project saved over an older project's folder is built beside it and
// exchanged; the folder keeps this program's lock, which goes with Close.
void TestProjectLock::replacedFolderKeepsTheLock()
{
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Other"), 0);
    rec.saveNames << first + "/Site.prj";
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QVERIFY(db.handler()->lock().covers(dir));
    QVERIFY(readFile(ProjectLock::pathIn(dir)).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
    // Nothing beside the project is left of the old folder.
    QCOMPARE(QDir(first).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"Site", "Site.prj"}));
    ProjectLock second;
    QCOMPARE(second.lock(dir), ProjectLock::InUse);
    QVERIFY(second.holder().runsHere());

    db.sCloseProject();
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(dir)));
    QCOMPARE(second.lock(dir), ProjectLock::Taken);
}

QTEST_GUILESS_MAIN(TestProjectLock)
#include "tst_projectlock.moc"
