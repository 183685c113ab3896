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
// The locks on the file open as fd (a descriptor of any kind, O_PATH
// included); none where the system lists none or the list cannot be read.
// The system hands its list out a page at a time, letting go of it between
// pages: a lock taken or let go meanwhile makes another appear twice or not
// at all. A lock listed twice is taken once, and the list is read again
// while it lacks the lock that the kernel, asked on the file, finds on it.
// The system lists them under the device of the file's file system and its
// inode number. Where one file system gives its files several devices, and
// so the same inode number to several files (btrfs: its subvolumes and
// snapshots), a lock listed is this file's only where its process has this
// file open with that lock, or, where that cannot be seen, where the
// kernel asked on this file finds such a lock; a lock that neither tells
// apart is kept.
QList<LockEntry> locksOn(int fd);
// A process that holds an open-file lock (a write lock where write) on the
// file open as fd, as the open files of the processes this one may look
// into show it; 0 where none is seen.
qint64 openFileLockHolder(int fd, bool write);
// Whether the kernel, asked on the file open as fd itself, finds a lock of
// another open file or process on it (of the kinds fcntl sees: a flock is
// none of them); nothing where it cannot be asked.
std::optional<bool> fcntlLocked(int fd);
// Whether the list of locks names every lock on the files of the folder
// dir: a disk of this computer's own (a network disk's locks of other
// computers are not listed).
bool locksListedFor(const QString &dir);

// Test seam: hook is given the path of each file of the system read and
// what was read, and returns what is taken as read (a list of locks torn by
// locks coming and going, say). An empty hook removes it.
using Hook = std::function<QByteArray(const QByteArray &path, const QByteArray &text)>;
void setTestHook(Hook hook);

} // namespace procfacts
