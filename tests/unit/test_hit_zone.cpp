// SPDX-License-Identifier: MIT
// The zones of the clock window and where a drag from each carries it.
#include "clock/hit_zone.h"

#include <gtest/gtest.h>

namespace wendimore {
namespace {

// The sides add up: left 1, right 2, top 3 and bottom 6, so a corner is the sum of its two sides,
// as in bottom-right 2 + 6 = 8, and 0 is the interior. The left band takes columns below 8, while
// column 192, seven in from the right of a 200-pixel window, already counts as interior.
TEST(HitZone, FromThePositionInTheWindow)
{
    struct Row {
        const char *what;
        QPoint at;
        QSize size;
        int zone;
    };
    const Row rows[] = {
        {"leftmost column", {0, 100}, {200, 200}, 1},
        {"7 columns in", {7, 100}, {200, 200}, 1},
        {"8 columns in", {8, 100}, {200, 200}, 0},
        {"rightmost column", {199, 100}, {200, 200}, 2},
        {"7 columns in from the right", {192, 100}, {200, 200}, 0},
        {"top row", {100, 0}, {200, 200}, 3},
        {"bottom row", {100, 199}, {200, 200}, 6},
        {"top-left corner", {0, 0}, {200, 200}, 4},
        {"bottom-right corner", {199, 199}, {200, 200}, 8},
        {"left of the window (a drag that began outside)", {-5, 100}, {200, 200}, 1},
        {"10 pixels wide: left and right add up to the top", {5, 100}, {10, 200}, 3},
        {"10 by 10: every zone", {5, 5}, {10, 10}, 12},
    };
    for (const Row &r : rows)
        EXPECT_EQ(hitZone(r.at, r.size), r.zone) << r.what;
}

// A side zone uses only the part of the travel that moves its edge: the left edge with {-30, 40}
// goes from x 100 to 70, the width grows from 200 to 230, and the 40 is dropped.
TEST(DragBounds, MovesOrSizesByThePointersTravel)
{
    struct Row {
        const char *what;
        int zone;
        QPoint delta;
        QRect after;
    };
    const QRect start(100, 50, 200, 200);
    // The side opposite the dragged one stays put and the size stops at 1. The start rectangle
    // ends at 100 + 200 = 300, so a left edge pulled 300 to the right halts at 299.
    const Row rows[] = {
        {"move", 0, {100, 50}, {200, 100, 200, 200}},
        {"move back past the screen's origin", 0, {-150, -80}, {-50, -30, 200, 200}},
        {"codes above 8 move", 12, {5, 5}, {105, 55, 200, 200}},
        {"left edge", 1, {-30, 40}, {70, 50, 230, 200}},
        {"right edge", 2, {30, 40}, {100, 50, 230, 200}},
        {"top edge", 3, {25, -15}, {100, 35, 200, 215}},
        {"bottom edge", 6, {25, 15}, {100, 50, 200, 215}},
        {"top-left corner", 4, {-20, -10}, {80, 40, 220, 210}},
        {"top-right corner", 5, {20, 10}, {100, 60, 220, 190}},
        {"bottom-left corner", 7, {20, 10}, {120, 50, 180, 210}},
        {"bottom-right corner", 8, {50, 30}, {100, 50, 250, 230}},
        {"left edge past the right one keeps a pixel", 1, {300, 0}, {299, 50, 1, 200}},
        {"bottom edge past the top one keeps a pixel", 6, {0, -500}, {100, 50, 200, 1}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(dragBounds(r.zone, start, r.delta), r.after) << r.what;
}

} // namespace
} // namespace wendimore
