// The game left once its round is over: during the victory's message, while
// the board falls away, at the statistics panel, or during the applause of
// the game's end. What the panel counts is kept: after a round, the points
// banked and the next round, so that the continued game goes on from there
// and a missed phrase stays missed; after the last round (or a missed phrase
// in a game without a round limit), the game ended as the panel's button
// ends it, its score in the high-score table and no game left to continue.
#include <gtest/gtest.h>

#include <string>

#include "core/TGame.h"
#include "game/boxes/TGuessBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/LeavingFixture.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameScreen.h"
#include "gui/TButton.h"
#include "gui/TDialogOK.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "profiles/TWordHighScoreList.h"
#include "util/Globals.h"

namespace {

using screenstest::LeavingTest;
using screenstest::Saved;

// How far the round's end has come when the game is left.
enum class At { VictoryMessage, BoardFalling, Panel, Applause };
enum class End { CtrlQ, CloseBox };

class LeavingAtTheRoundsEndTest : public LeavingTest {
 protected:
  // Round `round` of a game of `rounds` at 500 points; "tea" played on
  // "hot tea" and landed; then the phrase solved or missed.
  void PlayTheRound(int round, int rounds, bool solve) {
    ASSERT_NO_FATAL_FAILURE(StartGame(false, "hot tea", 500, rounds));
    currentProfile->savedata->currentRound = round;
    before.round = round;
    ASSERT_NO_FATAL_FAILURE(PlayTea());
    ASSERT_NO_FATAL_FAILURE(LetItLand());
    if (solve) {
      // Every letter shows: the victory starts at the end of the tick.
      for (char c : std::string("hot tea"))
        if (c != ' ') gameplay->phrasebox->usedLetters[size_t(c - 'a')] = 1;
      gameplay->checkIfCorrectPhrase = 1;
      Tick();
      ASSERT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
      bonus = 800 + 350 * (before.tries - 1);
    } else {
      gameplay->StartGuessing();
      Tick();
      if (rounds > 0) {
        const TButton& skip = *gameplay->guessbox->btnSkip;
        Click(int(skip.x) + skip.w / 2, int(skip.y) + skip.h / 2);
      } else {
        // No Skip in a game without a round limit: a wrong guess with the
        // last try.
        currentProfile->savedata->triesLeft = 1;
        const TGuessBox& box = *gameplay->guessbox;
        for (int k = 0; k < 10 && box.currentChar < box.phraselength; ++k) {
          Post(platform::EventId::KeyChar, 'z');
          Tick();
        }
        Key(platform::KEY_ENTER);
      }
      Tick();
      ASSERT_EQ(gameplay->state, TGamePlay::stateVictoryBox) << "the phrase was missed";
    }
  }

  void RunTo(At at) {
    const auto until = [this](int state) {
      for (int tick = 0; tick < 5000 && gameplay->state != state; ++tick) Tick();
      ASSERT_EQ(gameplay->state, state);
    };
    switch (at) {
      case At::VictoryMessage:
        Tick(50);
        ASSERT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
        break;
      case At::BoardFalling:
        until(TGamePlay::stateVictory);
        Tick(20);
        ASSERT_EQ(gameplay->state, TGamePlay::stateVictory);
        break;
      case At::Panel:
        until(TGamePlay::stateVictoryBox);
        Tick(5);  // the tally still counting
        break;
      case At::Applause:
        until(TGamePlay::stateVictoryBox);
        Key(platform::KEY_ENTER);
        ASSERT_EQ(gameplay->state, TGamePlay::stateGameOver);
        Tick(100);
        ASSERT_GT(gameplay->gameOverTimer, 0.0f) << "before the high-score step";
        break;
    }
  }

  // The table as its file holds it: the places of the player's scores.
  static std::vector<int> PlayersScoresInTheFile() {
    TWordHighScoreList table;
    table.Create("word", 10);
    table.Load();
    std::vector<int> scores;
    for (const auto& entry : table.Entries)
      if (entry->name == kPlayer) scores.push_back(entry->score);
    return scores;
  }

