/*
 * Reads and rewrites KEY=value lines in UTF-8 text files, and writes single lines to an open
 * stream. Keys are compared upper-cased, and the key is split from the value at "=" by the shared
 * string helpers. A rewrite streams the source line by line into an atomic destination that is
 * committed only when every write succeeded.
 */
#include "util/ccIni.h"

#include "platform/Text.h"
#include "util/ccErrors.h"
#include "util/ccStrings.h"

std::string ccIniSkipByteOrderMark(const std::string& line) {
  return line.rfind("\xEF\xBB\xBF", 0) == 0 ? line.substr(3) : line;
}

std::string ccIniFirstString(const std::string& line) { return ccFirstStringToSub(line, "="); }

std::string ccIniLastString(const std::string& line) { return ccLastStringToSub(line, "="); }

std::string ccReadIniLine(const std::string& path, const std::string& key) {
  std::string wanted = platform::toUpper(key);
  // The settings files are UTF-8 text.
  auto stream = platform::openFileStream(path, platform::OpenMode::Read, platform::TextCodec::Utf8);
  if (!stream) return std::string();
  // The mark is stripped only from the first line read. The end of the file is checked before each
  // read.
  for (bool first = true; !stream->eof(); first = false) {
    std::string line = stream->readLine();
    if (first) line = ccIniSkipByteOrderMark(line);
    if (platform::toUpper(ccIniFirstString(line)) == wanted) return ccIniLastString(line);
  }
  return std::string();
}

int ccWriteIniLine(const std::string& sourcePath, const std::string& destPath,
                   const std::string& key, const std::string& value) {
  std::string wanted = platform::toUpper(key);
  // The source is only read; the destination is replaced whole or not at all.
  auto source =
      platform::openFileStream(sourcePath, platform::OpenMode::Read, platform::TextCodec::Utf8);
  if (!source) return 0;
  auto dest = platform::AtomicFileStream::open(destPath, platform::TextCodec::Utf8);
  if (!dest) return 0;
  while (!source->eof()) {
    std::string line = source->readLine();
    if (platform::toUpper(ccIniFirstString(line)) == wanted) {
      // The replaced line carries the upper-cased key. Every matching line is replaced, not just
      // the first.
      dest->writeLine(wanted + "=" + value);
    } else {
      dest->writeLine(line);
    }
  }
  // Nothing replaces destPath unless all writes succeeded and the commit worked.
  if (!dest->good() || !dest->commit()) return 0;
  ccShareFileOSX(destPath);
  return 1;
}

int ccWriteIniNumber(platform::Stream& stream, const std::string& key, int number) {
  // The key is written upper-cased, which matches the comparison in ccReadIniLine.
  stream.writeLine(platform::toUpper(key) + "=" + std::to_string(number));
  return 0;
}

int ccWriteIniString(platform::Stream& stream, const std::string& key, const std::string& text) {
  stream.writeLine(platform::toUpper(key) + "=" + text);
  return 0;
}
