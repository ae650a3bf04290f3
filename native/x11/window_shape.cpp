// SPDX-License-Identifier: MIT
#include "native/window_shape.h"

#include <QWindow>

#ifdef WENDIMORE_XCB_SHAPE
#include "native/x11/x11_connection.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#endif

namespace wendimore {

#ifdef WENDIMORE_XCB_SHAPE

namespace {

xcb_rectangle_t nativeRect(const QRect &r, int scale)
{
    return xcb_rectangle_t{std::int16_t(r.x() * scale), std::int16_t(r.y() * scale), std::uint16_t(r.width() * scale),
                           std::uint16_t(r.height() * scale)};
}

// Swallows the exposures that a bounding-shape change of our own causes: an event carries the
// number of the last request the server had carried out for us, so an exposure numbered as one of
// those requests came from it, and the caller sends its pixels next. The last few changes are
// remembered; their exposures come within a moment.
class OwnReshapeExposures : public QAbstractNativeEventFilter {
public:
    static OwnReshapeExposures &instance()
    {
        static OwnReshapeExposures filter;
        if (!filter.m_installed && QCoreApplication::instance()) {
            QCoreApplication::instance()->installNativeEventFilter(&filter);
            filter.m_installed = true;
        }
        return filter;
    }

    void sent(xcb_window_t window, unsigned int first, unsigned int last)
    {
        m_requests[m_next] = Requests{window, first, last};
        m_next = (m_next + 1) % m_requests.size();
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_EXPOSE)
            return false;
        const xcb_window_t window = reinterpret_cast<const xcb_expose_event_t *>(event)->window;
        for (const Requests &r : m_requests)
            if (r.window == window && event->full_sequence - r.first <= r.last - r.first)
                return true;
        return false;
    }

private:
    struct Requests {
        xcb_window_t window = 0;
        unsigned int first = 0;
        unsigned int last = 0;
    };
    std::array<Requests, 16> m_requests{};
    std::size_t m_next = 0;
    bool m_installed = false;
};

xcb_connection_t *shapeConnection(QWindow *window)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection)
        return nullptr;
    // Asked of the server once; the answer is cached by xcb.
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present ? connection : nullptr;
}

// Qt's native pixels are the window's pixels times the ratio; 0 for a fractional ratio, which would
// leave seams between parts.
int nativeScale(QWindow *window)
{
    const qreal ratio = window->devicePixelRatio();
    return ratio == std::floor(ratio) ? int(ratio) : 0;
}

std::uint8_t nativeKind(ShapeKind kind)
{
    return kind == ShapeKind::Input ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING;
}

} // namespace

bool reshapeWindowPart(QWindow *window, ShapeKind kind, const std::vector<QRect> &added,
                       const std::vector<QRect> &removed)
{
    xcb_connection_t *connection = shapeConnection(window);
    const int scale = connection ? nativeScale(window) : 0;
    if (!scale)
        return false;
    const auto id = xcb_window_t(window->winId());
    const std::uint8_t shapeKind = nativeKind(kind);
    unsigned int first = 0;
    unsigned int last = 0;
    bool any = false;
    const auto send = [&](std::uint8_t operation, const std::vector<QRect> &rects) {
        if (rects.empty())
            return;
        std::vector<xcb_rectangle_t> native;
        native.reserve(rects.size());
        for (const QRect &r : rects)
            native.push_back(nativeRect(r, scale));
        last = xcb_shape_rectangles(connection, operation, shapeKind, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                                    std::uint32_t(native.size()), native.data())
                   .sequence;
        if (!any)
            first = last;
        any = true;
    };
    // The shape extension has no exclusive or: its "invert" takes the window's shape from the
    // rectangles given.
    send(XCB_SHAPE_SO_SUBTRACT, removed);
    send(XCB_SHAPE_SO_UNION, added);
    // The input shape is not drawn: changing it exposes nothing.
    if (any && kind == ShapeKind::Bounding)
        OwnReshapeExposures::instance().sent(id, first, last);
    return true;
}

bool setWindowShape(QWindow *window, ShapeKind kind, const QRegion &region)
{
    xcb_connection_t *connection = shapeConnection(window);
    const int scale = connection ? nativeScale(window) : 0;
    if (!scale)
        return false;
    std::vector<xcb_rectangle_t> native;
    native.reserve(std::size_t(region.rectCount()));
    // QRegion keeps its rectangles banded, and scaling by a whole number keeps them so.
    for (const QRect &r : region)
        native.push_back(nativeRect(r, scale));
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, nativeKind(kind), XCB_CLIP_ORDERING_YX_BANDED,
                         xcb_window_t(window->winId()), 0, 0, std::uint32_t(native.size()), native.data());
    return true;
}

std::optional<QPoint> pointerInWindow(QWindow *window)
{
    static xcb_connection_t *askedOn = nullptr;
    static xcb_window_t askedAbout = 0;
    static std::optional<unsigned int> pending;
    static std::optional<QPoint> last;
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    if (connection != askedOn || id != askedAbout) {
        askedOn = connection;
        askedAbout = id;
        pending.reset();
        last.reset();
    }
    if (pending) {
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        if (xcb_poll_for_reply(connection, *pending, &reply, &error)) {
            const auto *pointer = static_cast<xcb_query_pointer_reply_t *>(reply);
            const int scale = std::max(1, nativeScale(window));
            last = pointer && pointer->same_screen ? std::optional(QPoint(pointer->win_x, pointer->win_y) / scale)
                                                   : std::nullopt;
            std::free(reply);
            std::free(error);
            pending.reset();
        }
    }
    if (!pending)
        pending = xcb_query_pointer(connection, id).sequence;
    return last;
}

void clearWindowShape(QWindow *window, ShapeKind kind)
{
    if (xcb_connection_t *connection = shapeConnection(window))
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, nativeKind(kind), xcb_window_t(window->winId()), 0, 0,
                       XCB_PIXMAP_NONE);
}

#else

bool reshapeWindowPart(QWindow *, ShapeKind, const std::vector<QRect> &, const std::vector<QRect> &) { return false; }

bool setWindowShape(QWindow *, ShapeKind, const QRegion &) { return false; }

std::optional<QPoint> pointerInWindow(QWindow *) { return std::nullopt; }

void clearWindowShape(QWindow *, ShapeKind) { }

#endif

} // namespace wendimore
