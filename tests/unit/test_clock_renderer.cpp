// SPDX-License-Identifier: MIT
#include "clock/clock_renderer.h"
#include "recording_canvas.h"
#include "ui/image_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

using namespace wendimore;

namespace {

// Tests the clock face from its arithmetic up to the finished drawing. Hand measures, rounding,
// angles and dial marks are checked as plain values. Then paintFace draws on a RecordingCanvas,
// and the recorded lines are compared with expected ones built by the helpers here. These helpers
// and the fixed indexes in the tests rely on the order of drawing: background, frame, dial marks,
// then hour, minute and second hand. The last test paints real pixels through ImageCanvas and
// checks their colours.
std::string point(const char *op, QPoint p)
{
    return std::string(op) + " " + std::to_string(p.x()) + " " + std::to_string(p.y());
}

std::string pt(const char *op, int x, int y) { return point(op, QPoint(x, y)); }

// The calls of the frame step: after the first pen colour, up to the dial's pen colour.
std::vector<std::string> frameCalls(const RecordingCanvas &canvas)
{
    // The background calls come before the first pen colour and are skipped. With a hidden frame
    // the dial's pen colour follows at once, so the list stays empty.
    std::vector<std::string> found;
    bool inFrame = false;
    for (const auto &call : canvas.calls) {
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        if (call.rfind("penColour", 0) == 0) {
            if (inFrame)
                break;
            inFrame = true;
            continue;
        }
        if (inFrame)
            found.push_back(call);
    }
    return found;
}

// The end point of the hand drawn n-th (0 hour, 1 minute, 2 second).
std::string handEnd(const RecordingCanvas &canvas, int n)
{
    // Counts back from the end because the hands are drawn last. Lines of the frame and the marks
    // come earlier and do not shift the result: of 19 lines, the hour hand is number 16.
    const auto lines = canvas.only("lineTo");
    return lines.at(lines.size() - 3 + std::size_t(n));
}

// Hides the frame and the marks and lets the second hand run clockwise, which the factory settings
// do not. The pen colours of frame and dial and the dial's pen width are still recorded.
FaceSettings plainFace()
{
    FaceSettings s;
    s.frameShow = false;
    s.dialShow = false;
    s.secondReverse = false;
    return s;
}

} // namespace

