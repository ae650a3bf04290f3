// SPDX-License-Identifier: MIT
#include "clock/clock_renderer.h"
#include "ui/image_canvas.h"
#include "ui/system_colours.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wendimore;

namespace {

// Opaque, because QImage::pixel reports alpha 0xFF for an RGB32 image and the tests compare whole
// values.
constexpr QRgb kGround = 0xFF123456; // what was on the surface before
constexpr TColor kInk = rgbColour(200, 10, 20);
// The same ink as a QRgb: 200, 10, 20 are C8, 0A, 14. The three channels differ, so a swap of red
// and blue on the way from TColor would show.
constexpr QRgb kInkRgb = 0xFFC80A14;

// A new QImage holds uninitialised pixels, so it is filled before anything is drawn or compared.
QImage surface(int w, int h, QRgb fill = kGround)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The canvas lives only for this call and is gone before the caller reads the image. Canvas state
// such as penPosition must therefore be copied out inside `steps`.
void draw(QImage &image, const std::function<void(ImageCanvas &)> &steps)
{
    ImageCanvas canvas(image);
    steps(canvas);
}

// The smallest rectangle holding every pixel that is not `ground`.
QRect paintedBounds(const QImage &image, QRgb ground = kGround)
{
    // A default QRect is null, and uniting it with the first painted pixel gives just that pixel;
    // an unpainted image yields the null rectangle. Coordinates are the image's own pixels,
    // whatever its device pixel ratio.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// The first fill leaves columns 2..6 and rows 3..8; QRect's two-point constructor includes both
// corners. The empty and inverted rectangles lie further right and down, so a single pixel from
// either would enlarge the bounds.
TEST(ImageCanvas, FillRectExcludesTheRightAndBottomEdges)
{
    QImage image = surface(20, 20);
    draw(image, [](ImageCanvas &c) {
        c.setBrushColor(kInk);
        c.fillRect(2, 3, 7, 9);
        c.fillRect(12, 12, 12, 18); // empty
        c.fillRect(15, 15, 13, 13); // inverted
    });
    EXPECT_EQ(paintedBounds(image), QRect(QPoint(2, 3), QPoint(6, 8)));
    EXPECT_EQ(image.pixel(6, 8), kInkRgb);
}

TEST(ImageCanvas, ThinLineExcludesItsEndPointInEveryDirection)
{
    // Seen from (20, 20): the four axis directions, two shallow and two steep slopes, and two
    // exact diagonals, so that both choices of main axis and both signs of travel occur.
    const QPoint ends[]
        = {{30, 20}, {10, 20}, {20, 30}, {20, 10}, {27, 24}, {13, 16}, {24, 8}, {16, 32}, {28, 28}, {12, 12}};
    // Widths 0 and 1 must give the same one-pixel line.
    for (int width : {0, 1}) {
        for (const QPoint end : ends) {
            SCOPED_TRACE("width " + std::to_string(width) + " to " + std::to_string(end.x()) + ","
                         + std::to_string(end.y()));
            QImage image = surface(40, 40);
            QPoint position;
            draw(image, [&](ImageCanvas &c) {
                c.setPenColor(kInk);
                c.setPenWidth(width);
                c.moveTo(20, 20);
                c.lineTo(end.x(), end.y());
                position = c.penPosition();
            });
            // The pen rests on the end point although that pixel is not painted; the next lineTo
            // starts there.
            EXPECT_EQ(position, end);
            EXPECT_EQ(image.pixel(20, 20), kInkRgb);
            EXPECT_EQ(image.pixel(end), kGround);
            // One pixel wide: the line never covers two neighbours across its main direction.
            const QRect bounds = paintedBounds(image);
            // The main direction is the longer of the two distances. To (27, 24) they are 7 and 4,
            // so the line spans 7 columns, 20..26, and paints 7 pixels in all.
            const int along = std::max(std::abs(end.x() - 20), std::abs(end.y() - 20));
            EXPECT_EQ(std::max(bounds.width(), bounds.height()), along);
            int painted = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    painted += image.pixel(x, y) == kInkRgb;
            EXPECT_EQ(painted, along);
        }
    }
}

// Leaving out each end pixel makes no gap in a polyline: the first line paints 5..14 of row 5, and
// (15, 5) comes from the second line. Only the last point, (15, 15), stays unpainted. With start
// and end equal, no pixel is left to paint.
TEST(ImageCanvas, ThinLinesJoinIntoAPolylineAndAZeroLengthLinePaintsNothing)
{
    QImage image = surface(20, 20);
    draw(image, [](ImageCanvas &c) {
        c.setPenColor(kInk);
        c.setPenWidth(0);
        c.moveTo(3, 3);
        c.lineTo(3, 3);
        c.moveTo(5, 5);
        c.lineTo(15, 5);
        c.lineTo(15, 15);
    });
    EXPECT_EQ(image.pixel(3, 3), kGround);
    EXPECT_EQ(image.pixel(14, 5), kInkRgb);
    EXPECT_EQ(image.pixel(15, 5), kInkRgb); // the second line's start
    EXPECT_EQ(image.pixel(15, 14), kInkRgb);
    EXPECT_EQ(image.pixel(15, 15), kGround);
}

// An odd width of 9 puts four rows on each side of the centre row, 26..34 around 30. The negative
// width must be ignored, or these rows would not be filled.
TEST(ImageCanvas, WidePenIsCentredAndRoundCapped)
{
    QImage image = surface(80, 60);
    draw(image, [](ImageCanvas &c) {
        c.setPenColor(kInk);
        c.setPenWidth(9);
        c.setPenWidth(-1); // leaves 9
        c.moveTo(20, 30);
        c.lineTo(60, 30);
    });
    // Nine rows, centred on row 30.
    for (int y = 26; y <= 34; ++y)
        EXPECT_EQ(image.pixel(40, y), kInkRgb) << y;
    EXPECT_EQ(image.pixel(40, 25), kGround);
    EXPECT_EQ(image.pixel(40, 35), kGround);
    // Round caps reach half the width beyond both ends, but not into the corners.
    EXPECT_EQ(image.pixel(64, 30), kInkRgb);
    // The probes tell a round cap from other shapes. (16, 30) lies 4 beyond the end, within the
    // half width of 4.5, which a flat cap would not reach; (64, 34) lies 4 out and 4 down, about
    // 5.7 from the end point, which a square cap would cover.
    EXPECT_EQ(image.pixel(16, 30), kInkRgb);
    EXPECT_EQ(image.pixel(66, 30), kGround);
    EXPECT_EQ(image.pixel(64, 34), kGround);
    EXPECT_EQ(image.pixel(16, 26), kGround);
    EXPECT_EQ(image.pixel(60, 34), kInkRgb);
}

// The box 10, 10, 41, 31 holds columns 10..40 and rows 10..30, centred on (25, 20). The one-pixel
// outline must touch all four sides at their middles, and the brush fills up to it.
TEST(ImageCanvas, EllipseIsInscribedWithRightAndBottomExcluded)
{
    constexpr TColor brush = rgbColour(1, 100, 2);
    QImage image = surface(60, 50);
    draw(image, [](ImageCanvas &c) {
        c.setPenColor(kInk);
        c.setPenWidth(0);
        c.setBrushColor(brush);
        c.ellipse(10, 10, 41, 31);
    });
    EXPECT_EQ(paintedBounds(image), QRect(QPoint(10, 10), QPoint(40, 30)));
    EXPECT_EQ(image.pixel(10, 20), kInkRgb);
    EXPECT_EQ(image.pixel(40, 20), kInkRgb);
    EXPECT_EQ(image.pixel(25, 10), kInkRgb);
    EXPECT_EQ(image.pixel(25, 30), kInkRgb);
    EXPECT_EQ(image.pixel(25, 20), qRgb(1, 100, 2));
    EXPECT_EQ(image.pixel(11, 11), kGround); // a corner of the box stays outside
}

TEST(ImageCanvas, WideEllipseOutlineIsCentredOnTheBoundary)
{
    QImage image = surface(80, 80);
    draw(image, [](ImageCanvas &c) {
        c.setPenColor(kInk);
        c.setPenWidth(7);
        c.setBrushColor(clWhite);
        c.ellipse(10, 10, 71, 61);
    });
    // The boundary runs through columns 10 and 70 and rows 10 and 60; the pen reaches 3 beyond.
    EXPECT_EQ(paintedBounds(image), QRect(QPoint(7, 7), QPoint(73, 63)));
    // Inwards the pen also reaches 3: from the boundary at column 10 the ink runs to 13, and the
    // brush begins at 14. Row 35 is halfway between rows 10 and 60, where the outline is at its
    // leftmost.
    EXPECT_EQ(image.pixel(13, 35), kInkRgb);
    EXPECT_EQ(image.pixel(14, 35), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 35), qRgb(255, 255, 255));
}

// Each hatch is filled twice, once over the whole surface and once over a smaller rectangle with
// an odd origin. The small fill must match the large one pixel for pixel, which fails if the grid
// starts at the corner of the fill.
TEST(ImageCanvas, HatchesPaintOnlyTheirLinesOnAGridFixedToTheOrigin)
{
    // Which pixels of an 8 x 8 cell a hatch may paint, whatever the platform's offset: one
    // function of (x, y) that is constant along each line.
    const struct {
        BrushStyle style;
        // Masking with 7 also wraps negative differences, so x - y = -3 gives 5 and the diagonals
        // continue across cell borders. The two crosses have no such function; calling the empty
        // std::function would throw, so the loop must skip them first.
        std::function<int(int, int)> line; // equal values lie on the same line
        bool twoFamilies;
    } cases[] = {
        {BrushStyle::Horizontal, [](int, int y) { return y & 7; }, false},
        {BrushStyle::Vertical, [](int x, int) { return x & 7; }, false},
        {BrushStyle::FDiagonal, [](int x, int y) { return (x - y) & 7; }, false}, // falls to the right
        {BrushStyle::BDiagonal, [](int x, int y) { return (x + y) & 7; }, false}, // rises to the right
        {BrushStyle::Cross, nullptr, true},
        {BrushStyle::DiagCross, nullptr, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.style));
        QImage whole = surface(32, 32);
        QImage offset = surface(32, 32);
        draw(whole, [&](ImageCanvas &canvas) {
            canvas.setBrushStyle(c.style);
            canvas.setBrushColor(kInk);
            canvas.fillRect(0, 0, 32, 32);
        });
        draw(offset, [&](ImageCanvas &canvas) {
            canvas.setBrushStyle(c.style);
            canvas.setBrushColor(kInk);
            canvas.fillRect(3, 5, 29, 30);
        });
        int inked = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = whole.pixel(x, y);
                // Only pure ink or untouched ground may occur: no blended edges, and no background
                // colour in the gaps. ASSERT leaves the whole test at the first stray pixel.
                ASSERT_TRUE(p == kInkRgb || p == kGround) << x << "," << y;
                inked += p == kInkRgb;
                // The same grid wherever the fill starts.
                const bool inside = x >= 3 && x < 29 && y >= 5 && y < 30;
                EXPECT_EQ(offset.pixel(x, y), inside ? p : kGround) << x << "," << y;
            }
        }
        EXPECT_GT(inked, 0);
        // One family inks 1 pixel in 8, or 128 of 1024; two families ink at most 256. Both stay
        // under the limit of 341, and a solid fill does not.
        EXPECT_LT(inked, 32 * 32 / 3); // lines, not a fill
        if (c.twoFamilies)
            continue;
        // Exactly one line family per 8 pixels: a pixel is inked iff its line value is the
        // inked one.
        int inkedLine = -1;
        // The grid's offset is taken from the first inked pixel instead of being assumed. Line
        // values are 0..7, so -1 can mean "not found yet", and both loops stop as soon as it is
        // replaced.
        for (int y = 0; y < 32 && inkedLine < 0; ++y)
            for (int x = 0; x < 32 && inkedLine < 0; ++x)
                if (whole.pixel(x, y) == kInkRgb)
                    inkedLine = c.line(x, y);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                EXPECT_EQ(whole.pixel(x, y) == kInkRgb, c.line(x, y) == inkedLine) << x << "," << y;
    }
}

