#pragma once

#include "model/lockedfile.h"
#include "model/uniquefd.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace project {

// Makes one running copy of the program the only writer of a project
// folder. The system holds the lock: an open-file-description write lock
// and a flock (which earlier versions of the program hold) on the one open
// file "<folder>/.panel.lock" (the flock alone on a kernel without the
// first), kept open while the project is open and released by the system
// however the program ends. Every lock call and every question whether a
// lock is held goes through the LockedFile that owns the file; how it is
// locked (LockedFile::Style) is what the system answered to its lock call.
// A lock file whose lock nobody holds is taken, whatever it says; its text
// (process, program, computer, machine, boot, since when, the folder it
// locks) only names the holder in messages, and the folder it locks tells
// a lock file shared by a link from the folder's own. A text is written
// over the one before, a shorter one with line feeds to the old length,
// then the file is cut to it: what a kill leaves is one text or the other.
// A new lock file is
// made under a name of its own and takes the lock's name with its text
// (but on a full disk, where the system's lock holds without it), so none
// is left without it. Nothing here waits: a lock path that is no regular
// file is looked at and never opened, a helper file beside the lock is
// never looked at.
//
// The lock file is only ever the program's own: only its owner may open
// it (it is made so), and one with more than one link, of another user,
// that other users may open, or that this program may not write, is never
// written into. Where no copy of the program holds it and the folder can
// be written it is replaced by a new file (made and locked under a name of
// its own, then swapped with it); otherwise no lock is made (Unavailable,
// see refusal()). Only a lock of the program's own kind holds the project:
// an open-file-description write lock, or a flock of a copy of the
// program; an open-file read lock, a process's fcntl or lockf lock, or
// any lock that another program holds is nobody's, and the file is
// replaced the same way. So is one shared by a link with another folder
// whose copy holds it there (a copy of the project made with links while
// it was open). Who holds a lock is told by the system where it says (the
// process that holds it, an open-file lock's by the process whose open
// file holds it; a lock the system's list lacks, or lists after it was let
// go, is checked with the kernel, and one let go while it was looked at is
// looked at again), else by the file's text where it names a copy that
// runs here; a copy replacing the file is named from the new file it holds
// beside it, and one that locks the old file meanwhile steps back. A new
// lock file never takes the name over a file that came there meanwhile.
// Who holds it is looked for for about a second of wall time in one user
// action at most, however many open files the computer has and however
// busy it is: a lock the system reports that the look has not accounted
// for by then holds, as it names it (Holder::outOfTime where it names nobody).
//
// Where the file system cannot lock (some network shares), the text stands
// in: a lock naming nobody, or a process of this computer that is not this
// program (or began after the lock was written, or ran before the computer
// was started again), is taken; one of this program running here is in
// use; one of another computer is taken over only on request (takeOver).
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
        QString boot;      // the id of the computer's boot, where the text names one
        QDateTime since;
        QString user;      // the user it runs as, where the system says and it is another than this one
        // The file system cannot lock and the text names a program of
        // another computer: whether it still runs cannot be told, and the
        // user may take the lock over.
        bool mayTakeOver = false;
        // A lock holds it whose process this one cannot see (another user's,
        // or one in another process namespace): which program it is cannot
        // be told, and it is named by nothing.
        bool unseen = false;
        // A lock holds it, and the computer has so many open files that the
        // processes were not all looked into in time: which program holds it
        // was not found, and it is named by nothing.
        bool outOfTime = false;
        // The lock file names somebody (it may be empty: being written this
        // instant, or left by a program killed while it wrote it).
        bool isNamed() const { return pid > 0 || !host.isEmpty(); }
        // The holder is a program of this computer (its host name, and its
        // machine id where both are known: cloned computers keep their host
        // name) ...
        bool ofThisComputer() const;
        // ... that runs: since this boot of the computer, where both boot
        // ids are known, its process is this program and began before the
        // lock was written (since).
        bool runsHere() const;
        // The same program of the same computer.
        bool sameAs(const Holder &other) const;
    };
    // Why no lock could be made (Unavailable).
    struct Refusal
    {
        enum Kind {
            None,
            Folder,       // the folder cannot be written
            Links,        // the lock file has more than one link
            OtherUser,    // the lock file belongs to another user
            Unwritable,   // the lock file cannot be written by this program
            Open,         // the lock file cannot be opened (by this user: see user)
            OpenToOthers, // other users may open the lock file
            Locked,       // another program (not this one) holds a lock on the lock file: see holder
            Changed,      // lockExisting(): the lock file is gone, or no longer holds the text looked at
        };
        Kind kind = None;
        int error = 0;   // the system's error: why it could neither be made nor replaced
        QString user;    // Open: the user the lock file belongs to, where it is another
        Holder holder;   // Locked: the program that holds it
    };
    // What a look at a folder's lock finds, without taking it.
    struct Look
    {
        enum State {
            Free,      // no lock file, or nobody holds it
            Held,      // a program holds it
            NoLocks,   // the file system cannot lock: holder is what the text says
        };
        State state = Free;
        Holder holder;   // NoLocks: what the text says; Held: who holds it
    };

    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(ProjectLock &&other) noexcept = default;
    ProjectLock &operator=(ProjectLock &&other) noexcept;
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // Takes the lock of folder dir, letting go of the one held before.
    Result lock(const QString &dir);
    // The user's choice, where the file system cannot lock: takes the lock
    // of another computer that holder() named, if the file still names it,
    // writing over its text in place. Elsewhere the same as lock().
    Result takeOver(const QString &dir, const Holder &seen);
    // Takes the lock of folder dir only through the lock file there that
    // holds text (looked at by the caller and found to be the program's):
    // no lock file is made, one that is gone or holds another text
    // meanwhile is left as it is (Unavailable, Changed), and so is one that
    // any program holds a lock on (InUse: never replaced).
    Result lockExisting(const QString &dir, const QByteArray &text);
    // Removes the lock file while it is still this lock's own, then lets go.
    void unlock();
    // Lets go without removing the lock file: for a folder being taken
    // apart, whose files then go with it, each closed before it is removed
    // (a FUSE file system keeps a file removed while open under a name of
    // its own).
    void letGo();
    bool isLocked() const { return m_file.valid(); }
    // True when the lock is held for the folder dir names.
    bool covers(const QString &dir) const;
    // True while the lock path of the held folder names the held file: it
    // was neither removed nor replaced (taken over elsewhere).
    bool stillOwn() const;
    // True where the lock path of the folder dir names the held file: dir
    // is the folder locked (under whatever name it has now).
    bool heldIn(const QString &dir) const;
    // The held folder was renamed to dir: the lock held is that folder's there.
    void moved(const QString &dir) { m_dir = dir; }
    // Who holds the lock that the last lock() found in use.
    const Holder &holder() const { return m_holder; }
    // Why the last lock() could make no lock.
    const Refusal &refusal() const { return m_refusal; }
    // The lock of folder dir, looked at without taking it or changing
    // anything. Held only by a copy of the program; a lock of another
    // program on the file is no lock of the project's.
    static Look lookIn(const QString &dir);

    static QString fileName() { return QStringLiteral(".panel.lock"); }
    static QString pathIn(const QString &dir) { return dir + QLatin1Char('/') + fileName(); }
    // The lock file, the helper that earlier versions left beside it (a
    // project entry, never opened) and a new lock file that is made to
    // replace one that is not the program's own.
    static bool isLockFileName(const QString &name);
    // Whether text is what the program writes into its lock file, every
    // line in its place as the program writes it: its process (a number),
    // its own name, the computer's name, machine and boot ids (where the
    // system gives them), the time it was taken (UTC, to the second) and
    // the folder it locks (a number, where the system gives it), each line
    // ended by a line feed; empty lines after them are what a rewrite to a
    // shorter text left where it was stopped before its cut. Another
    // program's text, one with a line more or less, or none, is not.
    static bool isProgramsText(const QByteArray &text);
    // The holder a lock text names (nobody where it names none).
    static Holder holderIn(const QByteArray &text);
    // Whether the process pid of this computer runs this program (a copy of
    // it, or this one).
    static bool runsThisProgram(qint64 pid);
    // The process pid of this computer as a holder: its program, the
    // computer and the user it runs as, where another; nobody for no
    // process (0). The one way a holder is made from a process.
    static Holder processHolder(qint64 pid);

    // Test seam: called before each of these system calls with the lock
    // file's path; a non-zero return makes the call fail with it as errno
    // (ENOLCK: a file system that cannot lock; EROFS: a read-only one). The
    // hook may sleep or wait to hold its caller there. Open and Lock
    // are the calls of their names (Lock also a look at whether it is held);
    // Replace the making of a new lock file, where there is none or in the
    // place of one that is not the program's own, Rename its renaming to
    // the lock's name; Write the writing of its text (an error there is
    // ignored where the system holds the lock of a file already there, and
    // for lack of room, of a new one), Cut the cutting of the file to the
    // text's length once it is written. An empty hook removes it.
    enum class Call { Open, Lock, Replace, Write, Rename, Cut };
    using Hook = std::function<int(Call call, const QString &path)>;
    static void setTestHook(Hook hook);

