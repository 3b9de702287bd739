// The OpenGL back end in a real window: a known scene is drawn, read back
// and checked pixel by pixel.
#include <cmath>
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

struct Rgb {
  int r, g, b;
};

::testing::AssertionResult near(const Pixmap& p, int x, int y, Rgb want, int tolerance = 2) {
  const uint32_t got = p.read(x, y);
  if (std::abs(argbR(got) - want.r) <= tolerance && std::abs(argbG(got) - want.g) <= tolerance &&
      std::abs(argbB(got) - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << argbR(got) << "," << argbG(got) << ","
         << argbB(got) << ", expected " << want.r << "," << want.g << "," << want.b;
}

std::shared_ptr<Image> solidImage(int w, int h, uint32_t argbColour, int flags = 0) {
  return Image::fromPixmap(Pixmap(w, h, argbColour), flags);
}

class GLWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init(Backend::Sdl);
    if (!openGraphics(800, 600, 0, 60)) GTEST_SKIP() << "no display with OpenGL";
    resetDrawState();
    setClsColor(kBack.r, kBack.g, kBack.b);
    cls();
  }
  void TearDown() override { closeGraphics(); }
  // The window and context are kept from test to test (init again reuses
  // them) and go at the end.
  static void TearDownTestSuite() { shutdown(); }

  static constexpr Rgb kBack{20, 40, 60};
};

TEST_F(GLWindowTest, DrawsAKnownScene) {
  // Solid rectangles in colours.
  setBlend(Blend::Solid);
  setColor(255, 0, 0);
  drawRect(10, 10, 40, 30);
  setColor(0, 255, 0);
  drawRect(60, 10, 10, 10);

  // A half-transparent image, alpha-blended.
  setBlend(Blend::Alpha);
  setColor(255, 255, 255);
  auto half = solidImage(8, 8, argb(128, 0, 0, 255));
  drawImage(*half, 100, 10);

  // A rotated and scaled image: a 10 x 10 square turned 45 degrees and
  // doubled is a diamond reaching 14 pixels from its middle along the axes.
  auto green = solidImage(10, 10, argb(255, 0, 255, 0));
  green->midHandle();
  setRotation(45);
  setScale(2, 2);
  drawImage(*green, 200, 100);
  setTransform(0, 1, 1);

  // Light adds, shade multiplies.
  setBlend(Blend::Solid);
  setColor(50, 50, 50);
  drawRect(300, 10, 20, 20);
  setColor(200, 100, 50);
  drawRect(330, 10, 20, 20);
  setBlend(Blend::Light);
  setColor(100, 100, 100);
  drawRect(300, 10, 20, 20);
  setBlend(Blend::Shade);
  setColor(128, 128, 128);
  drawRect(330, 10, 20, 20);

  // Mask drops transparent texels and draws the rest without blending.
  Pixmap holes(4, 1, argb(255, 255, 255, 0));
  holes.write(1, 0, argb(0, 255, 255, 0));
  holes.write(2, 0, argb(100, 255, 255, 0));
  auto masked = Image::fromPixmap(holes, 0);
  setBlend(Blend::Mask);
  setColor(255, 255, 255);
  drawImage(*masked, 400, 10);

  // A viewport clips drawing, and a clear stays inside it.
  setBlend(Blend::Solid);
  setViewport(300, 300, 50, 50);
  setColor(255, 255, 0);
  drawRect(280, 280, 100, 100);
  setViewport(400, 300, 20, 20);
  setClsColor(0, 0, 255);
  cls();
  setViewport(0, 0, 800, 600);

  // A line with its last pixel, and a plot.
  setColor(255, 255, 255);
  drawLine(500, 520, 540, 520);
  plot(560, 530);

  const Pixmap p = grabPixmap(0, 0, 800, 600);
  ASSERT_EQ(p.width(), 800);
  EXPECT_TRUE(near(p, 5, 5, kBack, 0));
  EXPECT_TRUE(near(p, 10, 10, {255, 0, 0}, 0));
  EXPECT_TRUE(near(p, 49, 39, {255, 0, 0}, 0));
  EXPECT_TRUE(near(p, 50, 39, kBack, 0));
  EXPECT_TRUE(near(p, 49, 40, kBack, 0));
  EXPECT_TRUE(near(p, 65, 15, {0, 255, 0}, 0));
  EXPECT_EQ(argbA(p.read(5, 5)), 255);

  EXPECT_TRUE(near(p, 103, 13, {10, 20, 158}));

  EXPECT_TRUE(near(p, 200, 100, {0, 255, 0}));
  EXPECT_TRUE(near(p, 200, 88, {0, 255, 0}));
  EXPECT_TRUE(near(p, 212, 100, {0, 255, 0}));
  EXPECT_TRUE(near(p, 208, 92, kBack, 0));  // a corner of the unturned square
  EXPECT_TRUE(near(p, 191, 108, kBack, 0));

  EXPECT_TRUE(near(p, 310, 20, {150, 150, 150}));
  EXPECT_TRUE(near(p, 340, 20, {100, 50, 25}));

  EXPECT_TRUE(near(p, 400, 10, {255, 255, 0}, 0));
  EXPECT_TRUE(near(p, 401, 10, kBack, 0));
  EXPECT_TRUE(near(p, 402, 10, kBack, 0));
  EXPECT_TRUE(near(p, 403, 10, {255, 255, 0}, 0));

  EXPECT_TRUE(near(p, 300, 300, {255, 255, 0}, 0));
  EXPECT_TRUE(near(p, 349, 349, {255, 255, 0}, 0));
  EXPECT_TRUE(near(p, 299, 320, kBack, 0));
  EXPECT_TRUE(near(p, 350, 320, kBack, 0));
  EXPECT_TRUE(near(p, 320, 350, kBack, 0));
  EXPECT_TRUE(near(p, 405, 305, {0, 0, 255}, 0));
  EXPECT_TRUE(near(p, 399, 305, kBack, 0));
  EXPECT_TRUE(near(p, 420, 305, kBack, 0));

  EXPECT_TRUE(near(p, 500, 520, {255, 255, 255}, 0));
  EXPECT_TRUE(near(p, 540, 520, {255, 255, 255}, 0));
  EXPECT_TRUE(near(p, 541, 520, kBack, 0));
  EXPECT_TRUE(near(p, 520, 521, kBack, 0));
  EXPECT_TRUE(near(p, 560, 530, {255, 255, 255}, 0));
  EXPECT_TRUE(near(p, 561, 530, kBack, 0));
}

