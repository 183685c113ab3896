/*
 * Checks what kind of file a path or descriptor names before any byte is read from it. open() does
 * this for paths, and read() and image() get their file through it; headOf() does its own check
 * and reading with system calls on a descriptor, and headAt() opens a name in a folder for it.
 * Failure shows as false, a null image or no value, and only open() gives a reason text.
 */
#include "model/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

// Returns false whatever happens, so a caller can store the reason and leave in a single return
// statement.
bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

bool open(QFile &file, const QString &path, Links links, QString *reason)
{
    // A QFile that is still open refuses another open, so an earlier use ends here.
    file.close();
    if (path.isEmpty())
        return fail(reason, qt_error_string(ENOENT));
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly) || fail(reason, file.errorString());
    }
    const QByteArray name = QFile::encodeName(path);
    const bool follow = links == Links::Follow;
    // What is no regular file is not opened at all; the check on the opened
    // descriptor below catches a file swapped in between, and O_NONBLOCK
    // keeps that open from waiting for a FIFO's writer.
    struct stat st;
    if ((follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return fail(reason, qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return fail(reason, QCoreApplication::translate("RegularFile", "not a regular file"));
    // O_NOFOLLOW makes the open itself fail when a link has taken the name since the lstat above.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(reason, qt_error_string(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(reason, QCoreApplication::translate("RegularFile", "not a regular file"));
    }
    return true;
}

bool read(const QString &path, QByteArray *data, Links links)
{
    data->clear();
    QFile file;
    if (!open(file, path, links))
        return false;
    *data = file.readAll();
    // readAll() hands back whatever it got before an error, so only error() tells a cut-off read
    // from a complete one.
    if (file.error() == QFileDevice::NoError)
        return true;
    data->clear();
    return false;
}

QImage image(const QString &path)
{
    QFile file;
    if (!open(file, path))
        return QImage();
    QImageReader reader(&file);
    return reader.read();
}

std::optional<Head> headOf(int fd, qsizetype size)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // One byte more tells whether that is all.
    QByteArray data(size + 1, '\0');
    qsizetype got = 0;
    while (got < data.size()) {
        // pread leaves the descriptor's own offset where it was, and may return less than asked,
        // hence the loop.
        const ssize_t n = ::pread(fd, data.data() + got, size_t(data.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    // With size 4, a 4-byte file gives got 4 and whole true; a longer one gives got 5, its first 4
    // bytes and whole false.
    return Head{data.left(qMin(got, size)), got <= size};
}

std::optional<Head> headAt(int dirfd, const QByteArray &name, qsizetype size)
{
    const int fd = ::openat(dirfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<Head> head = headOf(fd, size);
    ::close(fd);
    return head;
}

} // namespace regularfile
