#include "project/projecthold.h"

namespace project {

ProjectLock::Result ProjectHold::lock(const QString &dir)
{
    return m_lock.lock(dir);
}

void ProjectHold::openFolder(const QString &dir)
{
    m_folder = ProjectFolder(dir);
}

void ProjectHold::release()
{
    m_folder = ProjectFolder();
    m_reads = PendingReads();
    m_lock.unlock();
}

bool ProjectHold::stillHolds(const QString &dir) const
{
    // The lock's own look at its file stands in here until the lock can
    // tell that its file is still the one it holds.
    return m_lock.isLocked() && m_lock.covers(dir);
}

} // namespace project
