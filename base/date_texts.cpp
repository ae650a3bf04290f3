// SPDX-License-Identifier: MIT
#include "base/date_texts.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace wendimore {

namespace {

std::string toUtf8(const icu::UnicodeString &text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string twoDigits(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

std::string fourDigits(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", value);
    return buf;
}

// The wall-clock fields of `local` as an instant on a GMT calendar: ICU then sees exactly the
// date and time the user sees, whatever zone or daylight-saving rule produced them.
UDate wallClockInstant(const QDateTime &local)
{
    return UDate(QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch());
}

// Formats `instant` with a one-field ICU pattern on the GMT clock; empty when ICU fails.
std::string formatField(const char *pattern, const icu::Locale &locale, UDate instant)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(pattern, -1, US_INV), locale, status);
    if (U_FAILURE(status))
        return {};
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString out;
    format.format(instant, out);
    return toUtf8(out);
}

// One full (wide) name from a date-context list of the locale's symbols; empty when ICU has none.
using NameList = const icu::UnicodeString *(icu::DateFormatSymbols::*)(int32_t &, icu::DateFormatSymbols::DtContextType,
                                                                       icu::DateFormatSymbols::DtWidthType) const;

std::string symbolName(const icu::Locale &locale, NameList list, int index)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    const icu::UnicodeString *names
        = (symbols.*list)(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    return index >= 0 && index < count ? toUtf8(names[index]) : std::string();
}

// `isoDay` is 1 (Monday) to 7 (Sunday); ICU counts from UCAL_SUNDAY = 1.
std::string weekdayName(const icu::Locale &locale, int isoDay)
{
    return symbolName(locale, &icu::DateFormatSymbols::getWeekdays, isoDay % 7 + 1);
}

// The genitive where the language has one ("травня").
std::string monthName(const icu::Locale &locale, int month)
{
    return symbolName(locale, &icu::DateFormatSymbols::getMonths, month - 1);
}

struct EraText {
    std::string name;
    int year = 0;
};

EraText eraOf(UDate instant, const std::string &icuLocale)
{
    const icu::Locale locale(eraCalendarLocale(icuLocale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
    if (U_FAILURE(status))
        return {};
    calendar->setTime(instant, status);
    const int year = calendar->get(UCAL_YEAR, status);
    if (U_FAILURE(status))
        return {};
    // The year goes out as a number of its own: a Japanese pattern "Gy年" makes ICU write the
    // first year of an era as "元", and the status bar wants the era year's number (令和1年).
    return {formatField("GGGG", locale, instant), year};
}

bool isPatternLetter(UChar32 c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first character that stands between two adjacent fields from `fields` in an ICU date
// pattern, ignoring spaces, letters, digits and invisible direction marks (Arabic "d<RLM>/M<RLM>/y").
std::string firstSeparator(const icu::UnicodeString &pattern, std::u16string_view fields, const char *fallback)
{
    bool afterField = false; // the last field seen is one of `fields`
    UChar32 candidate = U_SENTINEL;
    bool quoted = false;
    const int32_t length = pattern.length();
    for (int32_t i = 0; i < length;) {
        const UChar32 c = pattern.char32At(i);
        i += U16_LENGTH(c);
        if (c == u'\'') {
            if (i < length && pattern.charAt(i) == u'\'') {
                ++i; // '' is a literal quote
            } else {
                quoted = !quoted;
                continue;
            }
        } else if (!quoted && isPatternLetter(c)) {
            const bool wanted = fields.find(char16_t(c)) != std::u16string_view::npos;
            if (wanted && afterField && candidate != U_SENTINEL)
                return toUtf8(icu::UnicodeString(candidate));
            afterField = wanted;
            candidate = U_SENTINEL;
            while (i < length && pattern.charAt(i) == c)
                ++i;
            continue;
        }
        if (afterField && candidate == U_SENTINEL && !u_isUWhiteSpace(c) && !u_isalnum(c)
            && u_charType(c) != U_FORMAT_CHAR)
            candidate = c;
    }
    return fallback;
}

std::string separatorOf(bool date, const std::string &icuLocale)
{
    const icu::Locale locale(icuLocale.c_str());
    std::unique_ptr<icu::DateFormat> format(date
                                                ? icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale)
                                                : icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    const char *fallback = date ? "/" : ":";
    const auto *simple = dynamic_cast<const icu::SimpleDateFormat *>(format.get());
    if (!simple)
        return fallback;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return firstSeparator(pattern, date ? std::u16string_view(u"yMLd") : std::u16string_view(u"HhKkms"), fallback);
}

// The C library's "C" locale, and our answer to anything we cannot read as a locale.
constexpr const char *kPosixLocale = "en_US_POSIX";

} // namespace

std::string eraCalendarLocale(const std::string &icuLocale)
{
    // Locales whose own calendar is Gregorian but whose users also count years in another one.
    struct Alternative {
        const char *language;
        const char *country; // empty: any country
        const char *calendar;
    };
    static constexpr Alternative kAlternatives[] = {
        {"ja", "", "japanese"},
        {"zh", "TW", "roc"},
        {"th", "", "buddhist"},
    };

    icu::Locale locale(icuLocale.c_str());
    UErrorCode status = U_ZERO_ERROR;
    char calendar[64];
    if (locale.getKeywordValue("calendar", calendar, sizeof calendar, status) > 0 && U_SUCCESS(status))
        return icuLocale;
    for (const Alternative &alt : kAlternatives) {
        if (std::string_view(locale.getLanguage()) != alt.language)
            continue;
        if (*alt.country && std::string_view(locale.getCountry()) != alt.country)
            continue;
        status = U_ZERO_ERROR;
        locale.setKeywordValue("calendar", alt.calendar, status);
        if (U_SUCCESS(status))
            return locale.getName();
    }
    return icuLocale;
}

std::string statusBarText(const QDateTime &local, const std::string &icuLocale)
{
    if (!local.isValid())
        return {};
    // The date's part changes once a day (eras begin at midnight too), and building it asks ICU for
    // a calendar and the weekday names: the status bar shows a new text every second.
    struct DatePart {
        QDate date;
        std::string locale;
        std::string text;
    };
    thread_local DatePart last;
    const QDate date = local.date();
    if (date != last.date || icuLocale != last.locale) {
        const EraText era = eraOf(wallClockInstant(local), icuLocale);
        last = DatePart{date, icuLocale,
                        fourDigits(date.year()) + "年(" + era.name + std::to_string(era.year) + "年) "
                            + std::to_string(date.month()) + "月" + std::to_string(date.day()) + "日 "
                            + weekdayName(icu::Locale(icuLocale.c_str()), date.dayOfWeek())};
    }
    const QTime time = local.time();
    return last.text + " " + twoDigits(time.hour()) + "時" + twoDigits(time.minute()) + "分" + twoDigits(time.second())
        + "秒";
}

std::string statusBarHint(const QDateTime &local, const std::string &icuLocale)
{
    static constexpr const char *kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    if (!local.isValid())
        return {};
    const QDate date = local.date();
    const QTime time = local.time();
    const std::string ds = dateSeparator(icuLocale);
    const std::string ts = timeSeparator(icuLocale);
    return fourDigits(date.year()) + ds + twoDigits(date.month()) + ds + twoDigits(date.day()) + " "
        + kWeekdays[date.dayOfWeek() - 1] + " " + twoDigits(time.hour()) + ts + twoDigits(time.minute()) + ts
        + twoDigits(time.second());
}

std::string dateSeparator(const std::string &icuLocale) { return separatorOf(true, icuLocale); }

std::string timeSeparator(const std::string &icuLocale) { return separatorOf(false, icuLocale); }

std::string icuLocaleFromPosix(const std::string &posixLocale)
{
    // language[_territory][.codeset][@modifier]
    std::string name = posixLocale;
    std::string modifier;
    if (const auto at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at + 1);
        name.erase(at);
    }
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    if (name.empty() || name == "C" || name == "POSIX")
        return kPosixLocale;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return kPosixLocale;
    }
    // Only the script modifiers change how dates are written; the rest (@euro ...) do not.
    const char *script = modifier == "latin" ? "Latn" : modifier == "cyrillic" ? "Cyrl" : nullptr;
    if (script) {
        const auto underscore = name.find('_');
        const std::string language = name.substr(0, underscore);
        const std::string rest = underscore == std::string::npos ? std::string() : name.substr(underscore);
        name = language + "_" + script + rest;
    }
    return name;
}

std::string icuLocaleFromLanguageTag(const std::string &tag)
{
    // Windows writes a sort order after an underscore ("de-DE_phoneb"); dates do not depend on it.
    const std::string bcp47 = tag.substr(0, tag.find('_'));
    if (bcp47.empty())
        return kPosixLocale;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(bcp47, status);
    if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage())
        return kPosixLocale;
    return locale.getName();
}

