// SPDX-License-Identifier: MIT
#pragma once
// Replaces one part of a top-level window's shape (the pixels that are drawn and take the mouse),
// leaving the rest as it is. Far cheaper for the display server than setting the whole shape
// again when only a small part of a complex shape changed.
#include <QRect>
#include <QRegion>

#include <vector>

class QWindow;

namespace wendimore {

// Takes `removed` from the window's shape and adds `added` (window pixels). Each list must be in
// YX-banded order (bands top to bottom, one height per band, left to right, not overlapping),
// which spares the server sorting it. Only pixels that really change are named, so that the
// server exposes nothing else. The requests wait in the connection's buffer and leave in one write
// with the pixels the caller sends next, or with the toolkit's next repaint; nothing waits for the
// server. Returns false where the platform cannot do this (no X11 shape extension, a fractional
// pixel ratio); the caller then sets the whole shape.
bool reshapeWindowPart(QWindow *window, const std::vector<QRect> &added, const std::vector<QRect> &removed);

} // namespace wendimore
