// The word high-score table: the ten defaults, where a score goes, and its
// file (names as plain bytes, a 0 byte, the score), damaged or not.
#include "profiles/TWordHighScoreList.h"

#include "ProfilesFixture.h"
#include "platform/System.h"

namespace {

// Four bytes, low byte first; for example, 200 gives C8 00 00 00.
std::string Int(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((uint32_t(v) >> (8 * i)) & 255);
  return s;
}

// One record as the table's file lays it out: the name, a 0 byte, then the score.
std::string Record(const std::string& name, int score) {
  return name + std::string(1, '\0') + Int(score);
}

class WordHighScoreTest : public ProfilesTest {
 protected:
  std::shared_ptr<TWordHighScoreList> table() {
    auto list = std::make_shared<TWordHighScoreList>();
    // "word" makes the file profiles + "word.hsdat", as the first test checks.
    list->Create("word", 10);
    return list;
  }
  static std::vector<int> scores(const TWordHighScoreList& list) {
    std::vector<int> out;
    for (const auto& e : list.Entries) out.push_back(e->score);
    return out;
  }
};

TEST_F(WordHighScoreTest, WithoutAFileTheDefaultsAreLoadedAndWritten) {
  auto list = table();
  EXPECT_EQ(list->filepath, profiles + "word.hsdat");
  list->Load();
  EXPECT_EQ(scores(*list), (std::vector<int>{200, 170, 150, 130, 110, 90, 70, 50, 30, 10}));
  EXPECT_EQ(list->Entries.front()->name, Text("Highscore Name 1"));
  EXPECT_EQ(list->Entries.back()->name, Text("Highscore Name 10"));
  std::string expected;
  for (int i = 0; i < 10; ++i)
    expected += Record(list->Entries[size_t(i)]->name, scores(*list)[size_t(i)]);
  EXPECT_EQ(readProfileFile("word.hsdat"), expected) << "names stored as they are (offset 0)";
  EXPECT_EQ(profileFolder(), std::vector<std::string>{"word.hsdat"});
  // The table's file has no execute bits.
  EXPECT_EQ(profileFileMode("word.hsdat") & 0111u, 0u);
}

TEST_F(WordHighScoreTest, WhereAScoreGoesAndWhetherItIsTaken) {
  const struct {
    const char* what;
    int entries;  // of the defaults, best first
    int score;
    int place;
    int inserted;
    std::vector<int> after;
  } cases[] = {
      {"the tenth score does not reach",
       10,
       10,
       0,
       0,
       {200, 170, 150, 130, 110, 90, 70, 50, 30, 10}},
      {"one more replaces the tenth", 10, 11, 10, 1, {200, 170, 150, 130, 110, 90, 70, 50, 30, 11}},
      {"equal to the first goes behind it",
       10,
       200,
       2,
       1,
       {200, 200, 170, 150, 130, 110, 90, 70, 50, 30}},
      {"a new best", 10, 999, 1, 1, {999, 200, 170, 150, 130, 110, 90, 70, 50, 30}},
      {"below three entries is appended", 3, 5, 4, 1, {200, 170, 150, 5}},
      {"into an empty table", 0, 0, 1, 1, {0}},
  };
  // Each case keeps the first `entries` defaults. For example, 3 keeps 200, 170, 150. GetPosition
  // gives a 1-based place, or 0 when the score does not get in. A tie goes behind, and a table
  // under ten takes any score at its end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = table();
    list->CreateDefault();
    list->Entries.resize(size_t(c.entries));
    EXPECT_EQ(list->GetPosition(c.score), c.place);
    EXPECT_EQ(list->Insert("Anna", c.score), c.inserted);
    EXPECT_EQ(scores(*list), c.after);
    if (c.place > 0) {
      EXPECT_EQ(list->Entries[size_t(c.place - 1)]->name, "Anna");
    }
  }
}

