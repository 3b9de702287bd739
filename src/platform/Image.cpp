/*
 * Images keep one pixmap per frame, created blank, cut from a sheet, or decoded from PNG or JPEG
 * bytes. A large picture read from a file is decoded once to check it, then keeps only its bytes.
 * hold decodes it on first use, or takes pixels back from a texture after releasePixels gave them
 * up. Each write through lock or setPixels bumps the frame's version so that a back end uploads it
 * again. The mask colour and auto mid-handle setting are globals read when images are made.
 */
#include "platform/Image.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/ImageCodec.h"

namespace platform {

namespace {

uint32_t gMaskRgb = 0;  // black until the game sets its own
bool gAutoMidHandle = false;

int resolveFlags(int flags) {
  // Any negative value, not only kDefaultImageFlags, resolves to masked and filtered.
  return flags < 0 ? (kMaskedImage | kFilteredImage) : flags;
}

}  // namespace

// Alpha 0 keeps only the low 24 bits, the form applyMask compares pixels in.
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
  // A frame count of zero or less still makes one frame.
  frames_.resize(size_t(std::max(frames, 1)));
  for (Frame& f : frames_) f.pixmap = Pixmap(width_, height_);
  // The handle uses the size clamped to zero or more.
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

namespace {

// Cell `cell` of a sheet `columns` cells wide.
Pixmap cellOf(const Pixmap& sheet, int cellW, int cellH, int cell) {
  const int columns = sheet.width() / cellW;
  return sheet.window((cell % columns) * cellW, (cell / columns) * cellH, cellW, cellH);
}

}  // namespace

std::shared_ptr<Image> Image::animFromPixmap(const Pixmap& pixmap, int cellW, int cellH,
                                             int first, int count, int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count < 1) return nullptr;
  // For example, a 100 x 64 sheet of 32 x 32 cells has 3 columns and 2 rows, so 6 cells. first 4
  // with count 3 would need cell 6 and is refused.
  const int columns = pixmap.width() / cellW;
  const int cells = columns * (pixmap.height() / cellH);
  if (first + count > cells) return nullptr;
  auto image = create(cellW, cellH, count, flags);
  for (int i = 0; i < count; ++i) image->setPixels(i, cellOf(pixmap, cellW, cellH, first + i));
  return image;
}

std::shared_ptr<Image> Image::fromFileBytes(SharedBytes bytes, int cellW,
                                            int cellH, int first, int count, bool cells,
                                            int flags) {
  // Decoded once here in any case: a damaged file is refused when read, not
  // when first drawn.
  if (!bytes) return nullptr;
  auto pixmap = decodeImage(*bytes);
  if (!pixmap) return nullptr;
  auto image = cells ? animFromPixmap(*pixmap, cellW, cellH, first, count, flags)
                     : fromPixmap(*pixmap, flags);
  if (!image) return nullptr;
  // Set after setPixels, which clears fromFile, so these frames may later release their pixels to
  // a texture.
  for (Frame& f : image->frames_) f.fromFile = true;
  // The product is taken in 64 bits so that it cannot overflow int. A 64 x 64 single frame (4096)
  // stays encoded; 63 x 64 keeps its pixels.
  const int64_t pixels = int64_t(image->width_) * image->height_ * image->frameCount();
  if (pixels >= kLazyDecodePixels) {
    auto encoded = std::make_unique<Encoded>();
    encoded->bytes = std::move(bytes);
    encoded->cellW = cellW;
    encoded->cellH = cellH;
    encoded->first = first;
    encoded->cells = cells;
    // Captured now, so a later setMaskColor does not change how this picture is masked when it is
    // decoded.
    encoded->maskRgb = gMaskRgb;
    image->encoded_ = std::move(encoded);
    for (Frame& f : image->frames_) {
      f.pixmap = Pixmap();
      // Not held, so the first hold of any frame runs decodeFile.
      f.held = false;
    }
  }
  return image;
}

namespace {

Image::SharedBytes copyOf(std::span<const uint8_t> bytes) {
  return std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

Image::SharedBytes readShared(const std::string& path) {
  auto bytes = readFile(path);
  return bytes ? std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)) : nullptr;
}

}  // namespace

std::shared_ptr<Image> Image::load(const std::string& path, int flags) {
  return loadShared(readShared(path), flags);
}

std::shared_ptr<Image> Image::loadFromMemory(std::span<const uint8_t> bytes, int flags) {
  return loadShared(copyOf(bytes), flags);
}

std::shared_ptr<Image> Image::loadAnim(const std::string& path, int cellW, int cellH,
                                       int first, int count, int flags) {
  return loadAnimShared(readShared(path), cellW, cellH, first, count, flags);
}

std::shared_ptr<Image> Image::loadAnimFromMemory(std::span<const uint8_t> bytes, int cellW,
                                                 int cellH, int first, int count,
                                                 int flags) {
  return loadAnimShared(copyOf(bytes), cellW, cellH, first, count, flags);
}