// Painting one family over the other gives the cross only if the second fill leaves the gaps of
// its hatch untouched; otherwise it would wipe lines of the first.
TEST(ImageCanvas, CrossHatchesAreTheUnionOfTheirTwoFamilies)
{
    const struct {
        BrushStyle cross, first, second;
    } cases[] = {
        {BrushStyle::Cross, BrushStyle::Horizontal, BrushStyle::Vertical},
        {BrushStyle::DiagCross, BrushStyle::FDiagonal, BrushStyle::BDiagonal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.cross));
        QImage cross = surface(24, 24);
        QImage both = surface(24, 24);
        draw(cross, [&](ImageCanvas &canvas) {
            canvas.setBrushStyle(c.cross);
            canvas.setBrushColor(kInk);
            canvas.fillRect(0, 0, 24, 24);
        });
        // The colour is set once here and must survive both style changes, whereas the cross sets
        // its style before its colour. Either order has to work.
        draw(both, [&](ImageCanvas &canvas) {
            canvas.setBrushColor(kInk);
            canvas.setBrushStyle(c.first);
            canvas.fillRect(0, 0, 24, 24);
            canvas.setBrushStyle(c.second);
            canvas.fillRect(0, 0, 24, 24);
        });
        EXPECT_EQ(cross, both);
    }
}

