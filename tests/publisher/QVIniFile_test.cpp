/*
 * Checks the preferences file: Add declares each known key with its default, and Load reads
 * FileName plus '.ini' from disk or from the archive, taking values only for declared keys. Load's
 * first argument also saves the result back, and a missing file, or one that cannot be written,
 * throws platform::RuntimeError.
 */
#include <filesystem>

#include "PublisherFixture.h"
#include "platform/System.h"
#include "publisher/QVIniFile.h"
#include "startup/pakfile/TPakFileManager.h"
#include "support/TextFiles.h"
#include "util/Globals.h"

namespace {

using testsupport::ReadText;

class QVIniFileTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    // No extension here: '.ini' is added on load and on save.
    ini.FileName = dir.path() + "prefs";
    ini.Add("Volume", "5");
    ini.Add("KEY", "a");
    ini.Add("TITLE", "none");
    ini.Add("ENABLED", "1");
    // TWICE and twice become two lines of one key: names are kept in upper case, as
    // value("VOLUME") below finds the key added as "Volume".
    ini.Add("TWICE", "x");
    ini.Add("twice", "y");
  }
  void TearDown() override {
    pakManager.reset();
    DebugInt = 0;
    PublisherTest::TearDown();
  }
  // Returns "?" for a name no line has, so a missing key is told apart from an empty value.
  std::string value(const std::string& name) const {
    for (const TIniLine& l : ini.Lines)
      if (l.Name == name) return l.Value;
    return "?";
  }
  QVIniFile ini;
};

TEST_F(QVIniFileTest, LoadTakesTheValuesOfTheKeysItKnows) {
  // One rule per line: case is ignored in names, a trailing space makes another name, a value runs
  // from the first '=', a line without '=' gives an empty value, and an undeclared key is dropped.
  writeFile("prefs.ini", "volume=7\r\nKEY = 5\nTITLE=a=b\nENABLED\nTWICE=z\nOTHER=1\n");
  ini.Load(0, 0);
  EXPECT_EQ(value("VOLUME"), "7");
  EXPECT_EQ(value("KEY"), "a");  // "KEY " is another key
  EXPECT_EQ(value("TITLE"), "a=b");
  EXPECT_EQ(value("ENABLED"), "");
  EXPECT_EQ(ini.Lines[4].Value, "z");  // both entries of a key
  EXPECT_EQ(ini.Lines[5].Value, "z");
  EXPECT_EQ(ini.Count(), 6);           // unknown lines are dropped
  EXPECT_EQ(ReadText(dir.file("prefs.ini")).substr(0, 10), "volume=7\r\n");  // not saved

  // With a first argument of 1 the file is rewritten in the order the keys were added, with names
  // in upper case and CRLF after each line.
  ini.Load(1, 0);
  EXPECT_EQ(ReadText(dir.file("prefs.ini")),
            "VOLUME=7\r\nKEY=a\r\nTITLE=a=b\r\nENABLED=\r\nTWICE=z\r\nTWICE=z\r\n");
}

// Saved as UTF-8, read back as UTF-8: a value beyond ASCII comes back as it
// went in, however often the file is loaded and saved.
TEST_F(QVIniFileTest, ValuesBeyondAsciiSurviveLoadAndSave) {
  const std::string title = "Ren\xC3\xA9" "e \xE2\x80\x94 \xC5\x81\xC3\xB3" "d\xC5\xBA";
  writeFile("prefs.ini", "TITLE=" + title + "\r\n");
  for (int round = 0; round < 3; ++round) {
    ini.Load(1, 0);
    EXPECT_EQ(value("TITLE"), title) << round;
  }
  EXPECT_EQ(ReadText(dir.file("prefs.ini")),
            "VOLUME=5\r\nKEY=a\r\nTITLE=" + title + "\r\nENABLED=1\r\nTWICE=y\r\nTWICE=y\r\n");
  // A byte that is no UTF-8 is still one character, as before.
  writeFile("prefs.ini", "TITLE=caf\xE9\n");
  // The lone byte is not valid UTF-8; it is read as one character and kept as the two bytes shown.
  ini.Load(0, 0);
  EXPECT_EQ(value("TITLE"), "caf\xC3\xA9");
}

TEST_F(QVIniFileTest, AMissingFileOrAnUnwritableOneIsFatal) {
  try {
    ini.Load(0, 0);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading file " + dir.path() + "prefs.ini");
  }
  // Saving into a folder that does not exist fails: the message carries the path with its prefix,
  // and DebugInt is set, which TearDown resets.
  ini.FileName = dir.path() + "missing/prefs";
  try {
    ini.Save();
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Failed to save file utf8::" + dir.path() + "missing/prefs.ini");
    EXPECT_EQ(DebugInt, 5007);
  }
}

TEST_F(QVIniFileTest, TheFileCanComeFromTheArchive) {
  // The file starts with a byte-order mark, and the VOLUME key is still matched after it.
  writeFile("resources/prefs.ini", "\xEF\xBB\xBFVOLUME=9\n");
  pakManager = TPakFileManager::Create(dir.path() + "resources/", ".pak");
  // 'Prefs' still finds prefs.ini in the archive.
  ini.FileName = "Prefs";
  ini.Load(0, 1);
  EXPECT_EQ(value("VOLUME"), "9");
  ini.FileName = "absent";
  try {
    ini.Load(0, 1);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Could not read file 'absent.ini'");
  }
}

}  // namespace
