/*
 * Shows the files of Directory whose extension equals Extension, listed without that extension, in
 * a QVListBox with a Cancel, Delete and Load row below it and Up and Down arrow menus that move
 * the visible window of the list one name at a time. Create builds the dialog, its row and the
 * list. Start must run before Manage or Draw, because it sizes the box and makes the arrow menus
 * that both of them use. Manage gives a pending OK dialog first claim on each tick, then a pending
 * delete question. After a Yes it deletes ChosenPath, fills the list again and scrolls back to the
 * top. Draw puts any such dialog on top, with an optional dimming behind it.
 */
#include "publisher/TSaveGameManager.h"

#include "core/Input.h"
#include "core/ccInput.h"
#include "gui/TBox.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogYesNo.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "publisher/QVListBox.h"
#include "util/Globals.h"

namespace {

// A half-transparent black rectangle over the whole screen; the colour goes back to white so later
// drawing is not tinted, while the blend mode stays at alpha.
void dimScreen() {
  platform::setBlend(platform::Blend::Alpha);
  platform::setColor(0, 0, 0);
  platform::setAlpha(0.5f);
  platform::drawRect(0, 0, float(ScreenWidth), float(ScreenHeight));
  platform::setColor(255, 255, 255);
}

// The count as an int, so it can be compared with the signed StartList and EndList; with no names,
// the count minus one is -1.
int nameCount(const QVListBox& list) { return int(list.Strings.size()); }

}  // namespace

// The steps run in order. x and y are set after Init and before MenuCreate, whose MenuPosition
// reads them. Directory and Extension are set before FillList reads them, so the default "dat" is
// not the one used.
std::shared_ptr<TSaveGameManager> TSaveGameManager::Create(
    const std::string& caption, platform::ImagePtr background, int a, int b, int c,
    const std::string& extension, const std::string& directory,
    const std::string& deleteMessage) {
  auto chooser = std::make_shared<TSaveGameManager>();
  chooser->Directory = directory;
  chooser->Init(caption, std::move(background), a, b, c, 0);
  chooser->x = b;
  chooser->y = c;
  chooser->ListBox = QVListBox::Create(10, 5, 0, 1, 500);
  chooser->MenuCreate(0);
  chooser->Extension = extension;
  chooser->FillList();
  chooser->DeleteMessage = deleteMessage;
  return chooser;
}

// Buttons are added as Cancel, Delete, Load and laid out in one row ButtonGap apart; Load becomes
// the OK button when it is found.
int TSaveGameManager::MenuCreate(int /*unused*/) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3, 3, 0.4f);
  for (const char* name : {"Cancel", "Delete", "Load"}) Menu->AddQuick(name, name);
  Menu->MakeRow(ButtonGap);
  if (TButtonPtr load = Menu->FindButton("Load")) load->OKButton = 1;
  MenuPosition();
  return 0;
}

// Centres the row across the dialog, with its bottom Border above the dialog's bottom; for example
// x 100, w 600 and a row 300 wide give SetX 250. Sizes are recalculated even when no menu exists
// yet.
int TSaveGameManager::MenuPosition() {
  CalcAll();
  if (!Menu) return 0;
  Menu->SetX(float(x + (w - Menu->CalcWidth()) / 2));
  Menu->SetY(float(y + h - Menu->CalcHeight() - Border));
  Menu->ManageNoSound(0, 0);
  return 0;
}

// BoxSize must come before MenuArrowCreate, which places the arrows against the box. EndList is
// then clamped to the last index, which is -1 for an empty list.
int TSaveGameManager::Start() {
  TDialog::Start();
  BoxSize();
  MenuArrowCreate();
  if (ListBox->EndList > nameCount(*ListBox) - 1) ListBox->EndList = nameCount(*ListBox) - 1;
  return 0;
}

