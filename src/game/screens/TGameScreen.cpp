/*
 * Clears FadeMusic on load, starts behind a fade-in with Escape ignored, and draws the word "Game"
 * centred at height 290 over the base screen's drawing.
 */
#include "game/screens/TGameScreen.h"

#include "core/TGame.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TGameScreen> GameScreen;

int TGameScreen::Load() {
  Game->FadeMusic = 0;
  return 0;
}

int TGameScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  Game->IgnoreEscapeKey = 1;
  return 0;
}

int TGameScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("Game", 290, 0, 1);
  return 0;
}
