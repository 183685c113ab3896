/*
 * Defines the category; its QtInfoMsg threshold drops qCDebug() output until enabled.
 */
#include "groupaddr/groupaddrlog.h"

Q_LOGGING_CATEGORY(lcGroupAddr, "panel.groupaddr", QtInfoMsg)
