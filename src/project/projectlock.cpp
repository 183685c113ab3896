#include "project/projectlock.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "project/procfacts.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

using Style = LockedFile::Style;

namespace {

using procfacts::LockEntry;

// What keeps a lock file that is being replaced from a copy of the program
// until the new file takes its name.
enum class Guard {
    ReadLock,   // this program holds a read lock on it
    LockList,   // it could not be opened: the system's list of locks, read again before the rename
    Text,       // the file system cannot lock: its text, read again before the rename
    Shared,     // a copy holds it for the folder that shares it by a link: the rename takes it from this one only
};

// How often the lock path is looked at again when the file found there left
// it meanwhile (its holder removed it as it let go, or a copy replaced it),
// or its lock was let go as it was looked at.
constexpr int MaxLockLooks = 8;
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

// True when path names the regular file st.
bool pathIs(const QByteArray &path, const struct stat &st)
{
    struct stat now;
    return ::lstat(path.constData(), &now) == 0 && S_ISREG(now.st_mode) && safefile::sameFile(st, now);
}

// True when path names the file fd has open, a regular file.
bool pathNames(const QByteArray &path, int fd)
{
    struct stat held;
    return ::fstat(fd, &held) == 0 && pathIs(path, held);
}

QByteArray readText(int fd)
{
    const std::optional<regularfile::Head> head = regularfile::headOf(fd, MaxText);
    return head ? head->bytes : QByteArray();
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

// The folder dir as the system knows it, which a rename keeps: its inode
// number (a file linked into two folders is on their one disk, so the
// device adds nothing); empty where it cannot be looked at.
QByteArray folderId(const QString &dir)
{
    struct stat st;
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(quint64(st.st_ino));
}

// The program's name as its lock text gives it.
QString programName()
{
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return program;
}

// The lines of the lock text, in their order.
enum Line { PidLine, ProgramLine, HostLine, MachineLine, BootLine, SinceLine, FolderLine, LineCount };

// The lines QLockFile writes (process, program, computer, machine, boot),
// which earlier versions of the program read, then since when and the
// folder it locks.
QByteArray ownText(const QString &dir)
{
    const QStringList lines{QString::number(QCoreApplication::applicationPid()),
                            programName(),
                            QSysInfo::machineHostName(),
                            machineId(),
                            bootId(),
                            QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
                            QString::fromLatin1(folderId(dir))};
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

ProjectLock::Holder parseHolder(const QByteArray &text, int fd)
{
    ProjectLock::Holder h;
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    h.pid = lines.value(PidLine).trimmed().toLongLong(&ok);
    if (!ok || h.pid < 0)
        h.pid = 0;
    h.program = QString::fromUtf8(lines.value(ProgramLine)).trimmed();
    h.host = QString::fromUtf8(lines.value(HostLine)).trimmed();
    h.machine = QString::fromUtf8(lines.value(MachineLine)).trimmed();
    h.boot = QString::fromUtf8(lines.value(BootLine)).trimmed();
    h.since = QDateTime::fromString(QString::fromLatin1(lines.value(SinceLine)).trimmed(), Qt::ISODate).toLocalTime();
    struct stat st;
    if (!h.since.isValid() && ::fstat(fd, &st) == 0)
        h.since = QDateTime::fromSecsSinceEpoch(st.st_mtime);
    if (!h.isNamed())
        h = ProjectLock::Holder();
    return h;
}

// Whether the lock file st, whose text is text, is held for another folder
// than dir, which shares it by a link (a copy made with links while the
// project was open): its holder's lock is no lock of dir's.
bool lockOfAnotherFolder(const struct stat &st, const QByteArray &text, const QString &dir)
{
    const QByteArray named = text.split('\n').value(FolderLine).trimmed();
    return st.st_nlink > 1 && !named.isEmpty() && named != folderId(dir);
}

// The name of the user uid where it is another than this one; empty for this one.
QString otherUser(qint64 uid)
{
    if (uid < 0 || uid == qint64(::geteuid()))
        return QString();
    return procfacts::userName(uid);
}

// The locks on the file st at path, open as fd where it could be opened (-1:
// another user's file, looked at through a descriptor that only names it);
// likely: the process its text names, looked into first; flockMet: a lock
// call on it met a flock; unfinished: set where the time to look for
// holders was up before they were found.
QList<LockEntry> locksOnFile(int fd, const QByteArray &path, const struct stat &st, qint64 likely,
                             bool flockMet = false, bool *unfinished = nullptr)
{
    if (fd >= 0)
        return procfacts::locksOn(fd, {likely}, flockMet, unfinished);
    const UniqueFd named(::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat now;
    if (!named || ::fstat(named.get(), &now) != 0 || !safefile::sameFile(now, st))
        return {};
    return procfacts::locksOn(named.get(), {likely}, flockMet, unfinished);
}

// A lock that keeps the project: the program's own kind, an open-file write
// lock of a copy of the program (or of a process that cannot be seen), or a
// flock of a copy (earlier versions hold one, and a copy replacing a lock
// file holds one on the old file), or one met that nothing names. A
// process's POSIX (fcntl, lockf) lock is another program's.
bool keepsProject(const LockEntry &e)
{
    if (e.kind == LockEntry::OpenFile)
        return e.write && (e.pid <= 0 || ProjectLock::runsThisProgram(e.pid));
    return e.kind == LockEntry::Flock && (e.pid <= 0 || ProjectLock::runsThisProgram(e.pid));
}

// Whether a copy of the program holds the file st at path, open as file
// (none where it could not be opened), whose text names likely: as the
// system tells its locks, else as it answers for file (a disk whose locks
// it does not list).
bool heldByAProgram(LockedFile *file, const QByteArray &path, const struct stat &st, qint64 likely)
{
    const QList<LockEntry> entries = locksOnFile(file ? file->fd() : -1, path, st, likely);
    if (!entries.isEmpty())
        return std::any_of(entries.cbegin(), entries.cend(), keepsProject);
    return file && file->valid() && file->writeLock() == LockedFile::WriteLock::OpenFile;
}

// A copy of the program that replaces the lock file of dir: it holds a new
// lock file beside it (but the one `own`); where the text is the lock
// (style), one whose text names a copy running here. Its text names it,
// else the system.
std::optional<ProjectLock::Holder> replacerBeside(const QString &dir, ino_t own, Style style)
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
        const QByteArray path = QFile::encodeName(dir) + '/' + entry;
        LockedFile fd(
            UniqueFd(::openat(folder.get(), entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)));
        ProjectLock::Holder h = fd ? parseHolder(readText(fd.fd()), fd.fd()) : ProjectLock::Holder();
        const bool held = style == Style::NoLocks ? h.runsHere() : heldByAProgram(&fd, path, st, h.pid);
        if (!held)
            continue;
        // Its maker writes the text once it holds the file: read again after the look.
        if (!h.isNamed() && fd)
            h = parseHolder(readText(fd.fd()), fd.fd());
        if (!h.isNamed()) {
            const QList<LockEntry> entries = locksOnFile(fd.fd(), path, st, 0);
            const auto named = std::find_if(entries.cbegin(), entries.cend(),
                                            [](const LockEntry &e) { return e.pid > 0; });
            if (named != entries.cend())
                h = ProjectLock::processHolder(named->pid);
        }
        h.user = h.user.isEmpty() ? otherUser(st.st_uid) : h.user;
        return h;
    }
    return std::nullopt;
}

// Who holds a lock on the lock file fd of dir (st; fd -1 where it could not
// be opened; flockMet: a lock call on it met a flock), and whether that is a
// copy of the program. The system names the process that holds it; the
// text only where it names the same process, or where the system names
// none (a lock of another computer).
struct Holding
{
    enum By {
        Unknown,      // neither the system nor a copy replacing the file tells
        Program,      // a copy of the program holds it
        OthersOnly,   // only programs that are not this one hold a lock on it
        LetGo,        // the lock looked for was let go meanwhile: neither the list nor the kernel has one
    };
    By by = Unknown;
    ProjectLock::Holder holder;
    // A flock was met that no process could be found holding: in another
    // process namespace, another user's, or let go since.
    bool flockUnnamed = false;
};

Holding holding(int fd, const struct stat &st, const QString &dir, bool flockMet = false)
{
    Holding h;
    h.holder = fd >= 0 ? parseHolder(readText(fd), fd) : ProjectLock::Holder();
    if (h.holder.isNamed())
        h.holder.user = otherUser(st.st_uid);
    if (const std::optional<ProjectLock::Holder> replacing = replacerBeside(dir, 0, Style::None)) {
        h.by = Holding::Program;
        h.holder = *replacing;
        return h;
    }
    const QByteArray path = QFile::encodeName(ProjectLock::pathIn(dir));
    const UniqueFd byPath(fd >= 0 ? -1 : ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    const int file = fd >= 0 ? fd : byPath.get();
    bool unfinished = false;
    const QList<LockEntry> entries = locksOnFile(fd, path, st, h.holder.pid, flockMet, &unfinished);
    if (entries.isEmpty() && !unfinished) {
        // Where the kernel finds none on it, the lock in the way is gone.
        const procfacts::KernelLocks kernel = file >= 0 ? procfacts::askKernel(file) : procfacts::KernelLocks();
        if (kernel.asked && !kernel.inTheWay && !flockMet)
            h.by = Holding::LetGo;
        return h;
    }
    h.flockUnnamed = std::any_of(entries.cbegin(), entries.cend(),
                                 [](const LockEntry &e) { return e.kind == LockEntry::Flock && e.pid <= 0; });
    // Nothing found before the time was up (the kernel did not answer):
    // taken for a copy's, as a lock whose holder is not named.
    h.by = entries.isEmpty() ? Holding::Program : Holding::OthersOnly;
    const auto textNames = [&h](qint64 pid) { return pid == h.holder.pid && h.holder.ofThisComputer(); };
    qint64 program = 0;
    qint64 other = 0;
    for (const LockEntry &e : std::as_const(entries)) {
        if (keepsProject(e))
            h.by = Holding::Program;
        if (e.pid <= 0)
            continue;
        if (ProjectLock::runsThisProgram(e.pid)) {
            program = program ? program : e.pid;
        } else {
            other = other ? other : e.pid;
        }
    }
    // A copy is named as the system names it, the text only where it names
    // the same process; where the system names none, the text only where
    // its process is a copy that runs here (else nobody: one that cannot be
    // seen, or one not found in time). Another program is named as what it is.
    qint64 named = program;
    if (!program && h.by != Holding::Program)
        named = other;
    if (named > 0 && !textNames(named))
        h.holder = ProjectLock::processHolder(named);
    else if (named <= 0 && h.by == Holding::Program && !h.holder.runsHere()) {
        h.holder = ProjectLock::Holder();
        h.holder.unseen = !unfinished;
        h.holder.outOfTime = unfinished;
    }
    return h;
}

// A lock file that this user may not open (the open failed with error):
// which copy of the program holds it, where the system says one does.
struct Unopened
{
    bool regular = false;   // a regular file that this user may not open
    struct stat st = {};
    std::optional<ProjectLock::Holder> copy;
};

Unopened unopened(const QByteArray &name, int error, const QString &dir)
{
    Unopened u;
    u.regular = (error == EACCES || error == EPERM) && ::lstat(name.constData(), &u.st) == 0 && S_ISREG(u.st.st_mode);
    if (u.regular) {
        const Holding h = holding(-1, u.st, dir);
        if (h.by == Holding::Program)
            u.copy = h.holder;
    }
    return u;
}

// Locks the whole of file (at path) without waiting, with the flock that
// earlier versions of the program hold beside the open-file lock. A file
// opened for reading only takes a read lock (kind), which keeps every other
// lock of the program off it as well.
LockedFile::Answer lockWhole(LockedFile &file, const QString &path, LockedFile::Kind kind)
{
    const LockedFile::Answer answer = file.lock(kind, LockedFile::Flocks::Also, seam(ProjectLock::Call::Lock, path));
    if (answer == LockedFile::Answer::NoLocks)
        qCDebug(lcProject) << "the file system cannot lock" << path << std::strerror(file.error());
    return answer;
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

// Writes text as the whole of the lock file fd; the system's error, 0 when written.
int writeText(int fd, const QString &path, const QByteArray &text)
{
    if (const int error = seam(ProjectLock::Call::Write, path))
        return error;
    // Written over what it held, then cut to its length: never emptied on
    // the way. A shorter text is written with line feeds to the old length,
    // so that what is left before the cut is still the text.
    struct stat st;
    QByteArray whole = text;
    if (::fstat(fd, &st) == 0 && st.st_size > whole.size() && st.st_size <= MaxText)
        whole.append(QByteArray(qsizetype(st.st_size) - whole.size(), '\n'));
    const ssize_t n = ::pwrite(fd, whole.constData(), size_t(whole.size()), 0);
    if (n < 0)
        return errno;
    if (n != whole.size())
        return ENOSPC;   // the disk took only part of it
    if (const int error = seam(ProjectLock::Call::Cut, path))
        return error;
    return ::ftruncate(fd, off_t(text.size())) == 0 ? 0 : errno;
}

// Writes text into the new lock file fd (at path) before it takes the
// lock's name; the system's error where it may not take it: any where the
// text is the lock, else any but lack of room (the system's lock holds
// without its text, and a full disk has no room for it).
int newFileText(const LockedFile &fd, const QString &path, const QByteArray &text)
{
    const int error = writeText(fd.fd(), path, text);
    const bool full = error == ENOSPC || error == EDQUOT;
    return fd.style() == Style::NoLocks || !full ? error : 0;
}

// A call the file system does not support.
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Gives the new lock file from the name to, where no file may be there:
// never over a file that came meanwhile (renameat2's RENAME_NOREPLACE, else
// a link, its staging name removed once it has the lock's). Where the file
// system has neither (FAT and exFAT), a rename once to is looked at again:
// the copies of the program making a lock file there take turns by the lock
// of the staging name they share. EEXIST where a file is there; the
// system's error.
int putExclusively(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!unsupported(errno))
        return errno;
#endif
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) != 0)
            qCDebug(lcProject) << "staging name of the lock file not removed:" << from << std::strerror(errno);
        return 0;
    }
    if (!unsupported(errno) && errno != EPERM)
        return errno;
    struct stat there;
    if (::lstat(to.constData(), &there) == 0 || errno != ENOENT)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Gives the new lock file from the name to in the place of old, the file
// there that is not the program's own: the two swapped (renameat2's
// RENAME_EXCHANGE) and old removed, or, where what was swapped out is no
// longer old (a lock file came in its place meanwhile), swapped back. Where
// the file system cannot swap, renamed over it once to is looked at again.
// EEXIST where another file is there, ENOENT where none is; the system's error.
int swapIn(const QByteArray &from, const QByteArray &to, const struct stat &old)
{
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        if (pathIs(from, old)) {
            ::unlink(from.constData());
            return 0;
        }
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE);
        return EEXIST;
    }
    if (!unsupported(errno))
        return errno;
