#pragma once

#include <QLoggingCategory>

// Traces of the main window, its docks and the start-up.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.app.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
