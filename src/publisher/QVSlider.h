// The publisher's horizontal value slider (0 to 100): a bar picture, a fill
// picture shown from the bar's left edge up to the value, and a dot (the
// handle) that may stand lower than the bar's top edge. The value follows
// the pointer while a mouse button is held over the slider. All three
// pictures are drawn from their top-left corners.
#pragma once

#include <memory>
#include <string>

#include "gfx/TSprite.h"

class QVSlider : public TSprite {
 public:
  std::string Ext = ".png";
  TGameImagePtr DotImage;
  TGameImagePtr FullImage;
  int DotX = 0;   // the dot's left edge on screen
  int DotY = 0;   // the dot's top edge on screen
  int FullX = 0;  // pixels of the fill picture shown
  int MouseOver = 0;
  int Value = 0;
  int Border = 0;   // margin at each end of the bar where the range stops
  int BorderY = 5;  // pixels above and below the bar that count as over it

  // An active slider at value 50; the dot stands dotOffset below y.
  static std::shared_ptr<QVSlider> CreateSpecial(const std::string& bar,
                                                 const std::string& dot, int x, int y,
                                                 int border, const std::string& name,
                                                 int borderY, const std::string& fill,
                                                 int dotOffset);
  virtual int Load(const std::string& bar, const std::string& dot, const std::string& name,
                   const std::string& fill);
  // From the graphics folder + name + Ext; a missing file is fatal.
  virtual int LoadImages(const std::string& bar, const std::string& dot,
                         const std::string& fill);
  int Init() override;
  // Limited to 0..100; the dot and the fill follow. A slider moved later
  // calls it again (and sets DotY itself).
  virtual int SetValue(int value);
  // 1 when it set the value this tick.
  virtual int Manage();
  int Draw() override;
};
