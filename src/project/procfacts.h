#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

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
// The locks the system lists on the file st; none where it lists none or
// the list cannot be read.
QList<LockEntry> locksOn(const struct stat &st);
// Whether the list of locks names every lock on the files of the folder
// dir: a disk of this computer's own (a network disk's locks of other
// computers are not listed).
bool locksListedFor(const QString &dir);

} // namespace procfacts
