// The large board: 7 x 7 tiles, each chosen letter touching the one chosen
// before it, with arrows along the path.
#pragma once

#include <array>
#include <memory>

#include "game/boards/TLetterArrow.h"
#include "game/boards/TLetterBox.h"

class TLetterBoxLarge : public TLetterBox {
 public:
  // The path arrows, by place in the word; every deal makes 12 new ones.
  std::array<TLetterArrowPtr, 12> letterarrows{};

  TLetterBoxLarge();

  // Points the arrow of the second-to-last chosen cell at the last one.
  virtual int UpdateArrowPath();
  // Whether the cell touches the last chosen one; the answer comes back in
  // column and row.
  virtual int CheckNeighborLetters(int& column, int& row);
};

using TLetterBoxLargePtr = std::shared_ptr<TLetterBoxLarge>;
