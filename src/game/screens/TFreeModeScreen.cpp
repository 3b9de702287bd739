#include "game/screens/TFreeModeScreen.h"

#include "core/TGame.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TFreeModeScreen> FreeModeScreen;

int TFreeModeScreen::Load() {
  Game->FadeMusic = 0;
  return 0;
}

int TFreeModeScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TFreeModeScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("Free mode", 290, 0, 1);
  return 0;
}
