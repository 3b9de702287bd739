// Streams over files and memory: little-endian numbers and text lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class OpenMode { Read, Write, ReadWrite };

// How text is stored: one byte per character (code points 0..255), or UTF-8.
// Numbers are always little-endian.
enum class TextCodec { Latin1, Utf8 };

class Stream {
 public:
  virtual ~Stream() = default;

  // Raw access. read answers the bytes read (short at the end).
  virtual size_t read(void* buffer, size_t count) = 0;
  virtual size_t write(const void* buffer, size_t count) = 0;
  virtual bool eof() const = 0;
  virtual int64_t pos() const = 0;
  virtual int64_t size() const = 0;
  virtual bool seek(int64_t pos) = 0;
  virtual bool flush() { return true; }
  virtual void close() {}
  // False after a failed read or write.
  bool good() const { return good_; }

  void setCodec(TextCodec codec) { codec_ = codec; }
  TextCodec codec() const { return codec_; }

  // Numbers, little-endian. A short read answers 0 and clears good().
  int readByte();       // 0..255
  int readShort();      // 0..65535
  int32_t readInt();
  int64_t readLong();
  float readFloat();
  double readDouble();
  void writeByte(int v);
  void writeShort(int v);
  void writeInt(int32_t v);
  void writeLong(int64_t v);
  void writeFloat(float v);
  void writeDouble(double v);

  // A line ends at LF or NUL (or the end); a CR is dropped. The text is
  // decoded with the stream's codec and answered as UTF-8.
  std::string readLine();
  // Writes the text in the stream's codec followed by CR LF.
  void writeLine(const std::string& utf8);
  // `count` characters in the codec (bytes for Latin1); UTF-8 answered.
  std::string readString(size_t count);
  void writeString(const std::string& utf8);

 protected:
  // The next byte, or -1 at the end; streams override it for speed.
  virtual int getByte();

  bool good_ = true;
  TextCodec codec_ = TextCodec::Latin1;
};

using StreamPtr = std::unique_ptr<Stream>;

// A stream over bytes in memory: reads from the start, writes overwrite at
// the position and grow the bytes. A bank shared with others sees the writes.
class MemoryStream : public Stream {
 public:
  explicit MemoryStream(std::shared_ptr<std::vector<uint8_t>> bank);
  size_t read(void* buffer, size_t count) override;
  size_t write(const void* buffer, size_t count) override;
  bool eof() const override;
  int64_t pos() const override;
  int64_t size() const override;
  bool seek(int64_t pos) override;
  const std::vector<uint8_t>& bytes() const { return *bank_; }

 protected:
  int getByte() override;

 private:
  std::shared_ptr<std::vector<uint8_t>> bank_;
  size_t pos_ = 0;
};

// Null when the file cannot be opened. Write truncates; ReadWrite keeps the
// content and creates the file when missing.
StreamPtr openFileStream(const std::string& path, OpenMode mode,
                         TextCodec codec = TextCodec::Latin1);
// A stream over its own copy of the bytes (empty for one to write into).
std::unique_ptr<MemoryStream> openMemoryStream(std::vector<uint8_t> bytes = {});
// A stream over a bank shared by reference: writes change the bank.
std::unique_ptr<MemoryStream> openMemoryStream(std::shared_ptr<std::vector<uint8_t>> bank);

// A stream that writes a temporary file beside `path`; commit() flushes it
// and renames it over `path`, and answers false (the temporary file removed,
// `path` untouched) when any write failed. Without commit() (close() or the
// destructor) the temporary file is removed and `path` keeps what it held.
// Write only: it reads nothing and seeks only to where it is.
class AtomicFileStream : public Stream {
 public:
  static std::unique_ptr<AtomicFileStream> open(const std::string& path,
                                                TextCodec codec = TextCodec::Latin1);
  virtual bool commit() = 0;
};

}  // namespace platform
