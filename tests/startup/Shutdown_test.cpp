// Shutdown: what it saves and writes, and that it never throws and never
// repeats a step when entered again.
#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "game/round/TGamePlay.h"
#include "platform/Files.h"
#include "profiles/QVProfile.h"
#include "program/ProgramEntry.h"
#include "startup/ConfigFile.h"
#include "startup/Shutdown.h"
#include "util/TIniFile.h"

namespace {

class ShutdownTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The framework is started so that shutdown has channels to release. Errors are logged into
    // the writable folder.
    StartFramework();
    ccErrorPath = WritableDir();
    // With no steps recorded as done, ShutdownWork runs every step.
    ShutdownStepsDone = 0;
    ConfigIniLoaded = 0;
    FirstRun = 1;
    gameplay = nullptr;
    currentProfile = nullptr;
  }
  void TearDown() override {
    gameplay = nullptr;
    currentProfile = nullptr;
    ShutdownStepsDone = 0;
    ccErrorPath.clear();
    GameFixture::TearDown();
  }
  // A player whose saves are counted.
  void MakePlayer() {
    currentProfile = std::make_shared<QVProfile>();
    currentProfile->savedata = std::make_shared<TSaveData>();
    // Each save returns the new count, so a test can tell how many times the player was saved.
    currentProfile->SaveFunction = [this] { return ++saves; };
  }
  std::string Config() const { return testsupport::ReadText(WritableDir() + "config.ini"); }
  bool GoodExit() const {
    return platform::fileType(WritableDir() + "goodexit.dat") == platform::FileType::File;
  }
  int saves = 0;
};

TEST_F(ShutdownTest, EveryStepRuns) {
  ConfigIniStart(WritableDir());
  MakePlayer();
  // One pass saves the player, writes the exit marker, releases the channels, clears FirstRun in
  // the config file and leaves ExitStatus at 0.
  ShutdownWork();
  EXPECT_EQ(saves, 1) << "no game running: the player is saved";
  EXPECT_TRUE(GoodExit());
  EXPECT_EQ(Game->Channels, nullptr);
  EXPECT_EQ(FirstRun, 0);
  EXPECT_NE(Config().find("FIRSTRUN=0\r\n"), std::string::npos);
  EXPECT_EQ(ExitStatus, 0);
}

TEST_F(ShutdownTest, ThePlayerIsSavedOnlyWhenTheGameAllowsIt) {
  struct {
    bool player;
    bool savedata;
    int gameState;  // -1: no game
    // No player, or a player without save data, means no save. With save data, the player is saved
    // when there is no game and in the normal, guessing and tutorial states.
    int saves;
  } cases[] = {
      {false, false, -1, 0},
      {true, false, -1, 0},
      {true, true, -1, 1},
      {true, true, TGamePlay::stateNormal, 1},
      {true, true, TGamePlay::stateGuessing, 1},
      {true, true, TGamePlay::stateTutorial, 1},
      // From the victory on, the round is first ended as its panel would
      // end it, which needs a whole game: the leaving tests play those.
  };
  for (const auto& c : cases) {
    saves = 0;
    // Cleared for each case, or the second ShutdownWork would treat every step as done.
    ShutdownStepsDone = 0;
    currentProfile = nullptr;
    if (c.player) MakePlayer();
    if (c.player && !c.savedata) currentProfile->savedata = nullptr;
    gameplay = nullptr;
    if (c.gameState >= 0) {
      gameplay = std::make_shared<TGamePlay>();
      gameplay->state = c.gameState;
    }
    ShutdownWork();
    EXPECT_EQ(saves, c.saves) << "state " << c.gameState;
    EXPECT_TRUE(GoodExit());
  }
}

TEST_F(ShutdownTest, AFailingStepIsLoggedAndTheRestStillRuns) {
  ConfigIniStart(WritableDir());
  MakePlayer();
  // The thrown error is caught and logged, and ExitStatus becomes 1. The later steps still write
  // the marker and the config file.
  currentProfile->SaveFunction = []() -> int {
    throw platform::RuntimeError("Could not save the file x");
  };
  EXPECT_NO_THROW(ShutdownWork());
  EXPECT_TRUE(GoodExit());
  EXPECT_NE(Config().find("FIRSTRUN=0"), std::string::npos);
  EXPECT_EQ(ExitStatus, 1);
  EXPECT_NE(testsupport::ReadText(WritableDir() + "ErrorLog.txt").find("Could not save the file x"),
            std::string::npos);
}

TEST_F(ShutdownTest, TheFirstErrorStaysInTheLog) {
  ConfigIniStart(WritableDir());
  // An error is already logged and ExitStatus is already 1. The config write that then fails must
  // not push the first message out of the log.
  ExitStatus = 1;
  ccErrorLog("(9) The first error");
  // The config file cannot be replaced: a folder stands in its place.
  platform::deleteFile(WritableDir() + "config.ini");
  platform::createDir(WritableDir() + "config.ini", false);
  EXPECT_NO_THROW(ShutdownWork());
  EXPECT_TRUE(GoodExit());
  EXPECT_NE(testsupport::ReadText(WritableDir() + "ErrorLog.txt").find("(9) The first error"),
            std::string::npos);
}

TEST_F(ShutdownTest, EnteredAgainItSkipsWhatItAlreadyDid) {
  ConfigIniStart(WritableDir());
  MakePlayer();
  int goodExits = 0;
  // The inner call starts after the save step has been counted as done. So it skips the save, runs
  // the later steps and writes the marker before the save returns.
  currentProfile->SaveFunction = [&] {
    ++saves;
    // Shutdown entered from inside its own first step.
    ShutdownWork();
    goodExits += GoodExit() ? 1 : 0;
    return 0;
  };
  ShutdownWork();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(goodExits, 1) << "the inner Shutdown ran the steps after the first";
  platform::deleteFile(WritableDir() + "goodexit.dat");
  // Every step is now done, so this third entry neither saves nor writes the deleted marker again.
  ShutdownWork();
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(GoodExit()) << "a third entry repeats nothing";
}

TEST_F(ShutdownTest, AConfigFileNeverReadIsNotWritten) {
  // ConfigIniLoaded is 0 from SetUp, so no config file is written under any name.
  ShutdownWork();
  EXPECT_TRUE(GoodExit());
  EXPECT_EQ(platform::fileType(WritableDir() + "config.ini"), platform::FileType::None);
  EXPECT_EQ(platform::fileType(WritableDir() + ".ini"), platform::FileType::None);
  EXPECT_EQ(platform::fileType(".ini"), platform::FileType::None);
}

}  // namespace
