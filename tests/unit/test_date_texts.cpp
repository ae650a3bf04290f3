// SPDX-License-Identifier: MIT
#include "base/date_texts.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <string>

using namespace wendimore;

namespace {

// A wall-clock time nine hours ahead of UTC with no daylight saving: the texts must show these
// fields as they stand, and no machine zone can shift or skip them.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    // Passing the offset explicitly keeps the fields exact on whatever machine runs the tests.
    // Converting with toUTC() moves them back nine hours, so 08:59:59 on 1 May becomes 23:59:59 on
    // 30 April.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::OffsetFromUTC, 9 * 3600);
}

// Takes milliseconds as well, since the Ukrainian switch to summer time is checked to the
// millisecond.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

// The frame of the text (年, 月, 日, 時, 分, 秒) and the Gregorian year in front are the same for every
// locale; the locale changes only the part in brackets and the weekday. Month and day carry no
// leading zero, while hour, minute and second have two digits.
TEST(StatusBarText, WritesTheEraDateAndTime)
{
    // The year in brackets is counted by the era's calendar: 2024 is Reiwa 6 (2024 - 2018), year
    // 113 of the republic (2024 - 1911) and Buddhist year 2567 (2024 + 543). Where the era is the
    // ordinary one, the same year appears twice.
    const struct {
        const char *name;
        QDateTime local;
        const char *locale;
        const char *text;
    } cases[] = {
        {"japanese example", at(2024, 5, 1, 9, 5, 7), "ja_JP", "2024年(令和6年) 5月1日 水曜日 09時05分07秒"},
        // The era year stays a number on an era's first day: 令和1年, not ICU's 令和元年.
        {"first day of an era", at(2019, 5, 1), "ja_JP", "2019年(令和1年) 5月1日 水曜日 00時00分00秒"},
        {"last day of the era before", at(2019, 4, 30, 23, 59, 59), "ja_JP",
         "2019年(平成31年) 4月30日 火曜日 23時59分59秒"},
        {"january, no leading zeros", at(2025, 1, 5, 13, 0, 9), "ja_JP", "2025年(令和7年) 1月5日 日曜日 13時00分09秒"},
        {"midnight is hour 00", at(2024, 12, 31, 0, 0, 0), "ja_JP", "2024年(令和6年) 12月31日 火曜日 00時00分00秒"},
        {"last second of the day", at(2024, 12, 31, 23, 59, 59), "ja_JP",
         "2024年(令和6年) 12月31日 火曜日 23時59分59秒"},
        {"plain ja uses the imperial era too", at(2024, 5, 1, 9, 5, 7), "ja",
         "2024年(令和6年) 5月1日 水曜日 09時05分07秒"},
        {"an explicit calendar is kept", at(2024, 5, 1, 9, 5, 7), "ja_JP@calendar=gregorian",
         "2024年(西暦2024年) 5月1日 水曜日 09時05分07秒"},
        // Without an alternative calendar: the full era name of the ordinary one.
        {"english", at(2024, 5, 1, 9, 5, 7), "en_US", "2024年(Anno Domini2024年) 5月1日 Wednesday 09時05分07秒"},
        {"german", at(2024, 5, 1, 9, 5, 7), "de_DE", "2024年(n. Chr.2024年) 5月1日 Mittwoch 09時05分07秒"},
        {"posix", at(2024, 1, 1, 0, 0, 0), "en_US_POSIX", "2024年(Anno Domini2024年) 1月1日 Monday 00時00分00秒"},
        {"taiwan counts from the republic", at(2024, 5, 1, 9, 5, 7), "zh_TW",
         "2024年(民國113年) 5月1日 星期三 09時05分07秒"},
        {"thai buddhist era, yyyy still gregorian", at(2024, 5, 1, 9, 5, 7), "th_TH",
         "2024年(พุทธศักราช2567年) 5月1日 วันพุธ 09時05分07秒"},
        // Digits stay ASCII where the locale would write its own.
        {"arabic digits stay ascii", at(2024, 5, 1, 9, 5, 7), "ar_EG",
         "2024年(ميلادي2024年) 5月1日 الأربعاء 09時05分07秒"},
    };
    // A failed EXPECT_EQ does not stop the loop, so the trace is what tells which row a failure
    // belongs to.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusBarText(c.local, c.locale), c.text);
    }
}

