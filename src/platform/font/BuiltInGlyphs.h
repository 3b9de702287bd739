// The pictures of the built-in font (see BuiltInGlyphs.cpp).
#pragma once

#include <cstdint>

namespace platform::detail {

inline constexpr int kBuiltInCellWidth = 8;
inline constexpr int kBuiltInCellHeight = 13;
inline constexpr int kBuiltInAscent = 11;
inline constexpr int kBuiltInGlyphCount = 95 + 96;  // 32..126 and 160..255

extern const uint8_t kBuiltInGlyphs[kBuiltInGlyphCount][kBuiltInCellHeight];
// The code point of a glyph of the table.
uint32_t builtInCodePoint(int index);

}  // namespace platform::detail