TEST(HandMeasures, ArePercentagesOfHalfTheShorterSide)
{
    const HandPercents defaults;
    HandPercents tall;
    tall.secondLength = 90;
    tall.secondWidth = 2;
    HandPercents hour50 = defaults;
    hour50.hourLength = 50;
    HandPercents thin = defaults;
    thin.secondWidth = 1;
    const struct {
        int w, h;
        HandPercents percents;
        // Length, then width, for the second, minute and hour hand in turn; hour50 therefore
        // changes only the fifth number.
        HandMeasures expected;
    } cases[] = {
        {300, 200, tall, {90, 2, 80, 10, 40, 20}},
        {200, 300, tall, {90, 2, 80, 10, 40, 20}},
        {200, 200, hour50, {85, 5, 80, 10, 50, 20}},
        {301, 201, defaults, {85, 5, 80, 10, 40, 20}}, // S = 201 div 2 = 100
        {199, 150, thin, {63, 0, 60, 7, 30, 15}},      // S = 75: 1 % gives pen width 0
        {1, 1, defaults, {0, 0, 0, 0, 0, 0}},
        {1920, 1080, defaults, {459, 27, 432, 54, 216, 108}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Fractions are dropped, not rounded. For 199 x 150, S is 75: a length of 85 % is 63.75
        // and gives 63, and a width of 10 % is 7.5 and gives 7. A 1 x 1 window has S = 0, so all
        // measures are 0.
        EXPECT_EQ(computeHandMeasures(c.w, c.h, c.percents), c.expected);
    }
}

TEST(PixelCoordinate, AddsAHalfAndTruncatesTowardZero)
{
    const struct {
        double x;
        int expected;
    } cases[] = {
        {2.5, 3},   {2.49, 2},  {0.0, 0},   {-0.5, 0},        {-0.7, 0},
        {-1.5, -1}, {-1.6, -1}, {-2.6, -2}, {1e300, INT_MAX}, {-1e300, INT_MIN},
    };
    // Truncation makes negative values differ from ordinary rounding: -2.6 + 0.5 = -2.1 gives -2,
    // not -3. Values beyond the range of int stop at its limits; casting such a double directly
    // would be undefined behaviour.
    for (const auto &c : cases)
        EXPECT_EQ(pixelCoordinate(c.x), c.expected) << c.x;
}

TEST(HandAngles, TurnClockwiseFromTwelveAtTheirOwnResolution)
{
    // The hour hand follows the minutes but not the seconds.
    EXPECT_EQ(hourAngle({10, 30, 0, 0}), hourAngle({10, 30, 59, 999}));
    // One minute is the smallest step that must move the hour hand; the equality above shows that
    // seconds do not.
    EXPECT_LT(hourAngle({10, 30, 0, 0}), hourAngle({10, 31, 0, 0}));
    // The minute hand follows the seconds but not the milliseconds.
    EXPECT_EQ(minuteAngle({0, 7, 30, 0}), minuteAngle({0, 7, 30, 999}));
    EXPECT_LT(minuteAngle({0, 7, 30, 0}), minuteAngle({0, 7, 31, 0}));
    // The second hand follows the milliseconds: 15.5 s is 3 degrees past 3 o'clock.
    EXPECT_NEAR(secondAngle({0, 0, 15, 500}), 3 * kDegree, 1e-12);
    // Angles count from 3 o'clock and grow clockwise, because y grows downwards on the screen.
    // Twelve o'clock is therefore a quarter turn back, at -kHalfPi.
    EXPECT_DOUBLE_EQ(secondAngle({0, 0, 0, 0}), -kHalfPi);
    // Two turns a day: 3:00 and 15:00 both point to 3 o'clock.
    EXPECT_NEAR(std::cos(hourAngle({3, 0, 0, 0})), 1.0, 1e-12);
    // The cosine ignores whole turns, so the check holds whether or not the afternoon angle is a
    // full turn larger.
    EXPECT_NEAR(std::cos(hourAngle({15, 0, 0, 0})), 1.0, 1e-12);
}

TEST(PaintFace, HourHandEndsWhereTheClockReads)
{
    // 200 x 200 with rh = 50.
    const struct {
        TimeOfDay time;
        bool reverse;
        // At 10:30 the hand stands at 315 degrees from twelve: 100 - 50 sin 45 deg = 64.64, which
        // rounds to 65 on both axes. Reversing mirrors it about the vertical axis, so x becomes
        // 135.36 and rounds to 135 while y stays.
        std::string end;
    } cases[] = {
        {{10, 30, 0, 0}, false, pt("lineTo", 65, 65)},
        {{10, 30, 0, 0}, true, pt("lineTo", 135, 65)},
        {{10, 30, 59, 999}, false, pt("lineTo", 65, 65)},
        {{3, 0, 0, 0}, false, pt("lineTo", 150, 100)},
        {{15, 0, 0, 0}, false, pt("lineTo", 150, 100)},
        {{3, 0, 0, 0}, true, pt("lineTo", 50, 100)},
        {{15, 0, 0, 0}, true, pt("lineTo", 50, 100)},
        {{9, 0, 0, 0}, false, pt("lineTo", 50, 100)},
        {{0, 0, 0, 0}, false, pt("lineTo", 100, 50)},
        {{12, 0, 0, 0}, true, pt("lineTo", 100, 50)}, // at 12 and 6 both directions coincide
        {{6, 0, 0, 0}, false, pt("lineTo", 100, 150)},
        {{18, 0, 0, 0}, true, pt("lineTo", 100, 150)},
    };
    HandMeasures hands;
    // The length is set directly in pixels, so this test does not depend on computeHandMeasures.
    hands.rh = 50;
    hands.wh = 3;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.time.hour) + ":" + std::to_string(c.time.minute)
                     + (c.reverse ? " reversed" : ""));
        FaceSettings s = plainFace();
        s.hourReverse = c.reverse;
        RecordingCanvas canvas;
        paintFace(canvas, 200, 200, s, hands, c.time);
        EXPECT_EQ(handEnd(canvas, 0), c.end);
    }
}

