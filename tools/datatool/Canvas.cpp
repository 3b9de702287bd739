/*
 * Builds pictures from vector parts. A Shape returns a signed distance, negative inside, and the
 * set operations combine shapes by taking the min or max of these distances. Mask::of turns a
 * shape into a grid of per-pixel coverage from 0 to 1, and masks can then be blurred, dilated,
 * shifted and combined. A Paint gives a colour at each point, either flat or from gradient stops.
 * Canvas keeps premultiplied floating-point pixels, lays paints through masks and draws glyphs and
 * pixmaps, and pixmap() converts the result back to 8-bit straight-alpha ARGB.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "Output.h"
#include "platform/Text.h"

namespace datatool {

// rgb maps 0..255 channels to 0..1, and hex reads its value as 0xRRGGBB.
Color rgb(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Color hex(uint32_t c, float a) { return rgb(int(c >> 16) & 255, int(c >> 8) & 255, int(c) & 255, a); }
// A linear mix with alpha included: t of 0 gives a, and 1 gives b.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// Both keep the colour's own alpha, so only the RGB moves toward white or black.
Color lighter(Color c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
Color darker(Color c, float t) { return mix(c, {0, 0, 0, c.a}, t); }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// --- shapes

Shape roundRect(float x, float y, float w, float h, float radius) {
  // Distance to a rounded box: q is how far the point lies past the inner rectangle (the box
  // shrunk by the radius) on each axis. Outside, the distance is the length of the positive parts;
  // inside, it is the larger negative part; the radius is then subtracted. The radius is capped at
  // half the shorter side.
  float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
  radius = std::min({radius, hx, hy});
  return [=](float px, float py) {
    float qx = std::fabs(px - cx) - (hx - radius);
    float qy = std::fabs(py - cy) - (hy - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  // Scaled circle: close enough for the gentle ellipses drawn here.
  float k = std::min(rx, ry);
  return [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * k;
  };
}

Shape capsule(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y) {
    float ex = x1 - x0, ey = y1 - y0, wx = x - x0, wy = y - y0;
    float len = ex * ex + ey * ey;
    // t is where the point projects onto the segment, clamped to its ends. A zero-length segment
    // turns the capsule into a circle around x0, y0.
    float t = len > 0 ? std::clamp((wx * ex + wy * ey) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(wx - ex * t, wy - ey * t) - r;
  };
}

Shape polygon(std::vector<std::pair<float, float>> v) {
  return [v](float px, float py) {
    // d starts as the squared distance to the first vertex and is lowered to the nearest edge. The
    // sign flips each time an edge crosses the point's row on the matching side (even-odd rule),
    // so points inside come out negative.
    float d = (px - v[0].first) * (px - v[0].first) + (py - v[0].second) * (py - v[0].second);
    float s = 1.0f;
    // j trails i, so the first pass pairs the last vertex with the first and closes the outline.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
      float wx = px - v[i].first, wy = py - v[i].second;
      float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      float bx = wx - ex * t, by = wy - ey * t;
      d = std::min(d, bx * bx + by * by);
      bool c1 = py >= v[i].second, c2 = py < v[j].second, c3 = ex * wy > ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Shape star(float cx, float cy, float outer, float inner, int points, float rotation) {
  std::vector<std::pair<float, float>> v;
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between outer and inner, 180 / points degrees apart, starting straight up
    // (−90°) plus the rotation. A 5-point star has ten vertices 36° apart.
    float a = float((-90.0 + rotation + i * 180.0 / points) * 3.14159265358979 / 180.0);
    float r = i % 2 == 0 ? outer : inner;
    v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return polygon(v);
}

Shape outline(Shape s, float width) {
  // A band of the given total width, centred on the shape's edge.
  return [=](float x, float y) { return std::fabs(s(x, y)) - width / 2; };
}
// Union takes the nearer surface and intersection the farther one. Subtract intersects a with the
// outside of b.
Shape unite(Shape a, Shape b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Shape intersect(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape subtract(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// A positive by moves the edge outward by that many pixels, and a negative one moves it inward.
Shape grow(Shape s, float by) {
  return [=](float x, float y) { return s(x, y) - by; };
}
// Sampling at the point moved back by the offset moves the shape forward by that offset.
Shape translate(Shape s, float dx, float dy) {
  return [=](float x, float y) { return s(x - dx, y - dy); };
}

// --- paints

namespace {

Color stopAt(const std::vector<Color>& stops, float t) {
  if (stops.size() == 1) return stops[0];
  // t is spread over the segments between stops, and the index is capped one short of the last, so
  // t = 1 ends exactly on the last stop. For example, with three stops t = 0.75 becomes 1.5:
  // segment 1, halfway along.
  t = std::clamp(t, 0.0f, 1.0f) * float(stops.size() - 1);
  size_t i = std::min(size_t(t), stops.size() - 2);
  // For example, f = 0.25 eases to 0.35 × 0.156 + 0.65 × 0.25 ≈ 0.217, a little behind linear,
  // while 0.5 stays 0.5.
  float f = t - float(i);
  f = f * f * (3 - 2 * f) * 0.35f + f * 0.65f;  // a touch of easing between stops
  return mix(stops[i], stops[i + 1], f);
}

}  // namespace

Paint solid(Color c) {
  return [c](float, float) { return c; };
}
Paint linear(float x0, float y0, float x1, float y1, std::vector<Color> stops) {
  // t is the point's projection on the start-to-end vector divided by its squared length, 0 at the
  // start and 1 at the end. A zero-length vector paints the first stop everywhere.
  float dx = x1 - x0, dy = y1 - y0, len = dx * dx + dy * dy;
  return [=](float x, float y) {
    return stopAt(stops, len > 0 ? ((x - x0) * dx + (y - y0) * dy) / len : 0.0f);
  };
}
Paint vertical(float y0, float y1, std::vector<Color> stops) {
  return linear(0, y0, 0, y1, std::move(stops));
}
Paint radial(float cx, float cy, float r, std::vector<Color> stops) {
  // t is the distance from the centre in units of r; past r, the last stop holds.
  return [=](float x, float y) { return stopAt(stops, std::hypot(x - cx, y - cy) / r); };
}

// --- masks

Mask Mask::of(int w, int h, const Shape& s) {
  // Coverage samples the distance at the pixel centre. 0.5 − d gives 1 at half a pixel inside and
  // 0 at half a pixel outside, with a one-pixel ramp between for antialiasing.
  Mask m(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      m(x, y) = std::clamp(0.5f - s(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
    }
  }
  return m;
}

// A separable Gaussian: a normalised kernel reaching 3 sigma runs along the rows into tmp, then
// along the columns, so the cost grows with the radius rather than its square. A sigma of 0 or
// below returns an unchanged copy.
Mask Mask::blurred(float sigma) const {
  if (sigma <= 0) return *this;
  int r = int(std::ceil(sigma * 3));
  std::vector<float> k(size_t(2 * r + 1));
  float sum = 0;
  for (int i = -r; i <= r; ++i) sum += k[size_t(i + r)] = std::exp(-0.5f * i * i / (sigma * sigma));
  for (float& v : k) v /= sum;
  Mask tmp(w_, h_), out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      float s = 0;
      for (int i = -r; i <= r; ++i) s += at(x + i, y) * k[size_t(i + r)];
      tmp(x, y) = s;
    }
  }
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      float s = 0;
      for (int i = -r; i <= r; ++i) s += tmp.at(x, y + i) * k[size_t(i + r)];
      out(x, y) = s;
    }
  }
  return out;
}

Mask Mask::shifted(int dx, int dy) const {
  // Moves the contents by dx, dy: each pixel reads from the one dx, dy back.
  Mask out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) out(x, y) = at(x - dx, y - dy);
  }
  return out;
}

Mask Mask::dilated(float radius) const {
  // A soft-edged max filter. Each tap's weight is 1 up to radius from the centre and falls to 0 at
  // radius + 1; for example, for radius 2 a tap at distance 2.5 weighs 0.5. Each pixel keeps its
  // largest weighted neighbour.
  int r = int(std::ceil(radius + 1));
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      float w = std::clamp(radius + 1.0f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
      if (w > 0) taps.push_back({dx, dy, w});
    }
  }
  Mask out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      float best = 0;
      for (const Tap& t : taps) {
        float v = at(x + t.dx, y + t.dy) * t.weight;
        if (v > best) best = v;
      }
      out(x, y) = best;
    }
  }
  return out;
}

// These loop over this mask's own pixels and index o the same way, so o must be at least this
// size. minus keeps what o leaves uncovered, plus takes the larger coverage, and scaled clamps to
// 0..1.
Mask Mask::times(const Mask& o) const {
  Mask out(w_, h_);
  for (size_t i = 0; i < v_.size(); ++i) out.v_[i] = v_[i] * o.v_[i];
  return out;
}
Mask Mask::minus(const Mask& o) const {
  Mask out(w_, h_);
  for (size_t i = 0; i < v_.size(); ++i) out.v_[i] = v_[i] * (1 - o.v_[i]);
  return out;
}
Mask Mask::plus(const Mask& o) const {
  Mask out(w_, h_);
  for (size_t i = 0; i < v_.size(); ++i) out.v_[i] = std::max(v_[i], o.v_[i]);
  return out;
}
Mask Mask::scaled(float f) const {
  Mask out(w_, h_);
  for (size_t i = 0; i < v_.size(); ++i) out.v_[i] = std::clamp(v_[i] * f, 0.0f, 1.0f);
  return out;
}

// --- fonts and text

std::shared_ptr<platform::ImageFont> font(const std::string& path, int pixelSize) {
  // One font object per path and pixel size, loaded once and shared. The lock covers both the
  // lookup and the load, so concurrent callers never load the same font twice.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  static std::map<std::pair<std::string, int>, std::shared_ptr<platform::ImageFont>> cache;
  auto& f = cache[{path, pixelSize}];
  if (!f) {
    f = platform::ImageFont::loadTrueTypeFile(path, pixelSize);
    if (!f) fail("cannot open the font " + path);
  }
  return f;
}

TextBox measure(const platform::ImageFont& f, const std::string& text, float tracking) {
  // The box starts inverted so that the first inked glyph sets it. Glyphs without pixels, such as
  // spaces, advance the pen without widening the box, and characters with no glyph are skipped
  // entirely.
  TextBox box{1e9f, 1e9f, -1e9f, -1e9f, 0};
  float pen = 0;
  for (uint32_t cp : platform::utf8Decode(text)) {
    int index = f.charToGlyph(cp);
    if (index < 0) continue;
    const platform::Glyph& g = f.glyph(index);
    if (g.w > 0 && g.h > 0) {
      box.x0 = std::min(box.x0, pen + g.x);
      box.x1 = std::max(box.x1, pen + g.x + g.w);
      box.y0 = std::min(box.y0, float(g.y));
      box.y1 = std::max(box.y1, float(g.y + g.h));
    }
    pen += g.advance + tracking;
  }
  // The advance drops the tracking added after the last glyph. When nothing was inked, the box
  // collapses to zeros but keeps the advance.
  box.advance = pen - tracking;
  if (box.x0 > box.x1) box = {0, 0, 0, 0, box.advance};
  return box;
}

// --- canvas

namespace {

// Lays the paint on every pixel the mask covers: `blend` gets the pixel, the
// paint's colour there and its alpha through the coverage times `opacity`.
template <class Blend>
void paintCovered(std::vector<Color>& px, int w, int h, const Mask& m, const Paint& p,
                  float opacity, Blend blend) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float cov = m.at(x, y) * opacity;
      if (cov <= 0) continue;
      Color c = p(x + 0.5f, y + 0.5f);
      float a = std::clamp(c.a * cov, 0.0f, 1.0f);
      blend(px[size_t(y) * w + x], c, a);
    }
  }
}

}  // namespace

// Pixels start fully transparent and are kept premultiplied.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), Color{0, 0, 0, 0}) {}

void Canvas::fill(const Mask& m, const Paint& p, float opacity) {
  // Source-over into premultiplied pixels: the paint's straight colour is scaled by a, and what
  // lies below by 1 − a.
  paintCovered(px_, w_, h_, m, p, opacity, [](Color& d, const Color& c, float a) {
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
  });
}

void Canvas::fill(const Shape& s, const Paint& p, float opacity) {
  fill(Mask::of(w_, h_, s), p, opacity);
}

void Canvas::add(const Mask& m, const Paint& p, float opacity) {
  // Adds the colour instead of covering what is below. Each channel is then held at or below
  // alpha, which keeps the pixel a valid premultiplied value.
  paintCovered(px_, w_, h_, m, p, opacity, [](Color& d, const Color& c, float a) {
    d.r += c.r * a;
    d.g += c.g * a;
    d.b += c.b * a;
    d.a = a + d.a * (1 - a);
    d.r = std::min(d.r, d.a);
    d.g = std::min(d.g, d.a);
    d.b = std::min(d.b, d.a);
  });
}

// Multiplies every channel by the mask, which keeps premultiplied pixels consistent and leaves
// only what the mask covers.
void Canvas::clip(const Mask& m) {
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      float k = m.at(x, y);
      Color& d = px_[size_t(y) * w_ + x];
      d.r *= k;
      d.g *= k;
      d.b *= k;
      d.a *= k;
    }
  }
}

Mask Canvas::textMask(const platform::ImageFont& f, const std::string& text, float x, float y,
                      float tracking) const {
  Mask m(w_, h_);
  const platform::Pixmap& page = f.page().pixels(0);
  // The start is rounded to a whole pixel and each glyph is placed at the rounded pen. Glyphs
  // therefore land on whole pixels while fractional advances still add up.
  float pen = std::round(x);
  int top = int(std::lround(y));
  for (uint32_t cp : platform::utf8Decode(text)) {
    int index = f.charToGlyph(cp);
    if (index < 0) continue;
    const platform::Glyph& g = f.glyph(index);
    int gx = int(std::lround(pen)) + g.x, gy = top + g.y;
    for (int j = 0; j < g.h; ++j) {
      for (int i = 0; i < g.w; ++i) {
        int tx = gx + i, ty = gy + j;
        if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
        float a = platform::argbA(page.read(g.pageX + i, g.pageY + j)) / 255.0f;
        // Taking the max instead of the sum keeps overlapping glyph edges from going past full
        // coverage. Pixels off the canvas are dropped.
        m(tx, ty) = std::max(m.at(tx, ty), a);
      }
    }
    pen += g.advance + tracking;
  }
  return m;
}

Mask Canvas::textCentred(const platform::ImageFont& f, const std::string& text, float cx,
                         float cy, float tracking) const {
  TextBox b = measure(f, text, tracking);
  // Centres the inked box, not the advance, on cx, cy, rounded to whole pixels, so the visible
  // text sits centred whatever its bearings.
  float x = std::round(cx - (b.x0 + b.x1) / 2);
  float y = std::round(cy - (b.y0 + b.y1) / 2);
  return textMask(f, text, x, y, tracking);
}

// Source-over of a straight-alpha pixmap at a whole-pixel offset, with its alpha multiplied by
// opacity. Parts that fall off the canvas are skipped.
void Canvas::draw(const platform::Pixmap& pm, int x, int y, float opacity) {
  for (int j = 0; j < pm.height(); ++j) {
    int ty = y + j;
    if (ty < 0 || ty >= h_) continue;
    for (int i = 0; i < pm.width(); ++i) {
      int tx = x + i;
      if (tx < 0 || tx >= w_) continue;
      uint32_t p = pm.read(i, j);
      float a = platform::argbA(p) / 255.0f * opacity;
      if (a <= 0) continue;
      Color& d = px_[size_t(ty) * w_ + tx];
      d.r = platform::argbR(p) / 255.0f * a + d.r * (1 - a);
      d.g = platform::argbG(p) / 255.0f * a + d.g * (1 - a);
      d.b = platform::argbB(p) / 255.0f * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

void Canvas::drawScaled(const platform::Pixmap& pm, float x, float y, float w, float h) {
  // Box filter: each target pixel averages the source pixels it covers.
  float sx = pm.width() / w, sy = pm.height() / h;
  for (int ty = std::max(0, int(y)); ty < std::min(h_, int(std::ceil(y + h))); ++ty) {
    for (int tx = std::max(0, int(x)); tx < std::min(w_, int(std::ceil(x + w))); ++tx) {
      // u0, v0 is where the target pixel's corner falls in the source. The span reaches one step
      // of sx, sy further and never covers less than one source pixel, so enlarging picks a single
      // pixel, while halving (sx = 2) averages 2 × 2 source pixels.
      float u0 = (tx - x) * sx, v0 = (ty - y) * sy;
      int i0 = std::max(0, int(u0)), j0 = std::max(0, int(v0));
      int i1 = std::min(pm.width(), std::max(i0 + 1, int(std::ceil(u0 + sx))));
      int j1 = std::min(pm.height(), std::max(j0 + 1, int(std::ceil(v0 + sy))));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
          uint32_t p = pm.read(i, j);
          float pa = platform::argbA(p) / 255.0f;
          // Averaged in premultiplied form, so transparent source pixels add no colour.
          r += platform::argbR(p) / 255.0f * pa;
          g += platform::argbG(p) / 255.0f * pa;
          b += platform::argbB(p) / 255.0f * pa;
          a += pa;
          ++n;
        }
      }
      // The averaged colour is already premultiplied, so it goes on as it is over what lies below.
      if (n == 0 || a <= 0) continue;
      r /= n, g /= n, b /= n, a /= n;
      Color& d = px_[size_t(ty) * w_ + tx];
      d.r = r + d.r * (1 - a);
      d.g = g + d.g * (1 - a);
      d.b = b + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

Mask Canvas::alphaMask() const {
  Mask m(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) m(x, y) = px_[size_t(y) * w_ + x].a;
  }
  return m;
}

platform::Pixmap Canvas::pixmap() const {
  platform::Pixmap pm(w_, h_, 0);
  // Premultiplied values are divided by alpha to get back straight colour. Pixels whose alpha
  // rounds to 0 stay 0, which also avoids dividing by zero.
  auto to8 = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const Color& c = px_[size_t(y) * w_ + x];
      int a = to8(c.a);
      if (a == 0) continue;
      float k = 1.0f / c.a;
      pm.write(x, y, platform::argb(a, to8(c.r * k), to8(c.g * k), to8(c.b * k)));
    }
  }
  return pm;
}

}  // namespace datatool
