// The framework's player chooser on the framework's own profile: its answers,
// which row a deletion leaves selected, and a created player accepted at once.
#include "profiles/TPlayerManager.h"

#include "ProfilesFixture.h"
#include "core/TGame.h"
#include "core/TProfile.h"
#include "gfx/TGameImage.h"
#include "gui/TBox.h"
#include "gui/TButton.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TListBox.h"
#include "gui/TMenu.h"
#include "gui/TTextInput.h"
#include "platform/Image.h"
#include "platform/Keys.h"
#include "profiles/NamePrompt.h"
#include "publisher/qcDialogs.h"

namespace {

// The framework's chooser on framework profiles, given only the dialog hooks.
class TPlayerManagerTest : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    chooserPictures();
  }
  void TearDown() override {
    // The base fixture does not clear Game->CurrentProfile, so it is cleared here before the base
    // tears down.
    Game->CurrentProfile = nullptr;
    ProfilesTest::TearDown();
  }
  void players(std::initializer_list<const char*> names) {
    // Each profile saves its own file without becoming current.
    for (const char* name : names) TProfile::Create(name)->Save();
  }
  // The limit defaults to 10, above any player count used here.
  std::shared_ptr<TPlayerManager> open(int limit = 10) {
    auto chooser =
        TPlayerManager::Create("Players", platform::Image::create(500, 400), 0, 0, 0, limit, "");
    chooser->DialogYesNoFunc = qcMakeDialogYesNo;
    chooser->ErrorDialogFunc = qcErrorDialog;
    chooser->Start();
    return chooser;
  }
  int click(TPlayerManager& chooser, const char* name) { return clickButton(chooser, name); }
};

TEST_F(TPlayerManagerTest, TheRowAfterADeletedPlayerIsSelected) {
  const struct {
    int selected;
    int after;
    std::string value;
  } cases[] = {{2, 2, "P4"}, {4, 3, "P4"}, {0, 0, "P2"}};
  for (const auto& c : cases) {
    // Saving again each round brings back the file deleted by the previous case.
    players({"P1", "P2", "P3", "P4", "P5"});
    auto chooser = open();
    chooser->ListBox->SetIndex(c.selected);
    const std::string deleted = chooser->ListBox->Value;
    key(*chooser, platform::KEY_DELETE);
    ASSERT_TRUE(chooser->DialogYesNo);
    key(*chooser, platform::KEY_Y);
    EXPECT_FALSE(profileFileExists(deleted + ".dat"));
    EXPECT_EQ(chooser->ListBox->Strings->size(), 4u);
    EXPECT_EQ(chooser->ListBox->Index, c.after) << deleted;
    EXPECT_EQ(chooser->ListBox->Value, c.value) << deleted;
  }
}

TEST_F(TPlayerManagerTest, WithoutAQuestionNothingIsDeleted) {
  players({"P1", "P2"});
  auto chooser = open();
  // With no question hook, Delete shows no question and the file stays.
  chooser->DialogYesNoFunc = nullptr;
  chooser->ListBox->SetIndex(0);
  click(*chooser, "Delete");
  EXPECT_FALSE(chooser->DialogYesNo);
  EXPECT_TRUE(profileFileExists("P1.dat"));
}

TEST_F(TPlayerManagerTest, OKAcceptsTheFrameworkProfileAndEscapeLeaves) {
  players({"Anna", "Ben"});
  Game->CurrentProfile = TProfile::Create("Anna");
  Game->CurrentProfile->Load();
  auto chooser = open();
  EXPECT_EQ(chooser->ListBox->Value, "Anna");
  chooser->ListBox->SetIndex(1);
  // Unlike the game's chooser, OK answers 1 here.
  EXPECT_EQ(click(*chooser, "OK"), 1);
  EXPECT_EQ(Game->CurrentProfile->Name, "Ben");
  EXPECT_EQ(setting("Profile Name"), "Ben");

  auto again = open();
  // Escape answers -1 and closes the chooser; a closed chooser's Manage() answers 0.
  EXPECT_EQ(key(*again, platform::KEY_ESCAPE), -1);
  EXPECT_EQ(again->Active, 0);
  EXPECT_EQ(again->Manage(), 0);
}

