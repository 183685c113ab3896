/*
 * Holds the interface language's one variable, 0 until start-up code sets it.
 */
#include "model/uilanguage.h"

int uiLanguage = 0;
