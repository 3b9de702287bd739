// A stepped loading bar: the caller announces the steps, then reports each
// finished one, and the bar reveals its picture from the left. Drawn over a
// coloured rectangle (mode 0), over a picture of the empty bar (mode 1) or
// alone (mode 2), with an optional final picture once complete.
#pragma once

#include <memory>

#include "platform/Image.h"

class TLoadingBar {
 public:
  int Mode = 0;
  platform::ImagePtr Image;
  platform::ImagePtr EmptyImage;
  platform::ImagePtr FinalImage;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  float Position = 0;  // revealed width in pixels
  float Steps = 0;
  float StepSize = 0;
  int CurrentStep = 0;
  int Finished = 0;
  int BgR = 50, BgG = 50, BgB = 50;
  int BorderR = 0, BorderG = 0, BorderB = 0;
  int DrawEmptyUnderFinal = 0;

  virtual ~TLoadingBar() = default;

  virtual int Init(platform::ImagePtr bar, platform::ImagePtr empty, platform::ImagePtr final);
  virtual int Centre(int py);
  virtual int SetSteps(int n);
  virtual int SetBackgroundColour(int r, int g, int b);
  virtual int SetBorderColour(int r, int g, int b);
  virtual int Progress();
  // 1 when something was drawn.
  virtual int Draw();
};

using TLoadingBarPtr = std::shared_ptr<TLoadingBar>;
