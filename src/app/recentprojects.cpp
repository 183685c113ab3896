/*
 * Keeps a short list of paths in memory and mirrors it to a text file. load() replaces the list
 * from the file, while add() changes memory only, so a caller has to call save() afterwards for
 * the change to last.
 */
#include "app/recentprojects.h"

#include "app/applog.h"
#include "app/startup.h"
#include "model/safefile.h"


RecentProjects::RecentProjects(const QString &fileName)
    : m_fileName(fileName)
{
}

bool RecentProjects::load()
{
    QByteArray data;
    bool missing = false;
    if (!startup::readSmallFile(m_fileName, ReadBound + 1, &data, &missing)) {
        if (!missing)
            return false;
        m_paths.clear();
        save();
        return true;
    }
    // One byte beyond the bound was asked for, so a larger size proves that the file goes on. If
    // the kept part has no line feed, lastIndexOf gives -1 and truncate(0) leaves no lines.
    if (data.size() > ReadBound) {
        data.truncate(ReadBound);
        data.truncate(data.lastIndexOf('\n') + 1);   // the cut-off line names no project
    }
    QStringList lines;
    for (QString line : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A blank line names no project.
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    m_paths = lines.mid(0, MaxCount);
    return true;
}

bool RecentProjects::save() const
{
    QString error;
    if (!safefile::write(m_fileName, m_paths.join(QLatin1Char('\n')).toUtf8(), &error)) {
        qCDebug(lcApp) << "project.rcp:" << error;
        return false;
    }
    return true;
}

void RecentProjects::add(const QString &path)
{
    // Position 0 needs no work, so neither branch handles it.
    const int at = m_paths.indexOf(path);
    if (at > 0) {
        m_paths.move(at, 0);
    } else if (at < 0) {
        while (m_paths.size() >= MaxCount)
            m_paths.removeLast();
        m_paths.prepend(path);
    }
}
