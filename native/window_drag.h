// SPDX-License-Identifier: MIT
#pragma once
// Handing a mouse drag of a top-level window to the window manager's own move or size loop.
#include <QPoint>
#include <Qt>

#include <optional>

class QWindow;

namespace wendimore {

// Who carries out a drag of a window on this display.
enum class DragWay {
    // The window manager's interactive loop (startSystemDrag), taken back by the program where the
    // window manager does not take the pointer: X11 window managers, and the fallback of other
    // platforms.
    WindowManager,
    // The program moves and sizes the window itself from the pointer's motion, which the button
    // press's implicit grab keeps coming. Under Xwayland where the compositor keeps the positions
    // X clients give their windows (Mutter, KWin): there the compositor owns the pointer, so a
    // window manager loop started through X misses the button's release.
    Program,
    // Only the compositor can place the window (Xwayland under Weston or a wlroots compositor,
    // which ignore the positions X clients ask for): the drag is handed to its loop and never taken
    // back; the motions Xwayland reports with the button held until it learns of the release are
    // not the program's to follow.
    Compositor,
};

// The way drags of `window` go now; asked afresh at each drag, as the window manager may change.
DragWay dragWay(QWindow *window);

// Where the window's top-left corner is on the screen as the X server has it now, or nothing off
// X11. A compositor's loop moves the window without telling the program (no configure event
// reaches it), so after such a drag the program asks.
std::optional<QPoint> windowScreenPosition(QWindow *window);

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