TEST_F(WordHighScoreTest, TheFileIsReadAsItStandsAndAnInsertCutsToTen) {
  std::string twelve;
  // Twelve records, P0 at 1200 down to P11 at 100, more than the ten an insert allows.
  for (int i = 0; i < 12; ++i) twelve += Record("P" + std::to_string(i), 1200 - 100 * i);
  writeProfileFile("word.hsdat", twelve);
  auto list = table();
  list->Load();
  ASSERT_EQ(list->Entries.size(), 12u);
  EXPECT_EQ(list->Entries[11]->name, "P11");
  // Inserting Anna at 50 drops the table to ten entries.
  EXPECT_EQ(list->Insert("Anna", 50), 1);
  EXPECT_EQ(list->Entries.size(), 10u);
  EXPECT_EQ(readProfileFile("word.hsdat"), twelve) << "loading writes nothing";
}

TEST_F(WordHighScoreTest, AnEmptyFileIsAnEmptyTable) {
  writeProfileFile("word.hsdat", "");
  auto list = table();
  list->Load();
  EXPECT_TRUE(list->Entries.empty());
  EXPECT_EQ(readProfileFile("word.hsdat"), "");
}

TEST_F(WordHighScoreTest, AFileThatEndsInsideAnEntryGivesTheDefaults) {
  const std::string good = Record("Anna", 500);
  // The cases are: a name with no 0 byte, a score cut off after two bytes, and text with no 0 byte
  // at all.
  for (const std::string& bytes : {good + "Ben", good + "Ben" + std::string(1, '\0') + "\x01\x02",
                                   std::string("no terminator at all")}) {
    writeProfileFile("word.hsdat", bytes);
    auto list = table();
    list->Load();
    ASSERT_EQ(list->Entries.size(), 10u);
    EXPECT_EQ(list->Entries.front()->score, 200);
    // Reading the file again gives the defaults, so they were written over the damaged file.
    auto reread = table();
    reread->Load();
    EXPECT_EQ(scores(*reread), scores(*list)) << "the defaults replace the file";
  }
}

TEST_F(WordHighScoreTest, NamesComeBackWhateverTheirCharacters) {
  auto list = table();
  list->Add("Zo\xC3\xAB", 30);  // U+00EB: one byte
  list->Add("\xC4\x80x", 20);   // U+0100: its low byte would be 0
  list->Add("", 10);
  list->Save();
  auto again = table();
  again->Load();
  ASSERT_EQ(again->Entries.size(), 3u);
  EXPECT_EQ(again->Entries[0]->name, "Zo\xC3\xAB");
  // U+0100 is stored as "?", and the score behind it still reads back.
  EXPECT_EQ(again->Entries[1]->name, "?x") << "no character ends a record early";
  EXPECT_EQ(again->Entries[1]->score, 20);
  EXPECT_EQ(again->Entries[2]->name, "");
}

TEST_F(WordHighScoreTest, ZeroAndClearing) {
  auto list = table();
  list->Load();
  // Zero(3) leaves three "Empty" entries at 0 and writes them.
  list->Zero(3);
  EXPECT_EQ(list->Entries.size(), 3u);
  EXPECT_EQ(list->Entries[2]->name, "Empty");
  EXPECT_EQ(readProfileFile("word.hsdat"),
            Record("Empty", 0) + Record("Empty", 0) + Record("Empty", 0));
  list->CreateDefault();  // appends without emptying
  EXPECT_EQ(list->Entries.size(), 13u);
}

TEST_F(WordHighScoreTest, ATableThatCannotBeSavedIsFatal) {
  auto list = table();
  // The table's folder does not exist, so saving fails; the error text is the "Failed Save File"
  // entry followed by the path.
  list->filepath = profiles + "missing/word.hsdat";
  try {
    list->Save();
    FAIL() << "no report";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(std::string(error.what()), Text("Failed Save File") + list->filepath);
  }
}

}  // namespace
