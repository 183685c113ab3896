/*
 * Defines the telegram trace category with info as its lowest default level.
 */
#include "rs485/telegramlog.h"

Q_LOGGING_CATEGORY(lcTelegram, "panel.telegram", QtInfoMsg)
