#ifndef THERMOSTATLOG_H
#define THERMOSTATLOG_H

#include <QLoggingCategory>

// Traces of the thermostat settings dialog and address panel.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.thermostat.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcThermostat)

#endif // THERMOSTATLOG_H
