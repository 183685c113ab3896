#pragma once

#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"

#include <QString>

namespace project {

// What this program holds of one project folder while it has the project
// open (or is saving or opening it): the folder's lock, the folder held
// open for the pictures' file work, and where the pictures are read while
// the list of the project's last save is unfinished. The handler keeps the
// open project's; a save onto another folder and an open build their own
// and hand it to the handler once they succeed. The lock and the folder
// always name the same folder.
class ProjectHold
{
public:
    ProjectHold() = default;
    ProjectHold(ProjectHold &&) noexcept = default;
    ProjectHold &operator=(ProjectHold &&) noexcept = default;

    // Takes the lock of dir (letting go of what was held before).
    ProjectLock::Result lock(const QString &dir) { return m_lock.lock(dir); }
    // Takes it only through the lock file there that holds text (see
    // ProjectLock::lockExisting).
    ProjectLock::Result lockExisting(const QString &dir, const QByteArray &text)
    {
        return m_lock.lockExisting(dir, text);
    }
    // The user's choice, where the file system cannot lock: takes over the
    // lock of another computer that holder() named (see ProjectLock).
    ProjectLock::Result takeOver(const QString &dir, const ProjectLock::Holder &seen)
    {
        return m_lock.takeOver(dir, seen);
    }
    // Who holds the lock that the last lock() found in use.
    const ProjectLock::Holder &holder() const { return m_lock.holder(); }
    // Why the last lock() could make no lock.
    const ProjectLock::Refusal &refusal() const { return m_lock.refusal(); }
    // Holds the folder dir open (the project's, or the folder a save builds
    // the project in): its pictures' file work goes through it.
    void openFolder(const QString &dir) { m_folder = ProjectFolder(dir); }
    // The folder held was renamed to dir (by this program, holding it): the
    // lock and the folder held are that folder's there. False when its lock
    // path no longer names the held lock file.
    bool renamed(const QString &dir);
    // Lets go of the lock, the folder and the reads.
    void release();
    // The same, leaving the lock file where it is: for a folder being taken
    // apart (see ProjectLock::letGo).
    void letGo();

    bool isLocked() const { return m_lock.isLocked(); }
    // Holds the lock of the folder dir names.
    bool covers(const QString &dir) const { return m_lock.covers(dir); }
    // Still the holder of dir's lock, so a folder it made may be taken away.
    bool stillHolds(const QString &dir) const;
    // The folder dir is the one whose lock this holds, whatever it is called now.
    bool holdsLockIn(const QString &dir) const { return m_lock.heldIn(dir); }

    const ProjectLock &projectLock() const { return m_lock; }
    ProjectFolder &folder() { return m_folder; }
    const ProjectFolder &folder() const { return m_folder; }
    const PendingReads &reads() const { return m_reads; }
    void setReads(const PendingReads &reads) { m_reads = reads; }

private:
    ProjectLock m_lock;
    ProjectFolder m_folder;
    PendingReads m_reads;
};

} // namespace project
