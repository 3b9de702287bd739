#include "game/round/TGamePlay.h"

#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TGuessBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/RunningGameLink.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TPhraseBox.h"
#include "gfx/TSineCounter.h"
#include "gui/TButton.h"

std::shared_ptr<TGamePlay> gameplay;
int StartNewGame = 1;
int NumRounds = 0;
int phraseWasWrong = 0;
float ScreenFadeCounter = 1.0f;
int DrawScreenFaded = 0;

TGamePlay::TGamePlay()
    : currentword(std::make_shared<TCurrentWord>()),
      phrasebox(std::make_shared<TPhraseBox>()),
      guessbox(std::make_shared<TGuessBox>()),
      scorebox(std::make_shared<TScoreBox>()) {
  // The player files reach the running game through this link.
  InstallRunningGameLink();
}

int TGamePlay::Init() {
  // STUB
  return 0;
}

int TGamePlay::InitVictoryMode() {
  // STUB
  return 0;
}

int TGamePlay::GetNumberOfStartingTries() { return 20; }

int TGamePlay::Logic() {
  // STUB
  return 0;
}

int TGamePlay::DoLetterFading() {
  // STUB
  return 0;
}

int TGamePlay::DoGetHint() {
  // STUB
  return 0;
}

int TGamePlay::LogicGoodMatchMessage() {
  // STUB
  return 0;
}

int TGamePlay::ShowVictoryMessage() {
  // STUB
  return 0;
}

int TGamePlay::LogicTutorial() {
  // STUB
  return 0;
}

int TGamePlay::LogicGameOver() {
  // STUB
  return 0;
}

int TGamePlay::PlayerPressedOKInput() {
  // STUB
  return 0;
}

int TGamePlay::GameOver() {
  // STUB
  return 0;
}

int TGamePlay::LogicVictory() {
  // STUB
  return 0;
}

int TGamePlay::CorrectPhraseGuessed() {
  // STUB
  return 0;
}

int TGamePlay::StartVictoryBox() {
  // STUB
  return 0;
}

int TGamePlay::ProcessGUIFade() {
  // STUB
  return 0;
}

int TGamePlay::Draw() {
  // STUB
  return 0;
}

int TGamePlay::DrawTutorial() {
  // STUB
  return 0;
}

int TGamePlay::DrawGoodMatchMessage() {
  // STUB
  return 0;
}

int TGamePlay::DrawGreenArrows() {
  // STUB
  return 0;
}

int TGamePlay::DrawGameOver() {
  // STUB
  return 0;
}

int TGamePlay::DrawFadedScreen() {
  // STUB
  return 0;
}

int TGamePlay::EscapePressed() {
  // STUB
  return 0;
}

int TGamePlay::EnterPressed() {
  // STUB
  return 0;
}

int TGamePlay::IsFinished() { return 0; }

int TGamePlay::Shuffle() {
  // STUB
  return 0;
}

int TGamePlay::StartGuessing() {
  // STUB
  return 0;
}

int TGamePlay::NoMoreTriesLeft() {
  // STUB
  return 0;
}

int TGamePlay::AllowSave() {
  return state == stateVictory || state == stateVictoryBox || state == stateGameOver ? 0 : 1;
}
