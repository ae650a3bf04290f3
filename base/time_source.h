// SPDX-License-Identifier: MIT
#pragma once
// The wall clock, replaceable in tests so that dates and times are fixed without sleeping.
#include <QDateTime>
#include <QTime>
#include <functional>
#include <limits>

namespace wendimore {

QDateTime currentLocalDateTime();
// Installs a replacement clock (tests); an empty function restores the system clock.
void setTimeSource(std::function<QDateTime()> source);

// The local zone's offset from UTC, looked up again only when the UTC second changes. Zones change
// their offset on whole seconds only, so a cached offset is exact for the rest of its second; a
// changed zone (TZ, /etc/localtime) is seen at the next second.
struct LocalOffsetCache {
    qint64 utcSecond = std::numeric_limits<qint64>::min();
    int offsetSeconds = 0;
};

// The local time of day at `utcMsecs` milliseconds since the epoch.
QTime localTimeOfDay(qint64 utcMsecs, LocalOffsetCache &cache);

// The local time of day now, the same as currentLocalDateTime().time() but without asking the zone
// rules at every call; follows a replacement clock.
QTime currentLocalTime();

} // namespace wendimore
