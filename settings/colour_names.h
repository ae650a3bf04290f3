// SPDX-License-Identifier: MIT
#pragma once
// The names a settings file may use for a colour: twenty plain colours, thirty system colours
// and the two special values. No two names share a value.
#include "base/colour.h"

#include <optional>
#include <string_view>

namespace wendimore {

struct ColourName {
    std::string_view name;
    TColor value;
};

// All 52 names in their table order.
const ColourName *colourNamesBegin();
const ColourName *colourNamesEnd();

// The value of a name, compared without regard to case.
std::optional<TColor> colourByName(std::string_view name);
// The name whose value equals the colour, if any.
std::optional<std::string_view> nameOfColour(TColor colour);

} // namespace wendimore
