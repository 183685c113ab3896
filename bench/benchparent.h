#pragma once

// What the benches that start child processes (see benchchild.h) share: a
// project written into its own folder with its marker file, a child run with
// its figures read back, and the median of its samples.

#include "benchchild.h"

#include "model/panelparameter.h"
#include "model/records.h"
#include "project/databasehandler.h"
#include "project/projectfolder.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace benchparent {

// The median of samples; 0 when there are none.
inline double median(QList<double> v)
{
    if (v.isEmpty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2.0;
}

// Writes the project p as a save does, with its marker file `marker` (a
// ".prj" path); false when any step fails.
inline bool saveProject(const QString &marker, const Parameter_S &p)
{
    DatabaseHandler h;
    h.setPanel(p.panel);
    PanelParameter::getInstance()->setPanel(p.panel);
    if (!h.setProjectPath(marker) || !DatabaseHandler::makeProjectDirs(h.getProjectDirName())
        || !h.connectDatabase(h.getDatabaseFileName()))
        return false;
    project::ProjectFolder folder(h.getProjectDirName());
    const bool ok = h.exportsql(p, folder);
    h.closeDatabase();
    QFile f(marker);
    return ok && f.open(QIODevice::WriteOnly) && f.write("# project\n") > 0;
}

// Runs the child program in workDir with the spawn time and args, and puts
// the figures it prints into *figures; the error, empty when it ran.
inline QString runChild(const QString &program, const QStringList &args, const QString &workDir,
                        QMap<QString, double> *figures)
{
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(workDir);
    p.setArguments(QStringList{QString::number(benchchild::monotonicNs())} + args);
    p.start();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    const QList<QByteArray> pairs = p.readAllStandardOutput().simplified().split(' ');
    for (const QByteArray &pair : pairs) {
        const QList<QByteArray> f = pair.split('=');
        bool ok = false;
        const double value = f.value(1).toDouble(&ok);
        if (f.size() != 2 || !ok)
            return program + QStringLiteral(" printed: ") + QString::fromLatin1(pair);
        figures->insert(QString::fromLatin1(f.at(0)), value);
    }
    return QString();
}

} // namespace benchparent
