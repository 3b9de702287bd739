// Stand-in until the game screens land: the high-score screen, which starts
// behind a fade-in and draws its name on a cleared picture.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class THighScoreScreen : public TScreen {
 public:
  int StartY = 160;
  int col1 = 150, col2 = 650, col3 = 720;
  int Load() override;
  int Start() override;
  int Draw() override;
};

extern std::shared_ptr<THighScoreScreen> HighscoreScreen;
