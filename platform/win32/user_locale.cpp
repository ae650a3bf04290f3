// SPDX-License-Identifier: MIT
#include "platform/user_locale.h"

#include "base/date_texts.h"

#include <windows.h>

namespace wendimore {

// Windows keeps the user's formats in the user's locale; the POSIX variables mean nothing to it
// (and a program started from a POSIX shell may carry any of them).
std::string userIcuLocale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    std::string tag;
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0)
        for (const wchar_t *c = name; *c; ++c)
            tag.push_back(*c < 0x80 ? char(*c) : '?');
    return icuLocaleFromLanguageTag(tag);
}

} // namespace wendimore
