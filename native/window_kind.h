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

} // namespace wendimore
