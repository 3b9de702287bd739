// A word played just before the game is left: its flights still in the air
// (they stand still under the leave question, the two-page tutorial, the
// guess box, or have had no time to land), the game saved on the way out
// keeps the word once, as it would have counted on landing; the first word
// of a new game too, whose points are all the game has scored.
#include <gtest/gtest.h>

#include <string>

#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/LeavingFixture.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TTitleScreen.h"
#include "platform/Keys.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"

namespace {

using screenstest::LeavingTest;

enum class Hold { Nothing, TwoPageTutorial, GuessBox, InGameMenu };
enum class Leave { Question, CtrlQ, CloseBox };
struct LeaveCase {
  const char* name;
  bool pages;
  Hold hold;
  Leave leave;
  int score;  // made before the word; 0: the word is the new game's first
};

class LeavingWithAWordInTheAir : public LeavingTest,
                                 public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithAWordInTheAir, KeepsTheWordOnce) {
  const LeaveCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartGame(c.pages, "hot tea", c.score));
  ASSERT_NO_FATAL_FAILURE(PlayTea());
  switch (c.hold) {
    case Hold::TwoPageTutorial:
      Tick(2);
      ASSERT_TRUE(gameplay->Tutorial4->showThisTutorial);
      ASSERT_EQ(gameplay->enableGameLogic, 0);
      break;
    case Hold::GuessBox:
      gameplay->StartGuessing();
      break;
    case Hold::InGameMenu:
      Click(gameGUI->MainMenu, "menu");
      Tick(60);
      Click(gameGUI->gameMenu->Menu, "backtomenu");
      break;
    case Hold::Nothing:
      break;
  }
  Tick(5);
  ASSERT_TRUE(FlightsInTheAir()) << "the flights stand, or have not had the time to land";
  if (c.hold == Hold::InGameMenu) {
    ASSERT_TRUE(gameGUI->QuitInput);
    Key(platform::KEY_Y);
    Tick();
    ASSERT_EQ(Game->CurrentTScreen, TitleScreen);
  } else if (c.leave == Leave::Question) {
    ASSERT_NO_FATAL_FAILURE(LeaveThroughTheQuestion());
  } else {
    ASSERT_NO_FATAL_FAILURE(EndTheProgram(c.leave == Leave::CloseBox));
  }
  ExpectTheWordKeptOnce();
  // Nothing is left to land a second time while the screen fades away.
  if (gameplay) {
    EXPECT_FALSE(FlightsInTheAir());
  }
  // The title then offers to continue it.
  EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWithAWordInTheAir,
    ::testing::Values(
        LeaveCase{"EscapeAndYesAtOnce", false, Hold::Nothing, Leave::Question, 500},
        LeaveCase{"TheLeaveQuestionFromTheInGameMenu", false, Hold::InGameMenu, Leave::Question,
                  500},
        LeaveCase{"CtrlQUnderTheTwoPageTutorial", true, Hold::TwoPageTutorial, Leave::CtrlQ, 500},
        LeaveCase{"CtrlQAtOnce", false, Hold::Nothing, Leave::CtrlQ, 500},
        LeaveCase{"TheCloseBoxOverTheGuessBox", false, Hold::GuessBox, Leave::CloseBox, 500},
        // A new game's first word, held by the two-page tutorial: score 0.
        LeaveCase{"FirstWordCtrlQUnderTheTwoPageTutorial", true, Hold::TwoPageTutorial,
                  Leave::CtrlQ, 0},
        LeaveCase{"FirstWordTheCloseBoxUnderTheTwoPageTutorial", true, Hold::TwoPageTutorial,
                  Leave::CloseBox, 0},
        LeaveCase{"FirstWordEscapeAndYesUnderTheTwoPageTutorial", true, Hold::TwoPageTutorial,
                  Leave::Question, 0},
        LeaveCase{"FirstWordEscapeAndYesAtOnce", false, Hold::Nothing, Leave::Question, 0}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// The landed letter completes the phrase: the continued game ends that round
// as solved when its board is dealt, and counts the phrase once.
TEST_F(LeavingTest, ALandedLetterThatCompletesThePhraseWinsTheContinuedRound) {
  ASSERT_NO_FATAL_FAILURE(StartGame(false, "tea"));
  gameplay->phrasebox->usedLetters['e' - 'a'] = 1;
  gameplay->phrasebox->usedLetters['a' - 'a'] = 1;
  ASSERT_NO_FATAL_FAILURE(PlayTea());
  ASSERT_NO_FATAL_FAILURE(LeaveThroughTheQuestion());
  ExpectTheWordKeptOnce();

  ::StartNewGame = 0;
  Enter(GameScreen);
  ASSERT_TRUE(gameplay);
  const int tries = currentProfile->savedata->triesLeft;
  for (int tick = 0; tick < 3000 && gameplay->state == TGamePlay::stateNormal; ++tick) Tick();
  EXPECT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
  EXPECT_EQ(currentProfile->savedata->numPhrasesSolved, 1);
  const TScoreBox& score = *gameplay->scorebox;
  EXPECT_EQ(score.score + score.scoreadder, before.score + points + 800 + 350 * tries);
}

}  // namespace
