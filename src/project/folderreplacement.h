#pragma once

// A project folder replaced by a folder built beside it, and the open that
// brings back the last save where such a replacement was interrupted. The
// decisions rest on what the saves wrote: the hidden folders' names (which
// save, which side, and a folder being taken apart), the generation a save
// marks its folder complete with after its last picture, and the locks the
// writers hold in them. No clock and no listing order decides anything.

#include "project/projecthold.h"

#include <QString>

namespace project {

// Whether the folder dir holds a committed project (its database names a
// panel type). Unknown where its database cannot be read (locked by another
// program, damaged): that is a project, never taken for an empty folder.
enum class Committed { No, Yes, Unknown };
Committed committedProject(const QString &dir);

// Makes a new hidden folder beside the project folder dir, in which a
// project replacing dir is built, and takes its lock (so the folder is
// locked by this program from the moment it is made) and holds it open in
// built. False, with nothing made, when it cannot be.
bool makeReplacementFolder(const QString &dir, ProjectHold &built);

// Marks the folder built (a replacement of the project folder dir) complete,
// with a generation higher than any other folder of that project has. The
// mark reaches the disk before this returns.
bool markComplete(const ProjectHold &built, const QString &dir, QString *errorText);

// Puts the complete folder that built holds in the place of the project
// folder dir, which target holds: exchanged where the file system can,
// elsewhere the old folder steps aside first. Once the new folder has the
// name, the parent is flushed; then the old folder is renamed to say it is
// being taken apart and removed (kept, for the next open's cleaning, when
// the flush fails). Both folders stay locked by this program throughout.
// target then holds the new folder, and built nothing.
enum class Replaced {
    Done,
    Failed,     // dir as it was
    LockLost,   // in place, but dir's lock file is no longer the one held
};
Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir);

// Takes the folder name in parent apart: renamed to a name that says so,
// flushed, then removed. dir is the project folder it belongs to.
bool takeApart(int parentFd, const QString &name, const QString &dir);

// What an open found of an interrupted replacement of its project folder.
struct Recovery
{
    enum Outcome {
        Nothing,       // nothing to bring back (or the name holds a project)
        BroughtBack,   // from is at the name now
        NotWritable,   // from could be brought back, but the folder cannot be written
        LockRefused,   // from could be brought back, but its lock could not be taken: lock says why
        Elsewhere,     // from, the newest complete save, is in use by a program of another computer
                       // where the disk cannot lock (holder, as its lock names it)
    };
    Outcome outcome = Nothing;
    QString from;                   // the hidden folder
    bool interruptedSave = false;   // from is the new project of the interrupted save, not the one before it
    QString newerKept;              // a later save that holds files not the program's, left as it is
    ProjectLock::Result lock = ProjectLock::Taken;   // LockRefused: what the lock of from gave
    ProjectLock::Holder holder;     // LockRefused (in use) and Elsewhere: who holds from
    ProjectLock::Refusal refusal;   // LockRefused (unavailable): why no lock can be made there
};

// Where the project folder dir is missing, or holds only the program's
// files and no committed project, while replacements of it beside it (not
// in use by their writers) hold complete projects: puts the one of the
// highest generation back at dir, hold taking its lock first (what stood
// at the name is taken apart). hold then holds dir. takeOver: the program
// of another computer the user chose to take the lock of (Elsewhere).
Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold,
                               const ProjectLock::Holder *takeOver = nullptr);

} // namespace project
