#include "project/projectfolder.h"

#include "model/safefile.h"
#include "project/projectlock.h"
#include "project/projectlog.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

constexpr int SubFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool fail(QString *errorText, int error)
{
    if (errorText)
        *errorText = qt_error_string(error);
    return false;
}

// The names in the folder fd (which stays open).
QList<QByteArray> entriesOf(int fd)
{
    QList<QByteArray> names;
    const int copy = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!d) {
        if (copy >= 0)
            ::close(copy);
        return names;
    }
    while (const dirent *e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(d);
    return names;
}

// Removes the folder name in parent with all it holds; links are removed,
// never followed.
bool removeTree(int parent, const QByteArray &name)
{
    const int fd = ::openat(parent, name.constData(), SubFolderFlags);
    if (fd < 0)
        return false;
    bool ok = true;
    for (const QByteArray &entry : entriesOf(fd)) {
        struct stat st;
        if (::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            ok = false;
        else if (S_ISDIR(st.st_mode))
            ok = removeTree(fd, entry) && ok;
        else
            ok = ::unlinkat(fd, entry.constData(), 0) == 0 && ok;
    }
    ::close(fd);
    return ok && ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0;
}

// ".<project>.saving-<pid>-<n>" or ".<project>.old-<pid>-<n>": a folder a
// save that replaced the project built beside it; *pid its program.
bool isReplacementFolder(const QString &name, const QString &project, qint64 *pid)
{
    const QString prefix = QLatin1Char('.') + project + QLatin1Char('.');
    if (!name.startsWith(prefix))
        return false;
    const QStringList parts = name.mid(prefix.size()).split(QLatin1Char('-'));
    if (parts.size() != 3 || (parts.at(0) != QLatin1String("saving") && parts.at(0) != QLatin1String("old")))
        return false;
    bool pidOk = false;
    bool nOk = false;
    *pid = parts.at(1).toLongLong(&pidOk);
    parts.at(2).toUInt(&nOk);
    return pidOk && nOk && !parts.at(1).startsWith(QLatin1Char('+')) && !parts.at(2).startsWith(QLatin1Char('+'));
}

} // namespace

const std::array<ImageFolder, 9> &allImageFolders()
{
    static const std::array<ImageFolder, 9> folders = {
        ImageFolder::Switch,    ImageFolder::Lighting,    ImageFolder::Curtain,
        ImageFolder::Scene,     ImageFolder::Customize,   ImageFolder::Onescene,
        ImageFolder::Screensaver, ImageFolder::General,   ImageFolder::Catalog};
    return folders;
}

ProjectFolder::ProjectFolder(const QString &dir)
    : m_dir(dir)
{
    m_folders.fill(-1);
    m_root = ::open(QFile::encodeName(dir).constData(), SubFolderFlags);
    if (m_root < 0)
        qCDebug(lcProject) << "project folder not opened:" << dir << qt_error_string(errno);
}

ProjectFolder::~ProjectFolder()
{
    for (int fd : m_folders) {
        if (fd >= 0)
            ::close(fd);
    }
    if (m_images >= 0)
        ::close(m_images);
    if (m_root >= 0)
        ::close(m_root);
}

bool ProjectFolder::locate(const QString &path, ImageFolder *folder, QString *name) const
{
    if (!path.startsWith(m_dir + QLatin1Char('/')))
        return false;
    const QString relative = path.mid(m_dir.size() + 1);
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QStringView where = QStringView(relative).left(slash);
    const QString file = relative.mid(slash + 1);
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        return false;
    for (ImageFolder f : allImageFolders()) {
        if (where == imageFolderName(f)) {
            *folder = f;
            *name = file;
            return true;
        }
    }
    return false;
}

int ProjectFolder::folderFd(ImageFolder folder, QString *errorText)
{
    int &fd = m_folders[size_t(folder)];
    if (fd >= 0)
        return fd;
    if (m_root < 0) {
        fail(errorText, ENOENT);
        return -1;
    }
    // "images/<kind>", one name at a time.
    if (m_images < 0)
        m_images = ::openat(m_root, "images", SubFolderFlags);
    if (m_images < 0) {
        fail(errorText, errno);
        return -1;
    }
    const QString kind = imageFolderName(folder).section(QLatin1Char('/'), 1);
    fd = ::openat(m_images, QFile::encodeName(kind).constData(), SubFolderFlags);
    if (fd < 0) {
        fail(errorText, errno);
        qCDebug(lcProject) << "not a folder of the project:" << imageFolderName(folder);
    }
    return fd;
}

bool ProjectFolder::hasFolder(ImageFolder folder)
{
    return folderFd(folder, nullptr) >= 0;
}

int ProjectFolder::split(const QString &path, QString *name, QString *errorText)
{
    ImageFolder folder;
    if (!locate(path, &folder, name)) {
        if (errorText)
            *errorText = QStringLiteral("%1 is no picture of the project").arg(path);
        return -1;
    }
    return folderFd(folder, errorText);
}

