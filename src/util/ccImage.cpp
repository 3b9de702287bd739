/*
 * Pixel-level helpers and drawing calls over the platform 2D layer, all returning 0 unless they
 * return a value. Copies and compositing read and write Pixmap memory directly, after clipping
 * rectangles against both pixmaps. The drawing calls change shared drawing state (blend, colour,
 * alpha, viewport) and put it back to fixed values afterwards: white, opaque, and alpha or solid
 * blend. They do not restore whatever state was set before the call. Clear and flip calls use
 * ccFlipSync, except ccClsVSync, which always waits.
 */
#include "util/ccImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Collision.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/TShadow.h"

using platform::Image;
using platform::ImagePtr;
using platform::Pixmap;

int ccFlipSync = 1;

int ARGB_Alpha(int argb) { return int((uint32_t(argb) >> 24) & 255u); }
int ARGB_Red(int argb) { return int((uint32_t(argb) >> 16) & 255u); }
int ARGB_Green(int argb) { return int((uint32_t(argb) >> 8) & 255u); }
int ARGB_Blue(int argb) { return int(uint32_t(argb) & 255u); }

// The sum is built in 64 bits so that an alpha of 128 or more does not overflow a signed int. For
// example, a=255 and r=g=b=0 gives 0xFF000000, which comes back as a negative int.
int ARGB_Color(int a, int r, int g, int b) {
  int64_t sum = int64_t(a) * 16777216 + int64_t(r) * 65536 + int64_t(g) * 256 + b;
  return int(uint32_t(uint64_t(sum)));
}

// Returns a new image with the same size, frame count, flags and handle. Each frame is filled by
// assigning the source pixmap to the copy's locked frame. A null image gives null.
ImagePtr ccCopyImage(const ImagePtr& image) {
  if (!image) return nullptr;
  ImagePtr copy = Image::create(image->width(), image->height(), image->frameCount(),
                                image->flags());
  copy->setHandle(image->handleX(), image->handleY());
  for (int f = 0; f < image->frameCount(); ++f) copy->lock(f) = image->pixels(f);
  return copy;
}

namespace {

// The common checks and clipping of the two rectangle copies; false when
// nothing is to be copied.
bool ClipCopy(const Pixmap& src, int sx, int sy, int& width, int& height, const Pixmap& dst,
              int dx, int dy) {
  // A negative origin rejects the copy outright rather than being clipped.
  if (sx < 0 || sy < 0 || dx < 0 || dy < 0 || width <= 0 || height <= 0) return false;
  if (!(sx < src.width() && sy < src.height() && dx < dst.width() && dy < dst.height()))
    return false;
  // Width and height are trimmed to fit both pixmaps. For example, a 100-wide source with sx=90
  // and width 20 becomes width 10.
  if (sx + width > src.width()) width = src.width() - sx;
  if (sy + height > src.height()) height = src.height() - sy;
  if (dx + width > dst.width()) width = dst.width() - dx;
  if (dy + height > dst.height()) height = dst.height() - dy;
  return width > 0 && height > 0;
}

}  // namespace

// Only frame 0 is used. The copy goes row by row because each row is reached through row(), at 4
// bytes per pixel. It returns 0 whether or not anything was copied.
int ccCopyImageRect(const ImagePtr& src, int sx, int sy, int width, int height,
                    const ImagePtr& dst, int dx, int dy) {
  if (!src || !dst) return 0;
  Pixmap& from = src->lock(0, false);
  Pixmap& to = dst->lock(0);
  if (!ClipCopy(from, sx, sy, width, height, to, dx, dy)) return 0;
  for (int row = 0; row < height; ++row)
    std::memcpy(to.row(dy + row) + dx, from.row(sy + row) + sx, size_t(width) * 4);
  return 0;
}

int ccCopyImageToImage(const ImagePtr& src, int sx, int sy, int width, int height,
                       const ImagePtr& dst, int dx, int dy, int mode) {
  if (!src || !dst) return 0;
  Pixmap& from = src->lock(0, false);
  Pixmap& to = dst->lock(0);
  if (!ClipCopy(from, sx, sy, width, height, to, dx, dy)) return 0;
  // The mode is checked after clipping, so mirroring works inside the clipped rectangle.
  if (mode < 0 || mode > 3) return 0;
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      // Bit 1 reads columns from the right. With sx=0, width 4 and j=0, the pixel is read from
      // column 3.
      int px = (mode & 1) ? sx + width - 1 - j : sx + j;
      int py = (mode & 2) ? sy + height - 1 - i : sy + i;
      to.write(dx + j, dy + i, from.read(px, py));
    }
  }
  return 0;
}

