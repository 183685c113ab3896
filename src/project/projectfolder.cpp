#include "project/projectfolder.h"

#include "model/safefile.h"
#include "project/projectlock.h"
#include "project/projectlog.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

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

// A picture name the writer gives in the image folder of folder.
bool isPictureName(ImageFolder folder, const QString &name)
{
    if (folder == ImageFolder::Screensaver)   // the names of the screen-saver folder's files
        return !name.startsWith(QLatin1Char('.'));
    return isWrittenPictureName(name);
}

bool isRootEntryName(const QString &name)
{
    static const QStringList names = {QStringLiteral("panel.db"), QStringLiteral("panel.db-journal"),
                                      QStringLiteral("panel.db-wal"), QStringLiteral("panel.db-shm"),
                                      QStringLiteral("version")};
    return names.contains(name) || ProjectLock::isLockFileName(name)
           || safefile::stagedTargetOf(name) == QLatin1String("version");
}

// Looks at the image folder fd of folder: *own stays true while each entry
// is a regular file of the program's names.
void lookAtImageFolder(int fd, ImageFolder folder, FolderContents *c)
{
    for (const QByteArray &entry : entriesOf(fd)) {
        const QString name = QFile::decodeName(entry);
        struct stat st;
        if (::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            c->ownOnly = false;
            continue;
        }
        const QString staged = safefile::stagedTargetOf(name);
        if (!staged.isEmpty()) {
            c->ownOnly = c->ownOnly && isPictureName(folder, staged);
            continue;
        }
        c->pictures = true;
        c->ownOnly = c->ownOnly && isPictureName(folder, name);
    }
}

void lookAtImages(int fd, FolderContents *c)
{
    for (const QByteArray &entry : entriesOf(fd)) {
        const QString name = QFile::decodeName(entry);
        const auto kind = std::find_if(allImageFolders().cbegin(), allImageFolders().cend(), [&](ImageFolder f) {
            return imageFolderName(f) == QStringLiteral("images/") + name;
        });
        const int sub = kind == allImageFolders().cend() ? -1 : ::openat(fd, entry.constData(), SubFolderFlags);
        if (sub < 0) {
            c->ownOnly = false;
            continue;
        }
        lookAtImageFolder(sub, *kind, c);
        ::close(sub);
    }
}

// The hook's errno for a step, 0 for none.
int seam(safefile::Step step, const QString &target)
{
    return safefile::checkpoint(step, target);
}

} // namespace

ProjectFolder::ProjectFolder()
{
    m_folders.fill(-1);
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
    close();
}

ProjectFolder::ProjectFolder(ProjectFolder &&other) noexcept
    : m_dir(std::move(other.m_dir))
    , m_root(std::exchange(other.m_root, -1))
    , m_images(std::exchange(other.m_images, -1))
    , m_folders(other.m_folders)
{
    other.m_folders.fill(-1);
}

ProjectFolder &ProjectFolder::operator=(ProjectFolder &&other) noexcept
{
    if (this != &other) {
        close();
        m_dir = std::move(other.m_dir);
        m_root = std::exchange(other.m_root, -1);
        m_images = std::exchange(other.m_images, -1);
        m_folders = other.m_folders;
        other.m_folders.fill(-1);
    }
    return *this;
}

void ProjectFolder::close()
{
    for (int &fd : m_folders) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    if (m_images >= 0)
        ::close(m_images);
    if (m_root >= 0)
        ::close(m_root);
    m_images = -1;
    m_root = -1;
}

bool ProjectFolder::locate(const QString &path, ImageFolder *folder, QString *name) const
{
    if (m_dir.isEmpty() || !path.startsWith(m_dir + QLatin1Char('/')))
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
    const int error = seam(safefile::Step::Remove, target);
    if (error || ::unlinkat(fd, encoded.constData(), 0) != 0)
        return fail(errorText, error ? error : errno);
    return true;
}

