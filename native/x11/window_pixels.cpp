// SPDX-License-Identifier: MIT
#include "native/window_pixels.h"

#include <QWindow>

#include "native/x11/x11_connection.h"

#include <xcb/xcb.h>

#include <QSysInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#ifdef WENDIMORE_XCB_SHM
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcbext.h>
#endif

namespace wendimore {

namespace {

// What is known of one window: whether its pixels take QImage's RGB32 bytes as they are, its depth
// (24, or 32 with an alpha byte) and the graphics contexts the puts go through: one unclipped, one
// clipped to the area of each put.
struct WindowTarget {
    bool direct = false;
    std::uint8_t depth = 24;
    xcb_gcontext_t gc = 0;
    xcb_gcontext_t clippedGc = 0;
};

std::unordered_map<xcb_window_t, WindowTarget> &targets()
{
    static std::unordered_map<xcb_window_t, WindowTarget> known;
    return known;
}

// A window of depth 24 or 32 whose pixels are 32 bits with red, green and blue in bytes 2, 1 and 0
// of a little-endian word (and at depth 32 the alpha in byte 3): QImage's RGB32 in memory. Asked
// once per window; the answers wait on the server, which a tick must not.
WindowTarget learn(xcb_connection_t *connection, xcb_window_t id)
{
    WindowTarget target;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return target;
    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto attributesCookie = xcb_get_window_attributes(connection, id);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr), &std::free);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr), &std::free);
    if (!geometry || !attributes || (geometry->depth != 24 && geometry->depth != 32))
        return target;
    bool formatFits = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == geometry->depth)
            formatFits = it.data->bits_per_pixel == 32;
    if (!formatFits)
        return target;
    target.depth = geometry->depth;
    bool visualFits = false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == attributes->visual)
                    visualFits = visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.data->red_mask == 0xFF0000
                        && visual.data->green_mask == 0x00FF00 && visual.data->blue_mask == 0x0000FF;
    if (!visualFits)
        return target;
    const std::uint32_t noExposures = 0;
    target.gc = xcb_generate_id(connection);
    xcb_create_gc(connection, target.gc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    target.clippedGc = xcb_generate_id(connection);
    xcb_create_gc(connection, target.clippedGc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    target.direct = true;
    return target;
}

// Copies `count` pixels of an RGB32 image. With a key to clear (a window with an alpha byte), the
// key colour's pixels become fully see-through, premultiplied (all bytes 0), and all others opaque.
void copyPixels(std::uint8_t *to, const std::uint8_t *from, int count, const std::optional<QRgb> &clearKey)
{
    if (!clearKey) {
        std::memcpy(to, from, std::size_t(count) * 4);
        return;
    }
    const QRgb key = *clearKey & 0x00FFFFFF;
    const auto *in = reinterpret_cast<const std::uint32_t *>(from);
    auto *out = reinterpret_cast<std::uint32_t *>(to);
    for (int i = 0; i < count; ++i)
        out[i] = (in[i] & 0x00FFFFFF) == key ? 0 : in[i] | 0xFF000000;
}

// The connection's buffer holds 16 KiB: pixels beyond that leave in a write of their own per
// request. A tick with more goes through shared memory where the server offers it; an area whose
// bounding box is larger than the shared memory (a whole window repainted) still goes through the
// socket.
constexpr std::size_t kSharedFrom = 16 * 1024;
constexpr std::size_t kSharedCapacity = 2 * 1024 * 1024;
// Pixels in one request through the socket, at most.
constexpr std::size_t kBandBytes = 256 * 1024;

#ifdef WENDIMORE_XCB_SHM

// Memory shared with a local X server, in which a tick's pixels are staged: the requests then
// carry no pixels and leave together in one write, and the server copies from the memory.
class SharedStaging {
public:
    // The memory, free to be written once the server has read what the last puts sent from it;
    // null where the server cannot share memory with this process (a remote display, another
    // machine or namespace, no extension).
    std::uint8_t *acquire(xcb_connection_t *connection)
    {
        if (connection != m_connection) {
            release();
            m_connection = connection;
            attach();
        }
        if (m_memory && m_pending) {
            // The answer to a request sent after the last puts comes once they were carried out;
            // a tenth of a second later it is normally here already.
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (!xcb_poll_for_reply(connection, *m_pending, &reply, &error))
                reply = xcb_wait_for_reply(connection, *m_pending, &error);
            std::free(reply);
            std::free(error);
            m_pending.reset();
        }
        return m_memory;
    }

    xcb_shm_seg_t segment() const { return m_segment; }

    // After the puts from the memory: asks the server for something it answers only after them.
    void sent() { m_pending = xcb_get_input_focus(m_connection).sequence; }

private:
    void attach()
    {
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection, &xcb_shm_id);
        if (!extension || !extension->present)
            return;
        const int id = shmget(IPC_PRIVATE, kSharedCapacity, IPC_CREAT | 0600);
        if (id < 0)
            return;
        void *memory = shmat(id, nullptr, 0);
        if (memory == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return;
        }
        const xcb_shm_seg_t segment = xcb_generate_id(m_connection);
        std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, segment, std::uint32_t(id), 1)),
            &std::free);
        // Once both sides have attached it, the memory is marked to go when both let go of it,
        // whatever way the program ends.
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            shmdt(memory);
            return;
        }
        m_segment = segment;
        m_memory = static_cast<std::uint8_t *>(memory);
    }

    void release()
    {
        if (m_memory)
            shmdt(m_memory);
        m_memory = nullptr;
        m_segment = 0;
        m_pending.reset();
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_shm_seg_t m_segment = 0;
    std::uint8_t *m_memory = nullptr;
    std::optional<unsigned int> m_pending;
};

