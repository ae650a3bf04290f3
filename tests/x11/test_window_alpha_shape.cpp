// SPDX-License-Identifier: MIT
// A see-through window under a compositing manager, checked on a real X server: pixels put to a
// window with an alpha channel read back fully transparent where they had the key colour and
// opaque everywhere else (a window without one keeps the key colour as it is), and the input
// shape, set whole and then changed in parts, is exactly what was asked while the window's
// bounding shape stays untouched.
#include "native/compositing.h"
#include "native/window_pixels.h"
#include "native/window_shape.h"
#include "native/x11/x11_connection.h"
#include "shown_window.h"

#include <QImage>
#include <QRegion>
#include <QSurfaceFormat>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace wendimore {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr QRgb kKey = 0xFFFFFFFF;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Distinct colours, with the key colour on every third diagonal.
QImage keyedPattern()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, (x + y) % 3 == 0 ? kKey : qRgb(x * 7 & 0xFF, y * 11 & 0xFF, (x + y) & 0x7F));
    return image;
}

class ShownWindow {
public:
    explicit ShownWindow(bool alpha)
    {
        if (alpha) {
            QSurfaceFormat format;
            format.setAlphaBufferSize(8);
            m_window.setFormat(format);
        }
        showFrameless(m_window, QRect(0, 0, kWidth, kHeight));
    }
    ~ShownWindow() { forgetWindowPixels(&m_window); }

    QWindow *window() { return &m_window; }
    xcb_window_t id() const { return xcb_window_t(m_window.winId()); }

private:
    QWindow m_window;
};

// The 32-bit words of the window's pixels in `r`, alpha byte included.
std::vector<std::uint32_t> readBack(xcb_connection_t *connection, xcb_window_t id, const QRect &r)
{
    Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, std::int16_t(r.x()),
                                          std::int16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height()),
                                          ~0u),
                            nullptr),
        &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) != r.width() * r.height() * 4)
        return {};
    const auto *words = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(reply.get()));
    return std::vector<std::uint32_t>(words, words + r.width() * r.height());
}

// Whether every pixel of `area` reads back as `expected` says it should; names the first that does not.
template <typename Expected>
::testing::AssertionResult readsBack(QWindow *window, const QRegion &area, const QImage &image, Expected expected)
{
    xcb_connection_t *connection = x11ConnectionOf(window);
    for (const QRect &r : area) {
        const std::vector<std::uint32_t> words = readBack(connection, xcb_window_t(window->winId()), r);
        if (words.empty())
            return ::testing::AssertionFailure() << "could not read back " << r.x() << "," << r.y();
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                const std::uint32_t got = words[std::size_t(y * r.width() + x)];
                const std::uint32_t want = expected(image.pixel(r.x() + x, r.y() + y));
                if (got != want)
                    return ::testing::AssertionFailure() << "pixel (" << r.x() + x << ", " << r.y() + y << ") is "
                                                         << std::hex << got << ", expected " << want;
            }
    }
    return ::testing::AssertionSuccess();
}

TEST(WindowAlpha, KeyColourPutFullyTransparentOnlyOnAWindowWithAlpha)
{
    const QImage image = keyedPattern();
    const auto opaque = [](QRgb p) { return std::uint32_t(p | 0xFF000000); };
    const auto keyedOut
        = [](QRgb p) { return (p & 0xFFFFFF) == (kKey & 0xFFFFFF) ? 0u : std::uint32_t(p | 0xFF000000); };
    const auto rgbOnly = [](QRgb p) { return std::uint32_t(p & 0xFFFFFF); };
    const struct {
        const char *what;
        QRegion area;
    } areas[] = {
        {"a few kilobytes, in the requests", QRegion(10, 10, 30, 20) + QRegion(60, 40, 12, 12)},
        {"hundreds of kilobytes, through shared memory where there is some", QRegion(100, 100, 400, 300)},
        {"the whole window", QRegion(0, 0, kWidth, kHeight)},
    };
    ShownWindow alpha(true);
    ASSERT_TRUE(alpha.window()->isExposed());
    ASSERT_TRUE(windowHasAlpha(alpha.window())) << "the server offers no 32-bit visual";
    ShownWindow plain(false);
    ASSERT_TRUE(plain.window()->isExposed());
    EXPECT_FALSE(windowHasAlpha(plain.window()));
    for (const auto &a : areas) {
        SCOPED_TRACE(a.what);
        ASSERT_TRUE(putWindowPixels(alpha.window(), image, a.area));
        EXPECT_TRUE(readsBack(alpha.window(), a.area, image, opaque));
        ASSERT_TRUE(putWindowPixels(alpha.window(), image, a.area, kKey));
        EXPECT_TRUE(readsBack(alpha.window(), a.area, image, keyedOut));
        // Without an alpha byte the key colour is a colour like any other; the fourth byte is padding.
        ASSERT_TRUE(putWindowPixels(plain.window(), image, a.area, kKey));
        const std::vector<std::uint32_t> words
            = readBack(x11ConnectionOf(plain.window()), plain.id(), a.area.boundingRect());
        ASSERT_FALSE(words.empty());
        const QRect box = a.area.boundingRect();
        EXPECT_EQ(words[0] & 0xFFFFFF, rgbOnly(image.pixel(box.topLeft())));
    }
}

