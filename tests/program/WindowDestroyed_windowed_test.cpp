// Another program destroys the game's window (as `xdotool windowclose`
// does), with and without a window manager: the game takes it as a request
// to end, as the close box is. It ends through its shutdown within a few
// seconds with status 0, the clean-exit marker written and the player's game
// kept, never through the fatal-error report nor Xlib's own exit.
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "XRequests.h"
#include "game/boxes/TScoreBox.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/TSaveData.h"

namespace {

using namespace programtest;

std::string WindowManagerName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Openbox" : "None";
}

// Nothing in the error log, or only a window of the window manager's that
// went with ours (logged and ignored): no fatal report.
void ExpectNoErrorReported(const Install& install) {
  const std::string log = ReadText(install.Writable() + "ErrorLog.txt");
  if (!log.empty()) EXPECT_NE(log.find("ignored"), std::string::npos) << log;
}

// The player's ".dat", or nothing when it is missing or unreadable.
std::optional<TPlayerDat> ReadDat(const std::string& path) {
  const auto bytes = platform::readFile(path);
  TPlayerDat dat;
  if (!bytes || ReadPlayerDat(*bytes, dat) == 0) return std::nullopt;
  return dat;
}

// The real program on the title, a returning player with a game in progress.
class WindowDestroyedOnTheTitle : public ::testing::TestWithParam<bool> {};

TEST_P(WindowDestroyedOnTheTitle, EndsTheProgramAsACloseDoesAndKeepsThePlayersGame) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display";
  std::optional<WindowManager> manager;
  if (GetParam()) {
    manager.emplace();
    ASSERT_TRUE(manager->up()) << "openbox did not start within five seconds";
  }
  Install install;
  platform::createDir(install.Writable() + "profiles", true);
  std::string ini = ReadText(install.data + "default.ini");
  const std::string name = "PROFILE NAME=";
  ini.insert(ini.find(name) + name.size(), "Anna");
  WriteText(install.Writable() + "quillmark.ini", ini);
  WriteText(install.Writable() + "config.ini", "FIRSTRUN=0\r\n");
  TPlayerDat dat;
  dat.gameForm = 1;
  dat.game.cells.resize(kLargeBoardCells);
  for (size_t i = 0; i < dat.game.cells.size(); ++i) dat.game.cells[i].letter = int(i % 26) + 1;
  dat.game.phrase = "hot tea";
  dat.game.phrasecategory = "Food";
  dat.game.score = dat.game.roundScore = 500;
  dat.categories.fill(1);
  dat.bestWord = dat.longestWord = "tea";
  dat.numWords = 1;
  dat.currentRound = 1;
  dat.totalRounds = 5;
  dat.triesLeft = 19;
  const std::vector<uint8_t> saved = WritePlayerDat(dat);
  const std::string datPath = install.Writable() + "profiles/Anna.dat";
  ASSERT_TRUE(platform::writeFileAtomic(datPath, saved));
  ASSERT_TRUE(
      platform::writeFileAtomic(install.Writable() + "profiles/Anna.phr", WritePlayerPhr({})));

  Program program(install);
  ASSERT_TRUE(program.started());
  const unsigned long window = GameWindow(install.root + "window.txt");
  ASSERT_NE(window, 0u) << program.Errors();
  platform::delay(8000);  // the splash and the loading, then the title
  ASSERT_EQ(program.WaitForExit(0), -1) << program.Errors();

  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_EQ(program.WaitForExit(5000), 0) << program.Errors();
  EXPECT_NE(program.Errors().find("the window was destroyed"), std::string::npos)
      << program.Errors();
  EXPECT_TRUE(install.Has("goodexit.dat"));
  ExpectNoErrorReported(install);
  EXPECT_EQ(platform::readFile(datPath), saved);
  EXPECT_NE(ReadText(install.Writable() + "config.ini").find("FIRSTRUN=0"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WindowDestroyedOnTheTitle, ::testing::Values(false, true),
                         WindowManagerName);

// In a round that has scored: the game runs in a child process, whose end
// the test sees.
class WindowDestroyedInARound : public PlayedGame, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "no display";
    if (GetParam()) {
      manager_.emplace();
      ASSERT_TRUE(manager_->up()) << "openbox did not start within five seconds";
    }
  }
  void TearDown() override { manager_.reset(); }

  // In the child: a word played, its points counted, then the window
  // destroyed. The game must end within five seconds of it.
  void PlayAWordThenLoseTheWindow() {
    PlayedGame::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartShortGame());
    std::optional<Pick> pick = FindWordShuffling();
    ASSERT_TRUE(pick);
    ASSERT_TRUE(DragAcross(*pick));
    auto [x, y] = CellAt(pick->cells.back().first, pick->cells.back().second);
    ASSERT_TRUE(ClickAt(x, y));
    ASSERT_TRUE(RunUntil([] {
      return FlightsOver() && gameplay->scorebox->score > 0 && gameplay->scorebox->scoreadder == 0;
    }));
    WriteText(install.root + "played.txt",
              pick->word + " " + std::to_string(gameplay->scorebox->score));
    const unsigned long window = GameWindow(install.root + "window.txt");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(DestroyWindow(window));
    RunFor(5000);
  }

 private:
  std::optional<WindowManager> manager_;
};

TEST_P(WindowDestroyedInARound, EndsTheProgramAsACloseDoesAndKeepsTheGame) {
  const pid_t child = fork();
  if (child == 0) {
    PlayAWordThenLoseTheWindow();
    _exit(HasFailure() ? 3 : 4);  // 4: the game went on
  }
  ASSERT_GT(child, 0);
  EXPECT_EQ(testsupport::WaitFor(child, 120000), 0);
  const std::string played = ReadText(install.root + "played.txt");
  ASSERT_FALSE(played.empty()) << "no word was played";
  const std::string word = played.substr(0, played.find(' '));
  const int score = std::stoi(played.substr(played.find(' ') + 1));
  EXPECT_TRUE(install.Has("goodexit.dat"));
  ExpectNoErrorReported(install);
  const std::optional<TPlayerDat> dat = ReadDat(install.Writable() + "profiles/Anna.dat");
  ASSERT_TRUE(dat);
  EXPECT_EQ(dat->game.score, score);
  EXPECT_EQ(dat->numWords, 1);
  EXPECT_EQ(dat->bestWord, word);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WindowDestroyedInARound, ::testing::Values(false, true),
                         WindowManagerName);

}  // namespace
