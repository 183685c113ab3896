// The safe whole-file writer: a failure at any step below it (a full disk
// injected through its seam) leaves the old file and its folder exactly as
// they were and gives the reason; special files are never replaced.
#include "heldfile.h"
#include "testsupport.h"

#include "model/safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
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
    ::waitpid(child, nullptr, 0);
    return child;
}

// The staging name a writer that has ended gave target.
QString endedWritersName(const QString &target)
{
    return safefile::stagingNameFor(target).replace(QRegularExpression("\\.\\d+-(\\d+)\\.saving$"),
                                                    "." + QString::number(deadPid()) + "-\\1.saving");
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
        QVERIFY(safefile::write(file, "short"));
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
        const bool written = safefile::write(file, "new", &error);
        safefile::setFailureHook({});
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(readFile(file), QByteArray("new"));
        QCOMPARE(readFile(theirs), QByteArray("being written"));
        QCOMPARE(listing(m_dir->path()).size(), 2);
    }

    void newFileTakenByACleanUp_data()
    {
        QTest::addColumn<bool>("removed");   // the clean-up removed it before the writer locked it
        QTest::newRow("a clean-up holds it") << false;
        QTest::newRow("a clean-up took it away") << true;
    }
    // A clean-up of another copy that found this writer's new file in the
    // instant before its writer locked it (empty, and its lock free) takes
    // it away: the writer goes on under the next name.
    void newFileTakenByACleanUp()
    {
        QFETCH(bool, removed);
        const QString file = path("configure.ini");
        std::optional<HeldFile> cleanUp;
        bool once = false;
        safefile::setFailureHook([&](Step step, const QString &target) {
            if (step == Step::Lock && !once) {
                once = true;
                // Its read lock, and the name gone, as a clean-up leaves them.
                cleanUp.emplace(path(target), F_RDLCK);
                QFile::remove(path(target));
                if (removed)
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

    void linkIsReplacedNotFollowed()
    {
        writeFile(path("outside.txt"), "outside");
        QVERIFY(QFile::link(path("outside.txt"), path("export.mes")));
        QVERIFY(safefile::write(path("export.mes"), "telegrams"));
        QCOMPARE(readFile(path("outside.txt")), QByteArray("outside"));
        QVERIFY(!QFileInfo(path("export.mes")).isSymLink());
        QCOMPARE(readFile(path("export.mes")), QByteArray("telegrams"));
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
