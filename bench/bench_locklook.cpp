// What the looks at a project's lock cost an open, a save (the first save
// of a new project, onto the project's marker) and a Save As (of an open
// project, onto it) of a project held by a copy of the program (in this
// process namespace, in one of its own, on an exFAT disk through FUSE), by
// another program (a lockf, an open-file lock, a flock) and of a free one
// (its lock file left by a copy that ended), beside 0, 100,000 and 200,000
// locks that another program holds on other files (POSIX and open-file
// locks, half each). Each should cost about what it costs without those
// locks; one read of the system's list of locks is timed beside them, for
// scale. Then the same actions of a project held by a copy and by another
// program (an open-file lock, a flock, a lockf) beside 0, 100 and 400
// processes that hold 2,000 descriptors each: those of a copy should cost
// what they cost beside none, the others at most about a second more (the
// time the program looks for a holder, in wall time: so also run beside a
// busy loop on every core, or at nice 10), with what each action said. Each
// case runs PANEL_BENCH_ROUNDS times (3), with new holders each time, and
// its median is said, in milliseconds. The copies of another namespace and
// the exFAT disk need root; their rows are skipped elsewhere.

#include "benchfiles.h"
#include "casefoldingdisk.h"
#include "childprocess.h"
#include "fakemainwindow.h"
#include "heldfile.h"
#include "namespacecopy.h"
#include "recordingnotifier.h"

#include "model/panelparameter.h"
#include "project/projectlock.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using project::ProjectLock;

namespace {

// A child process that holds what make() takes, until this goes.
class Holder
{
public:
    // Runs program (where given: another program than this one) once make()
    // has taken what it holds.
    template <typename Make>
    bool start(Make make, const char *program = nullptr)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return false;
        const pid_t parent = ::getpid();
        m_pid = forkAlone();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(1);
            const char ok = make() ? '1' : '0';
            if (::write(ready[1], &ok, 1) != 1 || ok != '1')
                ::_exit(1);
            if (program)
                ::execlp(program, program, "infinity", static_cast<char *>(nullptr));
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        // Its answer; where it runs another program, then the end of the
        // pipe, which that program no longer has open.
        QByteArray ok;
        const bool started = m_pid > 0 && readFromChild(ready[0], m_pid, &ok, "take what it holds", program ? -1 : 1)
                             && ok == "1";
        ::close(ready[0]);
        return started;
    }
    ~Holder()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitForChild(m_pid, nullptr, "end, killed");
        }
    }

private:
    pid_t m_pid = -1;
};

// count locks of kind (F_SETLK or F_OFD_SETLK) on every other byte of files in dir.
bool lockBytes(const QString &dir, const char *prefix, int command, int count)
{
    constexpr int PerFile = 2000;
    for (int file = 0; file * PerFile < count; ++file) {
        const QByteArray name = QFile::encodeName(dir) + '/' + prefix + QByteArray::number(file);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || !lockEveryOtherByte(fd, command, std::min(PerFile, count - file * PerFile)))
            return false;
    }
    return true;
}

// Descriptors each process of the crowd holds.
constexpr int DescriptorsEach = 2000;

// Holds count descriptors of the file at path open (one open file, the
// rest copies of its descriptor).
bool holdDescriptors(const QByteArray &path, int count)
{
    if (!allowDescriptors(count))
        return false;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    for (int i = 1; i < count; ++i) {
        if (::dup(fd) < 0)
            return false;
    }
    return true;
}

qint64 listLines()
{
    QFile list(QStringLiteral("/proc/locks"));
    return list.open(QIODevice::ReadOnly) ? list.readAll().count('\n') : 0;
}

// A running program as the benchmark drives it.
struct Program
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win{db};
};

// Takes the lock of another program's kind on the file at path (open
// fresh, kept open by the program it runs next): "lockf", "open-file lock"
// or "flock".
bool lockAsAnotherProgram(const QByteArray &path, const QString &kind)
{
    const int fd = ::open(path.constData(), O_RDWR);   // without O_CLOEXEC
    if (fd < 0)
        return false;
    if (kind == QLatin1String("flock"))
        return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (kind == QLatin1String("lockf"))
        return ::lockf(fd, F_TLOCK, 0) == 0;
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

} // namespace

class BenchLockLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(catalogueRead());
        QVERIFY(m_tmp.isValid());
        m_rounds = qMax(1, qEnvironmentVariableIntValue("PANEL_BENCH_ROUNDS"));
        if (!qEnvironmentVariableIsSet("PANEL_BENCH_ROUNDS"))
            m_rounds = 3;
        // The project every case copies, and the one a Save As starts from.
        m_template = m_tmp.filePath(QStringLiteral("template"));
        for (const QString &dir : {m_template, m_tmp.filePath(QStringLiteral("mine"))}) {
            QVERIFY(QDir().mkpath(dir));
            Program p;
            p.db.newProjectForModel(knxModel());
            p.win.addPage(QStringLiteral("Hall"), 0);
            p.rec.saveNames << dir + (dir == m_template ? QStringLiteral("/Site.prj") : QStringLiteral("/Mine.prj"));
            p.db.sSaveProject();
            QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
        }
    }

    void look_data()
    {
        QTest::addColumn<int>("foreign");     // locks another program holds on other files
        QTest::addColumn<QString>("holder");  // of the project (see holdProject), or "list": one read of the list
        QTest::addColumn<QString>("action");  // "open", "save", "save as"
        const QStringList holders{"free", "copy", "copy in its own process namespace", "copy, on exFAT",
                                  "lockf", "open-file lock", "flock"};
        for (int foreign : {0, 100000, 200000}) {
            QTest::addRow("%d locks elsewhere: one read of the list", foreign) << foreign << "list" << "";
            for (const QString &holder : holders) {
                for (const char *action : {"open", "save", "save as"}) {
                    QTest::addRow("%d locks elsewhere: %s, held by %s", foreign, action, qPrintable(holder))
                        << foreign << holder << action;
                }
            }
        }
    }

    void look()
    {
        QFETCH(int, foreign);
        QFETCH(QString, holder);
        QFETCH(QString, action);
        if (m_foreign != foreign) {
            m_foreignLocks.reset();
            m_foreignLocks = std::make_unique<Holder>();
            const QString dir = m_tmp.path();
            QVERIFY(m_foreignLocks->start([dir, foreign] {
                return lockBytes(dir, "posix", F_SETLK, foreign / 2) && lockBytes(dir, "ofd", F_OFD_SETLK, foreign / 2);
            }));
            m_foreign = foreign;
            qInfo("%lld lines in the list of locks", listLines());
        }
        if (holder == QLatin1String("list")) {
            QBENCHMARK {
                listLines();
            }
            return;
        }
        QString base = m_tmp.path();
        if (holder.endsWith(QLatin1String("exFAT"))) {
            if (!m_disk)
                m_disk = std::make_unique<CaseFoldingDisk>();
            if (m_disk->where().isEmpty())
                QSKIP(qPrintable(m_disk->why()));
            base = m_disk->where();
        }
        QList<double> times;
        for (int round = 0; round < m_rounds; ++round) {
            const QString marker = newCase(base, holder);
            QVERIFY(!marker.isEmpty());
            const QString dir = QFileInfo(marker).path() + QStringLiteral("/Site");
            Holder held;
            CopyInItsOwnNamespace inItsOwn;
            if (holder.startsWith(QLatin1String("copy in its own"))) {
                if (inItsOwn.start(dir) == 0)
                    QSKIP("no process namespace of its own can be made here (it needs root)");
            } else {
                QVERIFY(hold(held, dir, holder));
            }
            const Acted acted = act(action, marker);
            if (acted.refused != holder.startsWith(QLatin1String("copy")))
                qWarning("%s of %s: %s", qPrintable(action), qPrintable(marker), qPrintable(acted.said));
            times << acted.ms;
        }
        std::sort(times.begin(), times.end());
        const double median = times.at(times.size() / 2);
        qInfo("%.1f ms (median of %lld)", median, qint64(times.size()));
    }

    void manyDescriptors_data()
    {
        QTest::addColumn<int>("processes");   // processes of 2,000 descriptors each
        QTest::addColumn<QString>("holder");  // of the project (see holdProject)
        QTest::addColumn<QString>("action");  // "open", "save", "save as"
        for (int processes : {0, 100, 400}) {
            for (const char *holder : {"copy", "open-file lock", "flock", "lockf"}) {
                for (const char *action : {"open", "save", "save as"}) {
                    QTest::addRow("%d processes of %d descriptors: %s, held by %s", processes, DescriptorsEach,
                                  action, holder)
                        << processes << holder << action;
                }
            }
        }
    }

    void manyDescriptors()
    {
        QFETCH(int, processes);
        QFETCH(QString, holder);
        QFETCH(QString, action);
        if (m_foreign != 0) {
            m_foreignLocks.reset();
            m_foreign = 0;
        }
        while (qsizetype(m_crowd.size()) > processes)
            m_crowd.pop_back();
        const QByteArray scratch = QFile::encodeName(m_tmp.filePath(QStringLiteral("crowded")));
        while (qsizetype(m_crowd.size()) < processes) {
            m_crowd.push_back(std::make_unique<Holder>());
            QVERIFY(m_crowd.back()->start([scratch] { return holdDescriptors(scratch, DescriptorsEach); }));
        }
        QList<double> times;
        QStringList said;
        for (int round = 0; round < m_rounds; ++round) {
            const QString marker = newCase(m_tmp.path(), holder);
            QVERIFY(!marker.isEmpty());
            Holder held;
            QVERIFY(hold(held, QFileInfo(marker).path() + QStringLiteral("/Site"), holder));
            const Acted acted = act(action, marker);
            times << acted.ms;
            said << (acted.refused ? QStringLiteral("in use") : QStringLiteral("not held"));
        }
        std::sort(times.begin(), times.end());
        said.removeDuplicates();
        qInfo("%.1f ms (median of %lld), said %s", times.at(times.size() / 2), qint64(times.size()),
              qPrintable(said.join(QStringLiteral(", "))));
    }

    void cleanupTestCase()
    {
        m_crowd.clear();
        m_foreignLocks.reset();
        m_disk.reset();
    }

