// The round's tries: the shuffle and hint buttons, the green arrows of a
// refused action, and the cross-fades of re-dealt board cells.
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "gfx/TSineCounter.h"
#include "platform/System.h"
#include "profiles/TSaveData.h"

namespace {

// Draws of the hint search before it gives up.
constexpr int kHintDraws = 60;

}  // namespace

int TGamePlay::Shuffle() {
  if (letterbox) letterbox->Shuffle();
  return 0;
}

void TGamePlay::ShuffleButtonClicked() {
  // The last try is only for a guess of the whole phrase.
  TSaveData* data = PlayerSaveData();
  if (data == nullptr || data->triesLeft <= 1) {
    NoMoreTriesLeft();
    return;
  }
  Shuffle();
  data->triesLeft -= 1;
  playerClickedShuffleButton = 1;
  currentword->ClearWord();
  if (letterbox) letterbox->DeSelectAll();
}

int TGamePlay::NoMoreTriesLeft() {
  GreenArrowCounter = TSineCounter::Create(0.0f, 360.0f, 0.8f, 0);
  return 0;
}

int TGamePlay::DoGetHint() {
  TSaveData* data = PlayerSaveData();
  if (data == nullptr || data->triesLeft < 4) {
    NoMoreTriesLeft();
    return 0;
  }
  // One hint at a time: its flights and their reveal bursts land first.
  if (effectBox && effectBox->effects) {
    bool running = false;
    effectBox->effects->ForEach([&](TEffect& effect) {
      if ((effect.effecttype == 2 || effect.effecttype == 4) && effect.done == 0) running = true;
    });
    if (running) return 0;
  }
  // Only letters not used yet are drawn, so a round whose letters are all
  // used gives up at once instead of drawing for ever.
  std::vector<int> unused;
  for (int n = 0; n < 26; ++n)
    if (phrasebox->usedLetters[size_t(n)] == 0) unused.push_back(n);
  int letter = -1;
  for (int draws = 1; !unused.empty() && draws <= kHintDraws; ++draws) {
    const int drawn = unused[size_t(platform::rand(0, int(unused.size()) - 1))];
    int occurrences = 0;
    for (char c : phrasebox->phrase)
      if (c == char('a' + drawn)) ++occurrences;
    if (occurrences >= 1 && data->triesLeft >= occurrences + 3) {
      letter = drawn;
      break;
    }
  }
  if (letter < 0) {
    NoMoreTriesLeft();
    return 0;
  }
  data->triesLeft -= 2;
  const std::string& phrase = phrasebox->phrase;
  for (size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] != char('a' + letter)) continue;
    data->triesLeft -= 1;
    if (effectBox)
      effectBox->StartInsertHintLetter(
          PhraseTileCentreX(phrasebox->posx, int(phrase.size()), int(i)), phrasebox->posy + 40,
          letter);
  }
  PlayPooledSound("gethint");
  return 0;
}

int TGamePlay::DoLetterFading() {
  lettersToFade.ForEach([&](TFadeLetter& fade) {
    fade.fadecounter -= Delta;
    // A record of a cell the current board does not have (queued on the
    // board of an earlier round) is dropped.
    TLetter* cell = nullptr;
    if (letterbox && letterbox->letters.Contains(fade.x, fade.y))
      cell = letterbox->letters(fade.x, fade.y).get();
    if (cell == nullptr) {
      lettersToFade.Remove(&fade);
    } else if (fade.fadecounter < 0.0f) {
      cell->isFading = 0;
      lettersToFade.Remove(&fade);
    } else {
      cell->fadeCounter = fade.fadecounter;
    }
  });
  return 0;
}
