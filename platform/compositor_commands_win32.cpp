// SPDX-License-Identifier: MIT
#include "platform/compositor_commands.h"

namespace wendimore {

// Windows places windows where the program asks.
bool setBoundsThroughCompositor(QWindow *, const QRect &) { return false; }

} // namespace wendimore