TEST(PaintFace, MinuteAndSecondHandsUseTheirOwnMeasures)
{
    HandMeasures hands;
    hands.rm = 80;
    // The two lengths differ, so a hand drawn with the other's measure would end at the wrong
    // point.
    hands.rs = 100;
    const struct {
        TimeOfDay time;
        bool reverse;
        std::string minuteEnd, secondEnd;
    } cases[] = {
        {{0, 15, 0, 0}, false, pt("lineTo", 180, 100), pt("lineTo", 100, 0)},
        {{0, 45, 0, 0}, true, pt("lineTo", 180, 100), pt("lineTo", 100, 0)},
        // 3 degrees past 3 o'clock: (100 + 100 cos 3 deg, 100 + 100 sin 3 deg).
        // The minute hand has moved on by 15.5 s: 1.55 degrees.
        {{0, 0, 15, 500}, false, pt("lineTo", 102, 20), pt("lineTo", 200, 105)},
        {{0, 0, 15, 500}, true, pt("lineTo", 98, 20), pt("lineTo", 0, 105)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.time.minute) + ":" + std::to_string(c.time.second)
                     + (c.reverse ? " reversed" : ""));
        FaceSettings s = plainFace();
        s.minuteReverse = c.reverse;
        s.secondReverse = c.reverse;
        RecordingCanvas canvas;
        paintFace(canvas, 200, 200, s, hands, c.time);
        // minuteAngle leaves out the milliseconds, so at 15.5 s the hand stands at 1.5 degrees: x
        // = 100 + 80 sin 1.5 deg = 102.09 gives 102, and y = 20.03 gives 20. Reversed, x is 97.91
        // and gives 98.
        EXPECT_EQ(handEnd(canvas, 1), c.minuteEnd);
        // The second hand at 15.5 s ends at x = 199.86 and y = 105.23, hence 200 and 105;
        // reversed, x is 0.14 and gives 0.
        EXPECT_EQ(handEnd(canvas, 2), c.secondEnd);
    }
}