private:
    // A copy of the project in a new folder below base, its lock file left
    // by a copy that ended where no copy is to hold it (holder); its marker.
    QString newCase(const QString &base, const QString &holder)
    {
        const QString folder = base + QStringLiteral("/case%1").arg(++m_cases);
        if (!copyTree(m_template, folder))
            return QString();
        if (!holder.startsWith(QLatin1String("copy"))) {
            ProjectLock left;
            if (left.lock(folder + QStringLiteral("/Site")) != ProjectLock::Taken)
                return QString();
            left.letGo();
        }
        return folder + QStringLiteral("/Site.prj");
    }

    // Starts held holding the lock of dir as holder: a copy, or another
    // program (see lockAsAnotherProgram); nothing for a free one.
    static bool hold(Holder &held, const QString &dir, const QString &holder)
    {
        if (holder.startsWith(QLatin1String("copy"))) {
            return held.start([dir] {
                static ProjectLock lock;
                return lock.lock(dir) == ProjectLock::Taken;
            });
        }
        if (holder == QLatin1String("free"))
            return true;
        const QByteArray path = QFile::encodeName(ProjectLock::pathIn(dir));
        return held.start([path, holder] { return lockAsAnotherProgram(path, holder); }, "sleep");
    }

    struct Acted
    {
        double ms = 0;   // how long it took
        bool refused = false;   // it said the project is in use
        QString said;    // the titles of what it said
    };
    // Times action onto marker.
    Acted act(const QString &action, const QString &marker)
    {
        Program p;
        QElapsedTimer timer;
        if (action == QLatin1String("open")) {
            p.rec.openNames << marker;
            timer.start();
            p.db.sOpenProject();
        } else if (action == QLatin1String("save")) {
            p.db.newProjectForModel(knxModel());
            p.win.addPage(QStringLiteral("Other"), 0);
            p.rec.saveNames << marker;
            p.rec.answers << Notifier::Yes;
            timer.start();
            p.db.sSaveProject();
        } else {
            p.rec.openNames << m_tmp.filePath(QStringLiteral("mine/Mine.prj"));
            p.db.sOpenProject();
            p.rec.saveNames << marker;
            p.rec.answers << Notifier::Yes;
            timer.start();
            p.db.sSaveAsProject();
        }
        Acted acted;
        acted.ms = double(timer.nsecsElapsed()) / 1e6;
        acted.refused = p.rec.titles().contains(QStringLiteral("Project in use"));
        acted.said = p.rec.titles().join(QStringLiteral(", "));
        return acted;
    }

    QTemporaryDir m_tmp;
    QString m_template;
    int m_rounds = 3;
    int m_cases = 0;
    std::unique_ptr<CaseFoldingDisk> m_disk;
    std::unique_ptr<Holder> m_foreignLocks;
    int m_foreign = -1;
    std::vector<std::unique_ptr<Holder>> m_crowd;   // processes holding many descriptors
};

QTEST_GUILESS_MAIN(BenchLockLook)
#include "bench_locklook.moc"
