#include "project/killedsaves.h"

#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/folderreplacement.h"
#include "project/pendingimages.h"
#include "project/projecthold.h"
#include "project/projectlog.h"

#include <QFile>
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

// Whether the folder name in parentFd holds something a save makes first
// (a quick look, before the whole folder is looked at).
bool mayHoldASave(int parentFd, const QByteArray &name)
{
    const UniqueFd fd(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        return false;
    for (const char *entry : {".panel.lock", "version", "images", "panel.db"}) {
        if (exists(fd.get(), entry))
            return true;
    }
    return false;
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

// What the database of a killed save's folder holds.
struct SavedThere
{
    Committed committed = Committed::No;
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
    if (saved.committed == Committed::No)
        return saved;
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
        || exists(parentFd, QFile::encodeName(name + QStringLiteral(".prj")))) {
        hold.release();
        return;
    }
    hold.openFolder(dir);
    const SavedThere saved = c.anyDatabase ? savedIn(dir, hold.folder().fd()) : SavedThere();
    hold.folder().removeStagingFiles(saved.listed.value_or(QSet<QString>()), saved.listed.has_value());
    // Nothing saved there: what the killed save made goes as a whole.
    if (saved.committed == Committed::No && !c.pictures) {
        if (takeApart(parentFd, name, dir))
            qCDebug(lcProject) << "folder of a killed save removed:" << dir;
    } else {
        qCDebug(lcProject) << "leftovers of a killed save removed:" << dir;
    }
    hold.release();
}

} // namespace

void removeKilledSaves(int parentFd, const QString &parentPath, const QString &except)
{
    for (const QByteArray &entry : safefile::namesIn(parentFd)) {
        const QString name = QFile::decodeName(entry);
        struct stat st;
        if (name.startsWith(QLatin1Char('.')) || name == except
            || ::fstatat(parentFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
            || exists(parentFd, entry + ".prj") || !mayHoldASave(parentFd, entry))
            continue;
        const FolderContents c = folderContents(parentFd, name);
        if (c.kind == FolderContents::Folder && c.ownOnly && !c.empty)
            cleanKilledSave(parentFd, name, parentPath + QLatin1Char('/') + name);
    }
}

} // namespace project
