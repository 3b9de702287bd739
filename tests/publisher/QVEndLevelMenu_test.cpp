/*
 * Checks the end-of-level menu: it does nothing until Init, Init lays out a column of three
 * buttons centred on the screen or at a given point, Draw's arguments drop buttons that are not
 * offered, and Logic reports the clicked button in Selected for one tick only. Each test drives it
 * with the fixture's simulated mouse and reads back the draws the headless renderer records.
 */
#include "PublisherFixture.h"
#include "gui/TMenu.h"
#include "publisher/QVEndLevelMenu.h"

namespace {

class QVEndLevelMenuTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    // Three buttons 30 pixels high and a 300 by 200 panel; the heights give the column sizes
    // checked below.
    writeButton("nextpuzzle", 120, 30);
    writeButton("restartpuzzle", 140, 30);
    writeButton("backtomenu", 100, 30);
    writePicture("endlevelback.png", 300, 200);
  }
  // Aims 5 pixels inside the button's top-left corner, so the pointer lands on the button whatever
  // its width.
  void clickOn(const char* name) {
    TButtonPtr button = menu.Menu->FindButton(name);
    ASSERT_TRUE(button);
    moveMouse(int(button->x) + 5, int(button->y) + 5);
    press(1);
  }
  QVEndLevelMenu menu;
};

TEST_F(QVEndLevelMenuTest, DoesNothingUntilInitOrOnceHidden) {
  EXPECT_EQ(menu.Show, 0);
  EXPECT_EQ(menu.X, 400);
  EXPECT_EQ(menu.Y, 300);
  menu.Logic(1, 1, 1);
  menu.Draw(1, 1, 1);
  EXPECT_EQ(menu.Selected, 0);
  EXPECT_TRUE(draws().empty());

  // Hidden right after Init: a click on a real button must still leave Selected at 0 and draw
  // nothing.
  menu.Init(-1, -1);
  menu.Show = 0;
  clickOn("backtomenu");
  menu.Logic(1, 1, 1);
  menu.Draw(1, 1, 1);
  EXPECT_EQ(menu.Selected, 0);
  EXPECT_TRUE(draws().empty());
}

TEST_F(QVEndLevelMenuTest, InitCentresOrPlacesTheColumnAndThePanel) {
  menu.Init(-1, -1);
  EXPECT_EQ(menu.Show, 1);
  EXPECT_EQ(menu.Menu->Count(), 3);
  menu.Menu->CalcWidth();
  menu.Menu->CalcHeight();
  menu.Menu->CalcCoords();
  // The expected values put the screen at 800 by 600: the column's left edge sits at half the
  // spare width.
  EXPECT_EQ(int(menu.Menu->x), (800 - menu.Menu->w) / 2);
  EXPECT_EQ(int(menu.Menu->y), (600 - 110) / 2);  // 3 x 30 + 2 gaps of 10
  menu.Draw(1, 1, 1);
  auto panel = drawsOfBank("endlevelback");
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_FLOAT_EQ(panel[0].x, 400);  // drawn by its centre
  EXPECT_FLOAT_EQ(panel[0].y, 300);

  // Explicit coordinates become the column's top-left corner and are kept in X and Y.
  QVEndLevelMenu placed;
  placed.Init(100, 200);
  placed.Menu->CalcCoords();
  EXPECT_EQ(placed.Menu->x, 100);
  EXPECT_EQ(placed.Menu->y, 200);
  EXPECT_EQ(placed.X, 100);
  EXPECT_EQ(placed.Y, 200);
}

TEST_F(QVEndLevelMenuTest, AButtonNotOfferedLeavesAndTheRestIsCentredAgain) {
  menu.Init(-1, -1);
  // A first argument of 0 removes the next-puzzle button; the two that are left take 2 x 30 + 10 =
  // 70 pixels, so y = (600 - 70) / 2 = 265.
  menu.Draw(0, 1, 1);
  EXPECT_FALSE(menu.Menu->FindButton("nextpuzzle"));
  ASSERT_EQ(menu.Menu->Count(), 2);
  menu.Menu->CalcHeight();
  menu.Menu->CalcCoords();
  EXPECT_EQ(int(menu.Menu->y), (600 - 70) / 2);
  const float y = menu.Menu->y;
  menu.Draw(0, 1, 1);
  menu.Menu->CalcCoords();
  EXPECT_EQ(menu.Menu->y, y);
  EXPECT_EQ(menu.Menu->Count(), 2);
  menu.Draw(1, 1, 1);  // removed until the next Init
  EXPECT_EQ(menu.Menu->Count(), 2);
}

TEST_F(QVEndLevelMenuTest, SelectedHoldsTheClickedButtonOnItsTickOnly) {
  // next, restart and back are the offers passed to Logic, and selected is the value Selected must
  // hold on the click's tick.
  struct Case {
    const char* button;
    int next, restart, back;
    int selected;
  };
  const Case cases[] = {
      {"nextpuzzle", 1, 1, 1, QVEndLevelMenu::selectNext},
      {"restartpuzzle", 0, 1, 1, QVEndLevelMenu::selectRestart},
      {"backtomenu", 0, 1, 1, QVEndLevelMenu::selectBack},
      {"restartpuzzle", 1, 0, 1, QVEndLevelMenu::selectNone},  // not offered: not asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    menu.Init(-1, -1);
    clickOn(c.button);
    menu.Logic(c.next, c.restart, c.back);
    EXPECT_EQ(menu.Selected, c.selected);
    // After the release and a new tick, Logic runs again with no press, and Selected must be back
    // at 0.
    release(1);
    newTick();
    menu.Logic(c.next, c.restart, c.back);
    EXPECT_EQ(menu.Selected, 0);
  }
}

}  // namespace