#endif
    struct stat there;
    if (::lstat(to.constData(), &there) != 0)
        return errno;
    if (!pathIs(to, old))
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

// One take() of a folder's lock: the folder, and the file found at the lock
// path in the current look, with how it was locked and what the steps
// decided of it.
struct ProjectLock::Taking
{
    Taking(const QString &folder, const Holder *chosen, const QByteArray *existingText)
        : dir(folder)
        , path(pathIn(folder))
        , name(QFile::encodeName(path))
        , seen(chosen)
        , existing(existingText)
    {
    }
    // Forgets the file of the last look.
    void lookAgain()
    {
        fd.reset();
        st = {};
        text.clear();
        writable = true;
        why = Refusal();
        guard = Guard::ReadLock;
    }
    // A file that is not the program's own is locked for reading only: that
    // keeps other programs off it while it is replaced.
    LockedFile::Kind lockKind() const
    {
        return why.kind == Refusal::None ? LockedFile::Kind::Write : LockedFile::Kind::Read;
    }

    const QString dir;
    const QString path;
    const QByteArray name;
    const Holder *seen;   // the holder the user chose to take over
    const QByteArray *existing;   // lockExisting(): the text the lock file must hold
    Holder holder;        // the copy replacing the file, where one was seen

    // The lock file as found at the lock path, before it is replaced.
    LockedFile fd;                   // open, where this user may open it, and how it is locked
    struct stat st = {};
    QByteArray text;                 // what it said
    bool writable = true;            // open for writing, else for reading only
    Refusal why;                     // why the file is not the program's own (None: it is) and, where
                                     // known, who owns it or holds another program's lock on it
    Guard guard = Guard::ReadLock;   // what keeps copies off it while it is replaced
};

