// Stand-in until the game screens land: the title screen as far as start-up
// needs it. It shows the title background, starts the title music on its
// start-up arrival (taking two steps of the loading bar around loading it),
// gives the pointer its sparkle trail, and leads on to the play-mode screen
// on Enter; Escape ends the program.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TTitleScreen : public TScreen {
 public:
  int Load() override;
  int Start() override;
  int Logic() override;
  int Draw() override;
};

extern std::shared_ptr<TTitleScreen> TitleScreen;
