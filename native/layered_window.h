// SPDX-License-Identifier: MIT
#pragma once
// A top-level window that the system itself composes see-through and translucent: on Windows a
// layered window, whose colour key leaves the key colour's pixels out of the window (neither drawn
// nor clicked: the desktop and the windows behind get them) and whose constant alpha blends every
// other pixel. Elsewhere the caller shapes the window and sets the toolkit's opacity instead.
#include <QRgb>

#include <optional>

class QWindow;

namespace wendimore {

struct LayeredLook {
    std::optional<QRgb> key; // pixels of exactly this colour (RGB) are left out; none: no colour key
    int alpha = 255;         // the opacity of the other pixels, 0 to 255; 255: opaque
    bool operator==(const LayeredLook &) const = default;
};

// Gives `window` that look, both parts in one request, or makes it an ordinary window again when
// it has neither a key nor an alpha below 255. The look stays while the toolkit changes the
// window's styles (Qt takes the layered style away whenever it repaints a frameless window it did
// not make translucent itself) and is given again to a native window the toolkit makes afresh.
// With no native window yet the look waits for it. Returns false, doing nothing, where the system
// has no such windows (X11, Wayland, and Qt's offscreen platform on Windows).
bool setLayeredLook(QWindow *window, const LayeredLook &look);

} // namespace wendimore
