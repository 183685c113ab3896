// Removable disks: which mounted volumes count as removable, which changes are
// reported, and how the Copy to Udisk submenu follows them.
#include "casefoldingdisk.h"
#include "childprocess.h"
#include "fakedisksource.h"
#include "mainwindowfixture.h"

#include "app/disksource.h"
#include "project/mydatabase.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A mounted-volume source whose volumes the test sets before each poll.
class ScriptedSource : public MountedDiskSource
{
public:
    ScriptedSource() : MountedDiskSource(nullptr, 0) {}
    QList<MountedVolume> now;

protected:
    QList<MountedVolume> volumes() const override { return now; }
};

MountedVolume vol(const QString &root, const QString &name)
{
    return MountedVolume{root, QStringLiteral("/dev/sdz1"), name};
}

// A line of the mount table: device mounted at folder.
QByteArray mountLine(int id, const QByteArray &folder, const QByteArray &device)
{
    return QByteArray::number(id) + " 1 8:1 / " + folder + " rw,nosuid - vfat " + device + " rw\n";
}

// The disks a source offers now: their names by root.
struct Offered : QMap<QString, QString>
{
    explicit Offered(DiskSource &source)
    {
        QObject::connect(&source, &DiskSource::diskArrived, &context,
                         [this](const QString &root, const QString &name) { insert(root, name); });
        QObject::connect(&source, &DiskSource::diskRemoved, &context, [this](const QString &root) { remove(root); });
    }
    QObject context;
};

// A mount table and disks that the test sets, for a watch in a thread of
// its own. A question to a disk made silent is held until it speaks again.
class ScriptedDisks
{
public:
    VolumeQuestions questions() const
    {
        VolumeQuestions q;
        q.mountTable = [s = m_state] {
            const std::lock_guard<std::mutex> lock(s->lock);
            ++s->looks;
            return s->table;
        };
        q.answers = [s = m_state](const QString &root) {
            std::unique_lock<std::mutex> lock(s->lock);
            ++s->asked[root];
            s->spoken.wait_for(lock, std::chrono::milliseconds(ChildDeadlineMs),
                               [&] { return !s->silent.contains(root); });
            return true;
        };
        return q;
    }
    ~ScriptedDisks()
    {
        const std::lock_guard<std::mutex> lock(m_state->lock);
        m_state->silent.clear();
        m_state->spoken.notify_all();
    }
    // Mounts each of roots, and unmounts the others.
    void list(const QStringList &roots)
    {
        const std::lock_guard<std::mutex> lock(m_state->lock);
        m_state->table.clear();
        for (const QString &root : roots)
            m_state->table += mountLine(int(m_state->table.count('\n')) + 40, root.toUtf8(), "/dev/sdz1");
    }
    // Makes the disk at root silent; gives the questions it was asked until now.
    int silence(const QString &root)
    {
        const std::lock_guard<std::mutex> lock(m_state->lock);
        m_state->silent.insert(root);
        return m_state->asked.value(root);
    }
    void speak(const QString &root)
    {
        const std::lock_guard<std::mutex> lock(m_state->lock);
        m_state->silent.remove(root);
        m_state->spoken.notify_all();
    }
    int looks() const
    {
        const std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->looks;
    }
    int asked(const QString &root) const
    {
        const std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->asked.value(root);
    }

private:
    // Shared with the threads that ask, which may end after the test.
    struct State
    {
        std::mutex lock;
        std::condition_variable spoken;
        QByteArray table;
        int looks = 0;
        QSet<QString> silent;
        QHash<QString, int> asked;
    };
    const std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Stops the FUSE driver pid while it lives, so that its disk does not
// answer; at the latest after a deadline it lets it go on, and says that
// it had to: something waited on the disk.
class StoppedDriver
{
public:
    explicit StoppedDriver(qint64 pid) : m_pid(pid)
    {
        ::kill(pid_t(m_pid), SIGSTOP);
        const QString stat = QStringLiteral("/proc/%1/stat").arg(m_pid);
        const auto deadline = childprocess::after(ChildDeadlineMs);
        while (!stopped(stat) && childprocess::left(deadline) > 0)
            ::poll(nullptr, 0, 1);
        m_guard = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_lock);
            if (!m_going.wait_for(lock, std::chrono::milliseconds(ChildDeadlineMs), [this] { return m_resumed; })) {
                m_forced = true;
                ::kill(pid_t(m_pid), SIGCONT);
            }
        });
    }
    ~StoppedDriver() { resume(); }
    StoppedDriver(const StoppedDriver &) = delete;
    StoppedDriver &operator=(const StoppedDriver &) = delete;
    void resume()
    {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_resumed = true;
        }
        m_going.notify_all();
        if (m_guard.joinable())
            m_guard.join();
        ::kill(pid_t(m_pid), SIGCONT);
    }
    bool forced() const { return m_forced; }

