// The real program under test: an install tree with the program and a copy
// of the built data set, the program run as its own process, and the program
// run inside the test process on the real window (under Xvfb), with frames of
// its main loop until a condition holds, played through its own input.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/round/GameHelpers.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/round/TWordList.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TButton.h"
#include "gui/TDialogTextInput.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"
#include "program/ProgramEntry.h"
#include "startup/GameInits.h"
#include "startup/Shutdown.h"
#include "support/ProgramRun.h"
#include "util/ccErrors.h"
#include "util/ccSystem.h"

extern char** environ;

namespace programtest {

using testsupport::ReadText;
using testsupport::WriteText;

// An install tree with the program, a copy of the built data set and a home.
// The settings start in a window, as the tests below expect.
class Install {
 public:
  Install() {
    root = dir.path();
    data = root + "share/quillmark/data/";
    platform::createDir(root + "bin", true);
    std::filesystem::copy_file(QUILL_BIN_DIR "/quillmark", root + "bin/quillmark");
    platform::createDir(root + "share", true);
    std::filesystem::copy(QUILL_SHARE_DIR, root + "share/quillmark",
                          std::filesystem::copy_options::recursive);
    std::string ini = ReadText(data + "default.ini");
    const std::string full = "FULL SCREEN=1";
    ini.replace(ini.find(full), full.size(), "FULL SCREEN=0");
    WriteText(data + "default.ini", ini);
    platform::createDir(root + "xdg", true);
  }
  std::string Writable() const { return root + "xdg/Quorvane Games/Quillmark/"; }
  bool Has(const std::string& name) const {
    return platform::fileType(Writable() + name) == platform::FileType::File;
  }

  testsupport::TempDir dir;
  std::string root, data;
};

// The program as its own process, its standard error kept in a file.
class Program {
 public:
  explicit Program(const Install& install) : errors_(install.root + "stderr.txt") {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry = *e;
      if (entry.rfind("XDG_DATA_HOME=", 0) == 0 || entry.rfind("ALSOFT_", 0) == 0) continue;
      env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + install.root + "xdg");
    env.push_back("QUILLMARK_HEADLESS=1");
    env.push_back("ALSOFT_DRIVERS=null");
    env.push_back("ALSOFT_CONF=/dev/null");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = install.root + "bin/quillmark";
    char* argv[] = {exe.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    started_ = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (started_ && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return started_; }
  std::string Errors() const { return ReadText(errors_); }
  void Signal(int sig) { kill(pid_, sig); }
  // The exit status, or -1 when it has not ended within the time.
  int WaitForExit(int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  std::string errors_;
  pid_t pid_ = 0;
  bool started_ = false, ended_ = false;
};

inline bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr; }

// The game's window once it shows (0 when it does not within ten seconds);
// `log` is a scratch file.
inline unsigned long GameWindow(const std::string& log) {
  for (int tries = 0; tries < 100; ++tries) {
    if (testsupport::WaitFor(testsupport::Spawn({"xdotool", "search", "--onlyvisible", "--name",
                                                 "Quillmark"},
                                                {}, log),
                             5000) == 0) {
      const std::string found = ReadText(log);
      if (!found.empty()) return std::stoul(found);
    }
    platform::delay(100);
  }
  return 0;
}

// A window manager (openbox) on the display while the object lives.
class WindowManager {
 public:
  WindowManager() : pid_(testsupport::Spawn({"openbox"}, {}, "/dev/null")) {
    // Managing once it has put up its check window on the root.
    for (int i = 0; i < 50 && pid_ > 0 && !up_; ++i) {
      up_ = testsupport::RunTool({"sh", "-c",
                                  "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"},
                                 {}) == 0;
      if (!up_) platform::delay(100);
    }
  }
  ~WindowManager() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  // False when openbox did not start within five seconds.
  bool up() const { return up_; }

