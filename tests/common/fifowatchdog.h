#pragma once

#include "childprocess.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <unistd.h>

// Keeps a test that reads near FIFOs from hanging: while it lives, after a
// grace period, it opens each FIFO's other end again and again (never
// blocking itself), which lets an open stuck on one return and a read on it
// end. stop() says whether someone was found waiting: then the code under
// test opened a FIFO and the test fails instead of hanging.
//
// A reader counts when an open for writing without blocking succeeds (it
// does only while a reader has the FIFO open); a writer when the read end
// opened without blocking finds one there (no end of file yet) or one that
// came and went (a hang-up). A busy machine that only runs slowly counts
// as nothing.
//
//   FifoWatchdog watchdog({fifo});
//   ... code that must not wait on fifo ...
//   QVERIFY2(!watchdog.stop(), "a read waited on the FIFO");
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QStringList &fifos, int graceMs = 1000)
    {
        QList<QByteArray> names;
        for (const QString &f : fifos)
            names << QFile::encodeName(f);
        m_thread.emplace([this, names, graceMs] {
            for (int waited = 0; waited < graceMs && !m_done; waited += 10)
                QThread::msleep(10);
            while (!m_done) {
                for (const QByteArray &name : names) {
                    if (readerWaits(name) || writerWaits(name))
                        m_released = true;
                }
                QThread::msleep(10);
            }
        });
    }
    ~FifoWatchdog() { stop(); }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    // Ends the watch; true when a reader or writer of a FIFO had to be released.
    bool stop()
    {
        m_done = true;
        if (m_thread)
            m_thread->join("end its watch");
        return m_released;
    }

private:
    static bool readerWaits(const QByteArray &name)
    {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;   // ENXIO: no reader
        ::close(fd);
        return true;
    }

    static bool writerWaits(const QByteArray &name)
    {
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        bool found = n > 0 || (n < 0 && errno == EAGAIN);
        if (!found) {
            pollfd p{fd, POLLIN, 0};
            found = ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP);
        }
        ::close(fd);
        return found;
    }

    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::optional<TestThread> m_thread;
};
