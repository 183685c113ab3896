#include "project/projectlock.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "project/projectlog.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

// An empty lock file may be one being written this instant: it is looked at
// once more after this long before it counts as left by a kill.
constexpr unsigned long EmptyLockGraceMs = 300;

enum class Entry { Missing, Regular, Other };

// What sits at path, the link itself where it is one.
Entry entryAt(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Entry::Missing;
    return S_ISREG(st.st_mode) ? Entry::Regular : Entry::Other;
}

// Who the lock file at path names; false when it names nobody (empty,
// unreadable or no lock file's text). Only for a regular file: QLockFile
// opens it without the care a FIFO needs.
bool readHolder(const QLockFile &file, const QString &path, ProjectLock::Holder *holder)
{
    ProjectLock::Holder h;
    if (!file.getLockInfo(&h.pid, &h.host, &h.program))
        return false;
    h.since = QFileInfo(path).lastModified();
    *holder = h;
    return true;
}

bool sameHolder(const ProjectLock::Holder &a, const ProjectLock::Holder &b)
{
    return a.pid == b.pid && a.host == b.host && a.program == b.program;
}

} // namespace

bool ProjectLock::Holder::runsHere() const
{
    return host == QSysInfo::machineHostName() && safefile::isRunning(pid);
}

ProjectLock::ProjectLock() = default;

ProjectLock::~ProjectLock()
{
    unlock();
}

ProjectLock::ProjectLock(ProjectLock &&other) noexcept
    : m_file(std::move(other.m_file))
    , m_dir(std::move(other.m_dir))
    , m_holder(std::move(other.m_holder))
{
    other.m_dir.clear();
}

ProjectLock &ProjectLock::operator=(ProjectLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_file = std::move(other.m_file);
        m_dir = std::move(other.m_dir);
        m_holder = std::move(other.m_holder);
        other.m_dir.clear();
    }
    return *this;
}

bool ProjectLock::isLockFileName(const QString &name)
{
    return name == fileName() || name == fileName() + QStringLiteral(".rmlock");
}

bool ProjectLock::covers(const QString &dir) const
{
    if (!m_file)
        return false;
    if (dir == m_dir)
        return true;
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(m_dir).canonicalFilePath();
}

ProjectLock::Result ProjectLock::lock(const QString &dir)
{
    return tryTake(dir, false, Holder());
}

ProjectLock::Result ProjectLock::takeOver(const QString &dir, const Holder &seen)
{
    return tryTake(dir, true, seen);
}

ProjectLock::Result ProjectLock::tryTake(const QString &dir, bool removeSeen, const Holder seen)
{
    unlock();
    m_holder = Holder();
    const QString path = pathIn(dir);
    auto file = std::make_unique<QLockFile>(path);
    // Held for as long as the project is open: never stale by its age, only
    // when its program no longer runs on this host.
    file->setStaleLockTime(0);
    const auto taken = [&] {
        m_file = std::move(file);
        m_dir = dir;
        qCDebug(lcProject) << "project locked:" << dir;
        return Taken;
    };
    for (int look = 0; look < 2; ++look) {
        // QLockFile would open a FIFO there and wait, or read a folder for ever.
        if (entryAt(path) == Entry::Other) {
            qCDebug(lcProject) << "lock path is no regular file:" << path;
            return NotAFile;
        }
        if (removeSeen) {
            Holder now;
            if (readHolder(*file, path, &now) && sameHolder(now, seen) && !now.runsHere()
                && !file->removeStaleLockFile())
                qCDebug(lcProject) << "lock of" << seen.host << "not removed:" << path;
            removeSeen = false;
        }
        if (file->tryLock(0))
            return taken();
        if (file->error() != QLockFile::LockFailedError) {
            qCDebug(lcProject) << "no lock possible in" << dir << file->error();
            return Unavailable;
        }
        if (readHolder(*file, path, &m_holder)) {
            // A stale lock of this host that could not be taken over (a read-only folder).
            if (m_holder.host == QSysInfo::machineHostName() && !m_holder.runsHere()) {
                qCDebug(lcProject) << "stale lock left in" << dir;
                return Unavailable;
            }
            qCDebug(lcProject) << "project in use:" << dir << m_holder.pid << m_holder.host;
            return InUse;
        }
        // Names nobody: being written this instant, or left by a kill.
        if (look == 0)
            QThread::msleep(EmptyLockGraceMs);
    }
    if (entryAt(path) == Entry::Other)
        return NotAFile;
    qCDebug(lcProject) << "empty lock file taken over:" << path;
    if (file->removeStaleLockFile() && file->tryLock(0))
        return taken();
    return Unavailable;
}

void ProjectLock::unlock()
{
    if (m_file) {
        m_file->unlock();
        m_file.reset();
        qCDebug(lcProject) << "project unlocked:" << m_dir;
    }
    m_dir.clear();
}

bool ProjectLock::handOver(const QString &from, const QString &to)
{
    const QString held = pathIn(from);
    if (entryAt(held) != Entry::Regular)
        return false;
    const QByteArray copy = QFile::encodeName(pathIn(to));
    if (::link(QFile::encodeName(held).constData(), copy.constData()) == 0)
        return true;
    // A file system without links: the same text in a file of its own.
    QByteArray text;
    if (!regularfile::read(held, &text, regularfile::Links::Refuse))
        return false;
    const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    if (!written)
        ::unlink(copy.constData());
    return written;
}

} // namespace project
