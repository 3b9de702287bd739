#include "game/boxes/TGuessBox.h"

#include "util/Globals.h"
#include "gui/TButton.h"

TGuessBox::TGuessBox() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

int TGuessBox::Init() {
  // STUB
  return 0;
}

int TGuessBox::Logic() {
  // STUB
  return 0;
}

int TGuessBox::Draw() {
  // STUB
  return 0;
}

int TGuessBox::DrawMarker() {
  // STUB
  return 0;
}

int TGuessBox::EnterLetter(int) {
  // STUB
  return 0;
}

int TGuessBox::Submit() {
  // STUB
  return 0;
}

int TGuessBox::CheckIfCorrect() {
  // STUB
  return 0;
}

int TGuessBox::CheckKeyboardEntry() {
  // STUB
  return 0;
}
