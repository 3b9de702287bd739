// JPEG through libjpeg, behind ImageCodec.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/Pixmap.h"

namespace platform::detail {

bool looksLikeJpeg(std::span<const uint8_t> bytes);
std::optional<Pixmap> decodeJpeg(std::span<const uint8_t> bytes);

}  // namespace platform::detail
