/*
 * Draws Image1 solid, then draws Image2 over it with an alpha that rises from 0 to 1 as the
 * one-phase timer counts down. Init starts the timer, and the owner calls Manage once per tick to
 * advance it.
 */
#include "gfx/TCrossFade.h"

#include "gfx/TAnimation.h"
#include "platform/Draw.h"

std::shared_ptr<TCrossFade> TCrossFade::Create(platform::ImagePtr image1,
                                               platform::ImagePtr image2, int lengthMs) {
  auto fade = std::make_shared<TCrossFade>();
  fade->Init(std::move(image1), std::move(image2), lengthMs);
  return fade;
}

int TCrossFade::Init(platform::ImagePtr image1, platform::ImagePtr image2, int lengthMs) {
  Image1 = std::move(image1);
  Image2 = std::move(image2);
  // A single-phase timer that does not loop or stay active; once it ends, Counter is 0 and Image2
  // stays fully opaque.
  Anim = TAnimation::Create(lengthMs, 0, 0, 0, 0);
  Anim->Start();
  return 0;
}

int TCrossFade::Manage() {
  if (Anim) Anim->Manage();
  return 0;
}

int TCrossFade::Draw() {
  platform::setBlend(platform::Blend::Solid);
  if (Image1) platform::drawImage(*Image1, X1, Y1, 0);
  platform::setBlend(platform::Blend::Alpha);
  // Without a timer, Image2 is drawn fully opaque.
  platform::setAlpha(Anim ? Anim->GetRatioInv() : 1.0f);
  if (Image2) platform::drawImage(*Image2, X2, Y2, 0);
  platform::setAlpha(1);
  return 0;
}

int TCrossFade::SetImage1Coords(float x, float y) {
  X1 = x;
  Y1 = y;
  return 0;
}

int TCrossFade::SetImage2Coords(float x, float y) {
  X2 = x;
  Y2 = y;
  return 0;
}
