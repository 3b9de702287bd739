/*
 * Clears FadeMusic on load, starts behind a fade-in, and draws the words "Play mode" centred at
 * height 290 over the base screen's drawing. Escape from this screen leads back to the title
 * screen.
 */
#include "game/screens/TPlayScreen.h"

#include "core/TGame.h"
#include "game/screens/TTitleScreen.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TPlayScreen> PlayScreen;

int TPlayScreen::Load() {
  Game->FadeMusic = 0;
  return 0;
}

int TPlayScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TPlayScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("Play mode", 290, 0, 1);
  return 0;
}

int TPlayScreen::SetEscDestination() {
  Game->DestinationTScreen = TitleScreen;
  return 0;
}