// Composites one frame onto a pixmap pixel by pixel, skipping target pixels outside the pixmap. A
// null image throws, but a frame out of range returns 0 and draws nothing.
int ccDrawOnPixmap(const ImagePtr& image, int frame, Pixmap& pixmap, int x, int y,
                   float alpha, float colour) {
  if (!image) throw platform::RuntimeError("image doesnt exist");
  if (frame < 0 || frame >= image->frameCount()) return 0;
  const Pixmap& source = image->pixels(frame);
  for (int i = 0; i < image->width(); ++i) {
    for (int j = 0; j < image->height(); ++j) {
      int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= pixmap.width() || ty >= pixmap.height()) continue;
      uint32_t s = source.read(i, j);
      uint32_t d = pixmap.read(tx, ty);
      // The source alpha is scaled by alpha. When it comes to exactly 255, the destination alpha
      // counts as 0, so an opaque source replaces the pixel.
      double sa = double(platform::argbA(s)) * alpha;
      double da = sa == 255.0 ? 0.0 : double(platform::argbA(d));
      int oa = int(da + sa);
      if (sa == 0.0) continue;
      // A faint source over a transparent pixel adds up to nothing visible.
      if (oa == 0) continue;
      // Example: a source alpha of 255 with alpha 1 gives sa=255, da=0 and oa=255, so each channel
      // becomes colour times the source channel.
      auto blend = [&](int sc, int dc) {
        return int(sa * (colour * sc) / oa + (da / oa) * (da * dc / oa));
      };
      int r = blend(platform::argbR(s), platform::argbR(d));
      int g = blend(platform::argbG(s), platform::argbG(d));
      int b = blend(platform::argbB(s), platform::argbB(d));
      // The output alpha is the sum of both alphas, held at 255.
      pixmap.write(tx, ty, uint32_t(ARGB_Color(oa < 255 ? oa : 255, r, g, b)));
    }
  }
  return 0;
}

// Draws the source rectangle (sx, sy, width, height) of the frame at x, y at the same size.
int ccDrawImageArea(const ImagePtr& image, float x, float y, float sx, float sy, float width,
                    float height, int frame) {
  if (!image) return 0;
  platform::drawSubImageRect(*image, x, y, width, height, sx, sy, width, height, 0, 0,
                             frame);
  return 0;
}

// Builds a new image from a window of frame 0 on each call, then draws it. Sizes of 0 or less draw
// nothing.
int ccDrawImageRect(const ImagePtr& image, int x, int y, int sx, int sy, int width,
                    int height) {
  if (!image || width <= 0 || height <= 0) return 0;
  ImagePtr part = Image::fromPixmap(image->pixels(0).window(sx, sy, width, height));
  if (part) platform::drawImage(*part, float(x), float(y));
  return 0;
}

int ccClipImageToViewport(const ImagePtr& image, float x, float y, float vx, float vy,
                          float vw, float vh, int ox, int oy) {
  if (!image) return 0;
  float w = float(image->width()), h = float(image->height());
  // The image must overlap the viewport; an image that only touches the viewport's left or top
  // edge still passes.
  if (!(x + w >= vx && x < vx + vw && y + h >= vy && y < vy + vh)) return 0;
  // The four values are how far the image sticks out on each side. Example: a 100-wide image at
  // x=-30 in a viewport from 0 to 640 gives cl=30, so source columns 30..99 are drawn at x=0+ox.
  float cl = std::max(0.0f, vx - x);
  float ct = std::max(0.0f, vy - y);
  float cr = std::max(0.0f, (x + w) - (vx + vw));
  float cb = std::max(0.0f, (y + h) - (vy + vh));
  return ccDrawImageArea(image, x + cl + float(ox), y + ct + float(oy), cl, ct, w - cl - cr,
                         h - ct - cb, 0);
}

int ccCopyRect(const ImagePtr& image, int x, int y, int width, int height, int frame) {
  if (!image) return 0;
  // Drawing is limited to the rectangle. Afterwards the viewport always covers the whole screen,
  // whatever it covered before.
  platform::setViewport(x, y, width, height);
  platform::drawImage(*image, float(x), float(y), frame);
  platform::setViewport(0, 0, ScreenWidth, ScreenHeight);
  return 0;
}

int ccDrawImage(const ImagePtr& image, float x, float y, TShadow* shadow) {
  if (!image) return 0;
  // The shadow is drawn first, offset by its X and Y between Apply and Restore, so the image lands
  // on top of it. Only frame 0 is drawn.
  if (shadow != nullptr) {
    shadow->Apply();
    platform::drawImage(*image, x + shadow->X, y + shadow->Y, 0);
    shadow->Restore();
  }
  platform::drawImage(*image, x, y, 0);
  return 0;
}

