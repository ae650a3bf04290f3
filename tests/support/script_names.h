// SPDX-License-Identifier: MIT
#pragma once
// Names in several scripts, for folders and files whose paths are not ASCII.

namespace wendimore::testing {

struct ScriptName {
    const char *script;
    const char *name; // UTF-8
};

inline constexpr ScriptName kScriptNames[] = {
    {"Latin with accents", "Réglages Größe"},
    {"Japanese", "設定ファイル"},
    {"Cyrillic", "Настройки"},
    {"Arabic", "الإعدادات"},
    {"Greek", "Ρυθμίσεις"},
    {"Hangul and an emoji", "설정 ⏰"},
};

} // namespace wendimore::testing
