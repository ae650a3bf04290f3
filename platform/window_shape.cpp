// SPDX-License-Identifier: MIT
#include "platform/window_shape.h"

#include <QWindow>

#ifdef WENDIMORE_XCB_SHAPE
#include "platform/x11_connection.h"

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

bool reshapeWindowPart(QWindow *window, const std::vector<QRect> &added, const std::vector<QRect> &removed)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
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
    const auto id = xcb_window_t(window->winId());
    const auto send = [&](std::uint8_t operation, const std::vector<QRect> &rects) {
        if (rects.empty())
            return;
        std::vector<xcb_rectangle_t> native;
        native.reserve(rects.size());
        for (const QRect &r : rects)
            native.push_back(nativeRect(r, scale));
        xcb_shape_rectangles(connection, operation, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                             std::uint32_t(native.size()), native.data());
    };
    // The shape extension has no exclusive or: its "invert" takes the window's shape from the
    // rectangles given.
    send(XCB_SHAPE_SO_SUBTRACT, removed);
    send(XCB_SHAPE_SO_UNION, added);
    return true;
}

#else

bool reshapeWindowPart(QWindow *, const std::vector<QRect> &, const std::vector<QRect> &) { return false; }

#endif

} // namespace wendimore
