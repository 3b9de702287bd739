// The free-mode screen: the board-size and rounds radio groups, the category
// panel with its rule of at least six categories, and the switches it puts
// back when the player leaves with too few.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseCategory.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TFreeModeScreen.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "gui/TButton.h"
#include "platform/Keys.h"
#include "platform/Text.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFiles.h"

namespace {

class FreeModeTest : public screenstest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ASSERT_GE(phrases.size(), 7u);
    categories = int(phrases.size());
    SetEnabled(categories);
    Enter(FreeModeScreen);
    Tick();
  }
  // The first `count` categories on, the rest off.
  void SetEnabled(int count) {
    CategoriesEnabled.fill(0);
    for (int i = 0; i < count && i < MAX_CATEGORIES; ++i) CategoriesEnabled[size_t(i)] = 1;
  }
  static int Enabled() {
    int count = 0;
    for (int i = 0; i < MAX_CATEGORIES; ++i) count += CategoriesEnabled[size_t(i)];
    return count;
  }
  void OpenPanel() {
    Click(FreeModeScreen->MainMenu, "setupphrases");
    ASSERT_EQ(FreeModeScreen->ShowSetupPhrases, 1);
  }
  // A click on the tick box of category i.
  void ClickCategory(int i) { Click(300, 28 * i + 32); }
  void ClickOK() {
    TButtonPtr ok = FreeModeScreen->btnOK;
    Click(int(ok->x) + ok->w / 2, int(ok->y) + ok->h / 2);
  }
  static std::string Shown(const TMenuPtr& menu, const std::string& name) {
    return menu->FindButton(name)->image->name;
  }

  int categories = 0;
};

TEST_F(FreeModeTest, TheRadioGroupsSetTheChoices) {
  struct Case {
    const char* button;
    const char* size;
    const char* rounds;
    int count;
  };
  const Case cases[] = {
      {"gametypelarge", "gametypelarge", "gamelength0", 0},
      {"gametypesmall", "gametypesmall", "gamelength0", 0},
      {"gamelength5", "gametypesmall", "gamelength5", 5},
      {"gamelength20", "gametypesmall", "gamelength20", 20},
      {"gamelength10", "gametypesmall", "gamelength10", 10},
      {"gametypemixed", "gametypemixed", "gamelength10", 10},
      {"gamelength0", "gametypemixed", "gamelength0", 0},
  };
  EXPECT_EQ(Shown(FreeModeScreen->SizeMenu, "gametypemixed"), "GAMETYPEMIXEDON");
  EXPECT_EQ(Shown(FreeModeScreen->RoundsMenu, "gamelength0"), "GAMELENGTH0ON");
  for (const Case& c : cases) {
    const bool size = std::string(c.button).rfind("gametype", 0) == 0;
    Click(size ? FreeModeScreen->SizeMenu : FreeModeScreen->RoundsMenu, c.button);
    EXPECT_EQ(ChosenSize, c.size) << c.button;
    EXPECT_EQ(ChosenRounds, c.rounds) << c.button;
    EXPECT_EQ(NumRounds, c.count) << c.button;
    EXPECT_EQ(Shown(size ? FreeModeScreen->SizeMenu : FreeModeScreen->RoundsMenu, c.button),
              platform::toUpper(c.button) + "ON");
  }
  EXPECT_EQ(Shown(FreeModeScreen->SizeMenu, "gametypesmall"), "GAMETYPESMALL");
  // The next visit shows the last choices.
  ChosenSize = "gametypelarge";
  ChosenRounds = "gamelength20";
  Enter(FreeModeScreen);
  EXPECT_EQ(Shown(FreeModeScreen->SizeMenu, "gametypelarge"), "GAMETYPELARGEON");
  EXPECT_EQ(Shown(FreeModeScreen->RoundsMenu, "gamelength20"), "GAMELENGTH20ON");
  EXPECT_EQ(Shown(FreeModeScreen->RoundsMenu, "gamelength0"), "GAMELENGTH0");
}

TEST_F(FreeModeTest, PlayStartsANewGameWithTheChoicesAsTheyStand) {
  NumRounds = 5;
  ::StartNewGame = 0;
  states->stateFinished = 1;
  Enter(FreeModeScreen);  // the play-screen flags start cleared
  EXPECT_EQ(states->stateFinished, 0);
  Tick();
  Key(platform::KEY_ENTER);
  EXPECT_EQ(::StartNewGame, 1);
  EXPECT_EQ(NumRounds, 5);
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
}

