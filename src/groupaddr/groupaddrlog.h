#pragma once

#include <QLoggingCategory>

// Traces of the group-address list, its windows and its files; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcGroupAddr)
