// Drawing the boards, read back from the headless renderer's records: the
// ready board's tiles, overlays, stars, hover frame and arrows; the cross-
// fade; the deal, the fall and the shuffling wait.
#include <string>
#include <vector>

#include "game/boards/BoardFixture.h"
#include "game/boxes/TGlow.h"
#include "publisher/TBezier.h"

namespace {

using boardtest::BoardTest;

// One recorded draw reduced to what the tests compare: the picture's name, its position and the
// alpha in force. Equality is exact, floats included.
struct Drawn {
  std::string name;
  float x, y, alpha;
  bool operator==(const Drawn&) const = default;
};

// Lets the test framework print a Drawn readably in failure messages.
void PrintTo(const Drawn& d, std::ostream* os) {
  *os << d.name << "@" << d.x << "," << d.y << " a" << d.alpha;
}

class BoardDrawTest : public BoardTest {
 protected:
  // Clears earlier records, draws the board once and names each recorded call through the
  // fixture's picture map, keeping draw order.
  std::vector<Drawn> Frame(TLetterBox& board) {
    clearDraws();
    board.Draw();
    std::vector<Drawn> out;
    for (const auto& call : draws()) out.push_back({NameOf(call), call.x, call.y, call.alpha});
    return out;
  }
  // The draws of one picture, in order, so a test can check them apart from the tiles.
  static std::vector<Drawn> Named(const std::vector<Drawn>& all, const std::string& name) {
    std::vector<Drawn> out;
    for (const Drawn& d : all)
      if (d.name == name) out.push_back(d);
    return out;
  }
  // A ready board with plain letters (no stars) and no hover.
  template <class Board>
  std::shared_ptr<Board> Plain() {
    // Every cell gets letter 2, so every ready tile is recorded as "tile2" or "small2". Stars are
    // removed so none is drawn unless a test sets one.
    auto board = ReadyBoard<Board>();
    board->letters.ForEach([](int, int, TLetterPtr& c) {
      c->letter = 2;  // b
      c->star = 0;
    });
    board->highlightedx = board->highlightedy = -1;
    return board;
  }
};

// The background is the first draw in each of the five states, centred on the tile grid. For the
// large board, columns run from 245 to 245 + 6 * 52 = 557, whose middle is 401; rows run from 235
// to 547, middle 391. The small board's four columns give 322..478, middle 400, and its rows
// 260..416, middle 338.
TEST_F(BoardDrawTest, TheBackgroundIsCentredOnTheGridFirstInEveryState) {
  struct Case {
    std::shared_ptr<TLetterBox> board;
    const char* name;
    float x, y;
  } cases[] = {{ReadyBoard<TLetterBoxLarge>(), "letterboxlarge", 401, 391},
               {ReadyBoard<TLetterBoxSmall>(), "letterboxsmall", 400, 338}};
  for (Case& c : cases) {
    for (int s : {0, 1, 2, 3, 4}) {
      c.board->state = s;
      // State 4 draws from the fall's records, so they must be set up before drawing.
      if (s == 4) c.board->SetupReverseBuild();
      const auto frame = Frame(*c.board);
      ASSERT_FALSE(frame.empty());
      EXPECT_EQ(frame[0], (Drawn{c.name, c.x, c.y, 1}));
      // In state 0 only the background is drawn.
      if (s == 0) {
        EXPECT_EQ(frame.size(), 1u);
      }
    }
  }
}

// Cells step 52 pixels from the first centre at 245, 235, and each tile's star is drawn right
// after it, 18 pixels right and down. So [2, 1] puts tile10 at 349, 287 and its gold star at 367,
// 305. The silver star of [5, 4] sits at 523, 461, giving 1 background + 49 tiles + 2 stars.
TEST_F(BoardDrawTest, AReadyBoardDrawsEveryTileRowByRowWithItsStar) {
  auto board = Plain<TLetterBoxLarge>();
  board->letters(2, 1)->letter = 10;  // j
  board->letters(2, 1)->star = 2;
  board->letters(5, 4)->letter = 6;  // f
  board->letters(5, 4)->star = 1;
  const auto frame = Frame(*board);
  ASSERT_EQ(frame.size(), 1u + 49u + 2u);
  // Row 1: tiles of columns 0, 1, 2, then the gold star of [2, 1].
  EXPECT_EQ(frame[1], (Drawn{"tile2", 245, 235, 1}));
  EXPECT_EQ(frame[8], (Drawn{"tile2", 245, 287, 1}));
  EXPECT_EQ(frame[10], (Drawn{"tile10", 349, 287, 1}));
  EXPECT_EQ(frame[11], (Drawn{"stargold", 367, 305, 1}));
  EXPECT_EQ(Named(frame, "starsilver"), (std::vector<Drawn>{{"starsilver", 523, 461, 1}}));

  // The small board's last tile, column 3 and row 3, lands at 478, 416 after 16 tiles.
  auto small = Plain<TLetterBoxSmall>();
  const auto smallFrame = Frame(*small);
  EXPECT_EQ(smallFrame.size(), 1u + 16u);
  EXPECT_EQ(smallFrame.back(), (Drawn{"small2", 478, 416, 1}));
}

// The chosen cell [1, 1] at 297, 287 and the hover cell [6, 2] at 557, 339 are each drawn twice.
// Letter 3 sits on two cells, so "showingletters" appears four times. The hover comes last of all.
TEST_F(BoardDrawTest, ChosenCellsThePhraseLetterAndTheHoverPulseOverTheTiles) {
  auto board = Plain<TLetterBoxLarge>();
  board->letters(1, 1)->Selected = 1;
  board->letters(1, 1)->letter = 3;  // also the phrase row's letter
  board->letters(4, 0)->letter = 3;
  gameplay->phrasebox->currentHighlightedUsedLetter = 3;
  board->highlightedx = 6;
  board->highlightedy = 2;
  board->highlightedy = 2;
  const auto frame = Frame(*board);
  EXPECT_EQ(Named(frame, "selected"),
            (std::vector<Drawn>{{"selected", 297, 287, 1}, {"selected", 297, 287, 1}}));
  EXPECT_EQ(Named(frame, "showingletters").size(), 4u);
  EXPECT_EQ(Named(frame, "highlighted"),
            (std::vector<Drawn>{{"highlighted", 557, 339, 1}, {"highlighted", 557, 339, 1}}));
  EXPECT_EQ(frame.back().name, "highlighted");  // over every tile
  // "selected" comes before "showingletters" on the same cell.
  size_t sel = 0, show = 0;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (frame[i].name == "selected" && !sel) sel = i;
    if (frame[i].name == "showingletters" && frame[i].x == 297 && !show) show = i;
  }
  EXPECT_LT(sel, show);