// Where a step of take() leads.
struct ProjectLock::Turn
{
    enum Way { On, LookAgain, Done };
    Way way = On;
    Result result = Taken;   // Done

    static Turn on() { return {}; }
    static Turn again() { return {LookAgain}; }
    static Turn done(Result result) { return {Done, result}; }
};

bool ProjectLock::Holder::ofThisComputer() const
{
    if (host != QSysInfo::machineHostName())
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
    if (!ProjectLock::runsThisProgram(pid))
        return false;
    const QDateTime began = procfacts::processStart(pid);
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

ProjectLock &ProjectLock::operator=(ProjectLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_file = std::move(other.m_file);
        m_dir = std::move(other.m_dir);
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

namespace {

// Digits of a number above 0, without a sign or a leading 0.
bool isCount(const QByteArray &line)
{
    return !line.isEmpty() && line.size() <= 19 && line.at(0) != '0'
           && std::all_of(line.cbegin(), line.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

// Lower-case hexadecimal digits in groups of the sizes given, joined by "-".
bool isHexGroups(const QByteArray &line, std::initializer_list<int> groups)
{
    qsizetype at = 0;
    for (const int size : groups) {
        if (at > 0 && (at >= line.size() || line.at(at++) != '-'))
            return false;
        for (int i = 0; i < size; ++i, ++at) {
            const char c = at < line.size() ? line.at(at) : '\0';
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        }
    }
    return at == line.size();
}

} // namespace

bool ProjectLock::isProgramsText(const QByteArray &text)
{
    if (text.size() > MaxText)
        return false;
    // Its lines, then only line feeds (what a rewrite cut short leaves).
    qsizetype end = 0;
    for (int line = 0; line < LineCount; ++line) {
        end = text.indexOf('\n', end);
        if (end < 0)
            return false;
        ++end;
    }
    if (std::any_of(text.cbegin() + end, text.cend(), [](char c) { return c != '\n'; }))
        return false;
    const QList<QByteArray> lines = text.left(end - 1).split('\n');
    const QByteArray &host = lines.at(HostLine);
    const QByteArray &since = lines.at(SinceLine);
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(since), Qt::ISODate);
    // Each as the program writes it: the machine and boot ids, and the
    // folder, where the system gave them.
    return isCount(lines.at(PidLine)) && lines.at(ProgramLine) == programName().toUtf8() && !host.isEmpty()
           && std::none_of(host.cbegin(), host.cend(), [](char c) { return uchar(c) < 0x20 || c == 0x7f; })
           && (lines.at(MachineLine).isEmpty() || isHexGroups(lines.at(MachineLine), {32}))
           && (lines.at(BootLine).isEmpty() || isHexGroups(lines.at(BootLine), {8, 4, 4, 4, 12}))
           && time.isValid() && time.timeSpec() == Qt::UTC && time.toString(Qt::ISODate).toLatin1() == since
           && (lines.at(FolderLine).isEmpty() || isCount(lines.at(FolderLine)));
}

ProjectLock::Holder ProjectLock::holderIn(const QByteArray &text)
{
    return parseHolder(text, -1);
}

// The same program file where the system shows both; else (another
// user's process) the same name, and one whose name the system does not
// give counts as this one.
bool ProjectLock::runsThisProgram(qint64 pid)
{
    if (pid == qint64(::getpid()))
        return true;
    if (!safefile::isRunning(pid))
        return false;
    static const QString myFile = procfacts::executable(::getpid());
    const QString theirs = procfacts::executable(pid);
    if (!myFile.isEmpty() && !theirs.isEmpty())
        return theirs == myFile;
    static const QByteArray myName = procfacts::commandName(::getpid());
    const QByteArray name = procfacts::commandName(pid);
    return name.isEmpty() || myName.isEmpty() || name == myName;
}

ProjectLock::Holder ProjectLock::processHolder(qint64 pid)
{
    Holder h;
    if (pid <= 0)
        return h;
    h.pid = pid;
    h.host = QSysInfo::machineHostName();
    h.program = QString::fromLocal8Bit(procfacts::commandName(pid));
    h.machine = machineId();
    h.boot = bootId();
    h.user = otherUser(procfacts::processUser(pid));
    return h;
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

bool ProjectLock::heldIn(const QString &dir) const
{
    return m_file && pathNames(QFile::encodeName(pathIn(dir)), m_file.fd());
}

bool ProjectLock::stillOwn() const
{
    if (!heldIn(m_dir))
        return false;
    // Without the system's lock, a holder elsewhere writes over the text.
    return m_file.style() != Style::NoLocks || readText(m_file.fd()) == m_text;
}

ProjectLock::Look ProjectLock::lookIn(const QString &dir)
{
    const procfacts::OneAction oneAction;
    Look look;
    const QString path = pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: a FIFO, device or link there never is.
    struct stat there;
    if (::lstat(name.constData(), &there) != 0 || !S_ISREG(there.st_mode))
        return look;
    LockedFile fd(UniqueFd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)));
    if (!fd) {
        const Unopened other = unopened(name, errno, dir);
        if (other.copy) {
            look.state = Look::Held;
            look.holder = *other.copy;
        }
        return look;
    }
    struct stat st;
    if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return look;
    const std::optional<LockedFile::WriteLock> inTheWay = fd.writeLock(seam(Call::Lock, path));
    if (!inTheWay) {
        qCDebug(lcProject) << "the file system cannot lock" << path << std::strerror(fd.error());
        look.state = Look::NoLocks;
        look.holder = parseHolder(readText(fd.fd()), fd.fd());
        return look;
    }
    // Without open-file locks: the flock its holder keeps.
    if (*inTheWay == LockedFile::WriteLock::Flock) {
        look.state = Look::Held;
        return look;
    }
    // Read locks only, flocks or a process's locks: a copy replacing the
    // file or of an earlier version, or programs that are not this one.
    // Where the system lists no lock, its answer for the file.
    const Holding h = holding(fd.fd(), st, dir);
    bool held = h.by == Holding::Program;
    if (h.by == Holding::Unknown)
        held = *inTheWay == LockedFile::WriteLock::OpenFile;
    if (held) {
        look.state = Look::Held;
        look.holder = h.holder;
    }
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

namespace {

// Who holds a lock file (fd, whose text is text) that nobody locks or that
// nothing can lock, by its text: nobody where it names nobody, a program of
// this computer that no longer runs, or the one of another computer that
// the user chose to take over (seen).
std::optional<ProjectLock::Holder> holderByText(const QByteArray &text, int fd, const ProjectLock::Holder *seen)
{
    ProjectLock::Holder named = parseHolder(text, fd);
    if (!named.isNamed())
        return std::nullopt;
    if (named.ofThisComputer())
        return named.runsHere() ? std::optional(named) : std::nullopt;
    if (seen && named.sameAs(*seen))
        return std::nullopt;
    named.mayTakeOver = true;
    return named;
}

} // namespace

ProjectLock::Turn ProjectLock::refuse(const Taking &t, int error)
{
    m_refusal = t.why;
    return Turn::done(refuse(t.why.kind, error));
}

ProjectLock::Turn ProjectLock::inUse(const Holder &holder)
{
    m_holder = holder;
    qCDebug(lcProject) << "project in use:" << m_holder.pid << m_holder.host << m_holder.user;
    return Turn::done(InUse);
}

ProjectLock::Result ProjectLock::lockExisting(const QString &dir, const QByteArray &text)
{
    return take(dir, nullptr, &text);
}

ProjectLock::Result ProjectLock::take(const QString &dir, const Holder *seen, const QByteArray *existing)
{
    unlock();
    m_holder = Holder();
    m_refusal = Refusal();
    // A folder nobody can write to: nothing can be saved there either.
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES)) {
        const int error = errno;
        struct stat st;
        const bool file = ::lstat(QFile::encodeName(pathIn(dir)).constData(), &st) == 0 && S_ISREG(st.st_mode);
        const Refusal::Kind kind = file ? notOwn(st) : Refusal::None;
        return refuse(kind == Refusal::None || kind == Refusal::OpenToOthers ? Refusal::Folder : kind, error);
    }
    // However often the lock path is looked at, the system's list of locks
    // is read once, and its holders looked for for about a second in all.
    const procfacts::OneAction oneAction;
    static constexpr Step steps[] = {&ProjectLock::openFile, &ProjectLock::lockFile, &ProjectLock::decideByText,
                                     &ProjectLock::replaceForeign, &ProjectLock::holdFile};
    Taking t(dir, seen, existing);
    for (int look = 0; look < MaxLockLooks; ++look) {
        t.lookAgain();
        Turn turn = Turn::on();
        for (const Step step : steps) {
            turn = (this->*step)(t);
            if (turn.way != Turn::On)
                break;
        }
        if (turn.way == Turn::Done)
            return turn.result;
    }
    qCDebug(lcProject) << "lock file replaced again and again:" << t.path;
    m_holder = t.holder;
    return InUse;
}

ProjectLock::Turn ProjectLock::openFile(Taking &t)
{
    // A FIFO, device or folder there is never opened; a link not followed.
    const bool there = ::lstat(t.name.constData(), &t.st) == 0 || errno != ENOENT;
    if (there && !S_ISREG(t.st.st_mode)) {
        qCDebug(lcProject) << "lock path is no regular file:" << t.path;
        return Turn::done(NotAFile);
    }
    int error = seam(Call::Open, t.path);
    if (error == 0 && !there && !t.existing)
        return create(t);
    if (error == 0) {
        t.fd.reset(UniqueFd(::open(t.name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)));
        error = t.fd ? 0 : errno;
        // One this program may not write is looked at only.
        if (error == EACCES || error == EPERM) {
            t.writable = false;
            t.fd.reset(UniqueFd(::open(t.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)));
            error = t.fd ? 0 : errno;
        }
    }
    if (!t.fd && error == ENOENT)
        return t.existing ? Turn::done(refuse(Refusal::Changed, error)) : Turn::again();
    if (!t.fd)
        return unopenedFile(t, error);
    if (::fstat(t.fd.fd(), &t.st) != 0 || !S_ISREG(t.st.st_mode))
        return Turn::done(NotAFile);
    t.text = readText(t.fd.fd());
    if (t.existing && t.text != *t.existing) {
        qCDebug(lcProject) << "lock file no longer the one looked at, left:" << t.path;
        return Turn::done(refuse(Refusal::Changed, 0));
    }
    t.why.kind = notOwn(t.st);
    if (t.why.kind == Refusal::None && !t.writable)
        t.why.kind = Refusal::Unwritable;
    return Turn::on();
}

ProjectLock::Turn ProjectLock::unopenedFile(Taking &t, int error)
{
    qCDebug(lcProject) << "lock file not opened:" << t.path << std::strerror(error);
    if (error == ELOOP || error == EISDIR || error == ENXIO)
        return Turn::done(NotAFile);
    t.why.kind = Refusal::Open;
    // Another user's, which this one may not open.
    const Unopened other = unopened(t.name, error, t.dir);
    if (other.copy)
        return inUse(*other.copy);
    if (other.regular) {
        t.why.user = otherUser(other.st.st_uid);
        // Where the system lists every lock on the disk, one no copy of the
        // program holds is nobody's: replaced.
        if (procfacts::locksListedFor(t.dir)) {
            qCDebug(lcProject) << "lock file of another user, held by no copy, replaced:" << t.path;
            t.st = other.st;
            t.guard = Guard::LockList;
            return replace(t);
        }
    }
    return refuse(t, error);
}

ProjectLock::Turn ProjectLock::lockFile(Taking &t)
{
    const LockedFile::Answer answer = lockWhole(t.fd, t.path, t.lockKind());
    if (answer == LockedFile::Answer::Busy)
        return busyFile(t);
    // Locked a file its holder removed as it let go: the one at the path now is another.
    if (answer == LockedFile::Answer::Taken && !pathNames(t.name, t.fd.fd()))
        return Turn::again();
    // Only the file looked at is kept (lockExisting()): its text may have
    // changed between that look and the lock.
    if (t.existing && readText(t.fd.fd()) != *t.existing) {
        qCDebug(lcProject) << "lock file changed as it was locked, left:" << t.path;
        return Turn::done(refuse(Refusal::Changed, 0));
    }
    return Turn::on();
}

ProjectLock::Turn ProjectLock::busyFile(Taking &t)
{
    const Holding h = holding(t.fd.fd(), t.st, t.dir, t.fd.metFlock());
    // Its holder replaced or removed it meanwhile (and may have let go of
    // it before the look at who holds it): the file at the path now is another.
    if (!pathNames(t.name, t.fd.fd()))
        return Turn::again();
    // Its holder let go of it meanwhile: it is locked again. A flock that
    // no process is found holding may have been let go since (nothing but
    // a lock call tells): where the lock is free now, it is looked at again.
    if (h.by == Holding::LetGo
        || (h.flockUnnamed && lockWhole(t.fd, t.path, t.lockKind()) != LockedFile::Answer::Busy)) {
        qCDebug(lcProject) << "lock file let go of as it was looked at:" << t.path;
        return Turn::again();
    }
    // Only the file looked at is taken (lockExisting()): a lock on it, of
    // whoever, keeps it as it is.
    if (t.existing) {
        qCDebug(lcProject) << "lock file held, left:" << t.path << h.holder.pid << h.holder.program;
        return inUse(h.holder);
    }
    const bool otherFolder = lockOfAnotherFolder(t.st, t.text, t.dir);
    // Where the system does not tell, whoever holds it is taken for a copy.
    if (h.by != Holding::OthersOnly && !otherFolder)
        return inUse(h.holder);
    if (h.by != Holding::OthersOnly) {
        // Held for the folder that shares the file: that lock stays.
        qCDebug(lcProject) << "lock file held for another folder, replaced:" << t.path;
        t.guard = Guard::Shared;
    } else {
        // Only programs that are not this one hold a lock on it: that lock
        // is nobody's, and the file not the program's own.
        qCDebug(lcProject) << "lock file held by another program:" << t.path << h.holder.pid << h.holder.program;
        t.why.kind = Refusal::Locked;
        t.why.holder = h.holder;
    }
    return Turn::on();
}

ProjectLock::Turn ProjectLock::decideByText(Taking &t)
{
    // No lock on this file system: the text decides.
    if (t.fd.style() != Style::NoLocks)
        return Turn::on();
    if (!lockOfAnotherFolder(t.st, t.text, t.dir)) {
        if (const std::optional<Holder> holder = holderByText(t.text, t.fd.fd(), t.seen))
            return inUse(*holder);
    }
    t.guard = Guard::Text;
    return Turn::on();
}

ProjectLock::Turn ProjectLock::replaceForeign(Taking &t)
{
    if (t.why.kind == Refusal::None)
        return Turn::on();
    qCDebug(lcProject) << "lock file is not the program's own, replaced:" << t.path << t.why.kind;
    return replace(t);
}

ProjectLock::Turn ProjectLock::holdFile(Taking &t)
{
    if (const int failed = hold(std::move(t.fd), t.dir))
        return Turn::done(refuse(Refusal::Unwritable, failed));
    // A copy that replaces this file took no notice of this one if it
    // looked before: it goes on, this one steps back and looks again.
    if (const std::optional<Holder> replacing = replacerBeside(t.dir, t.st.st_ino, m_file.style())) {
        qCDebug(lcProject) << "lock file being replaced by another copy:" << t.path << replacing->pid;
        stepBack(t.text);
        t.holder = *replacing;
        return Turn::again();
    }
    return Turn::done(Taken);
}

ProjectLock::Turn ProjectLock::create(Taking &t)
{
    const QString fresh = safefile::sharedStagingNameFor(t.path);
    const QByteArray freshName = QFile::encodeName(fresh);
    int error = seam(Call::Replace, t.path);
    // Only its owner may open it: no other user can lock it.
    LockedFile fd;
    struct stat there;
    if (error == 0 && (::lstat(t.name.constData(), &there) == 0 || errno != ENOENT))
        return Turn::again();   // a copy just put its own in place
    if (error == 0) {
        fd.reset(UniqueFd(::open(freshName.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600)));
        error = fd ? 0 : errno;
    }
    struct stat st;
    if (error == 0 && (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)))
        error = EEXIST;
    if (error != 0)
        return refuse(t, error);
    // Another copy makes it: it holds it until it has the lock's name.
    if (lockWhole(fd, t.path, LockedFile::Kind::Write) == LockedFile::Answer::Busy) {
        const Holding h = holding(fd.fd(), st, t.dir, fd.metFlock());
        return h.by == Holding::LetGo ? Turn::again() : inUse(h.holder);
    }
    // A copy put the one it held in place meanwhile: the file at that name now is another.
    if (!pathNames(freshName, fd.fd()))
        return Turn::again();
    // What a copy killed there left is written into only where it is the
    // program's own (a lock file that came meanwhile is found as the new
    // one takes the name).
    const bool own = st.st_nlink == 1 && st.st_uid == ::geteuid();
    if (!own) {
        if (::unlink(freshName.constData()) != 0 && errno != ENOENT)
            return refuse(t, errno);
        return Turn::again();
    }
    if ((st.st_mode & 077) != 0)
        (void)::fchmod(fd.fd(), 0600);   // a disk that keeps no modes keeps none
    // It takes the lock's name only with its text (but for lack of room,
    // where the system's lock holds without it).
    const QByteArray text = ownText(t.dir);
    error = newFileText(fd, t.path, text);
    if (error != 0) {
        ::unlink(freshName.constData());
        return refuse(t, error);
    }
    return putInPlace(t, std::move(fd), freshName, text, false);
}

