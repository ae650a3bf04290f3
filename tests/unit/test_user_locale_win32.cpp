// SPDX-License-Identifier: MIT
#include "locale_environment.h"
#include "base/date_texts.h"
#include "platform/user_locale.h"

#include <windows.h>

#include <QString>

using namespace wendimore;

TEST_F(LocaleEnvironment, UserLocaleIsTheUsersWindowsLocaleWhateverThePosixVariablesSay)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
    const std::string windows = icuLocaleFromLanguageTag(QString::fromWCharArray(name).toStdString());
    ASSERT_NE(windows, "en_US_POSIX");
    // A program started from a POSIX shell (or under Wine) may carry any of these; Windows' own
    // programs never read them.
    for (const char *value : {"ja_JP.UTF-8", "de_DE.UTF-8", "C", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(value ? value : "(unset)");
        for (const char *variable : kNames)
            set(variable, value);
        EXPECT_EQ(userIcuLocale(), windows);
    }
}
