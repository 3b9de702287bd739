// The free-mode screen: the board-size and rounds radio groups, the category
// panel with its rule of at least six categories, and the switches it puts
// back when the player leaves with too few.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/Input.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseCategory.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TFreeModeScreen.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TButton.h"
#include "platform/Keys.h"
#include "platform/Text.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"

namespace {

// Each test starts with every loaded category switched on and the free-mode screen entered and
// ticked once, so input is read from the first click.
class FreeModeTest : public screenstest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The tests switch categories off by index up to 5 and need one to spare above six, so with
    // seven one can go off and six remain.
    ASSERT_GE(phrases.size(), 7u);
    categories = int(phrases.size());
    // Set before Enter so the screen takes all-on as the switches it started with.
    SetEnabled(categories);
    Enter(FreeModeScreen);
    Tick();
  }
  // The first `count` categories on, the rest off.
  void SetEnabled(int count) {
    // Clearing first turns off every entry past `count`; the loop also stops at MAX_CATEGORIES, so
    // a count of 60 cannot write past the array.
    CategoriesEnabled.fill(0);
    for (int i = 0; i < count && i < MAX_CATEGORIES; ++i) CategoriesEnabled[size_t(i)] = 1;
  }
  static int Enabled() {
    int count = 0;
    // Each entry is 0 or 1 in these tests, so the sum is the number switched on.
    for (int i = 0; i < MAX_CATEGORIES; ++i) count += CategoriesEnabled[size_t(i)];
    return count;
  }
  void OpenPanel() {
    // The ASSERT only ends this helper, so callers that must stop on it wrap the call in
    // ASSERT_NO_FATAL_FAILURE or rely on later checks.
    Click(FreeModeScreen->MainMenu, "setupphrases");
    ASSERT_EQ(FreeModeScreen->ShowSetupPhrases, 1);
  }
  // A click on the tick box of category i.
  void ClickCategory(int i) { Click(300, 28 * i + 32); }
  void ClickOK() {
    TButtonPtr ok = FreeModeScreen->btnOK;
    // The middle of the OK button is read from its own position and size, so a moved button is
    // still hit.
    Click(int(ok->x) + ok->w / 2, int(ok->y) + ok->h / 2);
  }
  static std::string Shown(const TMenuPtr& menu, const std::string& name) {
    // Radio buttons switch between a plain picture and one named with "ON", so the picture name
    // tells which button is drawn selected.
    return menu->FindButton(name)->image->name;
  }

  int categories = 0;
};

// The rows run in order on shared state: the third clicks gamelength5 while the size stays small
// from the row before it.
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
  // On entry the mixed size and the endless rounds button (gamelength0) are drawn selected.
  EXPECT_EQ(Shown(FreeModeScreen->SizeMenu, "gametypemixed"), "GAMETYPEMIXEDON");
  EXPECT_EQ(Shown(FreeModeScreen->RoundsMenu, "gamelength0"), "GAMELENGTH0ON");
  for (const Case& c : cases) {
    // rfind with position 0 is a starts-with test; names starting with "gametype" belong to the
    // size group, all others to the rounds group.
    const bool size = std::string(c.button).rfind("gametype", 0) == 0;
    Click(size ? FreeModeScreen->SizeMenu : FreeModeScreen->RoundsMenu, c.button);
    EXPECT_EQ(ChosenSize, c.size) << c.button;
    EXPECT_EQ(ChosenRounds, c.rounds) << c.button;
    // NumRounds is the count kept for the game; the endless button gives 0.
    EXPECT_EQ(NumRounds, c.count) << c.button;
    EXPECT_EQ(Shown(size ? FreeModeScreen->SizeMenu : FreeModeScreen->RoundsMenu, c.button),
              platform::toUpper(c.button) + "ON");
  }
  // The last row left mixed selected, so small must be drawn plain: only one button of a group
  // shows on.
  EXPECT_EQ(Shown(FreeModeScreen->SizeMenu, "gametypesmall"), "GAMETYPESMALL");
  // The next visit shows the last choices.
  ChosenSize = "gametypelarge";
  ChosenRounds = "gamelength20";
  // Entering again reads ChosenSize and ChosenRounds to decide which buttons are drawn on.
  Enter(FreeModeScreen);
  EXPECT_EQ(Shown(FreeModeScreen->SizeMenu, "gametypelarge"), "GAMETYPELARGEON");
  EXPECT_EQ(Shown(FreeModeScreen->RoundsMenu, "gamelength20"), "GAMELENGTH20ON");
  EXPECT_EQ(Shown(FreeModeScreen->RoundsMenu, "gamelength0"), "GAMELENGTH0");
}

