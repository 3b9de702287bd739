/*
 * Holds the board logic both boards share. The constructor sizes the glow grid and creates the
 * highlight pulse. Logic hands each tick to the handler for the current state. The selection and
 * letter-count helpers walk the letter grid column by column, skipping empty cells.
 */
#include "game/boards/TLetterBox.h"

#include "game/boxes/TGlow.h"
#include "publisher/TBezier.h"

TLetterBox::TLetterBox(int columns, int rows, int x, int y)
    : width(columns), height(rows), posx(x), posy(y) {
  // Only the grid is sized here, with empty slots; the glows themselves are not created here, and
  // letters waits for the first deal.
  letterLights.Create(width, height);
  HighlightGlow = TGlow::Create(0.2f, 0.3f, 0.0f, 360.0f);
}

int TLetterBox::Logic() {
  switch (state) {
    case stateReady:
      return LogicNormal();
    case stateShuffling:
      return LogicShuffle();
    case stateBuild:
      return LogicBuild();
    case stateReverseBuild:
      return LogicReverseBuild();
    default:
      return 0;  // not dealt yet
  }
}

// The rules of a single letter and of a cell's re-roll differ by board: each
// board overrides these with its own numbers.
int TLetterBox::ShuffleSelected() { return 0; }
int TLetterBox::ShuffleNumber(int, int) { return 0; }
int TLetterBox::EnforceShuffleRules() { return 0; }
int TLetterBox::LogicReverseBuild() { return 0; }
int TLetterBox::SelectLetter(int, int) { return 0; }

// Tests selectionindex on every non-empty cell, chosen or not. It returns at the first cell with
// index 0; otherwise column and row end at the last non-empty cell visited.
int TLetterBox::GetFirstSelected(int& column, int& row) {
  column = -1;
  row = -1;
  for (int c = 0; c < letters.Width(); ++c) {
    for (int r = 0; r < letters.Height(); ++r) {
      const TLetterPtr& cell = letters(c, r);
      if (!cell) continue;
      column = c;
      row = r;
      if (cell->selectionindex == 0) return 1;
    }
  }
  return 0;
}

int TLetterBox::HighlightLetter(int column, int row) {
  highlightedx = column;
  highlightedy = row;
  return 0;
}

int TLetterBox::BuildLetterCountTable() {
  // Rebuilt from zero on each call; letters outside 0..26 are not counted.
  LetterCount.fill(0);
  letters.ForEach([this](int, int, TLetterPtr& cell) {
    if (cell && cell->letter >= 0 && cell->letter <= 26) ++LetterCount[size_t(cell->letter)];
  });
  return 0;
}

int TLetterBox::Submit() {
  letters.ForEach([this](int, int, TLetterPtr& cell) {
    // Each chosen cell takes one off its letter's count; letters outside 0..26 are skipped.
    if (cell && cell->Selected != 0 && cell->letter >= 0 && cell->letter <= 26)
      --LetterCount[size_t(cell->letter)];
  });
  return 0;
}
