#include "project/projectlock.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

// How often a lock is taken again when the file it locked left the lock's
// path meanwhile (its holder removed it as it let go).
constexpr int MaxRounds = 8;
// More than a lock's text ever holds.
constexpr qint64 MaxText = 4096;

ProjectLock::Hook &testHook()
{
    static ProjectLock::Hook hook;
    return hook;
}

int seam(ProjectLock::Call call, const QString &path)
{
    const ProjectLock::Hook &hook = testHook();
    return hook ? hook(call, path) : 0;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when path names the file fd has open, a regular file.
bool pathNames(const QByteArray &path, int fd)
{
    struct stat held;
    struct stat now;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &now) == 0 && S_ISREG(now.st_mode)
           && sameFile(held, now);
}

QByteArray readText(int fd)
{
    QByteArray text(MaxText, '\0');
    qint64 got = 0;
    while (got < MaxText) {
        const ssize_t n = ::pread(fd, text.data() + got, size_t(MaxText - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    text.truncate(got);
    return text;
}

QString hostName()
{
    return QSysInfo::machineHostName();
}

QString machineId()
{
    return QString::fromLatin1(QSysInfo::machineUniqueId());
}

// The lines QLockFile writes (process, program, computer, machine, boot),
// which earlier versions of the program read, then since when.
QByteArray ownText()
{
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QStringList lines{QString::number(QCoreApplication::applicationPid()),
                            program,
                            hostName(),
                            machineId(),
                            QString::fromLatin1(QSysInfo::bootUniqueId()),
                            QDateTime::currentDateTimeUtc().toString(Qt::ISODate)};
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

ProjectLock::Holder parseHolder(const QByteArray &text, int fd)
{
    ProjectLock::Holder h;
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    h.pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || h.pid < 0)
        h.pid = 0;
    h.program = QString::fromUtf8(lines.value(1)).trimmed();
    h.host = QString::fromUtf8(lines.value(2)).trimmed();
    h.machine = QString::fromUtf8(lines.value(3)).trimmed();
    h.since = QDateTime::fromString(QString::fromLatin1(lines.value(5)).trimmed(), Qt::ISODate).toLocalTime();
    struct stat st;
    if (!h.since.isValid() && ::fstat(fd, &st) == 0)
        h.since = QDateTime::fromSecsSinceEpoch(st.st_mtime);
    if (!h.isNamed())
        h = ProjectLock::Holder();
    return h;
}

bool sameHolder(const ProjectLock::Holder &a, const ProjectLock::Holder &b)
{
    return a.pid == b.pid && a.host == b.host && a.program == b.program && a.machine == b.machine;
}

// A holder of this computer: its host name, and its machine id where both
// are known (cloned computers keep their host name).
bool ofThisComputer(const ProjectLock::Holder &h)
{
    if (h.host != hostName())
        return false;
    const QString mine = machineId();
    return h.machine.isEmpty() || mine.isEmpty() || h.machine == mine;
}

enum class Locking { Locked, Busy, Impossible };

Locking lockResult(int error)
{
    if (error == 0)
        return Locking::Locked;
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK ? Locking::Busy : Locking::Impossible;
}

int flockWhole(int fd)
{
    int error;
    do
        error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    while (error == EINTR);
    return error;
}

// Locks the whole file fd without waiting: an open-file-description lock,
// and flock, which earlier versions of the program hold (QLockFile); flock
// alone on a kernel without the first.
Locking lockWhole(int fd, const QString &path)
{
    int error = seam(ProjectLock::Call::Lock, path);
    if (error == 0) {
#ifdef F_OFD_SETLK
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        do
            error = ::fcntl(fd, F_OFD_SETLK, &range) == 0 ? 0 : errno;
        while (error == EINTR);
        if (error == 0)
            return lockResult(flockWhole(fd)) == Locking::Busy ? Locking::Busy : Locking::Locked;
        if (error == EINVAL)
#endif
            error = flockWhole(fd);
    }
    const Locking result = lockResult(error);
    if (result == Locking::Impossible)
        qCDebug(lcProject) << "the file system cannot lock" << path << std::strerror(error);
    return result;
}

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace

void ProjectLock::setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

ProjectLock::~ProjectLock()
{
    unlock();
}

ProjectLock::ProjectLock(ProjectLock &&other) noexcept
    : m_fd(other.m_fd)
    , m_dir(std::move(other.m_dir))
    , m_textOnly(other.m_textOnly)
    , m_text(std::move(other.m_text))
    , m_holder(std::move(other.m_holder))
{
    other.m_fd = -1;
    other.m_dir.clear();
}

ProjectLock &ProjectLock::operator=(ProjectLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_fd = other.m_fd;
        m_dir = std::move(other.m_dir);
        m_textOnly = other.m_textOnly;
        m_text = std::move(other.m_text);
        m_holder = std::move(other.m_holder);
        other.m_fd = -1;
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
    if (m_fd < 0)
        return false;
    if (dir == m_dir)
        return true;
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(m_dir).canonicalFilePath();
}

bool ProjectLock::stillOwn() const
{
    if (m_fd < 0 || !pathNames(QFile::encodeName(pathIn(m_dir)), m_fd))
        return false;
    // Without the system's lock, a holder elsewhere writes over the text.
    return !m_textOnly || readText(m_fd) == m_text;
}

bool ProjectLock::isHeldIn(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(pathIn(dir)).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        closeFd(fd);
        return false;
    }
    int error = EINVAL;
#ifdef F_OFD_GETLK
    struct flock range;
    std::memset(&range, 0, sizeof range);
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &range) == 0) {
        closeFd(fd);
        return range.l_type != F_UNLCK;
    }
    error = errno;
#endif
    // Without open-file-description locks: the flock its holder keeps.
    bool held = false;
    if (error == EINVAL) {
        while ((error = ::flock(fd, LOCK_SH | LOCK_NB) == 0 ? 0 : errno) == EINTR) {
        }
        held = error == EWOULDBLOCK;
    }
    closeFd(fd);
    return held;
}

