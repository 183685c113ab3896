// What keeps a test from outliving itself or leaving things behind: the
// exFAT disk of the tests is unmounted, or the test fails naming what holds
// it, and nothing stays mounted; no process of a test entry is left once
// CTest is stopped.

#include "casefoldingdisk.h"
#include "childprocess.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The processes whose environment holds marker: number and command line.
QMap<qint64, QByteArray> processesMarked(const QByteArray &marker)
{
    QMap<qint64, QByteArray> found;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 n = pid.toLongLong(&number);
        if (!number)
            continue;
        QFile environ(proc.filePath(pid + QStringLiteral("/environ")));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(marker))
            continue;
        QFile cmdline(proc.filePath(pid + QStringLiteral("/cmdline")));
        found.insert(n, cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().replace('\0', ' ') : QByteArray());
    }
    return found;
}

} // namespace

class TestCleanup : public QObject
{
    Q_OBJECT

private slots:
    void busyDiskIsSaidAndLeftUnmounted_data();
    void busyDiskIsSaidAndLeftUnmounted();
    void stoppedCtestLeavesNoProcess_data();
    void stoppedCtestLeavesNoProcess();
    void everyEntryRunsGuarded();
};

void TestCleanup::busyDiskIsSaidAndLeftUnmounted_data()
{
    QTest::addColumn<QString>("holder");   // what keeps a file of the disk: a child of the test, or the test
    QTest::addColumn<QString>("holds");    // a file open, its working folder there, or a file mapped
    QTest::addColumn<QString>("said");     // how the failure names it, after the process (and the file)
    QTest::newRow("a child's open file") << "child" << "open" << "fd ";
    QTest::newRow("a child's working folder") << "child" << "cwd" << "cwd";
    QTest::newRow("a child's mapped file") << "child" << "map" << "mapped ";
    QTest::newRow("this test's open file") << "test" << "open" << "fd ";
}

