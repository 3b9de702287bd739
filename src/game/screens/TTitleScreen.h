// The title screen: background, logo, the welcome line for the current
// player, the buttons to play, choose a player, the options, help and high
// scores, and the version. On its first arrival it starts the title music and
// settles the player (the name prompt when there is none); "play" offers to
// continue a saved game.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class QVPlayerManager;
class TDialogOK;
class TDialogTextInput;
class TDialogYesNoModified;

class TTitleScreen : public TScreen {
 public:
  float x = 0.0f;  // the background's offset from the screen centre
  float y = 0.0f;
  std::shared_ptr<TDialogTextInput> EnterName;  // the new-player prompt while open
  std::shared_ptr<QVPlayerManager> PlayerManager;  // the player chooser while open
  int ShowContinueInput = 0;  // "play" found a saved game: open the question
  std::shared_ptr<TDialogYesNoModified> ContinueInput;

  int Load() override;
  // Fades in and drops the running game.
  int Start() override;
  int Logic() override;
  int Draw() override;
  // Escape ends the program.
  int SetEscDestination() override;
  // The first arrival's player check over the profile folder.
  virtual int PromptForName();
  virtual int SetupPrompt();
  // Leaves for the game screen to continue the saved game.
  virtual int StartGame();
  virtual int ShowPlayerManager();
  virtual int DrawWelcome();

 private:
  // The message about a damaged player file, while it is open.
  std::shared_ptr<TDialogOK> ProblemMessage;
  // Opens ProblemMessage when loading a player left a message to show.
  int ShowPlayerFileProblem();
};

extern std::shared_ptr<TTitleScreen> TitleScreen;
