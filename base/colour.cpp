// SPDX-License-Identifier: MIT
#include "base/colour.h"

#include <cstdio>

namespace wendimore {

// Writes a colour as upper-case hex pairs, red first: 0x00FF8001 becomes "01:80:FF".
std::string colorToRgbStr(TColor c)
{
    char text[9];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

} // namespace wendimore
