// Letter generation: the single-letter rules, the deal under the board rules
// and the re-roll of a submitted word, seeded so every run draws the same.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/boards/BoardFixture.h"

namespace {

using boardtest::BoardTest;

bool IsPlainVowel(int l) { return l == 1 || l == 5 || l == 9 || l == 15 || l == 21; }

TEST_F(BoardTest, IsVowelAnswersFiveVowelsAlwaysAndYOneTimeInThree) {
  TLetterBoxLarge board;
  for (int l = 0; l <= 26; ++l) {
    if (l == 25) continue;
    EXPECT_EQ(board.isVowel(l), IsPlainVowel(l) ? 1 : 0) << l;
  }
  int yes = 0;
  const int calls = 30000;
  for (int i = 0; i < calls; ++i) yes += board.isVowel(25);
  EXPECT_NEAR(double(yes) / calls, 1.0 / 3, 0.015);
}

TEST_F(BoardTest, GetCorrectStarGivesSilverAndGoldToTheRareLetters) {
  TLetterBoxSmall board;
  const std::string silver = "fhkvwy", gold = "jqxz";
  for (int l = 0; l <= 27; ++l) {
    const char c = char('a' + l - 1);
    const int expected = l >= 1 && l <= 26 && silver.find(c) != std::string::npos ? 1
                         : l >= 1 && l <= 26 && gold.find(c) != std::string::npos ? 2
                                                                                   : 0;
    EXPECT_EQ(board.GetCorrectStar(l), expected) << l;
  }
}

// Share of each letter over many draws.
template <class Draw>
std::array<double, 27> Shares(int draws, Draw draw) {
  std::array<double, 27> share{};
  for (int i = 0; i < draws; ++i) share[size_t(draw())] += 1.0 / draws;
  return share;
}

TEST_F(BoardTest, GetRandomNumberLeansTowardVowelsWithYTwiceAnyOtherConsonant) {
  TLetterBoxLarge board;
  const auto share = Shares(120000, [&] { return board.GetRandomNumber(); });
  EXPECT_EQ(share[0], 0.0);
  for (int l = 1; l <= 26; ++l) {
    const double expected = IsPlainVowel(l) ? 1451.0 / 15600 : l == 25 ? 157.0 / 3120 : 63.0 / 2600;
    EXPECT_NEAR(share[size_t(l)], expected, 0.004) << char('a' + l - 1);
  }
}

// One ShuffleNumber per cell draw, on each board's odds.
TEST_F(BoardTest, ShuffleNumberRerollsRareLettersWithEachBoardsOdds) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    double vowel, y, jqxz, wk, h, other;
  } cases[] = {
      {NewBoard<TLetterBoxLarge>(), 0.1100, 0.0140, 0.0070, 0.00875, 0.0181, 0.0287},
      {NewBoard<TLetterBoxSmall>(), 0.1125, 0.0142, 0.0057, 0.00655, 0.0064, 0.0293},
  };
  for (Case& c : cases) {
    TLetterBox& board = *c.board;
    board.Shuffle();
    const auto share = Shares(150000, [&] {
      board.ShuffleNumber(1, 2);
      const TLetter& cell = *board.letters(1, 2);
      EXPECT_EQ(cell.star, board.GetCorrectStar(cell.letter));
      return cell.letter;
    });
    for (int l = 1; l <= 26; ++l) {
      const char ch = char('a' + l - 1);
      const double expected = IsPlainVowel(l)                               ? c.vowel
                              : ch == 'y'                                   ? c.y
                              : std::string("jqxz").find(ch) != std::string::npos ? c.jqxz
                              : ch == 'w' || ch == 'k'                      ? c.wk
                              : ch == 'h'                                   ? c.h
                                                                            : c.other;
      EXPECT_NEAR(share[size_t(l)], expected, 0.0025) << ch << " board " << board.width;
    }
  }
}

