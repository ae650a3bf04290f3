// SPDX-License-Identifier: MIT
#pragma once
// A colour as the settings hold it: red in the lowest byte, then green, then blue.
// A highest byte of 0xFF marks a system colour (0xFF000000 + the system-colour index).
#include <cstdint>
#include <string>

namespace wendimore {

using TColor = std::uint32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clGray = 0x00808080;
constexpr TColor clWhite = 0x00FFFFFF;

constexpr TColor rgbColour(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int redOf(TColor c) { return int(c & 0xFF); }
constexpr int greenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return int((c >> 16) & 0xFF); }
constexpr bool isSystemColour(TColor c) { return (c >> 24) == 0xFF; }

// "RR:GG:BB" from the three low bytes; a system colour is not resolved.
std::string colorToRgbStr(TColor c);

} // namespace wendimore
