// SPDX-License-Identifier: MIT
#pragma once
// The clock face: hand measures from the window size, and the painting of one tick.
// Pure drawing logic on a Canvas, no widgets.
#include "base/colour.h"
#include "ui/canvas.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <array>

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
    friend bool operator==(const HandPercents &, const HandPercents &) = default;
};

// The same in pixels: r* lengths, w* pen widths of the second, minute and hour hands.
struct HandMeasures {
    int rs = 0, ws = 0, rm = 0, wm = 0, rh = 0, wh = 0;
    friend bool operator==(const HandMeasures &, const HandMeasures &) = default;
};

HandMeasures computeHandMeasures(int width, int height, const HandPercents &percents);

// Everything the clock's face depends on, handed to the clock window by the settings window when
// a setting changes; the defaults are the factory settings. The background colour is the clock
// window's own and is filled in by it.
struct FaceSettings {
    HandPercents hands;  // turned into pixels at each resize, not at each tick
    bool square = false; // the window is kept square at each resize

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

// Where the three hands end at `time`, in drawing order: hour, minute, second. With the same
// settings, size and measures, hands that end on the same points cover the same pixels.
using HandEnds = std::array<QPoint, 3>;
HandEnds handEnds(int width, int height, const FaceSettings &settings, const HandMeasures &hands,
                  const TimeOfDay &time);

// The pixels a hand from `centre` to `end` covers with a pen of `penWidth`, its round caps
// included: a chain of small boxes along it, far smaller than its bounding box when it is slanted.
QRegion handArea(QPoint centre, QPoint end, int penWidth);

// Between two ticks with the same settings, size and measures, the pixels that can differ: both
// areas of every hand whose end moved. Empty when no hand moved, and then the tick changes nothing.
QRegion changedArea(int width, int height, const HandMeasures &hands, const HandEnds &before, const HandEnds &now);

// Paints one tick of the face on a width x height canvas: background, frame, dial marks, then the
// hour, minute and second hands.
void paintFace(Canvas &canvas, int width, int height, const FaceSettings &settings, const HandMeasures &hands,
               const TimeOfDay &time);

} // namespace wendimore
