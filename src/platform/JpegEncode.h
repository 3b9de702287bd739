// Writing JPEG pictures (libjpeg), for the data tool's backgrounds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Pixmap.h"

namespace platform {

// Baseline JPEG of the pixmap's colours (alpha dropped), quality 1..100,
// 4:2:0 chroma. Same pixels, same bytes.
std::vector<uint8_t> encodeJpeg(const Pixmap& pixmap, int quality = 90);

}  // namespace platform
