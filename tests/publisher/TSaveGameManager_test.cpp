/*
 * Checks a load-game chooser that lists one folder's files of a given extension, scrolls them with
 * arrow buttons, chooses one by double-click or Load, cancels on Escape and deletes after a yes/no
 * question. Each test writes files into a fresh saves folder, opens a chooser with open() and
 * drives it one tick at a time through Manage, which answers 1 for a choice, -1 for a cancel and 0
 * while nothing is decided.
 */
#include <filesystem>

#include "PublisherFixture.h"
#include "core/TGame.h"
#include "gui/TBox.h"
#include "gui/TDialogYesNo.h"
#include "gui/TMenu.h"
#include "platform/Image.h"
#include "publisher/QVListBox.h"
#include "publisher/TSaveGameManager.h"
#include "publisher/qcDialogs.h"

namespace {

class TSaveGameManagerTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    for (const char* b : {"Cancel", "Delete", "Load", "Up", "Down", "Yes", "No"})
      writeButton(b, 60, 24);
    bankPicture("inputlong", 400, 120);
    folder = dir.path() + "saves/";
    std::filesystem::create_directories(folder);
  }
  void saves(int n) {
    for (int i = 0; i < n; ++i) writeFile("saves/game" + std::to_string(i) + ".dat", "x");
  }
  std::shared_ptr<TSaveGameManager> open() {
    // Swapping the Load button's click sound for a fresh counter before Start lets a test see
    // whether a choice played it.
    auto chooser = TSaveGameManager::Create("Load a game", platform::Image::create(400, 400), 0,
                                            0, 0, "dat", folder, "Delete it?");
    load = countingSound();
    chooser->Menu->FindButton("Load")->SoundClick = load;
    chooser->Start();
    return chooser;
  }
  // One tick with a press on the button of the menu.
  int clickButton(TSaveGameManager& chooser, TMenu& menu, const char* name) {
    TButtonPtr button = menu.FindButton(name);
    EXPECT_TRUE(button) << name;
    if (!button) return 0;
    newTick();
    moveMouse(int(button->x) + 3, int(button->y) + 3);
    press(1);
    const int answer = chooser.Manage();
    release(1);
    return answer;
  }
  int clickRow(TSaveGameManager& chooser, int visibleRow) {
    const TBox& box = *chooser.ListBox->Box;
    newTick();
    // Rows count from the top of the visible window, not of the list: after two scrolls, visible
    // row 4 is name index 6. The pointer lands 10 px in and 5 px below the row's top edge.
    moveMouse(int(box.X) + 10, int(box.Y) + chooser.ListBox->LineHeight * visibleRow + 5);
    press(1);
    const int answer = chooser.Manage();
    release(1);
    return answer;
  }
  std::string folder;
  std::shared_ptr<CountingSound> load;
};

TEST_F(TSaveGameManagerTest, ListsOnlyTheNamesWithTheExactExtension) {
  writeFile("saves/a.dat", "x");
  writeFile("saves/b.DAT", "x");
  writeFile("saves/c.txt", "x");
  std::filesystem::create_directories(folder + "d");
  auto chooser = open();
  // Only names ending in exactly ".dat" are listed, without the extension: b.DAT differs in case,
  // c.txt in extension, and the folder d is skipped. EndList is the index of the last visible
  // name, so 0 here.
  EXPECT_EQ(chooser->ListBox->Strings, std::vector<std::string>{"a"});
  EXPECT_EQ(chooser->ListBox->EndList, 0);
  EXPECT_EQ(chooser->Active, 1);
  // The list sits between the caption and the button row, the arrows on its edges.
  const TBox& box = *chooser->ListBox->Box;
  EXPECT_FLOAT_EQ(box.X, chooser->x + 20);
  EXPECT_LT(box.Y + box.H, chooser->Menu->y);
  // The Down arrow's top edge is the box's bottom edge, and the arrow column starts one 60 px
  // button width in from the box's right edge.
  EXPECT_FLOAT_EQ(chooser->MenuArrowDown->FindButton("Down")->y, box.Y + box.H);
  EXPECT_EQ(chooser->NavButtonsXPosition, int(box.X + box.W) - 60);
}

