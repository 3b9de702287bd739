// A small software canvas for the data tool's pictures: shapes as signed
// distance functions (anti-aliased), coverage masks with blur and dilation,
// gradient paints, text from a FreeType image font, and alpha compositing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ImageFont.h"
#include "platform/Pixmap.h"

namespace datatool {

// Straight (not premultiplied) colour, channels 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};
Color rgb(int r, int g, int b, float a = 1.0f);
Color hex(uint32_t rrggbb, float a = 1.0f);
Color mix(Color a, Color b, float t);
Color lighter(Color c, float t);  // toward white
Color darker(Color c, float t);   // toward black
Color withAlpha(Color c, float a);

// Signed distance in pixels: negative inside, positive outside.
using Shape = std::function<float(float x, float y)>;
Shape roundRect(float x, float y, float w, float h, float radius);
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape capsule(float x0, float y0, float x1, float y1, float r);
Shape polygon(std::vector<std::pair<float, float>> points);
// A star of `points` tips; rotation in degrees (0: a tip straight up).
Shape star(float cx, float cy, float outer, float inner, int points, float rotation = 0);
Shape outline(Shape s, float width);  // a band of `width` centred on the edge
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape grow(Shape s, float by);  // negative shrinks
Shape translate(Shape s, float dx, float dy);

// Colour of a paint at a point.
using Paint = std::function<Color(float x, float y)>;
Paint solid(Color c);
// Along the line from (x0, y0) to (x1, y1), through evenly spaced stops.
Paint linear(float x0, float y0, float x1, float y1, std::vector<Color> stops);
Paint vertical(float y0, float y1, std::vector<Color> stops);
Paint radial(float cx, float cy, float r, std::vector<Color> stops);

class Mask {
 public:
  Mask() = default;
  Mask(int w, int h, float v = 0.0f) : w_(w), h_(h), v_(size_t(w) * size_t(h), v) {}
  static Mask of(int w, int h, const Shape& s);

  int width() const { return w_; }
  int height() const { return h_; }
  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : v_[size_t(y) * w_ + x];
  }
  float& operator()(int x, int y) { return v_[size_t(y) * w_ + x]; }

  Mask blurred(float sigma) const;
  Mask shifted(int dx, int dy) const;
  Mask dilated(float radius) const;
  Mask times(const Mask& o) const;     // intersection
  Mask minus(const Mask& o) const;     // this and not o
  Mask plus(const Mask& o) const;      // union
  Mask scaled(float f) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> v_;
};

// Fonts by file and pixel size, loaded once.
std::shared_ptr<platform::ImageFont> font(const std::string& path, int pixelSize);

struct TextBox {
  float x0, y0, x1, y1;  // ink bounds, relative to the pen at the line's top
  float advance;
};
TextBox measure(const platform::ImageFont& f, const std::string& text, float tracking = 0);

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  // Source over, through the mask's coverage times `opacity`.
  void fill(const Mask& m, const Paint& p, float opacity = 1.0f);
  void fill(const Shape& s, const Paint& p, float opacity = 1.0f);
  void add(const Mask& m, const Paint& p, float opacity = 1.0f);  // light
  // Keeps only what lies under the mask (the rest turns transparent).
  void clip(const Mask& m);

  // Text mask with its pen at the line's top-left (x, y).
  Mask textMask(const platform::ImageFont& f, const std::string& text, float x, float y,
                float tracking = 0) const;
  // Text mask whose ink is centred on (cx, cy).
  Mask textCentred(const platform::ImageFont& f, const std::string& text, float cx,
                   float cy, float tracking = 0) const;

  void draw(const platform::Pixmap& pm, int x, int y, float opacity = 1.0f);
  void drawScaled(const platform::Pixmap& pm, float x, float y, float w, float h);
  Mask alphaMask() const;

  platform::Pixmap pixmap() const;

 private:
  int w_, h_;
  std::vector<Color> px_;  // premultiplied
};

}  // namespace datatool
