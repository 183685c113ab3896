#pragma once

#include <QLoggingCategory>

// Traces of the property tree, its cell editors and the edit application.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.properties.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcProperties)
