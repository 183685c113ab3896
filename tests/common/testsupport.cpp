#include "recordingnotifier.h"
