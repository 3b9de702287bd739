/*
 * Runs the player chooser dialog. Create fills the list from the profile folder's ".dat" files and
 * marks the current player. Each tick, Manage passes input to the open sub-dialog (error box,
 * delete question, name prompt) and acts on its answer; with none open, input goes to the list and
 * the buttons. OK or a double click loads the selected name into the game's current profile and
 * closes the chooser; Cancel closes it, first replacing a current player whose file is gone with
 * the first listed one. Creating and deleting go through the hook functions, and each refill
 * resizes the list box only while the dialog is active.
 */
#include "profiles/TPlayerManager.h"

#include <algorithm>
#include <cmath>

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TProfile.h"
#include "core/ccErrorBox.h"
#include "core/ccInput.h"
#include "gfx/TGameImage.h"
#include "gui/TBox.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TLabel.h"
#include "gui/TListBox.h"
#include "gui/TMenu.h"
#include "gui/TTextInput.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "platform/Text.h"
#include "util/ccImage.h"
#include "util/ccSections.h"

std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string& caption,
                                                       platform::ImagePtr background, int width,
                                                       int px, int py, int limit,
                                                       const std::string& buttonStem) {
  auto manager = std::make_shared<TPlayerManager>();
  manager->Setup(caption, std::move(background), width, limit, buttonStem);
  // Setup must run first, because FillList and the highlight use the list box it makes.
  manager->FillList();
  manager->HighlightCurrentPlayer();
  manager->x = px;
  manager->y = py;
  return manager;
}

void TPlayerManager::Setup(const std::string& caption, platform::ImagePtr background, int width,
                           int limit, const std::string& buttonStem) {
  Init(caption, std::move(background), width, 0, 0, 0);
  ListBox = TListBox::Create(10, 5, 0, 1, 500);
  MenuCreate(ButtonGap, buttonStem);
  Limit = limit;
  ListBox->Limit = limit;
}

int TPlayerManager::MenuCreate(int gap, const std::string& buttonStem) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3, 3, 0.4f);
  for (const char* name : {"OK", "Create", "Delete", "Cancel"})
    Menu->AddQuick(buttonStem.empty() ? name : buttonStem, name);
  Menu->MakeRow(gap);
  if (TButtonPtr ok = Menu->FindButton("OK")) ok->OKButton = 1;
  MenuPosition();
  return 0;
}

int TPlayerManager::MenuPosition() {
  PlaceMenuAtBottom();
  return 0;
}

int TPlayerManager::CalcSize() { return TDialog::CalcSize(); }

// The list box is sized here on start; after that, RefillList resizes it only while the dialog is
// active.
int TPlayerManager::Start() {
  TDialog::Start();
  BoxSize();
  return 0;
}

int TPlayerManager::BoxSize() {
  FitListBox(*ListBox, BoxBorderH, BoxBorderV, BoxY, LineHeightAddition, BoxXTweak);
  HoldShownRows();
  return 0;
}

void TPlayerManager::HoldShownRows() {
  // More players shown than the box holds (seven in the game's chooser, six
  // rows of box): the box grows by whole rows into its margins, as far as
  // the room between the caption and the buttons goes, so each row and its
  // highlight stay on it. Fewer players keep the box as it is.
  TListBox& list = *ListBox;
  TBox& box = *list.Box;
  const float row = float(list.LineHeight) * list.Scale;
  // A zero or negative row height would make the room calculation divide by zero, so nothing is
  // resized then.
  if (row <= 0) return;
  const float shown = float(list.GetTempLimit() - list.TopIndex) * row;
  const float most = std::floor(ListRoom() / row) * row;
  // A box that already holds the shown rows, or room that cannot take more than the box has,
  // leaves it unchanged.
  if (shown <= box.H || most <= box.H) return;
  // For example, a row of 30 with seven rows shown gives 210; with a 180 box and 250 of room
  // (whole rows: 240), the box becomes 210, and DisplayLines becomes 210 / LineHeight.
  box.H = std::min(shown, most);
  box.Y = ListBoxY(box.H, BoxY);
  list.DisplayLines = int(box.H / float(list.LineHeight));
}

void TPlayerManager::RefillList() {
  FillList();
  // While inactive, the box is left for Start's BoxSize.
  if (Active != 0) BoxSize();
}

int TPlayerManager::PlayerCount() const { return int(ListBox->Strings->size()); }

int TPlayerManager::FillList() {
  std::vector<std::string>& players = *ListBox->Strings;
  players.clear();
  for (const std::string& entry : platform::listDir(Game->ProfilePath)) {
    if (entry == "." || entry == ".." || platform::extractExt(entry) != "dat") continue;
    // Only a name that can stand as a file name is ever listed, so only such
    // a name is loaded, saved or deleted from here.
    const std::string name = platform::stripExt(entry);
    if (TProfile::IsSafeName(name) != 0) players.push_back(name);
  }
  return 0;
}

