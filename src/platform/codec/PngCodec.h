// PNG through libpng, behind ImageCodec.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Pixmap.h"

namespace platform::detail {

bool looksLikePng(std::span<const uint8_t> bytes);
std::optional<Pixmap> decodePng(std::span<const uint8_t> bytes);
// Empty when the pixmap is empty or the encoder fails.
std::vector<uint8_t> encodePngBytes(const Pixmap& pixmap, bool withAlpha);

// Pictures larger than this on a side are refused as damaged rather than
// allocated.
inline constexpr uint32_t kMaxPictureSide = 16384;
inline constexpr uint64_t kMaxPicturePixels = uint64_t(64) << 20;

}  // namespace platform::detail
