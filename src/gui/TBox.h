// A filled rectangle in a colour (the frame of a list box).
#pragma once

#include <memory>

class TColor;

class TBox {
 public:
  int Active = 1;  // for owners; the box itself does not read it
  std::shared_ptr<TColor> Color;  // none: the box draws nothing
  float X = 0;
  float Y = 0;
  float W = 0;
  float H = 0;

  virtual ~TBox() = default;

  static std::shared_ptr<TBox> Create(float x, float y, float w, float h,
                                      std::shared_ptr<TColor> color);
  // Leaves the drawing colour white and the alpha 1.
  virtual int Draw();
  virtual int Init(float x, float y, float w, float h, std::shared_ptr<TColor> color);
  virtual int Kill();
};

using TBoxPtr = std::shared_ptr<TBox>;