TEST_F(TPlayerManagerTest, ACreatedPlayerIsAcceptedAtOnce) {
  Game->CurrentProfile = TProfile::Create("Anna");
  Game->CurrentProfile->Save();
  auto chooser = open();
  chooser->EnterNamePromptFunc = EnterNamePrompt;
  chooser->ExtraBannedChars = "#";
  // Creation renames the framework's current profile and saves it under the new name.
  chooser->CreateProfileFunc = [](const std::string& name) {
    Game->CurrentProfile->Name = name;
    Game->CurrentProfile->Save();
    return 0;
  };
  EXPECT_EQ(click(*chooser, "Create"), 0);
  ASSERT_TRUE(chooser->EnterName);
  // ExtraBannedChars is appended to the end of the default banned characters.
  EXPECT_EQ(chooser->EnterName->TextInput->BannedChars, "\"|*\\/:;~?<>,+=%#");
  // '#' is banned, so "c#leo" comes out as Cleo; "\r" submits the name. Up to six ticks are run
  // until the chooser answers.
  typeText("c#leo\r");
  int answer = 0;
  for (int i = 0; i < 6 && answer == 0; ++i) {
    newTick();
    answer = chooser->Manage();
  }
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(chooser->Active, 0);
  EXPECT_EQ(Game->ProfileName, "Cleo");
}

TEST_F(TPlayerManagerTest, TheLimitRefusesANewPlayer) {
  players({"P1", "P2"});
  auto chooser = open(2);
  // Two players at a limit of 2 get the message box rather than the name prompt.
  EXPECT_EQ(chooser->CreateProfile(), 0);
  EXPECT_TRUE(chooser->DialogOK);
  EXPECT_FALSE(chooser->EnterName);
}

}  // namespace

namespace {

// Whether any image draw call used this very image.
bool Drew(const std::vector<platform::DrawCall>& calls, const platform::Image* image) {
  for (const platform::DrawCall& c : calls)
    if (c.kind == platform::DrawCall::Kind::Image && c.image == image) return true;
  return false;
}

TEST_F(TPlayerManagerTest, TheChooserDrawsItsPartsAndItsSubDialogOnTop) {
  players({"P1", "P2"});
  auto background = platform::Image::create(500, 400);
  auto chooser = TPlayerManager::Create("Players", background, 0, 0, 0, 10, "");
  chooser->ErrorDialogFunc = qcErrorDialog;
  chooser->Start();
  // A bitmap font is used so that the list's rows produce draw calls.
  chooser->ListBox->SetupFont(nullptr, nullptr, nullptr, bitmapFont(), nullptr);
  auto frame = TGameImage::CreateFromImage(platform::Image::create(30, 30), "frame", 0);
  chooser->FrontFrame = frame;
  clearDraws();
  EXPECT_EQ(chooser->Draw(), 1);
  std::vector<platform::DrawCall> calls = draws();
  EXPECT_TRUE(Drew(calls, background.get()));
  EXPECT_TRUE(Drew(calls, frame->image.get()));
  EXPECT_TRUE(Drew(calls, chooser->Menu->FindButton("OK")->image->image.get()));
  EXPECT_EQ(chooser->MenuShow, 0) << "the row is drawn over the list, not by the base";

  // The message box over it; with DrawDisabled only the message box.
  chooser->Limit = 2;
  chooser->CreateProfile();
  ASSERT_TRUE(chooser->DialogOK);
  chooser->DrawDisabled = 1;
  clearDraws();
  EXPECT_EQ(chooser->Draw(), 1);
  calls = draws();
  // With DrawDisabled, the background is skipped, but the message box still draws.
  EXPECT_FALSE(Drew(calls, background.get()));
  EXPECT_FALSE(calls.empty());

  chooser->DrawDisabled = 0;
  // The message is removed first, so CancelClick closes the chooser itself; a closed chooser then
  // draws nothing and Draw() returns 0.
  chooser->DialogOK.reset();
  chooser->CancelClick();
  clearDraws();
  EXPECT_EQ(chooser->Draw(), 0) << "closed";
  EXPECT_TRUE(draws().empty());
}

}  // namespace
