// The one way the platform replaces a file: a temporary file beside the
// target (created exclusively), written, flushed to disk and renamed over the
// target, then the folder flushed. On any failure, or when abandoned, the
// temporary file is removed and the target keeps what it held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::detail {

class AtomicFile {
 public:
  // Null when no temporary file can be made beside `path`.
  static std::unique_ptr<AtomicFile> create(const std::string& path);
  struct Key {
   private:
    friend class AtomicFile;
    Key() = default;
  };
  AtomicFile(Key, int fd, std::string target, std::string temp);
  ~AtomicFile();  // abandons unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False (and the file is spoilt: commit will fail) when a write fails.
  bool write(const void* data, size_t count);
  // Flushes, renames over the target and answers whether the target now holds
  // exactly what was written. At most once.
  bool commit();
  void abandon();

  bool failed() const { return failed_; }
  uint64_t written() const { return written_; }
  const std::string& tempPath() const { return tempPath_; }

 private:
  bool flushBuffer();

  int fd_ = -1;
  std::string target_;
  std::string tempPath_;
  std::vector<uint8_t> buffer_;
  uint64_t written_ = 0;
  bool failed_ = false;
  bool done_ = false;
};

}  // namespace platform::detail
