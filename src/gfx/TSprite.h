// Stand-in until the sprites subsystem lands: a picture placed on the screen.
#pragma once

#include <memory>

#include "gfx/TGameImage.h"

class TSprite {
 public:
  std::shared_ptr<TGameImage> image;
  float x = 0, y = 0;
  int ImageFrame = 0;

  virtual ~TSprite() = default;
  static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& image, float x,
                                         float y);
  // Handle at the picture's middle, placed at the middle of the screen.
  virtual int Centre();
  virtual int Draw();
};