ProjectLock::Turn ProjectLock::replace(Taking &t)
{
    const QString fresh = safefile::stagingNameFor(t.path);
    const QByteArray freshName = QFile::encodeName(fresh);
    LockedFile fd;
    int error = seam(Call::Replace, t.path);
    if (error == 0) {
        fd.reset(UniqueFd(::open(freshName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)));
        error = fd ? 0 : errno;
    }
    if (error != 0)
        return refuse(t, error);
    // Locked and named before it takes the name: the lock path is never
    // free meanwhile.
    const LockedFile::Answer answer = lockWhole(fd, fresh, LockedFile::Kind::Write);
    const QByteArray text = ownText(t.dir);
    // A file not opened is free only by the system's locks: where the new
    // one cannot be locked, there are none to trust.
    if (answer == LockedFile::Answer::Busy || (t.guard == Guard::LockList && fd.style() == Style::NoLocks))
        error = fd.error();
    // It takes the lock's name only with its text (but for lack of room,
    // where the system's lock holds without it).
    if (error == 0)
        error = newFileText(fd, fresh, text);
    if (error != 0) {
        ::unlink(freshName.constData());
        return refuse(t, error);
    }
    // Another copy replacing it at the same time holds its new file beside:
    // each looks for the other once its own is there, so at most one goes on.
    struct stat mine;
    if (::fstat(fd.fd(), &mine) == 0) {
        if (const std::optional<Holder> other = replacerBeside(t.dir, mine.st_ino, fd.style())) {
            ::unlink(freshName.constData());
            qCDebug(lcProject) << "lock file replaced by another copy:" << t.path;
            return inUse(*other);
        }
    }
    // The file looked at is no longer at the lock's path, or a copy of the
    // program took it meanwhile: to be looked at again.
    const bool taken = (t.guard == Guard::LockList && heldByAProgram(nullptr, t.name, t.st, 0))
                       || (t.guard == Guard::Text && readText(t.fd.fd()) != t.text);
    if (!pathIs(t.name, t.st) || taken) {
        ::unlink(freshName.constData());
        return Turn::again();
    }
    return putInPlace(t, std::move(fd), freshName, text, true);
}

