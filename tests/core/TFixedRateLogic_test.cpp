// The frame timer, the tracking counters and the game-speed switches.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "util/ccImage.h"

namespace {

class FrameTimer : public testsupport::GameFixture {
 protected:
  TFixedRateLogic& Timer() { return *Game->FixedRateLogic; }
  // A timer past its raw first frames, last read at 1000 ms.
  void Ready(int jitter) {
    Timer().Init();
    Timer().JitterCorrection = jitter;
    Timer().First = 0;
    Timer().HistoryClear();
    Timer().LastTime = 1000;
  }
};

TEST_F(FrameTimer, TicksAFrameIsWorth) {
  struct Case {
    double elapsed;
    double ticks;
    int current;
  } cases[] = {{0, 0, 0}, {3, 0.6, 0}, {5, 1, 1}, {17, 3.4, 3}, {50, 10, 10}, {2000, 10, 10}};
  for (const Case& c : cases) {
    Ready(0);
    Timer().CalcAt(1000 + c.elapsed);
    EXPECT_NEAR(Timer().NumTicks, c.ticks, 1e-9) << c.elapsed;
    EXPECT_EQ(Timer().Current, c.current) << c.elapsed;
    EXPECT_DOUBLE_EQ(Timer().LastTime, 1000 + c.elapsed);
  }
}

TEST_F(FrameTimer, ClockGoingBackRepeatsTheLastFrame) {
  Ready(0);
  Timer().CalcAt(1010);
  // The clock goes from 1010 back to 900: the 2 ticks of the last frame repeat, while LastTime
  // follows the clock down.
  Timer().CalcAt(900);
  EXPECT_DOUBLE_EQ(Timer().NumTicks, 2);
  EXPECT_DOUBLE_EQ(Timer().LastTime, 900);
}

TEST_F(FrameTimer, FastModeIsOneTickAFrameWithoutVerticalSync) {
  ccFlipSync = 1;
  // FastOn turns vertical sync off and makes every frame exactly one tick, however long it took,
  // without moving LastTime.
  Game->FastOn();
  EXPECT_EQ(ccFlipSync, 0);
  double last = Timer().LastTime;
  Timer().CalcAt(last + 300);
  EXPECT_DOUBLE_EQ(Timer().NumTicks, 1);
  EXPECT_DOUBLE_EQ(Timer().LastTime, last);
  Game->FastOff();
  EXPECT_EQ(ccFlipSync, 1);
}

TEST_F(FrameTimer, SlowMotionLengthensTicksNotTickCounts) {
  // Slow motion sets 50 frames a second, so a tick is 20 ms and a 20 ms frame is one tick.
  Game->SlowMotionOn();
  EXPECT_FLOAT_EQ(Timer().Framerate, 50);
  EXPECT_FLOAT_EQ(Timer().MS, 20);
  // Animation lengths stay in normal ticks either way: 500 ms over 5 ms is 100.
  EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100);
  Ready(0);
  Timer().CalcAt(1020);
  EXPECT_DOUBLE_EQ(Timer().NumTicks, 1);
  Game->SlowMotionOff();
  EXPECT_FLOAT_EQ(Timer().MS, 5);
  EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100);
  // 3 frames at 5 ms are 15 ms.
  EXPECT_EQ(Game->CalcMilliSecsFromFrames(3), 15);
}

TEST_F(FrameTimer, JitterCorrectionFollowsTheHistoryAverage) {
  Game->VSync = 0;
  Ready(1);
  Timer().CalcAt(1010);
  Timer().CalcAt(1020);
  Timer().CalcAt(1060);  // 40 ms, the average of 10, 10, 40 is 20
  EXPECT_DOUBLE_EQ(Timer().NumTicks, 4);
  // With vertical sync on, a frame far off the average replaces it.
  Game->VSync = 1;
  Ready(1);
  Timer().CalcAt(1010);
  Timer().CalcAt(1020);
  Timer().CalcAt(1060);
  // With vertical sync the 40 ms frame is timed as 40 ms, giving 8 ticks instead of the averaged
  // 4.
  EXPECT_DOUBLE_EQ(Timer().NumTicks, 8);
  // The first five frames after Init are timed raw.
  Game->VSync = 0;
  Timer().Init();
  Timer().JitterCorrection = 1;
  Timer().LastTime = 1000;
  Timer().CalcAt(1035);
  // The raw 35 ms gives 7 ticks, and First counts down from five to 4 after one frame.
  EXPECT_DOUBLE_EQ(Timer().NumTicks, 7);
  EXPECT_EQ(Timer().First, 4);
}

