/*
 * Checks the list box: rows of Strings are shown from StartList to EndList in a box cut to whole
 * rows, and a press on a row selects it with a click sound. A second press on the same row within
 * DoubleClickTime sets DoubleClicked. Draw paints the box, then the highlight under the selected
 * row, then the visible texts.
 */
#include "PublisherFixture.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TFont.h"
#include "gui/TBox.h"
#include "platform/ImageFont.h"
#include "publisher/QVListBox.h"
#include "util/TColor.h"

namespace {

using platform::DrawCall;

class QVListBoxTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    // The last argument is the double-click window in milliseconds: 500 ms at 5 ms a tick is 100
    // ticks.
    list = QVListBox::Create(10, 5, 0, 1, 500);
    // The box's top-left corner is at (100, 100), and rows are counted down from there.
    list->SetCoords(100, 100, 300, 240);
    list->SetupFont(platform::ImageFont::builtIn(), TColor::Create(255, 255, 255, 1), nullptr);
    for (int i = 0; i < 10; ++i) list->Strings.push_back("save" + std::to_string(i));
    sound = countingSound();
    // A counting sound, so each test can tell how many clicks were taken.
    list->ClickSound = sound;
    row = list->LineHeight;
  }
  // A press of the button in the middle of visible row i.
  void clickRow(int i, int button = 1) {
    // x = 150 lies inside the box; y is half a row below the top edge of row i.
    moveMouse(150, 100 + row * i + row / 2);
    press(button);
    list->Manage();
    release(button);
  }
  // Each round is a new tick and one Manage with no press, which moves the double-click count on.
  void idle(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      newTick();
      list->Manage();
    }
  }
  std::vector<DrawCall> rects() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Kind::Rect) out.push_back(c);
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Kind::Text) out.push_back(c.text);
    return out;
  }
  std::shared_ptr<QVListBox> list;
  std::shared_ptr<CountingSound> sound;
  int row = 0;
};

TEST_F(QVListBoxTest, RowsAreAsHighAsTheFontPlusTwoGapsAndTheBoxHoldsWholeRows) {
  EXPECT_FLOAT_EQ(list->DoubleClickTime, 100);  // 500 ms in ticks
  EXPECT_EQ(row, platform::ImageFont::builtIn()->height() + 10);
  // The height is cut to whole rows: a multiple of row that loses less than one row of the 240
  // asked for.
  EXPECT_EQ(int(list->Box->H) % row, 0);
  EXPECT_GT(list->Box->H, 240 - row);
}

TEST_F(QVListBoxTest, AClickSelectsTheRowUnderThePointer) {
  clickRow(3);
  EXPECT_EQ(list->Index, 3);
  EXPECT_EQ(list->Value, "save3");
  EXPECT_EQ(sound->played, 1);
  EXPECT_EQ(list->DoubleClicked, -1);

  // With the window starting at 2, visible row 0 is string 2; 200 idle ticks put the first click
  // out of double-click reach.
  list->StartList = 2;
  list->EndList = 9;
  idle(200);
  clickRow(0, 2);  // any button
  EXPECT_EQ(list->Index, 2);

  // Exactly on the line between two rows: nothing, and the press is taken.
  moveMouse(150, 100 + row);
  press(1);
  list->Manage();
  EXPECT_EQ(list->Index, 2);
  EXPECT_EQ(Game->Mouse->GetMh(0), 0);
}

TEST_F(QVListBoxTest, ASecondClickWithinTheWindowIsADoubleClick) {
  struct Case {
    int gap;
    int doubled;
    int sounds;
  };
  // 90 ticks apart is inside the 100-tick window; 110 is outside, so the second press is a new
  // single click with its own sound.
  const Case cases[] = {{90, 4, 1}, {110, -1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    list->DoubleClicked = -1;
    list->DoubleClickCounter = 0;
    list->ClearIndex();
    sound->played = 0;
    clickRow(4);
    // gap - 1 idle ticks plus one more tick set the two clicks exactly gap ticks apart.
    idle(c.gap - 1);
    newTick();
    clickRow(4);
    EXPECT_EQ(list->DoubleClicked, c.doubled);
    EXPECT_EQ(sound->played, c.sounds);
    idle(200);
  }
  // A double click on row 6, then ClearIndex: Index and Value are reset, while DoubleClicked keeps
  // 6.
  clickRow(6);
  newTick();
  clickRow(6);
  list->ClearIndex();
  EXPECT_EQ(list->Index, -1);
  EXPECT_EQ(list->Value, "");
  EXPECT_EQ(list->DoubleClicked, 6);  // the owner's to clear
}

TEST_F(QVListBoxTest, DrawShowsTheWindowAndTheHighlightOnItsRow) {
  list->StartList = 2;
  list->EndList = 9;
  // Index 3 sits in visible row 3 - 2 = 1, so the highlight's top is at 100 + row.
  list->SetIndex(3);
  list->Draw();
  const auto shown = texts();
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown.front(), "save2");
  EXPECT_EQ(shown.back(), "save9");
  auto boxes = rects();
  ASSERT_EQ(boxes.size(), 2u);  // the box, then the highlight under the text
  EXPECT_TRUE(drawnWith(boxes[0], 0, 0, 0, 1));
  EXPECT_TRUE(drawnWith(boxes[1], 0, 0, 150, 1));
  EXPECT_FLOAT_EQ(boxes[1].y, 100 + row);  // the second visible row

  clearDraws();
  list->SetIndex(1);  // above the window
  list->Draw();
  EXPECT_EQ(rects().size(), 1u);

  clearDraws();
  list->Strings.resize(5);  // a window past the end draws no rows at all
  list->StartList = 0;
  list->EndList = 7;
  list->SetIndex(2);
  list->Draw();
  EXPECT_TRUE(texts().empty());
  // Both rects are still drawn: the box, and the highlight for index 2.
  EXPECT_EQ(rects().size(), 2u);
}

}  // namespace
