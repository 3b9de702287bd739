// The title screen's continue-or-new-game question: a Yes/No dialog whose
// buttons are "Continue" (1) and "NewGame" (-1).
#pragma once

#include <memory>
#include <string>

#include "gui/TDialog.h"

class TDialogYesNoModified : public TDialog {
 public:
  int Gap = 50;  // room between caption and buttons without a background
  int ButtonGap = 25;  // between "Continue" and "NewGame"

  int CalcSize() override;
  int MenuPosition() override;
  // 0 while open, 1 Continue or -1 NewGame on the closing tick, 0 after.
  int Manage() override;

  static std::shared_ptr<TDialogYesNoModified> Create(const std::string& caption,
                                                      platform::ImagePtr background,
                                                      int width, int height, int px,
                                                      int makeMenu);
  virtual int MenuCreate(int gap);
  virtual int YesClick();
  virtual int NoClick();
  virtual int ClickSound();
};

using TDialogYesNoModifiedPtr = std::shared_ptr<TDialogYesNoModified>;
