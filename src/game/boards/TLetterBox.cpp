#include "game/boards/TLetterBox.h"

#include "game/boxes/TGlow.h"
#include "publisher/TBezier.h"

TLetterBox::TLetterBox(int columns, int rows, int x, int y)
    : width(columns), height(rows), posx(x), posy(y) {
  letterLights.Create(width, height);
  HighlightGlow = TGlow::Create(0.2f, 0.3f, 0.0f, 360.0f);
}

int TLetterBox::Logic() {
  // STUB
  return 0;
}

int TLetterBox::Draw() {
  // STUB
  return 0;
}

int TLetterBox::Shuffle() {
  // STUB
  return 0;
}

int TLetterBox::ShuffleSelected() {
  // STUB
  return 0;
}

int TLetterBox::GetCorrectStar(int) {
  // STUB
  return 0;
}

int TLetterBox::GetFirstSelected(int& column, int& row) {
  // STUB
  column = -1;
  row = -1;
  return 0;
}

int TLetterBox::isVowel(int) {
  // STUB
  return 0;
}

int TLetterBox::ShuffleNumber(int, int) {
  // STUB
  return 0;
}

int TLetterBox::DeSelectAll() {
  // STUB
  return 0;
}

int TLetterBox::HighlightLetter(int, int) {
  // STUB
  return 0;
}

int TLetterBox::GetRandomNumber() {
  // STUB
  return 0;
}

int TLetterBox::EnforceShuffleRules() {
  // STUB
  return 0;
}

int TLetterBox::BuildLetterCountTable() {
  // STUB
  return 0;
}

int TLetterBox::LogicShuffle() {
  // STUB
  return 0;
}

int TLetterBox::LogicNormal() {
  // STUB
  return 0;
}

int TLetterBox::LogicBuild() {
  // STUB
  return 0;
}

int TLetterBox::LogicReverseBuild() {
  // STUB
  return 0;
}

int TLetterBox::Submit() {
  // STUB
  return 0;
}

int TLetterBox::SetupBuild() {
  // STUB
  return 0;
}

int TLetterBox::SetupReverseBuild() {
  // STUB
  return 0;
}

int TLetterBox::SelectLetter(int, int) {
  // STUB
  return 0;
}

int TLetterBox::DeSelectAllAfter(int) {
  // STUB
  return 0;
}

int TLetterBox::DeSelectLetter(int, int) {
  // STUB
  return 0;
}

int TLetterBox::DrawFadeLetter(int, int) {
  // STUB
  return 0;
}

int TLetterBox::DrawNormal() {
  // STUB
  return 0;
}

int TLetterBox::DrawShuffle() {
  // STUB
  return 0;
}

int TLetterBox::DrawBuild() {
  // STUB
  return 0;
}

int TLetterBox::DrawReverseBuild() {
  // STUB
  return 0;
}
