/*
 * Plays slides in list order. TSlideShow::Manage runs the current slide, and when that slide's
 * last phase ends it moves to the next slide and links it to the one before, so a cross-fade can
 * draw both. Each slide steps through its in, hold and out effects, each lasting Length ticks
 * while it scrolls and zooms the picture. Draw paints the picture, then the effect's fade or mask
 * over it. Effects are held by shared pointers, so one effect object can serve several slides.
 */
#include "gfx/TSlideShow.h"

#include "gfx/CoreServices.h"
#include "platform/Draw.h"

std::shared_ptr<TTransitionEffect> TTransitionEffect::Create(int effectType, int lengthMs) {
  auto effect = std::make_shared<TTransitionEffect>();
  effect->EffectType = effectType;
  // The converted length is truncated to whole ticks.
  effect->Length = int(Game->CalcAnimLength(lengthMs));
  return effect;
}

std::shared_ptr<TTransitionEffect> TTransitionEffect::CreateCopy() {
  auto copy = std::make_shared<TTransitionEffect>();
  copy->EffectType = EffectType;
  copy->Length = Length;
  copy->ScrollSpeedX = ScrollSpeedX;
  copy->ScrollSpeedY = ScrollSpeedY;
  copy->ZoomSpeed = ZoomSpeed;
  // MaskImage is a shared pointer, so the copy shares the same mask picture.
  copy->MaskImage = MaskImage;
  copy->MaskStartSize = MaskStartSize;
  copy->MaskEndSize = MaskEndSize;
  copy->MaskAndFade = MaskAndFade;
  return copy;
}

TSlidePtr TSlide::Create(const std::string& path, int flags, int centred,
                         TTransitionEffectPtr in, TTransitionEffectPtr hold,
                         TTransitionEffectPtr out, const std::string& slideName) {
  auto slide = std::make_shared<TSlide>();
  // An empty path leaves the slide without a picture, so only UserDraw and the effect draw
  // anything.
  if (!path.empty()) slide->Image = TGameImage::Create(path, flags, centred == 1 ? 1 : 0);
  slide->InEffect = std::move(in);
  slide->HoldEffect = std::move(hold);
  slide->OutEffect = std::move(out);
  slide->Centred = centred;
  slide->name = slideName;
  if (centred != 0) slide->CentreCoords();
  // The first phase is the first effect present, so a slide with only an out effect starts at
  // phase 2. With no effects at all, CurrentEffect stays empty and Manage ends the slide at once.
  if (slide->InEffect) {
    slide->CurrentEffect = slide->InEffect;
    slide->phase_ = 0;
  } else if (slide->HoldEffect) {
    slide->CurrentEffect = slide->HoldEffect;
    slide->phase_ = 1;
  } else {
    slide->CurrentEffect = slide->OutEffect;
    slide->phase_ = 2;
  }
  return slide;
}

int TSlide::CentreCoords() {
  if (Image) {
    x = float(ScreenWidth / 2);
    y = float(ScreenHeight / 2);
  }
  return 0;
}

int TSlide::Kill() {
  Image = nullptr;
  LastSlide = nullptr;
  return 0;
}

int TSlide::StoreOriginalCoords() {
  ox = x;
  oy = y;
  return 0;
}

void TSlide::Scroll() {
  x -= CurrentEffect->ScrollSpeedX * Delta;
  y -= CurrentEffect->ScrollSpeedY * Delta;
  scale += CurrentEffect->ZoomSpeed * Delta;
  // In a cross-fade the previous slide keeps moving with its own effect, so both pictures stay in
  // motion while one fades over the other.
  if (CurrentEffect->EffectType == 3 && LastSlide && LastSlide->CurrentEffect) {
    const TTransitionEffect& before = *LastSlide->CurrentEffect;
    LastSlide->x -= before.ScrollSpeedX * Delta;
    LastSlide->y -= before.ScrollSpeedY * Delta;
    LastSlide->scale += before.ZoomSpeed * Delta;
  }
}

int TSlide::Manage() {
  if (!CurrentEffect) return 1;
  if (!(UserManage && UserManage(*this) == 0)) Scroll();
  // Time counts even while UserManage holds the slide still, so the phase still ends on schedule.
  Counter += Delta;
  if (Counter < float(CurrentEffect->Length)) return 0;
  Counter -= float(CurrentEffect->Length);  // the overshoot counts toward the next
  // From in the slide goes to hold, or to out when there is no hold; from hold it goes to out. For
  // example, in and out without hold: the end of in switches to out, and the end of out answers 1.
  if (phase_ == 0 && HoldEffect) {
    CurrentEffect = HoldEffect;
    phase_ = 1;
    return 0;
  }
  if (phase_ < 2 && OutEffect) {
    CurrentEffect = OutEffect;
    phase_ = 2;
    return 0;
  }
  return 1;
}

float TSlide::PhaseRatio() const {
  if (!CurrentEffect || CurrentEffect->Length <= 0) return 0;
  return Counter / float(CurrentEffect->Length);
}

