/*
 * Defines the project's logging category, whose info threshold keeps debug output muted.
 */
#include "project/projectlog.h"

Q_LOGGING_CATEGORY(lcProject, "panel.project", QtInfoMsg)