TEST_F(TSaveGameManagerTest, TheArrowsScrollTheWindowByOneRow) {
  saves(10);
  auto chooser = open();
  QVListBox& list = *chooser->ListBox;
  // Ten names show eight at a time, rows 0 to 7; each arrow click moves the window by one, and
  // Down stops once EndList reaches the last index, 9.
  EXPECT_EQ(list.EndList, 7);
  clickButton(*chooser, *chooser->MenuArrowDown, "Down");
  clickButton(*chooser, *chooser->MenuArrowDown, "Down");
  EXPECT_EQ(list.StartList, 2);
  EXPECT_EQ(list.EndList, 9);
  clickButton(*chooser, *chooser->MenuArrowDown, "Down");
  EXPECT_EQ(list.EndList, 9);
  clickButton(*chooser, *chooser->MenuArrowUp, "Up");
  EXPECT_EQ(list.StartList, 1);
  EXPECT_EQ(list.EndList, 8);
}

TEST_F(TSaveGameManagerTest, AShortOrEmptyListDoesNotScrollAndLoadsNothing) {
  saves(3);
  auto chooser = open();
  EXPECT_EQ(chooser->ListBox->EndList, 2);
  clickButton(*chooser, *chooser->MenuArrowDown, "Down");
  clickButton(*chooser, *chooser->MenuArrowUp, "Up");
  EXPECT_EQ(chooser->ListBox->StartList, 0);
  EXPECT_EQ(chooser->ListBox->EndList, 2);

  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto empty = open();
  // An empty list has EndList -1; Load and Delete then answer 0, and no question opens even with a
  // question maker set.
  EXPECT_EQ(empty->ListBox->EndList, -1);
  EXPECT_EQ(clickButton(*empty, *empty->Menu, "Load"), 0);
  empty->DialogYesNoFunc = qcMakeDialogYesNo;
  EXPECT_EQ(clickButton(*empty, *empty->Menu, "Delete"), 0);
  EXPECT_FALSE(empty->DialogYesNo);
  EXPECT_EQ(empty->Active, 1);
}

TEST_F(TSaveGameManagerTest, ADoubleClickOrLoadChoosesAndEscapeCancels) {
  saves(3);
  auto chooser = open();
  // The first click on a row selects it and answers 0; a second click on the same row answers 1
  // and plays the Load button's sound.
  EXPECT_EQ(clickRow(*chooser, 1), 0);
  EXPECT_EQ(clickRow(*chooser, 1), 1);
  EXPECT_EQ(chooser->ListBox->Value, "game1");
  EXPECT_EQ(chooser->ChosenPath(), folder + "game1.dat");
  EXPECT_EQ(load->played, 1);  // the "Load" button's click sound

  auto second = open();
  clickRow(*second, 2);
  EXPECT_EQ(clickButton(*second, *second->Menu, "Load"), 1);
  EXPECT_EQ(second->ListBox->Value, "game2");

  auto third = open();
  newTick();
  keyDown(27);
  EXPECT_EQ(third->Manage(), -1);
  EXPECT_EQ(load->played, 1);  // the new chooser's own sound
  EXPECT_EQ(third->Active, 0);
}

TEST_F(TSaveGameManagerTest, DeletingAfterYesRefillsTheListFromTheTop) {
  saves(10);
  auto chooser = open();
  chooser->DialogYesNoFunc = qcMakeDialogYesNo;
  clickButton(*chooser, *chooser->MenuArrowDown, "Down");
  clickButton(*chooser, *chooser->MenuArrowDown, "Down");
  clickRow(*chooser, 4);  // the seventh name
  EXPECT_EQ(chooser->ListBox->Value, "game6");
  clickButton(*chooser, *chooser->Menu, "Delete");
  ASSERT_TRUE(chooser->DialogYesNo);
  EXPECT_EQ(chooser->DialogYesNo->ReenableEscapeKey, 0);
  EXPECT_EQ(chooser->Manage(), 0);  // the question takes every tick
  keyDown(89);                      // Y
  EXPECT_EQ(chooser->Manage(), 0);
  EXPECT_FALSE(chooser->DialogYesNo);
  // After yes the file is gone and the list is read again from the top: nine names, window 0 to 7,
  // and no selection (Index -1).
  EXPECT_FALSE(std::filesystem::exists(folder + "game6.dat"));
  QVListBox& list = *chooser->ListBox;
  EXPECT_EQ(list.Strings.size(), 9u);
  EXPECT_EQ(list.StartList, 0);
  EXPECT_EQ(list.EndList, 7);
  EXPECT_EQ(list.Index, -1);
}

TEST_F(TSaveGameManagerTest, WithoutAQuestionMakerNothingIsDeleted) {
  saves(2);
  auto chooser = open();
  clickRow(*chooser, 0);
  clickButton(*chooser, *chooser->Menu, "Delete");
  EXPECT_FALSE(chooser->DialogYesNo);
  EXPECT_TRUE(std::filesystem::exists(folder + "game0.dat"));
}

}  // namespace
