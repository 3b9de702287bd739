/*
 * Implements the ARGB pixmap: constructors that check sizes, conversion to and from packed byte
 * layouts, bounds-checked pixel access, and clipped copying. Width and height are either both
 * positive with width*height pixels, or both zero with none. The constructors keep this, and row()
 * depends on it, since it does no checks of its own. window() is built on paste(), so the clipping
 * arithmetic exists only in paste().
 */
#include "platform/Pixmap.h"

#include <algorithm>

namespace platform {

namespace {

int bytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::RGBA8:
    case PixelFormat::BGRA8:
      return 4;
    case PixelFormat::RGB8:
    case PixelFormat::BGR8:
      return 3;
    case PixelFormat::A8:
      return 1;
  }
  // Reached only for a value outside the enum's named cases.
  return 4;
}

}  // namespace

Pixmap::Pixmap(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // A zero or negative side empties both, so e.g. 5 x 0 becomes 0 x 0 and empty() holds.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(size_t(width_) * size_t(height_), fill);
}

Pixmap::Pixmap(int width, int height, std::vector<uint32_t> pixels) {
  // A mismatched count leaves the default 0 x 0 pixmap, and the passed pixels are dropped.
  if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

Pixmap Pixmap::fromBytes(std::span<const uint8_t> bytes, int width, int height,
                         PixelFormat format, int pitch) {
  const int bpp = bytesPerPixel(format);
  if (width <= 0 || height <= 0) return {};
  const size_t rowBytes = size_t(width) * size_t(bpp);
  // A pitch of 0 or below means tightly packed rows.
  const size_t stride = pitch > 0 ? size_t(pitch) : rowBytes;
  // Too few bytes for the rows asked for: nothing is read past the end.
  if (stride < rowBytes || bytes.size() < stride * size_t(height - 1) + rowBytes) return {};

  Pixmap out(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* s = bytes.data() + stride * size_t(y);
    uint32_t* d = out.row(y);
    for (int x = 0; x < width; ++x, s += bpp) {
      switch (format) {
        // Each byte layout is reordered into the ARGB int; the three-byte layouts get alpha 255.
        case PixelFormat::RGBA8: d[x] = argb(s[3], s[0], s[1], s[2]); break;
        case PixelFormat::BGRA8: d[x] = argb(s[3], s[2], s[1], s[0]); break;
        case PixelFormat::RGB8: d[x] = argb(255, s[0], s[1], s[2]); break;
        case PixelFormat::BGR8: d[x] = argb(255, s[2], s[1], s[0]); break;
        case PixelFormat::A8: d[x] = argb(s[0], 255, 255, 255); break;
      }
    }
  }
  return out;
}

std::vector<uint8_t> Pixmap::toBytes(PixelFormat format) const {
  const int bpp = bytesPerPixel(format);
  // The output is exactly pixel count times bytes per pixel, with no row padding; e.g. 2 x 2 in
  // RGB8 gives 12 bytes.
  std::vector<uint8_t> out(pixels_.size() * size_t(bpp));
  uint8_t* d = out.data();
  for (uint32_t p : pixels_) {
    const uint8_t a = uint8_t(argbA(p)), r = uint8_t(argbR(p)), g = uint8_t(argbG(p)),
                  b = uint8_t(argbB(p));
    switch (format) {
      case PixelFormat::RGBA8: d[0] = r; d[1] = g; d[2] = b; d[3] = a; break;
      case PixelFormat::BGRA8: d[0] = b; d[1] = g; d[2] = r; d[3] = a; break;
      case PixelFormat::RGB8: d[0] = r; d[1] = g; d[2] = b; break;
      case PixelFormat::BGR8: d[0] = b; d[1] = g; d[2] = r; break;
      case PixelFormat::A8: d[0] = a; break;
    }
    d += bpp;
  }
  return out;
}

uint32_t Pixmap::read(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Pixmap::write(int x, int y, uint32_t value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = value;
}

void Pixmap::fill(uint32_t value) { std::fill(pixels_.begin(), pixels_.end(), value); }

Pixmap Pixmap::window(int x, int y, int w, int h) const {
  // Parts of the window outside this pixmap keep the new pixmap's 0 fill; a non-positive w or h
  // gives an empty window.
  Pixmap out(w, h);
  // Copying this pixmap onto the window at (-x, -y) clips both ways at once.
  out.paste(*this, -x, -y);
  return out;
}

void Pixmap::paste(const Pixmap& src, int x, int y) {
  // Clips the destination rectangle to both pixmaps; e.g. pasting a 10-wide src at x = -3 into a
  // 5-wide pixmap copies src columns 3..7 to columns 0..4.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + src.width(), width_), y1 = std::min(y + src.height(), height_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int ty = y0; ty < y1; ++ty) {
    const uint32_t* s = src.row(ty - y) + (x0 - x);
    std::copy(s, s + (x1 - x0), row(ty) + x0);
  }
}

Pixmap Pixmap::mirrored(bool horizontal, bool vertical) const {
  Pixmap out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    // Each flag is applied by reading from the mirrored source index, so passing both flags turns
    // the picture half a turn.
    const uint32_t* s = row(vertical ? height_ - 1 - y : y);
    uint32_t* d = out.row(y);
    for (int x = 0; x < width_; ++x) d[x] = s[horizontal ? width_ - 1 - x : x];
  }
  return out;
}

}  // namespace platform
