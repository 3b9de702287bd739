#include "game/boards/TLetterBoxLarge.h"

TLetterBoxLarge::TLetterBoxLarge() : TLetterBox(7, 7, 245, 235) {}

int TLetterBoxLarge::UpdateArrowPath() {
  // STUB
  return 0;
}

int TLetterBoxLarge::CheckNeighborLetters(int&, int&) {
  // STUB
  return 0;
}
