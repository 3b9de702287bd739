// The phrase file: categories, phrase lines, quotes and what is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "game/round/TPhraseCategory.h"
#include "startup/GameInits.h"

namespace {

using Strings = std::vector<std::string>;

// Points the game's resource path at the fixture's home folder and empties the global category
// list around each test. This matters because ReadPhrases adds to that list rather than replacing
// it, as the test at 481 shows.
class PhraseFileTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ResourcesPath = home.path();
    phrases.clear();
  }
  void TearDown() override {
    phrases.clear();
    ResourcesPath.clear();
    GameFixture::TearDown();
  }
  void Write(const std::string& text) { testsupport::WriteText(home.path() + "phrases.txt", text); }
  static Strings Names() {
    Strings names;
    for (const auto& category : phrases) names.push_back(category->name);
    return names;
  }
  // The error ReadPhrases raises, or "" when it reads.
  static std::string ReadError() {
    try {
      ReadPhrases();
    } catch (const platform::RuntimeError& e) {
      return e.what();
    }
    return std::string();
  }
};

TEST_F(PhraseFileTest, CategoriesAndTheirNames) {
  // A name runs from the bracket to a closing bracket, with the rest of the line ignored, or to
  // the end of the line if there is none. "[]" gives an empty name, and a header right after
  // another leaves the first one without phrases.
  Write("[Food and Drink] extra\nApple pie; Sweet\n[No bracket\nTea; Hot\n[]\n[Empty]\n[Last]\nSea; Wet\n");
  EXPECT_EQ(ReadPhrases(), 1);
  EXPECT_EQ(Names(), (Strings{"Food and Drink", "No bracket", "", "Empty", "Last"}));
  EXPECT_TRUE(phrases[2]->phrases.empty());
  EXPECT_TRUE(phrases[3]->phrases.empty()) << "a header right after a header";
  EXPECT_EQ(phrases[4]->phrases, Strings{"Sea"}) << "the last category is kept";
}

TEST_F(PhraseFileTest, PhraseLinesAndQuotes) {
  Write("[C]\r\n"
        "Apple pie; Sweet and warm;fresh from the oven.\r\n"
        "One dropped;x\n"
        "Nothing after;\n"
        "Three lines; a;b;c\n"
        "  Spaced out ; kept\n");
  ASSERT_EQ(ReadPhrases(), 1);
  const TPhraseCategory& c = *phrases[0];
  // The phrase is the text before the first semicolon, with its blanks kept. The single character
  // after the semicolon is skipped, so "One dropped;x" gets an empty quote while "; kept" gives
  // "kept".
  EXPECT_EQ(c.phrases, (Strings{"Apple pie", "One dropped", "Nothing after", "Three lines",
                                "  Spaced out "}));
  // Each further semicolon in the quote becomes a CRLF line break and adds one to the line count:
  // "a;b;c" becomes three lines with a count of 2.
  EXPECT_EQ(c.quotes, (Strings{"Sweet and warm\r\nfresh from the oven.", "", "", "a\r\nb\r\nc",
                               "kept"}));
  EXPECT_EQ(c.lines, (Strings{"1", "0", "0", "2", "0"}));
}

TEST_F(PhraseFileTest, LinesThatAreLeftOut) {
  const std::string fifty(50, 'a');
  Write("[C]\n"
        "Good one; kept\n"
        "Bread 'n butter; apostrophe\n"
        "Well-known; hyphen\n"
        "The end.; full stop\n"
        "Caf\xe9 au lait; accented\n"
        "Route 66; digits\n"
        "; empty phrase\n"
        "no semicolon at all\n"
        "\n"
        "A [bracket]; bracket in the phrase\n"
        "Fine; but [bracket] in the quote\n" +
        fifty + "; fifty\n" + fifty + "b; fifty-one\n");
  ASSERT_EQ(ReadPhrases(), 1);
  // Only these two lines survive. Apostrophes, hyphens, full stops, digits, an accented byte,
  // brackets in the phrase or quote, an empty phrase, a line without a semicolon and a phrase of
  // 51 characters all drop their line, while exactly 50 characters is kept.
  EXPECT_EQ(phrases[0]->phrases, (Strings{"Good one", fifty}));
}

TEST_F(PhraseFileTest, CategoriesPastTheFiftiethAreLeftOut) {
  std::string text;
  for (int c = 1; c <= 52; ++c) text += "[Cat " + std::to_string(c) + "]\nWord; quote\n";
  Write(text);
  ASSERT_EQ(ReadPhrases(), 1);
  // Of 52 headers, only the first MAX_CATEGORIES are kept, and "Cat 51" and "Cat 52" are lost.
  ASSERT_EQ(phrases.size(), size_t(MAX_CATEGORIES));
  EXPECT_EQ(phrases.back()->name, "Cat 50");
}

TEST_F(PhraseFileTest, ReadingAppendsToTheList) {
  Write("[A]\nOne; q\n");
  ReadPhrases();
  ReadPhrases();
  EXPECT_EQ(Names(), (Strings{"A", "A"}));
}

TEST_F(PhraseFileTest, AFileWithoutPhrasesIsFatal) {
  const std::string error = "Error loading file " + home.path() + "phrases.txt";
  // A missing file raises the same message as the unusable files below, with the full path
  // included.
  EXPECT_EQ(ReadError(), error) << "missing";
  struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"no header first", "Apple pie; Sweet\n[C]\n"},
      {"empty first line", "\n[C]\nApple pie; Sweet\n"},
      {"categories without phrases", "[A]\n[B]\nno phrase here\n"},
      {"only unusable phrases", "[A]\nRoute 66; digits\n"},
  };
  // Each bad file leaves no categories behind. This includes a file whose first line is not a
  // header, even when a usable header and phrase follow.
  for (const auto& c : cases) {
    Write(c.text);
    EXPECT_EQ(ReadError(), error) << c.name;
    EXPECT_TRUE(phrases.empty()) << c.name;
  }
}

}  // namespace
