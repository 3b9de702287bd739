// A word played just before the game is left: its flights still in the air
// (they stand still under the leave question, the two-page tutorial, the
// guess box, or have had no time to land), the game saved on the way out
// keeps the word once, as it would have counted on landing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "startup/ConfigFile.h"
#include "startup/Shutdown.h"

namespace {

// What a player's ".dat" holds of the game in progress.
struct Saved {
  int words = 0;
  int tries = 0;
  int score = 0;  // shown plus still running up
  std::string bestWord;
  std::array<int, 26> used{};
  int solved = 0;  // phrases
};

class LeavingMidFlightTest : public screenstest::ScreensTest {
 protected:
  void TearDown() override {
    ShutdownStepsDone = 0;
    ScreensTest::TearDown();
  }

  // A short game on the large board, with or without the large board's
  // tutorial pages, dealt; a score already made (a game that has scored is
  // saved), the phrase planted, and "tea" along the top row.
  void StartGame(bool pages, const std::string& phrase) {
    showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = pages;
    showtutorial5 = 0;
    ChosenSize = "gametypelarge";
    NumRounds = 5;
    Enter(GameScreen);
    ASSERT_TRUE(gameplay);
    for (int tick = 0; tick < 3000 && states->disableButtons != 0; ++tick) Tick();
    ASSERT_EQ(states->disableButtons, 0);
    gameplay->scorebox->score = 500;
    gameplay->phrasebox->phrase = phrase;
    const std::string row = "tea";
    for (size_t i = 0; i < row.size(); ++i)
      gameplay->letterbox->letters(int(i), 0)->letter = row[i] - 'a' + 1;
    gameplay->letterbox->BuildLetterCountTable();
    if (pages) {
      Tick();
      ASSERT_TRUE(gameplay->Tutorial0->showThisTutorial);
      Click(gameplay->Tutorial0->menu, "tutclose");
      Tick(3);
      ASSERT_TRUE(gameplay->Tutorial1->showThisTutorial);
    }
    TSaveData& data = *currentProfile->savedata;
    before = {data.numWords,   data.triesLeft, 500, data.bestWord, gameplay->phrasebox->usedLetters,
              data.numPhrasesSolved};
  }

  // "tea" dragged across the top row and played with a tap on its last letter.
  void PlayTea() {
    const TLetterBox& board = *gameplay->letterbox;
    const int y = board.posy;
    Post(platform::EventId::MouseMove, 0, board.posx, y);
    Post(platform::EventId::MouseDown, 1, board.posx, y);
    Tick();
    for (int step = 1; step <= 8; ++step) {
      Post(platform::EventId::MouseMove, 0, board.posx + 13 * step, y);
      Tick(2);
    }
    const int x = board.posx + 104;
    Post(platform::EventId::MouseUp, 1, x, y);
    Tick(3);
    ASSERT_EQ(gameplay->currentword->word, "tea");
    points = gameplay->scorebox->GetWordScore("tea");
    Post(platform::EventId::MouseDown, 1, x, y);
    Post(platform::EventId::MouseUp, 1, x, y);
    Tick();
    ASSERT_EQ(currentProfile->savedata->triesLeft, before.tries - 1) << "the word was played";
    ASSERT_TRUE(FlightsInTheAir());
  }

  static bool FlightsInTheAir() {
    bool flying = false;
    if (gameplay->effectBox && gameplay->effectBox->effects)
      gameplay->effectBox->effects->ForEach([&](TEffect& effect) {
        if (effect.effecttype != 2 && effect.done == 0) flying = true;
      });
    return flying;
  }

