// The system asks the real program to end: a termination signal at any
// moment (during the splash's fades, the loading screen, the title), or the
// display going away. Each time the program ends through Shutdown (the
// clean-exit marker and the config file of a finished first run show it),
// with a line on standard error.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/System.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace {

using testsupport::Program;
using testsupport::ReadText;
using testsupport::TempDir;
using testsupport::VirtualDisplay;

class EndRequestsWindowedTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(display.name().empty()) << "Xvfb did not start"; }
  std::vector<std::string> Env() const {
    return {display.env(), "XDG_DATA_HOME=" + home.path() + "xdg", "QUILLMARK_HEADLESS=1",
            "ALSOFT_DRIVERS=null"};
  }
  std::string Writable() const { return home.path() + "xdg/Quorvane Games/Quillmark/"; }
  std::string Log() const { return ReadText(home.file("game.log")); }
  // What Shutdown leaves behind.
  void ExpectShutdownRan() {
    EXPECT_EQ(platform::fileType(Writable() + "goodexit.dat"), platform::FileType::File) << Log();
    EXPECT_NE(ReadText(Writable() + "config.ini").find("FIRSTRUN=0\r\n"), std::string::npos)
        << Log();
  }

  TempDir home;
  VirtualDisplay display;
};

TEST_F(EndRequestsWindowedTest, TerminationSignalsEndThroughShutdownAtAnyMoment) {
  struct Case {
    int signal;
    const char* name;
    int afterMs;  // the splash fades in and out during the first seconds
  } cases[] = {{SIGTERM, "SIGTERM", 1500}, {SIGINT, "SIGINT", 700}, {SIGHUP, "SIGHUP", 4000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::deleteDir(home.path() + "xdg", true);
    Program game({std::string(QUILL_BIN_DIR) + "/quillmark"}, Env(), home.file("game.log"));
    platform::delay(c.afterMs);
    ASSERT_EQ(game.Wait(0), -1) << "the game ended early:\n" << Log();
    kill(game.pid(), c.signal);
    // Well within this: a second at most, however busy the game.
    ASSERT_EQ(game.Wait(10000), 0) << Log();
    EXPECT_NE(Log().find(std::string("asked to end (") + c.name + ")"), std::string::npos)
        << Log();
    ExpectShutdownRan();
  }
}

TEST_F(EndRequestsWindowedTest, ALostDisplayEndsThroughShutdown) {
  Program game({std::string(QUILL_BIN_DIR) + "/quillmark"}, Env(), home.file("game.log"));
  platform::delay(4000);
  ASSERT_EQ(game.Wait(0), -1) << "the game ended early:\n" << Log();
  display.Close();
  EXPECT_EQ(game.Wait(10000), 1) << "it must end, not spin:\n" << Log();
  EXPECT_NE(Log().find("the display went away"), std::string::npos) << Log();
  ExpectShutdownRan();
}

}  // namespace
