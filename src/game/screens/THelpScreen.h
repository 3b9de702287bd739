// The help screen: one picture of the game's rules and an OK button back to
// the title screen.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class THelpScreen : public TScreen {
 public:
  float x = 0.0f;  // the background's offset from the screen centre
  float y = 0.0f;

  int Load() override;
  int Start() override;
  int Logic() override;
  int Draw() override;
  // Back to the title screen.
  int SetEscDestination() override;
};

extern std::shared_ptr<THelpScreen> HelpScreen;
