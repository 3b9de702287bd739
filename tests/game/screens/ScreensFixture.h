// The fixture of the game-screen tests: the program started headless on the
// built data set (fades off, so a screen change happens in the tick that asks
// for it) in a fresh folder, the first player's name typed into the title's
// prompt, standing on the title screen, with ticks, clicks and keys fed in
// through the platform's event queue as the player would give them.
#pragma once

#include <memory>
#include <string>

#include "gui/TScreen.h"
#include "gui/TMenu.h"
#include "startup/StartupFixture.h"

namespace screenstest {

class ScreensTest : public startuptest::StartupFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The first player, named at start-up.
  static constexpr const char* kPlayer = "Tom";

  // Logic ticks of a whole tick each, as the main loop runs them.
  void Tick(int count = 1);
  // The pointer moved there, the left button pressed for one tick and released.
  void Click(int x, int y);
  // Types the name into the open name prompt, a character a tick, and accepts
  // it with Enter.
  void TypeName(const std::string& name);
  // A click on the middle of the named button of the menu.
  void Click(const TMenuPtr& menu, const std::string& name);
  // A tap on it: pressed and let go between two ticks, as a touchpad's
  // tap-to-click sends them, then two ticks.
  void Tap(const TMenuPtr& menu, const std::string& name);
  // The pointer moved there (taking effect on the next tick).
  void MoveMouse(int x, int y);
  // A key pressed for one tick and released.
  void Key(int code);
  // The screen loaded and started as a screen change enters it.
  void Enter(const std::shared_ptr<TScreen>& screen);
  // The image draws of a picture since the last ClearDraws().
  int DrawsOf(const platform::ImagePtr& image) const;
  // The recorded text draws, joined by "|".
  std::string TextsDrawn() const;
  void ClearDraws() { Recorder()->clearCalls(); }
  // The main bank's picture of that name.
  static platform::ImagePtr Picture(const std::string& name);
};

}  // namespace screenstest