int TPlayerManager::HighlightCurrentPlayer() {
  ListBox->ClearIndex();
  if (Game->CurrentProfile) {
    // A current player whose name is not listed leaves no row selected.
    const int row = ccListStringIndex(*ListBox->Strings, Game->CurrentProfile->Name);
    if (row != -1) ListBox->SetIndex(row);
  }
  return 0;
}

void TPlayerManager::EndSubDialog(TDialog& dialog) {
  dialog.Kill();
  if (Menu) Menu->ManageNoSound(0, 0);
}

void TPlayerManager::CreateEnteredPlayer() {
  std::string name = EnterName->TextInput->Text;
  if (UpperFirstChar != 0)
    name = platform::toUpper(platform::utf8Left(name, 1)) + platform::utf8Mid(name, 2);
  // Without CreateProfileFunc nothing is made, but the list is still refilled.
  if (CreateProfileFunc) CreateProfileFunc(name);
  RefillList();
}

int TPlayerManager::Manage() {
  // An open sub-dialog has the input; the buttons below it only glow.
  if (DialogOK) {
    if (DialogOK->Manage() == 0) {
      Menu->ManageFixedGlowOnly();
      return 0;
    }
    EndSubDialog(*DialogOK);
    DialogOK.reset();
    // The pending click is cleared, so the click that closed the sub-dialog is not read again by
    // the buttons below.
    Menu->ClearMouseClick();
  }
  if (DialogYesNo) {
    const int answer = DialogYesNo->Manage();
    if (answer == 0) {
      Menu->ManageFixedGlowOnly();
      return 0;
    }
    EndSubDialog(*DialogYesNo);
    DialogYesNo.reset();
    Menu->ClearMouseClick();
    // Only yes (1) deletes; any other answer only closes the question.
    if (answer == 1) DeleteProfile();
  }
  if (EnterName) {
    const int answer = EnterName->Manage();
    if (answer == 0) {
      Menu->ManageFixedGlowOnly();
      return 0;
    }
    if (answer == 1) {
      // The typed text is read before EndSubDialog kills the prompt.
      CreateEnteredPlayer();
      HighlightCurrentPlayer();
    }
    EndSubDialog(*EnterName);
    EnterName.reset();
    Menu->ClearMouseClick();
    // OKClick then accepts whichever row HighlightCurrentPlayer left selected, and its answer
    // becomes the tick's answer.
    if (answer == 1 && AutoAcceptAfterCreate != 0) return OKClick();
  }
  if (TDialog::Manage() == 0) return 0;
  int accepted = 0;
  if (AcceptFromList(accepted)) return accepted;
  if (KeyHit(platform::KEY_ESCAPE) != 0) {
    ClickSound();
    CancelClick();
    // Manage answers -1 for a cancel, 1 for an accepted player, and 0 otherwise, including OK with
    // no row selected.
    return -1;
  }
  if (Menu->Clicked("Cancel") != 0) {
    CancelClick();
    return -1;
  }
  // A refused or impossible prompt (0) lets the same tick go on to the Delete check; an opened
  // prompt ends the tick.
  if (Menu->Clicked("Create") != 0 && CreateProfile() == 0) return 0;
  if (Menu->Clicked("Delete") != 0 || KeyHit(platform::KEY_DELETE) != 0) DeleteProfileCheck();
  return 0;
}

bool TPlayerManager::AcceptFromList(int& answer) {
  ListBox->Manage();
  // The chooser leaves a double click registered.
  if (ListBox->DoubleClicked != -1) {
    ClickSound();
    answer = OKClick();
    return true;
  }
  if (Menu->Clicked("OK") == 0) return false;
  answer = OKClick();
  return true;
}

void TPlayerManager::ShowMessage(const std::string& message) {
  if (!ErrorDialogFunc) {
    // The built-in box blocks until closed, with polled input switched on only while it is open.
    ccEnablePolledInput();
    ccDialogOK(message, 400, 100);
    ccDisablePolledInput();
    return;
  }
  DialogOK = ErrorDialogFunc(message);
  if (DialogOK) DialogOK->ReenableEscapeKey = 0;
}

