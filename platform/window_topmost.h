// SPDX-License-Identifier: MIT
#pragma once
// Keeping a top-level window above every ordinary window, switched while it shows.
class QWindow;

namespace wendimore {

// Puts `window` into the system's topmost band or back among the ordinary windows, at once, without
// activating, moving or making it again. Qt's stay-on-top flag makes a window topmost on Windows,
// but taking the flag away leaves it there. Does nothing where the toolkit's flag does the whole
// job (X11 and Wayland, through the window manager's keep-above state) or no native window exists.
void setSystemTopmost(QWindow *window, bool topmost);

} // namespace wendimore
