/*
 * Tests loading a text file made of [TEXT] sections, where each section is a key line followed by
 * its text lines, and lookups by key ignore case. The helper writes the file under text/, and
 * Create reads it by name from there.
 */
#include "gfx/TGameText.h"

#include "GfxFixture.h"
#include "core/TGame.h"
#include "platform/System.h"

class GameTextTest : public GfxTest {
 protected:
  std::shared_ptr<TGameText> load(const std::string& bytes) {
    writeFile("text/gametext.txt", bytes);
    return TGameText::Create("gametext.txt");
  }
};

TEST_F(GameTextTest, SectionsAreFoundByKeyIgnoringCase) {
  // Section lines are joined with \r\n and the final line break is dropped. A key with no text
  // lines, like Empty, gives no lines.
  auto t = load(
      "[TEXT]\r\ngame over\r\nThe game is over.\r\nWell played.\r\n"
      "[text]\r\nEmpty\r\n"
      "[TEXT]\r\nSpaced\r\nOne\r\n\r\n\r\n"
      "[TEXT]\r\nTwice\r\nfirst\r\n[TEXT]\r\nTWICE\r\nsecond\r\n");
  EXPECT_EQ(t->FindString("Game Over"), "The game is over.\r\nWell played.");
  // Find gives the section's lines one by one.
  EXPECT_EQ(t->Find("GAME OVER").size(), 2u);
  EXPECT_TRUE(t->Find("empty").empty());
  EXPECT_EQ(t->FindString("Empty"), "");
  EXPECT_EQ(t->FindString("Spaced"), "One\r\n\r\n");  // the blank lines belong to it
  // When a key appears twice, FindString gives the text of the later section.
  EXPECT_EQ(t->FindString("twice"), "second");
  EXPECT_EQ(t->FindString("missing"), "");
  EXPECT_TRUE(t->Find("missing").empty());
}

TEST_F(GameTextTest, SectionWithoutAKeyLineIsSkipped) {
  // A section whose next line is another header, or that is empty at the end of the file, is not
  // stored.
  auto t = load("[TEXT]\n[TEXT]\nKey\nvalue\n[TEXT]");
  EXPECT_EQ(t->size(), 1u);
  EXPECT_EQ(t->FindString("key"), "value");
}

TEST_F(GameTextTest, ByteOrderMarksAndOneBytePerCharacter) {
  struct Case {
    std::string bytes;
    std::string want;
  } cases[] = {
      {"[TEXT]\nK\ncaf\xE9\n", "caf\xC3\xA9"},                // one byte per character
      {"\xEF\xBB\xBF[TEXT]\nK\ncaf\xC3\xA9\n", "caf\xC3\xA9"},  // UTF-8
      {std::string("\xFF\xFE[\0T\0E\0X\0T\0]\0\n\0K\0\n\0\xE9\0", 22), "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    auto t = load(c.bytes);
    EXPECT_EQ(t->FindString("k"), c.want);
  }
}

TEST_F(GameTextTest, ReadStartsAfresh) {
  auto t = load("[TEXT]\nA\n1\n");
  writeFile("text/other.txt", "[TEXT]\nB\n2\n");
  // Read drops the earlier entries before loading.
  t->Read("other.txt");
  EXPECT_EQ(t->FindString("A"), "");
  EXPECT_EQ(t->FindString("B"), "2");
}

TEST_F(GameTextTest, FilesThatCannotBeReadAreFatal) {
  try {
    // Text before the first header, or a single space in front of it, is fatal, and the message is
    // compared exactly.
    load("Hello\n[TEXT]\nA\n1\n");
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "[TEXT] header hot found");
  }
  try {
    load(" [TEXT]\nA\n");
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "[TEXT] header hot found");
  }
  try {
    // A missing file is reported with the full path under Game->TextPath.
    TGameText::Create("absent.txt");
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading file " + Game->TextPath + "absent.txt");
  }
}
