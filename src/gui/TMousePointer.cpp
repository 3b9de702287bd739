/*
 * Implements an image mouse pointer with an optional second image, a particle trail and a user
 * draw hook. Manage runs the particle callback and the particle list only while the pointer is
 * active. Draw refreshes the coordinates in windowed mode, then paints the particles, the scaled
 * second image, and the main image or a single plot, and finally calls UserDraw.
 */
#include "gui/TMousePointer.h"

#include "core/TGame.h"
#include "gfx/TParticleList.h"
#include "platform/Draw.h"
#include "util/ccErrors.h"

TMousePointer::TMousePointer() : ParticleList(std::make_shared<TParticleList>()) {}

TMousePointer::~TMousePointer() = default;

int TMousePointer::Off() {
  TPointer::Off();
  if (ParticleList) ParticleList->Clear();
  return 0;
}

int TMousePointer::Load(const std::string& name) {
  Image = ccLoadBitmap(Game->ImagePath + name + Ext, platform::kDefaultImageFlags);
  // The handle comes from offsetx and offsety, so those must be set before Load for the hot spot
  // to apply.
  if (Image) Image->setHandle(float(offsetx), float(offsety));
  CalcSize();
  return 0;
}

int TMousePointer::CalcSize() {
  // Without an image, w and h keep their previous values.
  if (Image) {
    w = Image->width();
    h = Image->height();
  }
  return 0;
}

int TMousePointer::Manage() {
  if (Active == 0) return 0;
  if (ParticleFunc) {
    ParticleFunc();
    if (ParticleList) ParticleList->Manage();
  }
  return 1;
}

int TMousePointer::Draw() {
  // In a window the pointer follows the system cursor, also outside the
  // client area.
  if (Game->FullScreen == 0) UpdateCoords();
  if (Active == 0) return 0;
  if (ParticleList) ParticleList->Draw();
  platform::setBlend(platform::Blend::Alpha);
  platform::setRotation(float(Rotation));
  if (Image2) {
    platform::setScale(Image2Scale, Image2Scale);
    platform::drawImage(*Image2, float(x + Image2xoff), float(y + Image2yoff), Image2Frame);
    platform::setScale(1, 1);
  }
  if (Image) {
    platform::drawImage(*Image, float(x), float(y), ImageFrame);
  } else {
    platform::plot(float(x), float(y));
  }
  platform::setRotation(0);
  if (UserDraw) UserDraw(x, y);
  return 0;
}

TMousePointerPtr GameMousePointer() {
  // The result is empty when there is no Game or when its pointer is not a TMousePointer.
  return Game ? std::dynamic_pointer_cast<TMousePointer>(Game->Mouse) : nullptr;
}
