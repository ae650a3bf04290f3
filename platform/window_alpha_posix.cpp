// SPDX-License-Identifier: MIT
#include "platform/window_alpha.h"

#include "platform/compositing.h"

namespace wendimore {

// A see-through start settles it alone; otherwise alpha depends on a running compositing manager.
bool clockWindowWantsAlphaChannel(bool startsSeeThrough) { return startsSeeThrough || compositingManagerRunning(); }

} // namespace wendimore
