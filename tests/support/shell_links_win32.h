// SPDX-License-Identifier: MIT
#pragma once
// A shell link read back through the shell, for tests of the links the program writes. The caller's
// thread must have COM.
#include <QDir>
#include <QString>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

namespace wendimore::testing {

struct LinkTarget {
    QString path;       // IShellLinkW::GetPath
    QString fromIdList; // the item the link's ID list names
};

// The target of the shell link at `path` as the shell reads it; "<unreadable>" where it cannot.
inline LinkTarget linkTarget(const QString &path)
{
    LinkTarget target{QStringLiteral("<unreadable>"), QStringLiteral("<unreadable>")};
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return target;
    IPersistFile *file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
        const std::wstring where = QDir::toNativeSeparators(path).toStdWString();
        if (SUCCEEDED(file->Load(where.c_str(), STGM_READ))) {
            wchar_t buffer[MAX_PATH + 1] = {};
            if (link->GetPath(buffer, MAX_PATH, nullptr, 0) == S_OK)
                target.path = QString::fromWCharArray(buffer);
            PIDLIST_ABSOLUTE items = nullptr;
            wchar_t itemPath[MAX_PATH + 1] = {};
            if (SUCCEEDED(link->GetIDList(&items)) && items && SHGetPathFromIDListW(items, itemPath))
                target.fromIdList = QString::fromWCharArray(itemPath);
            CoTaskMemFree(items);
        }
        file->Release();
    }
    link->Release();
    return target;
}

} // namespace wendimore::testing
