// Alt+Enter switches between full screen and a window, and its Enter is
// never also the Enter of a screen, menu or text entry: not even a press
// already released by the time the keys are read.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TTitleScreen.h"
#include "platform/Keys.h"

namespace {

class AltEnterTest : public screenstest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Tick();
    ASSERT_EQ(Game->CurrentTScreen, TitleScreen);
  }
};

TEST_F(AltEnterTest, AQuickAltEnterOnTheTitleOnlySwitchesTheScreenMode) {
  for (int alt : {164, 165}) {
    const int before = Game->FullScreen;
    PressKey(alt);
    PressKey(platform::KEY_ENTER);
    ReleaseKey(platform::KEY_ENTER);  // up again before the tick reads the keys
    Tick();
    ReleaseKey(alt);
    Tick(3);
    EXPECT_EQ(Game->FullScreen, 1 - before) << alt;
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen) << alt;
  }
}

TEST_F(AltEnterTest, AHeldAltEnterSwitchesOnce) {
  const int before = Game->FullScreen;
  PressKey(platform::KEY_LALT);
  PressKey(platform::KEY_ENTER);
  Tick(5);
  EXPECT_EQ(Game->FullScreen, 1 - before);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  ReleaseKey(platform::KEY_ENTER);
  ReleaseKey(platform::KEY_LALT);
  Tick();
}

TEST_F(AltEnterTest, EnterAloneStillPressesTheDefaultButton) {
  PressKey(platform::KEY_ENTER);
  ReleaseKey(platform::KEY_ENTER);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, PlayScreen);
}

TEST_F(AltEnterTest, WhileTextIsTypedAltEnterNeitherSwitchesNorEndsTheText) {
  Game->BlockKeys = 1;
  const int before = Game->FullScreen;
  Post(platform::EventId::KeyChar, 'a');
  PressKey(platform::KEY_LALT);
  PressKey(platform::KEY_ENTER);
  Post(platform::EventId::KeyChar, 13);
  ReleaseKey(platform::KEY_ENTER);
  Post(platform::EventId::KeyChar, 'b');
  Game->DoPeekEvent();
  Game->ReadKeys();
  EXPECT_EQ(Game->FullScreen, before);
  EXPECT_EQ(KeyHit(platform::KEY_ENTER), 0);
  EXPECT_EQ(GetChar(), 'a');
  EXPECT_EQ(GetChar(), 'b');
  EXPECT_EQ(GetChar(), 0);
  // Enter without Alt still reaches the text.
  ReleaseKey(platform::KEY_LALT);
  PressKey(platform::KEY_ENTER);
  Post(platform::EventId::KeyChar, 13);
  Game->DoPeekEvent();
  Game->ReadKeys();
  EXPECT_EQ(GetChar(), 13);
  Game->BlockKeys = 0;
}

}  // namespace
