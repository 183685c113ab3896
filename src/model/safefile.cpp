#include "model/safefile.h"

#include "model/lockedfile.h"
#include "model/modellog.h"
#include "model/regularfile.h"
#include "model/uniquefd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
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

QString sharedStagingNameFor(const QString &target)
{
    const QFileInfo t(target);
    return t.path() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".0-0.saving");
}

QString stagedTargetOf(const QString &fileName, qint64 *pid)
{
    // ".<name>.<pid>-<n>.saving", <name> not empty.
    static const QLatin1String suffix(".saving");
    if (!fileName.startsWith(QLatin1Char('.')) || !fileName.endsWith(suffix))
        return QString();
    const QStringView rest = QStringView(fileName).chopped(suffix.size());
    const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
    const qsizetype dash = rest.lastIndexOf(QLatin1Char('-'));
    if (dot < 2 || dash < dot + 2 || dash == rest.size() - 1)
        return QString();
    for (qsizetype i = dot + 1; i < rest.size(); ++i) {
        if (i != dash && !rest.at(i).isDigit())
            return QString();
    }
    bool ok = false;
    const qint64 writer = rest.sliced(dot + 1, dash - dot - 1).toLongLong(&ok);
    if (!ok)
        return QString();
    if (pid)
        *pid = writer;
    return rest.sliced(1, dot - 1).toString();
}

