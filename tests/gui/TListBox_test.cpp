/*
 * Exercises a list box made by the list helper, with a font, a selection colour, a box colour, a
 * counting click sound and rows named ROW0 onwards. Selection comes from mouse clicks and from
 * held arrow keys. clickRow moves the pointer to the middle of a shown row, starts a new tick,
 * presses and runs Manage once. Held keys repeat after 400 ms, then every 100 ms. Tests then read
 * Index, Value, TopIndex and DoubleClicked, the sound's play count, and the draw calls for the
 * box, the highlight bar and the glyphs.
 */
#include "gui/TListBox.h"

#include "GuiFixture.h"
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TFont.h"
#include "gui/TBox.h"
#include "util/TColor.h"
#include "util/TShadow.h"

using platform::DrawCall;

class ListBoxTest : public GuiTest {
 protected:
  // Gives the game four channels next to the counting click sound each list is handed.
  void SetUp() override {
    GuiTest::SetUp();
    font = bitmapFont();
    Game->Channels = TChannelArray::Create(4);
    click = countingSound();
  }
  // Rows of 40 pixels (the font's 30 and two gaps of 5) from (100, 100).
  TListBoxPtr list(int rows, int limit = 0) {
    auto l = TListBox::Create(10, 5, 0, 1, 500);
    l->SetCoords(100, 100, 200, 400);
    l->SetupFont(nullptr, TColor::Create(255, 255, 255, 1), nullptr, font,
                 TColor::Create(255, 0, 0, 1));
    l->SetupBox(TColor::Create(0, 0, 60, 1));
    l->SetClickSound(click);
    for (int i = 0; i < rows; ++i) l->Strings->push_back("ROW" + std::to_string(i));
    // Limit caps the shown rows. With 5, selecting row 7 scrolls TopIndex to 3, so rows 3 to 7
    // show.
    l->Limit = limit;
    return l;
  }
  void clickRow(TListBox& l, int shownRow) {
    // Aims at the vertical middle of the shown row, 20 pixels into its 40, away from the row
    // boundaries where a click hits nothing.
    moveMouse(150, 100 + shownRow * 40 + 20);
    newTick();
    press();
    l.Manage();
  }
  TBitmapFontPtr font;
  std::shared_ptr<CountingSound> click;
};

// The 15.6 font height plus two gaps of 5 gives 25.6, which becomes a line height of 26. The
// 100-pixel box then shrinks to the 3 whole rows that fit, 78 pixels. The 500 ms passed to Create
// becomes a double-click window of 100 ticks at 5 ms a tick.
TEST_F(ListBoxTest, LineHeightRoundsTheBoxToWholeRows) {
  auto l = TListBox::Create(10, 5, 0, 1, 500);
  EXPECT_FLOAT_EQ(l->DoubleClickTime, 100);
  l->SetCoords(0, 0, 100, 100);
  l->Font->H = 15.6f;
  l->CalcLineHeight();
  EXPECT_EQ(l->LineHeight, 26);
  EXPECT_FLOAT_EQ(l->Box->H, 78);
  EXPECT_EQ(l->DisplayLines, 3);
}

// A second click on the same row within the window sets DoubleClicked and plays no second sound.
// GetDoubleClicked hands the row back once and resets it to -1. Clicks on two different rows, or
// on one row after more than 100 Manage ticks, count as single clicks.
TEST_F(ListBoxTest, ClicksSelectAndASecondClickSoonIsADoubleClick) {
  auto l = list(6);
  clickRow(*l, 3);
  EXPECT_EQ(l->Index, 3);
  EXPECT_EQ(l->Value, "ROW3");
  EXPECT_EQ(click->played, 1);
  for (int t = 0; t < 50; ++t) l->Manage();
  clickRow(*l, 3);
  EXPECT_EQ(l->DoubleClicked, 3);
  EXPECT_EQ(click->played, 1) << "no click sound for the double click";
  EXPECT_EQ(l->GetDoubleClicked(), 3);
  EXPECT_EQ(l->DoubleClicked, -1);

  clickRow(*l, 3);
  clickRow(*l, 4);
  EXPECT_EQ(l->DoubleClicked, -1) << "two rows: two single clicks";
  EXPECT_EQ(l->Index, 4);
  for (int t = 0; t < 101; ++t) l->Manage();
  clickRow(*l, 4);
  EXPECT_EQ(l->DoubleClicked, -1) << "too late for a double click";
}

// Clicks on a row boundary at y 140, or outside the box, select nothing and play no sound. The
// press is still consumed, leaving the pointer's mh at 0.
TEST_F(ListBoxTest, ClickHitsNoRowOnABoundaryOrOutsideButIsTakenAnyway) {
  auto l = list(6);
  moveMouse(150, 140);  // between rows 0 and 1
  press();
  l->Manage();
  EXPECT_EQ(l->Index, -1);
  EXPECT_EQ(Game->Mouse->mh, 0);
  moveMouse(700, 10);
  press();
  l->Manage();
  EXPECT_EQ(Game->Mouse->mh, 0);
  EXPECT_EQ(click->played, 0);
}

