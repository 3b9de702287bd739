// The framework's loading screen: a loading bar, a centred loading-text
// picture and an optional click-here button shown once loading is complete.
// Loading runs before the main loop, so the loader shows each step at once
// (MoveBar: Progress, Draw, flip); once current, the screen waits for the
// button (or any click) and fades out to its destination.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TLoadingProgress.h"
#include "gui/TScreen.h"

class TButton;
class TLoadingBar;

class TLoadingScreen : public TScreen, public TLoadingProgress {
 public:
  std::shared_ptr<TLoadingBar> LoadingBar;
  std::shared_ptr<TButton> ClickHereButton;
  int Finished = 0;
  platform::ImagePtr LoadingTextImage;  // mid-handled
  int LoadingX = 0;
  int LoadingY = 0;
  int DrawLoadingTextImage2 = 0;
  platform::ImagePtr LoadingTextImage2;
  std::function<int()> CustomDrawFunction;
  std::function<int()> CustomKillFunction;
  // 1: Escape is left to the framework; 0: the screen takes it as a click.
  int EscapeCloses = 1;
  int FadeMusic = 0;

  TLoadingScreen();
  ~TLoadingScreen() override;

  int Start() override;
  int Kill() override;
  int Logic() override;
  int Draw() override;

  // File names relative to the picture folder.
  virtual int SpecialLoad(const std::string& background, const std::string& bar,
                          const std::string& text);
  virtual int SetSteps(int n);
  virtual int SetClickHereButton(const std::string& picture, const std::string& moPicture,
                                 const std::string& moSound, const std::string& clickSound,
                                 int py);
  virtual int DrawLoading(int flip);
  virtual int Progress();
  int MoveBar() override;
};
