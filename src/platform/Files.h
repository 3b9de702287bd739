// Files and folders. Paths are UTF-8 strings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class FileType { None = 0, File = 1, Dir = 2 };

FileType fileType(const std::string& path);
int64_t fileSize(const std::string& path);  // -1 when missing
// Folders are made with the user's default permissions.
bool createDir(const std::string& path, bool recurse = false);
bool deleteFile(const std::string& path);
bool deleteDir(const std::string& path, bool recurse = false);
bool copyFile(const std::string& from, const std::string& to);
bool renameFile(const std::string& from, const std::string& to);
// Names in the folder (no "." or ".."), sorted; empty when it cannot be read.
std::vector<std::string> listDir(const std::string& path);
bool isSymlink(const std::string& path);
// Sets the permission bits (e.g. 0644) of a file or folder. Refuses a
// symbolic link, whose target could be anything.
bool setFileMode(const std::string& path, unsigned mode);
std::string currentDir();

std::optional<std::vector<uint8_t>> readFile(const std::string& path);
// Writes a temporary file in the same folder, flushes it to disk and renames
// it over `path`: the file is replaced whole or not at all.
bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
bool writeFileAtomic(const std::string& path, const std::string& bytes);
// Removes, in the folder and the folders below it, the temporary files that
// writeFileAtomic and AtomicFileStream leave when their program is killed in
// the middle of a save (".<name>.<process>-<n>-<t>.tmp"), unless the process
// that made one still runs. Answers how many it removed.
int removeStaleTemporaries(const std::string& folder);
// Adds the bytes at the end of a regular file (made when missing, with the
// user's default permissions), reading and rewriting nothing of what it
// holds. False when it cannot be opened or written; a folder, a pipe or a
// device of that name is left alone.
bool appendFile(const std::string& path, const std::string& bytes);

// Folder part ("a/b/" of "a/b/c.txt", with its slash), file part, extension
// (without the dot), and the path without extension.
std::string extractDir(const std::string& path);
std::string stripDir(const std::string& path);
std::string extractExt(const std::string& path);
std::string stripExt(const std::string& path);

}  // namespace platform
