// A font style: an image font or a bitmap font, with colour, alternative
// colour, text shadow and line height. It draws nothing itself; it sets the
// drawing state that the following text drawing uses.
#pragma once

#include <memory>
#include <string>

#include "gfx/TBitmapFont.h"
#include "util/TShadow.h"

class TColor;
namespace platform {
class ImageFont;
}

class TFont {
 public:
  TBitmapFontPtr BitmapFont;
  std::shared_ptr<TColor> Color;
  int FixedWidth = 0;
  std::shared_ptr<platform::ImageFont> ImageFont;
  std::shared_ptr<TColor> InverseColor;
  std::string Name;
  std::shared_ptr<TShadow> Shadow;
  float H = 0;
  double OldScale = 0;

  virtual ~TFont() = default;

  virtual int Apply();
  virtual int ApplyCustomColor(const std::shared_ptr<TColor>& color);
  virtual int ApplyInverse();
  virtual int ApplyScale(float scale);
  virtual float CalcHeight();
  static std::shared_ptr<TFont> Create(std::shared_ptr<platform::ImageFont> imageFont,
                                       std::shared_ptr<TColor> color,
                                       std::shared_ptr<TShadow> shadow, int fixedWidth,
                                       TBitmapFontPtr bitmapFont,
                                       std::shared_ptr<TColor> inverseColor,
                                       const std::string& name);
  virtual int Kill();
  virtual int Init(std::shared_ptr<platform::ImageFont> imageFont,
                   std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                   int fixedWidth, TBitmapFontPtr bitmapFont,
                   std::shared_ptr<TColor> inverseColor, const std::string& name);
  virtual int RestoreScale();
};

using TFontPtr = std::shared_ptr<TFont>;
