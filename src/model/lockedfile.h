#pragma once

// One open file and the lock this process takes on the whole of it: the
// safe writer's staging files and a project's lock file are each held
// through one. The lock is the system's: an open-file-description lock
// (released by the system when the last copy of the descriptor closes,
// however the program ends), a flock where the kernel has none, or none at
// all where the file system cannot lock; which one held is kept with it.

#include "model/uniquefd.h"

#include <optional>
#include <utility>

class LockedFile
{
public:
    // How the file is locked, as the system answered the last lock call.
    enum class Style {
        None,       // not locked, or the system did not say
        OpenFile,   // an open-file-description lock (and a flock beside it, where asked)
        Flock,      // a flock alone: a kernel without open-file-description locks
        NoLocks,    // none: the file system cannot lock
    };
    // What the system answered.
    enum class Answer { Taken, Busy, NoLocks };
    enum class Kind { Read, Write };
    // Where a flock is taken: only where the kernel has no open-file
    // locks, or also beside the open-file lock, then always exclusive
    // (earlier versions of the program hold and look for such a flock on a
    // project's lock file).
    enum class Flocks { WithoutOpenFileLocks, Also };

    LockedFile() = default;
    explicit LockedFile(UniqueFd fd) : m_fd(std::move(fd)) {}
    LockedFile(LockedFile &&other) noexcept = default;
    LockedFile &operator=(LockedFile &&other) noexcept = default;
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // Locks the whole file without waiting; injected, where not 0, is an
    // error a test seam makes the lock call fail with. A flock asked for
    // beside the open-file lock that is busy lets go of both. error() is
    // the system's answer (0 when taken). Busy leaves the file unlocked
    // (style() None).
    Answer lock(Kind kind, Flocks flocks, int injected = 0);
    Style style() const { return m_style; }
    int error() const { return m_error; }
    // The last lock() was Busy for a flock another holds (the open-file lock
    // was free, or the kernel has none): the one lock no question of the
    // kernel's shows without taking it.
    bool metFlock() const { return m_metFlock; }

    // A write lock that another holds on the file, as the system tells it
    // without a lock being taken: an open file's (an open-file-description
    // lock), a process's (fcntl, lockf), or, only where the kernel has no
    // open-file locks (before Linux 3.15) and so nothing else to ask, a
    // flock (a shared one is tried and let go at once).
    // Nothing where the file system cannot lock (error() says why);
    // injected as for lock(). For a file this one holds no lock on.
    enum class WriteLock { None, OpenFile, Process, Flock };
    std::optional<WriteLock> writeLock(int injected = 0);

    int fd() const { return m_fd.get(); }
    bool valid() const { return m_fd.valid(); }
    explicit operator bool() const { return valid(); }
    // A copy of the descriptor, which keeps an open-file lock when this one
    // closes (none where there is none).
    UniqueFd duplicate() const;
    // Closes the file, letting go of its lock; close() says whether the
    // close succeeded (a write's last error can show there).
    void reset(UniqueFd fd = UniqueFd());
    bool close();

private:
    UniqueFd m_fd;
    Style m_style = Style::None;
    int m_error = 0;
    bool m_metFlock = false;
};
