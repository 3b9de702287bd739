// A blocking full-screen picture fade: fades one picture in or out, or holds
// it, in a loop of its own on the millisecond clock, drawing and flipping each
// pass, until the time is up or a key or mouse button is pressed. A drifting,
// zooming background and a sound channel's volume may follow it.
#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/Image.h"

class TFade {
 public:
  platform::ChannelPtr Channel;
  platform::ImagePtr Image;
  int X = 0, Y = 0;
  float Length = 0;
  float StartTime = 0;
  float Elapsed = 0;
  float Ratio = 0;
  float LastTime = 0;
  platform::ImagePtr Background;
  float BackgroundX = 0, BackgroundY = 0;
  float BackgroundZoom = 1.0f;
  float BackgroundXSpeed = 0, BackgroundYSpeed = 0;
  float BackgroundZoomSpeed = 0;
  float BackgroundFadeTime = 0;
  float BackgroundAlpha = 0;
  int Out = 0;  // 0 fade-in, 1 fade-out, -1 hold

  virtual ~TFade() = default;

  virtual int Init(float lengthMs, platform::ImagePtr image, platform::ChannelPtr channel);
  virtual int Reset();
  virtual int CentreImage();
  // 1 when the fade ran to its end, -1 when the player cut it short.
  virtual int FadeDo(int out);
  virtual int MoveBackground(float now, float elapsed);
  // 0 at the end, -1 when the player cut it short.
  virtual int WaitForTime(float ms);
  virtual int Draw();
  virtual int Full();
  virtual int Zero();
};

// Blocking fade of the picture on the back buffer through a TFade (a key or
// click cuts it).
int ccFadeScreen(int milliseconds, int out, const platform::ChannelPtr& channel);
