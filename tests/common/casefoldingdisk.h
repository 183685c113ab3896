#pragma once
// A disk that folds case, for the tests of what a project does on one.

#include "childprocess.h"
#include "ownmounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <linux/loop.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace casefolding {

// Runs program quietly; true when it ends with 0. *out gets its output.
inline bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    if (!out)
        p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    const bool ok = finishWithin(p, qPrintable(QFileInfo(program).fileName()), 30000)
                    && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = p.readAllStandardOutput().trimmed();
    return ok;
}

// A loop device of image that the kernel detaches when the last descriptor
// of it closes: the one given here until the mount has the device, then the
// mount's. Gives that descriptor and the device's path, or -1.
inline int autoclearLoop(const QString &image, QString *device)
{
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int backing = ::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
    int loop = -1;
    // Another program may take the free device first.
    for (int attempt = 0; attempt < 20 && control >= 0 && backing >= 0 && loop < 0; ++attempt) {
        const int n = ::ioctl(control, LOOP_CTL_GET_FREE);
        if (n < 0)
            break;
        const QString path = QStringLiteral("/dev/loop%1").arg(n);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            break;
        loop_config config{};
        config.fd = uint32_t(backing);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (::ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
            loop = fd;
            *device = path;
        } else {
            const int error = errno;
            ::close(fd);
            if (error != EBUSY)
                break;
        }
    }
    for (int fd : {control, backing}) {
        if (fd >= 0)
            ::close(fd);
    }
    return loop;
}

