// SPDX-License-Identifier: MIT
#include "base/colour.h"

#include <gtest/gtest.h>

using namespace wendimore;

// Checks that colorToRgbStr starts with the lowest byte and leaves out the highest: 0x00FFBF4F
// holds blue, green, red and reads 4F:BF:FF.
TEST(ColourText, ShowsTheThreeLowBytesAsRedGreenBlue)
{
    const struct {
        TColor colour;
        const char *text;
    } cases[] = {
        {0x000000FF, "FF:00:00"},
        {0x00FFBF4F, "4F:BF:FF"},
        {0x00000000, "00:00:00"},
        {0xFF00000F, "0F:00:00"}, // a system colour is not resolved
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorToRgbStr(c.colour), c.text) << std::hex << c.colour;
}
