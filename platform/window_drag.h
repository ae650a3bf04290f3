// SPDX-License-Identifier: MIT
#pragma once
// Handing a mouse drag of a top-level window to the window manager's own move or size loop.
#include <QPoint>
#include <Qt>

class QWindow;

namespace wendimore {

// Starts the window manager's interactive move (no edges) or size loop (the edges that follow the
// pointer) for `window`, which the left button is dragging; `cursor` is the pointer's position in
// screen coordinates now. The program's own hold on the pointer from the button press is released
// first, so that the window manager gets the button's release and ends its loop there.
// Returns false, and changes nothing, where the window manager offers no such loop; the caller
// then drives the drag itself.
bool startSystemDrag(QWindow *window, QPoint cursor, Qt::Edges edges);

// Call on a left-button release that reached the program after startSystemDrag: the window manager
// missed the release (it took the pointer too late), so its loop must not go on without a button.
void endMissedSystemDrag(QWindow *window);

// Call when the pointer still moves the window after startSystemDrag. Where the window manager has
// not taken the pointer (some ignore the request), takes it back for the program's own loop, calls
// the hand-off off and returns true; returns false while the window manager has it.
bool takeBackSystemDrag(QWindow *window);

} // namespace wendimore
