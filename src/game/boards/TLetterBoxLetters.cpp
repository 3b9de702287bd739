// The letters of a board: the draw of one letter, the deal of a whole board
// under the board rules, and the re-roll of a submitted word's cells.
#include <memory>
#include <tuple>

#include "game/boards/TFadeLetter.h"
#include "game/boards/TLetterBox.h"
#include "game/round/TGamePlay.h"
#include "platform/System.h"

namespace {

constexpr int kJ = 10, kQ = 17, kW = 23, kX = 24, kY = 25, kZ = 26;
// The share of vowel cells a dealt board keeps, as 32-bit floats.
constexpr float kVowelFloor = 0.33f;
constexpr float kVowelCeiling = 0.5f;
constexpr float kFadeTicks = 200.0f;

}  // namespace

int TLetterBox::GetCorrectStar(int letter) {
  switch (letter) {
    case 6: case 8: case 11: case 22: case kW: case kY:  // f h k v w y
      return 1;
    case kJ: case kQ: case kX: case kZ:
      return 2;
    default:
      return 0;
  }
}

int TLetterBox::isVowel(int letter) {
  switch (letter) {
    case 1: case 5: case 9: case 15: case 21:  // a e i o u
      return 1;
    case kY:  // a fresh 1 in 3 at every call
      return platform::rand(1, 3) == 1 ? 1 : 0;
    default:
      return 0;
  }
}

int TLetterBox::GetRandomNumber() {
  int n = platform::rand(1, 26);
  // A consonant is redrawn into a vowel 37 times in 100.
  if (isVowel(n) == 0 && platform::rand(1, 100) < 38) {
    while (isVowel(n) == 0) n = platform::rand(1, 26);
  }
  return n;
}

int TLetterBox::RerollCell(int column, int row, const RerollChecks& checks) {
  TLetter& cell = *letters(column, row);
  cell.letter = GetRandomNumber();
  // Each check reads the letter as the nested re-rolls before it left it.
  for (const RerollCheck& check : checks) {
    if (cell.letter == check.letter && platform::rand(1, check.high) > check.above)
      ShuffleNumber(column, row);
  }
  cell.star = GetCorrectStar(cell.letter);
  return 0;
}

int TLetterBox::Shuffle() {
  if (letters.Empty()) letters.Create(width, height);
  letters.ForEach([this](int, int, TLetterPtr& cell) {
    if (!cell) cell = std::make_shared<TLetter>();
    cell->letter = GetRandomNumber();
    cell->Selected = 0;
    cell->selectionindex = -1;
  });
  EnforceShuffleRules();
  letters.ForEach([this](int, int, TLetterPtr& cell) { cell->star = GetCorrectStar(cell->letter); });
  highlightedx = -1;
  highlightedy = -1;
  lastselectedx = -1;
  lastselectedy = -1;
  // No cell is chosen after a deal, so no count of chosen cells is either: a
  // round that ends with letters chosen and deals the same board again must
  // not start with a count no cell backs.
  numSelected = 0;
  SetupBuild();
  state = stateBuild;
  shuffleCounter = float(ShuffleCounterLimit);
  return 0;
}

int TLetterBox::RerollChosenCells(int countAbove, int maxRerolls) {
  letters.ForEach([&](int c, int r, TLetterPtr& cell) {
    if (!cell || cell->Selected == 0) return;
    auto record = std::make_shared<TFadeLetter>();
    cell->oldLetter = cell->letter;
    ShuffleNumber(c, r);
    cell->Selected = 0;
    cell->selectionindex = -1;
    --numSelected;
    // LetterCount holds the other cells here (Submit took the word's off).
    for (int rerolls = 0; LetterCount[size_t(cell->letter)] > countAbove &&
                          (maxRerolls < 0 || rerolls < maxRerolls);
         ++rerolls) {
      ShuffleNumber(c, r);
    }
    ++LetterCount[size_t(cell->letter)];
    record->fadecounter = kFadeTicks;
    record->x = c;
    record->y = r;
    if (gameplay) gameplay->lettersToFade.AddLast(record);
    cell->isFading = 1;
  });
  return 0;
}

int TLetterBox::EnforceRules(int wCap, int letterCap) {
  const float cells = float(width * height);
  auto randomCell = [this]() -> TLetter& {
    const int c = platform::rand(0, width - 1);
    return *letters(c, platform::rand(0, height - 1));
  };
  // Redraws random cells holding `letter` while `tally` is above `limit`; a
  // redraw to the same letter leaves the tally and tries again.
  auto cap = [&](int letter, int& tally, int limit) {
    bool wrote = false;
    while (tally > limit) {
      TLetter* cell;
      do {
        cell = &randomCell();
      } while (cell->letter != letter);
      cell->letter = platform::rand(1, 26);
      if (cell->letter != letter) --tally;
      wrote = true;
    }
    return wrote;
  };

  // While the vowel share is `outside` its bound: random cells whose vowel
  // test answers `from` get a letter of low..high whose test answers the other.
  auto rebalance = [&](int& vowels, int from, int low, int high, auto outside) {
    bool wrote = false;
    while (outside(float(vowels) / cells)) {
      TLetter* cell;
      do {
        cell = &randomCell();
      } while (isVowel(cell->letter) != from);
      int v;
      do {
        v = platform::rand(low, high);
      } while (isVowel(v) == from);
      cell->letter = v;
      vowels += from == 1 ? -1 : 1;
      wrote = true;
    }
    return wrote;
  };

  bool changed;
  do {
    changed = false;
    int vowels = 0, j = 0, q = 0, x = 0, z = 0, w = 0;
    letters.ForEach([&](int, int, TLetterPtr& cell) {
      const int l = cell->letter;
      if (isVowel(l) == 1) ++vowels;
      if (l == kJ) ++j;
      if (l == kQ) ++q;
      if (l == kX) ++x;
      if (l == kZ) ++z;
      if (l == kW) ++w;
    });

    // Too few vowels (a vowel into a cell that is none) or too many (a
    // consonant into a vowel cell): either ends the pass.
    if (rebalance(vowels, 0, 0, 21, [](float share) { return share < kVowelFloor; }) ||
        rebalance(vowels, 1, 1, 26, [](float share) { return share > kVowelCeiling; })) {
      changed = true;
      continue;
    }

    // The rare letters; a letter written here counts from the next pass on.
    for (auto [letter, tally, limit] : {std::tuple<int, int*, int>{kJ, &j, 1}, {kQ, &q, 1},
                                        {kX, &x, 1}, {kZ, &z, 1}, {kW, &w, wCap}}) {
      if (cap(letter, *tally, limit)) changed = true;
    }

    BuildLetterCountTable();
    for (int l = 1; l <= 26; ++l) {
      if (cap(l, LetterCount[size_t(l)], letterCap)) changed = true;
    }
  } while (changed);
  return 0;
}
