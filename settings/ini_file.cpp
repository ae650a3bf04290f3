// SPDX-License-Identifier: MIT
#include "settings/ini_file.h"

#include "platform/code_page.h"
#include "platform/files.h"
#include "base/text_case.h"

namespace wendimore {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// The cast matters where char is signed: bytes from 0x80 up would be negative and count as blank,
// and trimming would cut into non-ASCII text.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Like the other trims, returns a view into the argument, which must outlive it.
std::string_view trimLeft(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.substr(i);
}

std::string_view trimRight(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.substr(0, n);
}

std::string_view trim(std::string_view s) { return trimRight(trimLeft(s)); }

// The code must not exceed 0x10FFFF. U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Unpaired surrogates and a dangling odd byte become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    // Reads two bytes, so i + 1 must lie inside the input; counting whole units below ensures
    // that.
    const auto unit = [&](size_t i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char16_t(b0 << 8 | b1) : char16_t(b1 << 8 | b0);
    };
    const size_t units = bytes.size() / 2;
    for (size_t u = 0; u < units; ++u) {
        const char16_t c = unit(2 * u);
        if (c >= 0xD800 && c <= 0xDBFF && u + 1 < units) {
            const char16_t d = unit(2 * (u + 1));
            if (d >= 0xDC00 && d <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step then
                // skips the low half. A high half without a low one falls through, and the unit
                // after it is read on its own.
                appendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (d - 0xDC00));
                ++u;
                continue;
            }
        }
        appendUtf8(out, (c >= 0xD800 && c <= 0xDFFF) ? char32_t(0xFFFD) : char32_t(c));
    }
    if (bytes.size() % 2 != 0)
        appendUtf8(out, 0xFFFD);
    return out;
}

// Byte sequences that are not UTF-8 become U+FFFD.
std::string utf8ToUtf16(std::string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * 2);
    const auto put = [&](char16_t c) {
        const char hi = char(c >> 8), lo = char(c & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    while (!text.empty()) {
        const auto c = decodeUtf8(text);
        if (!c) {
            put(0xFFFD);
            // Skips a single byte, so that decoding picks up again at the next valid sequence.
            text.remove_prefix(1);
            continue;
        }
        if (c->code >= 0x10000) {
            // The reverse of the joining above: 0x1F600 leaves 0xF600, which splits into D83D and
            // DE00.
            const char32_t above = c->code - 0x10000;
            put(char16_t(0xD800 + (above >> 10)));
            put(char16_t(0xDC00 + (above & 0x3FF)));
        } else {
            put(char16_t(c->code));
        }
        text.remove_prefix(c->length);
    }
    return out;
}

// The key's last line with a value: the one reading sees and writing replaces.
template <class Section> auto lastLineOf(Section &section, std::string_view key) -> decltype(&section.entries.back())
{
    // Walks backwards, so of "A=1" and a later "A=2" the second counts. Lines without an equals
    // sign are passed over.
    for (auto it = section.entries.rbegin(); it != section.entries.rend(); ++it)
        if (it->hasValue && sameIgnoringCase(it->key, key))
            return &*it;
    return nullptr;
}

// A line break inside a name or value would be read back as a new line, perhaps as another key or
// section. CR LF becomes two spaces.
std::string withoutLineBreaks(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

} // namespace

// Turns the bytes into UTF-8 by their mark, or from the system code page without one, then
// collects the lines by section. Blank lines and comments are not stored, so serialize does not
// write them back.
IniFile IniFile::parse(std::string_view bytes)
{
    IniFile ini;
    // Owns the converted text that the view below points into, so it must live until the loop
    // ends.
    std::string decoded;
    std::string_view text = bytes;
    if (bytes.substr(0, 3) == kUtf8Mark) {
        ini.m_encoding = TextEncoding::Utf8;
        text = bytes.substr(3);
    } else if (bytes.substr(0, 2) == kUtf16LEMark) {
        ini.m_encoding = TextEncoding::Utf16LE;
        decoded = utf16ToUtf8(bytes.substr(2), false);
        text = decoded;
    } else if (bytes.substr(0, 2) == kUtf16BEMark) {
        ini.m_encoding = TextEncoding::Utf16BE;
        decoded = utf16ToUtf8(bytes.substr(2), true);
        text = decoded;
    } else {
        decoded = fromSystemCodePage(bytes);
        text = decoded;
    }

    // Points into m_sections and is set anew at each header, because adding a section may move the
    // others.
    Section *current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size()) {
            // CR LF is one break; a lone CR or LF is one too.
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        }

        // Only a semicolon at the start makes a comment; one further on stays part of the value.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            // A header that repeats an earlier name, in whatever case, continues that section
            // instead of starting a second.
            current = &ini.sectionFor(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        if (!current)
            continue; // nothing belongs to a section yet
        Entry entry;
        const auto eq = line.find('=');
        // Splits at the first equals sign: "a=b=c" has key "a" and value "b=c". A line without one
        // is kept whole, so that saving writes it back.
        if (eq == std::string_view::npos) {
            entry.key = line;
            entry.hasValue = false;
        } else {
            entry.key = trimRight(line.substr(0, eq));
            entry.value = trimLeft(line.substr(eq + 1));
        }
        current->entries.push_back(std::move(entry));
    }
    return ini;
}

