/*
 * Clears FadeMusic on load, starts behind a fade-in, and draws the word "Options" centred at
 * height 290 over the base screen's drawing.
 */
#include "game/screens/TOptionsScreen.h"

#include "core/TGame.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TOptionsScreen> OptionsScreen;

int TOptionsScreen::Load() {
  Game->FadeMusic = 0;
  return 0;
}

int TOptionsScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TOptionsScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("Options", 290, 0, 1);
  return 0;
}
