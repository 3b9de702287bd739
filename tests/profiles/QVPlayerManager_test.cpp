// The game's player chooser over the profile folder: who is listed, what
// creating, deleting, accepting and leaving do to the current player, and
// the answers its owner sees.
#include "profiles/QVPlayerManager.h"

#include "ProfilesFixture.h"
#include "core/TGame.h"
#include "gfx/GameArt.h"
#include "gui/TBox.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TLabel.h"
#include "gui/TListBox.h"
#include "gui/TMenu.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Keys.h"
#include "profiles/NamePrompt.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "publisher/qcDialogs.h"
#include "util/TColor.h"
#include "util/TShadow.h"

namespace {

// The game chooser, opened as the title screen opens it, over players whose files are made by the
// game's own load.
class QVPlayerManagerTest : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    chooserPictures();
  }
  // The last name stays current, and loading each new player leaves its files in the profile
  // folder.
  void players(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      makeCurrent(name);
      currentProfile->Load();
    }
  }
  // As the title screen makes and starts it.
  std::shared_ptr<QVPlayerManager> open() {
    // The limit argument is 7, as the first test checks through ListBox->Limit.
    auto chooser = QVPlayerManager::Create(Text("Choose Player"), platform::Image::create(500, 400),
                                           0, 0, 0, 7, "");
    chooser->ErrorDialogFunc = qcErrorDialog;
    chooser->DialogYesNoFunc = qcMakeDialogYesNo;
    chooser->EnterNamePromptFunc = EnterNamePrompt;
    chooser->CreateProfileFunc = CreateProfile;
    chooser->CustomDeleteFunction = CustomDeleteProfile;
    chooser->MessageCannotCreate = Text("Player No More");
    chooser->MessageCannotDelete = Text("Player One Player");
    chooser->MessageConfirmDelete = Text("Player Delete Player");
    // Fonts are set after Create and before Start, the order in which the title screen sets them
    // up.
    chooser->SetupCaption(FontCalibri25, TColor::Create(255, 255, 255, 1), nullptr, nullptr);
    chooser->ListBox->SetupFont(FontCalibri20, TColor::Create(255, 255, 255, 1), nullptr, nullptr,
                                nullptr);
    chooser->Start();
    return chooser;
  }
  int tick(QVPlayerManager& chooser) {
    newTick();
    // A tick with no new input, which lets pending keys and typed characters reach the dialog.
    return chooser.Manage();
  }
  int click(QVPlayerManager& chooser, const char* name) { return clickButton(chooser, name); }
  std::vector<std::string> listed(const QVPlayerManager& chooser) const {
    // Returned as a copy, so later changes to the list do not alter a result already taken.
    return *chooser.ListBox->Strings;
  }
};

TEST_F(QVPlayerManagerTest, OnlyPlayersFilesAreListedAndTheCurrentOneIsSelected) {
  // Only Anna and Cleo are made by the game. Every other file has a wrong extension case, an empty
  // or dot-first name, an overlong name or another extension, so none of them is listed.
  players({"Anna", "Cleo"});
  writeProfileFile("Ben.DAT", "x");
  writeProfileFile(".dat", "x");
  writeProfileFile("..dat", "x");
  writeProfileFile("Bartholomew.dat", "x");  // longer than a name can be
  writeProfileFile("word.hsdat", "x");
  auto chooser = open();
  EXPECT_EQ(listed(*chooser), (std::vector<std::string>{"Anna", "Cleo"}));
  EXPECT_EQ(chooser->ListBox->Value, "Cleo");
  EXPECT_EQ(chooser->ListBox->Limit, 7);
  EXPECT_EQ(chooser->Active, 1);
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  // The list sits between the caption and the buttons.
  const TBox& box = *chooser->ListBox->Box;
  // The list starts 20 pixels to the right of the chooser's left edge.
  EXPECT_FLOAT_EQ(box.X, float(chooser->x + 20));
  EXPECT_GT(box.Y, chooser->Caption->Y);
  EXPECT_LT(box.Y + box.H, chooser->Menu->y);
}

