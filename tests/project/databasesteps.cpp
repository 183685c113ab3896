/*
 * Puts a layer between SQLite and its default file system that reports writes, truncations and
 * removals before they happen. install() fills in a table of functions and registers it; vfsOpen()
 * then lays a File in front of the base's own file, and the file functions step over that header
 * and forward the call. Only fileWrite(), fileTruncate() and vfsDelete() go through say(), which
 * passes the step on while arm() has switched it on. The switch, the counter and the base pointer
 * are plain globals shared by all connections, without a lock.
 */
#include "databasesteps.h"

#include "model/safefile.h"

#include <QString>

#include <sqlite3.h>

namespace databasesteps {

namespace {

sqlite3_vfs *base = nullptr;   // SQLite's default, wrapped
// SQLite keeps a pointer to this once it is registered, so it has to live as long as the process.
sqlite3_vfs wrapper;
bool on = false;
int count = 0;

// Called ahead of the base's operation, so a process that ends inside the checkpoint leaves the
// file without that change. The count goes up first and includes that step.
void say(safefile::Step step, const char *path)
{
    // SQLite opens temporary files with a null name; they have no target to report.
    if (!on || !path)
        return;
    ++count;
    safefile::checkpoint(step, QString::fromUtf8(path));
}

// A file of the wrapper: its path (valid until xClose, as SQLite keeps
// it), then the base's file.
struct File
{
    // Must stay first: SQLite sees a File as a sqlite3_file and finds the methods through it.
    sqlite3_file self;
    const char *path;
};

// Adding one skips a whole File: with 8-byte pointers that is 16 bytes, so the base's file starts
// at byte 16 of the block SQLite allocated.
sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<sqlite3_file *>(reinterpret_cast<File *>(f) + 1);
}

const char *pathOf(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->path;
}

int fileClose(sqlite3_file *f)
{
    return real(f)->pMethods->xClose(real(f));
}
int fileRead(sqlite3_file *f, void *to, int n, sqlite3_int64 at)
{
    return real(f)->pMethods->xRead(real(f), to, n, at);
}
int fileWrite(sqlite3_file *f, const void *from, int n, sqlite3_int64 at)
{
    say(safefile::Step::Write, pathOf(f));
    return real(f)->pMethods->xWrite(real(f), from, n, at);
}
int fileTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    // Said as a Write too, so a checkpoint cannot tell a truncation from a page written.
    say(safefile::Step::Write, pathOf(f));
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file *f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file *f, int lock)
{
    return real(f)->pMethods->xLock(real(f), lock);
}
int fileUnlock(sqlite3_file *f, int lock)
{
    return real(f)->pMethods->xUnlock(real(f), lock);
}
int fileReserved(sqlite3_file *f, int *out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDevice(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// Changes to the write-ahead log's index go straight into this shared memory, so no step is said
// for them.
int fileShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **to)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, to);
}
int fileShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file *f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file *f, int remove)
{
    return real(f)->pMethods->xShmUnmap(real(f), remove);
}
// No memory mapping (version 2): every page written goes through xWrite.
const sqlite3_io_methods methods = {2,           fileClose,  fileRead,       fileWrite,    fileTruncate,
                                    fileSync,    fileSize,   fileLock,       fileUnlock,   fileReserved,
                                    fileControl, fileSectorSize, fileDevice, fileShmMap, fileShmLock,
                                    fileShmBarrier, fileShmUnmap, nullptr,   nullptr};

int vfsOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *file = reinterpret_cast<File *>(f);
    // SQLite calls xClose on a file whose methods are set, even after a failed open, so this
    // starts out null.
    file->self.pMethods = nullptr;
    file->path = name;
    const int rc = base->xOpen(base, name, real(f), flags, outFlags);
    // Follows the base's methods, not rc: if the base wants a close after a failure, it gets one
    // through fileClose().
    if (real(f)->pMethods)
        file->self.pMethods = &methods;
    return rc;
}
int vfsDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    // Said before the outcome is known, so a removal that then fails counts as well.
    say(safefile::Step::Remove, name);
    return base->xDelete(base, name, syncDir);
}
int vfsAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return base->xAccess(base, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs *, const char *name, int n, char *out)
{
    return base->xFullPathname(base, name, n, out);
}
void *vfsDlOpen(sqlite3_vfs *, const char *name)
{
    return base->xDlOpen(base, name);
}
void vfsDlError(sqlite3_vfs *, int n, char *out)
{
    base->xDlError(base, n, out);
}
void (*vfsDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return base->xDlSym(base, handle, symbol);
}
void vfsDlClose(sqlite3_vfs *, void *handle)
{
    base->xDlClose(base, handle);
}
int vfsRandomness(sqlite3_vfs *, int n, char *out)
{
    return base->xRandomness(base, n, out);
}
int vfsSleep(sqlite3_vfs *, int micro)
{
    return base->xSleep(base, micro);
}
int vfsCurrentTime(sqlite3_vfs *, double *out)
{
    return base->xCurrentTime(base, out);
}
int vfsLastError(sqlite3_vfs *, int n, char *out)
{
    return base->xGetLastError ? base->xGetLastError(base, n, out) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return base->xCurrentTimeInt64(base, out);
}

} // namespace

bool install()
{
    // Looking up the default again after registering would find this wrapper, which would then
    // forward to itself without end.
    if (base)
        return true;
    base = sqlite3_vfs_find(nullptr);
    // xCurrentTimeInt64 exists from version 2 on. Setting base back to null lets a later call try
    // again.
    if (!base || base->iVersion < 2)
        return (base = nullptr, false);
    wrapper = sqlite3_vfs{};
    wrapper.iVersion = 2;
    // The room SQLite allocates for each open file: the header plus what the base asks for,
    // matching the offset in real().
    wrapper.szOsFile = int(sizeof(File)) + base->szOsFile;
    wrapper.mxPathname = base->mxPathname;
    wrapper.zName = "said steps";
    wrapper.xOpen = vfsOpen;
    wrapper.xDelete = vfsDelete;
    wrapper.xAccess = vfsAccess;
    wrapper.xFullPathname = vfsFullPathname;
    wrapper.xDlOpen = vfsDlOpen;
    wrapper.xDlError = vfsDlError;
    wrapper.xDlSym = vfsDlSym;
    wrapper.xDlClose = vfsDlClose;
    wrapper.xRandomness = vfsRandomness;
    wrapper.xSleep = vfsSleep;
    wrapper.xCurrentTime = vfsCurrentTime;
    wrapper.xGetLastError = vfsLastError;
    wrapper.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    return sqlite3_vfs_register(&wrapper, 1) == SQLITE_OK;
}

// Leaves the count as it is; while off, operations still reach the base but are not counted.
void arm(bool armed)
{
    on = armed;
}

int said()
{
    return count;
}

} // namespace databasesteps
