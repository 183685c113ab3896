#pragma once

#include <QLoggingCategory>

// Traces of the thermostat settings dialog and address panel.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.thermostat.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcThermostat)
