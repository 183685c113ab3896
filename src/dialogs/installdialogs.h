#pragma once

// Registers the settings dialogs of switch, dimming, curtain, curtain page
// button, scene, custom telegrams, air conditioner, background music, air
// meter and RGB light with the items' dialog factory, and the RS485 message
// window as the dialogs' telegram window. Called once at start-up.
void installDialogs();
