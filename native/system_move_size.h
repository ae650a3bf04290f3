// SPDX-License-Identifier: MIT
#pragma once
// The system's own interactive move and size loops, run to their end.
#include <QPoint>

class QWindow;

namespace wendimore {

// Runs the system's interactive move (zone 0) or size loop (zones 1 to 8, the sizing edges: left 1,
// right 2, top 3, top-left 4, top-right 5, bottom 6, bottom-left 7, bottom-right 8) for `window`,
// whose left button is held, and returns once the loop has ended with the button's release; the
// window follows the pointer meanwhile and the application's timers and repaints go on. `local` is
// the pointer's position in the window. The mouse capture of the button press is released first.
// Returns false where no loop ran to the release: where the system has no such loops that a
// program waits for (X11 and Wayland hand a drag to the window manager, native/window_drag),
// where it declined to start one, or where the loop was cancelled while the button is still held
// (another window was activated); the caller then goes on with the drag itself.
bool runSystemMoveSize(QWindow *window, int zone, QPoint local);

} // namespace wendimore
