#pragma once

// The file work of a project's pictures, relative to its folder held open
// (each image folder below it opened one name at a time, no link followed),
// so that no name a pending list or a leftover gives leads outside it;
// beside it, the one rule of what a project folder may hold, the one
// remover of folder trees, and a folder's names, marks and marker texts.

#include "model/safefile.h"
#include "model/uniquefd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace project {

// The image folders of a project (relative to the project folder).
enum class ImageFolder { Switch, Lighting, Curtain, Scene, Customize, Onescene, Screensaver, General, Catalog };
// Their number: ImageFolder(i) for every i below it, in the order above.
constexpr std::size_t ImageFolderCount = std::size_t(ImageFolder::Catalog) + 1;

// The files of a project's database: the database, then its journals.
inline constexpr const char *DatabaseFiles[] = {"panel.db", "panel.db-journal", "panel.db-wal", "panel.db-shm"};

// "images/switch" etc.
QString imageFolderName(ImageFolder folder);
// Every image folder, in the order above.
const std::array<ImageFolder, ImageFolderCount> &allImageFolders();

// What a clean-up beside a project left there and names: hidden folders
// of it holding something the program does not write there (others), and
// complete saves of it that the project at its name did not replace
// (saves); the markers written for complete projects beside it that none
// opened (markers).
struct KeptBeside { QStringList others; QStringList saves; QStringList markers; };

class ProjectFolder
{
public:
    ProjectFolder();   // holds no folder
    explicit ProjectFolder(const QString &dir);
    ~ProjectFolder();
    ProjectFolder(ProjectFolder &&other) noexcept = default;
    ProjectFolder &operator=(ProjectFolder &&other) noexcept = default;
    ProjectFolder(const ProjectFolder &) = delete;
    ProjectFolder &operator=(const ProjectFolder &) = delete;

    bool isOpen() const { return m_root.valid(); }
    const QString &path() const { return m_dir; }
    // The folder held was renamed to dir; its descriptors stay what they are.
    void setPath(const QString &dir) { m_dir = dir; }
    // The folder held, open (-1 when none).
    int fd() const { return m_root.get(); }

    // The image folder that path (below path()) lies directly in, and the
    // file's name there; false for any other path.
    bool locate(const QString &path, ImageFolder *folder, QString *name) const;
    // Whether the image folder is a real folder of the project (opened on
    // first use; a link or anything else there is refused).
    bool hasFolder(ImageFolder folder);

    // The writes of a save, for paths in the image folders (see safefile's
    // stageAt, placeAt, discardAt): stage gives the staged file's path.
    bool stage(const QString &target, const QByteArray &data, QString *staged, QString *errorText);
    bool place(const QString &staged, const QString &target, QString *errorText);
    void discard(const QString &staged);
    // Removes the file or link at target, never a folder; true when nothing
    // is there afterwards.
    bool remove(const QString &target, QString *errorText);
    // What is at path, a link itself where it is one; Unknown when it could
    // not be looked at (an input/output error, no permission).
    enum class Entry { Regular, Missing, Other, Unknown };
    Entry look(const QString &path);
    // Where the picture at path is read, wherever the folder was moved or
    // renamed since: in an image folder, through that folder held open
    // (none, empty, where no regular file is there); elsewhere below the
    // folder, through it. A path of no file below it as it is.
    QString readPath(const QString &path);
    // The image folders are opened anew at their next use, as the folder has them now.
    void reopenFolders();
    // Flushes the names of an image folder, or of the project folder itself
    // (its database and journal), to the disk.
    bool syncFolder(ImageFolder folder, QString *errorText);
    bool syncRoot(QString *errorText);

    // Which staged pictures removeStagingFiles leaves: those in keep, or
    // all of them (where the list that names those to keep cannot be read).
    enum class StagedPictures { KeepListed, KeepAll };
    // Removes the staging files that writers which are gone left in the
    // folder and in its image folders, but those in keep (paths below
    // path()) and, for KeepAll, every staged picture. For the holder of the
    // folder's lock.
    void removeStagingFiles(const QSet<QString> &keep, StagedPictures pictures = StagedPictures::KeepListed);
    // What the clean-up of interrupted saves (removeLeftovers(), in
    // killedsaves.h) does beside a project: on a copy (a disk that holds
    // exactly the project copied), an earlier complete save beside it goes
    // too, once it is older.
    enum class Beside { Project, Copy };

private:
    int folderFd(ImageFolder folder, QString *errorText);
    // The folder fd and file name of path; -1 when it is none of ours.
    int split(const QString &path, QString *name, QString *errorText);

    QString m_dir;
    UniqueFd m_root;
    UniqueFd m_images;
    std::array<UniqueFd, ImageFolderCount> m_folders;
};

