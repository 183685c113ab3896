// The system holds the project lock: a lock file nobody holds is taken
// whatever it says, one held by another program is in use, and only where
// the file system cannot lock does the file's text decide (a lock of another
// computer taken over only when the user chooses to). Nothing waits on a
// lock path that is no regular file; a holder whose lock file was replaced
// writes nothing there and leaves the new file alone. A lock file that is
// not the program's own (a second link, another user's) is never written
// into: replaced where nobody holds it, else the project opens read-only
// and says why; only its owner may open it, and a lock another program
// holds on it is nobody's. Who holds a lock is named as the system knows
// it. Two spellings of one folder on a disk that folds case are one
// project.

#include "casefoldingdisk.h"
#include "childprocess.h"
#include "fakemainwindow.h"
#include "fifowatchdog.h"
#include "heldfile.h"
#include "lockcallsend.h"
#include "namespacecopy.h"
#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/procfacts.h"
#include "project/projectlock.h"
#include "project/storedname.h"

#include <QCryptographicHash>
#include <QThread>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <linux/btrfs.h>
#include <sys/mount.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/sysmacros.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <optional>
#include <vector>

using namespace project;

namespace {

const char *const ChildVar = "PROJECTLOCK_CHILD";
const QDateTime LockedSince(QDate(2024, 3, 5), QTime(14, 7));

int knxModel()
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(1);
}

// A lock file as QLockFile writes it, of a program on the computer
// "panel-pc-7": its own file with the host lines of that computer.
QByteArray lockOfOtherHost(qint64 pid)
{
    QTemporaryDir scratch;
    QLockFile real(scratch.filePath("lock"));
    if (!real.tryLock(0))
        return QByteArray();
    QList<QByteArray> lines = readFile(scratch.filePath("lock")).split('\n');
    lines[0] = QByteArray::number(pid);
    lines[2] = "panel-pc-7";
    // The machine and boot ids QLockFile adds after the host name.
    for (int i = 3; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            lines[i] = QByteArray(lines.at(i).size(), 'a');
    }
    return lines.join('\n');
}

// A program that ended, with this computer's host name and `machine` as
// its machine id (a cloned computer keeps the host name).
QByteArray lockOfEndedProgram(const QByteArray &machine)
{
    return QByteArray::number(endedProcess()) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"
           + QSysInfo::machineHostName().toUtf8() + "\n" + machine + "\n";
}

// A lock of process pid on this computer, of the boot boot.
QByteArray lockOfThisComputer(qint64 pid, const QByteArray &boot)
{
    return QByteArray::number(pid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"
           + QSysInfo::machineHostName().toUtf8() + "\n" + QSysInfo::machineUniqueId() + "\n" + boot + "\n";
}

// Makes dir with a lock file in it as a copy of the program that ended
// leaves it (only its owner may open it); gives its path.
QString endedCopysLockIn(const QString &dir)
{
    const QString path = ProjectLock::pathIn(dir);
    if (QDir().mkpath(dir)) {
        writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
        ::chmod(QFile::encodeName(path).constData(), 0600);
    }
    return path;
}

const QByteArray EarlierBoot = "0f0e0d0c-0b0a-4908-8706-050403020100";

// A lock file of the program's text as a rewrite to a shorter one leaves it
// where it is killed before its cut (see rewriteKilledBeforeItsCut).
const QString KilledBeforeItsCut = QStringLiteral(".panel.lock=<lock rewritten shorter, killed before its cut>");

// A user other than the one running the tests ("nobody").
constexpr uid_t OtherUser = 65534;

// The file outside the project that a hard link at the lock names.
QString outsideFileOf(const QString &dir)
{
    return dir + "/../../outside.txt";
}

ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

void setSince(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(LockedSince, QFileDevice::FileModificationTime));
}

// Puts what the row names at the lock path of dir: a lock file as the
// program leaves it (only its owner may open it), or what the row says.
void placeAtLock(const QString &dir, const QString &what)
{
    const QString path = ProjectLock::pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    if (what == "nothing") {
    } else if (what == "empty") {
        writeFile(path, QByteArray());
    } else if (what == "no lock text") {
        writeFile(path, "\n\n\n");
    } else if (what == "ended program") {
        writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
    } else if (what == "other machine") {
        writeFile(path, lockOfEndedProgram("0123456789abcdef0123456789abcdef"));
    } else if (what == "other host") {
        writeFile(path, lockOfOtherHost(4711));
        setSince(path);
    } else if (what == "stale, FIFO helper") {
        writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
        QCOMPARE(::mkfifo(QFile::encodeName(path + ".rmlock").constData(), 0600), 0);
    } else if (what == "running, earlier boot") {
        writeFile(path, lockOfThisComputer(1, EarlierBoot));
    } else if (what == "running, this boot") {
        writeFile(path, lockOfThisComputer(1, QSysInfo::bootUniqueId()));
    } else if (what == "link outside") {
        writeFile(outsideFileOf(dir), "outside");
        QCOMPARE(::link(QFile::encodeName(outsideFileOf(dir)).constData(), name.constData()), 0);
    } else if (what.startsWith("other user")) {
        writeFile(path, what.endsWith("running")
                            ? lockOfThisComputer(QCoreApplication::applicationPid(), QSysInfo::bootUniqueId())
                            : lockOfEndedProgram(QSysInfo::machineUniqueId()));
        QCOMPARE(::chown(name.constData(), OtherUser, OtherUser), 0);
        QCOMPARE(::chmod(name.constData(), 0644), 0);
    } else if (what == "open to others") {
        writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
        QCOMPARE(::chmod(name.constData(), 0644), 0);
    } else if (what == "open to its group") {
        writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
        QCOMPARE(::chmod(name.constData(), 0640), 0);
    } else if (what == "FIFO") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (what == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (what == "link to a FIFO") {
        const QByteArray fifo = QFile::encodeName(dir + "/../../fifo");
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(::symlink(fifo.constData(), name.constData()), 0);
    }
    struct stat st;
    if (!what.startsWith("other user") && !what.startsWith("open to") && ::lstat(name.constData(), &st) == 0
        && S_ISREG(st.st_mode) && st.st_nlink == 1)
        QCOMPARE(::chmod(name.constData(), 0600), 0);
}

// Skips a row that needs a file of another user where the tests cannot
// make one.
#define SKIP_WITHOUT_OTHER_USER(what)                                                                  \
    if (QString(what).startsWith("other user") && ::geteuid() != 0)                                   \
        QSKIP("a file of another user can be made only by root");

bool strange(const QString &what)
{
    return what == "FIFO" || what == "folder" || what == "link to a FIFO";
}

QStringList fifosOf(const QString &dir, const QString &what)
{
    if (what == "FIFO")
        return {ProjectLock::pathIn(dir)};
    if (what == "link to a FIFO")
        return {dir + "/../../fifo"};
    if (what == "stale, FIFO helper")
        return {ProjectLock::pathIn(dir) + ".rmlock"};
    return {};
}

// Counts the opens of a file while it lives, however short (inotify).
class OpenWatch
{
public:
    explicit OpenWatch(const QString &path)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd)
            m_watch = ::inotify_add_watch(m_fd.get(), QFile::encodeName(path).constData(), IN_OPEN);
    }
    bool isWatching() const { return m_watch >= 0; }
    // The opens since the last call.
    int opens() const
    {
        int n = 0;
        alignas(struct inotify_event) char events[4096];
        ssize_t got;
        while ((got = ::read(m_fd.get(), events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto *e = reinterpret_cast<const struct inotify_event *>(events + at);
                n += (e->mask & IN_OPEN) ? 1 : 0;
                at += ssize_t(sizeof(struct inotify_event) + e->len);
            }
        }
        return n;
    }

private:
    UniqueFd m_fd;
    int m_watch = -1;
};

// Makes the lock's system calls fail with an error while it lives: the lock
// call (a file system that cannot lock), the open (a read-only one), the
// making of a new lock file (a folder that cannot be written); for the
// lock files below `under` only, where given.
struct LockCallFails
{
    LockCallFails(ProjectLock::Call failing, int error, const QString &under = QString())
        : LockCallFails(QList<int>{int(failing)}, error, under)
    {
    }
    LockCallFails(const QList<int> &failing, int error, const QString &under = QString())
    {
        ProjectLock::setTestHook([failing, error, under](ProjectLock::Call call, const QString &path) {
            return failing.contains(int(call)) && path.startsWith(under) ? error : 0;
        });
    }
    ~LockCallFails() { ProjectLock::setTestHook({}); }
    LockCallFails(const LockCallFails &) = delete;
    LockCallFails &operator=(const LockCallFails &) = delete;
};

// The system's list of locks as a read torn by locks that come and go
// gives it, while it lives: the lines of the file ino left out of every
// other read (the first, third, ...), or its open-file locks' or flocks'
// lines left out of every read, or its write locks listed as the read
// locks that a read taken earlier saw; or, as it is first looked at, its
// holder lets go, and the lines are left out of that read. meanwhile is
// what the holder does as it is first looked at: at the first read of the
// list, or of an fdinfo of the process unseen, whose open files cannot be
// looked into (as another user's).
struct TornListOfLocks
{
    enum Tear { MissedEveryOtherRead, OpenFileLocksMissed, ListedAsReadLocks, LetGoAsRead, FlocksMissed };
    TornListOfLocks(ino_t ino, Tear tear, std::function<void()> meanwhile = {}, pid_t unseen = 0)
    {
        const QByteArray where = ':' + QByteArray::number(quint64(ino)) + ' ';
        const QByteArray hidden = "/proc/" + QByteArray::number(unseen) + "/fdinfo/";
        procfacts::setTestHook([this, where, tear, meanwhile, unseen, hidden](const QByteArray &path,
                                                                             const QByteArray &text) {
            const bool list = path == "/proc/locks";
            const bool hide = unseen > 0 && path.startsWith(hidden);
            if ((list || hide) && !lookedAt && meanwhile) {
                lookedAt = true;
                meanwhile();
            }
            if (hide)
                return QByteArray();
            if (!list)
                return text;
            ++reads;
            const auto missed = [&](const QByteArray &line) {
                switch (tear) {
                case MissedEveryOtherRead:
                    return reads % 2 == 1;
                case OpenFileLocksMissed:
                    return line.contains("OFDLCK");
                case FlocksMissed:
                    return line.contains("FLOCK");
                case ListedAsReadLocks:
                    return false;
                case LetGoAsRead:
                    return true;
                }
                return false;
            };
            QByteArray torn;
            for (QByteArray line : text.split('\n')) {
                if (line.contains(where) && missed(line))
                    continue;
                if (line.contains(where) && tear == ListedAsReadLocks)
                    line.replace("WRITE", "READ ");
                torn += line + '\n';
            }
            return torn;
        });
    }
    ~TornListOfLocks() { procfacts::setTestHook({}); }
    TornListOfLocks(const TornListOfLocks &) = delete;
    TornListOfLocks &operator=(const TornListOfLocks &) = delete;
    int reads = 0;
    bool lookedAt = false;
};

// Counts the reads of the system's list of locks while it lives; the open
// files of the process unseen cannot be looked into (as another user's).
struct ListReads
{
    explicit ListReads(QList<pid_t> unseen = {})
    {
        QList<QByteArray> hidden;
        for (const pid_t pid : unseen)
            hidden << "/proc/" + QByteArray::number(pid) + "/fdinfo/";
        procfacts::setTestHook([this, hidden](const QByteArray &path, const QByteArray &text) {
            count += path == "/proc/locks";
            return std::any_of(hidden.begin(), hidden.end(), [&](const QByteArray &h) { return path.startsWith(h); })
                ? QByteArray() : text;
        });
    }
    ~ListReads() { procfacts::setTestHook({}); }
    ListReads(const ListReads &) = delete;
    ListReads &operator=(const ListReads &) = delete;
    int count = 0;
};

// A notifier that says yes, unrecorded, to the program's question whether
// a Save As replaces the project in its folder, while replacing is set.
struct ReplacingNotifier : RecordingNotifier
{
    bool replacing = false;
    int message(Icon icon, QObject *parent, const QString &title, const QString &text, int buttons,
                int defaultButton) override
    {
        if (replacing && icon == Question && text.contains(QStringLiteral("Replace the project in")))
            return Yes;
        return RecordingNotifier::message(icon, parent, title, text, buttons, defaultButton);
    }
};

// A running program as the tests drive it.
struct Program
{
    ReplacingNotifier rec;
    MyDatabase db;
    FakeMainWindow win{db};

    void open(const QString &marker)
    {
        rec.openNames << marker;
        db.sOpenProject();
    }
    // A new project with a page; then Save As onto marker (its project
    // replaced, where the program asks), or (not saving it) Open of marker.
    void saveOverOrOpen(const QString &marker, bool saving)
    {
        db.newProjectForModel(knxModel());
        win.addPage(QStringLiteral("Other"), 0);
        if (saving) {
            rec.saveNames << marker;
            rec.replacing = true;
            db.sSaveProject();
            rec.replacing = false;
        } else {
            rec.answers.prepend(Notifier::No);   // at the prompt to save the new project
            open(marker);
        }
    }
    // Changes the open project and saves it in place.
    void changeAndSave()
    {
        win.addPage(QStringLiteral("More"), 0);
        db.sChangeNeedSave();
        db.sSaveProject();
    }
};

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(QString(line).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::fflush(stdout);
}

// Waits for a line on standard input; false at its end.
bool lineArrives()
{
    char c = 0;
    ssize_t n = 0;
    while ((n = ::read(0, &c, 1)) > 0 && c != '\n') {
    }
    return n > 0;
}

// The operations of LockOfAnotherProgram beside flock's: a process's POSIX
// write lock (lockf), as another program than this one may hold; the same
// of a process that goes on running this program; an open-file read lock;
// an open-file write lock; the same of a process that goes on running this
// program.
constexpr int Lockf = -1;
constexpr int LockfOfACopy = -2;
constexpr int OpenFileRead = -3;
constexpr int OpenFileWrite = -4;
constexpr int OpenFileWriteOfACopy = -5;
// The lock of a copy of the program, taken by ProjectLock on the folder of
// the lock file.
constexpr int CopysLock = -6;
// 4,000 lockfs, each on a byte of its own: the system's list of locks gets
// some 50 pages longer.
constexpr int ManyLockfs = -7;

// Takes the lock operation names on fd without waiting; true when taken.
bool lockAs(int fd, int operation)
{
    if (operation == Lockf || operation == LockfOfACopy)
        return ::lockf(fd, F_TLOCK, 0) == 0;
    if (operation == ManyLockfs)
        return lockEveryOtherByte(fd, F_SETLK, 4000);
    if (operation != OpenFileRead && operation != OpenFileWrite && operation != OpenFileWriteOfACopy)
        return ::flock(fd, operation) == 0;
    struct flock range = {};
    range.l_type = operation == OpenFileRead ? F_RDLCK : F_WRLCK;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// Whether the lock operation names is still on the file at path, of the
// process pid where the system says whose it is (flock: the lock of a
// shared flock keeps an exclusive one off).
bool stillLocked(const QString &path, int operation, pid_t pid)
{
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (!fd)
        return false;
    if (operation == Lockf)
        return ::fcntl(fd.get(), F_GETLK, &range) == 0 && range.l_type != F_UNLCK && range.l_pid == pid;
    if (operation == OpenFileWrite)
        return ::fcntl(fd.get(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// A process of a program that is not this one (by default of another user,
// who may only read the project, with a shared lock) holding a lock on a
// file: a flock, or one of the operations above; of another user started
// by root only. It runs "sleep" once it holds it, but for the operations
// of a copy, which go on running this program.
struct LockOfAnotherProgram
{
    pid_t pid = -1;
    // How many descriptors of the file it holds open before the one it
    // locks: those the system lists first, and a look at its open files meets first.
    int crowd = 0;
    bool start(const QString &path, bool otherUser = true, int operation = LOCK_SH)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return false;
        const QByteArray name = QFile::encodeName(path);
        const pid_t test = ::getpid();
        pid = forkAlone();
        if (pid == 0) {
            char ok = '0';
            if ((!otherUser || (::setgroups(0, nullptr) == 0 && ::setgid(OtherUser) == 0 && ::setuid(OtherUser) == 0))
                && endsWithTheTest(test)) {
                const bool ofACopy = operation == LockfOfACopy || operation == OpenFileWriteOfACopy;
                const bool posix = operation == Lockf || operation == OpenFileWrite || operation == ManyLockfs || ofACopy;
                bool crowded = crowdOpen(name);
                if (operation == CopysLock) {
                    static ProjectLock lock;
                    crowded = crowded && lock.lock(QFileInfo(path).path()) == ProjectLock::Taken;
                } else {
                    const int fd = crowded ? ::open(name.constData(), posix ? O_RDWR : O_RDONLY) : -1;
                    crowded = fd >= 0 && lockAs(fd, operation);
                }
                if (crowded)
                    ok = '1';
            }
            if (::write(ready[1], &ok, 1) == 1 && ok == '1') {
                if (operation != LockfOfACopy && operation != OpenFileWriteOfACopy && operation != CopysLock)
                    ::execlp("sleep", "sleep", "infinity", static_cast<char *>(nullptr));
                ::close(ready[1]);
                for (;;)
                    ::pause();
            }
            ::_exit(1);
        }
        ::close(ready[1]);
        // Its answer, then the end of the pipe: it runs "sleep" from then on.
        QByteArray said;
        const bool locked = pid > 0 && readFromChild(ready[0], pid, &said, "take its lock") && said == "1";
        ::close(ready[0]);
        return locked;
    }
    // Opens the crowd of descriptors of the file name.
    bool crowdOpen(const QByteArray &name) const
    {
        if (!allowDescriptors(crowd))
            return false;
        for (int i = 0; i < crowd; ++i) {
            if (::open(name.constData(), O_RDONLY) < 0)
                return false;
        }
        return true;
    }
    ~LockOfAnotherProgram()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitForChild(pid, nullptr, "end, killed");
        }
    }
};

// While it lives, the looks for who holds a lock are timed on a clock of
// the test's, which each look at one of process pid's open files moves on
// by a millisecond (looked counts them).
struct LookTicks
{
    qint64 now = 0;
    int looked = 0;
    explicit LookTicks(pid_t pid)
    {
        const QByteArray itsFiles = "/proc/" + QByteArray::number(pid) + "/fdinfo/";
        procfacts::setTestClock([this] { return now; });
        procfacts::setTestHook([this, itsFiles](const QByteArray &file, const QByteArray &text) {
            if (file.startsWith(itsFiles)) {
                ++looked;
                ++now;
            }
            return text;
        });
    }
    ~LookTicks()
    {
        procfacts::setTestHook({});
        untimedNaming();
    }
    LookTicks(const LookTicks &) = delete;
    LookTicks &operator=(const LookTicks &) = delete;
};

// The kernel's answers to the questions who holds a lock on a file, as the
// test scripts them while it lives, a letter per question: 'a' answered at
// once; 'l' silent until it is given up, then let go (letGo()); 's' silent
// until the fixture goes. Questions beyond the script are answered. The
// test's clock stands, but moves 2 s at each look at it while a question is
// held, and 2 s as a look reads the fdinfo spender (a walk into the test's
// own descriptor). The fdinfo of the process unseen is not read (as
// another user's); the reads of the list of locks are counted.
struct ScriptedKernel
{
    ScriptedKernel(const QString &script, const QByteArray &spender, pid_t unseen = 0)
        : m_held(script.size())
    {
        const QByteArray hidden = "/proc/" + QByteArray::number(unseen) + "/fdinfo/";
        for (std::promise<void> &p : m_held)
            m_going.push_back(p.get_future().share());
        procfacts::setTestClock([this] { return now += held > 0 ? 2000 : 0; });
        procfacts::setTestHook([this, script, spender, unseen, hidden](const QByteArray &path, const QByteArray &text) {
            now += path == spender ? 2000 : 0;
            lists += path == "/proc/locks";
            if (unseen > 0 && path.startsWith(hidden))
                return QByteArray();
            if (!path.startsWith("/proc/self/fd/"))
                return text;
            const int question = questions++;
            if (question < script.size() && script.at(question) != 'a') {
                ++held;
                m_going.at(question).wait_for(std::chrono::milliseconds(ChildDeadlineMs));
                --held;
            }
            return text;
        });
    }
    ~ScriptedKernel()
    {
        for (int question = 0; question < int(m_held.size()); ++question)
            free(question);
        ended();
        procfacts::setTestHook({});
        untimedNaming();
    }
    ScriptedKernel(const ScriptedKernel &) = delete;
    ScriptedKernel &operator=(const ScriptedKernel &) = delete;
    // Lets the question go and waits until the thread that asked it ended.
    bool letGo(int question)
    {
        free(question);
        return ended();
    }
    // Threads the looks started that have not ended.
    int threadsLeft() const { return int(QDir("/proc/self/task").count() - m_threads); }
    std::atomic<qint64> now = 0;
    std::atomic<int> questions = 0;
    std::atomic<int> held = 0;   // questions silent now
    std::atomic<int> lists = 0;

private:
    void free(int question)
    {
        if (!m_let.contains(question)) {
            m_let.insert(question);
            m_held.at(question).set_value();
        }
    }
    // Whether every thread the looks started ended, waited for until a deadline.
    bool ended() const
    {
        const auto deadline = childprocess::after(ChildDeadlineMs);
        while (threadsLeft() > 0 && childprocess::left(deadline) > 0)
            ::poll(nullptr, 0, 1);
        return threadsLeft() <= 0;
    }

    const qsizetype m_threads = QDir("/proc/self/task").count();
    std::vector<std::promise<void>> m_held;
    std::vector<std::shared_future<void>> m_going;
    QSet<int> m_let;
};

// A copy of the program (forked) making dir's lock file, stopped once it
// holds the new file, before it writes its text there; writeText() lets it
// write the text and stops it again before the file takes the lock's name.
struct CopyMakingTheLock
{
    pid_t pid = -1;
    bool start(const QString &dir)
    {
        int at[2];
        int go[2];
        if (::pipe2(at, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0)
            return false;
        const pid_t test = ::getpid();
        pid = forkAlone();
        if (pid == 0) {
            ::close(at[0]);
            ::close(go[1]);
            if (!endsWithTheTest(test))
                ::_exit(1);
            ::signal(SIGPIPE, SIG_IGN);
            // The test done with it (its ends of the pipes closed), it ends.
            ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
                if (call == ProjectLock::Call::Write || call == ProjectLock::Call::Rename) {
                    char c = 'a';
                    if (::write(at[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1)
                        ::_exit(0);
                }
                return 0;
            });
            ProjectLock lock;
            lock.lock(dir);
            ::_exit(0);
        }
        ::close(at[1]);
        ::close(go[0]);
        m_at = at[0];
        m_go = go[1];
        return pid > 0 && stopped();
    }
    void writeText()
    {
        const char c = 'g';
        QVERIFY(::write(m_go, &c, 1) == 1 && stopped());
    }
    void kill()
    {
        ::kill(pid, SIGKILL);
        end();
    }
    ~CopyMakingTheLock() { end(); }

private:
    bool stopped()
    {
        QByteArray c;
        return readFromChild(m_at, pid, &c, "stop at its next call", 1) && c.size() == 1;
    }
    void end()
    {
        for (int *fd : {&m_at, &m_go}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        if (pid > 0 && !m_ended)
            waitForChild(pid, nullptr, "end");
        m_ended = true;
    }
    bool m_ended = false;
    int m_at = -1;   // a byte each time it stops
    int m_go = -1;   // a byte lets it go on; its end, on to the end
};

// The program's lock text of a process with a long number in dir's lock
// file, rewritten by a copy to its own, shorter one, which is killed before
// the file is cut to it.
void rewriteKilledBeforeItsCut(const QString &dir)
{
    const QString path = ProjectLock::pathIn(dir);
    QList<QByteArray> lines = theProgramsLockText().split('\n');
    lines[0] = "4000000000";   // longer than any number the system gives a process
    const QByteArray before = lines.join('\n');
    QVERIFY(ProjectLock::isProgramsText(before));
    writeFile(path, before);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray name = QFile::encodeName(dir);
    const pid_t copy = forkAlone();
    if (copy == 0) {
        ProjectLock::setTestHook([](ProjectLock::Call call, const QString &) {
            if (call == ProjectLock::Call::Cut)
                ::raise(SIGKILL);
            return 0;
        });
        ProjectLock lock;
        lock.lock(QFile::decodeName(name));
        ::_exit(0);
    }
    int status = 0;
    QVERIFY(waitForChild(copy, &status, "lock"));
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the copy was not killed before its cut");
    const QByteArray left = readFile(path);
    QCOMPARE(left.size(), before.size());
    QVERIFY(left.startsWith(QByteArray::number(copy) + '\n'));
}

// lock() gave result where another program, a process pid of "sleep" run
// by user (empty: this one), holds a lock on the lock file that is not of
// the program's kind, and the file cannot be replaced: that program is named.
void refusedNaming(const ProjectLock &lock, ProjectLock::Result result, qint64 pid, const QString &user)
{
    QCOMPARE(int(result), int(ProjectLock::Unavailable));
    QCOMPARE(int(lock.refusal().kind), int(ProjectLock::Refusal::Locked));
    QCOMPARE(lock.refusal().holder.pid, pid);
    QCOMPARE(lock.refusal().holder.program, QStringLiteral("sleep"));
    QCOMPARE(lock.refusal().holder.user, user);
}

// lock holds the lock of dir: another copy is told that this one holds it.
void holdsAgainstACopy(const ProjectLock &lock, const QString &dir)
{
    QVERIFY(lock.stillOwn());
    ProjectLock second;
    QCOMPARE(second.lock(dir), ProjectLock::InUse);
    QCOMPARE(second.holder().pid, QCoreApplication::applicationPid());
}

// What lock() of dir gives in a process of the user OtherUser, as that
// user's copy of the program meets it (hook: the lock's seam there): the
// result and the kind of refusal; nothing where no such process could be
// had. Its lock file stays, as a copy killed leaves it.
std::optional<std::pair<int, int>> lockAsOtherUser(const QString &dir, const ProjectLock::Hook &hook = {})
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(dir);
    const pid_t child = forkAlone();
    if (child == 0) {
        char answer[2] = {char(-1), char(-1)};
        ProjectLock::setTestHook(hook);
        ProjectLock lock;
        if (::setgroups(0, nullptr) == 0 && ::setgid(OtherUser) == 0 && ::setuid(OtherUser) == 0) {
            answer[0] = char(lock.lock(QFile::decodeName(name)));
            answer[1] = char(lock.refusal().kind);
        }
        const ssize_t n = ::write(ready[1], answer, sizeof answer);
        ::_exit(n == sizeof answer ? 0 : 1);
    }
    ::close(ready[1]);
    QByteArray answer;
    const bool told = child > 0 && readFromChild(ready[0], child, &answer, "lock as another user")
                      && waitForChild(child, nullptr, "end") && answer.size() == 2;
    ::close(ready[0]);
    if (!told || answer[0] == char(-1))
        return std::nullopt;
    return std::pair<int, int>(answer[0], answer[1]);
}

// ProjectLock::lookIn(dir) as a process of a process namespace of its own
// sees it, which sees no process of this one's (as in a container): the
// state, the holder's process and whether it is unseen; nothing where no
// such namespace can be made.
std::optional<ProjectLock::Look> lookFromOwnProcessNamespace(const QString &dir)
{
    int told[2];
    if (::pipe2(told, O_CLOEXEC) != 0)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(dir);
    const pid_t child = forkAlone();
    if (child == 0) {
        if (::unshare(CLONE_NEWPID) != 0)
            ::_exit(1);
        // The first process of the namespace, with a /proc of its own,
        // ended with the one that waits for it.
        const pid_t first = ::fork();
        if (first == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            qint64 answer[3] = {-1, -1, -1};
            if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && ::mount("proc", "/proc", "proc", 0, nullptr) == 0) {
                const ProjectLock::Look look = ProjectLock::lookIn(QFile::decodeName(name));
                answer[0] = look.state;
                answer[1] = look.holder.pid;
                answer[2] = look.holder.unseen;
            }
            ::_exit(::write(told[1], answer, sizeof answer) == sizeof answer ? 0 : 1);
        }
        int status = 1;
        ::_exit(first > 0 && ::waitpid(first, &status, 0) == first && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    ::close(told[1]);
    qint64 answer[3] = {-1, -1, -1};
    QByteArray said;
    const bool read = child > 0 && readFromChild(told[0], child, &said, "look from its namespace")
                      && waitForChild(child, nullptr, "end") && said.size() == sizeof answer;
    ::close(told[0]);
    if (read)
        std::memcpy(answer, said.constData(), sizeof answer);
    if (!read || answer[0] < 0)
        return std::nullopt;
    ProjectLock::Look look;
    look.state = ProjectLock::Look::State(answer[0]);
    look.holder.pid = answer[1];
    look.holder.unseen = answer[2] == 1;
    return look;
}

// Another copy of this program, started now, that runs until it goes.
struct WaitingCopy
{
    QProcess process;
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(ChildVar, QStringLiteral("wait"));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("heldLockIsInUse")});
        return startWithin(process, "start");
    }
    qint64 pid() const { return process.processId(); }
    ~WaitingCopy()
    {
        process.closeWriteChannel();
        finishWithin(process, "end as its input closed");
    }
};

