// SPDX-License-Identifier: MIT
// Between two ticks with the same settings only the areas of the hands that moved may change; the
// clock window repaints, sends and reshapes just those, so the result must be the very pixels and
// shape that a full repaint and a full rescan give.
#include "clock/clock_renderer.h"
#include "clock/transparency_shape.h"
#include "ui/image_canvas.h"
#include "ui/system_colours.h"

#include <gtest/gtest.h>

using namespace wendimore;

namespace {

void paintTick(QImage &surface, const FaceSettings &face, const HandMeasures &hands, const TimeOfDay &t,
               const QRegion &clip = QRegion())
{
    ImageCanvas canvas(surface, clip);
    const QSizeF size = surface.deviceIndependentSize();
    paintFace(canvas, int(size.width()), int(size.height()), face, hands, t);
}

TimeOfDay after(TimeOfDay t, int ms)
{
    const int total = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond + ms;
    return TimeOfDay{total / 3600000 % 24, total / 60000 % 60, total / 1000 % 60, total % 1000};
}

FaceSettings faceWith(int pattern, bool rectangle, bool ellipse, bool reversed)
{
    FaceSettings f;
    f.pattern = pattern;
    f.frameRectangle = rectangle;
    f.frameEllipse = ellipse;
    f.secondReverse = reversed;
    f.minuteReverse = reversed;
    f.hourReverse = reversed;
    return f;
}

// The X11 rule for YX-banded rectangles, which the server checks before it takes them: a band
// starts below the one before, and within a band the rectangles share a height and follow one
// another without overlapping.
bool isYXBanded(const std::vector<QRect> &rects)
{
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const QRect &before = rects[i - 1];
        const QRect &r = rects[i];
        if (r.y() != before.y() ? r.y() < before.y() + before.height()
                                : r.height() != before.height() || r.x() < before.x() + before.width())
            return false;
    }
    return true;
}

struct RunCase {
    const char *name;
    int w, h;
    qreal ratio;
    FaceSettings face;
    HandPercents percents;
    bool seeThrough; // the background colour is the key of the shape
};

} // namespace

// A minute of ticks across a minute and an hour boundary, for every background and pattern, with
// and without trails, normal and reversed hands: the incremental path ends every tick on the same
// pixels and the same shape as painting everything and scanning everything.
TEST(PartialRepaint, AMinuteOfTicksMatchesFullRepaintsAndFullRescans)
{
    FaceSettings seeThrough = faceWith(0, false, false, false);
    seeThrough.backgroundColour = rgbColour(1, 2, 3);
    FaceSettings noMarksNoFrame = faceWith(4, false, false, true);
    noMarksNoFrame.dialShow = false;
    noMarksNoFrame.frameShow = false;
    FaceSettings expanded = faceWith(6, false, true, false);
    expanded.dialExpand = true;
    const RunCase cases[] = {
        {"plain, rectangle", 160, 160, 1, faceWith(0, true, false, false), HandPercents{}, false},
        {"clear with trails, rectangle, reversed", 170, 130, 1, faceWith(1, true, false, true), HandPercents{}, false},
        {"clear, circle wipes its inside", 130, 170, 1, faceWith(1, false, false, false), HandPercents{}, false},
        {"horizontal hatch, ellipse", 150, 120, 1, faceWith(2, false, true, true), HandPercents{}, false},
        {"vertical hatch, thin hands", 141, 141, 1, faceWith(3, true, false, false), HandPercents{99, 1, 99, 1, 99, 1},
         false},
        {"falling hatch, no marks or frame", 160, 150, 1, noMarksNoFrame, HandPercents{}, false},
        {"rising hatch, wide pens", 150, 150, 1, faceWith(5, false, false, true), HandPercents{90, 40, 70, 60, 50, 99},
         false},
        {"mesh, expanded marks", 180, 120, 1, expanded, HandPercents{}, false},
        {"diagonal mesh", 157, 161, 1, faceWith(7, true, false, false), HandPercents{}, false},
        {"see-through, circle", 160, 140, 1, seeThrough, HandPercents{}, true},
        {"short hands inside a circle", 160, 160, 1, faceWith(0, false, false, false),
         HandPercents{50, 4, 45, 10, 30, 20}, false},
        {"short hands inside an ellipse, at twice the resolution", 150, 110, 2, faceWith(2, false, true, false),
         HandPercents{50, 4, 45, 10, 30, 20}, false},
        {"see-through at twice the resolution", 120, 100, 2, seeThrough, HandPercents{85, 2, 80, 10, 40, 20}, true},
        {"clear with trails at twice the resolution", 110, 120, 2, faceWith(1, true, false, true),
         HandPercents{85, 1, 80, 2, 40, 20}, false},
    };
    const TimeOfDay start{10, 59, 30, 0};
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        const HandMeasures hands = computeHandMeasures(c.w, c.h, c.percents);
        const QRgb key = resolveColour(c.face.backgroundColour).rgb();
        QImage full(QSize(c.w, c.h) * c.ratio, QImage::Format_RGB32);
        full.setDevicePixelRatio(c.ratio);
        full.fill(Qt::black);
        paintTick(full, c.face, hands, start);
        QImage partial = full;
        TransparencyShape shape;
        shape.update(partial, key);
        // The window's shape as the parts sent for each tick leave it.
        QRegion sent = shape.region();
        HandEnds ends = handEnds(c.w, c.h, c.face, hands, start);
        int skipped = 0;
        for (int n = 1; n <= 600; ++n) {
            const TimeOfDay now = after(start, n * 100);
            const HandEnds nowEnds = handEnds(c.w, c.h, c.face, hands, now);
            const QRegion changed = changedArea(c.w, c.h, hands, ends, nowEnds);
            ends = nowEnds;
            paintTick(full, c.face, hands, now);
            if (changed.isEmpty())
                ++skipped; // the clock window does nothing at all for this tick
            else
                paintTick(partial, c.face, hands, now, changed);
            ASSERT_EQ(partial, full) << "tick " << n;
            if (c.seeThrough) {
                shape.update(partial, key, changed);
                ASSERT_TRUE(isYXBanded(shape.added()) && isYXBanded(shape.removed())) << "tick " << n;
                for (const QRect &r : shape.removed())
                    sent -= r;
                for (const QRect &r : shape.added())
                    sent |= r;
                TransparencyShape rescan;
                rescan.update(full, key);
                ASSERT_EQ(shape.region(), rescan.region()) << "tick " << n;
                ASSERT_EQ(sent, rescan.region()) << "tick " << n;
            }
        }
        EXPECT_GT(skipped, 0) << "some ticks leave every hand on its pixels";
    }
}

