/*
 * Tests the particle list: the order of drawing and updates, removal of particles that die during
 * a pass, and group operations such as FadeAll, scaling, offsets and writing to the collision
 * layer. The helper adds a particle at y 300 with the given x, an optional add-to-front flag and
 * an optional fade-out length in ms.
 */
#include "gfx/TParticleList.h"

#include "GfxFixture.h"
#include "platform/Collision.h"

class ParticleListTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    pic = TGameImage::CreateFromImage(memoryImage(4, 4, 4), "DOT", 1);
  }
  TParticlePtr add(int x, int addFirst = 0, float fadeMs = 0) {
    return list.AddNew(x, 300, pic, 0, 0, 0, fadeMs, 0, 0, 0, 1, 0, 0, addFirst);
  }
  // Returns the x of each draw call in order, which shows the order of the list.
  std::vector<float> drawnXs() {
    clearDraws();
    list.Draw();
    std::vector<float> xs;
    for (const auto& d : draws()) xs.push_back(d.x);
    return xs;
  }
  TGameImagePtr pic;
  TParticleList list;
};

TEST_F(ParticleListTest, EmptyListDoesNothing) {
  list.Draw();
  list.Move();
  list.Manage();
  list.Animate();
  list.FadeAll(100);
  list.ProcessScale(2, 2, 0, 0);
  list.Collide();
  EXPECT_TRUE(draws().empty());
}

TEST_F(ParticleListTest, AddFirstDrawsBeneathAndRunsFirst) {
  auto a = add(10);
  auto b = add(20);
  auto c = add(30, 1);
  EXPECT_EQ(a->Particles, &list);
  // c was added with addFirst, so it is drawn first and sits beneath the others.
  EXPECT_EQ(drawnXs(), (std::vector<float>{30, 10, 20}));
}

TEST_F(ParticleListTest, MoveLeavesFramesAndManageAnimates) {
  auto p = add(10);
  // Move leaves the frame alone, Animate lowers AnimCounter by 1, and Manage does both. After 1
  // Animate and 18 Manage calls the counter is at 1 and the frame is 3. The next Manage ends the
  // animation, and KillAfterAnim removes the particle.
  p->SetupAnim(4, 100, 0, 0, 0, 0, 0);  // 20 ticks
  p->KillAfterAnim = 1;
  list.Move();
  EXPECT_EQ(p->frame, 0);
  EXPECT_FLOAT_EQ(p->AnimCounter, 20);
  list.Animate();
  EXPECT_FLOAT_EQ(p->AnimCounter, 19);

  for (int i = 0; i < 18; ++i) list.Manage();
  EXPECT_EQ(p->active, 1);
  EXPECT_EQ(p->frame, 3);
  list.Manage();
  EXPECT_EQ(p->active, 0);
  EXPECT_TRUE(list.IsEmpty());

  auto waiting = add(10);  // a delayed particle's frames wait too
  waiting->SetupAnim(4, 100, 0, 0, 0, 0, 0);
  // While the delay runs, neither Manage nor Animate uses up animation ticks.
  waiting->SetDelay(50);
  list.Manage();
  list.Animate();
  EXPECT_FLOAT_EQ(waiting->AnimCounter, 20);
}

TEST_F(ParticleListTest, ParticlesDyingDuringAPassAreNotDrawnAgain) {
  // a's 5 ms fade ends in one tick, and b's LifeCounter of 1 ends it in the same Move. All three
  // are removed in that single pass.
  auto a = add(10, 0, 5);
  auto b = add(20);
  auto c = add(30);
  // b's death takes out c, which follows it in the pass.
  b->AttachedParticle = c;
  b->LifeCounter = 1;
  list.Move();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(drawnXs().empty());
}

TEST_F(ParticleListTest, FadeAllRestartsOrQueuesAFadeOut) {
  auto none = add(10);
  auto fading = add(20, 0, 1000);
  // 100 of the 200 ticks of the 1000 ms fade have passed. FadeAll(500) sets both counters to 100
  // ticks, so halfway through (50 moves) the alpha is 0.5.
  for (int i = 0; i < 100; ++i) list.Move();
  auto holding = add(30);
  holding->SetFade(0, 300, 100);
  list.FadeAll(500);
  EXPECT_FLOAT_EQ(none->FadeCounter, 100);
  EXPECT_FLOAT_EQ(fading->FadeCounter, 100);
  for (int i = 0; i < 50; ++i) list.Move();
  list.Draw();
  EXPECT_FLOAT_EQ(none->Alpha, 0.5f);
  EXPECT_FLOAT_EQ(holding->Alpha, 1);
  for (int i = 0; i < 50; ++i) list.Move();
  EXPECT_EQ(none->active, 0);
  EXPECT_EQ(fading->active, 0);
  // holding's own fade-out is replaced by a 100-tick one that starts after its 60-tick hold, so it
  // dies after 160 moves.
  EXPECT_EQ(holding->active, 1);  // its hold comes first
  for (int i = 0; i < 60; ++i) list.Move();
  EXPECT_EQ(holding->active, 0);
}

TEST_F(ParticleListTest, GroupSettingsAndScaledView) {
  auto p = add(10);
  p->y = 20;
  // Copies the current x and y into ox and oy. From then on, Move advances ox rather than x: ox
  // becomes 11 while x stays 10.
  list.EnableUpdateOriginalCoords();
  EXPECT_EQ(p->UpdateOriginalCoords, 1);
  EXPECT_FLOAT_EQ(p->oy, 20);
  p->dx = 1;
  list.Move();
  EXPECT_FLOAT_EQ(p->ox, 11);
  EXPECT_FLOAT_EQ(p->x, 10);
  p->ox = 10;
  // x = ox × 2 + 100 = 120 and y = oy × 2 = 40. BaseScale is set to the scale given.
  list.ProcessScale(2, 2, 100, 0);
  EXPECT_FLOAT_EQ(p->x, 120);
  EXPECT_FLOAT_EQ(p->y, 40);
  EXPECT_FLOAT_EQ(p->BaseScaleX, 2);
  list.SetBaseScale(3, 1);
  // ScaleCoords sets x = ox × BaseScaleX = 10 × 3 = 30 and y = 20 × 1. AddOffsets then moves y to
  // 15.
  list.ScaleCoords();
  EXPECT_FLOAT_EQ(p->x, 30);
  list.AddOffsets(5, -5);
  EXPECT_FLOAT_EQ(p->y, 15);
  list.SetUseAlpha(0);
  EXPECT_EQ(p->UseAlpha, 0);
}

TEST_F(ParticleListTest, CollideWritesLayerOneTaggedWithTheParticle) {
  platform::resetCollisions();
  auto p = add(100);
  p->y = 100;
  // Each particle's rectangle goes into layer 1, tagged with the particle's pointer.
  list.Collide();
  auto hits = platform::collideRect(90, 90, 20, 20, 1, 0);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], reinterpret_cast<intptr_t>(p.get()));
}

TEST_F(ParticleListTest, ClearAndDestructionForgetTheMembers) {
  auto p = add(10);
  // Both Clear and the list's destruction detach their members. Kill on a detached particle only
  // makes it inactive.
  list.Clear();
  EXPECT_EQ(p->Particles, nullptr);
  TParticlePtr q;
  {
    TParticleList local;
    q = local.AddNew(1, 1, pic, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
  }
  EXPECT_EQ(q->Particles, nullptr);
  q->Kill();  // nothing left to leave
  EXPECT_EQ(q->active, 0);
}
