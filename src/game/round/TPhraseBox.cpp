#include "game/round/TPhraseBox.h"

#include "util/Globals.h"
#include "game/boxes/TGlow.h"
#include "gui/TButton.h"

TPhraseBox::TPhraseBox() : posx(ScreenWidth / 2), letterLights(50) {
  buttonx = posx;
  buttony = posy + 65;
}

int TPhraseBox::Clear() {
  // STUB
  return 0;
}

int TPhraseBox::Logic() {
  // STUB
  return 0;
}

int TPhraseBox::VictoryLogic() {
  // STUB
  return 0;
}

int TPhraseBox::LogicBuild() {
  // STUB
  return 0;
}

int TPhraseBox::GuessPhrase() {
  // STUB
  return 0;
}

int TPhraseBox::CheckIfMouseIsAboveAUsedLetter() {
  // STUB
  return 0;
}

int TPhraseBox::Draw() {
  // STUB
  return 0;
}

int TPhraseBox::DrawBuild() {
  // STUB
  return 0;
}

int TPhraseBox::DrawUsedLetters() {
  // STUB
  return 0;
}

int TPhraseBox::DrawPhrase() {
  // STUB
  return 0;
}

int TPhraseBox::DrawCompletePhrase() {
  // STUB
  return 0;
}

int TPhraseBox::DrawQuote() {
  // STUB
  return 0;
}

int TPhraseBox::ReadNewPhrase(int) {
  // STUB
  return 0;
}

int TPhraseBox::CheckPreviousPhrases() {
  // STUB
  return 0;
}

int TPhraseBox::SubmitLetter(int) {
  // STUB
  return 0;
}

int TPhraseBox::RevealLetter(int) {
  // STUB
  return 0;
}

int TPhraseBox::CheckIfPhraseIsCorrect() {
  // STUB
  return 0;
}