 private:
  pid_t pid_;
  bool up_ = false;
};

// The game run inside the test process, on the real window.
class InProcessGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "no display";
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_CONF", "/dev/null", 1);
    platform::overrideExecutableDir(install.root + "bin/");
    platform::overrideUserDataDir(install.root + "xdg");
    platform::overrideSharedDataDir(install.root + "shared");
    platform::init(platform::Backend::Sdl);
    ProgramStartUp();
  }
  void TearDown() override {
    Game.reset();
    platform::shutdown();
    platform::overrideExecutableDir("");
    platform::overrideUserDataDir("");
    platform::overrideSharedDataDir("");
    ccGraphicalErrors = 1;
  }
  void Start() {
    GameInits();
    Game->FixedRateLogic->Init();
    Game->NoTimingTicks = 3;
  }
  // Frames of the main loop for a while; false once the loop has ended.
  bool RunFor(int milliseconds) {
    int64_t end = platform::millisecs() + milliseconds;
    while (platform::millisecs() < end) {
      if (Game->MainLogicLoop() == -1) return false;
      Game->ScreenDraw();
    }
    return true;
  }
  // The settings ini of this process (named after the running program).
  std::string IniFile() const {
    return install.Writable() + platform::stripDir(ccAppFileNonDebug()) + ".ini";
  }
  // Frames until the condition holds (false when it did not within the time,
  // or the loop ended); the game runs on its own clock, so a slow machine only
  // takes longer.
  template <class Condition>
  bool RunUntil(Condition done, int milliseconds = 8000) {
    int64_t end = platform::millisecs() + milliseconds;
    while (!done() && platform::millisecs() < end) {
      if (Game->MainLogicLoop() == -1) return done();
      Game->ScreenDraw();
    }
    return done();
  }
  // A first run: the title asks for the first player's name; typed and
  // accepted with Enter, it makes the player.
  void NameFirstPlayer(const std::string& name) {
    ASSERT_TRUE(RunUntil([] { return TitleScreen->EnterName && TitleScreen->EnterName->Active; }));
    for (char c : name) platform::postEvent({platform::EventId::KeyChar, int(uint8_t(c))});
    ASSERT_TRUE(RunFor(100));
    Press({platform::KEY_ENTER});
    ASSERT_TRUE(RunFor(100));
    Release({platform::KEY_ENTER});
    ASSERT_TRUE(RunUntil([] { return !TitleScreen->EnterName && currentProfile; }));
    ASSERT_EQ(currentProfile->Name, name);
  }
  static void Key(platform::EventId id, int code) { platform::postEvent({id, code}); }
  static void Press(std::initializer_list<int> codes) {
    for (int code : codes) Key(platform::EventId::KeyDown, code);
  }
  static void Release(std::initializer_list<int> codes) {
    for (int code : codes) Key(platform::EventId::KeyUp, code);
  }

  Install install;
};

// Cells of a board, column first.
using Cells = std::vector<std::pair<int, int>>;

struct Pick {
  std::string word;
  Cells cells;
};

// A game played through the program's own input: the pointer moved and
// clicked as the player does, the board read and a word found on it.
class PlayedGame : public InProcessGame {
 protected:
  void SetUp() override {
    InProcessGame::SetUp();
    if (IsSkipped()) return;
    // No tutorial pages: the round is played as by a player who has seen them.
    platform::createDir(install.Writable(), true);
    WriteText(install.Writable() + "config.ini",
              "TUTORIAL0=0\r\nTUTORIAL1=0\r\nTUTORIAL2=0\r\nTUTORIAL3=0\r\nTUTORIAL4=0\r\n"
              "TUTORIAL5=0\r\n");
  }

  // The system pointer moved to a point of the picture, as the player moves it.
  bool PointAt(int x, int y) {
    platform::movePointer(x, y);
    platform::postEvent({platform::EventId::MouseMove, 0, x, y});
    return RunFor(60);
  }
  bool PressAt(int x, int y) {
    if (!PointAt(x, y)) return false;
    platform::postEvent({platform::EventId::MouseDown, 1, x, y});
    return RunFor(80);
  }
  bool ReleaseAt(int x, int y) {
    platform::postEvent({platform::EventId::MouseUp, 1, x, y});
    return RunFor(80);
  }
  bool ClickAt(int x, int y) { return PressAt(x, y) && ReleaseAt(x, y); }
  bool ClickButton(const TMenuPtr& menu, const std::string& name) {
    TButtonPtr button = menu ? menu->FindButton(name) : nullptr;
    return button && ClickAt(int(button->x) + button->w / 2, int(button->y) + button->h / 2);
  }
  static bool Settled() { return Game->GameFade->Active == 0; }

