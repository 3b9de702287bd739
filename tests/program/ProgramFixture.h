// The real program under test: an install tree with the program and a copy
// of the built data set, the program run as its own process, and the program
// run inside the test process on the real window (under Xvfb), with frames of
// its main loop until a condition holds.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TDialogTextInput.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "profiles/QVProfile.h"
#include "program/ProgramEntry.h"
#include "startup/GameInits.h"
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

}  // namespace programtest
