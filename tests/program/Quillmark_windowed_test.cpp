// The real program in a real window (under Xvfb): it starts on the built data,
// runs its fixed-rate loop, pauses, changes screens behind fades, switches to
// full screen and back, and ends through its shutdown; a start after a run
// that changed a setting and never ended restores the settings.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TScreen.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"
#include "platform/Keys.h"
#include "startup/Shutdown.h"
#include "util/ccIni.h"

namespace {

using namespace programtest;

TEST_F(InProcessGame, StartsPausesChangesScreensTogglesFullScreenAndEnds) {
  Start();
  ASSERT_TRUE(platform::graphicsOpen());
  EXPECT_EQ(platform::appTitle(), "Quillmark");
  EXPECT_EQ(platform::graphicsDepth(), 0);  // the window of the settings
  EXPECT_EQ(platform::graphicsWidth(), 800);
  EXPECT_EQ(platform::graphicsHeight(), 600);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  // The fixed-rate loop runs the title's fade-in.
  EXPECT_EQ(Game->GameFade->Active, 1);
  EXPECT_TRUE(RunUntil([] { return Game->GameFade->Active == 0; }));
  ASSERT_TRUE(RunFor(300));  // the window settles
  ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Anna"));

  // Home: the picture dims and shows "paused".
  Press({platform::KEY_HOME});
  ASSERT_TRUE(RunFor(50));
  Release({platform::KEY_HOME});
  EXPECT_EQ(Game->Paused, 1);
  Game->CurrentTScreen->Draw();
  const platform::Pixmap plain = platform::grabPixmap(0, 0, 800, 600);
  Game->CurrentTScreen->Draw();
  Game->ShowPaused();
  const platform::Pixmap shot = platform::grabPixmap(0, 0, 800, 600);
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 16 - 8 * channel;
    EXPECT_NEAR(int((shot.read(10, 10) >> shift) & 255),
                int((plain.read(10, 10) >> shift) & 255) / 2, 3);
  }
  int changed = 0;  // the "paused" picture over the middle
  for (int x = 300; x < 500; ++x)
    if (shot.read(x, 300) != plain.read(x, 300) &&
        platform::argbR(shot.read(x, 300)) > platform::argbR(plain.read(x, 300)) / 2 + 10)
      ++changed;
  EXPECT_GT(changed, 20);
  Press({platform::KEY_HOME});
  ASSERT_TRUE(RunFor(50));
  Release({platform::KEY_HOME});
  EXPECT_EQ(Game->Paused, 0);

  // Enter on the title: the play-mode screen behind a fade; Escape back.
  Press({platform::KEY_ENTER});
  ASSERT_TRUE(RunUntil([] { return Game->GameFade->Active == 1; }));
  Release({platform::KEY_ENTER});
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen; }));
  EXPECT_TRUE(RunUntil([] { return Game->GameFade->Active == 0; }));
  Press({platform::KEY_ESCAPE});
  EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen; }));
  Release({platform::KEY_ESCAPE});

  // Alt+Enter: full screen, saved with the change marker; and back.
  Press({platform::KEY_LALT, platform::KEY_ENTER});
  ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 1; }));
  Release({platform::KEY_LALT, platform::KEY_ENTER});
  EXPECT_NE(platform::graphicsDepth(), 0);
  EXPECT_EQ(ccReadIniLine(IniFile(), "FULL SCREEN"), "1");
  EXPECT_TRUE(install.Has("inichanged.dat"));
  Press({platform::KEY_RALT, platform::KEY_ENTER});
  ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 0; }));
  Release({platform::KEY_RALT, platform::KEY_ENTER});
  EXPECT_EQ(platform::graphicsDepth(), 0);

  // Ctrl+Q: the exit fade, then the loop ends and the shutdown marks the exit.
  Press({platform::KEY_LCONTROL, platform::KEY_Q});
  int64_t end = platform::millisecs() + 8000;
  int answer = 1;
  while (answer != -1 && platform::millisecs() < end) {
    answer = Game->MainLogicLoop();
    if (answer != -1) Game->ScreenDraw();
  }
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
  ShutdownWork();
  EXPECT_TRUE(install.Has("goodexit.dat"));
}

TEST_F(InProcessGame, AStartAfterAKilledRunThatChangedASettingRestoresTheIni) {
  WriteText(IniFile(), "PROFILE NAME=Ann\r\nMUSIC VOLUME=20\r\n");
  Start();
  EXPECT_EQ(Game->ProfileName, "Ann");
  // The window settles (focus) and the title fades in.
  ASSERT_TRUE(RunUntil([] { return Game->GameFade->Active == 0; }));
  ASSERT_TRUE(RunFor(300));
  ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Ann"));
  Press({platform::KEY_LALT, platform::KEY_ENTER});
  ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 0; }));
  ASSERT_TRUE(install.Has("inichanged.dat"));
  // The run ends here without its shutdown, as if killed; its settings are
  // the program's.
  platform::shutdown();
  ASSERT_TRUE(platform::renameFile(IniFile(), install.Writable() + "quillmark.ini"));

  Program program(install);
  ASSERT_TRUE(program.started());
  // Up and running: it says so, and is still there a little later.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (program.Errors().find("Default ini file restored!") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_NE(program.Errors().find("Default ini file restored!"), std::string::npos);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(program.WaitForExit(0), -1);
  // A close request from the desktop ends it through the shutdown. Requests
  // that come while it is still loading are dropped with the other input when
  // its window opens, so ask until it goes.
  int status = -1;
  for (int i = 0; i < 30 && status == -1; ++i) {
    program.Signal(SIGTERM);
    status = program.WaitForExit(1000);
  }
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(install.Has("goodexit.dat"));
  EXPECT_FALSE(install.Has("inichanged.dat"));
  const std::string ini = install.Writable() + "quillmark.ini";
  EXPECT_EQ(ccReadIniLine(ini, "PROFILE NAME"), "Ann");
  EXPECT_EQ(ccReadIniLine(ini, "FULL SCREEN"), "0");
  EXPECT_EQ(ccReadIniLine(ini, "MUSIC VOLUME"), "50");
}

TEST(ProgramWithMissingData, FailsWithTheLoadersMessage) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display";
  struct Case {
    const char* remove;
    const char* message;
  } cases[] = {
      {"text/gametext.txt", "Error loading file "},
      {"resources/data.pak", "(9) Sorry, the game's data file data.pak is missing"},
      {"graphics/paused.png", "Error loading bitmap "},
      {"music/music.ogg", "Error loading sample "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remove);
    Install install;
    platform::deleteFile(install.data + c.remove);
    Program program(install);
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.WaitForExit(10000), 1);
    EXPECT_NE(program.Errors().find(c.message), std::string::npos) << program.Errors();
    EXPECT_NE(ReadText(install.Writable() + "ErrorLog.txt").find(c.message), std::string::npos);
  }
}

}  // namespace
