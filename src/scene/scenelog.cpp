/*
 * Defines the scene logging category, with info as its lowest default level.
 */
#include "scene/scenelog.h"

Q_LOGGING_CATEGORY(lcScene, "panel.scene", QtInfoMsg)
