// The board's states: the deal's launch order, flights and end (with what it
// hands the round), the fall after a won round, and the timed shuffling wait.
#include <string>
#include <vector>

#include "game/boards/BoardFixture.h"
#include "publisher/TBezier.h"

namespace {

using boardtest::BoardTest;

// Launch numbers, rows top to bottom, columns left to right.
const std::vector<std::vector<int>> kLargeLaunch{
    {48, 46, 44, 42, 43, 45, 47}, {40, 38, 36, 35, 37, 39, 41}, {34, 32, 30, 28, 29, 31, 33},
    {26, 24, 22, 21, 23, 25, 27}, {20, 18, 16, 14, 15, 17, 19}, {12, 10, 8, 7, 9, 11, 13},
    {6, 4, 2, 0, 1, 3, 5}};
// The 4-wide board opens each row with its middle pair, left one first, then the outer pair: the
// bottom row takes 0 at column 1, 1 at column 2, 2 at column 0 and 3 at column 3, and the row
// above goes on from 4.
const std::vector<std::vector<int>> kSmallLaunch{
    {14, 12, 13, 15}, {10, 8, 9, 11}, {6, 4, 5, 7}, {2, 0, 1, 3}};

// For every cell the test checks both the launch number from the table and the whole flight curve,
// which starts off to one side and ends on the cell's own place.
TEST_F(BoardTest, TheDealLaunchesTilesBottomRowFirstMiddleOutwardFromAlternateSides) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    const std::vector<std::vector<int>>& launch;
  } cases[] = {{NewBoard<TLetterBoxLarge>(), kLargeLaunch},
               {NewBoard<TLetterBoxSmall>(), kSmallLaunch}};
  for (Case& c : cases) {
    TLetterBox& board = *c.board;
    board.Shuffle();
    // Shuffle must leave both deal counters at zero before the first Logic call, so the launch
    // schedule starts from launch 0.
    EXPECT_EQ(board.buildCounter, 0);
    EXPECT_EQ(board.buildIndexCounter, 0);
    for (int r = 0; r < board.height; ++r) {
      for (int col = 0; col < board.width; ++col) {
        const int n = c.launch[size_t(r)][size_t(col)];
        EXPECT_EQ(board.buildIndex(col, r), n) << col << "," << r;
        const TBezier& m = *board.buildLetters(col, r);
        // Cells sit 52 px apart from the board's posx and posy, so on the large board cell (3,6)
        // is at posx + 156, posy + 312.
        const float px = float(board.posx + 52 * col), py = float(board.posy + 52 * r);
        // Launch 0 on the large board, at (3,6), is even, so its curve starts at posx + 156 - 450;
        // launch 1, at (4,6), starts 450 px to the right of its cell.
        const float side = n % 2 == 0 ? -1.0f : 1.0f;  // even from the left
        EXPECT_EQ(m.ax, px + 450 * side);
        EXPECT_EQ(m.ay, py + 90);
        EXPECT_EQ(m.bx, px + 150 * side);
        EXPECT_EQ(m.by, py - 100);
        EXPECT_EQ(m.cx, px + 50 * side);
        EXPECT_EQ(m.cy, py - 60);
        EXPECT_EQ(m.dx, px);
        EXPECT_EQ(m.dy, py);
        // A tile that has not flown yet has t, x and y all at zero.
        EXPECT_EQ(m.t, 0.0f);
        EXPECT_EQ(m.x, 0.0f);
        EXPECT_EQ(m.y, 0.0f);
      }
    }
  }
}

TEST_F(BoardTest, OnTheFirstTickOfADealOnlyLaunchNumberZeroMoves) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    int c, r;
  } cases[] = {{NewBoard<TLetterBoxLarge>(), 3, 6}, {NewBoard<TLetterBoxSmall>(), 1, 3}};
  for (Case& c : cases) {
    c.board->Shuffle();
    c.board->Logic();
    c.board->buildLetters.ForEach([&](int col, int row, std::shared_ptr<TBezier>& m) {
      const bool first = col == c.c && row == c.r;
      EXPECT_EQ(m->t > 0.0f, first) << col << "," << row;
      if (!first) {
        // A tile that has not been launched keeps x at zero.
        EXPECT_EQ(m->x, 0.0f);
      }
    });
  }
}

