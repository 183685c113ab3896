/*
 * Defines three editor log categories that pass info level and above by default.
 */
#include "general/editortrace.h"

Q_LOGGING_CATEGORY(lcSceneTime, "panel.general.scenetime", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTimeswitch, "panel.general.timeswitch", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLogicFunc, "panel.general.logic", QtInfoMsg)