SharedStaging &sharedStaging()
{
    static SharedStaging staging;
    return staging;
}

// Puts `pieces` (image pixels, in banded order) through shared memory, as one image of their
// bounding box `box` clipped to them: the server works out once where they meet the window's own
// clip, which for a see-through window has thousands of rectangles, instead of once per piece.
// Only the pieces are written; the server reads nothing else. False, having sent nothing, where
// there is no shared memory.
bool putShared(xcb_connection_t *connection, xcb_window_t id, const WindowTarget &target, const QImage &image,
               const std::vector<QRect> &pieces, const QRect &box, const std::optional<QRgb> &clearKey)
{
    const xcb_gcontext_t clippedGc = target.clippedGc;
    std::uint8_t *memory = sharedStaging().acquire(connection);
    if (!memory)
        return false;
    const std::size_t stride = std::size_t(box.width()) * 4;
    std::vector<xcb_rectangle_t> clip;
    clip.reserve(pieces.size());
    for (const QRect &r : pieces) {
        std::uint8_t *to = memory + std::size_t(r.top() - box.top()) * stride + std::size_t(r.left() - box.left()) * 4;
        for (int y = 0; y < r.height(); ++y)
            copyPixels(to + std::size_t(y) * stride, image.constScanLine(r.top() + y) + std::size_t(r.left()) * 4,
                       r.width(), clearKey);
        clip.push_back(xcb_rectangle_t{std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                                       std::uint16_t(r.height())});
    }
    xcb_set_clip_rectangles(connection, XCB_CLIP_ORDERING_YX_BANDED, clippedGc, 0, 0, std::uint32_t(clip.size()),
                            clip.data());
    xcb_shm_put_image(connection, id, clippedGc, std::uint16_t(box.width()), std::uint16_t(box.height()), 0, 0,
                      std::uint16_t(box.width()), std::uint16_t(box.height()), std::int16_t(box.x()),
                      std::int16_t(box.y()), target.depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, sharedStaging().segment(), 0);
    sharedStaging().sent();
    return true;
}

#else

