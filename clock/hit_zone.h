// SPDX-License-Identifier: MIT
#pragma once
// Where on the clock window the mouse is, as the sum of the edge zones it lies in:
// left 1, right 2, top 3, bottom 6. Codes 0 to 8 name the inside, the four edges and the four
// corners; 9 to 12 only occur in windows lower than two margins.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace wendimore {

inline constexpr int kHitMargin = 8;

// `local` is the pointer's position in the window (as the event that reports it gives it, never a
// screen position less the window's: a frame or a compositor may put the window elsewhere than
// its reported position); `size` is the window's Width and Height.
int hitZone(QPoint local, QSize size);
Qt::CursorShape cursorForZone(int zone);
// The window edges a drag in this zone resizes; none for a move (zone 0, and codes above 8,
// which are treated as moves).
Qt::Edges edgesForZone(int zone);
// The window's bounds while a drag in `zone` that began with the window at `start` has carried the
// pointer by `delta`: moved whole, or the dragged edges following the pointer. An edge stops at the
// opposite one, so the window keeps at least one pixel.
QRect dragBounds(int zone, QRect start, QPoint delta);

} // namespace wendimore
