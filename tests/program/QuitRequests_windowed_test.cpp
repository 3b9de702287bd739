// A request to quit always ends the real program (under Xvfb) through its
// shutdown: made while paused, with a game in progress, which is kept.
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "game/round/TCurrentWord.h"
#include "platform/Keys.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/RunningGame.h"
#include "startup/Shutdown.h"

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

}  // namespace
