// The options screen: full screen, the one switch of the six tutorial pages,
// the volume sliders, and what "ok" and Escape write.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TOptionsScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TButton.h"
#include "gui/TSlider.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "startup/ConfigFile.h"
#include "util/ccIni.h"

namespace {

// Each test starts on the options screen after one tick, so its menus and sliders exist before the
// test body runs. Tests that change globals the screen reads, such as the tutorial flags or the
// full-screen mode, enter the screen again so it picks up the new values.
class OptionsTest : public screenstest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Enter(OptionsScreen);
    Tick();
  }
  // Sets the six tutorial globals directly; call it before entering the screen, since the switch's
  // picture is chosen from these flags.
  static void SetTutorials(int a, int b, int c, int d, int e, int f) {
    showtutorial0 = a;
    showtutorial1 = b;
    showtutorial2 = c;
    showtutorial3 = d;
    showtutorial4 = e;
    showtutorial5 = f;
  }
  // With each flag 0 or 1 this runs from 0 to 6; the switch test expects exactly 0 or 6, never a
  // mix.
  static int TutorialsOn() {
    return showtutorial0 + showtutorial1 + showtutorial2 + showtutorial3 + showtutorial4 +
           showtutorial5;
  }
  // The name of the picture the named button shows now; the names ending in "ON" are the
  // switched-on pictures.
  static std::string Shown(const std::string& name) {
    return OptionsScreen->OptionsMenu->FindButton(name)->image->name;
  }
  // Reads the key from config.ini on disk, so it sees only what has been written, not the settings
  // in memory.
  std::string Config(const std::string& key) {
    return ccReadIniLine(WritableDir() + "config.ini", key);
  }
  // The left button held at x on the slider for one tick.
  void HoldOn(const TSliderPtr& slider, int x) {
    // Five pixels below the slider's top keeps the pointer on the slider whatever x is.
    MoveMouse(x, int(slider->y) + 5);
    Post(platform::EventId::MouseDown, 1);
    // Press and release are a tick apart, so the slider sees the button held for one whole update.
    Tick();
    Post(platform::EventId::MouseUp, 1);
    Tick();
  }
};

TEST_F(OptionsTest, OneSwitchTurnsAllSixTutorialPagesOffOrOn) {
  // Two of the six pages on is enough for the switch to show as on, and the first click then turns
  // all of them off.
  SetTutorials(0, 1, 0, 0, 1, 0);
  Enter(OptionsScreen);
  Tick();
  EXPECT_EQ(Shown("showtutorial"), "SHOWTUTORIALON");
  Click(OptionsScreen->OptionsMenu, "showtutorial");
  EXPECT_EQ(TutorialsOn(), 0);
  EXPECT_EQ(Shown("showtutorial"), "SHOWTUTORIAL");
  Click(OptionsScreen->OptionsMenu, "showtutorial");
  EXPECT_EQ(TutorialsOn(), 6);
  EXPECT_EQ(Shown("showtutorial"), "SHOWTUTORIALON");
}

TEST_F(OptionsTest, OkWritesBothSettingsFilesEscapeWritesNeither) {
  SetTutorials(1, 1, 1, 1, 1, 1);
  // All six start on, so this click switches every page off; holding at the slider's left edge
  // then sets the music volume to 0.
  Click(OptionsScreen->OptionsMenu, "showtutorial");
  HoldOn(OptionsScreen->MusicSlider, int(OptionsScreen->MusicSlider->x));
  ASSERT_EQ(Game->MusicVolume, 0);
  // Deleting the marker first means that finding it later can only come from the "ok" below.
  platform::deleteFile(WritableDir() + "inichanged.dat");
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  // config.ini still holds the earlier 1 although the page is now off in memory, because Escape
  // wrote nothing.
  EXPECT_EQ(Config("TUTORIAL0"), "1");
  EXPECT_NE(platform::fileType(WritableDir() + "inichanged.dat"), platform::FileType::File);
  // The settings stay in force, and the next "ok" writes them.
  EXPECT_EQ(TutorialsOn(), 0);
  Enter(OptionsScreen);
  Tick();
  Click(OptionsScreen->Menu, "ok");
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_EQ(Config("TUTORIAL0"), "0");
  EXPECT_EQ(Config("TUTORIAL5"), "0");
  EXPECT_EQ(platform::fileType(WritableDir() + "inichanged.dat"), platform::FileType::File);
}

TEST_F(OptionsTest, ReturnPressesOk) {
  Key(platform::KEY_ENTER);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
}

// x 346 and the sound slider's y 219 pin the layout.
TEST_F(OptionsTest, TheSlidersSetTheVolumesAndBringBackSwitchedOffMusic) {
  const TSliderPtr music = OptionsScreen->MusicSlider;
  EXPECT_EQ(music->Value, Game->MusicVolume);
  EXPECT_FLOAT_EQ(music->x, 346);
  EXPECT_FLOAT_EQ(OptionsScreen->SoundSlider->y, 219);
  Game->MusicOff();
  ASSERT_EQ(Game->Music, 0);
  // Five pixels short of the right end still reads as 100, and dragging the slider switches music
  // that MusicOff had stopped back on.
  HoldOn(music, int(music->x) + music->w - 5);
  EXPECT_EQ(Game->MusicVolume, 100);
  EXPECT_EQ(Game->Music, 1);
  HoldOn(music, int(music->x) + 10);
  EXPECT_EQ(Game->MusicVolume, 0);
  EXPECT_EQ(Game->Music, 1);  // at volume 0 the music stays switched on

  const TSliderPtr sound = OptionsScreen->SoundSlider;
  Game->SoundOff();
  // The last preview click long enough ago, however soon after the start
  // of the clock this runs.
  const int before = int(platform::millisecs()) - 250;
  OptionsScreen->LastClickTime = before;
  // Halfway along the slider gives a volume of 50.
  HoldOn(sound, int(sound->x) + sound->w / 2);
  EXPECT_EQ(Game->SoundVolume, 50);
  EXPECT_EQ(Game->Sound, 1);
  // LastClickTime moves forward only when the preview click plays, so this shows the click was
  // heard.
  EXPECT_GT(OptionsScreen->LastClickTime, before);  // the preview click
}

TEST_F(OptionsTest, TheFullScreenBoxShowsTheModeInForce) {
  Game->FullScreen = 0;
  // While windowed mode is forced, the click changes neither FullScreen nor the picture; once the
  // force is lifted, the same click switches to full screen.
  Game->ForceWindowedMode = 1;
  Enter(OptionsScreen);
  Tick();
  EXPECT_EQ(Shown("fullscreen"), "FULLSCREEN");
  Click(OptionsScreen->OptionsMenu, "fullscreen");
  EXPECT_EQ(Game->FullScreen, 0);
  EXPECT_EQ(Shown("fullscreen"), "FULLSCREEN");
  Game->ForceWindowedMode = 0;
  Click(OptionsScreen->OptionsMenu, "fullscreen");
  EXPECT_EQ(Game->FullScreen, 1);
  EXPECT_EQ(Shown("fullscreen"), "FULLSCREENON");
}

}  // namespace
