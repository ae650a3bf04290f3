// SPDX-License-Identifier: MIT
#include "platform/user_locale.h"

#include "base/date_texts.h"

#include <cstdlib>

namespace wendimore {

// Takes the date locale from the first non-empty variable, LC_ALL before LC_TIME before LANG, else
// from "C".
std::string userIcuLocale()
{
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return icuLocaleFromPosix(value);
    }
    return icuLocaleFromPosix("C");
}

} // namespace wendimore
