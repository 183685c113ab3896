#pragma once

#include <QLoggingCategory>

// Traces of the project lifecycle, the writer and the loader.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.project.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcProject)
