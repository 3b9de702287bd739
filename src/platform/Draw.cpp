/*
 * Keeps one global drawing state (colour, alpha, blend, rotation and scale with their matrix,
 * origin, handle, viewport, clear colour, line width) and turns each draw request into a DrawCall
 * that carries a copy of that state plus its corners already placed in the picture, then hands it
 * to the installed Renderer. With no renderer set, draws are dropped, cls and flip do nothing and
 * grabPixmap builds a Pixmap of the asked size without reading anything back. Setting rotation or
 * scale recomputes the matrix used by place(); Collision.cpp reads the same matrix, origin and
 * handle, so shapes written there line up with draws. Text goes out as one Text call for the whole
 * string, then one Image call per visible glyph taken from the font's page.
 */
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ImageFont.h"
#include "platform/System.h"
#include "platform/detail/Utf8Next.h"

namespace platform {

namespace {

// A single instance exists, and resetDrawState puts back these defaults: white, opaque, alpha
// blending, no rotation, unit scale (identity matrix) and a viewport covering the whole picture.
struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  Blend blend = Blend::Alpha;
  float rotation = 0, scaleX = 1, scaleY = 1;
  // The matrix of rotation and scale, kept in step with them.
  float ix = 1, iy = 0, jx = 0, jy = 1;
  float originX = 0, originY = 0, handleX = 0, handleY = 0;
  // Kept here as well as sent to the renderer, so getViewport answers even while no renderer is
  // set.
  int viewX = 0, viewY = 0, viewW = kPictureWidth, viewH = kPictureHeight;
  int clsR = 0, clsG = 0, clsB = 0;
  float lineWidth = 1;
};

DrawState gState;
Renderer* gRenderer = nullptr;
// Stays null until text is first measured or drawn; currentFont then loads the built-in font.
std::shared_ptr<ImageFont> gFont;

// Example: rotation 90 and scale (2, 1) give c about 0 and s = 1, so ix about 0, iy = -1, jx = 2,
// jy about 0; place() then sends local (1, 0) to an offset of about (0, 2).
void updateMatrix() {
  const double radians = double(gState.rotation) * std::numbers::pi / 180.0;
  const float c = float(std::cos(radians)), s = float(std::sin(radians));
  gState.ix = c * gState.scaleX;
  gState.iy = -s * gState.scaleY;
  gState.jx = s * gState.scaleX;
  gState.jy = c * gState.scaleY;
}

// A call of `kind` carrying the drawing state.
DrawCall stateCall(DrawCall::Kind kind) {
  // Copies only the settings the renderer reads per call; the matrix and viewport are not copied,
  // and the caller fills in geometry and vertices.
  DrawCall call;
  call.kind = kind;
  call.r = gState.r;
  call.g = gState.g;
  call.b = gState.b;
  call.alpha = gState.alpha;
  call.blend = gState.blend;
  call.rotation = gState.rotation;
  call.scaleX = gState.scaleX;
  call.scaleY = gState.scaleY;
  call.originX = gState.originX;
  call.originY = gState.originY;
  call.handleX = gState.handleX;
  call.handleY = gState.handleY;
  call.lineWidth = gState.lineWidth;
  return call;
}

// Where the local point (px, py) of something drawn at (x, y) with handle
// (hx, hy) lands in the picture.
Vertex place(float x, float y, float px, float py, float hx, float hy) {
  // Rotation and scale pivot on the handle. Example: identity matrix, origin (0, 0), handle (8,
  // 8), drawn at (100, 50): local (0, 0) lands at (92, 42).
  const float lx = px - hx, ly = py - hy;
  return {x + gState.originX + lx * gState.ix + ly * gState.iy,
          y + gState.originY + lx * gState.jx + ly * gState.jy, 0, 0};
}

// The four corners of the local rectangle (left, top, w, h), as a fan from
// the top-left, with the texture rectangle u0..u1, v0..v1.
void addQuad(DrawCall& call, float x, float y, float left, float top, float w, float h,
             float hx, float hy, float u0 = 0, float v0 = 0, float u1 = 0, float v1 = 0) {
  // Corner order is top-left, top-right, bottom-right, bottom-left; untextured rectangles and text
  // boxes keep the default texture coordinates of 0.
  const float px[4] = {left, left + w, left + w, left};
  const float py[4] = {top, top, top + h, top + h};
  const float u[4] = {u0, u1, u1, u0};
  const float v[4] = {v0, v0, v1, v1};
  call.vertices.reserve(4);
  for (int k = 0; k < 4; ++k) {
    Vertex vertex = place(x, y, px[k], py[k], hx, hy);
    vertex.u = u[k];
    vertex.v = v[k];
    call.vertices.push_back(vertex);
  }
}

// Checked before any texture coordinates are worked out, because those divide by the image's width
// and height.
bool drawableFrame(const Image& image, int frame) {
  return frame >= 0 && frame < image.frameCount() && image.width() > 0 && image.height() > 0;
}

// One image draw: the source rectangle of the frame shown as the local
// rectangle 0..w x 0..h with the handle (hx, hy).
void submitImage(const Image& image, int frame, float x, float y, float w, float h,
                 float sx, float sy, float sw, float sh, float hx, float hy) {
  if (gRenderer == nullptr || !drawableFrame(image, frame)) return;
  DrawCall call = stateCall(DrawCall::Kind::Image);
  call.image = &image;
  call.frame = frame;
  call.x = x;
  call.y = y;
  call.w = w;
  call.h = h;
  call.srcX = sx;
  call.srcY = sy;
  call.srcW = sw;
  call.srcH = sh;
  // Example: a 64x32 image with source (16, 0, 16, 32) gives u from 0.25 to 0.5 and v from 0 to 1.
  const float iw = float(image.width()), ih = float(image.height());
  addQuad(call, x, y, 0, 0, w, h, hx, hy, sx / iw, sy / ih, (sx + sw) / iw, (sy + sh) / ih);
  gRenderer->submit(call);
}

ImageFont& currentFont() {
  if (!gFont) gFont = ImageFont::builtIn();
  return *gFont;
}

}  // namespace

