#include "game/screens/TPlayScreen.h"

#include "core/TGame.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TMenu.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::string ChosenSize = "gametypemixed";
std::string ChosenRounds = "gamelength0";
std::shared_ptr<TPlayScreen> PlayScreen;

int TPlayScreen::Load() {
  // STUB (stand-in)
  Game->FadeMusic = 0;
  return 0;
}

int TPlayScreen::Start() {
  // STUB (stand-in: a fade-in)
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TPlayScreen::Draw() {
  // STUB (stand-in: the screen's name on a cleared picture)
  TScreen::Draw();
  ccDrawTextCentre("Play mode", 290, 0, 1);
  return 0;
}

int TPlayScreen::SetEscDestination() {
  // STUB (stand-in)
  Game->DestinationTScreen = TitleScreen;
  return 0;
}

int TPlayScreen::Logic() {
  // STUB
  return TScreen::Logic();
}

int TPlayScreen::StartGame() {
  // STUB
  return 0;
}
