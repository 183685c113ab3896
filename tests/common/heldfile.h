#pragma once

#include <QFile>
#include <QString>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// A file as a writer at work holds it while this lives: open (made where
// it is missing), with an open-file write lock on it (or, as a clean-up
// holds it, a read lock). To a clean-up it is a writer it cannot see
// otherwise (one of another process namespace, or of another computer on a
// share that locks).
class HeldFile
{
public:
    explicit HeldFile(const QString &path, short type = F_WRLCK)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = type;
        range.l_whence = SEEK_SET;
        m_locked = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &range) == 0;
    }
    ~HeldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool isLocked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

// Takes count write locks of command's kind (F_SETLK: a process's,
// F_OFD_SETLK: the open file's) on fd, each on a byte of its own (every
// other byte, so that none merge): the system lists each apart.
inline bool lockEveryOtherByte(int fd, int command, int count)
{
    for (int i = 0; i < count; ++i) {
        struct flock range;
        std::memset(&range, 0, sizeof range);
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        range.l_start = 2 * i;
        range.l_len = 1;
        if (::fcntl(fd, command, &range) != 0)
            return false;
    }
    return true;
}
