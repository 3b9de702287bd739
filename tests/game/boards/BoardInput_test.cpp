// The ready board's input: the cell under the pointer, presses and drags,
// the submit press, the spent click, the right click and the glow wave.
#include <string>
#include <utility>

#include "core/TPointer.h"
#include "game/boards/BoardFixture.h"
#include "game/boxes/TGlow.h"
#include "platform/Events.h"

namespace {

using boardtest::BoardTest;

// The large board takes x from 221 to 582 and y from 211 to 572. That is 24 pixels before the
// first cell's centre and 25 past the last, 245 and 557 across, 235 and 547 down. The small
// board's range is 298 to 503 across and 260 to 441 down. Off the board the cell is -1, -1.
TEST_F(BoardTest, ThePointerFindsTheCellUnderItUpToEachBoardsEdges) {
  struct Case {
    bool large;
    int x, y, column, row;
  } cases[] = {
      {true, 221, 235, 0, 0},  {true, 270, 235, 0, 0},  {true, 271, 235, 1, 0},
      {true, 582, 547, 6, 6},  {true, 220, 235, -1, -1}, {true, 583, 235, -1, -1},
      {true, 245, 210, -1, -1}, {true, 245, 211, 0, 0}, {true, 245, 572, 0, 6},
      {true, 245, 573, -1, -1}, {false, 298, 260, 0, 0}, {false, 503, 441, 3, 3},
      {false, 504, 260, -1, -1}, {false, 322, 442, -1, -1}, {false, 297, 260, -1, -1},
  };
  auto large = ReadyBoard<TLetterBoxLarge>();
  auto small = ReadyBoard<TLetterBoxSmall>();
  for (const Case& c : cases) {
    TLetterBox& board = c.large ? static_cast<TLetterBox&>(*large) : *small;
    // Presetting the hover to 3, 3 shows that Logic always overwrites it with the cell found, -1
    // included.
    board.highlightedx = board.highlightedy = 3;
    kmouse->x = c.x;
    kmouse->y = c.y;
    kmouse->MBL = 0;
    board.Logic();
    EXPECT_EQ(board.mx, c.column) << c.x << "," << c.y;
    EXPECT_EQ(board.my, c.row) << c.x << "," << c.y;
    EXPECT_EQ(board.highlightedx, c.column);
    EXPECT_EQ(board.highlightedy, c.row);
  }
}

// Each cell is pointed at with a growing held count, so it is one press. A second tick on the same
// cell must not take its tile back.
TEST_F(BoardTest, AHeldPressDragsThroughTheCellsAndLeavingTheBoardKeepsThem) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  int tick = 1;
  for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {1, 1}}) {
    PointAt(*board, c, r, tick++);
    board->Logic();
    board->Logic();  // held on the same cell: the last tile stays
  }
  EXPECT_EQ(board->numSelected, 3);
  // Off the board with the button held, the chosen cells are kept while the hover and the cell
  // under the pointer become -1.
  kmouse->x = 10;
  kmouse->MBL = tick;
  board->Logic();
  EXPECT_EQ(board->numSelected, 3);
  EXPECT_EQ(board->highlightedx, -1);
  EXPECT_EQ(board->mx, -1);
  // Returning still held to [2, 1], next to the last chosen [1, 1], adds it as the fourth.
  PointAt(*board, 2, 1, tick + 1);  // back with the button still held
  board->Logic();
  EXPECT_EQ(board->numSelected, 4);
}

// The press on the last chosen letter: submits a valid word of three or more
// characters; the large board does nothing for an invalid one, the small
// board takes the letter back.
TEST_F(BoardTest, APressOnTheLastLetterSubmitsAValidWord) {
  // "qi" takes two cells but makes the three characters "qui", since the fake word appends a u to
  // q, so it submits. "at" is too short on both boards, and the small board takes its last letter
  // back.
  struct Case {
    bool large;
    std::string letters;  // on cells [0, 0], [1, 0], ...
    bool valid;
    int submits, numSelectedAfter;
  } cases[] = {
      {true, "cat", true, 1, 0},  {true, "cat", false, 0, 3}, {true, "qi", true, 1, 0},
      {true, "at", true, 0, 2},   {false, "cat", true, 1, 0}, {false, "cat", false, 0, 2},
      {false, "at", true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters + (c.large ? " large" : " small"));
    std::shared_ptr<TLetterBox> board;
    if (c.large) {
      board = ReadyBoard<TLetterBoxLarge>();
    } else {
      board = ReadyBoard<TLetterBoxSmall>();
    }
    for (size_t i = 0; i < c.letters.size(); ++i)
      board->letters(int(i), 0)->letter = Letter(c.letters[i]);
    for (size_t i = 0; i < c.letters.size(); ++i) Click(*board, int(i), 0);
    word->isValidWord = c.valid ? 1 : 0;
    const int last = int(c.letters.size()) - 1;
    PointAt(*board, last, 0, 1);
    board->Logic();
    EXPECT_EQ(word->submits, c.submits);
    EXPECT_EQ(board->numSelected, c.numSelectedAfter);
    // Every letter of a submitted word is queued to fade.
    if (c.submits) {
      EXPECT_EQ(board->JustSubmitted, 1);
      EXPECT_EQ(gameplay->lettersToFade.Count(), int(c.letters.size()));
    }
  }
}

