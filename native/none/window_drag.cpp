// SPDX-License-Identifier: MIT
#include "native/window_drag.h"

#include <QWindow>

namespace wendimore {

// Leaves drags to Qt's own system move and resize, and has no placement or screen position to
// report.
Placement windowPlacement(QWindow *window)
{
    Q_UNUSED(window);
    return Placement::Asked;
}

DragWay dragWay(QWindow *window)
{
    Q_UNUSED(window);
    return DragWay::WindowManager;
}

std::optional<QPoint> windowScreenPosition(QWindow *window)
{
    Q_UNUSED(window);
    return std::nullopt;
}

void learnScreenPosition(QWindow *window)
{
    Q_UNUSED(window);
}

bool startSystemDrag(QWindow *window, QPoint cursor, Qt::Edges edges)
{
    if (!window)
        return false;
    // No edges means a move; Qt::LeftEdge alone, say, starts a resize. Qt's false goes back to the
    // caller.
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

void endMissedSystemDrag(QWindow *window)
{
    Q_UNUSED(window);
}

bool takeBackSystemDrag(QWindow *window)
{
    if (!window)
        return false;
    // Grabs without asking who has the pointer, so any non-null window gives true.
    window->setMouseGrabEnabled(true);
    endMissedSystemDrag(window);
    return true;
}

} // namespace wendimore