// A filtered image drawn texel on pixel shows its texels as they are; drawn
// scaled or between pixels in the same frame, it is filtered.
TEST_F(GLWindowTest, FilteredImagesAreFilteredOnlyWhereItShows) {
  // Large, as a background is (small ones are always filtered): columns of
  // black and white.
  Pixmap stripes(200, 100, argb(255, 0, 0, 0));
  for (int y = 0; y < 100; ++y)
    for (int x = 1; x < 200; x += 2) stripes.write(x, y, argb(255, 255, 255, 255));
  auto image = Image::fromPixmap(stripes, kFilteredImage);
  setBlend(Blend::Solid);
  drawImage(*image, 10, 0);                  // texel on pixel
  drawImageRect(*image, 10, 100, 400, 100);  // twice as wide
  drawImage(*image, 10.5f, 200);             // half a pixel to the right
  drawImage(*image, 10, 300);                // texel on pixel again, after them
  const Pixmap p = grabPixmap(0, 0, 40, 400);
  for (int row : {50, 350}) {
    EXPECT_TRUE(near(p, 10, row, {0, 0, 0}, 0)) << row;
    EXPECT_TRUE(near(p, 11, row, {255, 255, 255}, 0)) << row;
    EXPECT_TRUE(near(p, 12, row, {0, 0, 0}, 0)) << row;
    EXPECT_TRUE(near(p, 13, row, {255, 255, 255}, 0)) << row;
  }
  // Scaled: pixels between two texels take some of each.
  const int between = argbR(p.read(12, 150));
  EXPECT_GT(between, 20);
  EXPECT_LT(between, 235);
  // Half a pixel over: each pixel is half one texel, half the next.
  EXPECT_TRUE(near(p, 12, 250, {128, 128, 128}, 4));
  flip(0);
}

TEST_F(GLWindowTest, ReadBackIsInPictureCoordinatesTopRowFirst) {
  setBlend(Blend::Solid);
  setColor(255, 0, 0);
  drawRect(100, 50, 1, 1);
  setColor(0, 0, 255);
  drawRect(101, 51, 1, 1);
  const Pixmap p = grabPixmap(99, 49, 4, 4);
  ASSERT_EQ(p.width(), 4);
  EXPECT_TRUE(near(p, 1, 1, {255, 0, 0}, 0));
  EXPECT_TRUE(near(p, 2, 2, {0, 0, 255}, 0));
  EXPECT_TRUE(near(p, 0, 0, kBack, 0));
  // Beyond the picture: nothing.
  const Pixmap edge = grabPixmap(798, 598, 4, 4);
  EXPECT_TRUE(near(edge, 1, 1, kBack, 0));
  EXPECT_EQ(edge.read(3, 3), 0u);
}

