#pragma once

#include <QLoggingCategory>

// Traces of the general settings windows and the scene-time, time switch and
// logic function editors. Off by default; on with e.g.
// QT_LOGGING_RULES="panel.general.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcGeneral)