// After a submit, holding the press over the last cell or dragging on to [3, 0] selects nothing.
TEST_F(BoardTest, AfterASubmitTheHeldPressTakesNothingUntilTheButtonIsUpOverACell) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  for (int i = 0; i < 3; ++i) Click(*board, i, 0);
  word->isValidWord = 1;
  PointAt(*board, 2, 0, 1);
  board->Logic();
  ASSERT_EQ(word->submits, 1);
  for (int held = 2; held < 5; ++held) {
    PointAt(*board, 2, 0, held);
    board->Logic();
  }
  PointAt(*board, 3, 0, 5);
  board->Logic();
  EXPECT_EQ(board->numSelected, 0) << "the held press selects nothing";

  // Released off the board: the flag stays, the next press selects nothing.
  kmouse->x = 5;
  kmouse->MBL = 0;
  board->Logic();
  EXPECT_EQ(board->JustSubmitted, 1);
  PointAt(*board, 4, 4, 1);
  board->Logic();
  EXPECT_EQ(board->numSelected, 0);
  PointAt(*board, 4, 4, 0);
  board->Logic();
  EXPECT_EQ(board->JustSubmitted, 0);
  PointAt(*board, 4, 4, 1);
  board->Logic();
  EXPECT_EQ(board->numSelected, 1);
}

// When the word refuses the submit, the three letters stay chosen and the flag is still set, so
// dragging the held press to [3, 3] adds nothing.
TEST_F(BoardTest, WithTheLastTryAPressOnTheLastLetterKeepsTheWordAndLocksTheHold) {
  auto board = ReadyBoard<TLetterBoxSmall>();
  for (int i = 0; i < 3; ++i) Click(*board, i, 0);
  word->isValidWord = 1;
  word->refuse = true;
  PointAt(*board, 2, 0, 1);
  board->Logic();
  EXPECT_EQ(word->submits, 1);
  EXPECT_EQ(board->numSelected, 3);
  EXPECT_EQ(board->JustSubmitted, 1);
  PointAt(*board, 3, 3, 2);
  board->Logic();
  EXPECT_EQ(board->numSelected, 3);
}

// A right-button count of 1 clears the word, its valid mark and every chosen cell, on or off the
// board. A count of 2 is a held right button and leaves a new choice alone.
TEST_F(BoardTest, ARightClickAnywhereClearsTheWordAndEveryChosenCell) {
  for (int x : {300, 10}) {  // on and off the board
    auto board = ReadyBoard<TLetterBoxLarge>();
    Click(*board, 0, 0);
    Click(*board, 1, 0);
    word->isValidWord = 1;
    kmouse->x = x;
    kmouse->y = 300;
    kmouse->MBL = 0;
    kmouse->MBR = 1;
    board->Logic();
    EXPECT_EQ(board->numSelected, 0);
    EXPECT_EQ(word->word, "");
    EXPECT_EQ(word->isValidWord, 0);
    Click(*board, 3, 3);
    kmouse->MBR = 2;  // only the first tick of a right click counts
    board->Logic();
    EXPECT_EQ(board->numSelected, 1);
  }
}

// With a selection already taken elsewhere this tick, the board ignores the press, the right click
// and the pointer's cell. Its wave clock still advances by one.
TEST_F(BoardTest, AClickSpentElsewhereIsNotTakenByTheBoardButTheWaveGoesOn) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  Click(*board, 0, 0);
  states->hasJustMadeSelection = 1;
  board->highlightedx = 0;
  const float clock = board->lightCounter;
  PointAt(*board, 3, 3, 1);
  kmouse->MBR = 1;
  board->Logic();
  EXPECT_EQ(board->numSelected, 1);
  EXPECT_EQ(board->highlightedx, 0);
  EXPECT_EQ(board->lightCounter, clock + 1);
}

