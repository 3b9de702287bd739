// Stand-in until the widgets subsystem lands: the framework's loading screen,
// which nothing in this game drives.
#pragma once

#include <functional>
#include <memory>

#include "core/TScreen.h"

class TLoadingBar;

class TLoadingScreen : public TScreen {
 public:
  std::shared_ptr<TLoadingBar> LoadingBar;
  int Finished = 0;
  int LoadingX = 0, LoadingY = 0;
  int DrawLoadingTextImage2 = 0;
  std::function<int()> CustomDrawFunction;
  std::function<int()> CustomKillFunction;
  int EscapeCloses = 1;
  int FadeMusic = 0;

  TLoadingScreen();
  virtual int Progress();
  int Draw() override;
};
