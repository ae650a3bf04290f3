// SPDX-License-Identifier: MIT
#pragma once
// A window's bounds set through the commands of the compositor that runs the session, where the
// compositor answers the X requests for them by placing the window itself.
#include <QRect>

class QWindow;

namespace wendimore {

// Asks the compositor to give the shown `window` these bounds (in the toolkit's screen
// coordinates) through its command socket: Sway's IPC, named by SWAYSOCK. Returns true once the
// compositor has done so and the toolkit has learnt the new bounds (or a second has passed), so
// that the caller reads them at once; false, changing nothing, where there is no such socket or
// the compositor refused.
bool setBoundsThroughCompositor(QWindow *window, const QRect &bounds);

} // namespace wendimore
