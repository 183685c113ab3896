#pragma once

// Whole-file writes that either replace the target completely or leave it
// exactly as it was. The bytes go into a new hidden file beside the target
// (tempNameFor), are written out in full, flushed to the disk and closed,
// each step checked; only then does the new file take the target's name in
// one rename. On any failure the new file is removed and the reason is
// returned in errorText (when given).
//
// A symbolic link at the target is replaced by the file, never followed; a
// folder, FIFO, socket or device there is refused and left alone.
// An existing target's permissions carry over to its replacement.

#include <QByteArray>
#include <QString>

#include <functional>

namespace safefile {

bool write(const QString &path, const QByteArray &data, QString *errorText = nullptr);

// Copies the regular file source (never through a link) to target as write does.
bool copy(const QString &source, const QString &target, QString *errorText = nullptr);

// A new hidden name beside target for a write of this process:
// ".<name>.<pid>-<n>.saving". No two writes, of this process or another,
// share one, so no writer removes or replaces another's file. What an
// interrupted write left goes with the next write() to the same target once
// its writer no longer runs.
QString stagingNameFor(const QString &target);
// True for a file name stagingNameFor gives (of any target and writer);
// *pid is then its writer's process.
bool isStagingName(const QString &fileName, qint64 *pid = nullptr);

// For writers that put several files in place together: stage writes the
// bytes into a new staging file beside target (its path in *staged) as write
// does, but leaves the flush to the disk to one syncFolder over all of them
// when sync is false; place renames the staged file over target (a link at
// target is replaced, not followed); discard removes it.
bool stage(const QString &target, const QByteArray &data, bool sync, QString *staged,
           QString *errorText = nullptr);
bool place(const QString &staged, const QString &target, QString *errorText = nullptr);
void discard(const QString &staged);
// Flushes the file system holding folder to the disk.
bool syncFolder(const QString &folder, QString *errorText = nullptr);
// Flushes the names in folder (renames and removals made there) to the disk.
bool syncNames(const QString &folder, QString *errorText = nullptr);

// Test seam below the writer: called before each system call with its step
// and the target; a non-zero return makes that call fail with it as errno
// (e.g. ENOSPC for a full disk). An empty hook removes it. Writers built on
// these calls announce their own steps (a removal, a database commit)
// through checkpoint(), which returns what the hook returns.
enum class Step { Create, Write, Sync, Close, Rename, Remove, Commit };
using FailureHook = std::function<int(Step step, const QString &target)>;
void setFailureHook(FailureHook hook);
int checkpoint(Step step, const QString &target);

} // namespace safefile
