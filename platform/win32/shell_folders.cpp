// SPDX-License-Identifier: MIT
#include "platform/shell_folders.h"

#include "platform/win32/com.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace wendimore {

namespace {

const wchar_t *wide(const QString &text) { return reinterpret_cast<const wchar_t *>(text.utf16()); }

} // namespace

QString shortcutFileName() { return QStringLiteral("Wendimore.Lnk"); }

QString GetSpecialFolderPath(int folderId)
{
    if (folderId != kFolderDesktop && folderId != kFolderPrograms && folderId != kFolderStartup)
        return {};
    // The ids are the shell's own CSIDL numbers. A folder the user removed is made again by the
    // shell, as a program that installs itself there would have it.
    wchar_t buffer[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathW(nullptr, folderId | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, buffer)))
        return {};
    QString folder = QDir::fromNativeSeparators(QString::fromWCharArray(buffer));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool writeShortcut(const QString &shortcutPath, const QString &exePath, bool executable)
{
    Q_UNUSED(executable); // a shell link starts wherever it lies
    if (!QDir().mkpath(QFileInfo(shortcutPath).absolutePath()))
        return false;
    const ComForThisThread com;
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return false;
    bool saved = false;
    IPersistFile *file = nullptr;
    const QString target = QDir::toNativeSeparators(exePath);
    const QString where = QDir::toNativeSeparators(shortcutPath);
    if (SUCCEEDED(link->SetPath(wide(target)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
        saved = file->Save(wide(where), FALSE) == S_OK;
        file->Release();
    }
    link->Release();
    return saved;
}

bool DeleteToRecycleBin(const QString &path)
{
    // The shell's own delete with undo, the way Explorer recycles a file: no prompt, no progress,
    // no error box. The path list ends with two NULs.
    std::wstring from = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    from.push_back(L'\0');
    from.push_back(L'\0');
    const ComForThisThread com;
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted && !QFileInfo::exists(path);
}

} // namespace wendimore
