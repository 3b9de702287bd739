/*
 * Tests the menu that builds and runs buttons. AddQuick and its relatives stack buttons in a
 * column from the menu's y, centred on the 800-pixel screen and named in upper case; MakeRow and
 * MakeColumn lay them out again. Manage runs the buttons each tick and records the name of the
 * button clicked and the one under the pointer, which Clicked and MouseOver then answer. Queries
 * ignore case, and a click nobody asks for is dropped on the next tick.
 */
#include "gui/TMenu.h"

#include "GuiFixture.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TPointer.h"
#include "gui/TLabel.h"
#include "util/TColor.h"

class MenuTest : public GuiTest {
 protected:
  // Writes the play (100 × 40) and quit (60 × 50) button pictures the tests lay out.
  void SetUp() override {
    GuiTest::SetUp();
    writeButton("play", 100, 40);
    writeButton("quit", 60, 50);
  }
};

// A y of 100.7 puts the first button at 100, and the gap of 10 puts the second at 100 + 40 + 10 =
// 150. The widths 100 and 60 centre at (800 - 100) / 2 = 350 and (800 - 60) / 2 = 370. NextY adds
// both heights and two gaps, 210, and h spans 150 + 50 - 100 = 100. An empty caption names the
// button after its picture.
TEST_F(MenuTest, AddQuickBuildsACentredColumn) {
  auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 100.7f, 10);
  auto first = menu->AddQuick("play", "");
  auto second = menu->AddQuick("quit", "Leave");
  EXPECT_FLOAT_EQ(first->y, 100);
  EXPECT_FLOAT_EQ(second->y, 150);
  EXPECT_FLOAT_EQ(first->x, 350);
  EXPECT_FLOAT_EQ(second->x, 370);
  EXPECT_EQ(menu->h, 100);
  EXPECT_EQ(menu->NextY, 100 + 40 + 50 + 20);
  EXPECT_EQ(first->name, "PLAY");
  EXPECT_EQ(second->name, "LEAVE");
  EXPECT_EQ(first->SoundClick, menu->SoundClick) << "the menu's sounds are shared";
  EXPECT_EQ(first->UseMenuPath, 1);
  EXPECT_EQ(menu->FindButton("leave"), second);
  EXPECT_EQ(menu->FindButton("nothing"), nullptr);
}

// An empty sound name leaves that sound null while the other sound still loads.
TEST_F(MenuTest, SoundNamesMayBeLeftEmpty) {
  auto silent = TMenu::Create("", "", 0, 0, 0);
  EXPECT_FALSE(silent->SoundMouseOver);
  EXPECT_FALSE(silent->SoundClick);
  auto clickOnly = TMenu::Create("", "buttonclick", 0, 0, 0);
  EXPECT_FALSE(clickOnly->SoundMouseOver);
  EXPECT_TRUE(clickOnly->SoundClick);
}

// A press at (400, 120) lands on play, and Manage returns 1. MouseOver keeps its name across
// queries, while by default the first matching Clicked clears the click. With ClearClickedName 0,
// the click answers every query in that tick but is gone after the next Manage with no press.
TEST_F(MenuTest, ClickedAndMouseOverAreAskedByNameInAnyCase) {
  auto menu = TMenu::Create("", "", 0, 100, 10);
  menu->AddQuick("play", "");
  moveMouse(400, 120);
  press();
  EXPECT_EQ(menu->Manage(0, 0), 1);
  EXPECT_EQ(menu->MouseOver("PlAy"), 1);
  EXPECT_EQ(menu->MouseOver("play"), 1) << "not cleared by default";
  EXPECT_EQ(menu->Clicked("pLAY"), 1);
  EXPECT_EQ(menu->Clicked("play"), 0) << "cleared by the first query";

  menu->ClearClickedName = 0;
  newTick();
  press();
  menu->Manage(0, 0);
  EXPECT_EQ(menu->Clicked("play"), 1);
  EXPECT_EQ(menu->Clicked("play"), 1);
  newTick();
  menu->Manage(0, 0);
  EXPECT_EQ(menu->Clicked("play"), 0) << "a click nobody asked for is forgotten next tick";
}

// With b moved onto a, the press goes to the first button added, while the mouse-over name ends as
// the last button checked.
TEST_F(MenuTest, OverlappingButtonsTheFirstTakesThePressTheLastIsRecordedOver) {
  auto menu = TMenu::Create("", "", 0, 100, 10);
  auto a = menu->AddQuick("play", "a");
  auto b = menu->AddQuick("play", "b");
  b->MoveTo(a->x, a->y);
  moveMouse(400, 120);
  press();
  menu->Manage(0, 0);
  EXPECT_EQ(menu->MouseOverName, "B");
  EXPECT_EQ(menu->ClickedName, "A");
}

// While the game fade is active, Manage returns 0 but still fades glows (0.5 down by 0.1 to 0.4)
// and keeps the earlier click name. With the pointer off, Manage returns 0 and touches neither
// names nor glows.
TEST_F(MenuTest, NamesSurviveWhileTheButtonsDoNotRun) {
  auto menu = TMenu::Create("", "", 0, 100, 10);
  auto play = menu->AddQuick("play", "");
  play->SetFixedGlowOnMO(0.5f, 0.1f, 0);
  moveMouse(400, 120);
  menu->Manage(0, 0);
  press();
  menu->Manage(0, 0);
  Game->GameFade->Active = 1;
  newTick();
  EXPECT_EQ(menu->Manage(0, 0), 0);
  EXPECT_NEAR(play->Glow, 0.4f, 1e-5) << "fixed glows still fade";
  EXPECT_EQ(menu->Clicked("play"), 1) << "the click before the fade is still reported";
  Game->GameFade->Active = 0;
  Game->Mouse->Off();
  menu->MouseOverName = "X";
  EXPECT_EQ(menu->Manage(0, 0), 0);
  EXPECT_EQ(menu->MouseOverName, "X");
  EXPECT_NEAR(play->Glow, 0.4f, 1e-5) << "with the pointer off not even the glows run";
}

