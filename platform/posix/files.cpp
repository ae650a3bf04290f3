// SPDX-License-Identifier: MIT
#include "platform/files.h"

#include "platform/files_common.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendimore {

namespace {

const std::string kNotRegular = "Not a regular file";

std::string parentOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view bytes)
{
    const char *p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// A target that is a symbolic link is written where the link points, so the link survives; the
// chain is followed by hand, because a dotfiles link may point at a file that does not exist yet.
std::string resolveLink(const std::string &path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || size_t(n) >= target.size())
            return current;
        target.resize(size_t(n));
        current = target.front() == '/' ? target : parentOf(current) + "/" + target;
    }
    // A loop of links: the system call that follows reports it.
    return path;
}

// Writes the bytes over the file itself: for a folder we may not create files in, and for a file
// with other hard links, which a rename would split off. The content is complete before the first
// byte is written.
std::optional<std::string> writeInPlace(const std::string &real, std::string_view bytes)
{
    const int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return systemReason(errno);
    int e = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        e = errno;
    else if (!S_ISREG(st.st_mode))
        e = EINVAL;
    else if (!writeAll(fd, bytes) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
        e = errno;
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e == EINVAL)
        return kNotRegular;
    return e ? std::optional<std::string>(systemReason(e)) : std::nullopt;
}

} // namespace

bool folderExists(const std::string &path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool forceFolders(const std::string &path)
{
    if (path.empty())
        return false;
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    if (folderExists(trimmed))
        return true;
    const std::string parent = parentOf(trimmed);
    if (parent != trimmed && !folderExists(parent) && !forceFolders(parent))
        return false;
    if (::mkdir(trimmed.c_str(), 0777) == 0)
        return true;
    // Another process may have made it in the meantime; a file in the way stays a failure.
    return errno == EEXIST && folderExists(trimmed);
}

std::vector<std::string> listFiles(const std::string &folder, std::string_view pattern)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !matchesPattern(name, pattern))
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st;
            const std::string full = folder.empty() ? name : folder + "/" + name;
            regular = ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (regular)
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

FileRead readWholeFile(const std::string &path)
{
    FileRead result;
    // Looked at before opening: opening a named pipe or a device could block or act on it.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        const int e = errno;
        result.missing = e == ENOENT || e == ENOTDIR;
        if (!result.missing)
            result.error = systemReason(e);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.error = systemReason(EISDIR);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = kNotRegular;
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int e = errno;
        result.missing = e == ENOENT || e == ENOTDIR;
        if (!result.missing)
            result.error = systemReason(e);
        return result;
    }
    // Swapped for something else since the look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.error = S_ISDIR(st.st_mode) ? systemReason(EISDIR) : kNotRegular;
        return result;
    }
    if (st.st_size > 0)
        result.bytes.reserve(size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.error = systemReason(errno);
            result.bytes.clear();
            break;
        }
        result.bytes.append(buffer, size_t(n));
    }
    ::close(fd);
    return result;
}

void removeStaleTempFiles(const std::string &target)
{
    const std::string real = resolveLink(target);
    const std::string folder = parentOf(real);
    const std::string prefix = tempPrefix(real);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (const dirent *entry = ::readdir(dir)) {
        const pid_t owner = pid_t(tempOwner(entry->d_name, prefix));
        if (owner <= 0)
            continue;
        // Ours from an earlier save that never finished, or left by a process that is gone; a
        // save under way in another running copy keeps its file.
        if (owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH))
            stale.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(dir);
    for (const std::string &path : stale) {
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.c_str());
    }
}

TempFile writeTempBeside(const std::string &target, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    const std::string real = resolveLink(target);
    const std::string folder = parentOf(real);
    const std::string prefix = tempPrefix(real);

    // The mode, owner and group of a replaced file carry over; a new file gets the usual mode
    // less the umask, which open() applies for us.
    struct stat old;
    const bool hadFile = ::stat(real.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    TempFile temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp.path = folder + "/" + prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        temp.errorNumber = errno;
        temp.error = systemReason(errno);
        temp.path.clear();
        return temp;
    }
    int e = 0;
    struct stat made;
    if (hadFile && ::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        e = EPERM;
    else if (!writeAll(fd, bytes))
        e = errno;
    else if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0)
        e = errno;
    else if (::fsync(fd) != 0)
        e = errno;
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e != 0) {
        temp.errorNumber = e;
        temp.error = systemReason(e);
        ::unlink(temp.path.c_str());
        temp.path.clear();
    }
    return temp;
}

std::optional<std::string> replaceWithTemp(const std::string &tempPath, const std::string &target)
{
    const std::string real = resolveLink(target);
    if (::rename(tempPath.c_str(), real.c_str()) != 0) {
        const int e = errno;
        ::unlink(tempPath.c_str());
        return systemReason(e);
    }
    // Make the rename itself durable; the data already is.
    const int dirFd = ::open(parentOf(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::string &path, std::string_view bytes)
{
    const std::string real = resolveLink(path);
    struct stat st;
    const bool hadFile = ::stat(real.c_str(), &st) == 0;
    if (hadFile && S_ISDIR(st.st_mode))
        return systemReason(EISDIR);
    // A pipe or a device is never replaced by a plain file.
    if (hadFile && !S_ISREG(st.st_mode))
        return kNotRegular;
    removeStaleTempFiles(real);
    // A rename would split the file from its other names.
    if (hadFile && st.st_nlink > 1)
        return writeInPlace(real, bytes);
    const TempFile temp = writeTempBeside(real, bytes);
    if (temp.path.empty()) {
        // No file can be made beside it (a folder we may not write, or an owner we cannot give a
        // new file), but the file itself may be writable.
        const bool cannotCreate = temp.errorNumber == EACCES || temp.errorNumber == EPERM;
        if (hadFile && cannotCreate)
            return writeInPlace(real, bytes);
        return temp.error;
    }
    return replaceWithTemp(temp.path, real);
}

std::optional<std::string> copyFileReplacing(const std::string &from, const std::string &to)
{
    struct stat st;
    if (::stat(from.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return systemReason(EISDIR);
    // A target we may not write stays as it is, as a plain copy would leave it.
    if (::access(to.c_str(), F_OK) == 0 && ::access(to.c_str(), W_OK) != 0)
        return systemReason(errno);
    return copyByReading(from, to);
}

} // namespace wendimore
