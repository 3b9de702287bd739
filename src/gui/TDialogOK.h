// A message dialog with one "OK" button under its caption. Escape, Enter and
// Space answer OK; with ClickAnywhereCloses a click anywhere does as well.
#pragma once

#include <memory>
#include <string>

#include "gui/TDialog.h"

class TDialogOK : public TDialog {
 public:
  int Gap = 50;  // between the caption and the button row
  int ClickAnywhereCloses = 0;

  int CalcSize() override;
  int MenuPosition() override;
  int Manage() override;

  // Made and laid out, not started; y starts at 0.
  static std::shared_ptr<TDialogOK> Create(const std::string& text,
                                           platform::ImagePtr background, int width,
                                           int height, int px);
  virtual int MenuCreate();
  virtual int OKClick();
};

using TDialogOKPtr = std::shared_ptr<TDialogOK>;