int TSlide::Draw() {
  float ratio = PhaseRatio();
  int type = CurrentEffect ? CurrentEffect->EffectType : 0;
  platform::setBlend(platform::Blend::Solid);
  // Cross-fade: the previous slide is drawn solid at its own scale and position, then this slide
  // is drawn with alpha equal to the ratio, so at half the phase it shows at 0.5.
  if (type == 3) {
    if (LastSlide) {
      if (LastSlide->Image && LastSlide->Image->image) {
        platform::setScale(LastSlide->scale, LastSlide->scale);
        platform::drawImage(*LastSlide->Image->image, LastSlide->x, LastSlide->y, 0);
      }
      if (LastSlide->UserDraw) {
        platform::setBlend(platform::Blend::Alpha);
        LastSlide->UserDraw(*LastSlide);
      }
      platform::setScale(1, 1);
    }
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(ratio);
  }
  if (Image && Image->image) {
    platform::setScale(scale, scale);
    platform::drawImage(*Image->image, x, y, 0);
  }
  if (UserDraw) {
    platform::setBlend(platform::Blend::Alpha);
    UserDraw(*this);
  }
  platform::setScale(1, 1);
  platform::setAlpha(1);

  if (!CurrentEffect) return 0;
  const TTransitionEffect& e = *CurrentEffect;
  bool mask = e.MaskImage != nullptr;
  // Types 0 and 3 show the mask at its end size throughout. Types 1 and 2 grow the mask, so
  // halfway from size 1 to 3 it is 2. They pass ccDimScreen a value that falls from 1 to 0 for
  // type 1 and rises for type 2.
  if (type == 0 || type == 3) {
    if (mask) DrawMask(e.MaskEndSize);
  } else if (type == 1 || type == 2) {
    float dim = type == 1 ? 1 - ratio : ratio;
    if (mask) {
      DrawMask(e.MaskStartSize + ratio * (e.MaskEndSize - e.MaskStartSize));
      if (e.MaskAndFade == 1) ccDimScreen(dim);
    } else {
      ccDimScreen(dim);
    }
  }
  return 0;
}

int TSlide::DrawMask(float size) {
  if (!CurrentEffect || !CurrentEffect->MaskImage || !CurrentEffect->MaskImage->image)
    return 0;
  platform::setBlend(platform::Blend::Alpha);
  platform::setScale(size, size);
  // The mask is centred on the screen whatever the slide's position.
  platform::drawImage(*CurrentEffect->MaskImage->image, float(ScreenWidth / 2),
                      float(ScreenHeight / 2), 0);
  platform::setScale(1, 1);
  return 0;
}

std::shared_ptr<TSlideShow> TSlideShow::Create() { return std::make_shared<TSlideShow>(); }

TSlidePtr TSlideShow::AddSlide(const std::string& path, int flags, int centred,
                               TTransitionEffectPtr in, TTransitionEffectPtr hold,
                               TTransitionEffectPtr out, const std::string& name) {
  TSlidePtr slide = TSlide::Create(path, flags, centred, std::move(in), std::move(hold),
                                   std::move(out), name);
  AddLast(slide);
  return slide;
}

int TSlideShow::Kill() {
  // Each slide drops its picture and its LastSlide link before the list empties, breaking the
  // chain of shared pointers from each slide to the one before.
  ForEach([](TSlide& s) { s.Kill(); });
  Clear();
  return 0;
}

TSlidePtr TSlideShow::GetCurrentSlide() { return At(CurrentSlide); }

int TSlideShow::PreCache() {
  ForEach([](TSlide& s) {
    if (s.Image) s.Image->Precache();
  });
  return 0;
}

int TSlideShow::Manage() {
  if (Finished != 0) return 0;
  TSlidePtr current = GetCurrentSlide();
  if (!current) return 0;
  if (current->Manage() != 1) return 0;
  ++CurrentSlide;
  // CurrentSlide is set back to the last slide, so GetCurrentSlide still finds it once Finished is
  // set.
  if (CurrentSlide >= Count()) {
    Finished = 1;
    CurrentSlide = Count() - 1;
    return 1;
  }
  // The new slide gets a link to the one that just ended, for a cross-fade.
  if (TSlidePtr next = GetCurrentSlide()) next->LastSlide = current;
  return 2;
}

int TSlideShow::Draw() {
  if (Finished != 0) return 0;
  TSlidePtr current = GetCurrentSlide();
  if (current) current->Draw();
  platform::setBlend(platform::Blend::Solid);
  if (LetterBoxHeight > 0) {
    // The bars fill the space above and below a centred band LetterBoxHeight tall: a screen height
    // of 600 and a band of 400 give two 100-pixel bars.
    int bar = (ScreenHeight - LetterBoxHeight) / 2;
    platform::setColor(0, 0, 0);
    platform::drawRect(0, 0, float(ScreenWidth), float(bar));
    platform::drawRect(0, float(ScreenHeight - bar), float(ScreenWidth), float(bar));
    platform::setColor(255, 255, 255);
  }
  return 1;
}