TEST_F(QVPlayerManagerTest, CreatingStopsAtTheLimit) {
  // Seven players reach the limit of 7.
  players({"A1", "A2", "A3", "A4", "A5", "A6", "A7"});
  auto full = open();
  EXPECT_EQ(click(*full, "Create"), 0);
  ASSERT_TRUE(full->DialogOK);
  EXPECT_EQ(full->DialogOK->Caption->Text, Text("Player No More"));
  EXPECT_FALSE(full->EnterName);
  EXPECT_EQ(key(*full, platform::KEY_ESCAPE), 0);  // closes the message only
  EXPECT_FALSE(full->DialogOK);
  EXPECT_EQ(full->Active, 1);

  // Six players are now under the limit, so Create opens the name prompt instead of the message.
  platform::deleteFile(profiles + "A7.dat");
  auto room = open();
  EXPECT_EQ(click(*room, "Create"), 0);
  ASSERT_TRUE(room->EnterName);
  EXPECT_EQ(room->EnterName->Active, 1);
  EXPECT_TRUE(room->EnterName->Menu->FindButton("Cancel"));
}

TEST_F(QVPlayerManagerTest, ACreatedPlayerIsCurrentAtOnceAndTheChooserStaysOpen) {
  players({"Ben"});
  auto chooser = open();
  click(*chooser, "Create");
  ASSERT_TRUE(chooser->EnterName);
  typeText("anna");
  // Four idle ticks let the prompt take the typed letters. Enter then arrives both as a key and as
  // character 13.
  for (int i = 0; i < 4; ++i) tick(*chooser);
  keyDown(platform::KEY_ENTER);
  typeChar(13);
  EXPECT_EQ(tick(*chooser), 0);
  keyUp(platform::KEY_ENTER);
  EXPECT_FALSE(chooser->EnterName);
  EXPECT_EQ(chooser->Active, 1);
  ASSERT_TRUE(currentProfile);
  EXPECT_EQ(currentProfile->Name, "Anna") << "typed as anna";
  EXPECT_TRUE(profileFileExists("Anna.dat"));
  EXPECT_EQ(listed(*chooser), (std::vector<std::string>{"Anna", "Ben"}));
  EXPECT_EQ(chooser->ListBox->Value, "Anna");

  // Cancel after creating a player does not undo it; the new player stays current and remembered.
  EXPECT_EQ(click(*chooser, "Cancel"), 0);
  EXPECT_EQ(chooser->Active, 0);
  EXPECT_EQ(currentProfile->Name, "Anna");
  EXPECT_EQ(Game->ProfileName, "Anna");
}

TEST_F(QVPlayerManagerTest, TheLastPlayerCannotBeDeleted) {
  players({"Anna"});
  auto chooser = open();
  click(*chooser, "Delete");
  ASSERT_TRUE(chooser->DialogOK);
  EXPECT_EQ(chooser->DialogOK->Caption->Text, Text("Player One Player"));
  EXPECT_FALSE(chooser->DialogYesNo);
}

TEST_F(QVPlayerManagerTest, DeletingTheCurrentPlayerKeepsItUnsavedUntilTheChooserCloses) {
  // Anna is loaded last, so she is current and selected.
  players({"Ben", "Cleo", "Anna"});
  auto anna = currentProfile;
  auto chooser = open();
  EXPECT_EQ(chooser->ListBox->Value, "Anna");
  click(*chooser, "Delete");
  ASSERT_TRUE(chooser->DialogYesNo);
  EXPECT_EQ(chooser->DialogYesNo->Caption->Text, Text("Player Delete Player"));
  EXPECT_EQ(key(*chooser, platform::KEY_Y), 0);
  EXPECT_FALSE(chooser->DialogYesNo);
  EXPECT_FALSE(profileFileExists("Anna.dat"));
  EXPECT_TRUE(profileFileExists("Anna.phr")) << "only the save file goes";
  EXPECT_EQ(listed(*chooser), (std::vector<std::string>{"Ben", "Cleo"}));
  // Deleting the current player leaves no row selected.
  EXPECT_EQ(chooser->ListBox->Index, -1);
  EXPECT_EQ(currentProfile, anna);
  EXPECT_EQ(currentProfile->Name, "Anna");

  // Not written back, even by the save at the program's end.
  OverrideSaveShit = 1;
  currentProfile->Save();
  OverrideSaveShit = 0;
  EXPECT_FALSE(profileFileExists("Anna.dat"));

  // OK without a row does nothing.
  EXPECT_EQ(click(*chooser, "OK"), 0);
  EXPECT_EQ(chooser->Active, 1);

  // Leaving makes the first listed player current, loaded and remembered.
  EXPECT_EQ(key(*chooser, platform::KEY_ESCAPE), 0);
  EXPECT_EQ(chooser->Active, 0);
  // The record is loaded in place: the same object now carries Ben's name.
  EXPECT_EQ(currentProfile, anna) << "the same object";
  EXPECT_EQ(currentProfile->Name, "Ben");
  EXPECT_EQ(Game->ProfileName, "Ben");
  EXPECT_EQ(setting("Profile Name"), "Ben");
  EXPECT_EQ(currentProfile->Deleted, 0);
  EXPECT_FALSE(profileFileExists("Anna.dat"));
  EXPECT_EQ(Game->IgnoreEscapeKey, 0) << "the screen has Escape again";
}