  // With no phrase letter highlighted and no hover column, neither overlay is drawn, even though a
  // hover row is still set.
  gameplay->phrasebox->currentHighlightedUsedLetter = -1;
  board->highlightedx = -1;
  board->highlightedy = 3;
  const auto plain = Frame(*board);
  EXPECT_TRUE(Named(plain, "showingletters").empty());
  EXPECT_TRUE(Named(plain, "highlighted").empty());
}

// The arrows lie midway between consecutive chosen cells. From [3, 3] at 401, 391 to [4, 2] at
// 453, 339 gives 427, 365; from [4, 2] down to [4, 3] gives 453, 365. They are drawn after
// everything else.
TEST_F(BoardDrawTest, TheLargeBoardDrawsTheVisibleArrowsOfTheWordOnly) {
  auto board = Plain<TLetterBoxLarge>();
  board->SelectLetter(3, 3);
  board->SelectLetter(4, 2);
  board->SelectLetter(4, 3);
  auto frame = Frame(*board);
  std::vector<Drawn> arrows;
  for (const Drawn& d : frame)
    if (d.name.rfind("arrow", 0) == 0) arrows.push_back(d);
  EXPECT_EQ(arrows, (std::vector<Drawn>{{"arrowupright", 427, 365, 1}, {"arrowdown", 453, 365, 1}}));
  EXPECT_EQ(frame.back().name, "arrowdown");

  // A visible arrow at or past numSelected is not drawn.
  board->letterarrows[5]->visible = 1;
  board->letterarrows[5]->direction = "arrowleft";
  board->numSelected = 0;
  frame = Frame(*board);
  for (const Drawn& d : frame) EXPECT_NE(d.name.rfind("arrow", 0), 0u) << d.name;
}

