#include "model/safefile.h"

#include "model/modellog.h"
#include "model/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

FailureHook &failureHook()
{
    static FailureHook hook;
    return hook;
}

// The errno the test seam injects for this call, 0 for none.
int injected(Step step, const QString &target)
{
    const FailureHook &hook = failureHook();
    return hook ? hook(step, target) : 0;
}

bool fail(QString *errorText, const QString &reason)
{
    if (errorText)
        *errorText = reason;
    return false;
}

bool failErrno(QString *errorText, int error)
{
    return fail(errorText, qt_error_string(error));
}

// Refuses a target that exists as a folder, FIFO, socket or device; gives
// the mode an existing regular file has (0 otherwise). A link is replaced
// by the new file, never followed.
bool checkTarget(const QByteArray &target, mode_t *mode, QString *errorText)
{
    *mode = 0;
    struct stat st;
    if (::lstat(target.constData(), &st) != 0)
        return errno == ENOENT || failErrno(errorText, errno);
    if (S_ISLNK(st.st_mode))
        return true;
    if (!S_ISREG(st.st_mode))
        return fail(errorText, QStringLiteral("%1 is not a regular file").arg(QFile::decodeName(target)));
    *mode = st.st_mode & 07777;
    return true;
}

bool writeAll(int fd, const QByteArray &data, const QString &target, int *error)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        if ((*error = injected(Step::Write, target)) != 0)
            return false;
        const ssize_t n = ::write(fd, p, size_t(qMin<qint64>(left, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

QString stagingNameFor(const QString &target)
{
    static std::atomic<quint64> counter{0};
    const QFileInfo t(target);
    return t.path() + QStringLiteral("/.") + t.fileName() + QLatin1Char('.')
           + QString::number(qint64(::getpid())) + QLatin1Char('-') + QString::number(counter++)
           + QStringLiteral(".saving");
}

bool isStagingName(const QString &fileName, qint64 *pid)
{
    // ".<name>.<pid>-<n>.saving", <name> not empty.
    static const QLatin1String suffix(".saving");
    if (!fileName.startsWith(QLatin1Char('.')) || !fileName.endsWith(suffix))
        return false;
    const QStringView rest = QStringView(fileName).chopped(suffix.size());
    const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
    const qsizetype dash = rest.lastIndexOf(QLatin1Char('-'));
    if (dot < 2 || dash < dot + 2 || dash == rest.size() - 1)
        return false;
    for (qsizetype i = dot + 1; i < rest.size(); ++i) {
        if (i != dash && !rest.at(i).isDigit())
            return false;
    }
    bool ok = false;
    const qint64 writer = rest.sliced(dot + 1, dash - dot - 1).toLongLong(&ok);
    if (!ok)
        return false;
    if (pid)
        *pid = writer;
    return true;
}

namespace {

bool isRunning(qint64 pid)
{
    if (pid == qint64(::getpid()))
        return true;
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Removes what interrupted writes of target left, but not the files of a
// writer that still runs.
void removeLeftovers(const QString &target)
{
    const QFileInfo t(target);
    const QString prefix = QLatin1Char('.') + t.fileName() + QLatin1Char('.');
    const QStringList names = QDir(t.path()).entryList({prefix + QStringLiteral("*.saving")},
                                                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        qint64 pid = 0;
        if (name.size() > prefix.size() && isStagingName(name, &pid)
            && name.lastIndexOf(QLatin1Char('.'), -8) == prefix.size() - 1 && !isRunning(pid))
            ::unlink(QFile::encodeName(t.path() + QLatin1Char('/') + name).constData());
    }
}

} // namespace

bool stage(const QString &target, const QByteArray &data, bool sync, QString *staged, QString *errorText)
{
    const QByteArray name = QFile::encodeName(target);
    const QString tempName = stagingNameFor(target);
    const QByteArray temp = QFile::encodeName(tempName);
    mode_t mode = 0;
    if (!checkTarget(name, &mode, errorText))
        return false;

    // Made afresh, never through a link.
    int error = injected(Step::Create, target);
    const int fd = error ? -1 : ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return failErrno(errorText, error ? error : errno);

    if (mode != 0 && ::fchmod(fd, mode) != 0)
        error = errno;
    bool ok = !error && writeAll(fd, data, target, &error);
    if (ok && sync) {
        error = injected(Step::Sync, target);
        if (!error && ::fsync(fd) != 0)
            error = errno;
        ok = !error;
    }
    const int closeError = injected(Step::Close, target);
    const bool closed = ::close(fd) == 0 && !closeError;
    if (ok && !closed) {
        error = closeError ? closeError : errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.constData());
        qCDebug(lcModel) << "write failed:" << target << qt_error_string(error);
        return failErrno(errorText, error);
    }
    if (staged)
        *staged = tempName;
    return true;
}

bool place(const QString &staged, const QString &target, QString *errorText)
{
    const QByteArray temp = QFile::encodeName(staged);
    int error = injected(Step::Rename, target);
    if (!error && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.constData());
        qCDebug(lcModel) << "replace failed:" << target << qt_error_string(error);
        return failErrno(errorText, error);
    }
    return true;
}

void discard(const QString &staged)
{
    ::unlink(QFile::encodeName(staged).constData());
}

bool syncFolder(const QString &folder, QString *errorText)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failErrno(errorText, errno);
#if defined(Q_OS_LINUX)
    int error = injected(Step::Sync, folder);
    if (!error && ::syncfs(fd) != 0)
        error = errno;
#else
    ::sync();
    const int error = injected(Step::Sync, folder);
#endif
    ::close(fd);
    return error ? failErrno(errorText, error) : true;
}

bool syncNames(const QString &folder, QString *errorText)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failErrno(errorText, errno);
    int error = injected(Step::Sync, folder);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error ? failErrno(errorText, error) : true;
}

bool write(const QString &path, const QByteArray &data, QString *errorText)
{
    removeLeftovers(path);
    QString staged;
    if (!stage(path, data, true, &staged, errorText) || !place(staged, path, errorText))
        return false;
    // The new name itself reaches the disk with its folder; the file is
    // replaced whether or not that flush succeeds.
    syncNames(QFileInfo(path).path());
    return true;
}

bool copy(const QString &source, const QString &target, QString *errorText)
{
    QByteArray data;
    if (!regularfile::read(source, &data, regularfile::Links::Refuse))
        return fail(errorText, QStringLiteral("%1 is not a readable regular file").arg(source));
    return write(target, data, errorText);
}

void setFailureHook(FailureHook hook)
{
    failureHook() = std::move(hook);
}

int checkpoint(Step step, const QString &target)
{
    return injected(step, target);
}

} // namespace safefile