TEST(PaintFace, FrameShapesAndPenWidths)
{
    const struct {
        const char *name;
        int w, h;
        bool show, rectangle, ellipse;
        // A percentage whose base depends on the shape. For 300 x 200 and 10 %, the rectangle
        // takes the full height for horizontal edges (20) and the full width for vertical ones
        // (30), the ellipse half the width (15), and the circle half the shorter side (10).
        int width;
        // Ellipse and circle are moved inwards by half the pen width, rounded down, so the stroke
        // stays inside. Pen 15 gives 7 to 299 - 7 = 292. The circle is also centred: in 300 x 200
        // it starts at 50 + 5 = 55 and ends at 50 + 199 - 5 = 244.
        std::vector<std::string> expected;
    } cases[] = {
        {"rectangle: edges 10 % of the full height and width",
         300,
         200,
         true,
         true,
         false,
         10,
         {"penWidth 20", "moveTo 0 0", "lineTo 299 0", "penWidth 30", "lineTo 299 199", "penWidth 20", "lineTo 0 199",
          "penWidth 30", "lineTo 0 0"}},
        {"rectangle wins over ellipse",
         300,
         200,
         true,
         true,
         true,
         10,
         {"penWidth 20", "moveTo 0 0", "lineTo 299 0", "penWidth 30", "lineTo 299 199", "penWidth 20", "lineTo 0 199",
          "penWidth 30", "lineTo 0 0"}},
        {"ellipse", 300, 200, true, false, true, 10, {"penWidth 15", "ellipse 7 7 292 192"}},
        {"circle when neither is chosen", 300, 200, true, false, false, 10, {"penWidth 10", "ellipse 55 5 244 194"}},
        {"circle in a tall window", 200, 300, true, false, false, 10, {"penWidth 10", "ellipse 5 55 194 244"}},
        {"circle in a square window", 200, 200, true, false, false, 15, {"penWidth 15", "ellipse 7 7 192 192"}},
        {"too thin for the window: pen width 0", 150, 150, true, false, true, 1, {"penWidth 0", "ellipse 0 0 149 149"}},
        {"hidden frame draws nothing", 300, 200, false, true, false, 10, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FaceSettings s = plainFace();
        s.frameShow = c.show;
        s.frameRectangle = c.rectangle;
        s.frameEllipse = c.ellipse;
        s.frameWidth = c.width;
        s.frameColour = rgbColour(1, 2, 3);
        RecordingCanvas canvas;
        paintFace(canvas, c.w, c.h, s, HandMeasures{}, TimeOfDay{});
        // Calls 0 to 3 paint the background, so call 4 is the frame's pen colour. It is set even
        // in the case that hides the frame.
        EXPECT_EQ(canvas.calls.at(4), "penColour " + RecordingCanvas::hex(s.frameColour));
        EXPECT_EQ(frameCalls(canvas), c.expected);
    }
}

TEST(DialMarks, LieAtNinetySixPercentOfTheHalfSize)
{
    const struct {
        int w, h;
        bool expand;
        // Marks are 30 degrees apart and count clockwise from 3 o'clock, so 3 is at 6 o'clock, 6
        // at 9 o'clock and 9 at twelve. The length is a percentage of the half size.
        int length, i;
        QPoint outer, inner;
    } cases[] = {
        {200, 200, false, 10, 0, {196, 100}, {186, 100}},
        {200, 200, false, 10, 6, {4, 100}, {14, 100}},
        {200, 200, false, 10, 9, {100, 4}, {100, 14}},
        {200, 200, false, 10, 3, {100, 196}, {100, 186}}, // clockwise: 6 o'clock
        {300, 200, true, 10, 0, {294, 100}, {279, 100}},
        {300, 200, true, 10, 3, {150, 196}, {150, 186}},
        {300, 200, false, 10, 0, {246, 100}, {236, 100}}, // on the circle of the shorter side
        {200, 300, false, 10, 3, {100, 246}, {100, 236}},
        // Beyond 96 % the mark crosses the centre: 99 ends 3 % past it.
        {200, 200, false, 99, 0, {196, 100}, {97, 100}},
        {200, 200, false, 99, 6, {4, 100}, {103, 100}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " mark " + std::to_string(c.i) + " length "
                     + std::to_string(c.length) + (c.expand ? " expanded" : ""));
        // Without expand both axes use half the shorter side; with it each axis uses its own half.
        // In 300 x 200 the expanded mark 0 runs from 150 + 96 % of 150 = 294 to 150 + 86 % of 150
        // = 279, while the plain one runs from 246 to 236.
        const DialMark mark = dialMark(c.i, c.w, c.h, c.expand, c.length);
        EXPECT_EQ(mark.outer, c.outer);
        EXPECT_EQ(mark.inner, c.inner);
    }
}

TEST(PaintFace, DialPenWidthIsAPercentageOfHalfTheWidth)
{
    const struct {
        int w, h, width;
        bool show;
        // The base is half the width even in a tall window: 200 x 300 at 10 % gives 10, not 15. At
        // 150 x 150, 1 % of 75 is 0.75 and gives pen width 0.
        std::string pen, next;
    } cases[] = {
        {300, 200, 10, true, "penWidth 15", "moveTo 246 100"},
        {200, 300, 10, true, "penWidth 10", "moveTo 196 150"},
        // Set even when the marks are hidden; the hour hand follows at once.
        {300, 200, 10, false, "penWidth 15", "penColour 00FF0000"},
        {150, 150, 1, true, "penWidth 0", "moveTo 147 75"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        FaceSettings s = plainFace();
        s.dialShow = c.show;
        s.dialWidth = c.width;
        s.dialColour = rgbColour(9, 8, 7);
        RecordingCanvas canvas;
        paintFace(canvas, c.w, c.h, s, HandMeasures{}, TimeOfDay{});
        // The hidden frame records only its pen colour, as call 4, so the dial's colour is call 5
        // and its pen width call 6. Call 7 shows whether a mark or the hour hand comes next.
        EXPECT_EQ(canvas.calls.at(5), "penColour " + RecordingCanvas::hex(s.dialColour));
        EXPECT_EQ(canvas.calls.at(6), c.pen);
        EXPECT_EQ(canvas.calls.at(7), c.next);
    }
}

TEST(PaintFace, DrawsInTheFixedOrder)
{
    const FaceSettings s; // factory settings: rectangle frame, marks, second hand reversed
    const HandMeasures hands = computeHandMeasures(200, 200, HandPercents{});
    RecordingCanvas canvas;
    // At twelve sharp a reversed hand points the same way as a clockwise one, so the reversed
    // second hand still ends straight above the centre.
    paintFace(canvas, 200, 200, s, hands, TimeOfDay{12, 0, 0, 0});

    // The list covers background, frame and dial pen. With both sides 200, the horizontal and
    // vertical edges get the same pen width: 15 % of 200 = 30.
    std::vector<std::string> expected = {
        "brushStyle 0",       "brushColour 00FFFFFF", "fillRect 0 0 200 200", "brushStyle 0",
        "penColour 00FFBF4F", "penWidth 30",          "moveTo 0 0",           "lineTo 199 0",
        "penWidth 30",        "lineTo 199 199",       "penWidth 30",          "lineTo 0 199",
        "penWidth 30",        "lineTo 0 0",           "penColour 00808080",   "penWidth 5",
    };
    for (int i = 0; i < 12; ++i) {
        // The expected points come from dialMark itself, whose coordinates have their own test;
        // here only their place in the order matters.
        const DialMark mark = dialMark(i, 200, 200, false, 15);
        expected.push_back(point("moveTo", mark.outer));
        expected.push_back(point("lineTo", mark.inner));
    }
    // Each hand starts at the centre and ends at 100 minus its length. The second hand comes last
    // and so lies on top of the others.
    const std::vector<std::string> hands3 = {
        "penColour 00FF0000", "penWidth 20", "moveTo 100 100", "lineTo 100 60",
        "penColour 0000FF00", "penWidth 10", "moveTo 100 100", "lineTo 100 20",
        "penColour 000000FF", "penWidth 5",  "moveTo 100 100", "lineTo 100 15",
    };
    expected.insert(expected.end(), hands3.begin(), hands3.end());
    EXPECT_EQ(canvas.calls, expected);
}

TEST(PaintFace, BackgroundUsesThePatternThenSolidForTheFrame)
{
    const struct {
        int pattern;
        BrushStyle style;
    } cases[] = {
        {0, BrushStyle::Solid},     {1, BrushStyle::Clear},     {2, BrushStyle::Horizontal}, {3, BrushStyle::Vertical},
        {4, BrushStyle::FDiagonal}, {5, BrushStyle::BDiagonal}, {6, BrushStyle::Cross},      {7, BrushStyle::DiagCross},
        {-1, BrushStyle::Solid},    {8, BrushStyle::Solid}, // no valid selection paints plainly
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(brushStyleForPattern(c.pattern), c.style);
        FaceSettings s = plainFace();
        s.pattern = c.pattern;
        // A system colour reaches the canvas unresolved, which is why the expected text below
        // still has the high byte FF.
        s.backgroundColour = clBtnFace;
        RecordingCanvas canvas;
        paintFace(canvas, 50, 40, s, HandMeasures{}, TimeOfDay{});
        // The background takes exactly these four calls. The last sets the brush back to solid, so
        // the pattern does not carry over into what follows.
        const std::vector<std::string> head(canvas.calls.begin(), canvas.calls.begin() + 4);
        EXPECT_EQ(head,
                  (std::vector<std::string>{"brushStyle " + std::to_string(int(c.style)), "brushColour FF00000F",
                                            "fillRect 0 0 50 40", "brushStyle 0"}));
    }
}

TEST(PaintFace, ExtremeSettingsAndTinyWindowsDrawOnlyTheirColours)
{
    const QSize sizes[] = {{1, 1}, {2, 3}, {3, 2}, {7, 5}, {40, 41}};
    const int percents[] = {1, 99};
    for (const QSize size : sizes) {
        for (int percent : percents) {
            // Shape 0 is the rectangle, 1 the ellipse, 2 the circle and 3 no frame. Shapes 1 and 3
            // also expand the dial, and the pattern runs from 2 to 5 along with them.
            for (int shape = 0; shape < 4; ++shape) {
                SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " percent "
                             + std::to_string(percent) + " shape " + std::to_string(shape));
                FaceSettings s;
                s.dialLength = percent;
                s.dialWidth = percent;
                s.dialExpand = shape % 2 == 1;
                s.frameWidth = percent;
                s.frameShow = shape != 3;
                s.frameRectangle = shape == 0;
                s.frameEllipse = shape == 1;
                s.pattern = shape + 2;
                s.dialColour = rgbColour(1, 1, 1);
                const HandPercents p{percent, percent, percent, percent, percent, percent};
                const HandMeasures hands = computeHandMeasures(size.width(), size.height(), p);

                QImage surface(size, QImage::Format_RGB32);
                // A colour that no setting uses marks the pixels left unpainted, such as gaps in a
                // pattern.
                surface.fill(qRgb(7, 7, 7));
                {
                    // The inner block destroys the canvas before the pixels are read below.
                    ImageCanvas canvas(surface);
                    paintFace(canvas, size.width(), size.height(), s, hands, TimeOfDay{23, 59, 59, 999});
                }
                // Untouched surface, white background, frame, marks, then second, minute and hour
                // hand. Comparison is exact, so a blended shade from smoothed edges would fail as
                // well.
                const std::set<QRgb> allowed = {qRgb(7, 7, 7),   qRgb(255, 255, 255), qRgb(79, 191, 255), qRgb(1, 1, 1),
                                                qRgb(255, 0, 0), qRgb(0, 255, 0),     qRgb(0, 0, 255)};
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        ASSERT_TRUE(allowed.count(surface.pixel(x, y))) << x << "," << y;
            }
        }
    }
}
