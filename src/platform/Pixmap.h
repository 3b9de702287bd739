// Pixmaps: a frame's pixels in memory, as 32-bit ARGB ints.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Byte layouts that pixmaps convert from and to. The pixmap itself always
// holds ARGB ints: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
enum class PixelFormat { RGBA8, RGB8, BGR8, BGRA8, A8 };

inline constexpr uint32_t argb(int a, int r, int g, int b) {
  return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) |
         (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
inline constexpr int argbA(uint32_t p) { return int(p >> 24); }
inline constexpr int argbR(uint32_t p) { return int((p >> 16) & 255); }
inline constexpr int argbG(uint32_t p) { return int((p >> 8) & 255); }
inline constexpr int argbB(uint32_t p) { return int(p & 255); }

class Pixmap {
 public:
  Pixmap() = default;
  Pixmap(int width, int height, uint32_t fill = 0);
  // Takes the pixels, row by row; a count that does not match the size
  // answers an empty pixmap.
  Pixmap(int width, int height, std::vector<uint32_t> pixels);

  // Reads rows of `format` bytes; `pitch` is the source row length in bytes
  // (0: tightly packed). Formats without alpha come in opaque; A8 comes in
  // white with the byte as alpha. Too few bytes answer an empty pixmap.
  static Pixmap fromBytes(std::span<const uint8_t> bytes, int width, int height,
                          PixelFormat format, int pitch = 0);
  // Tightly packed rows in `format`.
  std::vector<uint8_t> toBytes(PixelFormat format) const;

  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return width_ * 4; }  // bytes per row
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // Out-of-range reads answer 0; out-of-range writes are ignored.
  uint32_t read(int x, int y) const;
  void write(int x, int y, uint32_t argb);

  uint32_t* row(int y) { return pixels_.data() + size_t(y) * size_t(width_); }
  const uint32_t* row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }
  std::vector<uint32_t>& pixels() { return pixels_; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

  void fill(uint32_t argb);
  // A copy of the rectangle, clipped to the pixmap (areas outside are 0).
  Pixmap window(int x, int y, int w, int h) const;
  // Copies `src` with its top-left at (x, y), clipped; no blending.
  void paste(const Pixmap& src, int x, int y);
  Pixmap mirrored(bool horizontal, bool vertical) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace platform
