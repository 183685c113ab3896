#pragma once

#include "model/notifier.h"

#include <QList>
#include <QStringList>

// Records every message and dialog; answers from queues set by the test,
// else with a neutral default. Installs itself for its lifetime.
class RecordingNotifier : public Notifier
{
public:
    struct Message {
        Icon icon;
        QString title;
        QString text;
        int buttons;
    };

    RecordingNotifier() { setNotifier(this); }
    ~RecordingNotifier() override { setNotifier(nullptr); }

    QList<Message> messages;
    QList<int> answers;          // next message answers, front first
    QStringList saveNames;       // next saveFileName answers
    QStringList openNames;       // next openFileName answers
    QList<QColor> colors;        // next color answers
    QList<QColor> colorStarts;   // the colour each colour window started at
    QStringList colorTitles;     // and its title
    int quitCalls = 0;
    int restartCalls = 0;
    QList<QUrl> openedUrls;
    QAction *menuAnswer = nullptr;
    int menuCalls = 0;

    int message(Icon icon, QObject *, const QString &title, const QString &text, int buttons,
                int defaultButton) override
    {
        messages.append({icon, title, text, buttons});
        if (!answers.isEmpty())
            return answers.takeFirst();
        if (defaultButton != NoButton)
            return defaultButton;
        for (int b : {Ok, Yes, Save})
            if (buttons & b)
                return b;
        return NoButton;
    }
    QString saveFileName(QObject *, const QString &, const QString &, const QString &) override
    { return saveNames.isEmpty() ? QString() : saveNames.takeFirst(); }
    QString openFileName(QObject *, const QString &, const QString &, const QString &) override
    { return openNames.isEmpty() ? QString() : openNames.takeFirst(); }
    QColor color(QObject *, const QColor &initial, const QString &title) override
    {
        colorStarts.append(initial);
        colorTitles.append(title);
        return colors.isEmpty() ? QColor() : colors.takeFirst();
    }
    QAction *execMenu(QMenu *, const QPoint &) override { ++menuCalls; return menuAnswer; }
    void quit(bool restart) override { ++quitCalls; if (restart) ++restartCalls; }
    bool openUrl(const QUrl &url) override { openedUrls.append(url); return true; }

    QStringList titles() const
    {
        QStringList t;
        for (const Message &m : messages)
            t << m.title;
        return t;
    }
};
