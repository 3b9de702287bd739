// Frame pacing on a clock of the test's own: frames that ask for the
// vertical blank are held to the refresh rate when the display cannot give
// it, by sleeping; frames that do not ask are never held.
#include <gtest/gtest.h>

#include <vector>

#include "platform/detail/FramePacer.h"

using platform::detail::FramePacer;

namespace {

struct FakeDisplay {
  int64_t now = 1000000;
  int64_t slept = 0;
  int sleeps = 0;
  bool intervalAccepted = true;
  std::vector<int> intervals;    // every interval asked for
  int64_t swapBlocksUntilUs = 0; // a swap that waits for the blank
  int hertz = 60;

  FramePacer make() {
    return FramePacer({[this] { return now; },
                       [this](int64_t us) {
                         now += us;
                         slept += us;
                         ++sleeps;
                       },
                       [this](int interval) {
                         intervals.push_back(interval);
                         return intervalAccepted;
                       }});
  }

  // One frame: `workUs` of drawing, then the swap. Answers when it showed.
  int64_t frame(FramePacer& pacer, int sync, int64_t workUs, bool swapBlocks = false) {
    now += workUs;
    pacer.beforeSwap(sync);
    if (swapBlocks) {
      const int64_t period = 1000000 / hertz;
      now = (now / period + 1) * period;  // the next vertical blank
    }
    const int64_t shown = now;
    pacer.afterSwap();
    return shown;
  }
};

TEST(FramePacer, ARefusedSwapIntervalPacesByTheClockAtTheRefreshRate) {
  struct Case {
    int hertz;           // what the display says; 0 unknown
    int64_t periodUs;
  } cases[] = {{0, 16666}, {60, 16666}, {75, 13333}, {144, 6944}};
  for (const Case& c : cases) {
    FakeDisplay display;
    display.intervalAccepted = false;
    FramePacer pacer = display.make();
    pacer.setRefreshRate(c.hertz);
    std::vector<int64_t> shown;
    for (int i = 0; i < 30; ++i) shown.push_back(display.frame(pacer, 1, 2000));
    EXPECT_TRUE(pacer.timerPaced()) << c.hertz;
    for (size_t i = 1; i < shown.size(); ++i)
      EXPECT_EQ(shown[i] - shown[i - 1], c.periodUs) << c.hertz << " Hz, frame " << i;
    // It slept the time away rather than spinning.
    EXPECT_EQ(display.sleeps, 29) << c.hertz;
    EXPECT_EQ(display.intervals, std::vector<int>{1});
  }
}

TEST(FramePacer, SwapsThatWaitForTheBlankAreLeftToDoIt) {
  FakeDisplay display;
  FramePacer pacer = display.make();
  for (int i = 0; i < 5 * FramePacer::kProbeFrames; ++i) display.frame(pacer, 1, 3000, true);
  EXPECT_FALSE(pacer.timerPaced());
  EXPECT_EQ(display.sleeps, 0);
}

TEST(FramePacer, SwapsMeasuredNotToWaitAreTakenOverByTheClock) {
  FakeDisplay display;
  FramePacer pacer = display.make();
  int frames = 0;
  while (!pacer.timerPaced() && frames < 10 * FramePacer::kProbeFrames) {
    display.frame(pacer, 1, 4000);
    ++frames;
  }
  EXPECT_TRUE(pacer.timerPaced());
  EXPECT_LE(frames, FramePacer::kProbeFrames + 2);
  // From then on every frame is a refresh period apart.
  int64_t last = display.frame(pacer, 1, 4000);
  for (int i = 0; i < 10; ++i) {
    const int64_t shown = display.frame(pacer, 1, 4000);
    EXPECT_EQ(shown - last, 16666);
    last = shown;
  }
}

TEST(FramePacer, SlowFramesSayNothingAboutTheSwap) {
  // Drawing slower than the display: the swaps may well block, and no
  // pacing could make the frames come sooner.
  FakeDisplay display;
  FramePacer pacer = display.make();
  for (int i = 0; i < 3 * FramePacer::kProbeFrames; ++i) display.frame(pacer, 1, 20000);
  EXPECT_FALSE(pacer.timerPaced());
  EXPECT_EQ(display.sleeps, 0);
}

TEST(FramePacer, FlipsWithoutSyncAreNeverHeld) {
  FakeDisplay display;
  display.intervalAccepted = false;
  FramePacer pacer = display.make();
  for (int i = 0; i < 100; ++i) display.frame(pacer, 0, 1000);
  EXPECT_FALSE(pacer.timerPaced());
  EXPECT_EQ(display.sleeps, 0);
  EXPECT_EQ(display.intervals, std::vector<int>{0});
  // Asking for sync again sets the interval again, and is paced.
  display.frame(pacer, 1, 1000);
  display.frame(pacer, 1, 1000);
  EXPECT_EQ(display.intervals, (std::vector<int>{0, 1}));
  EXPECT_TRUE(pacer.timerPaced());
}

TEST(FramePacer, TimerFlipsArePacedWhateverTheSwapInterval) {
  FakeDisplay display;
  FramePacer pacer = display.make();
  const int64_t a = display.frame(pacer, -1, 1000);
  const int64_t b = display.frame(pacer, -1, 1000);
  EXPECT_EQ(b - a, 16666);
  EXPECT_EQ(display.intervals, std::vector<int>{0});
}

TEST(FramePacer, ALateFrameStartsTheBeatAgainInsteadOfHurrying) {
  FakeDisplay display;
  display.intervalAccepted = false;
  FramePacer pacer = display.make();
  display.frame(pacer, 1, 1000);
  display.frame(pacer, 1, 1000);
  const int64_t late = display.frame(pacer, 1, 100000);  // a long load
  const int64_t next = display.frame(pacer, 1, 1000);
  const int64_t after = display.frame(pacer, 1, 1000);
  EXPECT_EQ(next - late, 16666);
  EXPECT_EQ(after - next, 16666);
}

TEST(FramePacer, FramesWhileNothingIsShownAreHeldOnlyWhenTheyAskToWait) {
  FakeDisplay display;
  FramePacer pacer = display.make();
  pacer.idleFrame(0);
  pacer.idleFrame(0);
  EXPECT_EQ(display.sleeps, 0);
  pacer.idleFrame(1);
  const int64_t a = display.now;
  pacer.idleFrame(1);
  EXPECT_EQ(display.now - a, 16666);
  EXPECT_TRUE(pacer.timerPaced());
}

}  // namespace
