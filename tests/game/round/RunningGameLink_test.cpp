// The player files reach the running game only through RunningGame, which
// the first round controller installs.
#include <gtest/gtest.h>

#include "game/boxes/TScoreBox.h"
#include "game/round/TGamePlay.h"
#include "profiles/RunningGame.h"

namespace {

class RunningGameLinkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    gameplay = nullptr;
    RunningGame = TRunningGame{};
  }
};

TEST_F(RunningGameLinkTest, WithoutTheLinkNoGameRuns) {
  RunningGame = TRunningGame{};
  EXPECT_EQ(RunningGame.IsRunning(), 0);
  EXPECT_EQ(RunningGame.ShownScore(), 0);
}

TEST_F(RunningGameLinkTest, ARoundControllerInstallsTheLinkToGameplay) {
  RunningGame = TRunningGame{};
  auto made = std::make_shared<TGamePlay>();
  EXPECT_EQ(RunningGame.IsRunning(), 0);  // made, not yet the running game
  gameplay = made;
  gameplay->scorebox->score = 1250;
  EXPECT_EQ(RunningGame.IsRunning(), 1);
  EXPECT_EQ(RunningGame.ShownScore(), 1250);
  RunningGame.Drop();
  EXPECT_EQ(gameplay, nullptr);
  EXPECT_EQ(RunningGame.IsRunning(), 0);
}

}  // namespace
