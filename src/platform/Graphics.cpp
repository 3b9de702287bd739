// Graphics modes and the game window, over the current display.
//
// The window queries keep the bottom-left convention the game computes with.
// The game turns a cursor position into picture coordinates by subtracting
// the drawing area's origin, as if the area were exactly 800 x 600 pixels.
// Since our window can be resized (the picture scaled into it), the answers
// are made so that this arithmetic holds at any size: the origin is placed
// 600 pixels below the drawing area's real top edge, and the cursor is
// reported at that top-left plus its position in the picture. In an
// unscaled window both are the true desktop coordinates.
#include "platform/Graphics.h"

#include <cmath>
#include <vector>

#include "platform/Draw.h"
#include "platform/detail/Display.h"

namespace platform {

namespace {

constexpr int kPictureW = 800;
constexpr int kPictureH = 600;
constexpr int kWindowHandle = 1;  // our only window
// Full screen never changes the display mode, so the rate is nominal.
constexpr int kHertz = 60;

std::unique_ptr<detail::Display> currentDisplay;
bool isOpen = false;
int openDepth = 0;
std::string title;
Pixmap icon;

std::vector<DisplayMode> modes() {
  std::vector<DisplayMode> list;
  int w = 0, h = 0;
  if (!desktopSize(w, h) || w < kPictureW || h < kPictureH) return list;
  for (int depth : {32, 24, 16}) list.push_back({kPictureW, kPictureH, depth, kHertz});
  return list;
}

}  // namespace

namespace detail {

Display* display() { return currentDisplay.get(); }

void setDisplay(std::unique_ptr<Display> d) {
  currentDisplay = std::move(d);
  if (currentDisplay) {
    currentDisplay->setTitle(title);
    if (!icon.empty()) currentDisplay->setIcon(icon);
  }
  isOpen = false;
  openDepth = 0;
}

void resetGraphicsState() {
  isOpen = false;
  openDepth = 0;
}

void abandonDisplay() {
  (void)currentDisplay.release();  // never destroyed: that would talk to it
  setRenderer(nullptr);
  isOpen = false;
  openDepth = 0;
}

}  // namespace detail

int countGraphicsModes() { return int(modes().size()); }

DisplayMode graphicsMode(int index) {
  const auto list = modes();
  if (index < 0 || index >= int(list.size())) return {};
  return list[size_t(index)];
}

bool graphicsModeExists(int width, int height, int depth, int hertz) {
  for (const DisplayMode& m : modes())
    if (m.width == width && m.height == height && m.depth == depth &&
        (hertz == 0 || m.hertz == hertz))
      return true;
  return false;
}

bool openGLAvailable() { return currentDisplay && currentDisplay->openGLAvailable(); }

bool openGraphics(int width, int height, int depth, int hertz) {
  (void)hertz;  // no mode change: the desktop keeps its rate
  if (!currentDisplay || width <= 0 || height <= 0) return false;
  // Full screen shows the picture, so it is offered at the picture's size only.
  if (depth != 0 && !graphicsModeExists(width, height, depth)) return false;
  if (!currentDisplay->open(width, height, depth)) return false;
  isOpen = true;
  openDepth = depth;
  return true;
}

void closeGraphics() {
  if (currentDisplay) currentDisplay->close();
  isOpen = false;
  openDepth = 0;
}

bool graphicsOpen() { return isOpen; }
int graphicsDepth() { return isOpen ? openDepth : 0; }
int graphicsWidth() { return kPictureW; }
int graphicsHeight() { return kPictureH; }

void setAppTitle(const std::string& text) {
  title = text;
  if (currentDisplay) currentDisplay->setTitle(title);
}

std::string appTitle() { return title; }

void setAppIcon(const Pixmap& picture) {
  icon = picture;
  if (currentDisplay && !icon.empty()) currentDisplay->setIcon(icon);
}

bool desktopSize(int& width, int& height) {
  return currentDisplay && currentDisplay->desktopSize(width, height);
}

int keyWindow() { return isOpen && currentDisplay->focused() ? kWindowHandle : 0; }

bool windowOrigin(int handle, int& x, int& y) {
  int left = 0, top = 0, dw = 0, dh = 0;
  if (handle != kWindowHandle || !isOpen || !currentDisplay->clientTopLeft(left, top) ||
      !desktopSize(dw, dh))
    return false;
  x = left;
  y = dh - (top + kPictureH);
  return true;
}

void cursorPosition(int& x, int& y) {
  x = y = 0;
  int dw = 0, dh = 0;
  if (!currentDisplay || !desktopSize(dw, dh)) return;
  double px = 0, py = 0;
  currentDisplay->pointerInPicture(px, py);
  int left = 0, top = 0;
  if (!isOpen || !currentDisplay->clientTopLeft(left, top)) left = top = 0;
  // Whole picture pixels first, as the events report them; the desktop's
  // y then counts up to that pixel row's top edge.
  x = left + int(std::floor(px));
  y = dh - (top + int(std::floor(py)));
}

void showPointer() {
  if (currentDisplay) currentDisplay->setPointerVisible(true);
}

void hidePointer() {
  if (currentDisplay) currentDisplay->setPointerVisible(false);
}

void movePointer(int x, int y) {
  if (currentDisplay) currentDisplay->movePointer(x, y);
}

}  // namespace platform
