// SPDX-License-Identifier: MIT
#include "base/time_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace wendimore;

// Installs a fixed clock and expects its time to the millisecond, then brackets a real reading
// between two taken from Qt.
TEST(CurrentLocalTime, FollowsAReplacementClock)
{
    setTimeSource([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7, 123)); });
    EXPECT_EQ(currentLocalTime(), QTime(9, 5, 7, 123));
    // An empty source gives the system clock back, also for later tests.
    setTimeSource({});
    const QTime before = QDateTime::currentDateTime().time();
    const QTime now = currentLocalTime();
    const QTime after = QDateTime::currentDateTime().time();
    if (before <= after) { // not across midnight
        EXPECT_LE(before, now);
        EXPECT_LE(now, after);
    }
}
