#include "platform/Collision.h"

#include <algorithm>
#include <cmath>

#include "platform/Draw.h"

namespace platform {

namespace {

// What was written: a local rectangle 0..w x 0..h placed in the picture as a
// draw would place it, with the opaque pixels of an image frame (none kept
// for a solid rectangle). Shapes are tested at the centres of the picture's
// pixels.
struct Shape {
  float tx = 0, ty = 0;            // position + origin
  float hx = 0, hy = 0;            // handle
  float inv[4] = {1, 0, 0, 1};     // picture -> local matrix
  float w = 0, h = 0;
  std::vector<uint8_t> opaque;     // w * h flags; empty for a solid rectangle
  float minX = 0, minY = 0, maxX = 0, maxY = 0;  // bounds in the picture
  intptr_t id = 0;
  uint32_t layers = 0;

  bool covers(float px, float py) const {
    const float dx = px - tx, dy = py - ty;
    const float lx = hx + inv[0] * dx + inv[1] * dy;
    const float ly = hy + inv[2] * dx + inv[3] * dy;
    if (!(lx >= 0 && ly >= 0 && lx < w && ly < h)) return false;
    if (opaque.empty()) return true;
    return opaque[size_t(int(ly)) * size_t(w) + size_t(int(lx))] != 0;
  }
};

std::vector<Shape> gShapes;

// Places the local rectangle with the drawing state; false when nothing of it
// can be hit (no area, or a scale of 0).
bool place(Shape& s, float x, float y, float hx, float hy) {
  float ix, iy, jx, jy, ox, oy;
  getTransformMatrix(ix, iy, jx, jy);
  getOrigin(ox, oy);
  const float det = ix * jy - iy * jx;
  if (s.w <= 0 || s.h <= 0 || det == 0 || !std::isfinite(det)) return false;
  s.tx = x + ox;
  s.ty = y + oy;
  s.hx = hx;
  s.hy = hy;
  s.inv[0] = jy / det;
  s.inv[1] = -iy / det;
  s.inv[2] = -jx / det;
  s.inv[3] = ix / det;
  s.minX = s.minY = INFINITY;
  s.maxX = s.maxY = -INFINITY;
  const float cx[4] = {0, s.w, s.w, 0}, cy[4] = {0, 0, s.h, s.h};
  for (int k = 0; k < 4; ++k) {
    const float lx = cx[k] - hx, ly = cy[k] - hy;
    const float px = s.tx + lx * ix + ly * iy, py = s.ty + lx * jx + ly * jy;
    s.minX = std::min(s.minX, px);
    s.maxX = std::max(s.maxX, px);
    s.minY = std::min(s.minY, py);
    s.maxY = std::max(s.maxY, py);
  }
  return std::isfinite(s.minX) && std::isfinite(s.maxX) && std::isfinite(s.minY) &&
         std::isfinite(s.maxY);
}

bool overlap(const Shape& a, const Shape& b) {
  const float x0 = std::max(a.minX, b.minX), x1 = std::min(a.maxX, b.maxX);
  const float y0 = std::max(a.minY, b.minY), y1 = std::min(a.maxY, b.maxY);
  if (x0 >= x1 || y0 >= y1) return false;
  for (int py = int(std::floor(y0)); py < int(std::ceil(y1)); ++py) {
    for (int px = int(std::floor(x0)); px < int(std::ceil(x1)); ++px) {
      const float cx = float(px) + 0.5f, cy = float(py) + 0.5f;
      if (a.covers(cx, cy) && b.covers(cx, cy)) return true;
    }
  }
  return false;
}

std::vector<intptr_t> collideAndWrite(Shape shape, uint32_t collideMask, uint32_t writeMask) {
  std::vector<intptr_t> hits;
  if (collideMask != 0) {
    for (const Shape& other : gShapes) {
      if ((other.layers & collideMask) != 0 && overlap(shape, other)) hits.push_back(other.id);
    }
  }
  if (writeMask != 0) {
    shape.layers = writeMask;
    gShapes.push_back(std::move(shape));
  }
  return hits;
}

}  // namespace

std::vector<intptr_t> collideImage(const Image& image, float x, float y, int frame,
                                   uint32_t collideMask, uint32_t writeMask, intptr_t id) {
  if (frame < 0 || frame >= image.frameCount()) return {};
  const Pixmap& pixels = image.pixels(frame);
  Shape shape;
  shape.id = id;
  shape.w = float(pixels.width());
  shape.h = float(pixels.height());
  if (!place(shape, x, y, image.handleX(), image.handleY())) return {};
  shape.opaque.reserve(pixels.pixels().size());
  for (uint32_t p : pixels.pixels()) shape.opaque.push_back(argbA(p) > 0 ? 1 : 0);
  return collideAndWrite(std::move(shape), collideMask, writeMask);
}

std::vector<intptr_t> collideRect(float x, float y, float w, float h, uint32_t collideMask,
                                  uint32_t writeMask, intptr_t id) {
  Shape shape;
  shape.id = id;
  // A rectangle given with a negative size covers the same ground turned round.
  float hx, hy;
  getHandle(hx, hy);
  if (w < 0) {
    hx -= w;
    w = -w;
  }
  if (h < 0) {
    hy -= h;
    h = -h;
  }
  shape.w = w;
  shape.h = h;
  if (!place(shape, x, y, hx, hy)) return {};
  return collideAndWrite(std::move(shape), collideMask, writeMask);
}

void resetCollisions(uint32_t mask) {
  for (Shape& s : gShapes) s.layers &= ~mask;
  std::erase_if(gShapes, [](const Shape& s) { return s.layers == 0; });
}

}  // namespace platform
