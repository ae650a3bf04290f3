// SPDX-License-Identifier: MIT
#pragma once
// The settings file: INI text read into sections of key lines and written back whole.
// Sections that the program does not know survive a save with all their lines, in their order.
#include "base/expected.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wendimore {

// How a file's text was stored. CodePage: no mark, the system's code page (platform/code_page.h);
// a new file is written this way. A text the code page cannot hold is written as UTF-16 with its
// mark instead, so that no character of the file is lost, and stays so at later saves. The others
// carry their mark at the start and are written back with it.
enum class TextEncoding {
    CodePage,
    Utf8,
    Utf16LE,
    Utf16BE
};

class IniFile {
public:
    struct Entry {
        std::string key;
        std::string value;
        bool hasValue = true; // false for a line without "=": read as missing, written back bare
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    IniFile() = default;

    // A file that does not exist loads as empty; one that exists but cannot be read gives
    // "Cannot open file "<path>". <reason>".
    static Expected<IniFile> load(const std::string &path);
    static IniFile parse(std::string_view bytes);

    // Replaces the file as a whole, so an interrupted save leaves the old file in place.
    // Returns "Cannot create file "<path>". <reason>" on failure.
    std::optional<std::string> save(const std::string &path) const;
    std::string serialize() const;

    // The value of the last "key=value" line of the section; names compare without regard to case.
    std::optional<std::string> readString(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;

    void eraseSection(std::string_view section);
    // Adds an empty section at the end unless one of that name exists.
    void appendSection(std::string_view section);
    // Replaces the value of the key's last occurrence, or adds the key at the end of the section
    // (which is appended when missing). Line breaks in the texts become spaces, so a value can
    // never start a line of its own.
    void writeValue(std::string_view section, std::string_view key, std::string_view value);

    const std::vector<Section> &sections() const { return m_sections; }
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

private:
    const Section *findSection(std::string_view name) const;
    Section &sectionFor(std::string_view name);
    void reindex();

    std::vector<Section> m_sections;
    std::unordered_map<std::string, size_t> m_index; // folded name -> position in m_sections
    TextEncoding m_encoding = TextEncoding::CodePage;
};

} // namespace wendimore
