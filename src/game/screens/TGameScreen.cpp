#include "game/screens/TGameScreen.h"

#include "core/TGame.h"
#include "gfx/TCrossFade.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TGameScreen> GameScreen;
int LastVictoryParticle = 0;

int TGameScreen::Load() {
  // STUB (stand-in)
  Game->FadeMusic = 0;
  return 0;
}

int TGameScreen::Start() {
  // STUB (stand-in: a fade-in, Escape left to the screen)
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  Game->IgnoreEscapeKey = 1;
  return 0;
}

int TGameScreen::Logic() {
  // STUB
  return TScreen::Logic();
}

int TGameScreen::Draw() {
  // STUB (stand-in: the screen's name on a cleared picture)
  TScreen::Draw();
  ccDrawTextCentre("Game", 290, 0, 1);
  return 0;
}

int TGameScreen::StartNewGame() {
  // STUB
  return 0;
}

int TGameScreen::DoVictoryParticles() {
  // STUB
  return 0;
}

int TGameScreen::DoCrossFade() {
  // STUB
  return 0;
}

int TGameScreen::ProcessAndDrawTimer() {
  // STUB
  return 0;
}
