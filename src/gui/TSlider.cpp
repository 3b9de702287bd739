/*
 * A 0..100 slider sprite. CreateSpecial loads the bar and dot pictures, places the slider and
 * starts it at 50. SetValue clamps the value and derives the dot's left edge from it. While any
 * button is held with the pointer in reach, Manage maps the pointer's x to a value. Draw paints
 * the bar, then the dot.
 */
#include "gui/TSlider.h"

#include "core/TGame.h"
#include "core/TPointer.h"
#include "platform/Draw.h"
#include "util/ccMaths.h"

std::string TSlider::Ext = ".png";

std::shared_ptr<TSlider> TSlider::CreateSpecial(const std::string& barName,
                                                const std::string& dotName, int px, int py,
                                                int border, const std::string& sliderName,
                                                int borderY) {
  auto slider = std::make_shared<TSlider>();
  slider->Load(barName, dotName, sliderName);
  slider->x = float(px);
  slider->y = float(py);
  slider->Border = border;
  slider->BorderY = borderY;
  // SetValue must run after x and Border are set, because DotX is computed from them. DotY is
  // fixed to y here and never updated.
  slider->SetValue(50);
  slider->DotY = int(slider->y);
  slider->active = 1;
  return slider;
}

int TSlider::Load(const std::string& barName, const std::string& dotName,
                  const std::string& sliderName) {
  SetName(sliderName);
  LoadImages(barName, dotName);
  Init();
  return 0;
}

int TSlider::LoadImages(const std::string& barName, const std::string& dotName) {
  image = TGameImage::Create(Game->ImagePath + barName + Ext, platform::kDefaultImageFlags, 0);
  image->MidHandle(0);
  DotImage = TGameImage::Create(Game->ImagePath + dotName + Ext, platform::kDefaultImageFlags, 0);
  DotImage->MidHandle(0);
  return 0;
}

int TSlider::Init() {
  TSprite::Init();
  GetSize();
  return 0;
}

int TSlider::SetValue(int v) {
  Value = v < 0 ? 0 : (v > 100 ? 100 : v);
  const float half = DotImage ? DotImage->w2 : 0.0f;
  // x 100, Border 10, w 220, Value 50 and a 16-wide dot (w2 8) give 100 + 10 + 0.5 * 200 - 8 =
  // 202, which centres the dot on the value's point.
  DotX = int(x + float(Border) + float(Value) / 100.0f * float(w - 2 * Border) - half);
  return 0;
}

int TSlider::Manage() {
  if (active == 0) return 0;
  const float mx = float(Game->Mouse->x), my = float(Game->Mouse->y);
  // The reach extends 10 pixels past each end of the bar and BorderY pixels above and below it.
  const bool inReach = x - 10 <= mx && mx < x + float(w) + 10 && y - float(BorderY) <= my &&
                       my < y + float(h) + float(BorderY);
  if (!inReach) {
    MouseOver = 0;
    return 0;
  }
  MouseOver = 1;
  // A held button sets the value; a press is never taken from the pointer.
  if (Game->Mouse->GetMb() == 0) return 0;
  if (mx <= x + float(Border)) {
    SetValue(0);
  } else if (mx >= x + float(w) - float(Border)) {
    SetValue(100);
  } else {
    // Between the borders the value is linear. With Border 10 and w 220, a pointer at x+110 gives
    // 100 / 200 * 100 = 50.
    SetValue(ccRound((mx - x - float(Border)) / float(w - 2 * Border) * 100.0f));
  }
  return 1;
}

int TSlider::Draw() {
  if (active == 0) return 0;
  platform::setBlend(platform::Blend::Alpha);
  if (image && image->image) platform::drawImage(*image->image, x, y, 0);
  if (DotImage && DotImage->image)
    platform::drawImage(*DotImage->image, float(DotX), float(DotY), 0);
  return 0;
}
