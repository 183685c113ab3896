#include "project/folderreplacement.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/folderlook.h"
#include "project/killedsaves.h"
#include "project/procfacts.h"
#include "project/projectlog.h"
#include "project/savetransaction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QString beside(const QString &dir, const QString &name)
{
    return QFileInfo(dir).path() + QLatin1Char('/') + name;
}

bool exists(int parent, const QString &name)
{
    struct stat st;
    return ::fstatat(parent, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// A number n for which this program's replacement folders of dir's project
// (new, old and being taken apart) are all free names in parent.
std::optional<int> freeNumber(int parent, const QString &dir)
{
    const QString project = QFileInfo(dir).fileName();
    const qint64 pid = QCoreApplication::applicationPid();
    for (int n = 0; n < 100; ++n) {
        if (!exists(parent, replacementFolderName(project, Replacement::Saving, pid, n))
            && !exists(parent, replacementFolderName(project, Replacement::Old, pid, n))
            && !exists(parent, replacementFolderName(project, Replacement::Removing, pid, n)))
            return n;
    }
    return std::nullopt;
}

// Renames from to to in parent, announced to the seam as a rename of `as`;
// 0, or why it failed.
int renameIn(int parent, const QString &from, const QString &to, const QString &as)
{
    int error = safefile::checkpoint(safefile::Step::Rename, as);
    if (error == 0 && ::renameat(parent, QFile::encodeName(from).constData(), parent,
                                 QFile::encodeName(to).constData()) != 0)
        error = errno;
    if (error != 0)
        qCDebug(lcProject) << "folder not renamed:" << from << to << std::strerror(error);
    return error;
}

} // namespace

void withDatabaseIn(const QString &dir, DatabaseAccess access, const std::function<void(QSqlDatabase &)> &use)
{
    static int n = 0;
    const QString name = QStringLiteral("panel_project_look_%1").arg(++n);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        if (access == DatabaseAccess::ReadOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        use(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

namespace {

// What the database of the folder dir holds, read through a connection of
// its own (ReadWrite only for a copy: it rolls back its journal).
DatabaseLook readDatabase(const QString &dir, DatabaseAccess access)
{
    DatabaseLook look{Committed::Unknown};
    // Locked by another program or no database at all: its first read fails.
    withDatabaseIn(dir, access, [&look](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!db.isOpen()
            || !q.exec(QStringLiteral("select count(*), count(case when name = 'panel_type' then 1 end) "
                                      "from sqlite_master where type = 'table'"))
            || !q.next())
            return;
        const bool hasTable = q.value(1).toInt() > 0;
        if (q.value(0).toInt() > 0 && !hasTable)
            look.kind = DatabaseLook::Kind::OthersTables;
        QSqlQuery type(db);
        if (!hasTable)
            look.committed = Committed::No;
        else if (type.exec(QStringLiteral("select type from panel_type")))
            look.committed = type.next() ? Committed::Yes : Committed::No;
    });
    return look;
}

// Where another program holds one of SQLite's locks on the database file
// fd (the bytes SQLite locks, at 1 GiB): its process, 0 where the system
// names none. A look that writes nothing and waits for nothing (the locks
// of this process are none the system names).
std::optional<qint64> sqliteLockHolder(int fd)
{
    constexpr off_t LockBytes = 0x40000000;   // SQLite's pending byte, then its reserved and shared bytes
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = LockBytes;
    lock.l_len = 512;
    if (::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
        return std::nullopt;
    return lock.l_pid > 0 ? qint64(lock.l_pid) : 0;
}

// The file name in the folder fd, open for a look: through a descriptor
// this process has of that very file already (its database connection's),
// else through one of its own. A close of any descriptor of a file lets go
// of every POSIX lock the process holds on it, SQLite's among them, so a
// file this process has open is never opened and closed for a look.
class LookedAtFile
{
public:
    LookedAtFile(int folderFd, const char *name)
    {
        struct stat st;
        if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            return;
        m_fd = openAlready(st);
        if (m_fd < 0) {
            m_own.reset(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            m_fd = m_own.get();
        }
    }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    // A descriptor of this process's of the file st; -1 where none is open.
    static int openAlready(const struct stat &st)
    {
        const UniqueFd fds(::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        DIR *dir = fds ? ::fdopendir(::dup(fds.get())) : nullptr;
        if (!dir)
            return -1;
        int found = -1;
        while (const struct dirent *e = ::readdir(dir)) {
            bool number = false;
            const int fd = QByteArray(e->d_name).toInt(&number);
            struct stat open;
            if (number && fd != ::dirfd(dir) && ::fstat(fd, &open) == 0 && open.st_dev == st.st_dev
                && open.st_ino == st.st_ino) {
                found = fd;
                break;
            }
        }
        ::closedir(dir);
        return found;
    }

    int m_fd = -1;
    UniqueFd m_own;
};

// The database of the folder fd and its journal, copied into a folder of
// this program's own and read there, its journal rolled back.
DatabaseLook readCopy(int fd)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {Committed::Unknown};
    for (const char *file : {"panel.db", "panel.db-journal"}) {
        const LookedAtFile from(fd, file);
        struct stat st;
        const std::optional<regularfile::Head> whole =
            from && ::fstat(from.get(), &st) == 0 ? regularfile::headOf(from.get(), st.st_size) : std::nullopt;
        QFile copy(scratch.filePath(QString::fromLatin1(file)));
        if (!whole || !whole->whole || !copy.open(QIODevice::WriteOnly) || copy.write(whole->bytes) != whole->bytes.size())
            return {Committed::Unknown};
    }
    return readDatabase(scratch.path(), DatabaseAccess::ReadWrite);
}

} // namespace

DatabaseLook lookAtDatabase(const QString &dir, HotJournal journal)
{
    const FolderContents contents = folderContents(dir);
    if (contents.kind != FolderContents::Folder || !contents.anyDatabase)
        return {};
    DatabaseLook look{Committed::Unknown};
    if (!contents.database || contents.oddDatabase)
        return look;   // a journal without its database, or no regular file: not ours to judge
    const UniqueFd fd(::open(QFile::encodeName(dir).constData(), FolderFlags));
    std::optional<regularfile::Head> head;
    std::optional<qint64> holder;
    {
        // Let go of before a connection opens it.
        const LookedAtFile db(fd ? fd.get() : -1, "panel.db");
        head = db ? regularfile::headOf(db.get(), 20) : std::nullopt;
        holder = db ? sqliteLockHolder(db.get()) : std::nullopt;
    }
    if (!head)
        return look;
    struct stat log;
    const bool logged = ::fstatat(fd.get(), "panel.db-wal", &log, AT_SYMLINK_NOFOLLOW) == 0 && log.st_size > 0;
    if (isWalDatabase(head->bytes) || logged) {
        look.kind = DatabaseLook::Kind::Wal;
        return look;
    }
    if (holder) {
        look.locked = true;
        look.lockHolder = *holder;
        return look;
    }
    if (hasHotJournal(fd.get()))
        return journal == HotJournal::ReadACopy ? readCopy(fd.get()) : look;
    // Read only: nothing here is rolled back or made.
    return readDatabase(dir, DatabaseAccess::ReadOnly);
}

std::optional<regularfile::Head> databaseHead(int folderFd, qsizetype size)
{
    const LookedAtFile db(folderFd, "panel.db");
    return db ? regularfile::headOf(db.get(), size) : std::nullopt;
}

std::optional<qint64> databaseLockHolder(const QString &dir)
{
    const UniqueFd folder(::open(QFile::encodeName(dir).constData(), FolderFlags));
    const LookedAtFile db(folder ? folder.get() : -1, "panel.db");
    return db ? sqliteLockHolder(db.get()) : std::nullopt;
}

bool hasHotJournal(int folderFd)
{
    // SQLite writes the header's first bytes last, once the journal is on
    // the disk and before the database is written: a journal starting with
    // a zero byte undoes nothing (SQLite reads past it).
    const UniqueFd journal(::openat(folderFd, "panel.db-journal", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    char first = 0;
    return journal && ::fstat(journal.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0
           && ::pread(journal.get(), &first, 1, 0) == 1 && first != 0;
}

Committed committedProject(const QString &dir)
{
    return lookAtDatabase(dir).committed;
}

bool hasSqliteHeader(const QByteArray &head)
{
    static const QByteArray header("SQLite format 3", 16);
    return head.startsWith(header);
}

bool isWalDatabase(const QByteArray &head)
{
    return hasSqliteHeader(head) && head.size() >= 20 && (head.at(18) == 2 || head.at(19) == 2);
}

std::optional<quint32> changeCounterAt(int folderFd)
{
    constexpr qsizetype At = 24;
    const std::optional<regularfile::Head> head = databaseHead(folderFd, At + 4);
    if (!head || head->bytes.size() < At + 4 || !hasSqliteHeader(head->bytes) || isWalDatabase(head->bytes))
        return std::nullopt;
    return qFromBigEndian<quint32>(head->bytes.constData() + At);
}

Committed committedAfterRollback(const QString &dir)
{
    const Committed committed = committedProject(dir);
    if (committed != Committed::Unknown)
        return committed;
    const UniqueFd fd(::open(QFile::encodeName(dir).constData(), FolderFlags));
    if (!fd)
        return committed;
    for (const char *file : DatabaseFiles) {
        struct stat st;
        if (::fstatat(fd.get(), file, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return committed;
            continue;
        }
        if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
            return committed;
    }
    // A first page not yet written (a journal of a new database's first
    // transaction) is what the rollback restores: no header is asked for.
    const std::optional<regularfile::Head> head = databaseHead(fd.get(), 20);
    if (!hasHotJournal(fd.get()) || (head && isWalDatabase(head->bytes)))
        return committed;
    withDatabaseIn(dir, DatabaseAccess::ReadWrite, [](QSqlDatabase &db) {
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("select count(*) from sqlite_master"));
    });
    return committedProject(dir);
}

namespace {

// The SHA-256 of the database of the folder fd; none where it cannot be read.
std::optional<QByteArray> databaseDigest(int fd)
{
    const LookedAtFile db(fd, "panel.db");
    if (!db)
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[1 << 16];
    off_t at = 0;
    ssize_t n = 0;
    while ((n = ::pread(db.get(), buffer, sizeof buffer, at)) > 0) {
        hash.addData(QByteArrayView(buffer, n));
        at += n;
    }
    if (n < 0)
        return std::nullopt;
    return hash.result();
}

// Adds what the folder fd holds at every depth to hash, by name in their
// order: each entry's name, kind and size (top: the project folder's top,
// whose lock file and mark count not); links are not followed. What
// desktops leave where they show a folder is nobody's and counts not.
void addEntries(QCryptographicHash &hash, int fd, bool top)
{
    QList<QByteArray> names = safefile::namesIn(fd);
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : std::as_const(names)) {
        const QString decoded = QFile::decodeName(name);
        if (top && (ProjectLock::isLockFileName(decoded) || decoded == generationFileName()))
            continue;
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;   // gone since it was listed
        if (S_ISREG(st.st_mode) && isDesktopFileName(decoded))
            continue;
        hash.addData(name + '\0' + QByteArray::number(st.st_mode & S_IFMT) + '\0');
        if (S_ISDIR(st.st_mode)) {
            const UniqueFd sub(::openat(fd, name.constData(), FolderFlags));
            if (sub)
                addEntries(hash, sub.get(), false);
            hash.addData(QByteArrayView("\0/", 2));
        } else {
            hash.addData(QByteArray::number(qint64(st.st_size)) + '\0');
        }
    }
}

} // namespace

qint32 projectIdentity(const QString &dir)
{
    const UniqueFd fd(::open(QFile::encodeName(dir).constData(), FolderFlags));
    struct stat st;
    if (!fd)
        return Unrecorded;
    if (::fstatat(fd.get(), "panel.db", &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? RecordedNone : Unrecorded;
    const std::optional<QByteArray> digest = S_ISREG(st.st_mode) ? databaseDigest(fd.get()) : std::nullopt;
    if (!digest)
        return Unrecorded;
    // The digest's first 31 bits, never one of the two numbers that say
    // something else.
    const qint32 number = qFromBigEndian<qint32>(digest->constData()) & 0x7fffffff;
    return number > RecordedNone ? number : number + 2;
}

QByteArray projectSeen(const QString &dir)
{
    const UniqueFd fd(::open(QFile::encodeName(dir).constData(), FolderFlags));
    if (!fd)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addEntries(hash, fd.get(), true);
    struct stat st;
    const bool database = ::fstatat(fd.get(), "panel.db", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    const std::optional<QByteArray> digest = database ? databaseDigest(fd.get()) : std::nullopt;
    hash.addData(digest ? *digest : QByteArrayLiteral("no database read"));
    return hash.result();
}

bool recordReplaced(const QString &built, qint32 replaced, QString *errorText)
{
    if (replaced == Unrecorded)
        return true;
    return safefile::write(built + QLatin1Char('/') + replacedRecordFileName(), QByteArray::number(replaced) + '\n',
                           errorText);
}

qint32 replacedRecordOf(const QByteArray &text)
{
    // Written as a mark is: digits without a sign or leading zero, then a line feed.
    const std::optional<qint64> number = generationOf(text);
    return number && *number >= RecordedNone && *number <= std::numeric_limits<qint32>::max() ? qint32(*number)
                                                                                            : Unrecorded;
}

qint32 replacedRecordAt(int folderFd)
{
    const std::optional<regularfile::Head> head =
        regularfile::headAt(folderFd, QFile::encodeName(replacedRecordFileName()), 16);
    return head && head->whole ? replacedRecordOf(head->bytes) : Unrecorded;
}

void dropReplacedRecord(int parent, int folderFd, const QString &dir)
{
    const qint32 replaced = replacedRecordAt(folderFd);
    if (replaced == Unrecorded)
        return;
    for (const ReplacementFolder &r : replacementFoldersIn(parent, QFileInfo(dir).fileName())) {
        if (r.kind != Replacement::Removing && projectIdentity(beside(dir, r.name)) == replaced)
            return;
    }
    const QString record = dir + QLatin1Char('/') + replacedRecordFileName();
    if (safefile::checkpoint(safefile::Step::Remove, record) == 0
        && ::unlinkat(folderFd, QFile::encodeName(replacedRecordFileName()).constData(), 0) == 0)
        qCDebug(lcProject) << "record of the project replaced taken out:" << dir;
}

bool makeReplacementFolder(const QString &dir, ProjectHold &built)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return false;
    const std::optional<int> n = freeNumber(parent.get(), dir);
    if (!n)
        return false;
    const QString name =
        replacementFolderName(QFileInfo(dir).fileName(), Replacement::Saving, QCoreApplication::applicationPid(), *n);
    const QString path = beside(dir, name);
    const int error = safefile::checkpoint(safefile::Step::Create, path);
    if (error != 0 || ::mkdirat(parent.get(), QFile::encodeName(name).constData(), 0777) != 0)
        return false;
    // Locked before anything is in it: to everyone else it is in use from now on.
    if (built.lock(path) != ProjectLock::Taken) {
        ::unlinkat(parent.get(), QFile::encodeName(name).constData(), AT_REMOVEDIR);
        return false;
    }
    built.openFolder(path);
    return true;
}

bool markGeneration(const QString &folder, const QString &dir, QString *errorText)
{
    const UniqueFd parent = openParent(dir);
    if (!parent) {
        *errorText = qt_error_string(errno);
        return false;
    }
    const QString project = QFileInfo(dir).fileName();
    // At the bound the order is renumbered first: never two saves of one mark.
    if (!makeRoomForGeneration(parent.get(), QFileInfo(dir).path(), project, errorText))
        return false;
    const int generation = highestGeneration(parent.get(), project) + 1;
    return safefile::write(folder + QLatin1Char('/') + generationFileName(), QByteArray::number(generation) + '\n',
                           errorText);
}

namespace {

// Whether the folder name in parent (at path), a project a save replaced
// (a damaged one too), holds anything the program does not write there:
// an entry not of its names, or another text or database under them.
bool holdsOthers(int parent, const QString &name, const QString &path)
{
    const FolderLook look = lookAtFolder(parent, name, path);
    return look.contents.kind == FolderContents::Folder && !look.programs(true);
}

} // namespace

bool takeApart(int parentFd, const QString &name, const QString &dir, ProjectHold *held)
{
    const QString project = QFileInfo(dir).fileName();
    qint64 pid = 0;
    Replacement kind = Replacement::Old;
    int n = 0;
    QString removing = name;
    if (!isReplacementFolder(name, project, &pid, &kind, &n) || kind != Replacement::Removing) {
        const std::optional<int> free = freeNumber(parentFd, dir);
        if (!free)
            return false;
        removing = replacementFolderName(project, Replacement::Removing, QCoreApplication::applicationPid(), *free);
        if (renameIn(parentFd, name, removing, beside(dir, removing)) != 0)
            return false;
        // Never found under its old name half removed.
        if (!safefile::syncNamesAt(parentFd, QFileInfo(dir).path()))
            return false;
    }
    if (!held)
        return removeTree(parentFd, removing);
    return removeTree(parentFd, removing, [held] { held->letGo(); });
}

Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir, const ProjectHold &locked,
                       const QByteArray &seen, QString *reason, QString *aside, QString *kept)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return Replaced::Failed;
    const QString parentPath = QFileInfo(dir).path();
    const QString name = QFileInfo(dir).fileName();
    const QString builtName = QFileInfo(built.folder().path()).fileName();
    qint64 pid = 0;
    int n = 0;
    if (!isReplacementFolder(builtName, name, &pid, nullptr, &n))
        return Replaced::Failed;
    // The folder confirmed, under the name it has: the one this save locked
    // (another put in its place has a lock file of its own, or none), as
    // seen when it was confirmed.
    const auto confirmedAt = [&](const QString &at) {
        return locked.holdsLockIn(beside(dir, at)) && projectSeen(beside(dir, at)) == seen;
    };
    if (!confirmedAt(name)) {
        qCDebug(lcProject) << "folder at the name is not the one confirmed, left as it is:" << dir;
        return Replaced::Unconfirmed;
    }
    const auto exchange = [&]() {
        int error = safefile::checkpoint(safefile::Step::Exchange, dir);
        if (error == 0 && ::renameat2(parent.get(), QFile::encodeName(builtName).constData(), parent.get(),
                                      QFile::encodeName(name).constData(), RENAME_EXCHANGE) != 0)
            error = errno;
        return error;
    };
    // Swapped away, yet not the folder confirmed (it came in the instant
    // before): it stays whole beside the project where it cannot take its
    // name back.
    bool keep = false;
    // One step: the new folder takes the name, the old one the new one's.
    QString old = builtName;
    int error = exchange();
    if (error == 0 && !confirmedAt(old)) {
        if (exchange() == 0) {
            qCDebug(lcProject) << "folder swapped away is not the one confirmed, swapped back:" << dir;
            return Replaced::Unconfirmed;
        }
        keep = true;
    }
    if (error != 0) {
        // Gone since it was looked at: nothing there was confirmed.
        if (!exists(parent.get(), name))
            return Replaced::Unconfirmed;
        // Where the file system cannot exchange (FAT, exFAT, some shares):
        // the old folder steps aside, then the new one takes the name.
        // Killed in between, the name is missing and both projects are
        // complete beside it: the next open brings the newer back.
        qCDebug(lcProject) << "no atomic exchange:" << std::strerror(error);
        old = replacementFolderName(name, Replacement::Old, pid, n);
        error = renameIn(parent.get(), name, old, dir);
        if (error == ENOENT)
            return Replaced::Unconfirmed;
        if (error == 0 && !confirmedAt(old)) {
            if (renameIn(parent.get(), old, name, dir) == 0) {
                qCDebug(lcProject) << "folder stepped aside is not the one confirmed, put back:" << dir;
                return Replaced::Unconfirmed;
            }
            keep = true;
        }
        if (error == 0 && (error = renameIn(parent.get(), builtName, name, dir)) != 0
            && renameIn(parent.get(), old, name, dir) != 0) {
            // Neither took the name: the old project stays aside, complete,
            // held by target there.
            *aside = parentPath + QLatin1Char('/') + old;
            target.renamed(*aside);
            *reason = qt_error_string(error);
            return Replaced::OldAside;
        }
        if (error != 0) {
            *reason = qt_error_string(error);
            return Replaced::Failed;
        }
    }
    const bool lockFollowed = built.renamed(dir);
    target.renamed(parentPath + QLatin1Char('/') + old);
    // The new folder's name is on the disk before the old project goes; the
    // old one stays for the next open's cleaning when that flush fails.
    QString flushError;
    if (!safefile::syncNamesAt(parent.get(), parentPath, &flushError)) {
        qCDebug(lcProject) << "replaced folder not flushed, old project kept at" << old << flushError;
    } else if (keep || holdsOthers(parent.get(), old, beside(dir, old))) {
        // What came into it while the project was saved stays, with the
        // old project, as the old side of this replacement.
        const QString oldSide = replacementFolderName(name, Replacement::Old, pid, n);
        if (old != oldSide && renameIn(parent.get(), old, oldSide, beside(dir, oldSide)) == 0) {
            target.renamed(beside(dir, oldSide));
            old = oldSide;
        }
        *kept = beside(dir, old);
        qCDebug(lcProject) << "old project folder holds other files, kept at" << old;
    } else if (!takeApart(parent.get(), old, dir, &target)) {
        qCDebug(lcProject) << "old project folder left at" << old;
    }
    // The old folder's lock goes with it; nothing at the name is removed.
    target = std::move(built);
    return lockFollowed ? Replaced::Done : Replaced::LockLost;
}

namespace {

// How often a recovery looks again when what it looked at changed meanwhile
// (another copy of the program brought the folder back first), or when a
// folder it locked turned out to hold no committed project.
constexpr int MaxRecoveryLooks = 8;

// A complete project beside the name: a new one marked complete, or an
// old one that stepped aside (complete once its database, read under its
// lock, names a panel type).
struct Candidate
{
    ReplacementFolder folder;
    int generation = 0;
    bool ownOnly = false;
    bool inUse = false;
    qint32 replaced = Unrecorded;   // the project its save replaced, as the save recorded it
};

// One look at what stands at the name and beside it. Nothing is opened by
// the database: what a folder holds is told by its entries and its mark.
struct Sight
{
    FolderContents standing;
    int standingMark = -1;
    qint32 standingIdentity = Unrecorded;   // where the folder at the name holds a database
    QList<Candidate> candidates;   // the newest first

    // What stands at the name may make way: nothing, or a folder of the program's only.
    bool mayMakeWay() const
    {
        return standing.kind == FolderContents::Missing
               || (standing.kind == FolderContents::Folder && standing.ownOnly);
    }
};

// What earlier rounds of one recovery learnt from the databases they read.
struct Learnt
{
    bool standingUncommitted = false;   // the folder at the name holds no committed project
    QSet<QString> incomplete;           // hidden folders that hold none
};

} // namespace

void removeUncommittedReplacements(int parent, const QString &dir)
{
    // A marker such a save gave its name before its commit goes first.
    settleUnfinishedMarkers(parent, QFileInfo(dir).path());
    const QString project = QFileInfo(dir).fileName();
    for (const ReplacementFolder &r : replacementFoldersIn(parent, project)) {
        if (r.kind != Replacement::Saving)
            continue;
        const QString folder = beside(dir, r.name);
        if (!folderContents(parent, r.name).ownOnly)
            continue;
        // Its writer holds its lock while it works there.
        ProjectHold held;
        if (held.lock(folder) != ProjectLock::Taken)
            continue;
        // Looked at again under its lock.
        if (folderContents(parent, r.name).ownOnly && committedAfterRollback(folder) == Committed::No
            && takeApart(parent, r.name, dir, &held))
            qCDebug(lcProject) << "uncommitted save removed:" << folder;
        held.release();
    }
}

namespace {

// The folder at the name, spelt as the first hidden folder spells it.
QString standingPath(const QString &dir, const Sight &sight)
{
    return sight.candidates.isEmpty() ? dir : beside(dir, sight.candidates.constFirst().folder.project);
}

Sight look(int parent, const QString &dir, const QString &project, const Learnt &learnt)
{
    Sight sight;
    sight.standing = folderContents(parent, project);
    if (sight.standing.kind == FolderContents::Folder) {
        const UniqueFd fd(::openat(parent, QFile::encodeName(project).constData(), FolderFlags));
        sight.standingMark = fd ? generationIn(fd.get()) : -1;
    }
    for (const ReplacementFolder &r : replacementFoldersIn(parent, project)) {
        if (r.kind == Replacement::Removing || learnt.incomplete.contains(r.name))
            continue;
        const FolderContents c = folderContents(parent, r.name);
        const UniqueFd fd(c.kind == FolderContents::Folder
                              ? ::openat(parent, QFile::encodeName(r.name).constData(), FolderFlags)
                              : -1);
        if (!fd || !c.database)
            continue;
        const int generation = generationIn(fd.get());
        if (r.kind == Replacement::Saving && generation < 0)
            continue;   // killed before it came near its commit
        sight.candidates.append(
            {r, qMax(generation, 0), c.ownOnly, replacementInUse(dir, r.name, r.pid), replacedRecordAt(fd.get())});
    }
    // The newest first: by generation, then the new side of a pair. Saves
    // of this program never share a mark; the name decides only between
    // marks that earlier versions wrote alike.
    std::sort(sight.candidates.begin(), sight.candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.generation != b.generation)
            return a.generation > b.generation;
        if (a.folder.kind != b.folder.kind)
            return a.folder.kind == Replacement::Saving;
        return a.folder.name < b.folder.name;
    });
    // What stands at the name is told by its database's bytes, where a save
    // beside it may have replaced it.
    if (sight.standing.kind == FolderContents::Folder && sight.standing.database && !sight.candidates.isEmpty())
        sight.standingIdentity = projectIdentity(standingPath(dir, sight));
    return sight;
}

// Which hidden folder a sight brings back, and whose lock decides.
struct Choice
{
    const Candidate *usable = nullptr;    // the newest complete one of the program's files only
    const Candidate *locking = nullptr;   // a newer one in use by another program, else usable
    const Candidate *newest = nullptr;
    const Candidate *waitFor = nullptr;   // none to bring back: a newer save another program writes

    explicit operator bool() const { return usable; }
    bool sameAs(const Choice &other) const
    {
        const auto name = [](const Candidate *c) { return c ? c->folder.name : QString(); };
        return name(usable) == name(other.usable) && name(locking) == name(other.locking)
               && name(newest) == name(other.newest);
    }
};

// Whether the save in c replaced the very project standing at the name,
// as it recorded it (and, where that project's mark tells its age, is
// newer, as every save marks itself above what it replaces).
bool replacedWhatStands(const Candidate &c, const Sight &sight)
{
    return c.folder.kind == Replacement::Saving && c.replaced != Unrecorded && sight.standingIdentity != Unrecorded
           && c.replaced == sight.standingIdentity && c.generation > sight.standingMark;
}

// Where the folder at the name holds no committed project (or none is
// there), the newest complete save beside it comes back; where it holds
// one (committed: what its database says, where it was read), only the
// newest save that recorded replacing that very project, whatever the
// marks say of it (a project at the name whose mark tells no age too).
Choice choose(const Sight &sight, std::optional<bool> committed, const Learnt &learnt)
{
    const bool standingCounts = sight.standing.kind == FolderContents::Folder && sight.standing.database
                                && committed.value_or(!learnt.standingUncommitted);
    const int standingGeneration = standingCounts ? sight.standingMark : -1;
    Choice choice;
    for (const Candidate &c : sight.candidates) {
        const bool replacesIt = !standingCounts || replacedWhatStands(c, sight);
        if (c.generation <= standingGeneration && !replacesIt)
            break;
        // What another program holds, newer than the one to bring back or
        // that one itself, is opened or saved there: nothing older comes
        // back meanwhile.
        if (c.inUse && !choice.locking)
            choice.locking = &c;
        // A complete save of the program's that replaced another project
        // than the one at the name stays beside it (named apart); one being
        // written, newer than the project at the name, may be replacing it
        // this moment: the open waits for it.
        if (c.ownOnly && !replacesIt) {
            if (c.inUse && !choice.waitFor && standingGeneration >= 0)
                choice.waitFor = &c;
            continue;
        }
        if (!choice.newest)
            choice.newest = &c;
        if (c.ownOnly && replacesIt) {
            choice.usable = &c;
            if (!choice.locking)
                choice.locking = &c;
            break;
        }
    }
    return choice;
}

// A lock taken; its folder gone meanwhile; or refused, with the outcome
// that stops the recovery.
struct Locked
{
    enum How { Taken, Gone, Refused };
    How how = Taken;
    Recovery stopped;   // Refused
};

Locked lockOf(ProjectHold &h, const QString &path, const ProjectLock::Holder *seen, const recovery::Found &found)
{
    const ProjectLock::Result result = seen ? h.takeOver(path, *seen) : h.lock(path);
    if (result == ProjectLock::Taken)
        return {};
    const ProjectLock::Holder holder = h.holder();
    const ProjectLock::Refusal refusal = h.refusal();
    h.release();
    if (result == ProjectLock::Unavailable && refusal.error == ENOENT)
        return {Locked::Gone, {}};
    const recovery::Stopped stopped{found, path};
    if (result == ProjectLock::InUse && holder.mayTakeOver)
        return {Locked::Refused, recovery::Elsewhere{stopped, holder}};
    if (result == ProjectLock::InUse)
        return {Locked::Refused, recovery::InUse{stopped, holder}};
    if (result == ProjectLock::NotAFile)
        return {Locked::Refused, recovery::LockPath{stopped}};
    return {Locked::Refused, recovery::NoLock{stopped, refusal}};
}

// Where only the mark of the folder at the name (a database there, not
// read yet) keeps the hidden saves from counting: whether its database,
// read under its lock, holds no committed project (learnt then).
bool standingHoldsNoProject(const Sight &sight, const QString &standing, Learnt &learnt)
{
    if (sight.standing.kind != FolderContents::Folder || !sight.standing.database || learnt.standingUncommitted
        || !choose(sight, false, learnt))
        return false;
    ProjectHold hold;
    if (hold.lock(standing) != ProjectLock::Taken)
        return false;   // in use: the open says so
    learnt.standingUncommitted = committedProject(standing) == Committed::No;
    return learnt.standingUncommitted;
}

// Puts the chosen folder in the place of what stands at the name
// (found.dir): that steps aside under a name that says what it is, and is
// taken apart once the project stands there. Both are held. The rename
// refused, where one is.
std::optional<recovery::RenameRefused> bringBack(int parent, const QString &chosen, ProjectHold &hold,
                                                 ProjectHold &standingHold, bool standingCommitted,
                                                 const recovery::Found &found)
{
    const QString &at = found.dir;
    const QString project = QFileInfo(at).fileName();
    const QString parentPath = QFileInfo(at).path();
    QString aside;
    if (standingHold.isLocked()) {
        const std::optional<int> n = freeNumber(parent, at);
        const int error =
            !n ? EEXIST
               : renameIn(parent, project,
                          aside = replacementFolderName(project, standingCommitted ? Replacement::Old : Replacement::Removing,
                                                        QCoreApplication::applicationPid(), *n),
                          beside(at, aside));
        if (error != 0)
            return recovery::RenameRefused{found, at, n ? beside(at, aside) : at, error};
        standingHold.renamed(beside(at, aside));
    }
    if (const int error = renameIn(parent, chosen, project, at)) {
        if (!aside.isEmpty() && renameIn(parent, aside, project, at) == 0)
            standingHold.renamed(at);
        return recovery::RenameRefused{found, found.from, at, error};
    }
    hold.renamed(at);
    if (!safefile::syncNamesAt(parent, parentPath))
        qCDebug(lcProject) << "recovered folder not flushed:" << at;
    else if (!aside.isEmpty() && !takeApart(parent, aside, at, &standingHold))
        qCDebug(lcProject) << "earlier folder left at" << aside;
    qCDebug(lcProject) << "project folder brought back from" << chosen;
    return std::nullopt;
}

// Whether the hidden folder (of kind) holds a complete save, read without
// writing: a save once it has committed; the project that stood at the
// name also where its database cannot be read (damaged). One whose lock
// is held is being written.
bool completeSave(const QString &folder, Replacement kind)
{
    const Committed committed =
        ProjectLock::lookIn(folder).state == ProjectLock::Look::Held ? Committed::No : committedProject(folder);
    return committed == Committed::Yes || (kind == Replacement::Old && committed == Committed::Unknown);
}

// Where the project at the name counts but its mark tells no age: the
// complete save beside it that would have been brought back otherwise,
// where nobody works on it (nor on a newer one), is named; both stay as
// they are. Where the folder at the name is known to hold no project, a
// save not put back is said as such (recoverOnce() asks newerSaveKept()
// first).
Recovery ageUnknown(const Sight &sight, const QString &dir, const Learnt &learnt)
{
    if (sight.standing.kind != FolderContents::Folder || !sight.standing.database || sight.standingMark >= 0)
        return recovery::Nothing{};
    const Choice choice = choose(sight, false, learnt);
    if (!choice || choice.locking != choice.usable)
        return recovery::Nothing{};
    const QString from = beside(dir, choice.usable->folder.name);
    if (!completeSave(from, choice.usable->folder.kind))
        return recovery::Nothing{};
    qCDebug(lcProject) << "project at the name has no generation, save beside it kept:" << from;
    return recovery::AgeUnknown{{beside(dir, choice.usable->folder.project), from}};
}

// Where the project at the name counts and no save beside it recorded
// replacing it: the newest complete save beside it, newer by its mark,
// where nobody works on it (nor on a newer one), is named; both stay as
// they are.
Recovery notReplaced(const Sight &sight, const QString &dir, const Learnt &learnt)
{
    if (sight.standing.kind != FolderContents::Folder || !sight.standing.database)
        return recovery::Nothing{};
    const Choice choice = choose(sight, false, learnt);
    if (!choice || choice.locking != choice.usable || choice.usable->folder.kind != Replacement::Saving
        || choice.usable->generation <= sight.standingMark)
        return recovery::Nothing{};
    const QString from = beside(dir, choice.usable->folder.name);
    if (!completeSave(from, Replacement::Saving))
        return recovery::Nothing{};
    qCDebug(lcProject) << "a save beside replaced another project than the one at the name, kept:" << from;
    return recovery::NotReplaced{{beside(dir, choice.usable->folder.project), from}};
}

// The project at the name is left as it is: what is said of the saves
// beside it, where anything is.
Recovery keptBeside(const Sight &sight, const QString &dir, const Learnt &learnt)
{
    const Recovery unknown = ageUnknown(sight, dir, learnt);
    return std::holds_alternative<recovery::Nothing>(unknown) ? notReplaced(sight, dir, learnt) : unknown;
}

// Where the folder at the name holds what the program does not write, so
// nothing takes its place: the newest save beside it that it would have
// brought back, where nobody works on it and its database (read, nothing
// written) holds a committed project, is named, and so is the project as
// it was before that save where it is complete beside it too.
Recovery newerSaveKept(const Sight &sight, const QString &dir, const Learnt &learnt)
{
    const Choice choice = choose(sight, std::nullopt, learnt);
    if (sight.standing.kind != FolderContents::Folder || !choice)
        return recovery::Nothing{};
    const QString from = beside(dir, choice.usable->folder.name);
    if (choice.locking != choice.usable || !completeSave(from, choice.usable->folder.kind))
        return recovery::Nothing{};
    const QString project = beside(dir, choice.usable->folder.project);
    recovery::NotPutBack kept;
    kept.dir = project;
    kept.from = from;
    kept.foreign = project + QLatin1Char('/') + sight.standing.foreign;
    kept.interruptedSave = choice.usable->folder.kind == Replacement::Saving;
    // The older ones follow it.
    for (qsizetype i = choice.usable - sight.candidates.constData() + 1;
         kept.interruptedSave && kept.before.isEmpty() && i < sight.candidates.size(); ++i) {
        const Candidate &c = sight.candidates.at(i);
        if (c.folder.kind == Replacement::Old && c.ownOnly && completeSave(beside(dir, c.folder.name), c.folder.kind))
            kept.before = beside(dir, c.folder.name);
    }
    return kept;
}

// One attempt: a first look chooses, the folders it acts on are locked, a
// second look (and their databases, read under their locks) must choose
// the same; then it acts. None where something changed meanwhile: to be
// looked at again.
std::optional<Recovery> recoverOnce(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver,
                                    Learnt &learnt)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return recovery::Nothing{};
    const QString project = QFileInfo(dir).fileName();

    // 1. The first look chooses.
    const Sight first = look(parent.get(), dir, project, learnt);
    if (!first.mayMakeWay()) {
        const Recovery kept = newerSaveKept(first, dir, learnt);
        return std::holds_alternative<recovery::Nothing>(kept) ? keptBeside(first, dir, learnt) : kept;
    }
    const Choice choice = choose(first, std::nullopt, learnt);
    if (!choice && choice.waitFor) {
        // Nothing to bring back, but a newer save another copy writes: it
        // may be putting it in place this moment.
        const recovery::Found found{beside(dir, choice.waitFor->folder.project),
                                    beside(dir, choice.waitFor->folder.name)};
        const Locked locked = lockOf(hold, found.from, takeOver, found);
        hold.release();
        return locked.how == Locked::Refused ? std::optional(locked.stopped) : std::nullopt;
    }
    if (!choice) {
        if (standingHoldsNoProject(first, standingPath(dir, first), learnt))
            return std::nullopt;
        return keptBeside(first, dir, learnt);
    }
    // On a disk that folds case the project takes the spelling its hidden folders keep.
    const recovery::Found found{beside(dir, choice.usable->folder.project), beside(dir, choice.usable->folder.name)};

    // 2. The locks: the folder that decides, then what stands at the name.
    const Locked locked = lockOf(hold, beside(dir, choice.locking->folder.name), takeOver, found);
    if (locked.how != Locked::Taken)
        return locked.how == Locked::Gone ? std::nullopt : std::optional(locked.stopped);
    if (choice.locking != choice.usable) {   // let go meanwhile
        hold.release();
        return std::nullopt;
    }
    ProjectHold standingHold;
    if (first.standing.kind == FolderContents::Folder) {
        const Locked standing = lockOf(standingHold, found.dir, nullptr, found);
        if (standing.how != Locked::Taken) {
            hold.release();
            return standing.how == Locked::Gone ? std::nullopt : std::optional(standing.stopped);
        }
    }

    // 3. The second look, with nobody else acting on those folders, and
    // their databases read under their locks.
    const auto lookAgain = [&]() -> std::optional<Recovery> {
        hold.release();
        standingHold.release();
        return std::nullopt;
    };
    const Sight second = look(parent.get(), dir, project, learnt);
    if (!second.mayMakeWay() || second.standing.kind != first.standing.kind)
        return lookAgain();
    // A database at the name that cannot be read (damaged, a journal to
    // roll back) is a project, with the generation its folder is marked
    // with: never taken for none.
    Committed committed = Committed::No;
    if (second.standing.kind == FolderContents::Folder && second.standing.anyDatabase)
        committed = committedProject(found.dir);
    const bool standingProject = committed != Committed::No;
    learnt.standingUncommitted = !standingProject;
    const Choice decided = choose(second, standingProject, learnt);
    if (!decided || !decided.sameAs(choice))
        return lookAgain();
    // A hidden save is complete once its database has committed; the
    // project that stood at the name, stepped aside, also where its
    // database cannot be read (a damaged project is one).
    const QString &chosen = decided.usable->folder.name;
    const Committed hidden = committedAfterRollback(found.from);
    if (hidden != Committed::Yes
        && !(hidden == Committed::Unknown && decided.usable->folder.kind == Replacement::Old)) {
        learnt.incomplete.insert(chosen);
        return lookAgain();
    }

    // 4. It acts.
    const std::optional<recovery::RenameRefused> refused =
        bringBack(parent.get(), chosen, hold, standingHold, standingProject, found);
    standingHold.release();
    if (refused) {
        hold.release();
        return *refused;
    }
    recovery::BroughtBack back{
        found, decided.usable->folder.kind == Replacement::Saving,
        decided.newest != decided.usable ? beside(dir, decided.newest->folder.name) : QString(), {}};
    // The interrupted save finishes under the name it was given, which the
    // staging file of the marker its writer left says.
    const QString staged =
        back.interruptedSave ? markerStagedBy(parent.get(), found.dir, decided.usable->folder.pid) : QString();
    if (!staged.isEmpty() && (writeKilledSavesMarker(staged) || (QFileInfo(staged).isFile() && !QFileInfo(staged).isSymLink())))
        back.marker = staged;
    return back;
}

} // namespace

Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver)
{
    if (const UniqueFd parent = openParent(dir))
        removeUncommittedReplacements(parent.get(), dir);
    Learnt learnt;
    for (int look = 0; look < MaxRecoveryLooks; ++look) {
        if (std::optional<Recovery> recovery = recoverOnce(dir, hold, takeOver, learnt))
            return *std::move(recovery);
    }
    return recovery::Nothing{};
}

} // namespace project
