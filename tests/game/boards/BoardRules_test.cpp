// The board rules on hand-made boards: the vowel floor and ceiling, the caps
// on j, q, x, z and w and on any one letter, per board.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/boards/BoardFixture.h"

namespace {

using boardtest::BoardTest;

// Keeps the board as it stands at each recount (step 5 of a pass that got
// past the vowel steps).
template <class Board>
class Spy : public Board {
 public:
  std::vector<std::vector<int>> recounts;
  bool spying = false;
  int BuildLetterCountTable() override {
    if (spying) recounts.push_back(Letters());
    return Board::BuildLetterCountTable();
  }
  std::vector<int> Letters() {
    std::vector<int> out;
    this->letters.ForEach([&](int, int, TLetterPtr& c) { out.push_back(c->letter); });
    return out;
  }
};

bool IsPlainVowel(int l) { return l == 1 || l == 5 || l == 9 || l == 15 || l == 21; }

// A board text of `cells` letters: `extra` first, then `vowels` of a, e, i,
// o, u in turn, then plain consonants in turn (no j, q, x, z, w or y).
std::string BoardText(int cells, int vowels, const std::string& extra = "") {
  std::string text = extra;
  const std::string v = "aeiou", c = "bcdfglmnprstv";
  for (int i = 0; int(text.size()) < cells && i < vowels; ++i) text += v[size_t(i) % 5];
  for (int i = 0; int(text.size()) < cells; ++i) text += c[size_t(i) % c.size()];
  return text;
}

template <class Board>
std::shared_ptr<Spy<Board>> RulesBoard(const std::string& text) {
  auto board = std::make_shared<Spy<Board>>();
  board->Shuffle();
  size_t i = 0;
  board->letters.ForEach([&](int, int, TLetterPtr& c) { c->letter = text[i++] - 'a' + 1; });
  board->spying = true;
  return board;
}

int Changed(const std::vector<int>& a, const std::vector<int>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST_F(BoardTest, ABoardThatKeepsEveryRuleIsLeftAsItIsAfterOnePass) {
  for (auto text : {BoardText(49, 20), BoardText(16, 7)}) {
    std::shared_ptr<TLetterBox> board;
    std::vector<int> before, after;
    size_t recounts;
    if (text.size() == 49) {
      auto b = RulesBoard<TLetterBoxLarge>(text);
      before = b->Letters();
      b->EnforceShuffleRules();
      after = b->Letters();
      recounts = b->recounts.size();
      board = b;
    } else {
      auto b = RulesBoard<TLetterBoxSmall>(text);
      before = b->Letters();
      b->EnforceShuffleRules();
      after = b->Letters();
      recounts = b->recounts.size();
      board = b;
    }
    EXPECT_EQ(before, after);
    EXPECT_EQ(recounts, 1u);
    for (int l = 1; l <= 26; ++l)
      EXPECT_EQ(board->LetterCount[size_t(l)], int(std::count(after.begin(), after.end(), l)));
  }
}

// Too few vowels: exactly enough cells become a, e, i, o or u in the first
// pass, before any cap is applied; within the bounds nothing is written.
TEST_F(BoardTest, TheVowelFloorWritesJustEnoughVowelsAndEndsThePass) {
  struct Case {
    bool large;
    int vowels, expectedWrites;
  } cases[] = {{true, 10, 7}, {true, 16, 1}, {true, 17, 0}, {true, 24, 0},
               {false, 3, 3}, {false, 5, 1},  {false, 6, 0},  {false, 8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vowels) + (c.large ? " large" : " small"));
    std::vector<int> before, first;
    if (c.large) {
      auto b = RulesBoard<TLetterBoxLarge>(BoardText(49, c.vowels));
      before = b->Letters();
      b->EnforceShuffleRules();
      ASSERT_FALSE(b->recounts.empty());
      first = b->recounts.front();
    } else {
      auto b = RulesBoard<TLetterBoxSmall>(BoardText(16, c.vowels));
      before = b->Letters();
      b->EnforceShuffleRules();
      ASSERT_FALSE(b->recounts.empty());
      first = b->recounts.front();
    }
    EXPECT_EQ(Changed(before, first), c.expectedWrites);
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] == first[i]) continue;
      EXPECT_FALSE(IsPlainVowel(before[i]));
      EXPECT_TRUE(IsPlainVowel(first[i]));
    }
  }
}

TEST_F(BoardTest, TheVowelCeilingTurnsVowelCellsIntoConsonants) {
  struct Case {
    bool large;
    int vowels, atLeast;
  } cases[] = {{true, 25, 1}, {true, 30, 6}, {false, 9, 1}, {false, 12, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vowels) + (c.large ? " large" : " small"));
    std::vector<int> before, first, last;
    if (c.large) {
      auto b = RulesBoard<TLetterBoxLarge>(BoardText(49, c.vowels));
      before = b->Letters();
      b->EnforceShuffleRules();
      first = b->recounts.front();
      last = b->Letters();
    } else {
      auto b = RulesBoard<TLetterBoxSmall>(BoardText(16, c.vowels));
      before = b->Letters();
      b->EnforceShuffleRules();
      first = b->recounts.front();
      last = b->Letters();
    }
    // Only vowel cells were written before the first recount.
    EXPECT_GE(Changed(before, first), c.atLeast);
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] != first[i]) {
        EXPECT_TRUE(IsPlainVowel(before[i]));
      }
    }
    const int cells = int(before.size());
    EXPECT_LE(int(std::count_if(last.begin(), last.end(), IsPlainVowel)), cells / 2);
  }
}

TEST_F(BoardTest, TheRareLetterAndRepeatCapsHoldPerBoard) {
  struct Case {
    bool large;
    std::string extra;  // the letters the board starts with
    char letter;
    int cap;
  } cases[] = {
      {true, "jj", 'j', 1},    {true, "qq", 'q', 1},   {true, "xxx", 'x', 1},
      {true, "zz", 'z', 1},    {true, "wwww", 'w', 3}, {true, "bbbbbb", 'b', 4},
      {false, "jj", 'j', 1},   {false, "ww", 'w', 1},  {false, "bbb", 'b', 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra + (c.large ? " large" : " small"));
    std::vector<int> last;
    if (c.large) {
      auto b = RulesBoard<TLetterBoxLarge>(BoardText(49, 20, c.extra));
      b->EnforceShuffleRules();
      EXPECT_GE(b->recounts.size(), 2u);  // a cap changed the board: another pass
      last = b->Letters();
    } else {
      auto b = RulesBoard<TLetterBoxSmall>(BoardText(16, 7, c.extra));
      b->EnforceShuffleRules();
      EXPECT_GE(b->recounts.size(), 2u);
      last = b->Letters();
    }
    EXPECT_LE(int(std::count(last.begin(), last.end(), c.letter - 'a' + 1)), c.cap);
  }
}

TEST_F(BoardTest, TooFewVowelsComeFirstThenTheCapsAct) {
  auto b = RulesBoard<TLetterBoxLarge>(BoardText(49, 12, "jj"));
  b->EnforceShuffleRules();
  ASSERT_FALSE(b->recounts.empty());
  // By the first recount the floor is met and the second j is gone.
  const auto& first = b->recounts.front();
  EXPECT_GE(std::count_if(first.begin(), first.end(), IsPlainVowel), 17);
  EXPECT_LE(std::count(first.begin(), first.end(), 10), 1);
}

}  // namespace
