/*
 * Implements the stepped loading bar. Init takes the three pictures and sizes the bar from the
 * main one. SetSteps splits that width into equal steps, and each Progress call widens the
 * revealed area by one step. Draw paints the backdrop for the current mode and then the revealed
 * left part of the picture, or the final picture once the step count is reached. Call SetSteps
 * after Init, because Init zeroes the step fields and StepSize is derived from w.
 */
#include "gui/TLoadingBar.h"

#include <algorithm>
#include <utility>

#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/ccImage.h"

int TLoadingBar::Init(platform::ImagePtr bar, platform::ImagePtr empty,
                      platform::ImagePtr final) {
  Image = std::move(bar);
  EmptyImage = std::move(empty);
  FinalImage = std::move(final);
  // Each picture gets its handle at the top-left corner, so it is drawn from x, y.
  for (const platform::ImagePtr& picture : {Image, EmptyImage, FinalImage})
    if (picture) picture->setHandle(0, 0);
  x = 0;
  y = 0;
  w = Image ? Image->width() : 0;
  h = Image ? Image->height() : 0;
  Position = 0;
  Steps = 0;
  StepSize = 0;
  CurrentStep = 0;
  Finished = 0;
  return 0;
}

int TLoadingBar::Centre(int py) {
  x = (ScreenWidth - w) / 2;
  y = py;
  return 0;
}

// Example: w 300 and n 4 give a StepSize of 75, so each Progress call reveals 75 more pixels.
int TLoadingBar::SetSteps(int n) {
  Steps = float(n);
  // No steps, no width to reveal per step.
  StepSize = n != 0 ? float(w) / float(n) : 0.0f;
  return 0;
}

int TLoadingBar::SetBackgroundColour(int r, int g, int b) {
  BgR = r;
  BgG = g;
  BgB = b;
  return 0;
}

int TLoadingBar::SetBorderColour(int r, int g, int b) {
  BorderR = r;
  BorderG = g;
  BorderB = b;
  return 0;
}

int TLoadingBar::Progress() {
  ++CurrentStep;
  Position = float(CurrentStep) * StepSize;
  // The test is exact equality, so Finished is set only on the step that matches the count. With
  // Steps 0 it is never set, because CurrentStep is already 1 after the first call.
  if (float(CurrentStep) == Steps) Finished = 1;
  return 0;
}

int TLoadingBar::Draw() {
  // Mode 1 without a bar picture draws nothing, not even the empty picture or the final one.
  if (Mode == 1 && !Image) return 0;
  if (Finished != 0 && FinalImage) {
    platform::setBlend(platform::Blend::Alpha);
    if (DrawEmptyUnderFinal == 1 && EmptyImage)
      platform::drawImage(*EmptyImage, float(x), float(y), 0);
    platform::drawImage(*FinalImage, float(x), float(y), 0);
    return 1;
  }
  switch (Mode) {
    case 0:
      platform::setBlend(platform::Blend::Solid);
      platform::setColor(BgR, BgG, BgB);
      platform::drawRect(float(x), float(y), float(w), float(h));
      platform::setColor(BorderR, BorderG, BorderB);
      ccDrawRectOutline(x, y, w, h);
      platform::setColor(255, 255, 255);
      break;
    case 1:
      platform::setBlend(platform::Blend::Alpha);
      if (EmptyImage) platform::drawImage(*EmptyImage, float(x), float(y), 0);
      break;
    case 2:
      platform::setBlend(platform::Blend::Alpha);
      break;
    default:
      break;
  }
  // Steps reported past the announced count keep widening Position; the
  // area drawn never reaches past the picture.
  const float revealed = std::clamp(Position, 0.0f, float(w));
  if (Image && revealed > 0)
    ccDrawImageArea(Image, float(x), float(y), 0, 0, revealed, float(h), 0);
  platform::setBlend(platform::Blend::Solid);
  return 1;
}
