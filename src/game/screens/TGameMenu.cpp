#include "game/screens/TGameMenu.h"

#include "util/Globals.h"
#include "core/TGameSound.h"
#include "gfx/TAnimation.h"

TGameMenu::TGameMenu() : X(ScreenWidth / 2), Y(ScreenHeight / 2) {}

int TGameMenu::Load() {
  // STUB
  return 0;
}

int TGameMenu::Kill() {
  // STUB
  return TScreen::Kill();
}

int TGameMenu::Logic() {
  // STUB
  return 0;
}

int TGameMenu::Draw() {
  // STUB
  return 0;
}

int TGameMenu::PositionMenu() {
  // STUB
  return 0;
}

int TGameMenu::ProcessMenu() {
  // STUB
  return 0;
}

int TGameMenu::Show(int) {
  // STUB
  return 0;
}

int TGameMenu::Hide() {
  // STUB
  return 0;
}
