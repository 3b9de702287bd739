#include "gfx/TExplosion.h"

#include <algorithm>

#include "GfxFixture.h"

TEST_F(GfxTest, ExplosionPlaysItsFramesOnceAndLeaves) {
  auto pic = TGameImage::CreateFromImage(memoryImage(16, 16, 5), "BANG", 1);
  TExplosionList list;
  auto e = list.AddNew(100, 50, pic);
  e->StartAnim(250, 5);
  e->SetupRotation(3, 0, 1, 0);
  std::vector<int> shown;
  int manages = 0;
  while (!list.IsEmpty() && manages < 100) {
    clearDraws();
    list.Draw();
    shown.push_back(draws().at(0).frame);
    list.Manage();
    ++manages;
  }
  EXPECT_EQ(manages, 50);
  // Frames 0 to 4 once, in order, about ten ticks each (the float ratio
  // may move a frame change by one tick).
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  for (int f = 0; f < 5; ++f) {
    auto n = std::count(shown.begin(), shown.end(), f);
    EXPECT_GE(n, 9) << "frame " << f;
    EXPECT_LE(n, 11) << "frame " << f;
  }
  EXPECT_FLOAT_EQ(e->Rotation, 150);
  EXPECT_EQ(e->Explosions, nullptr);

  auto unstarted = list.AddNew(1, 1, pic);
  list.Manage();
  EXPECT_TRUE(list.IsEmpty());
}
