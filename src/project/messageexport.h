#pragma once

// "Export messages" of an RS485 project: the telegram feature installs the
// exporter at start-up; MyDatabase::exportMessage() hands it the project.

#include "model/records.h"

#include <functional>

namespace project {

using MessageExporter = std::function<void(const Parameter_S &project)>;

// Installs (or with an empty function removes) the exporter.
void setMessageExporter(MessageExporter exporter);
bool hasMessageExporter();
// Runs the installed exporter on the project; false when none is installed.
bool exportMessages(const Parameter_S &project);

} // namespace project