private:
    static bool stopped(const QString &stat)
    {
        QFile f(stat);
        const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return text.mid(text.lastIndexOf(')') + 2, 1) == "T";
    }
    const qint64 m_pid;
    std::mutex m_lock;
    std::condition_variable m_going;
    bool m_resumed = false;
    std::atomic<bool> m_forced = false;
    std::thread m_guard;
};

} // namespace

class TstDisks : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_sys;
    QTemporaryDir m_labels;   // as /dev/disk/by-label
    WorkFolder m_work;

    void writeFlag(const QString &relative, const QByteArray &value)
    {
        const QString path = m_sys.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(value);
    }

private slots:
    void cleanupTestCase() { m_work.leave(); }

    void initTestCase()
    {
        QVERIFY(m_sys.isValid());
        QVERIFY(m_work.enter(mwfixture::fillCatalogue));
        // A removable stick sdb with partition sdb1, a fixed disk sda with sda1,
        // and a whole-disk stick sdc without partitions.
        writeFlag("block/sdb/removable", "1\n");
        writeFlag("block/sdb/sdb1/partition", "1\n");
        writeFlag("block/sda/removable", "0\n");
        writeFlag("block/sda/sda1/partition", "1\n");
        writeFlag("block/sdc/removable", "1\n");
        QDir().mkpath(m_sys.filePath("class/block"));
        for (const auto &[link, target] :
             QList<QPair<QString, QString>>{{"sdb1", "block/sdb/sdb1"},
                                            {"sda1", "block/sda/sda1"},
                                            {"sdc", "block/sdc"},
                                            {"sdb", "block/sdb"}})
            QVERIFY(QFile::link(m_sys.filePath(target), m_sys.filePath("class/block/" + link)));
        QVERIFY(QFile::link("/dev/null", m_labels.filePath("PANELSTICK")));
        QVERIFY(QFile::link("/dev/zero", m_labels.filePath("MY\\x20STICK")));
    }

    void removable_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("removable");
        QTest::newRow("partition of a removable disk") << "/dev/sdb1" << "/mnt/x/" << true;
        QTest::newRow("removable disk without partition") << "/dev/sdc" << "/mnt/y" << true;
        QTest::newRow("partition of a fixed disk") << "/dev/sda1" << "/" << false;
        QTest::newRow("fixed disk under /media") << "/dev/sda1" << "/media/user/DATA" << true;
        QTest::newRow("under /run/media") << "/dev/sda1" << "/run/media/user/STICK/" << true;
        QTest::newRow("media-like name elsewhere") << "/dev/sda1" << "/mediaX/stick" << false;
        QTest::newRow("unknown device") << "/dev/nvme9n1p1" << "/srv" << false;
        QTest::newRow("not a block device") << "tmpfs" << "/tmp" << false;
    }

    void removable()
    {
        QFETCH(QString, device);
        QFETCH(QString, root);
        QFETCH(bool, removable);
        QCOMPARE(MountedDiskSource::isRemovable(device, root, m_sys.path()), removable);
    }

    void onlyVolumesMountedAfterStartAreReported()
    {
        ScriptedSource source;
        QSignalSpy arrived(&source, &DiskSource::diskArrived);
        QSignalSpy removed(&source, &DiskSource::diskRemoved);

        source.now = {vol("/media/u/OLD/", "OLD")};
        source.poll();                       // first look: what is there stays unoffered
        QCOMPARE(arrived.count(), 0);

        source.now << vol("/media/u/STICK/", "STICK");
        source.poll();
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(arrived.at(0).at(0).toString(), QString("/media/u/STICK/"));
        QCOMPARE(arrived.at(0).at(1).toString(), QString("STICK"));

        source.poll();                       // no change, no report
        QCOMPARE(arrived.count(), 1);

        source.now = {vol("/media/u/OLD/", "OLD")};
        source.poll();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), QString("/media/u/STICK/"));

        // The disk that was there at start goes and comes back: now it is new.
        source.now.clear();
        source.poll();
        QCOMPARE(removed.count(), 1);
        source.now = {vol("/media/u/OLD/", "OLD")};
        source.poll();
        QCOMPARE(arrived.count(), 2);
        QCOMPARE(arrived.at(1).at(0).toString(), QString("/media/u/OLD/"));
    }

    void removableVolumesOfTheMountTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QStringList>("names");
        // m_labels links PANELSTICK to /dev/null and "MY STICK" to /dev/zero.
        QTest::newRow("labelled: the label")
            << mountLine(40, "/media/u/stick-big", "/dev/null") << QStringList{"/media/u/stick-big/"}
            << QStringList{"PANELSTICK"};
        QTest::newRow("labelled with a blank: the label")
            << mountLine(40, "/media/u/stick-big", "/dev/zero") << QStringList{"/media/u/stick-big/"}
            << QStringList{"MY STICK"};
        QTest::newRow("no label: the folder mounted at")
            << mountLine(40, "/media/u/stick-big", "/dev/full") << QStringList{"/media/u/stick-big/"}
            << QStringList{"stick-big"};
        QTest::newRow("a folder with a blank")
            << mountLine(40, "/media/u/my\\040stick", "/dev/full") << QStringList{"/media/u/my stick/"}
            << QStringList{"my stick"};
        QTest::newRow("a network share mounted there: the folder")
            << mountLine(40, "/media/u/share", "server:/export") << QStringList{"/media/u/share/"}
            << QStringList{"share"};
        QTest::newRow("optional fields before the separator")
            << QByteArray("36 35 98:0 / /media/u/A rw,noatime master:1 shared:2 - vfat /dev/full rw\n")
            << QStringList{"/media/u/A/"} << QStringList{"A"};
        QTest::newRow("a fixed disk: left out") << mountLine(40, "/srv", "/dev/sda1") << QStringList{}
                                                << QStringList{};
        QTest::newRow("a removable disk hidden by a later mount at its folder")
            << mountLine(40, "/mnt/x", "/dev/sdb1") + mountLine(41, "/mnt/x", "tmpfs") << QStringList{}
            << QStringList{};
        QTest::newRow("a removable disk mounted at another's folder")
            << mountLine(40, "/srv", "/dev/sda1") + mountLine(41, "/srv", "/dev/sdb1") << QStringList{"/srv/"}
            << QStringList{"srv"};
    }

    void removableVolumesOfTheMountTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, names);
        QStringList seenRoots;
        QStringList seenNames;
        for (const MountedVolume &v : MountedDiskSource::removableIn(table, m_sys.path(), m_labels.path())) {
            seenRoots << v.root;
            seenNames << v.name;
        }
        QCOMPARE(seenRoots, roots);
        QCOMPARE(seenNames, names);
    }

    void diskThatDoesNotAnswerIsLeftOut_data()
    {
        QTest::addColumn<bool>("offeredFirst");   // it answered and was offered before it fell silent
        QTest::newRow("silent from its first question") << false;
        QTest::newRow("silent once offered") << true;
    }

    // The watch asks the disks in threads of their own: a disk that does
    // not answer holds neither the window's events nor the other disks; it
    // is left out, asked once however long it is silent, and offered once
    // it answers.
    void diskThatDoesNotAnswerIsLeftOut()
    {
        QFETCH(bool, offeredFirst);
        const QString a = "/media/u/A/";
        const QString b = "/media/u/B/";
        ScriptedDisks disks;
        MountedDiskSource source(nullptr, 20, disks.questions());
        Offered offered(source);
        QTRY_VERIFY_WITH_TIMEOUT(disks.looks() >= 1, ChildDeadlineMs);   // the first look: nothing mounted
        int asked = 0;
        if (!offeredFirst)
            asked = disks.silence(b);
        disks.list({a, b});
        if (offeredFirst) {
            QTRY_VERIFY_WITH_TIMEOUT(offered.contains(b), ChildDeadlineMs);
            asked = disks.silence(b);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!offered.contains(b) && offered.value(a) == "A", ChildDeadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(disks.asked(b), asked + 1, ChildDeadlineMs);
        const int looks = disks.looks();
        QTRY_VERIFY_WITH_TIMEOUT(disks.looks() >= looks + 3, ChildDeadlineMs);
        QVERIFY(!offered.contains(b));
        QCOMPARE(disks.asked(b), asked + 1);
        disks.speak(b);
        QTRY_COMPARE_WITH_TIMEOUT(offered.value(b), QString("B"), ChildDeadlineMs);
        QCOMPARE(offered.value(a), QString("A"));
    }

    // The driver of a FUSE disk stopped: the window opens and its events go
    // on, never waiting for the disk.
    void windowGoesOnBesideADiskThatDoesNotAnswer()
    {
        CaseFoldingDisk disk;
        if (disk.driver() <= 0)
            QSKIP(qPrintable("no FUSE disk to stop: " + disk.why()));
        StoppedDriver stopped(disk.driver());
        {
            RecordingNotifier rec;
            MainWindow mw;
            bool ran = false;
            QTimer::singleShot(0, &mw, [&ran] { ran = true; });
            QTRY_VERIFY_WITH_TIMEOUT(ran, 2 * ChildDeadlineMs);
        }
        stopped.resume();
        QVERIFY2(!stopped.forced(), "the window waited until the disk answered");
    }

    // A stick of FUSE whose driver is stopped, mounted after the start, is
    // offered once it answers, under the name of its folder.
    void stoppedStickOfferedOnceItAnswers()
    {
        CaseFoldingDisk disk;
        if (disk.driver() <= 0)
            QSKIP(qPrintable("no FUSE disk to stop: " + disk.why()));
        std::atomic<bool> mounted = false;
        std::atomic<int> looks = 0;
        VolumeQuestions questions;
        // The disk as the partition of a stick (sdb1 of m_sys).
        questions.mountTable = [line = mountLine(40, QFile::encodeName(disk.where()), "/dev/sdb1"), &mounted, &looks] {
            ++looks;
            return mounted ? line : QByteArray();
        };
        questions.sysRoot = m_sys.path();
        StoppedDriver stopped(disk.driver());
        const qsizetype threads = QDir("/proc/self/task").count();
        {
            MountedDiskSource source(nullptr, 20, questions);
            Offered offered(source);
            QTRY_VERIFY_WITH_TIMEOUT(looks >= 1, ChildDeadlineMs);
            mounted = true;
            const int from = looks;
            QTRY_VERIFY_WITH_TIMEOUT(looks >= from + 5, ChildDeadlineMs);
            QVERIFY(offered.isEmpty());
            stopped.resume();
            QTRY_COMPARE_WITH_TIMEOUT(offered.value(disk.where() + "/"), QFileInfo(disk.where()).fileName(),
                                      ChildDeadlineMs);
            QVERIFY(!stopped.forced());
        }
        // No question to the disk under way as it is unmounted.
        QTRY_VERIFY_WITH_TIMEOUT(QDir("/proc/self/task").count() <= threads, ChildDeadlineMs);
    }

    void realVolumesHaveRootsEndingWithSlash()
    {
        // Whatever this machine has mounted: nothing at the first poll, and
        // the class works on the real system call.
        MountedDiskSource source(nullptr, 0);
        QSignalSpy arrived(&source, &DiskSource::diskArrived);
        source.poll();
        source.poll();
        QCOMPARE(arrived.count(), 0);
    }

    // ---- the Copy to Udisk submenu -------------------------------------------

    void submenuFollowsTheDisks()
    {
        RecordingNotifier rec;
        auto *disks = new FakeDiskSource;
        MainWindow mw(nullptr, disks);
        QMenu *menu = mw.udiskMenu();
        QVERIFY(!menu->menuAction()->isVisible());      // no project
        QVERIFY(!menu->isEnabled());

        disks->arrive("/media/u/STICK/", "STICK");      // while no project is open
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->text(), QString("STICK"));
        QVERIFY(menu->isEnabled());
        QVERIFY(!menu->menuAction()->isVisible());

        disks->arrive("/media/u/STICK/", "STICK");      // known root: ignored
        disks->arrive("/media/u/B&C/", "B&C");
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(1)->text(), QString("B&&C"));

        disks->remove("/media/u/NONE/");                // unknown: nothing changes
        QCOMPARE(menu->actions().size(), 2);
        disks->remove("/media/u/STICK/");
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(menu->isEnabled());
        disks->remove("/media/u/B&C/");
        QVERIFY(menu->actions().isEmpty());
        QVERIFY(!menu->isEnabled());
        QVERIFY(mw.drives().isEmpty());
    }

    void chosenDiskReceivesTheProject()
    {
        RecordingNotifier rec;
        auto *disks = new FakeDiskSource;
        MainWindow mw(nullptr, disks);
        disks->arrive("/media/u/STICK/", "STICK");
        QVERIFY(mwfixture::newProject(mw, "3.5", "knx"));
        QMenu *menu = mw.udiskMenu();
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(menu->isEnabled());

        QSignalSpy save(&mw, &MainWindow::eSaveToDisk);
        QObject::disconnect(&mw, &MainWindow::eSaveToDisk, mw.database(),
                            &MyDatabase::sSaveProjectToDisk);
        menu->actions().at(0)->trigger();
        QCOMPARE(save.count(), 1);
        QCOMPARE(save.at(0).at(0).toString(), QString("/media/u/STICK/"));

        // Closing the project hides the submenu and keeps its entry.
        mwfixture::action(mw, "closeAction")->trigger();
        QVERIFY(!menu->menuAction()->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(menu->isEnabled());
    }

    void diskSaveWritesProjectPrjInTheRoot()
    {
        QTemporaryDir stick;
        QVERIFY(stick.isValid());
        const QString root = stick.path() + "/";
        RecordingNotifier rec;
        auto *disks = new FakeDiskSource;
        MainWindow mw(nullptr, disks);
        QVERIFY(mwfixture::newProject(mw, "3.5", "knx"));
        disks->arrive(root, "STICK");
        mw.udiskMenu()->actions().at(0)->trigger();
        QVERIFY2(QFile::exists(root + "project.prj"), qPrintable(rec.titles().join(", ")));
        QVERIFY(QFileInfo(root + "project").isDir());
        // A copy: the disk's project does not become the open one.
        QVERIFY(!mw.recentFiles().contains(root + "project.prj"));
        QCOMPARE(mw.database()->getProjectFileName(), QString("untitled.prj"));
    }

    // A stick's FAT keeps one of two names differing only in case: the copy
    // says which two and writes nothing.
    void diskCopyStopsOnNamesFatTakesForOne()
    {
        QTemporaryDir stick;
        QVERIFY(stick.isValid());
        QVERIFY(QDir().mkpath("screensaver_dir"));
        const QStringList pictures{"screensaver_dir/BILD.png", "screensaver_dir/Bild.png"};
        for (const QString &name : pictures) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name.toUtf8());
        }
        RecordingNotifier rec;
        auto *disks = new FakeDiskSource;
        MainWindow mw(nullptr, disks);
        QVERIFY(mwfixture::newProject(mw, "3.5", "knx"));
        disks->arrive(stick.path() + "/", "STICK");
        mw.udiskMenu()->actions().at(0)->trigger();
        for (const QString &name : pictures)
            QVERIFY(QFile::remove(name));

        QCOMPARE(rec.titles(), QStringList{"Save project"});
        for (const QString &name : pictures)
            QVERIFY2(rec.messages.at(0).text.contains(name), qPrintable(rec.messages.at(0).text));
        QVERIFY(QDir(stick.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!mw.recentFiles().contains(stick.path() + "/project.prj"));
    }
};

QTEST_MAIN(TstDisks)
#include "tst_disks.moc"
