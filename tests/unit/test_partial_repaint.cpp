// Between two ticks with the same settings only the hands' areas may change; the clock window
// repaints and reshapes just those, so they must hold every pixel that changed.
#include "clock/clock_renderer.h"
#include "clock/transparency_shape.h"
#include "ui/image_canvas.h"

#include <gtest/gtest.h>

using namespace wendimore;

namespace {

QImage paintTick(QImage surface, const FaceSettings &face, const HandMeasures &hands, const TimeOfDay &t)
{
    ImageCanvas canvas(surface);
    paintFace(canvas, surface.width(), surface.height(), face, hands, t);
    return surface;
}

} // namespace

TEST(PartialRepaint, EveryChangedPixelLiesInTheHandsAreasOfBothTicks)
{
    FaceSettings circleClear;
    circleClear.frameRectangle = false;
    circleClear.pattern = 1; // trails outside, wiped inside the circle
    FaceSettings hatched;
    hatched.pattern = 7;
    FaceSettings wide;
    wide.frameEllipse = true;
    wide.frameRectangle = false;
    const struct {
        const char *name;
        int w, h;
        FaceSettings face;
        HandPercents percents;
    } cases[] = {
        {"factory face", 200, 200, FaceSettings{}, HandPercents{}},
        {"clear pattern, circle frame", 300, 200, circleClear, HandPercents{}},
        {"diagonal mesh", 157, 301, hatched, HandPercents{99, 1, 99, 1, 99, 1}},
        {"wide pens, ellipse", 240, 180, wide, HandPercents{90, 40, 70, 60, 50, 99}},
    };
    const TimeOfDay times[] = {{10, 30, 0, 0}, {10, 30, 0, 100}, {10, 30, 59, 900}, {10, 31, 0, 0}, {23, 59, 59, 900}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HandMeasures hands = computeHandMeasures(c.w, c.h, c.percents);
        QImage before(c.w, c.h, QImage::Format_RGB32);
        before.fill(Qt::black);
        before = paintTick(before, c.face, hands, times[0]);
        for (size_t i = 1; i < std::size(times); ++i) {
            const QImage after = paintTick(before, c.face, hands, times[i]);
            const QRect area = handsArea(c.w, c.h, c.face, hands, times[i - 1]) | handsArea(c.w, c.h, c.face, hands, times[i]);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (before.pixel(x, y) != after.pixel(x, y) && !area.contains(x, y))
                        FAIL() << "pixel " << x << "," << y << " changed outside the hands' areas at tick " << i;
            before = after;
        }
    }
}

TEST(PartialRepaint, ShapeFromTheChangedRowsEqualsAFullRescan)
{
    FaceSettings face;
    face.backgroundColour = rgbColour(1, 2, 3);
    const QRgb key = qRgb(1, 2, 3);
    const HandMeasures hands = computeHandMeasures(320, 240, HandPercents{});
    QImage surface(320, 240, QImage::Format_RGB32);
    surface.fill(Qt::black);
    TransparencyShape partial;
    TimeOfDay previous{8, 0, 0, 0};
    surface = paintTick(surface, face, hands, previous);
    partial.update(surface, key);
    for (const TimeOfDay now : {TimeOfDay{8, 0, 1, 0}, TimeOfDay{8, 20, 30, 0}, TimeOfDay{17, 45, 10, 500}}) {
        surface = paintTick(surface, face, hands, now);
        partial.update(surface, key, handsArea(320, 240, face, hands, previous) | handsArea(320, 240, face, hands, now));
        TransparencyShape full;
        full.update(surface, key);
        EXPECT_EQ(partial.region(), full.region());
        previous = now;
    }
}