bool isRunning(qint64 pid)
{
    if (pid == qint64(::getpid()))
        return true;
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QList<QByteArray> namesIn(int dirfd)
{
    QList<QByteArray> names;
    UniqueFd copy(::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *d = copy ? ::fdopendir(copy.get()) : nullptr;
    if (!d)
        return names;
    copy.release();   // the stream owns it now
    while (const dirent *e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(d);
    return names;
}

namespace {

// Removes the staging file name in dirfd (of the writer pid) where it goes: a
// regular file whose lock this clean-up takes, so that its writer is gone.
bool removeIfWriterGone(int dirfd, const QByteArray &name, const QString &decoded, qint64 pid, const Cleaning &cleaning,
                        const LeftoverTest &holdsLeftover)
{
    // This program's own writers are its own business but where it has
    // nothing under way.
    if (pid == qint64(::getpid()) && !cleaning.ownWritersDone)
        return false;
    LockedFile file(UniqueFd(::openat(dirfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)));
    struct stat st;
    if (!file || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    switch (file.lock(LockedFile::Kind::Read, LockedFile::Flocks::WithoutOpenFileLocks, injected(Step::Lock, decoded))) {
    case LockedFile::Answer::Busy:
        return false;
    case LockedFile::Answer::NoLocks:
        if (!cleaning.goneWithoutLocks || !cleaning.goneWithoutLocks(decoded, pid))
            return false;
        break;
    case LockedFile::Answer::Taken:
        break;
    }
    // Looked at no further than a leftover of the program's can be.
    constexpr qsizetype MaxLeftover = 1 << 16;
    if (holdsLeftover) {
        const std::optional<regularfile::Head> head = regularfile::headOf(file.fd(), MaxLeftover);
        if (!head || !head->whole || !holdsLeftover(head->bytes))
            return false;
    }
    // Taken away only while it is still the file locked (and looked at).
    struct stat now;
    if (::fstatat(dirfd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(st, now))
        return false;
    qCDebug(lcModel) << "leftover removed:" << decoded;
    return ::unlinkat(dirfd, name.constData(), 0) == 0;
}

// Makes the new staging file for target in dirfd (its name in *tempName)
// and locks it for this writer. A name another writer has (one of another
// process namespace may have this one's number), or a new file a clean-up
// took hold of before it was locked, makes it take the next name.
LockedFile createStaging(int dirfd, const QString &target, QString *tempName, int *error)
{
    constexpr int MaxNames = 16;
    for (int attempt = 0; attempt < MaxNames; ++attempt) {
        *tempName = QFileInfo(stagingNameFor(target)).fileName();
        if ((*error = injected(Step::Create, target)) != 0)
            return LockedFile();
        // Made afresh, never through a link.
        LockedFile file(UniqueFd(::openat(dirfd, QFile::encodeName(*tempName).constData(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)));
        if (!file && errno == EEXIST)
            continue;
        if (!file) {
            *error = errno;
            return LockedFile();
        }
        struct stat st;
        if (file.lock(LockedFile::Kind::Write, LockedFile::Flocks::WithoutOpenFileLocks,
                      injected(Step::Lock, *tempName))
                == LockedFile::Answer::Busy
            || (::fstat(file.fd(), &st) == 0 && st.st_nlink == 0))
            continue;
        return file;
    }
    *error = EEXIST;
    return LockedFile();
}

} // namespace

void removeLeftoversAt(int dirfd, const Cleaning &cleaning, const LeftoverTest &holdsLeftover)
{
    for (const QByteArray &name : namesIn(dirfd)) {
        qint64 pid = 0;
        const QString decoded = QFile::decodeName(name);
        if (isStagingName(decoded, &pid) && cleaning.belongs(decoded))
            removeIfWriterGone(dirfd, name, decoded, pid, cleaning, holdsLeftover);
    }
}

namespace {

// Refuses a target that exists as a folder, FIFO, socket or device; gives
// the mode an existing regular file has (0 otherwise). A link is replaced
// by the new file, never followed.
bool checkTarget(int dirfd, const QByteArray &name, const QString &target, mode_t *mode, QString *errorText)
{
    *mode = 0;
    struct stat st;
    if (::fstatat(dirfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failErrno(errorText, errno);
    if (S_ISLNK(st.st_mode))
        return true;
    if (!S_ISREG(st.st_mode))
        return fail(errorText, QCoreApplication::translate("SafeFile", "%1 is not a regular file").arg(target));
    *mode = st.st_mode & 07777;
    return true;
}

QString joined(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

} // namespace

bool stageAt(int dirfd, const QString &folder, const QString &name, const QByteArray &data, QString *stagedName,
             QString *errorText, UniqueFd *held)
{
    const QString target = joined(folder, name);
    mode_t mode = 0;
    if (!checkTarget(dirfd, QFile::encodeName(name), target, &mode, errorText))
        return false;

    QString tempName;
    int error = 0;
    LockedFile fd = createStaging(dirfd, target, &tempName, &error);
    if (!fd)
        return failErrno(errorText, error);
    const QByteArray temp = QFile::encodeName(tempName);

    // The permissions carry over where the file system keeps them; one
    // without (FAT through FUSE, some shares) leaves the new file its own.
    if (mode != 0) {
        int modeError = injected(Step::Mode, target);
        if (!modeError && ::fchmod(fd.fd(), mode) != 0)
            modeError = errno;
        if (modeError != ENOSYS && modeError != EOPNOTSUPP && modeError != EPERM)
            error = modeError;
    }
    bool ok = !error && writeAll(fd.fd(), data, target, &error);
    if (ok) {
        error = injected(Step::Sync, target);
        if (!error && ::fsync(fd.fd()) != 0)
            error = errno;
        ok = !error;
    }
    // A copy of the descriptor keeps the lock after the close.
    UniqueFd lock = ok && held ? fd.duplicate() : UniqueFd();
    const int closeError = injected(Step::Close, target);
    const bool closed = fd.close() && !closeError;
    if (ok && !closed) {
        error = closeError ? closeError : errno;
        ok = false;
    }
    if (!ok) {
        ::unlinkat(dirfd, temp.constData(), 0);
        qCDebug(lcModel) << "write failed:" << target << qt_error_string(error);
        return failErrno(errorText, error);
    }
    if (stagedName)
        *stagedName = tempName;
    if (held)
        *held = std::move(lock);
    return true;
}

bool placeAt(int dirfd, const QString &folder, const QString &stagedName, const QString &name, QString *errorText)
{
    const QString target = joined(folder, name);
    int error = injected(Step::Rename, target);
    if (!error && ::renameat(dirfd, QFile::encodeName(stagedName).constData(), dirfd,
                             QFile::encodeName(name).constData()) != 0)
        error = errno;
    if (error) {
        qCDebug(lcModel) << "replace failed:" << target << qt_error_string(error);
        return failErrno(errorText, error);
    }
    return true;
}

void discardAt(int dirfd, const QString &stagedName)
{
    ::unlinkat(dirfd, QFile::encodeName(stagedName).constData(), 0);
}

bool writeAt(int dirfd, const QString &folder, const QString &name, const QByteArray &data, QString *errorText)
{
    QString staged;
    if (!stageAt(dirfd, folder, name, data, &staged, errorText))
        return false;
    if (placeAt(dirfd, folder, staged, name, errorText))
        return true;
    discardAt(dirfd, staged);
    return false;
}

bool syncNamesAt(int dirfd, const QString &folder, QString *errorText)
{
    int error = injected(Step::Sync, folder);
    if (!error && ::fsync(dirfd) != 0)
        error = errno;
    return error ? failErrno(errorText, error) : true;
}

bool Pending::stage(const QString &path, const QByteArray &data, QString *errorText, const LeftoverTest &isLeftover)
{
    discard();
    const QFileInfo info(path);
    m_folderPath = info.path();
    m_name = info.fileName();
    m_folder = UniqueFd(::open(QFile::encodeName(m_folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder)
        return failErrno(errorText, errno);
    const int dirfd = m_folder.get();
    if (isLeftover) {
        const QString &name = m_name;
        removeLeftoversAt(
            dirfd, {[&name](const QString &leftover) { return stagedTargetOf(leftover) == name; }, false, {}},
            isLeftover);
    }
    if (stageAt(dirfd, m_folderPath, m_name, data, &m_staged, errorText, &m_held))
        return true;
    m_staged.clear();
    return false;
}

bool Pending::place(QString *errorText)
{
    if (m_staged.isEmpty())
        return fail(errorText, QCoreApplication::translate("SafeFile", "nothing staged"));
    const bool ok = placeAt(m_folder.get(), m_folderPath, m_staged, m_name, errorText);
    if (ok)
        m_staged.clear();
    discard();
    // The new name itself reaches the disk with its folder; the file is
    // replaced whether or not that flush succeeds.
    if (ok)
        syncNamesAt(m_folder.get(), m_folderPath);
    return ok;
}

void Pending::discard()
{
    if (!m_staged.isEmpty())
        discardAt(m_folder.get(), m_staged);
    m_staged.clear();
    m_held.reset();
}

void Pending::keep()
{
    m_staged.clear();
    m_held.reset();
}

bool write(const QString &path, const QByteArray &data, QString *errorText, const LeftoverTest &isLeftover)
{
    Pending pending;
    return pending.stage(path, data, errorText, isLeftover) && pending.place(errorText);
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
