// SPDX-License-Identifier: MIT
// Explorer: a selection through its command line, properties through the shell's verb.
#include "platform/file_manager.h"

#include <QDir>
#include <QProcess>
#include <QString>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <shellapi.h>

namespace wendimore {

namespace {

QString nativePath(const std::string &path)
{
    return QDir::toNativeSeparators(QString::fromUtf8(path.data(), qsizetype(path.size())));
}

} // namespace

bool fileManagerShowItem(const std::string &path)
{
    // One argument, never a command line: the path cannot add switches of its own.
    return QProcess::startDetached(QStringLiteral("explorer.exe"), {QStringLiteral("/select,") + nativePath(path)});
}

bool fileManagerShowProperties(const std::string &path)
{
    const std::wstring file = nativePath(path).toStdWString();
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"properties";
    info.lpFile = file.c_str();
    const bool shown = ShellExecuteExW(&info) != FALSE;
    if (info.hProcess)
        CloseHandle(info.hProcess);
    return shown;
}

} // namespace wendimore
