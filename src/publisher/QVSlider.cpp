/*
 * Loads the slider's three pictures, turns the pointer's position into a value and draws the bar,
 * fill and dot for that value. SetValue converts the value into pixels: DotX in screen coordinates
 * and FullX as a width from the bar's left edge, both over the bar width w less Border at each
 * end. Manage, called each tick, sets the value from the pointer's x while a button is held over
 * the slider or its margin. Draw then shows the result.
 */
#include "publisher/QVSlider.h"

#include <algorithm>

#include "core/TGame.h"
#include "core/TPointer.h"
#include "platform/Draw.h"
#include "util/ccImage.h"
#include "util/ccMaths.h"

std::shared_ptr<QVSlider> QVSlider::CreateSpecial(const std::string& bar,
                                                  const std::string& dot, int px, int py,
                                                  int border, const std::string& sliderName,
                                                  int borderY, const std::string& fill,
                                                  int dotOffset) {
  auto slider = std::make_shared<QVSlider>();
  slider->Load(bar, dot, sliderName, fill);
  slider->x = float(px);
  slider->y = float(py);
  slider->Border = border;
  slider->BorderY = borderY;
  // SetValue runs after x and Border are set because it places the dot from them; DotY is set
  // afterwards, and SetValue leaves it alone.
  slider->SetValue(50);
  slider->DotY = int(float(py) + float(dotOffset));
  slider->active = 1;
  return slider;
}

int QVSlider::Load(const std::string& bar, const std::string& dot, const std::string& sliderName,
                   const std::string& fill) {
  SetName(sliderName);
  LoadImages(bar, dot, fill);
  Init();
  return 0;
}

int QVSlider::LoadImages(const std::string& bar, const std::string& dot,
                         const std::string& fill) {
  const int flags = platform::kDefaultImageFlags;
  image = TGameImage::Create(Game->ImagePath + bar + Ext, flags, 0);
  DotImage = TGameImage::Create(Game->ImagePath + dot + Ext, flags, 0);
  FullImage = TGameImage::Create(Game->ImagePath + fill + Ext, flags, 0);
  return 0;
}

int QVSlider::Init() {
  TSprite::Init();
  GetSize();
  return 0;
}

int QVSlider::SetValue(int value) {
  Value = std::clamp(value, 0, 100);
  const float r = float(Value) / 100.0f;
  // E.g. w 200, Border 10 and value 50 give a span of 90; with x 100 and a dot half-width of 8,
  // DotX is 100 + 10 + 90 - 8 = 192 and FullX is 100.
  const float span = r * float(w - 2 * Border);
  const float halfDot = DotImage ? DotImage->w2 : 0.0f;
  DotX = int(x + float(Border) + span - halfDot);
  FullX = int(float(Border) + span);
  return 0;
}

int QVSlider::Manage() {
  if (active == 0) return 0;
  TPointer& mouse = *Game->Mouse;
  const float px = float(mouse.x), py = float(mouse.y);
  // The hit area reaches 10 pixels past each end and BorderY pixels above and below the bar.
  const bool over = x - 10 <= px && px < x + float(w) + 10 && y - float(BorderY) <= py &&
                    py < y + float(h) + float(BorderY);
  if (!over) {
    MouseOver = 0;
    return 0;
  }
  MouseOver = 1;
  if (mouse.GetMb() == 0) return 0;
  // A pointer in the left margin gives 0 and one in the right margin gives 100; between them the
  // value is proportional and rounded, e.g. Border 10, w 200 and px at x + 55 give 45 / 180 × 100
  // = 25.
  if (px <= x + float(Border)) {
    SetValue(0);
  } else if (px >= x + float(w - Border)) {
    SetValue(100);
  } else {
    SetValue(ccRound((px - x - float(Border)) / float(w - 2 * Border) * 100.0f));
  }
  return 1;
}

int QVSlider::Draw() {
  if (active == 0) return 0;
  platform::setBlend(platform::Blend::Alpha);
  if (image && image->image) platform::drawImage(*image->image, x, y, 0);
  if (FullImage && FullImage->image)
    ccDrawImageArea(FullImage->image, x, y, 0, 0, float(FullX), float(FullImage->h), 0);
  if (DotImage && DotImage->image)
    platform::drawImage(*DotImage->image, float(DotX), float(DotY), 0);
  return 0;
}
