#include "game/screens/TOptionsScreen.h"

#include "core/TGame.h"
#include "gui/TMenu.h"
#include "gui/TSlider.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TOptionsScreen> OptionsScreen;

int TOptionsScreen::Load() {
  // STUB (stand-in)
  Game->FadeMusic = 0;
  return 0;
}

int TOptionsScreen::Start() {
  // STUB (stand-in: a fade-in)
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TOptionsScreen::Draw() {
  // STUB (stand-in: the screen's name on a cleared picture)
  TScreen::Draw();
  ccDrawTextCentre("Options", 290, 0, 1);
  return 0;
}

int TOptionsScreen::SetEscDestination() {
  // STUB
  return TScreen::SetEscDestination();
}

int TOptionsScreen::Logic() {
  // STUB
  return TScreen::Logic();
}

int TOptionsScreen::ClickSound() {
  // STUB
  return 0;
}
