#include "project/databaselook.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/projectfolder.h"
#include "project/procfacts.h"
#include "project/projectlock.h"
#include "project/projectlog.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

// SQLite's header: the file change counter, the page count, the schema
// cookie and the rest of what it keeps of the database.
constexpr qsizetype SqliteHeaderSize = 100;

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
        look.tables = q.value(0).toInt() > 0;
        if (look.tables && !hasTable)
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
            if (number && fd != ::dirfd(dir) && ::fstat(fd, &open) == 0 && safefile::sameFile(open, st)) {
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
        if (!whole || !whole->whole || !copy.open(QIODevice::WriteOnly)
            || copy.write(whole->bytes) != whole->bytes.size())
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
    const UniqueFd fd = openDir(dir);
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
    const UniqueFd folder = openDir(dir);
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

void rollBackLeftJournal(const QString &dir)
{
    const UniqueFd fd = openDir(dir);
    if (!fd || !hasHotJournal(fd.get()))
        return;
    // Each file there a regular file of no other name.
    for (const char *file : DatabaseFiles) {
        struct stat st;
        if (::fstatat(fd.get(), file, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return;
        } else if (!S_ISREG(st.st_mode) || st.st_nlink > 1) {
            return;
        }
    }
    // A first page not yet written (a journal of a new database's first
    // transaction) is what the rollback restores: no header is asked for.
    const std::optional<regularfile::Head> head = databaseHead(fd.get(), 20);
    if (head && isWalDatabase(head->bytes))
        return;
    withDatabaseIn(dir, DatabaseAccess::ReadWrite, [](QSqlDatabase &db) {
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("select count(*) from sqlite_master"));
    });
}

namespace {

// Adds what the folder fd holds at every depth to hash, by name in their
// order: each entry's name and kind, a file's size and time of its last
// write, and its inode number where the disk keeps it (numbered); top: the
// project folder's top. Links are not followed.
void addEntries(QCryptographicHash &hash, int fd, bool top, bool numbered)
{
    QList<QByteArray> names = safefile::namesIn(fd);
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : std::as_const(names)) {
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;   // gone since it was listed
        const Whose owner = whose(QFile::decodeName(name), st, top ? Depth::Top : Depth::Pictures);
        if (owner == Whose::Desktops || owner == Whose::Lock || owner == Whose::Mark)
            continue;
        hash.addData(name + '\0' + QByteArray::number(st.st_mode & S_IFMT) + '\0');
        if (S_ISDIR(st.st_mode)) {
            const UniqueFd sub = openDir(fd, name);
            if (sub)
                addEntries(hash, sub.get(), false, numbered);
            hash.addData(QByteArrayView("\0/", 2));
        } else {
            hash.addData(QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec))
                         + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' '
                         + QByteArray::number(numbered ? quint64(st.st_ino) : 0) + '\0');
        }
    }
}

} // namespace

qint32 projectIdentity(const QString &dir)
{
    const UniqueFd fd = openDir(dir);
    struct stat st;
    if (!fd)
        return Unrecorded;
    if (::fstatat(fd.get(), "panel.db", &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? RecordedNone : Unrecorded;
    const LookedAtFile db(fd.get(), "panel.db");
    if (!S_ISREG(st.st_mode) || !db)
        return Unrecorded;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[1 << 16];
    off_t at = 0;
    ssize_t n = 0;
    while ((n = ::pread(db.get(), buffer, sizeof buffer, at)) > 0) {
        hash.addData(QByteArrayView(buffer, n));
        at += n;
    }
    if (n < 0)
        return Unrecorded;
    // The digest's first 31 bits, never one of the two numbers that say
    // something else.
    const qint32 number = qFromBigEndian<qint32>(hash.result().constData()) & 0x7fffffff;
    return number > RecordedNone ? number : number + 2;
}

QByteArray folderSeen(const QString &dir)
{
    const UniqueFd fd = openDir(dir);
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0)
        return {};
    const bool numbered = procfacts::keepsInodeNumbers(fd.get());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(numbered ? quint64(st.st_ino) : 0) + '\0');
    addEntries(hash, fd.get(), true, numbered);
    // The database by its header (its bytes are not read).
    const std::optional<regularfile::Head> head = databaseHead(fd.get(), SqliteHeaderSize);
    hash.addData(head ? head->bytes : QByteArrayLiteral("no database read"));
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
    const QString parentPath = QFileInfo(dir).path();
    for (const ReplacementFolder &r : replacementFoldersIn(parent, QFileInfo(dir).fileName())) {
        if (r.kind != Replacement::Removing && projectIdentity(parentPath + QLatin1Char('/') + r.name) == replaced)
            return;
    }
    const QString record = dir + QLatin1Char('/') + replacedRecordFileName();
    if (safefile::checkpoint(safefile::Step::Remove, record) == 0
        && ::unlinkat(folderFd, QFile::encodeName(replacedRecordFileName()).constData(), 0) == 0)
        qCDebug(lcProject) << "record of the project replaced taken out:" << dir;
}

} // namespace project
