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

// The id of this boot of the computer (from /proc/sys/kernel/random/boot_id).
QString bootId()
{
    return QString::fromLatin1(QSysInfo::bootUniqueId());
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
                            bootId(),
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
    h.boot = QString::fromUtf8(lines.value(4)).trimmed();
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
// alone on a kernel without the first. A file opened for reading only
// takes a read lock, which keeps every other lock of the program off it
// as well.
Locking lockWhole(int fd, const QString &path, short type = F_WRLCK)
{
    int error = seam(ProjectLock::Call::Lock, path);
    if (error == 0) {
#ifdef F_OFD_SETLK
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = type;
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

// Why the regular file st is not the program's own lock file; None when it is.
ProjectLock::Refusal::Kind notOwn(const struct stat &st)
{
    if (st.st_nlink > 1)
        return ProjectLock::Refusal::Links;
    if (st.st_uid != ::geteuid())
        return ProjectLock::Refusal::OtherUser;
    return ProjectLock::Refusal::None;
}

// Writes text as the whole of the lock file fd.
bool writeText(int fd, const QString &path, const QByteArray &text)
{
    if (const int error = seam(ProjectLock::Call::Write, path)) {
        errno = error;
        return false;
    }
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
}

} // namespace

bool ProjectLock::Holder::ofThisComputer() const
{
    if (host != hostName())
        return false;
    const QString mine = machineId();
    return machine.isEmpty() || mine.isEmpty() || machine == mine;
}

bool ProjectLock::Holder::runsHere() const
{
    if (!ofThisComputer())
        return false;
    // A process of an earlier boot ended with it, whatever runs under its number now.
    const QString mine = bootId();
    if (!boot.isEmpty() && !mine.isEmpty() && boot != mine)
        return false;
    return safefile::isRunning(pid);
}

void ProjectLock::setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

ProjectLock::~ProjectLock()
{
    unlock();
}

ProjectLock::ProjectLock(ProjectLock &&other) noexcept
    : m_fd(std::move(other.m_fd))
    , m_dir(std::move(other.m_dir))
    , m_textOnly(other.m_textOnly)
    , m_text(std::move(other.m_text))
    , m_holder(std::move(other.m_holder))
    , m_refusal(other.m_refusal)
{
    other.m_dir.clear();
}

ProjectLock &ProjectLock::operator=(ProjectLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_fd = std::move(other.m_fd);
        m_dir = std::move(other.m_dir);
        m_textOnly = other.m_textOnly;
        m_text = std::move(other.m_text);
        m_holder = std::move(other.m_holder);
        m_refusal = other.m_refusal;
        other.m_dir.clear();
    }
    return *this;
}

bool ProjectLock::isLockFileName(const QString &name)
{
    return name == fileName() || name == fileName() + QStringLiteral(".rmlock")
           || safefile::stagedTargetOf(name) == fileName();
}

bool ProjectLock::covers(const QString &dir) const
{
    if (!m_fd)
        return false;
    if (dir == m_dir)
        return true;
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(m_dir).canonicalFilePath();
}

bool ProjectLock::stillOwn() const
{
    if (!m_fd || !pathNames(QFile::encodeName(pathIn(m_dir)), m_fd.get()))
        return false;
    // Without the system's lock, a holder elsewhere writes over the text.
    return !m_textOnly || readText(m_fd.get()) == m_text;
}

ProjectLock::Look ProjectLock::lookIn(const QString &dir)
{
    Look look;
    const QString path = pathIn(dir);
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return look;
    int error = seam(Call::Lock, path);
#ifdef F_OFD_GETLK
    if (error == 0) {
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        if (::fcntl(fd.get(), F_OFD_GETLK, &range) == 0) {
            look.state = range.l_type != F_UNLCK ? Look::Held : Look::Free;
            return look;
        }
        error = errno;
        if (error == EINVAL)
            error = 0;
    }
#endif
    // Without open-file-description locks: the flock its holder keeps.
    if (error == 0) {
        while ((error = ::flock(fd.get(), LOCK_SH | LOCK_NB) == 0 ? 0 : errno) == EINTR) {
        }
        if (error == 0 || error == EWOULDBLOCK) {
            look.state = error == 0 ? Look::Free : Look::Held;
            return look;
        }
    }
    qCDebug(lcProject) << "the file system cannot lock" << path << std::strerror(error);
    look.state = Look::NoLocks;
    look.holder = parseHolder(readText(fd.get()), fd.get());
    return look;
}

ProjectLock::Result ProjectLock::lock(const QString &dir)
{
    return take(dir, nullptr);
}

ProjectLock::Result ProjectLock::takeOver(const QString &dir, const Holder &seen)
{
    const Holder chosen = seen;   // seen may be holder(), which take() resets
    return take(dir, &chosen);
}

ProjectLock::Result ProjectLock::refuse(Refusal::Kind kind, int error)
{
    m_refusal = {kind, error};
    qCDebug(lcProject) << "no lock possible:" << kind << std::strerror(error);
    return Unavailable;
}

ProjectLock::Result ProjectLock::take(const QString &dir, const Holder *seen)
{
    unlock();
    m_holder = Holder();
    m_refusal = Refusal();
    const QString path = pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    // A folder nobody can write to: nothing can be saved there either.
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES)) {
        const int error = errno;
        struct stat st;
        const bool file = ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
        const Refusal::Kind kind = file ? notOwn(st) : Refusal::None;
        return refuse(kind == Refusal::None ? Refusal::Folder : kind, error);
    }
    for (int round = 0; round < MaxRounds; ++round) {
        // A FIFO, device or folder there is never opened; a link not followed.
        struct stat st;
        if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            qCDebug(lcProject) << "lock path is no regular file:" << path;
            return NotAFile;
        }
        UniqueFd fd;
        bool writable = true;
        int error = seam(Call::Open, path);
        if (error == 0) {
            fd.reset(::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
            error = fd ? 0 : errno;
            // One this program may not write is looked at only.
            if (error == EACCES || error == EPERM) {
                writable = false;
                fd.reset(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                error = fd ? 0 : errno;
            }
        }
        if (!fd) {
            qCDebug(lcProject) << "lock file not opened:" << path << std::strerror(error);
            if (error == ELOOP || error == EISDIR || error == ENXIO)
                return NotAFile;
            return refuse(Refusal::Open, error);
        }
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return NotAFile;
        Refusal::Kind foreign = notOwn(st);
        if (foreign == Refusal::None && !writable)
            foreign = Refusal::Unwritable;
        // A file that is not the program's own is locked for reading only:
        // that keeps other programs off it while it is replaced.
        const Locking locking = lockWhole(fd.get(), path, foreign == Refusal::None ? F_WRLCK : F_RDLCK);
        if (locking == Locking::Busy) {
            m_holder = parseHolder(readText(fd.get()), fd.get());
            qCDebug(lcProject) << "project in use:" << dir << m_holder.pid << m_holder.host;
            return InUse;
        }
        // Locked a file its holder removed as it let go: the one at the
        // path now is another.
        if (locking == Locking::Locked && !pathNames(name, fd.get()))
            continue;
        // No lock on this file system: the text decides.
        const bool textOnly = locking == Locking::Impossible;
        if (textOnly && !freeByText(fd.get(), seen))
            return InUse;
        if (foreign != Refusal::None) {
            qCDebug(lcProject) << "lock file is not the program's own, replaced:" << path << foreign;
            if (const std::optional<Result> result = replace(dir, foreign, textOnly))
                return *result;
            continue;
        }
        if (!hold(std::move(fd), dir, textOnly))
            return refuse(Refusal::Unwritable, errno);
        return Taken;
    }
    qCDebug(lcProject) << "lock file replaced again and again:" << path;
    return InUse;
}

