// SPDX-License-Identifier: MIT
#pragma once
// Resolving colour values to the RGB that is painted. A system colour (0xFF000000 + index) takes
// the running application's palette where a palette role matches, else the classic desktop value.
#include "base/colour.h"

#include <QColor>

namespace wendimore {

// The system colour with this index (the low byte of the colour value): 8 window text, 15 button
// face and so on. Without a QGuiApplication, or for indices the palette has no role for, the
// classic values apply (button face F0F0F0, window text 000000, window FFFFFF, ...); an unknown
// index gives black.
QColor systemColour(int index);

// Any colour value as RGB. Plain colours use their three low bytes; clNone and clDefault have no
// RGB of their own and are painted from those bytes too (white and black).
QColor resolveColour(TColor colour);

} // namespace wendimore
