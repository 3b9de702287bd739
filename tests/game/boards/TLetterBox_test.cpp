// The board classes: what construction gives, the first chosen cell, the
// letter count and the word's count-off, on both boards through TLetterBox.
#include <numeric>

#include "game/boards/BoardFixture.h"

namespace {

using boardtest::BoardTest;

// Before any deal, the letter grids are empty while letterLights already has the board's size. The
// large board is 7 by 7 at (245, 235); the small one is 4 by 4 at (322, 260).
TEST_F(BoardTest, ConstructionGivesEachBoardItsSizePlaceAndEmptyGrids) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    int size, x, y;
  } cases[] = {{std::make_shared<TLetterBoxLarge>(), 7, 245, 235},
               {std::make_shared<TLetterBoxSmall>(), 4, 322, 260}};
  for (const Case& c : cases) {
    const TLetterBox& b = *c.board;
    EXPECT_EQ(b.width, c.size);
    EXPECT_EQ(b.height, c.size);
    EXPECT_EQ(b.posx, c.x);
    EXPECT_EQ(b.posy, c.y);
    EXPECT_EQ(b.state, 0);
    EXPECT_TRUE(b.letters.Empty());
    EXPECT_TRUE(b.buildLetters.Empty());
    EXPECT_TRUE(b.reverseBuildLetters.Empty());
    EXPECT_EQ(b.letterLights.Width(), c.size);
    EXPECT_FALSE(b.letterLights(0, 0));
    EXPECT_TRUE(b.HighlightGlow);
    EXPECT_EQ(std::accumulate(b.LetterCount.begin(), b.LetterCount.end(), 0), 0);
  }
  TLetterBoxLarge large;
  // Before the board is set up, every arrow slot exists but holds no arrow.
  for (const auto& arrow : large.letterarrows) EXPECT_FALSE(arrow);
}

TEST_F(BoardTest, AFreshBoardDoesNothingAndDrawsItsBackgroundAlone) {
  // A board from NewBoard that was never dealt: Logic leaves state 0, and Draw makes only the
  // background draw.
  auto board = NewBoard<TLetterBoxLarge>();
  board->Logic();
  EXPECT_EQ(board->state, 0);
  board->Draw();
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_EQ(NameOf(draws()[0]), "letterboxlarge");
}

TEST_F(BoardTest, EveryDealCountsEachBoardsCells) {
  // Twenty rounds cover many random deals. Slot 0 of LetterCount is never used, and slots 1 onward
  // add up to 49 or 16.
  for (int round = 0; round < 20; ++round) {
    std::shared_ptr<TLetterBox> boards[] = {NewBoard<TLetterBoxLarge>(),
                                           NewBoard<TLetterBoxSmall>()};
    for (auto& board : boards) {
      board->Shuffle();
      EXPECT_EQ(board->LetterCount[0], 0);
      EXPECT_EQ(std::accumulate(board->LetterCount.begin() + 1, board->LetterCount.end(), 0),
                board->width * board->height);
    }
  }
}

// Submit takes one off the count for each chosen cell, by that cell's letter. Two chosen e tiles
// give -2, while the unchosen e at [2, 2] stays counted.
TEST_F(BoardTest, SubmitTakesOnlyTheChosenCellsOffTheCountAndKeepsThemChosen) {
  auto board = NewBoard<TLetterBoxLarge>();
  SetLetters(*board, std::string(49, 'b'));
  board->letters(0, 0)->letter = Letter('s');
  board->letters(0, 1)->letter = Letter('e');
  board->letters(1, 1)->letter = Letter('e');
  board->letters(2, 2)->letter = Letter('e');  // not chosen
  board->BuildLetterCountTable();
  const auto before = board->LetterCount;

  // With no cell chosen, the counts stay unchanged.
  board->Submit();  // nothing chosen
  EXPECT_EQ(board->LetterCount, before);

  for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {1, 1}}) board->letters(c, r)->Selected = 1;
  board->numSelected = 3;
  board->Submit();
  EXPECT_EQ(board->LetterCount[size_t(Letter('e'))], before[size_t(Letter('e'))] - 2);
  EXPECT_EQ(board->LetterCount[size_t(Letter('s'))], before[size_t(Letter('s'))] - 1);
  EXPECT_EQ(board->letters(0, 0)->Selected, 1);
  // Submit leaves the selection and numSelected as they were.
  EXPECT_EQ(board->numSelected, 3);
}

// GetFirstSelected returns 1 and the cell at place 0. Otherwise it returns 0 with the last cell
// its walk visited: [6, 6] on a dealt 7 by 7 board, or -1, -1 when undealt.
TEST_F(BoardTest, GetFirstSelectedFindsTheWordsFirstCellOrReportsTheLastVisited) {
  int c = 0, r = 0;
  TLetterBoxLarge undealt;
  EXPECT_EQ(undealt.GetFirstSelected(c, r), 0);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(r, -1);

  auto board = NewBoard<TLetterBoxLarge>();
  board->Shuffle();
  EXPECT_EQ(board->GetFirstSelected(c, r), 0);
  EXPECT_EQ(c, 6);
  EXPECT_EQ(r, 6);

  // [4, 1] is visited before [2, 5] in the column walk, but only place 0 counts.
  board->letters(4, 1)->selectionindex = 1;
  board->letters(2, 5)->selectionindex = 0;
  EXPECT_EQ(board->GetFirstSelected(c, r), 1);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(r, 5);
}

TEST_F(BoardTest, HighlightLetterStoresWhatItIsGiven) {
  TLetterBoxSmall board;
  // Values outside the 4 by 4 grid, such as -4, are stored as given.
  board.HighlightLetter(9, -4);
  EXPECT_EQ(board.highlightedx, 9);
  EXPECT_EQ(board.highlightedy, -4);
}

}  // namespace
