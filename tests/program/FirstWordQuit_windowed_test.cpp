// A new player's first word, played under the tutorial pages in the real
// program (under Xvfb): the two-page tutorial holds its flight, so the score
// still shows 0 when the player quits; the game is kept all the same, and
// the title offers to continue it.
#include <optional>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TCurrentWord.h"
#include "platform/Keys.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/TSaveData.h"

namespace {

using namespace programtest;

class FirstWordQuit : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    if (IsSkipped()) return;
    // Every page on, as for a player who has not seen them.
    WriteText(install.Writable() + "config.ini",
              "TUTORIAL0=1\r\nTUTORIAL1=1\r\nTUTORIAL2=1\r\nTUTORIAL3=1\r\nTUTORIAL4=1\r\n"
              "TUTORIAL5=1\r\n");
  }
  static bool DealtUnder(const std::shared_ptr<TTutorial>& page) {
    return gameplay && page && page->showThisTutorial != 0 && gameplay->letterbox &&
           gameplay->letterbox->state == TLetterBox::stateReady;
  }
};

TEST_F(FirstWordQuit, CtrlQKeepsTheWordTheTutorialHolds) {
  Start();
  ASSERT_TRUE(RunUntil(Settled));
  ASSERT_TRUE(RunFor(300));
  ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Anna"));
  ASSERT_TRUE(ClickButton(TitleScreen->Menu, "play"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen && Settled(); }));
  ASSERT_TRUE(ClickButton(PlayScreen->GameMenu, "shortmode"));
  ASSERT_TRUE(RunUntil([] { return DealtUnder(gameplay ? gameplay->Tutorial0 : nullptr); },
                       20000));
  ASSERT_TRUE(ClickButton(gameplay->Tutorial0->menu, "tutclose"));
  ASSERT_TRUE(RunUntil([] { return DealtUnder(gameplay->Tutorial1); }));

  // A word whose first letter is in the phrase, shuffling (a try each) as a
  // player would until the board holds one.
  std::optional<Pick> pick = FindWord();
  for (int shuffles = 0; !pick && shuffles < 5; ++shuffles) {
    ASSERT_TRUE(ClickAt(int(gameplay->btnShuffle->x) + gameplay->btnShuffle->w / 2,
                        int(gameplay->btnShuffle->y) + gameplay->btnShuffle->h / 2));
    ASSERT_TRUE(RunUntil([] { return gameplay->letterbox->state == TLetterBox::stateReady; },
                         20000));
    pick = FindWord();
  }
  ASSERT_TRUE(pick);
  ASSERT_TRUE(DragAcross(*pick));
  ASSERT_TRUE(RunUntil([] { return gameplay->currentword->isValidWord == 1; }, 3000));
  auto [x, y] = CellAt(pick->cells.back().first, pick->cells.back().second);
  ASSERT_TRUE(ClickAt(x, y));
  ASSERT_TRUE(RunUntil([] { return gameplay->Tutorial4->showThisTutorial != 0; }));
  ASSERT_TRUE(RunFor(300));
  ASSERT_EQ(gameplay->scorebox->score + gameplay->scorebox->scoreadder, 0)
      << "the page holds the word's flight";

  Press({platform::KEY_LCONTROL, platform::KEY_Q});
  TPlayerDat dat;
  ASSERT_NO_FATAL_FAILURE(EndAndReadAnna(dat));
  EXPECT_EQ(dat.numWords, 1);
  EXPECT_EQ(dat.bestWord, pick->word);
  EXPECT_EQ(dat.game.score, TScoreBox{}.GetWordScore(pick->word));
  EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1);
}

}  // namespace
