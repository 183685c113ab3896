#pragma once

#include <QLoggingCategory>

// Traces of the page scenes and the screen host.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.scene.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcScene)
