#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Keeps a test that reads near FIFOs from hanging: while it lives, after a
// grace period, it opens each FIFO's other end again and again (never
// blocking itself), which lets an open stuck on one return and a read on it
// end. stop() says whether that was needed: then the code under test waited
// on a FIFO and the test fails instead of hanging.
//
//   FifoWatchdog watchdog({fifo});
//   ... code that must not wait on fifo ...
//   QVERIFY2(!watchdog.stop(), "a read waited on the FIFO");
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QStringList &fifos, int graceMs = 5000)
    {
        QList<QByteArray> names;
        for (const QString &f : fifos)
            names << QFile::encodeName(f);
        m_thread = std::thread([this, names, graceMs] {
            for (int waited = 0; waited < graceMs && !m_done; waited += 10)
                QThread::msleep(10);
            while (!m_done) {
                m_released = true;
                for (const QByteArray &name : names) {
                    for (const int mode : {O_WRONLY | O_NONBLOCK, O_RDONLY | O_NONBLOCK}) {
                        const int fd = ::open(name.constData(), mode);
                        if (fd >= 0)
                            ::close(fd);
                    }
                }
                QThread::msleep(10);
            }
        });
    }
    ~FifoWatchdog() { stop(); }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    // Ends the watch; true when a FIFO had to be released.
    bool stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};
