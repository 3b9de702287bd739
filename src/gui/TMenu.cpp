#include "gui/TMenu.h"

#include "core/TGame.h"
#include "gui/TMousePointer.h"
#include "platform/Text.h"

int TMenu::Manage(float x, float y) {
  (void)x;
  (void)y;
  if (Game->GameFade->Active == 1 || AcceptInput == 0) return 0;
  if (Game->Mouse->Active == 0) return 0;
  MouseOverName.clear();
  ClickedName.clear();
  return 1;
}

int TMenu::ManageNoSound(float x, float y) {
  Manage(x, y);
  return 0;
}

int TMenu::Draw(float x, float y) {
  (void)x;
  (void)y;
  return 0;
}

int TMenu::Kill() { return 0; }

int TMenu::Clicked(const std::string& name) {
  if (ClickedName.empty() || platform::toUpper(name) != ClickedName) return 0;
  if (ClearClickedName == 1) ClickedName.clear();
  return 1;
}
