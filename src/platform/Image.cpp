#include "platform/Image.h"

#include <algorithm>

#include "platform/ImageCodec.h"

namespace platform {

namespace {

uint32_t gMaskRgb = 0;  // black until the game sets its own
bool gAutoMidHandle = false;

int resolveFlags(int flags) {
  return flags < 0 ? (kMaskedImage | kFilteredImage) : flags;
}

}  // namespace

void setMaskColor(int r, int g, int b) { gMaskRgb = argb(0, r, g, b); }

void getMaskColor(int& r, int& g, int& b) {
  r = argbR(gMaskRgb);
  g = argbG(gMaskRgb);
  b = argbB(gMaskRgb);
}

void setAutoMidHandle(bool on) { gAutoMidHandle = on; }
bool autoMidHandle() { return gAutoMidHandle; }

Image::Image(int width, int height, int frames, int flags)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), flags_(resolveFlags(flags)) {
  frames_.resize(size_t(std::max(frames, 1)));
  for (Frame& f : frames_) f.pixmap = Pixmap(width_, height_);
  if (gAutoMidHandle) midHandle();
}

std::shared_ptr<Image> Image::create(int width, int height, int frames, int flags) {
  return std::make_shared<Image>(width, height, frames, flags);
}

std::shared_ptr<Image> Image::fromPixmap(const Pixmap& pixmap, int flags) {
  auto image = create(pixmap.width(), pixmap.height(), 1, flags);
  image->setPixels(0, pixmap);
  return image;
}

std::shared_ptr<Image> Image::animFromPixmap(const Pixmap& pixmap, int cellW, int cellH,
                                             int first, int count, int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count < 1) return nullptr;
  const int columns = pixmap.width() / cellW;
  const int cells = columns * (pixmap.height() / cellH);
  if (first + count > cells) return nullptr;
  auto image = create(cellW, cellH, count, flags);
  for (int i = 0; i < count; ++i) {
    const int cell = first + i;
    image->setPixels(i, pixmap.window((cell % columns) * cellW, (cell / columns) * cellH,
                                      cellW, cellH));
  }
  return image;
}

std::shared_ptr<Image> Image::load(const std::string& path, int flags) {
  auto pixmap = loadPixmap(path);
  return pixmap ? fromPixmap(*pixmap, flags) : nullptr;
}

std::shared_ptr<Image> Image::loadFromMemory(std::span<const uint8_t> bytes, int flags) {
  auto pixmap = decodeImage(bytes);
  return pixmap ? fromPixmap(*pixmap, flags) : nullptr;
}

std::shared_ptr<Image> Image::loadAnim(const std::string& path, int cellW, int cellH,
                                       int first, int count, int flags) {
  auto pixmap = loadPixmap(path);
  return pixmap ? animFromPixmap(*pixmap, cellW, cellH, first, count, flags) : nullptr;
}

std::shared_ptr<Image> Image::loadAnimFromMemory(std::span<const uint8_t> bytes, int cellW,
                                                 int cellH, int first, int count,
                                                 int flags) {
  auto pixmap = decodeImage(bytes);
  return pixmap ? animFromPixmap(*pixmap, cellW, cellH, first, count, flags) : nullptr;
}

const Pixmap& Image::pixels(int frame) const {
  static const Pixmap empty;
  if (frame < 0 || frame >= frameCount()) return empty;
  return frames_[size_t(frame)].pixmap;
}

Pixmap& Image::lock(int frame, bool forWrite) {
  if (frame < 0 || frame >= frameCount()) {
    // Writes through a lock of a missing frame go nowhere.
    static Pixmap scratch;
    scratch = Pixmap();
    return scratch;
  }
  Frame& f = frames_[size_t(frame)];
  if (forWrite) ++f.version;
  return f.pixmap;
}

void Image::setPixels(int frame, const Pixmap& pixmap) {
  if (frame < 0 || frame >= frameCount()) return;
  Frame& f = frames_[size_t(frame)];
  if (pixmap.width() == width_ && pixmap.height() == height_) {
    f.pixmap = pixmap;
  } else {
    // The frame keeps the image's size: the rest stays transparent.
    f.pixmap = Pixmap(width_, height_);
    f.pixmap.paste(pixmap, 0, 0);
  }
  if (masked()) applyMask(f.pixmap);
  ++f.version;
}

uint64_t Image::version(int frame) const {
  if (frame < 0 || frame >= frameCount()) return 0;
  return frames_[size_t(frame)].version;
}

std::shared_ptr<TextureBase>& Image::texture(int frame) const {
  if (frame < 0 || frame >= frameCount()) {
    static std::shared_ptr<TextureBase> none;
    none.reset();
    return none;
  }
  return frames_[size_t(frame)].texture;
}

uint64_t& Image::textureVersion(int frame) const {
  if (frame < 0 || frame >= frameCount()) {
    static uint64_t none;
    none = 0;
    return none;
  }
  return frames_[size_t(frame)].textureVersion;
}

void Image::applyMask(Pixmap& pixmap) const {
  for (uint32_t& p : pixmap.pixels()) {
    if ((p & 0x00FFFFFFu) == gMaskRgb) p = 0;
  }
}

}  // namespace platform