TEST_F(QVPlayerManagerTest, ChoosingAPlayerLoadsItIntoTheSameRecord) {
  players({"Ben"});
  currentProfile->savedata->numWords = 12;
  OverrideSaveShit = 1;
  currentProfile->Save();
  OverrideSaveShit = 0;
  players({"Anna"});
  auto anna = currentProfile;
  auto record = currentProfile->savedata;
  auto chooser = open();
  // The rows are sorted, so row 1 is Ben.
  clickRow(*chooser, 1);
  EXPECT_EQ(chooser->ListBox->Value, "Ben");
  EXPECT_EQ(click(*chooser, "OK"), 0) << "the OK button's answer comes too late";
  EXPECT_EQ(chooser->Active, 0);
  EXPECT_EQ(currentProfile, anna);
  EXPECT_EQ(currentProfile->savedata, record);
  EXPECT_EQ(currentProfile->Name, "Ben");
  EXPECT_EQ(record->numWords, 12);
  EXPECT_EQ(setting("Profile Name"), "Ben");
  EXPECT_EQ(tick(*chooser), 0) << "a closed chooser answers 0";
}

TEST_F(QVPlayerManagerTest, ADoubleClickAnswersOne) {
  players({"Anna", "Ben"});
  auto chooser = open();
  clickRow(*chooser, 1);
  // A second click on the same row is a double click: it accepts Ben and closes with the answer 1.
  EXPECT_EQ(clickRow(*chooser, 1), 1);
  EXPECT_EQ(chooser->Active, 0);
  EXPECT_EQ(currentProfile->Name, "Ben");
}

TEST_F(QVPlayerManagerTest, CancelLeavesAListedCurrentPlayerAsItIs) {
  players({"Anna", "Ben"});
  auto chooser = open();
  // Row 0 selects Anna, but Cancel keeps Ben and sets CloseResult to 1.
  clickRow(*chooser, 0);
  EXPECT_EQ(click(*chooser, "Cancel"), 0);
  EXPECT_EQ(chooser->Active, 0);
  EXPECT_EQ(chooser->CloseResult, 1);
  EXPECT_EQ(currentProfile->Name, "Ben");
}

TEST_F(QVPlayerManagerTest, EscapeStaysWithTheChooserWhileSubDialogsComeAndGo) {
  players({"Anna", "Ben"});
  auto chooser = open();
  click(*chooser, "Delete");
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  // N answers the delete question with no.
  key(*chooser, platform::KEY_N);
  EXPECT_FALSE(chooser->DialogYesNo);
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  click(*chooser, "Create");
  ASSERT_TRUE(chooser->EnterName);
  // Escape is sent as a key and then as character 27, taking two ticks to cancel the prompt.
  key(*chooser, platform::KEY_ESCAPE);
  typeChar(27);
  tick(*chooser);
  EXPECT_FALSE(chooser->EnterName) << "the prompt is cancelled";
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  EXPECT_EQ(chooser->Active, 1);
  // The folder holds only the files the two players left.
  EXPECT_EQ(profileFolder().size(), 4u) << "nobody created";
}

}  // namespace
