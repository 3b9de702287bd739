/*
 * Implements the Stream base's little-endian numbers and codec-aware text on top of each
 * subclass's read, write, getByte, pos and seek. Three streams are defined: one over a shared,
 * growable byte vector, one over a C FILE opened from a checked descriptor, and a write-only one
 * that passes its bytes to an atomic file and publishes them on commit. Failures do not throw;
 * they clear good_, and none of these methods sets it true again, so a caller can run a series of
 * reads or writes and check once.
 */
#include "platform/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Text.h"
#include "platform/files/AtomicFile.h"

namespace platform {

// ---- numbers and text, shared by every stream ------------------------------

namespace {

// Assembles sizeof(T) bytes, lowest first, into an integer and copies its bits into T, so floats
// and signed values come back with their exact bit patterns. A short read clears good and answers
// zero.
template <typename T>
T readLittle(Stream& s, bool& good) {
  uint8_t b[sizeof(T)];
  if (s.read(b, sizeof b) != sizeof b) {
    good = false;
    return T{};
  }
  uint64_t v = 0;
  for (size_t i = 0; i < sizeof b; ++i) v |= static_cast<uint64_t>(b[i]) << (8 * i);
  T out;
  // Narrowing to an integer of T's own size before the memcpy takes the value's low bytes on any
  // host byte order.
  if constexpr (sizeof(T) == 8) {
    std::memcpy(&out, &v, 8);
  } else if constexpr (sizeof(T) == 4) {
    const uint32_t w = static_cast<uint32_t>(v);
    std::memcpy(&out, &w, 4);
  } else if constexpr (sizeof(T) == 2) {
    const uint16_t w = static_cast<uint16_t>(v);
    std::memcpy(&out, &w, 2);
  } else {
    const uint8_t w = static_cast<uint8_t>(v);
    std::memcpy(&out, &w, 1);
  }
  return out;
}

// Spreads the value's bits into bytes through a 64-bit integer and writes them in one call; a
// short write clears good.
template <typename T>
void writeLittle(Stream& s, T value, bool& good) {
  uint64_t v = 0;
  std::memcpy(&v, &value, sizeof(T));
  uint8_t b[sizeof(T)];
  for (size_t i = 0; i < sizeof b; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  if (s.write(b, sizeof b) != sizeof b) good = false;
}

}  // namespace

int Stream::getByte() {
  uint8_t b = 0;
  // -1 marks the end or a failed read, which no byte value can be.
  return read(&b, 1) == 1 ? b : -1;
}

// Byte and short come back unsigned, 0..255 and 0..65535; their writes keep only the low 8 or 16
// bits of the int.
int Stream::readByte() { return readLittle<uint8_t>(*this, good_); }
int Stream::readShort() { return readLittle<uint16_t>(*this, good_); }
int32_t Stream::readInt() { return readLittle<int32_t>(*this, good_); }
int64_t Stream::readLong() { return readLittle<int64_t>(*this, good_); }
float Stream::readFloat() { return readLittle<float>(*this, good_); }
double Stream::readDouble() { return readLittle<double>(*this, good_); }
void Stream::writeByte(int v) { writeLittle(*this, static_cast<uint8_t>(v), good_); }
void Stream::writeShort(int v) { writeLittle(*this, static_cast<uint16_t>(v), good_); }
void Stream::writeInt(int32_t v) { writeLittle(*this, v, good_); }
void Stream::writeLong(int64_t v) { writeLittle(*this, v, good_); }
void Stream::writeFloat(float v) { writeLittle(*this, v, good_); }
void Stream::writeDouble(double v) { writeLittle(*this, v, good_); }

std::string Stream::readLine() {
  std::string raw;
  // Reading stops at a newline, at the end, or at a NUL byte; a carriage return is dropped
  // wherever it appears, so CRLF and LF lines read alike.
  for (int b = getByte(); b > 0 && b != '\n'; b = getByte()) {
    if (b != '\r') raw += static_cast<char>(b);
  }
  return codec_ == TextCodec::Latin1 ? latin1ToUtf8(raw) : utf8Encode(utf8Decode(raw));
}

void Stream::writeLine(const std::string& utf8) {
  writeString(utf8);
  // Lines are always ended with CRLF.
  if (write("\r\n", 2) != 2) good_ = false;
}

// For Latin-1, count is in bytes; for UTF-8 it is in characters, which may take 1 to 4 bytes each.
std::string Stream::readString(size_t count) {
  std::string raw;
  if (codec_ == TextCodec::Latin1) {
    raw.resize(count);
    // A short read shrinks the string to the bytes actually got.
    raw.resize(read(raw.data(), count));
    if (raw.size() < count) good_ = false;
    return latin1ToUtf8(raw);
  }
  // UTF-8: `count` characters, each a lead byte and its continuation bytes.
  for (size_t k = 0; k < count; ++k) {
    const int lead = getByte();
    if (lead < 0) {
      good_ = false;
      break;
    }
    raw += static_cast<char>(lead);
    // The lead byte gives the number of continuation bytes; e.g. 0xE2 expects 2. A stray
    // continuation byte (0x80..0xBF) counts as a character on its own.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    for (int i = 0; i < extra; ++i) {
      // The position is saved so that a byte that does not continue the character can be given
      // back.
      const int64_t at = pos();
      const int b = getByte();
      if (b < 0) break;
      if ((b & 0xC0) != 0x80) {
        seek(at);  // not part of this character
        break;
      }
      raw += static_cast<char>(b);
    }
  }
  return utf8Encode(utf8Decode(raw));
}

void Stream::writeString(const std::string& utf8) {
  // UTF-8 text is turned into single bytes when the stream's codec is Latin-1.
  const std::string bytes = codec_ == TextCodec::Latin1 ? utf8ToLatin1(utf8) : utf8;
  if (write(bytes.data(), bytes.size()) != bytes.size()) good_ = false;
}

// ---- memory ----------------------------------------------------------------

MemoryStream::MemoryStream(std::shared_ptr<std::vector<uint8_t>> bank)
    : bank_(bank ? std::move(bank) : std::make_shared<std::vector<uint8_t>>()) {}

size_t MemoryStream::read(void* buffer, size_t count) {
  // A position at or past the end reads nothing.
  const size_t n = pos_ < bank_->size() ? std::min(count, bank_->size() - pos_) : 0;
  if (n > 0) std::memcpy(buffer, bank_->data() + pos_, n);
  pos_ += n;
  return n;
}

size_t MemoryStream::write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  // Writing past the end grows the vector; resize zero-fills any gap left by an earlier seek.
  if (pos_ + count > bank_->size()) bank_->resize(pos_ + count);
  std::memcpy(bank_->data() + pos_, buffer, count);
  pos_ += count;
  return count;
}

