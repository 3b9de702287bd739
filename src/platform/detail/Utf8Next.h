// Walking UTF-8 text one code point at a time, without making a copy: text is
// measured and drawn every frame. A malformed byte counts as the code point of
// that byte, as utf8Decode (Text.h) takes it.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::detail {

// The code point at `i`; moves `i` past it. `i` must be below text.size().
inline uint32_t utf8Next(std::string_view text, size_t& i) {
  const uint8_t lead = uint8_t(text[i]);
  int extra = 0;
  uint32_t cp = 0, minimum = 0;
  if (lead >= 0xC2 && lead < 0xE0) {
    extra = 1, cp = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2, cp = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    extra = 3, cp = lead & 0x07u, minimum = 0x10000;
  }
  if (extra > 0 && text.size() - i > size_t(extra)) {
    bool ok = true;
    for (int k = 1; k <= extra && ok; ++k) {
      const uint8_t c = uint8_t(text[i + size_t(k)]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    if (ok && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
      i += size_t(extra) + 1;
      return cp;
    }
  }
  ++i;
  return lead;
}

}  // namespace platform::detail
