#pragma once

#include <QLoggingCategory>

// Traces of the telegram builder and the message windows.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.telegram.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTelegram)
