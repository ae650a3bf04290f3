// SPDX-License-Identifier: MIT
#include "native/system_move_size.h"

namespace wendimore {

bool runSystemMoveSize(QWindow *, int, QPoint) { return false; }

} // namespace wendimore