// No style is set for the solid case, so it also fixes a fresh canvas's default as a solid brush.
// The clear brush has a colour, but must not use it.
TEST(ImageCanvas, SolidFillsEverythingAndClearNothing)
{
    QImage solid = surface(10, 10);
    QImage clear = surface(10, 10);
    draw(solid, [](ImageCanvas &c) {
        c.setBrushColor(kInk);
        c.fillRect(0, 0, 10, 10);
    });
    draw(clear, [](ImageCanvas &c) {
        c.setBrushColor(kInk);
        c.setBrushStyle(BrushStyle::Clear);
        c.fillRect(0, 0, 10, 10);
    });
    EXPECT_EQ(solid, surface(10, 10, kInkRgb));
    EXPECT_EQ(clear, surface(10, 10));
}

// The expected values are fixed, so system colours must not depend on the desktop's theme. A
// system index that does not exist resolves to black, clNone to white and clDefault to black.
TEST(Colours, ResolveToRgbWithoutAnApplication)
{
    const struct {
        TColor colour;
        QRgb rgb;
    } cases[] = {
        {rgbColour(79, 191, 255), qRgb(79, 191, 255)},
        {clBtnFace, qRgb(0xF0, 0xF0, 0xF0)},
        {clWindowText, qRgb(0, 0, 0)},
        {0xFF000005, qRgb(255, 255, 255)},    // window
        {0xFF000018, qRgb(0xFF, 0xFF, 0xE1)}, // tooltip background
        {0xFF0000C8, qRgb(0, 0, 0)},          // no such system colour
        {clNone, qRgb(255, 255, 255)},
        {clDefault, qRgb(0, 0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resolveColour(c.colour).rgb(), c.rgb) << std::hex << c.colour;

    // A canvas must resolve system colours the same way when one is set as its brush.
    QImage image = surface(4, 4);
    draw(image, [](ImageCanvas &canvas) {
        canvas.setBrushColor(clBtnFace);
        canvas.fillRect(0, 0, 4, 4);
    });
    EXPECT_EQ(image.pixel(2, 2), qRgb(0xF0, 0xF0, 0xF0));
}

// Ticks on one surface: what each pattern and frame leaves of the previous tick.
TEST(FaceOnSurface, TrailsStayUnlessTheBackgroundOrAFrameWipesThem)
{
    const struct {
        const char *name;
        int pattern;
        bool frame, rectangle, ellipse;
        bool trailStays;
    } cases[] = {
        {"plain background", 0, false, false, false, false},
        {"clear pattern leaves trails", 1, false, false, false, true},
        {"clear pattern inside a circle", 1, true, false, false, false},
        {"clear pattern inside an ellipse", 1, true, false, true, false},
        {"clear pattern inside a rectangle", 1, true, true, false, true},
        {"hatch inside a circle", 2, true, false, false, false},
    };
    // With neither rectangle nor ellipse set, the frame is a circle. The table shows that a circle
    // or ellipse frame wipes its inside even with a clear or hatch pattern, while a rectangle
    // frame leaves it alone.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FaceSettings s;
        s.pattern = c.pattern;
        s.frameShow = c.frame;
        s.frameRectangle = c.rectangle;
        s.frameEllipse = c.ellipse;
        s.frameWidth = 2;
        s.dialShow = false;
        s.secondReverse = false;
        const HandMeasures hands = computeHandMeasures(200, 200, HandPercents{});
        // One image serves both ticks while each tick gets a new canvas, so a trail can survive
        // only in the pixels.
        QImage image = surface(200, 200);
        {
            ImageCanvas canvas(image);
            paintFace(canvas, 200, 200, s, hands, TimeOfDay{0, 0, 15, 0}); // second hand at 3
        }
        // The centre is (100, 100), so this probe lies 40 to its right, on the hand at 15 seconds.
        // Without red here first, the later check for a trail would prove nothing, hence ASSERT.
        ASSERT_EQ(image.pixel(140, 100), qRgb(255, 0, 0));
        {
            ImageCanvas canvas(image);
            paintFace(canvas, 200, 200, s, hands, TimeOfDay{0, 0, 45, 0}); // and now at 9
        }
        EXPECT_EQ(image.pixel(60, 100), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(140, 100), c.trailStays ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    }
}

// frameShow is left at its default, which the test relies on.
TEST(FaceOnSurface, PatternShowsOnlyOutsideACircleFrame)
{
    FaceSettings s;
    s.pattern = 3; // vertical lines
    s.frameRectangle = false;
    s.frameWidth = 2;
    s.backgroundColour = rgbColour(0, 0, 0);
    QImage image = surface(300, 200);
    {
        ImageCanvas canvas(image);
        paintFace(canvas, 300, 200, s, HandMeasures{}, TimeOfDay{});
    }
    // Left of the circle: hatch lines over what was there; inside: the plain background.
    int lines = 0, kept = 0;
    // Columns 0..39 lie left of the circle. Any 40 columns in a row hold exactly 40 / 8 = 5
    // vertical hatch lines, whatever the offset, and 5 + 35 leaves no room for a third colour.
    for (int x = 0; x < 40; ++x) {
        lines += image.pixel(x, 100) == qRgb(0, 0, 0);
        kept += image.pixel(x, 100) == kGround;
    }
    EXPECT_EQ(lines, 5);
    EXPECT_EQ(kept, 35);
    // Hatch lines are 8 columns apart, so two black neighbours can only come from a filled
    // background. The probes are about 50 from the centre (150, 100), well inside the circle.
    EXPECT_EQ(image.pixel(120, 60), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(121, 60), qRgb(0, 0, 0));
}

// Drawing on a null image must do nothing, yet moveTo and lineTo still track the pen.
TEST(ImageCanvas, NullSurfaceIsLeftAloneButKeepsThePosition)
{
    QImage none;
    QPoint position;
    draw(none, [&](ImageCanvas &c) {
        c.fillRect(0, 0, 10, 10);
        c.ellipse(0, 0, 10, 10);
        c.moveTo(1, 2);
        c.lineTo(3, 4);
        position = c.penPosition();
    });
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(position, QPoint(3, 4));
}

// On a surface at twice the resolution (a HiDPI screen) the coordinates stay the window's pixels:
// every line covers the same window pixels as at ratio 1, only drawn with the finer pixels.
TEST(ImageCanvas, FinerSurfaceKeepsTheWindowsGeometry)
{
    // 80 x 60 device pixels at ratio 2 make a window of 40 x 30.
    QImage fine(80, 60, QImage::Format_RGB32);
    fine.setDevicePixelRatio(2);
    fine.fill(kGround);
    draw(fine, [](ImageCanvas &c) {
        c.setPenColor(kInk);
        c.setPenWidth(0);
        c.moveTo(5, 7);
        c.lineTo(25, 7); // one window pixel thick, the end pixel excluded
        c.moveTo(30, 3);
        c.lineTo(30, 13);
        c.setBrushStyle(BrushStyle::Solid);
        c.setBrushColor(kInk);
        c.fillRect(2, 20, 6, 23);
    });
    // Each shape is cut out with copy, since the bounds of the full image would join all three;
    // translated restores the offset of the cut. Window columns 5..24 become device columns
    // 10..49, and row 7 becomes rows 14 and 15.
    EXPECT_EQ(paintedBounds(fine.copy(0, 0, 52, 16)), QRect(10, 14, 40, 2)) << "window pixels 5..24 of row 7";
    EXPECT_EQ(paintedBounds(fine.copy(58, 0, 6, 30)).translated(58, 0), QRect(60, 6, 2, 20));
    EXPECT_EQ(paintedBounds(fine.copy(0, 30, 20, 20)).translated(0, 30), QRect(4, 40, 8, 6));
}

TEST(ImageCanvas, FinerSurfaceDrawsSlantedLinesWithoutDoubledStairs)
{
    // A slanted wide hand: scaled up from ratio 1 its edge would be 2 x 2 blocks; drawn at the
    // finer resolution some blocks along the edge are split.
    const auto hand = [](ImageCanvas &c) {
        c.setPenColor(kInk);
        c.setPenWidth(5);
        c.moveTo(25, 25);
        c.lineTo(40, 47);
    };
    QImage fine(100, 100, QImage::Format_RGB32);
    fine.setDevicePixelRatio(2);
    fine.fill(kGround);
    draw(fine, hand);
    int splitBlocks = 0;
    // Steps through the 2 x 2 device blocks that make up one window pixel. A block counts as split
    // when its four pixels differ; an image merely scaled up would have none.
    for (int y = 0; y < 100; y += 2)
        for (int x = 0; x < 100; x += 2) {
            const QRgb p = fine.pixel(x, y);
            if (fine.pixel(x + 1, y) != p || fine.pixel(x, y + 1) != p || fine.pixel(x + 1, y + 1) != p)
                ++splitBlocks;
        }
    EXPECT_GT(splitBlocks, 10);
    // Still the same stroke: centred on the same window pixels as at ratio 1.
    QImage coarse = surface(50, 50);
    draw(coarse, hand);
    const QRect fineBounds = paintedBounds(fine);
    const QRect coarseBounds = paintedBounds(coarse);
    // A window column c begins at device column 2c, and a window row r ends at device row 2r + 1.
    // The tolerance of 2 device pixels is one window pixel.
    EXPECT_LE(std::abs(fineBounds.left() - 2 * coarseBounds.left()), 2);
    EXPECT_LE(std::abs(fineBounds.bottom() - (2 * coarseBounds.bottom() + 1)), 2);
}