std::string ukraineTimeText(const QDateTime &now)
{
    if (!now.isValid())
        return {};
    // The UTC+2 wall clock, kept in a UTC QDateTime so that no zone rule touches the arithmetic.
    const QDateTime utc = now.toUTC();
    QDateTime t = QDateTime(utc.date(), utc.time(), Qt::UTC).addSecs(120 * 60);

    const auto lastSunday = [](int year, int month) {
        QDate day = QDate(year, month, 1).addMonths(1).addDays(-1);
        while (day.dayOfWeek() != Qt::Sunday)
            day = day.addDays(-1);
        return day;
    };
    const int year = t.date().year();
    const QDateTime start(lastSunday(year, 3), QTime(3, 0), Qt::UTC);
    const QDateTime end(lastSunday(year, 10), QTime(4, 0), Qt::UTC);

    std::string head;
    std::string tail;
    if (start < t && t < end) {
        t = t.addSecs(60 * 60);
        head = "Peace for Ukraine\r\n";
        tail = ", Ukraine Standard Time (in Daylight Saving Time)";
    } else {
        head = "Peace For Ukraine\r\n";
        tail = ", Ukraine Standard Time";
    }

    const icu::Locale ukrainian("uk_UA");
    const QDate date = t.date();
    const QTime time = t.time();
    return head + std::to_string(date.day()) + " " + monthName(ukrainian, date.month()) + " " + fourDigits(date.year())
        + " " + weekdayName(ukrainian, date.dayOfWeek()) + " " + twoDigits(time.hour()) + ":" + twoDigits(time.minute())
        + tail;
}

} // namespace wendimore
