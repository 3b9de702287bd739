/*
 * Replaces a file by way of a temporary file made with O_EXCL beside it. create picks an unused
 * name, write gathers bytes in a 64 KiB buffer before handing them to the descriptor, and commit
 * flushes, syncs and renames over the target. abandon, also run by the destructor, unlinks the
 * temporary file instead. failed_ and done_ stay set once set, so later writes and commits answer
 * false. The temporary name carries the maker's process id, which removeStaleTemporaries reads
 * back to delete leftovers of processes that have ended.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/Files.h"

namespace platform::detail {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

// The temporary file of `path` is "." + its name + "." + this suffix +
// ".tmp"; removeStaleTemporaries reads the process back from it.
std::string uniqueSuffix() {
  // Shared by all threads; fetch_add gives each call its own number, so two files made by one
  // process within one clock tick still get different names.
  static std::atomic<uint64_t> counter{0};
  const uint64_t n = counter.fetch_add(1);
  const uint64_t t = static_cast<uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  char text[64];
  // Decimal process id, then the counter and the low 32 bits of the clock in lowercase hex, as in
  // "4711-0-5f3a2c10"; makerOf accepts only this shape.
  std::snprintf(text, sizeof text, "%d-%llx-%llx", static_cast<int>(getpid()),
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(t & 0xFFFFFFFF));
  return text;
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot sync a folder; the rename has happened either way.
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path) {
  if (path.empty() || path.back() == '/') return nullptr;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return nullptr;

  const std::string folder = extractDir(path);
  std::string base = stripDir(path);
  if (base.size() > 100) base.resize(100);  // stay well inside NAME_MAX
  // O_EXCL fails on an existing name instead of sharing it. EEXIST (a leftover or another writer's
  // file) and EINTR try again with a fresh suffix, any other error gives up at once, and 100
  // clashes in a row give null.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = folder + "." + base + "." + uniqueSuffix() + ".tmp";
    // 0666: the user's umask decides, as for any new data file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      return nullptr;
    }
    // A replaced file keeps its read and write permissions.
    if (exists) ::fchmod(fd, old.st_mode & 0666);
    return std::make_unique<AtomicFile>(Key(), fd, path, std::move(temp));
  }
  return nullptr;
}

AtomicFile::AtomicFile(Key, int fd, std::string target, std::string temp)
    : fd_(fd), target_(std::move(target)), tempPath_(std::move(temp)) {
  buffer_.reserve(kBufferSize);
}

AtomicFile::~AtomicFile() { abandon(); }

bool AtomicFile::flushBuffer() {
  const uint8_t* p = buffer_.data();
  size_t left = buffer_.size();
  while (left > 0 && !failed_) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
    } else {
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  buffer_.clear();
  return !failed_;
}

bool AtomicFile::write(const void* data, size_t count) {
  if (done_ || failed_) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // With 60 KiB already buffered, a 10 KiB write first flushes those 60 KiB and then goes into the
  // emptied buffer.
  if (buffer_.size() + count > kBufferSize && !flushBuffer()) return false;
  if (count >= kBufferSize) {
    buffer_.assign(bytes, bytes + count);
    if (!flushBuffer()) return false;
  } else {
    buffer_.insert(buffer_.end(), bytes, bytes + count);
  }
  written_ += count;
  return true;
}

bool AtomicFile::commit() {
  if (done_) return false;
  // The data reach the disk before the rename, so the target's name is not made to point at a
  // partly written file.
  bool ok = !failed_ && flushBuffer() && ::fsync(fd_) == 0;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(tempPath_.c_str(), target_.c_str()) != 0) ok = false;
  // Set on every path, so commit runs at most once and the destructor's abandon then does nothing.
  done_ = true;
  if (!ok) {
    ::unlink(tempPath_.c_str());
    failed_ = true;
    return false;
  }
  // Makes the rename itself durable; a folder that cannot be synced does not turn the commit into
  // a failure.
  syncFolder(extractDir(target_));
  return true;
}

void AtomicFile::abandon() {
  if (done_) return;
  done_ = true;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(tempPath_.c_str());
}

namespace {

bool hexDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The process that made a temporary file of ours; 0 for any other name.
pid_t makerOf(const std::string& name) {
  const std::string ext = ".tmp";
  // ".notes.txt.4711-0-5f3a2c10.tmp" gives the stem "notes.txt.4711-0-5f3a2c10", the suffix after
  // its last dot "4711-0-5f3a2c10", and pid 4711; a stem with no dot, or starting with one, is not
  // ours.
  if (name.size() < 1 + ext.size() || name[0] != '.' ||
      name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
    return 0;
  const std::string stem = name.substr(1, name.size() - 1 - ext.size());
  const size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0) return 0;
  const std::string suffix = stem.substr(dot + 1);
  const size_t a = suffix.find('-');
  const size_t b = a == std::string::npos ? a : suffix.find('-', a + 1);
  if (b == std::string::npos) return 0;
  const std::string pid = suffix.substr(0, a);
  if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos ||
      !hexDigits(suffix.substr(a + 1, b - a - 1)) || !hexDigits(suffix.substr(b + 1)))
    return 0;
  return pid_t(std::stol(pid));
}

// Signal 0 only checks; EPERM means the process exists under another user, so its file is kept,
// and our own process always counts as running.
bool running(pid_t pid) { return pid == getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

}  // namespace platform::detail

namespace platform {

int removeStaleTemporaries(const std::string& folder) {
  int removed = 0;
  const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const std::string& name : listDir(dir.empty() ? "." : dir)) {
    const std::string path = dir + name;
    struct stat st {};
    // lstat does not follow links, so a linked folder is not descended into and a link is never
    // removed as a temporary file.
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      removed += removeStaleTemporaries(path);
    } else if (S_ISREG(st.st_mode)) {
      const pid_t maker = detail::makerOf(name);
      if (maker > 0 && !detail::running(maker) && ::unlink(path.c_str()) == 0) ++removed;
    }
  }
  return removed;
}

}  // namespace platform
