#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

namespace project {

// Makes one running copy of the program the only writer of a project
// folder: the lock file "<folder>/.panel.lock" (QLockFile). Nothing here
// waits: a lock whose program no longer runs on this host is taken over, so
// is an empty or unreadable one (what a kill between its creation and its
// write leaves) after a short second look; a lock path that is no regular
// file is never opened; one of another host (or one QLockFile keeps for any
// other reason) is taken over only on request (takeOver), whatever its age.
class ProjectLock
{
public:
    enum Result {
        Taken,
        InUse,        // another running program holds it: see holder()
        Unavailable,  // no lock file can be made there (e.g. a read-only disk)
        NotAFile,     // something that is no regular file sits at the lock's path
    };
    struct Holder
    {
        qint64 pid = 0;
        QString host;
        QString program;
        QDateTime since;   // the lock file's last change
        // A program running on this computer; of any other lock (another
        // computer's above all) this one cannot tell whether it still runs.
        bool runsHere() const;
    };

    ProjectLock();
    ~ProjectLock();
    ProjectLock(ProjectLock &&other) noexcept;
    ProjectLock &operator=(ProjectLock &&other) noexcept;
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // Takes the lock of folder dir, letting go of the one held before.
    Result lock(const QString &dir);
    // The user's choice: removes the lock that holder() named, if the file
    // still names it and its program does not run here, then takes the lock.
    Result takeOver(const QString &dir, const Holder &seen);
    void unlock();
    bool isLocked() const { return m_file != nullptr; }
    // True when the lock is held for the folder dir names.
    bool covers(const QString &dir) const;
    // Who holds the lock that the last lock() found in use.
    const Holder &holder() const { return m_holder; }

    static QString fileName() { return QStringLiteral(".panel.lock"); }
    static QString pathIn(const QString &dir) { return dir + QLatin1Char('/') + fileName(); }
    // The lock file and the one QLockFile takes while it removes a stale lock.
    static bool isLockFileName(const QString &name);

    // Before the folder `to` takes the place of `from` (exchanged or
    // renamed): puts the lock file held for `from` into `to` as well (a
    // second link to it, else a copy), so that the folder at that name is
    // locked by this program at every instant and the held lock's name names
    // the held file afterwards too.
    static bool handOver(const QString &from, const QString &to);

private:
    // seen is a copy: it may be holder() itself, which this resets.
    Result tryTake(const QString &dir, bool removeSeen, Holder seen);

    std::unique_ptr<QLockFile> m_file;
    QString m_dir;
    Holder m_holder;
};

} // namespace project