int TPlayerManager::CreateProfile() {
  // Limit 3 with three players listed is refused; a Limit of 0 or less never refuses.
  if (Limit > 0 && PlayerCount() >= Limit) {
    ShowMessage(MessageCannotCreate);
    return 0;
  }
  // Without a prompt hook nothing opens, and the answer is 0, the same as a refusal.
  if (!EnterNamePromptFunc) return 0;
  EnterName = EnterNamePromptFunc(1);
  TTextInput& input = *EnterName->TextInput;
  input.UppercaseFirstCharAsTyped = UpperFirstChar;
  // Typing is limited to file-name-safe characters, minus ExtraBannedChars.
  input.MakeCharsFileNameSafe();
  input.BannedChars += ExtraBannedChars;
  if (EnterName->Menu) EnterName->Menu->ManageNoSound(0, 0);
  EnterName->Start();
  EnterName->ReenableEscapeKey = 0;
  return 1;
}

int TPlayerManager::DeleteProfileCheck() {
  // With no row selected no question is asked, and the only listed player cannot be deleted.
  if (ListBox->Index == -1) return 0;
  if (PlayerCount() == 1) {
    ShowMessage(MessageCannotDelete);
    return 0;
  }
  if (DialogYesNoFunc) {
    DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
    if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
  }
  return 0;
}

int TPlayerManager::DeleteProfile() {
  // The name is taken before the refill clears the selection. The user hook always runs, but only
  // a name that IsSafeName accepts has its file deleted.
  const std::string name = ListBox->Value;
  if (DeleteProfileUserFunction) DeleteProfileUserFunction(name);
  if (TProfile::IsSafeName(name) != 0) platform::deleteFile(Game->ProfilePath + name + ".dat");
  // The player after the deleted one is selected, or the new last one.
  int row = ListBox->Index;
  ListBox->ClearIndex();
  RefillList();
  // For example, deleting C at row 2 from A, B, C leaves A, B; row 2 is past the end, so row 1 (B)
  // is selected.
  if (row >= PlayerCount()) row = PlayerCount() - 1;
  ListBox->SetIndex(row);
  return 0;
}

int TPlayerManager::AcceptSelectedPlayer(TProfile* profile) {
  // With no row selected nothing changes and the chooser stays open.
  if (ListBox->Index == -1) return 0;
  Game->ProfileName = ListBox->Value;
  // The current profile is renamed and loaded in place, so the same object stays current; with no
  // profile, only the game's name changes.
  if (profile) {
    profile->Name = Game->ProfileName;
    profile->Load();
  }
  Game->IniUpdate(1);
  Close(1);
  return 1;
}

int TPlayerManager::LeaveKeepingAListedPlayer(TProfile* profile) {
  const std::vector<std::string>& players = *ListBox->Strings;
  // The current player was deleted: the first listed one takes its place.
  if (profile && ccListStringIndex(players, profile->Name) == -1) {
    // An empty list leaves an empty name.
    Game->ProfileName = players.empty() ? std::string() : players.front();
    profile->Name = Game->ProfileName;
    profile->Load();
    Game->IniUpdate(1);
  }
  Close(1);
  return 0;
}

int TPlayerManager::OKClick() { return AcceptSelectedPlayer(Game->CurrentProfile.get()); }

int TPlayerManager::CancelClick() { return LeaveKeepingAListedPlayer(Game->CurrentProfile.get()); }

int TPlayerManager::ClickSound() {
  if (Menu)
    if (TButtonPtr ok = Menu->FindButton("OK")) ok->PlayClick();
  return 0;
}

int TPlayerManager::Draw() {
  // With DrawDisabled, only the sub-dialogs are drawn, and the answer is still 1.
  if (DrawDisabled == 0) {
    if (Active != 0 && DimWhenActive == 1) ccDimScreen(0.5f);
    MenuShow = 0;
    // When the base draw answers 0, nothing more is drawn, sub-dialogs included.
    if (TDialog::Draw() == 0) return 0;
    ListBox->Draw();
    if (FrontFrame) FrontFrame->Draw(float(FrontFrameX), float(FrontFrameY));
    if (Header) Header->Draw(float(HeaderX), float(HeaderY));
    // The button row is drawn here, after the list, the front frame and the header.
    Menu->Draw(0, 0);
    // A dim is laid between the chooser and an open sub-dialog, because the sub-dialogs are drawn
    // last.
    if ((DimWhenShowingDialogs != 0 || DimWhenShowingEnterNamePrompt != 0) && EnterName &&
        EnterName->Active != 0)
      ccDimScreen(0.5f);
    if (DimWhenShowingDialogs != 0 &&
        ((DialogOK && DialogOK->Active != 0) || (DialogYesNo && DialogYesNo->Active != 0)))
      ccDimScreen(0.5f);
  }
  if (EnterName) EnterName->Draw();
  if (DialogOK) DialogOK->Draw();
  if (DialogYesNo) DialogYesNo->Draw();
  return 1;
}

int TPlayerManager::Kill() {
  TDialog::Kill();
  if (ListBox) ListBox->Kill();
  FrontFrame.reset();
  Header.reset();
  return 0;
}