// The rules every dealt board keeps, whatever the draws.
void ExpectBoardRules(TLetterBox& board, int wCap, int letterCap) {
  const int cells = board.width * board.height;
  std::array<int, 27> count{};
  int plain = 0, ys = 0;
  board.letters.ForEach([&](int, int, TLetterPtr& cell) {
    ASSERT_GE(cell->letter, 1);
    ASSERT_LE(cell->letter, 26);
    ++count[size_t(cell->letter)];
    plain += IsPlainVowel(cell->letter);
    ys += cell->letter == 25;
    EXPECT_EQ(cell->star, board.GetCorrectStar(cell->letter));
    EXPECT_EQ(cell->Selected, 0);
    EXPECT_EQ(cell->selectionindex, -1);
  });
  // The last pass counted each y by a draw: the floor holds with the y cells,
  // the ceiling without them.
  EXPECT_GE(float(plain + ys) / float(cells), 0.33f);
  EXPECT_LE(float(plain) / float(cells), 0.5f);
  for (int l : {10, 17, 24, 26}) EXPECT_LE(count[size_t(l)], 1) << l;
  EXPECT_LE(count[23], wCap);
  for (int l = 1; l <= 26; ++l) EXPECT_LE(count[size_t(l)], letterCap) << l;
  for (int l = 1; l <= 26; ++l) EXPECT_EQ(board.LetterCount[size_t(l)], count[size_t(l)]);
}

TEST_F(BoardTest, EveryDealKeepsTheBoardRulesOnBothBoards) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    int wCap, letterCap;
  } cases[] = {{NewBoard<TLetterBoxLarge>(), 3, 4}, {NewBoard<TLetterBoxSmall>(), 1, 2}};
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    platform::seedRnd(seed);
    for (Case& c : cases) {
      c.board->Shuffle();
      SCOPED_TRACE("seed " + std::to_string(seed) + " board " + std::to_string(c.board->width));
      ExpectBoardRules(*c.board, c.wCap, c.letterCap);
    }
  }
}

TEST_F(BoardTest, ADealResetsTheSelectionTheArrowsAndStartsTheFlyIn) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  board->letters(2, 2)->Selected = 1;
  board->letters(2, 2)->selectionindex = 0;
  board->letters(3, 3)->isFading = 1;
  board->letters(3, 3)->oldLetter = 7;
  board->letters(3, 3)->fadeCounter = 120;
  board->letterarrows[0]->visible = 1;
  board->letterarrows[0]->direction = "arrowup";
  board->numSelected = 1;
  board->highlightedx = board->lastselectedx = 2;
  board->JustSubmitted = 1;
  word->word = "cat";
  const auto oldCell = board->letters(0, 0);
  const auto oldArrow = board->letterarrows[0];

  board->Shuffle();
  EXPECT_EQ(board->state, TLetterBox::stateBuild);
  EXPECT_EQ(board->shuffleCounter, 100.0f);
  EXPECT_EQ(board->letters(0, 0), oldCell);  // cells are reused
  EXPECT_NE(board->letterarrows[0], oldArrow);
  EXPECT_EQ(board->letterarrows[0]->visible, 0);
  EXPECT_EQ(board->letterarrows[0]->direction, "");
  EXPECT_EQ(board->letters(2, 2)->Selected, 0);
  EXPECT_EQ(board->letters(2, 2)->selectionindex, -1);
  EXPECT_EQ(board->highlightedx, -1);
  EXPECT_EQ(board->lastselectedx, -1);
  EXPECT_EQ(board->lastselectedy, -1);
  // A deal leaves a running cross-fade, the word and JustSubmitted alone.
  EXPECT_EQ(board->letters(3, 3)->isFading, 1);
  EXPECT_EQ(board->letters(3, 3)->oldLetter, 7);
  EXPECT_EQ(board->letters(3, 3)->fadeCounter, 120.0f);
  EXPECT_EQ(word->word, "cat");
  EXPECT_EQ(board->JustSubmitted, 1);
  EXPECT_TRUE(soundBank->played.empty());
}

// Issue 9, mend 6: a board dealt again while letters were chosen (a phrase
// guessed with a word half built, then the next round) starts with no count
// of chosen cells, so the 12-tile limit and the arrows start afresh.
TEST_F(BoardTest, ADealSetsTheCountOfChosenCellsToZero) {
  for (std::shared_ptr<TLetterBox> board :
       {std::shared_ptr<TLetterBox>(ReadyBoard<TLetterBoxLarge>()),
        std::shared_ptr<TLetterBox>(ReadyBoard<TLetterBoxSmall>())}) {
    gameplay->letterbox = board;
    board->SelectLetter(0, 0);
    board->SelectLetter(1, 1);
    ASSERT_EQ(board->numSelected, 2);
    board->Shuffle();
    EXPECT_EQ(board->numSelected, 0);
  }
}

