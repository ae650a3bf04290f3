// SPDX-License-Identifier: MIT
#pragma once
// What Qt's offscreen platform needs from the system before the application starts.

// Lets the offscreen platform find the system's fonts, which it reads from one folder on Windows.
void prepareOffscreenFonts();
