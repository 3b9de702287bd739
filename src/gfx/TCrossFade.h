// A second picture faded in over a first, driven by an animation timer that
// the owner advances each tick and drops once the timer has stopped.
#pragma once

#include <memory>

#include "platform/Image.h"

class TAnimation;

class TCrossFade {
 public:
  platform::ImagePtr Image1, Image2;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::shared_ptr<TAnimation> Anim;

  virtual ~TCrossFade() = default;

  static std::shared_ptr<TCrossFade> Create(platform::ImagePtr image1,
                                            platform::ImagePtr image2, int lengthMs);
  virtual int Draw();
  virtual int Init(platform::ImagePtr image1, platform::ImagePtr image2, int lengthMs);
  virtual int Manage();
  virtual int SetImage1Coords(float x, float y);
  virtual int SetImage2Coords(float x, float y);
};