TEST_F(BoardTest, ShuffleSelectedWithNoChosenCellChangesNothing) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  std::vector<int> before;
  board->letters.ForEach([&](int, int, TLetterPtr& c) { before.push_back(c->letter); });
  board->ShuffleSelected();
  std::vector<int> after;
  board->letters.ForEach([&](int, int, TLetterPtr& c) { after.push_back(c->letter); });
  EXPECT_EQ(before, after);
  EXPECT_TRUE(gameplay->lettersToFade.IsEmpty());
}

TEST_F(BoardTest, ShuffleSelectedRerollsTheWordAndQueuesItsFadesInColumnOrder) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    std::vector<std::pair<int, int>> word;  // in the order chosen
  } cases[] = {
      {ReadyBoard<TLetterBoxLarge>(), {{4, 2}, {3, 3}, {3, 2}, {6, 6}}},
      {ReadyBoard<TLetterBoxSmall>(), {{3, 0}, {0, 3}, {0, 1}}},
  };
  for (Case& c : cases) {
    gameplay->letterbox = c.board;
    gameplay->lettersToFade.Clear();
    TLetterBox& board = *c.board;
    int place = 0;
    std::vector<int> old;
    for (auto [x, y] : c.word) {
      board.letters(x, y)->Selected = 1;
      board.letters(x, y)->selectionindex = place++;
      old.push_back(board.letters(x, y)->letter);
    }
    board.numSelected = place;
    board.Submit();
    board.ShuffleSelected();

    EXPECT_EQ(board.numSelected, 0);
    auto sorted = c.word;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::pair<int, int>> queued;
    for (const auto& f : gameplay->lettersToFade.Items()) {
      EXPECT_EQ(f->fadecounter, 200.0f);
      // Never a cell outside this board (the round drops such records).
      EXPECT_TRUE(board.letters.Contains(f->x, f->y));
      queued.emplace_back(f->x, f->y);
    }
    EXPECT_EQ(queued, sorted);
    for (size_t i = 0; i < c.word.size(); ++i) {
      const TLetter& cell = *board.letters(c.word[i].first, c.word[i].second);
      EXPECT_EQ(cell.Selected, 0);
      EXPECT_EQ(cell.selectionindex, -1);
      EXPECT_EQ(cell.isFading, 1);
      EXPECT_EQ(cell.oldLetter, old[i]);
      EXPECT_EQ(cell.star, board.GetCorrectStar(cell.letter));
    }
    std::array<int, 27> count{};
    board.letters.ForEach([&](int, int, TLetterPtr& cell) { ++count[size_t(cell->letter)]; });
    for (int l = 1; l <= 26; ++l) EXPECT_EQ(board.LetterCount[size_t(l)], count[size_t(l)]);
  }
}

// Re-rolls on a board of one letter: the large board stops after four
// re-rolls, the small board draws until at most two of a kind remain.
TEST_F(BoardTest, ShuffleSelectedCapsARerolledLetterByTheOtherCells) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    platform::seedRnd(seed);
    auto small = NewBoard<TLetterBoxSmall>();
    small->Shuffle();
    for (int i = 0; i < 5; ++i) {
      // Choose a whole column, submit it, and check the column's new letters.
      for (int r = 0; r < 4; ++r) {
        small->letters(i % 4, r)->Selected = 1;
        small->letters(i % 4, r)->selectionindex = r;
      }
      small->numSelected = 4;
      small->Submit();
      small->ShuffleSelected();
      for (int r = 0; r < 4; ++r) {
        const int l = small->letters(i % 4, r)->letter;
        int copies = 0;
        small->letters.ForEach([&](int, int, TLetterPtr& c) { copies += c->letter == l; });
        EXPECT_LE(copies, 2) << "seed " << seed;
      }
    }
  }
  // Large: the other 48 cells all hold 'e'. A re-roll keeps a letter when at
  // most three others hold it, so the new letter is not an 'e' unless all
  // four re-rolls gave one.
  int kept = 0, runs = 400;
  for (int run = 0; run < runs; ++run) {
    auto large = NewBoard<TLetterBoxLarge>();
    SetLetters(*large, std::string(49, 'e'));
    large->letters(3, 3)->Selected = 1;
    large->letters(3, 3)->selectionindex = 0;
    large->numSelected = 1;
    large->Submit();
    large->ShuffleSelected();
    kept += large->letters(3, 3)->letter == Letter('e');
  }
  // An 'e' survives five draws about 0.11^5 of the time.
  EXPECT_LE(kept, 1);
}

}  // namespace
