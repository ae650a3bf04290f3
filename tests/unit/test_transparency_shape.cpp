// SPDX-License-Identifier: MIT
#include "clock/transparency_shape.h"

#include "clock/clock_renderer.h"
#include "ui/image_canvas.h"

#include <gtest/gtest.h>

using namespace wendimore;

namespace {

constexpr QRgb kKey = 0xFFFFFFFF;

// The see-through face: background in the key colour, hands, marks and frame solid.
class ShapeOfFace : public ::testing::Test {
protected:
    void paint(const TimeOfDay &time)
    {
        ImageCanvas canvas(m_surface);
        paintFace(canvas, m_surface.width(), m_surface.height(), m_settings,
                  computeHandMeasures(m_surface.width(), m_surface.height(), HandPercents{}), time);
    }

    // Every pixel is in the region exactly when it is not the key colour.
    void expectRegionMatches(const QImage &image, QRgb key = kKey)
    {
        const QRegion region = m_shape.region();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(region.contains(QPoint(x, y)), (image.pixel(x, y) & 0xFFFFFF) != (key & 0xFFFFFF))
                    << x << "," << y;
        EXPECT_TRUE(region.boundingRect().isEmpty()
                    || QRect(QPoint(0, 0), image.size()).contains(region.boundingRect()));
    }

    QImage m_surface{120, 90, QImage::Format_RGB32};
    FaceSettings m_settings;
    TransparencyShape m_shape;
};

} // namespace

TEST_F(ShapeOfFace, FollowsEveryTick)
{
    m_settings.frameRectangle = false; // a circle, so corners are see-through
    paint({10, 8, 0, 0});
    EXPECT_FALSE(m_shape.update(m_surface, kKey).isEmpty());
    expectRegionMatches(m_surface);

    const TimeOfDay later[] = {{10, 8, 2, 0}, {10, 8, 20, 0}, {10, 40, 33, 0}, {3, 0, 0, 0}};
    for (const auto &time : later) {
        SCOPED_TRACE(std::to_string(time.minute) + ":" + std::to_string(time.second));
        paint(time);
        EXPECT_FALSE(m_shape.update(m_surface, kKey).isEmpty());
        expectRegionMatches(m_surface);
    }
    // The same picture again changes nothing.
    paint({3, 0, 0, 0});
    EXPECT_TRUE(m_shape.update(m_surface, kKey).isEmpty());
    expectRegionMatches(m_surface);
}

TEST_F(ShapeOfFace, ColourChangesInsideTheShapeLeaveTheRegionAlone)
{
    paint({1, 2, 3, 0});
    m_shape.update(m_surface, kKey);
    const int x = 60, y = 45; // the centre, under the hands
    ASSERT_NE(m_surface.pixel(x, y), kKey);
    m_surface.setPixel(x, y, qRgb(1, 2, 3));
    EXPECT_TRUE(m_shape.update(m_surface, kKey).isEmpty());
    // That pixel was remembered: turning it into the key now shows.
    m_surface.setPixel(x, y, kKey);
    EXPECT_FALSE(m_shape.update(m_surface, kKey).isEmpty());
    expectRegionMatches(m_surface);
}

TEST_F(ShapeOfFace, NewSizeOrKeyRebuildsEverything)
{
    paint({4, 5, 6, 0});
    m_shape.update(m_surface, kKey);

    m_surface = QImage(77, 131, QImage::Format_RGB32);
    paint({4, 5, 6, 0});
    EXPECT_FALSE(m_shape.update(m_surface, kKey).isEmpty());
    expectRegionMatches(m_surface);

    // Keyed on the frame colour instead: the background is now all inside.
    const QRgb frame = qRgb(79, 191, 255);
    EXPECT_FALSE(m_shape.update(m_surface, frame).isEmpty());
    expectRegionMatches(m_surface, frame);

    m_shape.reset();
    EXPECT_TRUE(m_shape.region().isEmpty());
    EXPECT_FALSE(m_shape.update(m_surface, frame).isEmpty());
    expectRegionMatches(m_surface, frame);
}

TEST(TransparencyShape, KeepsTheRegionInFewBands)
{
    TransparencyShape shape;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    EXPECT_FALSE(shape.update(image, kKey).isEmpty());
    EXPECT_EQ(shape.region(), QRegion(0, 0, 64, 48));
    EXPECT_EQ(shape.region().rectCount(), 1);

    image.fill(kKey);
    EXPECT_FALSE(shape.update(image, kKey).isEmpty());
    EXPECT_TRUE(shape.region().isEmpty());
    EXPECT_TRUE(shape.update(image, kKey).isEmpty());

    // A hollow square: a top band, a middle band of two rectangles, a bottom band.
    image.fill(qRgb(9, 9, 9));
    for (int y = 10; y < 38; ++y)
        for (int x = 10; x < 54; ++x)
            image.setPixel(x, y, kKey);
    EXPECT_FALSE(shape.update(image, kKey).isEmpty());
    EXPECT_EQ(shape.region().rectCount(), 4);
    EXPECT_EQ(shape.region(), QRegion(0, 0, 64, 48) - QRegion(10, 10, 44, 28));
}

TEST(TransparencyShape, IgnoresTheAlphaByte)
{
    TransparencyShape shape;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(0x00FFFFFF); // the key with another alpha
    image.setPixel(3, 4, 0x80000000);
    EXPECT_FALSE(shape.update(image, kKey).isEmpty());
    EXPECT_EQ(shape.region(), QRegion(3, 4, 1, 1));
}