TEST_F(FreeModeTest, PlayStartsANewGameAndClearsThePlayScreenFlags) {
  ::StartNewGame = 0;
  // Set here so the check after Enter shows that entering clears it.
  states->stateFinished = 1;
  Enter(FreeModeScreen);  // the play-screen flags start cleared
  EXPECT_EQ(states->stateFinished, 0);
  Tick();
  // Enter plays, starting a new game on the game screen.
  Key(platform::KEY_ENTER);
  EXPECT_EQ(::StartNewGame, 1);
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
}

// Whatever set the choices last, Play starts the rounds and boards that the
// groups show selected.
class FreeModePlayTest : public FreeModeTest {
 protected:
  // The program's own start.
  static void Restart() {
    // The choices as the program starts them: mixed boards, endless rounds, count 0.
    ChosenSize = "gametypemixed";
    ChosenRounds = "gamelength0";
    NumRounds = 0;
  }
  void PlayMode(const char* button) {
    Enter(PlayScreen);
    Tick();
    // The play screen's own modes, such as longmode and shortmode, set the rounds through this
    // route.
    Click(PlayScreen->GameMenu, button);
    ASSERT_EQ(Game->CurrentTScreen, GameScreen) << button;
  }
  // The title's Continue on a saved game of that many rounds.
  void Continue(int rounds) {
    Enter(TitleScreen);
    Tick();
    // The saved game's round count is what Continue restores into NumRounds, checked below.
    currentProfile->savedata->totalRounds = rounds;
    // The flag only asks for the question; the dialog exists after the next tick.
    TitleScreen->ShowContinueInput = 1;
    Tick();
    ASSERT_TRUE(TitleScreen->ContinueInput);
    Key(platform::KEY_Y);
    ASSERT_EQ(Game->CurrentTScreen, GameScreen);
    ASSERT_EQ(NumRounds, rounds);
  }
  // A free game on small boards, played from this screen.
  void SmallFreeGame() {
    Enter(FreeModeScreen);
    Tick();
    // Leaves ChosenSize as small, which a later path may carry into the free-mode screen.
    Click(FreeModeScreen->SizeMenu, "gametypesmall");
    Click(FreeModeScreen->MainMenu, "playsmall");
    ASSERT_EQ(Game->CurrentTScreen, GameScreen);
  }
  // The button of the group drawn selected, or "" when none is.
  static std::string Selected(const TMenuPtr& menu, std::initializer_list<const char*> names) {
    // Names of every button drawn on are joined, so two on at once give a string no case expects
    // and none gives "".
    std::string selected;
    for (const char* name : names)
      if (Shown(menu, name) == platform::toUpper(name) + "ON") selected += name;
    return selected;
  }
};

