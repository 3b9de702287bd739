#include "game/round/TCurrentWord.h"

#include "gui/TButton.h"

int TCurrentWord::Logic() {
  // STUB
  return 0;
}

int TCurrentWord::LogicInsertLetter() {
  // STUB
  return 0;
}

int TCurrentWord::Submit() {
  // STUB
  return 0;
}

int TCurrentWord::Draw() {
  // STUB
  return 0;
}

int TCurrentWord::EnterLetter(int) {
  // STUB
  return 0;
}

int TCurrentWord::ClearWord() {
  // STUB
  return 0;
}
