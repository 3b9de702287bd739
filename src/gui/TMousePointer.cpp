#include "gui/TMousePointer.h"

#include "core/TGame.h"
#include "gfx/TParticleList.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "util/ccErrors.h"
#include "util/ccSystem.h"

TMousePointer::TMousePointer() : ParticleList(std::make_shared<TParticleList>()) {}

TMousePointer::~TMousePointer() = default;

int TMousePointer::On() {
  Active = 1;
  return 0;
}

int TMousePointer::Off() {
  Active = 0;
  if (ParticleList) ParticleList->Clear();
  return 0;
}

int TMousePointer::Load(const std::string& name) {
  Image = ccLoadBitmap(Game->ImagePath + name + Ext, platform::kDefaultImageFlags);
  if (Image) Image->setHandle(float(offsetx), float(offsety));
  CalcSize();
  return 0;
}

int TMousePointer::CalcSize() {
  if (Image) {
    w = Image->width();
    h = Image->height();
  }
  return 0;
}

int TMousePointer::Update() {
  x = platform::mouseX();
  y = platform::mouseY();
  b1 = platform::mouseDown(1);
  b2 = platform::mouseDown(2);
  b3 = platform::mouseDown(3);
  h1 = platform::mouseHit(1);
  h2 = platform::mouseHit(2);
  h3 = platform::mouseHit(3);
  CalcButtonTotals();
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

int TMousePointer::UpdateCoords() {
  // The system pointer comes in desktop coordinates counted upwards from the
  // bottom; the flip and the client origin bring it back into the picture,
  // where the event-filled position lies, so the two always agree.
  std::shared_ptr<TPoint> cursor = ccGetCursorPosOSX();
  if (!cursor) return 0;
  const int flippedY = Game->DesktopHeight - cursor->Y;
  Game->SetClientCoords();
  x = cursor->X - Game->ClientX;
  y = flippedY - Game->ClientY;
  return 0;
}

int TMousePointer::ClearButtons() {
  b1 = b2 = b3 = 0;
  mb = 0;
  ClearMouseHit();
  return 0;
}

int TMousePointer::ClearMouseHit() {
  h1 = h2 = h3 = 0;
  mh = 0;
  return 0;
}

int TMousePointer::GetMb() { return mb; }

int TMousePointer::GetMh(int clear) {
  const int hits = mh;
  if (clear != 0) ClearMouseHit();
  return hits;
}

int TMousePointer::CalcButtonTotals() {
  mb = b1 + b2 + b3;
  mh = h1 + h2 + h3;
  return 0;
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