ProjectFolder::Entry ProjectFolder::look(const QString &path)
{
    QString name;
    const int fd = split(path, &name, nullptr);
    if (fd < 0)
        return Entry::Unknown;
    int error = seam(safefile::Step::Stat, path);
    struct stat st;
    if (!error && ::fstatat(fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        error = errno;
    if (error == ENOENT)
        return Entry::Missing;
    if (error)
        return Entry::Unknown;
    return S_ISREG(st.st_mode) ? Entry::Regular : Entry::Other;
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

QStringList ProjectFolder::removeLeftovers(const QSet<QString> &keep)
{
    QStringList left;
    if (m_root < 0)
        return left;
    const auto notKept = [&keep](const QString &folder) {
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
    const int parent = openParent(m_dir);
    if (parent < 0)
        return left;
    const QString marker = project + QStringLiteral(".prj");
    safefile::removeLeftoversAt(
        parent, [&marker](const QString &name) { return safefile::stagedTargetOf(name) == marker; }, true);
    struct stat st;
    const bool complete = ::fstatat(m_root, "panel.db", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    for (const QByteArray &entry : entriesOf(parent)) {
        const QString name = QFile::decodeName(entry);
        qint64 pid = 0;
        if (!isReplacementFolder(name, project, &pid) || replacementInUse(m_dir, name, pid))
            continue;
        const FolderContents c = folderContents(parent, name);
        if (c.kind != FolderContents::Folder)
            continue;
        if (!c.ownOnly) {
            qCDebug(lcProject) << "leftover folder holds other files, kept:" << name;
            left << self.path() + QLatin1Char('/') + name;
            continue;
        }
        if (c.database && !complete)
            continue;
        if (removeTree(parent, name))
            qCDebug(lcProject) << "leftover folder removed:" << name;
    }
    ::close(parent);
    return left;
}

FolderContents folderContents(int parentFd, const QString &name)
{
    FolderContents c;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(parentFd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return c;
    c.kind = FolderContents::NotAFolder;
    const int fd = S_ISDIR(st.st_mode) ? ::openat(parentFd, encoded.constData(), SubFolderFlags) : -1;
    if (fd < 0)
        return c;
    c.kind = FolderContents::Folder;
    c.ownOnly = true;
    c.empty = true;
    for (const QByteArray &entry : entriesOf(fd)) {
        const QString inner = QFile::decodeName(entry);
        c.empty = c.empty && ProjectLock::isLockFileName(inner);
        if (::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            c.ownOnly = false;
        } else if (inner == QLatin1String("images") && S_ISDIR(st.st_mode)) {
            const int images = ::openat(fd, entry.constData(), SubFolderFlags);
            if (images < 0) {
                c.ownOnly = false;
                continue;
            }
            lookAtImages(images, &c);
            ::close(images);
        } else if (!isRootEntryName(inner)
                   || !(S_ISREG(st.st_mode)
                        // What sits at the lock's path is the lock's to report.
                        || (ProjectLock::isLockFileName(inner) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)))) {
            c.ownOnly = false;
        } else {
            c.database = c.database || inner == QLatin1String("panel.db");
            c.version = c.version || inner == QLatin1String("version");
        }
    }
    ::close(fd);
    return c;
}

FolderContents folderContents(const QString &dir)
{
    const int parent = openParent(dir);
    if (parent < 0)
        return {};
    const FolderContents c = folderContents(parent, QFileInfo(dir).fileName());
    ::close(parent);
    return c;
}

bool emptyFolder(int fd, const std::function<bool(const QString &name)> &keep)
{
    bool ok = true;
    for (const QByteArray &entry : entriesOf(fd)) {
        if (keep && keep(QFile::decodeName(entry)))
            continue;
        struct stat st;
        if (::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
        } else if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(fd, entry.constData(), SubFolderFlags);
            ok = sub >= 0 && emptyFolder(sub) && ok;
            if (sub >= 0)
                ::close(sub);
            ok = ::unlinkat(fd, entry.constData(), AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = ::unlinkat(fd, entry.constData(), 0) == 0 && ok;
        }
    }
    return ok;
}

bool removeTree(int parentFd, const QString &name)
{
    if (seam(safefile::Step::Remove, name) != 0)
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    const int fd = ::openat(parentFd, encoded.constData(), SubFolderFlags);
    if (fd < 0)
        return false;
    bool ok = emptyFolder(fd);
    ::close(fd);
    return ok && ::unlinkat(parentFd, encoded.constData(), AT_REMOVEDIR) == 0;
}

bool removeTree(const QString &dir)
{
    const int parent = openParent(dir);
    if (parent < 0)
        return false;
    const QByteArray name = QFile::encodeName(QFileInfo(dir).fileName());
    struct stat st;
    bool ok = false;
    if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        ok = S_ISLNK(st.st_mode) ? ::unlinkat(parent, name.constData(), 0) == 0   // the link only
                                 : S_ISDIR(st.st_mode) && removeTree(parent, QFileInfo(dir).fileName());
    ::close(parent);
    return ok;
}

bool isWrittenPictureName(QStringView name)
{
    static const QRegularExpression form(QStringLiteral("\\A(?:[a-z]+[0-9]*_)?[0-9]+\\.png\\z"));
    return form.match(name).hasMatch();
}

int openParent(const QString &dir)
{
    return ::open(QFile::encodeName(QFileInfo(dir).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool replacementInUse(const QString &dir, const QString &name, qint64 pid)
{
    const QString folder = QFileInfo(dir).path() + QLatin1Char('/') + name;
    // A second link to the project's own lock (a replacement killed before
    // it took the name) is held by whoever has the project open.
    struct stat own;
    struct stat there;
    if (::lstat(QFile::encodeName(ProjectLock::pathIn(dir)).constData(), &own) == 0
        && ::lstat(QFile::encodeName(ProjectLock::pathIn(folder)).constData(), &there) == 0
        && own.st_dev == there.st_dev && own.st_ino == there.st_ino)
        return false;
    // Its writer works on it while it holds the lock it put there. Only
    // where the file system cannot lock does its text tell: a writer of
    // another computer cannot be looked for, one of this computer works
    // while its process runs since this boot (this program works on none
    // while it cleans).
    const ProjectLock::Look look = ProjectLock::lookIn(folder);
    if (look.state != ProjectLock::Look::NoLocks)
        return look.state == ProjectLock::Look::Held;
    ProjectLock::Holder writer = look.holder;
    if (!writer.isNamed())
        return false;
    if (!writer.ofThisComputer())
        return true;
    if (writer.pid <= 0)
        writer.pid = pid;
    return writer.pid != qint64(::getpid()) && writer.runsHere();
}

QString replacementFolderName(const QString &project, Replacement kind, qint64 pid, int n)
{
    return QLatin1Char('.') + project + QLatin1Char('.')
           + (kind == Replacement::Saving ? QStringLiteral("saving") : QStringLiteral("old")) + QLatin1Char('-')
           + QString::number(pid) + QLatin1Char('-') + QString::number(n);
}

bool isReplacementFolder(const QString &name, const QString &project, qint64 *pid, Replacement *kind)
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
    if (kind)
        *kind = parts.at(0) == QLatin1String("saving") ? Replacement::Saving : Replacement::Old;
    return pidOk && nOk && !parts.at(1).startsWith(QLatin1Char('+')) && !parts.at(2).startsWith(QLatin1Char('+'));
}

} // namespace project
