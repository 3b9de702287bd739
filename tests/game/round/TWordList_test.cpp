// The dictionary: its prefix table, its lookups, where loading stops, and
// the loading bar's step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "game/round/TWordList.h"

namespace {

class WordListTest : public testsupport::GameFixture {
 protected:
  std::string WriteWords(const std::string& text) {
    const std::string path = home.path() + "words";
    testsupport::WriteText(path, text);
    return path;
  }
  // A fresh list loaded from the text; its loading steps are counted.
  TWordList Load(const std::string& text) {
    TWordList list;
    list.ProgressFunction = [this] { return ++steps; };
    EXPECT_EQ(list.Init(WriteWords(text)), 1);
    return list;
  }
  static int Index(const TWordList& list, const char* prefix) {
    return list.index[prefix[0] - 'a'][prefix[1] - 'a'];
  }
  int steps = 0;
};

TEST_F(WordListTest, PrefixTableAndLookups) {
  const TWordList list = Load("ab\nable\nabs\nad\nado\nbad\nbed\nzoo\n");
  EXPECT_EQ(list.numWords, 8);
  // The prefixes the file reached, passed over and never reached.
  struct {
    const char* prefix;
    int entry;
  } table[] = {{"aa", 0}, {"ab", 0}, {"ac", -1}, {"ad", 3}, {"ae", -1}, {"az", -1},
               {"ba", 5}, {"bb", -1}, {"be", 6}, {"zn", -1}, {"zo", 7}, {"zp", 0},
               {"zz", 0}};
  for (const auto& row : table) EXPECT_EQ(Index(list, row.prefix), row.entry) << row.prefix;

  struct {
    const char* word;
    int valid;
  } lookups[] = {
      {"", 0},      {"a", 0},                   // too short
      {"ab", 1},    {"able", 1}, {"abs", 1}, {"ado", 1}, {"zoo", 1},
      {"Ab", 0},    {"aB", 0},   {"a1", 0},  {" ab", 0}, {"ab ", 0},  // not lower-case letters
      {"abla", 0},  // sorts between two entries
      {"abz", 0},   // longer than every entry of its prefix
      {"ac", 0},    {"acorn", 0},  // a prefix passed over
      {"aa", 0},    // the first word begins "ab"
      {"zzz", 0},   {"zoos", 0},   // after every word
      {"be", 0},    {"bee", 0},
  };
  for (const auto& row : lookups) EXPECT_EQ(list.IsValidWord(row.word), row.valid) << row.word;
}

// Lines read as text: carriage returns dropped, blanks trimmed, 8-bit
// characters taken as Latin-1; the list holds the words read, no more.
TEST_F(WordListTest, LinesAreReadAsTextAndKeptAsRead) {
  struct {
    const char* text;
    const char* stored;  // the second word as kept
    const char* also;    // another word found
    const char* notFound;
  } cases[] = {
      {"ox\r\noxen \r\nzap\t\n", "oxen", "zap", "oxen "},
      {"cafe\ncaf\xe9\ncafs\n", "caf\xc3\xa9", "cafe", "caf\xe9"},
  };
  for (const auto& c : cases) {
    const TWordList list = Load(c.text);
    EXPECT_EQ(list.numWords, 3) << c.stored;
    EXPECT_EQ(list.words.size(), 3u) << c.stored;
    EXPECT_EQ(list.words[1], c.stored);
    for (const char* word : {c.stored, c.also}) EXPECT_EQ(list.IsValidWord(word), 1) << word;
    EXPECT_EQ(list.IsValidWord(c.notFound), 0) << c.notFound;
  }
}

TEST_F(WordListTest, LoadingStopsAtALineThePrefixTableCannotTake) {
  struct {
    const char* name;
    std::string text;
    int numWords;
    const char* kept;  // before the stop
  } cases[] = {
      {"out of order", "ba\nbe\naz\nzoo\n", 2, "be"},
      {"one letter", "ab\nad\nb\nbe\nzoo\n", 2, "ad"},
      {"empty line", "ab\nad\n\nbe\nzoo\n", 2, "ad"},
      {"capital", "ab\nBe\nbe\nzoo\n", 1, "ab"},
  };
  for (const auto& c : cases) {
    const TWordList list = Load(c.text);
    EXPECT_EQ(list.numWords, c.numWords) << c.name;
    EXPECT_EQ(list.IsValidWord(c.kept), 1) << c.name;
    EXPECT_EQ(list.IsValidWord("zoo"), 0) << c.name << ": nothing after the stop";
  }
  // A zero byte ends its line like a line feed.
  const TWordList list = Load(std::string("ab\0ad\n", 6));
  EXPECT_EQ(list.numWords, 2);
  EXPECT_EQ(list.IsValidWord("ad"), 1);
}

TEST_F(WordListTest, AMissingOrEmptyDictionaryIsFatal) {
  TWordList missing;
  try {
    missing.Init(home.path() + "nowords");
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading file " + home.path() + "nowords");
  }
  for (const char* text : {"", "\n", "Zebra\nant\n"}) {
    TWordList list;
    const std::string path = WriteWords(text);
    try {
      list.Init(path);
      FAIL() << "no error for " << text;
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()), "Error loading file " + path);
    }
    EXPECT_EQ(list.IsValidWord("ant"), 0);
  }
}