// Input as the player gives it: events drained into the pointer, the click
// state and then the board, one logic tick at a time. A tap (a touchpad's
// tap-to-click, a zero-length click) brings its press and release between
// two ticks.
class BoardTaps : public BoardTest {
 protected:
  // One game tick in the game's order: old hits cleared, queued events drained into the pointer,
  // click counts updated, then the board's logic.
  void Tick(TLetterBox& board) {
    Game->Mouse->ClearMouseHit();
    Game->DoPeekEvent();
    kmouse->UpdateMouseClicks();
    board.Logic();
  }
  static void Post(platform::EventId id, int data, std::pair<int, int> at) {
    platform::postEvent({id, data, at.first, at.second});
  }
  static std::pair<int, int> Centre(const TLetterBox& board, int column, int row) {
    return {board.posx + 52 * column, board.posy + 52 * row};
  }
  // The move, press and release are all queued before the first tick, so that tick sees a
  // zero-length click. The second tick lets the board see the button up.
  void Tap(TLetterBox& board, std::pair<int, int> at, int button = 1) {
    Post(platform::EventId::MouseMove, 0, at);
    Post(platform::EventId::MouseDown, button, at);
    Post(platform::EventId::MouseUp, button, at);
    Tick(board);
    Tick(board);
  }
};

TEST_F(BoardTaps, TapsChooseTilesAndATapOnTheLastLetterPlaysAValidWord) {
  for (bool large : {true, false}) {
    SCOPED_TRACE(large ? "large" : "small");
    std::shared_ptr<TLetterBox> board;
    if (large) {
      board = ReadyBoard<TLetterBoxLarge>();
    } else {
      board = ReadyBoard<TLetterBoxSmall>();
    }
    const std::string letters = "cat";
    for (size_t i = 0; i < letters.size(); ++i)
      board->letters(int(i), 0)->letter = Letter(letters[i]);
    for (int i = 0; i < 3; ++i) {
      Tap(*board, Centre(*board, i, 0));
      EXPECT_EQ(board->numSelected, i + 1);
    }
    EXPECT_EQ(word->word, "cat");
    word->isValidWord = 1;
    Tap(*board, Centre(*board, 2, 0));
    EXPECT_EQ(word->submits, 1);
    EXPECT_EQ(board->numSelected, 0);
  }
}

// The small board accepts a tile that is not next to the last one, [0, 1] after [3, 3].
TEST_F(BoardTaps, ASmallBoardTileTappedOutOfOrderJoinsTheWord) {
  auto board = ReadyBoard<TLetterBoxSmall>();
  Tap(*board, Centre(*board, 3, 3));
  Tap(*board, Centre(*board, 0, 1));
  EXPECT_EQ(board->numSelected, 2);
  EXPECT_EQ(word->word.size(), 2u);
}

TEST_F(BoardTaps, ARightTapClearsTheWord) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  Tap(*board, Centre(*board, 0, 0));
  Tap(*board, Centre(*board, 1, 0));
  ASSERT_EQ(board->numSelected, 2);
  Tap(*board, {10, 300}, 2);
  EXPECT_EQ(board->numSelected, 0);
  EXPECT_EQ(word->word, "");
}

// Moving 13 pixels a tick from [0, 0]'s centre reaches [1, 0]'s centre, 52 pixels across, on the
// fourth step. The press held through five ticks counts as one hold of 5.
TEST_F(BoardTaps, ADragOverTwoTilesStillChoosesBothWithoutPlaying) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  Post(platform::EventId::MouseMove, 0, Centre(*board, 0, 0));
  Post(platform::EventId::MouseDown, 1, Centre(*board, 0, 0));
  Tick(*board);
  for (int step = 1; step <= 4; ++step) {  // across, a few pixels a tick
    Post(platform::EventId::MouseMove, 0, {board->posx + 13 * step, board->posy});
    Tick(*board);
  }
  EXPECT_EQ(kmouse->MBL, 5);  // one hold across the ticks
  Post(platform::EventId::MouseUp, 1, Centre(*board, 1, 0));
  Tick(*board);
  Tick(*board);
  EXPECT_EQ(board->numSelected, 2);
  EXPECT_EQ(word->submits, 0);
}

// The wave clock stands at 3000 when the deal ends and gains 1 per logic tick. From 5999.5 it
// passes 6000 and restarts at 0, while each cell keeps the same glow object.
TEST_F(BoardTest, TheGlowWaveStartsAtTheDealsEndAndRestartsPast6000) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  EXPECT_EQ(board->lightCounter, 3000.0f);
  kmouse->x = 10;
  board->Logic();
  EXPECT_EQ(board->lightCounter, 3001.0f);
  board->letterLights.ForEach(
      [](int, int, std::shared_ptr<TGlow>& g) { EXPECT_TRUE(g) << "every cell has its glow"; });
  const auto glow = board->letterLights(6, 6);
  board->lightCounter = 5999.5f;
  board->Logic();
  EXPECT_EQ(board->lightCounter, 0.0f);
  EXPECT_EQ(board->letterLights(6, 6), glow) << "glows live as long as the board";
}

}  // namespace
