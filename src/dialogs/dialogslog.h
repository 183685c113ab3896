#pragma once

#include <QLoggingCategory>

// Traces of the settings dialogs; off unless enabled through the logging rules.
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
