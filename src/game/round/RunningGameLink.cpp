#include "game/round/RunningGameLink.h"

#include "game/boards/TLetterBoxLarge.h"
#include "game/boards/TLetterBoxSmall.h"
#include "game/boxes/TScoreBox.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "profiles/PlayerFiles.h"
#include "profiles/RunningGame.h"
#include "startup/Particles.h"

int InstallRunningGameLink() {
  RunningGame.Exists = [] { return gameplay ? 1 : 0; };
  // Points still running up (a word scored a moment ago, or on the way out)
  // count: a game whose only points are those has scored.
  RunningGame.Score = [] {
    return gameplay && gameplay->scorebox
               ? gameplay->scorebox->score + gameplay->scorebox->scoreadder
               : 0;
  };
  RunningGame.Capture = CaptureRunningGame;
  RunningGame.Restore = RestoreRunningGame;
  // A dropped game takes its victory stars with it.
  RunningGame.Drop = [] {
    gameplay = nullptr;
    VictoryParticles = nullptr;
  };
  return 0;
}

TSavedGame CaptureRunningGame() {
  TSavedGame saved;
  if (!gameplay) return saved;
  TGamePlay& game = *gameplay;
  saved.currentMode = game.currentMode;
  saved.isModeMixed = game.isModeMixed;
  if (game.letterbox) {
    // Every cell of the board, column by column; a cell not dealt yet is
    // stored as letter 0, which a restore replaces by a dealt letter.
    TLetterBox& board = *game.letterbox;
    for (int c = 0; c < board.width; ++c) {
      for (int r = 0; r < board.height; ++r) {
        TSavedGame::Cell cell;
        if (board.letters.Contains(c, r) && board.letters(c, r)) {
          const TLetter& letter = *board.letters(c, r);
          cell =
              TSavedGame::Cell{letter.letter, letter.Selected, letter.selectionindex, letter.star};
        }
        saved.cells.push_back(cell);
      }
    }
  }
  TPhraseBox& phrase = *game.phrasebox;
  phrase.quoteWithSemiColons = QuoteToSemiColons(phrase.quote);
  saved.phrase = phrase.phrase;
  saved.phrasecategory = phrase.phrasecategory;
  saved.usedLetters = phrase.usedLetters;
  saved.quote = phrase.quote;
  saved.numQuoteLines = phrase.numQuoteLines;
  saved.score = game.scorebox->score;
  saved.scoreadder = game.scorebox->scoreadder;
  saved.roundScore = game.scorebox->roundScore;
  return saved;
}

void RestoreRunningGame(const TSavedGame& saved) {
  if (!gameplay) return;
  TGamePlay& game = *gameplay;
  game.currentMode =
      saved.currentMode == TGamePlay::modeLarge ? TGamePlay::modeLarge : TGamePlay::modeSmall;
  game.isModeMixed = saved.isModeMixed;
  // A board of the class the saved mode names.
  const bool small = game.currentMode == TGamePlay::modeSmall;
  const bool isSmall = dynamic_cast<TLetterBoxSmall*>(game.letterbox.get()) != nullptr;
  const bool isLarge = dynamic_cast<TLetterBoxLarge*>(game.letterbox.get()) != nullptr;
  if (small && !isSmall)
    game.letterbox = std::make_shared<TLetterBoxSmall>();
  else if (!small && !isLarge)
    game.letterbox = std::make_shared<TLetterBoxLarge>();
  TLetterBox& board = *game.letterbox;
  board.Shuffle();
  // The saved letters and stars over the dealt board; a value the board
  // cannot hold leaves the dealt letter, or takes the letter's own star.
  size_t k = 0;
  board.letters.ForEach([&](int, int, TLetterPtr& cell) {
    const size_t at = k++;
    if (!cell) return;
    if (at < saved.cells.size()) {
      const TSavedGame::Cell& stored = saved.cells[at];
      if (stored.letter >= 1 && stored.letter <= 26) cell->letter = stored.letter;
      cell->star =
          stored.star >= 0 && stored.star <= 2 ? stored.star : board.GetCorrectStar(cell->letter);
    }
    cell->Selected = 0;
    cell->selectionindex = -1;
  });
  TPhraseBox& phrase = *game.phrasebox;
  phrase.phrase = saved.phrase;
  phrase.phrasecategory = saved.phrasecategory;
  for (size_t n = 0; n < phrase.usedLetters.size(); ++n)
    phrase.usedLetters[n] = saved.usedLetters[n] != 0 ? 1 : 0;
  phrase.quote = saved.quote;
  phrase.numQuoteLines = saved.numQuoteLines;
  phrase.currentHighlightedUsedLetter = -1;
  game.scorebox->score = saved.score;
  game.scorebox->roundScore = saved.roundScore;
}
