#include "game/screens/THelpScreen.h"

#include "core/TGame.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<THelpScreen> HelpScreen;

int THelpScreen::Load() {
  // STUB (stand-in)
  Game->FadeMusic = 0;
  return 0;
}

int THelpScreen::Start() {
  // STUB (stand-in: a fade-in)
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int THelpScreen::Draw() {
  // STUB (stand-in: the screen's name on a cleared picture)
  TScreen::Draw();
  ccDrawTextCentre("Help", 290, 0, 1);
  return 0;
}

int THelpScreen::SetEscDestination() {
  // STUB
  return TScreen::SetEscDestination();
}

int THelpScreen::Logic() {
  // STUB
  return TScreen::Logic();
}
