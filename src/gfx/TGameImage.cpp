/*
 * Wraps a drawing-layer picture with its name, size and handle position, and estimates its memory.
 * The factories make an instance and then load a file, load a strip of frames, or adopt an image
 * already in memory. Each path reads the size and then sets the handle. While the shared
 * AutoPrecache flag is non-zero, the file loaders also prepare the frames at once. Without an
 * image, size, draw, precache and the memory estimates do nothing or give 0, though the handle
 * flag is still recorded.
 */
#include "gfx/TGameImage.h"

#include <cstdint>
#include <limits>

#include "gfx/CoreServices.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Text.h"

int TGameImage::AutoPrecache = 0;

namespace {
// Caps a 64-bit byte count at the largest int so a huge image reports that maximum instead of
// wrapping.
int clampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return int(v);
}
// Builds the key from a path: the folder and extension are stripped and the rest is upper-cased.
std::string nameOf(const std::string& path) {
  return platform::toUpper(platform::stripExt(platform::stripDir(path)));
}
}  // namespace

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags,
                                               int midHandle) {
  auto img = std::make_shared<TGameImage>();
  img->Load(path, flags, midHandle);
  return img;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const std::string& path, int cellWidth,
                                                   int cellHeight, int firstCell,
                                                   int cellCount, int flags,
                                                   int midHandle) {
  auto img = std::make_shared<TGameImage>();
  // A count of 0 or 1 loads a single picture and ignores the cell sizes and first cell.
  if (cellCount <= 1)
    img->Load(path, flags, midHandle);
  else
    img->LoadAnim(path, cellWidth, cellHeight, firstCell, cellCount, flags, midHandle);
  return img;
}

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(platform::ImagePtr image,
                                                        const std::string& name,
                                                        int midHandle) {
  auto img = std::make_shared<TGameImage>();
  // Unlike the file loaders, this keeps the name exactly as given, without upper-casing it.
  img->name = name;
  img->image = std::move(image);
  img->GetSize();
  img->MidHandle(midHandle);
  return img;
}

int TGameImage::Load(const std::string& path, int flags, int midHandle) {
  name = nameOf(path);
  image = ccLoadBitmap(path, flags);
  // When the load gave no image, GetSize returns early and w and h keep their earlier values.
  GetSize();
  MidHandle(midHandle);
  if (AutoPrecache != 0) Precache();
  return 0;
}

int TGameImage::LoadAnim(const std::string& path, int cellWidth, int cellHeight,
                         int firstCell, int cellCount, int flags, int midHandle) {
  name = nameOf(path);
  image = ccLoadAnimBitmap(path, cellWidth, cellHeight, firstCell, cellCount, flags);
  GetSize();
  MidHandle(midHandle);
  if (AutoPrecache != 0) Precache();
  return 0;
}

int TGameImage::GetSize() {
  if (!image) return 0;
  w = image->width();
  h = image->height();
  // Halving uses integer division before the float conversion, so a width of 5 gives w2 = 2, not
  // 2.5.
  w2 = float(w / 2);
  h2 = float(h / 2);
  return 0;
}

int TGameImage::MidHandle(int flag) {
  if (flag != 0) {
    // A non-zero flag centres the handle and zero puts it at (0, 0); midhandled records the choice
    // even when there is no image.
    if (image) image->midHandle();
    midhandled = 1;
  } else {
    if (image) image->setHandle(0, 0);
    midhandled = 0;
  }
  return 0;
}

int TGameImage::Draw(float x, float y) {
  if (image) platform::drawImage(*image, x, y, 0);
  return 0;
}

int TGameImage::Precache() {
  if (image) ccCreateFrames(image);
  return 0;
}

int TGameImage::CalcRAM() {
  if (!image) return 0;
  // Counts four bytes per pixel per frame: 64 x 32 with 3 frames gives 64*4*32*3 = 24576. The
  // product is formed in 64 bits before the clamp.
  return clampToInt(int64_t(image->width()) * 4 * image->height() * image->frameCount());
}

int TGameImage::CalcVRAM() {
  if (!image) return 0;
  // Same estimate, but each side is first replaced by its ccPow2Size value.
  return clampToInt(int64_t(ccPow2Size(image->width())) * 4 *
                    ccPow2Size(image->height()) * image->frameCount());
}
