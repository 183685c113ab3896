#pragma once

// The one place where the page scene meets the concrete control item classes:
// a new item of a type code. Everything else the scene does with an item goes
// through the NodeUI contract.

#include "model/records.h"

class NodeUI;

// A new control item of the type code (65536 + 1..9, 11) for the panel, with
// its record at the type's defaults; not positioned, not in a scene.
// nullptr for any other code.
NodeUI *createItem(int itemType, const Panel_S &panel);
