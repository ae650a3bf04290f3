// SPDX-License-Identifier: MIT
#include "platform/window_topmost.h"

namespace wendimore {

void setSystemTopmost(QWindow *, bool) { }

} // namespace wendimore
