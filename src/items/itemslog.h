#pragma once

#include <QLoggingCategory>

// Traces of the control items and their sub-pages.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.items.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcItems)
