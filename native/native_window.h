// SPDX-License-Identifier: MIT
#pragma once
// The clock window's native side as the clock sees it: one interface over the window system's
// calls (drags and placement, the see-through layers and shapes, pixels put straight to the
// window, the window's kind), so that the clock's decisions can be driven in tests by a scripted
// window. The real one forwards to the calls of native/x11, native/win32 or native/none.
#include "native/layered_window.h"
#include "native/window_drag.h"
#include "native/window_shape.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWindow;

namespace wendimore {

class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // ---- the window's kind
    virtual void presentAsOrdinaryWindow() = 0;

    // ---- placement and drags (native/window_drag.h, native/system_move_size.h,
    // native/compositor_commands.h say what each does)
    virtual Placement placement() = 0;
    virtual DragWay dragWay() = 0;
    // The system's own blocking move or size loop, from a press at `local` in `zone`; false where
    // the system has none.
    virtual bool runSystemMoveSize(int zone, QPoint local) = 0;
    virtual bool startSystemDrag(QPoint cursor, Qt::Edges edges) = 0;
    virtual void endMissedSystemDrag() = 0;
    virtual bool takeBackSystemDrag() = 0;
    // The program holds the pointer (its own drag) or lets it go.
    virtual void setPointerHeld(bool held) = 0;
    virtual std::optional<QPoint> screenPosition() = 0;
    virtual void learnScreenPosition() = 0;
    virtual bool setBoundsThroughCompositor(const QRect &bounds) = 0;

    // ---- see-through (native/layered_window.h, native/compositing.h, native/window_shape.h)
    virtual bool setLayeredLook(const LayeredLook &look) = 0;
    virtual bool hasAlphaChannel() = 0;
    // Starts watching for a compositing manager (once the native window exists); `changed` runs
    // from the event loop each time one comes or goes.
    virtual void watchCompositing(std::function<void()> changed) = 0;
    virtual bool composited() = 0;
    virtual bool reshapePart(ShapeKind kind, const std::vector<QRect> &added, const std::vector<QRect> &removed) = 0;
    virtual bool setShape(ShapeKind kind, const QRegion &region) = 0;
    virtual void clearShape(ShapeKind kind) = 0;
    virtual std::optional<QPoint> pointerInWindow() = 0;

    // ---- pixels (native/window_pixels.h)
    virtual bool putPixels(const QImage &image, const QRegion &area, std::optional<QRgb> seeThroughKey) = 0;
    virtual void forgetPixels() = 0;
};

// The window system's own, for the native window that `window` gives at each call: Qt may make
// the native window again (a change of flags), and calls made while there is none do nothing.
std::unique_ptr<NativeWindow> systemNativeWindow(std::function<QWindow *()> window);

} // namespace wendimore
