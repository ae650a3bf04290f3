// SPDX-License-Identifier: MIT
#include "offscreen_platform.h"

// The offscreen platform asks fontconfig, which knows the system's fonts.
void prepareOffscreenFonts() { }
