// SPDX-License-Identifier: MIT
#pragma once
// Handing a mouse drag of a top-level window to the window manager's own move or size loop.
#include <QPoint>
#include <Qt>

#include <optional>

class QWindow;

namespace wendimore {

// What the window manager of a window's display does with the places and sizes the program asks
// for its shown windows.
enum class Placement {
    // It gives them: X11 window managers, compositors that keep the positions X clients give their
    // windows (Mutter, KWin), and other platforms.
    Asked,
    // Only the compositor places windows (Weston): it ignores the places asked for and changes a
    // size in place.
    Compositor,
    // Only the compositor places windows, and it answers every place or size asked for a floating
    // window by centring the window on its output (wlroots compositors: Sway). Only its own
    // commands change a window's bounds in place (native/compositor_commands).
    CompositorCentring,
};

// Asked afresh at each call: a window manager may have started or ended since the last one.
Placement windowPlacement(QWindow *window);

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
    // Only the compositor can place the window (Placement::Compositor and CompositorCentring under
    // Xwayland): the drag is handed to its loop at the button's press, as a compositor's loop may
    // measure from where the pointer is when it starts, and never taken back; the motions Xwayland
    // reports with the button held until it learns of the release are not the program's to follow.
    Compositor,
};

// The way drags of `window` go now; asked afresh at each drag, as the window manager may change.
DragWay dragWay(QWindow *window);

// Where the window's top-left corner is on the screen as the X server has it now, or nothing off
// X11. A compositor's loop may move the window without telling the program (Weston moves the frame
// it put the window in, and no configure event reaches the program), so after such a drag the
// program asks.
std::optional<QPoint> windowScreenPosition(QWindow *window);

// Tells the toolkit where the X server has the window now, without asking the window manager for
// anything: a configure event that the program sends to its own window, as a window manager sends
// one after moving a frame. Does nothing off X11.
void learnScreenPosition(QWindow *window);

// Starts the window manager's interactive move (no edges) or size loop (the edges that follow the
// pointer) for `window`, which the left button is dragging; `cursor` is the pointer's position in
// screen coordinates now. The program's own hold on the pointer from the button press is released
// first, so that the window manager gets the button's release and ends its loop there.
// Returns false, and changes nothing, where the window manager offers no such loop or the button
// is no longer held (a loop started then would follow the pointer until the next click); the
// caller then drives the drag itself.
bool startSystemDrag(QWindow *window, QPoint cursor, Qt::Edges edges);

// Call on a left-button release that reached the program after startSystemDrag: the window manager
// missed the release (it took the pointer too late), so its loop must not go on without a button.
void endMissedSystemDrag(QWindow *window);

// Call when the pointer still moves the window after startSystemDrag. Where the window manager has
// not taken the pointer (some ignore the request), takes it back for the program's own loop, calls
// the hand-off off and returns true; returns false while the window manager has it.
bool takeBackSystemDrag(QWindow *window);

} // namespace wendimore
