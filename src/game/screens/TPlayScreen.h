// The play-mode screen: a long game (10 rounds), a short one (5), both on
// alternating boards, or the free mode; "back" to the title screen.
#pragma once

#include <memory>
#include <string>

#include "gui/TScreen.h"

class TMenu;

class TPlayScreen : public TScreen {
 public:
  float x = 0.0f;  // the background's offset from the screen centre
  float y = 0.0f;
  std::shared_ptr<TMenu> MainMenu;  // "back"
  std::shared_ptr<TMenu> GameMenu;  // "longmode", "shortmode", "freemode"

  int Load() override;
  int Start() override;
  int Logic() override;
  int Draw() override;
  // Back to the title screen.
  int SetEscDestination() override;
  // Fades out to the game screen.
  virtual int StartGame();
};

extern std::shared_ptr<TPlayScreen> PlayScreen;
// The board-size choice by button name: "gametypemixed", "gametypelarge" or
// "gametypesmall"; the game screen turns it into the board mode.
extern std::string ChosenSize;
// The rounds choice by button name, "gamelength0" .. "gamelength20", which
// the free-mode screen shows selected and its Play starts.
extern std::string ChosenRounds;