// The list fills the inner area: inset BoxBorderH on each side, starting below the border, the
// caption and BoxBorderV. For example h 400, Border 10, caption 30 high, row 40 high and
// BoxBorderV 20 give 400 - 20 - 30 - 80 = 310.
int TSaveGameManager::BoxSize() {
  const float captionH = Caption ? Caption->H : 0.0f;
  const int rowH = Menu ? Menu->CalcHeight() : 0;
  ListBox->SetCoords(float(x + BoxBorderH), float(y + Border) + captionH + float(BoxBorderV),
                     float(w - 2 * BoxBorderH),
                     float(h - 2 * Border) - captionH - float(rowH + 2 * BoxBorderV));
  ListBox->CalcLineHeight();
  TBox& box = *ListBox->Box;
  if (BoxY != 0) {
    box.Y = float(BoxY);
  } else {
    // Centred between the caption and the button row.
    const float captionBottom = (Caption ? Caption->Y : 0.0f) + captionH;
    // The room is truncated to whole pixels. For example, a caption ending at 80, a menu at y 400
    // and a box 300 high give room 320 and box.Y 90.
    const float room = float(int((Menu ? Menu->y : 0.0f) - captionBottom));
    box.Y = captionBottom + (room - box.H) / 2;
  }
  return 0;
}

// Up sits with its bottom on the box's top edge and Down just below the box's bottom edge. With
// NavButtonsXPosition at -1, the x is taken from the box's right edge less the Up button's width
// (box X 120, W 400 and a button 32 wide give 488) and kept for later calls; below -1, neither x
// is set.
int TSaveGameManager::MenuArrowCreate() {
  const TBox& box = *ListBox->Box;
  MenuArrowUp = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  TButtonPtr up = MenuArrowUp->AddQuick("Up", "Up");
  MenuArrowUp->SetY(box.Y - float(up->h));
  if (NavButtonsXPosition == -1) NavButtonsXPosition = int(box.X + box.W - float(up->w));
  if (NavButtonsXPosition > -1) MenuArrowUp->SetX(float(NavButtonsXPosition));
  MenuArrowDown = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  MenuArrowDown->AddQuick("Down", "Down");
  MenuArrowDown->SetY(box.Y + box.H);
  if (NavButtonsXPosition > -1) MenuArrowDown->SetX(float(NavButtonsXPosition));
  return 0;
}

// Rebuilt from scratch in the order listDir gives. The extension must match exactly, and the
// selection is cleared because the old index may no longer point at the same name.
int TSaveGameManager::FillList() {
  ListBox->Strings.clear();
  for (const std::string& entry : platform::listDir(Directory)) {
    if (entry == "." || entry == "..") continue;
    if (platform::extractExt(entry) != Extension) continue;
    ListBox->Strings.push_back(platform::stripExt(entry));
  }
  ListBox->ClearIndex();
  return 0;
}

// Directory must already end with its separator; for example "saves/", "slot1" and "dat" give
// "saves/slot1.dat".
std::string TSaveGameManager::ChosenPath() const {
  return Directory + ListBox->Value + "." + Extension;
}

