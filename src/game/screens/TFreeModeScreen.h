// The free-mode screen: the board size, the number of rounds and the phrase
// categories of a free game.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TButton;
class TMenu;

class TFreeModeScreen : public TScreen {
 public:
  std::shared_ptr<TMenu> MainMenu;    // "playsmall", "back", "setupphrases"
  std::shared_ptr<TMenu> SizeMenu;    // the board-size radio buttons
  std::shared_ptr<TMenu> RoundsMenu;  // the rounds radio buttons
  int ShowSetupPhrases = 0;  // the category panel is open
  std::shared_ptr<TButton> btnOK;  // the category panel's OK
  // Logic passes left of the too-few-categories message; 0 none.
  int SetupMessageCounter = 0;

  int Load() override;
  int Start() override;
  int Logic() override;
  int Draw() override;
  // Back to the play-mode screen.
  int SetEscDestination() override;
  // Fades out to the game screen.
  virtual int StartGame();
  // The play-screen flags start cleared.
  virtual int ClearPlayScreenInfo();
};

extern std::shared_ptr<TFreeModeScreen> FreeModeScreen;
