// A horizontal value slider from 0 to 100: a bar picture and a dot that marks
// the value. Holding any mouse button on or near the bar sets the value from
// the pointer's x (the options screen's volume sliders).
#pragma once

#include <memory>
#include <string>

#include "gfx/TSprite.h"

class TSlider : public TSprite {
 public:
  TGameImagePtr DotImage;
  int DotX = 0;  // left edge of the dot picture
  int DotY = 0;  // top edge, set at creation
  int MouseOver = 0;
  int Value = 0;
  int Border = 0;   // pixels at each end that belong to 0 and 100
  int BorderY = 5;  // pixels above and below the bar that still count

  static std::string Ext;  // ".png"

  int Draw() override;
  int Init() override;

  static std::shared_ptr<TSlider> CreateSpecial(const std::string& barName,
                                                const std::string& dotName, int px, int py,
                                                int border, const std::string& sliderName,
                                                int borderY);
  virtual int Load(const std::string& barName, const std::string& dotName,
                   const std::string& sliderName);
  virtual int LoadImages(const std::string& barName, const std::string& dotName);
  virtual int SetValue(int v);
  // 1 in a tick in which it set the value.
  virtual int Manage();
};

using TSliderPtr = std::shared_ptr<TSlider>;