// Child: opens dir's project, stopping at its lock call ("at lock") and
// again once it holds the lock, before it writes its name ("locked"), each
// time until a line arrives; says what happened and keeps the project open
// until its standard input closes.
void runOpener(const QString &dir)
{
    QDir::setCurrent(dir);
    ProjectLock::setTestHook([](ProjectLock::Call call, const QString &path) {
        if (path.endsWith(QStringLiteral("/Site/.panel.lock"))
            && (call == ProjectLock::Call::Lock || call == ProjectLock::Call::Write)) {
            say(call == ProjectLock::Call::Lock ? QStringLiteral("at lock") : QStringLiteral("locked"));
            lineArrives();
        }
        return 0;
    });
    Program p;
    p.open(dir + QStringLiteral("/Site.prj"));
    QString said = p.rec.messages.isEmpty() && p.win.opens == 1 ? QStringLiteral("open") : QStringLiteral("refused");
    for (const RecordingNotifier::Message &m : std::as_const(p.rec.messages))
        said += QLatin1Char('|') + m.title + QLatin1Char('|') + m.text;
    say(said);
    while (lineArrives()) {
    }
    ::_exit(0);
}

// Two copies of the program forked from this one, each with a new project
// whose page names it, that save it as one marker and keep what they
// saved until letGo(). Each is held where it first opens the lock file of
// that folder until both are there (or one is done before): then one goes
// on, the other lag microseconds later (lag < 0: the first the later).
// (Forked from a process that has no other threads: see runRaces.)
class RacingSaves
{
public:
    explicit RacingSaves(const QString &marker)
        : m_marker(marker)
    {
    }
    ~RacingSaves() { letGo(); }
    static QString pageOf(int copy) { return QStringLiteral("Copy %1").arg(copy); }
    qint64 pidOf(int copy) const { return m_copies[copy].pid; }
    // What each said: the titles of its messages, "|", the first message's text.
    QStringList run(long lag)
    {
        for (int copy = 0; copy < 2; ++copy) {
            int said[2];
            int atLock[2];
            int go[2];
            if (::pipe2(said, O_CLOEXEC) != 0 || ::pipe2(atLock, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0)
                return {};
            const pid_t pid = forkAlone();
            if (pid == 0) {
                // Only this process ends the other copy's waits.
                for (const Copy &other : m_copies) {
                    for (int fd : {other.said, other.atLock, other.go})
                        ::close(fd);
                }
                ::close(said[0]);
                ::close(atLock[0]);
                ::close(go[1]);
                const bool later = copy == (lag < 0 ? 0 : 1);
                saveInChild(copy, later ? std::labs(lag) : 0, said[1], atLock[1], go[0]);
            }
            ::close(said[1]);
            ::close(atLock[1]);
            ::close(go[0]);
            m_copies[copy] = {pid, said[0], atLock[0], go[1]};
        }
        for (Copy &c : m_copies) {
            QByteArray at;   // or its end: it is done
            if (!readFromChild(c.atLock, c.pid, &at, "come to the lock", 1))
                return {};
        }
        for (Copy &c : m_copies) {
            const char go = 'g';
            (void)::write(c.go, &go, 1);
        }
        QStringList answers;
        for (Copy &c : m_copies) {
            QByteArray text;
            if (!readFromChild(c.said, c.pid, &text, "save"))
                return {};
            answers << QString::fromUtf8(text);
        }
        return answers;
    }
    // Both close what they saved and end.
    void letGo()
    {
        for (Copy &c : m_copies) {
            if (c.pid <= 0)
                continue;
            for (int fd : {c.said, c.atLock, c.go})
                ::close(fd);
            waitForChild(c.pid, nullptr, "end");
            c.said = c.atLock = c.go = -1;
        }
    }

private:
    [[noreturn]] void saveInChild(int copy, long lag, int said, int atLock, int go)
    {
        {
            Program p;
            p.db.newProjectForModel(knxModel());
            p.win.addPage(pageOf(copy), 0);
            p.rec.saveNames << m_marker;
            ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &path) {
                if (call == ProjectLock::Call::Open && path.endsWith("/Race/.panel.lock") && atLock >= 0) {
                    char c = 'a';
                    (void)::write(atLock, &c, 1);
                    ::close(atLock);
                    atLock = -1;
                    (void)::read(go, &c, 1);
                    QThread::usleep(lag);
                }
                return 0;
            });
            p.db.sSaveAsProject();
            ProjectLock::setTestHook({});
            ::close(atLock);
            const QByteArray text = (p.rec.titles().join(',') + '|' + p.rec.messages.value(0).text).toUtf8();
            const bool told = ::write(said, text.constData(), size_t(text.size())) == text.size();
            ::close(said);
            char c = 0;
            while (told && ::read(go, &c, 1) > 0) {
            }
        }
        ::_exit(0);
    }

    struct Copy
    {
        pid_t pid = -1;
        int said = -1;     // what it said, then its end
        int atLock = -1;   // a byte once it is at the lock, or its end
        int go = -1;       // a byte lets it go on from the lock, the end lets it end
    };
    const QString m_marker;
    Copy m_copies[2];
};

// Microseconds between the two copies of a race, from one round to the next.
constexpr long LagStep = 40;

// Child: races two copies saving as "Race" in a new folder below base for
// each of rounds rounds, the lag between them swept across the rounds from
// firstLag steps of LagStep on.
// Says for each round "round", its folder, the copies' processes and what
// each said, separated by tabs. Started afresh by the test, it has no
// threads of the program's to lose in a fork.
void runRaces(const QString &base, int firstLag, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir folder(base + "/race-XXXXXX");
        folder.setAutoRemove(false);
        RacingSaves race(folder.path() + "/Race.prj");
        QStringList said = race.run((firstLag + round) * LagStep);
        race.letGo();
        say(QStringList{"round", folder.path(), QString::number(race.pidOf(0)), QString::number(race.pidOf(1))}
                .join('\t')
            + '\t' + said.join('\t'));
    }
    ::_exit(0);
}

// Every entry below dir, lock files and staging files included, with what
// tells it apart: its kind, size, content (SHA-256), inode, links, mode and
// time of its last change. Equal listings are the same files, untouched.
QStringList exactListing(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        const QString content = S_ISREG(st.st_mode)
            ? QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex())
            : QStringLiteral("-");
        out << QStringLiteral("%1 %2 %3 inode %4 links %5 mode %6 changed %7.%8")
                   .arg(QDir(dir).relativeFilePath(path), QString::number(st.st_size), content,
                        QString::number(st.st_ino), QString::number(st.st_nlink), QString::number(st.st_mode, 8),
                        QString::number(st.st_mtim.tv_sec), QString::number(st.st_mtim.tv_nsec));
    }
    out.sort();
    return out;
}

// The program's lock text changed as which says, so that it fails one of
// the checks of what the program writes; a text of another program's.
QByteArray foreignLockText(const QString &which)
{
    const QByteArray programs = theProgramsLockText();
    QList<QByteArray> lines = programs.chopped(1).split('\n');
    const auto joined = [&lines] { return lines.join('\n') + '\n'; };
    if (which == "a bare number")
        return "4711\n";
    if (which == "a number and two lines of another program's")
        return "4242\nOtherApp\nhost\n";
    if (which == "nothing")
        return "";
    if (which == "a line less")
        return lines.removeLast(), joined();
    if (which == "a line more")
        return programs + "more\n";
    if (which == "a line more past the first 4 KB") {
        // A text of the program's form, 4,096 bytes long (its host name that long), and a line after it.
        lines[2].append(QByteArray(4096 - joined().size(), 'x'));
        return joined() + "more\n";
    }
    if (which == "no line end at its end")
        return programs.chopped(1);
    if (which == "lines ended by CR LF")
        return QByteArray(programs).replace("\n", "\r\n");
    if (which == "another program's name")
        lines[1] = "OtherApp";
    else if (which == "no process number first")
        lines[0].prepend("pid ");
    else if (which == "a process number with a leading zero")
        lines[0].prepend("0");
    else if (which == "an empty host name")
        lines[2].clear();
    else if (which == "a carriage return after the host name")
        lines[2].append('\r');
    else if (which == "a machine id of another form")
        lines[3].prepend("machine-");
    else if (which == "a machine id with a letter that is no hexadecimal digit")
        lines[3] = "g" + lines[3].mid(1);
    else if (which == "a boot id of another form")
        lines[4].prepend("boot-");
    else if (which == "a time without its zone")
        lines[5].chop(1);
    else if (which == "a time to the millisecond")
        lines[5].insert(lines[5].size() - 1, ".000");
    else if (which == "a folder of another form")
        lines[6].prepend("folder ");
    return joined();
}

// Child: opens the project dir/Site.prj, then saves it as dir/New.prj and
// is killed at point: once its new lock file in New is made ("lock made"),
// once the lock's text is written ("lock text written"), or once its marker's
// staging file is made ("marker made").
[[noreturn]] void runKilledSaveAs(const QString &dir, const QString &point)
{
    QDir::setCurrent(dir);
    ProjectLock::setTestHook([point](ProjectLock::Call call, const QString &path) {
        if (path.contains(QStringLiteral("/New/"))
            && ((point == "lock made" && call == ProjectLock::Call::Write)
                || (point == "lock text written" && call == ProjectLock::Call::Rename)))
            ::kill(::getpid(), SIGKILL);
        return 0;
    });
    safefile::setFailureHook([point](safefile::Step step, const QString &target) {
        if (point == "marker made" && step == safefile::Step::Write && target.endsWith(QStringLiteral("/New.prj")))
            ::kill(::getpid(), SIGKILL);
        return 0;
    });
    {
        Program p;
        p.open(dir + QStringLiteral("/Site.prj"));
        p.rec.saveNames << dir + QStringLiteral("/New.prj");
        p.db.sSaveAsProject();
    }
    ::_exit(0);
}

// A btrfs disk of its own: an image mounted through a loop device (by
// root, in the test's own mount namespace: see ownmounts.h), on which
// subvolumes and their snapshots are made. A snapshot repeats the inode
// numbers of what it copies, and each subvolume is a device of its own to
// stat. where() is empty, and why() says why, where none can be had.
class BtrfsDisk
{
public:
    BtrfsDisk()
    {
        const QString mkfs =
            QStandardPaths::findExecutable("mkfs.btrfs", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
        if (mkfs.isEmpty()) {
            m_why = "no mkfs.btrfs here (btrfs-progs)";
            return;
        }
        if (::getuid() != 0) {
            m_why = "only root mounts a disk";
            return;
        }
        if (!ownmounts::refused.empty()) {
            m_why = QString::fromStdString(ownmounts::refused);
            return;
        }
        const QString image = m_dir.filePath("btrfs.img");
        const QString mountPoint = m_dir.filePath("disk");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(128 << 20) || !QDir().mkpath(mountPoint)) {
            m_why = "no room for a btrfs image";
            return;
        }
        file.close();
        if (!casefolding::run(mkfs, {"-q", image})) {
            m_why = "mkfs.btrfs failed";
            return;
        }
        QString device;
        const int loop = casefolding::autoclearLoop(image, &device);
        if (loop < 0) {
            m_why = "no loop device for the btrfs image";
            return;
        }
        QFile::remove(image);
        const bool mounted =
            ::mount(QFile::encodeName(device).constData(), QFile::encodeName(mountPoint).constData(), "btrfs", 0,
                    nullptr) == 0;
        m_why = QStringLiteral("btrfs not mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(loop);
        if (mounted) {
            m_where = mountPoint;
            m_why.clear();
        }
    }
    ~BtrfsDisk()
    {
        if (!m_where.isEmpty())
            ::umount2(QFile::encodeName(m_where).constData(), MNT_DETACH);
    }
    const QString &where() const { return m_where; }
    const QString &why() const { return m_why; }
    // A new subvolume; empty where none was made.
    QString subvolume()
    {
        struct btrfs_ioctl_vol_args args = {};
        const QByteArray name = "sub" + QByteArray::number(++m_made);
        std::strncpy(args.name, name.constData(), BTRFS_PATH_NAME_MAX);
        const UniqueFd disk(::open(QFile::encodeName(m_where).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return disk && ::ioctl(disk.get(), BTRFS_IOC_SUBVOL_CREATE, &args) == 0 ? m_where + '/' + name : QString();
    }
    // A snapshot of the subvolume at path; empty where none was made.
    QString snapshot(const QString &path)
    {
        struct btrfs_ioctl_vol_args_v2 args = {};
        const QByteArray name = "snapshot" + QByteArray::number(++m_made);
        std::strncpy(args.name, name.constData(), BTRFS_SUBVOL_NAME_MAX);
        const UniqueFd of(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const UniqueFd disk(::open(QFile::encodeName(m_where).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        args.fd = of.get();
        return of && disk && ::ioctl(disk.get(), BTRFS_IOC_SNAP_CREATE_V2, &args) == 0 ? m_where + '/' + name
                                                                                     : QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_where;
    QString m_why;
    int m_made = 0;
};

} // namespace

class TestProjectLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
        const QStringList child = qEnvironmentVariable(ChildVar).split(QLatin1Char('|'));
        if (child.value(0) == QLatin1String("open"))
            runOpener(child.value(1));
        // The catalogue read once, before the copies are forked.
        if (child.value(0) == QLatin1String("race") && knxModel() >= 0)
            runRaces(child.value(1), child.value(2).toInt(), child.value(3).toInt());
        if (child.value(0) == QLatin1String("killed save as"))
            runKilledSaveAs(child.value(1), child.value(2));
        if (child.value(0) == QLatin1String("wait")) {
            while (lineArrives()) {
            }
            ::_exit(0);
        }
        QVERIFY(knxModel() >= 0);
    }
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_tmp->path());
    }
    void cleanup()
    {
        ProjectLock::setTestHook({});
        QDir::setCurrent(m_oldCwd);
        m_tmp.reset();
    }

    void whatSitsAtTheLock_data();
    void whatSitsAtTheLock();
    void heldLockIsInUse();
    void holderLettingGoMeanwhile();
    void textDecidesWhereNothingLocks_data();
    void textDecidesWhereNothingLocks();
    void lockTextNotWritten_data();
    void lockTextNotWritten();
    void otherHostTakenOverOnlyAsSeen();
    void openOrSaveOverLockOfOtherHost_data();
    void openOrSaveOverLockOfOtherHost();
    void leftLockOpensAndSaves_data();
    void leftLockOpensAndSaves();
    void strangeLockIsSaidAndNotWaitedOn_data();
    void strangeLockIsSaidAndNotWaitedOn();
    void openersRacingForAnEmptyLock_data();
    void openersRacingForAnEmptyLock();
    void replacedLockStopsTheSave_data();
    void replacedLockStopsTheSave();
    void readOnlyFolderOpensReadOnly_data();
    void readOnlyFolderOpensReadOnly();
    void replacedFolderKeepsTheLock();
    void lockFileNotTheProgramsOwn_data();
    void lockFileNotTheProgramsOwn();
    void hiddenReplacementOfAWriterGone_data();
    void hiddenReplacementOfAWriterGone();
    void replacingCopyIsNamed_data();
    void replacingCopyIsNamed();
    void lockOfAnotherUserIsNobodys_data();
    void lockOfAnotherUserIsNobodys();
    void lockOnlyAnotherUserMayOpen_data();
    void lockOnlyAnotherUserMayOpen();
    void lockOfAUserWhoMayNotWrite_data();
    void lockOfAUserWhoMayNotWrite();
    void lockOfAnotherKindIsNobodys_data();
    void lockOfAnotherKindIsNobodys();
    void openerInTheGapOfAReplacement();
    void lockFileTakenByItsTextWhileReplaced();
    void lockFileReplacedByAnotherCopyFirst_data();
    void lockFileReplacedByAnotherCopyFirst();
    void lockListedUnderAnotherDevice_data();
    void lockListedUnderAnotherDevice();
    void othersOpenFileLockIsSaidAsItIs_data();
    void othersOpenFileLockIsSaidAsItIs();
    void othersLockWhileLocksComeAndGo_data();
    void othersLockWhileLocksComeAndGo();
    void lockMakerLookedAt_data();
    void lockMakerLookedAt();
    void looksTakeNoLock_data();
    void looksTakeNoLock();
    void copyInAnotherProcessNamespace_data();
    void copyInAnotherProcessNamespace();
    void othersLockUnseenCostsOneListRead_data();
    void othersLockUnseenCostsOneListRead();
    void holderLookedForAboutASecond_data();
    void holderLookedForAboutASecond();
    void holderLookedForAboutASecondOfWallTime_data();
    void holderLookedForAboutASecondOfWallTime();
    void looksOfOneActionShareTheTime();
    void kernelAskedOnceAtATimeOnADisk_data();
    void kernelAskedOnceAtATimeOnADisk();
    void lockListedKeptWhereTheKernelFallsSilent();
    void listLineOfAnotherDevice_data();
    void listLineOfAnotherDevice();
    void lockFileComingMeanwhile_data();
    void lockFileComingMeanwhile();
    void lockFileGoingMeanwhile_data();
    void lockFileGoingMeanwhile();
    void lockPathNoRegularFileIsNeverOpened_data();
    void lockPathNoRegularFileIsNeverOpened();
    void copyWithLinksOfAnOpenProject_data();
    void copyWithLinksOfAnOpenProject();
    void inUseNamesTheMarkerChosen_data();
    void inUseNamesTheMarkerChosen();
    void lastSaveOfAnotherComputer_data();
    void lastSaveOfAnotherComputer();
    void storedName_data();
    void storedName();
    void storedSpellingOnThisDisk();
    void twoSpellingsOnACaseFoldingDisk();
    void twoCopiesSaveAsOneNewName_data();
    void twoCopiesSaveAsOneNewName();
    void othersLockFileBesideStaysAsItIs_data();
    void othersLockFileBesideStaysAsItIs();
    void folderBesideJudgedByContent_data();
    void folderBesideJudgedByContent();
    void killedSaveAsLeavesNoLockWithoutText_data();
    void killedSaveAsLeavesNoLockWithoutText();
    void emptyStagedMarkerGoesOnlyForItsWriter_data();
    void emptyStagedMarkerGoesOnlyForItsWriter();

private:
    // Saves a project with one page at dir/Site.prj.
    void saveProject(const QString &dir);
    void newSiteIn(const QString &dir);

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_oldCwd;
    std::optional<BtrfsDisk> m_btrfs;   // made by the first test that needs it
    std::unique_ptr<QTemporaryDir> m_saved;   // the project saveProject() saves first
};

void TestProjectLock::saveProject(const QString &dir)
{
    QVERIFY(QDir().mkpath(dir));
    // On this disk a copy of the one saved first: the same files.
    if (dir.startsWith(m_tmp->path() + '/')) {
        if (!m_saved) {
            m_saved = std::make_unique<QTemporaryDir>();
            QVERIFY(m_saved->isValid());
            newSiteIn(m_saved->path());
        }
        QDirIterator it(m_saved->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = dir + '/' + QDir(m_saved->path()).relativeFilePath(from);
            QVERIFY(it.fileInfo().isDir() ? QDir().mkpath(to) : QFile::copy(from, to));
        }
        return;
    }
    newSiteIn(dir);
}

void TestProjectLock::newSiteIn(const QString &dir)
{
    Program p;
    p.db.newProjectForModel(knxModel());
    p.win.addPage(QStringLiteral("Hall"), 2);
    p.rec.saveNames << dir + QStringLiteral("/Site.prj");
    p.db.sSaveProject();
    QVERIFY2(p.rec.titles() == QStringList{"Save ok"}, qPrintable(p.rec.titles().join(", ")));
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(dir + "/Site")) || p.db.handler()->held().projectLock().isLocked());
}

