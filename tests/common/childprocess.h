#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// Runs program with the test's environment plus `extra` until it ends, or
// kills it after timeoutMs; false when it had to be killed. The toolkit gets
// a runtime folder of its own, so that a quiet child writes nothing to stderr.
inline bool runToEnd(QProcess &process, const QString &program, const QStringList &arguments = {},
                     const QProcessEnvironment &extra = {}, int timeoutMs = 60000)
{
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (process.waitForStarted() && process.waitForFinished(timeoutMs))
        return true;
    process.kill();
    process.waitForFinished();
    return false;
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
