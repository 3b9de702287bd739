// The free-mode screen: the board size, the number of rounds and the phrase
// categories of a free game.
#pragma once

#include <array>
#include <memory>

#include "gui/TScreen.h"
#include "gui/TScreen.h"
#include "profiles/CategoriesEnabled.h"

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

 private:
  // The category switches as they were on arrival or at the last accepted
  // OK: leaving with too few on puts these back, so no game starts with
  // fewer categories than the panel accepts.
  std::array<int, MAX_CATEGORIES> StartingCategories{};
  int LogicPanel();
  int DrawPanel();
  int KeepEnoughCategories();
};

extern std::shared_ptr<TFreeModeScreen> FreeModeScreen;
