// SPDX-License-Identifier: MIT
#pragma once
// Whether the clock's window is made with a per-pixel alpha channel, decided before its native
// window exists.

namespace wendimore {

// On X11: where a compositing manager runs, or when the clock starts see-through (a compositing
// manager may come later); without one the window shape hides the key pixels all the same. On
// Windows never: the see-through and the translucency are the layered window's colour key and
// constant alpha, which a per-pixel alpha window (UpdateLayeredWindow) would replace.
bool clockWindowWantsAlphaChannel(bool startsSeeThrough);

} // namespace wendimore
