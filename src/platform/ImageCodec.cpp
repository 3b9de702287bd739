/*
 * Picks the decoder by signature, checking PNG before JPEG, and wraps file reading and atomic PNG
 * writing around the codec functions.
 */
#include "platform/ImageCodec.h"

#include "platform/Files.h"
#include "platform/codec/JpegCodec.h"
#include "platform/codec/PngCodec.h"

namespace platform {

std::optional<Pixmap> decodeImage(std::span<const uint8_t> bytes) {
  if (detail::looksLikePng(bytes)) return detail::decodePng(bytes);
  if (detail::looksLikeJpeg(bytes)) return detail::decodeJpeg(bytes);
  return std::nullopt;
}

std::optional<Pixmap> loadPixmap(const std::string& path) {
  auto bytes = readFile(path);
  if (!bytes) return std::nullopt;
  return decodeImage(*bytes);
}

std::vector<uint8_t> encodePng(const Pixmap& pixmap, bool withAlpha) {
  return detail::encodePngBytes(pixmap, withAlpha);
}

bool savePng(const Pixmap& pixmap, const std::string& path, bool withAlpha) {
  const std::vector<uint8_t> bytes = encodePng(pixmap, withAlpha);
  // An empty encoding counts as failure, so no file is written.
  return !bytes.empty() && writeFileAtomic(path, bytes);
}

}  // namespace platform
