// SPDX-License-Identifier: MIT
#include "clock/clock_renderer.h"

#include <QTime>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace wendimore {

HandMeasures computeHandMeasures(int width, int height, const HandPercents &p)
{
    const int s = width > height ? height / 2 : width / 2;
    return HandMeasures{
        s * p.secondLength / 100, s * p.secondWidth / 100, s * p.minuteLength / 100,
        s * p.minuteWidth / 100,  s * p.hourLength / 100,  s * p.hourWidth / 100,
    };
}

TimeOfDay timeOfDay(const QTime &time) { return TimeOfDay{time.hour(), time.minute(), time.second(), time.msec()}; }

int pixelCoordinate(double x)
{
    const double shifted = std::trunc(x + 0.5);
    // Out-of-range values cannot come from a window's size; keep the conversion defined anyway.
    if (!(shifted > double(INT_MIN)))
        return INT_MIN;
    if (!(shifted < double(INT_MAX)))
        return INT_MAX;
    return int(shifted);
}

double hourAngle(const TimeOfDay &t) { return (t.hour + t.minute / 60.0) / 6.0 * kPi - kHalfPi; }

double minuteAngle(const TimeOfDay &t) { return (t.minute + t.second / 60.0) / 30.0 * kPi - kHalfPi; }

double secondAngle(const TimeOfDay &t) { return (t.second + t.millisecond / 1000.0) / 30.0 * kPi - kHalfPi; }

QPoint handEndPoint(int cx, int cy, int length, double theta, bool reverse)
{
    const double dx = length * std::cos(theta);
    const double dy = length * std::sin(theta);
    return QPoint(pixelCoordinate(reverse ? cx - dx : cx + dx), pixelCoordinate(cy + dy));
}

namespace {

QPoint markPoint(double a, int cx, int cy, double spanX, double spanY, int factor)
{
    return QPoint(pixelCoordinate(cx + std::cos(a) * spanX / 2.0 * factor / 100.0),
                  pixelCoordinate(cy + std::sin(a) * spanY / 2.0 * factor / 100.0));
}

struct Hand {
    TColor colour;
    int length;
    int penWidth;
    double theta;
    bool reverse;
};

// The three hands in drawing order: hour, minute, second, so the second hand lies on top.
std::array<Hand, 3> handsAt(const FaceSettings &s, const HandMeasures &m, const TimeOfDay &time)
{
    return {{
        {s.hourColour, m.rh, m.wh, hourAngle(time), s.hourReverse},
        {s.minuteColour, m.rm, m.wm, minuteAngle(time), s.minuteReverse},
        {s.secondColour, m.rs, m.ws, secondAngle(time), s.secondReverse},
    }};
}

void drawFrame(Canvas &canvas, int w, int h, const FaceSettings &s)
{
    if (s.frameRectangle) {
        // Each edge is centred on the outermost pixels; top and bottom scale with the height,
        // left and right with the width.
        const int horizontal = s.frameWidth * h / 100;
        const int vertical = s.frameWidth * w / 100;
        canvas.setPenWidth(horizontal);
        canvas.moveTo(0, 0);
        canvas.lineTo(w - 1, 0);
        canvas.setPenWidth(vertical);
        canvas.lineTo(w - 1, h - 1);
        canvas.setPenWidth(horizontal);
        canvas.lineTo(0, h - 1);
        canvas.setPenWidth(vertical);
        canvas.lineTo(0, 0);
        return;
    }
    // The ellipse fills the window and its pen scales with half the width. The circle is centred
    // in the window, gx and gy being the gaps left and right or above and below it, and its pen
    // scales with half the shorter side.
    int half = w / 2;
    int gx = 0;
    int gy = 0;
    if (!s.frameEllipse) {
        if (w > h) {
            half = h / 2;
            gx = (w - h) / 2;
        } else {
            gy = (h - w) / 2;
        }
    }
    const int p = half * s.frameWidth / 100;
    // The inset e keeps the outer side of the outline inside the window.
    const int e = p / 2;
    canvas.setPenWidth(p);
    canvas.ellipse(e + gx, e + gy, w - e - gx - 1, h - e - gy - 1);
}

} // namespace

DialMark dialMark(int i, int width, int height, bool expand, int lengthPercent)
{
    const int cx = width / 2;
    const int cy = height / 2;
    const double a = (i * 30) * kDegree;
    const int d = width > height ? height : width;
    const double spanX = expand ? width : d;
    const double spanY = expand ? height : d;
    return DialMark{markPoint(a, cx, cy, spanX, spanY, 96), markPoint(a, cx, cy, spanX, spanY, 96 - lengthPercent)};
}

HandEnds handEnds(int w, int h, const FaceSettings &s, const HandMeasures &hands, const TimeOfDay &time)
{
    const int cx = w / 2;
    const int cy = h / 2;
    const std::array<Hand, 3> all = handsAt(s, hands, time);
    HandEnds ends;
    for (std::size_t i = 0; i < all.size(); ++i)
        ends[i] = handEndPoint(cx, cy, all[i].length, all[i].theta, all[i].reverse);
    return ends;
}