// The window's shape of that kind as the server holds it.
QRegion serverShape(xcb_connection_t *connection, xcb_window_t id, std::uint8_t kind)
{
    Reply<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(connection, xcb_shape_get_rectangles(connection, id, kind), nullptr),
        &std::free);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return region;
}

bool boundingShaped(xcb_connection_t *connection, xcb_window_t id)
{
    Reply<xcb_shape_query_extents_reply_t> reply(
        xcb_shape_query_extents_reply(connection, xcb_shape_query_extents(connection, id), nullptr), &std::free);
    return reply && reply->bounding_shaped;
}

TEST(WindowInputShape, SetWholeThenChangedInPartsLeavingTheBoundingShapeAlone)
{
    ShownWindow shown(true);
    ASSERT_TRUE(shown.window()->isExposed());
    xcb_connection_t *connection = x11ConnectionOf(shown.window());
    const QRect whole(0, 0, kWidth, kHeight);
    // A ring, as a frame is, and a bar across it, as a hand is.
    const QRegion ring = QRegion(whole) - QRegion(whole.adjusted(20, 20, -20, -20));
    ASSERT_TRUE(setWindowShape(shown.window(), ShapeKind::Input, ring));
    EXPECT_EQ(serverShape(connection, shown.id(), XCB_SHAPE_SK_INPUT), ring);

    // The hand moves: one bar leaves, another comes, both in banded order.
    const std::vector<QRect> first{QRect(100, 200, 300, 10)};
    const std::vector<QRect> second{QRect(150, 300, 10, 100), QRect(400, 300, 10, 100)};
    ASSERT_TRUE(reshapeWindowPart(shown.window(), ShapeKind::Input, first, {}));
    ASSERT_TRUE(reshapeWindowPart(shown.window(), ShapeKind::Input, second, first));
    const QRegion expected = ring + QRect(150, 300, 10, 100) + QRect(400, 300, 10, 100);
    EXPECT_EQ(serverShape(connection, shown.id(), XCB_SHAPE_SK_INPUT), expected);
    EXPECT_FALSE(boundingShaped(connection, shown.id()));

    // Given back, the input shape is the whole window again.
    clearWindowShape(shown.window(), ShapeKind::Input);
    EXPECT_EQ(serverShape(connection, shown.id(), XCB_SHAPE_SK_INPUT), QRegion(whole));
}

TEST(WindowBoundingShape, ChangedInPartsAndGivenBack)
{
    ShownWindow shown(false);
    ASSERT_TRUE(shown.window()->isExposed());
    xcb_connection_t *connection = x11ConnectionOf(shown.window());
    const QRegion face = QRegion(0, 0, kWidth, 30) + QRegion(200, 200, 50, 50);
    ASSERT_TRUE(setWindowShape(shown.window(), ShapeKind::Bounding, face));
    ASSERT_TRUE(
        reshapeWindowPart(shown.window(), ShapeKind::Bounding, {QRect(300, 300, 20, 20)}, {QRect(0, 0, 10, 30)}));
    EXPECT_EQ(serverShape(connection, shown.id(), XCB_SHAPE_SK_BOUNDING),
              face + QRect(300, 300, 20, 20) - QRect(0, 0, 10, 30));
    EXPECT_TRUE(boundingShaped(connection, shown.id()));
    clearWindowShape(shown.window(), ShapeKind::Bounding);
    EXPECT_FALSE(boundingShaped(connection, shown.id()));
}

} // namespace
} // namespace wendimore
