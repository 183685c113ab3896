#include "project/procfacts.h"

#include "model/uniquefd.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

namespace procfacts {

namespace {

Hook &testHook()
{
    static Hook hook;
    return hook;
}

Clock &testClock()
{
    static Clock clock;
    return clock;
}

// Wall time: what the installer waits, a call that blocks and a computer
// busy with other work included.
qint64 clockNow()
{
    if (const Clock &clock = testClock())
        return clock();
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The time one look for holders may take: what its action has left. The
// time spent is the action's once the look is done.
class Budget
{
public:
    explicit Budget(OneAction::Shared &shared) : m_shared(shared), m_start(clockNow()) {}
    ~Budget() { m_shared.spent += clockNow() - m_start; }
    Budget(const Budget &) = delete;
    Budget &operator=(const Budget &) = delete;
    // What is left of the time, in milliseconds.
    qint64 left() const { return NamingTime - m_shared.spent - (clockNow() - m_start); }
    OneAction::Shared &shared() { return m_shared; }
    // The time is up: a look stops where it is.
    bool up()
    {
        m_up = m_up || left() <= 0;
        return m_up;
    }

private:
    OneAction::Shared &m_shared;
    const qint64 m_start;
    bool m_up = false;
};

// A file of the system, whole; empty where it cannot be read, or where
// budget (given) is up before it is read whole.
QByteArray systemFile(const QByteArray &path, Budget *budget = nullptr)
{
    QByteArray text;
    const UniqueFd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return text;
    char buffer[4096];
    for (;;) {
        if (budget && budget->up())
            return {};
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || text.size() > (1 << 24))
            break;
        text.append(buffer, n);
    }
    const Hook &hook = testHook();
    return hook ? hook(path, text) : text;
}

// A disk of this computer's own, of a file system that keeps what it
// numbers its files by.
bool ownDisk(const struct statfs &fs)
{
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

// A lock as /proc/locks or a descriptor's fdinfo lists it ("1: FLOCK
// ADVISORY  WRITE 1234 08:02:131084 0 EOF"; a waiter has "->" after the
// number and holds nothing), with the device and inode it is listed under.
struct Listed
{
    LockEntry entry;
    dev_t dev = 0;
    quint64 ino = 0;
};

std::optional<Listed> listedLock(const QByteArray &line)
{
    const QList<QByteArray> f = line.simplified().split(' ');
    if (f.size() < 6)
        return std::nullopt;
    Listed l;
    if (f.at(1) == "FLOCK")
        l.entry.kind = LockEntry::Flock;
    else if (f.at(1) == "POSIX")
        l.entry.kind = LockEntry::Posix;
    else if (f.at(1) == "OFDLCK")
        l.entry.kind = LockEntry::OpenFile;
    else
        return std::nullopt;
    const QList<QByteArray> where = f.at(5).split(':');
    bool majorOk = false;
    bool minorOk = false;
    bool inodeOk = false;
    if (where.size() != 3)
        return std::nullopt;
    const uint maj = where.at(0).toUInt(&majorOk, 16);
    const uint min = where.at(1).toUInt(&minorOk, 16);
    l.ino = where.at(2).toULongLong(&inodeOk);
    if (!majorOk || !minorOk || !inodeOk)
        return std::nullopt;
    l.dev = ::makedev(maj, min);
    l.entry.pid = f.at(4).toLongLong();
    l.entry.write = f.at(3) == "WRITE";
    return l;
}

QByteArray fdInfo(const QByteArray &pid, const QByteArray &fd)
{
    return systemFile("/proc/" + pid + "/fdinfo/" + fd);
}

// The device under which the system lists the locks of the file open as
// fd: that of its file system, as the mount it was opened through gives it
// ("36 35 98:0 /mnt1 /mnt2 rw ..." in mountinfo), which on btrfs is none of
// the devices stat gives its files; stat's device where it cannot be told.
dev_t listingDevice(int fd, dev_t statDevice)
{
    QByteArray mount;
    for (const QByteArray &line : fdInfo("self", QByteArray::number(fd)).split('\n')) {
        if (line.startsWith("mnt_id:"))
            mount = line.mid(7).trimmed();
    }
    if (mount.isEmpty())
        return statDevice;
    for (const QByteArray &line : systemFile("/proc/self/mountinfo").split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.value(0) != mount)
            continue;
        const QList<QByteArray> numbers = f.value(2).split(':');
        bool majorOk = false;
        bool minorOk = false;
        const uint maj = numbers.value(0).toUInt(&majorOk);
        const uint min = numbers.value(1).toUInt(&minorOk);
        if (numbers.size() == 2 && majorOk && minorOk)
            return ::makedev(maj, min);
    }
    return statDevice;
}

// The file a lock is asked about: its device and inode number, and the
// device its locks are listed under.
struct LockedOn
{
    dev_t dev = 0;
    quint64 ino = 0;
    dev_t listed = 0;
    // Other files of its file system may have its inode number.
    bool shared() const { return listed != dev; }
    // The file open as fd as the system keeps it, never asked of its disk
    // (a network or FUSE disk may not answer); false where it cannot tell.
    bool of(int fd)
    {
        struct statx st;
        if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_INO, &st) != 0)
            return false;
        dev = ::makedev(st.stx_dev_major, st.stx_dev_minor);
        ino = st.stx_ino;
        return true;
    }
};