void TestProjectLock::whatSitsAtTheLock_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("result");
    // Nobody holds these: taken, whatever the file says.
    QTest::newRow("none there") << "nothing" << int(ProjectLock::Taken);
    QTest::newRow("empty, left by a kill") << "empty" << int(ProjectLock::Taken);
    QTest::newRow("no lock text") << "no lock text" << int(ProjectLock::Taken);
    QTest::newRow("program that ended") << "ended program" << int(ProjectLock::Taken);
    QTest::newRow("this host name, other machine") << "other machine" << int(ProjectLock::Taken);
    QTest::newRow("program of another computer") << "other host" << int(ProjectLock::Taken);
    QTest::newRow("stale, FIFO at the helper's name") << "stale, FIFO helper" << int(ProjectLock::Taken);
    QTest::newRow("FIFO") << "FIFO" << int(ProjectLock::NotAFile);
    QTest::newRow("folder") << "folder" << int(ProjectLock::NotAFile);
    QTest::newRow("link to a FIFO") << "link to a FIFO" << int(ProjectLock::NotAFile);
}

void TestProjectLock::whatSitsAtTheLock()
{
    QFETCH(QString, what);
    QFETCH(int, result);
    const QString dir = m_tmp->filePath("first/Site");
    QVERIFY(QDir().mkpath(dir));
    placeAtLock(dir, what);
    const QString path = ProjectLock::pathIn(dir);
    const ino_t before = inodeOf(path);

    FifoWatchdog watchdog(fifosOf(dir, what));
    ProjectLock lock;
    QCOMPARE(int(lock.lock(dir)), result);
    QVERIFY2(!watchdog.stop(), "the lock waited on the FIFO");
    QCOMPARE(lock.isLocked(), result == ProjectLock::Taken);
    QCOMPARE(lock.stillOwn(), result == ProjectLock::Taken);
    if (result == ProjectLock::Taken) {
        // Locked where it lies: the file is never away.
        if (before)
            QCOMPARE(inodeOf(path), before);
        // Only its owner may open it.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.value(0), QByteArray::number(QCoreApplication::applicationPid()));
        QCOMPARE(lines.value(2), QSysInfo::machineHostName().toUtf8());
        // Earlier versions, which read the text, see this program holding it.
        QLockFile earlier(path);
        qint64 pid = 0;
        QString host, program;
        QVERIFY(earlier.getLockInfo(&pid, &host, &program));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QVERIFY(!earlier.tryLock(0));
        lock.unlock();
        QVERIFY(!QFileInfo::exists(path));
    }
    if (strange(what))
        QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).exists());
    if (what == "stale, FIFO helper")
        QVERIFY(QFileInfo(path + ".rmlock").exists());
}

// A lock held by another open file, of this program or another (an earlier
// version, through QLockFile), is in use: it names its holder and cannot be
// taken over; let go, it is free.
void TestProjectLock::heldLockIsInUse()
{
    const QString dir = m_tmp->path();
    const QString path = ProjectLock::pathIn(dir);
    ProjectLock first;
    QCOMPARE(first.lock(dir), ProjectLock::Taken);
    ProjectLock second;
    QCOMPARE(second.lock(dir), ProjectLock::InUse);
    QCOMPARE(second.holder().pid, QCoreApplication::applicationPid());
    QCOMPARE(second.holder().host, QSysInfo::machineHostName());
    QVERIFY(!second.holder().mayTakeOver);
    QCOMPARE(second.takeOver(dir, second.holder()), ProjectLock::InUse);
    QVERIFY(first.stillOwn());
    first.unlock();
    QCOMPARE(second.lock(dir), ProjectLock::Taken);
    second.unlock();

    QLockFile earlier(path);
    QVERIFY(earlier.tryLock(0));
    QCOMPARE(second.lock(dir), ProjectLock::InUse);
    QVERIFY(!second.holder().mayTakeOver);
    earlier.unlock();
    QCOMPARE(second.lock(dir), ProjectLock::Taken);
}

// The holder removes its lock file and lets go between another's open and
// its lock call: that one locks the file at the name, not the removed one.
void TestProjectLock::holderLettingGoMeanwhile()
{
    const QString dir = m_tmp->path();
    ProjectLock first;
    QCOMPARE(first.lock(dir), ProjectLock::Taken);
    int calls = 0;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Lock && ++calls == 1)
            first.unlock();
        return 0;
    });
    ProjectLock second;
    QCOMPARE(second.lock(dir), ProjectLock::Taken);
    QCOMPARE(calls, 2);
    QVERIFY(second.stillOwn());
    QVERIFY(readFile(ProjectLock::pathIn(dir)).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
    ProjectLock third;
    QCOMPARE(third.lock(dir), ProjectLock::InUse);
}

void TestProjectLock::textDecidesWhereNothingLocks_data()
{
    QTest::addColumn<int>("error");   // of the lock call
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("mayTakeOver");
    QTest::newRow("empty") << ENOLCK << "empty" << int(ProjectLock::Taken) << false;
    QTest::newRow("program that ended") << EOPNOTSUPP << "ended program" << int(ProjectLock::Taken) << false;
    QTest::newRow("program of another computer") << ENOLCK << "other host" << int(ProjectLock::InUse) << true;
    // Another machine's process cannot be looked for here.
    QTest::newRow("this host name, other machine") << ENOSYS << "other machine" << int(ProjectLock::InUse) << true;
    QTest::newRow("program running here") << ENOLCK << "running here" << int(ProjectLock::InUse) << false;
    QTest::newRow("another copy of the program running here") << ENOLCK << "copy running" << int(ProjectLock::InUse)
                                                              << false;
    // Its number is another program's now, or a copy's that began later.
    QTest::newRow("process of another program, this boot") << ENOLCK << "running, this boot"
                                                            << int(ProjectLock::Taken) << false;
    QTest::newRow("copy of the program begun after the lock") << ENOLCK << "copy begun after"
                                                               << int(ProjectLock::Taken) << false;
    // Known by its program file, not by the name the system cuts to 15 letters.
    QTest::newRow("another program of the same name") << ENOLCK << "same name" << int(ProjectLock::Taken) << false;
    // Its process ended with the boot, whatever runs under its number now.
    QTest::newRow("this computer before a restart") << ENOLCK << "running, earlier boot" << int(ProjectLock::Taken)
                                                     << false;
    QTest::newRow("a copy of the program running, this computer before a restart")
        << ENOLCK << "copy, earlier boot" << int(ProjectLock::Taken) << false;
    // It holds a new lock file beside the old one, which stays as it was.
    QTest::newRow("a copy of the program replacing it") << ENOLCK << "copy replacing" << int(ProjectLock::InUse)
                                                        << false;
}

void TestProjectLock::textDecidesWhereNothingLocks()
{
    QFETCH(int, error);
    QFETCH(QString, what);
    QFETCH(int, result);
    QFETCH(bool, mayTakeOver);
    const QString dir = m_tmp->path();
    const QString path = ProjectLock::pathIn(dir);
    LockCallFails noLocks(ProjectLock::Call::Lock, error);
    ProjectLock running;
    WaitingCopy copy;
    QProcess sameName;
    if (what == "running here") {
        QCOMPARE(running.lock(dir), ProjectLock::Taken);
    } else if (what == "same name") {
        // "sleep" under this program's file name.
        const QString program = m_tmp->filePath("bin/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(QDir().mkpath(m_tmp->filePath("bin")));
        QVERIFY(QFile::copy(QStandardPaths::findExecutable("sleep"), program));
        sameName.start(program, {QStringLiteral("infinity")});
        QVERIFY(startWithin(sameName, "start"));
        writeFile(path, lockOfThisComputer(sameName.processId(), QSysInfo::bootUniqueId()));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    } else if (what.startsWith("copy")) {
        QVERIFY(copy.start());
        QByteArray text =
            lockOfThisComputer(copy.pid(), what.endsWith("earlier boot") ? EarlierBoot : QSysInfo::bootUniqueId());
        if (what == "copy begun after")
            text += LockedSince.toUTC().toString(Qt::ISODate).toUtf8() + "\n";
        if (what == "copy replacing") {
            writeFile(safefile::stagingNameFor(path), text);
            text = lockOfEndedProgram(QSysInfo::machineUniqueId());
        }
        writeFile(path, text);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        placeAtLock(dir, what);
    }
    const QByteArray before = readFile(path);

    ProjectLock lock;
    QCOMPARE(int(lock.lock(dir)), result);
    QCOMPARE(lock.holder().mayTakeOver, mayTakeOver);
    if (result == ProjectLock::Taken) {
        QVERIFY(readFile(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
        QVERIFY(lock.stillOwn());
        // Another computer writing over the text takes it.
        writeFile(path, lockOfOtherHost(4711));
        QVERIFY(!lock.stillOwn());
    } else {
        QCOMPARE(readFile(path), before);
        QVERIFY(lock.holder().isNamed());
    }
    sameName.kill();
    finishWithin(sameName, "end, killed");
}

void TestProjectLock::lockTextNotWritten_data()
{
    QTest::addColumn<QString>("what");   // at the lock's path (see placeAtLock)
    QTest::addColumn<bool>("locks");     // the file system locks
    QTest::addColumn<int>("error");      // of the text's write: no room for it, or another
    QTest::addColumn<bool>("taken");
    // The system's lock holds whatever the text says, and on a full disk
    // it holds without it.
    QTest::newRow("locks, no lock file") << "nothing" << true << ENOSPC << true;
    QTest::newRow("locks, one other users may open") << "open to others" << true << ENOSPC << true;
    // A new lock file never takes the lock's path without its text but for lack of room.
    QTest::newRow("locks, no lock file, the text not written") << "nothing" << true << EIO << false;
    QTest::newRow("locks, one other users may open, the text not written")
        << "open to others" << true << EIO << false;
    // The text is all there is: a lock it does not name is nobody's.
    QTest::newRow("no locks, no lock file") << "nothing" << false << ENOSPC << false;
    QTest::newRow("no locks, of a program that ended") << "ended program" << false << ENOSPC << false;
    QTest::newRow("no locks, one other users may open") << "open to others" << false << ENOSPC << false;
}

// Where its text cannot be written (a full disk), a lock is taken only
// where the system locks it: a second copy never takes it too. One not
// taken leaves the lock's path as it was.
void TestProjectLock::lockTextNotWritten()
{
    QFETCH(QString, what);
    QFETCH(bool, locks);
    QFETCH(int, error);
    QFETCH(bool, taken);
    const QString dir = m_tmp->path();
    placeAtLock(dir, what);
    const QByteArray before = readFile(ProjectLock::pathIn(dir));
    bool full = true;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Lock && !locks)
            return ENOLCK;
        return call == ProjectLock::Call::Write && full ? error : 0;
    });
    ProjectLock first;
    QCOMPARE(first.lock(dir) == ProjectLock::Taken, taken);
    if (!taken) {
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 what == "nothing" ? QStringList() : QStringList{ProjectLock::fileName()});
        if (what != "nothing")
            QCOMPARE(readFile(ProjectLock::pathIn(dir)), before);
    }
    full = false;
    ProjectLock second;
    QCOMPARE(int(second.lock(dir)), int(taken ? ProjectLock::InUse : ProjectLock::Taken));
}

// Where nothing locks, the lock of another computer is taken over only
// while the file still names the holder the user was shown, in place.
void TestProjectLock::otherHostTakenOverOnlyAsSeen()
{
    const QString dir = m_tmp->path();
    const QString path = ProjectLock::pathIn(dir);
    LockCallFails noLocks(ProjectLock::Call::Lock, ENOLCK);
    placeAtLock(dir, "other host");
    ProjectLock lock;
    QCOMPARE(lock.lock(dir), ProjectLock::InUse);
    const ProjectLock::Holder seen = lock.holder();
    QCOMPARE(seen.pid, qint64(4711));
    QCOMPARE(seen.host, QString("panel-pc-7"));
    QCOMPARE(seen.since, LockedSince);

    writeFile(path, lockOfOtherHost(4712));
    QCOMPARE(lock.takeOver(dir, seen), ProjectLock::InUse);
    QCOMPARE(lock.holder().pid, qint64(4712));

    const ino_t before = inodeOf(path);
    QCOMPARE(lock.takeOver(dir, lock.holder()), ProjectLock::Taken);
    QCOMPARE(inodeOf(path), before);
    QVERIFY(lock.covers(dir));
    QVERIFY(lock.stillOwn());
    lock.unlock();
    QVERIFY(!QFileInfo::exists(path));
}

void TestProjectLock::openOrSaveOverLockOfOtherHost_data()
{
    QTest::addColumn<bool>("locks");    // the file system locks
    QTest::addColumn<bool>("saving");   // Save As over it, else Open
    QTest::addColumn<int>("answer");    // the user's answer: anyway (Ignore), read-only (Open) or Cancel
    const int anyway = Notifier::Ignore;
    const int cancel = Notifier::Cancel;
    QTest::newRow("open, nobody holds it") << true << false << anyway;
    QTest::newRow("save as over it, nobody holds it") << true << true << anyway;
    QTest::newRow("no locks: open, cancelled") << false << false << cancel;
    QTest::newRow("no locks: open anyway") << false << false << anyway;
    QTest::newRow("no locks: open read-only") << false << false << int(Notifier::Open);
    QTest::newRow("no locks: save as over it, cancelled") << false << true << cancel;
    QTest::newRow("no locks: save as over it anyway") << false << true << anyway;
}

void TestProjectLock::openOrSaveOverLockOfOtherHost()
{
    QFETCH(bool, locks);
    QFETCH(bool, saving);
    QFETCH(int, answer);
    const bool anyway = answer == Notifier::Ignore;
    const bool readOnly = answer == Notifier::Open;
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    const QString path = ProjectLock::pathIn(dir);
    placeAtLock(dir, "other host");
    const QByteArray foreign = readFile(path);
    const ino_t inode = inodeOf(path);
    const QMap<QString, QByteArray> tree = fileTree(first);

    std::optional<LockCallFails> noLocks;
    if (!locks)
        noLocks.emplace(ProjectLock::Call::Lock, ENOLCK);
    Program p;
    if (!locks)
        p.rec.answers << answer;
    p.saveOverOrOpen(first + "/Site.prj", saving);
    QStringList asked = saving ? QStringList() : QStringList{"Save dialog"};
    if (!locks)
        asked << "Project in use";
    QStringList titles = asked;
    if (saving && anyway)
        titles << "Save ok";
    if (readOnly)
        titles << "Project read-only";
    QCOMPARE(p.rec.titles(), titles);
    if (!locks) {
        const RecordingNotifier::Message &question = p.rec.messages.at(asked.size() - 1);
        QCOMPARE(question.icon, Notifier::Question);
        for (const QString &part : {QString("panel-pc-7"), QString("4711"), QString("2024-03-05 14:07"), dir})
            QVERIFY2(question.text.contains(part), qPrintable(question.text));
        // An open offers to open it read-only, a save does not.
        QCOMPARE(bool(question.buttons & Notifier::Open), !saving);
    }

    QCOMPARE(p.db.handler()->held().projectLock().covers(dir), anyway);
    if (readOnly) {
        // Opened as it is, nothing written, its lock left to the other computer.
        QCOMPARE(p.win.opens, 1);
        QVERIFY2(p.rec.messages.last().text.contains("panel-pc-7"), qPrintable(p.rec.messages.last().text));
        QCOMPARE(readFile(path), foreign);
        QCOMPARE(fileTree(first), tree);
    } else if (anyway) {
        QVERIFY(readFile(path).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
        QVERIFY(p.db.handler()->held().projectLock().stillOwn());
        if (!saving)
            QCOMPARE(inodeOf(path), inode);
        QCOMPARE(saving ? p.win.opens : p.win.opens - 1, 0);
        QVERIFY(p.db.isSaved());
    } else {
        QCOMPARE(readFile(path), foreign);
        QCOMPARE(fileTree(first), tree);
        QCOMPARE(p.win.opens, 0);
    }
}

void TestProjectLock::leftLockOpensAndSaves_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("recent");
    QTest::newRow("this host name, other machine: open and save") << "other machine" << false << false;
    QTest::newRow("FIFO at the helper's name: open") << "stale, FIFO helper" << false << false;
    QTest::newRow("FIFO at the helper's name: open recent") << "stale, FIFO helper" << false << true;
    QTest::newRow("FIFO at the helper's name: save as over it") << "stale, FIFO helper" << true << false;
    QTest::newRow("another user's: open and save") << "other user" << false << false;
    QTest::newRow("hard link to a file outside: open and save") << "link outside" << false << false;
    QTest::newRow("hard link to a file outside: save as over it") << "link outside" << true << false;
}

// A lock left by a program that is gone, whatever it names, whatever lies
// beside it and whoever it belongs to, lets the project open and save,
// without waiting; a file a hard link at the lock names is left as it was.
void TestProjectLock::leftLockOpensAndSaves()
{
    QFETCH(QString, what);
    QFETCH(bool, saving);
    QFETCH(bool, recent);
    SKIP_WITHOUT_OTHER_USER(what);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    placeAtLock(dir, what);

    Program p;
    FifoWatchdog watchdog(fifosOf(dir, what));
    if (recent) {
        p.db.openRecentProject(first + "/Site.prj");
    } else {
        p.saveOverOrOpen(first + "/Site.prj", saving);
        p.rec.messages.removeIf([](const RecordingNotifier::Message &m) { return m.title == "Save dialog"; });
    }
    QVERIFY2(!watchdog.stop(), "waited on the FIFO");
    QCOMPARE(p.rec.titles(), saving ? QStringList{"Save ok"} : QStringList());
    QCOMPARE(p.win.opens, saving ? 0 : 1);
    QVERIFY(p.db.handler()->held().projectLock().covers(dir));
    QVERIFY(readFile(ProjectLock::pathIn(dir)).startsWith(QByteArray::number(QCoreApplication::applicationPid())));

    p.rec.messages.clear();
    p.changeAndSave();
    QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
    p.db.sCloseProject();
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(dir)));
    if (what == "link outside")
        QCOMPARE(readFile(outsideFileOf(dir)), QByteArray("outside"));
}

