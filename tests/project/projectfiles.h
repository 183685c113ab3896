#pragma once

#include "childprocess.h"
#include "ownmounts.h"
#include "testsupport.h"

#include "model/safefile.h"
#include "project/procfacts.h"
#include "project/projectlock.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

// Every entry below dir with its bytes; folders map to "<dir>", links to
// their target. Two equal trees hold the same files with the same bytes.
// The lock file of a program that has the project open is left out.
inline QMap<QString, QByteArray> fileTree(const QString &dir)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi(path);
        if (project::ProjectLock::isLockFileName(fi.fileName()))
            continue;
        const QString key = QDir(dir).relativeFilePath(path);
        if (fi.isSymLink())
            out.insert(key, "-> " + fi.symLinkTarget().toUtf8());
        else if (fi.isDir())
            out.insert(key, "<dir>");
        else
            out.insert(key, readFile(path));
    }
    return out;
}

// The tests look for the holders of locks on a clock that stands still: a
// look ends once it has looked everywhere, so what it finds does not depend
// on what else the computer runs. A test of the bound on that look sets a
// clock of its own, and puts this one back.
inline void untimedNaming()
{
    procfacts::setTestClock([] { return qint64(0); });
}
// From the start of every test program that includes this (and of its children).
inline const bool namingUntimed = (untimedNaming(), true);

// Copies the folder from, with all it holds, to the folder to.
inline void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (QFileInfo(path).isDir())
            QDir().mkpath(target);
        else
            writeFile(target, readFile(path));
    }
}

// The text this program writes into a lock file.
inline QByteArray theProgramsLockText()
{
    QTemporaryDir scratch;
    project::ProjectLock lock;
    return lock.lock(scratch.path()) == project::ProjectLock::Taken
               ? readFile(project::ProjectLock::pathIn(scratch.path()))
               : QByteArray();
}

// Leaves dbFile with a journal to roll back: a writer that grew the
// database inside a transaction (after first, where given), past its
// cache, killed before it ended.
inline bool leaveHotJournal(const QString &dbFile, const QString &first = QString())
{
    const pid_t child = forkAlone();
    if (child == 0) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killed writer"));
        db.setDatabaseName(dbFile);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("pragma cache_size = 10") && q.exec("begin") && (first.isEmpty() || q.exec(first))
                && q.exec("create table filler(data blob)")
                && q.prepare("insert into filler values (?)")) {
                for (int i = 0; i < 16; ++i) {
                    q.addBindValue(QByteArray(64 * 1024, char('a' + i)));
                    q.exec();
                }
            }
        }
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    return child > 0 && waitForChild(child, &status, "be killed in its transaction") && WIFSIGNALED(status);
}

// Makes in folder what files names, each "name=content": a folder
// ("<dir>"), a FIFO ("<fifo>"), a link ("<link:target>"), the program's
// lock text ("<lock>"), an SQLite database with a table holding a row
// ("<db:table>", none for "<db:>", no row for "<db:table empty>") or one in
// write-ahead-log mode with its log and index beside it ("<wal db:table>"),
// the journal a writer of the database beside it (named without
// "-journal") left to roll back ("<hot journal>", see leaveHotJournal()),
// the file's first page of 4096 bytes made zeros, the rest kept
// ("<zeroed page>"), or the bytes given.
inline void makeFiles(const QString &folder, const QStringList &files)
{
    for (const QString &f : files) {
        const QString path = folder + '/' + f.section('=', 0, 0);
        const QString content = f.section('=', 1);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (content == "<dir>") {
            QVERIFY(QDir().mkpath(path));
        } else if (content == "<fifo>") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (content.startsWith("<link:")) {
            QVERIFY(QFile::link(content.mid(6).chopped(1), path));
        } else if (content == "<lock>") {
            writeFile(path, theProgramsLockText());
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        } else if (content == "<hot journal>") {
            QVERIFY(path.endsWith("-journal") && leaveHotJournal(path.chopped(8)));
        } else if (content == "<zeroed page>") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write(QByteArray(4096, '\0')) == 4096);
        } else if (content.startsWith("<db:") || content.startsWith("<wal db:")) {
            const bool wal = content.startsWith("<wal");
            QString table = content.section(':', 1).chopped(1);
            const bool rows = !table.endsWith(" empty");
            table = table.section(' ', 0, 0);
            // A log and index stay only while a connection is open: copied from a scratch database then.
            QTemporaryDir scratch;
            const QString file = wal ? scratch.filePath("panel.db") : path;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec("pragma user_version = 7"));
                QVERIFY(!wal || (q.exec("pragma journal_mode = wal") && q.next() && q.value(0) == "wal"));
                QVERIFY(table.isEmpty() || q.exec("create table " + table + " (type)"));
                QVERIFY(table.isEmpty() || !rows || q.exec("insert into " + table + " values ('call the electrician')"));
                for (const QString suffix : {"", "-wal", "-shm"})
                    QVERIFY(!wal || QFile::copy(file + suffix, path + suffix));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        } else {
            writeFile(path, content.toUtf8());
        }
    }
}

