/*
 * Tests generators that call a creation function Qty times at a fixed interval, and a list that
 * keeps a generator only while it has calls left. The first call happens at creation, and the
 * tests assume 5 ms ticks, so an interval of 100 ms means one call every 20 ticks.
 */
#include "gfx/TParticleGenerator.h"

#include "GfxFixture.h"
#include "core/TFixedRateLogic.h"

using ParticleGeneratorTest = GfxTest;

TEST_F(ParticleGeneratorTest, OneMakesOneAndKeepsNothing) {
  TParticleGeneratorList gens;
  int made = 0;
  // The call made at Add uses up the only one, so the list keeps nothing, though Add still returns
  // the generator.
  auto g = gens.Add(5, 6, 1, 100, [&made](TParticleGenerator&) { return ++made; });
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(gens.IsEmpty());
  EXPECT_FLOAT_EQ(g->x, 5);
}

TEST_F(ParticleGeneratorTest, ThreeAtIntervalsThenLeavesTheList) {
  TParticleGeneratorList gens;
  std::vector<int> ticksMade;
  int tick = 0;
  gens.Add(0, 0, 3, 100, [&](TParticleGenerator&) {
    ticksMade.push_back(tick);
    return 0;
  });
  EXPECT_EQ(gens.Count(), 1);
  for (tick = 1; tick <= 60; ++tick) gens.Manage();
  EXPECT_EQ(ticksMade, (std::vector<int>{0, 20, 40}));
  EXPECT_TRUE(gens.IsEmpty());
}

TEST_F(ParticleGeneratorTest, IntervalsAgainstTicks) {
  struct Case {
    float intervalMs;
    int qty;
    int ticks;
    std::vector<int> callsPerTick;
  } cases[] = {
      {10, 5, 6, {0, 1, 0, 1, 0, 1}},
      {2.5f, 6, 4, {2, 2, 1, 0}},  // several per tick, never more than Qty
      {0, 5, 3, {0, 0, 0}},  // no interval: only the call made at once
  };
  for (const Case& c : cases) {
    int made = 0;
    auto g = TParticleGenerator::Create(0, 0, c.qty, c.intervalMs,
                                        [&made](TParticleGenerator&) { return ++made; }, 1, 2, 0);
    EXPECT_EQ(g->Data2, 2);
    std::vector<int> perTick;
    for (int i = 0; i < c.ticks; ++i) {
      int before = made;
      g->Manage();
      perTick.push_back(made - before);
    }
    EXPECT_EQ(perTick, c.callsPerTick) << "interval " << c.intervalMs;
  }
}

TEST_F(ParticleGeneratorTest, DriftsAndAnswersItsState) {
  auto g = TParticleGenerator::Create(0, 0, 2, 5, [](TParticleGenerator&) { return 0; }, 0, 0, 0);
  g->dx = 1.5f;
  // Manage returns 1 while it makes its last call and moves by dx. After that, Active is 0 and
  // Manage returns -1 without moving.
  EXPECT_EQ(g->Manage(), 1);  // its one remaining call
  EXPECT_FLOAT_EQ(g->x, 1.5f);
  EXPECT_EQ(g->Active, 0);
  EXPECT_EQ(g->Manage(), -1);
  EXPECT_FLOAT_EQ(g->x, 1.5f);
}
