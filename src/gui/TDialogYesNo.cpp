/*
 * Runs the two-button question dialog. Create initialises the base dialog, stores ButtonGap and,
 * when makeMenu is non-zero, builds and places the Yes and No pair. Each tick Manage defers to the
 * base dialog, passes on a close result, and while nothing is moving maps Escape and N to NoClick
 * and Y to YesClick, then checks the buttons; both clicks run the owner's callback before closing
 * with 1 or -1.
 */
#include "gui/TDialogYesNo.h"

#include <utility>

#include "core/Input.h"
#include "core/ccInput.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "platform/Keys.h"

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& text,
                                                   platform::ImagePtr background,
                                                   int width, int height, int px,
                                                   int makeMenu, int buttonGap) {
  auto dialog = std::make_shared<TDialogYesNo>();
  dialog->Init(text, std::move(background), width, height, px, 0);
  dialog->ButtonGap = buttonGap;
  // With makeMenu 0 Menu stays empty, and Manage answers nothing but a close result until the
  // owner builds it.
  if (makeMenu != 0) dialog->MenuCreate(dialog->ButtonGap);
  return dialog;
}

int TDialogYesNo::MenuCreate(int gap) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3, 3, 0.4f);
  Menu->AddPair("Yes", "No", gap, "");
  if (TButtonPtr yes = Menu->FindButton("Yes")) yes->OKButton = 1;
  MenuPosition();
  return 0;
}

int TDialogYesNo::CalcSize() {
  TDialog::CalcSize();
  // Caption 40, Gap 50, Border 20 and menu 30 give 40 + 50 + 40 + 30 = 160; with a background the
  // base size stands.
  if (!Background)
    h = int(Caption->CalcHeight() + float(Gap + 2 * Border) +
            float(Menu ? Menu->CalcHeight() : 0));
  return 0;
}

int TDialogYesNo::MenuPosition() {
  PlaceMenuAtBottom();
  return 0;
}

int TDialogYesNo::Manage() {
  if (TDialog::Manage() == 0) return 0;
  if (CloseResult != 0) return CloseResult;
  if (Transitioning != 0 || !Menu) return 0;
  // A key that is tested takes its hit: N counts only without Escape, Y only
  // without either.
  if (KeyHit(platform::KEY_ESCAPE) != 0 || KeyHit(platform::KEY_N) != 0) {
    // No's SimulateClick runs before closing with -1, so a key answer looks like a press of the
    // button.
    if (TButtonPtr no = Menu->FindButton("No")) no->SimulateClick();
    return NoClick();
  }
  if (KeyHit(platform::KEY_Y) != 0) {
    if (TButtonPtr yes = Menu->FindButton("Yes")) yes->SimulateClick();
    return YesClick();
  }
  // No is checked before Yes, so if both report a click on one tick the answer is No.
  if (Menu->Clicked("No") != 0) return NoClick();
  if (Menu->Clicked("Yes") != 0) return YesClick();
  return 0;
}

int TDialogYesNo::YesClick() {
  ccFlushAll();
  // The callback's answer is ignored; the dialog closes either way.
  if (YesFunc) YesFunc();
  return Close(1);
}

int TDialogYesNo::NoClick() {
  ccFlushAll();
  if (NoFunc) NoFunc();
  return Close(-1);
}

int TDialogYesNo::ClickSound() {
  if (TButtonPtr yes = Menu->FindButton("Yes")) yes->PlayClick();
  return 0;
}
