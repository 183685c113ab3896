#pragma once

// Whole-file writes that either replace the target completely or leave it
// exactly as it was. The bytes go into a new hidden file beside the target
// (stagingNameFor), are written out in full, flushed to the disk and
// closed, each step checked; only then does the new file take the target's
// name in one rename. The writer holds a lock on the new file until then.
// On any failure the new file is removed and the reason is returned in
// errorText (when given).
//
// A symbolic link at the target is replaced by the file, never followed; a
// folder, FIFO, socket or device there is refused and left alone.
// An existing target's permissions carry over to its replacement where the
// file system keeps permissions.

#include "model/uniquefd.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include <sys/stat.h>

namespace safefile {

// What a write of the program leaves at the target's staging name when it
// is interrupted (by the bytes a leftover holds): a staging file of the
// target whose writer is gone goes first where this says it is the
// program's. Without it none goes: by its name alone a file is not known
// to be the program's.
using LeftoverTest = std::function<bool(const QByteArray &bytes)>;
bool write(const QString &path, const QByteArray &data, QString *errorText = nullptr,
           const LeftoverTest &isLeftover = {});

// write() in two steps, for a file that takes its name only once something
// else is done: stage() writes the new file beside path (as write() does,
// leftovers first) and keeps holding its lock; place() renames it over
// path. What is staged and not placed is removed by discard() and when this
// goes; a process killed in between leaves it under its staging name.
class Pending
{
public:
    Pending() = default;
    Pending(const Pending &) = delete;
    Pending &operator=(const Pending &) = delete;
    ~Pending() { discard(); }
    bool stage(const QString &path, const QByteArray &data, QString *errorText = nullptr,
               const LeftoverTest &isLeftover = {});
    bool place(QString *errorText = nullptr);
    void discard();
    // Lets go of what is staged, leaving it under its staging name as a
    // process killed now would.
    void keep();

private:
    UniqueFd m_folder;
    QString m_folderPath;
    QString m_name;
    QString m_staged;
    UniqueFd m_held;
};

// A new hidden name beside target for a write of this process:
// ".<name>.<pid>-<n>.saving". A writer makes its file with it only where no
// file has it yet (a writer in another process namespace may have the same
// number) and holds an open-file lock on the file from then on for as long
// as it writes it, so no clean-up takes away a file still being written.
QString stagingNameFor(const QString &target);
// The staging name beside target that all its writers share (of writer 0,
// which no process is), for writers that take turns by its lock.
QString sharedStagingNameFor(const QString &target);
// The name of the target whose staging file fileName is (as stagingNameFor
// names it, of any writer), with *pid its writer's process; empty for any
// other name. The one test of a staging name: of any target, or of one.
QString stagedTargetOf(const QString &fileName, qint64 *pid = nullptr);
inline bool isStagingName(const QString &fileName, qint64 *pid = nullptr)
{
    return !stagedTargetOf(fileName, pid).isEmpty();
}
// Whether the process pid runs, as far as this process can see (this
// program does). A process of another process namespace or computer is not
// seen: no clean-up decides by this alone.
bool isRunning(qint64 pid);

// For writers that put several files in place together, relative to a
// folder they hold open (dirfd; folder is its path, for messages and the
// test seam): stageAt writes the bytes into a new staging file beside the
// file name, flushed to the disk, and gives its name in *stagedName;
// placeAt renames it over name (a link there is replaced, not followed) and
// keeps the staged file when that fails; discardAt removes it. The staging
// file's lock is held while stageAt writes it and, where held is given,
// after it returns, in *held, until the caller lets go of it (once it is
// placed or discarded); a staged file kept without it waits under the lock
// of the folder it was written into.
bool stageAt(int dirfd, const QString &folder, const QString &name, const QByteArray &data,
             QString *stagedName, QString *errorText = nullptr, UniqueFd *held = nullptr);
bool placeAt(int dirfd, const QString &folder, const QString &stagedName, const QString &name,
             QString *errorText = nullptr);
void discardAt(int dirfd, const QString &stagedName);
// stageAt, then placeAt: name replaced whole, the staged file discarded
// where it cannot take the name.
bool writeAt(int dirfd, const QString &folder, const QString &name, const QByteArray &data,
             QString *errorText = nullptr);
// Flushes the names in the folder (renames and removals made there) to the disk.
bool syncNamesAt(int dirfd, const QString &folder, QString *errorText = nullptr);

// The names in the folder dirfd (which stays open), but "." and "..".
QList<QByteArray> namesIn(int dirfd);

// Whether a and b, looked at apart, are one file (one device and inode).
inline bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The one rule for what interrupted writes left. A staging file is taken
// away only when its writer is known to be gone: the clean-up takes the
// lock its writer held on it (and so takes it away while nobody else can
// have it), and the writer is one that held that lock for as long as it
// wrote, or one that wrote under the lock of the folder, which the clean-up
// holds now. Where the file system has no locks, goneWithoutLocks decides
// from what the writer's folder says of it (the computer, boot and process
// its lock names); where none is given, the file stays. No process id
// decides alone.
struct Cleaning
{
    // The staging files of this clean-up (never a folder or anything else
    // than a regular file is taken away).
    std::function<bool(const QString &name)> belongs;
    // This process has nothing under way there (the clean-up holds the
    // folder's lock, under which its writers write): its own files go too.
    bool ownWritersDone = false;
    std::function<bool(const QString &name, qint64 pid)> goneWithoutLocks;
};
// For goneWithoutLocks in a folder whose lock the clean-up holds: every
// writer of a file there is gone.
inline bool everyWriterGone(const QString &, qint64)
{
    return true;
}
// Where holdsLeftover is given, a file goes only where what it holds, read
// once its lock is taken, is a leftover of the program's (see write()).
void removeLeftoversAt(int dirfd, const Cleaning &cleaning, const LeftoverTest &holdsLeftover = {});

// Test seam below the writer: called before each system call with its step
// and the target; a non-zero return makes that call fail with it as errno
// (e.g. ENOSPC for a full disk). An empty hook removes it. Writers built on
// these calls announce their own steps (a removal, a database commit)
// through checkpoint(), which returns what the hook returns: a folder made
// (Create), a folder put in the place of another in one step (Exchange; a
// file system without it refuses with EINVAL), a look at a file whose
// answer decides what is kept (Stat). Mode is the replaced file's
// permissions given to the new one (a file system that keeps none refuses
// with ENOSYS, EOPNOTSUPP or EPERM, which is no failure). Lock is a lock on
// a staging file, its writer's or a clean-up's (a file system without locks
// refuses with ENOLCK; the target is the staging file's name).
enum class Step { Create, Write, Sync, Close, Rename, Remove, Commit, Exchange, Stat, Mode, Lock };
using FailureHook = std::function<int(Step step, const QString &target)>;
void setFailureHook(FailureHook hook);
int checkpoint(Step step, const QString &target);

} // namespace safefile
