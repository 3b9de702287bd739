// A request to quit always ends the real program (under Xvfb) through its
// shutdown: made while paused, with a game in progress, which is kept; made
// while it starts (the splash, the loading screen), with nothing half
// written. And an X error the program's requests meet: about a window that
// no longer exists it is logged and the game goes on; any other ends it
// through the fatal-error report, never through Xlib's own exit.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "XRequests.h"
#include "game/round/TCurrentWord.h"
#include "platform/Keys.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/RunningGame.h"
#include "startup/Shutdown.h"
#include "support/ProgramRun.h"
#include "util/ccIni.h"

namespace {

using namespace programtest;

enum class Request { ControlQ, CloseBox };

void PrintTo(Request request, std::ostream* out) {
  *out << (request == Request::ControlQ ? "Ctrl+Q" : "the close box");
}

// Ctrl+Q held as a person holds it, or the close box.
void Ask(Request request, unsigned long window) {
  if (request == Request::CloseBox) {
    EXPECT_TRUE(SendCloseBox(window));
    return;
  }
  EXPECT_EQ(testsupport::RunTool({"xdotool", "keydown", "ctrl", "sleep", "0.3", "key", "q",
                                  "sleep", "0.3", "keyup", "ctrl"},
                                 {}),
            0);
}

class PausedQuit : public PlayedGame, public ::testing::WithParamInterface<Request> {};

TEST_P(PausedQuit, EndsTheLoopAtOnceAndKeepsTheGameInProgress) {
  ASSERT_NO_FATAL_FAILURE(StartShortGame());
  // A word played: the game has scored, so leaving keeps it.
  std::optional<Pick> pick = FindWordShuffling();
  ASSERT_TRUE(pick);
  ASSERT_TRUE(DragAcross(*pick));
  ASSERT_TRUE(RunUntil([] { return gameplay->currentword->isValidWord == 1; }, 3000));
  auto [x, y] = CellAt(pick->cells.back().first, pick->cells.back().second);
  ASSERT_TRUE(ClickAt(x, y));
  ASSERT_TRUE(RunUntil([] { return FlightsOver() && RunningGame.EarnedScore() > 0; }));

  // Home, well past the start-up grace: the paused logic stands still.
  ASSERT_GT(platform::millisecs() - StartTime, 5000);
  Press({platform::KEY_HOME});
  ASSERT_TRUE(RunFor(50));
  Release({platform::KEY_HOME});
  ASSERT_EQ(Game->Paused, 1);
  ASSERT_TRUE(RunFor(200));

  if (GetParam() == Request::ControlQ) {
    Press({platform::KEY_LCONTROL, platform::KEY_Q});
  } else {
    platform::postEvent({platform::EventId::AppTerminate});
  }
  TPlayerDat dat;
  ASSERT_NO_FATAL_FAILURE(EndAndReadAnna(dat));
  EXPECT_GT(dat.game.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, PausedQuit,
                         ::testing::Values(Request::ControlQ, Request::CloseBox),
                         [](const auto& info) {
                           return info.param == Request::ControlQ ? "ControlQ" : "CloseBox";
                         });

TEST(QuitWhileStarting, EndsTheProgramOnceLoadedWithNothingHalfWritten) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display";
  struct Case {
    const char* name;
    Request request;
    bool skipSplash;  // a click first: the request comes as loading begins
  } cases[] = {
      {"Ctrl+Q on the splash", Request::ControlQ, false},
      {"the close box on the splash", Request::CloseBox, false},
      {"the close box as the loading begins", Request::CloseBox, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install install;  // a first start
    Program program(install);
    ASSERT_TRUE(program.started());
    const unsigned long window = GameWindow(install.root + "window.txt");
    ASSERT_NE(window, 0u) << program.Errors();
    platform::delay(1000);  // the splash fades in
    ASSERT_EQ(program.WaitForExit(0), -1) << program.Errors();
    // Keys go to the window under the pointer when no window manager runs.
    const std::string id = std::to_string(window);
    ASSERT_EQ(testsupport::RunTool({"xdotool", "mousemove", "--window", id, "400", "300"}, {}), 0);
    if (c.skipSplash) {
      ASSERT_EQ(testsupport::RunTool({"xdotool", "click", "1"}, {}), 0);
    }
    Ask(c.request, window);
    EXPECT_EQ(program.WaitForExit(10000), 0) << program.Errors();

    EXPECT_TRUE(install.Has("goodexit.dat"));
    EXPECT_FALSE(install.Has("ErrorLog.txt"));
    for (const auto& entry : std::filesystem::directory_iterator(install.Writable() + "profiles")) {
      EXPECT_NE(entry.path().extension(), ".dat") << "no player yet: " << entry.path();
    }
    EXPECT_EQ(ReadText(install.Writable() + "config.ini"),
              "SHOWTIMER=1\r\nBACKGROUND=0\r\nTUTORIAL1=1\r\nTUTORIAL2=1\r\nTUTORIAL3=1\r\n"
              "TUTORIAL4=1\r\nTUTORIAL5=1\r\nTUTORIAL0=1\r\nFIRSTRUN=0\r\n");
    EXPECT_EQ(ccReadIniLine(install.Writable() + "quillmark.ini", "FULL SCREEN"), "0");
  }
}

TEST_F(InProcessGame, AnXErrorAboutAWindowThatIsGoneIsLoggedAndTheGameGoesOn) {
  Start();
  ASSERT_TRUE(RunUntil([] { return Game->GameFade->Active == 0; }));
  ASSERT_TRUE(RunFor(300));
  ASSERT_TRUE(AskAboutADestroyedWindow());
  EXPECT_TRUE(RunFor(500));
  const std::string log = ReadText(install.Writable() + "ErrorLog.txt");
  EXPECT_NE(log.find("X error BadWindow in request 40.0"), std::string::npos) << log;
}

// The game run in a child process, whose end the test sees.
class InProcessChild : public InProcessGame {
 protected:
  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "no display";
  }
  void TearDown() override {}
};

TEST_F(InProcessChild, AnyOtherXErrorEndsTheProgramThroughTheFatalErrorReport) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("QUILLMARK_HEADLESS", "1", 1);  // the alert on standard error
    InProcessGame::SetUp();
    Start();
    RunFor(1000);
    if (!AskForAnAtomThatIsNot()) _exit(3);
    RunFor(1000);
    _exit(4);  // not reached: the report ends the program
  }
  ASSERT_GT(child, 0);
  EXPECT_EQ(testsupport::WaitFor(child, 60000), 1);
  const std::string log = ReadText(install.Writable() + "ErrorLog.txt");
  EXPECT_NE(log.find("X error BadAtom in request 17.0"), std::string::npos) << log;
  // The shutdown ran: the clean-exit marker and the settings.
  EXPECT_TRUE(install.Has("goodexit.dat"));
  EXPECT_NE(ReadText(install.Writable() + "config.ini").find("FIRSTRUN=0"), std::string::npos);
}

}  // namespace
