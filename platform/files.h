// SPDX-License-Identifier: MIT
#pragma once
// Folder and file operations of the settings store. Failures carry the system's reason
// (the text of errno), which the callers put into their messages.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendimore {

// True for an existing directory, following links.
bool folderExists(const std::string &path);

// Creates the folder and every missing parent. A file in the way is a failure.
bool forceFolders(const std::string &path);

// Copies a file, replacing an existing target that we may write. Returns the system's reason on
// failure. The target appears whole or not at all.
std::optional<std::string> copyFileReplacing(const std::string &from, const std::string &to);

// Names (without folder) of the regular files directly in `folder` whose names match `pattern`
// ("*" any run, "?" one character; in a name that is not UTF-8, one byte) without regard to case,
// in the order the file system lists them.
std::vector<std::string> listFiles(const std::string &folder, std::string_view pattern);
bool matchesPattern(std::string_view name, std::string_view pattern);

// Reads a whole file. The error is the system's reason; `missing` is set when the file (or a
// folder on its path) does not exist, so callers can treat that case as an empty file. Anything
// but a regular file (a pipe, a device) is an error at once, without blocking.
struct FileRead {
    std::string bytes;
    std::optional<std::string> error;
    bool missing = false;
};
FileRead readWholeFile(const std::string &path);

// Replaces a file as a whole: the bytes go to a temporary file in the same folder, are flushed to
// the disk, and the temporary file is then renamed over the target. A crash, kill or full disk
// mid-way leaves the old file untouched. A link is written through (its target is created when
// missing). Where a rename would lose something (the file's other hard links, or its owner) or
// no file can be created in the folder, the complete bytes are written over the file itself.
// A pipe, device or folder at the path is refused. Returns the system's reason on failure.
std::optional<std::string> writeFileAtomically(const std::string &path, std::string_view bytes);

// The two halves of writeFileAtomically, for callers that need to stop in between.
struct TempFile {
    std::string path;  // the written temporary file, empty on failure
    std::string error; // the system's reason on failure
    int errorNumber = 0;
};
// Writes and syncs a temporary file beside `target` (which itself is not touched).
TempFile writeTempBeside(const std::string &target, std::string_view bytes);
// Renames the temporary file over `target`; removes it when that fails.
std::optional<std::string> replaceWithTemp(const std::string &tempPath, const std::string &target);

// Removes the temporary files that earlier saves of `target` left behind (the saving process was
// killed), and only ours: those named for this target by a process that no longer runs.
void removeStaleTempFiles(const std::string &target);

// The system's text for an errno value.
std::string systemReason(int error);

} // namespace wendimore
