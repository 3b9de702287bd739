#include "game/screens/TFreeModeScreen.h"

#include "core/TGame.h"
#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TFreeModeScreen> FreeModeScreen;

int TFreeModeScreen::Load() {
  // STUB (stand-in)
  Game->FadeMusic = 0;
  return 0;
}

int TFreeModeScreen::Start() {
  // STUB (stand-in: a fade-in)
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TFreeModeScreen::Draw() {
  // STUB (stand-in: the screen's name on a cleared picture)
  TScreen::Draw();
  ccDrawTextCentre("Free mode", 290, 0, 1);
  return 0;
}

int TFreeModeScreen::SetEscDestination() {
  // STUB
  return TScreen::SetEscDestination();
}

int TFreeModeScreen::Logic() {
  // STUB
  return TScreen::Logic();
}

int TFreeModeScreen::StartGame() {
  // STUB
  return 0;
}

int TFreeModeScreen::ClearPlayScreenInfo() {
  // STUB
  return 0;
}
