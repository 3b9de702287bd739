/*
 * Builds the end-of-level panel's menu from the three names in kButtons and places it at a given
 * point or centres it. Each tick it turns clicks on the offered buttons into Selected. The owner
 * passes the same three offered flags to Logic and Draw. Draw removes any button whose flag is 0,
 * so that button stays gone until Init builds a new menu.
 */
#include "publisher/QVEndLevelMenu.h"

#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "util/Globals.h"

namespace {
// The order matters: index 0, 1 and 2 pair with the next, restart and back flags of Logic and
// Draw.
const char* const kButtons[3] = {"nextpuzzle", "restartpuzzle", "backtomenu"};
}

QVEndLevelMenu::QVEndLevelMenu() : X(ScreenWidth / 2), Y(ScreenHeight / 2) {}

int QVEndLevelMenu::Init(int x, int y) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  for (const char* name : kButtons) Menu->AddQuick(name, name);
  orgX = x;
  orgY = y;
  PositionMenu();
  if (images) images->Load("endlevelback", "", -1, 1);
  Show = 1;
  return 0;
}

int QVEndLevelMenu::PositionMenu() {
  if (!Menu) return 0;
  if (orgX > -1) {
    X = orgX;
    Y = orgY;
    Menu->SetX(float(X));
    Menu->SetY(float(Y));
  } else {
    Menu->Centre();
  }
  return 0;
}

int QVEndLevelMenu::Logic(int next, int restart, int back) {
  // Cleared first, so Selected holds a choice only on the tick of a click. If several tests pass,
  // the later one wins: back over restart over next.
  Selected = selectNone;
  if (Show == 0 || !Menu) return 0;
  Menu->Manage(0, 0);
  if (next != 0 && Menu->Clicked(kButtons[0]) != 0) Selected = selectNext;
  if (restart != 0 && Menu->Clicked(kButtons[1]) != 0) Selected = selectRestart;
  if (back != 0 && Menu->Clicked(kButtons[2]) != 0) Selected = selectBack;
  return 0;
}

int QVEndLevelMenu::Draw(int next, int restart, int back) {
  if (Show == 0 || !Menu) return 0;
  TGameImagePtr panel = images ? images->Find("endlevelback") : nullptr;
  if (panel && panel->image) platform::drawImage(*panel->image, float(X), float(Y), 0);
  const int offered[3] = {next, restart, back};
  for (int i = 0; i < 3; ++i) {
    if (offered[i] != 0) continue;
    if (TButtonPtr button = Menu->FindButton(kButtons[i])) {
      Menu->Remove(button.get());
      // The menu is placed again after each removal, at orgX/orgY or centred.
      PositionMenu();
    }
  }
  Menu->Draw(0, 0);
  return 0;
}
