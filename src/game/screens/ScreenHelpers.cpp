/*
 * Shared steps for the menu screens: fades that record the screen to change to, a start sequence,
 * an OK-button menu, pointer sparkles, and bank pictures drawn by their middle. The fades only set
 * state on Game; the change of screen happens elsewhere.
 */
#include "game/screens/ScreenHelpers.h"

#include "core/TGame.h"
#include "game/screens/TGameScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TMenu.h"
#include "gui/TMousePointer.h"
#include "gui/TScreen.h"
#include "platform/Draw.h"
#include "startup/ConfigFile.h"
#include "startup/Particles.h"
#include "util/Globals.h"

int FadeOutToScreen(const std::shared_ptr<TScreenBase>& destination) {
  Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  // Set after the fade starts, so a later call before the change overwrites it.
  Game->DestinationTScreen = destination;
  return 0;
}

int FadeOutToGame() {
  Game->Mouse->Off();
  return FadeOutToScreen(GameScreen);
}

int FadeInScreen() {
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int StartMenuScreen(TScreen& screen) {
  // Called as TScreen::Start, so a screen whose own Start calls this helper does not end up
  // calling itself again.
  screen.TScreen::Start();
  FadeInScreen();
  Game->Mouse->On();
  Game->FixedRateLogic->Init();
  Game->IgnoreEscapeKey = 0;
  return 0;
}

std::shared_ptr<TMenu> MakeOkMenu() {
  auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  TButtonPtr ok = menu->AddNew("oksmall", "oksmallMO", "ok", 0, 0, 1);
  ok->OKButton = 1;
  ok->ScaleOnMOMax = 1.15f;
  menu->Centre();
  menu->SetY(menu->y + 260);
  return menu;
}

int GivePointerSparkles() {
  if (TMousePointerPtr pointer = GameMousePointer()) pointer->ParticleFunc = PointerParticles;
  PointerParticle = images->Find("particle1");
  return 0;
}

int DrawPictureCentred(const platform::ImagePtr& image, float x, float y) {
  if (!image) return 0;
  // The handle is added back so it does not shift the result: a 100 x 60 picture at (512, 384)
  // gets its corner at (462, 354).
  platform::drawImage(*image, x - float(image->width()) / 2.0f + image->handleX(),
                      y - float(image->height()) / 2.0f + image->handleY(), 0);
  return 0;
}

platform::ImagePtr BankPicture(const std::string& name) {
  TGameImagePtr picture = images->Find(name);
  return picture ? picture->image : nullptr;
}

int ChosenBackground() {
  return CurrentBackground >= 1 && CurrentBackground <= 5 ? CurrentBackground : 0;
}
