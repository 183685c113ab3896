#pragma once

// A project folder replaced by a folder built beside it, and the open that
// brings back the last save where such a replacement was interrupted. The
// decisions rest on what the saves wrote: the hidden folders' names (which
// save, which side, and a folder being taken apart), the generation a save
// marks its folder complete with after its last picture, and the locks the
// writers hold in them. No clock and no listing order decides anything.

#include "model/regularfile.h"
#include "project/projecthold.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace project {

// Runs use on a connection of its own to the database of the folder dir
// (opened, or not where it cannot be: use then sees it closed); ReadOnly
// writes nothing through it.
enum class DatabaseAccess { ReadOnly, ReadWrite };
void withDatabaseIn(const QString &dir, DatabaseAccess access, const std::function<void(QSqlDatabase &)> &use);

// Whether the folder dir holds a committed project (its database names a
// panel type). Unknown where its database cannot be read (locked by another
// program, damaged, a journal left to roll back): that is a project, never
// taken for an empty folder. The database is read without writing anything
// (a journal is never rolled back here), and only where it and its journals
// are regular files. For a folder this program holds the lock of, or that
// it looks at before it writes anything there.
enum class Committed { No, Yes, Unknown };
Committed committedProject(const QString &dir);
// The same, and what else the database is. Nothing is written in dir: a
// database in write-ahead-log mode (or with a log beside it that holds
// something) is never opened, as a reader would make its log and index;
// nor is one on which another program holds one of SQLite's locks. Where
// a hot journal lies beside it, it is unknown, or (ReadACopy) read from a
// copy of it and its journal made elsewhere and rolled back there: what it
// holds, as its writer left it before the transaction the journal undoes.
struct DatabaseLook
{
    Committed committed = Committed::No;
    // What kind of database it is: of the program's kind (a project's
    // tables, or none yet), another program's (tables none of which is a
    // project's), or in write-ahead-log mode (which the program never
    // keeps: what it holds is not read).
    enum class Kind { Own, OthersTables, Wal };
    Kind kind = Kind::Own;
    // Another program holds one of SQLite's locks on it (in a transaction):
    // it is in use, not damaged. lockHolder: its process, 0 where the
    // system names none.
    bool locked = false;
    qint64 lockHolder = 0;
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
// Whether the folder dir, whose lock this program holds, holds a committed
// project once a journal its gone writer left (of its commit, or of a later
// transaction) is rolled back, as an open does. Never rolled back where a
// file of the database has another name or is no regular file, nor where
// the database is in write-ahead-log mode (never the program's to write).
Committed committedAfterRollback(const QString &dir);
// The files of a project's database: the database, then its journals.
inline constexpr const char *DatabaseFiles[] = {"panel.db", "panel.db-journal", "panel.db-wal", "panel.db-shm"};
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

// What tells the project in the folder dir as it stands from any other: a
// number made of its database's bytes (RecordedNone where it has no
// database); Unrecorded where they cannot be read. A save that builds a
// project beside a folder records that folder's number in the folder it
// builds (recordReplaced()) before its commit, so that a recovery puts
// the save back only over the very project it replaced. The record is a
// file of its own: the database the panel reads holds nothing of it.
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

// What is seen of the folder dir, to know it again as the project a save
// was confirmed to replace: a digest of its entries at every depth (name,
// kind, and a file's size) and of its database's bytes (or that they
// cannot be read). Its lock file and generation mark, which a save holding
// the lock writes, count not, nor do the files desktops leave where they
// show a folder (isDesktopFileName()). Another folder put in its place gives another
// digest, whatever inode number it was given, unless it holds the same
// files.
QByteArray projectSeen(const QString &dir);


// Makes a new hidden folder beside the project folder dir, in which a
// project replacing dir is built, and takes its lock (so the folder is
// locked by this program from the moment it is made) and holds it open in
// built. False, with nothing made, when it cannot be.
bool makeReplacementFolder(const QString &dir, ProjectHold &built);

// Marks folder (the project folder dir, or a folder built beside it to
// replace it) with a generation higher than any other folder of that
// project has (those at the bound renumbered first, in their order). The
// mark reaches the disk before this returns.
bool markGeneration(const QString &folder, const QString &dir, QString *errorText);

// Puts the complete folder that built holds in the place of the project
// folder dir, which target holds: exchanged where the file system can,
// elsewhere the old folder steps aside first. Only the folder confirmed
// is replaced: the one whose lock locked holds, as seen (projectSeen());
// it is checked before, and what was swapped away checked after, the
// exchange or the step aside, and swapped or renamed back where it is not
// that folder (Unconfirmed). Once the new folder has the name, the parent
// is flushed; then the old folder is judged again and, where it holds only
// what the program writes, renamed to say it is being taken apart and
// removed (kept, for the next open's cleaning, when the flush fails). One
// into which anything else came meanwhile (a file put into the project's
// folder while it was saved), or that could not be put back, stays whole
// beside the project as its old side, at *kept. Both folders stay locked by
// this program throughout. target then holds the new folder, and built
// nothing. Where a rename fails, *reason says why.
enum class Replaced {
    Done,
    Failed,        // dir as it was
    OldAside,      // dir missing: the old project could not take its name back
                   // and is at *aside (target holds it there), built as it was
    LockLost,      // in place, but dir's lock file is no longer the one held
    Unconfirmed,   // dir holds another folder than the one confirmed: both as they were
};
Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir, const ProjectHold &locked,
                       const QByteArray &seen, QString *reason, QString *aside, QString *kept);

