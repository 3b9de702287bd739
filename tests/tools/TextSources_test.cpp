// The text sources the game ships, checked against the rules the game's
// readers and screens set: the phrase file and the default settings ini.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Files.h"
#include "platform/Text.h"

namespace {

const std::string kShare = std::string(QUILL_SHARE_DIR) + "/";

// An empty string stands both for a missing file and for an empty one, so the tests' single
// emptiness check catches either.
std::string fileText(const std::string& path) {
  auto bytes = platform::readFile(kShare + path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Splits at each LF and drops one CR just before it, so CR LF and LF files give the same lines; a
// last line without a line end is still kept, but a final LF adds no empty line after it.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Letters and single blanks, no blank at either end.
bool guessable(const std::string& phrase) {
  if (phrase.empty() || phrase.front() == ' ' || phrase.back() == ' ') return false;
  if (phrase.find("  ") != std::string::npos) return false;
  // isalpha gets the char as unsigned char, since a negative value outside EOF is undefined for
  // it.
  return std::all_of(phrase.begin(), phrase.end(),
                     [](char c) { return c == ' ' || std::isalpha(static_cast<unsigned char>(c)); });
}

TEST(Phrases, FollowTheGamesRules) {
  std::string text = fileText("data/resources/phrases.txt");
  ASSERT_FALSE(text.empty()) << "data/resources/phrases.txt is missing: build the project";
  // rfind from position 0 can only match at the very start, so this asserts the text does not open
  // with the UTF-8 byte-order mark.
  ASSERT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";
  // Only printable ASCII from 32 to 126 plus CR and LF pass; tabs fail, and any byte of 127 or
  // above fails whether char is signed or not.
  for (char c : text) ASSERT_TRUE(c == '\n' || c == '\r' || (c >= 32 && c < 127)) << "plain ASCII";

  auto lines = linesOf(text);
  ASSERT_FALSE(lines.empty());
  ASSERT_EQ(lines[0].front(), '[') << "the first line names a category";

  std::vector<std::pair<std::string, int>> categories;
  std::set<std::string> seen;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
    if (line.empty()) continue;
    // The name is what stands between '[' and the first ']'; anything after the ']' is not looked
    // at.
    if (line[0] == '[') {
      size_t close = line.find(']');
      ASSERT_NE(close, std::string::npos);
      std::string name = line.substr(1, close - 1);
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 20u) << "category names fit the free-mode panel";
      categories.push_back({name, 0});
      continue;
    }
    // A phrase line has the shape "phrase; quote": the phrase runs to the first ';', and each
    // further ';' splits the quote into lines on screen.
    size_t semi = line.find(';');
    ASSERT_NE(semi, std::string::npos) << "every phrase has a quote";
    std::string phrase = line.substr(0, semi);
    EXPECT_TRUE(guessable(phrase)) << "letters and single blanks only";
    EXPECT_LE(phrase.size(), 42u) << "fits the row of 17-pixel tiles";
    // Duplicates are found through the lowered phrase, so two phrases that differ only in case
    // clash.
    EXPECT_TRUE(seen.insert(platform::toLower(phrase)).second) << "duplicate phrase";
    // Needs at least one quote character after the ';' and the character that follows it.
    ASSERT_GT(line.size(), semi + 2) << "a quote follows";
    EXPECT_EQ(line[semi + 1], ' ') << "the character after ';' is dropped by the reader";
    std::string quote = line.substr(semi + 2);
    EXPECT_EQ(quote.find('['), std::string::npos);
    // One more quote line than there are ';' in the quote: "a;b;c" gives three parts.
    int quoteLines = 1 + int(std::count(quote.begin(), quote.end(), ';'));
    EXPECT_LE(quoteLines, 5);
    size_t start = 0;
    for (int q = 0; q < quoteLines; ++q) {
      size_t end = quote.find(';', start);
      std::string part = quote.substr(start, end == std::string::npos ? std::string::npos : end - start);
      EXPECT_FALSE(part.empty()) << "no empty quote line";
      EXPECT_LE(part.size(), 55u) << "a quote line fits the screen";
      // On the last part find gives npos, and npos + 1 wraps to 0, but the loop ends there since
      // the part count matches the ';' count.
      start = end + 1;
    }
    // Counted into the last category header seen, so the floor of 60 below holds for each category
    // on its own.
    ++categories.back().second;
  }
  EXPECT_GE(categories.size(), 12u);
  EXPECT_LE(categories.size(), 15u);
  for (const auto& [name, count] : categories) EXPECT_GE(count, 60) << name;
}

TEST(DefaultIni, HoldsTheSettingsInOrder) {
  std::string text = fileText("data/default.ini");
  ASSERT_FALSE(text.empty()) << "data/default.ini is missing: build the project";
  ASSERT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << "a byte-order mark would join the first key";
  ASSERT_GE(text.size(), 2u);
  // The last line ends with CR LF too, so linesOf yields no unterminated line.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const char* keys[] = {"VERSION NO", "FULL SCREEN", "SOUND", "MUSIC", "SPEECH",
                        "SOUND VOLUME", "MUSIC VOLUME", "SPEECH VOLUME", "FADE", "PARTICLES",
                        "PORTAL SPLASH", "PORTAL SPLASH2", "INTRO", "VSYNC", "DRIVER",
                        "SOUND DRIVER", "FULL SCREEN PROCESS PRIORITY",
                        "FULL SCREEN THREAD PRIORITY", "WINDOWED PROCESS PRIORITY",
                        "WINDOWED THREAD PRIORITY", "PROFILE NAME", "REGION", "SUB-REGION"};
  auto lines = linesOf(text);
  // Keys are matched by position, so a key out of order fails as surely as a missing one.
  ASSERT_EQ(lines.size(), 23u);
  for (size_t i = 0; i < lines.size(); ++i) {
    size_t eq = lines[i].find('=');
    ASSERT_NE(eq, std::string::npos) << lines[i];
    EXPECT_EQ(lines[i].substr(0, eq), keys[i]);
  }
  // PROFILE NAME, index 20, ships with an empty value.
  EXPECT_EQ(lines[20], "PROFILE NAME=");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'))
      << "CR LF line ends";
}

}  // namespace
