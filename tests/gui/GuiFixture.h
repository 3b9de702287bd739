// The fixture of the widget tests: the headless game of the shared base
// (drawing back end, application object with its folders in a temporary
// folder, 5 ms ticks with Delta 1, recorded draws), small pictures, sounds and
// a bitmap font of its own, and the mouse and keys filled as the game core's
// event handling fills them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TGameSound.h"
#include "gfx/TBitmapFont.h"
#include "platform/Image.h"
#include "support/HeadlessGameTest.h"

using testsupport::drawnWith;

// A sound that counts how often it was played (in a channel of its own or
// through the pool, which plays in a channel too).
class CountingSound : public TGameSound {
 public:
  int played = 0;
  int PlayInChannel(platform::ChannelPtr& channel, float pan) override;
};

// The windowed tests bring up the real back end through backend().
class GuiTest : public testsupport::HeadlessGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Only the image draws of a picture.
  std::vector<platform::DrawCall> drawsOf(const platform::Image* image) const;

  // A PNG of w x h (frames side by side) in the graphics folder, which is
  // also the menu folder; filled with the grey `shade`.
  std::string writePicture(const std::string& name, int w, int h, int shade = 200,
                           int frames = 1);
  // A button's normal and "MO" pictures.
  void writeButton(const std::string& name, int w, int h);
  // A short silent WAV in the sound folder.
  void writeSound(const std::string& name);
  // The font "testfont": every glyph of " A-Za-z0-9.!?_" advances 10 pixels
  // and is 25 high, so a line is 30 high (the six test glyphs summed, over 5)
  // and a text is 10 pixels a character.
  TBitmapFontPtr bitmapFont();
  static std::shared_ptr<CountingSound> countingSound();

  // One new logic tick as the game core starts it: presses nobody took are
  // forgotten, and a new drain of the events begins.
  void newTick();
  void moveMouse(int x, int y);
  // A mouse-down and a mouse-up event of a button (1 left) at the pointer,
  // as the tick's drain hands them to the pointer.
  void press(int button = 1);
  void release(int button = 1);
  void keyDown(int code);
  void keyUp(int code);
  void typeChar(int code);
  void typeText(const std::string& text);

  std::string sounds;
};
