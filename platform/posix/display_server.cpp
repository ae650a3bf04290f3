// SPDX-License-Identifier: MIT
#include "platform/display.h"

namespace wendimore {

bool displayServerNeeded() { return true; }

} // namespace wendimore