bool sameLock(const LockEntry &a, const LockEntry &b)
{
    return a.kind == b.kind && a.write == b.write;
}

// How a process's open files were looked into.
enum class Looked {
    Into,     // its open files of the file, and their locks, are known
    Gone,     // it ended: it holds nothing
    Barred,   // they cannot be looked into (another user's process, or its fdinfo unread)
    Cut,      // the time was up before all were looked into
};

// The locks the process pid holds through its open files of the file on
// (those the system finds to be that very file), as their fdinfo lists
// them, each with that process (an open-file lock too). Only the fdinfo of
// such a file is read: that of a file with many locks lists them all. The
// fdinfo of one descriptor is made whole at once, never torn. Each
// descriptor only while budget has time.
Looked locksThrough(const QByteArray &pid, const LockedOn &on, Budget &budget, QList<LockEntry> *locks)
{
    const QByteArray fds = "/proc/" + pid + "/fd";
    const UniqueFd folder(::open(fds.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return errno == ENOENT || errno == ESRCH ? Looked::Gone : Looked::Barred;
    DIR *dir = ::fdopendir(::dup(folder.get()));
    if (!dir)
        return Looked::Barred;
    const qint64 process = pid.toLongLong();
    Looked looked = Looked::Into;
    while (const struct dirent *e = ::readdir(dir)) {
        if (budget.up()) {
            looked = Looked::Cut;
            break;
        }
        // What the system keeps of the file, never asked of its disk: a
        // file of a network or FUSE disk that does not answer is no wait.
        struct statx target;
        if (e->d_name[0] == '.'
            || ::statx(folder.get(), e->d_name, AT_STATX_DONT_SYNC, STATX_INO, &target) != 0
            || ::makedev(target.stx_dev_major, target.stx_dev_minor) != on.dev || target.stx_ino != on.ino)
            continue;
        const QByteArray info = fdInfo(pid, e->d_name);
        // Every fdinfo has lines: none read is none seen.
        if (info.isEmpty()) {
            looked = Looked::Barred;
            continue;
        }
        for (const QByteArray &line : info.split('\n')) {
            if (!line.startsWith("lock:"))
                continue;
            if (std::optional<Listed> l = listedLock(line.mid(5))) {
                l->entry.pid = process;
                locks->append(l->entry);
            }
        }
    }
    ::closedir(dir);
    return looked;
}

// The locks that processes hold through their own open files of the file
// on, each process looked into once: named ones first, then those of this
// program file, then every other one this process can see; while budget
// has time.
class Walk
{
public:
    Walk(const LockedOn &on, Budget &budget) : m_on(on), m_budget(budget) {}
    // Whether the process pid was looked into (or ended): what it holds is known.
    bool into(qint64 pid)
    {
        if (pid <= 0)
            return false;
        if (!m_looked.contains(pid)) {
            const Looked looked = locksThrough(QByteArray::number(pid), m_on, m_budget, &m_locks);
            m_looked.insert(pid, looked);
            m_whole = m_whole && (looked == Looked::Into || looked == Looked::Gone);
            m_cut = m_cut || looked == Looked::Cut;
        }
        const Looked looked = m_looked.value(pid);
        return looked == Looked::Into || looked == Looked::Gone;
    }
    // Whether the process of e holds e through its open files of the file.
    bool holds(const LockEntry &e) const
    {
        return std::any_of(m_locks.cbegin(), m_locks.cend(),
                           [&e](const LockEntry &h) { return h.pid == e.pid && sameLock(h, e); });
    }
    // Every other process; where copiesOnly, those that run this process's
    // program file only (a readlink each, and their open files only).
    void rest(bool copiesOnly = false)
    {
        DIR *proc = ::opendir("/proc");
        if (!proc) {
            m_whole = false;
            return;
        }
        static const QString mine = executable(::getpid());
        while (const struct dirent *e = ::readdir(proc)) {
            if (m_budget.up()) {
                m_cut = true;
                m_whole = false;
                break;
            }
            bool number = false;
            const qint64 pid = QByteArray(e->d_name).toLongLong(&number);
            if (number && (!copiesOnly || (!m_looked.contains(pid) && executable(pid) == mine)))
                into(pid);
        }
        ::closedir(proc);
    }
    const QList<LockEntry> &locks() const { return m_locks; }
    // Every process was looked into: no lock of one is missing.
    bool whole() const { return m_whole; }
    // The time was up before every process it was to look into was.
    bool cut() const { return m_cut; }

private:
    const LockedOn &m_on;
    Budget &m_budget;
    QHash<qint64, Looked> m_looked;
    QList<LockEntry> m_locks;
    bool m_whole = true;
    bool m_cut = false;
};

// Of the locks listed on the file on, which another file of its file
// system may have, those that are this file's: a process's where it holds
// such a lock through this file; where its process cannot be looked into
// (an open-file lock names none), where the kernel finds one of its kind
// on this file (a flock is kept: nothing tells it apart).
QList<LockEntry> onlyThisFiles(const KernelLocks &kernel, Walk &walk, const QList<LockEntry> &listed)
{
    QList<LockEntry> locks;
    for (const LockEntry &e : listed) {
        if (walk.into(e.pid)) {
            if (walk.holds(e))
                locks.append(e);
            continue;
        }
        if (e.kind == LockEntry::Flock || !kernel.asked) {
            locks.append(e);
            continue;
        }
        const std::optional<LockEntry> &way = kernel.inTheWay;
        if (way && sameLock(*way, e) && (way->kind == LockEntry::OpenFile || way->pid == e.pid))
            locks.append(e);
    }
    return locks;
}

// What the looks of the user action done now share (see OneAction); none
// while no action is.
OneAction::Shared *&currentAction()
{
    static thread_local OneAction::Shared *shared = nullptr;
    return shared;
}

// The locks the system lists on the file on, each once: a torn read lists
// one twice under two line numbers. One read of the whole list for the
// action done now (shared), a page at a time while budget has time; none
// where it ran out.
std::optional<QList<LockEntry>> listedOn(const LockedOn &on, OneAction::Shared &shared, Budget &budget)
{
    if (!shared.list) {
        const QByteArray list = systemFile("/proc/locks", &budget);
        if (list.isEmpty() && budget.up())
            return std::nullopt;
        shared.list = list;
    }
    QList<LockEntry> locks;
    QList<QByteArray> seen;
    for (const QByteArray &line : shared.list->split('\n')) {
        const std::optional<Listed> l = listedLock(line);
        if (!l || l->ino != on.ino || l->dev != on.listed)
            continue;
        const QByteArray unnumbered = line.mid(line.indexOf(':') + 1).simplified();
        if (seen.contains(unnumbered))
            continue;
        seen.append(unnumbered);
        locks.append(l->entry);
    }
    return locks;
}

bool hasFlock(const QList<LockEntry> &locks)
{
    return std::any_of(locks.cbegin(), locks.cend(), [](const LockEntry &e) { return e.kind == LockEntry::Flock; });
}

// Whether locks account for what the kernel found: the lock in its way,
// an open file's or a process's, of the same kind and, for a process's,
// its process (a flock, or a read lock for a write lock, is another lock);
// a flock where it found one.
bool accountFor(const QList<LockEntry> &locks, const KernelLocks &kernel)
{
    const std::optional<LockEntry> &way = kernel.inTheWay;
    const bool lockSeen = !way || std::any_of(locks.cbegin(), locks.cend(), [&way](const LockEntry &e) {
        return e.kind == way->kind && e.write == way->write
               && (way->kind == LockEntry::OpenFile || e.pid == way->pid);
    });
    return lockSeen && (!kernel.flock || hasFlock(locks));
}

// The kernel's answer on the file open as fd (see askKernel()).
KernelLocks kernelAnswer(int fd)
{
    KernelLocks kernel;
#ifdef F_OFD_GETLK
    // An open file of its own, which holds no lock of the caller's.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    if (const Hook &hook = testHook())
        hook(path, {});
    const UniqueFd own(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct flock range;
    std::memset(&range, 0, sizeof range);
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (!own || ::fcntl(own.get(), F_OFD_GETLK, &range) != 0)
        return kernel;
    kernel.asked = true;
    if (range.l_type != F_UNLCK) {
        LockEntry way;
        way.kind = range.l_pid == -1 ? LockEntry::OpenFile : LockEntry::Posix;
        way.pid = range.l_pid;
        way.write = range.l_type == F_WRLCK;
        kernel.inTheWay = way;
    }
#else
    (void)fd;
#endif
    return kernel;
}

// The disks a question to the kernel waits on, one thread each (never
// destroyed: such a thread may end after main()).
struct Askers
{
    std::mutex lock;
    QSet<dev_t> devices;
};
Askers &askers()
{
    static auto *const all = new Askers;
    return *all;
}

// The kernel asked in a thread of its own, through a descriptor of the file
// of that thread's: on a network or FUSE disk that does not answer, the
// open and the question block without end. The look waits for it while
// budget has time, at least KernelGrace (it answers at once where the disk
// does); not asked where it did not answer then, nor again in that action,
// nor while a question on the same disk is unanswered. A thread left so
// ends once the disk answers, and is the one asking on that disk till then.
KernelLocks askKernel(int fd, Budget &budget)
{
    LockedOn on;
    UniqueFd file(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!file || budget.shared().kernelSilent || !on.of(fd))
        return {};
    {
        const std::lock_guard<std::mutex> lock(askers().lock);
        if (askers().devices.contains(on.dev)) {
            budget.shared().kernelSilent = true;
            return {};
        }
        askers().devices.insert(on.dev);
    }
    const qint64 deadline = clockNow() + std::max(budget.left(), KernelGrace);
    std::packaged_task<KernelLocks()> ask([file = std::move(file), dev = on.dev]() mutable {
        const KernelLocks kernel = kernelAnswer(file.get());
        file.reset();   // a close too may wait on the disk
        const std::lock_guard<std::mutex> lock(askers().lock);
        askers().devices.remove(dev);
        return kernel;
    });
    std::future<KernelLocks> answer = ask.get_future();
    std::thread asking(std::move(ask));
    bool given = false;
    for (qint64 now = clockNow(); !given && now < deadline; now = clockNow())
        given = answer.wait_for(std::chrono::milliseconds(std::min<qint64>(deadline - now, 50)))
                == std::future_status::ready;
    if (!given) {
        budget.shared().kernelSilent = true;
        asking.detach();
        return {};
    }
    asking.join();
    return answer.get();
}

} // namespace

KernelLocks askKernel(int fd)
{
    OneAction::Shared alone;
    Budget budget(currentAction() ? *currentAction() : alone);
    return askKernel(fd, budget);
}

namespace {

// What the kernel reports that locks do not account for, as it names it: the
// lock in its way, and the flock met (whose holder it does not name).
QList<LockEntry> unaccounted(const QList<LockEntry> &locks, const KernelLocks &kernel)
{
    QList<LockEntry> missing;
    if (kernel.inTheWay && !accountFor(locks, KernelLocks{true, kernel.inTheWay, false}))
        missing.append(*kernel.inTheWay);
    if (kernel.flock && !hasFlock(locks)) {
        LockEntry met;
        met.kind = LockEntry::Flock;
        met.write = true;
        missing.append(met);
    }
    return missing;
}

} // namespace

QList<LockEntry> locksOn(int fd, const QList<qint64> &likely, bool flockMet, bool *unfinished)
{
    LockedOn on;
    if (!on.of(fd))
        return {};
    OneAction::Shared alone;
    OneAction::Shared &shared = currentAction() ? *currentAction() : alone;
    Budget budget(shared);
    KernelLocks kernel = askKernel(fd, budget);
    kernel.flock = flockMet;
    // The processes' own open files of it, those named first: where they
    // hold what the kernel reports and a flock, nobody else need be looked
    // into (a copy holds both).
    Walk walk(on, budget);
    for (const qint64 pid : likely)
        walk.into(pid);
    if (kernel.inTheWay)
        walk.into(kernel.inTheWay->pid);
    if (kernel.asked && accountFor(walk.locks(), KernelLocks{true, kernel.inTheWay, true}))
        return walk.locks();
    // Then the copies of this program: where the kernel reports no lock and
    // no flock was met, only a flock of theirs is looked for (the kernel
    // is not asked about flocks; another program's holds no project).
    walk.rest(true);
    if (kernel.asked && accountFor(walk.locks(), KernelLocks{true, kernel.inTheWay, true}))
        return walk.locks();
    if (kernel.asked && !kernel.inTheWay && !flockMet)
        return walk.locks();
    walk.rest();
    QList<LockEntry> locks = walk.locks();
    if (kernel.asked && accountFor(locks, kernel))
        return locks;
    // Every process was looked into: the list names none that holds more.
    // Or the time was up, before the walk or the list was done: what the
    // kernel reports holds, as it names it.
    std::optional<QList<LockEntry>> listed;
    if (!walk.whole() && !walk.cut()) {
        on.listed = listingDevice(fd, on.dev);
        listed = listedOn(on, shared, budget);
    }
    if (!listed) {
        if (unfinished)
            *unfinished = walk.cut() || (!walk.whole() && budget.up());
        return locks + unaccounted(locks, kernel);
    }
    if (on.shared() && !listed->isEmpty())
        listed = onlyThisFiles(kernel, walk, *listed);
    for (const LockEntry &e : std::as_const(*listed)) {
        const bool known = std::any_of(locks.cbegin(), locks.cend(), [&e](const LockEntry &h) {
            return sameLock(h, e) && (e.kind == LockEntry::OpenFile || h.pid == e.pid);
        });
        if (!known)
            locks.append(e);
    }
    if (!kernel.asked)
        return locks + unaccounted(locks, kernel);
    // Asked again: a lock that the kernel no longer finds was let go since
    // (a flock it is not asked about: the one met stays); one it finds that
    // the list missed (a torn read) is added.
    const KernelLocks again = askKernel(fd, budget);
    if (!again.asked)
        return locks + unaccounted(locks, kernel);
    if (!again.inTheWay)
        locks.removeIf([](const LockEntry &e) { return e.kind != LockEntry::Flock; });
    return locks + unaccounted(locks, KernelLocks{true, again.inTheWay, flockMet});
}

OneAction::OneAction()
    : m_outer(currentAction() != nullptr)
{
    if (!m_outer)
        currentAction() = &m_shared;
}

OneAction::~OneAction()
{
    if (!m_outer)
        currentAction() = nullptr;
}

void setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

void setTestClock(Clock clock)
{
    testClock() = std::move(clock);
}

bool locksListedFor(const QString &dir)
{
    struct statfs fs;
    return ::statfs(QFile::encodeName(dir).constData(), &fs) == 0 && ::access("/proc/locks", R_OK) == 0 && ownDisk(fs);
}

bool keepsInodeNumbers(int fd)
{
    struct statfs fs;
    return ::fstatfs(fd, &fs) == 0 && ownDisk(fs);
}

} // namespace procfacts