TEST_F(FreeModeTest, ThePanelTakesTheInputFromTheMenus) {
  OpenPanel();
  Click(FreeModeScreen->MainMenu, "back");
  Key(platform::KEY_ENTER);
  Click(FreeModeScreen->SizeMenu, "gametypesmall");
  EXPECT_EQ(Game->CurrentTScreen, FreeModeScreen);
  EXPECT_EQ(ChosenSize, "gametypemixed");
  ClearDraws();
  FreeModeScreen->Draw();
  EXPECT_EQ(DrawsOf(Picture("phraseselectbox")), 1);
  EXPECT_EQ(DrawsOf(Picture("optcheckbox")), categories);
  EXPECT_EQ(DrawsOf(Picture("optcheck")), categories);
  EXPECT_NE(TextsDrawn().find(phrases[0]->name), std::string::npos);
}

TEST_F(FreeModeTest, AClickInsideATickBoxFlipsThatCategoryOnly) {
  OpenPanel();
  struct Case {
    int x, y;
    int flipped;  // the category flipped, or -1
  };
  const Case cases[] = {
      {300, 28 * 2 + 32, 2}, {289, 28 * 0 + 20, 0}, {314, 28 * 3 + 45, 3},
      {288, 28 * 1 + 32, -1}, {315, 28 * 1 + 32, -1}, {300, 28 * 1 + 19, -1},
      {300, 28 * 1 + 46, -1}, {400, 28 * 1 + 32, -1},
  };
  for (const Case& c : cases) {
    SetEnabled(categories);
    Click(c.x, c.y);
    for (int i = 0; i < categories; ++i)
      EXPECT_EQ(CategoriesEnabled[size_t(i)], i == c.flipped ? 0 : 1) << c.x << "," << c.y;
  }
  // A Ctrl-click is a right click: nothing.
  SetEnabled(categories);
  PressKey(platform::KEY_LCONTROL);
  Tick();
  ClickCategory(2);
  ReleaseKey(platform::KEY_LCONTROL);
  EXPECT_EQ(Enabled(), categories);
}

TEST_F(FreeModeTest, OkNeedsSixCategoriesAndSavesThePlayersChoice) {
  OpenPanel();
  SetEnabled(5);
  ClickOK();
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 1);
  EXPECT_GT(FreeModeScreen->SetupMessageCounter, 1590);
  EXPECT_LE(FreeModeScreen->SetupMessageCounter, 1600);
  ClearDraws();
  FreeModeScreen->Draw();
  EXPECT_NE(TextsDrawn().find("Please tick at least 6 categories"), std::string::npos);
  Tick(100);
  const int left = FreeModeScreen->SetupMessageCounter;
  EXPECT_LT(left, 1500);
  ClickOK();  // each OK starts the message again
  EXPECT_GT(FreeModeScreen->SetupMessageCounter, left);
  Tick(1600);
  EXPECT_EQ(FreeModeScreen->SetupMessageCounter, 0);
  ClickCategory(5);  // the sixth
  ClickOK();
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 0);
  EXPECT_EQ(FreeModeScreen->SetupMessageCounter, 0);
  EXPECT_EQ(OverrideSaveShit, 0);
  EXPECT_EQ(Enabled(), 6);
}

TEST_F(FreeModeTest, LeavingWithTooFewCategoriesPutsBackTheSwitchesItStartedWith) {
  for (int way : {0, 27}) {  // "back", then Escape
    SetEnabled(categories);
    Enter(FreeModeScreen);
    Tick();
    OpenPanel();
    for (int i = 0; i < categories - 3; ++i) ClickCategory(i);
    ASSERT_EQ(Enabled(), 3);
    if (way == 27) {
      Key(platform::KEY_ESCAPE);
      Tick();
    } else {
      // The panel closed by a successful OK first, then opened again.
      FreeModeScreen->ShowSetupPhrases = 0;
      Click(FreeModeScreen->MainMenu, "back");
    }
    EXPECT_EQ(Game->CurrentTScreen, PlayScreen) << way;
    EXPECT_EQ(Enabled(), categories) << way;
  }
}

TEST_F(FreeModeTest, LeavingWithEnoughCategoriesKeepsTheNewChoice) {
  OpenPanel();
  ClickCategory(0);
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, PlayScreen);
  EXPECT_EQ(CategoriesEnabled[0], 0);
  EXPECT_EQ(Enabled(), categories - 1);
  // The panel stays open for the next visit.
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 1);
}

TEST_F(FreeModeTest, APhraseFileOfMoreThanFiftyCategoriesGetsFiftyRows) {
  for (int i = int(phrases.size()); i < 60; ++i) {
    auto category = std::make_shared<TPhraseCategory>();
    category->name = "Extra " + std::to_string(i);
    phrases.push_back(category);
  }
  SetEnabled(MAX_CATEGORIES);
  OpenPanel();
  ClearDraws();
  FreeModeScreen->Draw();
  EXPECT_EQ(DrawsOf(Picture("optcheckbox")), MAX_CATEGORIES);
  ClickCategory(55);  // no switch behind it
  ClickCategory(49);
  EXPECT_EQ(Enabled(), MAX_CATEGORIES - 1);
  ClickOK();
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 0);
}

}  // namespace
