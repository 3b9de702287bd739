#include "game/boxes/TScoreBox.h"

#include "game/boxes/TGlow.h"

TScoreBox::TScoreBox() : TriesGlow(TGlow::Create(0.4f, 0.9f, 0.0f, 360.0f)) {}

int TScoreBox::Clear() {
  // STUB
  return 0;
}

int TScoreBox::SubmitWord(const std::string&) {
  // STUB
  return 0;
}

int TScoreBox::SubmitPhrase(int) {
  // STUB
  return 0;
}

int TScoreBox::GetWordScore(const std::string&) {
  // STUB
  return 0;
}

int TScoreBox::IncreaseScore(int) {
  // STUB
  return 0;
}

int TScoreBox::Logic() {
  // STUB
  return 0;
}

int TScoreBox::Draw() {
  // STUB
  return 0;
}
