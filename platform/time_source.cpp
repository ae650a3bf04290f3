/*
 * Gives the local time from an installed function, or from the system clock while that function is
 * empty.
 */
#include "platform/time_source.h"

namespace wendimore {

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

QDateTime currentLocalDateTime() { return source() ? source()() : QDateTime::currentDateTime(); }

void setTimeSource(std::function<QDateTime()> replacement) { source() = std::move(replacement); }

} // namespace wendimore