// A process that has ended.
inline qint64 endedProcess()
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    waitForChild(ended, nullptr, "end");
    return ended;
}

// Fails the safe writer's step for files whose name ends in `name` while it lives.
struct FullDisk
{
    FullDisk(safefile::Step failing, const QString &name)
    {
        safefile::setFailureHook([failing, name](safefile::Step step, const QString &target) {
            return step == failing && target.endsWith(name) ? ENOSPC : 0;
        });
    }
    ~FullDisk() { safefile::setFailureHook({}); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
};

// A small disk of its own (tmpfs, mounted with options such as
// "size=700k,nr_inodes=200") at the folder at, while it lives, in the
// test's own mount namespace (ownmounts.h); the mount needs root: where() is
// empty, and why() says why, where it cannot be had.
// Filler files take its room or its files so that a save or an open finds
// it as full as a test wants.
class SmallDisk
{
public:
    SmallDisk(const QString &at, const QByteArray &options)
    {
        if (!ownmounts::refused.empty()) {
            m_why = QByteArray::fromStdString(ownmounts::refused);
        } else if (!QDir().mkpath(at)) {
            m_why = "no folder to mount the disk at";
        } else if (::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_why = "no small disk can be mounted here (" + QByteArray(std::strerror(errno)) + "; it needs root)";
        } else {
            m_where = at;
        }
    }
    ~SmallDisk()
    {
        if (!m_where.isEmpty() && ::umount(QFile::encodeName(m_where).constData()) != 0)
            ::umount2(QFile::encodeName(m_where).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    const QString &where() const { return m_where; }
    const char *why() const { return m_why.constData(); }

    qint64 freeBytes() const
    {
        struct statvfs st;
        return ::statvfs(QFile::encodeName(m_where).constData(), &st) == 0 ? qint64(st.f_bavail) * st.f_frsize : -1;
    }
    // Leaves exactly free bytes free (a multiple of the disk's 4 KB pages);
    // false where less is free.
    bool leave(qint64 free)
    {
        const qint64 fill = freeBytes() - free;
        if (fill < 0)
            return false;
        QFile filler(m_where + "/filler-room");
        return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(fill, 'x')) == fill && filler.flush()
               && freeBytes() == free;
    }
    // Makes empty files until the disk can take no more.
    void takeEveryFile()
    {
        for (int i = 0;; ++i) {
            const int fd = ::open(QFile::encodeName(m_where + "/filler-" + QString::number(i)).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                return;
            ::close(fd);
        }
    }
    // Removes the fillers: the room and the files come back.
    void freeAll()
    {
        for (const QString &name : QDir(m_where).entryList({"filler-*"}, QDir::Files))
            QFile::remove(m_where + '/' + name);
    }
    // Removes everything on the disk.
    void empty()
    {
        const QStringList names = QDir(m_where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            const QString path = m_where + '/' + name;
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }

private:
    QString m_where;
    QByteArray m_why;
};