TEST_F(GLWindowTest, WritingAFrameUploadsItAgain) {
  auto image = solidImage(2, 2, argb(255, 255, 0, 0));
  setBlend(Blend::Solid);
  drawImage(*image, 10, 10);
  Pixmap& pixels = image->lock(0);
  pixels.fill(argb(255, 0, 0, 255));
  image->unlock(0);
  drawImage(*image, 20, 10);
  const Pixmap p = grabPixmap(0, 0, 30, 20);
  EXPECT_TRUE(near(p, 10, 10, {255, 0, 0}, 0));
  EXPECT_TRUE(near(p, 20, 10, {0, 0, 255}, 0));
}

TEST_F(GLWindowTest, BatchesUntilTheTextureOrBlendChanges) {
  auto a = solidImage(4, 4, argb(255, 255, 0, 0));
  auto b = solidImage(4, 4, argb(255, 0, 255, 0));
  setBlend(Blend::Alpha);
  for (int i = 0; i < 10; ++i) drawImage(*a, float(i * 5), 0);  // one batch
  drawRect(0, 100, 5, 5);                                       // joins it
  for (int i = 0; i < 10; ++i) drawImage(*b, float(i * 5), 10);  // a new texture
  setBlend(Blend::Light);
  drawImage(*b, 0, 20);  // a new blend
  flip(0);
  const FrameStats stats = lastFrameStats();
  EXPECT_EQ(stats.drawCalls, 22);
  EXPECT_EQ(stats.batches, 3);
  EXPECT_EQ(stats.textureBinds, 2);
}

TEST_F(GLWindowTest, ImagesStayDrawableAcrossFullScreenAndBack) {
  auto image = solidImage(6, 6, argb(255, 255, 128, 0));
  setBlend(Blend::Solid);
  drawImage(*image, 50, 50);
  flip(0);
  const TextureBase* texture = image->texture(0).get();
  ASSERT_NE(texture, nullptr);

  for (int depth : {32, 0}) {
    if (depth == 0) closeGraphics();
    ASSERT_TRUE(openGraphics(800, 600, depth, 60));
    EXPECT_EQ(graphicsDepth(), depth);
    cls();
    drawImage(*image, 60, 60);
    const Pixmap p = grabPixmap(0, 0, 100, 100);
    EXPECT_TRUE(near(p, 62, 62, {255, 128, 0}, 0)) << "depth " << depth;
    EXPECT_TRUE(near(p, 52, 52, kBack, 0)) << "depth " << depth;
    flip(0);
    EXPECT_EQ(image->texture(0).get(), texture) << "texture made again at depth " << depth;
  }
}

TEST_F(GLWindowTest, TexturesOutliveTheContextSafely) {
  auto kept = solidImage(4, 4, argb(255, 0, 200, 100));
  auto dropped = solidImage(4, 4, argb(255, 200, 0, 100));
  setBlend(Blend::Solid);
  drawImage(*kept, 10, 10);
  drawImage(*dropped, 20, 10);
  flip(0);
  // The context goes first; releasing a texture afterwards must not call GL.
  shutdown();
  dropped.reset();
  // A new context makes the kept image's texture again.
  init(Backend::Sdl);
  ASSERT_TRUE(openGraphics(800, 600, 0, 60));
  setBlend(Blend::Solid);
  drawImage(*kept, 30, 10);
  const Pixmap p = grabPixmap(30, 10, 4, 4);
  EXPECT_TRUE(near(p, 1, 1, {0, 200, 100}, 0));
}

TEST_F(GLWindowTest, APictureReadFromAFileIsHeldOnceByItsTexture) {
  Pixmap pattern(90, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 90; ++x) pattern.write(x, y, argb(255, x * 2, y * 4, 77));
  const std::vector<uint8_t> png = encodePng(pattern, true);
  auto shown = Image::loadFromMemory(png, 0);
  auto beforeContextGoes = Image::loadFromMemory(png, 0);
  ASSERT_NE(shown, nullptr);
  setBlend(Blend::Solid);
  drawImage(*shown, 0, 0);
  drawImage(*beforeContextGoes, 100, 0);
  flip(0);
  EXPECT_FALSE(shown->holdsPixels(0));
  // Drawn again from the texture alone; read back whole when asked.
  cls();
  drawImage(*shown, 0, 0);
  EXPECT_TRUE(near(grabPixmap(0, 0, 90, 60), 40, 30, {80, 120, 77}, 0));
  EXPECT_FALSE(shown->holdsPixels(0));
  EXPECT_EQ(shown->pixels(0).pixels(), pattern.pixels());

  // A context that goes reads back what only its textures held.
  shutdown();
  EXPECT_EQ(beforeContextGoes->pixels(0).pixels(), pattern.pixels());
  init(Backend::Sdl);
  ASSERT_TRUE(openGraphics(800, 600, 0, 60));
}

