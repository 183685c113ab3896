#pragma once

#include "model/imagecache.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// How long a test waits for a child process or a thread at most: far more
// than any takes on a loaded machine, far less than the test's own limit.
constexpr int ChildDeadlineMs = 60000;

namespace childprocess {

// Milliseconds left until deadline (none: 0).
inline int left(std::chrono::steady_clock::time_point deadline)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::clamp<qint64>(ms.count(), 0, ChildDeadlineMs * 10));
}

inline std::chrono::steady_clock::time_point after(int ms)
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

// What the task (a process, or a thread as /proc/self/task/<tid>) does, as
// the system shows it: its state, the call it is in and where the kernel
// holds it; and, for a process, where a debugger is at hand, where its
// program is.
inline QByteArray doing(const QByteArray &task)
{
    QByteArray said;
    for (const char *name : {"stat", "syscall", "wchan", "stack"}) {
        QFile f(QString::fromLatin1(task + '/' + name));
        QByteArray text = f.open(QIODevice::ReadOnly) ? f.read(4000).trimmed() : QByteArray("-");
        if (qstrcmp(name, "stat") == 0)
            text = text.mid(text.lastIndexOf(')') + 2, 1);
        said += QByteArray("\n  ") + name + ": " + text;
    }
    const QString debugger = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (!debugger.isEmpty() && !task.contains("/task/")) {
        QProcess gdb;
        gdb.start(debugger, {"-batch", "-p", QString::fromLatin1(task.mid(task.lastIndexOf('/') + 1)), "-ex", "bt"});
        if (gdb.waitForFinished(20000)) {
            for (const QByteArray &line : gdb.readAllStandardOutput().split('\n')) {
                if (line.startsWith('#'))
                    said += "\n  " + line;
            }
        } else {
            gdb.kill();
        }
        gdb.waitForFinished(5000);
    }
    return said;
}

// The end of text, as much as a message shows.
inline QByteArray tail(const QByteArray &text)
{
    return text.size() > 2000 ? "..." + text.right(2000) : text;
}

// Waits for the child pid to end until deadline; its status where it did.
inline bool reap(pid_t pid, int *status, std::chrono::steady_clock::time_point deadline)
{
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    for (;;) {
        const pid_t got = ::waitpid(pid, status, WNOHANG);
        if (got == pid || (got < 0 && errno != EINTR)) {
            if (fd >= 0)
                ::close(fd);
            return got == pid;
        }
        const int ms = left(deadline);
        if (ms == 0)
            break;
        // Woken as it ends; without pidfds, looked at again and again.
        pollfd p{fd, POLLIN, 0};
        ::poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, fd >= 0 ? ms : std::min(ms, 10));
    }
    if (fd >= 0)
        ::close(fd);
    return false;
}

// Whether a thread of a pool (such as the one that reads pictures ahead) is
// still in this process, if only ending.
inline bool poolThreadsLeft()
{
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            return true;
    }
    return false;
}

} // namespace childprocess

// fork() for a child that runs the program's code. A child forked while
// another thread allocates memory inherits the allocator's lock as that
// thread held it, and under the address sanitizer (whose allocator this
// compiler's runtime does not ready for a fork) waits on it for ever: the
// threads that read pictures ahead for an open are ended first, and gone
// from the process, before the fork.
inline pid_t forkAlone()
{
    ImageCache::endReadAhead();
    const auto deadline = childprocess::after(5000);
    while (childprocess::poolThreadsLeft() && childprocess::left(deadline) > 0)
        ::poll(nullptr, 0, 1);
    return ::fork();
}

// The child pid did not do what step says within its deadline: what it was
// doing and its last output are said, it is killed and (where reap, a child
// of fork()) reaped for a moment more, and the test fails. Always false.
inline bool endOverdueChild(qint64 pid, const char *step, const QByteArray &lastOutput = {}, bool reap = true)
{
    qWarning().noquote() << "child" << pid << "did not" << step << "in time, killed; it was at:"
                         << (pid > 0 ? childprocess::doing("/proc/" + QByteArray::number(pid)) : "-")
                         << "\n  its last output:" << childprocess::tail(lastOutput);
    if (pid > 0) {
        ::kill(pid_t(pid), SIGKILL);
        int status = 0;
        if (reap)
            childprocess::reap(pid_t(pid), &status, childprocess::after(5000));
    }
    QTest::qFail(("a child did not " + QByteArray(step) + " in time").constData(), __FILE__, __LINE__);
    return false;
}

// Waits for the child pid (forked by the test) to end, at most ms; status
// (where given) as waitpid gives it. At the deadline it is ended (see
// endOverdueChild) and false returned.
inline bool waitForChild(pid_t pid, int *status, const char *step, int ms = ChildDeadlineMs)
{
    int got = 0;
    if (pid <= 0 || !childprocess::reap(pid, &got, childprocess::after(ms)))
        return pid > 0 && endOverdueChild(pid, step);
    if (status)
        *status = got;
    return true;
}

