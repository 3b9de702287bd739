// Graphics modes and window queries of the headless display (a 1024 x 768
// desktop; the window opens centred on it).
#include <gtest/gtest.h>

#include "platform/Events.h"
#include "platform/Graphics.h"
#include "platform/HeadlessRenderer.h"
#include "platform/Platform.h"

using namespace platform;

namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { init(Backend::Headless); }
  void TearDown() override { shutdown(); }
};

TEST_F(GraphicsTest, OffersThePictureSizeAtThreeDepths) {
  ASSERT_EQ(countGraphicsModes(), 3);
  int depths[3];
  for (int i = 0; i < 3; ++i) {
    DisplayMode m = graphicsMode(i);
    EXPECT_EQ(m.width, 800);
    EXPECT_EQ(m.height, 600);
    EXPECT_EQ(m.hertz, 60);
    depths[i] = m.depth;
  }
  EXPECT_EQ(depths[0], 32);
  EXPECT_EQ(depths[1], 24);
  EXPECT_EQ(depths[2], 16);
  EXPECT_EQ(graphicsMode(3).width, 0);
  EXPECT_EQ(graphicsMode(-1).width, 0);

  struct Case {
    int w, h, depth, hertz;
    bool exists;
  } cases[] = {
      {800, 600, 32, 0, true},  {800, 600, 16, 60, true}, {800, 600, 32, 75, false},
      {800, 600, 8, 0, false},  {640, 480, 32, 0, false}, {1024, 768, 32, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(graphicsModeExists(c.w, c.h, c.depth, c.hertz), c.exists)
        << c.w << "x" << c.h << "x" << c.depth << "@" << c.hertz;
  EXPECT_TRUE(openGLAvailable());
}

TEST_F(GraphicsTest, OpensAndClosesFullScreenAndWindow) {
  EXPECT_FALSE(graphicsOpen());
  EXPECT_FALSE(openGraphics(640, 480, 32, 60));  // no such full-screen mode
  EXPECT_FALSE(graphicsOpen());
  ASSERT_TRUE(openGraphics(800, 600, 24, 60));
  EXPECT_TRUE(graphicsOpen());
  EXPECT_EQ(graphicsDepth(), 24);
  EXPECT_EQ(graphicsWidth(), 800);
  EXPECT_EQ(graphicsHeight(), 600);
  // Straight to a window, without closing first.
  ASSERT_TRUE(openGraphics(800, 600, 0, 60));
  EXPECT_EQ(graphicsDepth(), 0);
  closeGraphics();
  EXPECT_FALSE(graphicsOpen());
  EXPECT_EQ(keyWindow(), 0);
  // The headless renderer stays in place for the whole run.
  EXPECT_NE(headlessRenderer(), nullptr);
}

TEST_F(GraphicsTest, WindowQueriesUseTheBottomLeftConvention) {
  int dw = 0, dh = 0;
  ASSERT_TRUE(desktopSize(dw, dh));
  EXPECT_EQ(dw, 1024);
  EXPECT_EQ(dh, 768);
  int x = -1, y = -1;
  EXPECT_FALSE(windowOrigin(1, x, y));  // nothing open
  ASSERT_TRUE(openGraphics(800, 600, 0, 60));
  const int handle = keyWindow();
  ASSERT_NE(handle, 0);
  EXPECT_FALSE(windowOrigin(0, x, y));
  ASSERT_TRUE(windowOrigin(handle, x, y));
  // Centred: 112 from the left, 84 from the top, so its bottom is 84 up.
  EXPECT_EQ(x, 112);
  EXPECT_EQ(y, 84);

  // The game's own arithmetic: client top = desktop height - (y + 600);
  // picture point = (cursor x - left, desktop height - cursor y - top).
  postEvent({EventId::MouseMove, 0, 250, 100});
  int cx = 0, cy = 0;
  cursorPosition(cx, cy);
  const int clientTop = dh - (y + 600);
  EXPECT_EQ(cx - x, 250);
  EXPECT_EQ(dh - cy - clientTop, 100);
}

TEST_F(GraphicsTest, TitleIsKeptAcrossInit) {
  setAppTitle("Word Game");
  EXPECT_EQ(appTitle(), "Word Game");
  init(Backend::Headless);
  EXPECT_EQ(appTitle(), "Word Game");
  EXPECT_EQ(backend(), Backend::Headless);
}

TEST_F(GraphicsTest, MovingThePointerPlacesItInThePicture) {
  ASSERT_TRUE(openGraphics(800, 600, 0, 60));
  setPolledInput(true);
  movePointer(320, 240);
  EXPECT_EQ(mouseX(), 320);
  EXPECT_EQ(mouseY(), 240);
}

}  // namespace
