/*
 * Tests the game's mouse pointer. Presses become pending hits (mh, h1, h2) and held state (mb, b1)
 * across ticks. Draw layers the second picture and the main picture under a shared rotation.
 * Manage feeds the trail through ParticleFunc, and in a window the coordinates follow the system
 * cursor. mouse() reaches the pointer through GameMousePointer.
 */
#include "gui/TMousePointer.h"

#include "GuiFixture.h"
#include "core/TGame.h"
#include "gfx/TParticleList.h"
#include "platform/Events.h"
#include "platform/Graphics.h"

using platform::DrawCall;

class MousePointerTest : public GuiTest {
 protected:
  TMousePointer& mouse() { return *GameMousePointer(); }
};

// A press on button 2 replaces button 1's pending hit. Buttons released in the same drain as their
// press stay held until the next tick, while a press from an earlier tick is released at once.
// GetMh(0) only reads the pending hit, while GetMh(1) also takes it.
TEST_F(MousePointerTest, PressesAreTakenOnceAndAtMostOneIsPending) {
  press(1);
  press(1);
  EXPECT_EQ(mouse().mh, 1) << "each press clears the presses first";
  press(2);
  EXPECT_EQ(mouse().h1, 0);
  EXPECT_EQ(mouse().h2, 1);
  EXPECT_EQ(mouse().mb, 2) << "both buttons held";
  release(1);
  release(2);
  EXPECT_EQ(mouse().mb, 2) << "let go in the drain that pressed them: held for this tick";
  EXPECT_EQ(mouse().mh, 1) << "a release does not clear a pending press";
  EXPECT_EQ(mouse().GetMh(0), 1);
  EXPECT_EQ(mouse().GetMh(1), 1);
  EXPECT_EQ(mouse().GetMh(1), 0);
  newTick();
  EXPECT_EQ(mouse().mb, 0) << "and let go at the next";
  press(1);
  newTick();
  release(1);
  EXPECT_EQ(mouse().mb, 0) << "a press held across ticks is let go at once";
  press(1);
  mouse().ClearButtons();
  EXPECT_EQ(mouse().mb + mouse().mh + mouse().b1 + mouse().h1, 0);
}

// Load takes the picture's handle from offsetx and offsety at load time. Draw puts the second
// picture at 100 - 4 = 96, scaled 2, then the main picture at the pointer unscaled, both rotated
// 30, then calls UserDraw with the pointer position. Rotation is back to 0 afterwards, and with
// the pointer off nothing is drawn.
TEST_F(MousePointerTest, DrawsTheTrailThenBothPicturesRotatedOnlyTheSecondScaled) {
  writePicture("pointer.png", 16, 20);
  writePicture("ring.png", 8, 8);
  mouse().offsetx = 2;
  mouse().offsety = 3;
  mouse().Load("pointer");
  EXPECT_EQ(mouse().w, 16);
  EXPECT_EQ(mouse().h, 20);
  EXPECT_FLOAT_EQ(mouse().Image->handleX(), 2);
  EXPECT_FLOAT_EQ(mouse().Image->handleY(), 3);
  mouse().offsetx = 9;  // no effect until the next Load
  mouse().Image2 = platform::Image::load(graphics + "ring.png");
  mouse().Image2Scale = 2;
  mouse().Image2xoff = -4;
  mouse().Rotation = 30;
  int hookX = -1, hookY = -1;
  mouse().UserDraw = [&](int x, int y) {
    hookX = x;
    hookY = y;
    return 0;
  };
  moveMouse(100, 50);
  mouse().Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].image, mouse().Image2.get());
  EXPECT_FLOAT_EQ(d[0].x, 96);
  EXPECT_FLOAT_EQ(d[0].scaleX, 2);
  EXPECT_FLOAT_EQ(d[0].rotation, 30);
  EXPECT_EQ(d[1].image, mouse().Image.get());
  EXPECT_FLOAT_EQ(d[1].x, 100);
  EXPECT_FLOAT_EQ(d[1].y, 50);
  EXPECT_FLOAT_EQ(d[1].scaleX, 1);
  EXPECT_FLOAT_EQ(d[1].rotation, 30);
  EXPECT_EQ(d[1].blend, platform::Blend::Alpha);
  EXPECT_EQ(platform::getRotation(), 0);
  EXPECT_EQ(hookX, 100);
  EXPECT_EQ(hookY, 50);

  clearDraws();
  mouse().Off();
  mouse().Draw();
  EXPECT_TRUE(draws().empty());
}

// With no picture loaded, Draw plots one point at the pointer.
TEST_F(MousePointerTest, WithoutAPictureItIsOnePixel) {
  moveMouse(7, 8);
  mouse().Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].kind, DrawCall::Kind::Plot);
  EXPECT_FLOAT_EQ(d[0].x, 7);
}

// Manage returns 1 and, once ParticleFunc is set, calls it once per run. Off makes Manage return
// 0, skip the maker and empty the trail, and On leaves the trail empty.
TEST_F(MousePointerTest, TrailRunsOnlyWithAMakerAndOffDropsIt) {
  writePicture("spark.png", 4, 4);
  auto spark = TGameImage::Create(graphics + "spark.png", -1, 1);
  int calls = 0;
  EXPECT_EQ(mouse().Manage(), 1);
  mouse().ParticleFunc = [&] {
    ++calls;
    mouse().ParticleList->AddNew(mouse().x, mouse().y, spark, 0, 0, 0, 1000, 1, 0, 0, 1, 0,
                                 0, 0);
    return 0;
  };
  moveMouse(300, 300);
  mouse().Manage();
  mouse().Manage();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mouse().ParticleList->Count(), 2);
  mouse().Off();
  EXPECT_EQ(mouse().Manage(), 0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mouse().ParticleList->Count(), 0);
  mouse().On();
  EXPECT_EQ(mouse().ParticleList->Count(), 0) << "On does not bring the trail back";
}

// In a window, each posted move is read back unchanged by UpdateCoords, even outside the 800 × 600
// client area. Draw then keeps that y rather than the position moveMouse set.
TEST_F(MousePointerTest, SystemCursorInAWindowIsNeverMirrored) {
  ASSERT_TRUE(platform::openGraphics(800, 600, 0, 0));
  int dw = 0, dh = 0;
  ASSERT_TRUE(platform::desktopSize(dw, dh));
  Game->DesktopWidth = dw;
  Game->DesktopHeight = dh;
  Game->FullScreen = 0;
  Game->WindowHandle = platform::keyWindow();
  ASSERT_NE(Game->WindowHandle, 0);
  struct Case {
    int x, y;
  } cases[] = {{100, 50}, {799, 599}, {-20, 610}};  // outside the client area too
  for (const Case& c : cases) {
    platform::postEvent(platform::Event{platform::EventId::MouseMove, 0, c.x, c.y});
    platform::Event e;
    while (platform::pollEvent(e)) {
    }
    mouse().UpdateCoords();
    EXPECT_EQ(mouse().x, c.x);
    EXPECT_EQ(mouse().y, c.y) << "the bottom-left flip must not mirror the picture";
    moveMouse(0, 0);
    mouse().Draw();  // in a window Draw follows the system cursor
    EXPECT_EQ(mouse().y, c.y);
  }
}
