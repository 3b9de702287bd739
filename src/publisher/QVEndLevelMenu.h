// The small menu shown on a panel when a game or level is over: up to three
// image buttons, "nextpuzzle", "restartpuzzle" and "backtomenu", in a column
// on the picture "endlevelback". The owner says each tick which buttons are
// offered and reads the one clicked from Selected.
#pragma once

#include <memory>

class TMenu;

class QVEndLevelMenu {
 public:
  static constexpr int selectNone = 0;
  static constexpr int selectNext = 1;
  static constexpr int selectRestart = 2;
  static constexpr int selectBack = 3;

  std::shared_ptr<TMenu> Menu;
  int X;     // panel centre
  int Y;
  int orgX = 0;  // -1 or less: the menu is centred
  int orgY = 0;
  int Selected = 0;  // the last Logic's answer
  int Show = 0;      // the owner clears it to hide the menu

  QVEndLevelMenu();
  virtual ~QVEndLevelMenu() = default;

  // A fresh menu of the three buttons, placed and shown; x of -1 centres it.
  virtual int Init(int x, int y);
  virtual int PositionMenu();
  // One tick of input; only offered buttons are asked.
  virtual int Logic(int next, int restart, int back);
  // The panel and the offered buttons; a button not offered leaves the menu
  // until the next Init, and the rest is placed again.
  virtual int Draw(int next, int restart, int back);
};
