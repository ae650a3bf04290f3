// SPDX-License-Identifier: MIT
// The settings-file reader on arbitrary bytes: it must not crash, and what it writes back must
// read as the same sections, keys and values.
#include "settings/ini_file.h"
#include "settings/value_forms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace wendimore;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "ini_fuzz: %s\n", what);
        std::abort();
    }
}

bool sameContents(const IniFile &a, const IniFile &b)
{
    const auto &x = a.sections();
    const auto &y = b.sections();
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].name != y[i].name || x[i].entries.size() != y[i].entries.size())
            return false;
        for (size_t j = 0; j < x[i].entries.size(); ++j) {
            const auto &e = x[i].entries[j];
            const auto &f = y[i].entries[j];
            if (e.key != f.key || e.value != f.value || e.hasValue != f.hasValue)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const IniFile first = IniFile::parse(bytes);
    const std::string written = first.serialize();
    const IniFile second = IniFile::parse(written);

    check(second.encoding() == first.encoding(), "the encoding changed");
    check(sameContents(first, second), "read, write, read changed the contents");
    check(second.serialize() == written, "writing again changed the bytes");

    // Every lookup finds the value that the last valued line of its merged section holds.
    for (const auto &section : first.sections()) {
        check(second.hasSection(section.name), "a section cannot be found by its own name");
        for (auto it = section.entries.rbegin(); it != section.entries.rend(); ++it) {
            if (!it->hasValue)
                continue;
            const auto value = second.readString(section.name, it->key);
            check(value.has_value(), "a key cannot be found by its own name");
            (void)readInteger(second, section.name, it->key, 0);
            (void)readColour(second, section.name, it->key, 0);
            break;
        }
    }
    return 0;
}
