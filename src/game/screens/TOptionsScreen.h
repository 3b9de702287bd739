// The options screen: full screen, the tutorial pages, and the music and
// sound volumes; "ok" writes the settings, Escape leaves without.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TMenu;
class TSlider;

class TOptionsScreen : public TScreen {
 public:
  std::shared_ptr<TMenu> OptionsMenu;  // "fullscreen" and "showtutorial" checks
  std::shared_ptr<TSlider> WalkSlider;  // not used
  std::shared_ptr<TSlider> MusicSlider;
  std::shared_ptr<TSlider> SoundSlider;
  int LastClickTime = 0;  // clock of the last volume-preview click
  float x = 0.0f;  // the background's offset from the screen centre
  float y = 0.0f;

  int Load() override;
  int Start() override;
  int Logic() override;
  int Draw() override;
  // Back to the title screen, writing nothing.
  int SetEscDestination() override;
  // The "ok" button's click sound.
  virtual int ClickSound();
};

extern std::shared_ptr<TOptionsScreen> OptionsScreen;