bool ProjectLock::freeByText(int fd, const Holder *seen)
{
    const QByteArray text = readText(fd);
    const Holder named = parseHolder(text, fd);
    if (!named.isNamed())
        return true;
    if (named.ofThisComputer()) {
        if (!named.runsHere())
            return true;
        m_holder = named;
        return false;
    }
    if (seen && sameHolder(named, *seen))
        return true;
    m_holder = named;
    m_holder.mayTakeOver = true;
    return false;
}

std::optional<ProjectLock::Result> ProjectLock::replace(const QString &dir, Refusal::Kind why, bool textOnly)
{
    const QString path = pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    const QString fresh = safefile::stagingNameFor(path);
    const QByteArray freshName = QFile::encodeName(fresh);
    UniqueFd fd;
    int error = seam(Call::Replace, path);
    if (error == 0) {
        fd.reset(::open(freshName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        error = fd ? 0 : errno;
    }
    if (error != 0)
        return refuse(why, error);
    // Locked and named before it takes the name: the lock path is never
    // free meanwhile.
    const Locking locking = textOnly ? Locking::Impossible : lockWhole(fd.get(), fresh);
    const QByteArray text = ownText();
    bool ok = locking != Locking::Busy && (writeText(fd.get(), fresh, text) || locking == Locking::Locked);
    error = ok ? 0 : errno;
    if (ok && ::rename(freshName.constData(), name.constData()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(freshName.constData());
        return refuse(why, error ? error : EAGAIN);
    }
    // Another program replaced it at the same time, and came last.
    if (!pathNames(name, fd.get()))
        return std::nullopt;
    keep(std::move(fd), dir, textOnly, text);
    return Taken;
}

bool ProjectLock::hold(UniqueFd fd, const QString &dir, bool textOnly)
{
    const QByteArray text = ownText();
    if (!writeText(fd.get(), pathIn(dir), text)) {
        const int error = errno;
        qCDebug(lcProject) << "lock text not written:" << pathIn(dir) << std::strerror(error);
        // Without the system's lock the text is all there is.
        if (textOnly) {
            errno = error;
            return false;
        }
    }
    keep(std::move(fd), dir, textOnly, text);
    return true;
}

void ProjectLock::keep(UniqueFd fd, const QString &dir, bool textOnly, const QByteArray &text)
{
    m_fd = std::move(fd);
    m_dir = dir;
    m_textOnly = textOnly;
    m_text = text;
    qCDebug(lcProject) << "project locked:" << dir << (textOnly ? "by its text only" : "");
}

void ProjectLock::unlock()
{
    if (m_fd) {
        // Removed while still held, so that nobody takes a file about to go.
        if (stillOwn() && ::unlink(QFile::encodeName(pathIn(m_dir)).constData()) != 0)
            qCDebug(lcProject) << "lock file not removed:" << pathIn(m_dir) << std::strerror(errno);
        m_fd.reset();
        qCDebug(lcProject) << "project unlocked:" << m_dir;
    }
    m_dir.clear();
    m_textOnly = false;
    m_text.clear();
}

} // namespace project