  // Escape, then Yes: back to the title, saving on the way.
  void LeaveThroughTheQuestion() {
    Key(platform::KEY_ESCAPE);
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
    Key(platform::KEY_Y);
    Tick();
    ASSERT_EQ(Game->CurrentTScreen, TitleScreen);
  }
  // A request to end the program (Ctrl+Q, or the window's close box), the
  // loop run until it ends, then the shutdown.
  void EndTheProgram(bool closeBox) {
    if (closeBox) {
      Post(platform::EventId::AppTerminate);
    } else {
      PressKey(platform::KEY_LCONTROL);
      PressKey(platform::KEY_Q);
    }
    int answer = 0;
    for (int tick = 0; tick < 400 && answer != -1; ++tick) {
      Game->FixedRateLogic->SetDelta(1.0f);
      answer = Game->LogicWrapper();
    }
    ASSERT_EQ(answer, -1) << "the loop ended";
    ShutdownWork();
  }

  Saved ReadSaved() const {
    const std::string path = WritableDir() + "profiles/" + kPlayer + ".dat";
    const std::string bytes = testsupport::ReadText(path);
    TPlayerDat dat;
    EXPECT_EQ(ReadPlayerDat({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, dat),
              1);
    return {dat.numWords,      dat.triesLeft,        dat.game.score,
            dat.bestWord,      dat.game.usedLetters, dat.numPhrasesSolved};
  }

  // The saved game counts "tea" once: one word more, its letter used, its
  // points on the score, one try spent.
  void ExpectTheWordKeptOnce() const {
    const Saved saved = ReadSaved();
    EXPECT_EQ(saved.words, before.words + 1);
    EXPECT_EQ(saved.bestWord, "tea");
    EXPECT_EQ(saved.used['t' - 'a'], 1);
    EXPECT_EQ(saved.score, before.score + points);
    EXPECT_EQ(saved.tries, before.tries - 1);
  }

  Saved before;
  int points = 0;
};

enum class Hold { Nothing, TwoPageTutorial, GuessBox, InGameMenu };
enum class Leave { Question, CtrlQ, CloseBox };
struct LeaveCase {
  const char* name;
  bool pages;
  Hold hold;
  Leave leave;
};

class LeavingWithAWordInTheAir : public LeavingMidFlightTest,
                                 public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithAWordInTheAir, KeepsTheWordOnce) {
  const LeaveCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartGame(c.pages, "hot tea"));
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
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWithAWordInTheAir,
    ::testing::Values(
        LeaveCase{"EscapeAndYesAtOnce", false, Hold::Nothing, Leave::Question},
        LeaveCase{"TheLeaveQuestionFromTheInGameMenu", false, Hold::InGameMenu, Leave::Question},
        LeaveCase{"CtrlQUnderTheTwoPageTutorial", true, Hold::TwoPageTutorial, Leave::CtrlQ},
        LeaveCase{"CtrlQAtOnce", false, Hold::Nothing, Leave::CtrlQ},
        LeaveCase{"TheCloseBoxOverTheGuessBox", false, Hold::GuessBox, Leave::CloseBox}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// The landed letter completes the phrase: the continued game ends that round
// as solved when its board is dealt, and counts the phrase once.
TEST_F(LeavingMidFlightTest, ALandedLetterThatCompletesThePhraseWinsTheContinuedRound) {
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

// The program ended during the victory's message: the game stays as the
// victory saved it, before the phrase's bonus, which the continued game pays
// when it wins the phrase again.
TEST_F(LeavingMidFlightTest, EndingDuringTheVictoryMessageLeavesTheBonusToTheContinuedGame) {
  ASSERT_NO_FATAL_FAILURE(StartGame(false, "tea"));
  for (char c : std::string("tea")) gameplay->phrasebox->usedLetters[size_t(c - 'a')] = 1;
  gameplay->checkIfCorrectPhrase = 1;
  Tick();
  ASSERT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
  ASSERT_EQ(currentProfile->savedata->numPhrasesSolved, 1);
  Tick(50);
  ASSERT_NO_FATAL_FAILURE(EndTheProgram(false));
  const Saved saved = ReadSaved();
  EXPECT_EQ(saved.solved, before.solved);
  EXPECT_EQ(saved.score, before.score);
  EXPECT_EQ(saved.used['t' - 'a'] + saved.used['e' - 'a'] + saved.used['a' - 'a'], 3);
}

}  // namespace
