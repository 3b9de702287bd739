#include "gui/TKeyRepeat.h"

#include "GuiFixture.h"
#include "core/TFixedRateLogic.h"
#include "gui/TMouseRepeat.h"

namespace {

// The ticks (1-based) on which a repeater fires while held for `ticks`.
template <class Poll>
std::vector<int> FireTicks(int ticks, Poll poll) {
  std::vector<int> fired;
  for (int t = 1; t <= ticks; ++t)
    if (poll() != 0) fired.push_back(t);
  return fired;
}

}  // namespace

class RepeatTest : public GuiTest {};

TEST_F(RepeatTest, KeyFiresOnPressAfterDelayThenEveryInterval) {
  struct Case {
    int initialMs, repeatMs;
    std::vector<int> fires;
  } cases[] = {
      {400, 100, {1, 81, 101, 121}},  // 80 ticks, then every 20
      {0, 100, {1}},                  // no initial delay: no repeats at all
      {400, 0, {1, 81}},              // no interval: one repeat, then nothing
  };
  for (const Case& c : cases) {
    auto repeat = TKeyRepeat::Create(c.initialMs, c.repeatMs);
    keyDown(40);
    EXPECT_EQ(FireTicks(130, [&] { return repeat->GetKey(40); }), c.fires)
        << c.initialMs << "/" << c.repeatMs;
    keyUp(40);
    EXPECT_EQ(repeat->GetKey(40), 0);
  }
}

TEST_F(RepeatTest, ReleaseForOnePollResetsAndTheNextPressFiresAtOnce) {
  auto repeat = TKeyRepeat::Create(400, 100);
  keyDown(38);
  EXPECT_EQ(repeat->GetKey(38), 1);
  for (int t = 0; t < 50; ++t) repeat->GetKey(38);
  keyUp(38);
  EXPECT_EQ(repeat->GetKey(38), 0);
  EXPECT_EQ(repeat->InitialDelayCounter, 0);
  EXPECT_EQ(repeat->LastState, 0);
  keyDown(38);
  EXPECT_EQ(repeat->GetKey(38), 1);
}

TEST_F(RepeatTest, FractionalDeltaTakesAWholeUnitOffTheRepeatCounter) {
  auto repeat = TKeyRepeat::Create(5, 100);  // 1 tick, then 20
  keyDown(40);
  repeat->GetKey(40);
  EXPECT_EQ(repeat->GetKey(40), 1);  // the initial delay ran out
  EXPECT_EQ(repeat->DelayCounter, 20);
  Delta = 0.25f;
  repeat->GetKey(40);
  EXPECT_EQ(repeat->DelayCounter, 19);  // int(20 - 0.25)
}

TEST_F(RepeatTest, MouseRepeatAnswersTwoForRepeatsAndCountsAnyButton) {
  auto repeat = TMouseRepeat::Create(400, 100);
  press(1);
  std::vector<int> results;
  for (int t = 1; t <= 101; ++t) {
    if (t == 10) press(2);  // a second button held: no new press fire
    const int r = repeat->GetButton();
    if (r != 0) results.push_back(r);
  }
  EXPECT_EQ(results, (std::vector<int>{1, 2, 2}));
  newTick();  // held across ticks: let go at once
  release(1);
  release(2);
  EXPECT_EQ(repeat->GetButton(), 0);
  EXPECT_EQ(repeat->LastState, 0);
}
