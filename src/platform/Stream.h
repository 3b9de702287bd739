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
  bool good_ = true;
  TextCodec codec_ = TextCodec::Latin1;
};

using StreamPtr = std::unique_ptr<Stream>;

// Null when the file cannot be opened. Write truncates; ReadWrite keeps the
// content and creates the file when missing.
StreamPtr openFileStream(const std::string& path, OpenMode mode,
                         TextCodec codec = TextCodec::Latin1);
// A read-only stream over a copy of the bytes, or a read-write one that grows.
StreamPtr openMemoryStream(std::vector<uint8_t> bytes);

// A stream that writes a temporary file beside `path`; commit() flushes it
// and renames it over `path`. Without commit() the temporary file is removed
// and `path` keeps what it held.
class AtomicFileStream : public Stream {
 public:
  static std::unique_ptr<AtomicFileStream> open(const std::string& path,
                                                TextCodec codec = TextCodec::Latin1);
  virtual bool commit() = 0;
};

}  // namespace platform
