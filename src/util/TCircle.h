// A circle that can draw itself.
#pragma once

#include <memory>

#include "util/TColor.h"

class TCircle {
 public:
  // May be null: Draw then uses the current drawing colour and restores nothing.
  std::shared_ptr<TColor> Color;
  // Centre and radius as floats; Create fills them from ints.
  float r = 0, x = 0, y = 0;

  virtual ~TCircle() = default;

  static std::shared_ptr<TCircle> Create(int x, int y, int r,
                                         const std::shared_ptr<TColor>& color);
  virtual int Draw();
};
