// SPDX-License-Identifier: MIT
#pragma once
// The text forms of setting values in a settings file, and the readers and writers that the
// loader and the saver call for each key. Every reader takes the key's default, which it returns
// when the key is missing or has no value.
#include "base/colour.h"
#include "base/expected.h"
#include "settings/ini_file.h"

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wendimore {

// A signed 32-bit integer: optional sign, then decimal digits or hexadecimal digits after "$",
// "x", "X", "0x" or "0X". Up to eight significant hexadecimal digits spell the 32-bit pattern.
// Nothing else may follow. A value of more than two characters that starts with "0x" reads as
// if it started with "$".
std::optional<std::int32_t> parseInteger(std::string_view text);
// A colour name (any case) or an integer; otherwise the error "'<text>' is not a valid integer value".
Expected<TColor> parseColour(std::string_view text);

std::string integerText(std::int32_t value);
std::string booleanText(bool value);
// The table's name for the colour, else "$" and eight upper-case hexadecimal digits.
std::string colourText(TColor colour);
// The user's short date; unless the time is exactly midnight, a space and the user's long time.
std::string lastCloseText(const QDateTime &when);

std::int32_t readInteger(const IniFile &ini, std::string_view section, std::string_view key, std::int32_t def);
bool readBoolean(const IniFile &ini, std::string_view section, std::string_view key, bool def);
// A value present but neither a name nor a number is an error the loader stops at.
Expected<TColor> readColour(const IniFile &ini, std::string_view section, std::string_view key, TColor def);
std::string readText(const IniFile &ini, std::string_view section, std::string_view key, std::string_view def);

void writeInteger(IniFile &ini, std::string_view section, std::string_view key, std::int32_t value);
void writeBoolean(IniFile &ini, std::string_view section, std::string_view key, bool value);
void writeColour(IniFile &ini, std::string_view section, std::string_view key, TColor value);
void writeText(IniFile &ini, std::string_view section, std::string_view key, std::string_view value);
void writeLastClose(IniFile &ini, std::string_view section, std::string_view key, const QDateTime &when);

} // namespace wendimore