namespace {

// The boxes of handArea, appended to `boxes`.
void addHandBoxes(QPoint centre, QPoint end, int penWidth, std::vector<QRect> &boxes)
{
    // Half the pen and its round cap on every side, a pixel for rounding, and one for the pieces'
    // whole end points, which may lie a pixel off the line.
    const int margin = std::max(penWidth, 1) / 2 + 3;
    // Pieces about as long as the margins around them are wide keep the boxes small without
    // making many of them.
    const int span = std::max(std::abs(end.x() - centre.x()), std::abs(end.y() - centre.y()));
    const int pieces = std::max(1, span / std::max(8, 2 * margin));
    QPoint from = centre;
    for (int i = 1; i <= pieces; ++i) {
        // Whole points on the way: every pixel of the line lies within a piece's box, whichever
        // pixel the rasteriser picks, because the box grows by the margin on every side.
        const QPoint to(centre.x() + (end.x() - centre.x()) * i / pieces,
                        centre.y() + (end.y() - centre.y()) * i / pieces);
        boxes.push_back(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                              QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                            .adjusted(-margin, -margin, margin, margin));
        from = to;
    }
}

// The union of `boxes`, built in one sweep from top to bottom in QRegion's banded form; uniting
// them one at a time would go over the growing region for each.
QRegion unionOf(const std::vector<QRect> &boxes)
{
    std::vector<int> edges;
    edges.reserve(boxes.size() * 2);
    for (const QRect &b : boxes) {
        edges.push_back(b.top());
        edges.push_back(b.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> spans;     // [left, right) of the band being built
    std::vector<std::pair<int, int>> lastSpans; // of the band emitted last
    std::size_t lastBand = 0;                   // where its rectangles start in `rects`
    int lastBottom = 0;                         // where it ends, excluded
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1];
        spans.clear();
        for (const QRect &b : boxes)
            if (b.top() <= top && b.bottom() + 1 >= bottom)
                spans.emplace_back(b.left(), b.right() + 1);
        std::sort(spans.begin(), spans.end());
        std::size_t merged = 0;
        for (const auto &s : spans) {
            if (merged > 0 && s.first <= spans[merged - 1].second)
                spans[merged - 1].second = std::max(spans[merged - 1].second, s.second);
            else
                spans[merged++] = s;
        }
        spans.resize(merged);
        if (spans.empty())
            continue;
        if (!lastSpans.empty() && lastBottom == top && spans == lastSpans) {
            for (std::size_t i = lastBand; i < rects.size(); ++i)
                rects[i].setBottom(bottom - 1);
        } else {
            lastBand = rects.size();
            for (const auto &s : spans)
                rects.emplace_back(s.first, top, s.second - s.first, bottom - top);
            lastSpans = spans;
        }
        lastBottom = bottom;
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

QRegion handArea(QPoint centre, QPoint end, int penWidth)
{
    std::vector<QRect> boxes;
    addHandBoxes(centre, end, penWidth, boxes);
    return unionOf(boxes);
}

QRegion changedArea(int w, int h, const HandMeasures &m, const HandEnds &before, const HandEnds &now)
{
    const QPoint centre(w / 2, h / 2);
    const int penWidths[] = {m.wh, m.wm, m.ws};
    std::vector<QRect> boxes;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (before[i] != now[i]) {
            addHandBoxes(centre, before[i], penWidths[i], boxes);
            addHandBoxes(centre, now[i], penWidths[i], boxes);
        }
    const QRect window(0, 0, w, h);
    for (QRect &b : boxes)
        b &= window;
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const QRect &b) { return b.isEmpty(); }), boxes.end());
    return unionOf(boxes);
}

void paintFace(Canvas &canvas, int w, int h, const FaceSettings &s, const HandMeasures &hands, const TimeOfDay &time)
{
    const int cx = w / 2;
    const int cy = h / 2;

    canvas.setBrushStyle(brushStyleForPattern(s.pattern));
    canvas.setBrushColor(s.backgroundColour);
    canvas.fillRect(0, 0, w, h);
    // A circle or ellipse frame is filled with the plain background, whatever the pattern.
    canvas.setBrushStyle(BrushStyle::Solid);

    canvas.setPenColor(s.frameColour);
    if (s.frameShow)
        drawFrame(canvas, w, h, s);

    canvas.setPenColor(s.dialColour);
    canvas.setPenWidth((w / 2) * s.dialWidth / 100);
    if (s.dialShow) {
        for (int i = 0; i < 12; ++i) {
            const DialMark mark = dialMark(i, w, h, s.dialExpand, s.dialLength);
            canvas.moveTo(mark.outer.x(), mark.outer.y());
            canvas.lineTo(mark.inner.x(), mark.inner.y());
        }
    }

    for (const Hand &hand : handsAt(s, hands, time)) {
        canvas.setPenColor(hand.colour);
        canvas.setPenWidth(hand.penWidth);
        canvas.moveTo(cx, cy);
        const QPoint end = handEndPoint(cx, cy, hand.length, hand.theta, hand.reverse);
        canvas.lineTo(end.x(), end.y());
    }
}

} // namespace wendimore