// MakeRow centres a lone 100 × 40 button at (350, 280), the y being (600 - 40) / 2. Two buttons of
// total width 100 + 15 + 60 = 175 start at (800 - 175) / 2 = 312 with their tops aligned.
// MakeColumn stacks them 40 + 10 = 50 apart and centres the 100-high column at (600 - 100) / 2 =
// 250. An empty menu's width is -20000, and CalcLeft puts its x at 10000.
TEST_F(MenuTest, RowsAndColumnsAreCentredWithTheirGaps) {
  auto single = TMenu::Create("", "", 0, 0, 0);
  single->AddQuick("play", "");
  single->MakeRow(15);
  EXPECT_FLOAT_EQ(single->FindButton("play")->x, 350);
  EXPECT_FLOAT_EQ(single->FindButton("play")->y, 280);

  auto row = TMenu::Create("", "", 0, 0, 0);
  auto a = row->AddQuick("play", "");
  auto b = row->AddQuick("quit", "");
  row->MakeRow(15);
  EXPECT_FLOAT_EQ(a->x, 312);  // (800 - 175) / 2
  EXPECT_FLOAT_EQ(b->x, 312 + 100 + 15);
  EXPECT_FLOAT_EQ(a->y, b->y) << "top edges aligned";
  EXPECT_EQ(row->CalcWidth(), 175);

  row->MakeColumn(10);
  EXPECT_FLOAT_EQ(b->y - a->y, 50);
  EXPECT_EQ(row->CalcHeight(), 100);
  EXPECT_FLOAT_EQ(a->y, 250);

  auto empty = TMenu::Create("", "", 0, 0, 0);
  EXPECT_EQ(empty->CalcWidth(), -20000);
  empty->CalcLeft();
  EXPECT_FLOAT_EQ(empty->x, 10000);
}

// AddPair prefixes both names with dlg and puts the second button 20 pixels right of the first. It
// advances NextY by the taller height, 50, plus the gap of 10.
TEST_F(MenuTest, AddPairStandsSideBySideAndRaisesByTheTaller) {
  auto menu = TMenu::Create("", "", 0, 100, 10);
  menu->AddPair("play", "quit", 20, "dlg");
  auto first = menu->FindButton("DLGPLAY");
  auto second = menu->FindButton("dlgquit");
  ASSERT_TRUE(first && second);
  EXPECT_FLOAT_EQ(second->x, first->x + 100 + 20);
  EXPECT_FLOAT_EQ(first->y, second->y);
  EXPECT_EQ(menu->NextY, 100 + 50 + 10);
}

// Only a play_down picture exists, so the click image is set and the disabled one stays null. The
// 200 ms at 5 ms a tick gives a duration of 40.
TEST_F(MenuTest, AddQuickAutoTakesTheOptionalPicturesThatExist) {
  writePicture("play_down.png", 100, 40, 30);
  auto menu = TMenu::Create("", "", 0, 0, 10);
  auto b = menu->AddQuickAuto("play", "");
  EXPECT_FALSE(b->ImageDisabled);
  ASSERT_TRUE(b->ImageMouseClick);
  EXPECT_FLOAT_EQ(b->MouseClickDuration, 40);  // 200 ms
}

// SetX moves the leftmost button to 200 and shifts the other buttons and the captions by the same
// -100. SetPairX then places the pair from x 100, still 50 apart, but leaves the caption where it
// was.
TEST_F(MenuTest, SetXMovesEveryButtonAndItsCaption) {
  auto menu = TMenu::Create("", "", 0, 0, 10);
  auto a = menu->AddQuick("play", "");
  auto b = menu->AddQuick("quit", "");
  a->MoveTo(300, 0);
  b->MoveTo(350, 60);
  a->SetupCaption("x", nullptr, TColor::Create(0, 0, 0, 1), nullptr, bitmapFont(), nullptr);
  const float captionX = a->Caption->X;
  menu->SetX(200);
  EXPECT_FLOAT_EQ(a->x, 200);
  EXPECT_FLOAT_EQ(b->x, 250);
  EXPECT_FLOAT_EQ(a->Caption->X, captionX - 100);
  menu->SetPairX("play", "quit", 100);
  EXPECT_FLOAT_EQ(a->x, 100);
  EXPECT_FLOAT_EQ(b->x, 150);
  EXPECT_FLOAT_EQ(a->Caption->X, captionX - 100) << "SetPairX writes x directly";
}

// Draw adds its offset to each button's position, SetAlpha passes its value to the button, and
// Kill empties the menu.
TEST_F(MenuTest, DrawHandsItsOffsetToEveryButton) {
  auto menu = TMenu::Create("", "", 0, 100, 10);
  auto a = menu->AddQuick("play", "");
  menu->Draw(5, -7);
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, a->x + 5);
  EXPECT_FLOAT_EQ(d[0].y, a->y - 7);
  menu->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(a->Alpha, 0.5f);
  menu->Kill();
  EXPECT_EQ(menu->Count(), 0);
}
