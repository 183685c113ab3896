#pragma once

#include <QLoggingCategory>

// Traces of the telegram builder and the message windows; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcTelegram)