bool putShared(xcb_connection_t *, xcb_window_t, const WindowTarget &, const QImage &, const std::vector<QRect> &,
               const QRect &, const std::optional<QRgb> &)
{
    return false;
}

#endif

// Puts `pieces` (image pixels) in requests that carry them, in bands of rows where a piece is
// larger than a request may be.
void putThroughSocket(xcb_connection_t *connection, xcb_window_t id, const WindowTarget &target, const QImage &image,
                      const std::vector<QRect> &pieces, const std::optional<QRgb> &clearKey)
{
    // Each request this large leaves in a write of its own anyway; larger ones would only need a
    // larger copy, which the allocator may then keep.
    const std::size_t maxBytes = std::min(kBandBytes, std::size_t(xcb_get_maximum_request_length(connection)) * 4 - 64);
    std::vector<std::uint32_t> rows;
    for (const QRect &r : pieces) {
        const int bandHeight = std::max(1, int(maxBytes / (std::size_t(r.width()) * 4)));
        for (int top = r.top(); top <= r.bottom(); top += bandHeight) {
            const int height = std::min(bandHeight, r.bottom() + 1 - top);
            rows.resize(std::size_t(r.width()) * std::size_t(height));
            for (int y = 0; y < height; ++y)
                copyPixels(reinterpret_cast<std::uint8_t *>(rows.data() + std::size_t(y) * std::size_t(r.width())),
                           image.constScanLine(top + y) + std::size_t(r.left()) * 4, r.width(), clearKey);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, target.gc, std::uint16_t(r.width()),
                          std::uint16_t(height), std::int16_t(r.left()), std::int16_t(top), 0, target.depth,
                          std::uint32_t(rows.size() * 4), reinterpret_cast<const std::uint8_t *>(rows.data()));
        }
    }
}

} // namespace

bool putWindowPixels(QWindow *window, const QImage &image, const QRegion &area, std::optional<QRgb> seeThroughKey)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    if (!connection || image.format() != QImage::Format_RGB32)
        return false;
    const qreal ratio = image.devicePixelRatio();
    if (ratio != std::floor(ratio) || ratio != window->devicePixelRatio())
        return false;
    const auto id = xcb_window_t(window->winId());
    auto known = targets().find(id);
    if (known == targets().end())
        known = targets().emplace(id, learn(connection, id)).first;
    if (!known->second.direct)
        return false;
    const int scale = int(ratio);
    // In banded order, as the region's own rectangles are; scaling by a whole number keeps it.
    std::vector<QRect> pieces;
    QRect box;
    std::size_t bytes = 0;
    for (const QRect &windowRect : area) {
        const QRect r = QRect(windowRect.topLeft() * scale, windowRect.size() * scale) & image.rect();
        if (r.isEmpty())
            continue;
        pieces.push_back(r);
        box |= r;
        bytes += std::size_t(r.width()) * std::size_t(r.height()) * 4;
    }
    const std::size_t boxBytes = std::size_t(box.width()) * std::size_t(box.height()) * 4;
    const WindowTarget &target = known->second;
    // Without an alpha byte the key colour stays as it is.
    const std::optional<QRgb> clearKey = target.depth == 32 ? seeThroughKey : std::nullopt;
    if (bytes <= kSharedFrom || boxBytes > kSharedCapacity
        || !putShared(connection, id, target, image, pieces, box, clearKey))
        putThroughSocket(connection, id, target, image, pieces, clearKey);
    // Nothing waits for the server.
    xcb_flush(connection);
    return true;
}

void forgetWindowPixels(QWindow *window)
{
    if (!window || !window->handle())
        return;
    const auto known = targets().find(xcb_window_t(window->winId()));
    if (known == targets().end())
        return;
    if (xcb_connection_t *connection = x11ConnectionOf(window); connection && known->second.direct) {
        xcb_free_gc(connection, known->second.gc);
        xcb_free_gc(connection, known->second.clippedGc);
    }
    targets().erase(known);
}

} // namespace wendimore
