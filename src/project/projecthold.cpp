#include "project/projecthold.h"

namespace project {

ProjectLock::Result ProjectHold::lock(const QString &dir)
{
    return m_lock.lock(dir);
}

ProjectLock::Result ProjectHold::lockExisting(const QString &dir, const QByteArray &text)
{
    return m_lock.lockExisting(dir, text);
}

ProjectLock::Result ProjectHold::takeOver(const QString &dir, const ProjectLock::Holder &seen)
{
    return m_lock.takeOver(dir, seen);
}

void ProjectHold::openFolder(const QString &dir)
{
    m_folder = ProjectFolder(dir);
}

bool ProjectHold::renamed(const QString &dir)
{
    m_lock.moved(dir);
    m_folder.setPath(dir);
    return m_lock.stillOwn();
}

void ProjectHold::release()
{
    m_folder = ProjectFolder();
    m_reads = PendingReads();
    m_lock.unlock();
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
