#pragma once

// Registers the thermostat settings dialog with the items' dialog factory.
// Called once at start-up.
void installThermostatDialogs();
