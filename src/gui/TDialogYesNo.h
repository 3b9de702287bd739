// A question dialog with "Yes" and "No" side by side under its caption.
// Escape and N answer No; Y, Enter and Space answer Yes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/TDialog.h"

class TDialogYesNo : public TDialog {
 public:
  int Gap = 50;
  int ButtonGap = 50;
  // Called on the tick of the answer, before the dialog closes.
  std::function<int()> YesFunc;
  std::function<int()> NoFunc;

  int CalcSize() override;
  int MenuPosition() override;
  int Manage() override;

  // With makeMenu 0 the owner calls MenuCreate before SetupCaption or Start.
  static std::shared_ptr<TDialogYesNo> Create(const std::string& text,
                                              platform::ImagePtr background, int width,
                                              int height, int px, int makeMenu,
                                              int buttonGap);
  virtual int MenuCreate(int gap);
  virtual int YesClick();
  virtual int NoClick();
  virtual int ClickSound();
};

using TDialogYesNoPtr = std::shared_ptr<TDialogYesNo>;
