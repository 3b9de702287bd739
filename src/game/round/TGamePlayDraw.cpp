// The play screen of the round, once a frame: the top bar, the word, the
// phrase, the score, the board and the box of the current state, with the
// round's own spinning messages and green arrows.
#include <cmath>

#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TGuessBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TGameGUI.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gfx/TSineCounter.h"
#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "util/Globals.h"

int TGamePlay::Draw() {
  DrawFadedScreen();
  DrawBankPicture(imagesGameplay, "topbox", 0.0f, 0.0f);
  if (state != stateVictoryBox) currentword->Draw();
  phrasebox->Draw();
  scorebox->Draw();
  if (btnShuffle) btnShuffle->Draw();
  if (btnGetHint) btnGetHint->Draw();
  // While the screen is dimmed for the panel or the game's end the board is gone.
  if (DrawScreenFaded == 0 && letterbox) letterbox->Draw();
  switch (state) {
    case stateGuessing:
      guessbox->Draw();
      break;
    case stateVictoryMessage:
      DrawSpinningMessage("victorymessage", victoryMessageCounter, victoryMessageStage);
      break;
    case stateVictoryBox:
      platform::setAlpha(1.0f);
      if (victorybox) victorybox->Draw();
      DrawFadedScreen();
      break;
    case stateGameOver:
      DrawGameOver();
      break;
    default:
      break;
  }
  if (state == stateTutorial) DrawTutorial();
  if (GreenArrowCounter) DrawGreenArrows();
  if (goodMatchCounter > 0.0f) DrawGoodMatchMessage();
  if (effectBox) effectBox->Draw();
  if (state == stateVictoryBox) platform::setAlpha(1.0f);
  return 0;
}

void TGamePlay::DrawSpinningMessage(const std::string& name, float counter, int stage) {
  // Stage 1 grows the picture from nothing while it turns once; stage 3
  // fades it over its last 100 ticks.
  if (stage == 1) {
    const float s = (420.0f - counter) / 420.0f;
    platform::setScale(s, s);
    platform::setRotation(s * 360.0f);
  } else if (stage == 3) {
    platform::setAlpha(counter / 100.0f);
  }
  DrawBankPicture(imagesGameplay, name, float(ScreenWidth / 2), float(ScreenHeight / 2));
  platform::setScale(1.0f, 1.0f);
  platform::setRotation(0.0f);
  if (stage == 3) platform::setAlpha(1.0f);
}

int TGamePlay::DrawTutorial() {
  for (int k = 0; k < 6; ++k) {
    const std::shared_ptr<TTutorial>& overlay = TutorialAt(k);
    if (TutorialSwitch(k) != 0 && overlay && overlay->showThisTutorial != 0) overlay->Draw();
  }
  return 0;
}

int TGamePlay::DrawGoodMatchMessage() {
  DrawSpinningMessage("goodmatch", goodMatchCounter, goodMatchMessageStage);
  return 0;
}

int TGamePlay::DrawGreenArrows() {
  // The alpha stays at the arrows' for what this frame draws after them.
  platform::setAlpha(std::fabs(GreenArrowCounter->ratio));
  DrawBankPicture(images, "arrowrightgreen", 321.0f, 74.0f);
  DrawBankPicture(images, "arrowleftgreen", 477.0f, 74.0f);
  if (GreenArrowCounter->Counter > 340.0f) GreenArrowCounter = nullptr;
  return 0;
}

int TGamePlay::DrawGameOver() { return DrawFadedScreen(); }

int TGamePlay::DrawFadedScreen() {
  platform::setAlpha(ScreenFadeCounter);
  if (gameGUI && gameGUI->MainMenu) gameGUI->MainMenu->SetAlpha(ScreenFadeCounter);
  for (TButton* button : {phrasebox->btnGuess.get(), btnShuffle.get(), btnGetHint.get(),
                          currentword->btnSubmit.get()})
    if (button) button->Alpha = ScreenFadeCounter;
  return 0;
}
