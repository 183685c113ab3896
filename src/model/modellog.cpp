/*
 * Defines the lcModel category, whose debug messages stay off until a logging rule enables them.
 */
#include "model/modellog.h"

Q_LOGGING_CATEGORY(lcModel, "panel.model", QtInfoMsg)
