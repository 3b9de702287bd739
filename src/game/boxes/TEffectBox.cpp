#include "game/boxes/TEffectBox.h"

int TEffectBox::StartInsertedLetter(int, int, int) {
  // STUB
  return 0;
}

int TEffectBox::StartCompletedWordButDidNotRevealPhrase(const std::string&) {
  // STUB
  return 0;
}

int TEffectBox::StartInsertHintLetter(int, int, int) {
  // STUB
  return 0;
}

int TEffectBox::Logic() {
  // STUB
  return 0;
}

int TEffectBox::Draw() {
  // STUB
  return 0;
}
