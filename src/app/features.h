#pragma once

// Installs what the feature folders offer through the declared hooks (dialog
// creators, the icon selection, ...): one call per feature folder that has
// an install function. Called once at start-up, before the main window.
void installFeatures();