TEST(PartialRepaint, NoHandMovedMeansNothingChanged)
{
    const HandMeasures hands = computeHandMeasures(200, 200, HandPercents{});
    const FaceSettings face;
    const HandEnds ends = handEnds(200, 200, face, hands, TimeOfDay{3, 0, 0, 0});
    EXPECT_TRUE(changedArea(200, 200, hands, ends, ends).isEmpty());
    // Only the second hand moves in a tenth of a second, so only its areas are repainted.
    const HandEnds later = handEnds(200, 200, face, hands, TimeOfDay{3, 0, 0, 500});
    const QRegion changed = changedArea(200, 200, hands, ends, later);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed, handArea(QPoint(100, 100), ends[2], hands.ws) | handArea(QPoint(100, 100), later[2], hands.ws));
}

TEST(PartialRepaint, ASlantedHandsAreaIsFarSmallerThanItsBox)
{
    // At 1920 x 1080 the second hand at 45 degrees spans a 325-pixel box; a few small boxes
    // along it hold it.
    const QRegion area = handArea(QPoint(960, 540), QPoint(1285, 865), 27);
    qint64 pixels = 0;
    for (const QRect &r : area)
        pixels += qint64(r.width()) * r.height();
    EXPECT_LT(pixels, 355LL * 355 / 3);
    EXPECT_TRUE(area.contains(QPoint(960, 540)));
    EXPECT_TRUE(area.contains(QPoint(1285, 865)));
}

// The area of all hands moving at once is the union of each hand's areas, cut to the window, in
// the form QRegion itself would give it (so that regions compare equal).
TEST(PartialRepaint, TheChangedAreaIsTheUnionOfTheHandsAreas)
{
    struct Case {
        const char *name;
        int w, h;
        TimeOfDay from, to;
    };
    const Case cases[] = {
        {"all hands move, 200 x 200", 200, 200, {2, 59, 59, 900}, {3, 0, 0, 0}},
        {"wide and low: hands reach past the edges", 300, 60, {9, 44, 59, 900}, {9, 45, 0, 0}},
        {"large", 1920, 1080, {7, 29, 59, 950}, {7, 30, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HandMeasures hands = computeHandMeasures(c.w, c.h, HandPercents{});
        const FaceSettings face;
        const HandEnds before = handEnds(c.w, c.h, face, hands, c.from);
        const HandEnds now = handEnds(c.w, c.h, face, hands, c.to);
        const QPoint centre(c.w / 2, c.h / 2);
        const int pens[] = {hands.wh, hands.wm, hands.ws};
        QRegion expected;
        for (std::size_t i = 0; i < 3; ++i)
            if (before[i] != now[i])
                expected |= handArea(centre, before[i], pens[i]) | handArea(centre, now[i], pens[i]);
        expected &= QRect(0, 0, c.w, c.h);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(changedArea(c.w, c.h, hands, before, now), expected);
    }
}
