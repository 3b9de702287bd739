/*
 * Keeps the word being built from board letters: EnterLetter queues one letter, the next Logic
 * tick appends it, and the first tick that finds nothing queued checks the whole word against the
 * word list. Only a checked, valid word shows its points and an active submit button; Submit
 * passes the word's first letter to the phrase box, lets the board act on the selection, then
 * clears the word.
 */
#include "game/round/TCurrentWord.h"

#include "game/boards/TLetterBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/GameHelpers.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/round/TWordList.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "platform/Draw.h"
#include "profiles/TSaveData.h"
#include "publisher/qcText.h"

int TCurrentWord::Logic() {
  if (state == stateInsertLetter) LogicInsertLetter();
  // Runs after the insert step, so the button is managed in the same tick the check succeeds.
  if (state != stateInsertLetter && isValidWord == 1 && btnSubmit) {
    btnSubmit->Manage();
    if (btnSubmit->Clicked != 0) Submit();
  }
  return 0;
}

int TCurrentWord::LogicInsertLetter() {
  const std::string letter = wordlist ? wordlist->GetLetterFromNumber(newletter) : std::string();
  word += letter;
  // There is no "u" tile after a "q": a picked "q" always enters as "qu".
  if (letter == "q") word += "u";
  // A letter queued every tick keeps deferring this check.
  if (newletter == -1) {
    // The tick after the last letter came: the whole word is checked.
    state = stateNormal;
    isValidWord = wordlist ? wordlist->IsValidWord(word) : 0;
    // A valid word during the tutorial state switches off tutorial overlay 1.
    if (gameplay && gameplay->Tutorial1 && isValidWord == 1 &&
        gameplay->state == TGamePlay::stateTutorial)
      gameplay->Tutorial1->isActive = 0;
  }
  newletter = -1;
  return 0;
}

int TCurrentWord::Submit() {
  if (!gameplay) return 0;
  // The last try is only for a guess of the whole phrase; at one try or
  // fewer nothing is spent and the word stays.
  TSaveData* data = PlayerSaveData();
  // No save record counts as the last try too.
  if (data == nullptr || data->triesLeft <= 1) {
    gameplay->NoMoreTriesLeft();
    return 0;
  }
  if (gameplay->letterbox) gameplay->letterbox->Submit();
  if (!word.empty() && gameplay->phrasebox)
    gameplay->phrasebox->SubmitLetter(int(static_cast<unsigned char>(word[0])));
  if (gameplay->letterbox) gameplay->letterbox->ShuffleSelected();
  ClearWord();
  return 0;
}

int TCurrentWord::Draw() {
  DrawBankPicture(imagesGameplay, "wordbox", float(posx + 132), float(posy + 17));
  if (isValidWord == 1) platform::setColor(255, 255, 0);
  qcDrawBitmapText(word, float(posx + 32), float(posy - 2), BitMapFont25, 0, 0, 1, 0);
  // White again so later drawing is not tinted yellow.
  platform::setColor(255, 255, 255);
  if (isValidWord == 1) {
    if (btnSubmit) btnSubmit->Draw();
    const std::string field = GameTextString("Points Field");
    const int points = gameplay && gameplay->scorebox ? gameplay->scorebox->GetWordScore(word) : 0;
    qcDrawMultiLineTextBitmapFont(field + std::to_string(points), float(posx + 32),
                                  float(posy + 31), BitMapFont20, 0, 1, 0, 1, 0);
  } else {
    platform::setAlpha(ScreenFadeCounter);
    DrawBankPicture(imagesGameplay, "submitdisabled", float(buttonx), float(buttony));
  }
  return 0;
}

int TCurrentWord::EnterLetter(int n) {
  // A second call before the next tick replaces the queued letter.
  newletter = n;
  state = stateInsertLetter;
  return 0;
}

int TCurrentWord::ClearWord() {
  word.clear();
  isValidWord = 0;
  newletter = -1;
  state = stateNormal;
  return 0;
}
