/*
 * Wraps POSIX file calls and std::filesystem in functions that report failure by false, -1, an
 * empty result or nullopt instead of throwing. Folder functions strip trailing slashes with
 * trimSlashes first, so that lstat and rmdir see the folder itself. Writes that replace a file go
 * through detail::AtomicFile: create, then write calls, then commit, which is skipped as soon as
 * any step fails. The path helpers at the end only cut strings and never touch the disk.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files/AtomicFile.h"

namespace platform {

namespace {

// Without trailing slashes ("a/b/" names the folder "a/b"), but "/" stays.
std::string trimSlashes(const std::string& path) {
  // Example: "a/b//" becomes "a/b"; "/" stays because of the size check, and "" stays empty.
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

}  // namespace

FileType fileType(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a file answers File; a missing path or an empty one
  // answers None.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileType::None;
  if (S_ISREG(st.st_mode)) return FileType::File;
  if (S_ISDIR(st.st_mode)) return FileType::Dir;
  return FileType::None;  // devices, pipes and sockets are no files of ours
}

int64_t fileSize(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
  // An existing folder, pipe or device answers 0, not -1.
  return S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
}

bool createDir(const std::string& path, bool recurse) {
  const std::string p = trimSlashes(path);
  if (p.empty()) return false;
  if (fileType(p) == FileType::Dir) return true;
  if (recurse) {
    // Example, "a/b/c" with recurse: the call for "a/b" calls for "a", which makes "a"; then "a/b"
    // is made, then "a/b/c". A slash at index 0 ("/a") has no parent to make.
    const size_t slash = p.rfind('/');
    if (slash != std::string::npos && slash > 0 && !createDir(p.substr(0, slash), true)) {
      return false;
    }
  }
  // 0777 is filtered by the umask: the user's default folder permissions.
  if (::mkdir(p.c_str(), 0777) == 0) return true;
  // EEXIST with a folder there means it appeared meanwhile and counts as made; a file of that name
  // counts as failure.
  return errno == EEXIST && fileType(p) == FileType::Dir;
}

bool deleteFile(const std::string& path) {
  struct stat st {};
  // lstat, so a symbolic link is removed itself, even one pointing at a folder, and its target is
  // left alone.
  if (path.empty() || ::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

bool deleteDir(const std::string& path, bool recurse) {
  const std::string p = trimSlashes(path);
  struct stat st {};
  // lstat reports a symbolic link to a folder as a link, so it is refused here and its target is
  // never emptied.
  if (p.empty() || ::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // rmdir only removes an empty folder.
  if (!recurse) return ::rmdir(p.c_str()) == 0;
  // remove_all does not follow symbolic links inside the folder.
  std::error_code ec;
  std::filesystem::remove_all(p, ec);
  // Success needs both no error and the folder really gone.
  return !ec && fileType(p) == FileType::None;
}

bool copyFile(const std::string& from, const std::string& to) {
  if (fileType(from) != FileType::File) return false;
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // On a null out the loop does not run and the final && skips commit, so nothing replaces the
  // target.
  auto out = detail::AtomicFile::create(to);
  bool ok = out != nullptr;
  uint8_t buffer[64 * 1024];
  while (ok) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    // A read interrupted by a signal is retried; end of file (0) leaves ok true, a read error
    // makes it false.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    ok = out->write(buffer, static_cast<size_t>(n));
  }
  ::close(in);
  return ok && out->commit();
}

bool renameFile(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return false;
  // rename replaces an existing target and fails across file systems.
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> listDir(const std::string& path) {
  std::vector<std::string> names;
  // An empty path lists the current folder.
  DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // readdir gives no order, so names are sorted by byte value.
  std::sort(names.begin(), names.end());
  return names;
}

bool isSymlink(const std::string& path) {
  struct stat st {};
  // Trimming matters: with a trailing slash lstat would resolve the link and see its target.
  return !path.empty() && ::lstat(trimSlashes(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool setFileMode(const std::string& path, unsigned mode) {
  struct stat st {};
  const std::string p = trimSlashes(path);
  // chmod follows links, so links are refused by lstat beforehand.
  if (p.empty() || ::lstat(p.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  // The mask keeps the permission bits and the setuid, setgid and sticky bits, nothing higher.
  return ::chmod(p.c_str(), static_cast<mode_t>(mode & 07777)) == 0;
}

std::string currentDir() {
  std::error_code ec;
  const auto path = std::filesystem::current_path(ec);
  return ec ? std::string() : path.string();
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
  if (fileType(path) != FileType::File) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  struct stat st {};
  // The size only reserves space; reading runs to end of file, so a file that grows meanwhile is
  // still read whole.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  auto file = detail::AtomicFile::create(path);
  // Short-circuit: commit runs only after a full write.
  return file && file->write(bytes.data(), bytes.size()) && file->commit();
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
  // The string's bytes are viewed, not copied, and may contain zero bytes.
  return writeFileAtomic(path, std::span<const uint8_t>(
                                   reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool appendFile(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  // Non-blocking, so that a pipe of that name without a reader is refused
  // rather than waited on.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return false;
  struct stat st {};
  // The type is checked on the opened descriptor, so a folder, pipe or device of that name is
  // written nothing.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  for (size_t done = 0; ok && done < bytes.size();) {
    // A partial write continues from where it stopped; EINTR is retried.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && errno != EINTR) {
      ok = false;
    }
  }
  // A failing close counts as a failed append.
  if (::close(fd) != 0) ok = false;
  return ok;
}

std::string extractDir(const std::string& path) {
  const size_t slash = path.rfind('/');
  // Example: "a/b/c.txt" gives "a/b/"; a path without a slash gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string stripDir(const std::string& path) {
  const size_t slash = path.rfind('/');
  // Example: "a/b/c.txt" gives "c.txt"; a path ending in a slash gives "".
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string extractExt(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return {};
  const size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "a.d/file" has no extension.
  if (slash != std::string::npos && slash > dot) return {};
  // Only the last extension counts: "c.tar.gz" gives "gz".
  return path.substr(dot + 1);
}

std::string stripExt(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return path;
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > dot) return path;
  // Example: "a/b/c.txt" gives "a/b/c".
  return path.substr(0, dot);
}

}  // namespace platform
