// Stand-in until the sprites subsystem lands: the blocking full-screen
// picture fade with its own millisecond loop.
#pragma once

#include "platform/Audio.h"
#include "platform/Image.h"

class TFade {
 public:
  platform::ImagePtr image;
  platform::ChannelPtr channel;
  float Length = 0;
  float Ratio = 0;
  int Out = 0;
  double StartTime = 0, LastTime = 0, Elapsed = 0;

  virtual ~TFade() = default;
  virtual int Init(float length, const platform::ImagePtr& picture,
                   const platform::ChannelPtr& channel);
  // -1 when a key or a click cut it short, else 1.
  virtual int FadeDo(int out);
  virtual int Draw();
  virtual int Full();
  virtual int Zero();
};
