// Stand-in until the game screens land: the game screen, which starts
// behind a fade-in and draws its name on a cleared picture.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TGameScreen : public TScreen {
 public:
  int DidPauseOrSuspend = -1;
  int Load() override;
  int Start() override;
  int Draw() override;
};

extern std::shared_ptr<TGameScreen> GameScreen;
