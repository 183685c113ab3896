#pragma once

#include "model/records.h"
#include "model/safefile.h"
#include "project/folderlook.h"
#include "project/projecthold.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class DatabaseHandler;

namespace project {

struct StubRecord;

// Where a save writes. A project lives in a folder "D/N" beside its marker
// file "D/N.prj"; a save in place keeps the open project's folder and its
// marker, the others write both.
struct SaveTarget
{
    // The open project's folder, named by its marker (its folder's
    // "D/N.prj" where none is given).
    static SaveTarget openFolder(const QString &projectDir, const QString &named = QString());
    // The marker chosen in the Save dialog; the folder beside it is worked
    // on at the real path of D (the folder itself is never followed), and
    // the marker spelt as the disk stores that folder.
    static SaveTarget saveAs(const QString &marker);
    // "project.prj" at the top of a removable disk.
    static SaveTarget disk(const QString &diskFolder);

    bool inPlace = false;
    // A copy (to a removable disk): the open project stays where it was,
    // and nothing of the program is left open on the disk, so that it can
    // be taken out.
    bool copy = false;
    QString path;     // what was given: the folder in place, else the marker
    QString marker;   // empty in place
    QString dir;      // the project folder; empty when the marker's base name is empty
    QString named;    // the marker messages name the project by
    quint64 device = 0; // a copy: the device of the disk's folder as it was chosen

    // A copy: whether the disk's folder is still the disk chosen (not
    // gone, nor another disk's: that disk was taken out).
    bool onDiskChosen() const;
};

// What a Save As finds at its target by one look (see the rule above
// SaveTransaction): what it is asked to confirm, and, once confirmed, what
// the save carries to the look under its lock.
struct TargetLook
{
    // DatabaseInUse: another program, holder, holds a lock on its database (file).
    // Wal: beside the program's marker, a database another program put in
    // write-ahead-log mode (file).
    // InUse: another copy of the program, holder, holds the folder's lock.
    // Link: the folder or the file chosen (file) is a link, to linkTo.
    enum Kind { Nothing, Empty, Leftover, Project, Foreign, Link, DatabaseInUse, Wal, InUse };
    Kind kind = Nothing;
    // What a refusal names: for Foreign the file not the program's (none
    // where the folder itself is none), else as above.
    QString file;
    QString linkTo;
    ProjectLock::Holder holder = {};
    QStringList opening;        // the files that open the folder
    bool chosenExists = false;  // the file chosen exists (holding a marker, or nothing)
    // Where it is the program's project: its mark, and what the folder is
    // (Unsaved: nothing is saved there). What was seen of it (and of any
    // folder, on a copy) to know it again (folderSeen()); under the lock,
    // where the save builds beside it, the record of it (projectIdentity()).
    GenerationMark mark;
    FolderIs is = FolderIs::Missing;
    QByteArray seen;
    qint32 replaced = Unrecorded;

