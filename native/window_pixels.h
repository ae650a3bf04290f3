// SPDX-License-Identifier: MIT
#pragma once
// Sends pixels straight to a top-level window on the display, past the toolkit's backing store: a
// tick changes a few small areas. A few kilobytes go in the requests themselves; more are staged in
// memory shared with a local X server, so that the requests stay small and leave in one write.
#include <QImage>
#include <QRegion>

#include <optional>

class QWindow;

namespace wendimore {

// Puts the pixels of `image` (Format_RGB32, at the window's device pixel ratio) inside `area`
// (window pixels) onto the window. On a window with an alpha channel (depth 32) every pixel is
// opaque, but with `seeThroughKey` given those of that colour are fully see-through. Returns false, having sent
// nothing, where this cannot be done here (not X11, a window whose pixels are laid out otherwise, a fractional ratio);
// the caller then repaints through the toolkit. The toolkit's own copy of those pixels is not updated: the caller must
// repaint through the toolkit whatever the toolkit may show again by itself.
bool putWindowPixels(QWindow *window, const QImage &image, const QRegion &area,
                     std::optional<QRgb> seeThroughKey = std::nullopt);

// Forgets what was learnt about a window (its graphics context) before the window goes away.
void forgetWindowPixels(QWindow *window);

} // namespace wendimore