// Reads what the child pid writes on fd until upTo bytes have come (-1: the
// end of the pipe, when every writer has closed it), at most ms, into said.
// At the deadline the child is ended, with what came, and false returned.
inline bool readFromChild(int fd, pid_t pid, QByteArray *said, const char *step, qsizetype upTo = -1,
                          int ms = ChildDeadlineMs)
{
    const auto deadline = childprocess::after(ms);
    while (upTo < 0 || said->size() < upTo) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, childprocess::left(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return endOverdueChild(pid, step, *said);
        char buffer[4096];
        const size_t want = upTo < 0 ? sizeof buffer : std::min<size_t>(sizeof buffer, size_t(upTo - said->size()));
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        said->append(buffer, n);
    }
    return true;
}

// The same for a child the test runs as a QProcess: each wait at most ms;
// at the deadline it is ended with its last output (what the test has not
// read of it) and false returned (endOverdue(): that at once).
inline bool endOverdue(QProcess &process, const char *step)
{
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    endOverdueChild(process.processId(), step, output, false);
    process.waitForFinished(5000);
    return false;
}

inline bool finishWithin(QProcess &process, const char *step, int ms = ChildDeadlineMs)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms) || endOverdue(process, step);
}

inline bool startWithin(QProcess &process, const char *step, int ms = ChildDeadlineMs)
{
    return process.waitForStarted(ms) || (process.state() != QProcess::NotRunning && endOverdue(process, step));
}

// Waits until a whole line of process's output can be read; false where it
// ended without one.
inline bool lineWithin(QProcess &process, const char *step, int ms = ChildDeadlineMs)
{
    const auto deadline = childprocess::after(ms);
    while (!process.canReadLine()) {
        const int rest = childprocess::left(deadline);
        if (rest == 0)
            return endOverdue(process, step);
        if (!process.waitForReadyRead(rest) && process.state() == QProcess::NotRunning)
            return process.canReadLine();
    }
    return true;
}

// A thread a test waits for: join() waits at most ms for it to end. A thread
// cannot be ended alone: at the deadline what it was doing is said and the
// test's process ends (the test fails there, at once).
class TestThread
{
public:
    explicit TestThread(std::function<void()> work)
        : m_thread([this, work = std::move(work)] {
            m_task = qint64(::syscall(SYS_gettid));
            work();
            m_done = true;
        })
    {
    }
    ~TestThread() { join("end"); }
    TestThread(const TestThread &) = delete;
    TestThread &operator=(const TestThread &) = delete;

    bool done() const { return m_done; }
    void join(const char *step, int ms = ChildDeadlineMs)
    {
        if (!m_thread.joinable())
            return;
        const auto deadline = childprocess::after(ms);
        while (!m_done && childprocess::left(deadline) > 0)
            ::poll(nullptr, 0, 10);
        if (!m_done) {
            const QByteArray at = childprocess::doing("/proc/self/task/" + QByteArray::number(m_task.load()));
            qFatal("a thread of the test did not %s in time; it was at:%s", step, at.constData());
        }
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_task{0};
    std::thread m_thread;
};

// Runs program with the test's environment plus `extra` until it ends, or
// kills it after timeoutMs, saying so with its last output; false when it
// had to be killed. The toolkit gets a runtime folder of its own, so that a
// quiet child writes nothing to stderr.
inline bool runToEnd(QProcess &process, const QString &program, const QStringList &arguments = {},
                     const QProcessEnvironment &extra = {}, int timeoutMs = 60000)
{
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    return startWithin(process, "start") && finishWithin(process, "end", timeoutMs);
}

// Called in a child just forked from the test, whose process is parent
// (after any change of its user, which would undo it): the child is killed
// when the test ends, however it ends (also when killed at its time limit).
// False where the test has ended already.
inline bool endsWithTheTest(pid_t parent)
{
    return ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && ::getppid() == parent;
}

// The same for the child that process starts next.
inline void endsWithTheTest(QProcess &process)
{
    process.setChildProcessModifier([parent = ::getpid()] {
        if (!endsWithTheTest(parent))
            ::_exit(127);
    });
}

// Lets this process hold count descriptors and some more open, as far as
// its hard limit allows; false where it may not.
inline bool allowDescriptors(int count)
{
    struct rlimit open;
    if (::getrlimit(RLIMIT_NOFILE, &open) != 0)
        return false;
    open.rlim_cur = std::max<rlim_t>(open.rlim_cur, std::min<rlim_t>(open.rlim_max, rlim_t(count) + 256));
    return ::setrlimit(RLIMIT_NOFILE, &open) == 0;
}
