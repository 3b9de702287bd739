// The play screen's overlay: the "menu" button with the in-game menu, the
// quit question, the end-of-game message and menu, drawn over the round.
#pragma once

#include <memory>

class QVEndLevelMenu;
class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameMenu;
class TMenu;

class TGameGUI {
 public:
  std::shared_ptr<TDialogYesNo> RestartInput;  // never opened; drawn when present
  std::shared_ptr<TDialogYesNo> QuitInput;     // the quit question while open
  std::shared_ptr<TDialogTextInput> NameInput;  // never opened; drawn when present
  // The round controller's end-of-game message (the high-score place).
  std::shared_ptr<TDialogOK> OKInput;
  int ShowQuitInput = 0;  // 1: open the quit question on the next Logic
  std::shared_ptr<TGameMenu> gameMenu;  // shown while its Active is 1
  std::shared_ptr<QVEndLevelMenu> endLevelMenu;  // inert until the round shows it
  std::shared_ptr<TMenu> MainMenu;  // the "menu" button

  virtual ~TGameGUI() = default;

  virtual int Load();
  virtual int Start();
  // Once a tick, before the round controller's.
  virtual int Logic();
  virtual int LogicMenu();
  virtual int CheckEndGameMenu();
  virtual int InitFinishState();
  virtual int CheckInputDialogs();
  // Leaves for the title screen, saving the player when the round allows.
  virtual int BackToMenu();
  // A dialog closed on the play screen: its click selects no letter.
  virtual int DoJustMadeSelectionCode();
  virtual int CheckButtonClicks();
  // Once a frame, after the round and the victory particles.
  virtual int Draw();
  virtual int DrawDialogs();
};

using TGameGUIPtr = std::shared_ptr<TGameGUI>;

// Made by every load of the game screen and never cleared.
extern std::shared_ptr<TGameGUI> gameGUI;
