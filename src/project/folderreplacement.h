#pragma once

// A project folder replaced by a folder built beside it, and the open that
// brings back the last save where such a replacement was interrupted, by
// what the saves wrote (the hidden folders' names, the generation marks,
// the writers' locks), never by a clock or a listing order.

#include "project/projecthold.h"

#include <QString>

#include <variant>

namespace project {

// Makes a new hidden folder beside the project folder dir to build the
// project replacing dir in, locked from the moment it is made and held open
// in built. False, with nothing made, when it cannot be.
bool makeReplacementFolder(const QString &dir, ProjectHold &built);

// Marks folder (the project folder dir, or a folder built beside it to
// replace it) with a generation higher than any other folder of that
// project has (those at the bound renumbered first, in their order). The
// mark reaches the disk before this returns.
bool markGeneration(const QString &folder, const QString &dir, QString *errorText);

// Puts the complete folder built holds in the place of the project folder
// dir, which target holds: exchanged where the file system can, elsewhere
// the old folder steps aside first. Only the folder confirmed is replaced:
// the one whose lock locked holds, seen as it was (folderSeen() == seen),
// checked before and, of what was swapped away, after the exchange or the
// step aside, and swapped or renamed back where it is not (Unconfirmed),
// else kept whole (Replacement::Kept) at *kept. Once the new folder has the
// name and the parent is flushed, the old one is taken apart where it holds
// only what the program writes; one into which anything else came stays
// whole beside the project as its old side, at *kept (and it stays for the
// next open where the flush fails). Both stay locked by this program throughout.
// target then holds the new folder, built nothing; *reason says why a
// rename failed.
enum class Replaced {
    Done,
    Failed,        // dir as it was
    OldAside,      // dir missing: the old project (or the folder kept) could not take
                   // its name back and is at *aside (target holds it there), built as it was
    LockLost,      // in place, but dir's lock file is no longer the one held
    Unconfirmed,   // dir holds another folder than the one confirmed: both as they were
};
Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir, const ProjectHold &locked,
                       const QByteArray &seen, QString *reason, QString *aside, QString *kept);

// What an open found of an interrupted replacement of its project folder:
// one type per outcome.
namespace recovery {

// Nothing to bring back (or the name holds the newest project).
struct Nothing {};
// The project folder, spelt as its hidden folders spell it (on a disk
// that folds case), and the hidden folder holding the save to bring back.
struct Found { QString dir; QString from; };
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
struct AgeUnknown : Found {};
// A complete save in from, newer than the project at the name (dir) by its
// mark, replaced another project than the one standing there now (put
// there since, from a backup say): both are kept as they are, and dir is
// opened.
struct NotReplaced : Found {};
// The lock of the folder held stopped it: of from, of a newer save in use,
// or of the folder at the name.
struct Stopped : Found { QString held; };
// Another copy of the program holds it: it may be opening or saving.
struct InUse : Stopped { ProjectLock::Holder holder; };
// A program of another computer holds it where the disk cannot lock
// (holder, as its lock names it).
struct Elsewhere : Stopped { ProjectLock::Holder holder; };
// Something that is no regular file sits at its lock path.
struct LockPath : Stopped {};
// No lock can be made there (why), e.g. on a read-only disk.
struct NoLock : Stopped { ProjectLock::Refusal refusal; };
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
// projects (a committed save; the project that stood at the name, damaged
// too): puts the one of the highest generation back at dir, hold taking its
// lock first (what stood at the name is taken apart once it is there).
// Over a project at dir only the newest save that recorded replacing that
// very project (projectIdentity()) comes back; a newer complete save that
// replaced another is named (NotReplaced), both staying. hold then holds
// dir. Where that folder or a newer one is in use by another program,
// nothing changes. Where dir holds files not the program's, nothing comes
// back, and the save that would have is named (NotPutBack); a committed
// project at dir with no readable mark that no save recorded replacing is
// never taken for older (AgeUnknown). It decides once the folders it acts
// on are locked, from a second look; no database is opened before. An
// interrupted save brought back gets the marker its writer staged. takeOver:
// the program of another computer whose lock the user chose to take.
Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold,
                               const ProjectLock::Holder *takeOver = nullptr);

} // namespace project
