#include "model/lockedfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

namespace {

int flockWhole(int fd, LockedFile::Kind kind)
{
    int error;
    do
        error = ::flock(fd, (kind == LockedFile::Kind::Write ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0 ? 0 : errno;
    while (error == EINTR);
    return error;
}

// An open-file-description lock of type on the whole file fd, taken without
// waiting; the system's error (EINVAL: the kernel has none).
int openFileLock(int fd, short type)
{
#ifdef F_OFD_SETLK
    struct flock range;
    std::memset(&range, 0, sizeof range);
    range.l_type = type;
    range.l_whence = SEEK_SET;
    int error;
    do
        error = ::fcntl(fd, F_OFD_SETLK, &range) == 0 ? 0 : errno;
    while (error == EINTR);
    return error;
#else
    (void)fd;
    (void)type;
    return EINVAL;
#endif
}

bool isBusy(int error)
{
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK;
}

// The write lock of another open file or process on the whole file fd, asked
// without taking one (in the way of a read lock: write locks only); the
// system's error (EINVAL: the kernel has no open-file locks).
int openFileWriteLock(int fd, LockedFile::WriteLock *held)
{
#ifdef F_OFD_GETLK
    struct flock range;
    std::memset(&range, 0, sizeof range);
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &range) != 0)
        return errno;
    if (range.l_type == F_UNLCK)
        *held = LockedFile::WriteLock::None;
    else
        *held = range.l_pid == -1 ? LockedFile::WriteLock::OpenFile : LockedFile::WriteLock::Process;
    return 0;
#else
    (void)fd;
    (void)held;
    return EINVAL;
#endif
}

} // namespace

LockedFile::Answer LockedFile::lock(Kind kind, Flocks flocks, int injected)
{
    m_style = Style::None;
    m_error = injected;
    m_metFlock = false;
    // The flock earlier versions hold is exclusive, whatever is asked for.
    const Kind flockKind = flocks == Flocks::Also ? Kind::Write : kind;
    if (m_error == 0) {
        m_style = Style::OpenFile;
        m_error = openFileLock(m_fd.get(), kind == Kind::Write ? F_WRLCK : F_RDLCK);
        if (m_error == EINVAL) {
            m_style = Style::Flock;
            m_error = flockWhole(m_fd.get(), flockKind);
            m_metFlock = isBusy(m_error);
        } else if (m_error == 0 && flocks == Flocks::Also) {
            const int flocked = flockWhole(m_fd.get(), flockKind);
            // Nothing of it is kept while another holds the flock.
            if (isBusy(flocked)) {
                openFileLock(m_fd.get(), F_UNLCK);
                m_error = flocked;
                m_metFlock = true;
            }
        }
    }
    if (m_error == 0)
        return Answer::Taken;
    if (isBusy(m_error)) {
        m_style = Style::None;
        return Answer::Busy;
    }
    m_style = Style::NoLocks;
    return Answer::NoLocks;
}

std::optional<LockedFile::WriteLock> LockedFile::writeLock(int injected)
{
    m_error = injected;
    WriteLock held = WriteLock::None;
    if (m_error == 0)
        m_error = openFileWriteLock(m_fd.get(), &held);
    if (m_error == 0)
        return held;
    if (m_error != EINVAL || injected != 0)
        return std::nullopt;
    // Without open-file locks: the flock a holder keeps is in the way of a shared one.
    m_error = flockWhole(m_fd.get(), Kind::Read);
    if (m_error == 0) {
        ::flock(m_fd.get(), LOCK_UN);
        return WriteLock::None;
    }
    if (isBusy(m_error))
        return WriteLock::Flock;
    return std::nullopt;
}

UniqueFd LockedFile::duplicate() const
{
    return UniqueFd(m_fd ? ::fcntl(m_fd.get(), F_DUPFD_CLOEXEC, 0) : -1);
}

void LockedFile::reset(UniqueFd fd)
{
    m_fd = std::move(fd);
    m_style = Style::None;
    m_error = 0;
    m_metFlock = false;
}

bool LockedFile::close()
{
    m_style = Style::None;
    return m_fd.close();
}
