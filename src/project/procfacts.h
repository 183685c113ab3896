#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <sys/stat.h>

// What the system tells about processes, users, locks and disks (mostly
// from /proc), one fact per function. Each says nothing (empty, 0, -1)
// where the system does not tell.
namespace procfacts {

// The name the process pid runs under, as the system keeps it (cut to 15 bytes).
QByteArray commandName(qint64 pid);
// The program file the process pid runs; empty where this user may not see it.
QString executable(qint64 pid);
// When the computer was started, in seconds since the epoch; 0 where unknown.
qint64 bootTime();
// When the process pid began; invalid where unknown.
QDateTime processStart(qint64 pid);
// The effective user the process pid runs as; -1 where unknown.
qint64 processUser(qint64 pid);
// The name of the user uid; its number where it has none.
QString userName(qint64 uid);

// A lock on a file as the system lists it.
struct LockEntry
{
    enum Kind { Flock, Posix, OpenFile };
    Kind kind = Flock;
    qint64 pid = 0;   // the process that took it; -1 for open-file locks, which no process owns
    bool write = false;
};
// What the kernel, asked on the file open as fd itself (through an open
// file of its own, which holds no lock), finds on it: the first lock of
// another open file or process in the way of a write lock (F_OFD_GETLK,
// which takes none). A flock is none of these, and no question tells it
// without taking one: only a lock call of the caller's meets it (flock). Not
// asked where no such open file can be had (another user's file) or the
// kernel has no open-file locks, nor where it did not answer in the time
// the user action had left (see locksOn()): it is asked in a thread of its
// own, as the open and the question block without end on a disk that does
// not answer. One thread at most asks on one disk: while it waits, the
// kernel is not asked about that disk's files.
struct KernelLocks
{
    bool asked = false;
    std::optional<LockEntry> inTheWay;   // pid -1: an open file's
    bool flock = false;                  // the caller's lock call met a flock
};
KernelLocks askKernel(int fd);
// The locks on the file open as fd (a descriptor of any kind, O_PATH
// included), as far as they account for what the kernel reports on it,
// found without taking any lock. The processes' own open files of it tell
// first (/proc/<pid>/fd, and the fdinfo of a descriptor that is this very
// file, whatever the process namespace it runs in): likely, the process
// its lock text names, and the one whose lock the kernel names, then those
// that run this process's program file, then every other process. That
// walk looks for flocks too, which the kernel is not asked about: where
// the kernel reports no lock and flockMet does not say the caller's lock
// call met a flock, among the processes of this program file only. Only a lock
// the kernel reports (in the way of a write lock, or the flock met) that
// the walk does not account for, where some process could not be looked
// into, is looked for in the system's list of locks, read once: a lock
// listed twice (the system hands the list out a page at a time, letting go
// of it between pages) is taken once, one the kernel no longer finds was
// let go since, and one the kernel reports that the read missed is added
// as the kernel names it (a flock met: by nobody). Where every process was
// looked into, the list is not read: it names no other. The system lists
// locks under the device of the file's file system and its inode number.
// Where one file system gives its files several devices, and so the same
// inode number to several files (btrfs: its subvolumes and snapshots), a
// lock listed is this file's only where its process has this file open
// with that lock, or, where that cannot be seen, where the kernel asked on
// this file finds such a lock; a lock that neither tells apart is kept.
// None where nothing can be told.
// The look (the kernel asked, the walk, the list read) takes about
// NamingTime in one user action (see OneAction) at most, however many
// processes, open files and locks the computer has, however busy it is and
// whether or not its disk answers (the kernel waited for KernelGrace at
// least, once in the action where it does not answer; its other calls ask
// the system, never the disk, the time looked at between two of them):
// where that time is up before it accounts for what the kernel reports,
// what it found is kept, what the kernel reports is added as it names it,
// the list is not read (or not on), and unfinished (where given) is set.
QList<LockEntry> locksOn(int fd, const QList<qint64> &likely = {}, bool flockMet = false, bool *unfinished = nullptr);
// How long looking for the holders of locks may take in one user action, in
// milliseconds of wall time: what the installer waits. The kernel's answer
// is waited for that long, or KernelGrace where that time is up.
constexpr qint64 NamingTime = 1000;
constexpr qint64 KernelGrace = 100;
// While one lives (on this thread), the system's list of locks is read at
// most once, and the walks for holders (locksOn()) take NamingTime in all.
// For one user action (an open, a save, a Save As), however often it looks
// and at however many files: made where the action begins, every look below
// it shares the one read and the one time, and one made inside it adds
// nothing. Only the time spent looking counts (not a question to the user
// between the looks). locksOn() asks the kernel anew each time. The time
// bounds the looks only: the action's other calls on its disk (opens,
// writes, the two below) wait as long as that disk does.
class OneAction
{
public:
    OneAction();
    ~OneAction();
    OneAction(const OneAction &) = delete;
    OneAction &operator=(const OneAction &) = delete;

    // What the looks of one action share.
    struct Shared
    {
        std::optional<QByteArray> list;   // the read of the list of locks
        qint64 spent = 0;                 // milliseconds spent looking for holders
        bool kernelSilent = false;        // the kernel did not answer in time (askKernel())
    };

private:
    bool m_outer = false;   // one made before lives on
    Shared m_shared;
};
// Whether the list of locks names every lock on the files of the folder
// dir: a disk of this computer's own (a network disk's locks of other
// computers are not listed). Asks that disk (statfs), on the caller's thread.
bool locksListedFor(const QString &dir);
// Whether the disk of the file open as fd keeps its files' inode numbers
// while they exist: a disk of this computer's own (ext4, XFS, Btrfs,
// tmpfs...). FAT and exFAT, network disks (CIFS without server inode
// numbers) and FUSE file systems may number a file anew each time it is
// looked up. Asks that disk (fstatfs), on the caller's thread.
bool keepsInodeNumbers(int fd);

// Test seam: hook is given the path of each file of the system read and
// what was read, and returns what is taken as read (a list of locks torn by
// locks coming and going, say). An empty hook removes it.
using Hook = std::function<QByteArray(const QByteArray &path, const QByteArray &text)>;
void setTestHook(Hook hook);
// Test seam: the clock that times the looks for holders, in milliseconds
// from any start; an empty one puts back the system's (wall time).
using Clock = std::function<qint64()>;
void setTestClock(Clock clock);

} // namespace procfacts
