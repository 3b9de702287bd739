// Streams over memory and files: little-endian numbers, lines and strings in
// both codecs, positions and the open modes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Stream.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::TempDir;

namespace {

// Both helpers copy bytes one for one with no decoding, so raw stream content can be compared as
// strings.
std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
std::string textOf(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

TEST(Stream, NumbersAreLittleEndian) {
  auto s = openMemoryStream();
  s->writeByte(0x1FF);  // the low byte only
  s->writeShort(0x1234);
  s->writeInt(-2);
  s->writeLong(0x0102030405060708LL);
  s->writeFloat(1.5f);
  s->writeDouble(-0.25);
  EXPECT_TRUE(s->good());
  // Each number is written least significant byte first: 0x1234 gives 34 12 and -2 gives FE FF FF
  // FF. The sizes are 1 + 2 + 4 + 8 + 4 + 8 = 27 bytes.
  EXPECT_EQ(textOf(s->bytes()),
            std::string("\xFF\x34\x12\xFE\xFF\xFF\xFF\x08\x07\x06\x05\x04\x03\x02\x01"
                        "\x00\x00\xC0\x3F"
                        "\x00\x00\x00\x00\x00\x00\xD0\xBF",
                        27));
  ASSERT_TRUE(s->seek(0));
  EXPECT_EQ(s->readByte(), 255);
  EXPECT_EQ(s->readShort(), 0x1234);
  EXPECT_EQ(s->readInt(), -2);
  EXPECT_EQ(s->readLong(), 0x0102030405060708LL);
  EXPECT_EQ(s->readFloat(), 1.5f);
  EXPECT_EQ(s->readDouble(), -0.25);
  // Reaching the end sets eof but leaves the stream good. Only a read that finds too few bytes
  // returns 0 and clears good.
  EXPECT_TRUE(s->eof());
  EXPECT_TRUE(s->good());
  EXPECT_EQ(s->readInt(), 0);  // nothing left
  EXPECT_FALSE(s->good());

  // Exactly enough bytes succeeds. One byte short gives 0 and a failure, not a partly filled
  // value.
  auto shortRead = openMemoryStream(bytesOf("\x01\x02"));
  EXPECT_EQ(shortRead->readShort(), 0x0201);
  EXPECT_TRUE(shortRead->good());
  auto tooShort = openMemoryStream(bytesOf("\x01\x02\x03"));
  EXPECT_EQ(tooShort->readInt(), 0);
  EXPECT_FALSE(tooShort->good());
  auto s16 = openMemoryStream(bytesOf("\xFF\xFF"));
  EXPECT_EQ(s16->readShort(), 65535);  // unsigned
}

struct LineCase {
  const char* what;
  std::string bytes;
  TextCodec codec;
  std::vector<std::string> lines;
};

// A line ends at LF or NUL, and a CR is removed wherever it occurs. Latin1 turns each byte into
// its own code point. UTF-8 takes a malformed byte as itself, so 0xE9 decodes as U+00E9 either
// way. Lines always come back as UTF-8.
const LineCase kLines[] = {
    {"LF and CR LF", "one\r\ntwo\nthree", TextCodec::Latin1, {"one", "two", "three"}},
    {"NUL ends a line", std::string("a\0b\n", 4), TextCodec::Latin1, {"a", "b"}},
    {"CR dropped anywhere", "a\rb\r\n", TextCodec::Latin1, {"ab"}},
    {"empty lines", "\n\r\n\nx", TextCodec::Latin1, {"", "", "", "x"}},
    {"Latin-1 byte", "caf\xE9\n", TextCodec::Latin1, {"caf\xC3\xA9"}},
    {"UTF-8", "caf\xC3\xA9\r\n\xE2\x82\xAC", TextCodec::Utf8, {"caf\xC3\xA9", "\xE2\x82\xAC"}},
    {"malformed UTF-8 byte", "caf\xE9", TextCodec::Utf8, {"caf\xC3\xA9"}},
    {"UTF-8 read as Latin-1", "\xC3\xA9", TextCodec::Latin1, {"\xC3\x83\xC2\xA9"}},
};

TEST(Stream, ReadLineEndsAtLineFeedOrNulAndDecodes) {
  for (const auto& c : kLines) {
    auto s = openMemoryStream(bytesOf(c.bytes));
    s->setCodec(c.codec);
    std::vector<std::string> lines;
    while (!s->eof()) lines.push_back(s->readLine());
    EXPECT_EQ(lines, c.lines) << c.what;
    // Unlike readInt, readLine at the end returns an empty string and leaves good set.
    EXPECT_EQ(s->readLine(), "") << c.what;  // at the end: empty, no failure
    EXPECT_TRUE(s->good()) << c.what;
  }
}

// writeLine takes UTF-8, encodes it in the stream's codec and appends CR LF. Latin1 writes '?' for
// any code point above 0xFF.
TEST(Stream, WriteLineEncodesAndEndsWithCrLf) {
  auto latin = openMemoryStream();
  latin->writeLine("caf\xC3\xA9 \xE2\x82\xAC");
  latin->writeLine("");
  EXPECT_EQ(textOf(latin->bytes()), "caf\xE9 ?\r\n\r\n");
  auto utf8 = openMemoryStream();
  utf8->setCodec(TextCodec::Utf8);
  utf8->writeLine("caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(textOf(utf8->bytes()), "caf\xC3\xA9 \xE2\x82\xAC\r\n");
}

// readString counts characters, not bytes. When fewer remain, it returns what is left ("!" for 5)
// and clears good.
TEST(Stream, ReadStringCountsCharactersOfTheCodec) {
  auto latin = openMemoryStream(bytesOf("\xE9t\xE9!"));
  EXPECT_EQ(latin->readString(3), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(latin->readString(5), "!");
  EXPECT_FALSE(latin->good());

  auto utf8 = openMemoryStream(bytesOf("\xC3\xA9\xE2\x82\xAC" "a\xF0\x9F\x98\x80z"));
  utf8->setCodec(TextCodec::Utf8);
  EXPECT_EQ(utf8->readString(2), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(utf8->readString(2), "a\xF0\x9F\x98\x80");
  // Two characters take 2 + 3 bytes and the next two take 1 + 4 bytes, so the position is 10.
  EXPECT_EQ(utf8->pos(), 10);
  // A truncated character: its lead byte counts alone and the next byte is kept.
  auto broken = openMemoryStream(bytesOf("\xC3" "ab"));
  broken->setCodec(TextCodec::Utf8);
  // The lone lead byte decodes as its own code point and comes out as two UTF-8 bytes.
  EXPECT_EQ(broken->readString(2), "\xC3\x83" "a");
  EXPECT_EQ(broken->readString(1), "b");
}

TEST(Stream, MemoryStreamsSeekGrowAndShareTheirBank) {
  auto bank = std::make_shared<std::vector<uint8_t>>(bytesOf("abcdef"));
  // The stream writes through to the same vector the caller holds, so the bank shows every write
  // immediately.
  auto s = openMemoryStream(bank);
  EXPECT_EQ(s->size(), 6);
  ASSERT_TRUE(s->seek(4));
  s->writeString("XYZ");
  EXPECT_EQ(textOf(*bank), "abcdXYZ");
  EXPECT_EQ(s->pos(), 7);
  EXPECT_FALSE(s->seek(-1));
  // Seeking past the end (9 of 7) is allowed; the write then fills the gap with zero bytes. A
  // negative seek is refused.
  ASSERT_TRUE(s->seek(9));
  s->writeByte('!');
  EXPECT_EQ(textOf(*bank), std::string("abcdXYZ\0\0!", 10));
  char buffer[4];
  ASSERT_TRUE(s->seek(8));
  // read returns the number of bytes actually available, 2 from position 8 of 10.
  EXPECT_EQ(s->read(buffer, 4), 2u);
}

TEST(Stream, FileStreamModes) {
  TempDir dir;
  const std::string path = dir.file("f.bin");
  EXPECT_EQ(openFileStream(path, OpenMode::Read), nullptr);
  EXPECT_EQ(openFileStream(dir.path(), OpenMode::Read), nullptr);
  EXPECT_EQ(openFileStream(dir.path(), OpenMode::Write), nullptr);
  // Opening fails for a missing file in Read mode, for a directory in any mode, and for a path
  // whose parent folder is missing.
  EXPECT_EQ(openFileStream(dir.file("no/such"), OpenMode::Write), nullptr);
  {
    auto w = openFileStream(path, OpenMode::Write, TextCodec::Utf8);
    ASSERT_TRUE(w);
    w->writeInt(42);
    w->writeLine("h\xC3\xA9");
    // 4 bytes for the int, 3 for the UTF-8 text and 2 for CR LF make 9.
    EXPECT_EQ(w->pos(), 9);
    EXPECT_EQ(w->size(), 9);
    char c;
    EXPECT_EQ(w->read(&c, 1), 0u);  // write only
  }
  {
    auto r = openFileStream(path, OpenMode::Read, TextCodec::Utf8);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 9);
    EXPECT_EQ(r->readInt(), 42);
    EXPECT_FALSE(r->eof());
    EXPECT_EQ(r->readLine(), "h\xC3\xA9");
    EXPECT_TRUE(r->eof());
    r->writeInt(1);  // read only
    EXPECT_FALSE(r->good());
  }
  {
    // ReadWrite keeps the content; reading and writing can alternate.
    auto rw = openFileStream(path, OpenMode::ReadWrite);
    ASSERT_TRUE(rw);
    EXPECT_EQ(rw->readInt(), 42);
    // The write lands at position 4 over the old 'h', and the next read continues at position 5.
    rw->writeByte('H');
    EXPECT_EQ(rw->readByte(), 0xC3);
    ASSERT_TRUE(rw->seek(9));
    rw->writeShort(7);
    // Writing a short at the end (position 9) grows the file to 11 bytes.
    EXPECT_EQ(rw->size(), 11);
    EXPECT_TRUE(rw->good());
  }
  const auto bytes = readFile(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(textOf(*bytes), std::string("\x2A\0\0\0H\xC3\xA9\r\n\x07\0", 11));
  {
    // ReadWrite creates a missing file and leaves it empty.
    auto created = openFileStream(dir.file("new"), OpenMode::ReadWrite);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->size(), 0);
    EXPECT_TRUE(created->eof());
  }
  EXPECT_EQ(fileType(dir.file("new")), FileType::File);
  {
    // Write mode empties an existing file even when nothing is written.
    auto truncating = openFileStream(path, OpenMode::Write);
    ASSERT_TRUE(truncating);
  }
  EXPECT_EQ(fileSize(path), 0);
}

TEST(Stream, ReadsManyLinesFromAFile) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "word" + std::to_string(i) + "\n";
  ASSERT_TRUE(writeFileAtomic(dir.file("words"), text));
  auto s = openFileStream(dir.file("words"), OpenMode::Read);
  ASSERT_TRUE(s);
  int count = 0;
  std::string last;
  while (!s->eof()) {
    last = s->readLine();
    ++count;
  }
  // Exactly 5000 lines: the final LF adds no extra line.
  EXPECT_EQ(count, 5000);
  EXPECT_EQ(last, "word4999");
}

// A file cut shorter after it was opened: the readers' loops (while not at
// the end, read a line) end at the new end instead of reading nothing for
// ever. Each way of reading is tried; the loop is guarded so that a failure
// fails instead of hanging.
TEST(Stream, AFileThatShrinksAfterOpeningEnds) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + "\r\n";
  const std::string path = dir.file("shrinking.ini");
  struct Way {
    const char* what;
    TextCodec codec;
    std::function<void(Stream&)> read;
  } ways[] = {
      {"lines, one byte per character", TextCodec::Latin1, [](Stream& s) { s.readLine(); }},
      {"lines, UTF-8", TextCodec::Utf8, [](Stream& s) { s.readLine(); }},
      {"strings", TextCodec::Utf8, [](Stream& s) { s.readString(3); }},
      {"numbers", TextCodec::Latin1, [](Stream& s) { s.readInt(); }},
  };
  for (const Way& way : ways) {
    ASSERT_TRUE(writeFileAtomic(path, text));
    auto s = openFileStream(path, OpenMode::Read, way.codec);
    ASSERT_TRUE(s);
    // After ten reads, line reads have passed 80 bytes (10 lines of 8), numbers are exactly at 40
    // and strings are at 30, so each way ends up beyond, at or before the new 40-byte end.
    for (int i = 0; i < 10; ++i) way.read(*s);
    ASSERT_EQ(::truncate(path.c_str(), 40), 0);
    int reads = 0;
    // The 100000 bound keeps a stream that never reports eof from looping for ever.
    while (!s->eof() && reads < 100000) {
      way.read(*s);
      ++reads;
    }
    EXPECT_TRUE(s->eof()) << way.what;
    EXPECT_LT(reads, 100000) << way.what;
  }
}

}  // namespace