// One logic tick gives every cell a glow, and each glow is set to its second pass. As the wave
// clock runs from 3000, more cells add a second tile: none at 3000 and all 49 by 3241.
TEST_F(BoardDrawTest, TheGlowWaveAddsASecondTileOnlyPastTheCellsBoundOnItsSecondPass) {
  auto board = Plain<TLetterBoxLarge>();
  kmouse->x = 5;
  board->Logic();  // every cell has its glow
  board->letterLights.ForEach([](int, int, std::shared_ptr<TGlow>& g) { g->numWraps = 1; });
  struct Case {
    float clock;
    int pulses;
  } cases[] = {{3000.0f, 0}, {3000.5f, 1}, {3020.0f, 1}, {3021.0f, 3}, {3120.5f, 28}, {3241.0f, 49}};
  for (const Case& c : cases) {
    board->lightCounter = c.clock;
    EXPECT_EQ(Named(Frame(*board), "tile2").size(), size_t(49 + c.pulses)) << c.clock;
  }
  // A glow on its third pass or still on its first adds no tile, so two cells drop out: 49 + 47.
  board->letterLights(0, 0)->numWraps = 2;
  board->letterLights(1, 0)->numWraps = 0;
  board->lightCounter = 3241.0f;
  EXPECT_EQ(Named(Frame(*board), "tile2").size(), 49u + 47u);
}

// The cell's empty tile stays at full alpha under the fade. From 200 to 100 the old letter fades
// out, so 150 gives (150 - 100) / 100 = 0.5. From 100 to 0 the new letter fades in, so 50 gives
// 0.5.
TEST_F(BoardDrawTest, AFadingCellCrossFadesFromItsOldLetterToItsNewOne) {
  struct Case {
    float counter;
    std::vector<Drawn> tiles;
  } cases[] = {
      {200, {{"tile0", 297, 287, 1}, {"tile7", 297, 287, 1}}},
      {150, {{"tile0", 297, 287, 1}, {"tile7", 297, 287, 0.5f}}},
      {100, {{"tile0", 297, 287, 1}, {"tile3", 297, 287, 0}}},
      {50, {{"tile0", 297, 287, 1}, {"tile3", 297, 287, 0.5f}}},
      {0, {{"tile0", 297, 287, 1}, {"tile3", 297, 287, 1}}},
  };
  auto board = Plain<TLetterBoxLarge>();
  TLetter& cell = *board->letters(1, 1);
  cell.isFading = 1;
  cell.oldLetter = 7;
  cell.letter = 3;
  cell.star = 2;
  cell.Selected = 1;
  for (const Case& c : cases) {
    cell.fadeCounter = c.counter;
    const auto frame = Frame(*board);
    std::vector<Drawn> atCell;
    for (const Drawn& d : frame)
      if (d.x == 297 && d.y == 287 && d.name.rfind("tile", 0) == 0) atCell.push_back(d);
    EXPECT_EQ(atCell, c.tiles) << c.counter;
    // Marks and star over the fade, at full alpha; the next tile too.
    EXPECT_EQ(Named(frame, "selected").front().alpha, 1.0f);
    EXPECT_EQ(Named(frame, "stargold").size(), 1u);
    EXPECT_EQ(platform::getAlpha(), 1.0f);
  }
}