Renderer* renderer() { return gRenderer; }
void setRenderer(Renderer* r) { gRenderer = r; }

void setColor(int r, int g, int b) {
  gState.r = std::clamp(r, 0, 255);
  gState.g = std::clamp(g, 0, 255);
  gState.b = std::clamp(b, 0, 255);
}

void getColor(int& r, int& g, int& b) {
  r = gState.r;
  g = gState.g;
  b = gState.b;
}

void setAlpha(float alpha) {
  // NaN compares false both ways: it becomes 0.
  gState.alpha = alpha > 1 ? 1.0f : (alpha >= 0 ? alpha : 0.0f);
}
float getAlpha() { return gState.alpha; }
void setBlend(Blend blend) { gState.blend = blend; }
Blend getBlend() { return gState.blend; }

void setRotation(float degrees) {
  gState.rotation = degrees;
  updateMatrix();
}
float getRotation() { return gState.rotation; }

void setScale(float sx, float sy) {
  gState.scaleX = sx;
  gState.scaleY = sy;
  updateMatrix();
}

void getScale(float& sx, float& sy) {
  sx = gState.scaleX;
  sy = gState.scaleY;
}

void setTransform(float degrees, float sx, float sy) {
  gState.rotation = degrees;
  gState.scaleX = sx;
  gState.scaleY = sy;
  updateMatrix();
}

void getTransformMatrix(float& ix, float& iy, float& jx, float& jy) {
  ix = gState.ix;
  iy = gState.iy;
  jx = gState.jx;
  jy = gState.jy;
}

void setOrigin(float x, float y) {
  gState.originX = x;
  gState.originY = y;
}

void getOrigin(float& x, float& y) {
  x = gState.originX;
  y = gState.originY;
}

void setHandle(float x, float y) {
  gState.handleX = x;
  gState.handleY = y;
}

void getHandle(float& x, float& y) {
  x = gState.handleX;
  y = gState.handleY;
}

void setViewport(int x, int y, int w, int h) {
  gState.viewX = x;
  gState.viewY = y;
  gState.viewW = w;
  gState.viewH = h;
  // Stored even without a renderer and not clamped; the renderer only hears of it when one is set.
  if (gRenderer != nullptr) gRenderer->setViewport(x, y, w, h);
}

void getViewport(int& x, int& y, int& w, int& h) {
  x = gState.viewX;
  y = gState.viewY;
  w = gState.viewW;
  h = gState.viewH;
}

