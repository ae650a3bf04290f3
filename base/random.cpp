// SPDX-License-Identifier: MIT
#include "base/random.h"

#include <random>

namespace wendimore {

namespace {
// Draws whole numbers from one generator, built on first use and seeded with 5489 until reseeded.
std::mt19937_64 &engine()
{
    static std::mt19937_64 e{5489u};
    return e;
}
} // namespace

void seedRandom(std::uint64_t seed) { engine().seed(seed); }

std::uint32_t randomBelow(std::uint32_t bound)
{
    // Both limits are inclusive, so bound 6 gives 0 to 5; bound must not be 0.
    std::uniform_int_distribution<std::uint32_t> d(0, bound - 1);
    return d(engine());
}

} // namespace wendimore
