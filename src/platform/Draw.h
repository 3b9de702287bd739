// The 2D drawing layer: drawing state and drawing calls in the coordinates of
// the game's logical picture (800 x 600, y downwards).
//
// A draw call is turned into a DrawCall (what was asked, with the state it was
// asked in, plus the transformed corners) and handed to the current Renderer.
// The OpenGL back end batches them; the headless back end records them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace platform {

class ImageFont;

// The game's logical picture.
inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;

enum class Blend { Mask = 1, Solid = 2, Alpha = 3, Light = 4, Shade = 5 };

struct Vertex {
  float x = 0, y = 0;  // picture coordinates
  float u = 0, v = 0;  // texture coordinates in 0..1 of the frame
};

struct DrawCall {
  enum class Kind { Image, Rect, Line, Oval, Plot, Text };
  Kind kind = Kind::Image;
  const Image* image = nullptr;  // Image and glyph draws
  int frame = 0;
  float x = 0, y = 0;            // the position given to the call
  float w = 0, h = 0;            // size drawn (image size for plain image draws)
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // source rectangle in the frame
  float x2 = 0, y2 = 0;          // line end
  std::string text;              // Text draws, UTF-8
  // State at the time of the call.
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  Blend blend = Blend::Mask;
  float rotation = 0, scaleX = 1, scaleY = 1;
  float originX = 0, originY = 0, handleX = 0, handleY = 0;
  float lineWidth = 1;     // line draws: the width in pixels
  bool lastPixel = true;   // line draws: whether the end point is drawn
  // Corners (triangle fan) in picture coordinates after the transform:
  // 4 for images and rects, 2 for lines, 1 for a plot, many for ovals.
  std::vector<Vertex> vertices;
  bool partOfText = false;  // glyph draws that a Text call produced
};

struct FrameStats {
  int drawCalls = 0;     // calls submitted by the game in the frame
  int batches = 0;       // flushes to the graphics driver (draw calls of GL)
  int textureBinds = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void submit(const DrawCall& call) = 0;
  virtual void clear(int r, int g, int b) = 0;  // within the viewport
  virtual void setViewport(int x, int y, int w, int h) = 0;
  // sync: 1 waits for the vertical blank (paced by the clock at the
  // display's rate where the display cannot wait), 0 does not, -1 paces by
  // the clock.
  virtual void present(int sync) = 0;
  // Back-buffer pixels of the rectangle, picture coordinates.
  virtual Pixmap readBack(int x, int y, int w, int h) = 0;
  // Counters of the last presented frame.
  virtual FrameStats lastFrameStats() const = 0;
};

// The renderer of the open graphics (set by the back ends).
Renderer* renderer();
void setRenderer(Renderer* r);

// Drawing state. It starts as colour white, alpha 1, alpha blending,
// rotation 0, scale 1, origin and handle 0, the whole picture as viewport,
// clear colour black, line width 1.
//
// Placement: a local point p of what is drawn (its top-left corner is (0, 0))
// lands at position + origin + M * (p - handle), M being the matrix below.
// Plots take only position + origin.
void setColor(int r, int g, int b);  // each clamped to 0..255
void getColor(int& r, int& g, int& b);
void setAlpha(float alpha);          // clamped to 0..1
float getAlpha();
void setBlend(Blend blend);
Blend getBlend();
void setRotation(float degrees);
float getRotation();
void setScale(float sx, float sy);
void getScale(float& sx, float& sy);
void setTransform(float degrees, float sx, float sy);
// M = [ix iy; jx jy] = [cos*sx, -sin*sy; sin*sx, cos*sy], rotation clockwise
// on screen (y down).
void getTransformMatrix(float& ix, float& iy, float& jx, float& jy);
void setOrigin(float x, float y);
void getOrigin(float& x, float& y);
void setHandle(float x, float y);  // for rects, ovals, lines and text
void getHandle(float& x, float& y);
void setViewport(int x, int y, int w, int h);
void getViewport(int& x, int& y, int& w, int& h);
void setClsColor(int r, int g, int b);
void getClsColor(int& r, int& g, int& b);
void setLineWidth(float width);
float getLineWidth();
// Resets every field above to its starting value.
void resetDrawState();

// Drawing. Frames out of range and null images draw nothing.
void cls();
void flip(int sync);
void drawImage(const Image& image, float x, float y, int frame = 0);
void drawImageRect(const Image& image, float x, float y, float w, float h,
                   int frame = 0);
// Draws the source rectangle (sx, sy, sw, sh) of the frame into (x, y, w, h),
// with (hx, hy) as the handle inside the drawn rectangle.
void drawSubImageRect(const Image& image, float x, float y, float w, float h,
                      float sx, float sy, float sw, float sh, float hx = 0,
                      float hy = 0, int frame = 0);
void drawRect(float x, float y, float w, float h);
void drawLine(float x, float y, float x2, float y2, bool lastPixel = true);
void drawOval(float x, float y, float w, float h);
void plot(float x, float y);

// Text in the current image font (the built-in font when none is set). A
// Text call is submitted, then one page draw per glyph (partOfText); the text
// box is 0..textWidth x 0..font height, its top-left at the position.
void setImageFont(std::shared_ptr<ImageFont> font);
std::shared_ptr<ImageFont> getImageFont();
void drawText(const std::string& text, float x, float y);
float textWidth(const std::string& text);
float textHeight(const std::string& text);

// Back-buffer grabs, between frames: into a frame of an image (its size; the
// mask applies to a masked image) or into a new pixmap. With no renderer the
// pixels are transparent black.
void grabImage(Image& image, int x, int y, int frame = 0);
Pixmap grabPixmap(int x, int y, int w, int h);

FrameStats lastFrameStats();

}  // namespace platform
