// Images: one picture or a strip of equally sized frames, with a handle.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

namespace platform {

// Image flags. kDefaultImageFlags (-1) means masked and filtered.
inline constexpr int kMaskedImage = 1;
inline constexpr int kFilteredImage = 2;
inline constexpr int kMipmappedImage = 4;
inline constexpr int kDynamicImage = 8;
inline constexpr int kDefaultImageFlags = -1;

// Pixels of exactly the mask colour (alpha aside) become transparent (0) when
// a masked image gets its pixels (made, loaded, setPixels; not through a
// lock). Black until set; the game sets (250, 95, 225).
void setMaskColor(int r, int g, int b);
void getMaskColor(int& r, int& g, int& b);

// While on, every image made afterwards gets its handle at its centre.
void setAutoMidHandle(bool on);
bool autoMidHandle();

// What a drawing back end keeps for one frame (a texture). Owned by the image,
// rebuilt when the frame's pixels change.
class TextureBase {
 public:
  virtual ~TextureBase() = default;
  // The image lets its own copy of the pixels go and leaves them to the
  // texture: false when the texture cannot give them back later.
  virtual bool keepPixels() { return false; }
  // Gives the pixels back (the image holds them again); false when it cannot.
  virtual bool givePixels(Pixmap& into) {
    (void)into;
    return false;
  }
};

// Pictures of at least this many pixels, read from a file, keep only their
// file's bytes until a frame is first needed.
inline constexpr int kLazyDecodePixels = 4096;

class Image {
 public:
  // A blank image of `frames` transparent frames.
  static std::shared_ptr<Image> create(int width, int height, int frames = 1,
                                       int flags = kDefaultImageFlags);
  static std::shared_ptr<Image> fromPixmap(const Pixmap& pixmap,
                                           int flags = kDefaultImageFlags);
  // Cuts `count` frames of cellW x cellH from the pixmap, left to right and
  // top to bottom, starting at cell `first`. Answers null when the pixmap
  // holds fewer cells than asked for.
  static std::shared_ptr<Image> animFromPixmap(const Pixmap& pixmap, int cellW,
                                               int cellH, int first, int count,
                                               int flags = kDefaultImageFlags);
  // From a PNG or JPEG file or its bytes; null when it cannot be read.
  static std::shared_ptr<Image> load(const std::string& path,
                                     int flags = kDefaultImageFlags);
  static std::shared_ptr<Image> loadFromMemory(std::span<const uint8_t> bytes,
                                               int flags = kDefaultImageFlags);
  static std::shared_ptr<Image> loadAnim(const std::string& path, int cellW,
                                         int cellH, int first, int count,
                                         int flags = kDefaultImageFlags);
  static std::shared_ptr<Image> loadAnimFromMemory(std::span<const uint8_t> bytes,
                                                   int cellW, int cellH,
                                                   int first, int count,
                                                   int flags = kDefaultImageFlags);
  // The same from bytes that are shared, not copied: a large picture holds
  // on to them (and to whatever owns them) until it is first decoded.
  using SharedBytes = std::shared_ptr<const std::vector<uint8_t>>;
  static std::shared_ptr<Image> loadShared(SharedBytes bytes, int flags = kDefaultImageFlags);
  static std::shared_ptr<Image> loadAnimShared(SharedBytes bytes, int cellW, int cellH,
                                               int first, int count,
                                               int flags = kDefaultImageFlags);

  Image(int width, int height, int frames, int flags);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int frameCount() const { return int(frames_.size()); }
  int flags() const { return flags_; }  // resolved: never -1
  bool masked() const { return (flags_ & kMaskedImage) != 0; }
  bool filtered() const { return (flags_ & kFilteredImage) != 0; }

  // The point of the image that is drawn at the position given to a draw.
  float handleX() const { return handleX_; }
  float handleY() const { return handleY_; }
  void setHandle(float x, float y) { handleX_ = x; handleY_ = y; }
  void midHandle() { setHandle(width_ / 2.0f, height_ / 2.0f); }

  // Pixels of a frame. A lock for writing makes the next draw upload them
  // again. Frames out of range answer an empty pixmap. A picture not yet
  // decoded is decoded here; pixels left to a texture are taken back.
  const Pixmap& pixels(int frame) const;
  Pixmap& lock(int frame, bool forWrite = true);
  void unlock(int frame) { (void)frame; }
  // Replaces a frame's pixels (the mask is applied when the image is masked).
  void setPixels(int frame, const Pixmap& pixmap);
  // Counts writes to a frame; back ends compare it with what they uploaded.
  uint64_t version(int frame) const;

  // Back-end storage of a frame, created by the drawing back end.
  std::shared_ptr<TextureBase>& texture(int frame) const;
  uint64_t& textureVersion(int frame) const;

  // Called by a back end once a frame is in its texture: a frame as read
  // from a file (never written since) lets its pixels go when the texture
  // can give them back, so a picture is held once.
  void releasePixels(int frame) const;
  // Whether the image holds a frame's pixels itself (not only in its file's
  // bytes or in a texture).
  bool holdsPixels(int frame) const;

 private:
  struct Frame {
    mutable Pixmap pixmap;
    mutable bool held = true;  // `pixmap` holds the frame's pixels
    bool fromFile = false;     // as read from a file, never written since
    uint64_t version = 1;
    mutable std::shared_ptr<TextureBase> texture;
    mutable uint64_t textureVersion = 0;
  };
  // A picture's file bytes, and how its frames are cut from them.
  struct Encoded {
    SharedBytes bytes;
    int cellW = 0, cellH = 0, first = 0;
    bool cells = false;
    uint32_t maskRgb = 0;  // the mask colour when the file was read
  };
  // Decodes a file's bytes (null when they are no picture or hold too few
  // cells); a large picture then keeps the bytes instead of its pixels.
  static std::shared_ptr<Image> fromFileBytes(SharedBytes bytes, int cellW,
                                              int cellH, int first, int count, bool cells,
                                              int flags);
  void applyMask(Pixmap& pixmap, uint32_t maskRgb) const;
  void hold(int frame) const;
  void decodeFile() const;

  int width_;
  int height_;
  int flags_;
  float handleX_ = 0;
  float handleY_ = 0;
  std::vector<Frame> frames_;
  mutable std::unique_ptr<Encoded> encoded_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace platform
