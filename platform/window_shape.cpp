#include "platform/window_shape.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef WENDIMORE_XCB_SHAPE
#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cmath>
#endif

namespace wendimore {

#ifdef WENDIMORE_XCB_SHAPE

namespace {

xcb_rectangle_t nativeRect(const QRect &r, int scale)
{
    return xcb_rectangle_t{std::int16_t(r.x() * scale), std::int16_t(r.y() * scale), std::uint16_t(r.width() * scale),
                           std::uint16_t(r.height() * scale)};
}

} // namespace

bool reshapeWindowPart(QWindow *window, const std::vector<QRect> &flipped)
{
    // Other platforms (the offscreen one too) may answer for X11 without an X11 window.
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // Asked of the server once; the answer is cached by xcb.
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (!shape || !shape->present)
        return false;
    // Qt's native pixels are the window's pixels times the ratio; a fractional ratio would leave
    // seams between parts.
    const qreal ratio = window->devicePixelRatio();
    if (ratio != std::floor(ratio))
        return false;
    const int scale = int(ratio);
    if (flipped.empty())
        return true;
    std::vector<xcb_rectangle_t> native;
    native.reserve(flipped.size());
    for (const QRect &r : flipped)
        native.push_back(nativeRect(r, scale));
    // One request, so that the server works out the window's new clip and what it exposes once.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_INVERT, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         xcb_window_t(window->winId()), 0, 0, std::uint32_t(native.size()), native.data());
    // Sent with the tick's pixels; nothing waits for the server.
    xcb_flush(connection);
    return true;
}

#else

bool reshapeWindowPart(QWindow *, const std::vector<QRect> &) { return false; }

#endif

} // namespace wendimore
