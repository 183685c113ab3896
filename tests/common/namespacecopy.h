#pragma once
// A copy of the program in a process namespace of its own holding a
// project's lock, for the tests and benchmarks of the lock (root only).

#include "childprocess.h"

#include "project/projectlock.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// A copy of the program (forked) in a process namespace of its own, as in
// a container, holding dir's lock until it goes: its lock text names its
// process there (1). start() gives its process as this one sees it, 0
// where no such namespace can be made.
class CopyInItsOwnNamespace
{
public:
    qint64 start(const QString &dir)
    {
        // Its process as this one sees it comes from the process that made
        // it, whether it holds the lock from the copy itself: each through a
        // pipe of its own, as either may write first.
        int told[2];
        int ready[2];
        if (::pipe2(told, O_CLOEXEC) != 0 || ::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(m_end, O_CLOEXEC) != 0)
            return 0;
        const QByteArray name = QFile::encodeName(dir);
        m_child = forkAlone();
        if (m_child == 0) {
            ::close(told[0]);
            ::close(ready[0]);
            ::close(m_end[1]);
            if (::unshare(CLONE_NEWPID) != 0)
                ::_exit(1);
            const pid_t first = ::fork();
            if (first == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);   // ended with the process that waits for it
                char ok = '0';
                project::ProjectLock lock;
                if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                    && ::mount("proc", "/proc", "proc", 0, nullptr) == 0 && ::getpid() == 1
                    && lock.lock(QFile::decodeName(name)) == project::ProjectLock::Taken)
                    ok = '1';
                char c = 0;
                if (::write(ready[1], &ok, 1) == 1 && ok == '1')
                    (void)::read(m_end[0], &c, 1);   // its end: the test is done with it
                ::_exit(0);
            }
            const qint64 outer = first;
            int status = 1;
            if (first < 0 || ::write(told[1], &outer, sizeof outer) != sizeof outer)
                ::_exit(1);
            ::_exit(::waitpid(first, &status, 0) == first && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
        }
        ::close(told[1]);
        ::close(ready[1]);
        ::close(m_end[0]);
        m_end[0] = -1;
        qint64 outer = 0;
        QByteArray said;
        QByteArray ok;
        const bool started = m_child > 0 && readFromChild(told[0], m_child, &said, "say its copy", sizeof outer)
                             && said.size() == sizeof outer && readFromChild(ready[0], m_child, &ok, "lock", 1)
                             && ok == "1";
        ::close(told[0]);
        ::close(ready[0]);
        if (started)
            std::memcpy(&outer, said.constData(), sizeof outer);
        return started ? outer : 0;
    }
    ~CopyInItsOwnNamespace()
    {
        if (m_end[1] >= 0)
            ::close(m_end[1]);
        if (m_child > 0)
            waitForChild(m_child, nullptr, "end");
    }

private:
    pid_t m_child = -1;
    int m_end[2] = {-1, -1};   // its end lets the copy go
};