TEST(TransparencyShape, SaysWhereTheShapeChanged)
{
    QImage surface(40, 30, QImage::Format_RGB32);
    surface.fill(Qt::white);
    TransparencyShape shape;
    EXPECT_EQ(shape.update(surface, qRgb(255, 255, 255)), QRect(0, 0, 40, 30)) << "a first look is the whole";
    EXPECT_TRUE(shape.update(surface, qRgb(255, 255, 255), QRegion(0, 0, 40, 30)).isNull());
    surface.setPixel(5, 7, qRgb(0, 0, 0));
    surface.setPixel(9, 8, qRgb(0, 0, 0));
    EXPECT_TRUE(shape.update(surface, qRgb(255, 255, 255), QRegion(20, 0, 10, 30)).isNull())
        << "outside the area looked at nothing is seen";
    EXPECT_EQ(shape.update(surface, qRgb(255, 255, 255), QRegion(0, 0, 20, 30)), QRect(5, 7, 5, 2));
    EXPECT_EQ(shape.region(QRect(5, 7, 5, 2)), QRegion(5, 7, 1, 1) | QRegion(9, 8, 1, 1));
    EXPECT_EQ(shape.added(), (std::vector<QRect>{QRect(5, 7, 1, 1), QRect(9, 8, 1, 1)}));
    EXPECT_TRUE(shape.removed().empty());

    // A run that flips both ways within one row gives a run of each.
    for (int x = 3; x < 9; ++x)
        surface.setPixel(x, 8, qRgb(0, 0, 0));
    surface.setPixel(9, 8, qRgb(255, 255, 255));
    surface.setPixel(10, 8, qRgb(0, 0, 0));
    EXPECT_EQ(shape.update(surface, qRgb(255, 255, 255), QRegion(0, 8, 40, 1)), QRect(3, 8, 8, 1));
    EXPECT_EQ(shape.added(), (std::vector<QRect>{QRect(3, 8, 6, 1), QRect(10, 8, 1, 1)}));
    EXPECT_EQ(shape.removed(), (std::vector<QRect>{QRect(9, 8, 1, 1)}));

    // Rows with the same runs make one band, also where the area looked at is cut into pieces
    // whose runs meet.
    for (int y = 20; y < 24; ++y)
        for (int x = 12; x < 18; ++x)
            surface.setPixel(x, y, qRgb(0, 0, 0));
    surface.setPixel(30, 23, qRgb(0, 0, 0));
    EXPECT_EQ(shape.update(surface, qRgb(255, 255, 255), QRegion(0, 20, 15, 4) | QRegion(15, 20, 25, 4)),
              QRect(12, 20, 19, 4));
    EXPECT_EQ(shape.added(), (std::vector<QRect>{QRect(12, 20, 6, 3), QRect(12, 23, 6, 1), QRect(30, 23, 1, 1)}));
}

// Unchanged pixels are passed over many at a time; a flip is found wherever it lies in a row, at
// the start or the end of a stretch passed over, in the few pixels after the last whole stretch,
// and where the area looked at starts in the middle of the row.
TEST(TransparencyShape, FindsAFlipAtEveryPlaceInARow)
{
    const QRgb key = qRgb(255, 255, 255);
    QImage surface(37, 3, QImage::Format_RGB32);
    surface.fill(key);
    TransparencyShape shape;
    shape.update(surface, key);
    for (const int areaLeft : {0, 5}) {
        const QRegion area(areaLeft, 0, 37 - areaLeft, 3);
        for (int x = areaLeft; x < 37; ++x) {
            SCOPED_TRACE(testing::Message() << "area from " << areaLeft << ", pixel " << x);
            surface.setPixel(x, 1, qRgb(0, 0, 0));
            EXPECT_EQ(shape.update(surface, key, area), QRect(x, 1, 1, 1));
            EXPECT_EQ(shape.added(), (std::vector<QRect>{QRect(x, 1, 1, 1)}));
            surface.setPixel(x, 1, key);
            EXPECT_EQ(shape.update(surface, key, area), QRect(x, 1, 1, 1));
            EXPECT_EQ(shape.removed(), (std::vector<QRect>{QRect(x, 1, 1, 1)}));
        }
    }
}

// On a surface at twice the resolution, a window pixel belongs to the shape when any of its four
// surface pixels is not the key.
TEST(TransparencyShape, CountsWindowPixelsOnAFinerSurface)
{
    QImage image(20, 16, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(kKey);
    image.setPixel(7, 9, qRgb(0, 0, 0));  // window pixel (3, 4)
    image.setPixel(12, 2, qRgb(0, 0, 0)); // window pixel (6, 1)
    TransparencyShape shape;
    EXPECT_EQ(shape.update(image, kKey), QRect(0, 0, 10, 8));
    EXPECT_EQ(shape.region(), QRegion(3, 4, 1, 1) | QRegion(6, 1, 1, 1));
    image.setPixel(7, 9, kKey);
    EXPECT_EQ(shape.update(image, kKey, QRegion(0, 0, 5, 8)), QRect(3, 4, 1, 1));
    EXPECT_EQ(shape.region(), QRegion(6, 1, 1, 1));
}