// The schedule with whole ticks: launch n flies from tick ceil(250 n / N) + 2.
TEST_F(BoardTest, TheDealSpreadsItsLaunchesOver250Ticks) {
  for (std::shared_ptr<TLetterBox> board : {std::shared_ptr<TLetterBox>(NewBoard<TLetterBoxLarge>()),
                                            std::shared_ptr<TLetterBox>(NewBoard<TLetterBoxSmall>())}) {
    board->Shuffle();
    const int cells = board->width * board->height;
    std::vector<int> firstTick(static_cast<size_t>(cells), 0);
    std::vector<int> launchOf(static_cast<size_t>(cells));
    // Maps each cell, stored column-major as c * height + r, to its launch number, so a first
    // flight tick can be filed under its launch.
    board->buildIndex.ForEach([&](int c, int r, int& n) { launchOf[size_t(c * board->height + r)] = n; });
    // 260 ticks is enough for the last launch: n = 48 of 49 flies from tick ceil(12000 / 49) + 2 =
    // 247, and n = 15 of 16 flies from tick 237.
    for (int tick = 1; tick <= 260; ++tick) {
      board->Logic();
      board->buildLetters.ForEach([&](int c, int r, std::shared_ptr<TBezier>& m) {
        int& seen = firstTick[size_t(launchOf[size_t(c * board->height + r)])];
        // Zero means the launch has not been seen moving yet; the first tick on which its t is
        // above zero is kept.
        if (seen == 0 && m->t > 0.0f) seen = tick;
      });
    }
    // Launch 0 is outside the formula, which would give tick 2; it flies on the very first tick.
    EXPECT_EQ(firstTick[0], 1);
    for (int n = 1; n < cells; ++n) {
      // An integer ceiling: for n = 1 on 49 cells, (250 + 48) / 49 = 6, so the expected tick is 8.
      const int expected = (250 * n + cells - 1) / cells + 2;
      EXPECT_EQ(firstTick[size_t(n)], expected) << "launch " << n << " of " << cells;
    }
  }
}

TEST_F(BoardTest, AFractionalTickMovesTheFlightsButNotTheSchedule) {
  auto board = NewBoard<TLetterBoxLarge>();
  board->Shuffle();
  for (int i = 0; i < 10; ++i) board->Logic();
  const int counter = board->buildCounter;
  const float t = board->buildLetters(3, 6)->t;
  // A half tick must leave the whole-tick launch counter alone, yet the test expects the launch-0
  // flight to advance by 0.005 in t.
  Delta = 0.5f;
  board->Logic();
  EXPECT_EQ(board->buildCounter, counter);
  EXPECT_NEAR(board->buildLetters(3, 6)->t, t + 0.005f, 1e-5f);
}

TEST_F(BoardTest, TheDealEndsReadyWithItsSoundsAndTheButtonsFreeAgain) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    int landSounds, endTickMin, endTickMax;
  } cases[] = {{NewBoard<TLetterBoxLarge>(), 28, 340, 352}, {NewBoard<TLetterBoxSmall>(), 8, 330, 342}};
  for (Case& c : cases) {
    // These objects are shared by both cases, so the sounds, the button lock and the phrase check
    // are reset before each deal.
    soundBank->played.clear();
    states->disableButtons = 0;
    gameplay->checkIfCorrectPhrase = 0;
    c.board->Shuffle();
    int tick = 0;
    bool lockedDuringDeal = false;
    // The cap of 1000 ticks stops the loop if a deal never leaves stateBuild.
    while (c.board->state == TLetterBox::stateBuild && tick < 1000) {
      c.board->Logic();
      ++tick;
      if (c.board->state == TLetterBox::stateBuild) {
        // The buttons must be locked at some point during the deal, yet still be free for the
        // first six ticks.
        lockedDuringDeal |= states->disableButtons == 1;
        EXPECT_EQ(soundBank->Count("startgame"), 0);
      }
      if (tick <= 6) {
        EXPECT_EQ(states->disableButtons, 0) << tick;
      }
    }
    EXPECT_TRUE(lockedDuringDeal);
    EXPECT_GE(tick, c.endTickMin);
    EXPECT_LE(tick, c.endTickMax);
    EXPECT_EQ(c.board->state, TLetterBox::stateReady);
    EXPECT_EQ(states->disableButtons, 0);
    EXPECT_EQ(c.board->lightCounter, 3000.0f);
    EXPECT_EQ(soundBank->Count("startgame"), 1);
    // The test expects 28 landing sounds on the 49-cell board and 8 on the 16-cell board, not one
    // per cell.
    EXPECT_EQ(soundBank->Count("letterland"), c.landSounds);
    EXPECT_EQ(gameplay->checkIfCorrectPhrase, 1);
    // Once the deal ends, every launch number is reset to -1.
    c.board->buildIndex.ForEach([](int, int, int& n) { EXPECT_EQ(n, -1); });
  }
}

