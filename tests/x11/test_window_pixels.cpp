// SPDX-License-Identifier: MIT
// Pixels put straight to a real window on an X server read back as they were put, and nothing
// else changes: in requests that carry them, through shared memory, in bands when an area is
// larger than either, and when one put follows another at once, so that the memory is written
// again while the server may still be reading the last put from it.
#include "native/window_pixels.h"
#include "native/x11/x11_connection.h"
#include "shown_window.h"

#include <QImage>
#include <QRegion>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace wendimore {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// Every pixel differs from its neighbours and `seed` changes them all, so a box put in the wrong
// place, from the wrong memory or from another image does not read back the same.
QImage pattern(int seed)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 11 + seed * 3) & 0xFF, (x + y + seed * 5) & 0xFF));
    return image;
}

// A slanted chain of `count` boxes of `side` pixels, as a hand's changed area is.
QRegion chain(QPoint from, int count, int side, int step)
{
    QRegion area;
    for (int i = 0; i < count; ++i)
        area += QRect(from.x() + i * step, from.y() + i * step / 2, side, side);
    return area;
}

class WindowPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(showFrameless(m_window, QRect(0, 0, kWidth, kHeight)));
        m_connection = x11ConnectionOf(&m_window);
        ASSERT_NE(m_connection, nullptr);
    }

    void TearDown() override { forgetWindowPixels(&m_window); }

    // The window's pixels in `r`, as the server holds them.
    QImage onScreen(const QRect &r) const
    {
        const auto cookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(m_window.winId()),
                                          std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                                          std::uint16_t(r.height()), ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || xcb_get_image_data_length(reply.get()) != r.width() * r.height() * 4)
            return QImage();
        return QImage(xcb_get_image_data(reply.get()), r.width(), r.height(), QImage::Format_RGB32).copy();
    }

    // Whether every pixel of `area` on the window is the image's; names the first that is not.
    ::testing::AssertionResult shows(const QImage &image, const QRegion &area) const
    {
        for (const QRect &r : area) {
            const QImage screen = onScreen(r);
            if (screen.isNull())
                return ::testing::AssertionFailure() << "could not read back " << r.x() << "," << r.y();
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    if ((screen.pixel(x, y) & 0xFFFFFF) != (image.pixel(r.x() + x, r.y() + y) & 0xFFFFFF))
                        return ::testing::AssertionFailure()
                            << "pixel (" << r.x() + x << ", " << r.y() + y << ") differs from the image";
        }
        return ::testing::AssertionSuccess();
    }

    QWindow m_window;
    xcb_connection_t *m_connection = nullptr;
};

TEST_F(WindowPixels, AreasOfEverySizeReadBackAsPut)
{
    const struct {
        const char *what;
        QRegion area;
    } cases[] = {
        {"a few kilobytes, in the requests", chain({10, 10}, 3, 12, 10)},
        {"hundreds of kilobytes, through shared memory", chain({40, 30}, 30, 48, 30)},
        {"a box wider than the rest, through shared memory", QRegion(0, 400, kWidth, 60)},
        {"the whole window, more than the shared memory holds", QRegion(0, 0, kWidth, kHeight)},
    };
    const QImage underneath = pattern(0);
    int seed = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(putWindowPixels(&m_window, underneath, QRegion(0, 0, kWidth, kHeight)));
        const QImage image = pattern(seed++);
        ASSERT_TRUE(putWindowPixels(&m_window, image, c.area));
        EXPECT_TRUE(shows(image, c.area));
        // Between the pieces the window keeps what it showed.
        EXPECT_TRUE(shows(underneath, QRegion(c.area.boundingRect()) - c.area));
    }
}

TEST_F(WindowPixels, PutsInQuickSuccessionEachShowTheirOwnPixels)
{
    const QImage first = pattern(17);
    const QImage second = pattern(91);
    const QRegion upper = chain({0, 0}, 20, 40, 30);
    const QRegion lower = chain({0, 340}, 20, 40, 30);
    ASSERT_FALSE(upper.intersects(lower));
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const bool swap = round % 2;
        ASSERT_TRUE(putWindowPixels(&m_window, swap ? second : first, upper));
        ASSERT_TRUE(putWindowPixels(&m_window, swap ? first : second, lower));
        EXPECT_TRUE(shows(swap ? second : first, upper));
        EXPECT_TRUE(shows(swap ? first : second, lower));
    }
}

} // namespace
} // namespace wendimore