int MemoryStream::getByte() { return pos_ < bank_->size() ? (*bank_)[pos_++] : -1; }
bool MemoryStream::eof() const { return pos_ >= bank_->size(); }
int64_t MemoryStream::pos() const { return static_cast<int64_t>(pos_); }
int64_t MemoryStream::size() const { return static_cast<int64_t>(bank_->size()); }

bool MemoryStream::seek(int64_t pos) {
  if (pos < 0) return false;
  pos_ = static_cast<size_t>(pos);  // past the end is allowed: a write fills the gap
  return true;
}

std::unique_ptr<MemoryStream> openMemoryStream(std::vector<uint8_t> bytes) {
  // The stream owns a new vector holding the bytes.
  return std::make_unique<MemoryStream>(std::make_shared<std::vector<uint8_t>>(std::move(bytes)));
}

std::unique_ptr<MemoryStream> openMemoryStream(std::shared_ptr<std::vector<uint8_t>> bank) {
  // The stream shares the caller's vector, so its writes are seen by every other holder of it.
  return std::make_unique<MemoryStream>(std::move(bank));
}

// ---- files -----------------------------------------------------------------

namespace {

// Wraps a FILE with its own position and size counters, so pos, size and eof need no system calls.
// The size is taken at opening and grows with writes. The destructor closes the file.
class FileStream : public Stream {
 public:
  FileStream(FILE* file, OpenMode mode, int64_t size, TextCodec codec)
      : file_(file), mode_(mode), size_(size) {
    codec_ = codec;
  }
  ~FileStream() override { close(); }

  size_t read(void* buffer, size_t count) override {
    // A read on a write-only stream answers 0 but leaves good alone, unlike a write on a read-only
    // stream.
    if (!file_ || mode_ == OpenMode::Write || count == 0) return 0;
    turn(Op::Read);
    const size_t n = std::fread(buffer, 1, count, file_);
    pos_ += static_cast<int64_t>(n);
    if (n < count) ended_ = true;
    return n;
  }

  size_t write(const void* buffer, size_t count) override {
    if (!file_ || mode_ == OpenMode::Read) {
      good_ = false;
      return 0;
    }
    if (count == 0) return 0;
    turn(Op::Write);
    // Writing extends the file, so an earlier end found by a read no longer holds.
    ended_ = false;
    const size_t n = std::fwrite(buffer, 1, count, file_);
    if (n < count) good_ = false;
    pos_ += static_cast<int64_t>(n);
    size_ = std::max(size_, pos_);
    return n;
  }

