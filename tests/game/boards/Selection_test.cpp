// The selection rules: the large board's path of touching tiles with its
// cut-back, restart, length limit and arrows; the small board's free pick and
// take-back.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/boards/BoardFixture.h"

namespace {

using boardtest::BoardTest;
using Cells = std::vector<std::pair<int, int>>;

// Gives each test a ready board with a known letter layout, and reads the chosen path back in
// order from each cell's selectionindex, so path order can be compared directly with the order of
// the presses.
class SelectionTest : public BoardTest {
 protected:
  // A ready large board whose cell [c, r] holds the letter "abcdefg"[c]
  // shifted by the row: columns read a.., rows b.., never a q.
  std::shared_ptr<TLetterBoxLarge> Large() {
    auto board = ReadyBoard<TLetterBoxLarge>();
    Fill(*board);
    return board;
  }
  std::shared_ptr<TLetterBoxSmall> Small() {
    auto board = ReadyBoard<TLetterBoxSmall>();
    Fill(*board);
    return board;
  }
  static void Fill(TLetterBox& board) {
    board.letters.ForEach([](int c, int r, TLetterPtr& cell) {
      // Letters are stored from 1, so the values run 1..16. For example, [5, 6] gets 1 + (5 + 12)
      // % 16 = 2 and [3, 2] gets 1 + 7 = 8.
      cell->letter = 1 + (c + 2 * r) % 16;  // a..p
    });
  }
  static void Put(TLetterBox& board, int c, int r, char letter) {
    // Stores a letter as its 1-based place in the alphabet: 'a' is 1 and 'q' is 17, a value Fill
    // never produces.
    board.letters(c, r)->letter = letter - 'a' + 1;
  }
  static void Choose(TLetterBox& board, const Cells& cells) {
    for (auto [c, r] : cells) board.SelectLetter(c, r);
  }
  static Cells Chosen(TLetterBox& board) {
    // The result is sized by numSelected and prefilled with {-1, -1}. If no selected cell claims a
    // place, that place keeps {-1, -1} and the comparison fails.
    Cells out(size_t(board.numSelected), {-1, -1});
    board.letters.ForEach([&](int c, int r, TLetterPtr& cell) {
      // Cells freed by DeSelectLetter or a cut have Selected 0 and are skipped, even if
      // numSelected still counts them.
      if (cell->Selected == 0) return;
      EXPECT_GE(cell->selectionindex, 0);
      EXPECT_LT(cell->selectionindex, board.numSelected);
      // The range check keeps a bad index from writing past the vector; the two EXPECTs above
      // already report it.
      if (cell->selectionindex >= 0 && cell->selectionindex < board.numSelected)
        out[size_t(cell->selectionindex)] = {c, r};
    });
    return out;
  }
  int Visible(const TLetterBoxLarge& board) {
    int n = 0;
    // visible is 0 or 1, so the sum counts the arrows shown.
    for (const auto& a : board.letterarrows) n += a->visible;
    return n;
  }
};

// Each step puts an arrow on the tile it leaves, so a path of four tiles shows three arrows. The
// fourth arrow slot is still placed on the last tile.
TEST_F(SelectionTest, LargeATouchingTileExtendsThePathWithAnArrowAndASound) {
  auto board = Large();
  // [2, 2] to [3, 3] is (+1, +1), [3, 3] to [3, 4] is (0, +1) and [3, 4] to [2, 4] is (-1, 0).
  Choose(*board, {{2, 2}, {3, 3}, {3, 4}, {2, 4}});  // diagonal, down, left
  EXPECT_EQ(Chosen(*board), (Cells{{2, 2}, {3, 3}, {3, 4}, {2, 4}}));
  EXPECT_EQ(board->numSelected, 4);
  EXPECT_EQ(board->lastselectedx, 2);
  EXPECT_EQ(board->lastselectedy, 4);
  EXPECT_EQ(word->word.size(), 4u);
  EXPECT_EQ(soundBank->Count("selectletter"), 4);
  EXPECT_EQ(board->letterarrows[0]->direction, "arrowdownright");
  EXPECT_EQ(board->letterarrows[1]->direction, "arrowdown");
  EXPECT_EQ(board->letterarrows[2]->direction, "arrowleft");
  EXPECT_EQ(Visible(*board), 3);  // the last tile has none
  EXPECT_EQ(board->letterarrows[3]->x, 2);
  EXPECT_EQ(board->letterarrows[3]->y, 4);
}

// Each case steps from the centre [3, 3] to one of its eight neighbours. xmod and ymod are 26
// times the sign of the step on each axis, so (+1, -1) gives 26, -26.
TEST_F(SelectionTest, LargeArrowsTakeTheDirectionOfTheStep) {
  struct Case {
    int c, r;
    const char* direction;
    int xmod, ymod;
  } cases[] = {{4, 3, "arrowright", 26, 0},      {4, 2, "arrowupright", 26, -26},
               {4, 4, "arrowdownright", 26, 26}, {2, 3, "arrowleft", -26, 0},
               {2, 2, "arrowupleft", -26, -26},  {2, 4, "arrowdownleft", -26, 26},
               {3, 2, "arrowup", 0, -26},        {3, 4, "arrowdown", 0, 26}};
  for (const Case& c : cases) {
    // A fresh board per case, so the step's arrow is always slot 0 and sits on [3, 3].
    auto board = Large();
    Choose(*board, {{3, 3}, {c.c, c.r}});
    const TLetterArrow& arrow = *board->letterarrows[0];
    EXPECT_EQ(arrow.direction, c.direction);
    EXPECT_EQ(arrow.xmod, c.xmod);
    EXPECT_EQ(arrow.ymod, c.ymod);
    EXPECT_EQ(arrow.visible, 1);
    EXPECT_EQ(arrow.x, 3);
    EXPECT_EQ(arrow.y, 3);
  }
}

TEST_F(SelectionTest, LargeATileThatDoesNotTouchRestartsTheWordWithIt) {
  auto board = Large();
  // [1, 0] to [3, 0] skips a column, so the third press starts a new word.
  Choose(*board, {{0, 0}, {1, 0}, {3, 0}});
  EXPECT_EQ(Chosen(*board), (Cells{{3, 0}}));
  // The expected character is 'a' + letter - 1. With the Fill layout, [3, 0] holds 1 + 3 = 4,
  // giving "d".
  EXPECT_EQ(word->word, std::string(1, char('a' + board->letters(3, 0)->letter - 1)));
  EXPECT_EQ(Visible(*board), 0);
  // All three presses play the sound, including the one that restarts the word.
  EXPECT_EQ(soundBank->Count("selectletter"), 3);
}

TEST_F(SelectionTest, LargeHoldingAnEarlierTileCutsTheWordBackThenTakesItAgain) {
  auto board = Large();
  Choose(*board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  // Cleared so that only sounds from the cut and the retake are counted.
  soundBank->played.clear();
  const std::string full = word->word;

  // Pressing the tile at place 2 keeps places 0 and 1, frees that tile and every later one, and
  // records it as the last selected, with no sound.
  board->SelectLetter(2, 0);  // the tile at place 2
  EXPECT_EQ(Chosen(*board), (Cells{{0, 0}, {1, 0}}));
  EXPECT_EQ(word->word, full.substr(0, 2));
  EXPECT_EQ(board->lastselectedx, 2);
  EXPECT_EQ(board->lastselectedy, 0);
  // Only the arrow of the kept step [0, 0] to [1, 0] stays shown. Arrows 1 through 11 are hidden.
  for (int i = 1; i < 12; ++i) EXPECT_EQ(board->letterarrows[size_t(i)]->visible, 0) << i;
  EXPECT_EQ(board->letterarrows[0]->visible, 1);
  EXPECT_TRUE(soundBank->played.empty());

  // The cut tile is now the last selected and touches the kept end [1, 0], so the same press adds
  // it back with a right arrow and one sound.
  board->SelectLetter(2, 0);  // the next tick of the held press
  EXPECT_EQ(Chosen(*board), (Cells{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(word->word, full.substr(0, 3));
  EXPECT_EQ(board->letterarrows[1]->visible, 1);
  EXPECT_EQ(board->letterarrows[1]->direction, "arrowright");
  EXPECT_EQ(soundBank->Count("selectletter"), 1);

  board->SelectLetter(2, 0);  // the last tile: nothing
  // Pressing the tile that already ends the word neither cuts nor adds.
  EXPECT_EQ(board->numSelected, 3);
}

TEST_F(SelectionTest, LargeHoldingTheFirstTileEmptiesTheWordThenStartsAgain) {
  auto board = Large();
  Choose(*board, {{0, 0}, {1, 1}, {2, 2}});
  // Set before the cut to show that emptying the word resets the verdict.
  word->isValidWord = 1;
  const int clears = word->clears;
  // A cut at place 0 leaves nothing. The word is emptied through ClearWord, which StubWord counts
  // in clears.
  board->SelectLetter(0, 0);
  EXPECT_EQ(board->numSelected, 0);
  EXPECT_EQ(word->word, "");
  EXPECT_EQ(word->isValidWord, 0);
  EXPECT_EQ(word->clears, clears + 1);
  EXPECT_EQ(Visible(*board), 0);
  // With nothing chosen, the same tile now starts a new word.
  board->SelectLetter(0, 0);
  EXPECT_EQ(Chosen(*board), (Cells{{0, 0}}));
}

// After a cut the word ends at [1, 1] but [2, 1] is the last selected. A tile touching either one
// extends the word.
TEST_F(SelectionTest, LargeAfterACutTheNextTileMayTouchTheCutTileAndTheArrowSpansTwoCells) {
  auto board = Large();
  Choose(*board, {{1, 1}, {2, 1}, {3, 1}, {3, 2}});
  board->SelectLetter(2, 1);  // cut at place 1: keeps [1, 1], last selected [2, 1]
  ASSERT_EQ(Chosen(*board), (Cells{{1, 1}}));
  // The step from [1, 1] to [3, 2] is (+2, +1). The expected arrow is the same as for a one-cell
  // down-right step.
  board->SelectLetter(3, 2);  // touches [2, 1], not [1, 1]
  EXPECT_EQ(Chosen(*board), (Cells{{1, 1}, {3, 2}}));
  EXPECT_EQ(board->letterarrows[0]->direction, "arrowdownright");
  EXPECT_EQ(board->letterarrows[0]->xmod, 26);
  EXPECT_EQ(board->letterarrows[0]->ymod, 26);
}

// Issue 9, mend 7: a cut word is looked up again, so a press on the cut tile
// cannot submit a cut word that is not a word.
TEST_F(SelectionTest, LargeACutWordIsCheckedAgainstTheDictionary) {
  // With only "abcde" known, the cut word "abc" must come out invalid; with "abc" also known,
  // valid.
  struct Case {
    std::set<std::string> known;
    int valid;
  } cases[] = {{{"abcde"}, 0}, {{"abcde", "abc"}, 1}};
  for (const Case& c : cases) {
    auto board = Large();
    for (int i = 0; i < 5; ++i) Put(*board, i, 0, char('a' + i));
    dictionary->known = c.known;
    Choose(*board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // Raised before the cut so that the expected verdict can come only from a new lookup of "abc",
    // not from the flag left behind.
    word->isValidWord = 1;  // the round's word checked "abcde"
    board->SelectLetter(3, 0);
    EXPECT_EQ(word->word, "abc");
    EXPECT_EQ(word->isValidWord, c.valid);

    // The button released, a press on the cut tile: the recorded last cell.
    PointAt(*board, 3, 0, 0);
    board->Logic();
    PointAt(*board, 3, 0, 1);
    board->Logic();
    // The press lands on [3, 0], the recorded last cell, so a submit count of 1 is allowed only
    // when "abc" was judged valid.
    EXPECT_EQ(word->submits, c.valid) << "a press may submit only a valid word";
  }
}

// A q tile adds "qu" and the u tile its own "u", so the tiles s,q,u,a,d read "squuad". Cuts count
// tiles, not characters.
TEST_F(SelectionTest, LargeCuttingAWordWithAQKeepsTheUAfterEachQ) {
  auto board = Large();
  const std::string letters = "squad";
  for (int i = 0; i < 5; ++i) Put(*board, i, 3, letters[size_t(i)]);
  Choose(*board, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}});
  ASSERT_EQ(word->word, "squuad");
  // Keeping tiles s and q leaves "squ": the q keeps its "u".
  board->SelectLetter(2, 3);  // keeps places 0 and 1
  EXPECT_EQ(word->word, "squ");
  board->SelectLetter(2, 3);
  board->SelectLetter(3, 3);
  board->SelectLetter(4, 3);
  ASSERT_EQ(word->word, "squuad");
  // Only tile s is kept, so both the q's "u" and the u tile go.
  board->SelectLetter(1, 3);  // keeps place 0
  EXPECT_EQ(word->word, "s");

  // Two q tiles kept: the "u" after each stays.
  board = Large();
  const std::string more = "qaqed";
  for (int i = 0; i < 5; ++i) Put(*board, i, 3, more[size_t(i)]);
  Choose(*board, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}});
  // The tiles q,a,q,e,d read "quaqued". Cutting at tile 3 keeps q,a,q, so "quaqu".
  ASSERT_EQ(word->word, "quaqued");
  board->SelectLetter(3, 3);
  EXPECT_EQ(word->word, "quaqu");
}

// The limit is 12 tiles, or 11 once a q is on the word.
TEST_F(SelectionTest, LargeTheWordHoldsTwelveTilesElevenWithAQ) {
  // A snake over the first two rows: 14 touching tiles.
  Cells snake;
  // Row 0 runs left to right, then row 1 right to left, so each tile touches the one before it,
  // including [6, 0] to [6, 1].
  for (int c = 0; c < 7; ++c) snake.push_back({c, 0});
  for (int c = 6; c >= 0; --c) snake.push_back({c, 1});
  {
    auto board = Large();
    Choose(*board, Cells(snake.begin(), snake.begin() + 12));
    ASSERT_EQ(board->numSelected, 12);
    soundBank->played.clear();
    // snake[12] is [1, 1], which touches snake[11] at [2, 1]. It is refused and not marked, yet
    // recorded as the last selected.
    board->SelectLetter(snake[12].first, snake[12].second);  // touches: refused
    EXPECT_EQ(board->numSelected, 12);
    EXPECT_TRUE(soundBank->played.empty());
    EXPECT_EQ(board->lastselectedx, snake[12].first);
    EXPECT_EQ(board->lastselectedy, snake[12].second);
    EXPECT_EQ(board->letters(snake[12].first, snake[12].second)->Selected, 0);
    // Being at the limit does not block a restart: [6, 6] touches nothing on the word.
    board->SelectLetter(6, 6);  // does not touch: the word restarts
    EXPECT_EQ(Chosen(*board), (Cells{{6, 6}}));
  }
  {
    auto board = Large();
    // The q is the 12th tile, so it is refused.
    Put(*board, snake[11].first, snake[11].second, 'q');
    Choose(*board, Cells(snake.begin(), snake.begin() + 12));
    EXPECT_EQ(board->numSelected, 11) << "a q is refused as the 12th tile";
  }
  {
    auto board = Large();
    // A q as the first tile lowers the limit for the whole word.
    Put(*board, snake[0].first, snake[0].second, 'q');
    Choose(*board, Cells(snake.begin(), snake.begin() + 12));
    EXPECT_EQ(board->numSelected, 11) << "with a q on the word, no 12th tile";
  }
}

// CheckNeighborLetters replaces x, y with the chosen neighbour that has the highest place, or -1,
// -1 when none touches. The cell itself is not counted: [2, 1], which is chosen, yields its
// neighbour [1, 0].
TEST_F(SelectionTest, LargeCheckNeighborLettersFindsTheLatestChosenNeighbour) {
  auto board = Large();
  Choose(*board, {{0, 0}, {1, 0}, {2, 1}});
  struct Case {
    int c, r, ec, er;
  } cases[] = {{1, 1, 2, 1}, {0, 1, 1, 0}, {6, 6, -1, -1}, {3, 2, 2, 1}, {2, 1, 1, 0}};
  for (const Case& c : cases) {
    int x = c.c, y = c.r;
    board->CheckNeighborLetters(x, y);
    EXPECT_EQ(x, c.ec) << c.c << "," << c.r;
    EXPECT_EQ(y, c.er) << c.c << "," << c.r;
  }
}

// DeSelectLetter resets only the cell's Selected and selectionindex. numSelected, the word and the
// arrows stay as they were.
TEST_F(SelectionTest, LargeDeSelectLetterFreesTheCellOnly) {
  auto board = Large();
  Choose(*board, {{0, 0}, {1, 0}});
  const std::string w = word->word;
  board->DeSelectLetter(1, 0);
  EXPECT_EQ(board->letters(1, 0)->Selected, 0);
  EXPECT_EQ(board->letters(1, 0)->selectionindex, -1);
  EXPECT_EQ(board->numSelected, 2);
  EXPECT_EQ(word->word, w);
  EXPECT_EQ(board->letterarrows[0]->visible, 1);
}

// The small board has no touching rule, so distant tiles join in press order. SelectLetter on a
// tile already on the word, even the last, adds nothing and plays no sound.
TEST_F(SelectionTest, SmallAnyFreeTileJoinsInAnyOrderAndAChosenTileChangesNothing) {
  auto board = Small();
  Choose(*board, {{0, 0}, {3, 3}, {1, 2}});
  EXPECT_EQ(Chosen(*board), (Cells{{0, 0}, {3, 3}, {1, 2}}));
  EXPECT_EQ(board->lastselectedx, 1);
  EXPECT_EQ(board->lastselectedy, 2);
  board->SelectLetter(0, 0);  // on the word, not the last
  board->SelectLetter(1, 2);  // the last
  EXPECT_EQ(board->numSelected, 3);
  EXPECT_EQ(board->lastselectedx, 1);
  EXPECT_EQ(soundBank->Count("selectletter"), 3);
}

// The 16 tiles are offered column by column. The first 12 are kept; each of the four refused is
// still recorded as the last selected.
TEST_F(SelectionTest, SmallTheWordHoldsTwelveTiles) {
  auto board = Small();
  Cells all;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) all.push_back({c, r});
  Choose(*board, all);
  EXPECT_EQ(board->numSelected, 12);
  EXPECT_EQ(board->lastselectedx, 3);
  EXPECT_EQ(board->lastselectedy, 3);  // the refused tiles became the last
}

TEST_F(SelectionTest, SmallTakingBackTheLastTileCutsItsCharacters) {
  struct Case {
    std::string tiles, before, after;
  } cases[] = {{"aq", "aqu", "a"}, {"qa", "qua", "qu"}, {"qu", "quu", "qu"},
               // Issue 9, mend 8: a one-letter word has no character before
               // its last.
               {"a", "a", ""},     {"q", "qu", ""}};
  for (const Case& c : cases) {
    auto board = Small();
    Cells chosen;
    for (size_t i = 0; i < c.tiles.size(); ++i) {
      Put(*board, int(i), 1, c.tiles[i]);
      chosen.push_back({int(i), 1});
    }
    Choose(*board, chosen);
    ASSERT_EQ(word->word, c.before);
    // The last tile offered is the one taken back.
    const auto [lc, lr] = chosen.back();
    board->DeSelectLetter(lc, lr);
    EXPECT_EQ(word->word, c.after) << c.tiles;
    EXPECT_EQ(board->numSelected, int(c.tiles.size()) - 1);
    EXPECT_EQ(board->letters(lc, lr)->Selected, 0);
    // The removed tile is still the recorded last one.
    EXPECT_EQ(board->lastselectedx, lc);
    EXPECT_EQ(board->lastselectedy, lr);
  }
}

// Goes through Click rather than SelectLetter. Each click on the word's last tile removes it, and
// the word is judged again against the dictionary at once.
TEST_F(SelectionTest, SmallPressesOnTheLastLetterTakeTheWordBackLastFirst) {
  auto board = Small();
  Put(*board, 0, 0, 'x');
  Put(*board, 2, 1, 'y');
  Put(*board, 1, 3, 'z');
  Click(*board, 0, 0);
  Click(*board, 2, 1);
  Click(*board, 1, 3);
  ASSERT_EQ(word->word, "xyz");
  // Set after the word is built, so "xyz" was judged with the earlier dictionary and only the
  // take-back sees "xy".
  dictionary->known = {"xy"};
  Click(*board, 1, 3);
  EXPECT_EQ(word->word, "xy");
  EXPECT_EQ(word->isValidWord, 1) << "the verdict is renewed at once";
  Click(*board, 2, 1);
  EXPECT_EQ(word->word, "x");
  EXPECT_EQ(word->isValidWord, 0);
  Click(*board, 0, 0);
  EXPECT_EQ(word->word, "");
  EXPECT_EQ(board->numSelected, 0);
  // Taking the word back letter by letter never submits it.
  EXPECT_EQ(word->submits, 0);
}

// DeSelectAll clears every selection, the word text and all arrow directions. The last selected
// cell, JustSubmitted and the validity flag keep their values.
TEST_F(SelectionTest, DeSelectAllFreesEveryCellAndLeavesTheRest) {
  auto large = Large();
  Choose(*large, {{0, 0}, {1, 0}, {2, 0}});
  large->JustSubmitted = 1;
  word->isValidWord = 1;
  large->DeSelectAll();
  EXPECT_EQ(large->numSelected, 0);
  EXPECT_TRUE(Chosen(*large).empty());
  EXPECT_EQ(word->word, "");
  EXPECT_EQ(Visible(*large), 0);
  for (const auto& a : large->letterarrows) EXPECT_EQ(a->direction, "");
  EXPECT_EQ(large->lastselectedx, 2);
  EXPECT_EQ(large->JustSubmitted, 1);
  EXPECT_EQ(word->isValidWord, 1);
}

}  // namespace