    // Whether a save confirmed as this may write what found is: no project
    // but the one confirmed (the folder confirmed: seen as it was, saved no
    // time since, opened by no file the question did not name), and the
    // file chosen only where it existed when asked.
    bool covers(const TargetLook &found) const;
};

// Why a save did not happen: one type per kind, each holding what its
// message names. file is where it happened.
namespace savefailure {

struct None { QString file; };
// file: the target's path, whose base name is empty.
struct EmptyName { QString file; };
// file: the folder; what: the file under the program's names that holds
// what the program does not write there, where that is why.
struct ForeignFolder { QString file; QString what; };
// file: the folder that could not be made or written.
struct Folder { QString file; QString reason; };
// A file of the program's that could not be written: the version file, the
// marker, and the mark of the save's order or the record of what it replaces.
struct FileNotWritten { QString file; QString reason; };
struct Version : FileNotWritten {};
struct Marker : FileNotWritten {};
struct Generation : FileNotWritten {};
// file: the folder; holder: the copy of the program that has the project
// open; database: its database, where that copy was seen by its lock on it.
struct InUse { QString file; ProjectLock::Holder holder; QString database; };
// file: the folder; another program (holder; pid 0 where the system names
// none) holds one of SQLite's locks on its database.
struct DatabaseInUse { QString file; QString database; ProjectLock::Holder holder; };
// file: the folder, a project beside the program's marker; database: its
// database, which another program put in write-ahead-log mode.
struct WalDatabase { QString file; QString database; };
// file: the folder, or the file chosen, that is a link; to: where it leads.
struct Link { QString file; QString to; };
// file: the folder, which holds more than the installer confirmed when the
// save looked at it under its lock (see SaveTransaction::toConfirm()), or
// is no longer the folder confirmed when the save would put its own in its
// place.
struct Unconfirmed { QString file; };
// file: the lock's path, where something not a regular file sits.
struct LockFile { QString file; };
// file: the open project's folder, whose lock is no longer this program's.
struct TakenOver { QString file; };
// file: the database that could not be opened.
struct Connect { QString file; QString reason; };
// reason: the writer's errors, one a line.
struct Database { QString file; QString reason; };
// file: the folder that could not be replaced; aside: where the old
// project was left, where it could not take its name back; foreign: an
// entry not the program's in a folder made at the name meanwhile;
// projectPut: a project folder put at the name meanwhile (the next open
// opens it, and does not put the old project back over it).
struct Replace
{
    QString file;
    QString reason;
    QString aside;
    QString foreign;
    bool projectPut = false;
};
// file: the folder saved, whose lock is no longer this program's.
struct LockLost { QString file; };
// file and other: two pictures FAT would take for one.
struct NameClash { QString file; QString other; };
// file: the folder, where no lock can be made; refusal: why.
struct ReadOnly { QString file; ProjectLock::Refusal refusal; };
// file: the folder made or built for the save, whose list of pictures
// could not go (reason; full: for lack of space) or, on a copy, whose
// pictures could not all be put in place (pictures: them, one a line).
struct Unfinished
{
    QString file;
    QString reason;
    bool full = false;
    QString pictures;
};

using Kind = std::variant<None, EmptyName, ForeignFolder, Folder, Version, InUse, DatabaseInUse, WalDatabase, Link,
                          Unconfirmed, LockFile, TakenOver,
                          Connect, Database, Marker, Generation, Replace, LockLost, NameClash, ReadOnly, Unfinished>;

} // namespace savefailure

// What a Save As (or a new project's first save) does with the folder its
// marker names, the name up to the first dot ("Site.v2.prj" writes Site), is
// decided by one rule (decide()) from what one look found on disk, never
// from the name typed:
//   - a folder or a file chosen that is a link: refused as such, whatever
//     it leads to (the open project too); nothing is saved through a link;
//   - the user's files, another program's database, a database in
//     write-ahead-log mode or one another program holds, or a folder another
//     copy of the program holds: refused with that reason before anything is
//     asked, whatever name reaches the folder;
//   - nothing there, an empty folder (nothing, or a lock), or a folder where
//     nothing is saved (what a save killed before its commit left) that no
//     file opens (a stub opens no such folder): saved, nothing asked but
//     where the file chosen exists;
//   - the program's project (a damaged one, a folder where nothing is saved
//     that a file opens, and the open project's own folder, too, whatever
//     else it holds): replaced only once the installer confirmed it; the
//     open project's own folder is written in place, as a save in place
//     writes it, so that what else it holds stays where it is.
// A desktop's files (whose()) decide nothing: a project holding them is a
// project, a folder holding nothing else is empty, what arrives of them
// after the question changes nothing that was confirmed.
// The question is always the program's (the file dialog is told not to
// ask, and what it asks confirms nothing): it names the files that open
// the folder, or says that none does, or, where the folder holds no
// project, the file chosen that exists; a folder where nothing is saved is
// called no project. What the installer confirmed is one value, the look
// asked about (TargetLook), made once per look and carried into the save:
// the look under the target's lock decides by the same rule, and where it
// finds more than was confirmed (covers(): a project where there was none,
// another save of it, the folder confirmed no longer, a file opening it
// that the question did not name, the file chosen where it was missing)
// nothing is written and the installer is asked again; what the rule
// refuses is refused, naming what was found. The folder confirmed is the
// one the save holds the lock of and sees as it was seen (folderSeen(),
// which reads no database), asked by covers() under the lock and by
// replaceFolder() at the exchange; what the save records of it
// (projectIdentity(), the database read once) is taken by the look under
// the lock. What stands at the name at the exchange and is not the folder
// confirmed goes back; where it cannot, it is kept whole under a name of its
// own (keptAside()), which nothing of the program removes or brings back.
// A folder is the program's by what it holds and by the files that open it
// (a database that cannot be read is a damaged project where one of them
// holds the program's marker text), never by the file chosen, which may not
// exist yet. The file chosen, where it exists holding what the program does
// not write there, is refused too: it would be written over.

// One save of a project onto its target, through the handler's connection.
// It emits nothing and shows nothing: each step returns false and leaves
// failure() for the caller to report.
//
//   check()    the one look before the lock, by the rule above, and the
//              names of the screen-saver pictures (NameClash: FAT would
//              keep one of two that differ in case); in place, only a
//              database another program holds (DatabaseInUse, or InUse for
//              a copy of the program). It writes nothing; what the
//              installer must confirm is then toConfirm().
//   stage()    claims the target folder, after check() where nobody ran it:
//              a new folder is made with one mkdir and locked at once (one
//              that exists is locked), but the open project's, which the
//              handler holds; the look under the lock decides, with what was
//              confirmed. Where more must be confirmed (Unconfirmed) nothing
//              is written and the lock is let go; once confirm()ed stage()
//              may run again. Onto the program's project (but the open
//              project's own folder) and on a copy the project is built in
//              a folder beside the target, made and locked at once. It
//              writes the version file and opens the project database.
//   commit()   stages the marker beside the target and, where the file
//              chosen is not there, records beside it that it puts a stub
//              there (stubRecordTarget()), then puts it there (markerStub();
//              in the open project's own folder right before the database's
//              write, the record holding the database's change counter
//              then); marks the folder written above every folder of its
//              project; built beside the target, records which project it
//              replaces (recordReplaced()); writes the project and its
//              pictures and reads it back (a list of pictures left in a
//              folder it made or built, or on a copy: Unfinished); gives the
//              staged marker its name and puts a folder built beside the
//              target in its place only where what stands at the name is
//              the folder confirmed (else, Unconfirmed, it takes back what
//              it did: the caller looks and asks again, and stages again;
//              a second time with nothing confirmed between fails Replace);
//              then removes what interrupted saves of the target left. The
//              handler then holds the target and points at it; a copy is let
//              go. Where the target's lock was lost on the way (LockLost),
//              the project is saved but the save is given up.
//   rollback() after stage() and before a successful commit() closes the
//              database, puts back the marker and the mark it replaced (or
//              removes those it made: a stub before its record, which stays
//              where the stub cannot go), and takes away a folder the save
//              made, or found left by a killed save, only while it still
//              holds that folder's lock (one found empty is emptied again);
//              a copy whose disk is gone puts nothing back (changesLeft()).
//              The destructor does it when nobody did.
//
// Killed after its commit, a save is reachable by the file chosen (whole,
// or its stub, which the next clean-up there makes whole): a folder it made
// or wrote in place opens by it; one built beside the target is brought
// back by the next open (recoverReplacedFolder()), only over the very
// project it replaced. Killed before, its stub goes with the next open or
// save there, and an open by it says so; a file that was there before the
// save stays as it is.
class SaveTransaction
{
public:
    class Failure
    {
    public:
        Failure() = default;
        template <typename Kind>
        Failure(Kind kind) : m_kind(std::move(kind)) {}
        QString file() const { return std::visit([](const auto &kind) { return kind.file; }, m_kind); }
        // The failure as its kind, where it is of that kind.
        template <typename Kind>
        const Kind *as() const { return std::get_if<Kind>(&m_kind); }
        template <typename Kind>
        bool is() const { return std::holds_alternative<Kind>(m_kind); }
        const savefailure::Kind &kind() const { return m_kind; }

