/*
 * Works on a project's files through open directory descriptors rather than whole paths, so that a
 * folder renamed or swapped meanwhile does not redirect the work. ProjectFolder splits a picture's
 * path into an image folder and a file name, opens that folder on first need, keeps its
 * descriptor, and stages, places, removes or looks at the file below it. The free functions judge
 * whose a folder's entries are, delete trees with the lock file last, and recognise marker files.
 * The rest names and finds the replacement folders beside a project and orders them by their
 * generation marks.
 */
#include "project/projectfolder.h"

#include "model/fatnames.h"
#include "model/regularfile.h"
#include "model/safefile.h"
#include "project/projectlock.h"
#include "project/projectlog.h"
#include "project/storedname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <utility>

namespace project {

namespace {

// The result is false in every case, so that a caller can report and leave in one statement.
// errorText may be null where nobody wants the text.
bool fail(QString *errorText, int error)
{
    if (errorText)
        *errorText = qt_error_string(error);
    return false;
}

// A file removed or replaced while a program still had it open, which a
// FUSE file system keeps under a hidden name of its own (".fuse_hidden"
// and 16 hex digits) until the last one closes it: no entry of anybody's.
bool isRemovedWhileOpen(int fd, const QByteArray &entry)
{
    struct statfs fs;
    // The name is tested first, so an ordinary entry costs no system call. The file system is
    // asked as well, because on another one a file of that name is an entry like the rest.
    if (!isFuseHiddenName(entry) || ::fstatfs(fd, &fs) != 0
        || static_cast<unsigned long>(fs.f_type) != FUSE_SUPER_MAGIC)
        return false;
    struct stat st;
    // ENOENT means that the last program closed the file since it was listed, which again leaves
    // no entry. After another error the entry stays in the list and is judged like the others.
    if (::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

// What the folder fd holds, as its contents are judged.
QList<QByteArray> contentsOf(int fd)
{
    QList<QByteArray> entries = safefile::namesIn(fd);
    // Only the judging of contents leaves these files out: emptyFolder() lists with namesIn()
    // itself and does meet them.
    entries.removeIf([fd](const QByteArray &entry) { return isRemovedWhileOpen(fd, entry); });
    return entries;
}

// A picture name the writer gives in the image folder of folder.
bool isPictureName(ImageFolder folder, const QString &name)
{
    // In the screen-saver folder "beach.jpg" passes and ".beach.jpg" does not, while the other
    // folders demand the strict form that isWrittenPictureName() reads.
    if (folder == ImageFolder::Screensaver)   // the names of the screen-saver folder's files
        return !name.startsWith(QLatin1Char('.'));
    return isWrittenPictureName(name);
}

bool isDatabaseFileName(const QString &name)
{
    return std::any_of(std::begin(DatabaseFiles), std::end(DatabaseFiles),
                       [&name](const char *file) { return name == QLatin1String(file); });
}

// The image folder at where ("images/switch"), where it is one.
std::optional<ImageFolder> imageFolderAt(QStringView where)
{
    // The whole relative name is compared, case included: "images/switch" is found, "switch" and
    // "images/Switch" are not.
    const auto kind = std::find_if(allImageFolders().cbegin(), allImageFolders().cend(), [&](ImageFolder f) {
        return imageFolderName(f) == where;
    });
    return kind == allImageFolders().cend() ? std::nullopt : std::optional(*kind);
}

// The entry path (below the folder looked at) is not the program's.
void notOwn(FolderContents *c, const QString &path)
{
    // Only the first such path is kept; later ones do not replace it.
    if (c->foreign.isEmpty())
        c->foreign = path;
}

// Looks at the entries of the folder fd, which stands at depth (the image
// folder `folder`; under: its path below the folder looked at), each by
// whose(), into c.
void lookAtEntries(int fd, Depth depth, ImageFolder folder, const QString &under, FolderContents *c)
{
    // Recurses from Top over Images to Pictures, adding to the same c all the way. The flags only
    // ever move in one direction, so the order of the entries does not matter, except for which
    // foreign path is named.
    for (const QByteArray &entry : contentsOf(fd)) {
        const QString name = QFile::decodeName(entry);
        const bool database = depth == Depth::Top && isDatabaseFileName(name);
        c->anyDatabase = c->anyDatabase || database;
        struct stat st;
        const bool looked = ::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        // Removed since it was listed (a copy at work there): no entry.
        if (!looked && errno == ENOENT)
            continue;
        // An entry that cannot be looked at counts as somebody else's. This also sends it into the
        // first branch below, so that S_ISDIR never reads an st that was not filled.
        const Whose owner = looked ? whose(name, st, depth, folder) : Whose::Others;
        if (owner == Whose::Desktops)
            continue;
        // A lock file, like the desktop's files skipped above, leaves the folder empty; anything
        // else ends that for good.
        c->empty = c->empty && owner == Whose::Lock;
        // A database name borne by a folder, a link or something that cannot be looked at is noted
        // here, apart from the question of whose it is.
        c->oddDatabase = c->oddDatabase || (database && (!looked || !S_ISREG(st.st_mode)));
        const bool staged = !safefile::stagedTargetOf(name).isEmpty();
        // Any regular file in a picture folder counts, a foreign one too, but not a staging file,
        // which is no finished picture.
        c->pictures = c->pictures || (depth == Depth::Pictures && looked && S_ISREG(st.st_mode) && !staged);
        if (owner == Whose::Others) {
            notOwn(c, under + name);
        } else if (S_ISDIR(st.st_mode)) {
            // Opened without following links: a folder exchanged for a link since the look above
            // fails to open and is noted as foreign.
            const UniqueFd sub = openDir(fd, entry);
            // At Top this is "images", one level down "images/switch". There whose() has already
            // found the image folder of that same path, so the optional dereferenced below holds a
            // value.
            const QString path = under + name;
            if (!sub)
                notOwn(c, path);
            else if (depth == Depth::Top)
                lookAtEntries(sub.get(), Depth::Images, folder, path + QLatin1Char('/'), c);
            else
                lookAtEntries(sub.get(), Depth::Pictures, *imageFolderAt(path), path + QLatin1Char('/'), c);
        } else {
            // Reached only by entries that are not foreign and not folders, so a link or folder
            // named panel.db does not set the flag.
            c->database = c->database || (depth == Depth::Top && name == QLatin1String("panel.db"));
            c->version = c->version || (depth == Depth::Top && name == QLatin1String("version"));
        }
    }
}

} // namespace

// locate() and imageFolderAt() compare with the whole name, folderFd() cuts off the part after the
// slash, so each name needs exactly this two-part form. A value outside the enumeration gives an
// empty string.
QString imageFolderName(ImageFolder folder)
{
    switch (folder) {
    case ImageFolder::Switch: return QStringLiteral("images/switch");
    case ImageFolder::Lighting: return QStringLiteral("images/lighting");
    case ImageFolder::Curtain: return QStringLiteral("images/curtain");
    case ImageFolder::Scene: return QStringLiteral("images/scene");
    case ImageFolder::Customize: return QStringLiteral("images/customize");
    case ImageFolder::Onescene: return QStringLiteral("images/onescene");
    case ImageFolder::Screensaver: return QStringLiteral("images/screensaver");
    case ImageFolder::General: return QStringLiteral("images/general");
    case ImageFolder::Catalog: return QStringLiteral("images/catalog");
    }
    return QString();
}

const std::array<ImageFolder, ImageFolderCount> &allImageFolders()
{
    // Filled by casting 0 to ImageFolderCount - 1, which requires enumerators that run from 0
    // without a gap. folderFd() indexes its descriptors by the same numbers.
    static const std::array<ImageFolder, ImageFolderCount> folders = [] {
        std::array<ImageFolder, ImageFolderCount> all{};
        for (std::size_t i = 0; i < ImageFolderCount; ++i)
            all[i] = ImageFolder(i);
        return all;
    }();
    return folders;
}

ProjectFolder::ProjectFolder() = default;

// A folder that cannot be opened leaves the object usable but without a root: folderFd() and
// syncRoot() then report ENOENT, and removeStagingFiles() does nothing. A dir that is itself a
// symbolic link is such a case.
ProjectFolder::ProjectFolder(const QString &dir)
    : m_dir(dir)
    , m_root(openDir(dir))
{
    if (!m_root)
        qCDebug(lcProject) << "project folder not opened:" << dir << qt_error_string(errno);
}

ProjectFolder::~ProjectFolder() = default;

// Works on the text alone and does not ask the disk. With m_dir "/p/a", the path
// "/p/a/images/switch/12.png" leaves "images/switch/12.png", whose last slash is at 13: the folder
// is Switch, the name "12.png". On false, folder and name are left untouched.
bool ProjectFolder::locate(const QString &path, ImageFolder *folder, QString *name) const
{
    if (m_dir.isEmpty() || !path.startsWith(m_dir + QLatin1Char('/')))
        return false;
    const QString relative = path.mid(m_dir.size() + 1);
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    // The part before the last slash must be an image folder exactly, so a file in a subfolder of
    // one is refused.
    const std::optional<ImageFolder> where = imageFolderAt(QStringView(relative).left(slash));
    const QString file = relative.mid(slash + 1);
    // "." and ".." would lead from the descriptor to a folder instead of to an entry in it.
    if (!where || file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        return false;
    *folder = *where;
    *name = file;
    return true;
}

// The descriptor stays owned by this object, so callers must not close it, and it holds only until
// reopenFolders(). A failure is not remembered: the next call tries to open the folder again.
int ProjectFolder::folderFd(ImageFolder folder, QString *errorText)
{
    // A reference, so that the assignment further down fills the kept slot.
    UniqueFd &fd = m_folders[size_t(folder)];
    if (fd)
        return fd.get();
    if (!m_root) {
        fail(errorText, ENOENT);
        return -1;
    }
    // "images/<kind>", one name at a time.
    if (!m_images)
        m_images = openDir(m_root.get(), "images");
    if (!m_images) {
        fail(errorText, errno);
        return -1;
    }
    // O_NOFOLLOW refuses a link only in the last part of a path, so opening "images/switch" in one
    // call would follow a link at "images". Here section() gives "switch", to be opened below the
    // "images" already held.
    const QString kind = imageFolderName(folder).section(QLatin1Char('/'), 1);
    fd = openDir(m_images.get(), QFile::encodeName(kind));
    if (!fd) {
        fail(errorText, errno);
        qCDebug(lcProject) << "not a folder of the project:" << imageFolderName(folder);
    }
    return fd.get();
}

// Not a mere question: a folder found is opened and stays open for the calls that follow.
bool ProjectFolder::hasFolder(ImageFolder folder)
{
    return folderFd(folder, nullptr) >= 0;
}

// First step of the picture methods: the descriptor says where, name says what. A path outside the
// image folders and a folder that cannot be opened both give a negative result, with different
// texts.
int ProjectFolder::split(const QString &path, QString *name, QString *errorText)
{
    ImageFolder folder;
    if (!locate(path, &folder, name)) {
        if (errorText)
            *errorText = QCoreApplication::translate("PendingImages", "%1 is no picture of the project").arg(path);
        return -1;
    }
    return folderFd(folder, errorText);
}

// First half of replacing a picture: the data goes to a file of its own beside target, which
// itself is not named to the disk yet. The path in staged then goes to place() or discard(); it is
// set only on success.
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
    // One descriptor serves both names, so a staged file from another folder would be looked for
    // in the wrong place. The paths are compared as text and must be spelt alike, as stage()
    // returns them.
    if (from.path() != QFileInfo(target).path()) {
        if (errorText)
            *errorText = QCoreApplication::translate("ProjectFolder", "%1 is not beside %2").arg(staged, target);
        return false;
    }
    return safefile::placeAt(fd, from.path(), from.fileName(), name, errorText);
}

void ProjectFolder::discard(const QString &staged)
{
    QString name;
    const int fd = split(staged, &name, nullptr);
    // The name test keeps a finished picture, passed here by mistake, from being deleted. Failures
    // are not reported.
    if (fd >= 0 && safefile::isStagingName(name))
        safefile::discardAt(fd, name);
}

// A target already missing counts as removed, so the call can be repeated. A symbolic link is
// removed itself, not what it points to.
bool ProjectFolder::remove(const QString &target, QString *errorText)
{
    QString name;
    const int fd = split(target, &name, errorText);
    if (fd < 0)
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(fd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return true;
        return fail(errorText, errno);
    }
    if (S_ISDIR(st.st_mode))
        return fail(errorText, EISDIR);
    // An error from the checkpoint takes the place of the system call: unlinkat() is then not
    // reached, and errno, which would be stale, is not used.
    const int error = safefile::checkpoint(safefile::Step::Remove, target);
    if (error || ::unlinkat(fd, encoded.constData(), 0) != 0)
        return fail(errorText, error ? error : errno);
    return true;
}

// Missing is answered only when the folder was opened and the name is not in it. A path outside
// the project, or an image folder that is absent or cannot be opened, gives Unknown, so a caller
// must not take that for a deleted picture.
ProjectFolder::Entry ProjectFolder::look(const QString &path)
{
    QString name;
    const int fd = split(path, &name, nullptr);
    if (fd < 0)
        return Entry::Unknown;
    int error = safefile::checkpoint(safefile::Step::Stat, path);
    struct stat st;
    if (!error && ::fstatat(fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        error = errno;
    if (error == ENOENT)
        return Entry::Missing;
    if (error)
        return Entry::Unknown;
    return S_ISREG(st.st_mode) ? Entry::Regular : Entry::Other;
}

// Gives a path that leads through the held descriptor, so that code which takes only paths still
// reads from the opened folder. With the switch folder at descriptor 9,
// "/p/a/images/switch/12.png" becomes "/proc/self/fd/9/12.png". It is valid in this process only
// and while that descriptor stays open.
QString ProjectFolder::readPath(const QString &path)
{
    static const bool procFd = ::access("/proc/self/fd", X_OK) == 0;
    // A path with ".." or doubled slashes is returned as it came, since replacing its start could
    // lead somewhere else than its text says.
    if (!m_root || !procFd || !path.startsWith(m_dir + QLatin1Char('/')) || QDir::cleanPath(path) != path)
        return path;
    ImageFolder folder;
    QString name;
    // A file of the installer's there, chosen for a control, is read as its path goes on from the folder.
    if (!locate(path, &folder, &name))
        return QStringLiteral("/proc/self/fd/%1").arg(m_root.get()) + path.mid(m_dir.size());
    const int fd = folderFd(folder, nullptr);
    struct stat st;
    // Within an image folder only a regular file is handed out; a link, a folder or a missing file
    // gives an empty string instead of a path.
    if (fd < 0 || ::fstatat(fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("/proc/self/fd/%1/").arg(fd) + name;
}

// For use after the image folders were exchanged on the disk: the next folderFd() opens them by
// name again. m_images has to go too, or the kinds would be opened below the old folder; the root
// is kept.
void ProjectFolder::reopenFolders()
{
    m_images.reset();
    for (UniqueFd &fd : m_folders)
        fd.reset();
}

bool ProjectFolder::syncFolder(ImageFolder folder, QString *errorText)
{
    const int fd = folderFd(folder, errorText);
    return fd >= 0 && safefile::syncNamesAt(fd, m_dir + QLatin1Char('/') + imageFolderName(folder), errorText);
}

bool ProjectFolder::syncRoot(QString *errorText)
{
    if (!m_root)
        return fail(errorText, ENOENT);
    return safefile::syncNamesAt(m_root.get(), m_dir, errorText);
}

// keep holds whole paths, spelt from m_dir on as stage() returns them. A path spelt otherwise does
// not match, and its file is not protected.
void ProjectFolder::removeStagingFiles(const QSet<QString> &keep, StagedPictures pictures)
{
    if (!m_root)
        return;
    // folder is copied into the inner function, which outlives this call's argument. keep is only
    // referred to, which is enough as both are used up before the method returns.
    const auto notKept = [&keep](const QString &folder) {
        return [folder, &keep](const QString &name) { return !keep.contains(folder + name); };
    };
    // The holder has nothing under way here: every writer of the staging
    // files here held the folder's lock, but a copy replacing the lock file,
    // which holds the new lock file's own lock (where the disk has none, it
    // stays).
    const auto goneWithoutLocks = [](const QString &name, qint64) { return !ProjectLock::isLockFileName(name); };
    safefile::removeLeftoversAt(m_root.get(), {notKept(m_dir + QLatin1Char('/')), true, goneWithoutLocks});
    if (pictures == StagedPictures::KeepAll)
        return;
    for (ImageFolder f : allImageFolders()) {
        // An image folder that is absent or cannot be opened is passed over.
        const int fd = folderFd(f, nullptr);
        if (fd >= 0)
            safefile::removeLeftoversAt(fd, {notKept(m_dir + QLatin1Char('/') + imageFolderName(f) + QLatin1Char('/')),
                                             true, &safefile::everyWriterGone});
    }
}

// Three outcomes: a name that cannot be looked at leaves the default kind, a file, a link or a
// folder that does not open gives NotAFolder, and only an opened folder has its entries judged.
FolderContents folderContents(int parentFd, const QString &name)
{
    FolderContents c;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(parentFd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return c;
    c.kind = FolderContents::NotAFolder;
    const UniqueFd folder = S_ISDIR(st.st_mode) ? openDir(parentFd, encoded) : UniqueFd();
    if (!folder)
        return c;
    c.kind = FolderContents::Folder;
    // Starts as true because lookAtEntries() can only take it back.
    c.empty = true;
    // The image folder given here has no effect: whose() reads it at Depth::Pictures alone, and by
    // then the real one has been passed down.
    lookAtEntries(folder.get(), Depth::Top, ImageFolder::Switch, QString(), &c);
    return c;
}

// dir must not end in a slash: QFileInfo gives "/p/a/" an empty file name, and nothing is found
// under that.
FolderContents folderContents(const QString &dir)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return {};
    return folderContents(parent.get(), QFileInfo(dir).fileName());
}

// Goes on after a failure and removes what it can; the result tells whether everything not kept is
// gone. keep is asked for the entries of this folder only, not for those further down.
bool emptyFolder(int fd, const std::function<bool(const QString &name, const struct stat &st)> &keep)
{
    bool ok = true;
    for (const QByteArray &entry : safefile::namesIn(fd)) {
        struct stat st;
        if (::fstatat(fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
        } else if (keep && keep(QFile::decodeName(entry), st)) {
            continue;
        } else if (S_ISDIR(st.st_mode)) {
            const UniqueFd sub = openDir(fd, entry);
            // The call stands before "&& ok" here and below, so that an earlier failure does not
            // skip the removal. Links never get here: they are unlinked as entries, and their
            // targets stay.
            ok = sub && emptyFolder(sub.get()) && ok;
            ok = ::unlinkat(fd, entry.constData(), AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = ::unlinkat(fd, entry.constData(), 0) == 0 && ok;
        }
    }
    return ok;
}

// Returns 0 or the error number. Both names lie in the same parent, and `as` only tells the
// checkpoint which rename this is. By the rules of renameat() an empty folder at `to` is replaced,
// a filled one makes it fail.
int renameIn(int parentFd, const QString &from, const QString &to, const QString &as)
{
    int error = safefile::checkpoint(safefile::Step::Rename, as);
    if (error == 0 && ::renameat(parentFd, QFile::encodeName(from).constData(), parentFd,
                                 QFile::encodeName(to).constData()) != 0)
        error = errno;
    if (error != 0)
        qCDebug(lcProject) << "folder not renamed:" << from << to << std::strerror(error);
    return error;
}

// letGo runs once the folder could be opened, even if some entries did not go; when the function
// leaves before that, it is not called and the caller still holds what it would have released.
bool removeTree(int parentFd, const QString &name, const std::function<void()> &letGo)
{
    if (safefile::checkpoint(safefile::Step::Remove, name) != 0)
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    const UniqueFd fd = openDir(parentFd, encoded);
    if (!fd)
        return false;
    // The lock files stay through this pass, so that the folder remains locked to others while its
    // contents disappear.
    bool ok = emptyFolder(fd.get(), [](const QString &entry, const struct stat &) {
        return ProjectLock::isLockFileName(entry);
    });
    if (letGo)
        letGo();
    // The second pass takes the lock files and what the first one left. A failure in the first
    // still counts: the folder itself then stays and the result is false.
    ok = emptyFolder(fd.get()) && ok;
    return ok && ::unlinkat(parentFd, encoded.constData(), AT_REMOVEDIR) == 0;
}

// The parent's path may lead through links, but dir itself is looked at without following. A plain
// file there is refused.
bool removeTree(const QString &dir)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return false;
    const QByteArray name = QFile::encodeName(QFileInfo(dir).fileName());
    struct stat st;
    if (::fstatat(parent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return ::unlinkat(parent.get(), name.constData(), 0) == 0;   // the link only
    return S_ISDIR(st.st_mode) && removeTree(parent.get(), QFileInfo(dir).fileName());
}

QByteArray markerHead()
{
    // markerBytesOf() recognises markers by this text, so a change here makes those already on the
    // disk unknown. The first line has 50 characters, the whole head 81 bytes.
    return '#' + QByteArray(49, '-') + "\n#\n# Project created by Orlune ";
}

// A three-letter day name gives 158 bytes: 81 of head, 20 of date and time, 3 of day, and 54 for
// the end. The day is in the system's language, hence UTF-8 and a length that varies.
QByteArray markerText(const QDateTime &when)
{
    const QByteArray line = '#' + QByteArray(49, '-');
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) +
                          QLocale::system().dayName(when.date().dayOfWeek(), QLocale::ShortFormat);
    return markerHead() + stamp.toUtf8() + "\n#\n" + line + "\n";
}

// errorText must not be null here: the symbolic link case writes to it without a test.
bool writeWhole(const QString &path, const QByteArray &data, QString *errorText,
                const safefile::LeftoverTest &isLeftover)
{
    if (QFileInfo(path).isSymLink()) {
        *errorText = QCoreApplication::translate("ProjectFolder", "%1 is a symbolic link").arg(path);
        return false;
    }
    return safefile::write(path, data, errorText, isLeftover);
}

QByteArray markerStub()
{
    const QByteArray head = markerHead();
    return head.left(head.indexOf('\n') + 1);
}

// The first 60 bytes of the head are Text, as a marker cut short while written. Twenty dashes are
// Other: they lack the complete first line and could come from anywhere.
MarkerBytes markerBytesOf(const QByteArray &data)
{
    if (data.isEmpty())
        return MarkerBytes::Empty;
    // The head, the time ("yyyy-MM-dd hh:mm:ss" and a day's short name)
    // and two lines more fit in this many bytes.
    constexpr qsizetype MaxMarker = 256;
    const QByteArray head = markerHead();
    // Has to come before the text test, which the stub would pass as well: it is 51 bytes long and
    // the head starts with it.
    if (data == markerStub())
        return MarkerBytes::Stub;
    // Cut short while it was written, it holds its first line at least.
    const bool text = data.size() <= MaxMarker
                      && (data.startsWith(head) || (data.size() >= markerStub().size() && head.startsWith(data)));
    return text ? MarkerBytes::Text : MarkerBytes::Other;
}

bool isMarkerName(const QString &name)
{
    // The ending may be in any case, but something must stand before the first dot: "House.PRJ" is
    // a marker name, ".prj" is not.
    return name.endsWith(QLatin1String(".prj"), Qt::CaseInsensitive) && !name.section(QLatin1Char('.'), 0, 0).isEmpty();
}

// The name up to the first dot is the folder's: "House.old.prj" opens "House". The same spelling
// is accepted without asking the disk, even if no such folder exists.
bool markerOpens(int parentFd, const QString &markerName, const QString &folder)
{
    const QString base = markerName.section(QLatin1Char('.'), 0, 0);
    if (!isMarkerName(markerName) || folder.isEmpty())
        return false;
    if (base == folder)
        return true;
    if (fatnames::key(base) != fatnames::key(folder))
        return false;
    // Another spelling: the disk decides. One that folds case reaches the
    // folder under it although it stores no entry of that spelling (the
    // numbers of a file differ by spelling through FUSE: they tell nothing).
    struct stat reached;
    if (::fstatat(parentFd, QFile::encodeName(base).constData(), &reached, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISDIR(reached.st_mode))
        return false;
    const QStringList entries = entryNames(parentFd);
    // With marker "house.prj" and folder "House", an entry "house" of its own means that the look
    // above reached that one, so the marker does not open "House". Without it, the stored name
    // behind "house" must be "House" itself.
    return !entries.contains(base) && storedName(base, entries) == folder;
}

bool isFuseHiddenName(QByteArrayView name)
{
    // libfuse writes it as ".fuse_hidden%08x%08x": lower-case digits, always 16.
    static constexpr QByteArrayView Prefix(".fuse_hidden");
    constexpr qsizetype Digits = 16;
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // 12 characters and 16 digits make 28. The length is tested first, so the step past the prefix
    // stays within the name.
    return name.size() == Prefix.size() + Digits && name.startsWith(Prefix)
           && std::all_of(name.begin() + Prefix.size(), name.end(), hex);
}

// Judges by name, kind and depth alone. st must come from a look that does not follow links, or a
// link would pass for the file behind it.
Whose whose(const QString &name, const struct stat &st, Depth depth, ImageFolder folder)
{
    const bool regular = S_ISREG(st.st_mode);
    if (regular && isDesktopFileName(name))
        return Whose::Desktops;
    // Empty for a name that is no staging name. A staging file belongs to whoever owns the file it
    // was to become, so both names are tried below.
    const QString staged = safefile::stagedTargetOf(name);
    switch (depth) {
    case Depth::Top: {
        // What sits at the lock's path is the lock's to report.
        if (ProjectLock::isLockFileName(name))
            return S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode) ? Whose::Others : Whose::Lock;
        if (name == QLatin1String("images"))
            return S_ISDIR(st.st_mode) ? Whose::Programs : Whose::Others;
        static const QStringList texts = {QStringLiteral("version"), generationFileName(), replacedRecordFileName()};
        const bool named =
            isDatabaseFileName(name) || texts.contains(name) || isDatabaseFileName(staged) || texts.contains(staged);
        if (!regular || !named)
            return Whose::Others;
        // Only the finished generation file is the Mark; its staging file counts among the
        // program's other files.
        return name == generationFileName() ? Whose::Mark : Whose::Programs;
    }
    case Depth::Images:
        // No staging names here: this level holds nothing but the known image folders.
        return S_ISDIR(st.st_mode) && imageFolderAt(QStringLiteral("images/") + name) ? Whose::Programs : Whose::Others;
    case Depth::Pictures:
        break;
    }
    return regular && isPictureName(folder, staged.isEmpty() ? name : staged) ? Whose::Programs : Whose::Others;
}

bool isDesktopFileName(QStringView name)
{
    // Windows writes its names in any case (upper case on a FAT disk
    // without long names); the Finder and KDE as here.
    static constexpr QStringView Windows[] = {u"Thumbs.db", u"ehthumbs.db", u"ehthumbs_vista.db", u"desktop.ini"};
    const bool windows = std::any_of(std::begin(Windows), std::end(Windows), [name](QStringView w) {
        return name.compare(w, Qt::CaseInsensitive) == 0;
    });
    // "._12.png" is a desktop's file, a bare "._" with nothing after it is not.
    return windows || name == u".DS_Store" || name == u".directory" || (name.size() > 2 && name.startsWith(u"._"));
}

// "12.png" and "switch1_23.png" pass. "1_2.png" fails for want of a letter, "a_.png" for want of a
// number, and "a_1_2.png" because only the first bar is split off and the other is no digit.
bool isWrittenPictureName(QStringView name)
{
    // [<letters a-z><digits>_]<digits>.png, read without a pattern.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto letter = [](QChar c) { return c >= u'a' && c <= u'z'; };
    if (!name.endsWith(u".png"))
        return false;
    QStringView number = name.chopped(4);
    const qsizetype bar = number.indexOf(u'_');
    if (bar >= 0) {
        const QStringView prefix = number.left(bar);
        // Points behind the leading letters: in "switch1" at the "1". From there on only digits
        // may follow, so "a1b_2.png" is refused.
        const auto letters = std::find_if_not(prefix.begin(), prefix.end(), letter);
        if (letters == prefix.begin() || !std::all_of(letters, prefix.end(), digit))
            return false;
        number = number.mid(bar + 1);
    }
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), digit);
}

bool existsAt(int fd, const QByteArray &name)
{
    struct stat st;
    // Any error but ENOENT counts as existing, so a name that cannot be judged is not taken for
    // free. A link counts even if it leads nowhere.
    return ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Fails for anything but a real folder, a link to one included, and leaves the reason in errno.
// Only the last part of name is guarded, so names of one part are what to pass below a parent.
UniqueFd openDir(int parentFd, const QByteArray &name)
{
    return UniqueFd(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

UniqueFd openDir(const QString &dir)
{
    return openDir(AT_FDCWD, QFile::encodeName(dir));
}

// Unlike openDir() this follows links, since the way to a project may contain them. A dir without
// a slash has "." as its parent.
UniqueFd openParent(const QString &dir)
{
    return UniqueFd(::open(QFile::encodeName(QFileInfo(dir).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
        && safefile::sameFile(own, there))
        return false;
    // Its writer works on it while it holds the lock it put there. Only
    // where the file system cannot lock does its text tell: a writer of
    // another computer cannot be looked for, one of this computer works
    // while its process runs since this boot (this program works on none
    // while it cleans).
    const ProjectLock::Look look = ProjectLock::lookIn(folder);
    // Where locks work, the lock alone decides and the text in the file is not considered.
    if (look.state != ProjectLock::Look::NoLocks)
        return look.state == ProjectLock::Look::Held;
    ProjectLock::Holder writer = look.holder;
    if (!writer.isNamed())
        return false;
    if (!writer.ofThisComputer())
        return true;
    // A lock text without a process number falls back on pid, the number in the folder's own name:
    // 4711 for ".House.saving-4711-0".
    if (writer.pid <= 0)
        writer.pid = pid;
    return writer.pid != qint64(::getpid()) && writer.runsHere();
}

namespace {

// By Replacement.
const QStringList &replacementKinds()
{
    // The position in the list is cast to Replacement and back, so the order must follow the
    // enumeration. The words are part of folder names on the disk: a changed one leaves older
    // folders unrecognised.
    static const QStringList kinds{QStringLiteral("saving"), QStringLiteral("old"), QStringLiteral("removing"),
                                   QStringLiteral("kept")};
    return kinds;
}

} // namespace

// Project "House", Saving, process 4711 and number 0 give ".House.saving-4711-0", which
// isReplacementFolder() takes apart again.
QString replacementFolderName(const QString &project, Replacement kind, qint64 pid, int n)
{
    return QLatin1Char('.') + project + QLatin1Char('.') + replacementKinds().at(int(kind)) + QLatin1Char('-')
           + QString::number(pid) + QLatin1Char('-') + QString::number(n);
}

// kind and n may be null, pid may not. They can be written before a later test fails, so they mean
// something only when the result is true.
bool isReplacementFolder(const QString &name, const QString &project, qint64 *pid, Replacement *kind, int *n)
{
    const QString prefix = QLatin1Char('.') + project + QLatin1Char('.');
    if (!name.startsWith(prefix))
        return false;
    // The project's name is cut off first, so dashes in it do not disturb the split: exactly a
    // word and two numbers must remain.
    const QStringList parts = name.mid(prefix.size()).split(QLatin1Char('-'));
    const qsizetype which = replacementKinds().indexOf(parts.value(0));
    if (parts.size() != 3 || which < 0)
        return false;
    bool pidOk = false;
    bool nOk = false;
    *pid = parts.at(1).toLongLong(&pidOk);
    const int number = parts.at(2).toInt(&nOk);
    nOk = nOk && number >= 0;
    if (n)
        *n = number;
    if (kind)
        *kind = Replacement(which);
    // The number conversions accept a leading plus, which the writer of these names does not
    // produce.
    return pidOk && nOk && !parts.at(1).startsWith(QLatin1Char('+')) && !parts.at(2).startsWith(QLatin1Char('+'));
}

// A number is free only if none of the four kinds uses it, so one number can serve a folder that
// passes from one kind to another. After 0 to 99 are taken there is no answer.
std::optional<int> freeNumber(int parentFd, const QString &dir)
{
    const QString project = QFileInfo(dir).fileName();
    const qint64 pid = QCoreApplication::applicationPid();
    const auto taken = [parentFd](const QString &name) { return existsAt(parentFd, QFile::encodeName(name)); };
    for (int n = 0; n < 100; ++n) {
        const auto freeAs = [&](Replacement kind) { return !taken(replacementFolderName(project, kind, pid, n)); };
        if (freeAs(Replacement::Saving) && freeAs(Replacement::Old) && freeAs(Replacement::Removing)
            && freeAs(Replacement::Kept))
            return n;
    }
    return std::nullopt;
}

// Judged by name alone: a file with such a name is listed too, so a caller that needs a folder
// must open it.
QList<ReplacementFolder> replacementFoldersIn(int parentFd, const QString &project, bool withKept)
{
    QList<ReplacementFolder> found;
    const QStringList names = entryNames(parentFd);
    for (const QString &name : names) {
        ReplacementFolder r;
        r.name = name;
        // The name as this entry spells it. For project "House" and entry ".house.old-4711-0" it
        // is "house", while spelt below becomes ".House.old-4711-0".
        r.project = name.mid(1, project.size());
        // The name spelt with the project's spelling: where no entry has
        // that name but the disk reaches this one under it, it folds case.
        const QString spelt = QLatin1Char('.') + project + name.mid(1 + project.size());
        if (!name.startsWith(QLatin1Char('.')) || !isReplacementFolder(spelt, project, &r.pid, &r.kind, &r.n)
            || (r.kind == Replacement::Kept && !withKept))
            continue;
        struct stat st;
        // An entry in another spelling belongs to the project only if no entry has the exact one,
        // the stored name leads back to this entry, and the disk finds it under the project's
        // spelling. Otherwise it is a neighbour's whose name differs in case.
        if (spelt != name
            && (names.contains(spelt) || storedName(spelt, names) != name
                || ::fstatat(parentFd, QFile::encodeName(spelt).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0))
            continue;
        found << r;
    }
    return found;
}

QString generationFileName()
{
    return QStringLiteral(".panel.saved");
}

QString replacedRecordFileName()
{
    return QStringLiteral(".panel.replaces");
}

std::optional<qint64> generationOf(const QByteArray &text)
{
    // Read without a pattern: digits, then the line feed.
    constexpr qsizetype MaxDigits = 18;
    if (!text.endsWith('\n'))
        return std::nullopt;
    const QByteArray digits = text.chopped(1);
    // Eighteen digits always fit a qint64, so the conversion cannot overflow. "0" and "12" with
    // their line feed pass; "07" is refused, and so is "12" without the feed, as after a write cut
    // short.
    if (digits.isEmpty() || digits.size() > MaxDigits || (digits.size() > 1 && digits.front() == '0')
        || !std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

GenerationMark GenerationMark::of(const QByteArray &text)
{
    const std::optional<qint64> number = generationOf(text);
    return number ? GenerationMark{Number, *number} : GenerationMark{Damaged};
}

GenerationMark generationMarkAt(int folderFd)
{
    const QByteArray name = QFile::encodeName(generationFileName());
    // Only a file surely absent means no mark. One that exists but cannot be read, or cannot be
    // looked at, comes out as Damaged.
    if (!existsAt(folderFd, name))
        return {};
    // A valid mark has at most 18 digits and a line feed, 19 bytes, so the limit of 31 loses none.
    const std::optional<regularfile::Head> head = regularfile::headAt(folderFd, name, 31);
    return head && head->whole ? GenerationMark::of(head->bytes) : GenerationMark{GenerationMark::Damaged};
}

GenerationMark generationMarkIn(const QString &dir)
{
    const UniqueFd fd = openDir(dir);
    return fd ? generationMarkAt(fd.get()) : GenerationMark{GenerationMark::Damaged};
}

int generationIn(int folderFd)
{
    return generationMarkAt(folderFd).generation();
}

namespace {

// The marked folders of the project `project` in parent that the order
// counts (not those being taken apart), with their generations.
QList<std::pair<QString, int>> markedFolders(int parentFd, const QString &project)
{
    QStringList names{project};
    for (const ReplacementFolder &r : replacementFoldersIn(parentFd, project)) {
        if (r.kind != Replacement::Removing)
            names << r.name;
    }
    QList<std::pair<QString, int>> marked;
    for (const QString &name : std::as_const(names)) {
        const UniqueFd fd = openDir(parentFd, QFile::encodeName(name));
        // A folder that does not open, or whose mark gives a negative generation, is left out of
        // the order.
        const int generation = fd ? generationIn(fd.get()) : -1;
        if (generation >= 0)
            marked.append({name, generation});
    }
    return marked;
}

} // namespace

int highestGeneration(int parentFd, const QString &project)
{
    // With no marked folder the result is 0, the same as for a single mark of 0.
    int highest = 0;
    for (const auto &[name, generation] : markedFolders(parentFd, project))
        highest = qMax(highest, generation);
    return highest;
}

// Lowers the marks once one has reached MaxGeneration. Marks 0, 5, 5 and the maximum become 0, 1,
// 1 and 2; with 3 as the lowest, counting starts at 1.
bool makeRoomForGeneration(int parentFd, const QString &parentPath, const QString &project, QString *errorText)
{
    QList<std::pair<QString, int>> marked = markedFolders(parentFd, project);
    if (std::none_of(marked.cbegin(), marked.cend(), [](const auto &m) { return m.second >= MaxGeneration; }))
        return true;
    // The list is not empty here, since none_of() is true for an empty one and has returned;
    // constFirst() below depends on that.
    std::stable_sort(marked.begin(), marked.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    // Equal marks stay equal, each new one is at most the old one: written
    // from the lowest up, every state on the way keeps the order.
    int renumbered = qMin(marked.constFirst().second, 1) - 1;
    // Differs from every generation in the list, which are 0 or more, so the first folder always
    // takes the first new number.
    int previous = -1;
    for (const auto &[name, generation] : std::as_const(marked)) {
        if (generation != previous)
            ++renumbered;
        // The old number is remembered, not the new one, because equal old marks are what must
        // share a number.
        previous = generation;
        if (renumbered == generation)
            continue;
        const UniqueFd fd = openDir(parentFd, QFile::encodeName(name));
        const QString folder = parentPath + QLatin1Char('/') + name;
        if (!fd)
            return fail(errorText, errno);
        const QByteArray mark = QByteArray::number(renumbered) + '\n';
        // Leaving here or below keeps the higher marks not yet reached as they were.
        if (!safefile::writeAt(fd.get(), folder, generationFileName(), mark, errorText))
            return false;
        // On the disk before a higher one is lowered or the next save marked.
        if (!safefile::syncNamesAt(fd.get(), folder, errorText))
            return false;
        qCDebug(lcProject) << "generation renumbered:" << name << generation << "->" << renumbered;
    }
    return true;
}

} // namespace project
