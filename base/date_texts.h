// SPDX-License-Identifier: MIT
#pragma once
// Locale-aware date and time texts: the status bar's era clock and hint, and the Ukraine time line
// of the About box. Time and locale are arguments, so every text is reproducible in tests.
//
// Numbers are always written with ASCII digits and a proleptic Gregorian date (as the wall clock
// holds it); ICU supplies only what depends on the locale: era names and era years, month and
// weekday names, date and time separators.
#include <QDateTime>
#include <string>

namespace wendimore {

// "yyyy年(ggge年) m月d日 aaaa HH時NN分SS秒" for the wall-clock date and time of `local`.
// yyyy: Gregorian year, four digits. ggg: the full (wide, ICU "GGGG") era name of the locale's era
// calendar, see eraCalendarLocale. e: the year within that era, a plain number, so the first year
// of an era is "1" (令和1年), not "元". m, d: month and day without a leading zero. aaaa: the locale's
// full weekday name. HH, NN, SS: 24-hour clock, two digits each. Empty for an invalid `local`.
std::string statusBarText(const QDateTime &local, const std::string &icuLocale);

// "yyyy/mm/dd Www HH:NN:SS": "/" is the locale's date separator and ":" its time separator; the
// weekday is always the English abbreviation Mon..Sun. Empty for an invalid `local`.
std::string statusBarHint(const QDateTime &local, const std::string &icuLocale);

// The locale with the calendar its era texts come from: the locale's alternative calendar where it
// has one (ja -> japanese, zh_TW -> roc, th -> buddhist), otherwise the locale unchanged, so its
// default calendar is used. An explicit "@calendar=" in `icuLocale` is kept.
std::string eraCalendarLocale(const std::string &icuLocale);

// The first separator between two date (time) fields of ICU's short date (time) pattern for the
// locale, skipping spaces, letters and direction marks; "/" (":") when the pattern has none.
std::string dateSeparator(const std::string &icuLocale);
std::string timeSeparator(const std::string &icuLocale);

// The ICU locale for a POSIX locale value: "ja_JP.UTF-8" -> "ja_JP", "sr_RS@latin" -> "sr_Latn_RS";
// "C", "POSIX", "C.UTF-8", an empty or a malformed value -> "en_US_POSIX".
std::string icuLocaleFromPosix(const std::string &posixLocale);

// The ICU locale for a Windows locale name (a BCP 47 tag, perhaps with a sort order after "_"):
// "ja-JP" -> "ja_JP", "sr-Latn-RS" -> "sr_Latn_RS", "de-DE_phoneb" -> "de_DE"; an empty or a
// malformed name -> "en_US_POSIX".
std::string icuLocaleFromLanguageTag(const std::string &tag);

// The two-line time text for Ukraine: a head line ending in CR LF, then "d MMMM yyyy EEEE HH:mm"
// with Ukrainian month (genitive, as in a date: "травня") and weekday names, then the tail.
// `now` is converted to UTC; everything after that is plain arithmetic on the UTC+2 wall clock
// (+1 h strictly between 03:00 on the last Sunday of March and 04:00 on the last Sunday of
// October), so the machine's own zone plays no part. Empty for an invalid `now`.
std::string ukraineTimeText(const QDateTime &now);

} // namespace wendimore
