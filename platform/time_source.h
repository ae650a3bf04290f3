#pragma once
// The wall clock, replaceable in tests so that dates and times are fixed without sleeping.
#include <QDateTime>
#include <functional>

namespace wendimore {

QDateTime currentLocalDateTime();
// Installs a replacement clock (tests); an empty function restores the system clock.
void setTimeSource(std::function<QDateTime()> source);

} // namespace wendimore
