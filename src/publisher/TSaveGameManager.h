// A dialog that lists the saved files of one folder that carry one
// extension, and lets the player load one (a click and "Load", or a double
// click), delete one after a Yes/No question, or cancel. The list shows
// eight rows at a time; "Up" and "Down" scroll it by one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/TDialog.h"

class QVListBox;
class TDialogOK;
class TDialogYesNo;
class TMenu;

class TSaveGameManager : public TDialog {
 public:
  int ButtonGap = 10;
  int BoxBorderH = 20;
  int BoxBorderV = 20;
  int BoxY = 0;  // when not 0, the list's fixed y
  int DimWhenActive = 0;
  int DimWhenShowingDialogs = 0;
  std::string Extension = "dat";  // without the dot
  std::string Directory;          // with its trailing separator
  std::string DeleteMessage = "Do you want to delete this file?";
  std::shared_ptr<QVListBox> ListBox;
  // An OK dialog the owner may place over the chooser: managed first, drawn on top.
  std::shared_ptr<TDialogOK> DialogOK;
  // Makes the delete question (qcMakeDialogYesNo has this form).
  std::function<std::shared_ptr<TDialogYesNo>(const std::string&)> DialogYesNoFunc;
  std::shared_ptr<TDialogYesNo> DialogYesNo;
  std::shared_ptr<TMenu> MenuArrowUp;
  std::shared_ptr<TMenu> MenuArrowDown;
  int NavButtonsXPosition = -1;

  // Not yet active; the three ints go to the dialog base as width, height
  // and x, and then become x (the second) and y (the third).
  static std::shared_ptr<TSaveGameManager> Create(const std::string& caption,
                                                  platform::ImagePtr background, int a,
                                                  int b, int c, const std::string& extension,
                                                  const std::string& directory,
                                                  const std::string& deleteMessage);
  int Start() override;
  int MenuPosition() override;
  // 0 while open, 1 on the tick a file is chosen (its name is ListBox's
  // Value), -1 on the tick the chooser is cancelled.
  int Manage() override;
  int Draw() override;
  int Kill() override;

  virtual int MenuCreate(int unused);
  virtual int MenuArrowCreate();
  virtual int BoxSize();
  virtual int FillList();
  virtual int DeleteSaveGameCheck();
  virtual int OKClick();
  virtual int CancelClick();
  virtual int ClickSound();
  // The path of the chosen (or selected) file.
  std::string ChosenPath() const;
};
