/*
 * Defines the log category once, with info as its lowest enabled level.
 */
#include "properties/propertieslog.h"

Q_LOGGING_CATEGORY(lcProperties, "panel.properties", QtInfoMsg)
