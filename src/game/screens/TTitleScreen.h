// Stand-in until the game screens land: the title screen, which starts behind a
// fade-in and draws its name on a cleared picture.
#pragma once

#include <memory>

#include "core/TScreen.h"

class TTitleScreen : public TScreen {
 public:
  int Load() override;
  int Start() override;
  int Draw() override;
  int Logic() override;
};

extern std::shared_ptr<TTitleScreen> TitleScreen;