bool ProjectFolder::stage(const QString &target, const QByteArray &data, QString *staged, QString *errorText)
{
    QString name;
    const int fd = split(target, &name, errorText);
    if (fd < 0)
        return false;
    const QString folder = QFileInfo(target).path();
    QString stagedName;
    if (!safefile::stageAt(fd, folder, name, data, &stagedName, errorText))
        return false;
    *staged = folder + QLatin1Char('/') + stagedName;
    return true;
}

bool ProjectFolder::place(const QString &staged, const QString &target, QString *errorText)
{
    QString name;
    const int fd = split(target, &name, errorText);
    if (fd < 0)
        return false;
    const QFileInfo from(staged);
    if (from.path() != QFileInfo(target).path()) {
        if (errorText)
            *errorText = QStringLiteral("%1 is not beside %2").arg(staged, target);
        return false;
    }
    return safefile::placeAt(fd, from.path(), from.fileName(), name, errorText);
}

void ProjectFolder::discard(const QString &staged)
{
    QString name;
    const int fd = split(staged, &name, nullptr);
    if (fd >= 0 && safefile::isStagingName(name))
        safefile::discardAt(fd, name);
}

bool ProjectFolder::remove(const QString &target, QString *errorText)
{
    QString name;
    const int fd = split(target, &name, errorText);
    if (fd < 0)
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(fd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || fail(errorText, errno);
    if (S_ISDIR(st.st_mode))
        return fail(errorText, EISDIR);
    const int error = safefile::checkpoint(safefile::Step::Remove, target);
    if (error || ::unlinkat(fd, encoded.constData(), 0) != 0)
        return fail(errorText, error ? error : errno);
    return true;
}

bool ProjectFolder::isRegular(const QString &path)
{
    QString name;
    const int fd = split(path, &name, nullptr);
    struct stat st;
    return fd >= 0 && ::fstatat(fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(st.st_mode);
}

bool ProjectFolder::syncFolder(ImageFolder folder, QString *errorText)
{
    const int fd = folderFd(folder, errorText);
    return fd >= 0 && safefile::syncNamesAt(fd, m_dir + QLatin1Char('/') + imageFolderName(folder), errorText);
}

bool ProjectFolder::syncRoot(QString *errorText)
{
    if (m_root < 0)
        return fail(errorText, ENOENT);
    return safefile::syncNamesAt(m_root, m_dir, errorText);
}

void ProjectFolder::removeLeftovers(const QSet<QString> &keep)
{
    if (m_root < 0)
        return;
    const auto notKept = [this, &keep](const QString &folder) {
        return [folder, &keep](const QString &name) { return !keep.contains(folder + name); };
    };
    safefile::removeLeftoversAt(m_root, notKept(m_dir + QLatin1Char('/')), true);
    for (ImageFolder f : allImageFolders()) {
        const int fd = folderFd(f, nullptr);
        if (fd >= 0)
            safefile::removeLeftoversAt(fd, notKept(m_dir + QLatin1Char('/') + imageFolderName(f) + QLatin1Char('/')),
                                        true);
    }

    // Beside the project: the marker's staging files and the folders of
    // saves that replaced the project.
    const QFileInfo self(m_dir);
    const QString project = self.fileName();
    const int parent = ::open(QFile::encodeName(self.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    const QString markerPrefix = QLatin1Char('.') + project + QStringLiteral(".prj.");
    safefile::removeLeftoversAt(
        parent,
        [&markerPrefix](const QString &name) {
            return name.startsWith(markerPrefix) && name.lastIndexOf(QLatin1Char('.'), -8) == markerPrefix.size() - 1;
        },
        true);
    for (const QByteArray &entry : entriesOf(parent)) {
        const QString name = QFile::decodeName(entry);
        qint64 pid = 0;
        if (!isReplacementFolder(name, project, &pid)
            || (pid != qint64(::getpid()) && safefile::isRunning(pid)))
            continue;
        // Only a folder that holds nothing but a project's entries.
        const int fd = ::openat(parent, entry.constData(), SubFolderFlags);
        if (fd < 0)
            continue;
        bool projectEntries = true;
        for (const QByteArray &inner : entriesOf(fd)) {
            struct stat st;
            const QString innerName = QFile::decodeName(inner);
            if (::fstatat(fd, inner.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !isProjectEntryName(innerName)
                || S_ISLNK(st.st_mode) || (S_ISDIR(st.st_mode) != (innerName == QLatin1String("images"))))
                projectEntries = false;
        }
        ::close(fd);
        if (projectEntries && removeTree(parent, entry))
            qCDebug(lcProject) << "leftover folder removed:" << name;
    }
    ::close(parent);
}

bool isProjectEntryName(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("panel.db"), QStringLiteral("version"), QStringLiteral("images"),
        QStringLiteral("panel.db-journal"), QStringLiteral("panel.db-wal"), QStringLiteral("panel.db-shm")};
    // Besides: what an interrupted write of the version file leaves, and the lock.
    return names.contains(name) || ProjectLock::isLockFileName(name)
           || (name.startsWith(QLatin1String(".version.")) && safefile::isStagingName(name));
}

} // namespace project
