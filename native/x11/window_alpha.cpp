// SPDX-License-Identifier: MIT
#include "native/window_alpha.h"

#include "native/compositing.h"

namespace wendimore {

// A see-through start settles it without asking the server about a compositing manager.
bool clockWindowWantsAlphaChannel(bool startsSeeThrough) { return startsSeeThrough || compositingManagerRunning(); }

} // namespace wendimore
