/*
 * Sends changed parts of an RGB32 image straight to an X11 window as xcb put-image requests. The
 * first put to a window asks the server about its pixel format, and the answer stays in a table
 * keyed by window id, so later puts wait for no reply. A false result means nothing was sent and
 * the caller must paint some other way. forgetWindowPixels drops the table entry and has to run
 * while the native window still exists. Without xcb, putWindowPixels refuses every call.
 */
#include "platform/window_pixels.h"

#include <QWindow>

#ifdef WENDIMORE_HAVE_XCB
#include "platform/x11_connection.h"

#include <xcb/xcb.h>

#include <QSysInfo>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>
#endif

namespace wendimore {

#ifdef WENDIMORE_HAVE_XCB

namespace {

// What is known of one window: whether its pixels take QImage's RGB32 bytes as they are, and the
// graphics context the puts go through.
struct WindowTarget {
    bool direct = false;
    xcb_gcontext_t gc = 0;
};

std::unordered_map<xcb_window_t, WindowTarget> &targets()
{
    static std::unordered_map<xcb_window_t, WindowTarget> known;
    return known;
}

// A window of depth 24 whose pixels are 32 bits with red, green and blue in bytes 2, 1 and 0 of a
// little-endian word: QImage's RGB32 in memory. Asked once per window; the answers wait on the
// server, which a tick must not.
WindowTarget learn(xcb_connection_t *connection, xcb_window_t id)
{
    WindowTarget target;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return target;
    // A depth of 24 says nothing about storage: pixels packed into 24 bits would not match the
    // image's four bytes each.
    bool formatFits = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == 24)
            formatFits = it.data->bits_per_pixel == 32;
    // Both requests go out before either reply is awaited, so the two answers cost one round trip.
    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto attributesCookie = xcb_get_window_attributes(connection, id);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr), &std::free);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr), &std::free);
    if (!formatFits || !geometry || !attributes || geometry->depth != 24)
        return target;
    bool visualFits = false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == attributes->visual)
                    visualFits = visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.data->red_mask == 0xFF0000
                        && visual.data->green_mask == 0x00FF00 && visual.data->blue_mask == 0x0000FF;
    if (!visualFits)
        return target;
    // Made only after every check has passed, so a refused window keeps gc 0 and has nothing to
    // free.
    target.gc = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, target.gc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    target.direct = true;
    return target;
}

} // namespace

bool putWindowPixels(QWindow *window, const QImage &image, const QRegion &area)
{
    // Null also for a null window or one without a native handle, so the calls on window below
    // need no check of their own.
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection || image.format() != QImage::Format_RGB32)
        return false;
    // A ratio of 1.5 is refused, and so is an image made for 2 while the window is at 1.
    const qreal ratio = image.devicePixelRatio();
    if (ratio != std::floor(ratio) || ratio != window->devicePixelRatio())
        return false;
    const auto id = xcb_window_t(window->winId());
    // A refusal is stored too, so an unsuitable window is not asked about again at each put.
    auto known = targets().find(id);
    if (known == targets().end())
        known = targets().emplace(id, learn(connection, id)).first;
    if (!known->second.direct)
        return false;
    const int scale = int(ratio);
    // A request holds at most this many bytes of pixels; a larger area goes in bands of rows.
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(connection)) * 4 - 64;
    std::vector<std::uint32_t> rows;
    for (const QRect &windowRect : area) {
        // At ratio 2, a rectangle at (10, 5) of 20 by 10 becomes (20, 10) of 40 by 20. Clipping to
        // the image keeps the row copies inside its memory.
        const QRect r = QRect(windowRect.topLeft() * scale, windowRect.size() * scale) & image.rect();
        if (r.isEmpty())
            continue;
        // With 262076 bytes allowed, rows of 1000 pixels (4000 bytes) go 65 to a band. At least
        // one row, or the loop would not advance.
        const int bandHeight = std::max(1, int(maxBytes / (std::size_t(r.width()) * 4)));
        for (int top = r.top(); top <= r.bottom(); top += bandHeight) {
            const int height = std::min(bandHeight, r.bottom() + 1 - top);
            // The server expects the rows without gaps, while a rectangle narrower than the image
            // leaves some, hence the copy.
            rows.resize(std::size_t(r.width()) * std::size_t(height));
            for (int y = 0; y < height; ++y)
                std::memcpy(rows.data() + std::size_t(y) * std::size_t(r.width()),
                            image.constScanLine(top + y) + std::size_t(r.left()) * 4, std::size_t(r.width()) * 4);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, known->second.gc, std::uint16_t(r.width()),
                          std::uint16_t(height), std::int16_t(r.left()), std::int16_t(top), 0, 24,
                          std::uint32_t(rows.size() * 4), reinterpret_cast<const std::uint8_t *>(rows.data()));
        }
    }
    // Nothing waits for the server.
    xcb_flush(connection);
    return true;
}

void forgetWindowPixels(QWindow *window)
{
    // winId() would create a native window where there is none, so the handle is checked first.
    if (!window || !window->handle())
        return;
    const auto known = targets().find(xcb_window_t(window->winId()));
    if (known == targets().end())
        return;
    if (xcb_connection_t *connection = x11ConnectionOf(window); connection && known->second.gc)
        xcb_free_gc(connection, known->second.gc);
    // The server may give a freed id to a later window, which must be asked about afresh.
    targets().erase(known);
}

#else

bool putWindowPixels(QWindow *, const QImage &, const QRegion &) { return false; }

void forgetWindowPixels(QWindow *) { }

#endif

} // namespace wendimore
