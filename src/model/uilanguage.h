#pragma once

// Interface language in force: 0 English, 1 Chinese, 2 German. Set once at
// start-up from "configure.ini" and read by the texts that pick their
// language themselves (header clocks, palette captions).
extern int uiLanguage;