private:
    struct Taking;   // one take(): the folder, and the file found at the lock path
    struct Turn;     // where a step of take() leads: on, to another look, or to a result
    using Step = Turn (ProjectLock::*)(Taking &t);

    // seen: the holder the user chose to take over; existing: the text the
    // lock file there must hold (none is made).
    Result take(const QString &dir, const Holder *seen, const QByteArray *existing = nullptr);
    // The steps of one look at the lock path, in their order.
    Turn openFile(Taking &t);            // opens what is at the lock path, a regular file only, or makes one
    Turn lockFile(Taking &t);            // locks it: for writing where it is the program's own, else for reading
    Turn decideByText(Taking &t);        // where nothing locks, its text says whether it is free
    Turn replaceForeign(Taking &t);      // a file that is not the program's own is replaced
    Turn holdFile(Taking &t);            // the file is the held lock, unless a copy replaces it meanwhile
    // A file this user may not open (the open failed with error).
    Turn unopenedFile(Taking &t, int error);
    // A file that another program holds a lock on.
    Turn busyFile(Taking &t);
    // Makes the lock file where t found none: under the one name beside it
    // that every copy making it shares (they take turns by its lock), with
    // this program's text, then put in place while no lock file is there.
    // So a lock file never stands without its text, and what a copy killed
    // meanwhile leaves is a staging file of the lock's.
    Turn create(Taking &t);
    // Gives the new lock file fd, made at freshName with text in it, the
    // lock's name, and holds it: where no lock file is there (replacing: in
    // the place of the one t found), never over a file that came meanwhile.
    Turn putInPlace(Taking &t, LockedFile fd, const QByteArray &freshName, const QByteArray &text, bool replacing);
    // Puts a new lock file of this program's, locked, in the place of the
    // one t found at the lock path, which is not its own (t's refusal kind)
    // and which no copy of the program holds for this folder, as t's guard
    // tells. In use when another copy replaces it at the same time; another
    // look when the file at the path is no longer the one found or was
    // taken meanwhile. Unavailable with the system's error where it cannot
    // be done.
    Turn replace(Taking &t);
    // Keeps file as the held lock of dir and writes this program's text; the
    // system's error where the text is the lock and cannot be written.
    int hold(LockedFile file, const QString &dir);
    // Keeps file, whose text is text, as the held lock of dir.
    void keep(LockedFile file, const QString &dir, const QByteArray &text);
    // Lets go of the lock just held, leaving its file, with textBefore put
    // back where the text is the lock, to a copy that replaces it.
    void stepBack(const QByteArray &textBefore);
    Result refuse(Refusal::Kind kind, int error);
    // Refused for t's reason (kind, and who holds it or owns it where known).
    Turn refuse(const Taking &t, int error);
    Turn inUse(const Holder &holder);

    LockedFile m_file;   // the held lock file, and how it is locked
    QString m_dir;
    QByteArray m_text;     // what this lock wrote into the file
    Holder m_holder;
    Refusal m_refusal;
};

} // namespace project