ProjectLock::Result ProjectLock::lock(const QString &dir)
{
    return take(dir, nullptr, nullptr);
}

ProjectLock::Result ProjectLock::takeOver(const QString &dir, const Holder &seen)
{
    const Holder chosen = seen;   // seen may be holder(), which take() resets
    return take(dir, &chosen, nullptr);
}

bool ProjectLock::followName()
{
    if (m_fd < 0)
        return false;
    if (stillOwn())
        return true;
    ProjectLock next;
    const QByteArray own = m_text;
    if (next.take(m_dir, nullptr, &own) != Taken)
        return false;
    *this = std::move(next);   // the old file is no longer at the name: nothing is removed
    return true;
}

ProjectLock::Result ProjectLock::take(const QString &dir, const Holder *seen, const QByteArray *own)
{
    unlock();
    m_holder = Holder();
    const QString path = pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    // A folder nobody can write to: nothing can be saved there either.
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES)) {
        qCDebug(lcProject) << "no lock possible in" << dir << std::strerror(errno);
        return Unavailable;
    }
    for (int round = 0; round < MaxRounds; ++round) {
        // A FIFO, device or folder there is never opened; a link not followed.
        struct stat st;
        if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            qCDebug(lcProject) << "lock path is no regular file:" << path;
            return NotAFile;
        }
        int fd = -1;
        if (const int error = seam(Call::Open, path))
            errno = error;
        else
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            const int error = errno;
            qCDebug(lcProject) << "lock file not opened:" << path << std::strerror(error);
            return error == ELOOP || error == EISDIR || error == ENXIO ? NotAFile : Unavailable;
        }
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            closeFd(fd);
            return NotAFile;
        }
        const Locking locking = lockWhole(fd, path);
        if (locking == Locking::Busy) {
            m_holder = parseHolder(readText(fd), fd);
            closeFd(fd);
            qCDebug(lcProject) << "project in use:" << dir << m_holder.pid << m_holder.host;
            return InUse;
        }
        if (locking == Locking::Locked) {
            // Locked a file its holder removed as it let go: the one at the
            // path now is another.
            if (!pathNames(name, fd)) {
                closeFd(fd);
                continue;
            }
            hold(fd, dir, false, own);
            return Taken;
        }

        // No lock on this file system: the text decides.
        const QByteArray text = readText(fd);
        const Holder named = parseHolder(text, fd);
        bool free = !named.isNamed() || (own && text == *own);
        if (!free && ofThisComputer(named)) {
            if (safefile::isRunning(named.pid)) {
                m_holder = named;
                closeFd(fd);
                return InUse;
            }
            free = true;
        }
        if (!free && !(seen && sameHolder(named, *seen))) {
            m_holder = named;
            m_holder.mayTakeOver = true;
            closeFd(fd);
            return InUse;
        }
        if (!hold(fd, dir, true, own))
            return Unavailable;
        return Taken;
    }
    qCDebug(lcProject) << "lock file replaced again and again:" << path;
    return InUse;
}

bool ProjectLock::hold(int fd, const QString &dir, bool textOnly, const QByteArray *keepText)
{
    const QByteArray text = keepText ? *keepText : ownText();
    const bool written = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
    if (!written) {
        qCDebug(lcProject) << "lock text not written:" << pathIn(dir) << std::strerror(errno);
        // Without the system's lock the text is all there is.
        if (textOnly) {
            closeFd(fd);
            return false;
        }
    }
    m_fd = fd;
    m_dir = dir;
    m_textOnly = textOnly;
    m_text = text;
    qCDebug(lcProject) << "project locked:" << dir << (textOnly ? "by its text only" : "");
    return true;
}

void ProjectLock::unlock()
{
    if (m_fd >= 0) {
        // Removed while still held, so that nobody takes a file about to go.
        if (stillOwn() && ::unlink(QFile::encodeName(pathIn(m_dir)).constData()) != 0)
            qCDebug(lcProject) << "lock file not removed:" << pathIn(m_dir) << std::strerror(errno);
        closeFd(m_fd);
        m_fd = -1;
        qCDebug(lcProject) << "project unlocked:" << m_dir;
    }
    m_dir.clear();
    m_textOnly = false;
    m_text.clear();
}

bool ProjectLock::handOver(const QString &from, const QString &to)
{
    const QString held = pathIn(from);
    struct stat st;
    if (::lstat(QFile::encodeName(held).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const QByteArray copy = QFile::encodeName(pathIn(to));
    if (const int error = seam(Call::Link, held))
        errno = error;
    else if (::link(QFile::encodeName(held).constData(), copy.constData()) == 0)
        return true;
    qCDebug(lcProject) << "no second link to the lock:" << std::strerror(errno);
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
