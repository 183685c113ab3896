/*
 * Defines the items' logging category, with debug output off by default.
 */
#include "items/itemslog.h"

Q_LOGGING_CATEGORY(lcItems, "panel.items", QtInfoMsg)
