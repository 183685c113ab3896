// The safe whole-file writer: a failure at any step below it (a full disk
// injected through its seam) leaves the old file and its folder exactly as
// they were and gives the reason; special files are never replaced.
#include "childprocess.h"
#include "heldfile.h"
#include "testsupport.h"

#include "model/lockedfile.h"
#include "model/safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <QRegularExpression>

#include <cerrno>
#include <cstddef>
#include <iterator>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using safefile::Step;

Q_DECLARE_METATYPE(safefile::Step)

namespace {

// Every entry of the folder with its bytes.
QMap<QString, QByteArray> listing(const QString &dir)
{
    QMap<QString, QByteArray> out;
    for (const QFileInfo &e : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot))
        out.insert(e.fileName(), e.isSymLink() ? "-> " + e.symLinkTarget().toUtf8()
                                 : e.isFile()  ? readFile(e.filePath())
                                               : QByteArray("<special>"));
    return out;
}

// A process that has ended.
qint64 deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    waitForChild(child, nullptr, "end");
    return child;
}

// The staging name a writer that has ended gave target.
QString endedWritersName(const QString &target)
{
    return safefile::stagingNameFor(target).replace(QRegularExpression("\\.\\d+-(\\d+)\\.saving$"),
                                                    "." + QString::number(deadPid()) + "-\\1.saving");
}

// From now on the system answers lock calls of this process with error:
// every one (fcntl's locks of both kinds and flock), or only the
// open-file-description ones. False where the system cannot be told so (no
// seccomp filters here).
bool answerLockCallsFromNowOn(int error, bool openFileOnly)
{
#if defined(__x86_64__)
    constexpr quint32 Arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr quint32 Arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    const quint32 answer = SECCOMP_RET_ERRNO | (quint32(error) & SECCOMP_RET_DATA);
    // flock (no call where open-file locks only), and fcntl's commands
    // F_GETLK to F_SETLKW and F_OFD_GETLK to F_OFD_SETLKW.
    const quint32 flockCall = openFileOnly ? ~0u : quint32(__NR_flock);
    const quint32 first = openFileOnly ? F_OFD_GETLK : F_GETLK;
    const quint32 last = openFileOnly ? F_OFD_SETLKW : F_SETLKW;
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, flockCall, 6, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fcntl, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, first, 0, 4),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, last, 0, 2),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, F_OFD_GETLK, 0, 2),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, F_OFD_SETLKW, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, answer),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
}

// Takes the lock other names ("an open-file write lock", "a lockf", "an
// exclusive flock") on the file at path through a descriptor of its own,
// which it gives; -1 where it could not.
int lockOfAnother(const QByteArray &path, const QString &other)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    const bool locked = other == "a lockf"               ? ::lockf(fd, F_TLOCK, 0) == 0
                        : other == "an exclusive flock" ? ::flock(fd, LOCK_EX | LOCK_NB) == 0
                                                        : ::fcntl(fd, F_OFD_SETLK, &range) == 0;
    return fd >= 0 && locked ? fd : -1;
}

// Fails the step with errno error while it lives.
struct InjectedFailure
{
    InjectedFailure(Step failing, int error)
    {
        safefile::setFailureHook([failing, error](Step step, const QString &) {
            return step == failing ? error : 0;
        });
    }
    ~InjectedFailure() { safefile::setFailureHook({}); }
};

} // namespace

class TstSafeFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir *m_dir = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void failureLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("existing");
        const QList<QPair<const char *, Step>> steps = {{"create", Step::Create}, {"write", Step::Write},
                                                        {"flush to disk", Step::Sync}, {"close", Step::Close},
                                                        {"rename", Step::Rename}};
        for (const auto &[name, step] : steps) {
            QTest::newRow(qPrintable(QString("%1, over a file").arg(name))) << step << true;
            QTest::newRow(qPrintable(QString("%1, new file").arg(name))) << step << false;
        }
    }
    void failureLeavesEverythingAsItWas()
    {
        QFETCH(Step, step);
        QFETCH(bool, existing);
        const QString file = path("list.addr");
        if (existing)
            writeFile(file, "old content, longer than the new one\n");
        const QMap<QString, QByteArray> before = listing(m_dir->path());

        QString error;
        bool written = true;
        {
            InjectedFailure full(step, ENOSPC);
            written = safefile::write(file, "new\n", &error);
        }
        QVERIFY(!written);
        QCOMPARE(error, qt_error_string(ENOSPC));
        QCOMPARE(listing(m_dir->path()), before);

        // Without the failure the same write goes through.
        QVERIFY(safefile::write(file, "new\n", &error));
        QCOMPARE(readFile(file), QByteArray("new\n"));
        QCOMPARE(listing(m_dir->path()).keys(), QStringList{"list.addr"});
    }

    void replacesTheWholeFile()
    {
        const QString file = path("version");
        writeFile(file, "a much longer old content");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        // What an interrupted write of a program that no longer runs left
        // goes; a running writer's file stays.
        writeFile(endedWritersName(file), "left over");
        const QString running = safefile::stagingNameFor(file);
        writeFile(running, "being written");
        const QString otherTarget = endedWritersName(file + ".bak");
        writeFile(otherTarget, "another file's");
        QVERIFY(safefile::write(file, "short", nullptr, [](const QByteArray &bytes) { return bytes == "left over"; }));
        QCOMPARE(readFile(file), QByteArray("short"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0640));
        QStringList kept{QFileInfo(otherTarget).fileName(), QFileInfo(running).fileName(), "version"};
        kept.sort();
        QCOMPARE(listing(m_dir->path()).keys(), kept);

        QVERIFY(safefile::write(path("empty"), QByteArray()));
        QCOMPARE(readFile(path("empty")), QByteArray());
    }

    void otherWritersFilesStay_data()
    {
        QTest::addColumn<QString>("name");   // the other writer's file beside the target
        QTest::addColumn<QString>("how");    // "held" by its writer at work; on a disk "without locks";
                                             // "replaced" by another file while the clean-up locks it
        // A live writer whose process this one cannot see (one of another
        // process namespace) may have an ended process's number, and this
        // process's numbers too.
        QTest::newRow("an ended process's number, held") << "ended" << "held";
        QTest::newRow("the name this write takes next, held") << "next" << "held";
        // Where nothing can be locked, nothing tells that its writer is gone.
        QTest::newRow("an ended process's number, without locks") << "ended" << "without locks";
        QTest::newRow("an ended process's number, replaced meanwhile") << "ended" << "replaced";
    }
    // A staging file whose writer is not known to be gone stays, whatever
    // its number says, and the write goes on under a name of its own. A
    // clean-up removes only the file it locked.
    void otherWritersFilesStay()
    {
        QFETCH(QString, name);
        QFETCH(QString, how);
        const QString file = path("configure.ini");
        QString theirs = endedWritersName(file);
        if (name == "next") {
            const QString now = safefile::stagingNameFor(file);
            const QRegularExpressionMatch n = QRegularExpression("-(\\d+)\\.saving$").match(now);
            theirs = now.left(n.capturedStart(1)) + QString::number(n.captured(1).toInt() + 1) + ".saving";
        }
        writeFile(theirs, "being written");
        std::optional<HeldFile> writer;
        if (how == "held") {
            writer.emplace(theirs);
            QVERIFY(writer->isLocked());
        }
        const QString theirName = QFileInfo(theirs).fileName();
        safefile::setFailureHook([&](Step step, const QString &target) {
            if (step != Step::Lock || target != theirName)
                return 0;
            if (how == "without locks")
                return ENOLCK;
            if (how == "replaced") {
                writeFile(path("another"), "being written");
                ::rename(QFile::encodeName(path("another")).constData(), QFile::encodeName(theirs).constData());
            }
            return 0;
        });
        QString error;
        // Told that every leftover of the target is the program's, by its content.
        const bool written = safefile::write(file, "new", &error, [](const QByteArray &) { return true; });
        safefile::setFailureHook({});
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(readFile(file), QByteArray("new"));
        QCOMPARE(readFile(theirs), QByteArray("being written"));
        QCOMPARE(listing(m_dir->path()).size(), 2);
    }

    void newFileTakenByACleanUp_data()
    {
        QTest::addColumn<bool>("removed");   // the clean-up removed it before the writer locked it
        QTest::addColumn<bool>("later");     // it removes it only once the writer went on
        QTest::newRow("a clean-up holds it") << false << false;
        QTest::newRow("a clean-up took it away") << true << false;
        QTest::newRow("a clean-up holds it, about to take it away") << false << true;
    }
    // A clean-up of another copy that found this writer's new file in the
    // instant before its writer locked it (empty, and its lock free) takes
    // it away: the writer goes on under the next name.
    void newFileTakenByACleanUp()
    {
        QFETCH(bool, removed);
        QFETCH(bool, later);
        const QString file = path("configure.ini");
        std::optional<HeldFile> cleanUp;
        QString taken;
        bool once = false;
        safefile::setFailureHook([&](Step step, const QString &target) {
            if (step == Step::Lock && !once) {
                once = true;
                taken = path(target);
                // Its read lock, and the name gone, as a clean-up leaves them.
                cleanUp.emplace(taken, F_RDLCK);
                if (!later)
                    QFile::remove(taken);
                if (removed)
                    cleanUp.reset();
            } else if (step == Step::Write && later && cleanUp) {
                // The clean-up goes on: the file it locked goes.
                QFile::remove(taken);
                cleanUp.reset();
            }
            return 0;
        });
        QString error;
        const bool written = safefile::write(file, "new", &error);
        safefile::setFailureHook({});
        QVERIFY(once);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(readFile(file), QByteArray("new"));
        QCOMPARE(listing(m_dir->path()).keys(), QStringList{"configure.ini"});
    }

    void leftoverKnownByContent_data()
    {
        QTest::addColumn<QByteArray>("text");   // what the ended writer's staging file of the target holds
        QTest::addColumn<bool>("test");         // the write is told what its leftovers hold
        QTest::addColumn<bool>("goes");
        QTest::addColumn<bool>("replaced");   // by the user's notes, as its content is looked at
        QTest::newRow("what the write leaves") << QByteArray("1") << true << true << false;
        QTest::newRow("the user's notes") << QByteArray("my notes") << true << false << false;
        QTest::newRow("nothing told of it") << QByteArray("1") << false << false << false;
        QTest::newRow("the user's notes put in its place as it is looked at") << QByteArray("1") << true << false
                                                                                << true;
    }
    // A staging file of the target, its writer gone, goes before a write
    // only where it holds what the program's write leaves: by its name
    // alone it may be the user's. What goes is the file judged.
    void leftoverKnownByContent()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, test);
        QFETCH(bool, goes);
        QFETCH(bool, replaced);
        const QString file = path("configure.ini");
        const QString theirs = endedWritersName(file);
        writeFile(theirs, text);
        bool looked = false;
        const auto number = [&](const QByteArray &bytes) {
            if (replaced && !looked) {
                writeFile(path("notes"), "my notes");
                ::rename(QFile::encodeName(path("notes")).constData(), QFile::encodeName(theirs).constData());
            }
            looked = true;
            return bytes.toInt() > 0;
        };
        QVERIFY(safefile::write(file, "2", nullptr, test ? safefile::LeftoverTest(number) : safefile::LeftoverTest()));
        QCOMPARE(readFile(file), QByteArray("2"));
        QCOMPARE(!QFileInfo::exists(theirs), goes);
        QCOMPARE(looked, test);
        if (replaced)
            QCOMPARE(readFile(theirs), QByteArray("my notes"));
    }

    void systemWithoutLocks_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("goes");   // the ended writer's staging file beside the target
        QTest::newRow("a whole-file write") << "write" << false;
        QTest::newRow("a clean-up in a folder it holds") << "held folder" << true;
        QTest::newRow("a clean-up that nothing tells of the writer") << "not told" << false;
    }
    // Where the system answers every lock call "no locks" (ENOLCK, below
    // the program), the writer writes under names of its own, and what
    // tells whether a staging file's writer is gone is the folder it wrote
    // in, never a lock that cannot be had.
    void systemWithoutLocks()
    {
        QFETCH(QString, what);
        QFETCH(bool, goes);
        const QString file = path("configure.ini");
        const QString theirs = endedWritersName(file);
        writeFile(theirs, "1");
        const QByteArray folder = QFile::encodeName(m_dir->path());
        const QByteArray probe = QFile::encodeName(path("probe"));
        const pid_t child = forkAlone();
        if (child == 0) {
            if (!answerLockCallsFromNowOn(ENOLCK, false))
                ::_exit(77);
            const int fd = ::open(probe.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            struct flock range = {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &range) == 0 || errno != ENOLCK || ::flock(fd, LOCK_EX) == 0)
                ::_exit(78);
            ::close(fd);
            ::unlink(probe.constData());
            bool ok = true;
            if (what == "write") {
                QString error;
                ok = safefile::write(file, "2", &error, [](const QByteArray &) { return true; });
            } else {
                const int dirfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                const auto all = [](const QString &) { return true; };
                safefile::removeLeftoversAt(dirfd, what == "held folder"
                                                       ? safefile::Cleaning{all, true, &safefile::everyWriterGone}
                                                       : safefile::Cleaning{all, false, {}});
                ::close(dirfd);
            }
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        QVERIFY(waitForChild(child, &status, "write or clean up without locks"));
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("the system cannot be made to refuse locks here (no seccomp filters)");
        QCOMPARE(WEXITSTATUS(status), 0);
        if (what == "write")
            QCOMPARE(readFile(file), QByteArray("2"));
        QCOMPARE(!QFileInfo::exists(theirs), goes);
        QStringList staging = QDir(m_dir->path()).entryList({"*.saving"}, QDir::Files | QDir::Hidden);
        staging.removeOne(QFileInfo(theirs).fileName());
        QCOMPARE(staging, QStringList());
    }

    void leftoversThatStay_data()
    {
        QTest::addColumn<QString>("what");   // under a staging name beside the target
        QTest::addColumn<bool>("held");      // the clean-up holds the folder (its own writers are done)
        QTest::newRow("a FIFO, in a folder held") << "fifo" << true;
        QTest::newRow("this process's staged file, waiting for its commit") << "own staged" << false;
    }
    // What is no regular file is never taken away, and a file this process
    // staged and keeps under its folder's lock until its commit (no lock of
    // its own on it) stays where the clean-up does not hold that folder.
    void leftoversThatStay()
    {
        QFETCH(QString, what);
        QFETCH(bool, held);
        const QString target = path("version");
        QString name;
        const int dirfd = ::open(QFile::encodeName(m_dir->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(dirfd >= 0);
        if (what == "fifo") {
            name = QFileInfo(endedWritersName(target)).fileName();
            QCOMPARE(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
        } else {
            QVERIFY(safefile::stageAt(dirfd, m_dir->path(), "version", "staged", &name));
        }
        const auto all = [](const QString &) { return true; };
        safefile::removeLeftoversAt(dirfd, held ? safefile::Cleaning{all, true, &safefile::everyWriterGone}
                                                : safefile::Cleaning{all, false, &safefile::everyWriterGone});
        ::close(dirfd);
        QVERIFY(QFileInfo::exists(path(name)) || QFileInfo(path(name)).isSymLink());
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path(name)).constData(), &st), 0);
    }

    void linkIsReplacedNotFollowed()
    {
        writeFile(path("outside.txt"), "outside");
        QVERIFY(QFile::link(path("outside.txt"), path("export.mes")));
        QVERIFY(safefile::write(path("export.mes"), "telegrams"));
        QCOMPARE(readFile(path("outside.txt")), QByteArray("outside"));
        QVERIFY(!QFileInfo(path("export.mes")).isSymLink());
        QCOMPARE(readFile(path("export.mes")), QByteArray("telegrams"));
    }

    void lockedFileSaysHowItIsLocked_data()
    {
        QTest::addColumn<QString>("other");       // what another open file holds on it: see lockOfAnother
        QTest::addColumn<bool>("openFileLocks");  // the kernel has open-file-description locks
        QTest::addColumn<int>("injected");        // the error the lock calls are made to fail with
        // What lock(), the style after it and writeLock() answer: "<answer> <style> <write lock>".
        QTest::addColumn<QString>("answers");
        QTest::newRow("nothing") << "nothing" << true << 0 << "taken open-file none";
        QTest::newRow("an open-file write lock") << "an open-file write lock" << true << 0 << "busy none open-file";
        QTest::newRow("a process's lockf") << "a lockf" << true << 0 << "busy none process";
        // The open-file lock taken first is let go.
        QTest::newRow("an exclusive flock") << "an exclusive flock" << true << 0 << "busy none none";
        QTest::newRow("a file system without locks") << "nothing" << true << ENOLCK << "no-locks no-locks -";
        QTest::newRow("no open-file locks, nothing") << "nothing" << false << 0 << "taken flock none";
        QTest::newRow("no open-file locks, an exclusive flock") << "an exclusive flock" << false << 0
                                                                << "busy none flock";
        QTest::newRow("no open-file locks, a process's lockf") << "a lockf" << false << 0 << "taken flock none";
    }
    // A locked file says how the system locked it, and nothing after an
    // answer that it is busy; asked whether another holds a write lock, it
    // says whose kind without taking one (on a kernel without open-file
    // locks, a flock tried and let go), or that nothing can be told where
    // the file system cannot lock.
    void lockedFileSaysHowItIsLocked()
    {
        QFETCH(QString, other);
        QFETCH(bool, openFileLocks);
        QFETCH(int, injected);
        QFETCH(QString, answers);
        const QByteArray file = QFile::encodeName(path(".panel.lock"));
        writeFile(path(".panel.lock"), "");
        int said[2];
        QCOMPARE(::pipe2(said, O_CLOEXEC), 0);
        const pid_t child = forkAlone();
        if (child == 0) {
            const int held = other == "nothing" ? 0 : lockOfAnother(file, other);
            if (held < 0 || (!openFileLocks && !answerLockCallsFromNowOn(EINVAL, true)))
                ::_exit(77);
            static const char *const answerNames[] = {"taken", "busy", "no-locks"};
            static const char *const styleNames[] = {"none", "open-file", "flock", "no-locks"};
            static const char *const lockNames[] = {"none", "open-file", "process", "flock"};
            LockedFile asking(UniqueFd(::open(file.constData(), O_RDWR | O_CLOEXEC)));
            const std::optional<LockedFile::WriteLock> writeLock = asking.writeLock(injected);
            LockedFile locking(UniqueFd(::open(file.constData(), O_RDWR | O_CLOEXEC)));
            const LockedFile::Answer answer = locking.lock(LockedFile::Kind::Write, LockedFile::Flocks::Also, injected);
            const QByteArray text = QByteArray(answerNames[int(answer)]) + ' ' + styleNames[int(locking.style())] + ' '
                                    + (writeLock ? lockNames[int(*writeLock)] : "-");
            ::_exit(::write(said[1], text.constData(), size_t(text.size())) == text.size() ? 0 : 1);
        }
        ::close(said[1]);
        QByteArray text;
        const bool told = readFromChild(said[0], child, &text, "ask and lock");
        ::close(said[0]);
        int status = 0;
        QVERIFY(told && waitForChild(child, &status, "end"));
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("the kernel cannot be made to refuse open-file locks here (no seccomp filters)");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(QString::fromLatin1(text), answers);
    }

    void specialTargetsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void specialTargetsAreRefused()
    {
        QFETCH(QString, kind);
        const QString target = path("configure.ini");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(target));
        const QMap<QString, QByteArray> before = listing(m_dir->path());
        QString error;
        QVERIFY(!safefile::write(target, "2", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(listing(m_dir->path()), before);
    }
};

QTEST_GUILESS_MAIN(TstSafeFile)
#include "tst_safefile.moc"