void TestProjectLock::strangeLockIsSaidAndNotWaitedOn_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("title");
    for (const char *what : {"FIFO", "folder", "link to a FIFO"}) {
        QTest::addRow("open, %s", what) << QString(what) << false << "Project lock error";
        // A folder holding a folder or a link is no project folder to save over.
        QTest::addRow("save as, %s", what) << QString(what) << true
                                           << (QString(what) == "FIFO" ? "Project lock error" : "Save project");
    }
}

void TestProjectLock::strangeLockIsSaidAndNotWaitedOn()
{
    QFETCH(QString, what);
    QFETCH(bool, saving);
    QFETCH(QString, title);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    placeAtLock(dir, what);
    const QMap<QString, QByteArray> tree = fileTree(first);

    Program p;
    FifoWatchdog watchdog(fifosOf(dir, what));
    p.saveOverOrOpen(first + "/Site.prj", saving);
    QVERIFY2(!watchdog.stop(), "waited on the FIFO");
    QCOMPARE(p.rec.titles().last(), title);
    const QString text = p.rec.messages.last().text;
    QVERIFY2(text.contains(title == "Save project" ? dir : ProjectLock::pathIn(dir)), qPrintable(text));
    if (title != "Save project")
        QVERIFY2(text.contains("Remove it"), qPrintable(text));
    QCOMPARE(p.win.opens, 0);
    QCOMPARE(fileTree(first), tree);
}

void TestProjectLock::openersRacingForAnEmptyLock_data()
{
    QTest::addColumn<bool>("together");   // both go on from their lock call at once
    QTest::newRow("the second decides before the first writes its name") << true;
    QTest::newRow("the second comes after the first opened") << false;
}

// Two programs open one project whose lock file is empty (a program killed
// while it took the lock leaves it so): one gets the project, the other is
// told who has it. Each stops at its lock call and again once it holds the
// lock, so the second decides while the first holds the lock but has not
// named itself: a lock that is not taken in one step lets both through.
void TestProjectLock::openersRacingForAnEmptyLock()
{
    QFETCH(bool, together);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    placeAtLock(first + "/Site", "empty");

    QProcess openers[2];
    qint64 pids[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(ChildVar, QStringLiteral("open|%1").arg(first));
        openers[i].setProcessEnvironment(env);
        openers[i].start(QCoreApplication::applicationFilePath(), {QStringLiteral("heldLockIsInUse")});
        QVERIFY(startWithin(openers[i], "start"));
        pids[i] = openers[i].processId();
    }
    // The next line of a child that starts with one of starts; its test log comes between.
    const auto lineOf = [](QProcess &p, const QStringList &starts) {
        while (lineWithin(p, "say what it did")) {
            const QString line = QString::fromUtf8(p.readLine().trimmed());
            for (const QString &start : starts) {
                if (line.startsWith(start))
                    return line;
            }
        }
        return QStringLiteral("nothing more");
    };
    const QStringList outcome{"locked", "open", "refused"};
    const auto goOn = [](QProcess &p) {
        p.write("go\n");
        return p.waitForBytesWritten(ChildDeadlineMs) || endOverdue(p, "read its input");
    };
    for (QProcess &p : openers)
        QCOMPARE(lineOf(p, {"at lock"}), QString("at lock"));
    QString said[2];
    if (together) {
        for (QProcess &p : openers)
            QVERIFY(goOn(p));
        for (int i = 0; i < 2; ++i)
            said[i] = lineOf(openers[i], outcome);
        QVERIFY2((said[0] == "locked") != (said[1] == "locked"), qPrintable(said[0] + " / " + said[1]));
    } else {
        QVERIFY(goOn(openers[0]));
        said[0] = lineOf(openers[0], outcome);
        QCOMPARE(said[0], QString("locked"));
    }
    const int winner = said[0] == "locked" ? 0 : 1;
    QVERIFY(goOn(openers[winner]));
    QCOMPARE(lineOf(openers[winner], outcome), QString("open"));
    if (!together) {
        QVERIFY(goOn(openers[1]));
        said[1] = lineOf(openers[1], outcome);
    }
    for (QProcess &p : openers) {
        p.closeWriteChannel();
        QVERIFY2(finishWithin(p, "end as its input closed"), "a child did not finish");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
    const QString &told = said[1 - winner];
    QVERIFY2(told.startsWith("refused|Project in use|"), qPrintable(told));
    // It names the winner, as the system knows it before its name is written.
    QVERIFY2(told.contains(QStringLiteral("process %1 on ").arg(pids[winner])), qPrintable(told));
}

void TestProjectLock::replacedLockStopsTheSave_data()
{
    QTest::addColumn<QString>("replaced");   // what happened to the holder's lock file
    QTest::addColumn<QString>("ending");     // how the holder goes on
    QTest::newRow("removed, closed") << "removed" << "close";
    QTest::newRow("taken by another, closed") << "taken" << "close";
    QTest::newRow("taken by another, quit") << "taken" << "quit";
    QTest::newRow("taken by another, saved as") << "taken" << "save as";
    QTest::newRow("no locks, written over, closed") << "written over" << "close";
    QTest::newRow("no locks, written over, saved as") << "written over" << "save as";
}

// The holder whose lock file was taken from it saves nothing there and says
// so, offering Save As; it leaves the other's lock file where it is.
void TestProjectLock::replacedLockStopsTheSave()
{
    QFETCH(QString, replaced);
    QFETCH(QString, ending);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    const QString path = ProjectLock::pathIn(dir);

    std::optional<LockCallFails> noLocks;
    if (replaced == "written over")
        noLocks.emplace(ProjectLock::Call::Lock, ENOLCK);
    Program p;
    p.open(first + "/Site.prj");
    QCOMPARE(p.win.opens, 1);
    QVERIFY(p.db.handler()->held().projectLock().stillOwn());

    ProjectLock other;
    if (replaced == "removed") {
        QVERIFY(QFile::remove(path));
    } else if (replaced == "taken") {
        QVERIFY(QFile::remove(path));
        QCOMPARE(other.lock(dir), ProjectLock::Taken);
    } else {
        writeFile(path, lockOfOtherHost(4711));   // in place, as another computer takes it over
    }
    const QByteArray others = readFile(path);
    const QMap<QString, QByteArray> tree = fileTree(first);
    p.win.addPage(QStringLiteral("More"), 0);
    p.db.sChangeNeedSave();

    p.rec.answers << Notifier::Cancel;
    p.db.sSaveProject();
    QCOMPARE(p.rec.titles(), QStringList{"Project taken over"});
    QVERIFY2(p.rec.messages.last().text.contains(dir), qPrintable(p.rec.messages.last().text));
    QVERIFY(p.rec.messages.last().buttons & Notifier::Save);
    QVERIFY(!p.db.isSaved());
    QCOMPARE(fileTree(first), tree);
    QCOMPARE(readFile(path), others);

    p.rec.messages.clear();
    if (ending == "save as") {
        const QString second = m_tmp->filePath("second");
        QVERIFY(QDir().mkpath(second));
        p.rec.answers << Notifier::Save;
        p.rec.saveNames << second + "/Site.prj";
        p.db.sSaveProject();
        QCOMPARE(p.rec.titles(), (QStringList{"Project taken over", "Save ok"}));
        QVERIFY(p.db.handler()->held().projectLock().covers(second + "/Site"));
        QVERIFY(p.db.handler()->held().projectLock().stillOwn());
        QCOMPARE(fileTree(first), tree);
        p.db.sCloseProject();
        QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(second + "/Site")));
    } else {
        p.rec.answers << Notifier::No;   // at the prompt to save
        if (ending == "quit")
            p.db.sQuitProject();
        else
            p.db.sCloseProject();
        QCOMPARE(p.rec.titles(), QStringList{"Save dialog"});
        QVERIFY(!p.db.handler()->held().projectLock().isLocked());
    }
    QCOMPARE(readFile(path), others);
    if (replaced == "taken")
        QVERIFY(other.stillOwn());
}

void TestProjectLock::readOnlyFolderOpensReadOnly_data()
{
    QTest::addColumn<QString>("what");        // at the lock path
    QTest::addColumn<QList<int>>("failing");  // the lock's calls that fail ...
    QTest::addColumn<int>("error");           // ... with this error
    QTest::addColumn<QString>("reason");      // what the open and the save say
    const QList<int> open{int(ProjectLock::Call::Open)};
    const QList<int> replace{int(ProjectLock::Call::Replace)};
    QTest::newRow("read-only file system") << "other host" << open << EROFS << "cannot be opened (Read-only file system)";
    QTest::newRow("no permission to open the lock file nor to replace it")
        << "other host" << (open + replace) << EACCES << "cannot be opened (Permission denied)";
    QTest::newRow("another user's lock, folder cannot be written")
        << "other user" << replace << EACCES << "belongs to another user";
    QTest::newRow("hard-linked lock, folder cannot be written")
        << "link outside" << replace << EROFS << "has more than one link";
}

// No lock can be made in a read-only folder, nor in place of a lock file
// that is not the program's own where the folder cannot be written: the
// project opens read-only and says why, naming the lock file; a save there
// says so again, writes nothing and offers Save As.
void TestProjectLock::readOnlyFolderOpensReadOnly()
{
    QFETCH(QString, what);
    QFETCH(QList<int>, failing);
    QFETCH(int, error);
    QFETCH(QString, reason);
    SKIP_WITHOUT_OTHER_USER(what);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    const QString path = ProjectLock::pathIn(dir);
    placeAtLock(dir, what);
    const QByteArray atLock = readFile(path);
    const ino_t inode = inodeOf(path);
    const QMap<QString, QByteArray> tree = fileTree(first);

    LockCallFails readOnly(failing, error, dir);
    Program p;
    p.open(first + "/Site.prj");
    QCOMPARE(p.win.opens, 1);
    QVERIFY(!p.db.handler()->held().projectLock().isLocked());
    QCOMPARE(p.rec.titles(), QStringList{"Project read-only"});
    QString said = p.rec.messages.last().text;
    QVERIFY2(said.contains(path) && said.contains(reason), qPrintable(said));

    p.rec.messages.clear();
    p.rec.answers << Notifier::Cancel;
    p.changeAndSave();
    QCOMPARE(p.rec.titles(), QStringList{"Project read-only"});
    said = p.rec.messages.last().text;
    QVERIFY2(said.contains(path) && said.contains(reason), qPrintable(said));
    QVERIFY(p.rec.messages.last().buttons & Notifier::Save);
    QVERIFY(!p.db.isSaved());
    QCOMPARE(fileTree(first), tree);
    QCOMPARE(readFile(path), atLock);
    QCOMPARE(inodeOf(path), inode);
    if (what == "link outside")
        QCOMPARE(readFile(outsideFileOf(dir)), QByteArray("outside"));

    const QString second = m_tmp->filePath("second");
    QVERIFY(QDir().mkpath(second));
    p.rec.messages.clear();
    p.rec.answers << Notifier::Save;
    p.rec.saveNames << second + "/Site.prj";
    p.db.sSaveProject();
    QCOMPARE(p.rec.titles(), (QStringList{"Project read-only", "Save ok"}));
    QVERIFY(p.db.handler()->held().projectLock().covers(second + "/Site"));
    QCOMPARE(fileTree(first), tree);
}

// A new project saved over an older project's folder is built beside it and
// takes its place; the folder keeps this program's lock, and the lock goes
// with Close.
void TestProjectLock::replacedFolderKeepsTheLock()
{
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";

    Program p;
    p.db.newProjectForModel(knxModel());
    p.win.addPage(QStringLiteral("Other"), 0);
    p.rec.saveNames << first + "/Site.prj";
    p.rec.replacing = true;
    p.db.sSaveProject();
    QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
    QVERIFY(p.db.handler()->held().projectLock().covers(dir));
    QVERIFY(p.db.handler()->held().projectLock().stillOwn());
    QVERIFY(readFile(ProjectLock::pathIn(dir)).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
    // Nothing beside the project is left of the old folder.
    QCOMPARE(QDir(first).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"Site", "Site.prj"}));
    ProjectLock second;
    QCOMPARE(second.lock(dir), ProjectLock::InUse);

    // The next save in place finds its lock where it left it.
    p.rec.messages.clear();
    p.changeAndSave();
    QCOMPARE(p.rec.titles(), QStringList{"Save ok"});

    p.db.sCloseProject();
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(dir)));
    QCOMPARE(second.lock(dir), ProjectLock::Taken);
}

void TestProjectLock::lockFileNotTheProgramsOwn_data()
{
    QTest::addColumn<QString>("what");       // at the lock path
    QTest::addColumn<bool>("locks");         // the file system locks
    QTest::addColumn<int>("replaceError");   // of making a new lock file in the folder
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("refusal");
    const int none = ProjectLock::Refusal::None;
    QTest::newRow("hard link to a file outside") << "link outside" << true << 0 << int(ProjectLock::Taken) << none;
    QTest::newRow("another user's") << "other user" << true << 0 << int(ProjectLock::Taken) << none;
    QTest::newRow("one other users may open") << "open to others" << true << 0 << int(ProjectLock::Taken) << none;
    QTest::newRow("one its group may open") << "open to its group" << true << 0 << int(ProjectLock::Taken) << none;
    QTest::newRow("hard link to a lock held for another folder")
        << "link to held" << true << 0 << int(ProjectLock::Taken) << none;
    QTest::newRow("no locks: hard link to a file outside") << "link outside" << false << 0
                                                           << int(ProjectLock::Taken) << none;
    QTest::newRow("no locks: another user's, of a program running here")
        << "other user, running" << false << 0 << int(ProjectLock::InUse) << none;
    QTest::newRow("hard link, folder cannot be written") << "link outside" << true << EACCES
                                                         << int(ProjectLock::Unavailable)
                                                         << int(ProjectLock::Refusal::Links);
    QTest::newRow("another user's, folder cannot be written") << "other user" << true << EROFS
                                                              << int(ProjectLock::Unavailable)
                                                              << int(ProjectLock::Refusal::OtherUser);
    QTest::newRow("one other users may open, folder cannot be written")
        << "open to others" << true << EACCES << int(ProjectLock::Unavailable)
        << int(ProjectLock::Refusal::OpenToOthers);
}

// A lock file with a second link, or of another user, is never written
// into: where nobody holds it and the folder can be written, a new file of
// the program's takes its place, locked before it takes the name.
void TestProjectLock::lockFileNotTheProgramsOwn()
{
    QFETCH(QString, what);
    QFETCH(bool, locks);
    QFETCH(int, replaceError);
    QFETCH(int, result);
    QFETCH(int, refusal);
    SKIP_WITHOUT_OTHER_USER(what);
    const QString dir = m_tmp->filePath("first/Site");
    const QString held = m_tmp->filePath("held");
    QVERIFY(QDir().mkpath(dir));
    const QString path = ProjectLock::pathIn(dir);
    ProjectLock elsewhere;
    if (what == "link to held") {
        QVERIFY(QDir().mkpath(held));
        QCOMPARE(elsewhere.lock(held), ProjectLock::Taken);
        QCOMPARE(::link(QFile::encodeName(ProjectLock::pathIn(held)).constData(), QFile::encodeName(path).constData()),
                 0);
    } else {
        placeAtLock(dir, what);
    }
    const QByteArray before = readFile(path);
    const ino_t inode = inodeOf(path);
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Lock && !locks)
            return ENOLCK;
        return call == ProjectLock::Call::Replace ? replaceError : 0;
    });

    ProjectLock lock;
    QCOMPARE(int(lock.lock(dir)), result);
    QCOMPARE(int(lock.refusal().kind), refusal);
    if (what == "link outside")
        QCOMPARE(readFile(outsideFileOf(dir)), QByteArray("outside"));
    if (what == "link to held")
        QVERIFY(elsewhere.stillOwn());
    if (result != ProjectLock::Taken) {
        QCOMPARE(lock.refusal().error, replaceError);
        QVERIFY(!lock.isLocked());
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ProjectLock::fileName()});
        return;
    }
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QVERIFY(st.st_ino != inode);
    QCOMPARE(st.st_nlink, nlink_t(1));
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QVERIFY(readFile(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    QVERIFY(lock.stillOwn());
    ProjectLock second;
    QCOMPARE(second.lock(dir), ProjectLock::InUse);
    lock.unlock();
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestProjectLock::hiddenReplacementOfAWriterGone_data()
{
    QTest::addColumn<QString>("writer");     // what the lock in the hidden folder says
    QTest::addColumn<bool>("locks");         // the file system locks
    QTest::addColumn<bool>("broughtBack");
    QTest::newRow("its process number now another program's, its lock free") << "this boot" << true << true;
    QTest::newRow("no locks: of this computer before a restart") << "earlier boot" << false << true;
    QTest::newRow("no locks: its process number now another program's") << "this boot" << false << true;
    QTest::newRow("no locks: a copy of the program running") << "copy" << false << false;
    QTest::newRow("no locks: of another computer") << "other host" << false << false;
}

// A replacement killed between its renames (the project's name missing, the
// new project hidden beside it) whose writer's process number belongs to a
// program that runs now: whether its writer still works is told by the lock
// it holds there; only where nothing locks by the lock's text, with the
// boot it names.
void TestProjectLock::hiddenReplacementOfAWriterGone()
{
    QFETCH(QString, writer);
    QFETCH(bool, locks);
    QFETCH(bool, broughtBack);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    QProcess running;
    endsWithTheTest(running);
    running.start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
    QVERIFY(startWithin(running, "start"));
    WaitingCopy copy;
    if (writer == "copy")
        QVERIFY(copy.start());
    const qint64 pid = writer == "copy" ? copy.pid() : running.processId();
    const QString hidden = first + "/.Site.saving-" + QString::number(pid) + "-0";
    QVERIFY(QDir().rename(first + "/Site", hidden));
    writeFile(hidden + "/.panel.saved", "1\n");   // marked complete by its save
    writeFile(ProjectLock::pathIn(hidden),
              writer == "other host" ? lockOfOtherHost(pid)
                                     : lockOfThisComputer(pid, writer == "earlier boot" ? EarlierBoot
                                                                                        : QSysInfo::bootUniqueId()));
    std::optional<LockCallFails> noLocks;
    if (!locks)
        noLocks.emplace(ProjectLock::Call::Lock, ENOLCK);

    Program p;
    p.open(first + "/Site.prj");
    running.kill();
    finishWithin(running, "end, killed");
    if (!broughtBack) {
        // Of another computer, the open asks (see lastSaveOfAnotherComputer).
        QCOMPARE(p.rec.titles(), QStringList{"Project in use"});
        QCOMPARE(p.win.opens, 0);
        QVERIFY(QFileInfo(hidden + "/panel.db").isFile());
        return;
    }
    QCOMPARE(p.rec.titles(), QStringList{"Open project"});
    QVERIFY2(p.rec.messages.first().text.contains(hidden), qPrintable(p.rec.messages.first().text));
    QCOMPARE(p.win.opens, 1);
    QVERIFY(!QFileInfo::exists(hidden));
    QVERIFY(p.db.handler()->held().projectLock().covers(first + "/Site"));
}

void TestProjectLock::replacingCopyIsNamed_data()
{
    QTest::addColumn<QString>("what");   // the lock file that is not the program's own
    QTest::addColumn<int>("at");         // where the replacing copy is when the second one looks
    QTest::addColumn<bool>("locks");     // the file system locks
    const int replace = int(ProjectLock::Call::Replace);
    const int write = int(ProjectLock::Call::Write);
    const int rename = int(ProjectLock::Call::Rename);
    QTest::addColumn<bool>("torn");      // the reads of the list of locks miss the flocks on the file
    QTest::addColumn<bool>("seen");      // the replacing copy's open files can be looked into
    QTest::newRow("two links, before its new file is made") << "two links" << replace << true << false << true;
    QTest::newRow("two links, its new file not yet named") << "two links" << write << true << false << true;
    QTest::newRow("another user's, before its new file is made") << "other user" << replace << true << false << true;
    QTest::newRow("no locks: one other users may open, at its rename")
        << "open to others" << rename << false << false << true;
    // Its read lock on the old file is no holder; the flock beside it is
    // what the lock call meets: never lost to a torn read of the list.
    QTest::newRow("two links, before its new file is made, the list torn")
        << "two links" << replace << true << true << true;
    QTest::newRow("two links, before its new file is made, the list torn, unseen")
        << "two links" << replace << true << true << false;
}

// While a copy of the program replaces a lock file that is not the
// program's own, a second one is told that this copy holds the project,
// not who the old file's text names.
void TestProjectLock::replacingCopyIsNamed()
{
    QFETCH(QString, what);
    QFETCH(int, at);
    QFETCH(bool, locks);
    QFETCH(bool, torn);
    QFETCH(bool, seen);
    SKIP_WITHOUT_OTHER_USER(what);
    const QString dir = m_tmp->filePath("first/Site");
    QVERIFY(QDir().mkpath(dir));
    const QString path = ProjectLock::pathIn(dir);
    if (what == "two links") {
        writeFile(outsideFileOf(dir), lockOfOtherHost(4242));
        QCOMPARE(::link(QFile::encodeName(outsideFileOf(dir)).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        placeAtLock(dir, what);
        // Where the text decides, it names a program that ended.
        if (locks)
            writeFile(path, lockOfOtherHost(4242));
    }

    std::optional<TornListOfLocks> list;
    if (torn)
        list.emplace(inodeOf(path), TornListOfLocks::FlocksMissed, nullptr, seen ? 0 : ::getpid());
    bool looked = false;
    ProjectLock::Result second = ProjectLock::Taken;
    ProjectLock::Holder named;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Lock && !locks)
            return ENOLCK;
        if (int(call) == at && !looked) {
            looked = true;
            ProjectLock other;
            second = other.lock(dir);
            named = other.holder();
        }
        return 0;
    });
    ProjectLock replacing;
    QCOMPARE(replacing.lock(dir), ProjectLock::Taken);
    QVERIFY(looked);
    QCOMPARE(int(second), int(ProjectLock::InUse));
    QVERIFY(!named.mayTakeOver);
    // Where its open files cannot be looked into, nothing names it.
    QCOMPARE(named.unseen, !seen);
    QCOMPARE(named.pid, seen ? QCoreApplication::applicationPid() : 0);
    QCOMPARE(named.host, seen ? QSysInfo::machineHostName() : QString());

    // In its place, the new file's text names it.
    ProjectLock third;
    QCOMPARE(third.lock(dir), ProjectLock::InUse);
    QCOMPARE(third.holder().pid, QCoreApplication::applicationPid());
    QVERIFY(third.holder().since.isValid());
}

void TestProjectLock::lockOfAnotherUserIsNobodys_data()
{
    QTest::addColumn<bool>("lastSave");   // the lock of the last save of an interrupted replacement, else the project's
    QTest::addColumn<bool>("writable");   // the lock file can be replaced
    QTest::newRow("the project's") << false << true;
    QTest::newRow("the project's, not to be replaced") << false << false;
    QTest::newRow("its last save's") << true << true;
    QTest::newRow("its last save's, not to be replaced") << true << false;
}

// A lock file that other users may open (as earlier versions left it),
// on which a process of a user who may only read the project holds a
// shared lock: that lock is nobody's. The open takes the project, its lock
// file replaced by one that only its owner may open; where the file cannot
// be replaced it says who holds it, never that another copy of the program
// has the project open, nor that its folder does not exist.
void TestProjectLock::lockOfAnotherUserIsNobodys()
{
    QFETCH(bool, lastSave);
    QFETCH(bool, writable);
    if (::geteuid() != 0)
        QSKIP("a process of another user can be started only by root");
    QCOMPARE(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755), 0);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString project = first + "/Site";
    QString dir = project;
    if (lastSave) {
        dir = first + "/.Site.saving-" + QString::number(endedProcess()) + "-0";
        QVERIFY(QDir().rename(project, dir));
        writeFile(dir + "/.panel.saved", "1\n");
    }
    const QString path = ProjectLock::pathIn(dir);
    writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    const ino_t inode = inodeOf(path);
    LockOfAnotherProgram reader;
    QVERIFY2(reader.start(path), "the other user's process took no lock");

    std::optional<LockCallFails> notReplaced;
    if (!writable)
        notReplaced.emplace(ProjectLock::Call::Replace, EACCES, dir);
    Program p;
    p.open(first + "/Site.prj");
    if (writable) {
        QCOMPARE(p.rec.titles(), lastSave ? QStringList{"Open project"} : QStringList());
        QCOMPARE(p.win.opens, 1);
        QVERIFY(p.db.handler()->held().projectLock().covers(project));
        const QString now = ProjectLock::pathIn(project);
        QVERIFY(inodeOf(now) != inode);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(now).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        return;
    }
    QCOMPARE(p.rec.titles(), QStringList{lastSave ? "Open project folder error" : "Project read-only"});
    const QString said = p.rec.messages.last().text;
    for (const QString &part : {QStringLiteral("process %1 (sleep) of the user nobody").arg(reader.pid),
                                QStringLiteral("not this program"), path})
        QVERIFY2(said.contains(part), qPrintable(said));
    QCOMPARE(p.win.opens, lastSave ? 0 : 1);
    QCOMPARE(inodeOf(path), inode);
}

