// SPDX-License-Identifier: MIT
#pragma once
// What the window manager is told about the kind of a top-level window.
class QWindow;

namespace wendimore {

// Tells the window manager that `window`, a frameless window without a taskbar entry, is an
// ordinary top-level window that taskbars and pagers leave out, not a utility window of another
// one: window managers deny a utility window the focus when it maps and flag it as demanding
// attention where it covers the focused window (Mutter), or treat it as a popup that neither a
// stored position nor a move applies to (Weston). Call once its native window exists, before it
// first shows, and again each time it has shown (the platform may have made the native window
// afresh). Does nothing off X11.
void presentAsOrdinaryWindow(QWindow *window);

// Tells the window manager that `window`, the program's main window, may float like a dialog: its
// first type stays the ordinary one, which window managers that go by the first type they know
// keep to, and a dialog type follows, for which tiling compositors (Sway) float a window at its own
// size instead of tiling it over the output. Call before it first maps (its show event). Does
// nothing off X11.
void presentAsFloatingWindow(QWindow *window);

} // namespace wendimore
