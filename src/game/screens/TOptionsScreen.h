// Stand-in until the game screens land: the options screen, which starts
// behind a fade-in and draws its name on a cleared picture.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TOptionsScreen : public TScreen {
 public:
  int Load() override;
  int Start() override;
  int Draw() override;
};

extern std::shared_ptr<TOptionsScreen> OptionsScreen;