Expected<IniFile> IniFile::load(const std::string &path)
{
    const FileRead read = readWholeFile(path);
    // A missing file is no failure: it gives empty settings, while other read errors are reported.
    if (read.missing)
        return IniFile();
    if (read.error)
        return Failure{"Cannot open file \"" + path + "\". " + *read.error};
    return parse(read.bytes);
}

std::string IniFile::serialize() const
{
    std::string text;
    size_t size = 0;
    for (const Section &s : m_sections) {
        // Six covers the brackets, the line's CR LF and the blank line after the section; the
        // three per entry covers the equals sign and CR LF.
        size += s.name.size() + 6;
        for (const Entry &e : s.entries)
            size += e.key.size() + e.value.size() + 3;
    }
    text.reserve(size + 3);
    // Only the UTF-8 mark goes in here; the UTF-16 marks are put in front after the conversion
    // below.
    if (m_encoding == TextEncoding::Utf8)
        text += kUtf8Mark;
    for (const Section &s : m_sections) {
        text += '[';
        text += s.name;
        text += "]\r\n";
        for (const Entry &e : s.entries) {
            text += e.key;
            if (e.hasValue) {
                text += '=';
                text += e.value;
            }
            text += "\r\n";
        }
        text += "\r\n";
    }
    switch (m_encoding) {
    case TextEncoding::CodePage:
        // Text the code page conversion refuses goes on to UTF-16 below. m_encoding stays as it
        // was, so the next save tries the code page again.
        if (auto bytes = toSystemCodePage(text))
            return *bytes;
        // UTF-16 rather than UTF-8 with its mark, which Windows' own profile functions do not read.
        [[fallthrough]];
    case TextEncoding::Utf16LE: return std::string(kUtf16LEMark) + utf8ToUtf16(text, false);
    case TextEncoding::Utf16BE: return std::string(kUtf16BEMark) + utf8ToUtf16(text, true);
    case TextEncoding::Utf8: break;
    }
    return text;
}

// Returns nullopt on success and the message otherwise.
std::optional<std::string> IniFile::save(const std::string &path) const
{
    if (auto reason = writeFileAtomically(path, serialize()))
        return "Cannot create file \"" + path + "\". " + *reason;
    return std::nullopt;
}

std::optional<std::string> IniFile::readString(std::string_view section, std::string_view key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    // A key with nothing after its equals sign gives an empty string; nullopt means that the
    // section or key is absent.
    if (const Entry *line = lastLineOf(*s, key))
        return line->value;
    return std::nullopt;
}

bool IniFile::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

void IniFile::eraseSection(std::string_view section)
{
    const auto it = m_index.find(foldCase(section));
    if (it == m_index.end())
        return;
    // The later sections move down by one, so their stored positions are wrong until reindex has
    // run.
    m_sections.erase(m_sections.begin() + std::ptrdiff_t(it->second));
    reindex();
}

// A section that already exists keeps its place and entries.
void IniFile::appendSection(std::string_view section) { sectionFor(withoutLineBreaks(section)); }

void IniFile::writeValue(std::string_view section, std::string_view key, std::string_view value)
{
    Section &s = sectionFor(withoutLineBreaks(section));
    const std::string cleanKey = withoutLineBreaks(key);
    // Replaces the value in place, so the line keeps its position and its key's spelling; a new
    // key goes to the section's end.
    if (Entry *line = lastLineOf(s, cleanKey))
        line->value = withoutLineBreaks(value);
    else
        s.entries.push_back(Entry{cleanKey, withoutLineBreaks(value), true});
}

const IniFile::Section *IniFile::findSection(std::string_view name) const
{
    const auto it = m_index.find(foldCase(name));
    return it == m_index.end() ? nullptr : &m_sections[it->second];
}

// Finds the section or adds it at the end. The size passed is the position the new section is
// about to take, so the index entry has to precede the push. The first spelling of the name is
// kept. Use the reference only until sections are next added or erased.
IniFile::Section &IniFile::sectionFor(std::string_view name)
{
    const auto [it, added] = m_index.try_emplace(foldCase(name), m_sections.size());
    if (added)
        m_sections.push_back(Section{std::string(name), {}});
    return m_sections[it->second];
}

// Rebuilds the map from folded name to position. sectionFor admits each folded name once, so no
// two sections compete for an entry.
void IniFile::reindex()
{
    m_index.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_index.emplace(foldCase(m_sections[i].name), i);
}

} // namespace wendimore
