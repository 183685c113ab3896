#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

namespace project {

// Makes one running copy of the program the only writer of a project
// folder. The system holds the lock: an open-file-description lock (flock
// where there is none) on "<folder>/.panel.lock", kept open while the
// project is open and released by the system however the program ends. A
// lock file whose lock nobody holds is taken, whatever it says; its text
// (program, process, computer, machine, since when) only names the holder
// in messages. Nothing here waits: a lock path that is no regular file is
// never opened, a helper file beside the lock is never looked at.
//
// Where the file system cannot lock (some network shares), the text stands
// in: a lock naming nobody, or a program of this computer that no longer
// runs, is taken; one of a program running here is in use; one of another
// computer is taken over only on request (takeOver).
class ProjectLock
{
public:
    enum Result {
        Taken,
        InUse,        // another program holds it: see holder()
        Unavailable,  // no lock can be made there (e.g. a read-only folder)
        NotAFile,     // something that is no regular file sits at the lock's path
    };
    struct Holder
    {
        qint64 pid = 0;
        QString host;
        QString program;
        QString machine;   // the computer's machine id, where the text names one
        QDateTime since;
        // The file system cannot lock and the text names a program of
        // another computer: whether it still runs cannot be told, and the
        // user may take the lock over.
        bool mayTakeOver = false;
        // The lock file names somebody (it may be empty: being written this
        // instant, or left by a program killed while it wrote it).
        bool isNamed() const { return pid > 0 || !host.isEmpty(); }
    };

    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(ProjectLock &&other) noexcept;
    ProjectLock &operator=(ProjectLock &&other) noexcept;
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // Takes the lock of folder dir, letting go of the one held before.
    Result lock(const QString &dir);
    // The user's choice, where the file system cannot lock: takes the lock
    // of another computer that holder() named, if the file still names it,
    // writing over its text in place. Elsewhere the same as lock().
    Result takeOver(const QString &dir, const Holder &seen);
    // Removes the lock file while it is still this lock's own, then lets go.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    // True when the lock is held for the folder dir names.
    bool covers(const QString &dir) const;
    // True while the lock path of the held folder names the held file: it
    // was neither removed nor replaced (taken over elsewhere).
    bool stillOwn() const;
    // After the held folder's name went to a folder whose lock file is
    // handOver()'s copy (no links on that disk): holds the lock of the file
    // now at the name, letting go of the old one without removing anything.
    // True when the lock path names the held file afterwards.
    bool followName();
    // The held folder was renamed to dir: the lock held is that folder's there.
    void moved(const QString &dir) { m_dir = dir; }
    // Who holds the lock that the last lock() found in use.
    const Holder &holder() const { return m_holder; }
    // True when a program holds the lock of folder dir; looked at without
    // taking it or changing anything. False where nothing locks.
    static bool isHeldIn(const QString &dir);

    static QString fileName() { return QStringLiteral(".panel.lock"); }
    static QString pathIn(const QString &dir) { return dir + QLatin1Char('/') + fileName(); }
    // The lock file, and the helper that earlier versions left beside it
    // (a project entry, never opened).
    static bool isLockFileName(const QString &name);

    // Before the folder `to` takes the place of `from` (exchanged or
    // renamed): puts the lock file held for `from` into `to` as well. A
    // second link keeps the held file, so the folder at that name is locked
    // by this program at every instant. Where links are refused it is a copy
    // of the text, which nobody locks: the lock that holds `from` then calls
    // followName() once the folder is in place.
    static bool handOver(const QString &from, const QString &to);

    // Test seam: called before each of these system calls with the lock
    // file's path; a non-zero return makes the call fail with it as errno
    // (ENOLCK: a file system that cannot lock; EROFS: a read-only one). The
    // hook may sleep to slow its caller. An empty hook removes it.
    enum class Call { Open, Lock, Link };
    using Hook = std::function<int(Call call, const QString &path)>;
    static void setTestHook(Hook hook);

private:
    // seen: the holder the user chose to take over; own: the text of the
    // lock this one held before (followName), taken back where it is found.
    Result take(const QString &dir, const Holder *seen, const QByteArray *own);
    // Keeps fd as the held lock of dir and writes this program's text.
    bool hold(int fd, const QString &dir, bool textOnly, const QByteArray *keepText);

    int m_fd = -1;
    QString m_dir;
    bool m_textOnly = false;   // the file system cannot lock: the text is the lock
    QByteArray m_text;         // what this lock wrote into the file
    Holder m_holder;
};

} // namespace project
