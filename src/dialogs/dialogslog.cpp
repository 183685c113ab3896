/*
 * Defines lcDialogs, whose QtInfoMsg threshold keeps qCDebug() output silent by default.
 */
#include "dialogs/dialogslog.h"

Q_LOGGING_CATEGORY(lcDialogs, "panel.dialogs", QtInfoMsg)