void setClsColor(int r, int g, int b) {
  gState.clsR = std::clamp(r, 0, 255);
  gState.clsG = std::clamp(g, 0, 255);
  gState.clsB = std::clamp(b, 0, 255);
}

void getClsColor(int& r, int& g, int& b) {
  r = gState.clsR;
  g = gState.clsG;
  b = gState.clsB;
}

void setLineWidth(float width) { gState.lineWidth = width; }
float getLineWidth() { return gState.lineWidth; }

void resetDrawState() {
  // Leaves the renderer and the font alone; the default viewport has to be sent again because the
  // renderer keeps its own.
  gState = DrawState();
  if (gRenderer != nullptr) {
    gRenderer->setViewport(gState.viewX, gState.viewY, gState.viewW, gState.viewH);
  }
}

void cls() {
  if (gRenderer != nullptr) gRenderer->clear(gState.clsR, gState.clsG, gState.clsB);
}

void flip(int sync) {
  checkEndRequest();  // every loop that shows a frame passes here
  if (gRenderer != nullptr) gRenderer->present(sync);
}

void drawImage(const Image& image, float x, float y, int frame) {
  const float w = float(image.width()), h = float(image.height());
  submitImage(image, frame, x, y, w, h, 0, 0, w, h, image.handleX(), image.handleY());
}

void drawImageRect(const Image& image, float x, float y, float w, float h, int frame) {
  // Checked here as well as in submitImage, because the handle below divides by the image size
  // first.
  if (!drawableFrame(image, frame)) return;
  const float iw = float(image.width()), ih = float(image.height());
  // The image's handle is scaled to the drawn size, so the same image point stays at (x, y).
  // Example: a 32x32 image with handle (16, 16) drawn at 64x16 uses handle (32, 8).
  submitImage(image, frame, x, y, w, h, 0, 0, iw, ih, image.handleX() * w / iw,
              image.handleY() * h / ih);
}

void drawSubImageRect(const Image& image, float x, float y, float w, float h, float sx,
                      float sy, float sw, float sh, float hx, float hy, int frame) {
  // The handle is taken as given, in units of the drawn size w x h.
  submitImage(image, frame, x, y, w, h, sx, sy, sw, sh, hx, hy);
}

void drawRect(float x, float y, float w, float h) {
  if (gRenderer == nullptr) return;
  DrawCall call = stateCall(DrawCall::Kind::Rect);
  call.x = x;
  call.y = y;
  call.w = w;
  call.h = h;
  // Rectangles use the state's handle, unlike images, which use their own.
  addQuad(call, x, y, 0, 0, w, h, gState.handleX, gState.handleY);
  gRenderer->submit(call);
}

void drawLine(float x, float y, float x2, float y2, bool lastPixel) {
  if (gRenderer == nullptr) return;
  DrawCall call = stateCall(DrawCall::Kind::Line);
  call.x = x;
  call.y = y;
  call.x2 = x2;
  call.y2 = y2;
  call.lastPixel = lastPixel;
  call.vertices = {place(x, y, 0, 0, gState.handleX, gState.handleY),
                   place(x, y, x2 - x, y2 - y, gState.handleX, gState.handleY)};
  gRenderer->submit(call);
}

void drawOval(float x, float y, float w, float h) {
  if (gRenderer == nullptr) return;
  DrawCall call = stateCall(DrawCall::Kind::Oval);
  call.x = x;
  call.y = y;
  call.w = w;
  call.h = h;
  const float rx = w / 2, ry = h / 2;
  // About one segment per 4 pixels of outline.
  const double around = std::numbers::pi * (std::fabs(rx) + std::fabs(ry));
  // Example: w = h = 100 gives an outline of about 314 pixels, 78.5 before rounding up, so 79
  // segments; the count always stays within 12..180.
  const int segments = std::clamp(int(std::ceil(around / 4)), 12, 180);
  call.vertices.reserve(size_t(segments) + 2);
  // The fan starts at the centre; k runs to segments inclusive, and k % segments makes the last
  // rim point equal the first, which closes the fan. That makes segments + 2 vertices, as
  // reserved.
  call.vertices.push_back(place(x, y, rx, ry, gState.handleX, gState.handleY));
  for (int k = 0; k <= segments; ++k) {
    const double a = 2 * std::numbers::pi * (k % segments) / segments;
    call.vertices.push_back(place(x, y, rx + rx * float(std::cos(a)),
                                  ry + ry * float(std::sin(a)), gState.handleX,
                                  gState.handleY));
  }
  gRenderer->submit(call);
}

