// The config file: its nine keys, first start, reading back, and the
// background's range.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/GameFixture.h"
#include "platform/Files.h"
#include "startup/ConfigFile.h"
#include "util/TIniFile.h"

namespace {

class ConfigFileTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // With the loaded flag cleared, each ConfigIniStart reads the file again.
    ConfigIniLoaded = 0;
    ShowTimer = 1;
    CurrentBackground = 0;
    showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 =
        showtutorial5 = 1;
    // Every working value is set to its default, so any change seen afterwards comes from the
    // file.
    FirstRun = 1;
  }
  std::string Path() const { return home.path() + "config.ini"; }
};

// Nine keys in the order the file is always rewritten, each line ending in CRLF, with TUTORIAL0
// after TUTORIAL5 and FIRSTRUN last.
const char* const kDefaults =
    "SHOWTIMER=1\r\nBACKGROUND=0\r\nTUTORIAL1=1\r\nTUTORIAL2=1\r\nTUTORIAL3=1\r\n"
    "TUTORIAL4=1\r\nTUTORIAL5=1\r\nTUTORIAL0=1\r\nFIRSTRUN=1\r\n";

TEST_F(ConfigFileTest, AFirstStartWritesTheDefaults) {
  ConfigIniStart(home.path());
  EXPECT_EQ(testsupport::ReadText(Path()), kDefaults);
  // The user's default permissions: not open to every account.
  struct stat info {};
  ASSERT_EQ(stat(Path().c_str(), &info), 0);
  // umask can only be read by setting it, so the second call puts the old mask back.
  const mode_t mask = umask(0);
  umask(mask);
  // With a mask of 022 this expects 0644.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(ConfigIniLoaded, 1);
  EXPECT_EQ(CurrentBackground, 0);
  EXPECT_EQ(FirstRun, 1);
}

TEST_F(ConfigFileTest, TheFileIsReadBackAndRewrittenInKeyOrder) {
  // The keys match without regard to case. The unknown key is dropped on the rewrite, and " 0"
  // keeps its space until an update writes the working value.
  testsupport::WriteText(Path(),
                         "firstrun=0\nTutorial0=0\nSHOWTIMER= 0\nTUTORIAL3=0\nUNKNOWN=7\n");
  ConfigIniStart(home.path());
  EXPECT_EQ(FirstRun, 0);
  EXPECT_EQ(showtutorial0, 0);
  EXPECT_EQ(ShowTimer, 0);
  EXPECT_EQ(showtutorial3, 0);
  EXPECT_EQ(showtutorial1, 1);
  EXPECT_EQ(testsupport::ReadText(Path()),
            "SHOWTIMER= 0\r\nBACKGROUND=0\r\nTUTORIAL1=1\r\nTUTORIAL2=1\r\nTUTORIAL3=0\r\n"
            "TUTORIAL4=1\r\nTUTORIAL5=1\r\nTUTORIAL0=0\r\nFIRSTRUN=0\r\n");
  // An update writes the working values.
  CurrentBackground = 4;
  showtutorial5 = 0;
  // The update writes the in-memory values, so "SHOWTIMER= 0" becomes "SHOWTIMER=0".
  ConfigIniUpdate();
  EXPECT_EQ(testsupport::ReadText(Path()),
            "SHOWTIMER=0\r\nBACKGROUND=4\r\nTUTORIAL1=1\r\nTUTORIAL2=1\r\nTUTORIAL3=0\r\n"
            "TUTORIAL4=1\r\nTUTORIAL5=0\r\nTUTORIAL0=0\r\nFIRSTRUN=0\r\n");
}

TEST_F(ConfigFileTest, AByteOrderMarkBeforeTheFirstKeyIsSkipped) {
  testsupport::WriteText(Path(), "\xEF\xBB\xBF" "BACKGROUND=3\r\nSHOWTIMER=0\r\n");
  ConfigIniStart(home.path());
  EXPECT_EQ(CurrentBackground, 3);
  EXPECT_EQ(ShowTimer, 0);
}

TEST_F(ConfigFileTest, TheBackgroundIsOneOfTheFiveOrTakingTurns) {
  struct {
    const char* value;
    int background;
  } cases[] = {{"3", 3}, {"5", 5}, {"0", 0}, {"4 pictures", 4}, {" 2", 2}, {"two", 0},
               {"", 0},  {"6", 0}, {"-1", 0}, {"99999", 0}};
  for (const auto& c : cases) {
    // Starting each case from 1 makes a fallback to 0 visible.
    CurrentBackground = 1;
    testsupport::WriteText(Path(), std::string("BACKGROUND=") + c.value + "\n");
    ConfigIniStart(home.path());
    EXPECT_EQ(CurrentBackground, c.background) << '"' << c.value << '"';
  }
}

TEST_F(ConfigFileTest, AConfigFileWithoutANameIsNeverWritten) {
  // Filled but never started, the table has no path, so an update writes no file, either as ".ini"
  // in the working folder or in home.
  ConfigIniFill();
  ConfigIniUpdate();
  EXPECT_EQ(platform::fileType(".ini"), platform::FileType::None);
  EXPECT_EQ(platform::fileType(home.path() + "config.ini"), platform::FileType::None);
  EXPECT_EQ(ConfigIni->Count(), 9);
}

}  // namespace
