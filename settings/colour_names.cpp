// SPDX-License-Identifier: MIT
#include "settings/colour_names.h"

#include "base/text_case.h"

#include <iterator>

namespace wendimore {

namespace {

// The top byte FF marks a system colour and the low byte holds its index: sys(15) is 0xFF00000F.
constexpr TColor sys(TColor index) { return 0xFF000000u + index; }

// Plain values hold blue, green and red from the high byte down, so clRed is 0x000000FF and clBlue
// 0x00FF0000. System index 25 has no name. A value entered twice would make nameOfColour return
// the earlier name only.
constexpr ColourName kNames[] = {
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clMenuHighlight", sys(29)},
    {"clMenuBar", sys(30)},
    {"clNone", clNone},
    {"clDefault", clDefault},
};

} // namespace

// The table is constant and lives as long as the program, so the pointers stay valid; the end
// pointer is one past the last row.
const ColourName *colourNamesBegin() { return std::begin(kNames); }

const ColourName *colourNamesEnd() { return std::end(kNames); }

// Walks the table from the top; an unknown name gives nullopt, so the caller chooses the fallback.
std::optional<TColor> colourByName(std::string_view name)
{
    for (const ColourName &c : kNames)
        if (sameIgnoringCase(c.name, name))
            return c.value;
    return std::nullopt;
}

// Only an exact value matches: 0x000000FF gives clRed, 0x000000FE gives nothing. The view points
// into the table's literals and does not expire.
std::optional<std::string_view> nameOfColour(TColor colour)
{
    for (const ColourName &c : kNames)
        if (c.value == colour)
            return c.name;
    return std::nullopt;
}

} // namespace wendimore