ProjectLock::Turn ProjectLock::putInPlace(Taking &t, LockedFile fd, const QByteArray &freshName, const QByteArray &text,
                                          bool replacing)
{
    int error = seam(Call::Rename, t.path);
    if (error == 0)
        error = replacing ? swapIn(freshName, t.name, t.st) : putExclusively(freshName, t.name);
    // Gone from its name: where nothing locks, a copy making the lock file
    // under the same name put it in place first. Or a lock file came (or the
    // one replaced went) meanwhile: it is looked at.
    if (error == ENOENT || error == EEXIST) {
        if (pathNames(freshName, fd.fd()))
            ::unlink(freshName.constData());
        return Turn::again();
    }
    if (error != 0) {
        ::unlink(freshName.constData());
        return refuse(t, error);
    }
    // Another program replaced it at the same time, and came last.
    if (!pathNames(t.name, fd.fd()))
        return Turn::again();
    keep(std::move(fd), t.dir, text);
    return Turn::done(Taken);
}

int ProjectLock::hold(LockedFile file, const QString &dir)
{
    const QByteArray text = ownText(dir);
    if (const int error = writeText(file.fd(), pathIn(dir), text)) {
        qCDebug(lcProject) << "lock text not written:" << pathIn(dir) << std::strerror(error);
        // Without the system's lock the text is all there is.
        if (file.style() == Style::NoLocks)
            return error;
    }
    keep(std::move(file), dir, text);
    return 0;
}

void ProjectLock::stepBack(const QByteArray &textBefore)
{
    // Without the system's lock the text it had goes back.
    if (m_file.style() == Style::NoLocks)
        writeText(m_file.fd(), pathIn(m_dir), textBefore);
    letGo();
}

void ProjectLock::keep(LockedFile file, const QString &dir, const QByteArray &text)
{
    m_file = std::move(file);
    m_dir = dir;
    m_text = text;
    m_holder = Holder();
    qCDebug(lcProject) << "project locked:" << dir << (m_file.style() == Style::NoLocks ? "by its text only" : "");
}

void ProjectLock::letGo()
{
    if (m_file)
        qCDebug(lcProject) << "project let go of:" << m_dir;
    m_file.reset();
    m_dir.clear();
    m_text.clear();
}

void ProjectLock::unlock()
{
    // Removed while still held, so that nobody takes a file about to go.
    if (m_file && stillOwn() && ::unlink(QFile::encodeName(pathIn(m_dir)).constData()) != 0)
        qCDebug(lcProject) << "lock file not removed:" << pathIn(m_dir) << std::strerror(errno);
    letGo();
}

} // namespace project
