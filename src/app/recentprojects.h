#pragma once

#include <QString>
#include <QStringList>

// The recent project list kept in "project.rcp" (working directory): UTF-8,
// one path per line, newest first, at most five, no line feed after the last.
class RecentProjects
{
public:
    static constexpr int MaxCount = 5;

    explicit RecentProjects(const QString &fileName = QStringLiteral("project.rcp"));

    // Reads the file (at most ReadBound bytes: a line cut off there is
    // dropped); creates it empty when it is missing. Returns false when it
    // exists but cannot be read or is no regular file (never opened then);
    // the list is then left as it was.
    static constexpr qint64 ReadBound = 64 * 1024;
    bool load();
    // Rewrites the file with the list; false (traced) when it cannot be written.
    bool save() const;
    // Puts path first: an entry already listed moves to the front, a new one
    // pushes out the oldest when the list is full.
    void add(const QString &path);

    const QStringList &paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QStringList m_paths;
};
