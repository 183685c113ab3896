#pragma once

// Registers the settings dialogs of switch, dimming, curtain, curtain page
// button, scene and custom telegrams with the items' dialog factory. Called
// once at start-up.
void installDialogs();
