// SPDX-License-Identifier: MIT
#pragma once
// Replaces one part of a top-level window's shape, leaving the rest as it is. Far cheaper for the
// display server than setting the whole shape again when only a small part of a complex shape
// changed. Two shapes are kept per window: the bounding shape (the pixels that are drawn and take
// the mouse) and the input shape (within the bounding shape, the pixels that take the mouse).
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>
#include <vector>

class QWindow;

namespace wendimore {

enum class ShapeKind {
    Bounding,
    Input
};

// Takes `removed` from the window's shape of that kind and adds `added` (window pixels). Each list
// must be in YX-banded order (bands top to bottom, one height per band, left to right, not
// overlapping), which spares the server sorting it. Only pixels that really change are named, so
// that the server exposes nothing else. The requests wait in the connection's buffer and leave in
// one write with the pixels the caller sends next, or with the toolkit's next repaint; nothing
// waits for the server. Returns false where the platform cannot do this (no X11 shape extension, a
// fractional pixel ratio); the caller then sets the whole shape.
//
// What a new bounding shape uncovers the server exposes; the caller sends those pixels right after
// the call, so those exposures, told apart from every other by the request that caused them, never
// reach the toolkit. An exposure that anything else causes (a window manager that shapes its frame
// after the window, a window moved away) does.
bool reshapeWindowPart(QWindow *window, ShapeKind kind, const std::vector<QRect> &added,
                       const std::vector<QRect> &removed);

// Sets the whole shape of that kind (window pixels); an empty region leaves nothing of the window.
// Returns false, having done nothing, where the platform has no such shapes. The toolkit knows
// nothing of the shape: it paints the whole window, and the server shows the shaped part.
bool setWindowShape(QWindow *window, ShapeKind kind, const QRegion &region);
// Where the pointer is, in the window's pixels, as the server answered the call before: each call
// asks again and takes the last answer that has come, so that nothing waits for the server.
// Empty before the first answer, off the window's screen or where this is not X11.
std::optional<QPoint> pointerInWindow(QWindow *window);

// Gives the window its default shape of that kind back: the whole window for the bounding shape,
// all of the bounding shape for the input shape.
void clearWindowShape(QWindow *window, ShapeKind kind);

} // namespace wendimore
