// SPDX-License-Identifier: MIT
#include "desktop/file_version.h"

#include "build_config.h"
#include "platform/version_record.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace wendimore {

namespace {

// The stamp itself. Marked used so that no optimisation drops it from the executable, and read by
// builtFileVersion so that it is also referenced from code.
#if defined(__GNUC__) || defined(__clang__)
[[gnu::used]]
#endif
constexpr char fileVersionStamp[]
    = "\0WendimoreFileVersion=" WENDIMORE_FILE_VERSION;

constexpr std::string_view stampMarker{"\0WendimoreFileVersion=", 22};

// Four decimal parts of at most 16 bits each, joined by points and ended by a NUL.
bool parseVersion(const char *begin, const char *end, std::array<unsigned, 4> &parts)
{
    const char *p = begin;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        unsigned value = 0;
        int digits = 0;
        while (p != end && *p >= '0' && *p <= '9' && digits < 6) {
            value = value * 10 + unsigned(*p - '0');
            ++digits;
            ++p;
        }
        if (digits == 0 || digits > 5 || value > 0xFFFF || p == end)
            return false;
        parts[i] = value;
        const char separator = i + 1 < parts.size() ? '.' : '\0';
        if (*p != separator)
            return false;
        ++p;
    }
    return true;
}

QString versionText(const std::array<unsigned, 4> &parts)
{
    return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

} // namespace

QString builtFileVersion() { return QString::fromLatin1(fileVersionStamp + stampMarker.size()); }

QString fileVersionFromBytes(const char *data, qsizetype size)
{
    const char *end = data + size;
    const std::boyer_moore_horspool_searcher searcher(stampMarker.begin(), stampMarker.end());
    // The marker may also occur on its own (the searcher's copy of it); the first occurrence
    // followed by a well-formed version is the stamp.
    for (const char *at = data; at != end;) {
        const char *found = std::search(at, end, searcher);
        if (found == end)
            break;
        std::array<unsigned, 4> parts{};
        if (parseVersion(found + stampMarker.size(), end, parts))
            return versionText(parts);
        at = found + 1;
    }
    return {};
}

QString GetFileVersionText(const QString &fileName)
{
    if (systemRecordsFileVersions()) {
        const std::optional<std::array<unsigned, 4>> parts = recordedFileVersion(fileName.toStdString());
        return parts ? versionText(*parts) : QString();
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return {};
    if (const uchar *mapped = file.map(0, file.size())) {
        const QString version = fileVersionFromBytes(reinterpret_cast<const char *>(mapped), file.size());
        file.unmap(const_cast<uchar *>(mapped));
        return version;
    }
    const QByteArray bytes = file.readAll();
    return fileVersionFromBytes(bytes.constData(), bytes.size());
}

} // namespace wendimore
