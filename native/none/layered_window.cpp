// SPDX-License-Identifier: MIT
#include "native/layered_window.h"

namespace wendimore {

bool setLayeredLook(QWindow *, const LayeredLook &) { return false; }

} // namespace wendimore
