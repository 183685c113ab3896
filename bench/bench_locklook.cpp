// Naming the holder of a project's lock beside one read of the system's
// list of locks, with and without many locks that other programs hold on
// other files (a child holds them: POSIX and open-file locks, half each).

#include "project/projectlock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using project::ProjectLock;

namespace {

// A child process that holds what make() takes, until the bench ends.
class Holder
{
public:
    // Runs program (where given) once make() has taken what it holds.
    template <typename Make>
    bool start(Make make, const char *program = nullptr)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return false;
        const pid_t parent = ::getpid();
        m_pid = ::fork();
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
        char ok = '0';
        const bool started = m_pid > 0 && ::read(ready[0], &ok, 1) == 1 && ok == '1';
        ::close(ready[0]);
        return started;
    }
    ~Holder()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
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
        if (fd < 0)
            return false;
        for (int i = 0; i < PerFile && file * PerFile + i < count; ++i) {
            struct flock range = {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            range.l_start = 2 * i;
            range.l_len = 1;
            if (::fcntl(fd, command, &range) != 0)
                return false;
        }
    }
    return true;
}

qint64 listLines()
{
    QFile list(QStringLiteral("/proc/locks"));
    return list.open(QIODevice::ReadOnly) ? list.readAll().count('\n') : 0;
}

} // namespace

class BenchLockLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_free = m_tmp.filePath(QStringLiteral("Free"));
        m_held = m_tmp.filePath(QStringLiteral("Held"));
        m_others = m_tmp.filePath(QStringLiteral("Others"));
        QVERIFY(QDir().mkpath(m_free) && QDir().mkpath(m_held) && QDir().mkpath(m_others));
        // A lock file that nobody holds, as a copy that ended leaves it.
        for (const QString &dir : {m_free, m_others}) {
            ProjectLock left;
            QCOMPARE(left.lock(dir), ProjectLock::Taken);
            left.letGo();
        }
        // Another program ("sleep") holds an open-file write lock on one:
        // no copy's, so that project is free too.
        const QByteArray othersLock = QFile::encodeName(ProjectLock::pathIn(m_others));
        QVERIFY(m_sleeping.start([othersLock] {
            const int fd = ::open(othersLock.constData(), O_RDWR);
            struct flock range = {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &range) == 0;
        }, "sleep"));
        // A copy of the program (this program, forked) holds one project.
        const QString held = m_held;
        QVERIFY(m_copy.start([held] {
            static ProjectLock lock;
            return lock.lock(held) == ProjectLock::Taken;
        }));
    }

    void look_data()
    {
        QTest::addColumn<int>("foreign");   // locks other programs hold on other files
        QTest::addColumn<QString>("what");  // "list": one read of the list; "free", "held": a project
        QTest::addColumn<bool>("take");     // lock() where true, else lookIn()
        for (int foreign : {0, 40000}) {
            QTest::addRow("%d locks elsewhere: one read of the list", foreign) << foreign << "list" << false;
            QTest::addRow("%d locks elsewhere: look, free", foreign) << foreign << "free" << false;
            QTest::addRow("%d locks elsewhere: look, another program's open-file lock", foreign)
                << foreign << "others" << false;
            QTest::addRow("%d locks elsewhere: look, held by a copy", foreign) << foreign << "held" << false;
            QTest::addRow("%d locks elsewhere: lock, held by a copy", foreign) << foreign << "held" << true;
        }
    }

    void look()
    {
        QFETCH(int, foreign);
        QFETCH(QString, what);
        QFETCH(bool, take);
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
        if (what == QStringLiteral("list")) {
            QBENCHMARK {
                listLines();
            }
            return;
        }
        const QString dir = what == QStringLiteral("free") ? m_free : what == QStringLiteral("others") ? m_others : m_held;
        if (take) {
            QBENCHMARK {
                ProjectLock lock;
                QCOMPARE(lock.lock(dir), ProjectLock::InUse);
            }
            return;
        }
        const ProjectLock::Look::State state =
            what == QStringLiteral("held") ? ProjectLock::Look::Held : ProjectLock::Look::Free;
        QBENCHMARK {
            QCOMPARE(int(ProjectLock::lookIn(dir).state), int(state));
        }
    }

    void cleanupTestCase() { m_foreignLocks.reset(); }

private:
    QTemporaryDir m_tmp;
    QString m_free;
    QString m_held;
    QString m_others;
    Holder m_copy;
    Holder m_sleeping;
    std::unique_ptr<Holder> m_foreignLocks;
    int m_foreign = -1;
};

QTEST_GUILESS_MAIN(BenchLockLook)
#include "bench_locklook.moc"
