// The program entry's globals, the top-level error report and the shutdown.
#include <functional>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/TPointer.h"
#include "core/TSoundBank.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/THighScoreScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TLoadingScreen.h"
#include "gui/TMousePointer.h"
#include "platform/Graphics.h"
#include "publisher/QVMouse.h"
#include "publisher/TQuorvaneGame.h"
#include "startup/Shutdown.h"
#include "util/TDateTime.h"
#include "util/ccStrings.h"

namespace {

// Adds nothing to GameFixture; the home folder, WritableDir and StartFramework used below all come
// from the fixture.
class EntryTest : public testsupport::GameFixture {};

TEST_F(EntryTest, StartUpSetsTheGlobals) {
  EXPECT_EQ(FRAMEWORK_PAUSE_KEY, 36);
  // Each halved size is half the full one, 400 of 800 here.
  EXPECT_EQ(ScreenWidth2, 400);
  EXPECT_EQ(ScreenHeight2, 300);
  EXPECT_EQ(ScreenWidth, 800);
  EXPECT_EQ(platform::appTitle(), "Quillmark");
  EXPECT_EQ(TDateTime::txtMonth_Full[1][1], "F vrier");
  EXPECT_EQ(TDateTime::txtMonth_Abbrv[1][2], "Mars");
  EXPECT_EQ(TDateTime::txtDay_Full[0][0], "Sunday");
  ASSERT_TRUE(kmouse);
  EXPECT_FLOAT_EQ(kmouse->DoubleClickTime, 500);
  EXPECT_EQ(kmouse->DoubleClickSquare, 30);
  ASSERT_TRUE(sounds);
  EXPECT_EQ(sounds->Ext, ".wav");
  ASSERT_TRUE(GameScreen);
  EXPECT_EQ(GameScreen->DidPauseOrSuspend, -1);
  EXPECT_EQ(HighscoreScreen->col3, 720);
  // A new application object has the framework's defaults.
  TGame fresh;
  // A bare TGame keeps the framework defaults, while the TQuorvaneGame below swaps in the gui's
  // pointer and loading screen.
  EXPECT_EQ(fresh.SubPath, "VelbrookGames/My Game/");
  EXPECT_EQ(fresh.SoundDriver, "FreeAudio");
  EXPECT_EQ(fresh.NoTimingTicks, 1);
  EXPECT_TRUE(fresh.ExitScreen && fresh.GameFade && fresh.Mouse);
  EXPECT_EQ(fresh.Mouse->Active, 1);
  // The game's application object brings the gui's pointer and loading screen.
  TQuorvaneGame game;
  EXPECT_TRUE(std::dynamic_pointer_cast<TMousePointer>(game.Mouse));
  EXPECT_TRUE(std::dynamic_pointer_cast<TLoadingScreen>(game.LoadingScreen));
}

// Each row pairs a thrown value and a DebugInt with the text GeneralErrorText gives. A
// RuntimeError gets a "(n) " prefix only when DebugInt is nonzero. A thrown std::string or C
// string comes back as it was, and any other type becomes "Unknown error".
TEST_F(EntryTest, ErrorTexts) {
  struct Case {
    std::function<void()> raise;
    int debugInt;
    const char* text;
  } cases[] = {
      {[] { throw platform::RuntimeError("Bad thing"); }, 9, "(9) Bad thing"},
      {[] { throw platform::RuntimeError("Bad thing"); }, 0, "Bad thing"},
      {[] { throw std::string("(5008) Failed to save the file: x"); }, 9,
       "(5008) Failed to save the file: x"},
      {[] { throw "plain"; }, 3, "plain"},
      {[] { throw 42; }, 0, "Unknown error"},
  };
  for (const Case& c : cases) {
    // DebugInt is a global, so it is set for each row before that row throws.
    DebugInt = c.debugInt;
    try {
      c.raise();
    } catch (...) {
      EXPECT_EQ(GeneralErrorText(std::current_exception()), c.text);
    }
  }
}

TEST_F(EntryTest, TheReportAlertsLogsAndMarksTheExit) {
  // The error log is pointed at the fixture's home so it can be read back below, and it is cleared
  // at the end so later tests do not write there.
  ccErrorPath = home.path();
  // A window is opened first so the test can see the report close it.
  platform::openGraphics(800, 600, 0, 60);
  DebugInt = 9;
  ::testing::internal::CaptureStderr();
  try {
    throw platform::RuntimeError("Something failed");
  } catch (...) {
    HandleGeneralError(std::current_exception());
  }
  std::string alerts = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(alerts.find("(9) Something failed"), std::string::npos);
  EXPECT_FALSE(platform::graphicsOpen());
  EXPECT_EQ(ExitStatus, 1);
  auto lines = ccSplitStringIntoLines(testsupport::ReadText(home.path() + "ErrorLog.txt"));
  // The log holds three lines; only the last, the message, is compared.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "(9) Something failed");
  ccErrorPath.clear();
}

TEST_F(EntryTest, AFatalReportBeforeTheWindowEndsThroughTheOneHandler) {
  // Start-up's folder set-up fails while graphical errors are still on: the
  // report raises, the handler alerts and logs it, the shutdown runs and the
  // program ends with status 1.
  testsupport::WriteText(WritableDir() + "profiles", "a file in the way");
  ccGraphicalErrors = 1;
  const std::string message = "Cannot create shared profiles folder " + WritableDir() + "profiles/";
  // EXPECT_EXIT runs ProgramRun in a child process, so its exit ends only that child. The log and
  // marker checked after are files the child left on disk.
  EXPECT_EXIT(ProgramRun(), ::testing::ExitedWithCode(1), "\\(6002\\) " + message);
  EXPECT_NE(testsupport::ReadText(WritableDir() + "ErrorLog.txt").find(message),
            std::string::npos);
  EXPECT_EQ(platform::fileType(WritableDir() + "goodexit.dat"), platform::FileType::File);
}

TEST_F(EntryTest, ShutdownLeavesTheCleanExitMarkerAndStopsTheAudio) {
  StartFramework();
  Game->ChannelsCreate(16);
  // A fake music channel lets the test see that the shutdown stops it and then drops both audio
  // pointers.
  auto music = testsupport::MakeFakeChannel(true);
  Game->MusicChannel = music;
  ShutdownWork();
  EXPECT_EQ(platform::fileType(WritableDir() + "goodexit.dat"), platform::FileType::File);
  EXPECT_TRUE(music->stopped);
  EXPECT_EQ(Game->MusicChannel, nullptr);
  EXPECT_EQ(Game->Channels, nullptr);
}

}  // namespace
