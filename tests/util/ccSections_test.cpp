// Sectioned text and the string array and list helpers.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "util/ccSections.h"

namespace {

using Lines = TStringArray;

TEST(ccSections, ArraySections) {
  Lines lines = {"[TEXT]", "key", "one", "", "[TEXT]", "other", "two"};
  int index = 1;
  // Lines are gathered from index up to the next line starting with "[", blank lines included.
  // Index is left on that header.
  EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), (Lines{"key", "one", ""}));
  EXPECT_EQ(index, 4);
  // Starting on a header returns nothing and does not move index.
  EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), Lines{});  // on a header: stays
  EXPECT_EQ(index, 4);
  index = 5;
  EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), (Lines{"other", "two"}));
  EXPECT_EQ(index, 7);
  // Past the end, the string reader gives "" but still advances index by one.
  EXPECT_EQ(ccLoadSectionStringFromArray(lines, index), "");
  EXPECT_EQ(index, 8);
}

class SectionsTest : public testsupport::GameFixture {};

TEST_F(SectionsTest, HeaderTest) {
  // Case is ignored, but the line must be exactly the bracketed name: a trailing blank, missing
  // brackets or a different name all throw.
  EXPECT_EQ(ccTestSectionHeader("TEXT", "[text]"), 0);
  EXPECT_EQ(ccTestSectionHeader("TEXT", "[TEXT]"), 0);
  for (const char* bad : {"[TEXT] ", "TEXT", "[TEX]"}) {
    try {
      ccTestSectionHeader("TEXT", bad);
      ADD_FAILURE() << bad;
    } catch (const platform::RuntimeError& e) {
      EXPECT_STREQ(e.what(), "[TEXT] header hot found");
    }
  }
}

TEST_F(SectionsTest, FileSections) {
  const std::string path = home.path() + "s.txt";
  testsupport::WriteText(path, "a\n\nb\n[NEXT]\nc\nlast");
  auto stream = platform::openFileStream(path, platform::OpenMode::Read);
  std::string last;
  // A header line ends a section; it is consumed and handed back in last. At end of file, last
  // holds the final line read, and a further call returns nothing with last empty.
  EXPECT_EQ(ccLoadSectionArrayFromFile(*stream, last), (Lines{"a", "", "b"}));
  EXPECT_EQ(last, "[NEXT]");
  EXPECT_EQ(ccLoadSectionArrayFromFile(*stream, last), (Lines{"c", "last"}));
  EXPECT_EQ(last, "last");
  EXPECT_EQ(ccLoadSectionArrayFromFile(*stream, last), Lines{});
  EXPECT_EQ(last, "");
}

TEST(ccSections, ArraysAndLists) {
  Lines five = {"0", "1", "2", "3", "4"};
  // Removes two slots starting at index 1.
  EXPECT_EQ(ccRemoveStringArraySlots(five, 1, 2), (Lines{"0", "3", "4"}));
  Lines copy;
  // Copies indices 2..3 into the same positions, filling the earlier slots with empty strings. An
  // end of -1 copies everything.
  ccCopyStringArray(five, copy, 2, 3);
  EXPECT_EQ(copy, (Lines{"", "", "2", "3"}));
  ccCopyStringArray(five, copy, 0, -1);
  EXPECT_EQ(copy, five);
  EXPECT_EQ(ccListStringIndex({"ann", "bo"}, "bo"), 1);
  // The match is exact and case-sensitive, and -1 means absent.
  EXPECT_EQ(ccListStringIndex({"ann", "bo"}, "Bo"), -1);
  std::vector<int> numbers = {3, 1, 2};
  // 0 sorts descending and 1 ascending.
  ccSortIntArray(numbers, 0);
  EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
  ccSortIntArray(numbers, 1);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  std::vector<std::shared_ptr<int>> list = {a, nullptr, b};
  // Null entries are not counted, so b, in slot 2, reports position 1. Searching for null gives
  // -1.
  EXPECT_EQ(ccListIndex(list, b.get()), 1);  // the null is not counted
  EXPECT_EQ(ccListIndex(list, static_cast<int*>(nullptr)), -1);
  std::vector<std::shared_ptr<int>> dest;
  // The non-null entries, two of the three, are appended and 1 is returned. An empty source or a
  // null destination returns 0.
  EXPECT_EQ(ccAddLists(&dest, &list), 1);
  EXPECT_EQ(dest.size(), 2u);
  std::vector<std::shared_ptr<int>> empty;
  EXPECT_EQ(ccAddLists(&dest, &empty), 0);
  EXPECT_EQ(ccAddLists<int>(nullptr, &list), 0);
}

}  // namespace
