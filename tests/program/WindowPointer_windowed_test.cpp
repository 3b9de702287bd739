// The system pointer in a window, moved and clicked through the X server's
// test extension as automation tools and remote desktops do (xdotool), with
// and without a window manager (openbox): the game's pointer follows it, a
// button under it lights up and takes a click shorter than a tick, and a
// drag across touching tiles of the large board builds the word.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "core/TPointer.h"
#include "game/round/TCurrentWord.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "profiles/TSaveData.h"

namespace {

using namespace programtest;

// Starts a program from PATH; 0 when it could not be started.
pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool ok = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return ok ? pid : 0;
}

class WindowPointer : public PlayedGame, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    if (IsSkipped() || !GetParam()) return;
    manager_.emplace();
    ASSERT_TRUE(manager_->up()) << "openbox did not start within five seconds";
  }
  void TearDown() override {
    PlayedGame::TearDown();
    manager_.reset();
  }

  // xdotool with the arguments, the game's frames running meanwhile, then
  // a few more frames for the X events to arrive.
  bool XTest(const std::vector<std::string>& args) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    const pid_t pid = Spawn(command);
    if (pid == 0) return false;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Game->MainLogicLoop() == -1) return false;
      Game->ScreenDraw();
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && RunFor(80);
  }
  // The system pointer to a point of the picture (the window is its size).
  bool XMove(int x, int y) {
    Game->SetClientCoords();
    return XTest({"mousemove", std::to_string(Game->ClientX + x),
                  std::to_string(Game->ClientY + y)});
  }
  // A click as xdotool gives it: press and release at once.
  bool XClick(int x, int y) { return XMove(x, y) && XTest({"click", "1"}); }
  static std::pair<int, int> Middle(const TButtonPtr& button) {
    return {int(button->x) + button->w / 2, int(button->y) + button->h / 2};
  }
  bool XClickButton(const TButtonPtr& button) {
    auto [x, y] = Middle(button);
    return XClick(x, y);
  }
  static bool PointerAt(int x, int y) {
    return std::abs(Game->Mouse->x - x) <= 1 && std::abs(Game->Mouse->y - y) <= 1;
  }

 private:
  std::optional<WindowManager> manager_;
};

TEST_P(WindowPointer, TheGamesPointerFollowsClicksAndDragsInAWindow) {
  Start();
  ASSERT_TRUE(RunUntil(Settled));
  ASSERT_TRUE(RunFor(300));
  ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Anna"));
  ASSERT_EQ(Game->FullScreen, 0);

  // Over a button: the pointer is there and the button lights up.
  TButtonPtr play = TitleScreen->Menu->FindButton("play");
  ASSERT_TRUE(play);
  auto [px, py] = Middle(play);
  ASSERT_TRUE(XMove(100, 100));
  ASSERT_TRUE(RunUntil([] { return PointerAt(100, 100); }, 2000))
      << "pointer at " << Game->Mouse->x << "," << Game->Mouse->y;
  ASSERT_TRUE(XMove(px, py));
  EXPECT_TRUE(RunUntil([&] { return PointerAt(px, py) && play->MouseOver == 1; }, 2000))
      << "pointer at " << Game->Mouse->x << "," << Game->Mouse->y;
  ASSERT_TRUE(XTest({"click", "1"}));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen && Settled(); }));

  // A short game; its first round is on the large board.
  ASSERT_TRUE(XClickButton(PlayScreen->GameMenu->FindButton("shortmode")));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && Settled(); }));
  ASSERT_TRUE(RunUntil(BoardReady, 20000));
  ASSERT_EQ(gameplay->currentMode, TGamePlay::modeLarge);
  std::optional<Pick> pick = FindWord();
  for (int shuffles = 0; !pick && shuffles < 5; ++shuffles) {
    ASSERT_TRUE(XClickButton(gameplay->btnShuffle));
    ASSERT_TRUE(RunUntil(BoardReady, 20000));
    pick = FindWord();
  }
  ASSERT_TRUE(pick) << "no word on the board after five shuffles";
  ASSERT_GE(pick->cells.size(), 3u);

  // Dragged across its touching tiles with the button held.
  auto [x0, y0] = CellAt(pick->cells.front().first, pick->cells.front().second);
  ASSERT_TRUE(XMove(x0, y0));
  ASSERT_TRUE(XTest({"mousedown", "1"}));
  for (size_t k = 1; k < pick->cells.size(); ++k) {
    auto [x, y] = CellAt(pick->cells[k].first, pick->cells[k].second);
    ASSERT_TRUE(XMove(x, y));
  }
  ASSERT_TRUE(XTest({"mouseup", "1"}));
  EXPECT_TRUE(RunUntil([&] { return gameplay->currentword->word == pick->word; }, 3000))
      << "built \"" << gameplay->currentword->word << "\", dragged \"" << pick->word << "\"";

  // A click on its last tile plays it: one try spent, the word cleared.
  const int tries = currentProfile->savedata->triesLeft;
  auto [xl, yl] = CellAt(pick->cells.back().first, pick->cells.back().second);
  ASSERT_TRUE(XClick(xl, yl));
  EXPECT_TRUE(RunUntil([&] { return currentProfile->savedata->triesLeft == tries - 1; }, 3000));
  EXPECT_EQ(gameplay->currentword->word, "");
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WindowPointer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Openbox") : std::string("None");
                         });

}  // namespace
