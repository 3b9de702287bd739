/*
 * Clears FadeMusic on load, starts behind a fade-in, and draws the words "High scores" centred at
 * height 290 over the base screen's drawing.
 */
#include "game/screens/THighScoreScreen.h"

#include "core/TGame.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<THighScoreScreen> HighscoreScreen;

int THighScoreScreen::Load() {
  Game->FadeMusic = 0;
  return 0;
}

int THighScoreScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int THighScoreScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("High scores", 290, 0, 1);
  return 0;
}
