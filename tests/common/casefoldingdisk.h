#pragma once
// A disk that folds case, for the tests of what a project does on one.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = p.readAllStandardOutput().trimmed();
    return ok;
}

// A disk that folds case: PANEL_CASEFOLD_DIR where it names one, else a
// small exFAT image made here and mounted through FUSE (through a loop
// device for root), unmounted when it goes. where() is empty, and why()
// says why, where none can be had.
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
        if (::getuid() == 0) {
            QByteArray loop;
            if (!run("losetup", {"-f", "--show", image}, &loop)) {
                m_why = "no loop device for the exFAT image";
                return;
            }
            m_loop = device = QString::fromUtf8(loop);
        }
        if (!run(mount, {device, mountPoint})) {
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
        if (!m_loop.isEmpty())
            run("losetup", {"-d", m_loop});
    }
    const QString &where() const { return m_where; }
    const QString &why() const { return m_why; }

private:
    QTemporaryDir m_dir;
    QString m_where;
    QString m_why;
    QString m_mounted;
    QString m_loop;
};

} // namespace casefolding

using casefolding::CaseFoldingDisk;
