#pragma once

#include "model/records.h"
#include "project/folderreplacement.h"
#include "project/projecthold.h"

#include <QString>

#include <optional>

class DatabaseHandler;

namespace project {

// The state of one Open (or Open Recent) from its request until the opened
// project is shown: what it read, and what it must put back when it is
// cancelled or fails before the open project was closed.
struct OpenInProgress
{
    bool fromRecent = false;           // the path comes from Open Recent, not the dialog
    // "No" at the save prompt marked the project saved; it is unsaved
    // again unless the open goes on.
    bool prompted = false;
    bool savedBeforePrompt = true;

    Panel_S panel;                     // panel read from the project being opened
    Parameter_S loaded;                // project read before the open project is closed
    Panel_S loadedPanel;               // handler's panel as the loader left it
    bool recreatedPages = false;       // said once the open is over
    int droppedPages = 0;              // pages after the tenth, said once the open is over
    // What is held of the project being opened, until the open goes on;
    // the handler's own where it holds that project already.
    ProjectHold hold;
    bool heldAlready = false;
    // The list of the project's last save, where it could not be finished:
    QStringList unplaced;              // pictures it could not put in place
    QStringList refused;               // entries not acted on
    bool unwritable = false;           // left as it is: the project cannot be written
    // Every picture in place, but the list could not be taken out of the
    // database: why (empty when it could).
    QString listLeft;
    Recovery recovery;                 // what was found of an interrupted replacement of the folder
    QString readOnly;                  // why no lock could be made: opened read-only
    bool viewOnly = false;             // the last save read where it is, not locked, without a folder of its own
    KeptBeside kept;                   // what its clean-up left or wrote beside it, to be said
    bool catalogueChanged = false;     // the catalogue shows the chosen project's panel

    // A new open, with nothing of an earlier one.
    void start(bool recent);
    // Takes what a failed open puts back: the handler's folder and panel
    // and the telegram check.
    void remember(const DatabaseHandler &handler);
    // The chosen project was read: the open goes on, a "No" at the prompt
    // stands and nothing is put back any more.
    void goOn();
    // Puts back what the open changed: after remember(), the handler's
    // closed connection, panel and folder, the telegram check and, while a
    // project is open, the catalogue's panel; the unsaved mark that "No"
    // cleared. Then forgets the open.
    void restore(DatabaseHandler &handler, bool projectOpen, bool &saved);

private:
    struct Before
    {
        QString file;
        QString dir;
        bool hasFolder = false;
        Panel_S panel;
        int verifyMode = 0;
    };
    std::optional<Before> m_before;
};

} // namespace project
