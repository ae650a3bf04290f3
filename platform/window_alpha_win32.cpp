// SPDX-License-Identifier: MIT
#include "platform/window_alpha.h"

namespace wendimore {

bool clockWindowWantsAlphaChannel(bool) { return false; }

} // namespace wendimore