TEST_F(FrameTimer, CountersDisplay) {
  TTrackingVar ticks;
  ticks.Label = "Ticks   ";
  ticks.Current = 3;
  ticks.maximum = 10;
  // The display is the label followed by the current and maximum values, each padded to three
  // digits.
  EXPECT_EQ(ticks.GetDisplay(), "Ticks   003/010");
  TDebugVar logic;
  logic.Label = "Logic   ";
  logic.Start();
  logic.Current -= 1234;
  logic.Calc();
  // Moving Current back 1234 ms before Calc makes the measured time at least 1234, and the display
  // prints it unpadded.
  EXPECT_GE(logic.Current, 1234);
  EXPECT_EQ(logic.maximum, 999);
  EXPECT_EQ(logic.GetDisplay(), "Logic   " + std::to_string(logic.Current) + "/999");
  TFPSCounter fps;
  fps.Label = "FPS     ";
  fps.Init();
  fps.Calc();
  EXPECT_EQ(fps.GetDisplay(), "FPS     000/999");
}

TEST_F(FrameTimer, ParticleAmountIsKeptInRange) {
  Game->ParticlesSet(150, 0);
  // ParticlesSet clamps the amount to the range 0 to 100.
  EXPECT_EQ(Game->Particles, 100);
  Game->ParticlesSet(-4, 0);
  EXPECT_EQ(Game->Particles, 0);
}

// The ticks of one frame, as MainLogicLoop runs them.
class TickRecorder : public TQuorvaneGame {
 public:
  // Records each tick's Delta and answers -1 once the count reaches endAt; the default of -1 is
  // never reached, so the loop is never stopped.
  int LogicWrapper() override {
    deltas.push_back(Delta);
    return int(deltas.size()) == endAt ? -1 : 1;
  }
  std::vector<float> deltas;
  int endAt = -1;
};

class SteppedTimer : public TFixedRateLogic {
 public:
  // Each Calc pretends exactly step ms passed since the last reading.
  int Calc() override { return CalcAt(LastTime + step); }
  double step = 0;
};

class MainLoop : public testsupport::GameFixture {
 protected:
  std::shared_ptr<TickRecorder> Frame(double step, int endAt, int* answer) {
    auto game = std::make_shared<TickRecorder>();
    auto timer = std::make_shared<SteppedTimer>();
    timer->Create();
    timer->Init();
    // Jitter correction off and First at 0 make each step timed raw, so the deltas follow from
    // step alone.
    timer->JitterCorrection = 0;
    timer->First = 0;
    timer->step = step;
    game->FixedRateLogic = timer;
    game->endAt = endAt;
    Game = game;
    *answer = game->MainLogicLoop();
    return game;
  }
};

TEST_F(MainLoop, WholeTicksThenTheFraction) {
  using Deltas = std::vector<float>;
  struct Case {
    double step;
    Deltas deltas;
  } cases[] = {
      {0, {}},
      {17, {1, 1, 1, 0.4f}},
      {2000, Deltas(10, 1.0f)},
      {3, {0.6f}},
  };
  for (const Case& c : cases) {
    int answer = 0;
    auto game = Frame(c.step, -1, &answer);
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(game->deltas.size(), c.deltas.size()) << c.step;
    for (size_t i = 0; i < c.deltas.size(); ++i)
      EXPECT_NEAR(game->deltas[i], c.deltas[i], 1e-5) << c.step << " tick " << i;
  }
}

TEST_F(MainLoop, ATickEndingTheLoopStopsTheFrame) {
  int answer = 0;
  // The second tick answers -1, so the loop ends before the remaining tick and the 0.4 fraction.
  auto game = Frame(17, 2, &answer);
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(game->deltas.size(), 2u);
}

TEST_F(MainLoop, NoTimingRunsAFixedNumberOfTicks) {
  auto game = std::make_shared<TickRecorder>();
  game->FixedRateLogic->Create();
  game->FixedRateLogic->Init();
  // With NoTiming the loop runs exactly NoTimingTicks ticks of delta 1, whatever the clock says.
  game->NoTiming = 1;
  game->NoTimingTicks = 3;
  Game = game;
  game->MainLogicLoop();
  EXPECT_EQ(game->deltas, (std::vector<float>{1, 1, 1}));
}

}  // namespace
