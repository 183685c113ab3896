#pragma once

// Reads of files that a project or the user names (pictures above all): a
// path is read only when it is a regular file. Anything else (a FIFO, a
// socket, a device, a folder) is treated as missing and never read, so no
// read waits on it. The file is opened without blocking and checked on the
// opened descriptor, so it cannot be swapped for a FIFO between a check and
// the open. Built-in resources (":/...") are read as QFile reads them.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QFile;

namespace regularfile {

// Whether a symbolic link at path itself is followed to a regular file or
// refused (the folders above it are followed either way).
enum class Links { Follow, Refuse };

// Opens file (closed, any name) for reading on path when path is a regular
// file or a built-in resource; false, with file closed and the reason in
// *reason (when given), otherwise.
bool open(QFile &file, const QString &path, Links links = Links::Follow, QString *reason = nullptr);
// The whole content of path when open() can open it; false (data empty) otherwise.
bool read(const QString &path, QByteArray *data, Links links = Links::Follow);
// The picture in path, decoded by content from what open() opens; null when
// path is no regular file or holds no picture.
QImage image(const QString &path);

// The first bytes (at most size) of the regular file name in the folder
// dirfd, opened without following a link or waiting; whole says whether
// that is all it holds. None where it is no regular file or cannot be read.
struct Head
{
    QByteArray bytes;
    bool whole = false;
};
std::optional<Head> headAt(int dirfd, const QByteArray &name, qsizetype size);
// The same of the open file fd, read from its start.
std::optional<Head> headOf(int fd, qsizetype size);

} // namespace regularfile