void TestProjectLock::lockOnlyAnotherUserMayOpen_data()
{
    QTest::addColumn<QString>("holder");   // of the lock file left by the other user
    QTest::addColumn<int>("result");
    QTest::newRow("nobody") << "nobody" << int(ProjectLock::Taken);
    QTest::newRow("a program that is not this one") << "other program" << int(ProjectLock::Taken);
    QTest::newRow("a program's lockf") << "lockf" << int(ProjectLock::Taken);
    QTest::newRow("a copy of the program") << "copy" << int(ProjectLock::InUse);
    // A disk of this computer's whose locks the system lists, as ext4's.
    QTest::newRow("nobody, on tmpfs") << "nobody, on tmpfs" << int(ProjectLock::Taken);
    // The file it cannot open is free only by the list of locks, which means
    // nothing where no lock can be taken: none is replaced then.
    QTest::newRow("nobody, where nothing locks") << "nobody, where nothing locks" << int(ProjectLock::Unavailable);
}

// A lock file as another user's copy leaves it, which only that user may
// open, met by a user who may write the folder: where no copy of the
// program holds it, it is replaced by a file of the one who opens; the
// project never opens read-only for a lock nobody holds.
void TestProjectLock::lockOnlyAnotherUserMayOpen()
{
    QFETCH(QString, holder);
    QFETCH(int, result);
    if (::geteuid() != 0)
        QSKIP("a process of another user can be started only by root");
    std::optional<QTemporaryDir> tmpfs;
    if (holder.endsWith("on tmpfs")) {
        struct statfs fs;
        if (::statfs("/dev/shm", &fs) != 0 || fs.f_type != TMPFS_MAGIC)
            QSKIP("/dev/shm is no tmpfs here");
        tmpfs.emplace(QStringLiteral("/dev/shm/tst_projectlock-XXXXXX"));
        QVERIFY(tmpfs->isValid());
    }
    const QString base = tmpfs ? tmpfs->path() : m_tmp->path();
    QCOMPARE(::chmod(QFile::encodeName(base).constData(), 0755), 0);
    const QString dir = base + "/Site";
    QVERIFY(QDir().mkpath(dir));
    QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0777), 0);
    const QString path = ProjectLock::pathIn(dir);
    ProjectLock copy;
    LockOfAnotherProgram other;
    if (holder == "copy") {
        QCOMPARE(copy.lock(dir), ProjectLock::Taken);
    } else {
        writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (holder == "other program" || holder == "lockf")
        QVERIFY2(other.start(path, false, holder == "lockf" ? Lockf : LOCK_EX), "the other program took no lock");
    const ino_t inode = inodeOf(path);

    // Where nothing locks, the system's list of locks tells nothing either.
    ProjectLock::Hook noLocks;
    if (holder.endsWith("where nothing locks"))
        noLocks = [](ProjectLock::Call call, const QString &) { return call == ProjectLock::Call::Lock ? ENOLCK : 0; };
    const std::optional<std::pair<int, int>> answer = lockAsOtherUser(dir, noLocks);
    QVERIFY(answer);
    QCOMPARE(answer->first, result);

    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    if (result == ProjectLock::InUse) {
        QCOMPARE(st.st_ino, inode);
        QVERIFY(copy.stillOwn());
        return;
    }
    if (result == ProjectLock::Unavailable) {
        QCOMPARE(answer->second, int(ProjectLock::Refusal::Open));
        QCOMPARE(st.st_ino, inode);
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ProjectLock::fileName()});
        return;
    }
    QVERIFY(st.st_ino != inode);
    QCOMPARE(st.st_uid, OtherUser);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ProjectLock::fileName()});
}

void TestProjectLock::lockOfAUserWhoMayNotWrite_data()
{
    QTest::addColumn<bool>("folderWritable");   // by the user who locks
    QTest::addColumn<int>("lockMode");          // of the lock file, its own; 0: none there
    QTest::addColumn<int>("replaceError");      // of making a new lock file in the folder
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("refusal");
    const int taken = ProjectLock::Taken;
    const int unavailable = ProjectLock::Unavailable;
    QTest::newRow("a lock file it may only read") << true << 0400 << 0 << taken << int(ProjectLock::Refusal::None);
    QTest::newRow("a lock file it may only read, no new one to be made")
        << true << 0400 << EACCES << unavailable << int(ProjectLock::Refusal::Unwritable);
    QTest::newRow("a folder it may not write, its lock file writable")
        << false << 0600 << 0 << unavailable << int(ProjectLock::Refusal::Folder);
    QTest::newRow("a folder it may not write, no lock file") << false << 0 << 0 << unavailable
                                                             << int(ProjectLock::Refusal::Folder);
}

// A user who may write neither the lock file nor the folder: the lock file
// it may only read is looked at (never written into) and replaced where a
// new one can be made, else no lock is made and it says the file cannot be
// written; in a folder it may not write, no lock is made, whatever the
// lock file allows, and it says the folder cannot be written. (Root may
// write anything: another user's process is needed.)
void TestProjectLock::lockOfAUserWhoMayNotWrite()
{
    QFETCH(bool, folderWritable);
    QFETCH(int, lockMode);
    QFETCH(int, replaceError);
    QFETCH(int, result);
    QFETCH(int, refusal);
    if (::geteuid() != 0)
        QSKIP("a process of another user can be started only by root");
    QCOMPARE(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755), 0);
    const QString dir = m_tmp->filePath("Site");
    QVERIFY(QDir().mkpath(dir));
    QCOMPARE(::chmod(QFile::encodeName(dir).constData(), folderWritable ? 0777 : 0755), 0);
    const QString path = ProjectLock::pathIn(dir);
    const QByteArray name = QFile::encodeName(path);
    const QByteArray text = lockOfEndedProgram(QSysInfo::machineUniqueId());
    if (lockMode != 0) {
        writeFile(path, text);
        QCOMPARE(::chown(name.constData(), OtherUser, OtherUser), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(lockMode)), 0);
    }
    const ino_t inode = inodeOf(path);

    const std::optional<std::pair<int, int>> answer =
        lockAsOtherUser(dir, [replaceError](ProjectLock::Call call, const QString &) {
            return call == ProjectLock::Call::Replace ? replaceError : 0;
        });
    QVERIFY(answer);
    QCOMPARE(answer->first, result);
    QCOMPARE(answer->second, refusal);
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (result != ProjectLock::Taken) {
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(entries, lockMode ? QStringList{ProjectLock::fileName()} : QStringList());
        if (lockMode)
            QCOMPARE(readFile(path), text);
        return;
    }
    struct stat st;
    QCOMPARE(::lstat(name.constData(), &st), 0);
    QVERIFY(st.st_ino != inode);
    QCOMPARE(st.st_uid, OtherUser);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QCOMPARE(entries, QStringList{ProjectLock::fileName()});
}

void TestProjectLock::lockOfAnotherKindIsNobodys_data()
{
    QTest::addColumn<bool>("otherUser");     // the holder runs as another user
    QTest::addColumn<int>("operation");      // its lock: a flock, or one of LockOfAnotherProgram's others
    QTest::addColumn<bool>("replaceable");   // a new lock file can be made in the folder
    QTest::newRow("lockf of another user") << true << Lockf << true;
    QTest::newRow("lockf of another user, not to be replaced") << true << Lockf << false;
    QTest::newRow("lockf of a program of this user") << false << Lockf << true;
    QTest::newRow("lockf of a program of this user, not to be replaced") << false << Lockf << false;
    // The lock the opener took before it found the flock busy is let go.
    QTest::newRow("exclusive flock of a program of this user") << false << int(LOCK_EX) << true;
    // Not the program's own kind of lock, whoever holds it.
    QTest::newRow("lockf of a copy of the program") << false << LockfOfACopy << true;
    QTest::newRow("open-file read lock of a program of this user") << false << OpenFileRead << true;
    // The system does not say whose an open-file lock is: its holder is found.
    QTest::newRow("open-file write lock of a program of this user") << false << OpenFileWrite << true;
    QTest::newRow("open-file write lock of a program of this user, not to be replaced")
        << false << OpenFileWrite << false;
}

// A lock that a program which is not this one holds on the lock file, a
// process's lockf as well as a flock, keeps nobody out, nor does a lock
// not of the program's own kind (a copy's lockf, a read lock): the file is
// replaced like any foreign one, the other program keeping its lock on the
// old file. Where it cannot be replaced the holder is named as what it is,
// never as a copy of the program, as its own open files show it, without a
// read of the system's list of locks.
void TestProjectLock::lockOfAnotherKindIsNobodys()
{
    QFETCH(bool, otherUser);
    QFETCH(int, operation);
    QFETCH(bool, replaceable);
    if (otherUser && ::geteuid() != 0)
        QSKIP("a process of another user can be started only by root");
    QCOMPARE(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755), 0);
    const QString dir = m_tmp->filePath("Site");
    QVERIFY(QDir().mkpath(dir));
    const QString path = ProjectLock::pathIn(dir);
    writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
    // Another user's lockf needs a file all may write.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), otherUser ? 0666 : 0600), 0);
    const ino_t inode = inodeOf(path);
    LockOfAnotherProgram other;
    QVERIFY2(other.start(path, otherUser, operation), "the other program took no lock");
    std::optional<LockCallFails> notReplaced;
    if (!replaceable)
        notReplaced.emplace(ProjectLock::Call::Replace, EACCES);
    // Its own open files name it: the system's list of locks is not read.
    const ListReads list;
    // Looked at (as the recovery looks at a hidden folder), it holds nothing either.
    QCOMPARE(int(ProjectLock::lookIn(dir).state), int(ProjectLock::Look::Free));

    ProjectLock lock;
    const ProjectLock::Result result = lock.lock(dir);
    QCOMPARE(list.count, 0);
    if (!replaceable) {
        refusedNaming(lock, result, other.pid, otherUser ? QStringLiteral("nobody") : QString());
        QCOMPARE(inodeOf(path), inode);
        return;
    }
    QCOMPARE(int(result), int(ProjectLock::Taken));
    QVERIFY(inodeOf(path) != inode);
    holdsAgainstACopy(lock, dir);
}

// A copy of another user replaces a stale lock file that it may not open
// (found free in the system's list of locks), and is held just before its
// new file takes the name while a copy of the file's owner opens: that one
// locks the old file, then finds the copy replacing it and steps back. One
// of them holds the project, never both. (Where nothing locks, see
// replacingCopyIsNamed.)
void TestProjectLock::openerInTheGapOfAReplacement()
{
    if (::geteuid() != 0)
        QSKIP("a process of another user can be started only by root");
    const QString dir = m_tmp->filePath("Site");
    QVERIFY(QDir().mkpath(dir));
    const QString path = ProjectLock::pathIn(dir);
    QCOMPARE(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0777), 0);
    // As a copy of this user leaves it, which the other user may not open.
    writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);

    int atRename[2];
    int goOn[2];
    int told[2];
    QCOMPARE(::pipe2(atRename, O_CLOEXEC), 0);
    QCOMPARE(::pipe2(goOn, O_CLOEXEC), 0);
    QCOMPARE(::pipe2(told, O_CLOEXEC), 0);
    const QByteArray name = QFile::encodeName(dir);
    const pid_t child = forkAlone();
    if (child == 0) {
        ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
            char c = 'r';
            if (call == ProjectLock::Call::Rename && ::write(atRename[1], &c, 1) == 1)
                (void)::read(goOn[0], &c, 1);
            return 0;
        });
        char answer = char(-1);
        ProjectLock lock;
        if (::setgroups(0, nullptr) == 0 && ::setgid(OtherUser) == 0 && ::setuid(OtherUser) == 0)
            answer = char(lock.lock(QFile::decodeName(name)));
        const ssize_t n = ::write(told[1], &answer, 1);
        ::_exit(n == 1 ? 0 : 1);
    }
    ::close(atRename[1]);
    ::close(told[1]);
    QByteArray at;
    const bool atItsRename = child > 0 && readFromChild(atRename[0], child, &at, "come to its rename", 1) && at.size() == 1;
    ProjectLock second;
    const ProjectLock::Result result = atItsRename ? second.lock(dir) : ProjectLock::Unavailable;
    const char c = 'g';
    const bool released = ::write(goOn[1], &c, 1) == 1;
    QByteArray answer;
    const bool answered = child > 0 && readFromChild(told[0], child, &answer, "lock as another user")
                          && waitForChild(child, nullptr, "end") && answer.size() == 1;
    for (int fd : {atRename[0], goOn[0], goOn[1], told[0]})
        ::close(fd);
    QVERIFY(atItsRename && released && answered);
    QCOMPARE(int(answer[0]), int(ProjectLock::Taken));
    QCOMPARE(int(result), int(ProjectLock::InUse));
    QCOMPARE(second.holder().pid, qint64(child));
    QCOMPARE(second.holder().user, QStringLiteral("nobody"));
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_uid, OtherUser);
}

// Where nothing locks, a program of another computer writes its name into
// a lock file that is not the program's own while this one replaces it: the
// file is looked at again, and the other computer's lock is shown, never
// replaced.
void TestProjectLock::lockFileTakenByItsTextWhileReplaced()
{
    const QString dir = m_tmp->path();
    placeAtLock(dir, "open to others");
    const QString path = ProjectLock::pathIn(dir);
    const ino_t inode = inodeOf(path);
    const QByteArray taken = lockOfOtherHost(4711);
    bool written = false;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Replace && !written) {
            written = true;
            writeFile(path, taken);
        }
        return call == ProjectLock::Call::Lock ? ENOLCK : 0;
    });
    ProjectLock lock;
    QCOMPARE(lock.lock(dir), ProjectLock::InUse);
    QVERIFY(written);
    QCOMPARE(lock.holder().host, QStringLiteral("panel-pc-7"));
    QVERIFY(lock.holder().mayTakeOver);
    QCOMPARE(inodeOf(path), inode);
    QCOMPARE(readFile(path), taken);
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ProjectLock::fileName()});
}

void TestProjectLock::lockFileReplacedByAnotherCopyFirst_data()
{
    QTest::addColumn<bool>("locks");   // the file system locks: the file is removed, and another copy makes one
    QTest::newRow("removed, a new one locked by another copy") << true;
    QTest::newRow("no locks: replaced by another copy") << false;
}

// A copy replaces a lock file that is not the program's own (a second
// link), and before its new file takes the name another copy holds a file
// at the lock's path: the first looks again and is told that the other
// holds the project, whose file it leaves alone.
void TestProjectLock::lockFileReplacedByAnotherCopyFirst()
{
    QFETCH(bool, locks);
    const QString dir = m_tmp->filePath("first/Site");
    QVERIFY(QDir().mkpath(dir));
    placeAtLock(dir, "link outside");
    ProjectLock quick;
    ProjectLock::Result quickResult = ProjectLock::Unavailable;
    bool replaced = false;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Replace && !replaced) {
            replaced = true;
            if (locks)
                QFile::remove(ProjectLock::pathIn(dir));
            quickResult = quick.lock(dir);
        }
        return call == ProjectLock::Call::Lock && !locks ? ENOLCK : 0;
    });
    ProjectLock slow;
    QCOMPARE(slow.lock(dir), ProjectLock::InUse);
    QVERIFY(replaced);
    QCOMPARE(int(quickResult), int(ProjectLock::Taken));
    QCOMPARE(slow.holder().pid, QCoreApplication::applicationPid());
    QVERIFY(quick.stillOwn());
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ProjectLock::fileName()});
    QCOMPARE(readFile(outsideFileOf(dir)), QByteArray("outside"));
}

void TestProjectLock::lockListedUnderAnotherDevice_data()
{
    QTest::addColumn<QString>("holder");   // of the project in the snapshot
    QTest::newRow("a copy of the program") << "copy";
    QTest::newRow("an earlier version of the program (a flock)") << "earlier version";
}

// On btrfs each subvolume and snapshot is a device of its own to stat, but
// the system lists the locks of all of them under the file system's device
// and the inode number, which a snapshot repeats. A project held in a
// snapshot is in use there; the one it was made of, whose lock file (of the
// same inode number) a copy killed left, is nobody's: it opens, and a Save
// As replaces it.
void TestProjectLock::lockListedUnderAnotherDevice()
{
    QFETCH(QString, holder);
    if (!m_btrfs)
        m_btrfs.emplace();
    if (m_btrfs->where().isEmpty())
        QSKIP(qPrintable("no btrfs disk: " + m_btrfs->why()));
    const QString subvolume = m_btrfs->subvolume();
    QVERIFY(!subvolume.isEmpty());
    const QString first = subvolume + "/first";
    saveProject(first);
    const QString left = first + "/Site";
    placeAtLock(left, "ended program");
    const QString snapshot = m_btrfs->snapshot(subvolume);
    QVERIFY(!snapshot.isEmpty());
    const QString held = snapshot + "/first/Site";
    const QByteArray heldLock = QFile::encodeName(ProjectLock::pathIn(held));
    ProjectLock copy;
    UniqueFd earlier;
    if (holder == "copy") {
        QCOMPARE(copy.lock(held), ProjectLock::Taken);
    } else {
        earlier.reset(::open(heldLock.constData(), O_RDWR | O_CLOEXEC));
        QCOMPARE(::flock(earlier.get(), LOCK_EX | LOCK_NB), 0);
    }
    QCOMPARE(inodeOf(ProjectLock::pathIn(held)), inodeOf(ProjectLock::pathIn(left)));
    // The system's list names the lock on its own file only.
    const auto flockedHere = [](const QString &dir) {
        const UniqueFd fd(::open(QFile::encodeName(ProjectLock::pathIn(dir)).constData(), O_RDONLY | O_CLOEXEC));
        const QList<procfacts::LockEntry> entries = procfacts::locksOn(fd.get());
        return std::any_of(entries.cbegin(), entries.cend(), [](const procfacts::LockEntry &e) {
            return e.kind == procfacts::LockEntry::Flock && e.write && e.pid == ::getpid();
        });
    };
    QVERIFY(flockedHere(held));
    QVERIFY(!flockedHere(left));
    QCOMPARE(int(ProjectLock::lookIn(held).state), int(ProjectLock::Look::Held));
    QCOMPARE(int(ProjectLock::lookIn(left).state), int(ProjectLock::Look::Free));

    Program p;
    p.saveOverOrOpen(first + "/Site.prj", true);
    QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
    QVERIFY(p.db.handler()->held().projectLock().covers(left));
    QCOMPARE(int(ProjectLock::lookIn(left).state), int(ProjectLock::Look::Held));
    ProjectLock second;
    QCOMPARE(second.lock(held), ProjectLock::InUse);
    QCOMPARE(second.holder().pid, QCoreApplication::applicationPid());
    if (holder == "copy")
        QVERIFY(copy.stillOwn());
}

void TestProjectLock::othersOpenFileLockIsSaidAsItIs_data()
{
    QTest::addColumn<bool>("replaceable");   // a new lock file can be made in the folder
    QTest::addColumn<bool>("seen");          // the holder's process can be seen
    QTest::newRow("replaced") << true << true;
    QTest::newRow("not to be replaced") << false << true;
    // Taken for a copy's, but not named by the text.
    QTest::newRow("looked at where its holder cannot be seen") << true << false;
}