TEST_F(FreeModePlayTest, PlayStartsTheRoundsAndBoardsShownSelected) {
  struct Case {
    const char* path;
    std::function<void()> before;  // what the player did before the free-mode screen
    const char* click;             // then a button clicked there, or nullptr
    const char* rounds;            // the rounds button shown selected
    const char* size;              // the board-size button shown selected
  };
  // Each helper returns a closure so a table row can hold what the player did; `then` runs two of
  // them in order.
  const auto play = [this](const char* button) { return [this, button] { PlayMode(button); }; };
  const auto cont = [this](int rounds) { return [this, rounds] { Continue(rounds); }; };
  const auto small = [this] { SmallFreeGame(); };
  const auto then = [](std::function<void()> a, std::function<void()> b) {
    return [a, b] { a(); b(); };
  };
  // In the row with a short game before a 20-round Continue, the free-mode screen still shows
  // gamelength5, so Play starts 5 rounds, not the continued 20.
  const Case cases[] = {
      {"a fresh start", [] {}, nullptr, "gamelength0", "gametypemixed"},
      {"a long game", play("longmode"), nullptr, "gamelength10", "gametypemixed"},
      {"a short game", play("shortmode"), nullptr, "gamelength5", "gametypemixed"},
      {"a continued 5-round game after a restart", cont(5), nullptr, "gamelength0",
       "gametypemixed"},
      {"a continued 20-round game after a short game", then(play("shortmode"), cont(20)),
       nullptr, "gamelength5", "gametypemixed"},
      {"a continued game, then Endless", cont(5), "gamelength0", "gamelength0",
       "gametypemixed"},
      {"a continued game, then 5", cont(20), "gamelength5", "gamelength5", "gametypemixed"},
      {"a continued game, then 10", cont(5), "gamelength10", "gamelength10", "gametypemixed"},
      {"a continued game, then 20", cont(5), "gamelength20", "gamelength20", "gametypemixed"},
      {"a continued game, then large", cont(5), "gametypelarge", "gamelength0",
       "gametypelarge"},
      {"a short game, then small", play("shortmode"), "gametypesmall", "gamelength5",
       "gametypesmall"},
      {"a long game after a small free game", then(small, play("longmode")), nullptr,
       "gamelength10", "gametypemixed"},
      {"a continued game after a small free game", then(small, cont(10)), nullptr,
       "gamelength0", "gametypesmall"},
  };
  // Maps each rounds button to the count a game started with it keeps.
  const std::pair<const char*, int> counts[] = {
      {"gamelength0", 0}, {"gamelength5", 5}, {"gamelength10", 10}, {"gamelength20", 20}};
  for (const Case& c : cases) {
    // Reset before every row so no row depends on the one before it.
    Restart();
    // Catches an ASSERT failing inside the helpers, which would otherwise end only the helper.
    ASSERT_NO_FATAL_FAILURE(c.before()) << c.path;
    // Reaches the free-mode screen by the title, as the player would.
    Enter(TitleScreen);
    Tick();
    Enter(FreeModeScreen);
    Tick();
    if (c.click) {
      const bool size = std::string(c.click).rfind("gametype", 0) == 0;
      Click(size ? FreeModeScreen->SizeMenu : FreeModeScreen->RoundsMenu, c.click);
    }
    EXPECT_EQ(Selected(FreeModeScreen->RoundsMenu,
                       {"gamelength0", "gamelength5", "gamelength10", "gamelength20"}),
              c.rounds)
        << c.path;
    EXPECT_EQ(Selected(FreeModeScreen->SizeMenu,
                       {"gametypemixed", "gametypelarge", "gametypesmall"}),
              c.size)
        << c.path;
    Click(FreeModeScreen->MainMenu, "playsmall");
    ASSERT_EQ(Game->CurrentTScreen, GameScreen) << c.path;
    ASSERT_TRUE(gameplay);
    // Stays -1 when the row's button is not in the table, so the checks below fail.
    int rounds = -1;
    for (const auto& [name, count] : counts)
      if (c.rounds == std::string(name)) rounds = count;
    // The count the round line shows and the game keeps.
    EXPECT_EQ(NumRounds, rounds) << c.path;
    EXPECT_EQ(currentProfile->savedata->totalRounds, rounds) << c.path;
    const std::string size = c.size;
    // Small boards give modeSmall; mixed and large both give modeLarge and differ only by
    // isModeMixed.
    EXPECT_EQ(gameplay->currentMode,
              size == "gametypesmall" ? TGamePlay::modeSmall : TGamePlay::modeLarge)
        << c.path;
    EXPECT_EQ(gameplay->isModeMixed != 0, size == "gametypemixed") << c.path;
  }
}

