/*
 * Checks the phase timer TAnimation. As these tests use it, Create takes a length in milliseconds
 * followed by the leave-active, reversed, cycling and ping-pong flags, and at the fixture's 5 ms
 * ticks with Delta 1, 500 ms becomes a counter of 100. Each Manage takes Delta from the counter
 * and answers 1 on the call that ends a phase, and the phase lengths sit in a table of MAX_PHASES
 * entries.
 */
#include "gfx/TAnimation.h"

#include <cstdint>
#include <limits>

#include "GfxFixture.h"
#include "core/TFixedRateLogic.h"

using AnimationTest = GfxTest;

namespace {
// Answers the number of Manage calls up to and including the one that answered 1, or -1 if none
// did within limit.
int ticksUntilEnd(TAnimation& a, int limit = 100000) {
  for (int i = 1; i <= limit; ++i)
    if (a.Manage() == 1) return i;
  return -1;
}
}  // namespace

TEST_F(AnimationTest, OnePhaseRunsDownAndEnds) {
  auto a = TAnimation::Create(500, 0, 0, 0, 0);
  EXPECT_EQ(a->Active, 0);
  a->Start();
  EXPECT_FLOAT_EQ(a->Counter, 100);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a->Manage(), 0);
  // With half of the 100 ticks gone the ratio is 0.5, and the sine form gives sin(0.5 x 90
  // degrees) = 0.7071.
  EXPECT_FLOAT_EQ(a->GetRatio(), 0.5f);
  EXPECT_NEAR(a->GetRatioSine(), 0.7071f, 1e-4f);
  EXPECT_FLOAT_EQ(a->GetRatioInv(), 0.5f);
  EXPECT_NEAR(a->GetRatioSine180(), 0.5f, 1e-6f);
  EXPECT_EQ(ticksUntilEnd(*a), 50);
  EXPECT_EQ(a->Finished, 1);
  EXPECT_EQ(a->Active, 0);
  EXPECT_EQ(a->Manage(), 0);
}

TEST_F(AnimationTest, StartKeepsARunningCounterAndResetRestarts) {
  auto a = TAnimation::Create(500, 0, 0, 0, 0);
  a->Start();
  for (int i = 0; i < 30; ++i) a->Manage();
  a->Start();
  EXPECT_FLOAT_EQ(a->Counter, 70);
  a->Reset();
  EXPECT_FLOAT_EQ(a->Counter, 100);
}

TEST_F(AnimationTest, TwoPhasesEachRunTheirRatio) {
  auto a = TAnimation::Create(500, 0, 0, 0, 0);
  a->AddPhase(250);
  a->Start();
  // The first phase ends with an answer of 1 but without Finished; the second phase's 250 ms are
  // 50 ticks.
  EXPECT_EQ(ticksUntilEnd(*a), 100);
  EXPECT_EQ(a->CurrentPhase, 1);
  EXPECT_FLOAT_EQ(a->Counter, 50);
  EXPECT_FLOAT_EQ(a->GetRatio(), 1);
  EXPECT_EQ(a->Finished, 0);
  EXPECT_EQ(ticksUntilEnd(*a), 50);
  EXPECT_EQ(a->Finished, 1);
}

TEST_F(AnimationTest, ReversedTimerWithAndWithoutLeaveActive) {
  for (int leave : {0, 1}) {
    auto a = TAnimation::Create(50, leave, 1, 0, 0);
    a->Start();
    EXPECT_FLOAT_EQ(a->GetRatio(), 0);
    // 50 ms is 10 ticks, yet the reversed run ends on the eleventh call. With leaveActive the
    // timer stays active at ratio 1; without it the ratio is back at 0.
    EXPECT_EQ(ticksUntilEnd(*a), 11);
    EXPECT_FLOAT_EQ(a->GetRatio(), leave ? 1.0f : 0.0f) << "leaveActive " << leave;
    EXPECT_EQ(a->Active, leave);
    if (leave) {
      EXPECT_EQ(a->Manage(), 1);  // each further tick finds the run over again
      EXPECT_EQ(a->LoopCount, 2);
      EXPECT_FLOAT_EQ(a->GetRatio(), 1);
    }
  }
}

TEST_F(AnimationTest, CycleEndsAfterLoopTotal) {
  auto a = TAnimation::Create(50, 0, 0, 1, 0);
  a->LoopTotal = 3;
  a->Start();
  int ends = 0;
  for (int i = 0; i < 100 && a->Active; ++i) ends += a->Manage();
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(a->Finished, 1);

  auto endless = TAnimation::Create(50, 0, 0, 1, 0);
  endless->Start();
  for (int i = 0; i < 1000; ++i) endless->Manage();
  EXPECT_EQ(endless->Active, 1);
  EXPECT_EQ(endless->Stop(), 0);  // a cycling timer goes on after Stop
  EXPECT_EQ(endless->Active, 1);
}

