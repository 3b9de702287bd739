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

std::string qcLoadTextFile(const std::string& path, int fromArchive) {
  platform::StreamPtr stream;
  if (fromArchive == 0) {
    stream = ccLoadFile(path);
  } else {
    if (pakManager) stream = pakManager->GetStream(path);
    if (!stream) ccRunTimeError("Could not read file '" + path + "'", 1);
  }
  if (!stream) return "";
  const std::string bytes = qcReadAllBytes(*stream);
  stream->close();
  return platform::decodeText(std::span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
