#pragma once

#include <QLoggingCategory>

// Traces of the group-address list and its windows. Off by default; on with
// e.g. QT_LOGGING_RULES="panel.groupaddr.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcGroupAddr)
