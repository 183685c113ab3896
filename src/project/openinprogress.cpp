/*
 * Snapshots the handler's state before an open changes it and puts that state back when the open
 * does not go on. After goOn() the snapshot is gone, so a later restore() only clears the record.
 */
#include "project/openinprogress.h"

#include "model/rs485verifymode.h"
#include "project/cataloguelink.h"
#include "project/databasehandler.h"

namespace project {

void OpenInProgress::start(bool recent)
{
    *this = OpenInProgress();
    // Set after the reset, which would otherwise put it back to false.
    fromRecent = recent;
}

void OpenInProgress::remember(const DatabaseHandler &handler)
{
    m_before = Before{handler.getProjectFileName(), handler.getProjectDirName(), handler.hasProjectFolder(),
                      handler.getPanel(), rs485VerifyMode()};
    catalogueChanged = false;
}

void OpenInProgress::goOn()
{
    prompted = false;
    m_before.reset();
}

void OpenInProgress::restore(DatabaseHandler &handler, bool projectOpen, bool &saved)
{
    // Empty when the open ended before remember(); the handler was not yet changed, so it is left
    // alone.
    if (m_before) {
        handler.closeDatabase();
        if (catalogueChanged && projectOpen)
            catalogueSetPanel(m_before->panel);
        handler.setPanel(m_before->panel);
        setRs485VerifyMode(m_before->verifyMode);   // the loader may have set the failed project's mode
        if (m_before->hasFolder)
            handler.setProjectPath(m_before->file, m_before->dir);
        else
            handler.resetProjectName();
    }
    if (prompted)
        saved = savedBeforePrompt;   // nothing was opened: the changes are still unsaved
    start(false);
}

} // namespace project
