// SPDX-License-Identifier: MIT
#include "native/native_window.h"

#include "native/compositing.h"
#include "native/compositor_commands.h"
#include "native/system_move_size.h"
#include "native/window_kind.h"
#include "native/window_pixels.h"

#include <QPointer>
#include <QWindow>

namespace wendimore {

namespace {

// Passes each call on to the free functions of the native headers, looking the window up anew
// every time, so that a window replaced between two calls is picked up by the next. The one thing
// it keeps between calls is the compositing watcher: watchCompositing makes it, composited reads
// it and the destructor deletes it.
class SystemNativeWindow final : public NativeWindow {
public:
    explicit SystemNativeWindow(std::function<QWindow *()> window) : m_window(std::move(window)) {}
    // The watcher is made without a parent, so it is deleted here; deleting it also ends the
    // connection to `changed`. Null, when nothing was ever watched, is harmless.
    ~SystemNativeWindow() override { delete m_compositing; }

    // The namespace must be spelled out: inside the class the plain name finds this method, which
    // hides the free function.
    void presentAsOrdinaryWindow() override { wendimore::presentAsOrdinaryWindow(window()); }

    Placement placement() override { return windowPlacement(window()); }
    DragWay dragWay() override { return wendimore::dragWay(window()); }
    bool runSystemMoveSize(int zone, QPoint local) override { return wendimore::runSystemMoveSize(window(), zone, local); }
    bool startSystemDrag(QPoint cursor, Qt::Edges edges) override
    {
        return wendimore::startSystemDrag(window(), cursor, edges);
    }
    void endMissedSystemDrag() override { wendimore::endMissedSystemDrag(window()); }
    bool takeBackSystemDrag() override { return wendimore::takeBackSystemDrag(window()); }
    void setPointerHeld(bool held) override
    {
        // This calls the window directly, so the null case has to be caught here.
        if (QWindow *w = window())
            w->setMouseGrabEnabled(held);
    }
    std::optional<QPoint> screenPosition() override { return windowScreenPosition(window()); }
    void learnScreenPosition() override { wendimore::learnScreenPosition(window()); }
    bool setBoundsThroughCompositor(const QRect &bounds) override
    {
        return wendimore::setBoundsThroughCompositor(window(), bounds);
    }

    bool setLayeredLook(const LayeredLook &look) override { return wendimore::setLayeredLook(window(), look); }
    bool hasAlphaChannel() override { return windowHasAlpha(window()); }
    void watchCompositing(std::function<void()> changed) override
    {
        QWindow *w = window();
        // The first successful call wins: a later one keeps the old watcher and drops its
        // `changed`. Without a native window nothing is remembered, so the caller has to call
        // again once there is one.
        if (m_compositing || !w || !w->handle())
            return;
        m_compositing = new Compositing(w);
        QObject::connect(m_compositing, &Compositing::changed, m_compositing, [changed] { changed(); });
    }
    // Also false before watchCompositing has made a watcher, so false alone doesn't show that
    // compositing is off.
    bool composited() override { return m_compositing && m_compositing->active(); }
    bool reshapePart(ShapeKind kind, const std::vector<QRect> &added, const std::vector<QRect> &removed) override
    {
        return reshapeWindowPart(window(), kind, added, removed);
    }
    bool setShape(ShapeKind kind, const QRegion &region) override { return setWindowShape(window(), kind, region); }
    void clearShape(ShapeKind kind) override { clearWindowShape(window(), kind); }
    std::optional<QPoint> pointerInWindow() override { return wendimore::pointerInWindow(window()); }

    bool putPixels(const QImage &image, const QRegion &area, std::optional<QRgb> seeThroughKey) override
    {
        return putWindowPixels(window(), image, area, seeThroughKey);
    }
    void forgetPixels() override { forgetWindowPixels(window()); }

private:
    // May give null, which the forwarding methods hand on unchecked; m_window itself must hold a
    // function, as calling an empty one throws.
    QWindow *window() const { return m_window(); }

    std::function<QWindow *()> m_window;
    Compositing *m_compositing = nullptr;
};

} // namespace

std::unique_ptr<NativeWindow> systemNativeWindow(std::function<QWindow *()> window)
{
    return std::make_unique<SystemNativeWindow>(std::move(window));
}

} // namespace wendimore
