#include "app/recentprojects.h"

#include "app/applog.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

RecentProjects::RecentProjects(const QString &fileName)
    : m_fileName(fileName)
{
}

bool RecentProjects::load()
{
    QFile file(m_fileName);
    if (!file.exists()) {
        if (file.open(QIODevice::WriteOnly))
            file.close();
        m_paths.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A blank line names no project.
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    m_paths = lines.mid(0, MaxCount);
    return true;
}

bool RecentProjects::save() const
{
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcApp) << "project.rcp:" << file.errorString();
        return false;
    }
    file.write(m_paths.join(QLatin1Char('\n')).toUtf8());
    if (!file.commit()) {
        qCDebug(lcApp) << "project.rcp:" << file.errorString();
        return false;
    }
    return true;
}

void RecentProjects::add(const QString &path)
{
    const int at = m_paths.indexOf(path);
    if (at > 0) {
        m_paths.move(at, 0);
    } else if (at < 0) {
        while (m_paths.size() >= MaxCount)
            m_paths.removeLast();
        m_paths.prepend(path);
    }
}
