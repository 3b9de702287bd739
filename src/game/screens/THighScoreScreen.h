// The high-score screen: the ten best scores sliding in, with "ok" and a
// "clear" button that asks first.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TDialogYesNo;
class TSlideLineList;
class TWordHighScoreList;

class THighScoreScreen : public TScreen {
 public:
  std::shared_ptr<TSlideLineList> SlideLines;  // one line per table entry
  float x = 0.0f;  // the background's offset from the screen centre
  float y = 0.0f;
  int StartY = 160;  // y of the first line
  int col1 = 150;    // the names' left edge
  int col2 = 650;    // the scores' right edge
  int col3 = 720;
  int w = 0;       // slide distance, col3 - col1
  int height = 0;  // of all lines, 28 each
  std::shared_ptr<TWordHighScoreList> CurrentHighScoreList;  // the table shown
  std::shared_ptr<TDialogYesNo> ClearHighscore;  // the clear question while open
  int ShowingInput = 0;

  int Load() override;
  int Start() override;
  int Logic() override;
  int Draw() override;
  // Back to the title screen.
  int SetEscDestination() override;
  virtual int SetSlideLines();
};

extern std::shared_ptr<THighScoreScreen> HighscoreScreen;
