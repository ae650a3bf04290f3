// SPDX-License-Identifier: MIT
#pragma once
// Everything the two windows reach on the desktop: shortcuts, launchers and the About box.
#include "desktop/about_box.h"
#include "desktop/launchers.h"
#include "desktop/shortcuts.h"
