#include "game/screens/TDialogYesNoModified.h"

#include "core/Input.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "platform/Keys.h"

std::shared_ptr<TDialogYesNoModified> TDialogYesNoModified::Create(const std::string& caption,
                                                                   platform::ImagePtr background,
                                                                   int width, int height,
                                                                   int px, int makeMenu) {
  auto dialog = std::make_shared<TDialogYesNoModified>();
  dialog->Init(caption, std::move(background), width, height, px, 0);
  if (makeMenu != 0) dialog->MenuCreate(dialog->ButtonGap);
  return dialog;
}

int TDialogYesNoModified::MenuCreate(int gap) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3, 3, 0.4f);
  Menu->AddPair("Continue", "NewGame", gap, "");
  if (TButtonPtr yes = Menu->FindButton("Continue")) yes->OKButton = 1;
  MenuPosition();
  return 0;
}

int TDialogYesNoModified::CalcSize() {
  TDialog::CalcSize();
  // Without a picture the box grows to hold the caption and the button row.
  if (!Background)
    h = int(Caption->CalcHeight() + float(Gap + 2 * Border) +
            float(Menu ? Menu->CalcHeight() : 0));
  return 0;
}

// As the other dialogs place their row, but refreshed at 0, 0 rather than at
// the slide offset.
int TDialogYesNoModified::MenuPosition() {
  PlaceMenuAtBottom(false);
  return 0;
}

int TDialogYesNoModified::Manage() {
  if (TDialog::Manage() == 0) return 0;
  if (CloseResult != 0) return CloseResult;
  if (Transitioning != 0 || !Menu) return 0;
  // A key that is tested takes its hit: N counts only without Escape, Y only
  // without either.
  if (KeyHit(platform::KEY_ESCAPE) != 0 || KeyHit(platform::KEY_N) != 0) {
    if (TButtonPtr no = Menu->FindButton("NewGame")) no->SimulateClick();
    return NoClick();
  }
  if (KeyHit(platform::KEY_Y) != 0) {
    if (TButtonPtr yes = Menu->FindButton("Continue")) yes->SimulateClick();
    return YesClick();
  }
  if (Menu->Clicked("NewGame") != 0) return NoClick();
  if (Menu->Clicked("Continue") != 0) return YesClick();
  return 0;
}

int TDialogYesNoModified::YesClick() { return Close(1); }

int TDialogYesNoModified::NoClick() { return Close(-1); }

int TDialogYesNoModified::ClickSound() {
  if (Menu)
    if (TButtonPtr yes = Menu->FindButton("Continue")) yes->PlayClick();
  return 0;
}