int ccDrawImageCentred(const ImagePtr& image, TShadow* shadow) {
  if (!image) return 0;
  // Integer halving: on a 640-wide screen, a 101-wide image goes to x=269.
  return ccDrawImage(image, float((ScreenWidth - image->width()) / 2),
                     float((ScreenHeight - image->height()) / 2), shadow);
}

int ccDrawImageLight(const ImagePtr& image, float x, float y, float brightness, float r,
                     float g, float b, int frame) {
  if (!image) return 0;
  platform::setBlend(platform::Blend::Light);
  // Each channel is brightness × 255 × its factor. For example, brightness 0.5 with r=1 gives 127.
  float k = brightness * 255.0f;
  platform::setColor(int(k * r), int(k * g), int(k * b));
  platform::drawImage(*image, x, y, frame);
  platform::setBlend(platform::Blend::Alpha);
  platform::setColor(255, 255, 255);
  return 0;
}

int ccDrawRect(float x, float y, float width, float height, TShadow* shadow) {
  if (shadow != nullptr) {
    int r, g, b;
    platform::getColor(r, g, b);
    shadow->Apply();
    // The shadow rectangle changes colour and alpha. Instead of Restore, the saved colour and full
    // alpha are set back before the real rectangle is drawn.
    platform::drawRect(x + shadow->X, y + shadow->Y, width, height);
    platform::setAlpha(1.0f);
    platform::setColor(r, g, b);
  }
  platform::drawRect(x, y, width, height);
  return 0;
}

int ccDrawRectOutline(int x, int y, int width, int height) {
  float x1 = float(x), y1 = float(y);
  // The far corners are width-1 and height-1 in, so x=10 with width 5 covers columns 10..14.
  float x2 = float(x + width - 1), y2 = float(y + height - 1);
  platform::drawLine(x1, y1, x2, y1, false);
  platform::drawLine(x2, y1, x2, y2, false);
  platform::drawLine(x2, y2, x1, y2, false);
  platform::drawLine(x1, y2, x1, y1, false);
  return 0;
}

// Darkens by drawing a black rectangle at the given alpha. The blend stays Alpha afterwards, with
// white and full alpha set.
int ccDimArea(float alpha, int x, int y, int width, int height) {
  platform::setBlend(platform::Blend::Alpha);
  platform::setColor(0, 0, 0);
  platform::setAlpha(alpha);
  platform::drawRect(float(x), float(y), float(width), float(height));
  platform::setColor(255, 255, 255);
  platform::setAlpha(1.0f);
  return 0;
}

int ccDimScreen(float alpha) { return ccDimArea(alpha, 0, 0, ScreenWidth, ScreenHeight); }

int ccCls(int r, int g, int b) {
  ccClsNoFlip(r, g, b);
  return ccFlip();
}

int ccClsNoFlip(int r, int g, int b) {
  platform::setClsColor(r, g, b);
  platform::cls();
  return 0;
}

// Always flips with 1, ignoring ccFlipSync.
int ccClsVSync(int r, int g, int b) {
  ccClsNoFlip(r, g, b);
  platform::flip(1);
  return 0;
}

int ccFlip() {
  platform::flip(ccFlipSync);
  return 0;
}

// Does nothing.
int ccVWait() { return 0; }

int ccRestoreSolidMode() {
  platform::setBlend(platform::Blend::Solid);
  platform::setAlpha(1.0f);
  platform::setColor(255, 255, 255);
  return 0;
}

int ccCreateFrames(const ImagePtr& image) {
  // The drawing layer makes a frame's texture at its first draw and keeps it
  // across mode changes; there is nothing to do ahead of time.
  (void)image;
  return 0;
}

// A nonzero on centres the handle; 0 puts it back at the top-left corner.
int ccMidhandle(const ImagePtr& image, int on) {
  if (!image) return 0;
  if (on != 0) {
    image->midHandle();
  } else {
    image->setHandle(0, 0);
  }
  return 0;
}

// The smallest power of two not below n, capped at 1<<30. For example, 100 gives 128, and n of 1
// or less gives 1.
int ccPow2Size(int n) {
  int size = 1;
  while (size < n && size < (1 << 30)) size <<= 1;
  return size;
}

// Earlier collision records are cleared even when the image is null. The image is registered, then
// the rectangle is tested against it.
int ccImageRectCollide(const ImagePtr& image, float x, float y, int frame, float rx,
                       float ry, float rw, float rh) {
  platform::resetCollisions();
  if (!image) return 0;
  platform::collideImage(*image, x, y, frame, 0, 1);
  return platform::collideRect(rx, ry, rw, rh, 1, 0).empty() ? 0 : 1;
}
