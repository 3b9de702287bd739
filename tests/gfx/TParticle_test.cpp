/*
 * Tests a single particle's per-tick update: fade-in, hold and fade-out, lifetime, delay,
 * rotation, scaling, leaving the screen, reaching a destination, killing and its clean-up, and
 * phases. Millisecond settings become 5 ms ticks, so 100 ms is 20 ticks. Each particle is added to
 * a list so its removal can be checked, and drawnAlpha reports the alpha of its draw call, or -1
 * when nothing is drawn.
 */
#include "gfx/TParticle.h"

#include "GfxFixture.h"
#include "core/TFixedRateLogic.h"
#include "gfx/TParticleGenerator.h"
#include "gfx/TParticleList.h"

class ParticleTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    pic = TGameImage::CreateFromImage(memoryImage(4, 4), "DOT", 1);
  }
  TParticlePtr add(float fadeMs = 0, int lifeMs = 0) {
    return list.AddNew(400, 300, pic, 0, 0, 0, fadeMs, 0, 0, 0, 1, 0, lifeMs, 0);
  }
  // The alpha a particle is drawn with now (nothing drawn: -1).
  float drawnAlpha(TParticle& p) {
    clearDraws();
    p.Draw();
    auto d = draws();
    return d.empty() ? -1.0f : d[0].alpha;
  }
  TGameImagePtr pic;
  TParticleList list;
};

TEST_F(ParticleTest, CreateSpecialStoresItsArguments) {
  // The lifetime of 50 ms becomes 10 ticks. The fade of 100.9 ms is truncated to 100 ms, which is
  // 20 ticks.
  auto p = TParticle::CreateSpecial(pic, 1, 2, 3, 4, 0.5f, 100.9f, 1, -1, 7, 2, 0.1f, 50);
  EXPECT_FLOAT_EQ(p->x, 1);
  EXPECT_FLOAT_EQ(p->dy, 4);
  EXPECT_FLOAT_EQ(p->ygravity, 0.5f);
  EXPECT_FLOAT_EQ(p->LifeCounter, 10);
  EXPECT_FLOAT_EQ(p->FadeLength, 20);  // 100 whole milliseconds
  EXPECT_FLOAT_EQ(p->FadeCounter, 20);
  EXPECT_EQ(p->UseAlpha, 1);
  EXPECT_EQ(p->DoLightBlend, 1);
  EXPECT_EQ(p->DoRotate, -1);
  EXPECT_FLOAT_EQ(p->ScaleY, 2);
  EXPECT_EQ(p->DoScale, 1);
  EXPECT_EQ(p->active, 1);
  EXPECT_EQ(p->Particles, nullptr);

  // A fade of 0.9 ms truncates to 0, so q starts with no fade counter.
  auto q = TParticle::CreateSpecial(pic, 1, 2, 3, 4, 0, 0.9f, 0, 0, 0, 1, 0, 0);
  EXPECT_FLOAT_EQ(q->FadeCounter, 0);
  EXPECT_EQ(q->DoScale, 0);
}

TEST_F(ParticleTest, WithoutAFadeItLivesUntilAnotherCause) {
  // With neither a fade nor a lifetime, the particle survives 1000 moves. A lifetime of 100 ms
  // ends it on its 20th move and takes it off the list.
  auto p = add(0);
  for (int i = 0; i < 1000; ++i) p->Move();
  EXPECT_EQ(p->active, 1);
  EXPECT_EQ(list.Count(), 1);
  auto q = add(0, 100);  // 20 ticks of life
  for (int i = 0; i < 19; ++i) q->Move();
  EXPECT_EQ(q->active, 1);
  q->Move();
  EXPECT_EQ(q->active, 0);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ParticleTest, FadeInHoldFadeOut) {
  auto p = add();
  // The alpha starts at 0 and rises by 1/40 per tick, so it is 0.5 after 20 ticks and 1 after 40.
  // It stays at 1 for 60 ticks, then falls over 200. The particle dies on the 200th tick of the
  // fall, with alpha 0, is removed and is no longer drawn.
  p->SetFade(200, 300, 1000);  // 40, 60 and 200 ticks
  EXPECT_FLOAT_EQ(p->Alpha, 0);
  for (int i = 0; i < 20; ++i) p->Move();
  EXPECT_NEAR(drawnAlpha(*p), 0.5f, 1e-5f);
  for (int i = 0; i < 20; ++i) p->Move();
  EXPECT_FLOAT_EQ(drawnAlpha(*p), 1);
  for (int i = 0; i < 59; ++i) p->Move();
  EXPECT_FLOAT_EQ(drawnAlpha(*p), 1);
  p->Move();  // hold over
  for (int i = 0; i < 100; ++i) p->Move();
  EXPECT_NEAR(drawnAlpha(*p), 0.5f, 1e-5f);
  for (int i = 0; i < 99; ++i) p->Move();
  EXPECT_EQ(p->active, 1);
  p->Move();
  EXPECT_EQ(p->active, 0);
  EXPECT_FLOAT_EQ(p->Alpha, 0);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(drawnAlpha(*p), -1);
}

