/*
 * Defines the logging category, with info as its default threshold.
 */
#include "thermostat/thermostatlog.h"

Q_LOGGING_CATEGORY(lcThermostat, "panel.thermostat", QtInfoMsg)
