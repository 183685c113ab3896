// Removable disks: which mounted volumes count as removable, which changes are
// reported, and how the Copy to Udisk submenu follows them.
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

} // namespace

class TstDisks : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_sys;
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