std::shared_ptr<Image> Image::loadShared(SharedBytes bytes, int flags) {
  return fromFileBytes(std::move(bytes), 0, 0, 0, 1, false, flags);
}

std::shared_ptr<Image> Image::loadAnimShared(SharedBytes bytes, int cellW, int cellH,
                                             int first, int count, int flags) {
  return fromFileBytes(std::move(bytes), cellW, cellH, first, count, true, flags);
}

void Image::decodeFile() const {
  // encoded_ is emptied before decoding, so a second call, or a hold made during this one, finds
  // nothing to decode.
  std::unique_ptr<Encoded> encoded = std::move(encoded_);
  if (!encoded) return;
  // The bytes decoded once when read; should they fail now, the frames
  // stay transparent.
  auto pixmap = decodeImage(*encoded->bytes);
  encoded->bytes.reset();
  for (int i = 0; i < frameCount(); ++i) {
    const Frame& f = frames_[size_t(i)];
    // A frame already holding pixels keeps them.
    if (f.held) continue;
    if (pixmap) {
      // Without cells the image has one frame, so the decoded pixmap is moved only once.
      f.pixmap = encoded->cells ? cellOf(*pixmap, encoded->cellW, encoded->cellH,
                                         encoded->first + i)
                                : std::move(*pixmap);
    }
    // A failed decode, or one of another size, leaves a transparent frame of the image's size.
    if (f.pixmap.width() != width_ || f.pixmap.height() != height_) {
      f.pixmap = Pixmap(width_, height_);
    } else if (masked()) {
      applyMask(f.pixmap, encoded->maskRgb);
    }
    f.held = true;
  }
}

void Image::hold(int frame) const {
  const Frame& f = frames_[size_t(frame)];
  if (f.held) return;
  if (encoded_) decodeFile();
  // decodeFile has filled this frame; otherwise its pixels are in its texture, or it has none.
  if (f.held) return;
  Pixmap back;
  const bool given = f.texture && f.texture->givePixels(back) && back.width() == width_ &&
                     back.height() == height_;
  // Pixels the texture cannot give back, or of the wrong size, become a blank transparent frame.
  f.pixmap = given ? std::move(back) : Pixmap(width_, height_);
  f.held = true;
}

void Image::releasePixels(int frame) const {
  if (frame < 0 || frame >= frameCount()) return;
  const Frame& f = frames_[size_t(frame)];
  // Only an unwritten file frame whose texture agrees to keep the pixels gives them up; hold can
  // then take them back.
  if (!f.held || !f.fromFile || !f.texture || !f.texture->keepPixels()) return;
  f.pixmap = Pixmap();
  f.held = false;
}

bool Image::holdsPixels(int frame) const {
  return frame >= 0 && frame < frameCount() && frames_[size_t(frame)].held;
}

const Pixmap& Image::pixels(int frame) const {
  static const Pixmap empty;
  if (frame < 0 || frame >= frameCount()) return empty;
  hold(frame);
  return frames_[size_t(frame)].pixmap;
}

Pixmap& Image::lock(int frame, bool forWrite) {
  if (frame < 0 || frame >= frameCount()) {
    // Writes through a lock of a missing frame go nowhere.
    static Pixmap scratch;
    // Reset on each call so that writes through an earlier bad lock do not show.
    scratch = Pixmap();
    return scratch;
  }
  hold(frame);
  Frame& f = frames_[size_t(frame)];
  if (forWrite) {
    ++f.version;
    // A written frame is no longer as read from the file, so releasePixels keeps its pixels from
    // then on.
    f.fromFile = false;
  }
  return f.pixmap;
}

void Image::setPixels(int frame, const Pixmap& pixmap) {
  if (frame < 0 || frame >= frameCount()) return;
  if (encoded_) decodeFile();
  Frame& f = frames_[size_t(frame)];
  if (pixmap.width() == width_ && pixmap.height() == height_) {
    f.pixmap = pixmap;
  } else {
    // The frame keeps the image's size: the rest stays transparent.
    f.pixmap = Pixmap(width_, height_);
    f.pixmap.paste(pixmap, 0, 0);
  }
  // The mask colour current at this call is used, not the one captured when the file was read.
  if (masked()) applyMask(f.pixmap, gMaskRgb);
  f.held = true;
  f.fromFile = false;
  ++f.version;
}

uint64_t Image::version(int frame) const {
  if (frame < 0 || frame >= frameCount()) return 0;
  return frames_[size_t(frame)].version;
}

std::shared_ptr<TextureBase>& Image::texture(int frame) const {
  if (frame < 0 || frame >= frameCount()) {
    static std::shared_ptr<TextureBase> none;
    // Reset on each call, so a value stored through an earlier out-of-range reference is not
    // handed out again.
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

void Image::applyMask(Pixmap& pixmap, uint32_t maskRgb) const {
  for (uint32_t& p : pixmap.pixels()) {
    // Alpha is ignored in the match; a matching pixel becomes 0, fully transparent black.
    if ((p & 0x00FFFFFFu) == maskRgb) p = 0;
  }
}

}  // namespace platform
