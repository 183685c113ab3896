#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs program with the test's environment plus `extra` until it ends, or
// kills it after timeoutMs; false when it had to be killed. The toolkit gets
// a runtime folder of its own, so that a quiet child writes nothing to stderr.
inline bool runToEnd(QProcess &process, const QString &program, const QStringList &arguments = {},
                     const QProcessEnvironment &extra = {}, int timeoutMs = 60000)
{
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (process.waitForStarted() && process.waitForFinished(timeoutMs))
        return true;
    process.kill();
    process.waitForFinished();
    return false;
}
