#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace project {

// Makes one running copy of the program the only writer of a project
// folder: the lock file "<folder>/.panel.lock" (QLockFile, with its rules:
// a lock whose program no longer runs on this host is stale and taken over;
// one of another host is never taken over, whatever its age).
class ProjectLock
{
public:
    enum Result {
        Taken,
        InUse,        // another running program holds it: see holder()
        Unavailable,  // no lock file can be made there (e.g. a read-only disk)
    };
    struct Holder
    {
        qint64 pid = 0;
        QString host;
        QString program;
    };

    ProjectLock();
    ~ProjectLock();
    ProjectLock(ProjectLock &&other) noexcept;
    ProjectLock &operator=(ProjectLock &&other) noexcept;
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // Takes the lock of folder dir, letting go of the one held before.
    Result lock(const QString &dir);
    void unlock();
    bool isLocked() const { return m_file != nullptr; }
    // The folder the lock is held for (empty when none).
    QString dir() const { return m_dir; }
    // True when the lock is held for the folder dir names.
    bool covers(const QString &dir) const;
    // Who holds the lock that the last lock() found in use.
    const Holder &holder() const { return m_holder; }

    static QString fileName() { return QStringLiteral(".panel.lock"); }
    // The lock file and the one QLockFile takes while it removes a stale lock.
    static bool isLockFileName(const QString &name);

private:
    std::unique_ptr<QLockFile> m_file;
    QString m_dir;
    Holder m_holder;
};

} // namespace project
