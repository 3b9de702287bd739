#include "game/screens/THelpScreen.h"

#include "core/TGame.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TImageBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "gfx/GameArt.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<THelpScreen> HelpScreen;

int THelpScreen::Load() {
  // Shared with the other menu screens: drawn by its middle, its handle kept.
  Image = BankPicture("titlescreen");
  Menu = MakeOkMenu();
  GivePointerSparkles();
  Game->FadeMusic = 0;
  return 0;
}

int THelpScreen::Start() { return StartMenuScreen(*this); }

int THelpScreen::Logic() {
  TScreen::Logic();
  if (Menu->Clicked("ok") != 0) FadeOutToScreen(TitleScreen);
  return 0;
}

int THelpScreen::Draw() {
  platform::setBlend(platform::Blend::Solid);
  DrawPictureCentred(Image, float(ScreenWidth / 2) + x, float(ScreenHeight / 2) + y);
  platform::setBlend(platform::Blend::Alpha);
  DrawPictureCentred(BankPicture("helpscreen"), float(ScreenWidth / 2),
                     float(ScreenHeight / 2));
  Menu->Draw(0, 0);
  return 0;
}

int THelpScreen::SetEscDestination() {
  Game->DestinationTScreen = TitleScreen;
  return 0;
}