// Up with nothing selected is ignored. Down selects row 0 at once, then repeats at tick 81 and
// every 20 ticks after. With three rows the selection stops at row 2, and later repeats neither
// move it nor sound.
TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionWithinTheList) {
  auto l = list(3);
  keyDown(38);
  l->Manage();
  EXPECT_EQ(l->Index, -1) << "Up with no selection does nothing";
  keyUp(38);
  keyDown(40);
  l->Manage();
  EXPECT_EQ(l->Index, 0);
  std::vector<int> moves;
  for (int t = 2; t <= 101; ++t) {
    const int before = l->Index;
    l->Manage();
    if (l->Index != before) moves.push_back(t);
  }
  EXPECT_EQ(moves, (std::vector<int>{81, 101}));  // 400 ms, then 100 ms
  EXPECT_EQ(l->Index, 2);
  const int sounds = click->played;
  for (int t = 0; t < 50; ++t) l->Manage();
  EXPECT_EQ(l->Index, 2);
  EXPECT_EQ(click->played, sounds) << "nothing at the end of the list";
}

// SetIndex scrolls just enough to bring the row into the five-row window; -1 clears the selection
// and Value but keeps the scroll. SetTopIndex clamps: 10 rows allow a top of at most 10 - 5 = 5, 3
// rows allow only 0, and negatives become 0. A double click on shown row 2 with TopIndex 3 reports
// list row 5.
TEST_F(ListBoxTest, SelectionScrollsAWindowOfRows) {
  auto l = list(10, 5);
  l->SetIndex(7);
  EXPECT_EQ(l->TopIndex, 3);
  l->SetIndex(1);
  EXPECT_EQ(l->TopIndex, 1);
  l->SetIndex(-1);
  EXPECT_EQ(l->TopIndex, 1);
  EXPECT_EQ(l->Value, "");
  struct Case {
    int rows, t, top;
  } cases[] = {{10, 8, 5}, {3, 8, 0}, {10, -4, 0}, {10, 2, 2}};
  for (const Case& c : cases) {
    auto s = list(c.rows, 5);
    s->SetTopIndex(c.t);
    EXPECT_EQ(s->TopIndex, c.top) << c.rows << " rows, " << c.t;
  }
  l->TopIndex = 3;
  clickRow(*l, 2);
  clickRow(*l, 2);
  EXPECT_EQ(l->DoubleClicked, 5);
}

// With a limit of 3 and row 2 selected, the box is filled first, then the highlight bar at y 100 +
// 2 × 40 = 180, then the glyphs. Row 0 is white, locked row 1 takes the locked colour, and
// selected row 2 takes the selection colour. Each row's glyphs sit 5 pixels below its top.
TEST_F(ListBoxTest, DrawsTheBoxTheBarAndTheRowsInTheirColours) {
  auto l = list(10, 3);
  l->LockedArray = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  l->LockedColor = TColor::Create(90, 90, 90, 0.5f);
  l->SetIndex(2);
  l->Draw();
  auto d = draws();
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d[0].kind, DrawCall::Kind::Rect);
  EXPECT_TRUE(drawnWith(d[0], 0, 0, 60, 1));
  EXPECT_EQ(d[1].kind, DrawCall::Kind::Rect);  // the bar, under the text
  EXPECT_TRUE(drawnWith(d[1], 0, 0, 150, 1));
  EXPECT_FLOAT_EQ(d[1].y, 180);
  EXPECT_FLOAT_EQ(d[1].h, 40);
  auto glyphs = drawsOf(font->Image.get());
  ASSERT_EQ(glyphs.size(), 12u);  // three rows of four glyphs
  EXPECT_TRUE(drawnWith(glyphs[0], 255, 255, 255, 1));
  EXPECT_FLOAT_EQ(glyphs[0].x, 100 + 10 + 1);
  EXPECT_FLOAT_EQ(glyphs[0].y, 105);
  EXPECT_TRUE(drawnWith(glyphs[4], 90, 90, 90, 0.5f)) << "a locked row";
  EXPECT_TRUE(drawnWith(glyphs[8], 255, 0, 0, 1)) << "the selected row";
  EXPECT_FLOAT_EQ(glyphs[8].y, 185);

  clearDraws();
  // With HighlightUnder 0 the bar comes after the text. With a font shadow and
  // NoShadowOnHighlighted, rows 0 and 1 draw shadow plus glyph, 8 draws each, while the selected
  // row draws its 4 glyphs once.
  l->HighlightUnder = 0;
  l->Font->Shadow = TShadow::Create(1, 1, 0.5f);
  l->NoShadowOnHighlighted = 1;
  l->Draw();
  d = draws();
  EXPECT_EQ(d.back().kind, DrawCall::Kind::Rect) << "the bar over the text";
  EXPECT_EQ(drawsOf(font->Image.get()).size(), 8u + 8u + 4u) << "no shadow on the selection";
}

// An empty list draws only its box, and neither a held Down key nor a click selects anything.
TEST_F(ListBoxTest, EmptyListDrawsOnlyItsBox) {
  auto l = list(0);
  l->Draw();
  EXPECT_EQ(draws().size(), 1u);
  keyDown(40);
  clickRow(*l, 0);
  EXPECT_EQ(l->Index, -1);
}
