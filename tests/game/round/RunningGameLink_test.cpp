// The player files reach the running game only through RunningGame, which
// the first round controller installs; the game copies itself into a saved
// record and back.
#include "game/round/RunningGameLink.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "game/boxes/TScoreBox.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/TParticleList.h"
#include "profiles/RunningGame.h"
#include "startup/Particles.h"

namespace {

class RunningGameLinkTest : public ::testing::Test {
 protected:
  // The running game is global, so each test leaves no controller and a blank link.
  void TearDown() override {
    gameplay = nullptr;
    RunningGame = TRunningGame{};
  }
};

TEST_F(RunningGameLinkTest, WithoutTheLinkNoGameRuns) {
  RunningGame = TRunningGame{};
  EXPECT_EQ(RunningGame.IsRunning(), 0);
  EXPECT_EQ(RunningGame.EarnedScore(), 0);
}

TEST_F(RunningGameLinkTest, ARoundControllerInstallsTheLinkToGameplay) {
  RunningGame = TRunningGame{};
  auto made = std::make_shared<TGamePlay>();
  // Building a controller alone links nothing; the link follows the global gameplay, so assigning
  // it makes the game run.
  EXPECT_EQ(RunningGame.IsRunning(), 0);  // made, not yet the running game
  gameplay = made;
  gameplay->scorebox->score = 1250;
  EXPECT_EQ(RunningGame.IsRunning(), 1);
  EXPECT_EQ(RunningGame.EarnedScore(), 1250);
  // Points still running up have been earned too.
  gameplay->scorebox->score = 0;
  // EarnedScore adds score and scoreadder: 0 + 130 = 130.
  gameplay->scorebox->scoreadder = 130;
  EXPECT_EQ(RunningGame.EarnedScore(), 130);
  VictoryParticles = std::make_shared<TParticleList>();
  // Drop releases the controller and the victory particles, which ends the running game.
  RunningGame.Drop();
  EXPECT_EQ(gameplay, nullptr);
  EXPECT_EQ(VictoryParticles, nullptr);
  EXPECT_EQ(RunningGame.IsRunning(), 0);
}

// The game written into a player file's record and read back.

class SavedGameTest : public RoundTest {};

TEST_F(SavedGameTest, TheRunningGameIsCapturedColumnByColumn) {
  UseSpies();
  board->Deal();
  board->letters(1, 0)->Selected = 1;
  board->letters(1, 0)->selectionindex = 0;
  board->letters(0, 2)->star = 2;
  gameplay->isModeMixed = 4;
  TPhraseBox& phrase = *gameplay->phrasebox;
  phrase.phrase = "big cat";
  phrase.phrasecategory = "Animals";
  phrase.usedLetters[1] = 1;
  phrase.quote = "One\r\nTwo";
  phrase.numQuoteLines = 1;
  score->score = 700;
  score->scoreadder = 50;
  score->roundScore = 300;
  // Cells are captured column by column on the 7 x 7 board, index = column x 7 + row: cell 1 is
  // (0, 1), cell 2 is (0, 2) with its star 2, and cell 7 is (1, 0), the selected one.
  const TSavedGame saved = CaptureRunningGame();
  EXPECT_EQ(saved.currentMode, 0);
  EXPECT_EQ(saved.isModeMixed, 4);
  ASSERT_EQ(saved.cells.size(), 49u);
  EXPECT_EQ(saved.cells[1].letter, board->letters(0, 1)->letter) << "down the first column";
  EXPECT_EQ(saved.cells[2].star, 2);
  EXPECT_EQ(saved.cells[7].Selected, 1);
  EXPECT_EQ(saved.cells[7].selectionindex, 0);
  EXPECT_EQ(saved.phrase, "big cat");
  EXPECT_EQ(saved.phrasecategory, "Animals");
  EXPECT_EQ(saved.usedLetters[1], 1);
  EXPECT_EQ(saved.quote, "One\r\nTwo");
  EXPECT_EQ(saved.numQuoteLines, 1);
  EXPECT_EQ(saved.score, 700);
  EXPECT_EQ(saved.scoreadder, 50);
  EXPECT_EQ(saved.roundScore, 300);
  EXPECT_FALSE(phrase.quoteWithSemiColons.empty()) << "kept for the player file";
}

TEST_F(SavedGameTest, ARestoredBoardTakesOnlyLettersAndStarsItCanHold) {
  struct CellCase {
    int letter, star;
    int letterAfter;  // 0: the dealt letter stays
    int starAfter;    // -1: the letter's own star
  };
  const CellCase cells[] = {
      {5, 1, 5, 1},  {26, 2, 26, 2}, {1, 0, 1, 0},  {0, 1, 0, 1},
      {27, 0, 0, 0}, {-3, 2, 0, 2},  {7, 3, 7, -1}, {25, -1, 25, -1},
  };
  UseSpies();
  board->Deal();
  board->letters(0, 0)->Selected = 1;
  std::vector<int> dealt;
  board->letters.ForEach([&](int, int, TLetterPtr& cell) { dealt.push_back(cell->letter); });
  TSavedGame saved;
  saved.currentMode = 0;
  // Every saved cell claims selection 1 at index 3; the restore is expected to drop both.
  for (const CellCase& c : cells) saved.cells.push_back({c.letter, 1, 3, c.star});
  saved.phrase = "sea lion";
  saved.usedLetters[4] = 1;
  saved.score = 1500;
  saved.scoreadder = 200;
  saved.roundScore = 400;
  gameplay->phrasebox->currentHighlightedUsedLetter = 5;
  // The board is reshuffled first, so cells without a valid saved value keep the letter dealt
  // then; dealt holds them in the same column order.
  RestoreRunningGame(saved);
  ASSERT_EQ(gameplay->letterbox, board) << "a board of the saved mode is kept";
  EXPECT_EQ(board->calls.shuffle, 1);
  size_t k = 0;
  board->letters.ForEach([&](int c, int r, TLetterPtr& cell) {
    SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
    if (k < std::size(cells)) {
      const CellCase& want = cells[k];
      // Letters 1..26 are taken; 0, 27 and -3 keep the dealt letter. Stars 0..2 are taken, others
      // use the letter's own star, e.g. GetCorrectStar(25) gives 2 and GetCorrectStar(7) gives 0.
      // Only the first 8 cells have saved values.
      EXPECT_EQ(cell->letter, want.letterAfter ? want.letterAfter : dealt[k]);
      EXPECT_EQ(cell->star,
                want.starAfter >= 0 ? want.starAfter : board->GetCorrectStar(cell->letter));
    }
    // Every cell, saved or not, ends unselected with index -1.
    EXPECT_EQ(cell->Selected, 0);
    EXPECT_EQ(cell->selectionindex, -1);
    ++k;
  });
  EXPECT_EQ(gameplay->phrasebox->phrase, "sea lion");
  EXPECT_EQ(gameplay->phrasebox->usedLetters[4], 1);
  EXPECT_EQ(gameplay->phrasebox->currentHighlightedUsedLetter, -1);
  EXPECT_EQ(score->score, 1500);
  EXPECT_EQ(score->roundScore, 400);
  // The score is taken as saved (1500, not 1700), the round's points stay 400, and the pending 200
  // is zeroed.
  EXPECT_EQ(score->scoreadder, 0) << "the pending points were saved into the score";
}

TEST_F(SavedGameTest, TheSavedModeNamesTheBoardsClass) {
  struct ModeCase {
    int savedMode;
    int mode;
    bool small;
  };
  for (const ModeCase& c :
       {ModeCase{0, 0, false}, ModeCase{1, 1, true}, ModeCase{7, 1, true}, ModeCase{-1, 1, true}}) {
    for (bool startSmall : {false, true}) {
      if (startSmall)
        gameplay->letterbox = std::make_shared<TLetterBoxSmall>();
      else
        gameplay->letterbox = std::make_shared<TLetterBoxLarge>();
      TSavedGame saved;
      saved.currentMode = c.savedMode;
      // A saved mode of 0 gives the large board and mode 0. Any other value (1, 7 or -1) gives the
      // small board and mode 1, replacing a board of the other class whichever one was there.
      RestoreRunningGame(saved);
      EXPECT_EQ(gameplay->currentMode, c.mode) << c.savedMode;
      EXPECT_EQ(dynamic_cast<TLetterBoxSmall*>(gameplay->letterbox.get()) != nullptr, c.small);
      EXPECT_EQ(dynamic_cast<TLetterBoxLarge*>(gameplay->letterbox.get()) != nullptr, !c.small);
    }
  }
}

}  // namespace
