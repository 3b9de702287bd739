/*
 * Base screen behaviour. PreStart either only rebinds the screen (StopInit 1) or runs Load and
 * then Start. Start turns the pointer on and re-enables Escape, then CoreStart makes this screen
 * current, flushes input, clears mouse buttons and resets the fixed-rate timer. Each tick Logic
 * runs the menu, and Draw paints the background solid (or clears the screen), then the header with
 * alpha blending, then the menu.
 */
#include "gui/TScreen.h"

#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

int TScreen::ImageLoad(const std::string& file, int flags, int createFrames) {
  Image = ccLoadBitmap(Game->ImagePath + file, flags);
  Image->setHandle(0, 0);
  if (createFrames != 0) ccCreateFrames(Image);
  return 0;
}

int TScreen::HeaderLoad(const std::string& file, float x, float y, int createFrames) {
  auto picture = TGameImage::Create(Game->ImagePath + file + Ext, -1, 1);
  Header = TSprite::Create(picture, x, y);
  if (createFrames != 0) ccCreateFrames(picture->image);
  return 0;
}

int TScreen::PreStart() {
  // StopInit 1 skips Load and Start, so the pointer and the Escape flag are left exactly as the
  // previous screen set them.
  if (StopInit == 1) {
    CoreStart();
  } else {
    Load();
    Start();
  }
  return 0;
}

int TScreen::Load() { return 0; }

int TScreen::Start() {
  Game->Mouse->On();
  Game->IgnoreEscapeKey = 0;
  return CoreStart();
}

int TScreen::CoreStart() {
  Game->CurrentTScreen = shared_from_this();
  if (Menu) Menu->ManageNoSound(0, 0);
  // Flushing input and clearing the buttons keeps a key or click still pending from the previous
  // screen from acting on this one.
  ccFlushAll();
  Game->Mouse->ClearButtons();
  Game->FixedRateLogic->Init();
  return 0;
}

int TScreen::Kill() {
  Image = nullptr;
  Header = nullptr;
  if (Menu) {
    Menu->Kill();
    Menu = nullptr;
  }
  return 0;
}

int TScreen::Logic() {
  if (Menu) Menu->Manage(0, 0);
  return 0;
}

int TScreen::Draw() {
  if (Image) {
    platform::setBlend(platform::Blend::Solid);
    platform::drawImage(*Image, 0, 0, 0);
  } else {
    platform::cls();
  }
  if (Header) {
    platform::setBlend(platform::Blend::Alpha);
    Header->Draw();
  }
  if (Menu) Menu->Draw(0, 0);
  return 0;
}
