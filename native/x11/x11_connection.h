// SPDX-License-Identifier: MIT
#pragma once
// The X connection behind the program's windows, for the few requests Qt has no call for.
struct xcb_connection_t;
class QWindow;

namespace wendimore {

// The connection behind `window`, or null where it is not an X11 window: another platform (the
// offscreen one may answer for X11 without an X11 window), or no native window yet.
xcb_connection_t *x11ConnectionOf(const QWindow *window);

// The application's X connection, before any window exists; null where the platform is not X11.
xcb_connection_t *x11Connection();

// Whether the server behind `connection` is an Xwayland, a Wayland compositor's X server, whose
// windows the compositor always composites and whose pointer it owns.
bool isXwayland(xcb_connection_t *connection);

} // namespace wendimore
