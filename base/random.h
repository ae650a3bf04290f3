// SPDX-License-Identifier: MIT
#pragma once
// The program's single pseudo-random source, seeded once at start.
#include <cstdint>

namespace wendimore {

void seedRandom(std::uint64_t seed);
// A whole number uniformly drawn from [0, bound).
std::uint32_t randomBelow(std::uint32_t bound);

} // namespace wendimore
