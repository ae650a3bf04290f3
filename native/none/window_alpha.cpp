// SPDX-License-Identifier: MIT
#include "native/window_alpha.h"

namespace wendimore {

bool clockWindowWantsAlphaChannel(bool startsSeeThrough) { return startsSeeThrough; }

} // namespace wendimore