// The function must not convert to local time or to Japanese time by itself: it writes the clock
// of the value it is given. 08:59:59 at UTC+9 is one second before UTC reaches 1 May, so the UTC
// text still belongs to Heisei 31, although the nine-hour clock already shows the first day of
// Reiwa.
TEST(StatusBarText, ShowsTheWallClockOfTheGivenTime)
{
    // The same instant on a clock in UTC: the day and the era can differ from the one above.
    EXPECT_EQ(statusBarText(at(2019, 5, 1, 8, 59, 59).toUTC(), "ja_JP"),
              "2019年(平成31年) 4月30日 火曜日 23時59分59秒");
    // The hint follows the same clock, so text and hint cannot disagree about the day.
    EXPECT_EQ(statusBarHint(at(2019, 5, 1, 8, 59, 59).toUTC(), "ja_JP"), "2019/04/30 Tue 23:59:59");
}

// A default-constructed QDateTime is invalid. Both functions answer it with an empty string
// instead of formatting fields that do not exist.
TEST(StatusBarText, InvalidTimeGivesNoText)
{
    EXPECT_EQ(statusBarText(QDateTime(), "ja_JP"), "");
    EXPECT_EQ(statusBarHint(QDateTime(), "ja_JP"), "");
}

// The order is year, month, day in each row, even for en_US and de_DE, whose own short dates are
// ordered differently. The locale supplies just the separators; weekday names stay English and the
// clock stays at 24 hours. The rows from 29 April to 5 May 2024 cover all seven weekdays, Monday
// to Sunday.
TEST(StatusBarHint, WritesShortDateEnglishWeekdayAndTime)
{
    const struct {
        const char *name;
        QDateTime local;
        const char *locale;
        const char *hint;
    } cases[] = {
        {"example", at(2024, 5, 1, 9, 5, 7), "ja_JP", "2024/05/01 Wed 09:05:07"},
        {"january shows 01", at(2025, 1, 5, 13, 0, 9), "ja_JP", "2025/01/05 Sun 13:00:09"},
        {"monday", at(2024, 4, 29, 0, 0, 0), "ja_JP", "2024/04/29 Mon 00:00:00"},
        {"sunday", at(2024, 5, 5, 23, 59, 59), "ja_JP", "2024/05/05 Sun 23:59:59"},
        {"tuesday", at(2024, 4, 30, 12, 0, 0), "ja_JP", "2024/04/30 Tue 12:00:00"},
        {"thursday", at(2024, 5, 2, 12, 0, 0), "ja_JP", "2024/05/02 Thu 12:00:00"},
        {"friday", at(2024, 5, 3, 12, 0, 0), "ja_JP", "2024/05/03 Fri 12:00:00"},
        {"saturday", at(2024, 5, 4, 12, 0, 0), "ja_JP", "2024/05/04 Sat 12:00:00"},
        {"weekday stays english", at(2024, 5, 1, 9, 5, 7), "de_DE", "2024.05.01 Wed 09:05:07"},
        {"us english, 24-hour clock", at(2024, 5, 1, 21, 5, 7), "en_US", "2024/05/01 Wed 21:05:07"},
        {"finnish time separator", at(2024, 5, 1, 9, 5, 7), "fi_FI", "2024.05.01 Wed 09.05.07"},
        {"dutch dashes", at(2024, 5, 1, 9, 5, 7), "nl_NL", "2024-05-01 Wed 09:05:07"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusBarHint(c.local, c.locale), c.hint);
    }
}

