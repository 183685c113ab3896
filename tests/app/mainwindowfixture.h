#pragma once

// Shared set-up of the main-window tests: a temporary working directory
// (WorkFolder), a recording notifier and a small catalogue with three models.
#include "cataloguefixture.h"
#include "recordingnotifier.h"
#include "testsupport.h"
#include "workfolder.h"

#include "app/mainwindow.h"
#include "app/protolsetting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace mwfixture {

// Models: "3.5" KNX 0 / RS485 50 at 320x240, "7" KNX 2 / RS485 52 at 480x800,
// "4.3" KNX only, type 1 at 480x272.
inline bool fillCatalogue(CatalogueFixture &f)
{
    bool ok = f.isValid();
    ok = ok && f.addControl("KNX", "3.5", 320, 240, 0, "switch/开关/Schalter");
    ok = ok && f.addControl("RS485", "3.5", 320, 240, 50, "switch/开关/Schalter");
    ok = ok && f.addControl("KNX", "7", 480, 800, 2, "switch/开关/Schalter");
    ok = ok && f.addControl("RS485", "7", 480, 800, 52, "switch/开关/Schalter");
    ok = ok && f.addControl("KNX", "4.3", 480, 272, 1, "switch/开关/Schalter");
    ok = ok && f.addLayout(320, 240, "2*4", {"0/32", "80/32"});
    ok = ok && f.addLayout(320, 240, "2*3", {"0/32"});
    return ok;
}

// The protocol window the main window shows, if any.
inline ProtolSetting *protocolWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<ProtolSetting *>(w))
            if (p->isVisible())
                return p;
    return nullptr;
}

// Answers an open protocol window: "knx", "rs485" or "cancel".
inline bool answerProtocol(const QString &answer)
{
    ProtolSetting *p = protocolWindow();
    if (!p)
        return false;
    if (answer == "cancel") {
        p->Cancel_clicked();
        return true;
    }
    if (answer == "rs485")
        p->clicked_485();
    else
        p->clicked_knx();
    p->OK_clicked();
    return true;
}

inline QAction *newProjectAction(MainWindow &mw, const QString &modelName)
{
    for (QAction *a : mw.newProjectActions())
        if (a->text().startsWith(modelName + " "))
            return a;
    return nullptr;
}

// File > New Project > model, answering the protocol window when it asks.
inline bool newProject(MainWindow &mw, const QString &modelName, const QString &protocol)
{
    QAction *a = newProjectAction(mw, modelName);
    if (!a)
        return false;
    a->trigger();
    if (protocolWindow())
        return answerProtocol(protocol);
    return true;
}

inline QAction *action(MainWindow &mw, const char *name)
{
    return mw.findChild<QAction *>(QLatin1String(name));
}

} // namespace mwfixture
