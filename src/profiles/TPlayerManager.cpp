#include "profiles/TPlayerManager.h"

#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TListBox.h"

int TPlayerManager::Start() {
  // STUB
  return TDialog::Start();
}

int TPlayerManager::CalcSize() {
  // STUB
  return TDialog::CalcSize();
}

int TPlayerManager::MenuPosition() {
  // STUB
  return TDialog::MenuPosition();
}

int TPlayerManager::Manage() {
  // STUB
  return 0;
}

int TPlayerManager::Draw() {
  // STUB
  return TDialog::Draw();
}

int TPlayerManager::Kill() {
  // STUB
  return TDialog::Kill();
}

std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string&, platform::ImagePtr,
                                                       int, int, int, int,
                                                       const std::string&) {
  // STUB
  return std::make_shared<TPlayerManager>();
}

int TPlayerManager::CreateProfile() {
  // STUB
  return 0;
}

int TPlayerManager::BoxSize() {
  // STUB
  return 0;
}

int TPlayerManager::MenuCreate(int, const std::string&) {
  // STUB
  return 0;
}

int TPlayerManager::FillList() {
  // STUB
  return 0;
}

int TPlayerManager::HighlightCurrentPlayer() {
  // STUB
  return 0;
}

int TPlayerManager::DeleteProfile() {
  // STUB
  return 0;
}

int TPlayerManager::DeleteProfileCheck() {
  // STUB
  return 0;
}

int TPlayerManager::OKClick() {
  // STUB
  return 0;
}

int TPlayerManager::CancelClick() {
  // STUB
  return 0;
}

int TPlayerManager::ClickSound() {
  // STUB
  return 0;
}
