#include "project/procfacts.h"

#include "model/uniquefd.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace procfacts {

namespace {

// A file of the system, whole; empty where it cannot be read.
QByteArray systemFile(const QByteArray &path)
{
    QByteArray text;
    const UniqueFd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || text.size() > (1 << 24))
            break;
        text.append(buffer, n);
    }
    return text;
}

QByteArray processPath(qint64 pid, const char *name)
{
    return "/proc/" + QByteArray::number(pid) + '/' + name;
}

QByteArray processFile(qint64 pid, const char *name)
{
    return pid > 0 ? systemFile(processPath(pid, name)) : QByteArray();
}

} // namespace

QByteArray commandName(qint64 pid)
{
    return processFile(pid, "comm").trimmed();
}

QString executable(qint64 pid)
{
    if (pid <= 0)
        return QString();
    char target[4096];
    const ssize_t n = ::readlink(processPath(pid, "exe").constData(), target, sizeof target);
    if (n <= 0 || size_t(n) >= sizeof target)
        return QString();
    QByteArray path(target, n);
    // A program file replaced while it runs is still the same program.
    const QByteArray gone = " (deleted)";
    if (path.endsWith(gone))
        path.chop(gone.size());
    return QFile::decodeName(path);
}

qint64 bootTime()
{
    for (const QByteArray &line : systemFile("/proc/stat").split('\n')) {
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

QDateTime processStart(qint64 pid)
{
    const QByteArray stat = processFile(pid, "stat");
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return QDateTime();
    // The fields after the name, from the third (its state) on: the start is the 22nd.
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    bool ok = false;
    const qulonglong ticks = fields.value(19).toULongLong(&ok);
    static const qint64 started = bootTime();
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (!ok || started <= 0 || hz <= 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(started * 1000 + qint64(ticks) * 1000 / hz);
}

qint64 processUser(qint64 pid)
{
    for (const QByteArray &line : processFile(pid, "status").split('\n')) {
        if (line.startsWith("Uid:")) {
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            bool ok = false;
            const qint64 effective = ids.value(1).toLongLong(&ok);
            return ok ? effective : -1;
        }
    }
    return -1;
}

QString userName(qint64 uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[4096];
    if (uid >= 0 && ::getpwuid_r(uid_t(uid), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

namespace {

// Whether dev is the device of a mounted file system, as the system lists
// them ("36 35 98:0 /mnt1 /mnt2 rw ..."): the device its locks are listed under.
bool mountedDevice(dev_t dev)
{
    for (const QByteArray &line : systemFile("/proc/self/mountinfo").split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        const QList<QByteArray> numbers = f.value(2).split(':');
        bool majorOk = false;
        bool minorOk = false;
        if (numbers.size() == 2 && numbers.at(0).toUInt(&majorOk) == ::major(dev)
            && numbers.at(1).toUInt(&minorOk) == ::minor(dev) && majorOk && minorOk)
            return true;
    }
    return false;
}

} // namespace

QList<LockEntry> locksOn(const struct stat &st)
{
    QList<LockEntry> onDevice;
    QList<LockEntry> onInode;
    for (const QByteArray &line : systemFile("/proc/locks").split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131084 0 EOF"; a waiter has "->" after the number.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 6)
            continue;
        LockEntry e;
        if (f.at(1) == "FLOCK")
            e.kind = LockEntry::Flock;
        else if (f.at(1) == "POSIX")
            e.kind = LockEntry::Posix;
        else if (f.at(1) == "OFDLCK")
            e.kind = LockEntry::OpenFile;
        else
            continue;
        const QList<QByteArray> where = f.at(5).split(':');
        bool ok = false;
        if (where.size() != 3 || where.at(2).toULongLong(&ok) != qulonglong(st.st_ino) || !ok)
            continue;
        e.pid = f.at(4).toLongLong();
        e.write = f.at(3) == "WRITE";
        bool majorOk = false;
        bool minorOk = false;
        const uint maj = where.at(0).toUInt(&majorOk, 16);
        const uint min = where.at(1).toUInt(&minorOk, 16);
        (majorOk && minorOk && maj == ::major(st.st_dev) && min == ::minor(st.st_dev) ? onDevice : onInode).append(e);
    }
    // Some file systems (btrfs subvolumes) list another device than the one
    // stat gives; a device that is a mounted file system's lists its own
    // locks, and another disk's file of the same number is not this one.
    return onDevice.isEmpty() && !onInode.isEmpty() && !mountedDevice(st.st_dev) ? onInode : onDevice;
}

bool locksListedFor(const QString &dir)
{
    struct statfs fs;
    if (::statfs(QFile::encodeName(dir).constData(), &fs) != 0 || ::access("/proc/locks", R_OK) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:       // ext2, ext3, ext4
    case 0x58465342:   // XFS
    case 0x9123683E:   // Btrfs
    case 0x01021994:   // tmpfs
    case 0xF2F52010:   // F2FS
    case 0x2FC12FC1:   // ZFS
    case 0x3153464A:   // JFS
    case 0x52654973:   // ReiserFS
        return true;
    default:
        return false;
    }
}

} // namespace procfacts
