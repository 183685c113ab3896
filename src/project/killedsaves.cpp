#include "project/killedsaves.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/folderreplacement.h"
#include "project/pendingimages.h"
#include "project/projecthold.h"
#include "project/projectlock.h"
#include "project/projectlog.h"
#include "project/savetransaction.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

const char *const DatabaseFiles[] = {"panel.db", "panel.db-journal", "panel.db-wal", "panel.db-shm"};

bool exists(int fd, const QByteArray &name)
{
    struct stat st;
    return ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// The folders that markers among names name, as an open maps a marker to
// its folder ("X.prj" and "X.v2.prj" both name X), folded as a disk may
// fold them: those are projects.
QSet<QString> markedFolders(const QList<QByteArray> &names)
{
    QSet<QString> marked;
    for (const QByteArray &entry : names) {
        const QString name = QFile::decodeName(entry);
        if (name.endsWith(QLatin1String(".prj"), Qt::CaseInsensitive))
            marked.insert(QFileInfo(DatabaseHandler::projectDirFor(name)).fileName().toCaseFolded());
    }
    return marked;
}

using regularfile::Head;

// Whether the files of the folder fd that a save writes whole hold what it
// writes there: its version text and its mark, where they are.
bool ownTexts(int fd)
{
    if (exists(fd, "version")) {
        const std::optional<Head> version = regularfile::headAt(fd, "version", 63);
        if (!version || !version->whole || version->bytes != SaveTransaction::versionText())
            return false;
    }
    return !exists(fd, QFile::encodeName(generationFileName())) || generationIn(fd) >= 0;
}

// Runs use on a connection of its own to the database in dir.
void withDatabase(const QString &dir, bool readOnly, const std::function<void(QSqlDatabase &)> &use)
{
    static int n = 0;
    const QString name = QStringLiteral("panel_killed_save_%1").arg(++n);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            use(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Whether the database in dir (open as fd) is no project's: not a
// database file, or one holding tables but none of a project's. One that
// cannot be read is not judged, nor one whose files are not all regular
// files (never opened), nor one with a journal (what it holds is known
// only once that is rolled back, by the holder of its folder's lock).
bool othersDatabase(const QString &dir, int fd)
{
    bool journal = false;
    const bool regular = std::all_of(std::begin(DatabaseFiles), std::end(DatabaseFiles), [fd, &journal](const char *file) {
        struct stat st;
        if (::fstatat(fd, file, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        journal = journal || (std::strcmp(file, "panel.db") != 0 && st.st_size > 0);
        return S_ISREG(st.st_mode);
    });
    const std::optional<Head> head = regularfile::headAt(fd, "panel.db", 16);
    if (!regular || journal || !head)
        return false;
    if (!head->bytes.isEmpty() && head->bytes != QByteArray("SQLite format 3", 16))
        return true;
    bool others = false;
    withDatabase(dir, true, [&others](QSqlDatabase &db) {
        QSqlQuery q(db);
        others = q.exec(QStringLiteral("select count(*), count(case when name = 'panel_type' then 1 end) "
                                       "from sqlite_master where type = 'table'"))
                 && q.next() && q.value(0).toInt() > 0 && q.value(1).toInt() == 0;
    });
    return others;
}

// What the database of a killed save's folder holds.
struct SavedThere
{
    Committed committed = Committed::No;
    // Its database holds a table (of any kind), or cannot be read: not
    // what a save killed before its commit leaves.
    bool tables = false;
    // The staged pictures its list names, all of them (none) where it holds
    // no committed project; none known where it cannot be read.
    std::optional<QSet<QString>> listed = QSet<QString>();
};

// The database of the folder dir, its lock held, open as fd.
SavedThere savedIn(const QString &dir, int fd)
{
    SavedThere saved;
    saved.committed = committedProject(dir);
    // A journal its gone writer left is rolled back as an open does, unless
    // another name reaches a file of the database (never written through).
    const bool ownFiles = std::none_of(std::begin(DatabaseFiles), std::end(DatabaseFiles), [fd](const char *file) {
        struct stat st;
        return ::fstatat(fd, file, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_nlink > 1;
    });
    if (saved.committed == Committed::Unknown && ownFiles && exists(fd, "panel.db-journal")) {
        withDatabase(dir, false, [](QSqlDatabase &db) {
            QSqlQuery(db).exec(QStringLiteral("select count(*) from sqlite_master"));
        });
        saved.committed = committedProject(dir);
    }
    if (saved.committed == Committed::No) {
        saved.tables = true;
        withDatabase(dir, true, [&saved](QSqlDatabase &db) {
            QSqlQuery q(db);
            saved.tables = !(q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next()
                             && q.value(0).toInt() == 0);
        });
        return saved;
    }
    saved.listed.reset();
    if (saved.committed == Committed::Yes) {
        withDatabase(dir, true, [&](QSqlDatabase &db) {
            QList<PendingFile> files;
            PendingOutcome outcome;
            QString error;
            if (readPendingFiles(db, dir, &files, &outcome, &error))
                saved.listed = stagedFiles(files);
        });
    }
    return saved;
}

// What the lock file of a folder is to a clean-up.
enum class LockFile {
    Absent,     // there is none
    Programs,   // the program's, by its text
    Foreign,    // another program's, or no regular file: the folder is left as it is
};

// The lock file of the folder name in parentFd, which holds c; *text what
// it says. An empty one is the program's only beside other files of the
// program's (its writer was killed before it wrote its text), never alone.
LockFile lockFileIn(int parentFd, const QString &name, const FolderContents &c, QByteArray *text)
{
    const UniqueFd folder(::openat(parentFd, QFile::encodeName(name).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder)
        return LockFile::Foreign;
    const QByteArray lockName = QFile::encodeName(ProjectLock::fileName());
    if (!exists(folder.get(), lockName))
        return LockFile::Absent;
    const std::optional<Head> head = regularfile::headAt(folder.get(), lockName, 4096);
    if (!head || !head->whole)
        return LockFile::Foreign;
    *text = head->bytes;
    const bool programs = ProjectLock::isProgramsText(*text) || (text->isEmpty() && !c.empty);
    return programs ? LockFile::Programs : LockFile::Foreign;
}

// The folder name in parentFd (dir), found without a marker, holding the
// program's files only and its lock file of the program's text: judged
// before anything in it is touched.
void cleanKilledSave(int parentFd, const QString &name, const QString &dir, const QByteArray &lockText)
{
    ProjectHold hold;
    // Its writer holds the lock while it works there, as does a copy that
    // has it open.
    if (hold.lockExisting(dir, lockText) != ProjectLock::Taken)
        return;
    // Looked at again under the lock.
    const FolderContents c = folderContents(parentFd, name);
    if (c.kind != FolderContents::Folder || !c.ownOnly || c.oddDatabase
        || markedFolders(safefile::namesIn(parentFd)).contains(name.toCaseFolded())) {
        hold.release();
        return;
    }
    hold.openFolder(dir);
    const SavedThere saved = c.anyDatabase ? savedIn(dir, hold.folder().fd()) : SavedThere();
    hold.folder().removeStagingFiles(saved.listed.value_or(QSet<QString>()),
                                     saved.listed ? ProjectFolder::StagedPictures::KeepListed : ProjectFolder::StagedPictures::KeepAll);
    // Nothing saved there: what the killed save made goes as a whole, where
    // it holds nothing but that.
    if (saved.committed == Committed::No && !saved.tables && !c.pictures && ownTexts(hold.folder().fd())) {
        if (takeApart(parentFd, name, dir, &hold))
            qCDebug(lcProject) << "folder of a killed save removed:" << dir;
    } else if (saved.committed == Committed::Yes) {
        // Saved there: it gets its pictures and its marker.
        completeKilledSave(hold, dir);
    } else {
        qCDebug(lcProject) << "leftovers of a killed save removed:" << dir;
    }
    hold.release();
}

// The project a folder being taken apart (".X.removing-<pid>-<n>") was, or
// empty where name is none.
QString projectTakenApart(const QString &name)
{
    static const QLatin1String kind(".removing-");
    const qsizetype at = name.lastIndexOf(kind);
    if (!name.startsWith(QLatin1Char('.')) || at < 2)
        return QString();
    const QString project = name.mid(1, at - 1);
    qint64 pid = 0;
    Replacement which = Replacement::Saving;
    return isReplacementFolder(name, project, &pid, &which) && which == Replacement::Removing ? project : QString();
}

// A folder a clean-up or a save was taking apart when it was killed (name
// in parentFd, at dir): never a project again. It goes where it holds only
// the program's files and nobody holds its lock (its lock file, where one
// is left, of the program's text), once its name is on the disk (as
// takeApart() does: never found half removed under its name before).
void removeTakenApart(int parentFd, const QString &name, const QString &dir)
{
    const FolderContents c = folderContents(parentFd, name);
    if (c.kind != FolderContents::Folder || !c.ownOnly)
        return;
    QByteArray lockText;
    ProjectHold hold;
    switch (lockFileIn(parentFd, name, c, &lockText)) {
    case LockFile::Foreign:
        return;
    case LockFile::Programs:
        if (hold.lockExisting(dir, lockText) != ProjectLock::Taken)
            return;
        // Looked at again under the lock.
        if (!folderContents(parentFd, name).ownOnly) {
            hold.release();
            return;
        }
        break;
    case LockFile::Absent:
        break;
    }
    if (!safefile::syncNamesAt(parentFd, QFileInfo(dir).path())) {
        qCDebug(lcProject) << "parent not flushed, kept:" << dir;
        hold.release();
        return;
    }
    if (removeTree(parentFd, name, [&hold] { hold.letGo(); }))
        qCDebug(lcProject) << "folder taken apart before removed:" << dir;
    hold.release();
}

} // namespace

bool holdsOthersContent(int fd, const QString &dir)
{
    return !ownTexts(fd) || (exists(fd, "panel.db") && othersDatabase(dir, fd));
}

void removeKilledSaves(int parentFd, const QString &parentPath)
{
    const QList<QByteArray> names = safefile::namesIn(parentFd);
    const QSet<QString> marked = markedFolders(names);
    for (const QByteArray &entry : names) {
        const QString name = QFile::decodeName(entry);
        const QString dir = parentPath + QLatin1Char('/') + name;
        struct stat st;
        if (::fstatat(parentFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            continue;
        // A folder being taken apart: never a project again.
        if (!projectTakenApart(name).isEmpty()) {
            removeTakenApart(parentFd, name, dir);
            continue;
        }
        // A save's folder is named as a marker names it (no dot: hidden
        // ones are their project's own to clean). Judged whole before
        // anything in it is touched: the program's files only, a lock file
        // (its writer took the lock as it made the folder) of the program's
        // text, no database or text of another program's under the
        // program's names. The project's own folder is held by this
        // program: its lock is not taken again.
        if (name.contains(QLatin1Char('.')) || marked.contains(name.toCaseFolded()))
            continue;
        const FolderContents c = folderContents(parentFd, name);
        if (c.kind != FolderContents::Folder || !c.ownOnly || c.oddDatabase)
            continue;
        QByteArray lockText;
        if (lockFileIn(parentFd, name, c, &lockText) != LockFile::Programs)
            continue;
        const UniqueFd fd(::openat(parentFd, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd || holdsOthersContent(fd.get(), dir))
            continue;
        cleanKilledSave(parentFd, name, dir, lockText);
    }
}

} // namespace project