// Another program holds an open-file write lock on the lock file, whose
// text names a copy of the program that ended: a Save As onto the project
// replaces the lock file, that lock being nobody's; where it cannot be
// replaced, it says that program holds it, naming it as what it is, and
// never the ended copy as a holder.
void TestProjectLock::othersOpenFileLockIsSaidAsItIs()
{
    QFETCH(bool, replaceable);
    QFETCH(bool, seen);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    const QString path = ProjectLock::pathIn(dir);
    placeAtLock(dir, "ended program");
    const QByteArray ended = readFile(path).split('\n').value(0);
    LockOfAnotherProgram other;
    QVERIFY2(other.start(path, false, OpenFileWrite), "the other program took no lock");
    if (!seen) {
        const std::optional<ProjectLock::Look> look = lookFromOwnProcessNamespace(dir);
        if (!look)
            QSKIP("no process namespace of its own can be made here (it needs root)");
        QCOMPARE(int(look->state), int(ProjectLock::Look::Held));
        QCOMPARE(look->holder.pid, qint64(0));
        QVERIFY(look->holder.unseen);
        return;
    }
    std::optional<LockCallFails> notReplaced;
    if (!replaceable)
        notReplaced.emplace(ProjectLock::Call::Replace, EACCES, dir);

    Program p;
    p.saveOverOrOpen(first + "/Site.prj", true);
    if (replaceable) {
        QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
        QVERIFY(p.db.handler()->held().projectLock().covers(dir));
        return;
    }
    QCOMPARE(p.rec.titles(), QStringList{"Project read-only"});
    const QString said = p.rec.messages.last().text;
    for (const QString &part : {QStringLiteral("process %1 (sleep)").arg(other.pid), QStringLiteral("not this program"), path})
        QVERIFY2(said.contains(part), qPrintable(said));
    QVERIFY2(!said.contains(QString::fromLatin1(ended)), qPrintable(said));
    QVERIFY(stillLocked(path, OpenFileWrite, other.pid));
}

void TestProjectLock::othersLockWhileLocksComeAndGo_data()
{
    QTest::addColumn<int>("tear");           // how the reads of the list of locks are torn (TornListOfLocks)
    QTest::addColumn<bool>("replaceable");   // a new lock file can be made in the folder
    QTest::addColumn<bool>("copy");          // a copy holds the open-file write lock, another program a
                                             // flock beside it
    QTest::addColumn<bool>("seen");          // the open files of the holder of the open-file lock can be
                                             // looked into
    // Its own open files name the holder: the list is not read.
    QTest::newRow("missed by every other read")
        << int(TornListOfLocks::MissedEveryOtherRead) << true << false << true;
    QTest::newRow("missed by every other read, not to be replaced")
        << int(TornListOfLocks::MissedEveryOtherRead) << false << false << true;
    QTest::newRow("listed as a read lock, not to be replaced")
        << int(TornListOfLocks::ListedAsReadLocks) << false << false << true;
    QTest::newRow("a copy's missed, another program's flock listed")
        << int(TornListOfLocks::OpenFileLocksMissed) << true << true << true;
    // Let go as its open files are looked at, before the list is read.
    QTest::newRow("let go as it is looked at") << int(TornListOfLocks::LetGoAsRead) << false << false << false;
    // Its open files cannot be looked into: the list is read, and whatever
    // it misses, the lock the kernel finds holds. Nothing tells whose it
    // is: taken for a copy's, unnamed.
    QTest::newRow("unseen, missed by every other read")
        << int(TornListOfLocks::MissedEveryOtherRead) << true << false << false;
    QTest::newRow("unseen, listed as a read lock")
        << int(TornListOfLocks::ListedAsReadLocks) << true << false << false;
    QTest::newRow("unseen, a copy's missed, another program's flock listed")
        << int(TornListOfLocks::OpenFileLocksMissed) << true << true << false;
}

// The system's list of locks is read in pieces: with locks coming and going
// elsewhere a read misses a lock, and a lock may be let go between the lock
// call that met it and the look at who holds it. Another program's
// open-file write lock on a lock file whose text names a copy that ended is
// still nobody's: the file is replaced, or where it cannot be, that
// program is named; a lock let go meanwhile is taken. The ended copy is
// never said to hold it. A copy's is the project's, whatever other lock
// the list names. Where the processes' own open files name the holder, the
// list is not read at all; where they cannot, a lock the kernel finds is
// never lost to a torn read.
void TestProjectLock::othersLockWhileLocksComeAndGo()
{
    QFETCH(int, tear);
    QFETCH(bool, replaceable);
    QFETCH(bool, copy);
    QFETCH(bool, seen);
    const QString dir = m_tmp->filePath("Site");
    const QString path = endedCopysLockIn(dir);
    const ino_t inode = inodeOf(path);
    LockOfAnotherProgram flocked;
    if (copy)
        QVERIFY2(flocked.start(path, false, LOCK_EX), "the other program took no flock");
    LockOfAnotherProgram other;
    QVERIFY2(other.start(path, false, copy ? OpenFileWriteOfACopy : OpenFileWrite), "no open-file lock taken");
    const pid_t holder = other.pid;
    std::optional<LockCallFails> notReplaced;
    if (!replaceable)
        notReplaced.emplace(ProjectLock::Call::Replace, EACCES);
    const auto letGo = [&other] {
        ::kill(other.pid, SIGKILL);
        waitForChild(other.pid, nullptr, "end, killed");
        other.pid = -1;
    };
    TornListOfLocks list(inode, TornListOfLocks::Tear(tear),
                         tear == TornListOfLocks::LetGoAsRead ? std::function<void()>(letGo) : nullptr,
                         seen ? 0 : holder);
    if (tear != TornListOfLocks::LetGoAsRead) {
        const ProjectLock::Look look = ProjectLock::lookIn(dir);
        QCOMPARE(int(look.state), int(copy || !seen ? ProjectLock::Look::Held : ProjectLock::Look::Free));
        QCOMPARE(look.holder.pid, qint64(copy && seen ? holder : 0));
        QCOMPARE(look.holder.unseen, !seen);
    }

    ProjectLock lock;
    const ProjectLock::Result result = lock.lock(dir);
    QCOMPARE(list.reads > 0, !seen);
    if (copy || (!seen && tear != TornListOfLocks::LetGoAsRead)) {
        QCOMPARE(int(result), int(ProjectLock::InUse));
        QCOMPARE(lock.holder().pid, qint64(seen ? holder : 0));
        QCOMPARE(lock.holder().unseen, !seen);
        QCOMPARE(inodeOf(path), inode);
        return;
    }
    if (tear == TornListOfLocks::LetGoAsRead) {
        QCOMPARE(other.pid, -1);
        QCOMPARE(int(result), int(ProjectLock::Taken));
        QCOMPARE(inodeOf(path), inode);
    } else if (!replaceable) {
        refusedNaming(lock, result, holder, QString());
        QCOMPARE(inodeOf(path), inode);
        return;
    } else {
        QCOMPARE(int(result), int(ProjectLock::Taken));
        QVERIFY(inodeOf(path) != inode);
    }
    holdsAgainstACopy(lock, dir);
}

void TestProjectLock::lockMakerLookedAt_data()
{
    QTest::addColumn<bool>("unseen");      // its open files cannot be looked into
    QTest::addColumn<bool>("letsGo");      // as the list of locks is read, it lets go, else it writes its text
    QTest::addColumn<int>("listReads");
    // The read would miss its locks: it is named from its open files instead.
    QTest::newRow("its text not yet written") << false << false << 0;
    // Named by its text, read again after the list.
    QTest::newRow("unseen, its text written as the list misses its locks") << true << false << 1;
    QTest::newRow("unseen, letting go as the list is read") << true << true << 1;
}

// Another copy makes the lock file: it holds the staging file that every
// copy making one shares, and has not written its text there yet. This one
// is told that copy has the project, named, or where it lets go as this one
// looks who holds it, makes the lock file and holds it.
void TestProjectLock::lockMakerLookedAt()
{
    QFETCH(bool, unseen);
    QFETCH(bool, letsGo);
    QFETCH(int, listReads);
    const QString dir = m_tmp->filePath("Site");
    QVERIFY(QDir().mkpath(dir));
    const QString staging = safefile::sharedStagingNameFor(ProjectLock::pathIn(dir));
    CopyMakingTheLock maker;
    QVERIFY2(maker.start(dir), "the copy did not lock the staging file");
    TornListOfLocks list(inodeOf(staging), letsGo ? TornListOfLocks::LetGoAsRead : TornListOfLocks::MissedEveryOtherRead,
                         [&maker, letsGo] { letsGo ? maker.kill() : maker.writeText(); }, unseen ? maker.pid : 0);
    ProjectLock lock;
    const ProjectLock::Result result = lock.lock(dir);
    QCOMPARE(list.reads, listReads);
    if (letsGo) {
        QCOMPARE(int(result), int(ProjectLock::Taken));
        holdsAgainstACopy(lock, dir);
        return;
    }
    QCOMPARE(int(result), int(ProjectLock::InUse));
    QCOMPARE(lock.holder().pid, qint64(maker.pid));
    QCOMPARE(lock.holder().host, QSysInfo::machineHostName());
}

void TestProjectLock::looksTakeNoLock_data()
{
    QTest::addColumn<int>("holder");   // of the lock file: 0 none there, 1 nobody, else LockOfAnotherProgram's
    QTest::addColumn<int>("state");
    QTest::newRow("no lock file") << 0 << int(ProjectLock::Look::Free);
    QTest::newRow("a lock file nobody holds") << 1 << int(ProjectLock::Look::Free);
    QTest::newRow("held by a copy") << OpenFileWriteOfACopy << int(ProjectLock::Look::Held);
    QTest::newRow("a flock of another program") << int(LOCK_EX) << int(ProjectLock::Look::Free);
    QTest::newRow("a lockf of another program") << Lockf << int(ProjectLock::Look::Free);
    QTest::newRow("an open-file lock of another program") << OpenFileWrite << int(ProjectLock::Look::Free);
}

// A look at a project's lock takes no lock, not even for an instant: a
// program that takes a lock on the file at that moment is never refused
// for it. The look runs in a child whose every lock call ends it.
void TestProjectLock::looksTakeNoLock()
{
    QFETCH(int, holder);
    QFETCH(int, state);
    const QString dir = m_tmp->filePath("Site");
    QVERIFY(QDir().mkpath(dir));
    const QString path = holder != 0 ? endedCopysLockIn(dir) : ProjectLock::pathIn(dir);
    LockOfAnotherProgram other;
    if (holder < 0 || holder == LOCK_EX)
        QVERIFY2(other.start(path, false, holder), "the other program took no lock");

    int told[2];
    QCOMPARE(::pipe2(told, O_CLOEXEC), 0);
    const QByteArray name = QFile::encodeName(dir);
    const pid_t child = forkAlone();
    if (child == 0) {
        char answer = char(-1);
        if (lockcalls::endTheProcessFromNowOn())
            answer = char(ProjectLock::lookIn(QFile::decodeName(name)).state);
        ::_exit(::write(told[1], &answer, 1) == 1 ? 0 : 1);
    }
    ::close(told[1]);
    QByteArray answer;
    const bool read = readFromChild(told[0], child, &answer, "look");
    ::close(told[0]);
    int status = 0;
    QVERIFY(read && waitForChild(child, &status, "end"));
    QVERIFY2(!WIFSIGNALED(status), "the look took a lock");
    QCOMPARE(answer.size(), 1);
    if (answer[0] == char(-1))
        QSKIP("the system cannot be told to end a process at a lock call here (no seccomp filters)");
    QCOMPARE(int(answer[0]), state);
}

void TestProjectLock::copyInAnotherProcessNamespace_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("a look") << "look";
    QTest::newRow("a lock") << "lock";
    QTest::newRow("an open") << "open";
    QTest::newRow("a Save As onto it") << "save as";
}

// A copy of the program holding a project from a process namespace of its
// own names its process there (1) in the lock file. Its own open files,
// walked from here, name it as this namespace sees it: the look, the lock,
// an open and a Save As say it holds the project, and none reads the
// system's list of locks, however many locks other programs hold.
void TestProjectLock::copyInAnotherProcessNamespace()
{
    QFETCH(QString, action);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString dir = first + "/Site";
    CopyInItsOwnNamespace copy;
    const qint64 pid = copy.start(dir);
    if (pid == 0)
        QSKIP("no process namespace of its own can be made here (it needs root)");
    QCOMPARE(readFile(ProjectLock::pathIn(dir)).split('\n').value(0), QByteArray("1"));
    const ListReads list;
    if (action == "look") {
        const ProjectLock::Look look = ProjectLock::lookIn(dir);
        QCOMPARE(int(look.state), int(ProjectLock::Look::Held));
        QCOMPARE(look.holder.pid, pid);
    } else if (action == "lock") {
        ProjectLock lock;
        QCOMPARE(lock.lock(dir), ProjectLock::InUse);
        QCOMPARE(lock.holder().pid, pid);
        QVERIFY(!lock.holder().unseen);
    } else {
        Program p;
        if (action == "save as")
            p.saveOverOrOpen(first + "/Site.prj", true);
        else
            p.open(first + "/Site.prj");
        QCOMPARE(p.rec.titles(), QStringList{"Project in use"});
        const QString said = p.rec.messages.first().text;
        QVERIFY2(said.contains(QString::number(pid)), qPrintable(said));
    }
    QCOMPARE(list.count, 0);
}

void TestProjectLock::othersLockUnseenCostsOneListRead_data()
{
    QTest::addColumn<bool>("saving");   // a Save As onto it, else an open of it
    QTest::addColumn<bool>("beside");   // a hidden save of it beside, its lock held so too
    QTest::newRow("open") << false << false;
    QTest::newRow("Save As onto it") << true << false;
    QTest::newRow("open, a save of it beside") << false << true;
}

// Another program holds a lockf on the lock file of a project (which keeps
// nobody out), and its open files cannot be looked into: an open of the
// project, or a Save As onto it, looks at the lock before it takes it and
// again as it takes it, and an open looks at the lock of a save beside the
// project too, but the system's list of locks is read once for the whole of
// it.
void TestProjectLock::othersLockUnseenCostsOneListRead()
{
    QFETCH(bool, saving);
    QFETCH(bool, beside);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString path = ProjectLock::pathIn(first + "/Site");
    writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
    LockOfAnotherProgram other;
    QVERIFY2(other.start(path, false, Lockf), "the other program took no lock");
    LockOfAnotherProgram another;
    if (beside) {
        const QString hidden = first + "/" + replacementFolderName("Site", Replacement::Saving, 99999, 0);
        QVERIFY(QDir().mkpath(hidden));
        writeFile(ProjectLock::pathIn(hidden), lockOfEndedProgram(QSysInfo::machineUniqueId()));
        QVERIFY2(another.start(ProjectLock::pathIn(hidden), false, Lockf), "the other program took no lock");
    }
    Program p;
    const ListReads list({other.pid, another.pid});
    p.saveOverOrOpen(first + "/Site.prj", saving);
    // Opened, or saved over (its question answered yes): the lockf keeps nobody out.
    const QStringList said{saving ? "Save ok" : "Save dialog"};
    QCOMPARE(p.rec.titles(), said);
    QCOMPARE(p.win.opens, saving ? 0 : 1);
    QCOMPARE(list.count, 1);
}

void TestProjectLock::holderLookedForAboutASecond_data()
{
    QTest::addColumn<int>("operation");   // the holder's lock (see LockOfAnotherProgram)
    QTest::addColumn<int>("crowd");       // descriptors of the lock file it holds open before the one it locks
    QTest::addColumn<QString>("action");  // "open", "save" (a new project onto it), "Save As" (of an open one)
    QTest::addColumn<bool>("held");       // it is said to be in use, else opened or saved over
    // Not found in time: the lock the kernel reports holds, as it names it.
    QTest::newRow("another program's open-file lock behind 3000 files: open")
        << OpenFileWrite << 3000 << "open" << true;
    QTest::newRow("another program's open-file lock behind 3000 files: save")
        << OpenFileWrite << 3000 << "save" << true;
    QTest::newRow("another program's open-file lock behind 3000 files: Save As")
        << OpenFileWrite << 3000 << "Save As" << true;
    QTest::newRow("another program's flock behind 3000 files: open") << int(LOCK_EX) << 3000 << "open" << true;
    // The kernel names a lockf's process: nobody's lock, as ever.
    QTest::newRow("another program's lockf behind 3000 files: open") << Lockf << 3000 << "open" << false;
    QTest::newRow("a copy's lock behind 3000 files: open") << CopysLock << 3000 << "open" << true;
    // Found in time: as without a bound.
    QTest::newRow("another program's open-file lock behind 300 files: open")
        << OpenFileWrite << 300 << "open" << false;
    // Found in time before the question, but the look under the lock has
    // what the action has left.
    QTest::newRow("another program's open-file lock behind 600 files: Save As")
        << OpenFileWrite << 600 << "Save As" << true;
}

// A program holds the lock file open many times over, each of its
// descriptors taking the look a millisecond (on a clock of the test's),
// before the one it locks: an open, a save or a Save As looks for the
// holder for about a second in all, then says the project is in use,
// naming what it knows (the copy its text names), and leaves the lock file
// and its lock as they are. What the kernel names a lock of another
// program (a lockf) keeps nobody out, however long the look; a holder
// found in time is named as ever.
void TestProjectLock::holderLookedForAboutASecond()
{
    QFETCH(int, operation);
    QFETCH(int, crowd);
    QFETCH(QString, action);
    QFETCH(bool, held);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString path = endedCopysLockIn(first + "/Site");
    Program p;
    if (action == "Save As") {
        saveProject(m_tmp->filePath("mine"));
        p.open(m_tmp->filePath("mine/Site.prj"));
        QCOMPARE(p.win.opens, 1);
    }
    LockOfAnotherProgram holder;
    holder.crowd = crowd;
    QVERIFY2(holder.start(path, false, operation), "the holder took no lock");
    const ino_t inode = inodeOf(path);

    LookTicks ticks(holder.pid);
    p.rec.messages.clear();
    if (action == "Save As") {
        p.rec.saveNames << first + "/Site.prj";
        p.rec.replacing = true;
        p.db.sSaveAsProject();
    } else {
        p.saveOverOrOpen(first + "/Site.prj", action == "save");
    }
    QVERIFY2(ticks.looked <= procfacts::NamingTime, qPrintable(QString::number(ticks.looked)));
    if (!held) {
        QCOMPARE(p.rec.titles(), QStringList{action == "open" ? "Save dialog" : "Save ok"});
        QVERIFY(inodeOf(path) != inode);
        return;
    }
    QCOMPARE(p.rec.titles().last(), QStringLiteral("Project in use"));
    const QString said = p.rec.messages.last().text;
    const QString named = operation == CopysLock ? QStringLiteral("process %1 on").arg(holder.pid)
                                                 : QStringLiteral("too many open files");
    QVERIFY2(said.contains(named), qPrintable(said));
    QCOMPARE(inodeOf(path), inode);
    if (operation != CopysLock)
        QVERIFY(stillLocked(path, operation, holder.pid));
}

void TestProjectLock::holderLookedForAboutASecondOfWallTime_data()
{
    QTest::addColumn<int>("ms");           // the time a call takes, from the read of the table of mounts on ...
    QTest::addColumn<bool>("everyCall");   // ... each call from then on, else that read alone
    QTest::addColumn<bool>("kernel");      // the kernel's answer blocks instead, until the test ends
    // What the look reads last before the system's list of locks.
    QTest::newRow("the table of mounts read in 2 s") << 2000 << false << false;
    // A busy computer, or a list of many locks.
    QTest::newRow("the list of locks read a page per 100 ms") << 100 << true << false;
    // A network or FUSE disk that does not answer the open of the lock
    // file, or the question which lock is in the way.
    QTest::newRow("the kernel's answer blocking") << 2000 << false << true;
}

// Another program holds an open-file lock on the lock file of a project,
// its open files not to be looked into, so an open reads the system's list
// of locks to name it; the list is some 50 pages long. Its calls take time
// on the test's clock as they would where a call blocks or the computer is
// busy: once the open has looked for about a second, it reads no more of
// the list and says the project is in use by a program it had no time to
// find. Where the kernel's answer blocks, the open does not wait for it.
void TestProjectLock::holderLookedForAboutASecondOfWallTime()
{
    QFETCH(int, ms);
    QFETCH(bool, everyCall);
    QFETCH(bool, kernel);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString path = endedCopysLockIn(first + "/Site");
    LockOfAnotherProgram holder;
    QVERIFY2(holder.start(path, false, OpenFileWrite), "the holder took no lock");
    writeFile(m_tmp->filePath("many"), "");
    LockOfAnotherProgram many;
    QVERIFY2(many.start(m_tmp->filePath("many"), false, ManyLockfs), "no locks taken");

    const QByteArray hidden = "/proc/" + QByteArray::number(holder.pid) + "/fdinfo/";
    std::atomic<qint64> now = 0;
    std::atomic<bool> slow = false;
    int lists = 0;
    // The kernel is asked in a thread of the look's; its answer blocks
    // until the test lets it go, then that thread ends.
    std::promise<void> letGo;
    const std::shared_future<void> lettingGo = letGo.get_future().share();
    const qsizetype threads = QDir("/proc/self/task").count();
    procfacts::setTestClock([&] { return now += slow && everyCall ? ms : 0; });
    procfacts::setTestHook([&, lettingGo](const QByteArray &file, const QByteArray &text) {
        const bool asked = file.startsWith("/proc/self/fd/");
        if ((kernel ? asked : file == "/proc/self/mountinfo") && !slow) {
            slow = true;
            now += everyCall ? 0 : ms;
            if (kernel)
                lettingGo.wait_for(std::chrono::seconds(60));
        }
        lists += file == "/proc/locks";
        return file.startsWith(hidden) ? QByteArray() : text;
    });
    const auto unhook = qScopeGuard([&] {
        letGo.set_value();
        const auto deadline = childprocess::after(60000);
        while (QDir("/proc/self/task").count() > threads && childprocess::left(deadline) > 0)
            ::poll(nullptr, 0, 1);
        procfacts::setTestHook({});
        untimedNaming();
    });
    Program p;
    p.saveOverOrOpen(first + "/Site.prj", false);
    QVERIFY(slow);
    QCOMPARE(lists, 0);
    QCOMPARE(p.rec.titles().last(), QStringLiteral("Project in use"));
    const QString said = p.rec.messages.last().text;
    QVERIFY2(said.contains("too many open files"), qPrintable(said));
}

