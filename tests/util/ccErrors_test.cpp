// Failure reports, the error log, checked loading and path helpers.
#include <functional>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "platform/ImageCodec.h"
#include "util/ccErrors.h"
#include "util/ccStrings.h"

namespace {

using testsupport::ReadText;

class ErrorsTest : public testsupport::GameFixture {
 protected:
  // Points ccErrorPath at this test's home, so ErrorLog.txt lands there. TearDown clears it
  // because it is a global that later tests would inherit.
  void SetUp() override {
    GameFixture::SetUp();
    ccErrorPath = home.path();
  }
  void TearDown() override {
    ccErrorPath.clear();
    GameFixture::TearDown();
  }
};

TEST(ccErrors, PathHelpers) {
  // A slash is appended only when neither "/" nor "\" already ends the path, so an empty path
  // becomes "/".
  EXPECT_EQ(ccAddSlash("data"), "data/");
  EXPECT_EQ(ccAddSlash("data/"), "data/");
  EXPECT_EQ(ccAddSlash("data\\"), "data\\");
  EXPECT_EQ(ccAddSlash(""), "/");
  EXPECT_EQ(ccAddQuotes("a b"), "\"a b\"");
  EXPECT_EQ(ccGetEnvVar("HOME"), "");
}

TEST_F(ErrorsTest, WithGraphicalErrorsOffAReportNeverReturns) {
  // ccGraphicalErrors is left unset here, so fatal and non-fatal reports alike throw RuntimeError
  // carrying the message.
  for (int fatal : {0, 1}) {
    try {
      ccRunTimeError("Something broke", fatal);
      ADD_FAILURE() << "returned";
    } catch (const platform::RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Something broke");
    }
  }
  // The log is left to whoever catches it.
  EXPECT_EQ(platform::fileType(home.path() + "ErrorLog.txt"), platform::FileType::None);
}

TEST_F(ErrorsTest, EarlyNonFatalReportLogsAndKeepsThePolledInputState) {
  ccGraphicalErrors = 1;  // no window yet: the report goes to the alert
  EXPECT_EQ(ccRunTimeError("first", 0), 0);
  // A non-fatal report leaves the polled-input switch as it found it: off here, on after enabling.
  EXPECT_EQ(ccPolledInputState, 0);
  ccEnablePolledInput();
  EXPECT_EQ(ccRunTimeError("second\nline", 0), 0);
  EXPECT_EQ(ccPolledInputState, 1);
  ccDisablePolledInput();
  // Each report rewrites the log, so only the second report is left. The newline inside its
  // message splits it over two lines after the Date and Time header.
  std::vector<std::string> lines = ccSplitStringIntoLines(ReadText(home.path() + "ErrorLog.txt"));
  ASSERT_EQ(lines.size(), 4u);  // only the last report, its message of two lines
  EXPECT_EQ(lines[0], "Date: " + platform::currentDate());
  EXPECT_EQ(lines[1].substr(0, 6), "Time: ");
  EXPECT_EQ(lines[2], "second");
  EXPECT_EQ(lines[3], "line");
  // The length is 6 for "Date: ", 11 for the date text as the test assumes, and 2 for the CR LF
  // that ends the header line.
  EXPECT_EQ(ReadText(home.path() + "ErrorLog.txt").substr(0, 6 + 11 + 2),
            "Date: " + platform::currentDate() + "\r\n");
}

TEST_F(ErrorsTest, FatalEarlyReportRaisesForTheTopLevelHandler) {
  ccGraphicalErrors = 1;
  ::testing::internal::CaptureStderr();
  try {
    ccRunTimeError("Cannot go on", 1);
    ADD_FAILURE() << "returned";
  } catch (const platform::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Cannot go on");
  }
  // The handler alerts and logs it, once.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(platform::fileType(home.path() + "ErrorLog.txt"), platform::FileType::None);
}

TEST_F(ErrorsTest, LoadersLowerCaseOnlyBelowTheDataFolder) {
  // An install folder with capitals of its own.
  Game->DataPrefix = home.path() + "Install Dir/share/quillmark/";
  const std::string file = Game->DataPrefix + "data/graphics/title.png";
  platform::createDir(platform::extractDir(file), true);
  ASSERT_TRUE(platform::savePng(platform::Pixmap(4, 3, 0xFF102030u), file));
  // The request asks for "Graphics/Title.PNG", but the file was saved in lower case. The loader
  // lowers only the part after DataPrefix, so it finds the file while the capitals in the install
  // folder are kept.
  auto image = ccLoadBitmap(Game->DataPrefix + "data/Graphics/Title.PNG", -1);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 4);
  EXPECT_EQ(ccDataPathLower(Game->DataPrefix + "DATA/X.PNG"), Game->DataPrefix + "data/x.png");
  // A relative path under the data folder is lowered whole, and an absolute path outside
  // DataPrefix is returned unchanged.
  EXPECT_EQ(ccDataPathLower("Data/X.PNG"), "data/x.png");
  EXPECT_EQ(ccDataPathLower("/Elsewhere/X.PNG"), "/Elsewhere/X.PNG");

  // Each loader is aimed at a file that does not exist. Its message is a phrase naming the kind of
  // load, followed by the path exactly as it was asked for.
  struct Case {
    std::function<void()> load;
    std::string message;
  } cases[] = {
      {[&] { ccLoadBitmap(Game->DataPrefix + "data/Missing.png", -1); },
       "Error loading bitmap " + Game->DataPrefix + "data/Missing.png"},
      {[&] { ccLoadAnimBitmap(Game->DataPrefix + "data/Anim.png", 8, 8, 0, 2, -1); },
       "Error loading anim bitmap " + Game->DataPrefix + "data/Anim.png"},
      {[&] { ccLoadFile(Game->DataPrefix + "data/Words"); },
       "Error loading file " + Game->DataPrefix + "data/Words"},
      {[&] { ccLoadSample(Game->DataPrefix + "data/Click.wav", 0); },
       "Error loading sample " + Game->DataPrefix + "data/Click.wav"},
  };
  // With graphical errors off, every loading failure comes back as a RuntimeError.
  for (const Case& c : cases) {
    try {
      c.load();
      ADD_FAILURE() << c.message;
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(ErrorsTest, FileQueries) {
  // A directory counts as existing, as a file does.
  EXPECT_EQ(ccFileExists(home.path()), 1);
  testsupport::WriteText(home.path() + "f.txt", "x");
  EXPECT_EQ(ccFileExists(home.path() + "f.txt"), 1);
  EXPECT_EQ(ccFileExists(home.path() + "g.txt"), 0);
  // The test binary's own name, with its directory stripped, is expected to be util_tests.
  EXPECT_EQ(platform::stripDir(ccAppFileNonDebug()), "util_tests");
}

}  // namespace
