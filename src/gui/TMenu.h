// Stand-in until the widgets subsystem lands: a menu of image buttons asked
// each tick by button name (this one holds no buttons).
#pragma once

#include <string>

class TMenu {
 public:
  int AcceptInput = 1;
  int ClearClickedName = 1;
  std::string MouseOverName;
  std::string ClickedName;

  virtual ~TMenu() = default;
  virtual int Manage(float x, float y);
  virtual int ManageNoSound(float x, float y);
  virtual int Draw(float x, float y);
  virtual int Kill();
  virtual int Clicked(const std::string& name);
};
