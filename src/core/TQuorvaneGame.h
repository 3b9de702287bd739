// The game's application object: the framework's, with Ctrl+Q as the quit
// shortcut, a start-up grace in which pause and focus loss do not stop the
// logic, and the per-tick update of the boards' click state.
#pragma once

#include <string>

#include "core/TGame.h"

class TQuorvaneGame : public TGame {
 public:
  int LogicWrapper() override;
  virtual int CheckCommandQForMac();
  virtual int MusicStreamLoad(const std::string& fileName, int loop);
  virtual int MusicStreamPlay();
  virtual int MusicStreamStop();
  virtual int SoundStop();
};
