#pragma once

// The tables of the KNX schema of "panel.db". registerKnxTableSteps
// (declared in tablesteps.h, defined in knxtables.cpp) adds one create,
// write and read step per table to the registry.

#include "project/tablesteps.h"
