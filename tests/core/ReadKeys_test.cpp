// The framework's keys, read once per tick.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/TGameSound.h"
#include "core/TPointer.h"
#include "gui/TScreen.h"
#include "platform/Graphics.h"
#include "util/TIniFile.h"
#include "util/ccImage.h"
#include "util/ccIni.h"

namespace {

// Each test gets a blank screen, a fake escape channel with its sound, and a sub path and settings
// file under the temporary home, so saved settings land there.
class ReadKeysTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    screen = std::make_shared<TScreen>();
    Game->CurrentTScreen = screen;
    escape = testsupport::MakeFakeChannel();
    Game->EscapeChannel = escape;
    Game->EscapeSound = std::make_shared<TGameSound>();
    Game->SubPath = home.path();
    Game->Ini->FileName = home.path() + "settings";
  }
  std::shared_ptr<TScreen> screen;
  std::shared_ptr<testsupport::FakeChannel> escape;
};

TEST_F(ReadKeysTest, EscapeLeavesTheScreenWithTheEscapeClick) {
  auto music = testsupport::MakeFakeChannel();
  Game->MusicChannel = music;
  InputKeyDown(27);
  // The key leaves the screen: the click plays, ExitScreen becomes the destination, and a fade out
  // starts carrying the music channel.
  Game->ReadKeys();
  EXPECT_FALSE(escape->paused);  // the click played
  EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
  EXPECT_EQ(Game->GameFade->Active, 1);
  EXPECT_EQ(Game->GameFade->Out, 1);
  EXPECT_EQ(Game->GameFade->Channel, music);
  // A screen that keeps the music: the fade leaves it, and FadeMusic is back.
  Game->GameFade->Finish();
  // With FadeMusic 0 the fade gets no channel, and ReadKeys sets FadeMusic back to 1 after
  // starting it.
  Game->FadeMusic = 0;
  InputKeyDown(27);
  Game->ReadKeys();
  EXPECT_EQ(Game->GameFade->Channel, nullptr);
  EXPECT_EQ(Game->FadeMusic, 1);
}

TEST_F(ReadKeysTest, EscapeFinishesAFadeOrAPauseOrGoesToTheScreen) {
  // During a running fade-in the key ends it and marks it aborted instead of starting a screen
  // change.
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  InputKeyDown(27);
  Game->ReadKeys();
  EXPECT_EQ(Game->GameFade->Active, 0);
  EXPECT_EQ(Game->GameFade->FadeInAborted, 1);
  EXPECT_EQ(Game->DestinationTScreen, nullptr);  // no new fade

  // While paused, the key ends the pause and flushes every other key with it.
  Game->Paused = 1;
  InputKeyDown(27);
  InputKeyDown(65);
  Game->ReadKeys();
  EXPECT_EQ(Game->Paused, 0);
  EXPECT_EQ(KeyHit(65), 0);  // flushed with it
  EXPECT_EQ(Game->DestinationTScreen, nullptr);

  // With IgnoreEscapeKey set, the key is neither acted on nor taken, so the screen can still read
  // its hit.
  Game->IgnoreEscapeKey = 1;
  InputKeyDown(27);
  Game->ReadKeys();
  EXPECT_EQ(Game->GameFade->Active, 0);
  EXPECT_EQ(KeyHit(27), 1);  // handed to the screen
}

TEST_F(ReadKeysTest, HomePausesAndAClickResumes) {
  InputKeyDown(36);
  Game->ReadKeys();
  EXPECT_EQ(Game->Paused, 1);
  Game->Mouse->h1 = 1;
  // A button hit, totalled as a tick would total it, ends the pause even while keys are blocked.
  Game->Mouse->CalcButtonTotals();
  Game->BlockKeys = 1;  // a click still ends the pause
  Game->ReadKeys();
  EXPECT_EQ(Game->Paused, 0);
  InputKeyDown(36);
  InputKeyDown(27);
  // With BlockKeys set, neither the pause key nor escape does anything.
  Game->ReadKeys();
  EXPECT_EQ(Game->Paused, 0);
  EXPECT_EQ(Game->GameFade->Active, 0);
  Game->BlockKeys = 0;
  Game->IgnorePauseKey = 1;
  // With IgnorePauseKey set, this pass also leaves the game running.
  Game->ReadKeys();
  EXPECT_EQ(Game->Paused, 0);
}

TEST_F(ReadKeysTest, AltEnterTogglesFullScreenOnce) {
  Game->FullScreen = 1;
  Game->GraphicsCreate();
  // Either of the two modifier codes together with 13 toggles the screen mode. The switch to a
  // window leaves depth 0.
  InputKeyDown(164);
  InputKeyDown(13);
  Game->ReadKeys();
  EXPECT_EQ(Game->FullScreen, 0);
  EXPECT_EQ(platform::graphicsDepth(), 0);
  Game->ReadKeys();  // still held, but flushed: no second toggle
  EXPECT_EQ(Game->FullScreen, 0);
  InputKeyDown(165);
  InputKeyDown(13);
  Game->ReadKeys();
  EXPECT_EQ(Game->FullScreen, 1);
}

