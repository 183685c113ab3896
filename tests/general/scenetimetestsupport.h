#pragma once

// Scene-time lists written compactly ("08:00-09:59 5 Morning"), and a
// notifier that picks a context-menu entry by its text.

#include "recordingnotifier.h"

#include "model/generalrecords.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTime>

namespace scenetimetest {

// "hh:mm-hh:mm" optionally followed by the scene number and the name.
inline TimeInfo part(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    const QStringList times = words.at(0).split(QLatin1Char('-'));
    TimeInfo p;
    p.startTime = QTime::fromString(times.at(0), QStringLiteral("hh:mm"));
    p.endTime = QTime::fromString(times.at(1), QStringLiteral("hh:mm"));
    p.sceneNumber = words.size() > 1 ? words.at(1).toInt() : 0;
    p.sceneName = words.mid(2).join(QLatin1Char(' '));
    return p;
}

inline QList<TimeInfo> parts(const QStringList &texts)
{
    QList<TimeInfo> out;
    for (const QString &t : texts)
        out << part(t);
    return out;
}

inline QString text(const TimeInfo &p)
{
    QString s = p.startTime.toString(QStringLiteral("hh:mm")) + QLatin1Char('-')
        + p.endTime.toString(QStringLiteral("hh:mm")) + QLatin1Char(' ')
        + QString::number(p.sceneNumber);
    if (!p.sceneName.isEmpty())
        s += QLatin1Char(' ') + p.sceneName;
    return s;
}

inline QStringList texts(const QList<TimeInfo> &list)
{
    QStringList out;
    for (const TimeInfo &p : list)
        out << text(p);
    return out;
}

// Answers a context menu with the entry of the given text, and records the
// visible entries of the last menu.
class MenuNotifier : public RecordingNotifier
{
public:
    QString choice;
    QStringList lastEntries;

    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        ++menuCalls;
        lastEntries.clear();
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            if (!a->isVisible())
                continue;
            lastEntries << a->text();
            if (a->text() == choice)
                chosen = a;
        }
        return chosen;
    }
};

} // namespace scenetimetest
