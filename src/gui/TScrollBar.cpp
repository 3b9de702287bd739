/*
 * A scroll bar that keeps an integer SliderPosition (pixels, 0 to Travel) and a double
 * ValuePrecise (0 to ValueMax) in step. Arrow clicks change the value and derive the position
 * through SliderSetPosition; a drag changes the position and derives the value through ValueCalc.
 * Manage runs once a tick: arrows first, then the glow fade, then the drag. DisableButtons greys
 * an arrow at each end of the range. SetArrows places the arrows from X, Y, Size and the slider
 * picture, so it needs those set by Create first.
 */
#include "gui/TScrollBar.h"

#include <cmath>
#include <utility>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TGameImage.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "util/ccMaths.h"

TScrollBar::TScrollBar() = default;
TScrollBar::~TScrollBar() = default;

std::shared_ptr<TScrollBar> TScrollBar::Create(std::shared_ptr<TGameImage> slider, int size,
                                               double valueMax, float x, float y,
                                               int vertical) {
  auto bar = std::make_shared<TScrollBar>();
  bar->Slider = std::move(slider);
  bar->Size = size;
  // A negative maximum becomes 0, which makes every value 0 and pins the slider at the start of
  // the track.
  bar->ValueMax = valueMax < 0 ? 0 : valueMax;
  bar->Vertical = vertical;
  bar->X = x;
  bar->Y = y;
  return bar;
}

// Pixels the slider's leading edge can move. For example, Size 200 with a 20-pixel vertical slider
// gives 180; without a slider picture it is the whole Size.
int TScrollBar::Travel() const {
  if (!Slider) return Size;
  return Size - (Vertical != 0 ? Slider->h : Slider->w);
}

int TScrollBar::SetArrows(const std::string& upImage, const std::string& downImage,
                          int pressedMs) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  TButtonPtr up = Menu->AddQuickAuto(upImage, "");
  TButtonPtr down = Menu->AddQuickAuto(downImage, "");
  UpName = upImage;
  DownName = downImage;
  for (const TButtonPtr& arrow : {up, down}) {
    arrow->ClickDisabled = 0;  // a disabled arrow cannot be clicked
    arrow->MouseClickDuration = Game->CalcAnimLength(pressedMs);
  }
  const int sliderW = Slider ? Slider->w : 0;
  const int sliderH = Slider ? Slider->h : 0;
  if (Vertical != 0) {
    // Arrows are centred across the track. A 20-wide slider and a 16-wide arrow give an offset of
    // (20-16)/2 = 2; integer division drops a half pixel when the difference is odd.
    for (const TButtonPtr& arrow : {up, down}) arrow->x = X + float((sliderW - arrow->w) / 2);
    // The up arrow ends exactly where the track starts, and the down arrow begins at Y+Size, just
    // past the track's end.
    up->y = Y - float(up->h);
    down->y = Y + float(Size);
  } else {
    for (const TButtonPtr& arrow : {up, down}) arrow->y = Y + float((sliderH - arrow->h) / 2);
    up->x = X - float(up->w);
    down->x = X + float(Size);
  }
  Menu->CalcCoords();
  Menu->StoreOriginalCoords();
  for (const TButtonPtr& arrow : {up, down}) {
    arrow->ClickWhenDown = 1;
    arrow->SetupMouseRepeat(400, 100);
  }
  // Sets the starting disabled state from the current value; for example, ValuePrecise 0 disables
  // the up arrow.
  DisableButtons();
  return 0;
}

int TScrollBar::SetBackground(std::shared_ptr<TGameImage> image, float x, float y) {
  Background = std::move(image);
  BackgroundX = x;
  BackgroundY = y;
  return 0;
}

int TScrollBar::SetCoords(float newX, float newY) {
  // The arrows and background are moved by the same delta rather than placed again, so any offsets
  // chosen in SetArrows and SetBackground are kept.
  const float dx = newX - X, dy = newY - Y;
  X = newX;
  Y = newY;
  if (Menu) {
    if (TButtonPtr up = Menu->FindButton(UpName)) up->MoveBy(dx, dy);
    if (TButtonPtr down = Menu->FindButton(DownName)) down->MoveBy(dx, dy);
  }
  BackgroundX += dx;
  BackgroundY += dy;
  return 0;
}

int TScrollBar::SliderSetPosition(double value) {
  if (ValueMax != 0) {
    // Value 5 with ValueMax 10 and Travel 180 gives 5 * 18 = 90; adding 0.5 before the floor
    // rounds to the nearest pixel.
    SliderPosition = int(std::floor(value * (double(Travel()) / ValueMax) + 0.5));
  } else {
    SliderPosition = 0;
  }
  return 0;
}

int TScrollBar::ValueCalc() {
  // Without travel every slider position stands for the value 0.
  if (ValueMax != 0 && Travel() > 0) {
    // The inverse of SliderSetPosition: position 90 with Travel 180 and ValueMax 10 gives 90 / 18
    // = 5.
    ValuePrecise = double(SliderPosition) / (double(Travel()) / ValueMax);
  } else {
    ValuePrecise = 0;
  }
  ValueRound();
  return 0;
}

int TScrollBar::ValueRound() {
  Value = ccRound(ValuePrecise);
  return 0;
}

