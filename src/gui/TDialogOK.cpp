/*
 * Builds and runs the one-button message dialog. Create initialises the base dialog and then
 * builds the menu, so MenuPosition places the OK button against the size the caption already gave.
 * Each tick Manage defers to the base dialog, passes on a close result, and while nothing is
 * moving turns Escape, an optional click anywhere or the OK button into OKClick, which flushes
 * input and closes with 1.
 */
#include "gui/TDialogOK.h"

#include <utility>

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "platform/Keys.h"

std::shared_ptr<TDialogOK> TDialogOK::Create(const std::string& text,
                                             platform::ImagePtr background, int width,
                                             int height, int px) {
  auto dialog = std::make_shared<TDialogOK>();
  dialog->Init(text, std::move(background), width, height, px, 0);
  dialog->MenuCreate();
  return dialog;
}

int TDialogOK::MenuCreate() {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3, 3, 0.4f);
  TButtonPtr ok = Menu->AddQuick("OK", "");
  ok->OKButton = 1;
  MenuPosition();
  return 0;
}

int TDialogOK::CalcSize() {
  TDialog::CalcSize();
  // Without a background the height is the caption, Gap, a border above and below, and the button
  // row; caption 40, Gap 50, Border 20 and menu 30 give 40 + 50 + 40 + 30 = 160.
  if (!Background)
    h = int(Caption->CalcHeight() + float(Gap + 2 * Border) +
            float(Menu ? Menu->CalcHeight() : 0));
  return 0;
}

int TDialogOK::MenuPosition() {
  PlaceMenuAtBottom();
  return 0;
}

int TDialogOK::Manage() {
  if (TDialog::Manage() == 0) return 0;
  if (CloseResult != 0) return CloseResult;
  if (Transitioning != 0 || !Menu) return 0;
  // The OK button's SimulateClick runs first when the menu has one, so a key or stray click is
  // handled like a press of the button.
  if (KeyHit(platform::KEY_ESCAPE) != 0 || (ClickAnywhereCloses == 1 && Game->Mouse->GetMh(1) != 0)) {
    if (TButtonPtr ok = Menu->FindButton("OK")) ok->SimulateClick();
    return OKClick();
  }
  if (Menu->Clicked("OK") != 0) return OKClick();
  return 0;
}

int TDialogOK::OKClick() {
  ccFlushAll();
  return Close(1);
}
