#pragma once
// The clock face: hand measures from the window size, and the painting of one tick.
// Pure drawing logic on a Canvas, no widgets.
#include "platform/colour.h"
#include "ui/canvas.h"

#include <QPoint>
#include <QRect>

class QTime;

namespace wendimore {

// One degree in radians, pi and pi/2, exactly as the face is computed with.
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kDegree = 0.017453292519943295;

// Lengths and pen widths of the hands, in per cent of half the shorter side.
struct HandPercents {
    int secondLength = 85;
    int secondWidth = 5;
    int minuteLength = 80;
    int minuteWidth = 10;
    int hourLength = 40;
    int hourWidth = 20;
};

// The same in pixels: r* lengths, w* pen widths of the second, minute and hour hands.
struct HandMeasures {
    int rs = 0, ws = 0, rm = 0, wm = 0, rh = 0, wh = 0;
    friend bool operator==(const HandMeasures &, const HandMeasures &) = default;
};

HandMeasures computeHandMeasures(int width, int height, const HandPercents &percents);

// Everything a tick reads besides the hand measures; the defaults are the factory settings.
struct FaceSettings {
    TColor secondColour = rgbColour(255, 0, 0);
    bool secondReverse = true;
    TColor minuteColour = rgbColour(0, 255, 0);
    bool minuteReverse = false;
    TColor hourColour = rgbColour(0, 0, 255);
    bool hourReverse = false;

    bool dialShow = true;
    bool dialExpand = false; // on the window's ellipse instead of the circle of the shorter side
    int dialLength = 15;     // per cent
    int dialWidth = 5;       // per cent of half the width
    TColor dialColour = clGray;

    bool frameShow = true;
    bool frameRectangle = true; // tested first
    bool frameEllipse = false;  // then this; otherwise the frame is a circle
    int frameWidth = 15;        // per cent
    TColor frameColour = rgbColour(79, 191, 255);

    TColor backgroundColour = clWhite; // the clock window's own colour
    int pattern = 0;                   // background pattern index, see brushStyleForPattern

    friend bool operator==(const FaceSettings &, const FaceSettings &) = default;
};

struct TimeOfDay {
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

TimeOfDay timeOfDay(const QTime &time);

// A pixel coordinate from a real one: x + 0.5 truncated toward zero.
int pixelCoordinate(double x);

// Hand angles in radians: -pi/2 is 12 o'clock, growing clockwise on the screen.
double hourAngle(const TimeOfDay &t);
double minuteAngle(const TimeOfDay &t);
double secondAngle(const TimeOfDay &t);

// The end of a hand of `length` pixels from (cx, cy) at angle theta; a reversed hand is mirrored
// about the vertical line through the centre.
QPoint handEndPoint(int cx, int cy, int length, double theta, bool reverse);

// Dial mark i (0 at 3 o'clock, then clockwise) of a width x height window.
struct DialMark {
    QPoint outer;
    QPoint inner;
};
DialMark dialMark(int i, int width, int height, bool expand, int lengthPercent);

// The pixels the three hands cover at `time`, pens and round caps included. Between two ticks
// with the same settings, size and measures, only the hands' areas of both ticks can change.
QRect handsArea(int width, int height, const FaceSettings &settings, const HandMeasures &hands,
                const TimeOfDay &time);

// Paints one tick of the face on a width x height canvas: background, frame, dial marks, then the
// hour, minute and second hands.
void paintFace(Canvas &canvas, int width, int height, const FaceSettings &settings,
               const HandMeasures &hands, const TimeOfDay &time);

} // namespace wendimore
