// The camera over a 1024 x 768 world: mapping, zoom targets and dragging.
#include <gtest/gtest.h>

#include "game/screens/TCameraZoom.h"
#include "game/screens/TZoomDirection.h"

namespace {

// The values fit a view centred on 512: with the origin 100 past the centre, 612 maps to 512, and
// scale 2 doubles that to 1024.
TEST(TCameraZoom, ANewOrClearedCameraShowsTheWorldAsItIs) {
  TCameraZoom camera;
  EXPECT_FLOAT_EQ(camera.GetX(100), 100);
  EXPECT_FLOAT_EQ(camera.GetY(700), 700);
  camera.WorldViewOriginX = 612;
  EXPECT_FLOAT_EQ(camera.GetX(612), 512);
  camera.Viewscale = 2;
  EXPECT_FLOAT_EQ(camera.GetX(612), 1024);
  camera.MSX = 7;
  camera.ZoomMAX = 3;
  // Clear restores scale and origin, so 612 maps to itself, sets ZoomMAX to 30 and the target to
  // the centre, and leaves MSX alone.
  camera.Clear();
  EXPECT_FLOAT_EQ(camera.GetX(612), 612);
  EXPECT_FLOAT_EQ(camera.ZoomMAX, 30);
  EXPECT_FLOAT_EQ(camera.ZoomTargetX, 512);
  EXPECT_EQ(camera.MSX, 7);  // the pointer's record stays
}

TEST(TCameraZoom, ZoomSetsTheTargetOnly) {
  struct Case {
    double factor;
    float scale, x, y;
  };
  // Each target moves from the centre (512, 384) by h times the point (100, 50); for 1.25 that is
  // 512 + 0.2 × 100 = 532 and 384 + 0.2 × 50 = 394.
  const Case cases[] = {
      {1.25, 1.25f, 532, 394},  // h = 0.2
      {40, 1, 512, 384},        // beyond ZoomMAX: factor 1
      {-2, 1, 512, 384},        // a negative factor always falls back to 1
      {2, 2, 562, 409},         // h = 0.5
  };
  for (const Case& c : cases) {
    TCameraZoom camera;
    camera.Zoom(100, 50, c.factor);
    EXPECT_FLOAT_EQ(camera.ZoomTargetScale, c.scale) << c.factor;
    EXPECT_FLOAT_EQ(camera.ZoomTargetX, c.x) << c.factor;
    EXPECT_FLOAT_EQ(camera.ZoomTargetY, c.y) << c.factor;
    // Viewscale stays 1 until SetViewScale is called.
    EXPECT_FLOAT_EQ(camera.Viewscale, 1) << c.factor;
  }
  // The target is held inside the world.
  TCameraZoom camera;
  // The point is clamped to the world: x to 1024 and y to 0.
  camera.Zoom(5000, -5000, 2);
  EXPECT_FLOAT_EQ(camera.ZoomTargetX, 1024);
  EXPECT_FLOAT_EQ(camera.ZoomTargetY, 0);
  // A single SetViewScale call brings both the scale and the origin to the target.
  camera.SetViewScale();
  EXPECT_FLOAT_EQ(camera.Viewscale, 2);
  EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 1024);
}

TEST(TCameraZoom, ZoomWithAFactorOfZeroChangesNothing) {
  TCameraZoom camera;
  camera.ZoomTargetScale = 1.5f;
  camera.ZoomTargetX = 600;
  camera.ZoomTargetY = 300;
  camera.Zoom(100, 50, 0);
  EXPECT_FLOAT_EQ(camera.ZoomTargetScale, 1.5f);
  EXPECT_FLOAT_EQ(camera.ZoomTargetX, 600);
  EXPECT_FLOAT_EQ(camera.ZoomTargetY, 300);
}

TEST(TCameraZoom, DraggingMovesTheViewAgainstThePointerWithinTheWorld) {
  TCameraZoom camera;
  camera.Viewscale = 2;
  camera.MSX = 100;
  camera.MSY = 100;
  camera.Drag(200, 100);  // 100 px right at scale 2: 50 world units left
  EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 462);
  EXPECT_FLOAT_EQ(camera.ZoomTargetX, 462);
  EXPECT_EQ(camera.MSX, 200);
  // From MSX 200, 1800 px at scale 2 is 900 units left of 462, which clamps to 0.
  camera.Drag(2000, 2000);
  EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 0);
  EXPECT_FLOAT_EQ(camera.ZoomTargetX, 0);
  EXPECT_FLOAT_EQ(camera.WorldViewOriginY, 0);
  // The far drag clamps the origin to the world's far corner (1024, 768), and the target follows
  // it.
  camera.Drag(-4000, -4000);
  EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 1024);
  EXPECT_FLOAT_EQ(camera.WorldViewOriginY, 768);
  EXPECT_FLOAT_EQ(camera.ZoomTargetY, 768);
}

TEST(TZoomDirection, CreateKeepsItsArguments) {
  auto zoom = TZoomDirection::Create(1.5f, 2.5f, 0.75f, 3);
  EXPECT_FLOAT_EQ(zoom->X, 1.5f);
  EXPECT_FLOAT_EQ(zoom->Y, 2.5f);
  EXPECT_FLOAT_EQ(zoom->ZoomAmount, 0.75f);
  EXPECT_EQ(zoom->ZoomType, 3);
}

}  // namespace