int TScrollBar::DisableButtons() {
  if (!Menu) return 0;
  // An arrow without a disabled picture keeps its Disabled value.
  TButtonPtr up = Menu->FindButton(UpName);
  // The arrows compare ValuePrecise, a double, exactly. Up is disabled only at 0, and down only at
  // exactly ValueMax.
  if (up && up->ImageDisabled) up->Disabled = ValuePrecise == 0 ? 1 : 0;
  TButtonPtr down = Menu->FindButton(DownName);
  if (down && down->ImageDisabled) down->Disabled = ValuePrecise == ValueMax ? 1 : 0;
  return 0;
}

bool TScrollBar::OverSlider(float mx, float my) const {
  if (!Slider) return false;
  const float sw = float(Slider->w), sh = float(Slider->h);
  const float pos = float(SliderPosition);
  if (Vertical != 0)
    return mx >= X && mx < X + sw && my >= Y + pos && my < Y + pos + sh;
  return my >= Y && my < Y + sh && mx >= X + pos && mx < X + pos + sw;
}

int TScrollBar::Manage() {
  const TPointer& mouse = *Game->Mouse;
  const float mx = float(mouse.x), my = float(mouse.y);
  // The arrows' click flags are read only in a tick in which they ran.
  if (Menu && Menu->Manage(0, 0) != 0) {
    TButtonPtr up = Menu->FindButton(UpName);
    TButtonPtr down = Menu->FindButton(DownName);
    // A step past 0 is clamped; for example, 0.5 minus a step of 1 gives 0. The clamped value then
    // sets the slider's position and the arrows' disabled state.
    if (up && up->Clicked != 0 && ValuePrecise > 0) {
      ValuePrecise -= ValueStep;
      if (ValuePrecise < 0) ValuePrecise = 0;
      ValueRound();
      SliderSetPosition(ValuePrecise);
      DisableButtons();
    }
    if (down && down->Clicked != 0 && ValuePrecise < ValueMax) {
      ValuePrecise += ValueStep;
      if (ValuePrecise > ValueMax) ValuePrecise = ValueMax;
      ValueRound();
      SliderSetPosition(ValuePrecise);
      DisableButtons();
    }
  }
  if (SliderGlow > 0) {
    // The glow falls by GlowSpeed scaled by Delta. From 0.5 at 0.02 it takes 25 ticks at Delta 1.
    SliderGlow -= GlowSpeed * Delta;
    if (SliderGlow <= 0) SliderGlow = 0;
  }
  // Hovering (when FixedGlowOnMO is 1) and an ongoing drag each hold the glow at GlowMax, so it
  // only fades once both have ended.
  if (FixedGlowOnMO == 1 && OverSlider(mx, my)) SliderGlow = GlowMax;
  if (SliderSelected == 1) SliderGlow = GlowMax;
  if (Game->Mouse->GetMb() == 0) {
    SliderSelected = 0;
  } else if (SliderSelected == 0) {
    // A drag starts wherever the button went down; the slider moves next tick.
    if (OverSlider(mx, my)) {
      SliderSelected = 1;
      // Records where on the slider the pointer grabbed it. Slider at 90 and pointer at Y+100 give
      // an offset of 10, so dragging keeps that same point under the pointer instead of snapping
      // the slider's edge to it.
      SliderOffset = Vertical != 0 ? int(my - (Y + float(SliderPosition)))
                                   : int(mx - (X + float(SliderPosition)));
    }
  } else {
    // The position follows the pointer minus the grab offset. It is clamped to 0..Travel before
    // the value and the arrow states are recomputed.
    SliderPosition = Vertical != 0 ? int(my - Y - float(SliderOffset))
                                   : int(mx - X - float(SliderOffset));
    if (SliderPosition > Travel()) SliderPosition = Travel();
    if (SliderPosition < 0) SliderPosition = 0;
    ValueCalc();
    DisableButtons();
  }
  return 0;
}

int TScrollBar::Draw() {
  if (Background && Background->image)
    platform::drawImage(*Background->image, BackgroundX, BackgroundY, 0);
  if (Menu) Menu->Draw(0, 0);
  if (!Slider || !Slider->image) return 0;
  // Only the slider is scaled. Its offset along the track is multiplied by Scale, while X, Y, the
  // background and the arrows are drawn unscaled.
  const float offset = float(SliderPosition) * Scale;
  const float sx = Vertical != 0 ? X : X + offset;
  const float sy = Vertical != 0 ? Y + offset : Y;
  platform::setScale(Scale, Scale);
  platform::drawImage(*Slider->image, sx, sy, 0);
  // The glow is a second draw of the slider in light blend with alpha SliderGlow. Blend and alpha
  // are then put back to alpha blending at full opacity.
  if (SliderGlow > 0) {
    platform::setBlend(platform::Blend::Light);
    platform::setAlpha(SliderGlow);
    platform::drawImage(*Slider->image, sx, sy, 0);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
  }
  // The scale is reset here so that drawing after the scroll bar is not scaled.
  platform::setScale(1, 1);
  return 0;
}

int TScrollBar::Kill() {
  Background.reset();
  Slider.reset();
  if (Menu) Menu->Kill();
  return 0;
}
