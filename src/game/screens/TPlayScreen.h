// Stand-in until the game screens land: the play-mode screen, which starts
// behind a fade-in, draws its name on a cleared picture and leads back to the
// title screen on Escape.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TPlayScreen : public TScreen {
 public:
  int Load() override;
  int Start() override;
  int Draw() override;
  int SetEscDestination() override;
};

extern std::shared_ptr<TPlayScreen> PlayScreen;
