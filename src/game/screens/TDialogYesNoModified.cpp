#include "game/screens/TDialogYesNoModified.h"

int TDialogYesNoModified::CalcSize() {
  // STUB
  return TDialog::CalcSize();
}

int TDialogYesNoModified::MenuPosition() {
  // STUB
  return TDialog::MenuPosition();
}

int TDialogYesNoModified::Manage() {
  // STUB
  return 0;
}

std::shared_ptr<TDialogYesNoModified> TDialogYesNoModified::Create(const std::string& caption,
                                                                   platform::ImagePtr background,
                                                                   int width, int height,
                                                                   int px, int makeMenu) {
  auto dialog = std::make_shared<TDialogYesNoModified>();
  dialog->Init(caption, std::move(background), width, height, px, 0);
  if (makeMenu != 0) dialog->MenuCreate(dialog->ButtonGap);
  return dialog;
}

int TDialogYesNoModified::MenuCreate(int) {
  // STUB
  return 0;
}

int TDialogYesNoModified::YesClick() {
  // STUB
  return 0;
}

int TDialogYesNoModified::NoClick() {
  // STUB
  return 0;
}

int TDialogYesNoModified::ClickSound() {
  // STUB
  return 0;
}
