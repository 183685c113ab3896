#pragma once

// A project folder replaced by a folder built beside it, and the open that
// brings back the last save where such a replacement was interrupted. The
// decisions rest on what the saves wrote: the hidden folders' names (which
// save, which side, and a folder being taken apart), the generation a save
// marks its folder complete with after its last picture, and the locks the
// writers hold in them. No clock and no listing order decides anything.

#include "project/projecthold.h"

#include <QString>

#include <variant>

namespace project {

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
