// SPDX-License-Identifier: MIT
#include "locale_environment.h"
#include "base/date_texts.h"
#include "platform/user_locale.h"

using namespace wendimore;

// Sets the three variables for each row and checks which of them decides the ICU locale name. The
// first non-empty one wins even when it is "C", which gives en_US_POSIX just as having nothing set
// does.
TEST_F(LocaleEnvironment, UserLocaleTakesTheFirstNonEmptyOfLcAllLcTimeLang)
{
    const struct {
        const char *name;
        const char *lcAll; // nullptr: unset
        const char *lcTime;
        const char *lang;
        const char *locale;
    } cases[] = {
        {"LC_ALL wins", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_DE"},
        {"then LC_TIME", nullptr, "fr_FR.UTF-8", "ja_JP.UTF-8", "fr_FR"},
        {"empty LC_ALL is skipped", "", "fr_FR.UTF-8", "ja_JP.UTF-8", "fr_FR"},
        {"then LANG", nullptr, nullptr, "ja_JP.UTF-8", "ja_JP"},
        {"empty LC_TIME is skipped", "", "", "ja_JP.UTF-8", "ja_JP"},
        {"nothing set", nullptr, nullptr, nullptr, "en_US_POSIX"},
        {"all empty", "", "", "", "en_US_POSIX"},
        {"C in LC_ALL hides LANG", "C", nullptr, "ja_JP.UTF-8", "en_US_POSIX"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set("LC_ALL", c.lcAll);
        set("LC_TIME", c.lcTime);
        set("LANG", c.lang);
        // The encoding is not part of the result: ja_JP.UTF-8 comes out as ja_JP.
        EXPECT_EQ(userIcuLocale(), c.locale);
    }
}
