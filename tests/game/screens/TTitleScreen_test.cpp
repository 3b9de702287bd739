// The title screen: its buttons and keys by name, the continue-or-new-game
// question, the welcome and version lines, the player check at start-up and
// the message about a damaged player file.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Input.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TDialogYesNoModified.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/THelpScreen.h"
#include "game/screens/THighScoreScreen.h"
#include "game/screens/TOptionsScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TGameText.h"
#include "gui/TListBox.h"
#include "gui/TMousePointer.h"
#include "platform/Files.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "profiles/NamePrompt.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVPlayerManager.h"
#include "profiles/QVProfile.h"
#include "startup/GameInits.h"
#include "support/TextFiles.h"

namespace {

using screenstest::ScreensTest;

class TitleTest : public ScreensTest {
 protected:
  // The fixture's start-up must leave the title current; one tick lets the screen finish entering.
  void SetUp() override {
    ScreensTest::SetUp();
    ASSERT_EQ(Game->CurrentTScreen, TitleScreen);
    Tick();
  }
  // A player as the chooser or the name prompt leaves one.
  static void MakePlayer(const std::string& name) {
    // Replaces the current player with a fresh profile of that name, as the chooser or the name
    // prompt would.
    currentProfile = QVProfile::Create(name);
  }
  // The continue question opened as "play" opens it over a saved game.
  void OpenContinueQuestion(int savedRounds) {
    // A positive round count in the save is what makes "play" ask. One tick turns the
    // ShowContinueInput request into the ContinueInput dialog. Because of the ASSERT, callers wrap
    // this helper in ASSERT_NO_FATAL_FAILURE.
    MakePlayer("Anna");
    currentProfile->savedata->totalRounds = savedRounds;
    TitleScreen->ShowContinueInput = 1;
    Tick();
    ASSERT_TRUE(TitleScreen->ContinueInput);
  }
};

TEST_F(TitleTest, EachButtonAndKeyLeadsToItsScreen) {
  struct Case {
    const char* button;  // clicked, or "" for the key
    int key;
    std::shared_ptr<TScreen> to;
  };
  // A key of 0 means the button is clicked; 13 is Return, which goes to the play screen like
  // "play".
  const Case cases[] = {
      {"play", 0, PlayScreen},         {"help", 0, HelpScreen},
      {"options", 0, OptionsScreen},   {"highscore", 0, HighscoreScreen},
      {"", 69, HelpScreen},            {"", 79, OptionsScreen},
      {"", 72, HighscoreScreen},       {"", 13, PlayScreen},
  };
  // Each case enters the title again, since the previous case has left it.
  for (const Case& c : cases) {
    Enter(TitleScreen);
    Tick();
    if (c.key != 0) {
      Key(c.key);
    } else {
      Click(TitleScreen->Menu, c.button);
    }
    EXPECT_EQ(Game->CurrentTScreen, c.to) << c.button << c.key;
  }
}

TEST_F(TitleTest, ATapShorterThanATickPressesAButton) {
  const std::pair<const char*, std::shared_ptr<TScreen>> cases[] = {{"play", PlayScreen},
                                                                    {"help", HelpScreen}};
  for (const auto& [button, to] : cases) {
    Enter(TitleScreen);
    Tick();
    // Tap presses and releases within one tick, so a button must also react to a press it never
    // sees held.
    Tap(TitleScreen->Menu, button);
    EXPECT_EQ(Game->CurrentTScreen, to) << button;
  }
}

TEST_F(TitleTest, ExitEndsTheProgram) {
  Click(TitleScreen->Menu, "exit");
  // "exit" goes to the exit screen with InstantExit set, skipping any fade.
  EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
  EXPECT_EQ(Game->InstantExit, 1);
}

TEST_F(TitleTest, StartDropsTheRunningGame) {
  // Entering the title drops a running game and lets Escape through again.
  gameplay = std::make_shared<TGamePlay>();
  Enter(TitleScreen);
  EXPECT_EQ(gameplay, nullptr);
  EXPECT_EQ(Game->IgnoreEscapeKey, 0);
}

TEST_F(TitleTest, TheSharedTitlePictureKeepsItsHandleAndIsDrawnCentred) {
  const platform::ImagePtr title = Picture("titlescreen");
  ASSERT_TRUE(title);
  const float hx = title->handleX(), hy = title->handleY();
  // The four screens share one title picture. Drawing any of them must leave its handle untouched
  // and centre it at 400, 300, found from the smallest vertex coordinates. centred keeps only the
  // last draw of the picture.
  for (auto screen : std::vector<std::shared_ptr<TScreen>>{TitleScreen, HelpScreen,
                                                           OptionsScreen, HighscoreScreen}) {
    Enter(screen);
    ClearDraws();
    screen->Draw();
    EXPECT_EQ(title->handleX(), hx);
    EXPECT_EQ(title->handleY(), hy);
    bool centred = false;
    for (const platform::DrawCall& call : Recorder()->gameCalls()) {
      if (call.image != title.get() || call.vertices.empty()) continue;
      float left = call.vertices[0].x, top = call.vertices[0].y;
      for (const platform::Vertex& v : call.vertices) {
        left = std::min(left, v.x);
        top = std::min(top, v.y);
      }
      centred = left + float(title->width()) / 2 == 400 && top + float(title->height()) / 2 == 300;
    }
    EXPECT_TRUE(centred);
  }
}

TEST_F(TitleTest, TheVersionAndTheWelcomeLineForThePlayer) {
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_NE(TextsDrawn().find("Good to see you, Tom!|"), std::string::npos) << TextsDrawn();
  EXPECT_NE(TextsDrawn().find("Version 1.27|"), std::string::npos) << TextsDrawn();

  // The welcome line follows the current player: the fixture's Tom, then Anna.
  MakePlayer("Anna");
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_NE(TextsDrawn().find("Good to see you, Anna!|"), std::string::npos) << TextsDrawn();
  EXPECT_NE(TextsDrawn().find("Version 1.27|"), std::string::npos);

  // Without a current player only the version is drawn.
  currentProfile = nullptr;
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_EQ(TextsDrawn().find("Good to see you"), std::string::npos) << TextsDrawn();
  EXPECT_NE(TextsDrawn().find("Version 1.27|"), std::string::npos);
}

TEST_F(TitleTest, PlayWithoutASavedGameGoesToThePlayModeScreen) {
  // A fresh profile has no saved rounds, so "play" goes straight to the play-mode screen.
  MakePlayer("Anna");
  Click(TitleScreen->Menu, "play");
  EXPECT_EQ(Game->CurrentTScreen, PlayScreen);
}

TEST_F(TitleTest, TheContinueQuestionComesOverTheMenuAndEscapeClosesItAlone) {
  ASSERT_NO_FATAL_FAILURE(OpenContinueQuestion(10));
  // The tick consumed the request. IgnoreEscapeKey is 1 while the question is open, so Escape
  // closes the question and not the title.
  EXPECT_EQ(TitleScreen->ShowContinueInput, 0);
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  // The menu stays drawn behind it, the question text over it.
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_GT(DrawsOf(Picture("continuedialog")), 0);
  EXPECT_NE(TextsDrawn().find("You have an unfinished game."), std::string::npos);
  // The menu does not react meanwhile.
  Click(TitleScreen->Menu, "help");
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  Key(platform::KEY_ESCAPE);
  EXPECT_EQ(TitleScreen->ContinueInput, nullptr);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_EQ(Game->IgnoreEscapeKey, 0);
  // Closing with Escape leaves a new game chosen.
  EXPECT_EQ(::StartNewGame, 1);
}

TEST_F(TitleTest, TheContinueAnswers) {
  struct Case {
    const char* name;
    int key;             // a key pressed, or 0
    const char* button;  // else the button clicked
    int continued;
  };
  // Each case is named by its key or button; a key of 0 means the button is clicked instead.
  const Case cases[] = {
      {"Y", 89, nullptr, 1},         {"Enter", 13, nullptr, 1},
      {"Space", 32, nullptr, 1},     {"N", 78, nullptr, 0},
      {"Continue", 0, "Continue", 1}, {"NewGame", 0, "NewGame", 0},
  };
  for (const Case& c : cases) {
    Enter(TitleScreen);
    Tick();
    // NumRounds 0 and StartNewGame 1 before each answer, so continuing shows as the saved 5 rounds
    // and StartNewGame 0, while a new game leaves both as set.
    NumRounds = 0;
    ::StartNewGame = 1;
    ASSERT_NO_FATAL_FAILURE(OpenContinueQuestion(5));
    if (c.key != 0) {
      Key(c.key);
    } else {
      Click(TitleScreen->ContinueInput->Menu, c.button);
    }
    if (c.continued != 0) {
      EXPECT_EQ(::StartNewGame, 0) << c.name;
      EXPECT_EQ(NumRounds, 5) << c.name;
      EXPECT_EQ(Game->CurrentTScreen, GameScreen) << c.name;
      EXPECT_EQ(Game->Mouse->Active, 1) << c.name;  // the game screen's start puts it on
    } else {
      EXPECT_EQ(::StartNewGame, 1) << c.name;
      EXPECT_EQ(NumRounds, 0) << c.name;
      EXPECT_EQ(Game->CurrentTScreen, PlayScreen) << c.name;
    }
  }
}

TEST_F(TitleTest, TheCKeyHeldContinuesTheSavedGame) {
  ASSERT_NO_FATAL_FAILURE(OpenContinueQuestion(10));
  // PressKey holds C without releasing it, so one tick sees it down; it is released afterwards so
  // later state is not left with it held.
  PressKey(platform::KEY_C);
  Tick();
  EXPECT_EQ(::StartNewGame, 0);
  EXPECT_EQ(NumRounds, 10);
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
  ReleaseKey(platform::KEY_C);
}

TEST_F(TitleTest, ADamagedPlayerFileIsReportedOnceOverTheMenu) {
  MakePlayer("Anna");
  PlayerFileProblem = "The file was damaged";
  // One tick takes the problem text, emptying the global, and shows it in the "inputlong" box.
  Tick();
  EXPECT_TRUE(PlayerFileProblem.empty());
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_GT(DrawsOf(Picture("inputlong")), 0);
  EXPECT_NE(TextsDrawn().find("The file was damaged"), std::string::npos);
  // The menu waits for the message; Escape closes it.
  Key(platform::KEY_E);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_EQ(DrawsOf(Picture("inputlong")), 0);
  Click(TitleScreen->Menu, "help");
  EXPECT_EQ(Game->CurrentTScreen, HelpScreen);
}

TEST_F(TitleTest, TheDamagedFileMessageStaysInsideItsBox) {
  // The text table's own message is wider than the box's picture.
  MakePlayer("Anna");
  // Uses the text table's own message, which is wider than the box's picture.
  const std::string message = GameText->FindString("Corrupt Save Game");
  ASSERT_FALSE(message.empty());
  PlayerFileProblem = message;
  Tick();
  ClearDraws();
  TitleScreen->Draw();
  const platform::DrawCall* box = nullptr;
  std::string shown;
  std::vector<platform::DrawCall> calls = Recorder()->gameCalls();
  for (const platform::DrawCall& call : calls) {
    // box points into calls, which stays unchanged for the loop. Only visible red text drawn after
    // the box counts as the message.
    if (call.kind == platform::DrawCall::Kind::Image && call.image == Picture("inputlong").get())
      box = &call;
    if (box && call.kind == platform::DrawCall::Kind::Text && call.alpha > 0 && call.r == 255 &&
        call.g == 0) {
      EXPECT_GE(call.x, box->x) << call.text;
      EXPECT_LE(call.x + call.w, box->x + box->w) << call.text;
      // Joining the wrapped lines with single spaces must give back the message, so it is broken
      // only at its spaces.
      shown += (shown.empty() ? "" : " ") + call.text;
    }
  }
  ASSERT_TRUE(box);
  EXPECT_EQ(shown, message);
}

class TitleChooserTest : public TitleTest {
 protected:
  // Draws the title with its chooser open and checks that every listed name
  // (and its shadow) and the highlight lie on the grey box; answers the box.
  platform::DrawCall DrawOnTheBox(const std::string& when) {
    const TListBoxPtr list = TitleScreen->PlayerManager->ListBox;
    const std::vector<std::string> names = *list->Strings;
    ClearDraws();
    TitleScreen->Draw();
    const std::vector<platform::DrawCall> calls = Recorder()->gameCalls();
    // Returns the last rectangle drawn in that colour; a width of -1 marks that none was found.
    const auto rect = [&calls](int r, int g, int b) {
      platform::DrawCall found;
      found.w = -1;
      for (const platform::DrawCall& call : calls)
        if (call.kind == platform::DrawCall::Kind::Rect && call.r == r && call.g == g &&
            call.b == b)
          found = call;
      return found;
    };
    // The grey box holds the list; the dark blue bar is the highlight, checked only when an entry
    // is selected (Index -1 means none).
    const platform::DrawCall box = rect(100, 100, 100), bar = rect(0, 0, 150);
    EXPECT_GE(box.w, 0) << when;
    const auto onBox = [&box](const platform::DrawCall& call) {
      return call.x >= box.x && call.x + call.w <= box.x + box.w && call.y >= box.y &&
             call.y + call.h <= box.y + box.h;
    };
    if (list->Index != -1) {
      EXPECT_GE(bar.w, 0) << when;
      EXPECT_TRUE(onBox(bar)) << when << ": the highlight at " << bar.y;
    }
    size_t drawn = 0;
    for (const platform::DrawCall& call : calls) {
      if (call.kind != platform::DrawCall::Kind::Text ||
          std::find(names.begin(), names.end(), call.text) == names.end())
        continue;
      ++drawn;
      EXPECT_TRUE(onBox(call)) << when << ": " << call.text << " at " << call.y << ", the box "
                               << box.y << " to " << box.y + box.h;
    }
    // Every name is drawn twice, once as text and once as its shadow.
    EXPECT_EQ(drawn, 2 * names.size()) << when;
    return box;
  }
  void OpenChooser() {
    // "changeplayer" opens the chooser; Escape closes it again.
    Click(TitleScreen->Menu, "changeplayer");
    ASSERT_TRUE(TitleScreen->PlayerManager);
  }
  void CloseChooser() {
    Key(platform::KEY_ESCAPE);
    ASSERT_EQ(TitleScreen->PlayerManager, nullptr);
  }
};

TEST_F(TitleChooserTest, EveryPlayerStandsOnTheBoxUpToTheLimit) {
  // Tom, then players added one at a time, the last of them highlighted: up
  // to six the box stays as it was.
  platform::DrawCall single;
  const char* const more[] = {"Anna", "Ben", "Cleo", "Dora", "Emil"};
  // Count 1 is Tom alone. Each later pass writes one more profile file, starting with Anna at
  // count 2, and the chooser lists it when it opens next. Selecting the last name checks the
  // highlight at the list's bottom.
  for (size_t count = 1; count <= 6; ++count) {
    if (count > 1)
      testsupport::WriteText(WritableDir() + "profiles/" + more[count - 2] + ".dat", "x");
    ASSERT_NO_FATAL_FAILURE(OpenChooser());
    ASSERT_EQ(TitleScreen->PlayerManager->ListBox->Strings->size(), count);
    TitleScreen->PlayerManager->ListBox->SetIndex(int(count) - 1);
    const platform::DrawCall box = DrawOnTheBox(std::to_string(count) + " players");
    if (count == 1) single = box;
    // Up to six players the box keeps the single player's position and height.
    EXPECT_EQ(box.y, single.y) << count;
    EXPECT_EQ(box.h, single.h) << count;
    ASSERT_NO_FATAL_FAILURE(CloseChooser());
  }
  // The seventh, made in the open chooser, then the chooser opened on seven.
  ASSERT_NO_FATAL_FAILURE(OpenChooser());
  // "Create" prompts for a name; typing Finn adds the seventh entry and selects it.
  Click(TitleScreen->PlayerManager->Menu, "Create");
  TypeName("Finn");
  ASSERT_EQ(TitleScreen->PlayerManager->ListBox->Strings->size(), 7u);
  ASSERT_EQ(TitleScreen->PlayerManager->ListBox->Value, "Finn");
  DrawOnTheBox("Finn created");
  ASSERT_NO_FATAL_FAILURE(CloseChooser());
  ASSERT_NO_FATAL_FAILURE(OpenChooser());
  TitleScreen->PlayerManager->ListBox->SetIndex(6);
  DrawOnTheBox("7 players");
  // Back to six: the box as it was.
  Click(TitleScreen->PlayerManager->Menu, "Delete");
  Key(platform::KEY_Y);
  ASSERT_EQ(TitleScreen->PlayerManager->ListBox->Strings->size(), 6u);
  const platform::DrawCall box = DrawOnTheBox("Finn deleted");
  EXPECT_EQ(box.y, single.y);
  EXPECT_EQ(box.h, single.h);
}

TEST_F(TitleTest, AProblemFoundWhileTheTitleLeavesWaitsForItsReturn) {
  Game->Fade = 1;
  // While the title fades out, the problem is left in the global; it is taken and shown only after
  // the title is entered again.
  Click(TitleScreen->Menu, "help");
  ASSERT_EQ(Game->GameFade->Active, 1);
  PlayerFileProblem = "The file was damaged";
  Tick();
  EXPECT_FALSE(PlayerFileProblem.empty());
  Game->Fade = 0;
  Game->GameFade->Finish();
  Tick();
  ASSERT_EQ(Game->CurrentTScreen, HelpScreen);
  Enter(TitleScreen);
  Tick();
  EXPECT_TRUE(PlayerFileProblem.empty());
}

// The player check of the first arrival, over the profile folder.
class TitleStartUpTest : public ScreensTest {
 protected:
  void SetUp() override {
    // Runs StartupFixture's setup and installs, but does not start the game; Start runs GameInits
    // itself, so each test sees the first arrival at the title.
    StartupFixture::SetUp();
    MakeInstall();
  }
  void WritePlayerFile(const std::string& file) {
    testsupport::WriteText(WritableDir() + "profiles/" + file, "x");
  }
  void Start() {
    GameInits();
    Game->FixedRateLogic->SetDelta(1.0f);
  }
};

// With no player files, start-up leaves a name prompt, no current player and no play button drawn.
TEST_F(TitleStartUpTest, AFirstRunAsksForANameBeforeTheMenuWorks) {
  Start();
  ASSERT_TRUE(TitleScreen->EnterName);
  EXPECT_EQ(currentProfile, nullptr);
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_NE(TextsDrawn().find("What's your name?"), std::string::npos) << TextsDrawn();
  EXPECT_EQ(TextsDrawn().find("Good to see you"), std::string::npos);
  EXPECT_EQ(DrawsOf(Picture("play")), 0);
  // The prompt has no Cancel: Escape and the menu's keys do nothing.
  Key(platform::KEY_ESCAPE);
  Tick();
  Key(platform::KEY_E);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_TRUE(TitleScreen->EnterName);
  // Typing "tom" stores "Tom" as player and profile name and writes Tom.dat.
  TypeName("tom");
  EXPECT_EQ(TitleScreen->EnterName, nullptr);
  ASSERT_TRUE(currentProfile);
  EXPECT_EQ(currentProfile->Name, "Tom");
  EXPECT_EQ(Game->ProfileName, "Tom");
  EXPECT_EQ(platform::fileType(WritableDir() + "profiles/Tom.dat"), platform::FileType::File);
  ClearDraws();
  TitleScreen->Draw();
  EXPECT_NE(TextsDrawn().find("Good to see you, Tom!|"), std::string::npos) << TextsDrawn();
  Key(platform::KEY_E);
  EXPECT_EQ(Game->CurrentTScreen, HelpScreen);
}

TEST_F(TitleStartUpTest, FilesThatAreNoPlayersLeaveTheFolderWithoutPlayers) {
  // An empty name, an upper-case extension and an extra suffix each fail to name a player, so
  // start-up finds none and opens no chooser.
  WritePlayerFile(".dat");
  WritePlayerFile("Anna.DAT");
  WritePlayerFile("Bob.dat.bad");
  Start();
  EXPECT_EQ(currentProfile, nullptr);
  EXPECT_EQ(TitleScreen->PlayerManager, nullptr);
}

TEST_F(TitleStartUpTest, AProfileFolderThatCannotBeReadIsFatal) {
  Start();
  // A profile folder that does not exist makes PromptForName throw a RuntimeError naming the path.
  Game->ProfilePath = WritableDir() + "nowhere/";
  try {
    TitleScreen->PromptForName();
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& error) {
    EXPECT_NE(std::string(error.what())
                  .find("Sorry, the player folder could not be read: '" + Game->ProfilePath + "'"),
              std::string::npos)
        << error.what();
  }
}

TEST_F(TitleStartUpTest, AStoredNameThatCannotNameAFileOpensTheChooser) {
  Start();
  WritePlayerFile("Anna.dat");
  // Parent parts, separators, a colon, "..", eleven characters and an empty name are each refused.
  // The stored name is cleared, a nameless profile is set, the chooser opens with Anna in it, and
  // no ".dat" file is written in the profile folder or in the folder above it.
  for (const std::string& name : std::vector<std::string>{"../Anna", "a/b", "c:d", "..",
                                                         std::string(11, 'x'), ""}) {
    currentProfile = nullptr;
    TitleScreen->PlayerManager = nullptr;
    Game->ProfileName = name;
    TitleScreen->PromptForName();
    EXPECT_TRUE(Game->ProfileName.empty()) << name;
    ASSERT_TRUE(currentProfile) << name;
    EXPECT_EQ(currentProfile->Name, "") << name;
    EXPECT_TRUE(TitleScreen->PlayerManager) << name;
    EXPECT_NE(platform::fileType(WritableDir() + "profiles/.dat"), platform::FileType::File);
  }
  EXPECT_NE(platform::fileType(WritableDir() + "Anna.dat"), platform::FileType::File);
}

TEST_F(TitleStartUpTest, AStoredPlayerIsLoadedWithoutTheChooser) {
  Start();
  WritePlayerFile("Anna.dat");
  currentProfile = nullptr;
  Game->ProfileName = "Anna";
  // A valid stored name with its file on disk loads that player without opening the chooser.
  TitleScreen->PromptForName();
  ASSERT_TRUE(currentProfile);
  EXPECT_EQ(currentProfile->Name, "Anna");
  EXPECT_EQ(TitleScreen->PlayerManager, nullptr);
}

TEST_F(TitleStartUpTest, EscapeAtTheStartUpChooserEndsTheProgram) {
  // A player file without a stored name opens the chooser at start-up; Escape there is not ignored
  // and ends the program.
  WritePlayerFile("Anna.dat");
  Start();
  ASSERT_TRUE(TitleScreen->PlayerManager);
  EXPECT_EQ(Game->IgnoreEscapeKey, 0);
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
}

}  // namespace
