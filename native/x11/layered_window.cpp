// SPDX-License-Identifier: MIT
#include "native/layered_window.h"

namespace wendimore {

// X11 and Wayland see through by the window's shape or its alpha channel (clock/clock_window).
bool setLayeredLook(QWindow *, const LayeredLook &) { return false; }

} // namespace wendimore
