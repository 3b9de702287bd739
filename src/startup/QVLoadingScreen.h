// Stand-in until start-up and resources land: the game's loading screen.
#pragma once

#include <memory>

#include "core/TScreen.h"

class TLoadingBar;

class QVLoadingScreen : public TScreen {
 public:
  std::shared_ptr<TLoadingBar> LoadingBar;
  int Finished = 0;
  int LoadingX = 0, LoadingY = 0;

  QVLoadingScreen();
  // Its set-up; ends with Game->MusicNone.
  virtual int SpecialLoad();
};

extern std::shared_ptr<QVLoadingScreen> LoadingScreen;