    private:
        savefailure::Kind m_kind;
    };

    // What the rule above makes of a look at a Save As target: save, replace
    // (confirmed), ask the installer first, or refuse.
    enum class Verdict { Save, Replace, Confirm, Refuse };

    SaveTransaction(DatabaseHandler &handler, const SaveTarget &target);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction &) = delete;
    SaveTransaction &operator=(const SaveTransaction &) = delete;

    // The user chose to take over the lock of another computer that a
    // failed stage() named: the next stage() takes it over instead of locking.
    void takeOverLock(const ProjectLock::Holder &seen) { m_takeOver = seen; }

    // Whether the target may be saved onto, by one look at it before its
    // lock is taken (the look under its lock decides once it is taken).
    // Writes nothing.
    bool check();
    // After check(), or a stage() that failed with Unconfirmed, where the
    // installer must confirm what the Save As replaces (see the rule
    // above): what the look found, for the question to name (the project
    // in the folder and the files that open it, or the file chosen that
    // exists). Nothing otherwise.
    std::optional<TargetLook> toConfirm() const;
    // The installer confirmed what toConfirm() gave (of this save, or of
    // an earlier one of the same target): the save writes that and no more.
    void confirm(const TargetLook &confirmed);
    const std::optional<TargetLook> &confirmed() const { return m_confirmed; }
    bool stage();
    bool commit(const Parameter_S &record);
    void rollback();