// A second Shuffle after 200 ticks resets the counters and every flight, and the launch table is
// laid out again from 0.
TEST_F(BoardTest, AShuffleDuringADealStartsItAgain) {
  auto board = NewBoard<TLetterBoxSmall>();
  board->Shuffle();
  for (int i = 0; i < 200; ++i) board->Logic();
  board->Shuffle();
  EXPECT_EQ(board->buildCounter, 0);
  EXPECT_EQ(board->buildIndexCounter, 0);
  board->buildLetters.ForEach([](int, int, std::shared_ptr<TBezier>& m) {
    EXPECT_EQ(m->t, 0.0f);
    EXPECT_EQ(m->x, 0.0f);
  });
  EXPECT_EQ(board->buildIndex(1, 3), 0);
}

// What the end of a deal hands the round's tutorial pages.
TEST_F(BoardTest, TheDealsEndOpensTheTutorialPagesEachBoardItsOwn) {
  struct Case {
    bool large;
    int tutorial1, tutorial5, shuffleFlag;
    int state, enableGameLogic, shuffleFlagAfter, tutorial1After;
  } cases[] = {
      {true, 1, 0, 0, TGamePlay::stateTutorial, 0, 0, 1},
      {true, 1, 0, 1, TGamePlay::stateTutorial, 1, 0, 1},
      {true, 0, 1, 1, TGamePlay::stateNormal, 1, 1, 0},
      {false, 1, 1, 0, TGamePlay::stateTutorial, 1, 0, 0},
      {false, 1, 0, 1, TGamePlay::stateNormal, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.large ? "large" : "small") + " tutorial1 " +
                 std::to_string(c.tutorial1) + " shuffle flag " + std::to_string(c.shuffleFlag));
    // The flags are set before ReadyBoard is called, because the checks read what the end of its
    // deal left behind.
    showtutorial1 = c.tutorial1;
    showtutorial5 = c.tutorial5;
    gameplay->state = TGamePlay::stateNormal;
    gameplay->enableGameLogic = 1;
    gameplay->playerClickedShuffleButton = c.shuffleFlag;
    if (c.large) {
      ReadyBoard<TLetterBoxLarge>();
    } else {
      ReadyBoard<TLetterBoxSmall>();
    }
    // For a large board with tutorial1 set and the shuffle flag clear, the case expects the
    // tutorial state, game logic off and tutorial1 kept; showtutorial5 is never expected to
    // change.
    EXPECT_EQ(gameplay->state, c.state);
    EXPECT_EQ(gameplay->enableGameLogic, c.enableGameLogic);
    EXPECT_EQ(gameplay->playerClickedShuffleButton, c.shuffleFlagAfter);
    EXPECT_EQ(showtutorial1, c.tutorial1After);
    EXPECT_EQ(showtutorial5, c.tutorial5);
  }
}

