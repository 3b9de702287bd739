/*
 * Checks the level helpers against real files. qcGetNextLevelFileName steps a numbered level file
 * to the next existing one or falls back to the first, and qcTrimLeadingZeros strips zeros. The
 * completed-levels INI file is loaded, normalised and rewritten by qcCreateCompletedIniFileObject,
 * and qcAddLevelAsCompleted updates it. The level helper writes placeholder .lvl files so the
 * existence checks have something to find.
 */
#include <filesystem>

#include "PublisherFixture.h"
#include "publisher/qcLevels.h"
#include "util/TIniFile.h"
#include "support/Bounded.h"
#include "support/TextFiles.h"

namespace {

using testsupport::ReadText;

class qcLevelsTest : public PublisherTest {
 protected:
  void level(const std::string& name) { writeFile("levels/" + name + ".lvl", "x"); }
};

TEST_F(qcLevelsTest, TheNextLevelOrBackToTheFirst) {
  // Only these four levels exist, so a step to any other number falls back to the first.
  for (const char* name : {"001", "010", "100", "1000"}) level(name);
  const std::string prefix = dir.path() + "levels/";
  struct Case {
    const char* current;
    int last;
    const char* expected;
  };
  // The number is incremented and keeps its width, 999 growing to 1000. A number past the last, a
  // missing file or a non-numeric name returns the first level.
  const Case cases[] = {
      {"009", 20, "010"},   {"010", 20, "001"},  // 011 does not exist
      {"099", 200, "100"},  {"999", 1200, "1000"},
      {"020", 20, "001"},   {"000", 20, "001"},  {"intro", 20, "001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qcGetNextLevelFileName(prefix + c.current + ".lvl", prefix, "lvl", c.last, "001"),
              prefix + c.expected + ".lvl")
        << c.current;
  }
}

TEST_F(qcLevelsTest, LeadingZerosGo) {
  const std::pair<const char*, const char*> cases[] = {
      {"007", "7"}, {"010", "10"}, {"100", "100"}, {"000", ""}, {"", ""}, {"0a0", "a0"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(qcTrimLeadingZeros(in), out) << in;
}

TEST_F(qcLevelsTest, TheCompletedFileIsReadAndWrittenBackAtOnce) {
  const std::string name = dir.path() + "done";
  // A missing file is created empty on the spot.
  auto empty = qcCreateCompletedIniFileObject(name);
  EXPECT_EQ(empty->Count(), 0);
  EXPECT_TRUE(std::filesystem::exists(name + ".ini"));  // created

  // Names are upper-cased and split at the first '='. A line without '=' gets an empty value, a
  // blank line becomes an entry with both parts empty, and the whole file is rewritten with CRLF
  // endings.
  writeFile("done.ini", "005=1\r\na=b=c\nabc\n\na01=0\na01=1\n");
  auto ini = qcCreateCompletedIniFileObject(name);
  ASSERT_EQ(ini->Count(), 6);
  EXPECT_EQ(ini->Lines[0].Name, "005");
  EXPECT_EQ(ini->Lines[0].Value, "1");
  EXPECT_EQ(ini->Lines[1].Name, "A");
  EXPECT_EQ(ini->Lines[1].Value, "b=c");
  EXPECT_EQ(ini->Lines[2].Name, "ABC");
  EXPECT_EQ(ini->Lines[2].Value, "");
  EXPECT_EQ(ini->Lines[4].Name, "A01");  // a key given twice is kept twice
  EXPECT_EQ(ini->Lines[5].Name, "A01");
  EXPECT_EQ(ReadText(name + ".ini"), "005=1\r\nA=b=c\r\nABC=\r\n=\r\nA01=0\r\nA01=1\r\n");

  // Reopening never re-encodes what it wrote.
  writeFile("done.ini", "caf\xc3\xa9=1\n");
  // Opening twice checks that the second open leaves the bytes of the first rewrite as they are.
  qcCreateCompletedIniFileObject(name);
  qcCreateCompletedIniFileObject(name);
  EXPECT_EQ(ReadText(name + ".ini"), "CAF\xc3\x89=1\r\n");
}

TEST_F(qcLevelsTest, RecordingAValueReplacesTheLevelsOldEntries) {
  const std::string name = dir.path() + "done";
  writeFile("done.ini", "004=1\n005=0\n006=1\n");
  // The level's name is taken from the path without its folder or extension; every old entry for
  // it is removed and the new one is appended at the end.
  qcAddLevelAsCompleted(name, dir.path() + "levels/005.lvl", "1");
  EXPECT_EQ(ReadText(name + ".ini"), "004=1\r\n006=1\r\n005=1\r\n");
  qcAddLevelAsCompleted(name, "005.lvl", "1");  // already so: the file keeps its lines
  EXPECT_EQ(ReadText(name + ".ini"), "004=1\r\n006=1\r\n005=1\r\n");
  qcAddLevelAsCompleted(name, "a01.lvl", "1");
  EXPECT_EQ(ReadText(name + ".ini"), "004=1\r\n006=1\r\n005=1\r\nA01=1\r\n");
}

// A damaged file that holds the level a great many times: its old entries
// go in one pass (one pass each took minutes), and one entry is left.
TEST_F(qcLevelsTest, ManyEntriesOfTheLevelGoInOnePass) {
  const std::string name = dir.path() + "done";
  std::string lines;
  // RunBounded must see the call finish, so the removal has to pass over these 200000 entries once
  // rather than once per entry.
  for (int i = 0; i < 200000; ++i) lines += "007=0\r\n";
  writeFile("done.ini", lines + "008=1\r\n");
  auto run = testsupport::RunBounded([&] {
    qcAddLevelAsCompleted(name, "007.lvl", "1");
    return ReadText(name + ".ini");
  });
  EXPECT_TRUE(run.finished) << run.text.substr(0, 100);
  EXPECT_EQ(run.text, "008=1\r\n007=1\r\n");
}

}  // namespace