// Two looks for who holds one lock in one user action (an open-file lock
// behind 3000 descriptors of the file, each taking the look a millisecond
// on a clock of the test's) share the action's time: the first looks for
// about a second, the second finds that time spent.
void TestProjectLock::looksOfOneActionShareTheTime()
{
    const QString dir = m_tmp->filePath("Site");
    QVERIFY(QDir().mkpath(dir));
    const QString path = ProjectLock::pathIn(dir);
    writeFile(path, lockOfEndedProgram(QSysInfo::machineUniqueId()));
    LockOfAnotherProgram holder;
    holder.crowd = 3000;
    QVERIFY2(holder.start(path, false, OpenFileWrite), "the holder took no lock");
    LookTicks ticks(holder.pid);
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd);
    QList<int> looks;
    {
        const procfacts::OneAction action;
        for (int look = 0; look < 2; ++look) {
            const int before = ticks.looked;
            bool unfinished = false;
            procfacts::locksOn(fd.get(), {}, false, &unfinished);
            QVERIFY(unfinished);
            looks << ticks.looked - before;
        }
    }
    QVERIFY2(looks.first() >= procfacts::NamingTime - 1 && looks.last() <= 1,
             qPrintable(QStringLiteral("%1 then %2").arg(looks.first()).arg(looks.last())));
}

void TestProjectLock::kernelAskedOnceAtATimeOnADisk_data()
{
    QTest::addColumn<bool>("spent");          // the first action's time for looks spent before its questions
    QTest::addColumn<QString>("script");      // the kernel's answers (ScriptedKernel)
    QTest::addColumn<QList<int>>("actions");  // the user action each question is asked in
    QTest::addColumn<QString>("taken");       // per question: '1' where its answer is taken
    QTest::addColumn<int>("questions");       // the questions that reach the kernel
    QTest::addColumn<int>("left");            // threads still asking the kernel at the end
    QTest::newRow("the time spent, the kernel still waited for once") << true << "a" << QList<int>{1} << "1" << 1 << 0;
    QTest::newRow("silent once, not asked again in that action")
        << false << "la" << QList<int>{1, 1} << "00" << 1 << 0;
    QTest::newRow("silent once and answering since, asked in the next action")
        << false << "la" << QList<int>{1, 2} << "01" << 2 << 0;
    QTest::newRow("silent in every action, one thread waits on it")
        << false << "sss" << QList<int>{1, 2, 3} << "000" << 1 << 1;
}

// The kernel is asked who holds a lock on a file of a disk that may not
// answer (a network or FUSE disk): a question is given up once the
// action's time is up, but waited for a moment even where that time was
// spent before it; one given up is not asked again in that action, and a
// disk that does not answer has one thread waiting on it, however many
// actions meet it silent. Once it answers, it is asked again.
void TestProjectLock::kernelAskedOnceAtATimeOnADisk()
{
    QFETCH(bool, spent);
    QFETCH(QString, script);
    QFETCH(QList<int>, actions);
    QFETCH(QString, taken);
    QFETCH(int, questions);
    QFETCH(int, left);
    const QString path = m_tmp->filePath("file");
    writeFile(path, "");
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd);
    const QByteArray own = "/proc/" + QByteArray::number(::getpid()) + "/fdinfo/" + QByteArray::number(fd.get());
    ScriptedKernel kernel(QString(spent ? "a" : "") + script, own);
    const int before = spent ? 1 : 0;
    std::optional<procfacts::OneAction> action;
    QString said;
    for (int question = 0; question < actions.size(); ++question) {
        if (question == 0 || actions.at(question) != actions.at(question - 1))
            action.emplace();
        if (spent && question == 0) {
            procfacts::locksOn(fd.get());
            QCOMPARE(int(kernel.questions), 1);
            QVERIFY(kernel.now >= 2000);
        }
        said += procfacts::askKernel(fd.get()).asked ? '1' : '0';
        if (script.at(question) == 'l')
            QVERIFY2(kernel.letGo(before + question), "the thread asking did not end");
    }
    QCOMPARE(said, taken);
    QCOMPARE(kernel.questions - before, questions);
    QCOMPARE(kernel.threadsLeft(), left);
}

// Another program holds an open-file lock on a file, its open files not to
// be looked into: the list of locks names it. The kernel, asked again after
// that read, does not answer: the lock stays as the list names it.
void TestProjectLock::lockListedKeptWhereTheKernelFallsSilent()
{
    const QString path = m_tmp->filePath("file");
    writeFile(path, "");
    LockOfAnotherProgram holder;
    QVERIFY2(holder.start(path, false, OpenFileWrite), "the holder took no lock");
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd);
    ScriptedKernel kernel("as", {}, holder.pid);
    const QList<procfacts::LockEntry> locks = procfacts::locksOn(fd.get());
    QCOMPARE(int(kernel.lists), 1);
    QCOMPARE(int(kernel.questions), 2);
    QCOMPARE(locks.size(), 1);
    QCOMPARE(int(locks.at(0).kind), int(procfacts::LockEntry::OpenFile));
    QVERIFY(locks.at(0).write);
}

void TestProjectLock::listLineOfAnotherDevice_data()
{
    QTest::addColumn<bool>("itsDevice");   // the line names the lock file's device, else another
    QTest::newRow("another device, the same inode number") << false;
    QTest::newRow("the lock file's device") << true;
}

// The system's list of locks names a file by its device and inode number.
// Another program holds a lockf on the lock file, its open files not to be
// looked into, so the list is read; it also lists a flock of a copy under
// the lock file's inode number: on another device that is another file's
// (the file is replaced, that program's lock being nobody's), on its own
// device the copy holds the project.
void TestProjectLock::listLineOfAnotherDevice()
{
    QFETCH(bool, itsDevice);
    const QString dir = m_tmp->filePath("Site");
    const QString path = endedCopysLockIn(dir);
    const ino_t inode = inodeOf(path);
    LockOfAnotherProgram other;
    QVERIFY2(other.start(path, false, Lockf), "the other program took no lock");
    const QByteArray hidden = "/proc/" + QByteArray::number(other.pid) + "/fdinfo/";
    const QByteArray where = ':' + QByteArray::number(quint64(inode)) + ' ';
    int reads = 0;
    procfacts::setTestHook([&](const QByteArray &file, const QByteArray &text) {
        if (file.startsWith(hidden))
            return QByteArray();
        if (file != "/proc/locks")
            return text;
        ++reads;
        // Where the lockf's line lists it: "major:minor:inode".
        QList<QByteArray> listed;
        for (const QByteArray &line : text.split('\n')) {
            if (line.contains(where))
                listed = line.simplified().split(' ').value(5).split(':');
        }
        if (listed.size() != 3)
            return text;
        if (!itsDevice)
            listed[0] = QByteArray::number(listed.at(0).toUInt(nullptr, 16) + 1, 16).rightJustified(2, '0');
        return text + "99: FLOCK  ADVISORY  WRITE " + QByteArray::number(::getpid()) + ' ' + listed.join(':')
               + " 0 EOF\n";
    });
    const auto unhook = qScopeGuard([] { procfacts::setTestHook({}); });
    ProjectLock lock;
    const ProjectLock::Result result = lock.lock(dir);
    QVERIFY(reads > 0);
    if (itsDevice) {
        QCOMPARE(int(result), int(ProjectLock::InUse));
        QCOMPARE(lock.holder().pid, QCoreApplication::applicationPid());
        QCOMPARE(inodeOf(path), inode);
        return;
    }
    QCOMPARE(int(result), int(ProjectLock::Taken));
    QVERIFY(inodeOf(path) != inode);
}

void TestProjectLock::lockFileComingMeanwhile_data()
{
    QTest::addColumn<QString>("found");   // at the lock's path: nothing, or one not the program's own (see placeAtLock)
    QTest::addColumn<bool>("locks");      // the file system locks
    QTest::addColumn<int>("at");          // the call of the lock's at which ...
    QTest::addColumn<QString>("comer");   // ... another puts its lock file there
    const int rename = int(ProjectLock::Call::Rename);
    QTest::newRow("none there, an earlier version's comes as the new one takes the name")
        << "nothing" << true << rename << "earlier version";
    QTest::newRow("a link there, an earlier version's comes in its place as the new one takes the name")
        << "link outside" << true << rename << "earlier version";
    // Where nothing locks, a copy may write into the staging file this one
    // made and put it in place first.
    QTest::newRow("no locks: none there, a copy puts the shared new one in place first")
        << "nothing" << false << rename << "copy";
    // A copy took the lock, let go of it (its file gone) and another begins
    // to make one, as this one locks the new file that the first put in place.
    QTest::newRow("none there, a copy came and went, another makes one")
        << "nothing" << true << int(ProjectLock::Call::Lock) << "copy came and went";
}

// A lock file never takes the lock's name over a file that came there
// meanwhile, nor over the new file of another copy: whatever comes first
// holds the project, this one is told so, and the file that came stays as
// it is, its holder's.
void TestProjectLock::lockFileComingMeanwhile()
{
    QFETCH(QString, found);
    QFETCH(bool, locks);
    QFETCH(int, at);
    QFETCH(QString, comer);
    const QString dir = m_tmp->filePath("first/Site");
    QVERIFY(QDir().mkpath(dir));
    placeAtLock(dir, found);
    const QString path = ProjectLock::pathIn(dir);
    const QString shared = safefile::sharedStagingNameFor(path);
    QLockFile earlier(path);
    ProjectLock copy;
    UniqueFd making;
    ino_t came = 0;
    bool acted = false;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (call == ProjectLock::Call::Lock && !locks)
            return ENOLCK;
        if (int(call) != at || acted)
            return 0;
        acted = true;
        if (comer == "earlier version") {
            QFile::remove(path);
            if (earlier.tryLock(0))
                came = inodeOf(path);
        } else if (comer == "copy") {
            if (copy.lock(dir) == ProjectLock::Taken)
                came = inodeOf(path);
        } else {
            ProjectLock gone;
            if (gone.lock(dir) == ProjectLock::Taken)
                gone.unlock();
            // The third, held as it makes its file under the shared name.
            making.reset(::open(QFile::encodeName(shared).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            struct flock range = {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            if (making && ::fcntl(making.get(), F_OFD_SETLK, &range) == 0 && ::flock(making.get(), LOCK_EX | LOCK_NB) == 0)
                came = inodeOf(shared);
        }
        return 0;
    });
    ProjectLock lock;
    QCOMPARE(lock.lock(dir), ProjectLock::InUse);
    QVERIFY(acted);
    QVERIFY(came != 0);
    QCOMPARE(lock.holder().pid, QCoreApplication::applicationPid());
    QVERIFY(!lock.isLocked());
    QStringList entries{ProjectLock::fileName()};
    if (comer == "copy came and went") {
        QCOMPARE(inodeOf(shared), came);
        entries = QStringList{QFileInfo(shared).fileName()};
    } else {
        QCOMPARE(inodeOf(path), came);
    }
    if (comer == "copy")
        QVERIFY(copy.stillOwn());
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    if (found == "link outside")
        QCOMPARE(readFile(outsideFileOf(dir)), QByteArray("outside"));
}

void TestProjectLock::lockFileGoingMeanwhile_data()
{
    QTest::addColumn<bool>("existing");   // lockExisting() with the text looked at, else lock()
    QTest::addColumn<int>("at");          // the call at which the holder lets go (removes its file); -1: before
    const int open = int(ProjectLock::Call::Open);
    QTest::newRow("lock, the holder lets go as it is opened") << false << open;
    QTest::newRow("lock existing, the holder lets go as it is opened") << true << open;
    QTest::newRow("lock existing, the holder let go since the look") << true << -1;
}

// The holder removes its lock file and lets go between a look at the lock's
// path and the open: lock() makes a new one and takes it; lockExisting(),
// which takes only the file that was looked at, makes none.
void TestProjectLock::lockFileGoingMeanwhile()
{
    QFETCH(bool, existing);
    QFETCH(int, at);
    const QString dir = m_tmp->path();
    ProjectLock holder;
    QCOMPARE(holder.lock(dir), ProjectLock::Taken);
    const QByteArray text = readFile(ProjectLock::pathIn(dir));
    if (at < 0)
        holder.unlock();
    bool letGo = false;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &) {
        if (int(call) == at && !letGo) {
            letGo = true;
            holder.unlock();
        }
        return 0;
    });
    ProjectLock lock;
    const ProjectLock::Result result = existing ? lock.lockExisting(dir, text) : lock.lock(dir);
    QCOMPARE(letGo, at >= 0);
    if (!existing) {
        QCOMPARE(result, ProjectLock::Taken);
        QVERIFY(lock.stillOwn());
        return;
    }
    QCOMPARE(result, ProjectLock::Unavailable);
    QCOMPARE(int(lock.refusal().kind), int(ProjectLock::Refusal::Changed));
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestProjectLock::lockPathNoRegularFileIsNeverOpened_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("locking");   // lock(), else a look at it (as the recovery looks at a hidden folder)
    QTest::newRow("FIFO, locked") << "FIFO" << true;
    QTest::newRow("FIFO, looked at") << "FIFO" << false;
    QTest::newRow("link to a FIFO, looked at") << "link to a FIFO" << false;
}

// What sits at the lock path and is no regular file is never opened, not
// even without waiting: a FIFO's writer would see a reader come and go.
void TestProjectLock::lockPathNoRegularFileIsNeverOpened()
{
    QFETCH(QString, what);
    QFETCH(bool, locking);
    const QString dir = m_tmp->filePath("first/Site");
    QVERIFY(QDir().mkpath(dir));
    placeAtLock(dir, what);
    const OpenWatch watch(fifosOf(dir, what).constFirst());
    QVERIFY(watch.isWatching());
    if (locking) {
        ProjectLock lock;
        QCOMPARE(lock.lock(dir), ProjectLock::NotAFile);
    } else {
        QCOMPARE(int(ProjectLock::lookIn(dir).state), int(ProjectLock::Look::Free));
    }
    QCOMPARE(watch.opens(), 0);
}

void TestProjectLock::copyWithLinksOfAnOpenProject_data()
{
    QTest::addColumn<bool>("locks");   // the file system locks
    QTest::newRow("the system locks") << true;
    QTest::newRow("no locks") << false;
}

// A copy made with links (cp -al) of a project that is open shares its lock
// file: the copy opens and saves as a project of its own, never told that
// the original's holder has it, and the original keeps its lock.
void TestProjectLock::copyWithLinksOfAnOpenProject()
{
    QFETCH(bool, locks);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    std::optional<LockCallFails> noLocks;
    if (!locks)
        noLocks.emplace(ProjectLock::Call::Lock, ENOLCK);
    Program original;
    original.open(first + "/Site.prj");
    QCOMPARE(original.win.opens, 1);
    const QString lockFile = ProjectLock::pathIn(first + "/Site");
    const ino_t inode = inodeOf(lockFile);
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-al"), first, m_tmp->filePath("second")}), 0);

    Program copy;
    copy.open(m_tmp->filePath("second/Site.prj"));
    QCOMPARE(copy.rec.titles(), QStringList());
    QCOMPARE(copy.win.opens, 1);
    QVERIFY(copy.db.handler()->held().projectLock().covers(m_tmp->filePath("second/Site")));
    copy.changeAndSave();
    QCOMPARE(copy.rec.titles(), QStringList{"Save ok"});
    QCOMPARE(inodeOf(lockFile), inode);
    QVERIFY(original.db.handler()->held().projectLock().stillOwn());

    Program third;
    third.open(first + "/Site.prj");
    QCOMPARE(third.rec.titles(), QStringList{"Project in use"});
    QCOMPARE(third.win.opens, 0);
}

void TestProjectLock::inUseNamesTheMarkerChosen_data()
{
    QTest::addColumn<bool>("saving");   // a Save As onto it, else an open of it
    QTest::addColumn<bool>("unseen");   // the holder's open files cannot be looked into
    QTest::newRow("open") << false << false;
    QTest::newRow("Save As") << true << false;
    QTest::newRow("open, the holder unseen") << false << true;
    QTest::newRow("Save As, the holder unseen") << true << true;
}

// A project open in one copy, opened or saved over in another by the
// marker "Site.v1.prj": "Project in use" names that marker, not the folder.
// Its open files name the holder; where they cannot be looked into, the
// system's list of locks is read once for the whole open or Save As, however
// often it looks.
void TestProjectLock::inUseNamesTheMarkerChosen()
{
    QFETCH(bool, saving);
    QFETCH(bool, unseen);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString marker = first + "/Site.v1.prj";
    QVERIFY(QFile::rename(first + "/Site.prj", marker));
    Program holder;
    holder.open(marker);
    QCOMPARE(holder.win.opens, 1);
    Program other;
    const ListReads list(unseen ? QList<pid_t>{::getpid()} : QList<pid_t>{});
    if (saving)
        other.saveOverOrOpen(marker, true);
    else
        other.open(marker);
    QCOMPARE(list.count, unseen ? 1 : 0);
    QCOMPARE(other.rec.titles(), QStringList{"Project in use"});
    const QString said = other.rec.messages.first().text;
    QVERIFY2(said.contains("The project " + marker + " is open in another copy"), qPrintable(said));
}

void TestProjectLock::lastSaveOfAnotherComputer_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("cancelled") << int(Notifier::Cancel);
    QTest::newRow("opened read-only") << int(Notifier::Open);
    QTest::newRow("taken over") << int(Notifier::Ignore);
}

// A program of another computer replacing the project's folder on a disk
// that cannot lock, interrupted between its renames (or still at it): the
// name is missing, the project before and the new one hidden beside it,
// both locked by that program's text. The open says so, naming the
// computer, since when and where the last save is, and offers to open that
// save read-only or to take it over; it never says that the folder does
// not exist, and takes nothing away unasked.
void TestProjectLock::lastSaveOfAnotherComputer()
{
    QFETCH(int, answer);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString project = first + "/Site";
    const QString before = first + "/.Site.old-4711-0";
    const QString last = first + "/.Site.saving-4711-0";
    // The project before it is set aside while it is saved: a save in
    // place takes away an older hidden save beside it.
    QCOMPARE(QProcess::execute("cp", {"-a", project, first + "/Before"}), 0);
    {
        Program p;
        p.open(first + "/Site.prj");
        p.changeAndSave();
        QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
    }
    QVERIFY(QDir().rename(first + "/Before", before));
    QVERIFY(QDir().rename(project, last));
    writeFile(last + "/.panel.saved", "1\n");
    for (const QString &folder : {before, last}) {
        placeAtLock(folder, "other host");
        QCOMPARE(::chmod(QFile::encodeName(ProjectLock::pathIn(folder)).constData(), 0600), 0);
    }
    const QMap<QString, QByteArray> tree = fileTree(first);
    const QMap<QString, QByteArray> lastTree = fileTree(last);

    LockCallFails noLocks(ProjectLock::Call::Lock, ENOLCK);
    Program p;
    p.rec.answers << answer;
    p.open(first + "/Site.prj");
    QCOMPARE(p.rec.titles().value(0), QString("Project in use"));
    const RecordingNotifier::Message question = p.rec.messages.value(0);
    for (const QString &part : {QString("panel-pc-7"), QString("4711"), QString("2024-03-05 14:07"), last, project})
        QVERIFY2(question.text.contains(part), qPrintable(question.text));
    QVERIFY(question.text.contains("missing"));
    QCOMPARE(question.buttons, int(Notifier::Open | Notifier::Ignore | Notifier::Cancel));

    if (answer == Notifier::Cancel) {
        QCOMPARE(p.rec.titles(), QStringList{"Project in use"});
        QCOMPARE(p.win.opens, 0);
        QCOMPARE(fileTree(first), tree);
        return;
    }
    QCOMPARE(p.win.opens, 1);
    QCOMPARE(p.win.current.page_s.page_l.size(), qsizetype(2));   // the last save's pages
    if (answer == Notifier::Open) {
        QCOMPARE(p.rec.titles(), (QStringList{"Project in use", "Project read-only"}));
        const QString said = p.rec.messages.at(1).text;
        QVERIFY2(said.contains(project + ".prj is opened read-only") && said.contains(last), qPrintable(said));
        QVERIFY(!p.db.handler()->held().isLocked());
        QCOMPARE(fileTree(first), tree);
        // Save asks for a name, and the hidden folders stay as they are.
        p.rec.messages.clear();
        p.rec.saveNames << first + "/Copy.prj";
        p.changeAndSave();
        QCOMPARE(p.rec.titles(), QStringList{"Save ok"});
        QVERIFY(QFileInfo(first + "/Copy/panel.db").isFile());
        QCOMPARE(fileTree(last), lastTree);
        QVERIFY(QFileInfo(before + "/panel.db").isFile());
        QVERIFY(!QFileInfo::exists(project));
        return;
    }
    QCOMPARE(p.rec.titles(), (QStringList{"Project in use", "Open project"}));
    QVERIFY2(p.rec.messages.last().text.contains(last), qPrintable(p.rec.messages.last().text));
    QVERIFY(!QFileInfo::exists(last));
    QVERIFY(p.db.handler()->held().projectLock().covers(project));
    QVERIFY(readFile(ProjectLock::pathIn(project)).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
}

void TestProjectLock::storedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("stored");
    QTest::newRow("stored as given") << "Site" << QStringList{"Site.prj", "Site"} << "Site";
    QTest::newRow("stored in other case") << "site" << QStringList{"Site.prj", "Site"} << "Site";
    QTest::newRow("given in capitals") << "SITE" << QStringList{"Other", "Site"} << "Site";
    QTest::newRow("not there") << "site" << QStringList{"Other", "Sites"} << "site";
    // Only a disk that tells case apart keeps both.
    QTest::newRow("two spellings") << "site" << QStringList{"Site", "SITE"} << "site";
}

// The folder a path reaches on a disk that folds case is the one stored
// under any spelling.
void TestProjectLock::storedName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    QFETCH(QString, stored);
    QCOMPARE(project::storedName(name, entries), stored);
}

// On a disk that tells case apart, another spelling names nothing: no
// path is spelt anew.
void TestProjectLock::storedSpellingOnThisDisk()
{
    const QString base = QFileInfo(m_tmp->path()).canonicalFilePath();
    QVERIFY(QDir().mkpath(base + "/site/images"));
    if (QFileInfo::exists(base + "/Site"))
        QSKIP("this disk folds case");
    for (const QString &path : {base + "/Site", base + "/site/Images", base + "/site/images", base + "/SITE/images"})
        QCOMPARE(storedSpelling(path), path);
}

