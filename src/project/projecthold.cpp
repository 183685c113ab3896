/*
 * Moves or drops a project's lock and open folder together, so that both keep naming one folder.
 */
#include "project/projecthold.h"

namespace project {

bool ProjectHold::renamed(const QString &dir)
{
    m_lock.moved(dir);
    m_folder.setPath(dir);
    // Asked last: the lock must know the new path first.
    return m_lock.stillOwn();
}

void ProjectHold::release()
{
    m_lock.unlock();
    letGo();
}

void ProjectHold::letGo()
{
    m_folder = ProjectFolder();
    m_reads = PendingReads();
    m_lock.letGo();
}

bool ProjectHold::stillHolds(const QString &dir) const
{
    return m_lock.isLocked() && m_lock.covers(dir) && m_lock.stillOwn();
}

} // namespace project