TEST_F(ReadKeysTest, FrameworkHotKeys) {
  Game->IgnoreFrameworkKeys = 0;
  // The first of two hot keys acts and flushes; the second is lost.
  InputKeyDown(77);  // music
  InputKeyDown(83);  // sound
  Game->ReadKeys();
  EXPECT_EQ(Game->Sound, 1);
  // Control and X end at once, without a fade.
  InputKeyDown(162);
  InputKeyDown(88);
  Game->ReadKeys();
  EXPECT_EQ(Game->InstantExit, 1);
  EXPECT_EQ(Game->GameFade->Active, 0);
  FlushKeys();
  // The driver key with OpenAL changes nothing but still flushes.
  Game->SoundDriver = "OpenAL";
  InputKeyDown(72);
  InputKeyDown(65);
  Game->ReadKeys();
  EXPECT_EQ(Game->SoundDriver, "OpenAL");
  EXPECT_EQ(KeyHit(65), 0);
  // Switched off, as the game has them, they do nothing.
  Game->IgnoreFrameworkKeys = 1;
  InputKeyDown(83);
  Game->ReadKeys();
  EXPECT_EQ(Game->Sound, 1);
  // Ignored hot keys stay in the key array for the game to read.
  EXPECT_EQ(KeyHit(83), 1);
}

TEST_F(ReadKeysTest, DebugKeyAndPlacementAid) {
  Game->IgnoreDebugKey = 0;
  InputKeyDown(160);
  InputKeyDown(68);
  // This key pair turns debugging on in its FPS-only form.
  Game->ReadKeys();
  EXPECT_EQ(Game->Debug, 1);
  EXPECT_EQ(Game->DebugShowFPSOnly, 1);
  Game->GraphicPlacement = 1;
  // With the placement aid on, these two keys raise gpX and gpY by one each.
  InputKeyDown(39);
  InputKeyDown(40);
  Game->ReadKeys();
  EXPECT_EQ(Game->gpX, 1);
  EXPECT_EQ(Game->gpY, 1);
}

TEST_F(ReadKeysTest, ACloseStartsTheExitFadeWithTheMusic) {
  auto music = testsupport::MakeFakeChannel();
  Game->MusicChannel = music;
  Game->TerminatedEvent = 1;
  // A close request starts the exit fade with the music and returns 1. With FadeOnExit 0 it ends
  // at once, returning -1.
  EXPECT_EQ(Game->ReadKeys(), 1);
  EXPECT_EQ(Game->InstantExit, 0);
  EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
  EXPECT_EQ(Game->GameFade->Channel, music);
  Game->GameFade->Finish();
  Game->FadeOnExit = 0;
  Game->TerminatedEvent = 1;
  EXPECT_EQ(Game->ReadKeys(), -1);
  EXPECT_EQ(Game->InstantExit, 1);
}

TEST_F(ReadKeysTest, ACloseDuringAFadeInEndsTheGameAtOnce) {
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  Game->TerminatedEvent = 1;
  // Over a fade-in no exit fade starts: the game ends at once and the fade stays an inward one.
  EXPECT_EQ(Game->ReadKeys(), -1);
  EXPECT_EQ(Game->InstantExit, 1);
  EXPECT_EQ(Game->GameFade->Out, 0);  // no exit fade over it
}

// Reuses the screen, escape sound and temporary settings file set up for the key tests.
class GraphicsTest : public ReadKeysTest {};

TEST_F(GraphicsTest, OpeningAndSwitching) {
  Game->FullScreen = 1;
  // Under the headless backend this opens 32-bit full screen on driver 1 with a 60 Hz desktop. The
  // setting is saved to settings.ini, yet no change marker file is written.
  Game->GraphicsCreate();
  EXPECT_EQ(Game->Depth, 32);
  EXPECT_EQ(Game->Driver, 1);
  EXPECT_EQ(Game->WindowHandle, 0);
  EXPECT_EQ(Game->DesktopRefreshRate, 60);
  EXPECT_EQ(Game->GameRefreshRate, -1);
  EXPECT_EQ(DebugInt, 139);
  EXPECT_EQ(ccReadIniLine(home.path() + "settings.ini", "FULL SCREEN"), "1");
  EXPECT_EQ(platform::fileType(home.path() + "inichanged.dat"), platform::FileType::None);

  // A toggle rewrites the setting and also writes the change marker.
  Game->ToggleFullScreen();
  EXPECT_EQ(Game->FullScreen, 0);
  EXPECT_EQ(Game->Depth, 0);
  EXPECT_EQ(platform::graphicsDepth(), 0);
  EXPECT_EQ(ccReadIniLine(home.path() + "settings.ini", "FULL SCREEN"), "0");
  EXPECT_EQ(platform::fileType(home.path() + "inichanged.dat"), platform::FileType::File);

  Game->ForceWindowedMode = 1;
  // ForceWindowedMode refuses the toggle and returns 0.
  EXPECT_EQ(Game->ToggleFullScreen(), 0);
  EXPECT_EQ(Game->FullScreen, 0);
  Game->ForceWindowedMode = 0;

  Game->Driver = 0;
  // From driver 0, asking for 5 ends on driver 1 and returns 1. Asking again for the driver in use
  // returns 0.
  EXPECT_EQ(Game->SetDriver(5), 1);
  EXPECT_EQ(Game->Driver, 1);
  EXPECT_EQ(Game->SetDriver(1), 0);

  ccFlipSync = 1;
  // Each toggle flips VSync and ccFlipSync together and saves the VSYNC line.
  Game->ToggleVSync();
  EXPECT_EQ(Game->VSync, 0);
  EXPECT_EQ(ccFlipSync, 0);
  EXPECT_EQ(ccReadIniLine(home.path() + "settings.ini", "VSYNC"), "0");
  Game->ToggleVSync();
  EXPECT_EQ(ccFlipSync, 1);
}

}  // namespace
