/*
 * Debug messages fall below the info threshold and stay silent until enabled.
 */
#include "general/generallog.h"

Q_LOGGING_CATEGORY(lcGeneral, "panel.general", QtInfoMsg)