// Takes the folder name in parent apart: renamed to a name that says so,
// flushed, then removed. dir is the project folder it belongs to. held,
// where given, holds its lock: it lets go of it before the lock file goes
// (see removeTree).
bool takeApart(int parentFd, const QString &name, const QString &dir, ProjectHold *held = nullptr);

// What an open found of an interrupted replacement of its project folder:
// one type per outcome.
namespace recovery {

// Nothing to bring back (or the name holds the newest project).
struct Nothing
{
};
// The project folder, spelt as its hidden folders spell it (on a disk
// that folds case), and the hidden folder holding the save to bring back.
struct Found
{
    QString dir;
    QString from;
};
// from is at dir now.
struct BroughtBack : Found
{
    bool interruptedSave = false;   // from is the new project of the interrupted save, not the one before it
    QString newerKept;   // a later complete save that holds files not the program's, left as it is; empty when none
    // The marker the interrupted save was given (its writer staged it), now
    // there and opening dir; empty where it left none.
    QString marker;
};
// A complete save in from, newer than the project at the name (or than
// none), was not put back: the folder at dir holds what the program does
// not write (foreign, an entry of it). The folder at the name is left as
// it is.
struct NotPutBack : Found
{
    QString foreign;
    bool interruptedSave = false;   // from is the new project of an interrupted save, not the one before it
    QString before;   // the project as it was before that save, also complete beside it; empty when none
};
// The project at the name (dir) has no readable generation mark, so which
// of it and the complete save in from is newer cannot be told: both are
// kept as they are, and dir is opened.
struct AgeUnknown : Found
{
};
// A complete save in from, newer than the project at the name (dir) by its
// mark, replaced another project than the one standing there now (put
// there since, from a backup say): both are kept as they are, and dir is
// opened.
struct NotReplaced : Found
{
};
// The lock of the folder held stopped it: of from, of a newer save in use,
// or of the folder at the name.
struct Stopped : Found
{
    QString held;
};
// Another copy of the program holds it: it may be opening or saving.
struct InUse : Stopped
{
    ProjectLock::Holder holder;
};
// A program of another computer holds it where the disk cannot lock
// (holder, as its lock names it).
struct Elsewhere : Stopped
{
    ProjectLock::Holder holder;
};
// Something that is no regular file sits at its lock path.
struct LockPath : Stopped
{
};
// No lock can be made there (why), e.g. on a read-only disk.
struct NoLock : Stopped
{
    ProjectLock::Refusal refusal;
};
// Renaming renamed to renamedTo was refused, with the system's error.
struct RenameRefused : Found
{
    QString renamed;
    QString renamedTo;
    int error = 0;
};

} // namespace recovery

using Recovery = std::variant<recovery::Nothing, recovery::BroughtBack, recovery::NotPutBack, recovery::AgeUnknown,
                              recovery::NotReplaced, recovery::InUse, recovery::Elsewhere, recovery::LockPath,
                              recovery::NoLock, recovery::RenameRefused>;

// Where the project folder dir is missing or holds only the program's files
// and no committed project, and replacements of it beside it hold complete
// projects (a save once committed; the project that stood at the name, a
// damaged one too): puts the one of the highest generation back at dir, hold
// taking its lock first (what stood at the name is taken apart once it is
// there). Where dir holds a project, only a save that recorded replacing
// that very project (see projectIdentity()) comes back over it, the newest
// of them; a newer complete save that replaced another one is named
// (NotReplaced) and both stay. hold then holds dir. Where that folder, or a
// newer one, is in use by another program (opening or saving the project),
// nothing is changed: an older one never comes back in its place. Where
// the folder at dir holds files not the program's, nothing is brought
// back; the complete one that would have been, where nobody works on it,
// is named (NotPutBack). A committed project at dir without a readable
// generation mark that no save beside it recorded replacing is never taken
// for older: nothing is brought back, and a complete save beside it that
// would have been is named (AgeUnknown). The decision is made once the
// folders it acts on are locked, from a second look at the name and the
// hidden folders; no database is opened before. An interrupted save
// brought back gets the marker its writer staged, where missing. takeOver: the program of
// another computer the user chose to take the lock of (Elsewhere).
Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold,
                               const ProjectLock::Holder *takeOver = nullptr);

// What replacements of the project folder dir (in parent) that were killed
// before their commit left beside it goes: a folder built beside it whose
// writer is gone (its lock taken here) and that holds no committed save,
// after a marker such a save gave its name (settleUnfinishedMarkers()).
// Where the open of dir then fails (a damaged project), nothing of theirs
// stays for another look.
void removeUncommittedReplacements(int parent, const QString &dir);

} // namespace project
