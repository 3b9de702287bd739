#include "game/screens/TTitleScreen.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "game/round/TGamePlay.h"
#include "game/screens/TPlayScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TMousePointer.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "startup/Particles.h"
#include "startup/QVLoadingScreen.h"
#include "util/Globals.h"

std::shared_ptr<TTitleScreen> TitleScreen;

int TTitleScreen::Load() {
  // The start-up arrival: the loading screen is still current.
  if (!Game->CurrentTScreen || Game->CurrentTScreen == LoadingScreen) {
    LoadingScreen->MoveBar();
    Game->MusicLoad("music.ogg", 1);
    LoadingScreen->MoveBar();
    Game->MusicPlay(1, 0, 0);
  }
  Game->FadeMusic = 1;
  Image = images->FindTImage("titlescreen");
  if (Image) Image->midHandle();
  if (TMousePointerPtr pointer = GameMousePointer()) pointer->ParticleFunc = PointerParticles;
  PointerParticle = images->Find("particle1");
  return 0;
}

int TTitleScreen::Start() {
  TScreen::Start();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  Game->Mouse->On();
  Game->FixedRateLogic->Init();
  Game->IgnoreEscapeKey = 0;
  gameplay = nullptr;
  return 0;
}

int TTitleScreen::Logic() {
  TScreen::Logic();
  if (KeyHit(platform::KEY_ENTER) != 0) {
    Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
    Game->DestinationTScreen = PlayScreen;
  }
  return 0;
}

int TTitleScreen::Draw() {
  platform::setBlend(platform::Blend::Solid);
  if (Image) {
    platform::drawImage(*Image, float(ScreenWidth / 2), float(ScreenHeight / 2), 0);
  } else {
    platform::cls();
  }
  return 0;
}
