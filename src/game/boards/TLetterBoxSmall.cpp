#include "game/boards/TLetterBoxSmall.h"

#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "startup/ConfigFile.h"
#include "gfx/GameArt.h"

TLetterBoxSmall::TLetterBoxSmall() : TLetterBox(4, 4, 322, 260) {}

const std::array<platform::ImagePtr, 27>& TLetterBoxSmall::TileImages() const {
  return imgSmall;
}

const std::vector<int>& TLetterBoxSmall::LaunchOrder(int) const {
  static const std::vector<int> order{1, 2, 0, 3};
  return order;
}

// At most two of a kind after a re-roll, however many draws it takes.
int TLetterBoxSmall::ShuffleSelected() { return RerollChosenCells(1, -1); }

int TLetterBoxSmall::ShuffleNumber(int column, int row) {
  // Rare letters are drawn again: j q x z 4 in 5, y w k h 3 in 4.
  static constexpr RerollChecks kRerolls{{
      {10, 5, 1}, {17, 5, 1}, {24, 5, 1}, {26, 5, 1}, {25, 4, 1},
      {23, 4, 1}, {11, 4, 1}, {8, 4, 1},
  }};
  return RerollCell(column, row, kRerolls);
}

int TLetterBoxSmall::EnforceShuffleRules() { return EnforceRules(1, 2); }

int TLetterBoxSmall::LogicReverseBuild() { return Fall(0.01f); }

void TLetterBoxSmall::DealEnded() {
  if (!gameplay) return;
  // As on the large board: a continued game whose phrase is already complete
  // is won at the end of its deal.
  gameplay->checkIfCorrectPhrase = 1;
  if (showtutorial5) {
    gameplay->state = TGamePlay::stateTutorial;
    // The small board shows its own page; the large board's pages go off.
    showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = 0;
  }
}

void TLetterBoxSmall::PressCell(int n) {
  TCurrentWord* word = gameplay ? gameplay->currentword.get() : nullptr;
  if (!word) return;
  if (n == 1 && mx == lastselectedx && my == lastselectedy && word->word.size() > 2 &&
      word->isValidWord != 0) {
    word->Submit();
    JustSubmitted = 1;
  }
  // A press on the last chosen letter gives it back.
  if (n == 1 && JustSubmitted == 0 && numSelected > 0 &&
      letters(mx, my)->selectionindex == numSelected - 1) {
    DeSelectLetter(mx, my);
    RecheckWord();
    JustSubmitted = 1;
  }
  if (JustSubmitted == 0) SelectLetter(mx, my);
}

int TLetterBoxSmall::SelectLetter(int column, int row) {
  TLetter& tile = *letters(column, row);
  if (tile.Selected != 0) return 0;
  if (numSelected <= 0 || lastselectedx != -1) {
    lastselectedx = column;
    lastselectedy = row;
  }
  if (RefusedByLength(tile)) return 0;
  AppendToWord(column, row);
  return 0;
}

int TLetterBoxSmall::DeSelectLetter(int column, int row) {
  TLetter& tile = *letters(column, row);
  tile.Selected = 0;
  tile.selectionindex = -1;
  if (TCurrentWord* word = gameplay ? gameplay->currentword.get() : nullptr) {
    // A q tile stands as "qu": both characters go. Only a word of two or
    // more characters has a character before its last.
    std::string& w = word->word;
    const size_t size = w.size();
    if (size >= 2 && w[size - 2] == 'q') {
      w.resize(size - 2);
    } else if (size >= 1) {
      w.resize(size - 1);
    }
  }
  if (numSelected > 0) --numSelected;
  return 0;
}
