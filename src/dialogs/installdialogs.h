#ifndef INSTALLDIALOGS_H
#define INSTALLDIALOGS_H

// Registers the settings dialogs of switch, dimming, curtain, curtain page
// button, scene and custom telegrams with the items' dialog factory. Called
// once at start-up.
void installDialogs();

#endif // INSTALLDIALOGS_H
