// The cross-fade of a re-rolled board cell; the round controller keeps these
// in lettersToFade and counts them down.
#pragma once

#include <memory>

class TFadeLetter {
 public:
  float fadecounter = 0.0f;  // ticks left; 200 when queued
  int x = 0;                 // the cell's column and row
  int y = 0;

  virtual ~TFadeLetter() = default;
};

using TFadeLetterPtr = std::shared_ptr<TFadeLetter>;
