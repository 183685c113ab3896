#pragma once

// Other processes holding something of a project while a test runs, and
// what a folder holds.

#include "childprocess.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Every entry below dir with its bytes (folders "<dir>"), lock files too.
inline QMap<QString, QByteArray> everyEntry(const QString &dir)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(dir).relativeFilePath(path), QFileInfo(path).isDir() ? "<dir>" : readFile(path));
    }
    return out;
}

// Another process that holds one thing at a time for as long as this
// lives, so that one process stands for many holders in turn: take, run in
// it for each request, takes what the request names once what it held
// before is let go (an empty request: only that).
class ChildServing
{
public:
    explicit ChildServing(const std::function<bool(const QByteArray &)> &take)
    {
        int requests[2];
        int replies[2];
        if (::pipe(requests) != 0 || ::pipe(replies) != 0)
            return;
        m_pid = forkAlone();
        if (m_pid == 0) {
            ::close(requests[1]);
            ::close(replies[0]);
            QByteArray request;
            char c;
            while (::read(requests[0], &c, 1) == 1) {
                if (c != '\n') {
                    request += c;
                    continue;
                }
                const char said = take(request) ? 'y' : 'n';
                request.clear();
                if (::write(replies[1], &said, 1) != 1)
                    break;
            }
            ::_exit(0);
        }
        ::close(requests[0]);
        ::close(replies[1]);
        m_requests = requests[1];
        m_replies = replies[0];
    }
    ~ChildServing()
    {
        ::close(m_requests);
        ::close(m_replies);
        if (m_pid > 0)
            waitForChild(m_pid, nullptr, "end");
    }
    ChildServing(const ChildServing &) = delete;
    ChildServing &operator=(const ChildServing &) = delete;
    // Whether it holds what request names now (empty: it lets go).
    bool hold(const QByteArray &request)
    {
        const QByteArray line = request + '\n';
        QByteArray said;
        return m_pid > 0 && ::write(m_requests, line.constData(), size_t(line.size())) == line.size()
               && readFromChild(m_replies, m_pid, &said, ("take " + request).constData(), 1) && said == "y";
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_requests = -1;
    int m_replies = -1;
};

// Another program: a child process that takes something (take, run in it,
// says whether it took it) and holds it while this lives.
class ChildHolding : public ChildServing
{
public:
    explicit ChildHolding(const std::function<bool()> &take)
        : ChildServing([take](const QByteArray &request) { return request.isEmpty() || take(); })
        , m_held(hold("take"))
    {
    }
    bool isHeld() const { return m_held; }

private:
    bool m_held = false;
};

// Another program that holds one of SQLite's locks on one database at a
// time, for as long as this lives: in a read transaction ("read"), BEGIN
// IMMEDIATE ("immediate") or an exclusive transaction ("exclusive").
class TransactionServing
{
public:
    explicit TransactionServing(const QString &kind)
    {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sqliteholder"), {kind});
        startWithin(m_process, "start");
    }
    ~TransactionServing()
    {
        m_process.closeWriteChannel();
        finishWithin(m_process, "end as its input closed");
    }
    TransactionServing(const TransactionServing &) = delete;
    TransactionServing &operator=(const TransactionServing &) = delete;
    // Whether it holds the database of folder now (empty: it lets go).
    bool hold(const QString &folder)
    {
        m_process.write(folder.isEmpty() ? QByteArray("\n") : QFile::encodeName(folder + QStringLiteral("/panel.db")) + '\n');
        if (!lineWithin(m_process, qPrintable("hold " + folder)))
            return false;
        return m_process.readLine().trimmed() == (folder.isEmpty() ? "released" : "held");
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

// Another program that holds one of SQLite's locks (kind) on the database in
// folder while it lives.
class TransactionHolder : public TransactionServing
{
public:
    explicit TransactionHolder(const QString &folder, const QString &kind = QStringLiteral("exclusive"))
        : TransactionServing(kind)
        , m_held(hold(folder))
    {
    }
    bool isHeld() const { return m_held; }

private:
    bool m_held = false;
};
