// One tile of a board falling off the screen after a won round.
#pragma once

#include <memory>

class TReverseBuildLetter {
 public:
  float x = 0.0f;  // the tile's centre on the screen
  float y = 0.0f;
  float speed = 0.0f;         // pixels per tick downward
  float randomnumber = 0.0f;  // ticks to wait before it falls

  virtual ~TReverseBuildLetter() = default;
};

using TReverseBuildLetterPtr = std::shared_ptr<TReverseBuildLetter>;
