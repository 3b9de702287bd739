#include "game/screens/TTitleScreen.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "game/screens/TPlayScreen.h"
#include "startup/QVLoadingScreen.h"
#include "util/ccText.h"

std::shared_ptr<TTitleScreen> TitleScreen;

int TTitleScreen::Load() {
  if (Game->CurrentTScreen == LoadingScreen) {
    Game->MusicLoad("music.ogg", 1);
    Game->MusicPlay(1, 0, 0);
  }
  Game->FadeMusic = 1;
  return 0;
}

int TTitleScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  return 0;
}

int TTitleScreen::Draw() {
  TScreen::Draw();
  ccDrawTextCentre("Title", 290, 0, 1);
  return 0;
}

int TTitleScreen::Logic() {
  TScreen::Logic();
  // Enter leads on to the play-mode screen.
  if (KeyHit(13) != 0) {
    Game->DestinationTScreen = PlayScreen;
    Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  }
  return 0;
}
