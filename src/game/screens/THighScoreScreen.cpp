#include "game/screens/THighScoreScreen.h"

#include "core/TGame.h"
#include "gfx/TSlideLine.h"
#include "gui/TDialogYesNo.h"
#include "profiles/TWordHighScoreList.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<THighScoreScreen> HighscoreScreen;

int THighScoreScreen::Load() {
  // STUB (stand-in)
  Game->FadeMusic = 0;
  return 0;
}

int THighScoreScreen::Start() {
  // STUB (stand-in: a fade-in)
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int THighScoreScreen::Draw() {
  // STUB (stand-in: the screen's name on a cleared picture)
  TScreen::Draw();
  ccDrawTextCentre("High scores", 290, 0, 1);
  return 0;
}

int THighScoreScreen::SetEscDestination() {
  // STUB
  return TScreen::SetEscDestination();
}

int THighScoreScreen::Logic() {
  // STUB
  return TScreen::Logic();
}

int THighScoreScreen::SetSlideLines() {
  // STUB
  return 0;
}
