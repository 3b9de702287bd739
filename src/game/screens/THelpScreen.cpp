/*
 * Clears FadeMusic on load, starts behind a fade-in, and draws the word "Help" centred at height
 * 290 over the base screen's drawing.
 */
#include "game/screens/THelpScreen.h"

#include "core/TGame.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<THelpScreen> HelpScreen;

int THelpScreen::Load() {
  Game->FadeMusic = 0;
  return 0;
}

int THelpScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int THelpScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("Help", 290, 0, 1);
  return 0;
}