    const SaveTarget &target() const { return m_target; }
    const Failure &failure() const { return m_failure; }
    bool isCommitted() const { return m_state == State::Committed; }
    // After commit: the project read back from its folder (its image paths
    // name the files the pictures were saved as); none when it could not be read.
    const std::optional<Parameter_S> &savedProject() const { return m_saved; }
    // After commit: the pictures saved but not put in place (they are read
    // from where the save staged them; the next open tries again).
    const QStringList &unplaced() const { return m_unplaced; }
    // After commit: every picture is in place, but the list of them could
    // not be taken out of the database (why; listLeftFull: for lack of
    // space). The project is complete; its next open or save takes the list
    // out. Only where the save wrote into a folder holding an earlier save:
    // elsewhere (and on a copy, also with pictures not in place) the
    // commit fails with Unfinished and the rollback takes the folder away.
    const QString &listLeft() const { return m_listLeft; }
    // After commit: a folder left whole beside the project (empty where
    // none is): the one replaced, into which files the program does not
    // write came while it saved, or one kept (Replacement::Kept, see above).
    const QString &keptAside() const { return m_keptAside; }
    // The files it wrote beside the target for complete projects none opened.
    const QStringList &markersWritten() const { return m_markersWritten; }
    bool listLeftFull() const { return m_listLeftFull; }
    // A copy whose disk was taken out: what it wrote into what the disk held
    // before (its lock in a folder that was there, a marker written over)
    // could not be taken back.
    bool changesLeft() const { return m_changesLeft; }

