// SPDX-License-Identifier: MIT
// The local zone as TZ sets it.
#include "base/time_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace wendimore;

namespace {

// Checks that a UTC instant in milliseconds becomes the right local time of day in zones chosen
// through TZ, while a LocalOffsetCache is carried between calls. The fixture remembers TZ before a
// test and restores it afterwards, because the variable and the C library's zone state belong to
// the whole process. The tests go from worked instants around offset changes, through a two-year
// comparison with QDateTime, to a zone switched while a cache is in use.
qint64 utcMsecs(int y, int mo, int d, int h, int mi, int s, int ms)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch();
}

// Sets the process's zone for one test and puts the old one back afterwards.
class LocalZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *tz = std::getenv("TZ");
        // Copied because the pointer from getenv may go stale once the variable changes; nullopt
        // keeps an unset TZ apart from an empty one.
        m_saved = tz ? std::optional<std::string>(tz) : std::nullopt;
    }
    void TearDown() override { use(m_saved ? m_saved->c_str() : nullptr); }

    // nullptr: the machine's zone (/etc/localtime).
    static void use(const char *zone)
    {
        if (zone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        // Makes the C library take up the new TZ now; changing the variable alone need not reach
        // its zone state.
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

} // namespace

TEST_F(LocalZone, TimeOfDayIsExactAcrossOffsetChangesAndMidnight)
{
    const struct {
        const char *name;
        const char *zone;
        qint64 utc;
        QTime local;
    } cases[] = {
        {"last ms before spring forward", "Europe/Berlin", utcMsecs(2024, 3, 31, 0, 59, 59, 999),
         QTime(1, 59, 59, 999)},
        {"spring forward skips an hour", "Europe/Berlin", utcMsecs(2024, 3, 31, 1, 0, 0, 0), QTime(3, 0, 0, 0)},
        {"last ms of summer time", "Europe/Berlin", utcMsecs(2024, 10, 27, 0, 59, 59, 999), QTime(2, 59, 59, 999)},
        {"fall back repeats an hour", "Europe/Berlin", utcMsecs(2024, 10, 27, 1, 0, 0, 0), QTime(2, 0, 0, 0)},
        {"last ms of a summer day", "Europe/Berlin", utcMsecs(2024, 5, 1, 21, 59, 59, 999), QTime(23, 59, 59, 999)},
        {"summer midnight", "Europe/Berlin", utcMsecs(2024, 5, 1, 22, 0, 0, 0), QTime(0, 0, 0, 0)},
        {"west of UTC, last ms of the old year", "America/New_York", utcMsecs(2024, 1, 1, 4, 59, 59, 999),
         QTime(23, 59, 59, 999)},
        {"west of UTC, midnight", "America/New_York", utcMsecs(2024, 1, 1, 5, 0, 0, 0), QTime(0, 0, 0, 0)},
        {"before 1970", "America/New_York", utcMsecs(1969, 12, 31, 23, 59, 59, 500), QTime(18, 59, 59, 500)},
        {"half-hour change, before", "Australia/Lord_Howe", utcMsecs(2024, 4, 6, 14, 59, 59, 999),
         QTime(1, 59, 59, 999)},
        {"half-hour change, after", "Australia/Lord_Howe", utcMsecs(2024, 4, 6, 15, 0, 0, 0), QTime(1, 30, 0, 0)},
        {"UTC", "UTC", utcMsecs(2024, 5, 1, 9, 5, 7, 123), QTime(9, 5, 7, 123)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        use(c.zone);
        LocalOffsetCache fresh;
        EXPECT_EQ(localTimeOfDay(c.utc, fresh), c.local);
        // An offset kept from the neighbouring millisecond, on either side, must not leak across.
        for (const qint64 neighbour : {c.utc - 1, c.utc + 1}) {
            LocalOffsetCache kept;
            // The result is dropped, as the call is only there to leave the neighbour's offset in
            // the cache. At 01:00 UTC on 31 March the millisecond before leaves +1 h behind, while
            // c.utc itself needs +2 h.
            localTimeOfDay(neighbour, kept);
            EXPECT_EQ(localTimeOfDay(c.utc, kept), c.local) << "after " << neighbour;
        }
    }
}

TEST_F(LocalZone, TimeOfDayMatchesQDateTimeForTheSameInstant)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const char *zone : {static_cast<const char *>(nullptr), "Europe/Berlin", "America/New_York",
                             "Australia/Lord_Howe", "Asia/Kolkata"}) {
        SCOPED_TRACE(zone ? zone : "machine zone");
        use(zone);
        // One cache serves the whole sweep, so an offset kept past a change shows up as a mismatch
        // with QDateTime.
        LocalOffsetCache cache;
        EXPECT_EQ(localTimeOfDay(now, cache), QDateTime::fromMSecsSinceEpoch(now, Qt::LocalTime).time());
        // Steps of a little over seven hours through two years meet every offset of the zone.
        for (qint64 t = utcMsecs(2023, 1, 1, 0, 0, 0, 0); t < utcMsecs(2025, 1, 1, 0, 0, 0, 0);
             t += 7 * 3600'000 + 60'001)
            ASSERT_EQ(localTimeOfDay(t, cache), QDateTime::fromMSecsSinceEpoch(t, Qt::LocalTime).time()) << t;
    }
}

TEST_F(LocalZone, ChangedZoneIsSeenAtTheNextSecond)
{
    const qint64 t = utcMsecs(2024, 5, 1, 12, 0, 0, 0);
    use("Europe/Berlin");
    LocalOffsetCache cache;
    EXPECT_EQ(localTimeOfDay(t, cache), QTime(14, 0, 0, 0));
    // Noon UTC is 14:00 in Berlin (+2 h) and 08:00 in New York (-4 h). The switch is checked one
    // second on, not within the same second.
    use("America/New_York");
    EXPECT_EQ(localTimeOfDay(t + 1000, cache), QTime(8, 0, 1, 0));
}
