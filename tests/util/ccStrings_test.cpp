// Padding, cutting, formatting, line splitting and word wrap.
#include <gtest/gtest.h>

#include "gfx/TBitmapFont.h"
#include "util/ccStrings.h"

namespace {

// ccPadRightWithChar puts the fill before the text, so the text ends up right-aligned, while
// ccPadWithChar puts it after. A text already as long as the target, like "12345" against 4, comes
// back uncut.
TEST(ccStrings, Padding) {
  EXPECT_EQ(ccPadRightWithChar("7", 3, "."), "..7");
  EXPECT_EQ(ccPadWithChar("7", 3, "."), "7..");
  EXPECT_EQ(ccPadWithZeros("42", 4), "0042");
  EXPECT_EQ(ccPadWithZeros("12345", 4), "12345");
  EXPECT_EQ(ccPadWithChar("x", 4, "ab"), "xabab");  // may overshoot
  EXPECT_EQ(ccPadWithChar("é", 3, "."), "é..");     // counts characters
  // An empty pad text leaves the text as it is instead of looping.
  EXPECT_EQ(ccPadWithChar("7", 3, ""), "7");
  EXPECT_EQ(ccPadRightWithChar("7", 3, ""), "7");
}

// ccFirstStringToSub keeps what comes before the first separator and ccLastStringToSub keeps what
// follows it. With no separator the first gives the whole text and the second an empty one. The
// Chop variant also strips the taken part and the separator from its argument, and empties it when
// no separator is found.
TEST(ccStrings, CuttingAtSeparators) {
  EXPECT_EQ(ccFirstStringToSub("KEY=a=b", "="), "KEY");
  EXPECT_EQ(ccLastStringToSub("KEY=a=b", "="), "a=b");
  EXPECT_EQ(ccFirstStringToSub("plain", "="), "plain");
  EXPECT_EQ(ccLastStringToSub("plain", "="), "");
  EXPECT_EQ(ccFirstString("a,b,c"), "a");
  std::string text = "one::two::three";
  EXPECT_EQ(ccFirstStringToSubChop(text, "::"), "one");
  EXPECT_EQ(text, "two::three");
  std::string rest = "none";
  EXPECT_EQ(ccFirstStringToSubChop(rest, ","), "none");
  EXPECT_EQ(rest, "");
}

// Positions count from 1, in characters rather than bytes. A start before 1 still uses up the
// length: from 0 with length 3 the span covers positions 0, 1 and 2, of which only 1 and 2 exist,
// giving "he". A span past the end is cut short, and a start past the end or a length of 0 or
// below gives an empty text.
TEST(ccStrings, Mid) {
  struct Case {
    const char* text;
    int position, length;
    const char* expected;
  } cases[] = {
      {"hello", 2, 3, "ell"}, {"hello", 0, 3, "he"},   {"hello", -1, 3, "h"},
      {"hello", 4, 10, "lo"}, {"hello", 6, 1, ""},     {"hello", 2, -1, ""},
      {"héllo", 2, 2, "él"},  {"hello", 1, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ccMid(c.text, c.position, c.length), c.expected)
        << c.text << " " << c.position << " " << c.length;
}

// Only positive numbers get a "+"; zero gets no sign at all.
TEST(ccStrings, NumberTexts) {
  EXPECT_EQ(ccIntToStringWithSign(5), "+5");
  EXPECT_EQ(ccIntToStringWithSign(0), "0");
  EXPECT_EQ(ccIntToStringWithSign(-5), "-5");

  // Halves round away from zero, so 2.5 gives "3". 1.005f is stored slightly below 1.005, so it
  // rounds down to "1.00". Negative places give no decimals.
  struct Round {
    float value;
    int places;
    const char* expected;
  } rounds[] = {
      {3.14159f, 2, "3.14"}, {0.05f, 2, "0.05"}, {2.5f, 0, "3"},   {0.5f, 0, "1"},
      {1.005f, 2, "1.00"},   {4.256f, 2, "4.26"}, {0.0f, 2, "0.00"}, {-0.05f, 2, "-0.05"},
      {12.0f, -1, "12"},
  };
  for (const Round& r : rounds)
    EXPECT_EQ(ccRoundFloatToString(r.value, r.places), r.expected) << r.value;

  // ccFormatNumber puts a comma between groups of the given size and right-aligns the result in a
  // field of the given width; a field of 0 keeps the text at its own length. Past 16 decimals the
  // digits stop and spaces fill the rest. A number too wide for its field yields an error text
  // rather than digits.
  struct Format {
    double value;
    int decimals, group, field;
    const char* expected;
  } formats[] = {
      {1234567.5, 2, 3, 0, "1,234,567.50"},
      {5.5, 1, 0, 6, "     5.5"},
      {12.5, 0, 0, 0, "12"},
      {1.5, 20, 0, 0, "1.5000000000000000    "},
      {1234.5, 1, 0, 3, "Error"},
      {123456.0, 0, 0, 3, "ror"},
      {-123456.0, 0, 3, 0, "-123,456"},
      {1234.0, 0, 3, 6, " 1,234"},
  };
  for (const Format& f : formats)
    EXPECT_EQ(ccFormatNumber(f.value, f.decimals, f.group, f.field), f.expected) << f.value;
}

// ccStrToInt skips leading blanks and takes an optional sign. It reads "$" as hexadecimal and "%"
// as binary, and stops at the first character that is not a digit. A text starting with any other
// character gives 0, and a value past the int range is held at 2147483647.
TEST(ccStrings, StringToInt) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"42", 42},   {"  -7abc", -7}, {"+3", 3},  {"$10", 16}, {"%101", 5},
               {"abc", 0},   {"", 0},         {"B=3", 0}, {"$ff", 255}, {"99999999999", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(ccStrToInt(c.text), c.expected) << c.text;
}

// Lines end at "\n", and a "\r" right before it is dropped, while a lone "\r" stays in the line. A
// final newline closes the last line without adding an empty one, so "a\n\n" gives one empty line,
// not two, and an empty text gives no lines.
TEST(ccStrings, SplitIntoLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ccSplitStringIntoLines(""), Lines{});
  EXPECT_EQ(ccSplitStringIntoLines("a\n"), Lines{"a"});
  EXPECT_EQ(ccSplitStringIntoLines("a\n\n"), (Lines{"a", ""}));
  EXPECT_EQ(ccSplitStringIntoLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ccSplitStringIntoLines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(ccSplitStringIntoLines("a\rb"), Lines{"a\rb"});
}

// With every glyph 10 pixels wide, a line's width is ten pixels per character, spaces included,
// times the scale.
class WordWrap : public ::testing::Test {
 protected:
  void SetUp() override {
    font = std::make_shared<TBitmapFont>();
    font->Advance.fill(10);  // every character 10 pixels wide
  }
  std::shared_ptr<TBitmapFont> font;
};

// A line fits while its width is at most the limit: "aaa bbb ccc" is 11 characters, or 110 pixels,
// so it wraps at 100 but not at 110. At scale 2, "aaa bbb" is 140 pixels, so each word stands
// alone.
TEST_F(WordWrap, PacksWordsGreedily) {
  using Lines = std::vector<std::string>;
  struct Case {
    Lines input;
    int width;
    float scale;
    Lines expected;
  } cases[] = {
      {{"aaa bbb ccc"}, 100, 1.0f, {"aaa bbb", "ccc"}},
      {{"aaa bbb ccc"}, 110, 1.0f, {"aaa bbb ccc"}},
      {{"aaa bbb ccc"}, 100, 2.0f, {"aaa", "bbb", "ccc"}},
      // A word wider than the width stands alone and sticks out.
      {{"abcdefghijkl mn"}, 50, 1.0f, {"abcdefghijkl", "mn"}},
      {{"", "a b"}, 100, 1.0f, {"", "a b"}},
      {{"a  b"}, 100, 1.0f, {"a b"}},
      // A run of blanks does not drop the rest of the line.
      {{"a   b   c"}, 1000, 1.0f, {"a b c"}},
      {{"a     b"}, 1000, 1.0f, {"a b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ccWordWrapArray(c.input, c.width, font, c.scale), c.expected) << c.input.back();
}

// Output lines from the given number on, counting from 1, use the second width. With 2, the first
// line keeps 50 pixels ("aa bb") and the second may take 80, which "cc dd ee" fills exactly.
TEST_F(WordWrap, SecondWidthFromAGivenLine) {
  using Lines = std::vector<std::string>;
  Lines input = {"aa bb cc dd ee ff"};
  EXPECT_EQ(ccWordWrapArray(input, 50, font, 1.0f), (Lines{"aa bb", "cc dd", "ee ff"}));
  EXPECT_EQ(ccWordWrapArraySpecial(input, 50, 80, 2, font, 1.0f),
            (Lines{"aa bb", "cc dd ee", "ff"}));
  // A second-width line of 1 or less never switches.
  EXPECT_EQ(ccWordWrapArraySpecial(input, 50, 80, 1, font, 1.0f),
            (Lines{"aa bb", "cc dd", "ee ff"}));
}

}  // namespace