// Whose an entry of a project folder is: the one rule of what such a folder
// may hold, by where the entry stands, its name and its kind (a link is never
// followed). At the top: panel.db and its journals, version, the record of
// a project replaced and the generation mark (Mark), and a staging file of
// each, regular files; images/, a folder; the lock file, a staging file of
// it and anything but a folder or link at its path (Lock: what sits there
// is the lock's to report). In images/: the image folders. In an image
// folder: pictures of the names the program gives them (any name among the
// screen saver's) and staging files of them, regular files. At any depth a
// desktop's file (Desktops): a regular file of a name a desktop writes
// into a folder it merely shows (isDesktopFileName()); a folder or link of
// such a name is the user's. Anything else is not the program's (Others).
// folderContents(), the look that knows a folder again (folderSeen(),
// databaselook.h) and the rollback of a save into a folder found empty
// all ask it.
enum class Whose { Lock, Mark, Programs, Desktops, Others };
enum class Depth { Top, Images, Pictures };
Whose whose(const QString &name, const struct stat &st, Depth depth, ImageFolder folder = ImageFolder::Switch);

// What the folder name in parent holds, each entry at every depth judged by
// whose(): an entry removed since it was listed is none, a desktop's file
// neither makes a project the user's nor makes a folder (or an empty one)
// a project.
struct FolderContents
{
    enum Kind { Missing, NotAFolder, Folder };
    Kind kind = Missing;
    bool empty = false;      // no entry but a lock (and the files desktops leave)
    bool database = false;   // panel.db, a regular file
    bool anyDatabase = false;   // panel.db or one of its journals, of any kind
    // panel.db or a journal that is no regular file (a link, a FIFO, a
    // device, a folder): the database is never opened there.
    bool oddDatabase = false;
    bool version = false;    // version, a regular file
    bool pictures = false;   // a picture in an image folder (not a staging file)
    QString foreign;         // the first entry found that is not the program's, below the folder; none where all are
};
FolderContents folderContents(int parentFd, const QString &name);
FolderContents folderContents(const QString &dir);

// Removes the folder name in parent with all it holds; links are removed,
// never followed. The path form opens dir's parent; a link at dir is
// removed itself. The removal is announced to safefile's seam (Remove,
// with the folder's name). Its lock files go last, once letGo (where
// given) has closed the one this program holds: a file removed while open
// stays on a FUSE file system, under a hidden name, and keeps the folder.
bool removeTree(int parentFd, const QString &name, const std::function<void()> &letGo = {});
bool removeTree(const QString &dir);
// Renames from to to in parent, announced to safefile's seam as a rename
// of `as`; 0, or why it failed.
int renameIn(int parentFd, const QString &from, const QString &to, const QString &as);
// Removes what the folder fd holds but the entries (at its top) that keep
// takes.
bool emptyFolder(int fd, const std::function<bool(const QString &name, const struct stat &st)> &keep = {});

// The hidden folders a save that replaces the project folder `project`
// builds beside it: ".<project>.saving-<pid>-<n>" (the new project),
// ".<project>.old-<pid>-<n>" (the old one, where the disk cannot exchange
// folders), ".<project>.removing-<pid>-<n>" (a folder being taken apart:
// never a project again, whatever is left in it) and ".<project>.kept-<pid>-<n>"
// (not the folder confirmed, found at the name, that could not go back).
enum class Replacement { Saving, Old, Removing, Kept };
QString replacementFolderName(const QString &project, Replacement kind, qint64 pid, int n);
// True for such a name of project; *pid is its writer, *kind which one and
// *n its number.
bool isReplacementFolder(const QString &name, const QString &project, qint64 *pid, Replacement *kind = nullptr,
                         int *n = nullptr);
// A number n for which this program's replacement folders of dir's
// project (of every kind) are all free names in parent.
std::optional<int> freeNumber(int parentFd, const QString &dir);
// A replacement folder found beside a project folder.
struct ReplacementFolder
{
    QString name;      // as its folder stores it
    QString project;   // the project's name as that name spells it
    qint64 pid = 0;
    Replacement kind = Replacement::Old;
    int n = 0;
};
// The replacement folders of the project folder `project` in parent, its
// names matched as the disk matches names: where it folds case,
// ".Site.old-1-0" belongs to "site". Kept ones only where asked (to be named).
QList<ReplacementFolder> replacementFoldersIn(int parentFd, const QString &project, bool withKept = false);
// The replacement folder name beside the project folder dir, of the writer
// pid, is still worked on: its writer holds the lock it put there (not the
// project's own). Where the file system cannot lock, the lock's text tells:
// a writer of another computer, or one of this computer that runs since
// this boot (pid where the text names none).
bool replacementInUse(const QString &dir, const QString &name, qint64 pid);

// How a project's marker file begins (what follows is the time it was
// written and the closing lines).
QByteArray markerHead();
// The marker file's text for a time, and the version file's.
QByteArray markerText(const QDateTime &when);
inline QByteArray versionText() { return QByteArrayLiteral("version 2.0.4"); }
// Writes a file of the project's own (marker, version file, mark) whole,
// as safefile::write() does; never in the place of a link.
bool writeWhole(const QString &path, const QByteArray &data, QString *errorText,
                const safefile::LeftoverTest &isLeftover = {});
