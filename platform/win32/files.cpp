// SPDX-License-Identifier: MIT
// Files on Windows: Qt for the look-ups and plain reads, the Win32 calls where a save must be
// durable. Paths arrive as UTF-8.
#include "platform/files.h"

#include "platform/files_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <windows.h>

namespace wendimore {

namespace {

const std::string kNotRegular = "Not a regular file";

QString qPath(const std::string &path)
{
    return QDir::fromNativeSeparators(QString::fromUtf8(path.data(), qsizetype(path.size())));
}

std::wstring wide(const std::string &path) { return QDir::toNativeSeparators(qPath(path)).toStdWString(); }

std::string windowsReason(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD n
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString reason = n ? QString::fromWCharArray(text, int(n)).trimmed() : QStringLiteral("Error %1").arg(error);
    LocalFree(text);
    return reason.toStdString();
}

bool processRunning(long pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED; // there, but another user's
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// Writes the bytes over the file itself, for a folder we may not create files in. The content is
// complete before the first byte is written.
std::optional<std::string> writeInPlace(const std::string &path, std::string_view bytes)
{
    QFile file(qPath(path));
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString().toStdString();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.resize(qint64(bytes.size()))
        || !file.flush())
        return file.errorString().toStdString();
    return std::nullopt;
}

} // namespace

bool folderExists(const std::string &path) { return !path.empty() && QFileInfo(qPath(path)).isDir(); }

bool forceFolders(const std::string &path)
{
    // mkpath also succeeds when another process made the folder meanwhile; a file in the way fails.
    return !path.empty() && QDir().mkpath(qPath(path)) && folderExists(path);
}

std::vector<std::string> listFiles(const std::string &folder, std::string_view pattern)
{
    std::vector<std::string> names;
    const QDir dir(folder.empty() ? QStringLiteral(".") : qPath(folder));
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        const std::string name = entry.fileName().toStdString();
        if (matchesPattern(name, pattern))
            names.push_back(name);
    }
    return names;
}

FileRead readWholeFile(const std::string &path)
{
    FileRead result;
    const QFileInfo info(qPath(path));
    if (!info.exists()) {
        result.missing = true;
        return result;
    }
    if (info.isDir()) {
        result.error = systemReason(EISDIR);
        return result;
    }
    // A device name (CON, NUL, a pipe) is never opened.
    if (!info.isFile()) {
        result.error = kNotRegular;
        return result;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString().toStdString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        result.error = file.errorString().toStdString();
    else
        result.bytes.assign(bytes.constData(), size_t(bytes.size()));
    return result;
}

void removeStaleTempFiles(const std::string &target)
{
    const QFileInfo real(qPath(target));
    const std::string prefix = tempPrefix(real.absoluteFilePath().toStdString());
    const QDir folder = real.absoluteDir();
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        const long owner = tempOwner(entry.fileName().toStdString(), prefix);
        // Ours from an earlier save that never finished, or left by a process that is gone.
        if (owner > 0 && (DWORD(owner) == GetCurrentProcessId() || !processRunning(owner)))
            QFile::remove(entry.filePath());
    }
}

TempFile writeTempBeside(const std::string &target, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    const QFileInfo real(qPath(target));
    const std::string folder = real.absolutePath().toStdString();
    const std::string prefix = tempPrefix(real.absoluteFilePath().toStdString());

    TempFile temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp.path
            = folder + "/" + prefix + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
        file = CreateFileW(wide(temp.path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        if (error != 0 && error != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        temp.errorNumber = error == ERROR_ACCESS_DENIED ? EACCES : EIO;
        temp.error = windowsReason(error);
        temp.path.clear();
        return temp;
    }
    bool written = true;
    for (std::string_view left = bytes; written && !left.empty();) {
        DWORD n = 0;
        written = WriteFile(file, left.data(), DWORD(std::min<size_t>(left.size(), 1u << 30)), &n, nullptr) != FALSE;
        left.remove_prefix(n);
    }
    written = written && FlushFileBuffers(file) != FALSE;
    if (!written)
        error = GetLastError();
    if (!CloseHandle(file) && written) {
        written = false;
        error = GetLastError();
    }
    if (!written) {
        temp.errorNumber = EIO;
        temp.error = windowsReason(error);
        DeleteFileW(wide(temp.path).c_str());
        temp.path.clear();
    }
    return temp;
}

// Whether the file at `path` can be removed from its name now: not when another handle holds it
// without sharing delete access. Returns the error, or 0.
static DWORD heldAgainstReplace(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(file);
    return 0;
}

std::optional<std::string> replaceWithTemp(const std::string &tempPath, const std::string &target)
{
    // The data is on the disk already. An existing file is replaced so that it keeps its ACL and
    // attributes; without a backup name, a failed replace leaves it as it was. A new file is a
    // rename, written through so that the rename itself is durable.
    const std::wstring from = wide(tempPath);
    const std::wstring to = wide(target);
    const DWORD attributes = GetFileAttributesW(to.c_str());
    DWORD error = 0;
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return std::nullopt;
        error = GetLastError();
    } else if ((error = heldAgainstReplace(to)) == 0) {
        // Asked first, as a held file would fail the replace anyway, and Wine's ReplaceFileW then
        // leaves a file of its own beside it. The attributes go on the new file beforehand too, as
        // Wine's ReplaceFileW does not carry them over.
        SetFileAttributesW(from.c_str(),
                           attributes
                               & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                                  | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
        if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return std::nullopt;
        error = GetLastError();
    }
    DeleteFileW(from.c_str());
    return windowsReason(error);
}

std::optional<std::string> writeFileAtomically(const std::string &path, std::string_view bytes)
{
    const QFileInfo info(qPath(path));
    if (info.isDir())
        return systemReason(EISDIR);
    if (info.exists() && !info.isFile())
        return kNotRegular;
    removeStaleTempFiles(path);
    const TempFile temp = writeTempBeside(path, bytes);
    if (temp.path.empty()) {
        // No file can be made beside it, but the file itself may be writable.
        if (info.exists() && temp.errorNumber == EACCES)
            return writeInPlace(path, bytes);
        return temp.error;
    }
    return replaceWithTemp(temp.path, path);
}

std::optional<std::string> copyFileReplacing(const std::string &from, const std::string &to)
{
    if (QFileInfo(qPath(from)).isDir())
        return systemReason(EISDIR);
    // A target we may not write stays as it is, as a plain copy would leave it.
    const QFileInfo target(qPath(to));
    if (target.exists() && !target.isWritable())
        return systemReason(EACCES);
    return copyByReading(from, to);
}

} // namespace wendimore