  int bonus = 0;  // the solved phrase's
};

struct RoundEndCase {
  const char* name;
  bool solved;
  At at;
  End end;
};

class LeavingAfterARound : public LeavingAtTheRoundsEndTest,
                           public ::testing::WithParamInterface<RoundEndCase> {};

// The game is kept as the panel counts it: the next round, dealt, with its
// 20 tries, the panel's total, words and statistics.
TEST_P(LeavingAfterARound, KeepsTheNextRoundWithThePanelsTotal) {
  const RoundEndCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(PlayTheRound(2, 5, c.solved));
  ASSERT_NO_FATAL_FAILURE(RunTo(c.at));
  ASSERT_NO_FATAL_FAILURE(EndTheProgram(c.end == End::CloseBox));

  const Saved saved = ReadSaved();
  const int total = before.score + points + bonus;
  EXPECT_EQ(saved.score, total);
  EXPECT_EQ(saved.round, 3);
  EXPECT_EQ(saved.rounds, 5);
  EXPECT_EQ(saved.tries, 20);
  EXPECT_EQ(saved.words, before.words + 1);
  EXPECT_EQ(saved.bestWord, "tea");
  EXPECT_EQ(saved.solved, before.solved + (c.solved ? 1 : 0));
  EXPECT_EQ(saved.failed, before.failed + (c.solved ? 0 : 1));
  EXPECT_NE(saved.phrase, "hot tea") << "a new phrase";
  for (int used : saved.used) EXPECT_EQ(used, 0);

  // Continued, it goes on from there: round 3 in play, nothing won or paid again.
  ASSERT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1);
  ::StartNewGame = 0;
  NumRounds = saved.rounds;
  Enter(GameScreen);
  ASSERT_TRUE(gameplay);
  Tick(3000);
  EXPECT_EQ(gameplay->state, TGamePlay::stateNormal);
  EXPECT_EQ(gameplay->scorebox->score + gameplay->scorebox->scoreadder, total);
  EXPECT_EQ(currentProfile->savedata->currentRound, 3);
  EXPECT_EQ(currentProfile->savedata->numPhrasesSolved, saved.solved);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAfterARound,
    ::testing::Values(RoundEndCase{"MissedCtrlQAtThePanel", false, At::Panel, End::CtrlQ},
                      RoundEndCase{"MissedCloseBoxAtThePanel", false, At::Panel, End::CloseBox},
                      RoundEndCase{"SolvedCtrlQAtThePanel", true, At::Panel, End::CtrlQ},
                      RoundEndCase{"SolvedCloseBoxDuringTheMessage", true, At::VictoryMessage,
                                   End::CloseBox},
                      RoundEndCase{"SolvedCtrlQWhileTheBoardFalls", true, At::BoardFalling,
                                   End::CtrlQ}),
    [](const ::testing::TestParamInfo<RoundEndCase>& info) {
      return std::string(info.param.name);
    });

struct GameEndCase {
  const char* name;
  int rounds;  // 0: until a phrase is missed
  bool solved;
  At at;
  End end;
};

class LeavingAtTheGamesEnd : public LeavingAtTheRoundsEndTest,
                             public ::testing::WithParamInterface<GameEndCase> {};

// The game ends as the panel's button would end it, without waiting for the
// dialogs: its score placed in the table, which is saved, and the player's
// file left with no game to continue and the game's statistics.
TEST_P(LeavingAtTheGamesEnd, PlacesTheScoreAndLeavesNoGameToContinue) {
  const GameEndCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(PlayTheRound(c.rounds == 0 ? 3 : c.rounds, c.rounds, c.solved));
  ASSERT_NO_FATAL_FAILURE(RunTo(c.at));
  ASSERT_NO_FATAL_FAILURE(EndTheProgram(c.end == End::CloseBox));

  const int total = before.score + points + bonus;
  EXPECT_EQ(PlayersScoresInTheFile(), std::vector<int>{total});
  EXPECT_EQ(HighscoreList->GetPosition(total + 1), 1) << "placed first";
  const Saved saved = ReadSaved();
  EXPECT_EQ(saved.score, 0);
  EXPECT_EQ(saved.words, before.words + 1);
  EXPECT_EQ(saved.failed, before.failed + (c.solved ? 0 : 1));
  EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAtTheGamesEnd,
    ::testing::Values(
        GameEndCase{"LastRoundMissedCtrlQAtThePanel", 5, false, At::Panel, End::CtrlQ},
        GameEndCase{"LastRoundMissedCloseBoxAtThePanel", 5, false, At::Panel, End::CloseBox},
        GameEndCase{"LastRoundSolvedCtrlQDuringTheMessage", 5, true, At::VictoryMessage,
                    End::CtrlQ},
        GameEndCase{"LastRoundSolvedCloseBoxDuringTheApplause", 5, true, At::Applause,
                    End::CloseBox},
        GameEndCase{"OpenGameMissedCtrlQAtThePanel", 0, false, At::Panel, End::CtrlQ}),
    [](const ::testing::TestParamInfo<GameEndCase>& info) {
      return std::string(info.param.name);
    });

// A new game's phrase guessed before any word: the victory's own save comes
// before the bonus, at a score of 0, and writes nothing; leaving during its
// message still keeps the bonus and the next round.
TEST_F(LeavingAtTheRoundsEndTest, APhraseSolvedBeforeAnyWordKeepsItsBonus) {
  ASSERT_NO_FATAL_FAILURE(StartGame(false, "hot tea", 0));
  for (char c : std::string("hotea")) gameplay->phrasebox->usedLetters[size_t(c - 'a')] = 1;
  gameplay->checkIfCorrectPhrase = 1;
  Tick(50);
  ASSERT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
  ASSERT_NO_FATAL_FAILURE(EndTheProgram(false));
  const Saved saved = ReadSaved();
  EXPECT_EQ(saved.score, 800 + 350 * before.tries);
  EXPECT_EQ(saved.round, 2);
  EXPECT_EQ(saved.solved, 1);
  EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1);
}

// After the high-score step the game has been recorded: leaving over its
// "Highscore Place" dialog records nothing a second time.
TEST_F(LeavingAtTheRoundsEndTest, LeavingAfterTheHighScoreStepRecordsTheGameOnce) {
  ASSERT_NO_FATAL_FAILURE(PlayTheRound(5, 5, false));
  ASSERT_NO_FATAL_FAILURE(RunTo(At::Applause));
  for (int tick = 0; tick < 1000 && !gameGUI->OKInput; ++tick) Tick();
  ASSERT_TRUE(gameGUI->OKInput) << "the place is told";
  ASSERT_NO_FATAL_FAILURE(EndTheProgram(false));
  EXPECT_EQ(PlayersScoresInTheFile(), std::vector<int>{before.score + points});
  EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 0);
}

}  // namespace