  // A first player named, then the title's "play" and a short game: its
  // first round, on the large board, dealt and open for input.
  void StartShortGame() {
    Start();
    ASSERT_TRUE(RunUntil(Settled));
    ASSERT_TRUE(RunFor(300));  // the window settles
    ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Anna"));
    ASSERT_TRUE(ClickButton(TitleScreen->Menu, "play"));
    ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen && Settled(); }));
    ASSERT_TRUE(ClickButton(PlayScreen->GameMenu, "shortmode"));
    ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && Settled(); }));
    ASSERT_TRUE(RunUntil(BoardReady, 20000)) << "the deal ends and the board takes input";
  }

  // The board dealt and open for input.
  static bool BoardReady() {
    return gameplay && gameplay->letterbox &&
           gameplay->letterbox->state == TLetterBox::stateReady &&
           gameplay->state == TGamePlay::stateNormal && states->disableButtons == 0;
  }

  // The centre of a board cell on the screen.
  static std::pair<int, int> CellAt(int column, int row) {
    const TLetterBox& board = *gameplay->letterbox;
    return {board.posx + 52 * column, board.posy + 52 * row};
  }

  // The pick dragged across with the button held, released on its last tile.
  bool DragAcross(const Pick& pick) {
    auto [x0, y0] = CellAt(pick.cells.front().first, pick.cells.front().second);
    if (!PressAt(x0, y0)) return false;
    for (size_t k = 1; k < pick.cells.size(); ++k) {
      auto [x, y] = CellAt(pick.cells[k].first, pick.cells[k].second);
      if (!PointAt(x, y) || !RunFor(60)) return false;
    }
    auto [xl, yl] = CellAt(pick.cells.back().first, pick.cells.back().second);
    return ReleaseAt(xl, yl);
  }
  // Shuffled (a try each), as a player would, until the board holds a word
  // found by FindWord, at most five times.
  std::optional<Pick> FindWordShuffling() {
    std::optional<Pick> pick = FindWord();
    for (int shuffles = 0; !pick && shuffles < 5; ++shuffles) {
      if (!ClickAt(int(gameplay->btnShuffle->x) + gameplay->btnShuffle->w / 2,
                   int(gameplay->btnShuffle->y) + gameplay->btnShuffle->h / 2) ||
          !RunUntil(BoardReady, 20000))
        return std::nullopt;
      pick = FindWord();
    }
    return pick;
  }

  // A dictionary word of touching tiles whose first letter is in the phrase,
  // found as the player would find it: by reading the board.
  static std::optional<Pick> FindWord() {
    TLetterBox& board = *gameplay->letterbox;
    const std::string& phrase = gameplay->phrasebox->phrase;
    std::optional<Pick> found;
    Pick pick;
    std::vector<std::vector<bool>> taken(size_t(board.width),
                                         std::vector<bool>(size_t(board.height)));
    auto search = [&](auto&& self, int c, int r) -> void {
      if (found || pick.cells.size() >= 5) return;
      const std::string before = pick.word;
      const std::string letter = wordlist->GetLetterFromNumber(board.letters(c, r)->letter);
      pick.word += letter == "q" ? "qu" : letter;  // the q tile is "qu"
      pick.cells.emplace_back(c, r);
      taken[size_t(c)][size_t(r)] = true;
      if (pick.cells.size() >= 3 && wordlist->IsValidWord(pick.word) == 1) found = pick;
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
          if (board.letters.Contains(c + dc, r + dr) && !taken[size_t(c + dc)][size_t(r + dr)])
            self(self, c + dc, r + dr);
      taken[size_t(c)][size_t(r)] = false;
      pick.cells.pop_back();
      pick.word = before;
    };
    for (int c = 0; c < board.width && !found; ++c)
      for (int r = 0; r < board.height && !found; ++r) {
        const std::string first = wordlist->GetLetterFromNumber(board.letters(c, r)->letter);
        if (phrase.find(first) != std::string::npos) search(search, c, r);
      }
    return found;
  }

  // After a request to end: the loop runs out, the shutdown runs, and Anna's
  // file is read back.
  void EndAndReadAnna(TPlayerDat& dat) {
    EXPECT_FALSE(RunFor(1000)) << "the loop must end";
    ShutdownWork();
    EXPECT_TRUE(install.Has("goodexit.dat"));
    auto bytes = platform::readFile(install.Writable() + "profiles/Anna.dat");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(ReadPlayerDat(*bytes, dat), 1);
  }

  // The phrase tile of character i as drawn in the current frame.
  static platform::Pixmap PhraseTile(int i) {
    const TPhraseBox& box = *gameplay->phrasebox;
    const int x = PhraseTileCentreX(box.posx, int(box.phrase.size()), i);
    Game->CurrentTScreen->Draw();
    return platform::grabPixmap(x - 6, box.posy + 40 - 6, 12, 12);
  }
  static int Differing(const platform::Pixmap& a, const platform::Pixmap& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const uint32_t p = a.read(x, y), q = b.read(x, y);
        if (std::abs(platform::argbR(p) - platform::argbR(q)) +
                std::abs(platform::argbG(p) - platform::argbG(q)) +
                std::abs(platform::argbB(p) - platform::argbB(q)) >
            60)
          ++count;
      }
    return count;
  }
  // Every flight landed and every reveal burst gone (landed letter flights
  // stay, their particles run out).
  static bool FlightsOver() {
    bool over = true;
    if (gameplay->effectBox && gameplay->effectBox->effects)
      gameplay->effectBox->effects->ForEach([&](TEffect& effect) {
        if (effect.done == 0 || effect.effecttype == 2) over = false;
      });
    return over;
  }
};

}  // namespace programtest