  // The size taken at opening, or sooner where a read found the file ends
  // (it was cut shorter meanwhile): a loop that reads until the end ends.
  bool eof() const override { return !file_ || ended_ || pos_ >= size_; }
  int64_t pos() const override { return pos_; }
  int64_t size() const override { return size_; }

  bool seek(int64_t pos) override {
    if (!file_ || pos < 0 || fseeko(file_, pos, SEEK_SET) != 0) return false;
    pos_ = pos;
    // After a seek either kind of operation may follow without another one.
    last_ = Op::None;
    ended_ = false;
    return true;
  }

  bool flush() override {
    if (!file_) return false;
    if (std::fflush(file_) != 0) good_ = false;
    return good_;
  }

  void close() override {
    if (!file_) return;
    // A failing fclose clears good; the FILE is gone either way, so a second close does nothing.
    if (std::fclose(file_) != 0) good_ = false;
    file_ = nullptr;
  }

 protected:
  int getByte() override {
    if (!file_ || mode_ == OpenMode::Write) return -1;
    turn(Op::Read);
    const int b = getc_unlocked(file_);
    if (b >= 0) {
      ++pos_;
    } else {
      ended_ = true;
    }
    return b;
  }

 private:
  enum class Op { None, Read, Write };

  // C streams need a seek between reading and writing.
  void turn(Op op) {
    // Seeks to the stream's own count, which follows every byte read or written, so the reposition
    // lands where the last operation ended.
    if (last_ != Op::None && last_ != op) fseeko(file_, pos_, SEEK_SET);
    last_ = op;
  }

  FILE* file_;
  OpenMode mode_;
  int64_t size_;
  int64_t pos_ = 0;
  Op last_ = Op::None;
  bool ended_ = false;  // a read found the end of the file
};

// Write-only: reads answer nothing, eof is always true, and pos and size are the bytes written so
// far. A seek succeeds only to the current position.
class AtomicFileStreamImpl : public AtomicFileStream {
 public:
  AtomicFileStreamImpl(std::unique_ptr<detail::AtomicFile> file, TextCodec codec)
      : file_(std::move(file)) {
    codec_ = codec;
  }

  size_t read(void*, size_t) override { return 0; }
  size_t write(const void* buffer, size_t count) override {
    if (!file_ || !file_->write(buffer, count)) {
      good_ = false;
      return 0;
    }
    return count;
  }
  bool eof() const override { return true; }
  int64_t pos() const override { return file_ ? static_cast<int64_t>(file_->written()) : 0; }
  int64_t size() const override { return pos(); }
  bool seek(int64_t pos) override { return pos == this->pos(); }
  void close() override {
    // Closing without commit abandons the file, so the target is left as it was.
    if (file_) file_->abandon();
    file_.reset();
  }
  bool commit() override {
    if (!file_) return false;
    // Commits only if every write succeeded; otherwise the file is abandoned. Either way it is
    // released, so a later commit answers false.
    const bool ok = good_ && file_->commit();
    if (!ok) file_->abandon();
    file_.reset();
    if (!ok) good_ = false;
    return ok;
  }

 private:
  std::unique_ptr<detail::AtomicFile> file_;
};

}  // namespace

StreamPtr openFileStream(const std::string& path, OpenMode mode, TextCodec codec) {
  if (path.empty()) return nullptr;
  struct stat st {};
  // Only regular files: opening a pipe or a device could block or worse.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
  int flags = O_CLOEXEC;
  const char* fmode = "rb";
  switch (mode) {
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::Write:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      fmode = "wb";
      break;
    case OpenMode::ReadWrite:
      flags |= O_RDWR | O_CREAT;
      fmode = "r+b";
      break;
  }
  // New files get 0666 less the umask: the user's default permissions.
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  // The descriptor is checked again, since the path may have changed between stat and open.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // The fdopen mode matches the open flags chosen above.
  FILE* file = fdopen(fd, fmode);
  if (file == nullptr) {
    ::close(fd);
    return nullptr;
  }
  // The size comes from fstat after opening, so Write's truncation makes it 0.
  return std::make_unique<FileStream>(file, mode, static_cast<int64_t>(st.st_size), codec);
}

std::unique_ptr<AtomicFileStream> AtomicFileStream::open(const std::string& path, TextCodec codec) {
  // No stream when the atomic file cannot be created.
  auto file = detail::AtomicFile::create(path);
  if (!file) return nullptr;
  return std::make_unique<AtomicFileStreamImpl>(std::move(file), codec);
}

}  // namespace platform