    // What the save did at the name of a file it writes beside or in the
    // target (the marker, the generation mark), as the rollback finds it:
    // nothing yet, the file there read to be written over (Kept), a stub
    // due at a new name right before the database's write (the open
    // project's own folder), a file made where there was none (it goes), or
    // one written over (what it held goes back).
    struct Untouched {};
    struct Kept { QByteArray old; };
    struct StubDue {};
    struct Made {};
    struct Over { QByteArray old; };
    using Written = std::variant<Untouched, Kept, StubDue, Made, Over>;

private:
    // Lost: saved, but the target's lock is no longer this save's.
    enum class State { Idle, Staged, Committed, RolledBack, Lost };
    // What the target folder is to this save, once claimed.
    enum class Target {
        Unclaimed,
        InPlace,       // the open project's folder, or a project folder saved in place
        MadeHere,      // made by this save's mkdir
        WasEmpty,      // found holding nothing but a lock
        Leftover,      // found holding only what a killed Save As leaves: this save's now
        Replacing,     // a project folder the new project is built beside and replaces
        OwnFolder,     // the open project's folder, chosen as a Save As target: written in place
    };
    // Keeps failure for the caller; false.
    bool fail(Failure failure);
    // Whether a copy's disk is still there, checked before each step that
    // writes at its top by name (else it fails): once it was taken out,
    // such a write would go into the folder it was mounted on.
    bool onDisk();
    // Refuses a save whose pictures would clash on a FAT file system.
    bool checkFileNames();
    // Fails with DatabaseInUse (or InUse, for a copy of the program) where
    // another process holds one of SQLite's locks on the database of the
    // open project's folder, which the save writes into.
    bool checkDatabaseFree();
    // What the rule makes of what a look found (kept); false, with the
    // refusal, where it refuses it.
    bool judge(const TargetLook &found);
    // Makes or finds the target folder and takes its lock where the handler
    // does not hold it; then looks at what an existing folder holds.
    bool claimTarget();
    // After a failure that asks for another look (Unconfirmed): what was
    // written and taken is given back, and the save may stage again.
    void startOver();
    bool lockTarget();
    // Writes the marker beside the target under its staging name, keeping
    // the one it replaces for a rollback, and where there was none, a copy
    // of it at its name; after the commit, the staged marker takes the name
    // of one that was there, or goes.
    bool stageMarker();
    // Records that it puts a stub at the name of the marker (where, which
    // folder the save writes), on the disk, then puts it there.
    bool putStub(const StubRecord &where);
    // Writes the project and its pictures, and reads back the project as
    // saved where it can; closes the database.
    bool writeRecord(const Parameter_S &record, std::optional<Parameter_S> *readBack);
    // After the commit: what interrupted saves left goes, and the handler
    // holds the target and points at it (a copy lets it go).
    void handOver(const QList<PendingFile> &unplaced);
    bool placeMarker();
    // In the open project's own folder, after the commit: gives the marker
    // its name where it can (saved already: where it cannot, the stub
    // there opens the save all the same).
    void placeMarkerInPlace();
    // Records, in the folder built beside the target, the project it
    // replaces (projectIdentity()).
    bool recordTarget();
    // Marks the generation of the folder written (the target's, keeping the
    // mark it replaces, or the one built beside it).
    bool markTarget();
    // Puts the folder built beside the target in its place.
    bool replaceTarget(std::optional<Parameter_S> &readBack, QList<PendingFile> &unplaced);
    // Fails a save that left a list of pictures in a folder the rollback
    // takes away; keeps why the list stays in one it cannot.
    bool checkFinished(const QList<PendingFile> &unplaced);
    // The target folder is this save's own: made by it, found empty or
    // left by a killed save.
    bool savesIntoItsOwn() const;
    // The project is built in a folder beside the target and put in its
    // place once complete: where it replaces a project's folder, and on a copy.
    bool builtBeside() const;
    // The target's hold: the save's own where it took the lock, else the handler's.
    ProjectHold &hold();
    // Where the project is written: the folder built beside the target, else the target's.
    ProjectHold &written();

    DatabaseHandler &m_handler;
    const SaveTarget m_target;
    State m_state = State::Idle;
    Target m_claimed = Target::Unclaimed;
    Failure m_failure;
    std::optional<Parameter_S> m_saved;
    QStringList m_unplaced;
    QString m_listLeft;
    bool m_listLeftFull = false;
    QString m_keptAside;
    QStringList m_markersWritten;
    // What the last look found (before the lock, or under it), what the
    // rule makes of it (none: not looked yet), and what the installer
    // confirmed.
    TargetLook m_found;
    std::optional<Verdict> m_verdict;
    std::optional<TargetLook> m_confirmed;
    // The exchange found the folder not the one confirmed since that was.
    bool m_startedOver = false;
    bool m_changesLeft = false;

    ProjectHold m_hold;    // of the target, when the handler does not hold it
    ProjectHold m_built;   // of the folder built beside the target
    safefile::Pending m_marker;   // staged, until it takes its name
    safefile::Pending m_stubRecord;   // the record of the stub it put at the name, until then
    // What rollback puts back.
    Written m_markerAt;
    Written m_markAt;
    std::optional<ProjectLock::Holder> m_takeOver;
};

} // namespace project