TEST_F(AnimationTest, PingPongTurnsAndCarriesTheOvershoot) {
  auto a = TAnimation::Create(50, 0, 0, 1, 1);  // 10 ticks
  a->Start();
  // Delta is fixture state. At 3, the 10-tick counter goes 10, 7, 4, 1.
  Delta = 3;
  for (int i = 0; i < 3; ++i) a->Manage();  // 10 -> 1
  EXPECT_FLOAT_EQ(a->Counter, 1);
  // -2 passes zero by 2, so the counter turns and counts up from 2. Three ticks later 11 passes 10
  // by 1, and it turns down to 9.
  a->Manage();  // -2: turns, counting up from 2
  EXPECT_EQ(a->Reverse, 1);
  EXPECT_EQ(a->Direction, 0);
  EXPECT_FLOAT_EQ(a->Counter, 2);
  for (int i = 0; i < 3; ++i) a->Manage();  // 11: turns back to 9
  EXPECT_EQ(a->Reverse, 0);
  EXPECT_FLOAT_EQ(a->Counter, 9);

  // Start puts Reverse back to its initial value.
  for (int i = 0; i < 3; ++i) a->Manage();
  ASSERT_EQ(a->Reverse, 1);
  a->Start();
  EXPECT_EQ(a->Reverse, 0);
}

TEST_F(AnimationTest, FramesForAReversedTimer) {
  auto a = TAnimation::Create(500, 0, 1, 0, 0);
  a->Start();
  EXPECT_EQ(a->GetAnimFrame(10), 0);
  EXPECT_EQ(a->GetAnimFrameProper(10), 9);
}

TEST_F(AnimationTest, InsertPhaseShiftsTheLaterPhases) {
  auto a = TAnimation::Create(500, 0, 0, 0, 0);
  a->AddPhase(1000);
  a->AddPhase(1500);
  // InsertPhase turns 50 ms into 10 ticks at slot 1 and moves the 1000 and 1500 ms phases, 200 and
  // 300 ticks, up one slot.
  EXPECT_EQ(a->InsertPhase(50, 1), 0);
  EXPECT_EQ(a->TotalPhases, 4);
  EXPECT_EQ((std::vector<float>(a->Length.begin(), a->Length.begin() + 4)),
            (std::vector<float>{100, 10, 200, 300}));
}

TEST_F(AnimationTest, PhaseTableIsBoundedByMaxPhases) {
  auto a = TAnimation::Create(5, 0, 0, 0, 0);
  // Create fills slot 0, so MAX_PHASES - 1 additions fill the table. After that, both adding and
  // inserting answer -1 and change nothing.
  for (int i = 1; i < MAX_PHASES; ++i) ASSERT_EQ(a->AddPhase(5), 0);
  EXPECT_EQ(a->TotalPhases, MAX_PHASES);
  EXPECT_EQ(a->AddPhase(5), -1);
  EXPECT_EQ(a->InsertPhase(5, 0), -1);
  EXPECT_EQ(a->TotalPhases, MAX_PHASES);

  auto b = TAnimation::Create(5, 0, 0, 0, 0);
  EXPECT_EQ(b->InsertPhase(5, 3), -1);  // beyond the phases in use
  EXPECT_EQ(b->InsertPhase(5, -1), -1);
}

TEST_F(AnimationTest, ZeroLengthPhaseAnswersZeroAndEndsAtOnce) {
  auto a = TAnimation::Create(0, 0, 0, 0, 0);
  a->Start();
  EXPECT_FLOAT_EQ(a->GetRatio(), 0);
  EXPECT_FLOAT_EQ(a->GetRatioInv(), 1);
  EXPECT_EQ(a->GetAnimFrame(4), 0);
  EXPECT_EQ(a->Manage(), 1);
  EXPECT_EQ(a->Finished, 1);
}

TEST_F(AnimationTest, ClearKeepsThePhaseLengths) {
  auto a = TAnimation::Create(500, 1, 1, 1, 1);
  a->AddPhase(100);
  a->Start();
  a->Clear();
  EXPECT_EQ(a->TotalPhases, 1);
  EXPECT_EQ(a->Active, 0);
  EXPECT_EQ(a->Reverse, 0);
  EXPECT_FLOAT_EQ(a->Length[1], 20);
}

// Counters set from outside the timer's own arithmetic (a damaged record,
// say): the next phase and the frame stay in range instead of overflowing.
TEST_F(AnimationTest, HostileCountersStayInRange) {
  auto a = TAnimation::Create(500, 0, 0, 0, 0);
  a->AddPhase(500);
  a->Start();
  a->CurrentPhase = INT32_MAX;
  // A phase number past the table ends the run and puts the phase back to 0 instead of adding 1 to
  // INT32_MAX.
  EXPECT_EQ(a->EndAnim(), 1);  // past the last phase: over
  EXPECT_EQ(a->Finished, 1);
  EXPECT_EQ(a->CurrentPhase, 0);

  a->Start();
  a->Counter = 1e30f;
  a->Length[0] = 3e9f;
  EXPECT_EQ(a->GetAnimFrame(8), 0);  // counting down from far above the length
  a->Reverse = 1;
  // Reversed, the out-of-range counter is held to the last of the eight frames; a NaN length gives
  // frame 0.
  EXPECT_EQ(a->GetAnimFrame(8), 7);
  a->Length[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(a->GetAnimFrame(8), 0);
}
