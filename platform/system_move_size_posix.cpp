// SPDX-License-Identifier: MIT
#include "platform/system_move_size.h"

namespace wendimore {

bool runSystemMoveSize(QWindow *, int, QPoint) { return false; }

} // namespace wendimore
