#pragma once

#include <QLoggingCategory>

// Traces of the scene-time, time switch and logic function editors; debug
// output is off unless enabled through the logging rules.
Q_DECLARE_LOGGING_CATEGORY(lcSceneTime)
Q_DECLARE_LOGGING_CATEGORY(lcTimeswitch)
Q_DECLARE_LOGGING_CATEGORY(lcLogicFunc)
