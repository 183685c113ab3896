#pragma once

// What the database of a project folder is, looked at without writing
// anything there; what tells one project from another (the record a save
// keeps of the project it replaces) and one look at a folder from another.

#include "model/regularfile.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

namespace project {

// Runs use on a connection of its own to the database of the folder dir
// (opened, or not where it cannot be: use then sees it closed); ReadOnly
// writes nothing through it.
enum class DatabaseAccess { ReadOnly, ReadWrite };
void withDatabaseIn(const QString &dir, DatabaseAccess access, const std::function<void(QSqlDatabase &)> &use);

// Whether the database of a folder holds a committed project (it names a
// panel type). Unknown where it cannot be read (locked by another program,
// damaged, a journal left to roll back): a project, never taken for an
// empty folder.
enum class Committed { No, Yes, Unknown };
// What the database of the folder dir is, read without writing anything
// there, and only where it and its journals are regular files: one in
// write-ahead-log mode (or with a log beside it holding something) is never
// opened, as a reader would make its log and index, nor is one another
// program holds one of SQLite's locks on. Where a hot journal lies beside
// it, it is unknown, or (ReadACopy) read from a copy of it and its journal
// made elsewhere and rolled back there.
struct DatabaseLook
{
    Committed committed = Committed::No;
    // Of the program's kind (a project's tables, or none yet), another
    // program's (tables none of which is a project's), or in write-ahead-log
    // mode (which the program never keeps: not read).
    enum class Kind { Own, OthersTables, Wal };
    Kind kind = Kind::Own;
    // Another program holds one of SQLite's locks on it (in a transaction):
    // it is in use, not damaged. lockHolder: its process, 0 where the
    // system names none.
    bool locked = false;
    qint64 lockHolder = 0;
    // It holds a table of any kind (known where it was read: committed is
    // not Unknown).
    bool tables = false;
};
// Where another process holds one of SQLite's locks on the database of the
// folder dir (a read transaction too): its process, 0 where the system
// names none. Looked at without reading the database, through this
// process's own descriptor of it where it has one open (its connection's):
// one opened and closed there would let go of SQLite's locks.
std::optional<qint64> databaseLockHolder(const QString &dir);
// The first size bytes of the database of the folder fd, read as
// databaseLockHolder() asks; none where it cannot be read.
std::optional<regularfile::Head> databaseHead(int folderFd, qsizetype size);
enum class HotJournal { Unread, ReadACopy };
DatabaseLook lookAtDatabase(const QString &dir, HotJournal journal = HotJournal::Unread);
// SQLite's hot journal: a rollback journal beside the database of the
// folder fd that holds something and whose header is written (an empty
// one, or one whose first byte is zero, is none).
bool hasHotJournal(int folderFd);
// Rolls back a journal that the gone writer of the folder dir, whose lock
// this program holds, left beside its database (of its commit, or of a
// later transaction), as an open does. Never where a file of the database
// has another name or is no regular file, nor where the database is in
// write-ahead-log mode (never the program's to write).
void rollBackLeftJournal(const QString &dir);
// Whether head, a file's first bytes, begin with the header of a database
// SQLite wrote.
bool hasSqliteHeader(const QByteArray &head);
// Whether head, a database file's first bytes, are those of one in
// write-ahead-log mode (which the program never keeps).
bool isWalDatabase(const QByteArray &head);
// SQLite's file change counter in the header of the database of the folder
// fd (its bytes 24 to 27), read as databaseHead() reads it; none where that
// is no database of SQLite's in rollback-journal mode. The program keeps
// its databases in that mode, where every transaction that commits a
// change writes a new counter (in write-ahead-log mode it may not).
std::optional<quint32> changeCounterAt(int folderFd);

// What tells the project in the folder dir from any other: a number made of
// its database's bytes, all read (RecordedNone where it has none;
// Unrecorded where they cannot be read). A save that builds a project
// beside a folder records it in a file of the folder it builds
// (recordReplaced()) before its commit, so that a recovery puts the save
// back only over the very project it replaced.
inline constexpr qint32 Unrecorded = 0;
inline constexpr qint32 RecordedNone = 1;
qint32 projectIdentity(const QString &dir);
// Records replaced (a projectIdentity()) in the folder built
// (replacedRecordFileName(), written whole), before its database commits;
// nothing where replaced is Unrecorded.
bool recordReplaced(const QString &built, qint32 replaced, QString *errorText);
// The number a record's text holds; Unrecorded where the text is not what
// recordReplaced() writes.
qint32 replacedRecordOf(const QByteArray &text);
// The project that the save which built the project in the folder fd
// replaced, as it recorded it; Unrecorded where it recorded none.
qint32 replacedRecordAt(int folderFd);
// Takes the record out of the folder fd once no folder beside it (in
// parent) is the project it names: it has nothing left to tell.
void dropReplacedRecord(int parent, int folderFd, const QString &dir);

// What is seen of the folder dir, to know it again as the folder a save was
// confirmed to replace, its database not read: its entries at every depth
// (name, kind, a file's size and time of its last write) and of its
// database SQLite's header (the change counter, which every commit writes
// anew in rollback-journal mode, the page count...); the inode numbers of
// the folder and its files only where the disk keeps them
// (procfacts::keepsInodeNumbers()), and no time of a change of attributes
// (a backup or virus scanner sets those). A desktop's file, the lock file
// and the generation mark (which a save holding the lock writes) count not
// (whose()). Empty where dir is no folder.
QByteArray folderSeen(const QString &dir);

} // namespace project
