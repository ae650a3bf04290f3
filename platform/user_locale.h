// SPDX-License-Identifier: MIT
#pragma once
// The user's locale for dates, as the system names it.
#include <string>

namespace wendimore {

// POSIX: as the C library resolves it, the first non-empty of LC_ALL, LC_TIME and LANG, converted
// by icuLocaleFromPosix. Windows: the user's default locale (the regional format chosen in the
// system's settings), converted by icuLocaleFromLanguageTag.
std::string userIcuLocale();

} // namespace wendimore
