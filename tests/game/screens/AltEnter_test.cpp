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

// As remote desktops and automation send it: Alt is down only around Enter's
// press, and the whole chord comes and goes before the keys are read. Alt
// may show only as the Enter event's modifier (held since before the window
// had the keyboard).
TEST_F(AltEnterTest, AChordComeAndGoneWithinOneTickSwitchesOnceAndNoScreenSeesItsEnter) {
  const struct {
    const char* what;
    int alt;  // the Alt key pressed around Enter, 0 none
    int mods;  // the modifiers Enter's own event carries
  } cases[] = {
      {"left Alt", platform::KEY_LALT, 0},
      {"right Alt", platform::KEY_RALT, 0},
      {"left Alt, carried by Enter", platform::KEY_LALT, platform::kModAlt},
      {"only carried by Enter", 0, platform::kModAlt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Game->FullScreen;
    if (c.alt != 0) PressKey(c.alt);
    platform::postEvent({platform::EventId::KeyDown, platform::KEY_ENTER, 0, 0, c.mods});
    Post(platform::EventId::KeyChar, 13);
    ReleaseKey(platform::KEY_ENTER);
    if (c.alt != 0) ReleaseKey(c.alt);
    Tick();
    EXPECT_EQ(Game->FullScreen, 1 - before);
    Tick(3);
    EXPECT_EQ(Game->FullScreen, 1 - before) << "one switch";
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen) << "the title's Enter was not pressed";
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
