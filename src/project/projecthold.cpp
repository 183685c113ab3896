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
    return m_lock.isLocked() && m_lock.covers(dir) && m_lock.stillOwn();
}

} // namespace project