// A disk that cannot be unmounted fails the test, saying what holds it
// (the process, and the file or folder), and leaves nothing mounted.
void TestCleanup::busyDiskIsSaidAndLeftUnmounted()
{
    QFETCH(QString, holder);
    QFETCH(QString, holds);
    QFETCH(QString, said);
    std::optional<CaseFoldingDisk> disk(std::in_place);
    if (disk->where().isEmpty())
        QSKIP(qPrintable("no exFAT disk: " + disk->why()));
    const QString mountPoint = disk->where();
    const QString file = mountPoint + "/held.txt";
    writeFile(file, "held");

    // The child holds it until the test closes the pipe.
    int ready[2] = {-1, -1};
    int release[2] = {-1, -1};
    QVERIFY(::pipe2(ready, O_CLOEXEC) == 0 && ::pipe2(release, O_CLOEXEC) == 0);
    pid_t child = -1;
    int ownFd = -1;
    const QByteArray path = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(mountPoint);
    const bool inFolder = holds == "cwd";
    const bool mapped = holds == "map";
    if (holder == "child") {
        const pid_t parent = ::getpid();
        child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (!endsWithTheTest(parent))
                ::_exit(1);
            ::close(release[1]);
            // Nothing allocated here: a child of a process with threads.
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            bool ok = fd >= 0;
            if (inFolder) {
                ok = ::chdir(folder.constData()) == 0;
                ::close(fd);
            } else if (mapped) {
                ok = ok && ::mmap(nullptr, 4, PROT_READ, MAP_SHARED, fd, 0) != MAP_FAILED;
                ::close(fd);
            }
            const char c = ok ? '1' : '0';
            if (::write(ready[1], &c, 1) != 1)
                ::_exit(1);
            char end;
            while (::read(release[0], &end, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        QByteArray answer;
        QVERIFY(readFromChild(ready[0], child, &answer, "hold its file", 1));
        QCOMPARE(answer, QByteArray("1"));
    } else {
        ownFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(ownFd >= 0);
    }
    for (const int fd : {ready[0], ready[1], release[0]})
        ::close(fd);

    // Tried again only briefly: the holder lets go only once told.
    const QString failed = disk->unmount(200);
    ::close(release[1]);
    if (ownFd >= 0)
        ::close(ownFd);
    if (child > 0)
        QVERIFY(waitForChild(child, nullptr, "end"));
    QVERIFY2(!CaseFoldingDisk::isMounted(mountPoint), qPrintable(failed));
    disk.reset();
    QVERIFY2(failed.contains("could not be unmounted (Device or resource busy)"), qPrintable(failed));
    const qint64 pid = child > 0 ? child : ::getpid();
    const QString named = QStringLiteral("process %1 (").arg(pid);
    QVERIFY2(failed.contains(named), qPrintable(failed));
    const QString line = failed.mid(failed.indexOf(named)).section('\n', 0, 0);
    QVERIFY2(line.contains(said) && (inFolder || line.contains(file)), qPrintable(failed));
    QVERIFY2(line.contains(", this test)") == (holder == "test"), qPrintable(failed));
}

void TestCleanup::stoppedCtestLeavesNoProcess_data()
{
    QTest::addColumn<QString>("entry");    // how the entry runs the test: its program, or a script running it
    QTest::addColumn<QByteArray>("test");  // the test, a shell script that runs until it is killed
    const QByteArray child = "sleep 1000 &\n";
    const QByteArray orphan = "(sleep 1000 &)\n";
    const QByteArray session = "setsid sleep 1000 &\n";
    for (const QString entry : {"program", "script"}) {
        QTest::addRow("%s, a child", qPrintable(entry)) << entry << child;
        QTest::addRow("%s, an orphaned child", qPrintable(entry)) << entry << orphan;
        QTest::addRow("%s, a child in a session of its own", qPrintable(entry)) << entry << session;
    }
}

// A CTest stopped by SIGTERM (which it passes on to nobody) leaves no
// process of a test it ran: neither the test's own, nor its children, nor
// what they started, however it was started. The entries run as the
// build's do, under its guard, their test a program or a script that runs
// it as the build's rest of a test's functions are.
void TestCleanup::stoppedCtestLeavesNoProcess()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, test);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString started = dir.filePath("started");
    const QString program = dir.filePath("slow.sh");
    writeFile(program, "#!/bin/sh\n" + test + "sleep 1000 &\necho started > '" + QFile::encodeName(started)
                           + "'\nwait\n");
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    writeFile(dir.filePath("rows.cmake"), "set(PANEL_TEST_REST [==[slowFunction]==])\nset(PANEL_TEST_ROWS)\n");
    const auto quoted = [](const QStringList &words) {
        QStringList q;
        for (const QString &w : words)
            q << "[==[" + w + "]==]";
        return q.join(' ').toUtf8();
    };
    const QStringList command =
        entry == "program" ? QStringList{PANEL_TEST_GUARD_PATH, program}
                           : QStringList{PANEL_TEST_GUARD_PATH, PANEL_CMAKE,  "-D",       "MODE=rest",
                                         "-D",                  "PROGRAM=" + program,      "-D",
                                         "ROWS=" + dir.filePath("rows.cmake"),             "-D",
                                         "PART=1",              "-D",       "PARTS=1",    "-P",
                                         PANEL_TEST_ROWS_SCRIPT};
    writeFile(dir.filePath("CTestTestfile.cmake"), "add_test(slow " + quoted(command) + ")\n");

    // Every process of the run carries the marker in its environment.
    const QByteArray marker = "PANEL_STOPPED_CTEST=" + QFile::encodeName(dir.path());
    QProcess ctest;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PANEL_STOPPED_CTEST"), dir.path());
    ctest.setProcessEnvironment(env);
    ctest.setProcessChannelMode(QProcess::MergedChannels);
    endsWithTheTest(ctest);
    ctest.start(PANEL_CTEST, {"--test-dir", dir.path()});
    QVERIFY(startWithin(ctest, "start"));
    const auto killMarked = qScopeGuard([&marker] {
        for (const qint64 pid : processesMarked(marker).keys())
            ::kill(pid_t(pid), SIGKILL);
    });
    const auto deadline = childprocess::after(ChildDeadlineMs);
    while (!QFileInfo::exists(started) && childprocess::left(deadline) > 0 && ctest.state() == QProcess::Running)
        ctest.waitForFinished(20);
    QVERIFY2(QFileInfo::exists(started), ctest.readAll().constData());
    QMap<qint64, QByteArray> running = processesMarked(marker);
    running.remove(ctest.processId());

    QVERIFY(::kill(pid_t(ctest.processId()), SIGTERM) == 0);
    QVERIFY(finishWithin(ctest, "end"));
    QMap<qint64, QByteArray> left = processesMarked(marker);
    while (!left.isEmpty() && childprocess::left(deadline) > 0) {
        ::poll(nullptr, 0, 20);
        left = processesMarked(marker);
    }
    QStringList named;
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        named << QStringLiteral("%1 %2").arg(it.key()).arg(QString::fromLocal8Bit(it.value()));
    QVERIFY2(left.isEmpty(), qPrintable("left running: " + named.join(", ")));
    // Seen running: the guard, the test and the two it started (and CMake
    // running the script).
    QVERIFY2(running.size() == (entry == "program" ? 4 : 5), running.values().join(", ").constData());
}

// Every entry of this build runs under the guard.
void TestCleanup::everyEntryRunsGuarded()
{
    QProcess ctest;
    ctest.start(PANEL_CTEST, {"--show-only=json-v1", "--test-dir", PANEL_BUILD_DIR});
    QVERIFY(startWithin(ctest, "start") && finishWithin(ctest, "list the entries"));
    QCOMPARE(ctest.exitCode(), 0);
    const QJsonArray tests = QJsonDocument::fromJson(ctest.readAllStandardOutput()).object().value("tests").toArray();
    QVERIFY(!tests.isEmpty());
    QStringList unguarded;
    for (const QJsonValue &test : tests) {
        const QJsonArray command = test.toObject().value("command").toArray();
        if (command.first().toString() != QLatin1String(PANEL_TEST_GUARD_PATH))
            unguarded << test.toObject().value("name").toString();
    }
    QVERIFY2(unguarded.isEmpty(), qPrintable("not run under the guard: " + unguarded.join(", ")));
}

QTEST_GUILESS_MAIN(TestCleanup)
#include "tst_testcleanup.moc"
