// The real program in a real window (under Xvfb): it starts on the built data,
// runs its fixed-rate loop, pauses, changes screens behind fades, switches to
// full screen and back, and ends through its shutdown; a start after a run
// that changed a setting and never ended restores the settings.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TScreen.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"
#include "startup/GameInits.h"
#include "startup/Shutdown.h"
#include "util/ccIni.h"

extern char** environ;

namespace {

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

bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr; }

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
  static void Key(platform::EventId id, int code) { platform::postEvent({id, code}); }
  static void Press(std::initializer_list<int> codes) {
    for (int code : codes) Key(platform::EventId::KeyDown, code);
  }
  static void Release(std::initializer_list<int> codes) {
    for (int code : codes) Key(platform::EventId::KeyUp, code);
  }

  Install install;
};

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

  // Home: the picture dims and shows "paused".
  Press({36});
  ASSERT_TRUE(RunFor(50));
  Release({36});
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
  Press({36});
  ASSERT_TRUE(RunFor(50));
  Release({36});
  EXPECT_EQ(Game->Paused, 0);

  // Enter on the title: the play-mode screen behind a fade; Escape back.
  Press({13});
  ASSERT_TRUE(RunUntil([] { return Game->GameFade->Active == 1; }));
  Release({13});
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen; }));
  EXPECT_TRUE(RunUntil([] { return Game->GameFade->Active == 0; }));
  Press({27});
  EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen; }));
  Release({27});

  // Alt+Enter: full screen, saved with the change marker; and back.
  Press({164, 13});
  ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 1; }));
  Release({164, 13});
  EXPECT_NE(platform::graphicsDepth(), 0);
  EXPECT_EQ(ccReadIniLine(IniFile(), "FULL SCREEN"), "1");
  EXPECT_TRUE(install.Has("inichanged.dat"));
  Press({165, 13});
  ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 0; }));
  Release({165, 13});
  EXPECT_EQ(platform::graphicsDepth(), 0);

  // Ctrl+Q: the exit fade, then the loop ends and the shutdown marks the exit.
  Press({162, 81});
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
  Press({164, 13});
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
