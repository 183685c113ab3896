#include "project/projectlock.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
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

// True when path names the regular file st.
bool pathIs(const QByteArray &path, const struct stat &st)
{
    struct stat now;
    return ::lstat(path.constData(), &now) == 0 && S_ISREG(now.st_mode) && sameFile(st, now);
}

// True when path names the file fd has open, a regular file.
bool pathNames(const QByteArray &path, int fd)
{
    struct stat held;
    return ::fstat(fd, &held) == 0 && pathIs(path, held);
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

// A file of the system (under /proc), whole; empty where it cannot be read.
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

QByteArray processFile(qint64 pid, const char *name)
{
    return systemFile("/proc/" + QByteArray::number(pid) + '/' + name);
}

// The name the process pid runs under; empty where the system does not say.
QByteArray processName(qint64 pid)
{
    return processFile(pid, "comm").trimmed();
}

// When the computer was started, in seconds since the epoch; 0 where unknown.
qint64 bootTime()
{
    for (const QByteArray &line : systemFile("/proc/stat").split('\n')) {
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

// When the process pid began; invalid where the system does not say.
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

// The user the process pid runs as; -1 where the system does not say.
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

// The name of the user uid where it is another than this one; empty for this one.
QString otherUser(qint64 uid)
{
    if (uid < 0 || uid == qint64(::geteuid()))
        return QString();
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid_t(uid), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// Whether the process pid runs this program. One that runs but whose
// program the system does not name counts as this one.
bool isThisProgram(qint64 pid)
{
    if (pid == qint64(::getpid()))
        return true;
    if (!safefile::isRunning(pid))
        return false;
    static const QByteArray mine = processName(::getpid());
    const QByteArray name = processName(pid);
    return name.isEmpty() || mine.isEmpty() || name == mine;
}

// The holder the system names: the process pid of this computer.
ProjectLock::Holder holderOf(qint64 pid)
{
    ProjectLock::Holder h;
    h.pid = pid;
    h.host = hostName();
    h.program = QString::fromLocal8Bit(processName(pid));
    h.machine = machineId();
    h.boot = bootId();
    h.user = otherUser(processUser(pid));
    return h;
}

// A lock on a file as the system lists it: the process that took it (none
// for open-file-description locks), whether it is a write (exclusive) lock
// and whether it is a flock.
struct LockEntry
{
    qint64 pid = 0;
    bool write = false;
    bool flock = false;
};

// The locks the system lists on the file st (from /proc/locks); none where
// it lists none or cannot be read (a lock of another computer on a network
// share is not listed here).
QList<LockEntry> locksOn(const struct stat &st)
{
    QList<LockEntry> onDevice;
    QList<LockEntry> onInode;
    for (const QByteArray &line : systemFile("/proc/locks").split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131084 0 EOF"; a waiter has "->" after the number.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 6 || (f.at(1) != "FLOCK" && f.at(1) != "POSIX" && f.at(1) != "OFDLCK"))
            continue;
        const QList<QByteArray> where = f.at(5).split(':');
        bool ok = false;
        if (where.size() != 3 || where.at(2).toULongLong(&ok) != qulonglong(st.st_ino) || !ok)
            continue;
        LockEntry e;
        e.pid = f.at(4).toLongLong();
        e.write = f.at(3) == "WRITE";
        e.flock = f.at(1) == "FLOCK";
        bool majorOk = false;
        bool minorOk = false;
        const uint maj = where.at(0).toUInt(&majorOk, 16);
        const uint min = where.at(1).toUInt(&minorOk, 16);
        (majorOk && minorOk && maj == ::major(st.st_dev) && min == ::minor(st.st_dev) ? onDevice : onInode).append(e);
    }
    // Some file systems list another device than the one stat gives.
    return onDevice.isEmpty() ? onInode : onDevice;
}

// Whether a copy of the program holds the lock file fd (or st, where it
// could not be opened): a write lock on it, or one of this program.
bool heldByAProgram(int fd, const struct stat &st)
{
#ifdef F_OFD_GETLK
    if (fd >= 0) {
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = F_RDLCK;   // what is in its way: write locks only
        range.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK)
            return true;
    }
#endif
    const QList<LockEntry> entries = locksOn(st);
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const LockEntry &e) { return e.flock && e.pid > 0 && isThisProgram(e.pid); });
}

// A copy of the program that replaces the lock file of dir: it holds a new
// lock file beside it (but the one `own`). Its text names it, else the system.
std::optional<ProjectLock::Holder> replacerBeside(const QString &dir, ino_t own)
{
    const UniqueFd folder(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return std::nullopt;
    for (const QByteArray &entry : safefile::namesIn(folder.get())) {
        if (safefile::stagedTargetOf(QFile::decodeName(entry)) != ProjectLock::fileName())
            continue;
        struct stat st;
        if (::fstatat(folder.get(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_ino == own)
            continue;
        const UniqueFd fd(::openat(folder.get(), entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!heldByAProgram(fd.get(), st))
            continue;
        ProjectLock::Holder h = fd ? parseHolder(readText(fd.get()), fd.get()) : ProjectLock::Holder();
        if (!h.isNamed()) {
            const QList<LockEntry> entries = locksOn(st);
            const auto named = std::find_if(entries.cbegin(), entries.cend(),
                                            [](const LockEntry &e) { return e.pid > 0; });
            if (named != entries.cend())
                h = holderOf(named->pid);
        }
        h.user = h.user.isEmpty() ? otherUser(st.st_uid) : h.user;
        return h;
    }
    return std::nullopt;
}

// Who holds a lock on the lock file fd of dir (st; fd -1 where it could not
// be opened), and whether that is a copy of the program. The system names
// the process that holds it; the text only where it names the same
// process, or where the system names none (a lock of another computer).
struct Holding
{
    bool byProgram = true;   // a copy of the program holds it; else only programs that are not this one
    bool known = false;      // told by the system or by a copy replacing the file
    ProjectLock::Holder holder;
};

// A lock that keeps the project: any of a copy of the program, or a write
// lock of the system's, which only a holder that may write the file takes.
bool keepsProject(const LockEntry &e)
{
    return (e.write && !e.flock) || (e.pid > 0 && isThisProgram(e.pid));
}

bool keptByAProgram(const struct stat &st)
{
    const QList<LockEntry> entries = locksOn(st);
    return std::any_of(entries.cbegin(), entries.cend(), keepsProject);
}

Holding holding(int fd, const struct stat &st, const QString &dir)
{
    Holding h;
    h.holder = fd >= 0 ? parseHolder(readText(fd), fd) : ProjectLock::Holder();
    if (h.holder.isNamed())
        h.holder.user = otherUser(st.st_uid);
    if (const std::optional<ProjectLock::Holder> replacing = replacerBeside(dir, 0)) {
        h.known = true;
        h.holder = *replacing;
        return h;
    }
    const QList<LockEntry> entries = locksOn(st);
    if (entries.isEmpty())
        return h;
    h.known = true;
    h.byProgram = false;
    bool textHolds = false;
    qint64 program = 0;
    qint64 other = 0;
    for (const LockEntry &e : entries) {
        if (keepsProject(e))
            h.byProgram = true;
        if (e.pid <= 0)
            continue;
        textHolds = textHolds || (e.pid == h.holder.pid && h.holder.ofThisComputer());
        if (isThisProgram(e.pid)) {
            program = program ? program : e.pid;
        } else {
            other = other ? other : e.pid;
        }
    }
    if (!textHolds && (program || other))
        h.holder = holderOf(program ? program : other);
    return h;
}

// Whether the system's list of locks names every lock on the files of dir:
// a disk of this computer's own (a network disk's locks of other computers
// are not listed here).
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
        if (error == 0) {
            if (lockResult(flockWhole(fd)) != Locking::Busy)
                return Locking::Locked;
            // Nothing of it is kept: who holds it is looked at without this one.
            range.l_type = F_UNLCK;
            ::fcntl(fd, F_OFD_SETLK, &range);
            return Locking::Busy;
        }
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
    if ((st.st_mode & 077) != 0)
        return ProjectLock::Refusal::OpenToOthers;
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
    // Its number now another program's, or of a copy begun after the lock
    // was written (the times are kept to the second): not the lock's writer.
    if (!isThisProgram(pid))
        return false;
    const QDateTime began = processStart(pid);
    return !began.isValid() || !since.isValid() || began <= since.addSecs(2);
}

bool ProjectLock::Holder::sameAs(const Holder &other) const
{
    return pid == other.pid && host == other.host && program == other.program && machine == other.machine;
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
    const QByteArray name = QFile::encodeName(path);
    const UniqueFd fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd) {
        // One this user may not open: held where the system says a copy of the program holds it.
        if ((errno == EACCES || errno == EPERM) && ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            const Holding h = holding(-1, st, dir);
            if (h.known && h.byProgram) {
                look.state = Look::Held;
                look.holder = h.holder;
            }
        }
        return look;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return look;
    int error = seam(Call::Lock, path);
#ifdef F_OFD_GETLK
    if (error == 0) {
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        if (::fcntl(fd.get(), F_OFD_GETLK, &range) == 0) {
            // Read locks only, or flocks: a copy replacing the file or of
            // an earlier version, or programs that are not this one.
            const Holding h = holding(fd.get(), st, dir);
            if (range.l_type == F_WRLCK || (h.known && h.byProgram)) {
                look.state = Look::Held;
                look.holder = h.holder;
            }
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
    m_refusal.kind = kind;
    m_refusal.error = error;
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
        return refuse(kind == Refusal::None || kind == Refusal::OpenToOthers ? Refusal::Folder : kind, error);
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
            // Only its owner may open it: no other user can lock it.
            fd.reset(::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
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
            // Another user's, which this one may not open: a copy of the
            // program holding it is named where the system says so.
            if ((error == EACCES || error == EPERM) && ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
                const Holding h = holding(-1, st, dir);
                if (h.known && h.byProgram) {
                    m_holder = h.holder;
                    qCDebug(lcProject) << "project in use:" << dir << m_holder.pid << m_holder.user;
                    return InUse;
                }
                m_refusal.user = otherUser(st.st_uid);
                // Where the system lists every lock on the disk, one no
                // copy of the program holds is nobody's: replaced.
                if (locksListedFor(dir)) {
                    qCDebug(lcProject) << "lock file of another user, held by no copy, replaced:" << path;
                    if (const std::optional<Result> result = replace(dir, Refusal::Open, false, st, false))
                        return *result;
                    continue;
                }
            }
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
            const Holding h = holding(fd.get(), st, dir);
            if (h.byProgram) {
                m_holder = h.holder;
                qCDebug(lcProject) << "project in use:" << dir << m_holder.pid << m_holder.host;
                return InUse;
            }
            // Only programs that are not this one hold a lock on it: that
            // lock is nobody's, and the file not the program's own.
            qCDebug(lcProject) << "lock file held by another program:" << path << h.holder.pid << h.holder.program;
            m_refusal.holder = h.holder;
            foreign = Refusal::Locked;
        } else if (locking == Locking::Locked && !pathNames(name, fd.get())) {
            // Locked a file its holder removed as it let go: the one at the
            // path now is another.
            continue;
        }
        // No lock on this file system: the text decides.
        const bool textOnly = locking == Locking::Impossible;
        if (textOnly && !freeByText(fd.get(), seen))
            return InUse;
        if (foreign != Refusal::None) {
            qCDebug(lcProject) << "lock file is not the program's own, replaced:" << path << foreign;
            if (const std::optional<Result> result = replace(dir, foreign, textOnly, st, true))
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
    if (seen && named.sameAs(*seen))
        return true;
    m_holder = named;
    m_holder.mayTakeOver = true;
    return false;
}

std::optional<ProjectLock::Result> ProjectLock::replace(const QString &dir, Refusal::Kind why, bool textOnly,
                                                        const struct stat &old, bool opened)
{
    const QString path = pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    const QString fresh = safefile::stagingNameFor(path);
    const QByteArray freshName = QFile::encodeName(fresh);
    UniqueFd fd;
    int error = seam(Call::Replace, path);
    if (error == 0) {
        fd.reset(::open(freshName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        error = fd ? 0 : errno;
    }
    if (error != 0)
        return refuse(why, error);
    // Locked and named before it takes the name: the lock path is never
    // free meanwhile.
    const Locking locking = textOnly ? Locking::Impossible : lockWhole(fd.get(), fresh);
    const QByteArray text = ownText();
    // A file not opened is free only by the system's locks: none here, none to trust.
    bool ok = locking != Locking::Busy && (opened || locking == Locking::Locked)
              && (writeText(fd.get(), fresh, text) || locking == Locking::Locked);
    if (!opened && locking == Locking::Impossible)
        errno = EACCES;   // as when it was opened
    error = ok ? 0 : errno;
    // Another copy replacing it at the same time holds its new file beside:
    // each looks for the other once its own is there, so at most one goes on.
    struct stat mine;
    if (ok && locking == Locking::Locked && ::fstat(fd.get(), &mine) == 0) {
        if (const std::optional<Holder> other = replacerBeside(dir, mine.st_ino)) {
            ::unlink(freshName.constData());
            m_holder = *other;
            qCDebug(lcProject) << "lock file replaced by another copy:" << path << m_holder.pid;
            return InUse;
        }
    }
    // The file looked at is no longer at the lock's path, or a copy of the
    // program took it meanwhile: to be looked at again.
    if (ok && (!pathIs(name, old) || (!opened && keptByAProgram(old)))) {
        ::unlink(freshName.constData());
        return std::nullopt;
    }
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
