// SPDX-License-Identifier: MIT
#include "ui/canvas.h"

#include <iterator>

namespace wendimore {

BrushStyle brushStyleForPattern(int pattern)
{
    static constexpr BrushStyle styles[] = {
        BrushStyle::Solid,     BrushStyle::Clear,     BrushStyle::Horizontal, BrushStyle::Vertical,
        BrushStyle::FDiagonal, BrushStyle::BDiagonal, BrushStyle::Cross,      BrushStyle::DiagCross,
    };
    // No selection (-1, only a hand-edited file gives it) paints the plain background, so the
    // face never keeps stale pixels because of a bad value.
    if (pattern < 0 || pattern >= int(std::size(styles)))
        return BrushStyle::Solid;
    return styles[pattern];
}

} // namespace wendimore