// On a glowing cell the new letter is drawn at the old letter's alpha, 0.5 at counter 150, and the
// next draw is back at full alpha.
TEST_F(BoardDrawTest, AGlowingFadingCellShowsTheNewLetterAtTheOldLettersAlpha) {
  auto board = Plain<TLetterBoxSmall>();
  kmouse->x = 5;
  board->Logic();
  board->letterLights(0, 0)->numWraps = 1;
  board->lightCounter = 3001.0f;
  TLetter& cell = *board->letters(0, 0);
  cell.isFading = 1;
  cell.oldLetter = 7;
  cell.letter = 3;
  cell.fadeCounter = 150;
  const auto frame = Frame(*board);
  EXPECT_EQ(frame[1], (Drawn{"small0", 322, 260, 1}));
  EXPECT_EQ(frame[2], (Drawn{"small7", 322, 260, 0.5f}));
  EXPECT_EQ(frame[3], (Drawn{"small3", 322, 260, 0.5f}));
  EXPECT_EQ(frame[4].alpha, 1.0f);
}

// Before any logic tick nothing is launched, so only the background is drawn. One tick launches
// the tile for [3, 6], drawn at its curve's whole-pixel position and at the alpha already in
// force.
TEST_F(BoardDrawTest, TheDealShowsLandedAndFlyingTilesOnlyAndKeepsTheAlpha) {
  auto board = NewBoard<TLetterBoxLarge>();
  board->Shuffle();
  board->letters.ForEach([](int, int, TLetterPtr& c) { c->letter = 2; });
  platform::setAlpha(0.25f);
  EXPECT_EQ(Frame(*board).size(), 1u) << "no tile has been launched";
  board->Logic();
  auto frame = Frame(*board);
  ASSERT_EQ(frame.size(), 2u);
  const TBezier& m = *board->buildLetters(3, 6);
  EXPECT_EQ(frame[1], (Drawn{"tile2", float(int(m.x)), float(int(m.y)), 0.25f}));

  // A build index of -1 marks a landed tile, drawn at its grid place, [0, 0] at 245, 235.
  board->buildIndex(0, 0) = -1;  // landed
  frame = Frame(*board);
  EXPECT_EQ(frame[1], (Drawn{"tile2", 245, 235, 0.25f}));
  // A flying tile whose whole-pixel x is 0 is skipped for that frame.
  board->buildLetters(3, 6)->x = 0.7f;
  EXPECT_EQ(Frame(*board).size(), 2u);
  EXPECT_EQ(platform::getAlpha(), 0.25f);
}

// The fall draws column by column: [0, 1] comes second at 322, 312. Index 14 is the 14th tile, [3,
// 1], whose record's y of 812.9 is drawn at 812.
TEST_F(BoardDrawTest, TheFallDrawsEveryTileWhereItsRecordStands) {
  auto board = Plain<TLetterBoxSmall>();
  board->state = TLetterBox::stateReverseBuild;
  board->SetupReverseBuild();
  board->reverseBuildLetters(3, 1)->y = 812.9f;
  const auto frame = Frame(*board);
  ASSERT_EQ(frame.size(), 17u);
  EXPECT_EQ(frame[1], (Drawn{"small2", 322, 260, 1}));  // column by column
  EXPECT_EQ(frame[2], (Drawn{"small2", 322, 312, 1}));
  EXPECT_EQ(frame[14], (Drawn{"small2", 478, 812, 1}));
}

// Each cell draws an empty tile, then its letter at a higher alpha, so 16 cells make 32 draws.
// Cells go row by row, [1, 0] third at 374, 260, and the alpha is back to 1 afterwards.
TEST_F(BoardDrawTest, TheShufflingWaitFadesTheLettersInOverEmptyTiles) {
  auto board = Plain<TLetterBoxSmall>();
  board->state = TLetterBox::stateShuffling;
  board->shuffleCounter = 25;
  platform::setAlpha(0.5f);
  const auto frame = Frame(*board);
  ASSERT_EQ(frame.size(), 1u + 32u);
  EXPECT_EQ(frame[1], (Drawn{"small0", 322, 260, 0.5f}));
  EXPECT_EQ(frame[2], (Drawn{"small2", 322, 260, 0.75f}));
  EXPECT_EQ(frame[3], (Drawn{"small0", 374, 260, 1}));  // row by row
  EXPECT_EQ(platform::getAlpha(), 1.0f);
}

}  // namespace
