#pragma once

// The tables of the KNX schema of "panel.db". registerKnxTableSteps adds
// one create, write and read step per table to the registry.

#include "project/tablesteps.h"

void registerKnxTableSteps(project::TableRegistry &registry);
