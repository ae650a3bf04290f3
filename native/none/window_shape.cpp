// SPDX-License-Identifier: MIT
#include "native/window_shape.h"

namespace wendimore {

// Turns down every shape with false and gives no pointer position; as no shape is ever set,
// clearing does nothing.
bool reshapeWindowPart(QWindow *, ShapeKind, const std::vector<QRect> &, const std::vector<QRect> &) { return false; }

bool setWindowShape(QWindow *, ShapeKind, const QRegion &) { return false; }

std::optional<QPoint> pointerInWindow(QWindow *) { return std::nullopt; }

void clearWindowShape(QWindow *, ShapeKind) { }

} // namespace wendimore
