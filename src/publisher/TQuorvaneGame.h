// The game's application object: the framework's, with the game's pointer,
// loading screen and paused sign, Ctrl+Q as the quit shortcut, a start-up
// grace in which pause and focus loss do not stop the logic, and the
// per-tick update of the double-click state before the screen's logic.
#pragma once

#include <string>

#include "core/TGame.h"

class TQuorvaneGame : public TGame {
 public:
  TQuorvaneGame();

  int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) override;
  int ReadShortcutKeys() override;
  int LogicStopped() override;
  int PreScreenLogic() override;
  virtual int CheckCommandQForMac();
  virtual int MusicStreamLoad(const std::string& fileName, int loop);
  virtual int MusicStreamPlay();
  virtual int MusicStreamStop();
  virtual int SoundStop();
};
