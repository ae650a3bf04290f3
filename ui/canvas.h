// SPDX-License-Identifier: MIT
#pragma once
// The drawing operations the clock face needs, with GDI's semantics:
// - pen width 0 draws one-pixel lines; wider pens are solid, round-capped and round-joined;
//   a negative width leaves the width unchanged;
// - LineTo excludes its end point and moves the current position there;
// - FillRect and Ellipse exclude the right and bottom edges;
// - hatch brushes paint only their lines, leaving the pixels between untouched.
#include "base/colour.h"

namespace wendimore {

enum class BrushStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    FDiagonal,
    BDiagonal,
    Cross,
    DiagCross
};

// The background pattern index (0..7) in the order of the pattern choice. Anything else, such as
// -1 when no pattern is selected, gives Solid.
BrushStyle brushStyleForPattern(int pattern);

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setBrushStyle(BrushStyle style) = 0;
    virtual void setBrushColor(TColor colour) = 0;
    virtual void setPenColor(TColor colour) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
};

} // namespace wendimore
