#include "project/killedsaves.h"

#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/folderreplacement.h"
#include "project/pendingimages.h"
#include "project/projecthold.h"
#include "project/projectlog.h"
#include "project/savetransaction.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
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

// Whether the folder name in parentFd holds a lock file.
bool holdsLockFile(int parentFd, const QByteArray &name)
{
    const UniqueFd fd(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    return fd && ::fstatat(fd.get(), QFile::encodeName(ProjectLock::fileName()).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(st.st_mode);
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

// The first bytes (fewer than size) of the regular file name in fd where
// that is all it holds, else its first size bytes: whole says which. None
// where it is no regular file (never waited on).
struct Head
{
    QByteArray bytes;
    bool whole = false;
};
std::optional<Head> headOf(int fd, const char *name, qsizetype size)
{
    const UniqueFd file(::openat(fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    QByteArray data(size, '\0');
    const ssize_t n = ::read(file.get(), data.data(), size_t(data.size()));
    if (n < 0)
        return std::nullopt;
    return Head{data.left(n), n < size};
}

// Whether the files of the folder fd that a save writes whole hold what it
// writes there: its version text and its mark, where they are.
bool ownTexts(int fd)
{
    if (exists(fd, "version")) {
        const std::optional<Head> version = headOf(fd, "version", 64);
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
// files (never opened).
bool othersDatabase(const QString &dir, int fd)
{
    const bool regular = std::all_of(std::begin(DatabaseFiles), std::end(DatabaseFiles), [fd](const char *file) {
        struct stat st;
        return ::fstatat(fd, file, &st, AT_SYMLINK_NOFOLLOW) == 0 ? S_ISREG(st.st_mode) : errno == ENOENT;
    });
    const std::optional<Head> head = headOf(fd, "panel.db", 16);
    if (!regular || !head)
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

// The folder name in parentFd (dir), found without a marker and holding
// the program's files only.
void cleanKilledSave(int parentFd, const QString &name, const QString &dir)
{
    ProjectHold hold;
    // Its writer holds the lock while it works there, as does a copy that
    // has it open.
    if (hold.lock(dir) != ProjectLock::Taken)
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
    hold.folder().removeStagingFiles(saved.listed.value_or(QSet<QString>()), saved.listed.has_value());
    // Nothing saved there: what the killed save made goes as a whole, where
    // it holds nothing but that.
    if (saved.committed == Committed::No && !saved.tables && !c.pictures && ownTexts(hold.folder().fd())) {
        if (takeApart(parentFd, name, dir))
            qCDebug(lcProject) << "folder of a killed save removed:" << dir;
    } else {
        qCDebug(lcProject) << "leftovers of a killed save removed:" << dir;
    }
    hold.release();
}

} // namespace

bool holdsOthersContent(int fd, const QString &dir)
{
    return !ownTexts(fd) || (exists(fd, "panel.db") && othersDatabase(dir, fd));
}

void removeKilledSaves(int parentFd, const QString &parentPath, const QString &except)
{
    const QList<QByteArray> names = safefile::namesIn(parentFd);
    const QSet<QString> marked = markedFolders(names);
    for (const QByteArray &entry : names) {
        const QString name = QFile::decodeName(entry);
        // A save's folder is named as a marker names it (no dot: hidden
        // ones are their project's own to clean) and holds the lock its
        // writer took as it made it.
        struct stat st;
        if (name.contains(QLatin1Char('.')) || name == except
            || ::fstatat(parentFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
            || marked.contains(name.toCaseFolded()) || !holdsLockFile(parentFd, entry))
            continue;
        const FolderContents c = folderContents(parentFd, name);
        if (c.kind == FolderContents::Folder && c.ownOnly && !c.empty)
            cleanKilledSave(parentFd, name, parentPath + QLatin1Char('/') + name);
    }
}

} // namespace project
