// The in-game menu: the background, music and sound switches with the
// settings they write at once, and its 200 ms fades.
#include <gtest/gtest.h>

#include <cmath>

#include "game/screens/ScreensFixture.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TGameScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TCrossFade.h"
#include "platform/Files.h"
#include "startup/ConfigFile.h"
#include "util/ccIni.h"

namespace {

class InGameMenuTest : public screenstest::ScreensTest {
 protected:
  // The background is set before Enter because entering reads it; the 45 ticks let the fade-in run
  // to its end.
  void EnterAndOpen(int background) {
    CurrentBackground = background;
    Enter(GameScreen);
    Tick();
    menu().Show(0);
    Tick(45);  // the fade-in is over
  }
  static TGameMenu& menu() { return *gameGUI->gameMenu; }
  static std::string ShownPicture(const std::string& button) {
    return menu().Menu->FindButton(button)->image->name;
  }
  // Reads the key back from config.ini in the writable folder, showing the setting was written at
  // once.
  std::string Config(const std::string& key) {
    return ccReadIniLine(WritableDir() + "config.ini", key);
  }
};

TEST_F(InGameMenuTest, TheBackgroundButtonStepsThroughTheFiveAndCycling) {
  EnterAndOpen(5);
  EXPECT_EQ(ShownPicture("backgroundcycle"), "BACKGROUND5");
  // From 5 the button goes to 0 (taking turns), then 1 to 5, and wraps to 0 again.
  const int expected[] = {0, 1, 2, 3, 4, 5, 0};
  for (int setting : expected) {
    // A running cross-fade is put in place before each click so the check below sees the click
    // drop it.
    GameScreen->CrossFade = TCrossFade::Create(nullptr, nullptr, 2000);
    Click(menu().Menu, "backgroundcycle");
    EXPECT_EQ(CurrentBackground, setting);
    EXPECT_EQ(Config("BACKGROUND"), std::to_string(setting));
    EXPECT_EQ(GameScreen->CrossFade, nullptr);
    const int shown = GameScreen->LastImage;
    // With 0 the picture shown is whichever of the five is current, so only its range is checked.
    if (setting == 0) {
      EXPECT_EQ(ShownPicture("backgroundcycle"), "BACKGROUNDCYCLE");
      EXPECT_GE(shown, 1);
      EXPECT_LE(shown, 5);
    } else {
      EXPECT_EQ(ShownPicture("backgroundcycle"), "BACKGROUND" + std::to_string(setting));
      EXPECT_EQ(shown, setting);
    }
    EXPECT_EQ(GameScreen->Image, Picture("gamescreen" + std::to_string(shown)));
    // The button answers to its name whatever picture it shows.
    EXPECT_TRUE(menu().Menu->FindButton("backgroundcycle"));
  }
}

TEST_F(InGameMenuTest, ASettingOutOfRangeStepsAsCycling) {
  EnterAndOpen(0);
  // 9 lies outside 0 to 5, and the click treats it as 0, stepping to 1.
  CurrentBackground = 9;
  Click(menu().Menu, "backgroundcycle");
  EXPECT_EQ(CurrentBackground, 1);
  EXPECT_EQ(GameScreen->Image, Picture("gamescreen1"));
}

TEST_F(InGameMenuTest, MusicAndSoundSwitchAndWriteBothSettingsFiles) {
  EnterAndOpen(0);
  // Deleted first, so finding it after the click proves the click wrote it.
  platform::deleteFile(WritableDir() + "inichanged.dat");
  ASSERT_EQ(Game->Music, 1);
  Click(menu().Menu, "musicon");
  EXPECT_EQ(Game->Music, 0);
  EXPECT_EQ(ShownPicture("musicon"), "MUSICOFF");
  EXPECT_EQ(menu().Selected, 0);  // reset by the release tick
  EXPECT_EQ(platform::fileType(WritableDir() + "inichanged.dat"), platform::FileType::File);
  Click(menu().Menu, "musicon");
  EXPECT_EQ(Game->Music, 1);
  EXPECT_EQ(ShownPicture("musicon"), "MUSICON");

  ASSERT_EQ(Game->Sound, 1);
  Click(menu().Menu, "soundon");
  EXPECT_EQ(Game->Sound, 0);
  EXPECT_EQ(ShownPicture("soundon"), "SOUNDOFF");
  // The button keeps the menu's sounds after its pictures changed.
  EXPECT_EQ(menu().Menu->FindButton("soundon")->SoundClick, menu().Menu->SoundClick);
  Click(menu().Menu, "soundon");
  EXPECT_EQ(Game->Sound, 1);
}

TEST_F(InGameMenuTest, TheButtonsShowTheSettingsWhenTheMenuLoads) {
  Game->Music = 0;
  Game->Sound = 0;
  EnterAndOpen(3);
  EXPECT_EQ(ShownPicture("backgroundcycle"), "BACKGROUND3");
  EXPECT_EQ(ShownPicture("musicon"), "MUSICOFF");
  EXPECT_EQ(ShownPicture("soundon"), "SOUNDOFF");
  EXPECT_EQ(ShownPicture("resume"), "RESUME");
  // Its column's top edge stands at 246.
  EXPECT_FLOAT_EQ(menu().Menu->FindButton("resume")->y, 246);
}

// Ten ticks after Show, plus the click's own ticks, make 12 ticks of fade-in.
TEST_F(InGameMenuTest, ResumeDuringTheFadeInFadesOutFromTheLevelReached) {
  CurrentBackground = 1;
  Enter(GameScreen);
  Tick();
  menu().Show(0);
  Tick(10);
  Click(menu().Menu, "resume");  // 12 ticks of fade-in ran
  ASSERT_EQ(menu().FadeOut->Active, 1);
  EXPECT_EQ(menu().FadeIn->Active, 0);
  EXPECT_EQ(menu().Active, 1);
  // The fade-out starts from the level reached, so the menu closes after about 11 ticks, not a
  // full fade.
  Tick(9);
  EXPECT_EQ(menu().Active, 1);
  Tick(2);
  EXPECT_EQ(menu().Active, 0);
}

TEST_F(InGameMenuTest, TheVeilGrowsWithTheFadeIn) {
  CurrentBackground = 1;
  Enter(GameScreen);
  menu().Show(0);
  // 20 of the fade-in's 40 ticks: the veil's alpha is 0.7 times sin(pi/4), about 0.49.
  Tick(20);  // half way
  ClearDraws();
  ASSERT_EQ(menu().Draw(), 1);
  bool veil = false;
  for (const platform::DrawCall& call : Recorder()->gameCalls()) {
    // The veil is the black rectangle covering the whole 800 by 600 screen.
    if (call.kind != platform::DrawCall::Kind::Rect || call.w != 800 || call.h != 600) continue;
    veil = true;
    EXPECT_EQ(call.r + call.g + call.b, 0);
    EXPECT_NEAR(call.alpha, 0.7 * std::sin(M_PI / 4), 0.01);
  }
  EXPECT_TRUE(veil);
  // Fifty ticks in all finish the fade, leaving the alpha at 0.7.
  Tick(30);
  ClearDraws();
  menu().Draw();
  for (const platform::DrawCall& call : Recorder()->gameCalls()) {
    if (call.kind == platform::DrawCall::Kind::Rect && call.w == 800) {
      EXPECT_NEAR(call.alpha, 0.7f, 1e-4);
    }
  }
  menu().Active = 0;
  // An inactive menu draws nothing and returns 0.
  EXPECT_EQ(menu().Draw(), 0);
}

}  // namespace
