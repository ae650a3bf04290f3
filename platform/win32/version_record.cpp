// SPDX-License-Identifier: MIT
#include "platform/version_record.h"

#include <QString>

#include <vector>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <winver.h>

namespace wendimore {

bool systemRecordsFileVersions() { return true; }

std::optional<std::array<unsigned, 4>> recordedFileVersion(const std::string &path)
{
    const std::wstring name = QString::fromStdString(path).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(name.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<unsigned char> info(size);
    if (!GetFileVersionInfoW(name.c_str(), 0, size, info.data()))
        return std::nullopt;
    // The root block holds the fixed file information; its file version is the one shown.
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) || !fixed
        || length < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    return std::array<unsigned, 4>{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                                   HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

} // namespace wendimore