int TSaveGameManager::Manage() {
  // While the OK dialog answers 0, the chooser does nothing else on this tick. Once it answers, it
  // is killed, and the row is refreshed without sound.
  if (DialogOK) {
    if (DialogOK->Manage() == 0) return 0;
    DialogOK->Kill();
    DialogOK.reset();
    if (Menu) Menu->ManageNoSound(0, 0);
  }
  if (DialogYesNo) {
    const int answer = DialogYesNo->Manage();
    if (answer == 0) return 0;
    DialogYesNo->Kill();
    DialogYesNo.reset();
    if (Menu) Menu->ManageNoSound(0, 0);
    // Only the answer 1 deletes; any other non-zero answer just closes the question. The view is
    // then reset to the top, EndList is clamped to the names left, and nothing is selected.
    if (answer == 1) {
      // Only a name taken from the listing is ever deleted.
      if (!ListBox->Value.empty()) platform::deleteFile(ChosenPath());
      ListBox->ClearIndex();
      FillList();
      ListBox->StartList = 0;
      ListBox->EndList = QVListBox::LastItemInList;
      if (nameCount(*ListBox) - 1 < ListBox->EndList) ListBox->EndList = nameCount(*ListBox) - 1;
      ListBox->Index = -1;
    }
  }
  // When the base dialog answers 0 on this tick, no list or button handling happens.
  if (TDialog::Manage() == 0) return 0;
  MenuArrowUp->Manage(0, 0);
  MenuArrowDown->Manage(0, 0);
  ListBox->Manage();

  // A double click plays the Load button's click, since no button was pressed. It still yields 1
  // only when a row is selected.
  if (ListBox->DoubleClicked != -1) {
    ClickSound();
    return OKClick();
  }
  if (Menu->Clicked("Load") != 0) return OKClick();
  // Escape is tested before the Cancel button, and both answer -1 whatever CancelClick returns.
  if (KeyHit(platform::KEY_ESCAPE) != 0) {
    ClickSound();
    CancelClick();
    return -1;
  }
  if (Menu->Clicked("Cancel") != 0) {
    CancelClick();
    return -1;
  }
  // Only asks the question; the deletion waits for the answer on a later tick.
  if (Menu->Clicked("Delete") != 0) DeleteSaveGameCheck();
  if (MenuArrowUp->Clicked("Up") != 0) {
    // At the top the tick ends here, before Down is even tested. Otherwise both ends move, so the
    // window keeps its length.
    if (ListBox->StartList == 0) return 0;
    --ListBox->StartList;
    --ListBox->EndList;
  }
  if (MenuArrowDown->Clicked("Down") != 0) {
    // Scrolling stops once the window's last row is the list's last name.
    if (ListBox->EndList >= nameCount(*ListBox) - 1) return 0;
    ++ListBox->StartList;
    ++ListBox->EndList;
  }
  return 0;
}

int TSaveGameManager::DeleteSaveGameCheck() {
  // Nothing is asked while no row is selected.
  if (ListBox->Index == -1) return 0;
  if (!DialogYesNoFunc) {
    // Nothing to ask with: the press that asked is dropped with the rest.
    ccEnablePolledInput();
    ccDisablePolledInput();
    return 0;
  }
  DialogYesNo = DialogYesNoFunc(DeleteMessage);
  if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
  return 0;
}

int TSaveGameManager::OKClick() {
  // Without a selection, the press is ignored and the chooser stays open.
  if (ListBox->Index == -1) return 0;
  Close(1);
  return 1;
}

// Closes the dialog; Manage itself supplies the -1 its caller sees.
int TSaveGameManager::CancelClick() {
  Close(1);
  return 0;
}

int TSaveGameManager::ClickSound() {
  if (Menu)
    if (TButtonPtr load = Menu->FindButton("Load")) load->PlayClick();
  return 0;
}

int TSaveGameManager::Draw() {
  // The dim goes under the chooser. When the base Draw answers 0, nothing more is drawn and 0 is
  // answered.
  if (Active == 1 && DimWhenActive == 1) dimScreen();
  if (TDialog::Draw() == 0) return 0;
  ListBox->Draw();
  MenuArrowUp->Draw(0, 0);
  MenuArrowDown->Draw(0, 0);
  // A second dim goes between the chooser and any active overlay dialog, so the overlay stands out
  // over the list.
  if (DimWhenShowingDialogs == 1 || (DialogOK && DialogOK->Active != 0) ||
      (DialogYesNo && DialogYesNo->Active != 0))
    dimScreen();
  if (DialogOK) DialogOK->Draw();
  if (DialogYesNo) DialogYesNo->Draw();
  return 1;
}

int TSaveGameManager::Kill() {
  TDialog::Kill();
  // The list box is killed after the base dialog, and only when Create made one.
  if (ListBox) ListBox->Kill();
  return 0;
}
