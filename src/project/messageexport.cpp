/*
 * Keeps one process-wide exporter function that callers install, query and run on a project.
 */
#include "project/messageexport.h"

#include "project/projectlog.h"

namespace project {

namespace {
MessageExporter &installedExporter()
{
    // Built on first use, so installing it does not depend on the order in which static objects
    // are initialized.
    static MessageExporter exporter;
    return exporter;
}
} // namespace

void setMessageExporter(MessageExporter exporter)
{
    installedExporter() = std::move(exporter);
}

bool hasMessageExporter()
{
    return bool(installedExporter());
}

bool exportMessages(const Parameter_S &project)
{
    if (!installedExporter()) {
        qCDebug(lcProject) << "no message exporter installed";
        return false;
    }
    installedExporter()(project);
    return true;
}

} // namespace project