TEST_F(FreeModeTest, ThePanelTakesTheInputFromTheMenus) {
  // With the panel open, the menu click, Enter and the size click below must all be ignored.
  OpenPanel();
  Click(FreeModeScreen->MainMenu, "back");
  Key(platform::KEY_ENTER);
  Click(FreeModeScreen->SizeMenu, "gametypesmall");
  EXPECT_EQ(Game->CurrentTScreen, FreeModeScreen);
  EXPECT_EQ(ChosenSize, "gametypemixed");
  ClearDraws();
  FreeModeScreen->Draw();
  // One panel box, one tick box per category and, all being on, one tick each.
  EXPECT_EQ(DrawsOf(Picture("phraseselectbox")), 1);
  EXPECT_EQ(DrawsOf(Picture("optcheckbox")), categories);
  EXPECT_EQ(DrawsOf(Picture("optcheck")), categories);
  EXPECT_NE(TextsDrawn().find(phrases[0]->name), std::string::npos);
}

// The cases probe the box's edges: x 289 to 314 and y 28i+20 to 28i+45 hit, while 288, 315 and the
// gaps between rows change nothing.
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
    // Reset to all on so each case shows only its own flip.
    SetEnabled(categories);
    Click(c.x, c.y);
    for (int i = 0; i < categories; ++i)
      EXPECT_EQ(CategoriesEnabled[size_t(i)], i == c.flipped ? 0 : 1) << c.x << "," << c.y;
  }
  // A Ctrl-click is a right click: nothing.
  SetEnabled(categories);
  // The tick lets the screen see the held Control before the click.
  PressKey(platform::KEY_LCONTROL);
  Tick();
  ClickCategory(2);
  ReleaseKey(platform::KEY_LCONTROL);
  EXPECT_EQ(Enabled(), categories);
}

TEST_F(FreeModeTest, OkNeedsSixCategoriesAndSavesThePlayersChoice) {
  OpenPanel();
  // Five switches on, one fewer than OK accepts.
  SetEnabled(5);
  ClickOK();
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 1);
  // The message counter starts just under 1600 after the click's own ticks.
  EXPECT_GT(FreeModeScreen->SetupMessageCounter, 1590);
  EXPECT_LE(FreeModeScreen->SetupMessageCounter, 1600);
  ClearDraws();
  FreeModeScreen->Draw();
  EXPECT_NE(TextsDrawn().find("Please tick at least 6 categories"), std::string::npos);
  // A hundred ticks bring it below 1500; a new OK must raise it again.
  Tick(100);
  const int left = FreeModeScreen->SetupMessageCounter;
  EXPECT_LT(left, 1500);
  ClickOK();  // each OK starts the message again
  EXPECT_GT(FreeModeScreen->SetupMessageCounter, left);
  // After 1600 more ticks it has run down to 0 and stays there.
  Tick(1600);
  EXPECT_EQ(FreeModeScreen->SetupMessageCounter, 0);
  // Index 5 is the sixth category, meeting the minimum.
  ClickCategory(5);  // the sixth
  ClickOK();
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 0);
  EXPECT_EQ(FreeModeScreen->SetupMessageCounter, 0);
  EXPECT_EQ(OverrideSaveShit, 0);
  EXPECT_EQ(Enabled(), 6);
}

TEST_F(FreeModeTest, LeavingWithTooFewCategoriesPutsBackTheSwitchesItStartedWith) {
  // 0 leaves by the "back" button, 27 by Escape.
  for (int way : {0, 27}) {  // "back", then Escape
    SetEnabled(categories);
    Enter(FreeModeScreen);
    Tick();
    OpenPanel();
    // Turns off all but the last three, below the six the panel asks for.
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
    // The screen put back the switches it saw on entry, all on.
    EXPECT_EQ(Enabled(), categories) << way;
  }
}

TEST_F(FreeModeTest, LeavingWithEnoughCategoriesKeepsTheNewChoice) {
  OpenPanel();
  // One off leaves at least six, since SetUp asserted seven or more categories.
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
  // Pads the phrase list to 60 categories, more than the panel has rows for.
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
  // Past the last row nothing is switched, so only the click on row 49 below lowers the count.
  ClickCategory(55);  // no switch behind it
  ClickCategory(49);
  EXPECT_EQ(Enabled(), MAX_CATEGORIES - 1);
  ClickOK();
  EXPECT_EQ(FreeModeScreen->ShowSetupPhrases, 0);
}

}  // namespace
