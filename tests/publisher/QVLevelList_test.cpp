/*
 * Checks the level picker: Init lists the files in a folder that have the exact extension, in byte
 * order, and shows them in pages of eight slots in two rows of four. CurrentPagePosition is the
 * index of the page's first level and CurrentLevelID is the slot. Arrow buttons and keys turn
 * pages and move the selection, presses through the click tracker select or start a level, and
 * CreateImages asks a callback for each slot's picture and reads a completed file for the check
 * marks.
 */
#include <cstdio>
#include <filesystem>

#include "PublisherFixture.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TMenu.h"
#include "publisher/QVLevelList.h"
#include "publisher/QVMouse.h"

namespace {

using platform::DrawCall;

class QVLevelListTest : public PublisherTest {
 protected:
  // Each test draws the arrows, the slot pictures and the check mark from these files; the levels
  // live in their own folder.
  void SetUp() override {
    PublisherTest::SetUp();
    writeButton("arrowLeft", 40, 40);
    writeButton("arrowRight", 40, 40);
    bankPicture("levelhighlight", 160, 100);
    bankPicture("levelback", 160, 100);
    bankPicture("check", 20, 20);
    folder = dir.path() + "levels/";
    std::filesystem::create_directories(folder);
  }
  // Names are padded with zeros to three digits, so byte order is number order: 001, 002, ...,
  // 020.
  void levels(int n) {
    for (int i = 1; i <= n; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%03d", i);
      writeFile(std::string("levels/") + name + ".lvl", "x");
    }
  }
  // Only the current name varies; Init lists the folder and CreateImages builds the page before a
  // test looks at it.
  std::shared_ptr<QVLevelList> open(const std::string& current = "") {
    auto list = QVLevelList::Create(folder, "lvl", current, "Cards", "None here", 1, 0, 0, "done",
                                    dir.path(), 0, 0, 1, 20);
    list->Init();
    list->CreateImages(1);
    return list;
  }
  // One key per Manage: held through the call and released after it, so the next key is a new
  // press.
  void key(QVLevelList& list, int code) {
    keyDown(code);
    list.Manage();
    keyUp(code);
  }
  // A new tick before each press, so every arrow click is seen as fresh; the pointer goes 5 pixels
  // inside the button.
  void arrow(QVLevelList& list, const char* name) {
    TButtonPtr b = list.NavigationMenu->FindButton(name);
    ASSERT_TRUE(b);
    newTick();
    moveMouse(int(b->x) + 5, int(b->y) + 5);
    press(1);
    list.Manage();
    release(1);
  }
  // A press in the middle of the slot, through the click tracker.
  void pressSlot(QVLevelList& list, int slot) {
    moveMouse(QVLevelList::SlotX(slot), QVLevelList::SlotY(slot));
    press(1);
    // The tracker's clock moves 10 ms between the press and the reading, so the press is seen as
    // held when Manage runs.
    clock += 10;
    kmouse->UpdateMouseClicksAt(clock);
    list.Manage();
    newTick();
    release(1);
    clock += 10;
    kmouse->UpdateMouseClicksAt(clock);
  }
  std::string folder;
  int clock = 5000;
};

TEST_F(QVLevelListTest, PagesOfEightWithAFullLastPage) {
  levels(20);
  auto list = open();
  EXPECT_EQ(list->CurrentPagePosition, 0);
  EXPECT_EQ(list->CurrentLevel, "001");
  std::vector<int> pages;
  for (const char* a : {"arrowRight", "arrowRight", "arrowRight", "arrowLeft", "arrowLeft"}) {
    arrow(*list, a);
    pages.push_back(list->CurrentPagePosition);
  }
  // With 20 levels the last page starts at 20 - 8 = 12, not 16, so it is full: right goes 0, 8, 12
  // and stays there; left goes 12, 4, 0.
  EXPECT_EQ(pages, (std::vector<int>{8, 12, 12, 4, 0}));
  // Page turns by the buttons keep slot 0, so the selection follows each page's first level.
  EXPECT_EQ(list->CurrentLevelID, 0);
  EXPECT_EQ(list->CurrentLevel, "001");

  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  levels(10);
  auto ten = open();
  arrow(*ten, "arrowRight");
  // Ten levels: the last page starts at 10 - 8 = 2, so one right turn moves just two levels and
  // selects 003.
  EXPECT_EQ(ten->CurrentPagePosition, 2);
  EXPECT_EQ(ten->CurrentLevel, "003");
  EXPECT_EQ(ten->ImageList.size(), 8u);
}

TEST_F(QVLevelListTest, TheFirstSelectionOpensItsPage) {
  levels(20);
  auto list = open("018");
  // 018 is index 17; its page starts at 12, and it sits in slot 17 - 12 = 5.
  EXPECT_EQ(list->CurrentPagePosition, 12);
  EXPECT_EQ(list->CurrentLevelID, 5);
  // An empty name, or one not in the folder, falls back to the first level.
  for (const char* missing : {"", "099"}) {
    auto other = open(missing);
    EXPECT_EQ(other->CurrentPagePosition, 0);
    EXPECT_EQ(other->CurrentLevel, "001");
  }
}

TEST_F(QVLevelListTest, OnlyTheExactExtensionIsListedInNameOrder) {
  writeFile("levels/010.lvl", "x");
  writeFile("levels/009.lvl", "x");
  writeFile("levels/B.lvl", "x");
  writeFile("levels/a.lvl", "x");
  writeFile("levels/011.LVL", "x");
  writeFile("levels/012.txt", "x");
  auto list = open();
  // 011.LVL and 012.txt are left out; byte order puts upper-case B before a.
  EXPECT_EQ(list->LevelList, (std::vector<std::string>{"009", "010", "B", "a"}));
  // Plain character comparison: '1' sorts before '9', and a prefix before any longer name.
  EXPECT_LT(QVLevelList::CompareStringFunction("10", "9"), 0);
  EXPECT_LT(QVLevelList::CompareStringFunction("ab", "abc"), 0);
}

TEST_F(QVLevelListTest, TheArrowKeysStayOnLevelsThatExist) {
  levels(7);
  auto list = open("003");
  EXPECT_EQ(list->CurrentLevelID, 2);
  // Down adds 4, one row of four slots: slot 2 becomes slot 6.
  key(*list, 40);  // Down: slot 6
  EXPECT_EQ(list->CurrentLevelID, 6);
  EXPECT_EQ(list->CurrentLevel, "007");
  key(*list, 39);  // Right: no level in slot 7
  EXPECT_EQ(list->CurrentLevelID, 6);
  key(*list, 38);  // Up
  EXPECT_EQ(list->CurrentLevelID, 2);
  key(*list, 39);
  key(*list, 40);  // Down from slot 3: slot 7 holds nothing
  EXPECT_EQ(list->CurrentLevelID, 3);
  key(*list, 37);
  key(*list, 37);
  key(*list, 37);
  key(*list, 37);  // Left in slot 0 of the first page keeps it
  EXPECT_EQ(list->CurrentLevelID, 0);
  EXPECT_EQ(list->CurrentLevel, "001");
  EXPECT_EQ(list->StartLevel, 0);  // no key starts a level
}

TEST_F(QVLevelListTest, KeysTurnPagesAtTheEdges) {
  levels(20);
  auto list = open("008");
  EXPECT_EQ(list->CurrentLevelID, 7);
  key(*list, 39);  // Right in the last slot: the next page, its first slot
  EXPECT_EQ(list->CurrentPagePosition, 8);
  EXPECT_EQ(list->CurrentLevel, "009");
  key(*list, 37);  // Left in slot 0: the previous page's last slot
  EXPECT_EQ(list->CurrentPagePosition, 0);
  EXPECT_EQ(list->CurrentLevel, "008");

  // 020 opens on page 12, in slot 7.
  auto last = open("020");
  key(*last, 39);  // the last slot of the last page keeps its selection
  EXPECT_EQ(last->CurrentPagePosition, 12);
  EXPECT_EQ(last->CurrentLevel, "020");
}

TEST_F(QVLevelListTest, AHeldPressSelectsAndADoubleClickStarts) {
  levels(8);
  auto list = open();
  // The first press on a slot selects it; a second press on the same slot counts as a double click
  // and sets StartLevel.
  pressSlot(*list, 5);
  EXPECT_EQ(list->CurrentLevel, "006");
  EXPECT_EQ(list->CurrentLevelID, 5);
  EXPECT_EQ(list->StartLevel, 0);
  pressSlot(*list, 5);
  EXPECT_EQ(list->StartLevel, 1);
  list->Manage();
  EXPECT_EQ(list->StartLevel, 0);  // for one tick only
}

TEST_F(QVLevelListTest, ThePictureCallbackAndTheCompletedFileServeOnePage) {
  levels(12);
  writeFile("done.ini", "002=1\n003=yes\n004=0\n004=1\n");
  std::vector<int> asked;
  auto list = QVLevelList::Create(folder, "lvl", "", "Cards", "", 1, 0, 0, "done", dir.path(), 0,
                                  0, 1, 20);
  // Receives each slot's file path and gives back a size through size and a picture or null; here
  // size = index x 10, and only index 1 gets a picture.
  list->CreateLevelImageFunction = [&](const std::string& path, int& size, int index) {
    asked.push_back(index);
    size = index * 10;
    EXPECT_EQ(path, folder + list->LevelList[size_t(index)] + ".lvl");
    return index == 1 ? platform::Image::create(30, 30) : nullptr;
  };
  list->Init();
  list->CreateImages(1);
  // Only the first page's eight levels are asked for, in slot order.
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Of 002=1, 003=yes and 004's two entries, only 002 is marked done.
  EXPECT_EQ(list->LevelCompletedList,
            (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0"}));
  // Index 3 gave a size of 3 x 10 = 30, kept as text.
  EXPECT_EQ(list->LevelSizeList[3], "30");
  EXPECT_FALSE(list->CompletedIniFile);  // dropped once the page is built

  list->Draw();
  // One check mark, for the one completed level in view.
  EXPECT_EQ(drawsOfBank("check").size(), 1u);
  auto highlight = drawsOfBank("levelhighlight");
  ASSERT_EQ(highlight.size(), 2u);  // the selected level, once plain, once glowing
  EXPECT_EQ(highlight[1].blend, platform::Blend::Light);
  // The seven slots that are not selected are drawn on the plain back.
  EXPECT_EQ(drawsOfBank("levelback").size(), 7u);
  bool caption = false, size = false;
  for (const DrawCall& c : draws()) {
    if (c.kind != DrawCall::Kind::Text) continue;
    if (c.text == "2") caption = true;  // "002" without its zeros
    // The selected level 001 had a size of 0 x 10 = 0.
    if (c.text == "Cards: 0") size = true;
  }
  EXPECT_TRUE(caption);
  EXPECT_TRUE(size);
}

TEST_F(QVLevelListTest, AnEmptyFolderShowsItsTextAndIgnoresInput) {
  auto list = open();
  list->Draw();
  bool shown = false;
  for (const DrawCall& c : draws())
    if (c.kind == DrawCall::Kind::Text && c.text == "None here") shown = true;
  EXPECT_TRUE(shown);
  key(*list, 39);
  arrow(*list, "arrowRight");
  pressSlot(*list, 0);
  // With no levels the selection stays empty and the page stays at 0, whatever the input.
  EXPECT_EQ(list->CurrentLevel, "");
  EXPECT_EQ(list->CurrentPagePosition, 0);

  // A folder that does not exist lists nothing and raises no error.
  auto unreadable = QVLevelList::Create(dir.path() + "nowhere/", "lvl", "", "Cards", "x", 1, 0, 0,
                                        "done", dir.path(), 0, 0, 1, 20);
  unreadable->Init();
  unreadable->CreateImages(1);
  EXPECT_TRUE(unreadable->LevelList.empty());
}

}  // namespace
