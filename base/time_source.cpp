// SPDX-License-Identifier: MIT
#include "base/time_source.h"

namespace wendimore {

namespace {
// Reads the time from one shared clock slot, falling back to the system clock while the slot is
// empty. The fast time-of-day path does its own arithmetic on UTC milliseconds plus a cached zone
// offset.
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}

constexpr qint64 kMsecsPerDay = 24 * 60 * 60 * 1000;

// Division rounding toward minus infinity, so that instants before the epoch fall in the right
// second and day.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
} // namespace

QDateTime currentLocalDateTime() { return source() ? source()() : QDateTime::currentDateTime(); }

void setTimeSource(std::function<QDateTime()> replacement) { source() = std::move(replacement); }

QTime localTimeOfDay(qint64 utcMsecs, LocalOffsetCache &cache)
{
    const qint64 second = floorDiv(utcMsecs, 1000);
    if (second != cache.utcSecond) {
        cache.offsetSeconds = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::LocalTime).offsetFromUtc();
        cache.utcSecond = second;
    }
    const qint64 local = utcMsecs + qint64(cache.offsetSeconds) * 1000;
    // Flooring keeps the result within the day for negative values too: -1 falls in day -1 and
    // becomes 86399999, that is 23:59:59.999.
    return QTime::fromMSecsSinceStartOfDay(int(local - floorDiv(local, kMsecsPerDay) * kMsecsPerDay));
}

QTime currentLocalTime()
{
    if (source())
        return source()().time();
    static LocalOffsetCache cache;
    return localTimeOfDay(QDateTime::currentMSecsSinceEpoch(), cache);
}

} // namespace wendimore
