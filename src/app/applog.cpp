/*
 * Defines the logging category, with info as its lowest enabled level.
 */
#include "app/applog.h"

Q_LOGGING_CATEGORY(lcApp, "panel.app", QtInfoMsg)
