// The ready board's input: the glow wave's clock, the cell under the pointer,
// presses and drags handed to the selection rules, the submit press and the
// right click; and the selection steps both boards share.
#include <algorithm>

#include "core/TFixedRateLogic.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TGlow.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TWordList.h"
#include "game/screens/TState.h"
#include "publisher/QVMouse.h"

namespace {

constexpr float kWaveEnd = 6000.0f;  // the wave's clock restarts past this
constexpr int kMaxTiles = 12;
constexpr int kQ = 17;

TCurrentWord* Word() { return gameplay ? gameplay->currentword.get() : nullptr; }

}  // namespace

bool TLetterBox::WaveReached(int column, int row) const {
  return lightCounter > float(lightWait + lightSeparator * (column + row));
}

int TLetterBox::LogicNormal() {
  // The glow wave runs even while a click spent elsewhere holds the pointer.
  lightCounter += Delta;
  letterLights.ForEach([this](int c, int r, std::shared_ptr<TGlow>& glow) {
    if (!glow) glow = TGlow::Create(1.7f, 0.3f, 0.0f, 180.0f);
    if (WaveReached(c, r)) {
      glow->Logic();
      glow->CheckCounter();
    }
  });
  if (lightCounter > kWaveEnd) {
    letterLights.ForEach([](int, int, std::shared_ptr<TGlow>& glow) { glow->Reset(); });
    lightCounter = 0.0f;
  }

  if (states && states->hasJustMadeSelection != 0) return 0;
  if (!kmouse) return 0;

  HighlightGlow->Logic();
  mx = -1;
  my = -1;
  const int x = kmouse->x, y = kmouse->y;
  if (posx - 25 < x && x < posx - 25 + 52 * width && posy - 25 < y &&
      y < posy - 25 + 52 * height) {
    mx = (x + 26 - posx) / 52;
    my = (y + 26 - posy) / 52;
    if (mx >= width || my >= height) {
      // The one-pixel line past the last column or row.
      mx = -1;
      my = -1;
    } else {
      HighlightLetter(mx, my);
      const int n = kmouse->LeftClick();
      if (n < 1) {
        JustSubmitted = 0;
      } else {
        PressCell(n);
      }
    }
  }
  if (kmouse->RightClick() == 1) {
    if (TCurrentWord* word = Word()) word->ClearWord();
    DeSelectAll();
  }
  if (mx == -1) {
    highlightedx = -1;
    highlightedy = -1;
  }
  return 0;
}

void TLetterBox::PressCell(int n) {
  TCurrentWord* word = Word();
  if (!word) return;
  // A press on the last chosen letter of a word of three or more characters
  // submits it when it is valid, and does nothing else when it is not.
  if (n == 1 && mx == lastselectedx && my == lastselectedy && word->word.size() > 2) {
    if (word->isValidWord != 0) {
      word->Submit();
      JustSubmitted = 1;
    }
    return;
  }
  if (JustSubmitted == 0) SelectLetter(mx, my);
}

int TLetterBox::DeSelectAll() {
  letters.ForEach([](int, int, TLetterPtr& cell) {
    if (!cell) return;
    cell->Selected = 0;
    cell->selectionindex = -1;
  });
  if (TCurrentWord* word = Word()) word->word.clear();
  numSelected = 0;
  return 0;
}

bool TLetterBox::RefusedByLength(const TLetter& tile) const {
  const TCurrentWord* word = Word();
  const bool wordHasQ = word && word->word.find('q') != std::string::npos;
  return numSelected >= kMaxTiles ||
         (numSelected == kMaxTiles - 1 && (tile.letter == kQ || wordHasQ));
}

void TLetterBox::AppendToWord(int column, int row) {
  TLetter& tile = *letters(column, row);
  tile.Selected = 1;
  if (TCurrentWord* word = Word()) word->EnterLetter(tile.letter);
  tile.selectionindex = numSelected;
  ++numSelected;
  PlayPooledSound("selectletter");
}

void TLetterBox::RecheckWord() const {
  TCurrentWord* word = Word();
  if (!word) return;
  word->isValidWord = wordlist ? wordlist->IsValidWord(word->word) : 0;
}

int TLetterBox::DeSelectAllAfter(int n) {
  if (n < 0) {
    letters.ForEach([](int, int, TLetterPtr& cell) {
      if (!cell || cell->Selected == 0) return;
      cell->Selected = 0;
      cell->selectionindex = -1;
    });
    if (TCurrentWord* word = Word()) word->ClearWord();
    numSelected = 0;
    return 0;
  }
  // The word keeps one character per kept tile, two for a q ("qu").
  size_t keep = 0;
  letters.ForEach([&](int, int, TLetterPtr& cell) {
    if (!cell) return;
    if (cell->selectionindex > n) {
      cell->Selected = 0;
      cell->selectionindex = -1;
    } else if (cell->Selected != 0 && cell->selectionindex >= 0) {
      keep += cell->letter == kQ ? 2 : 1;
    }
  });
  if (TCurrentWord* word = Word()) word->word.resize(std::min(keep, word->word.size()));
  numSelected = n + 1;
  // The verdict of the longer word must not carry over to the cut one.
  RecheckWord();
  return 0;
}

int TLetterBox::DeSelectLetter(int column, int row) {
  TLetter& tile = *letters(column, row);
  tile.Selected = 0;
  tile.selectionindex = -1;
  return 0;
}
