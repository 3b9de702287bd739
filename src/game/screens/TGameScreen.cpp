#include "game/screens/TGameScreen.h"

#include <string>
#include "util/Globals.h"
#include "core/TGame.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "gfx/TAnimation.h"
#include "gfx/TCrossFade.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "gui/TMousePointer.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "publisher/qcTime.h"
#include "startup/GameInits.h"
#include "gfx/GameArt.h"
#include "startup/Particles.h"
#include "util/Globals.h"
#include "core/ccInput.h"
#include "util/ccText.h"

std::shared_ptr<TGameScreen> GameScreen;
int LastVictoryParticle = 0;

namespace {

// A new background comes every three minutes while they take turns.
constexpr int kBackgroundPeriod = 180000;
constexpr int kCrossFadeLength = 2000;

platform::ImagePtr Background(int number) {
  return BankPicture("gamescreen" + std::to_string(number));
}

int Now() { return int(platform::millisecs()); }

}  // namespace

int TGameScreen::Load() {
  LastImage = ChosenBackground() != 0 ? ChosenBackground() : platform::rand(1, 5);
  Image = Background(LastImage);
  // No sparkles behind the pointer on the play screen.
  if (TMousePointerPtr pointer = GameMousePointer()) {
    if (pointer->ParticleList) pointer->ParticleList->Clear();
    pointer->ParticleFunc = nullptr;
  }
  CrossFade = nullptr;
  VictoryParticles = nullptr;
  Game->FadeMusic = 0;
  gameGUI = std::make_shared<TGameGUI>();
  gameGUI->Load();
  return 0;
}

int TGameScreen::Start() {
  TScreen::Start();
  gameGUI->Start();
  FadeInScreen();
  LastMouseZ = Game->Mouse->z;
  LastTime = 0;
  DidPauseOrSuspend = -1;
  Game->Mouse->On();
  // Escape belongs to the round and the overlay here.
  Game->IgnoreEscapeKey = 1;
  ccFlushAll();
  Game->FixedRateLogic->Init();
  StartNewGame();
  LastFade = Now();
  return 0;
}

int TGameScreen::StartNewGame() {
  gameplay = std::make_shared<TGamePlay>();
  gameplay->currentMode = TGamePlay::modeLarge;
  if (ChosenSize == "gametypesmall") gameplay->currentMode = TGamePlay::modeSmall;
  gameplay->isModeMixed = ChosenSize == "gametypemixed" ? 1 : 0;
  gameplay->Init();
  return 0;
}

int TGameScreen::Logic() {
  DoCrossFade();
  DoVictoryParticles();
  gameGUI->Logic();
  gameplay->Logic();
  return 0;
}

int TGameScreen::DoCrossFade() {
  if (Now() - LastFade >= kBackgroundPeriod) {
    if (ChosenBackground() == 0) {
      const int next = LastImage >= 5 ? 1 : LastImage + 1;
      platform::ImagePtr old = Background(LastImage);
      Image = Background(next);
      CrossFade = TCrossFade::Create(old, Image, kCrossFadeLength);
      // Both pictures by their middles at the screen centre.
      const float cx = float(ScreenWidth / 2), cy = float(ScreenHeight / 2);
      CrossFade->SetImage1Coords(cx - float(old->width()) / 2 + old->handleX(),
                                 cy - float(old->height()) / 2 + old->handleY());
      CrossFade->SetImage2Coords(cx - float(Image->width()) / 2 + Image->handleX(),
                                 cy - float(Image->height()) / 2 + Image->handleY());
      LastImage = next;
    }
    LastFade = Now();
  }
  if (CrossFade) {
    CrossFade->Manage();
    if (CrossFade->Anim->Active == 0) CrossFade = nullptr;
  }
  return 0;
}

int TGameScreen::DoVictoryParticles() {
  if ((states->stateFinished == 1 || states->showVictoryParticles == 1) && VictoryParticles) {
    const int threshold = platform::rand(250, 750);
    if (Now() - LastVictoryParticle >= threshold) {
      LastVictoryParticle = Now();
      const int y = platform::rand(100, ScreenHeight - 100);
      const int x = platform::rand(100, ScreenWidth - 100);
      VictoryParticlesMake(float(x), float(y), images->Find("particle2"), 50);
    }
  }
  if (VictoryParticles) VictoryParticles->Move();
  return 0;
}

int TGameScreen::Draw() {
  platform::cls();
  platform::setBlend(platform::Blend::Alpha);
  ccShadowTextSet(2, 2, 0.6f);
  if (CrossFade) {
    CrossFade->Draw();
  } else if (Image) {
    DrawPictureCentred(Image, float(ScreenWidth / 2), float(ScreenHeight / 2));
  }
  platform::setColor(255, 255, 255);
  platform::setImageFont(FontCalibri34);
  ProcessAndDrawTimer();
  gameplay->Draw();
  if (VictoryParticles) VictoryParticles->Draw();
  gameGUI->Draw();
  return 0;
}

int TGameScreen::ProcessAndDrawTimer() {
  // The game clock stands still while the game is paused or suspended, and
  // is left alone once the game has ended.
  if (Game->Paused != 0 && LastTime == 0) {
    if (states->stateFinished == 0) {
      TimeClockStopValue = Now();
      LastTime = TimeClockStopValue;
    }
    DidPauseOrSuspend = 0;
  } else if (Game->Suspended != 0 && LastTime == 0) {
    if (states->stateFinished == 0) {
      TimeClockStopValue = Now();
      LastTime = TimeClockStopValue;
    }
    DidPauseOrSuspend = 1;
  }
  if (TimeClockStopValue != 0 && LastTime != 0 &&
      ((DidPauseOrSuspend == 0 && Game->Paused == 0) ||
       (DidPauseOrSuspend == 1 && Game->Suspended == 0))) {
    if (states->stateFinished == 0) {
      TimeClock = Now() - (TimeClockStopValue - TimeClock);
      TimeClockStopValue = 0;
    }
    DidPauseOrSuspend = -1;
    LastTime = 0;
  }
  return 0;
}