// On a disk that folds case (exFAT, FAT; see CaseFoldingDisk): a second
// program opening another spelling of a project held open is told it is in
// use, and Save As under another spelling saves the project in place,
// keeping its lock.
void TestProjectLock::twoSpellingsOnACaseFoldingDisk()
{
    const CaseFoldingDisk foldingDisk;
    const QString disk = foldingDisk.where();
    if (disk.isEmpty())
        QSKIP(qPrintable("no disk that folds case: " + foldingDisk.why()));
    QTemporaryDir where(disk + "/lock-XXXXXX");
    QVERIFY(where.isValid());
    const QString first = where.path();
    saveProject(first);
    QVERIFY2(QFileInfo::exists(first + "/site.prj"), "the disk tells case apart");

    // Two programs in one process: each speaks through its own notifier.
    Program a;
    Program b;
    setNotifier(&a.rec);
    a.open(first + "/Site.prj");
    QCOMPARE(a.win.opens, 1);
    setNotifier(&b.rec);
    b.open(first + "/site.prj");
    QCOMPARE(b.rec.titles(), QStringList{"Project in use"});
    QCOMPARE(b.win.opens, 0);

    setNotifier(&a.rec);
    a.rec.saveNames << first + "/site.prj";
    a.win.addPage(QStringLiteral("More"), 0);
    a.db.sChangeNeedSave();
    a.rec.replacing = true;   // asked: the project there is the one open
    a.db.sSaveAsProject();
    QCOMPARE(a.rec.titles(), QStringList{"Save ok"});
    QVERIFY(a.db.handler()->held().projectLock().stillOwn());
    setNotifier(&b.rec);
    b.rec.messages.clear();
    b.open(first + "/SITE.prj");
    QCOMPARE(b.rec.titles(), QStringList{"Project in use"});

    setNotifier(&a.rec);
    a.db.sCloseProject();
    QVERIFY(!QFileInfo::exists(ProjectLock::pathIn(first + "/Site")));
    setNotifier(&b.rec);
    b.rec.messages.clear();
    b.open(first + "/site.prj");
    QCOMPARE(b.rec.titles(), QStringList());
    QCOMPARE(b.win.opens, 1);
}

void TestProjectLock::twoCopiesSaveAsOneNewName_data()
{
    QTest::addColumn<bool>("exFAT");   // on an exFAT disk, which keeps no file modes: every lock file is
                                       // open to others there, and each take replaces it
    QTest::addColumn<int>("firstLag");   // in steps of LagStep
    QTest::addColumn<int>("rounds");
    QTest::newRow("this disk") << false << -5 << 10;
    // 50 lags, in rows that run side by side.
    for (int first = -25; first < 25; first += 10)
        QTest::addRow("exFAT, lags %ld to %ld us", first * LagStep, (first + 9) * LagStep) << true << first << 10;
}

// Two copies of the program, each with a new project of its own, save it
// as one new name at once, held until both are at the lock and let go at
// lags swept across the rounds: one says "Save ok" and holds the project,
// the other is told that this copy has it open, and nothing of its save
// stays.
void TestProjectLock::twoCopiesSaveAsOneNewName()
{
    QFETCH(bool, exFAT);
    QFETCH(int, firstLag);
    QFETCH(int, rounds);
    std::optional<CaseFoldingDisk> foldingDisk;
    if (exFAT) {
        foldingDisk.emplace();
        if (foldingDisk->where().isEmpty())
            QSKIP(qPrintable("no exFAT disk: " + foldingDisk->why()));
    }
    const QString disk = exFAT ? foldingDisk->where() : m_tmp->path();
    QProcess races;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("race|%1|%2|%3").arg(disk).arg(firstLag).arg(rounds));
    races.setProcessEnvironment(env);
    races.start(QCoreApplication::applicationFilePath(), {QStringLiteral("heldLockIsInUse")});
    QVERIFY(startWithin(races, "start"));
    for (int round = 0; round < rounds; ++round) {
        QString line;
        while (!line.startsWith("round\t") && lineWithin(races, "say a round"))
            line = QString::fromUtf8(races.readLine().trimmed());
        const QStringList fields = line.split('\t');
        QVERIFY2(fields.size() == 6, qPrintable(QStringLiteral("round %1: ").arg(round) + line));
        const QString dir = fields.at(1);
        const QStringList said = fields.mid(4);
        const QString seen = QStringLiteral("round %1: ").arg(round) + said.join(" / ");
        const int winner = said.at(0).startsWith("Save ok|") ? 0 : 1;
        QVERIFY2(said.at(winner).startsWith("Save ok|"), qPrintable(seen));
        QVERIFY2(said.at(1 - winner).startsWith("Project in use|"), qPrintable(seen));
        QVERIFY2(said.at(1 - winner).contains(QStringLiteral("(process %1 on ").arg(fields.at(2 + winner))),
                 qPrintable(seen));
        // Both copies ended before the round was said: a file that went while
        // they had it open has left the FUSE disk (on a block device its
        // driver hears of a last close before the close returns).
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"Race", "Race.prj"}));
        QCOMPARE(fileTree(dir + "/Race").keys().filter(QRegularExpression("(^|/)\\.")), QStringList{".panel.saved"});
        Program p;
        p.open(dir + "/Race.prj");
        QCOMPARE(p.rec.titles(), QStringList());
        QCOMPARE(p.win.current.page_s.page_l.value(0).page_name, RacingSaves::pageOf(winner));
        p.db.sCloseProject();
        QDir(dir).removeRecursively();
    }
    QVERIFY(finishWithin(races, "end"));
}

void TestProjectLock::othersLockFileBesideStaysAsItIs_data()
{
    QTest::addColumn<QByteArray>("text");   // of the lock file in the folder Notes beside the project
    QTest::addColumn<int>("holder");        // the lock another program holds on it (0: none)
    QTest::addColumn<QStringList>("files");   // beside it in Notes (see makeFiles)
    const QList<std::pair<const char *, int>> holders{
        {"not held", 0}, {"held by lockf", Lockf}, {"held by flock", LOCK_SH}, {"held by an open-file lock", OpenFileWrite}};
    // Each fails one check of what the program writes.
    for (const char *text :
         {"a bare number", "a number and two lines of another program's", "nothing", "a line less", "a line more",
          "no line end at its end", "lines ended by CR LF", "another program's name", "no process number first",
          "an empty host name", "a carriage return after the host name", "a machine id of another form",
          "a boot id of another form", "a time without its zone", "a time to the millisecond",
          "a folder of another form", "a line more past the first 4 KB"}) {
        for (const auto &[held, holder] : holders)
            QTest::addRow("%s, %s", text, held) << foreignLockText(text) << holder << QStringList();
    }
    for (const char *text : {"a process number with a leading zero", "a machine id with a letter that is no hexadecimal digit"})
        QTest::addRow("%s, not held", text) << foreignLockText(text) << 0 << QStringList();
    const QByteArray other = foreignLockText("a number and two lines of another program's");
    for (const auto &[held, holder] : holders)
        QTest::addRow("another program's, beside a database without tables, %s", held)
            << other << holder << QStringList{"panel.db=<db:>"};
    QTest::newRow("another program's, beside a database in write-ahead-log mode")
        << other << 0 << QStringList{"panel.db=<wal db:notes>"};
    // The program's text: a lock on it of another program's, or a database
    // no save writes, keeps it as it is.
    const QByteArray programs = theProgramsLockText();
    QTest::newRow("the program's, beside a database in write-ahead-log mode")
        << programs << 0 << QStringList{"panel.db=<wal db:notes>"};
    for (const auto &[held, holder] : holders.mid(1))
        QTest::addRow("the program's, %s", held) << programs << holder << QStringList();
}

// A lock file is the program's only where every line holds what the
// program writes there, its own name among them: another program's text,
// held by that program (lockf, flock, an open-file lock) or not, is never
// taken, replaced or removed, nor is anything in its folder opened, changed
// or removed by an open of a project beside it. Nor is a lock on the
// program's text that another program holds taken from it.
void TestProjectLock::othersLockFileBesideStaysAsItIs()
{
    QFETCH(QByteArray, text);
    QFETCH(int, holder);
    QFETCH(QStringList, files);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const QString notes = first + "/Notes";
    QVERIFY(QDir().mkpath(notes));
    makeFiles(notes, files);
    if (QTest::currentTestFailed())
        return;
    const QString lockFile = ProjectLock::pathIn(notes);
    writeFile(lockFile, text);
    QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0600), 0);
    LockOfAnotherProgram other;
    if (holder)
        QVERIFY2(other.start(lockFile, false, holder), "the other program took no lock");
    const QStringList before = exactListing(notes);

    Program p;
    p.open(first + "/Site.prj");
    QCOMPARE(p.win.opens, 1);
    QCOMPARE(p.rec.titles(), QStringList());
    QCOMPARE(exactListing(notes), before);
    if (holder)
        QVERIFY(stillLocked(lockFile, holder, other.pid));
}

void TestProjectLock::folderBesideJudgedByContent_data()
{
    QTest::addColumn<QString>("folder");      // beside the project
    QTest::addColumn<QStringList>("files");   // in it (see makeFiles)
    // "as it was", "gone", "emptied" (an empty folder may be the user's), or
    // "kept" (as it was but its lock file, which the clean-up took).
    QTest::addColumn<QString>("after");
    // Made in it (see makeFiles) as the clean-up locks its lock file, once.
    QTest::addColumn<QStringList>("meanwhile");
    const QString removing = ".New.removing-9-0";
    const QStringList left{"version=version 2.0.4", ".panel.saved=3\n", "images/switch=<dir>"};
    const QStringList locked = left + QStringList{".panel.lock=<lock>"};
    // Judged before anything in it is touched: a text, a database or a
    // staging file of another program's or the user's keeps it whole.
    QTest::newRow("being taken apart, its version the user's text")
        << ".Bar.removing-123-0" << QStringList{"version=my notes", "images/switch=<dir>"} << "as it was" << QStringList();
    QTest::newRow("the project's own, being taken apart, its version the user's text")
        << ".Site.removing-9-0" << QStringList{"version=my notes", "images/switch=<dir>"} << "as it was"
        << QStringList();
    QTest::newRow("being taken apart, another program's database, no lock file")
        << ".Baz.removing-77-0" << QStringList{"panel.db=<db:notes>"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, another program's database in write-ahead-log mode")
        << removing << QStringList{"panel.db=<wal db:notes>"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, a database with a journal, no lock file")
        << removing << QStringList{"panel.db=<db:notes>", "panel.db-journal=journal"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, its mark the user's text")
        << removing << QStringList{"version=version 2.0.4", ".panel.saved=my notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, its record of the project replaced the user's text")
        << removing << locked + QStringList{".panel.replaces=my notes"} << "as it was" << QStringList();
    QTest::newRow("a save's, a copy of the program's lock file, the user's notes as a staged version")
        << "New" << QStringList{".panel.lock=<lock>", ".version.9-1.saving=user notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, the user's notes as a staged version")
        << removing << locked + QStringList{".version.9-1.saving=user notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, the user's notes as a staged mark")
        << removing << locked + QStringList{"..panel.saved.9-1.saving=user notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, another program's text as a staged lock file")
        << removing << left + QStringList{"..panel.lock.9-1.saving=4242\nOtherApp\nhost\n"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, the user's notes as a staged database")
        << removing << locked + QStringList{".panel.db.9-1.saving=user notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, the user's notes as a staged journal")
        << removing << locked + QStringList{".panel.db-journal.9-1.saving=user notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, a staged log of a write-ahead log")
        << removing << locked + QStringList{".panel.db-wal.9-1.saving=log"} << "as it was" << QStringList();
    // What the program writes there, or nothing yet (a writer killed
    // before it wrote), is the program's: the folder goes.
    QTest::newRow("being taken apart, what the program left") << removing << locked << "gone" << QStringList();
    QTest::newRow("being taken apart, its lock text rewritten shorter, killed before its cut")
        << removing << left + QStringList{KilledBeforeItsCut} << "gone" << QStringList();
    // A database file that is no database is a damaged project's where the
    // program's marker names the project the folder was (a Save As replaces
    // such a project), else the user's.
    const QStringList damaged = locked + QStringList{"panel.db=not a database"};
    QTest::newRow("the project's own, being taken apart, its database damaged")
        << ".Site.removing-9-0" << damaged << "gone" << QStringList();
    QTest::newRow("being taken apart, not a database, no marker names it")
        << removing << damaged << "as it was" << QStringList();
    QTest::newRow("being taken apart, not a database, a marker of the user's names it")
        << ".Notes.removing-9-0" << damaged + QStringList{"../Notes.prj=hello"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, staged files of the program's")
        << removing
        << locked
               + QStringList{".version.9-1.saving=version 2.0.4", "..panel.saved.9-2.saving=4\n",
                             "..panel.lock.9-3.saving=<lock>", ".panel.db.9-4.saving=<db:panel_type>"}
        << "gone" << QStringList();
    // A mark past the order's bound is the program's text, staged as at the top.
    const QString pastBound = QString::number(MaxGeneration + 1) + "\n";
    QTest::newRow("being taken apart, a mark past the bound, whole and staged")
        << removing
        << QStringList{"version=version 2.0.4", ".panel.saved=" + pastBound, ".panel.lock=<lock>",
                       "..panel.saved.9-2.saving=" + pastBound}
        << "gone" << QStringList();
    QTest::newRow("being taken apart, its record of the project replaced, whole and staged")
        << removing << locked + QStringList{".panel.replaces=123456\n", "..panel.replaces.9-5.saving=123456\n"}
        << "gone" << QStringList();
    QTest::newRow("being taken apart, the user's notes as a staged record of the project replaced")
        << removing << locked + QStringList{"..panel.replaces.9-5.saving=user notes"} << "as it was" << QStringList();
    QTest::newRow("being taken apart, empty staged files")
        << removing << locked + QStringList{".version.9-1.saving=", "..panel.lock.9-3.saving="} << "gone" << QStringList();
    QTest::newRow("a save's, its version staged") << "New"
                                                  << QStringList{".panel.lock=<lock>", ".version.9-1.saving=version 2.0.4"}
                                                  << "gone" << QStringList();
    // No lock file, only a staged one: a copy killed as it made it. Its
    // staged lock files go where they hold the program's text or nothing.
    QTest::newRow("a save's, no lock file, its lock staged") << "New"
                                                             << QStringList{"..panel.lock.9-1.saving=<lock>"}
                                                             << "emptied" << QStringList();
    QTest::newRow("a save's, no lock file, its lock staged empty") << "New"
                                                                   << QStringList{"..panel.lock.0-0.saving="}
                                                                   << "emptied" << QStringList();
    QTest::newRow("a save's, no lock file, another program's text as a staged lock file")
        << "New" << QStringList{"..panel.lock.9-1.saving=4242\nOtherApp\nhost\n"} << "as it was" << QStringList();
    QTest::newRow("a save's, no lock file, a staged lock beside its version")
        << "New" << QStringList{"..panel.lock.9-1.saving=", "version=version 2.0.4"} << "as it was" << QStringList();
    // Judged again under its lock, before its staging files go.
    QTest::newRow("a save's, the user's notes as a staged version come as it is locked")
        << "New" << QStringList{".panel.lock=<lock>"} << "kept" << QStringList{".version.9-1.saving=user notes"};
    QTest::newRow("a save's, its marker comes as it is locked")
        << "New" << QStringList{".panel.lock=<lock>", "version=version 2.0.4"} << "kept"
        << QStringList{"../New.prj=#"};
    // A database holding a project's tables but no project is no save's
    // killed before its commit.
    QTest::newRow("a save's, a database with its tables but no project")
        << "New" << locked + QStringList{"panel.db=<db:panel_type empty>"} << "kept" << QStringList();
}

// A folder beside the project that a killed save or clean-up may have
// left, one being taken apart (".X.removing-…") included, is judged by what
// its files hold, staging files included, before anything in it is
// touched: one holding anything the program does not write there stays
// exactly as it is through an open of the project.
void TestProjectLock::folderBesideJudgedByContent()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QString, after);
    QFETCH(QStringList, meanwhile);
    const QString first = m_tmp->filePath("first");
    const QString dir = first + '/' + folder;
    saveProject(first);
    const bool killedBeforeItsCut = files.removeAll(KilledBeforeItsCut) > 0;
    makeFiles(dir, files);
    if (killedBeforeItsCut)
        rewriteKilledBeforeItsCut(dir);
    if (QTest::currentTestFailed())
        return;
    QStringList before = exactListing(dir);
    bool came = false;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &path) {
        if (!meanwhile.isEmpty() && !came && call == ProjectLock::Call::Lock && path == ProjectLock::pathIn(dir)) {
            came = true;
            makeFiles(dir, meanwhile);
            before = exactListing(dir);
        }
        return 0;
    });

    Program p;
    p.open(first + "/Site.prj");
    QCOMPARE(p.win.opens, 1);
    QCOMPARE(p.rec.titles(), QStringList());
    QCOMPARE(came, !meanwhile.isEmpty());
    const auto butTheLock = [](QStringList listing) {
        listing.removeIf([](const QString &line) { return line.startsWith(ProjectLock::fileName() + ' '); });
        return listing;
    };
    if (after == "gone")
        QVERIFY(!QFileInfo::exists(dir));
    else if (after == "emptied")
        QCOMPARE(exactListing(dir), QStringList());
    else if (after == "kept")
        QCOMPARE(butTheLock(exactListing(dir)), butTheLock(before));
    else
        QCOMPARE(exactListing(dir), before);
}

void TestProjectLock::killedSaveAsLeavesNoLockWithoutText_data()
{
    QTest::addColumn<QString>("point");   // where the Save As is killed (see runKilledSaveAs)
    QTest::addColumn<bool>("exFAT");      // on an exFAT disk, where every lock file is replaced
    for (const bool exFAT : {false, true}) {
        for (const char *point : {"lock made", "lock text written", "marker made"})
            QTest::addRow("%s%s", point, exFAT ? ", exFAT" : "") << QString(point) << exFAT;
    }
}

// A Save As to a new name killed as it makes the lock file of its new
// folder leaves no lock file without its text there, and the next open of
// a project in that folder takes away what it left of the lock (an empty
// folder may stay: it may be the user's), on ext4 and on exFAT; killed as
// it makes its marker, its empty staging file goes too.
void TestProjectLock::killedSaveAsLeavesNoLockWithoutText()
{
    QFETCH(QString, point);
    QFETCH(bool, exFAT);
    std::optional<CaseFoldingDisk> foldingDisk;
    if (exFAT) {
        foldingDisk.emplace();
        if (foldingDisk->where().isEmpty())
            QSKIP(qPrintable("no exFAT disk: " + foldingDisk->why()));
    }
    const QString dir = (exFAT ? foldingDisk->where() : m_tmp->path()) + "/first";
    saveProject(dir);
    QProcess saving;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("killed save as|%1|%2").arg(dir, point));
    saving.setProcessEnvironment(env);
    saving.start(QCoreApplication::applicationFilePath(), {QStringLiteral("heldLockIsInUse")});
    QVERIFY(finishWithin(saving, "be killed in its save"));
    QCOMPARE(saving.exitStatus(), QProcess::CrashExit);
    const QString lockFile = ProjectLock::pathIn(dir + "/New");
    QVERIFY(!QFileInfo::exists(lockFile) || ProjectLock::isProgramsText(readFile(lockFile)));

    Program p;
    p.open(dir + "/Site.prj");
    QCOMPARE(p.win.opens, 1);
    // The killed copy has ended and the open has closed what it took away: on
    // a FUSE disk of a block device its driver hears of a last close before
    // the close returns, so nothing is left of them.
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    QCOMPARE(entries(dir).filter(".saving"), QStringList());
    if (point != "marker made")
        QCOMPARE(entries(dir + "/New"), QStringList());
}

void TestProjectLock::emptyStagedMarkerGoesOnlyForItsWriter_data()
{
    QTest::addColumn<QString>("lock");   // New's lock file, of the process that made ".<target>.<it>-9.saving"
    QTest::addColumn<QByteArray>("content");   // of that staging file
    QTest::addColumn<bool>("goes");
    QTest::addColumn<QString>("target");   // New.prj (its staged marker), or New.prj.stub (the record of its stub)
    const QString marker = QStringLiteral("New.prj");
    QTest::newRow("the program's text naming its writer") << "its writer" << QByteArray() << true << marker;
    QTest::newRow("the program's text naming another process") << "another process" << QByteArray() << false << marker;
    QTest::newRow("the program's text naming its writer's number on another computer")
        << "another computer" << QByteArray() << false << marker;
    QTest::newRow("another program's text naming its writer") << "another program" << QByteArray() << false << marker;
    QTest::newRow("none") << "none" << QByteArray() << false << marker;
    // Not empty: the program's only where it holds a marker's text.
    QTest::newRow("the program's text naming its writer, the user's notes staged")
        << "its writer" << QByteArray("my notes\n") << false << marker;
    // Killed as it recorded the stub it was to put at the name, before it wrote.
    const QString record = QStringLiteral("New.prj.stub");
    QTest::newRow("a stub's record, the program's text naming its writer") << "its writer" << QByteArray() << true
                                                                            << record;
    QTest::newRow("a stub's record, the program's text naming another process")
        << "another process" << QByteArray() << false << record;
    // Of a marker opening the project opened: its writer held that
    // project's lock, which the open holds now.
    QTest::newRow("a stub's record of a marker opening the project opened")
        << "another process" << QByteArray() << true << QStringLiteral("Site.v2.prj.stub");
}

// An empty staging file of a marker beside the project (or of the record
// of its stub) is what a Save As killed before it wrote it left only where
// the lock of the folder that marker names, of the program's text, still
// names its writer (which held it as it made the file): it goes with the
// next open; any other stays.
void TestProjectLock::emptyStagedMarkerGoesOnlyForItsWriter()
{
    QFETCH(QString, lock);
    QFETCH(QByteArray, content);
    QFETCH(bool, goes);
    QFETCH(QString, target);
    const QString first = m_tmp->filePath("first");
    saveProject(first);
    const qint64 writer = endedProcess();
    const QString staged = first + QStringLiteral("/.%1.%2-9.saving").arg(target).arg(writer);
    writeFile(staged, content);
    QVERIFY(QDir().mkpath(first + "/New"));
    QList<QByteArray> lines = theProgramsLockText().split('\n');
    lines[0] = QByteArray::number(lock == "another process" ? endedProcess() : writer);
    if (lock == "another computer")
        lines[2] = "panel-pc-7";
    if (lock == "another program")
        lines[1] = "OtherApp";
    if (lock != "none")
        writeFile(ProjectLock::pathIn(first + "/New"), lines.join('\n'));

    Program p;
    p.open(first + "/Site.prj");
    QCOMPARE(p.win.opens, 1);
    QCOMPARE(!QFileInfo::exists(staged), goes);
}

QTEST_GUILESS_MAIN(TestProjectLock)
#include "tst_projectlock.moc"