// Date and time marks are looked up separately: de_DE joins "." for dates with ":" for times,
// while fi_FI has "." for both. These are the marks seen in the hints above, where nl_NL gives
// 2024-05-01 and fi_FI gives 09.05.07.
TEST(LocaleSeparators, TakeTheFirstMarkBetweenFields)
{
    const struct {
        const char *locale;
        const char *date;
        const char *time;
    } cases[] = {
        {"ja_JP", "/", ":"}, {"en_US", "/", ":"}, // "h:mm a": the day period is no time field of its own
        {"de_DE", ".", ":"}, {"fi_FI", ".", "."},
        {"da_DK", ".", "."}, {"ko_KR", ".", ":"}, // "yy. M. d." and "a h:mm": spaces are skipped
        {"hu_HU", ".", ":"}, {"ar_EG", "/", ":"}, // "d\u200F/M\u200F/y": the direction mark is skipped
        {"bg_BG", ".", ":"},                      // quoted letters after the last field change nothing
        {"zh_TW", "/", ":"},                      // "Bh:mm": B is no separator
        {"nl_NL", "-", ":"}, {"ja_JP@calendar=japanese", "/", ":"},
        {"fr_CA", "-", ":"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(dateSeparator(c.locale), c.date);
        EXPECT_EQ(timeSeparator(c.locale), c.time);
    }
}

// For Japanese and Thai rows the calendar is added as an ICU keyword. For Chinese the region
// decides: zh_TW and zh_Hant_TW get the republic's calendar, zh_CN stays as it is. A locale that
// already names a calendar comes back unchanged, which is why the gregorian row in the status bar
// test shows 西暦 and not 令和.
TEST(EraCalendar, PicksTheAlternativeCalendarFromASmallTable)
{
    const struct {
        const char *locale;
        const char *eraLocale;
    } cases[] = {
        {"ja_JP", "ja_JP@calendar=japanese"},
        {"ja", "ja@calendar=japanese"},
        {"zh_TW", "zh_TW@calendar=roc"},
        {"zh_Hant_TW", "zh_Hant_TW@calendar=roc"},
        {"zh_CN", "zh_CN"},
        {"th_TH", "th_TH@calendar=buddhist"},
        {"en_US", "en_US"},
        {"de_DE", "de_DE"},
        {"ja_JP@calendar=gregorian", "ja_JP@calendar=gregorian"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(eraCalendarLocale(c.locale), c.eraLocale);
    }
}

// The codeset after the dot is dropped. A modifier that names a script moves between language and
// region, so sr_RS.UTF-8@latin becomes sr_Latn_RS, while @euro is discarded. The C and POSIX
// locales, an empty name and text that is not shaped like a locale name all end as en_US_POSIX, so
// the caller gets a usable locale in each of these cases.
TEST(PosixLocale, ConvertsToIcuNames)
{
    const struct {
        const char *posix;
        const char *icu;
    } cases[] = {
        {"ja_JP.UTF-8", "ja_JP"},
        {"ja_JP.eucJP", "ja_JP"},
        {"de_DE", "de_DE"},
        {"de_DE.UTF-8@euro", "de_DE"},
        {"sr_RS.UTF-8@latin", "sr_Latn_RS"},
        {"sr_RS@cyrillic", "sr_Cyrl_RS"},
        {"en", "en"},
        {"C", "en_US_POSIX"},
        {"C.UTF-8", "en_US_POSIX"},
        {"POSIX", "en_US_POSIX"},
        {"", "en_US_POSIX"},
        {"../../etc/passwd", "en_US_POSIX"},
        {"en US", "en_US_POSIX"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.posix);
        EXPECT_EQ(icuLocaleFromPosix(c.posix), c.icu);
    }
}

// Hyphens become underscores and a sort order after an underscore is cut off. Tags without a
// usable language fall back to en_US_POSIX, the same fallback as for POSIX names.
TEST(DateTexts, WindowsLocaleNamesBecomeIcuLocales)
{
    const struct {
        const char *tag;
        const char *icu;
    } cases[] = {
        {"ja-JP", "ja_JP"},
        {"en-US", "en_US"},
        {"sr-Latn-RS", "sr_Latn_RS"},
        {"zh-Hant-TW", "zh_Hant_TW"},
        {"de-DE_phoneb", "de_DE"}, // a sort order
        {"fr", "fr"},
        {"", "en_US_POSIX"},
        {"x-IV_mathan", "en_US_POSIX"}, // no language
        {"not a tag", "en_US_POSIX"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(icuLocaleFromLanguageTag(c.tag), c.icu);
    }
    // A Japanese user's dates count the years of the imperial eras.
    EXPECT_EQ(statusBarText(at(2024, 5, 1, 9, 5, 7), icuLocaleFromLanguageTag("ja-JP")),
              "2024年(令和6年) 5月1日 水曜日 09時05分07秒");
}

// The window is measured on the UTC+2 clock, with both ends excluded: after 03:00:00.000 on the
// last Sunday of March and before 04:00:00.000 on the last Sunday of October. Inside it the text
// shows one hour more. So 01:59:59.999 UTC on 27 October prints 04:59, and one millisecond later
// the clock prints 04:00 again.
TEST(UkraineTime, SwitchesToDaylightSavingStrictlyInsideTheWindow)
{
    const std::string standard = ", Ukraine Standard Time";
    const std::string summer = ", Ukraine Standard Time (in Daylight Saving Time)";
    // The two greetings differ only in the capital F: "for" goes with summer time, "For" with
    // standard time. Keep both spellings, as the rows compare the whole text.
    const std::string peaceFor = "Peace for Ukraine\r\n";
    const std::string peaceFOR = "Peace For Ukraine\r\n";
    // Times are UTC; the UTC+2 clock is two hours later. In 2024 the last Sundays are
    // 31 March and 27 October.
    const struct {
        const char *name;
        QDateTime now;
        std::string text;
    } cases[] = {
        {"03:00:00.000 on the last Sunday of March is standard", utc(2024, 3, 31, 1, 0, 0, 0),
         peaceFOR + "31 березня 2024 неділя 03:00" + standard},
        {"one ms later is summer time, an hour later", utc(2024, 3, 31, 1, 0, 0, 1),
         peaceFor + "31 березня 2024 неділя 04:00" + summer},
        {"the day before the switch", utc(2024, 3, 30, 12, 0), peaceFOR + "30 березня 2024 субота 14:00" + standard},
        {"03:30 on the last Sunday of October is still summer time", utc(2024, 10, 27, 1, 30),
         peaceFor + "27 жовтня 2024 неділя 04:30" + summer},
        {"the last ms of summer time", utc(2024, 10, 27, 1, 59, 59, 999),
         peaceFor + "27 жовтня 2024 неділя 04:59" + summer},
        {"04:00:00.000 on the last Sunday of October is standard", utc(2024, 10, 27, 2, 0),
         peaceFOR + "27 жовтня 2024 неділя 04:00" + standard},
        {"summer", utc(2024, 5, 1, 7, 5, 7), peaceFor + "1 травня 2024 середа 10:05" + summer},
        {"january", utc(2024, 1, 15, 10, 0), peaceFOR + "15 січня 2024 понеділок 12:00" + standard},
        {"december", utc(2024, 12, 15, 10, 0), peaceFOR + "15 грудня 2024 неділя 12:00" + standard},
        {"the UTC+2 clock is already in the new year", utc(2023, 12, 31, 23, 0),
         peaceFOR + "1 січня 2024 понеділок 01:00" + standard},
        // 2021: last Sundays 28 March and 31 October, the latter the month's last day.
        {"october ending on a sunday", utc(2021, 10, 31, 1, 0), peaceFor + "31 жовтня 2021 неділя 04:00" + summer},
        {"march of another year", utc(2021, 3, 28, 1, 0, 0, 1), peaceFor + "28 березня 2021 неділя 04:00" + summer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ukraineTimeText(c.now), c.text);
    }
}

// Changing the offset changes the date and hour fields but not the instant: at -10 hours this one
// reads 15:00 on 30 March, a day outside the window. A function that read the fields as given
// would therefore print something else.
TEST(UkraineTime, SameInstantGivesSameTextInEveryZone)
{
    const QDateTime instant = utc(2024, 3, 31, 1, 0, 0, 1);
    // The reference comes from the function itself, so this test proves only that the zones agree;
    // the text for this instant is fixed by the second row of the table above.
    const std::string expected = ukraineTimeText(instant);
    for (const int offsetHours : {-10, -5, 0, 2, 9, 14}) {
        SCOPED_TRACE(offsetHours);
        EXPECT_EQ(ukraineTimeText(instant.toOffsetFromUtc(offsetHours * 3600)), expected);
    }
    // The machine's own zone, whichever it is, must give the same text too.
    EXPECT_EQ(ukraineTimeText(instant.toLocalTime()), expected);
}

TEST(UkraineTime, InvalidTimeGivesNoText) { EXPECT_EQ(ukraineTimeText(QDateTime()), ""); }
