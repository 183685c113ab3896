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

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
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
    ~CaseFoldingDisk()
    {
        if (!m_mounted.isEmpty() && !run("fusermount", {"-u", m_mounted}))
            run("umount", {m_mounted});
        if (m_mounted.isEmpty() && m_driver.state() != QProcess::NotRunning)
            m_driver.kill();
        finishWithin(m_driver, "end, its disk unmounted", 30000);
    }
    const QString &where() const { return m_where; }
    const QString &why() const { return m_why; }
    // The FUSE driver's process, which answers for the disk; 0 where none runs.
    qint64 driver() const { return m_driver.processId(); }

private:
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
