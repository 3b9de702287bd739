// The in-game menu over the play screen: resume, five backgrounds or
// background cycling, music and sound on or off, back to the title. It fades
// in and out over 200 ms; the overlay drives and draws it while Active.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TAnimation;
class TGameSound;

class TGameMenu : public TScreen {
 public:
  int Active = 0;  // from Show until the fade-out ends
  int MouseState = 0;  // the pointer's state at Show; Hide restores it
  std::shared_ptr<TGameSound> ActivateSound;
  std::shared_ptr<TGameSound> DeactivateSound;  // none: hiding is silent
  std::shared_ptr<TAnimation> FadeIn;
  std::shared_ptr<TAnimation> FadeOut;
  int X = 0;  // the menu's position when a fixed one is set
  int Y = 0;
  int orgX = 0;  // the fixed position; -1: centred
  int orgY = 0;
  // What the last ProcessMenu did: 0 nothing, 2 background, 3 music,
  // 4 sound, 5 back to the title asked.
  int Selected = 0;

  TGameMenu();

  int Load() override;
  int Kill() override;
  // 0 while fading out and on the tick it ends, else 1.
  int Logic() override;
  // 0 while not Active.
  int Draw() override;
  virtual int PositionMenu();
  virtual int ProcessMenu();
  // Opens the menu; sound 1 plays ActivateSound.
  virtual int Show(int sound);
  virtual int Hide();
};

using TGameMenuPtr = std::shared_ptr<TGameMenu>;
