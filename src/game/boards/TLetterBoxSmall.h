// The small board: 4 x 4 tiles, letters chosen in any order, the last one
// given back when pressed again.
#pragma once

#include <memory>

#include "game/boards/TLetterBox.h"

class TLetterBoxSmall : public TLetterBox {
 public:
  TLetterBoxSmall();
};

using TLetterBoxSmallPtr = std::shared_ptr<TLetterBoxSmall>;
