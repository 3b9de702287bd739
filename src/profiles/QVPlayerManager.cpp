#include "profiles/QVPlayerManager.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TListBox.h"
#include "gui/TMenu.h"
#include "gui/TTextInput.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "profiles/NamePrompt.h"
#include "profiles/QVProfile.h"
#include "util/ccSections.h"

std::shared_ptr<QVPlayerManager> QVPlayerManager::Create(const std::string& caption,
                                                         platform::ImagePtr background, int width,
                                                         int px, int py, int limit,
                                                         const std::string& /*unused*/) {
  auto manager = std::make_shared<QVPlayerManager>();
  manager->Setup(caption, std::move(background), width, limit, "");
  manager->FillList();
  manager->x = px;
  manager->y = py;
  return manager;
}

int QVPlayerManager::FillList() {
  TPlayerManager::FillList();
  std::vector<std::string>& players = *ListBox->Strings;
  std::erase_if(players, [](const std::string& name) { return IsValidPlayerName(name) == 0; });
  ListBox->ClearIndex();
  if (currentProfile) {
    const int row = ccListStringIndex(players, currentProfile->Name);
    if (row != -1) ListBox->SetIndex(row);
  }
  return 0;
}

int QVPlayerManager::Manage() {
  // A sub-dialog that answers is closed and the chooser goes on in the same
  // tick; while one is open the buttons below it are left alone.
  if (DialogOK) {
    if (DialogOK->Manage() == 0) return 0;
    EndSubDialog(*DialogOK);
    DialogOK.reset();
  }
  if (DialogYesNo) {
    const int answer = DialogYesNo->Manage();
    if (answer == 0) return 0;
    EndSubDialog(*DialogYesNo);
    DialogYesNo.reset();
    if (answer == 1) {
      const std::string name = ListBox->Value;
      if (IsValidPlayerName(name) != 0) platform::deleteFile(Game->ProfilePath + name + ".dat");
      // A deleted current player stays current until the chooser closes,
      // but its file is not written back.
      if (currentProfile && currentProfile->Name == name) currentProfile->Deleted = 1;
      if (CustomDeleteFunction) CustomDeleteFunction(*this);
      ListBox->ClearIndex();
      RefillList();
    }
  }
  if (EnterName) {
    const int answer = EnterName->Manage();
    if (answer == 0) return 0;
    // A created player is current at once; the chooser stays open over it.
    if (answer == 1) CreateEnteredPlayer();
    EndSubDialog(*EnterName);
    EnterName.reset();
  }
  if (TPlayerManager::Manage() == 0) return 0;

  // Accepted or left just now; only a double click still registered can act
  // again in this tick.
  int accepted = 0;
  if (AcceptFromList(accepted)) return accepted;
  if (KeyHit(platform::KEY_ESCAPE) != 0) {
    ClickSound();
    CancelClick();
  }
  if (Menu->Clicked("Cancel") != 0) {
    CancelClick();
    return -1;
  }
  if (Menu->Clicked("Create") != 0 && EnterNamePromptFunc) {
    if (Limit > 0 && PlayerCount() >= Limit) {
      ShowMessage(MessageCannotCreate);
      return 0;
    }
    EnterName = EnterNamePromptFunc(1);
    EnterName->TextInput->BannedChars = "\"|*\\/:;~?<>";
    EnterName->TextInput->AllowExtendedChars = 1;
    EnterName->Start();
    EnterName->ReenableEscapeKey = 0;
  }
  if (Menu->Clicked("Delete") != 0) DeleteProfileCheck();
  return 0;
}

int QVPlayerManager::OKClick() { return AcceptSelectedPlayer(currentProfile.get()); }

int QVPlayerManager::CancelClick() { return LeaveKeepingAListedPlayer(currentProfile.get()); }
