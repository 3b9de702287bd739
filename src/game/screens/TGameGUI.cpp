#include "game/screens/TGameGUI.h"

#include "game/screens/TGameMenu.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TMenu.h"
#include "publisher/QVEndLevelMenu.h"

std::shared_ptr<TGameGUI> gameGUI;

int TGameGUI::Load() {
  // STUB
  return 0;
}

int TGameGUI::Start() {
  // STUB
  return 0;
}

int TGameGUI::Logic() {
  // STUB
  return 0;
}

int TGameGUI::LogicMenu() {
  // STUB
  return 0;
}

int TGameGUI::CheckEndGameMenu() {
  // STUB
  return 0;
}

int TGameGUI::InitFinishState() {
  // STUB
  return 0;
}

int TGameGUI::CheckInputDialogs() {
  // STUB
  return 0;
}

int TGameGUI::BackToMenu() {
  // STUB
  return 0;
}

int TGameGUI::DoJustMadeSelectionCode() {
  // STUB
  return 0;
}

int TGameGUI::CheckButtonClicks() {
  // STUB
  return 0;
}

int TGameGUI::Draw() {
  // STUB
  return 0;
}

int TGameGUI::DrawDialogs() {
  // STUB
  return 0;
}
