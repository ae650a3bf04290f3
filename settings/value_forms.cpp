// SPDX-License-Identifier: MIT
#include "settings/value_forms.h"

#include "settings/colour_names.h"

#include <QLocale>

#include <cstdio>
#include <utility>

namespace wendimore {

namespace {

// Gives 10 to 15 for the letters of either case and -1 for any other character, which makes
// parseInteger reject the whole text.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Works through sign, prefix and digits in turn, with i marking how far the text is consumed.
// Spaces are not skipped, so " 5" gives nullopt.
std::optional<std::int32_t> parseInteger(std::string_view s)
{
    // "0x" after an optional sign is one of the hexadecimal prefixes, so a leading "0x" needs no
    // case of its own.
    const size_t n = s.size();
    size_t i = 0;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Rejects an empty text, a lone sign and a bare prefix such as "$" or "-0x", which would
    // otherwise read as 0.
    if (i == n)
        return std::nullopt;

    std::uint64_t magnitude = 0;
    if (hex) {
        int significant = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(s[i]);
            if (d < 0)
                return std::nullopt;
            // Leading zeros are not counted, so "$0000000012" is accepted as 18, while nine digits
            // that start with a nonzero one are refused.
            if (magnitude != 0 || d != 0)
                ++significant;
            if (significant > 8)
                return std::nullopt;
            magnitude = magnitude * 16 + std::uint64_t(d);
        }
        // The digits spell a 32-bit pattern; a sign negates that pattern.
        std::uint32_t pattern = std::uint32_t(magnitude);
        // "-$1" turns the pattern 00000001 into FFFFFFFF, which is -1; "$FFFFFFFF" gives -1 as
        // well, without a sign.
        if (negative)
            pattern = 0u - pattern;
        return std::int32_t(pattern);
    }
    for (; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + std::uint64_t(s[i] - '0');
        // The bound is one above the largest positive value so that "-2147483648" passes. Testing
        // after each digit also keeps a long run of digits from overflowing the 64-bit magnitude.
        if (magnitude > 2147483648u)
            return std::nullopt;
    }
    // Negating as unsigned avoids signed overflow for 2147483648, which has no positive 32-bit
    // counterpart.
    if (negative)
        return std::int32_t(0u - std::uint32_t(magnitude));
    if (magnitude > 2147483647u)
        return std::nullopt;
    return std::int32_t(magnitude);
}

Expected<TColor> parseColour(std::string_view text)
{
    if (const auto named = colourByName(text))
        return *named;
    // The number is taken as a bit pattern, so a negative one is allowed: "-1" becomes FFFFFFFF.
    if (const auto number = parseInteger(text))
        return TColor(std::uint32_t(*number));
    std::string message(1, '\'');
    message.append(text).append("' is not a valid integer value");
    return Failure{std::move(message)};
}

std::string integerText(std::int32_t value) { return std::to_string(value); }

std::string booleanText(bool value) { return value ? "1" : "0"; }

std::string colourText(TColor colour)
{
    if (const auto name = nameOfColour(colour))
        return std::string(*name);
    // Room for "$", eight digits and the terminating null. Eight digits also fit parseInteger's
    // limit, so the text reads back as the same colour.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", unsigned(colour));
    return text;
}

std::string lastCloseText(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        // Formatted from the date and time, not the bare time, so a zone in the long format
        // names the time's own zone rather than UTC.
        text += QLatin1Char(' ') + locale.toString(when, locale.timeFormat(QLocale::LongFormat));
    return text.toStdString();
}

std::int32_t readInteger(const IniFile &ini, std::string_view section, std::string_view key, std::int32_t def)
{
    const auto text = ini.readString(section, key);
    if (!text)
        return def;
    // A malformed or out-of-range number falls back to the default just like a missing key;
    // readColour reports it instead.
    return parseInteger(*text).value_or(def);
}

bool readBoolean(const IniFile &ini, std::string_view section, std::string_view key, bool def)
{
    // Any nonzero integer counts as true, so "2" and "-1" do too, while a word such as "true" is
    // no integer and yields the default.
    return readInteger(ini, section, key, def ? 1 : 0) != 0;
}

Expected<TColor> readColour(const IniFile &ini, std::string_view section, std::string_view key, TColor def)
{
    const auto text = ini.readString(section, key);
    if (!text)
        return def;
    return parseColour(*text);
}

std::string readText(const IniFile &ini, std::string_view section, std::string_view key, std::string_view def)
{
    return ini.readString(section, key).value_or(std::string(def));
}

void writeInteger(IniFile &ini, std::string_view section, std::string_view key, std::int32_t value)
{
    ini.writeValue(section, key, integerText(value));
}

void writeBoolean(IniFile &ini, std::string_view section, std::string_view key, bool value)
{
    ini.writeValue(section, key, booleanText(value));
}

void writeColour(IniFile &ini, std::string_view section, std::string_view key, TColor value)
{
    ini.writeValue(section, key, colourText(value));
}

void writeText(IniFile &ini, std::string_view section, std::string_view key, std::string_view value)
{
    ini.writeValue(section, key, value);
}

void writeLastClose(IniFile &ini, std::string_view section, std::string_view key, const QDateTime &when)
{
    ini.writeValue(section, key, lastCloseText(when));
}

} // namespace wendimore
