#include "project/projectlock.h"

#include "model/safefile.h"
#include "project/projectlog.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace project {

ProjectLock::ProjectLock() = default;

ProjectLock::~ProjectLock()
{
    unlock();
}

ProjectLock::ProjectLock(ProjectLock &&other) noexcept
    : m_file(std::move(other.m_file))
    , m_dir(std::move(other.m_dir))
    , m_holder(std::move(other.m_holder))
{
    other.m_dir.clear();
}

ProjectLock &ProjectLock::operator=(ProjectLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_file = std::move(other.m_file);
        m_dir = std::move(other.m_dir);
        m_holder = std::move(other.m_holder);
        other.m_dir.clear();
    }
    return *this;
}

bool ProjectLock::isLockFileName(const QString &name)
{
    return name == fileName() || name == fileName() + QStringLiteral(".rmlock");
}

bool ProjectLock::covers(const QString &dir) const
{
    if (!m_file)
        return false;
    if (dir == m_dir)
        return true;
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(m_dir).canonicalFilePath();
}

ProjectLock::Result ProjectLock::lock(const QString &dir)
{
    unlock();
    m_holder = Holder();
    auto file = std::make_unique<QLockFile>(dir + QLatin1Char('/') + fileName());
    // Held for as long as the project is open: never stale by its age, only
    // when its program no longer runs on this host.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) {
        m_file = std::move(file);
        m_dir = dir;
        qCDebug(lcProject) << "project locked:" << dir;
        return Taken;
    }
    if (file->error() != QLockFile::LockFailedError) {
        qCDebug(lcProject) << "no lock possible in" << dir << file->error();
        return Unavailable;
    }
    file->getLockInfo(&m_holder.pid, &m_holder.host, &m_holder.program);
    // A stale lock that could not be taken over (a read-only folder).
    if (m_holder.host == QSysInfo::machineHostName() && !safefile::isRunning(m_holder.pid)) {
        qCDebug(lcProject) << "stale lock left in" << dir;
        return Unavailable;
    }
    qCDebug(lcProject) << "project in use:" << dir << m_holder.pid << m_holder.host;
    return InUse;
}

void ProjectLock::unlock()
{
    if (m_file) {
        m_file->unlock();
        m_file.reset();
        qCDebug(lcProject) << "project unlocked:" << m_dir;
    }
    m_dir.clear();
}

} // namespace project
