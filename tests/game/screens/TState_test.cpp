// The play-screen flags and the three operations that set several at once.
#include <gtest/gtest.h>

#include "game/screens/TState.h"

namespace {

TEST(TState, ClearingAndFinishingLeaveTheVictoryAndMusicFlags) {
  TState flags;
  // The three flags ClearAll resets, plus the victory and music flags that no operation here
  // touches.
  flags.stateFinished = flags.disableButtons = flags.hasJustMadeSelection = 1;
  flags.showVictoryParticles = flags.IncreaseMusicAgain = 1;
  flags.ClearAll();
  EXPECT_EQ(flags.stateFinished + flags.disableButtons + flags.hasJustMadeSelection, 0);
  EXPECT_EQ(flags.showVictoryParticles, 1);
  EXPECT_EQ(flags.IncreaseMusicAgain, 1);

  flags.hasJustMadeSelection = 1;
  // StartFinished sets finished and disableButtons together and drops a pending selection.
  flags.StartFinished();
  EXPECT_EQ(flags.stateFinished, 1);
  EXPECT_EQ(flags.disableButtons, 1);
  EXPECT_EQ(flags.hasJustMadeSelection, 0);
  EXPECT_EQ(flags.showVictoryParticles, 1);

  flags.hasJustMadeSelection = 1;
  // StopFinished clears those two again but leaves the selection that was set just before.
  flags.StopFinished();
  EXPECT_EQ(flags.stateFinished, 0);
  EXPECT_EQ(flags.disableButtons, 0);
  EXPECT_EQ(flags.hasJustMadeSelection, 1);
  EXPECT_EQ(flags.IncreaseMusicAgain, 1);
}

}  // namespace