void plot(float x, float y) {
  if (gRenderer == nullptr) return;
  DrawCall call = stateCall(DrawCall::Kind::Plot);
  call.x = x;
  call.y = y;
  // Only the origin moves a plot; the handle, rotation and scale are ignored.
  call.vertices = {{x + gState.originX, y + gState.originY, 0, 0}};
  gRenderer->submit(call);
}

void setImageFont(std::shared_ptr<ImageFont> font) { gFont = std::move(font); }

std::shared_ptr<ImageFont> getImageFont() {
  // Loads the built-in font first when none was set.
  currentFont();
  return gFont;
}

void drawText(const std::string& text, float x, float y) {
  if (gRenderer == nullptr) return;
  // Glyph draws point at the font's page: keep the font alive meanwhile.
  const std::shared_ptr<ImageFont> keep = getImageFont();
  const ImageFont& font = *keep;
  const float hx = gState.handleX, hy = gState.handleY;

  DrawCall call = stateCall(DrawCall::Kind::Text);
  call.x = x;
  call.y = y;
  call.w = font.textWidth(text);
  call.h = float(font.height());
  call.text = text;
  // This box spans the whole string's width and the font height at the state's handle; the glyph
  // calls that follow draw the picture.
  addQuad(call, x, y, 0, 0, call.w, call.h, hx, hy);
  gRenderer->submit(call);

  const Image& page = font.page();
  const float pw = float(page.width()), ph = float(page.height());
  // Every glyph draw carries the same state: one call is made and refilled
  // glyph by glyph, its corners kept in the same storage.
  DrawCall glyph = stateCall(DrawCall::Kind::Image);
  glyph.partOfText = true;
  glyph.image = &page;
  float pen = 0;
  for (size_t i = 0; i < text.size();) {
    // utf8Next is the loop's only way forward through the text; the for statement has no step of
    // its own.
    const int index = font.charToGlyph(detail::utf8Next(text, i));
    if (index < 0) continue;  // the font lacks it: no picture, no advance
    const Glyph& g = font.glyph(index);
    // Glyphs without area, such as a space, draw nothing but still move the pen.
    if (g.w > 0 && g.h > 0 && pw > 0 && ph > 0) {
      glyph.vertices.clear();
      glyph.w = float(g.w);
      glyph.h = float(g.h);
      glyph.srcX = float(g.pageX);
      glyph.srcY = float(g.pageY);
      glyph.srcW = float(g.w);
      glyph.srcH = float(g.h);
      // Each glyph sits at the pen plus its own offset inside the string's local rectangle, so the
      // whole string turns and scales about one handle.
      addQuad(glyph, x, y, pen + float(g.x), float(g.y), glyph.w, glyph.h, hx, hy,
              glyph.srcX / pw, glyph.srcY / ph, (glyph.srcX + glyph.srcW) / pw,
              (glyph.srcY + glyph.srcH) / ph);
      // Glyph draws report where their top-left corner landed.
      glyph.x = glyph.vertices[0].x;
      glyph.y = glyph.vertices[0].y;
      gRenderer->submit(glyph);
    }
    pen += float(g.advance);
  }
}

float textWidth(const std::string& text) { return currentFont().textWidth(text); }

// Answers the font height whatever the text holds.
float textHeight(const std::string&) { return float(currentFont().height()); }

void grabImage(Image& image, int x, int y, int frame) {
  if (frame < 0 || frame >= image.frameCount()) return;
  // Reads a rectangle the size of the image, with its top-left corner at (x, y); an out-of-range
  // frame is ignored.
  image.setPixels(frame, grabPixmap(x, y, image.width(), image.height()));
}

Pixmap grabPixmap(int x, int y, int w, int h) {
  if (gRenderer == nullptr) return Pixmap(w, h);
  return gRenderer->readBack(x, y, w, h);
}

FrameStats lastFrameStats() {
  // Without a renderer the answer is default-constructed stats.
  return gRenderer != nullptr ? gRenderer->lastFrameStats() : FrameStats{};
}

}  // namespace platform
