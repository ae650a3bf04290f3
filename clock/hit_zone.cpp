// SPDX-License-Identifier: MIT
#include "clock/hit_zone.h"

#include <algorithm>

namespace wendimore {

// Sums the margins the pointer lies in into a zone code, which the functions below turn into a
// cursor, resize edges or new bounds. They keep no state, and cursorForZone and edgesForZone must
// read the codes alike.
int hitZone(QPoint p, QSize size)
{
    int code = 0;
    if (p.x() < kHitMargin)
        code += 1;
    // Strict on this side: at width 100, x from 93 to 99 counts, seven pixels against eight on the
    // left.
    if (size.width() - kHitMargin < p.x())
        code += 2;
    if (p.y() < kHitMargin)
        code += 3;
    if (size.height() - kHitMargin < p.y())
        code += 6;
    return code;
}

Qt::CursorShape cursorForZone(int zone)
{
    switch (zone) {
    case 1:
    case 2: return Qt::SizeHorCursor;
    case 3:
    case 6: return Qt::SizeVerCursor;
    // 1 + 3 is top left and 8 = 2 + 6 bottom right, ends of one diagonal.
    case 4:
    case 8: return Qt::SizeFDiagCursor;
    case 5:
    case 7: return Qt::SizeBDiagCursor;
    default: return Qt::PointingHandCursor;
    }
}

Qt::Edges edgesForZone(int zone)
{
    switch (zone) {
    case 1: return Qt::LeftEdge;
    case 2: return Qt::RightEdge;
    case 3: return Qt::TopEdge;
    case 4: return Qt::TopEdge | Qt::LeftEdge;
    case 5: return Qt::TopEdge | Qt::RightEdge;
    case 6: return Qt::BottomEdge;
    case 7: return Qt::BottomEdge | Qt::LeftEdge;
    case 8: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

QRect dragBounds(int zone, QRect start, QPoint delta)
{
    const Qt::Edges edges = edgesForZone(zone);
    if (!edges)
        return start.translated(delta);
    QRect r = start;
    // QRect's right() is inclusive, so stopping there leaves width 1: left 10, right 109, delta
    // 200 gives left 109.
    if (edges & Qt::LeftEdge)
        r.setLeft(std::min(start.left() + delta.x(), start.right()));
    if (edges & Qt::RightEdge)
        r.setRight(std::max(start.right() + delta.x(), start.left()));
    if (edges & Qt::TopEdge)
        r.setTop(std::min(start.top() + delta.y(), start.bottom()));
    if (edges & Qt::BottomEdge)
        r.setBottom(std::max(start.bottom() + delta.y(), start.top()));
    return r;
}

} // namespace wendimore
