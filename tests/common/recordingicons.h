#pragma once

// The icon selection hook for tests: installed for the recorder's lifetime.
// Tests that use it link panel_dialogs.

#include "dialogs/windowhooks.h"

#include <QList>
#include <QString>

struct IconCall {
    QWidget *parent;
    int kind;
    Panel_S panel;
    IconChoiceFactory::Chosen chosen;
};

// Records every icon selection asked for; opens nothing. choose() answers the last one.
class RecordingIcons
{
public:
    RecordingIcons()
    {
        IconChoiceFactory::setCreator([this](QWidget *parent, int kind, const Panel_S &panel,
                                             const IconChoiceFactory::Chosen &chosen) {
            calls.append({parent, kind, panel, chosen});
            return static_cast<QDialog *>(nullptr);
        });
    }
    ~RecordingIcons() { IconChoiceFactory::setCreator({}); }
    void choose(const QString &path) { calls.last().chosen(path); }
    QList<IconCall> calls;
};