TEST_F(ParticleTest, NoFadeAtAllAndKeepingAFadedParticle) {
  auto p = add();
  // SetFade(0, 0, 0) turns UseAlpha on but leaves Alpha alone, so the 0.6 is still used.
  p->SetFade(0, 0, 0);
  EXPECT_EQ(p->UseAlpha, 1);
  p->Alpha = 0.6f;
  p->Move();
  EXPECT_FLOAT_EQ(drawnAlpha(*p), 0.6f);

  auto q = add(50);
  // With KillOnFade 0, the particle stays active and on the list after its 10-tick fade, at alpha
  // 0.
  q->KillOnFade = 0;
  for (int i = 0; i < 20; ++i) q->Move();
  EXPECT_EQ(q->active, 1);
  EXPECT_FLOAT_EQ(q->Alpha, 0);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(ParticleTest, DelayHoldsEverythingBack) {
  auto p = add(100);
  p->dx = 1;
  int finished = 0;
  p->DelayFinished = [&finished](TParticle&) { return ++finished; };
  // For 10 ticks, Move returns 1 while the particle stays hidden, does not move, is not drawn and
  // keeps its fade counter at 20. On the 10th tick it shows itself, moves by dx and calls
  // DelayFinished exactly once.
  p->SetDelay(50);  // 10 ticks
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p->Move(), 1);
  EXPECT_EQ(p->Hidden, 1);
  EXPECT_FLOAT_EQ(p->x, 400);
  EXPECT_FLOAT_EQ(p->FadeCounter, 20);
  EXPECT_EQ(drawnAlpha(*p), -1);
  p->Move();
  EXPECT_EQ(p->Hidden, 0);
  EXPECT_FLOAT_EQ(p->x, 401);  // moves in the tick the delay ends
  EXPECT_EQ(finished, 1);
  p->Move();
  EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, TurningWrapsOnce) {
  struct Case {
    int rotate;
    float from, speed, to;
  } cases[] = {{-1, 5, 10, 355}, {1, 355, 10, 5}, {0, 20, 10, 20}};
  for (const Case& c : cases) {
    auto p = add();
    p->DoRotate = c.rotate;
    p->Rotation = c.from;
    p->RotationSpeed = c.speed;
    p->Move();
    EXPECT_FLOAT_EQ(p->Rotation, c.to) << "rotate " << c.rotate;
  }
}

TEST_F(ParticleTest, ShrinkingAwayOnOneAxisKills) {
  auto p = add();
  p->DoScale = 1;
  p->ScaleXSpeed = 0;
  // One axis shrinking to nothing is enough to kill the particle, here on the second tick.
  p->ScaleYSpeed = -0.5f;
  p->Move();
  EXPECT_EQ(p->active, 1);
  p->Move();
  EXPECT_EQ(p->active, 0);
}

TEST_F(ParticleTest, LeavingTheScreen) {
  auto p = add();
  // Moving by -500 takes x from 400 to -100. Move returns 0 and the particle dies, unless
  // NoOutOfBounds is set.
  p->dx = -500;
  EXPECT_EQ(p->Move(), 0);
  EXPECT_EQ(p->active, 0);
  auto q = add();
  q->dx = -500;
  q->NoOutOfBounds = 1;
  EXPECT_EQ(q->Move(), 1);
  q->Move();
  EXPECT_EQ(q->active, 1);
}

TEST_F(ParticleTest, DestinationIsReportedEveryTickAfterIt) {
  auto p = add();
  // x is 410 after the first move and 420 after the second, which meets DestX. The callback then
  // runs again on every later tick.
  p->dx = 10;
  p->dy = 0;
  p->DestX = 420;
  p->DestY = 300;
  int calls = 0;
  p->DestinationReached = [&calls](TParticle&) { return ++calls; };
  p->Move();
  EXPECT_EQ(calls, 0);
  p->Move();
  EXPECT_EQ(calls, 1);
  p->Move();
  EXPECT_EQ(calls, 2);

  auto q = add();  // dx 0: only x <= DestX meets the horizontal half
  q->DestinationReached = [&calls](TParticle&) { return ++calls; };
  q->DestX = 399;
  q->DestY = 300;
  q->Move();
  EXPECT_EQ(calls, 2);
  q->DestX = 400;
  q->Move();
  EXPECT_EQ(calls, 3);
}

