// SPDX-License-Identifier: MIT
#include "native/compositor_commands.h"

namespace wendimore {

// Elsewhere windows are placed where the program asks.
bool setBoundsThroughCompositor(QWindow *, const QRect &) { return false; }

} // namespace wendimore