// What a Save As puts at a file chosen that is not there, before its
// commit: the marker's first line alone. It takes the whole marker after
// the commit; killed before, the next clean-up there finds it (see
// settleUnfinishedMarkers()).
QByteArray markerStub();
// What a marker file, or a staging file of one, holds, by this one parser:
// nothing (its writer was killed before it wrote), the program's marker
// text (whole, or cut short after its first line), the stub of a Save As
// under way (that first line alone), or anything else.
enum class MarkerBytes { Empty, Text, Stub, Other };
MarkerBytes markerBytesOf(const QByteArray &data);
// The program's marker text, whole or cut short (see markerBytesOf()).
inline bool isMarkerText(const QByteArray &data)
{
    const MarkerBytes kind = markerBytesOf(data);
    return kind == MarkerBytes::Text || kind == MarkerBytes::Stub;
}
// What the program leaves at a marker's name or at a staging name of it:
// its text, or nothing yet.
inline bool isProgramsMarker(const QByteArray &data)
{
    return markerBytesOf(data) != MarkerBytes::Other;
}

// A marker's name: it ends in ".prj" (of any case), and names a folder by
// what stands before its first dot.
bool isMarkerName(const QString &name);
// Whether the marker file markerName in the folder parentFd opens the
// folder `folder` there: the one rule by which a marker's name is matched
// with a folder. Its name up to the first dot is the folder's, spelt as the
// folder is, or spelt otherwise where the disk reaches that very folder
// under that spelling (a disk that folds case: "site.v2.prj" opens "Site"
// there, and nowhere else).
bool markerOpens(int parentFd, const QString &markerName, const QString &folder);

// The name a FUSE file system gives a file removed while still open
// (".fuse_hidden" and 16 lower-case hex digits), as it writes it.
bool isFuseHiddenName(QByteArrayView name);

// The name of a file that a desktop writes into a folder it merely shows:
// the Finder's ".DS_Store" and AppleDouble files ("._" and a name), the
// thumbnail caches and folder settings of Windows Explorer ("Thumbs.db",
// "ehthumbs.db", "ehthumbs_vista.db", "desktop.ini", in any case) and
// KDE's ".directory". What desktops keep at the top of a disk (".Trashes",
// ".Spotlight-V100", ".fseventsd", "System Volume Information") are
// folders of the disk, never of a folder shown; a file the user's act
// makes (a custom icon, ".hidden") is the user's.
bool isDesktopFileName(QStringView name);

// A name the writer gives a picture in an image folder: a number after a
// prefix such as "s_", "o_", "back_" or "icon3_", and ".png" ("101.png",
// "s_101.png", "icon3_100.png").
bool isWrittenPictureName(QStringView name);

// Whether anything is at name in the folder fd (or it cannot be told).
bool existsAt(int fd, const QByteArray &name);
// The folder name in parentFd (or the folder dir) open to be looked into,
// never through a link; none where it cannot be. The folder path's parent,
// held open.
UniqueFd openDir(int parentFd, const QByteArray &name);
UniqueFd openDir(const QString &dir);
UniqueFd openParent(const QString &dir);

// Every save marks the folder it writes with a generation, one more than
// any other folder of that project has, before its database commits: the
// newest of several folders is the one of the highest generation, whatever
// the clock says. A folder without the mark has generation 0.
QString generationFileName();
// A mark above this is damaged, never the newest: the order never wraps.
constexpr int MaxGeneration = 1000000000;
// Where a save that builds a project beside the project's folder records
// which project it replaces (recordReplaced()), written as a mark is.
QString replacedRecordFileName();
// The number a generation mark's text holds, where it is what the program
// writes there (a number without a sign or leading zero, ended by a line
// feed); none for any other text. One above MaxGeneration is damaged.
std::optional<qint64> generationOf(const QByteArray &text);
// A folder's generation mark, read once: none, damaged (unreadable, or a
// text the program does not write there), or a number, which counts in
// the order only up to MaxGeneration.
struct GenerationMark
{
    enum Kind { None, Damaged, Number };
    Kind kind = None;
    qint64 number = 0;

    static GenerationMark of(const QByteArray &text);
    // The mark tells its folder's place in the order.
    bool counts() const { return kind == Number && number <= MaxGeneration; }
    // The generation it gives its folder; -1 where it tells none.
    int generation() const { return counts() ? int(number) : -1; }
};
GenerationMark generationMarkAt(int folderFd);
GenerationMark generationMarkIn(const QString &dir);
// The generation of the folder fd; -1 when it has no mark (or an
// unreadable or damaged one).
int generationIn(int folderFd);
// The highest generation among the project folder `project` and its
// replacement folders in parent but those being taken apart (0 when none
// has one).
int highestGeneration(int parentFd, const QString &project);
// Where the highest generation is MaxGeneration: renumbers the marks of the
// folders highestGeneration counts (parentPath is parent's path), keeping
// their order, so that the next save has room above them. The marks are
// rewritten from the lowest up, each to at most what it was, so a failure
// on the way leaves their order as it was. False, with the reason, when one
// could not be written.
bool makeRoomForGeneration(int parentFd, const QString &parentPath, const QString &project, QString *errorText);

} // namespace project
