#pragma once

#include "testsupport.h"

#include "model/safefile.h"
#include "project/projectlock.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <cerrno>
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

// A process that has ended.
inline qint64 endedProcess()
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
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
