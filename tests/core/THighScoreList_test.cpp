// The framework's high-score list: ten defaults, ties go first, no limit,
// and its file named by the caller.
#include "core/THighScoreList.h"

#include <sys/stat.h>

#include "platform/Files.h"
#include "support/HeadlessGameTest.h"

namespace {

class THighScoreListTest : public testsupport::HeadlessGameTest {
 protected:
  // Each call builds a fresh list on the same file in the test's directory, so a second list made
  // in one test reads what the first one wrote.
  std::shared_ptr<THighScoreList> list() {
    auto l = std::make_shared<THighScoreList>();
    l->Create(dir.path() + "scores", 10);
    return l;
  }
};

// Create adds only ".dat" to the name it is given and keeps the given maximum name length; no
// directory is put in front of the name.
TEST_F(THighScoreListTest, CreateAppendsTheExtensionOnly) {
  THighScoreList bare;
  bare.Create("scores", 8);
  EXPECT_EQ(bare.filepath, "scores.dat");
  EXPECT_EQ(bare.MaxNameLength, 8);
}

// With no file, Load fills ten defaults and writes them. Scores run from 10000 at level 10 down to
// 1000 at level 1. A second list loading the same file must then get identical names, scores and
// levels in the same order.
TEST_F(THighScoreListTest, WithoutAFileTheDefaultsAreLoadedAndWritten) {
  auto l = list();
  l->Load();
  ASSERT_EQ(l->Entries.size(), 10u);
  EXPECT_EQ(l->Entries[0]->score, 10000);
  EXPECT_EQ(l->Entries[0]->level, 10);
  EXPECT_EQ(l->Entries[9]->score, 1000);
  EXPECT_EQ(l->Entries[9]->level, 1);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() + "scores.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u) << "the user's default permissions";
  // A new list object, so the entries below can come only from the file just written.
  auto again = list();
  again->Load();
  ASSERT_EQ(again->Entries.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(again->Entries[i]->name, l->Entries[i]->name);
    EXPECT_EQ(again->Entries[i]->score, l->Entries[i]->score);
    EXPECT_EQ(again->Entries[i]->level, l->Entries[i]->level);
  }
}

// Insert keeps the list sorted by score, and a tie goes ahead of the equal score already there.
// Anna's 5000 lands at index 5 and pushes the default 5000 to index 6. The list grows to 11 with
// nothing dropped, and a zero score goes last, at index 11.
TEST_F(THighScoreListTest, ATieGoesAheadAndNothingIsRemoved) {
  auto l = list();
  l->CreateDefault();
  l->Insert("Anna", 5000, 3);
  ASSERT_EQ(l->Entries.size(), 11u);
  EXPECT_EQ(l->Entries[5]->name, "Anna");
  EXPECT_EQ(l->Entries[6]->score, 5000);
  l->Insert("Ben", 0, 0);
  EXPECT_EQ(l->Entries[11]->name, "Ben");
}

// An empty file loads as an empty list and is left empty rather than refilled with defaults.
TEST_F(THighScoreListTest, EmptyAndDamagedFiles) {
  testsupport::WriteText(dir.path() + "scores.dat", "");
  auto l = list();
  l->Load();
  EXPECT_TRUE(l->Entries.empty());
  EXPECT_EQ(testsupport::ReadText(dir.path() + "scores.dat"), "");

  // A seven-byte file that ends partway through an entry is treated as damaged, and Load replaces
  // the list with the ten defaults.
  testsupport::WriteText(dir.path() + "scores.dat", std::string("Anna\0\x05\x00", 7));
  l->Load();
  EXPECT_EQ(l->Entries.size(), 10u) << "an entry cut short gives the defaults";
}

// Zero writes the given number of placeholder entries straight to the file. Each is 14 bytes,
// "Empty" plus nine zero bytes, so two make the 28 bytes compared.
TEST_F(THighScoreListTest, ZeroWritesEmptyEntries) {
  auto l = list();
  l->Zero(2);
  EXPECT_EQ(testsupport::ReadText(dir.path() + "scores.dat"),
            std::string("Empty\0\0\0\0\0\0\0\0\0Empty\0\0\0\0\0\0\0\0\0", 28));
}

}  // namespace