// Pumps until a pointer movement to (x, y) comes (or half a second passes).
bool waitForMove(int x, int y) {
  for (int i = 0; i < 50; ++i) {
    pollSystem();
    Event e;
    while (pollEvent(e))
      if (e.id == EventId::MouseMove && e.x == x && e.y == y) return true;
    SDL_Delay(10);
  }
  return false;
}

TEST_F(GLWindowTest, PointerMapsThroughTheLetterboxInFullScreen) {
  int dw = 0, dh = 0;
  ASSERT_TRUE(desktopSize(dw, dh));
  ASSERT_TRUE(openGraphics(800, 600, 32, 60));
  // The full-screen window is the desktop's size; where the picture lies in
  // it (scaled as large as fits, centred):
  const double scale = std::min(dw / 800.0, dh / 600.0);
  const double left = (dw - 800 * scale) / 2, top = (dh - 600 * scale) / 2;
  for (int i = 0; i < 10; ++i) {
    pollSystem();
    flip(0);
  }
  flushEvents();

  // A pointer movement in window pixels, as the system reports it.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = int(left + 100.5 * scale);
  motion.motion.y = int(top + 50.5 * scale);
  SDL_PushEvent(&motion);
  EXPECT_TRUE(waitForMove(100, 50));

  // Placing the pointer goes the other way and reads back the same. (A
  // point near the top-left: a bare X server without a window manager
  // leaves the window where it was, and the pointer must stay on screen.)
  movePointer(120, 70);
  EXPECT_TRUE(waitForMove(120, 70));
}

// The window as the X server shows it (ImageMagick's import), or nothing.
std::optional<Pixmap> windowOnScreen(SDL_Window* window) {
  testsupport::TempDir dir;
  const std::string file = dir.file("window.png");
  const std::string command = "import -window root " + file + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  auto bytes = readFile(file);
  if (!bytes) return std::nullopt;
  auto root = decodeImage(*bytes);
  if (!root) return std::nullopt;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  Pixmap out(w, h, 0);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) out.write(col, row, root->read(x + col, y + row));
  return out;
}

TEST_F(GLWindowTest, AWidenedWindowShowsThePictureCentredBetweenBlackBars) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  // A white picture fills the 800 x 600 window; then the window widens, so
  // that what was picture becomes bars at both sides.
  setClsColor(255, 255, 255);
  for (int i = 0; i < 6; ++i) {
    cls();
    flip(0);
  }
  SDL_SetWindowSize(window, 1000, 600);
  int w = 0, h = 0;
  for (int i = 0; i < 50 && w != 1000; ++i) {
    pollSystem();
    SDL_GetWindowSize(window, &w, &h);
    SDL_Delay(10);
  }
  ASSERT_EQ(w, 1000);
  for (int i = 0; i < 12; ++i) {
    pollSystem();
    cls();
    flip(0);
  }
  const auto shown = windowOnScreen(window);
  if (!shown) GTEST_SKIP() << "no screenshot tool";
  EXPECT_TRUE(near(*shown, 20, 300, {0, 0, 0}, 0)) << "left bar";
  EXPECT_TRUE(near(*shown, 980, 300, {0, 0, 0}, 0)) << "right bar";
  EXPECT_TRUE(near(*shown, 500, 300, {255, 255, 255}, 0)) << "picture";
  EXPECT_TRUE(near(*shown, 101, 5, {255, 255, 255}, 0)) << "picture's left edge";
  SDL_SetWindowSize(window, 800, 600);
}

TEST_F(GLWindowTest, WindowQueriesFollowTheBottomLeftConvention) {
  const int handle = keyWindow();
  ASSERT_NE(handle, 0);
  int x = 0, y = 0, dw = 0, dh = 0;
  ASSERT_TRUE(windowOrigin(handle, x, y));
  ASSERT_TRUE(desktopSize(dw, dh));
  movePointer(30, 40);
  ASSERT_TRUE(waitForMove(30, 40));
  int cx = 0, cy = 0;
  cursorPosition(cx, cy);
  // The game's arithmetic turns them back into the picture point.
  const int clientTop = dh - (y + 600);
  EXPECT_EQ(cx - x, 30);
  EXPECT_EQ(dh - cy - clientTop, 40);
}

}  // namespace
