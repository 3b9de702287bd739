// A request to quit always ends the real program (under Xvfb) through its
// shutdown: made while paused, with a game in progress, which is kept. And
// an X error the program's requests meet: about a window that no longer
// exists it is logged and the game goes on; any other ends it through the
// fatal-error report, never through Xlib's own exit.
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

using namespace programtest;

enum class Request { ControlQ, CloseBox };

void PrintTo(Request request, std::ostream* out) {
  *out << (request == Request::ControlQ ? "Ctrl+Q" : "the close box");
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
  ASSERT_TRUE(RunUntil([] { return FlightsOver() && RunningGame.ShownScore() > 0; }));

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
  EXPECT_FALSE(RunFor(1000)) << "the loop must end";
  ShutdownWork();
  EXPECT_TRUE(install.Has("goodexit.dat"));
  auto bytes = platform::readFile(install.Writable() + "profiles/Anna.dat");
  ASSERT_TRUE(bytes);
  TPlayerDat dat;
  ASSERT_EQ(ReadPlayerDat(*bytes, dat), 1);
  EXPECT_GT(dat.game.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, PausedQuit,
                         ::testing::Values(Request::ControlQ, Request::CloseBox),
                         [](const auto& info) {
                           return info.param == Request::ControlQ ? "ControlQ" : "CloseBox";
                         });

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
