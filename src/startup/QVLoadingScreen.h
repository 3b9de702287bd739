// The publisher's loading screen: a stepped loading bar and a "loading"
// picture, advanced and shown by the loader itself (MoveBar draws and flips
// at once) because loading runs before the main loop; optionally a
// click-here button that waits for the player once loading is done.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TScreen.h"
#include "platform/Image.h"

class TButton;
class TLoadingBar;

class QVLoadingScreen : public TScreen {
 public:
  std::shared_ptr<TLoadingBar> LoadingBar;
  std::shared_ptr<TButton> ClickHereButton;
  int Finished = 0;
  platform::ImagePtr LoadingTextImage;
  int LoadingX = 0, LoadingY = 0;
  int DrawLoadingTextImage2 = 0;
  platform::ImagePtr LoadingTextImage2;
  std::function<int()> CustomDrawFunction;
  std::function<int()> CustomKillFunction;

  QVLoadingScreen();

  int Kill() override;
  int Logic() override;
  int Draw() override;

  // The pictures from the graphics folder; an empty name skips one. The bar
  // "x.ext" also takes "xempty.ext" and "xfinal.ext" when they exist.
  virtual int SpecialLoad(const std::string& background, const std::string& bar,
                          const std::string& text);
  virtual int SetSteps(int steps);
  virtual int SetClickHereButton(const std::string& image, const std::string& moImage,
                                 const std::string& moSound, const std::string& clickSound,
                                 int y);
  virtual int DrawLoading(int flip);
  virtual int Progress();
  // One step done: Progress, Draw, flip.
  virtual int MoveBar();
};

extern std::shared_ptr<QVLoadingScreen> LoadingScreen;
