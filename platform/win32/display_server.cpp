// SPDX-License-Identifier: MIT
#include "platform/display.h"

namespace wendimore {

bool displayServerNeeded() { return false; }

} // namespace wendimore
