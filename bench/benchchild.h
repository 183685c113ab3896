#pragma once

// What bench_performance's child programs share: the clock their start is
// counted on, the wait for a window's first paint, the peak memory and the
// line of figures they print.
//
// A child is called as `program <spawn time> [arguments]`, the spawn time being
// monotonicNs() read by the bench just before it started the child; the child
// prints one line of `name=value` pairs to stdout and exits with 0.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QPair>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace benchchild {

// CLOCK_MONOTONIC in nanoseconds: one clock for the bench and its children.
inline qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The spawn time from the command line (0 when missing).
inline qint64 spawnNs(int argc, char **argv)
{
    return argc >= 2 ? QByteArray(argv[1]).toLongLong() : 0;
}

inline double msSince(qint64 ns)
{
    return double(monotonicNs() - ns) / 1e6;
}

// The process's peak resident size (VmHWM; unlike ru_maxrss it starts anew at exec).
inline double peakRssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;   // kB
    }
    return 0.0;
}

// Shows the window and runs the events until it has been painted; false
// when no paint came within ten seconds.
inline bool showAndWaitForPaint(QWidget *window)
{
    struct PaintSeen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    window->installEventFilter(&paint);
    window->show();
    QElapsedTimer t;
    t.start();
    while (!paint.seen && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window->removeEventFilter(&paint);
    return paint.seen;
}

using Figures = QList<QPair<const char *, double>>;

inline void report(const Figures &figures)
{
    for (const auto &f : figures)
        std::printf("%s=%.3f ", f.first, f.second);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace benchchild