TEST_F(BoardTest, TheFallDropsEveryRowAfterItsWaitAndEndsReadyOffTheScreen) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    int minTicks, maxTicks;
  } cases[] = {{ReadyBoard<TLetterBoxLarge>(), 340, 375}, {ReadyBoard<TLetterBoxSmall>(), 430, 465}};
  for (Case& c : cases) {
    TLetterBox& board = *c.board;
    // The state is set before SetupReverseBuild, so the Logic calls below run the fall.
    board.state = TLetterBox::stateReverseBuild;
    board.SetupReverseBuild();
    board.reverseBuildLetters.ForEach([&](int col, int r, TReverseBuildLetterPtr& t) {
      EXPECT_EQ(t->x, float(board.posx + 52 * col));
      EXPECT_EQ(t->y, float(board.posy + 52 * r));
      EXPECT_EQ(t->speed, 0.0f);
      // Each tile's wait rises toward the top of the board: on the large board row 6 waits 20 to
      // 40 and row 0 waits 140 to 160.
      const float base = float((board.height - r) * 20);
      EXPECT_GE(t->randomnumber, base);
      EXPECT_LE(t->randomnumber, base + 20);
    });
    int ticks = 0;
    // The cap of 2000 ticks stops the loop if the fall never ends.
    while (board.state == TLetterBox::stateReverseBuild && ticks < 2000) {
      board.Logic();
      ++ticks;
    }
    EXPECT_EQ(board.state, TLetterBox::stateReady);
    EXPECT_GE(ticks, c.minTicks);
    EXPECT_LE(ticks, c.maxTicks);
    // The fall ends only once the top-left tile is past 900, and by then every tile is below 750.
    EXPECT_GT(board.reverseBuildLetters(0, 0)->y, 900.0f);
    board.reverseBuildLetters.ForEach(
        [](int, int, TReverseBuildLetterPtr& t) { EXPECT_GT(t->y, 600.0f + 150.0f); });
  }
}

TEST_F(BoardTest, AFallingTileMovesByItsWholeSpeedOnAFractionalTick) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  board->state = TLetterBox::stateReverseBuild;
  board->SetupReverseBuild();
  auto& tile = *board->reverseBuildLetters(2, 6);
  // A wait of zero lets this tile fall on this very tick.
  tile.randomnumber = 0.0f;
  tile.speed = 1.0f;
  const float y = tile.y;
  Delta = 0.5f;
  board->Logic();
  // At Delta 0.5 the speed rises by 0.015, and y then moves by the whole new speed, 1.015, without
  // being scaled by Delta.
  EXPECT_FLOAT_EQ(tile.speed, 1.0f + 0.015f);
  EXPECT_FLOAT_EQ(tile.y, y + 1.015f);
  // The end needs the top-left tile strictly past 900.
  board->reverseBuildLetters(0, 0)->randomnumber = 100;
  // The test relies on a wait of 100 holding the tile still, so the end check sees exactly 900
  // here and 900.5 below.
  board->reverseBuildLetters(0, 0)->y = 900.0f;
  board->Logic();
  EXPECT_EQ(board->state, TLetterBox::stateReverseBuild);
  board->reverseBuildLetters(0, 0)->y = 900.5f;
  board->Logic();
  EXPECT_EQ(board->state, TLetterBox::stateReady);
}

TEST_F(BoardTest, TheShufflingWaitEndsReadyWhenItsCounterRunsOut) {
  auto board = ReadyBoard<TLetterBoxSmall>();
  board->state = TLetterBox::stateShuffling;
  // A counter of 2 lasts two ticks: the board is still shuffling after the first and ready after
  // the second, with the counter left at 0.
  board->shuffleCounter = 2.0f;
  board->Logic();
  EXPECT_EQ(board->state, TLetterBox::stateShuffling);
  board->Logic();
  EXPECT_EQ(board->state, TLetterBox::stateReady);
  EXPECT_EQ(board->shuffleCounter, 0.0f);
}

TEST_F(BoardTest, AStateOutsideOneToFourRunsNothing) {
  auto board = ReadyBoard<TLetterBoxLarge>();
  // States 0, 5 and -1 all fall outside 1 to 4, so a held left button over a cell must select
  // nothing and the state must stay as it was set.
  for (int s : {0, 5, -1}) {
    board->state = s;
    kmouse->MBL = 1;
    PointAt(*board, 1, 1, 1);
    board->Logic();
    EXPECT_EQ(board->numSelected, 0);
    EXPECT_EQ(board->state, s);
  }
}

}  // namespace
