/*
 * Loads a whole file into memory as bytes, either from the file system through ccLoadFile or from
 * the pak archive through pakManager. It then hands the bytes to the platform's text decoders.
 * qcReadAllBytes drains a stream in 4096-byte chunks until a read returns nothing.
 */
#include "publisher/qcStreams.h"

#include <cstdint>
#include <vector>

#include "platform/Text.h"
#include "startup/pakfile/TPakFileManager.h"
#include "util/ccErrors.h"

std::string qcReadAllBytes(platform::Stream& stream) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const size_t n = stream.read(buffer, sizeof buffer);
    if (n == 0) break;
    bytes.append(buffer, n);
  }
  return bytes;
}

namespace {

// Every byte of the file, or of the archive's item of that name.
std::string loadBytes(const std::string& path, int fromArchive) {
  platform::StreamPtr stream;
  if (fromArchive == 0) {
    stream = ccLoadFile(path);
  } else {
    if (pakManager) stream = pakManager->GetStream(path);
    // Raised both when no archive manager exists and when the archive has no item of that name.
    if (!stream) ccRunTimeError("Could not read file '" + path + "'", 1);
  }
  if (!stream) return "";
  const std::string bytes = qcReadAllBytes(*stream);
  stream->close();
  return bytes;
}

// The span only views the string's bytes. The temporary string from loadBytes lives to the end of
// the full decode call, which is all the span needs.
std::span<const uint8_t> spanOf(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string qcLoadTextFile(const std::string& path, int fromArchive) {
  return platform::decodeText(spanOf(loadBytes(path, fromArchive)));
}

std::string qcLoadUtf8TextFile(const std::string& path, int fromArchive) {
  return platform::decodeUtf8Text(spanOf(loadBytes(path, fromArchive)));
}
