// Decoding PNG and JPEG pictures, encoding PNG.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

namespace platform {

// PNG or JPEG, told apart by their signatures. Palette, grey and 16-bit PNGs
// are expanded to ARGB. Damaged or unknown data answers nullopt.
std::optional<Pixmap> decodeImage(std::span<const uint8_t> bytes);
std::optional<Pixmap> loadPixmap(const std::string& path);

// 8-bit RGBA PNG, or 8-bit RGB when `withAlpha` is false. Empty for an
// empty pixmap.
std::vector<uint8_t> encodePng(const Pixmap& pixmap, bool withAlpha = true);
// Written whole or not at all (temporary file, then rename).
bool savePng(const Pixmap& pixmap, const std::string& path, bool withAlpha = true);

}  // namespace platform
