/*
 * Checks that TCrossFade draws the first picture solid and the second over it alpha-blended, with
 * the alpha following its animation, and that it leaves the global alpha at 1.
 */
#include "gfx/TCrossFade.h"

#include "GfxFixture.h"
#include "gfx/TAnimation.h"

using CrossFadeTest = GfxTest;

TEST_F(CrossFadeTest, SecondPictureRisesOverTheFirst) {
  auto a = memoryImage(800, 600);
  auto b = memoryImage(400, 300);
  auto fade = TCrossFade::Create(a, b, 2000);
  fade->SetImage1Coords(400, 300);
  fade->SetImage2Coords(10, 20);
  struct Step {
    int ticks;
    float alpha;
    int active;
  } steps[] = {{0, 0, 1}, {200, 0.5f, 1}, {199, 0.9975f, 1}, {1, 1, 0}};
  for (const Step& s : steps) {
    for (int i = 0; i < s.ticks; ++i) fade->Manage();
    clearDraws();
    fade->Draw();
    auto d = draws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].blend, platform::Blend::Solid);
    EXPECT_FLOAT_EQ(d[0].x, 400);
    EXPECT_EQ(d[1].blend, platform::Blend::Alpha);
    EXPECT_FLOAT_EQ(d[1].y, 20);
    EXPECT_NEAR(d[1].alpha, s.alpha, 1e-5);
    EXPECT_EQ(fade->Anim->Active, s.active);
  }
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1);
}