TEST_F(ParticleTest, KilledTwiceInOneTickLeavesItsListOnce) {
  // Both causes run Kill in the same tick, so UserKill is called twice, but the particle leaves
  // the list only once.
  auto p = add(5, 5);  // fade and lifetime both end in the first tick
  int kills = 0;
  p->UserKill = [&kills](TParticle&) { return ++kills; };
  auto other = add();
  p->Move();
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.First(), other);
}

TEST_F(ParticleTest, KillLetsGoOfGeneratorAttachedParticleAndData) {
  auto p = add();
  auto attached = add();
  p->AttachedParticle = attached;
  // Kill lets go of the generator, the data object and the attached particle. The attached
  // particle is killed too unless KillAttachedParticle is 0.
  p->ParticleGenerator = TParticleGenerator::Create(0, 0, 3, 100, nullptr, 0, 0, 0);
  p->DataObject = std::make_shared<int>(5);
  p->AddPhase(100);
  p->Kill();
  EXPECT_EQ(attached->active, 0);
  EXPECT_EQ(p->AttachedParticle, nullptr);
  EXPECT_EQ(p->ParticleGenerator, nullptr);
  EXPECT_EQ(p->DataObject, nullptr);
  EXPECT_TRUE(p->PhaseList);  // the phases stay
  EXPECT_TRUE(list.IsEmpty());

  auto q = add();
  auto spared = add();
  q->AttachedParticle = spared;
  q->KillAttachedParticle = 0;
  q->Kill();
  EXPECT_EQ(spared->active, 1);
  EXPECT_EQ(q->AttachedParticle, nullptr);
}

TEST_F(ParticleTest, PhasesRunInOrderAndTheLastEndsTheParticle) {
  auto p = add();
  // The phases last 10 and 5 ticks. StartPhases applies the first phase at once. Its Scale of 0
  // keeps the particle's 1.5, and its alpha starts at 0 for the fade-in.
  auto first = p->AddPhase(50);  // 10 ticks
  first->dx = 2;
  first->Alpha = 0;
  first->SetFade(100, 0, 0);
  first->Scale = 0;  // keeps the particle's scale
  auto second = p->AddPhase(25);  // 5 ticks
  second->SetCoords = 1;
  second->SetX = 100;
  second->SetY = 50;
  second->Scale = 3;
  second->SetAngle = 1;
  second->Angle = 45;
  std::vector<std::string> calls;
  first->UserFunction = [&calls](TParticle&) {
    calls.push_back("first");
    return 0;
  };
  second->UserFunction = [&calls](TParticle& q) {
    calls.push_back(q.active ? "second, alive" : "second, dead");
    return 0;
  };
  p->ScaleX = p->ScaleY = 1.5f;
  p->StartPhases();
  EXPECT_FLOAT_EQ(p->dx, 2);
  EXPECT_FLOAT_EQ(p->Alpha, 0);  // shown at 0 until the fade-in raises it
  EXPECT_FLOAT_EQ(p->ScaleX, 1.5f);
  // ManagePhases returns 0 while a phase runs and 1 on the tick it moves to the next phase. The
  // second phase sets the position, scale and angle, and its own dx of 0 replaces the 2.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p->ManagePhases(), 0);
  EXPECT_EQ(p->ManagePhases(), 1);
  EXPECT_FLOAT_EQ(p->x, 100);
  EXPECT_FLOAT_EQ(p->ScaleX, 3);
  EXPECT_FLOAT_EQ(p->Rotation, 45);
  EXPECT_FLOAT_EQ(p->dx, 0);
  for (int i = 0; i < 4; ++i) p->Move();
  EXPECT_EQ(p->active, 1);
  // When the last phase's 5 ticks are over, the particle dies and Move returns 0. The last
  // UserFunction ran while the particle was still active.
  EXPECT_EQ(p->Move(), 0);
  EXPECT_EQ(p->active, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second, alive"}));

  p->KillPhases();
  EXPECT_EQ(p->PhaseList, nullptr);
  EXPECT_EQ(p->CurrentPhase, nullptr);
}

TEST_F(ParticleTest, DrawsInLightBlendWhenAsked) {
  auto p = add();
  p->DoLightBlend = 1;
  // The draw call uses Light blend, and Alpha blend is restored afterwards. A hidden particle
  // draws nothing and returns 0.
  EXPECT_EQ(p->Draw(), 1);
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_EQ(draws()[0].blend, platform::Blend::Light);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
  p->Hidden = 1;
  EXPECT_EQ(p->Draw(), 0);
}