// A disk that folds case: PANEL_CASEFOLD_DIR where it names one, else a
// small exFAT image made here and mounted through FUSE (through a loop
// device for root), unmounted when it goes. A test killed meanwhile leaves
// nothing mounted: the mount is in the test's own mount namespace
// (ownmounts.h), the FUSE driver is killed with the test, and the loop
// device goes with the mount.
// where() is empty, and why() says why, where none can be had.
class CaseFoldingDisk
{
public:
    CaseFoldingDisk()
    {
        const QString given = qEnvironmentVariable("PANEL_CASEFOLD_DIR");
        if (!given.isEmpty()) {
            m_where = given;
            return;
        }
        const QStringList sbin{"/usr/sbin", "/sbin", "/usr/bin", "/bin"};
        const QString mkfs = QStandardPaths::findExecutable("mkfs.exfat", sbin);
        const QString mount = QStandardPaths::findExecutable("mount.exfat-fuse", sbin);
        if (mkfs.isEmpty() || mount.isEmpty() || !QFileInfo::exists("/dev/fuse")) {
            m_why = "no exFAT through FUSE here (exfatprogs, exfat-fuse and /dev/fuse are needed)";
            return;
        }
        if (!ownmounts::refused.empty()) {
            m_why = QString::fromStdString(ownmounts::refused);
            return;
        }
        const QString image = m_dir.filePath("exfat.img");
        const QString mountPoint = m_dir.filePath("disk");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(32 << 20) || !QDir().mkpath(mountPoint)) {
            m_why = "no room for an exFAT image";
            return;
        }
        file.close();
        if (!run(mkfs, {image})) {
            m_why = "mkfs.exfat failed";
            return;
        }
        // As root the FUSE driver wants a block device.
        QString device = image;
        int loop = -1;
        if (::getuid() == 0) {
            loop = autoclearLoop(image, &device);
            if (loop < 0) {
                m_why = "no loop device for the exFAT image";
                return;
            }
            // The loop device holds it: a killed test leaves no image behind.
            QFile::remove(image);
        }
        // In the foreground ("-d", its log dropped), so that it dies with this process.
        m_driver.setStandardOutputFile(QProcess::nullDevice());
        m_driver.setStandardErrorFile(QProcess::nullDevice());
        m_driver.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_driver.start(mount, {"-d", device, mountPoint});
        const bool mounted = mountedAt(mountPoint);
        if (loop >= 0)
            ::close(loop);
        if (!mounted) {
            m_why = "mount.exfat-fuse could not mount the image";
            return;
        }
        m_mounted = mountPoint;
        QFile probe(mountPoint + "/Fold");
        if (!probe.open(QIODevice::WriteOnly) || !QFileInfo::exists(mountPoint + "/fold")) {
            m_why = "the mounted image tells case apart";
            return;
        }
        probe.close();
        QFile::remove(mountPoint + "/Fold");
        m_where = mountPoint;
    }
    // Unmounted: a failure (the disk busy, or the unmount refused) fails the
    // test, naming what keeps the disk busy.
    ~CaseFoldingDisk()
    {
        const QString failed = unmount();
        if (failed.isEmpty())
            return;
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(failed), __FILE__, __LINE__);
        else
            qFatal("%s", qPrintable(failed));
    }
    CaseFoldingDisk(const CaseFoldingDisk &) = delete;
    CaseFoldingDisk &operator=(const CaseFoldingDisk &) = delete;

    // Unmounts the disk and ends its driver; gives why it could not be
    // unmounted (empty where it was), naming what holds it, and then, as a
    // last resort, detaches it lazily and kills the driver: nothing is left
    // mounted either way. A disk busy is tried again for busyMs: a file
    // closed late (a thread asking the kernel about a lock, a child ending)
    // lets it go; the reads ahead of an open are ended first.
    QString unmount(int busyMs = ChildDeadlineMs / 4)
    {
        QString failed;
        if (!m_mounted.isEmpty()) {
            ImageCache::endReadAhead();
            const auto deadline = childprocess::after(busyMs);
            int error = 0;
            while ((error = unmountOnce(false)) == EBUSY && childprocess::left(deadline) > 0)
                ::poll(nullptr, 0, 20);
            if (error != 0) {
                const QString holders = holdersOf(m_mounted);
                failed = QStringLiteral("the exFAT disk at %1 could not be unmounted (%2); ")
                             .arg(m_mounted, QString::fromLocal8Bit(std::strerror(error)))
                         + (holders.isEmpty() ? QStringLiteral("nothing is seen open on it")
                                              : QStringLiteral("it is held by:\n") + holders);
                unmountOnce(true);
            }
        }
        // Unmounted, the driver ends by itself; else (or never mounted) it is killed.
        if ((m_mounted.isEmpty() || !failed.isEmpty()) && m_driver.state() != QProcess::NotRunning)
            m_driver.kill();
        m_mounted.clear();
        if (m_driver.state() != QProcess::NotRunning && !m_driver.waitForFinished(ChildDeadlineMs)) {
            m_driver.kill();
            m_driver.waitForFinished(5000);
            failed += QStringLiteral("%1the exFAT driver did not end").arg(failed.isEmpty() ? "" : "; ");
        }
        return failed;
    }

    // Whether a disk is mounted at path, in this test's mounts.
    static bool isMounted(const QString &path)
    {
        QFile mounts(QStringLiteral("/proc/self/mountinfo"));
        if (!mounts.open(QIODevice::ReadOnly))
            return false;
        QByteArray escaped = QFile::encodeName(path);
        escaped.replace(' ', "\\040");
        for (const QByteArray &line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 4 && fields.at(4) == escaped)
                return true;
        }
        return false;
    }

    const QString &where() const { return m_where; }
    const QString &why() const { return m_why; }
    // The FUSE driver's process, which answers for the disk; 0 where none runs.
    qint64 driver() const { return m_driver.processId(); }

    // Who has a file, a working folder or a mapping on the disk at path:
    // one line a process, its number, its name and what it holds there.
    static QString holdersOf(const QString &path)
    {
        const auto on = [&path](const QByteArray &target) {
            const QString t = QFile::decodeName(target);
            return t == path || t.startsWith(path + '/');
        };
        QStringList lines;
        const QDir proc(QStringLiteral("/proc"));
        for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            pid.toLongLong(&number);
            if (!number)
                continue;
            const QByteArray at = QFile::encodeName(proc.filePath(pid));
            QStringList held;
            const auto link = [](const QByteArray &l) {
                char buffer[4096];
                const ssize_t n = ::readlink(l.constData(), buffer, sizeof buffer);
                return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
            };
            for (const char *what : {"cwd", "root"}) {
                if (on(link(at + '/' + what)))
                    held << QString::fromLatin1(what);
            }
            QDir fds(QFile::decodeName(at + "/fd"));
            for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
                const QByteArray target = link(at + "/fd/" + QFile::encodeName(fd));
                if (on(target))
                    held << QStringLiteral("fd %1 %2").arg(fd, QFile::decodeName(target));
            }
            QFile maps(QFile::decodeName(at + "/maps"));
            if (maps.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : maps.readAll().split('\n')) {
                    const qsizetype slash = line.indexOf('/');
                    if (slash >= 0 && on(line.mid(slash)))
                        held << QStringLiteral("mapped ") + QFile::decodeName(line.mid(slash));
                }
            }
            if (held.isEmpty())
                continue;
            QFile comm(QFile::decodeName(at + "/comm"));
            const QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray("?");
            lines << QStringLiteral("  process %1 (%2%3): %4")
                         .arg(pid, QString::fromLocal8Bit(name),
                              pid.toLongLong() == ::getpid() ? QStringLiteral(", this test") : QString(),
                              held.join(QStringLiteral(", ")));
        }
        return lines.join('\n');
    }

private:
    // One unmount of the disk (lazy: detached now, let go of once nothing
    // holds it; the test is root, in mounts of its own): 0, or the error.
    int unmountOnce(bool lazy) const
    {
        return ::umount2(QFile::encodeName(m_mounted).constData(), lazy ? MNT_DETACH : 0) == 0 ? 0 : errno;
    }

    // Waits until the driver has mounted the disk at path; false when it ended first.
    bool mountedAt(const QString &path)
    {
        constexpr long FuseMagic = 0x65735546;
        for (int waited = 0; waited < 60000; waited += 20) {
            struct statfs fs;
            if (::statfs(QFile::encodeName(path).constData(), &fs) == 0 && long(fs.f_type) == FuseMagic)
                return true;
            if (m_driver.waitForFinished(20) || m_driver.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }

    QTemporaryDir m_dir;
    QProcess m_driver;
    QString m_where;
    QString m_why;
    QString m_mounted;
};

} // namespace casefolding

using casefolding::CaseFoldingDisk;
