// Stand-in until the game screens land: the title screen, which starts behind
// a fade-in, draws its name on a cleared picture, starts the music after the
// loading screen and leads on to the play-mode screen on Enter.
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