// Sorted lines "aaaaaa", "aaaaab", ... of six letters.
std::string SortedWords(int count) {
  std::string text;
  text.reserve(size_t(count) * 7);
  for (int n = 0; n < count; ++n) {
    std::string word(6, 'a');
    for (int k = 5, v = n; k >= 0; --k, v /= 26) word[size_t(k)] = char('a' + v % 26);
    text += word + "\n";
  }
  return text;
}

TEST_F(WordListTest, TheLoadingBarStepsOnceAtTheHundredThousandthLine) {
  struct {
    int lines;
    int steps;
  } cases[] = {{99999, 0}, {100000, 1}, {180000, 1}};
  for (const auto& c : cases) {
    steps = 0;
    const TWordList list = Load(SortedWords(c.lines));
    EXPECT_EQ(list.numWords, c.lines);
    EXPECT_EQ(steps, c.steps) << c.lines << " lines";
    // Every line is kept, past the 175,000 a file should hold too.
    EXPECT_EQ(int(list.words.size()), c.lines);
    EXPECT_EQ(list.IsValidWord(std::string(list.words[size_t(c.lines - 1)])), 1);
  }
}

// The lookup as the dictionary has always made it: from the prefix's first
// word, step on while the word sorts after the entry.
int ScanLookup(const TWordList& list, const std::string& word) {
  if (word.size() < 2) return 0;
  const int a = static_cast<unsigned char>(word[0]) - 'a';
  const int b = static_cast<unsigned char>(word[1]) - 'a';
  if (a < 0 || a > 25 || b < 0 || b > 25) return 0;
  int j = list.index[a][b];
  if (j < 0) return 0;
  while (j < list.numWords && list.words[size_t(j)] < word) ++j;
  return j < list.numWords && list.words[size_t(j)] == word ? 1 : 0;
}

// Every word, each of its beginnings (a word built letter by letter) and
// near misses answer as the scan does, in a sorted list and in lists whose
// lines the loader took out of order.
TEST_F(WordListTest, LookupsAnswerAsTheScanDoes) {
  const char* files[] = {
      "ab\nable\nabs\nad\nado\nbad\nbed\nzoo\n",
      "aardvark\naback\nabacus\nbe\nbeach\nbeacon\nbead\nqi\nzebra\nzzz\n",
      "cb\nca\ncb\ncbz\ncba\nd\n",      // "ca" and "cba" out of order
      "ab\naa\nab\nac\nabc\n",           // "aa" after "ab"
      "ab\nab\nabc\nabc\nabd\n",          // repeated lines
  };
  for (const char* text : files) {
    const TWordList list = Load(text);
    std::vector<std::string> asked = {"", "a", "zz", "zzzz", "aa", "ca", "cb", "qz"};
    for (size_t i = 0; i < list.words.size(); ++i) {
      const std::string word(list.words[i]);
      for (size_t n = 1; n <= word.size() + 1; ++n) asked.push_back(word.substr(0, n));
      asked.push_back(word + "a");
      asked.push_back(word + "z");
      std::string changed = word;
      changed.back() = char(changed.back() == 'z' ? 'a' : changed.back() + 1);
      asked.push_back(changed);
    }
    for (const std::string& word : asked)
      EXPECT_EQ(list.IsValidWord(word), ScanLookup(list, word)) << '"' << word << "\" in " << text;
  }
}

TEST_F(WordListTest, LetterFromNumber) {
  const TWordList list;
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "a"}, {2, "b"}, {17, "q"}, {26, "z"}, {0, ""}, {27, ""}, {-1, ""}};
  for (const auto& [n, letter] : cases) EXPECT_EQ(list.GetLetterFromNumber(n), letter) << n;
}

TEST_F(WordListTest, BeforeLoadingNoWordIsValid) {
  const TWordList list;
  EXPECT_EQ(list.IsValidWord("ab"), 0);
}

}  // namespace
